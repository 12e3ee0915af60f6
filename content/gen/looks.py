"""What every picture of the archive shows: its look, chosen by this table from the entry's
path, and the look's parameters.

A rule is (pattern, look, parameters): the first rule whose regular expression is found in
the path gives the row its look; named groups of the pattern become parameters too. A
manifest row overrides its rule with its own look= column and any parameter column
(words=, symbol=, place=, who=, motion= ...), so one entry's look is refined by editing
one row. A row that no rule matches and that names no look stops the build with its
manifest line; a look that needs words stops it when the row gives none. Nothing here or
in the drawing ever reads a row's about= description.

Looks: words (a label, a button's letter, a rank's letter), menu (a window with its
lines), symbol (an element, an item, an arrow, a cursor, a pointer), block (the board's
blocks), scene (a backdrop of its place), frame (a full-screen scene with see-through
holes), window (an empty panel where a screen draws), figure, portrait, face (a small
head), page (a text page), picture (a scene with its characters), fill (a plain colour),
shadow, gauge (a meter's parts), logo (the maker's or the game's lettering), intro (a part of
the intro's scenes, drawn for the place and moves the intro gives it).
"""
import re

LOOK_NAMES = ('words', 'menu', 'symbol', 'block', 'scene', 'frame', 'window', 'figure', 'portrait', 'face', 'page',
              'picture', 'fill', 'shadow', 'gauge', 'logo', 'intro')
# looks that read their words from the row
NEEDS_WORDS = {'words'}
# columns of a row that describe the entry itself rather than its look
GEOMETRY = ('size', 'frames', 'frame', 'layout', 'pal', 'key', 'aex', 'about', 'entries', 'entry_at', 'holes')

K = r'(?P<kind>fire|water|wood|metal|earth|wind|void|inert|time)'

RULES = [
    # ---- the board and the match ---------------------------------------------------
    (r'idle_block_' + K, 'block', {'motion': 'idle'}),
    (r'block_burst_strip_' + K, 'block', {'motion': 'burst'}),
    (r'block_lift_land_strip_' + K, 'block', {'motion': 'fall'}),
    (r'press_rise_strip_' + K, 'block', {'motion': 'rise'}),
    (r'wind_block_strip', 'block', {'kind': 'wind', 'motion': 'glow'}),
    (r'void_block_strip', 'block', {'kind': 'void', 'motion': 'glow'}),
    (r'block_column_strip', 'block', {'kind': 'column', 'motion': 'column'}),
    (r'board_cursor_sprcursor', 'symbol', {'symbol': 'board_cursor'}),
    (r'press_body_sprpress', 'symbol', {'symbol': 'press_plate'}),
    (r'press_head_rising', 'symbol', {'symbol': 'press_head', 'motion': 'rise'}),
    (r'press_head_receding', 'symbol', {'symbol': 'press_head', 'motion': 'recede'}),
    (r'dark_board_overlay', 'fill', {'colour': 'black'}),
    (r'special_mark_(?P<kind>wind|void)', 'gauge', {'part': 'mark'}),
    (r'element_kind_mark_(?P<index>\d)', 'symbol', {'motion': 'pulse'}),
    (r'special_ready_sparkle', 'symbol', {'symbol': 'sparkle', 'motion': 'turn'}),
    (r'special_clear_flash', 'symbol', {'symbol': 'burst', 'motion': 'grow'}),
    (r'all_clear_burst', 'symbol', {'symbol': 'ring', 'motion': 'grow'}),
    # the head-up display's meters, as the arena draws them into and over each other
    (r'special_gauge_empty', 'gauge', {'part': 'special_frame'}),
    (r'special_gauge_master', 'gauge', {'part': 'special_master'}),
    (r'special_gauge_bar', 'gauge', {'part': 'special_bar'}),
    (r'danger_bar_fill', 'gauge', {'part': 'danger_fill'}),
    (r'danger_bar_back', 'gauge', {'part': 'danger_back'}),
    (r'auto_gauge_fill', 'gauge', {'part': 'auto_fill'}),
    (r'auto_gauge_player', 'gauge', {'part': 'auto_frame'}),
    (r'danger_counter', 'gauge', {'part': 'danger_counter'}),
    (r'danger_break_anim', 'gauge', {'part': 'danger_break'}),
    # the time counters keep below the stance label of the versus layout, which covers
    # their rows down to the 21st
    (r'time_combo_\w+_counter|time_counter_timeaoi', 'gauge', {'part': 'counter', 'rows': '22,34'}),
    # the Expert's tags end short of player 2's stance label, which the counter's frame
    # reaches from its 55th column and the combo tag's from its 28th
    (r'time_chain_counter', 'gauge', {'part': 'counter'}),
    (r'time_chain_to_combo', 'gauge', {'part': 'swap'}),
    (r'vs_infinite_sign', 'gauge', {'part': 'infinity'}),
    (r'vs_attack_bar|vs_defence_bar', 'words', {'plate': 'tag', 'edge': 'shadow'}),
    (r'racer_bar|samurai_gauge', 'gauge', {}),
    (r'/burst/9_', 'symbol', {'symbol': 'burst', 'motion': 'grow'}),
    (r'result_winner_banner_strip', 'words', {'plate': 'none', 'winner': 'ribbon'}),
    # the win is drawn over the winner's blocks, seen through: a solid plate keeps it read
    (r'you_win_banner_animyouwin', 'words', {'motion': 'grow', 'plate': 'panel'}),
    # the pause stands over the two-board frame's lines: letters backed whole, so that no
    # line shows inside them (an S crossed by one reads as a dollar sign)
    (r'pause_banner_anim', 'words', {'motion': 'grow', 'plate': 'none', 'backed': '1'}),
    (r'_banner_anim|banner_strip_anim', 'words', {'motion': 'grow', 'plate': 'none'}),
    # a pop-up's label slides in whole; the totals grow in and shrink away
    (r'small_combo_total_label', 'words', {'motion': 'flash', 'plate': 'none'}),
    (r'_total_label_', 'words', {'motion': 'total', 'plate': 'none'}),
    (r'_label_\w*animation', 'words', {'motion': 'flash', 'plate': 'none'}),
    (r'round_number_\d', 'words', {'motion': 'grow', 'plate': 'none'}),
    (r'time_swap', 'gauge', {'part': 'hourglass'}),
    (r'stance_strip', 'window', {'style': 'select_stance'}),
    (r'result_banner_mask', 'words', {'plate': 'none', 'winner': 'mask'}),
    (r'result_winner_lettering', 'words', {'plate': 'none', 'winner': 'letters'}),
    (r'result_drifting_leaf', 'symbol', {'symbol': 'leaf', 'motion': 'spin'}),
    (r'result_screen_scrolling_background_tile', 'scene', {'place': 'pattern'}),
    (r'result_(?P<mood>winner|loser)_portrait_character_(?P<who>\d)', 'portrait', {}),
    (r'face_icon_of_character_(?P<who>\d)', 'face', {'align': 'bottom'}),
    (r'sprites/(?P<who>vaz|keph|ilvo|rariveri|zazuro|zadova)/icon', 'face', {'align': 'bottom'}),
    (r'sprites/(?P<who>pocket)/icon', 'face', {}),
    (r'name_plate_of_character_(?P<who>\d)|result_name_tag_character_(?P<who2>\d)|namescore/(?P<who3>[a-z]+)'
     r'|nametag/complete_(?P<who4>[a-z0-9]+)|character_select_name_tag_of_character_(?P<who5>\d)', 'words',
     {'plate': 'name'}),
    # the versus skill plates stand right under the scores, whose figures reach the row the
    # plates are drawn from: that row stays see-through
    (r'vs_skill_panel', 'words', {'plate': 'tag', 'edge': 'shadow', 'inside': '0,1,58,7', 'text_box': '2,1,54,6'}),
    # the versus time counter's digits are drawn over all of the stance label but its first
    # 14 columns: the stance is named there, short, and the rest lets the digits show
    (r'stance_type', 'words', {'plate': 'tag', 'edge': 'shadow', 'inside': '0,0,14,11', 'text_box': '2,3,11,7'}),
    (r'(level|skill)_panel_', 'words', {'plate': 'tag', 'edge': 'shadow'}),
    (r'demonstration_label', 'words', {'plate': 'tag'}),
    (r'logo_lettering_qlnlogo', 'logo', {'shape': 'game'}),
    (r'logo_emblem_qlnyinyang', 'symbol', {'symbol': 'emblem'}),
    (r'menu_cursor_animcursor', 'symbol', {'symbol': 'cursor', 'motion': 'pulse'}),
    (r'mouse_cursor', 'symbol', {'symbol': 'pointer'}),
    (r'saving_icon', 'symbol', {'symbol': 'disk', 'motion': 'none'}),
    (r'loading_picture', 'words', {'plate': 'panel'}),
    # the Expert's chain-cancel and drop marks at the board's top corners, pressed when used,
    # and their words above them while the timer runs
    (r'left_tab_anim', 'symbol', {'symbol': 'turn', 'ground': 'tab', 'motion': 'press'}),
    (r'right_tab_anim', 'symbol', {'symbol': 'arrow', 'direction': 'down', 'ground': 'tab', 'motion': 'press'}),
    (r'(left|right)_tab_text', 'words', {'plate': 'none', 'motion': 'flash', 'inside': '0,0,26,8'}),
    (r'tutorial_lesson_menu_panel', 'window', {'art': 'classroom', 'art_part': 'page'}),
    (r'_menu_\w*menu\.png|story_quit_menu|retryquit_window|sprites/menu/(arcade|extra)\.png',
     'menu', {}),
    (r'board_back_|screen_back[12]|stage[a-h]_back|practice/back[12]', 'scene', {'mood': 'board'}),
    # the light strip under the stage plate's slot, where the story's stage title runs, and
    # the window the heroine stands in
    (r'one_board_story_frame_picture', 'frame', {'ticker': '204,28,114,9', 'figure': '36,180,48,48'}),
    (r'tutorial_screen_picture', 'frame', {'art': 'classroom', 'art_part': 'screen'}),
    (r'one_board_frame_picture|two_board_overlay'
     r'|practice/background_2p|backgrounds/board/puzzlemode', 'frame', {}),
    (r'backgrounds/pieces/background2', 'scene', {'place': 'wall'}),
    (r'handheld_console_picture_tutorial', 'symbol', {'art': 'classroom', 'art_part': 'handheld', 'family': 'tutorial'}),
    (r'handheld_console_picture', 'symbol', {'symbol': 'console', 'ground': 'key'}),
    (r'slicefade', 'symbol', {'symbol': 'slices'}),

    # ---- logos, intro and title --------------------------------------------------
    (r'maker_logo_part_1_animation_a', 'logo', {'shape': 'emblem_in'}),
    (r'maker_logo_part_1_animation_b', 'logo', {'shape': 'maker_in'}),
    (r'maker_logo_part_2_animation_3', 'logo', {'shape': 'sweep'}),
    (r'maker_logo_part_2_animation_4', 'logo', {'shape': 'sweep_back'}),
    (r'maker_logo_part_2_animation_5', 'logo', {'shape': 'settle'}),
    (r'ilvoworks/logo_part2_finalframe', 'logo', {'shape': 'final'}),
    (r'ilvoworks/logo_part2_logo', 'logo', {'shape': 'maker'}),
    (r'ilvoworks/logo_part2_TM_background', 'logo', {'shape': 'back'}),
    (r'ilvoworks/slogan', 'logo', {'shape': 'slogan'}),
    (r'notice_picture_of_this_edition', 'page', {'art': 'notice'}),
    (r'signature_screen', 'logo', {'shape': 'signature'}),
    (r'start_up_', 'logo', {'shape': 'startup'}),
    (r'select_gamelogo_ilvoworks', 'logo', {'shape': 'maker'}),
    (r'sprites/menu/logo\.png', 'logo', {'shape': 'menu'}),
    (r'character_select_game_logo', 'window', {'style': 'select_game_logo'}),
    (r'select_gamelogo_vaz|intro/quillon_logo|story_storymode_logo', 'logo', {'shape': 'game'}),
    (r'title/quillon_animation', 'logo', {'shape': 'title_grow'}),
    (r'title/chronel_animation', 'symbol', {'symbol': 'element_row', 'motion': 'appear'}),
    (r'title/yin_yang_animation', 'symbol', {'symbol': 'emblem', 'motion': 'spin'}),
    (r'title/text_tm', 'words', {'plate': 'none'}),
    (r'title/text_quillon', 'logo', {'shape': 'title_line'}),
    (r'title_notice_line', 'words', {'plate': 'none'}),
    (r'press/start2', 'words', {'plate': 'none', 'bold': '1'}),
    (r'backgrounds/title/background', 'scene', {'place': 'title'}),
    (r'intro/intro_(?P<who>ruzi|beni|dot|drleft|kurobeni|viza|vovivo)\.png', 'portrait', {}),
    (r'intro/intro_(?P<who>keph|ilvo)\.png', 'intro', {'part': 'rival'}),
    (r'intro_characters_back', 'intro', {'part': 'cast_band'}),
    (r'intro_rariveri_back', 'scene', {'place': 'garden'}),
    (r'intro_zazuro_background', 'scene', {'place': 'forest'}),
    (r'sunrise_move', 'intro', {'part': 'sunrise'}),
    (r'intro/intro_text\d', 'intro', {'part': 'band'}),
    (r'intro_tree_(?P<mood>dark|lit)', 'intro', {'part': 'tree'}),
    (r'intro_console_frame_picture', 'intro', {'part': 'console_frame'}),
    (r'intro_console_strip', 'symbol', {'symbol': 'console', 'motion': 'bob'}),
    (r'intro_flash_strip', 'intro', {'part': 'flash'}),
    (r'intro_sky_loop', 'scene', {'place': 'sky', 'motion': 'scroll'}),
    (r'intro_cut_in_strip_(?P<index>\d)', 'intro', {'part': 'cut_in'}),
    (r'intro_heroine_run_vaz_1', 'intro', {'part': 'run_in'}),
    (r'intro_heroine_vaz_2', 'intro', {'part': 'stop'}),
    (r'intro_heroine_vaz_3', 'intro', {'part': 'land'}),
    (r'intro_heroine_slide', 'intro', {'part': 'slide'}),
    (r'intro_scene_2_main', 'intro', {'part': 'panel', 'who': 'vaz', 'place': 'meadow'}),
    (r'intro_scene_2_second', 'intro', {'part': 'panel', 'who': 'ilvo', 'place': 'sky', 'facing': 'left'}),
    (r'intro_scene_2_end_(?P<index>\d)', 'intro', {'part': 'closing'}),
    (r'intro_scene_6_main', 'intro', {'part': 'forest_run', 'who': 'vaz'}),
    (r'intro_scene_6_second', 'intro', {'part': 'forest_run', 'who': 'keph', 'ground': 'scene'}),
    (r'intro_scene_6_third', 'intro', {'part': 'forest_run', 'who': 'zazuro', 'pose': 'jump'}),
    (r'intro_cast_pair', 'intro', {'part': 'cast_figure', 'who': 'beni', 'pose': 'wave'}),
    (r'intro_cast_one', 'intro', {'part': 'cast_figure', 'who': 'dot', 'pose': 'jump'}),

    # ---- front end -------------------------------------------------------------------
    (r'language_choice_picture', 'page', {'art': 'language'}),
    (r'figures/char(?P<who>\d)(?P<alt>_alt)?/slot(?P<slot>\d+)', 'figure', {}),
    (r'main_menu_emblem', 'symbol', {'symbol': 'emblem', 'motion': 'spin'}),
    (r'menu/arrow_rotate_(?P<direction>left|right)', 'symbol', {'symbol': 'turn', 'motion': 'spin'}),
    (r'menu/arrowL', 'symbol', {'symbol': 'arrow', 'direction': 'left', 'motion': 'bob'}),
    (r'menu/arrow_', 'symbol', {'symbol': 'arrow', 'motion': 'bob'}),
    (r'menu/(1p|2p|cpu)_top', 'words', {'plate': 'choice'}),
    # the lower choice stands over the submenu's first row from its 8th row down: it keeps
    # to the rows above
    (r'menu/(1p|2p|cpu)_bottom', 'words', {'plate': 'choice', 'rows': '0,7'}),
    (r'menu/\w+_tabs_', 'menu', {'style': 'rows'}),
    (r'menu/text_|japanese_form_of_sprites_menu_text', 'words', {'plate': 'ticker'}),
    (r'menutab/|japanese_form_of_sprites_menutab', 'words', {'plate': 'wheel', 'family': 'menu'}),
    (r'menu/scrollbar', 'gauge', {'part': 'scrollbar'}),
    (r'backgrounds/menu/background_cycle', 'scene', {'place': 'pattern'}),
    (r'backgrounds/menu/slidebar', 'window', {'style': 'slidebar'}),
    (r'backgrounds/playerselect/background', 'scene', {'place': 'arena', 'mood': 'dim'}),
    # the character selection lays the option panels over its portraits from y 87 and its
    # title from x 78 to 243 (player 2's form is the picture turned): the heads keep to the
    # corner both leave clear
    (r'character_select_portrait_of_character_(?P<who>\d)(?P<second>_2)?', 'portrait', {'head': '55,48,30'}),
    (r'portrait/questionmark', 'window', {'style': 'select_unknown'}),
    (r'portrait/(?P<who>\w+)\.png', 'portrait', {'head': '55,48,30'}),
    (r'character_select_computer_face|playersel/face_(?!rotation)', 'face', {'who': 'computer'}),
    (r'face_rotation_7_32x26_flip', 'window', {'style': 'select_face_turn', 'direction': 'back'}),
    (r'face_rotation', 'window', {'style': 'select_face_turn'}),
    # the computer's level word lies on its panel's own colour, clear of the face beside it
    (r'character_select_computer_level_word|playersel/tag_', 'words', {'plate': 'none', 'inside': '0,0,57,11'}),
    (r'tutorial/tag_', 'words', {'plate': 'tag'}),
    (r'character_select_grid_picture', 'window', {'style': 'select_grid'}),
    (r'character_select_hidden_slot_frame', 'window', {'style': 'select_hidden_cell'}),
    (r'playersel/computer_level', 'window', {'style': 'select_cpu_panel'}),
    (r'playersel/star\.png', 'window', {'style': 'select_star'}),
    (r'playersel/stars_bar', 'window', {'style': 'select_stars_bar'}),
    (r'character_select_level_6_bar', 'window', {'style': 'select_top_bar'}),
    (r'playerselect/(?P<words>[12]P)', 'window', {'style': 'select_cursor'}),
    (r'player/select_level_select_info', 'window', {'style': 'select_level_card'}),
    (r'skill/select_\w+_specs', 'window', {'style': 'select_skill_card'}),
    (r'skill/select_\w+_tab|player/select_level_select_tab', 'window', {'style': 'select_tab'}),
    (r'player/select_\w+_select\.png', 'words', {'plate': 'tab'}),
    (r'skill/select_arrows', 'window', {'style': 'select_arrows'}),
    (r'enteryourname/button_(?P<button>back|del|ok)', 'window', {'style': 'name_button'}),
    (r'enteryourname/letter_cursor', 'symbol', {'symbol': 'brackets', 'motion': 'pulse'}),
    # the name entry's window (windows.NAME_WINDOW): 288 x 160 at 16,24, corners of 8
    (r'enteryourname/placement_shadow', 'shadow', {'region': '16,24,288,160', 'cut': '8'}),
    (r'enteryourname/window|japanese_form_of_sprites_enteryourname', 'window', {'style': 'name_entry'}),
    # the options menus and the joystick set-up (options.py)
    (r'options_panel_shade', 'shadow', {'region': '8,10,304,212', 'cut': '6'}),
    (r'options_panel', 'window', {'style': 'options_menu'}),
    (r'options_player_(?P<player>[12])_title', 'symbol', {'symbol': 'player_badge'}),
    (r'options_player_(?P<player>[12])_picture', 'symbol', {'symbol': 'player_dpad'}),
    (r'options_\w*key\w*_picture', 'symbol', {'symbol': 'option_key'}),
    (r'options_gamepad_button_picture_(?P<button>[a-z]+)', 'symbol', {'symbol': 'pad_button'}),
    (r'options_button_mark_(?:buttons?_)?(?P<button>[a-z]+)', 'symbol', {'symbol': 'pad_mark'}),
    (r'handheld_button_map_picture', 'words', {'plate': 'button'}),
    (r'gamepad_picture', 'window', {'style': 'joystick_setup'}),
    (r'handheld_clock_set_up_page', 'page', {'art': 'clock_setup'}),
    (r'handheld_colour_set_up_page', 'page', {'art': 'colour_setup'}),
    (r'delete_progress_message', 'page', {'art': 'progress_message'}),
    (r'handheld_colour_mark', 'symbol', {'symbol': 'colour_mark'}),
    (r'sprites/about/screen', 'page', {'art': 'about'}),
    (r'qln/pc_ordersprite', 'page', {'art': 'closing'}),

    # ---- tutorial and puzzle mode ----------------------------------------------------
    (r'totorial/arrow', 'symbol', {'symbol': 'arrow', 'direction': 'down', 'motion': 'bob'}),
    (r'tutorial/exit', 'words', {'plate': 'tag'}),
    (r'tutorial/text_window', 'window', {'art': 'classroom', 'art_part': 'window'}),
    (r'tutorial/vaz_(?P<part>blink|quick_talk|smile|talk)', 'face', {'art': 'classroom', 'art_part': 'face'}),
    (r'puzzle/help_bubble', 'window', {'style': 'bubble'}),
    (r'puzzle/window2', 'window', {'style': 'dialog'}),
    (r'puzzle/select_stage\.png', 'window', {'style': 'list'}),
    (r'puzzle/select_stage_tab_(?P<direction>l|r)', 'symbol', {'symbol': 'arrow', 'motion': 'press', 'ground': 'panel'}),
    (r'puzzle/stage_box', 'words', {'plate': 'tag', 'motion': 'press'}),
    (r'puzzle/stage_(letters|numbers)_small', 'words', {'plate': 'none'}),
    (r'stage/letters|story_stage_letters', 'words', {'plate': 'tag'}),
    (r'puzzle/stage_selector', 'symbol', {'symbol': 'brackets', 'motion': 'pulse', 'ground': 'key'}),
    (r'puzzle/(stage_small|time|total)\.png|puzzlemode/selectapuzzle', 'words', {'plate': 'tag'}),

    # ---- story mode ------------------------------------------------------------------
    (r'story/portraits/(?P<who>[a-z]+)_(?P<mood>calm|happy|angry|sad|surprised)', 'portrait', {}),
    (r'scene_script_portraits', 'portrait', {'who': 'unknown'}),
    # the tabs the Japanese game shows in their place carry the Japanese name
    (r'story_tab_(?P<who>pocket)_jpn\.png|story_tab_(?P<who2>razevorev)\.png', 'words',
     {'plate': 'name_tab', 'language': 'japanese'}),
    (r'story_tab_(?P<who>(?!normal|special|replay|skip)[a-z0-9_]+)\.png', 'words', {'plate': 'name_tab'}),
    (r'story_tab_(normal|special)2', 'window', {'style': 'objective'}),
    (r'story_tab_(replay|skip)2', 'words', {'plate': 'tab'}),
    (r'stage_clear_bubble', 'symbol', {'symbol': 'star', 'motion': 'grow', 'ground': 'bubble'}),
    (r'use_(super)?cheese_pc', 'words', {'plate': 'panel', 'anchor': 'topleft', 'band': '18'}),
    (r'story_map\.png', 'scene', {'place': 'map'}),
    (r'story_map_alter', 'scene', {'place': 'opened_map'}),
    (r'story_map_sparkle', 'symbol', {'symbol': 'sparkle', 'motion': 'turn'}),
    (r'map_position_animation', 'symbol', {'symbol': 'ring', 'motion': 'grow'}),
    (r'map_position_dot', 'symbol', {'symbol': 'dot'}),
    (r'map_beeper', 'symbol', {'symbol': 'beeper', 'motion': 'bob'}),
    (r'storymap_(?P<kind>earth|wood)\b', 'symbol', {'motion': 'none'}),
    (r'storymap_flame', 'symbol', {'kind': 'fire', 'motion': 'flicker'}),
    (r'storymap_metal', 'symbol', {'kind': 'metal', 'motion': 'shine'}),
    (r'storymap_water', 'symbol', {'kind': 'water', 'motion': 'bob'}),
    (r'storymap_vaz_(?P<pose>lose|win)', 'figure', {'who': 'vaz', 'style': 'map'}),
    (r'story_vaz_car_(?P<direction>back|front|left|right)', 'figure', {'who': 'vaz', 'pose': 'car', 'style': 'map'}),
    (r'story_vaz_walk_(?P<direction>back|front|left|right)', 'figure', {'who': 'vaz', 'pose': 'walk', 'style': 'map'}),
    (r'story_vaz_(?P<pose>enterstage|idle_front|wait)', 'figure', {'who': 'vaz', 'style': 'map'}),
    (r'vaz_stageclear_rank(?P<rank>a|b|upper)', 'figure', {'who': 'vaz', 'pose': 'cheer', 'style': 'large'}),
    (r'story_rank_(?P<rank>a|b|c|upper)_4', 'words', {'plate': 'rank', 'motion': 'grow'}),
    (r'story_rank_animation', 'words', {'plate': 'none', 'motion': 'letters'}),
    (r'rankup_27', 'words', {'plate': 'none', 'motion': 'grow'}),
    (r'stage_clear_label_stage|story_stage_logo', 'words', {'plate': 'tag'}),
    (r'stage_clear_line', 'gauge', {'part': 'line'}),
    (r'stage_clear_logo_(big|small)', 'words', {'plate': 'stripe'}),
    (r'stage_clear_window', 'window', {'style': 'result'}),
    (r'story_stageclear_part1', 'block', {'kind': 'cover', 'motion': 'cover'}),
    (r'story_stageclear_part2', 'words', {'plate': 'banner', 'motion': 'grow'}),
    (r'story_stageclear_part3', 'figure', {'who': 'vaz', 'pose': 'cheer', 'style': 'large'}),
    (r'statusbar_element_' + K, 'symbol', {'ground': 'panel'}),
    (r'statusbar_secret_stages', 'scene', {'place': 'secret_worlds'}),
    (r'statusbar_special', 'symbol', {'symbol': 'star', 'ground': 'panel'}),
    (r'story_background\.png', 'frame', {'place': 'meadow', 'holes': '20,52,280,120', 'hud': 'story_map'}),
    (r'story_bubble_window', 'window', {'style': 'pieces'}),
    (r'story_bubble_arrows', 'symbol', {'symbol': 'bubble_pointer', 'piece': '0,16,10,8'}),
    (r'story_cutscene_picture', 'frame', {'place': 'night', 'holes': '80,52,160,120'}),
    (r'story_cutscene_stage(?P<world>[a-h])_minipic', 'scene', {}),
    (r'story_cutscene_stage(?P<world>[a-h])_sepia', 'scene', {'mood': 'sepia'}),
    (r'ruzi_textwindow', 'symbol', {'symbol': 'ruzi_window'}),
    (r'story_dialogwindow', 'window', {'style': 'dialog'}),
    (r'story_formatbar_(top|bottom)', 'fill', {'colour': 'black'}),
    (r'story_help_window', 'window', {'style': 'help', 'motion': 'open'}),
    (r'story_stage_select2', 'window', {'style': 'plate'}),
    (r'story_trasitionline', 'symbol', {'symbol': 'stripe', 'motion': 'sweep'}),
    (r'dialog_marker', 'symbol', {'symbol': 'cursor', 'direction': 'down', 'motion': 'bob'}),
    (r'story/shop_item_(?P<symbol>beeper|glasses)_icon', 'symbol', {'ground': 'key'}),
    (r'story/shop_item_cheese_icon', 'symbol', {'symbol': 'cheese', 'ground': 'key'}),
    (r'story/shop_item_cheeseplus_icon', 'symbol', {'symbol': 'cheese', 'ground': 'key', 'style': 'plus'}),
    (r'cutscene4_background_color', 'picture', {'place': 'meadow', 'who': 'vaz,ilvo'}),
    (r'cutscene4_background_gray', 'picture', {'place': 'meadow', 'mood': 'grey', 'who': 'vaz'}),
    (r'cutscene4_sprites(?P<index>\d)', 'figure', {'style': 'cast'}),
    (r'cutscene5_background1', 'scene', {'place': 'sky'}),
    (r'cutscene5_background2', 'scene', {'place': 'canyon', 'mood': 'grey'}),
    (r'cutscene5_background3', 'scene', {'place': 'meadow'}),
    (r'cutscene5_(?P<who>ilvo|vaz)\.png', 'figure', {'pose': 'stand'}),
    (r'cutscene5_ilvopaint', 'symbol', {'symbol': 'brush', 'motion': 'bob'}),
    (r'cutscene5_mountain', 'symbol', {'symbol': 'mountain', 'ground': 'key'}),
    (r'cutscene6_background1', 'scene', {'place': 'festival'}),
    (r'cutscene6_background2', 'scene', {'place': 'sky', 'mood': 'keyed'}),
    (r'cutscene6_balloons', 'symbol', {'symbol': 'balloons', 'piece': '0,0,28,40'}),
    (r'cutscene6_foreground', 'picture', {'place': 'festival', 'who': 'vaz,ilvo,keph'}),

    # ---- endings -----------------------------------------------------------------------
    (r'slides_ending_01|first_ending_dialogue_slide_(?P<index>\d+)', 'picture', {'style': 'ending'}),
    (r'ending1_screen01|first_ending_credit_page_(?P<index>\d+)', 'picture', {'style': 'credits'}),
    (r'ending2_frame', 'window', {'style': 'picture_frame'}),
    (r'ending2_screen01|second_ending_captioned_picture_(?P<index>\d+)', 'picture', {'style': 'making'}),
    (r'ending/the_end1', 'words', {'plate': 'scene'}),
    (r'ending/the_final2', 'words', {'plate': 'scene'}),
    (r'ending_rising_sprite', 'symbol', {'symbol': 'sparkle', 'motion': 'rise'}),
    (r'ending_fading_sprite', 'symbol', {'symbol': 'star', 'motion': 'fade'}),
    (r'ending_large_figure', 'figure', {'who': 'vaz', 'pose': 'wave'}),
    (r'ending_festival_figure_(?P<index>\d)', 'figure', {'style': 'festival'}),

    # ---- extras: making-of, museum, shop, statistics -------------------------------------
    (r'making_of_slide_(?P<index>\d+)_(?P<language>english|japanese)', 'page', {'art': 'making'}),
    (r'museum_biography_(?P<index>\d+)_slide_(?P<language>english|japanese)', 'page', {'art': 'biography'}),
    (r'museum_history_(?P<index>\d+)_slide_(?P<language>english|japanese)', 'page', {'art': 'history'}),
    (r'museum_gallery_(?P<index>\d+)_picture', 'picture', {'style': 'gallery'}),
    (r'stats_window_shadow', 'window', {'style': 'stats_shadow'}),
    (r'stats_window_placement', 'window', {'style': 'stats_placement'}),
    (r'makingofmenu/shadow|makingofslide/shadow|museum_\w*shadow', 'shadow', {}),
    (r'textbox_placement|museum_\w*_placement', 'window',
     {'style': 'placement'}),
    (r'makingofmenu/(cleared|tounlock|unlocked)', 'words', {'plate': 'panel'}),
    (r'makingofmenu/instructions', 'words', {'plate': 'panel'}),
    (r'makingofmenu/new', 'words', {'plate': 'tag'}),
    # a tag as small as its word, without the plate's margins
    (r'making/of_slide_new', 'words', {'plate': 'none'}),
    (r'makingofslide/tab_(?P<direction>l|r)', 'words', {'plate': 'tab', 'motion': 'press'}),
    (r'shop_(items|museum)_tag', 'words', {'plate': 'tab', 'art': 'shop'}),
    (r'museum_tab_|shop_tab_(items|museum)', 'words', {'plate': 'tab'}),
    (r'list_page_(mark_up|up_mark)', 'symbol', {'symbol': 'arrow', 'direction': 'up', 'ground': 'panel'}),
    (r'list_page_(mark_down|down_mark)', 'symbol', {'symbol': 'arrow', 'direction': 'down', 'ground': 'panel'}),
    (r'shop_tab_arrow_(?P<direction>left|right)', 'symbol', {'symbol': 'arrow', 'motion': 'blink'}),
    (r'stats_arrow_(?P<direction>left|right)', 'symbol', {'symbol': 'arrow', 'motion': 'blink'}),
    (r'stats_miniarrows', 'symbol', {'symbol': 'arrow', 'direction': 'pair', 'motion': 'blink'}),
    (r'stats_(l|r)_tab', 'window', {'style': 'stats_key_tab'}),
    (r'stats_(mode|skill)_flip', 'window', {'style': 'stats_plates'}),
    (r'stats_top_bar_elements', 'window', {'style': 'stats_stones'}),
    (r'stats_top_bar_medals', 'window', {'style': 'stats_medals'}),
    (r'stats_top_bar_puzzle_none', 'symbol', {'symbol': 'lock', 'ground': 'panel'}),
    (r'stats_top_bar_puzzle_stages', 'words', {'plate': 'none'}),
    (r'stats_top_bar\.png', 'window', {'style': 'stats_top_bar'}),
    (r'stats_top_map_' + K, 'symbol', {'ground': 'key'}),
    (r'stats_top_map_percentage_(long|short)', 'window', {'style': 'stats_bar'}),
    (r'stats_top_map_percentage_marker', 'window', {'style': 'stats_marker'}),
    (r'stats_top_map\.png', 'window', {'style': 'stats_map'}),
    (r'stats_window_(board|general)', 'window', {'style': 'stats_paper'}),
    (r'shop_icon_collect_item_\d+_slide_pack_no_(?P<pack>\d+)', 'symbol', {'symbol': 'slides', 'ground': 'panel', 'art': 'shop'}),
    (r'shop_icon_collect_item_\d+_(?P<game>ruzi_s_treasure|diviroz_roller|didero_zoviza|don_t_mark|zadirode_rore'
     r'|rera_to_the_sky)', 'symbol', {'symbol': 'cartridge', 'ground': 'panel', 'art': 'shop'}),
    (r'shop_icon_collect_item_\d+_cheese', 'symbol', {'symbol': 'cheese', 'ground': 'panel'}),
    (r'shop_icon_collect_item_\d+_super_cheese', 'symbol', {'symbol': 'cheese', 'ground': 'panel', 'style': 'plus'}),
    (r'shop_icon_museum_biography', 'symbol', {'symbol': 'book', 'ground': 'panel'}),
    (r'shop_icon_museum_gallery', 'symbol', {'symbol': 'framed', 'ground': 'panel'}),
    (r'shop_icon_museum_history', 'symbol', {'symbol': 'scroll', 'ground': 'panel'}),
    (r'shop_item_(?P<item>brief|card|saifu|wallet)\.png', 'symbol', {'ground': 'panel', 'art': 'shop'}),
    (r'shop_item_(?P<item>badge|beeper|car|dupli|glasses|tripli)\.png', 'symbol', {'ground': 'panel'}),
    (r'shop_soldout', 'symbol', {'symbol': 'check', 'ground': 'panel'}),
    (r'shop_menu_background', 'scene', {'art': 'shop'}),
    (r'shop_thanks|shop_thank_you_picture', 'words', {'plate': 'card', 'art': 'shop'}),
    (r'shop_window', 'window', {'art': 'shop'}),
    (r'shopkeeper', 'figure', {'who': 'shopkeeper', 'pose': 'wave'}),

    # ---- the minigames' handheld menu and shared pictures ----------------------------
    # the game center's frame, its shadow, the console and the how-to-play window (handheld.py)
    (r'minigamemenu_placement', 'window', {'style': 'handheld_frame'}),
    (r'minigamemenu_shadow', 'window', {'style': 'handheld_shadow'}),
    (r'minigamemenu_handheldscreen', 'window', {'style': 'handheld_console'}),
    (r'minigame_howtoplay\.png', 'window', {'style': 'handheld_howto'}),
    (r'minigame_(?P<game>\d)_grid_thumbnail|minigame_(?P<game2>\d)_preview', 'picture', {'style': 'minigame'}),
    (r'minigamemenu_unknowngame', 'symbol', {'symbol': 'question', 'ground': 'panel'}),
    (r'minigamemenu_clearbox', 'window', {'style': 'handheld_clearbox'}),
    (r'minigamemenu_(easy|normal|hard)\.png', 'words', {'plate': 'none', 'motion': 'dim'}),
    (r'minigamemenu_gameselector', 'symbol', {'symbol': 'brackets', 'ground': 'key'}),
    (r'minigame_menu_difficulty_cursor', 'symbol', {'symbol': 'cursor', 'motion': 'bob', 'ground': 'key'}),
    (r'minigamemenu_gamesel_box', 'window', {'style': 'panel'}),
    (r'minigamemenu_gamesel_(gamestart|howtoplay)', 'window', {'style': 'handheld_option'}),
    (r'minigamemenu_gamesel_\w+|minigamemenu_viewrecords|unused_minigame_menu_option', 'words',
     {'plate': 'button', 'anchor': 'topleft', 'band': '14'}),
    (r'minigamemenu_gametitlebar|minigamemenu_levelselector', 'window', {'style': 'bar'}),
    (r'minigame_white80x60|minigamemenu_minigame_fade', 'fill', {'colour': 'screen'}),
    (r'minigame_menu_tv_noise', 'fill', {'colour': 'noise'}),
    (r'minigamemenu_points|minigamemenu_rank\.png|minigamemenu_selectagame|minigamemenu_title_unknown', 'words',
     {'plate': 'tag'}),
    (r'minigamemenu_rankletters', 'words', {'plate': 'none'}),
    (r'minigame_\d_title_picture', 'words', {'plate': 'none', 'bold': '1'}),
    (r'minigame_(go|ready)_\d+|mini_game_finish', 'words', {'plate': 'none', 'motion': 'grow'}),
    (r'minigame_(?P<game>\d)_how_to_play_page_(?P<index>\d)|minigame_howtoplay_racer_(?P<index2>\d)', 'page',
     {'art': 'howto'}),
    (r'minigame_howtoplay_tab', 'words', {'plate': 'tab'}),
    (r'minigame_quitscreen', 'words', {'plate': 'screen'}),
    (r'minigame_results_rankup', 'symbol', {'symbol': 'arrow', 'direction': 'up', 'ground': 'panel'}),
    (r'minigame_results_', 'words', {'plate': 'tag'}),
    (r'minigame_retryquit_selector', 'symbol', {'symbol': 'cursor', 'ground': 'panel'}),

    # Didero Zoviza, the racer
    (r'racer_background', 'scene', {'place': 'road', 'motion': 'scroll'}),
    (r'racer_arrow', 'symbol', {'symbol': 'arrow', 'direction': 'down', 'ground': 'key'}),
    (r'racer_car_explode', 'symbol', {'symbol': 'burst', 'motion': 'grow'}),
    (r'racer_(car_finish|idle\w+|turnleftright)', 'symbol', {'symbol': 'player_car', 'motion': 'bob'}),
    (r'racer_passingcar', 'symbol', {'symbol': 'car_back', 'motion': 'near'}),
    (r'racer_passingtruck', 'symbol', {'symbol': 'truck_back', 'motion': 'near'}),
    (r'racer_finishline', 'symbol', {'symbol': 'finish', 'motion': 'near'}),
    (r'racer_flag', 'symbol', {'symbol': 'finish', 'motion': 'wave'}),
    (r'racer_kmleft', 'words', {'plate': 'none'}),
    (r'racer_minicar', 'symbol', {'symbol': 'player_car', 'ground': 'key'}),

    # Diviroz roller
    (r'diviroz_background', 'scene', {'place': 'field'}),
    (r'diviroz_button_press', 'symbol', {'symbol': 'roller_press'}),
    (r'diviroz_buttons', 'symbol', {'symbol': 'roller_keys'}),
    (r'diviroz_crash', 'symbol', {'symbol': 'roller_crash'}),
    (r'diviroz_' + K + r'_10', 'symbol', {'symbol': 'roller_form'}),
    (r'diviroz_' + K + r'block', 'symbol', {'symbol': 'roller_block'}),
    (r'diviroz_grasstile', 'scene', {'place': 'grass_tile'}),
    (r'diviroz_groundtile', 'scene', {'place': 'ground_tile'}),
    (r'diviroz_ready', 'symbol', {'symbol': 'roller_ready'}),
    (r'diviroz_rotate', 'symbol', {'symbol': 'roller_rotate'}),
    (r'diviroz_win', 'symbol', {'symbol': 'roller_dance'}),

    # Samurai Kaseru
    # struck by the enemy's blow, the samurai goes down
    (r'samurai_duel_strip_samurai_hit', 'figure', {'who': 'samurai', 'pose': 'down'}),
    # after the slash he stands still while the enemy falls; at the end he raises a hand
    (r'samurai_duel_strip_samurai_after_the_slash', 'figure', {'who': 'samurai', 'pose': 'stand'}),
    (r'samurai_duel_strip_samurai_last_pose', 'figure', {'who': 'samurai', 'pose': 'wave'}),
    (r'samurai_duel_strip_samurai_(?P<pose>standing|hit|entering|after_the_slash|slashing|last_pose|last_slash)',
     'figure', {'who': 'samurai'}),
    (r'samurai_duel_strip_enemy_(?P<index>\d)', 'figure', {'who': 'enemy', 'direction': 'left'}),
    (r'samurai_duel_strip_(duel_banner|start_cue)', 'words', {'plate': 'none', 'motion': 'grow'}),
    (r'samurai_background', 'scene', {'place': 'dojo'}),
    (r'samurai_foreground', 'scene', {'place': 'grass_strip'}),
    (r'samurai_grass', 'symbol', {'symbol': 'grass', 'motion': 'wave'}),
    (r'samurai_omigoto', 'words', {'plate': 'none', 'motion': 'letters'}),
    (r'samurai_sun_stamp', 'words', {'plate': 'stamp'}),
    (r'samurai_sun', 'symbol', {'symbol': 'sun', 'motion': 'shine'}),
    (r'samurai_windwave', 'symbol', {'symbol': 'wind', 'kind': 'wind', 'motion': 'wave'}),

    # Don't Question Mark
    (r'questionmark_background', 'scene', {'place': 'stage'}),
    (r'questionmark_button_(?P<letter>[abxy])_(?P<state>pressed|unpressed)', 'words', {'plate': 'lamp_button'}),
    (r'questionmark_button_shine', 'symbol', {'symbol': 'sparkle', 'motion': 'turn'}),
    (r'questionmark_flash', 'symbol', {'symbol': 'burst'}),
    (r'questionmark_table', 'symbol', {'symbol': 'table'}),
    (r'question_mark_batsu', 'symbol', {'symbol': 'cross'}),
    (r'question_mark_game_figure_strip_(?P<pose>pressing|standing|failing)', 'figure', {'who': 'dot'}),

    # Rera to the Sky
    (r'rera_background_loop1', 'symbol', {'symbol': 'rera_loop1'}),
    (r'rera_background_loop2', 'symbol', {'symbol': 'rera_loop2'}),
    (r'rera_background_part1', 'symbol', {'symbol': 'rera_sky1'}),
    (r'rera_background_part2', 'symbol', {'symbol': 'rera_sky2'}),
    (r'rera_background_part3', 'symbol', {'symbol': 'rera_sky3'}),
    (r'rera_background_start', 'symbol', {'symbol': 'rera_start'}),
    (r'rera_tree_background', 'symbol', {'symbol': 'rera_tree'}),
    (r'rera_bed_patch', 'symbol', {'symbol': 'rera_bed_patch'}),
    (r'rera_megapillow_background', 'scene', {'place': 'garden'}),
    (r'rera_fall_', 'symbol', {'symbol': 'rera_fall'}),
    (r'rera_miss', 'symbol', {'symbol': 'rera_miss'}),
    (r'rera_to_the_sky_normal_success', 'symbol', {'symbol': 'rera_tree_landing'}),
    (r'rera_bounce_bed', 'symbol', {'symbol': 'rera_bounce_bed'}),
    (r'rera_cannon', 'symbol', {'symbol': 'rera_cannon'}),
    (r'rera_crash', 'symbol', {'symbol': 'rera_crash'}),
    (r'rera_foreground_(left|right)', 'symbol', {'symbol': 'rera_near_clouds'}),
    (r'rera_launch', 'symbol', {'symbol': 'rera_rocket'}),
    (r'rera_megapillow', 'symbol', {'symbol': 'rera_megapillow'}),
    (r'rera_meteorite', 'symbol', {'symbol': 'rera_meteorite'}),
    (r'rera_sky_open', 'symbol', {'symbol': 'rera_sky_open'}),
    (r'rera_spring', 'symbol', {'symbol': 'rera_spring'}),
    (r'rera_target_distance', 'words', {'plate': 'none'}),
    (r'rera_target_lock', 'symbol', {'symbol': 'rera_lock_key'}),
    (r'rera_target_gauge', 'symbol', {'symbol': 'rera_gauge'}),
    (r'rera_target_pointer_10', 'symbol', {'symbol': 'sparkle', 'motion': 'turn'}),
    (r'rera_target_pointer\.png', 'symbol', {'symbol': 'rera_pointer'}),
    (r'rera_target\.png', 'symbol', {'symbol': 'target'}),

    # Ruzi's Treasure
    (r'ruzi_animations', 'symbol', {'symbol': 'ruzi_walk'}),
    (r'ruzi_arrow', 'symbol', {'symbol': 'ruzi_arrow'}),
    (r'ruzi_obj_1chest', 'symbol', {'symbol': 'ruzi_object', 'index': '0'}),
    (r'treasure_room_object_(?P<index>\d+)', 'symbol', {'symbol': 'ruzi_object'}),
    (r'ruzi_stage0(?P<index>\d)', 'symbol', {'symbol': 'ruzi_room'}),
    (r'ruzi_statusbar', 'symbol', {'symbol': 'ruzi_bar'}),
]


class LookError(Exception):
    pass


def rule_for(path):
    for pattern, look, params in RULES:
        m = re.search(pattern, path)
        if m:
            found = dict(params)
            # groups named who2, index2 ... stand for who, index in the pattern's other branches
            found.update({k.rstrip('0123456789'): v for k, v in m.groupdict().items() if v is not None})
            return look, found
    return None, {}


def resolve(row, english=None):
    """The look of a picture row and its parameters: the table's rule, then the row's own
    columns over it. A Japanese twin (english is its English entry's row) takes its English
    twin's look and parameters, then its own columns, and keeps the English path for its
    colours. Raises LookError naming what is missing."""
    if english is not None:
        look, params = resolve(english)
        params = dict(params, look=look, twin_of=english.path, language='japanese')
        params.pop('words', None)
        params.pop('labels', None)
    else:
        look, params = rule_for(row.path)
    params.update({k: v for k, v in row.params.items() if k not in GEOMETRY})
    look = params.pop('look', look)
    if look is None:
        raise LookError('no look: name one with look= or add a rule for the path')
    if look not in LOOK_NAMES:
        raise LookError('unknown look %s' % look)
    if look in NEEDS_WORDS and not (params.get('words') or params.get('labels') or params.get('who')):
        raise LookError('look %s needs words= (or labels=)' % look)
    return look, params


def check_all(rows, where, twins=None):
    """Stops the build at the first picture row without a look, with its manifest line."""
    by_path = {r.path: r for r in rows}
    for r in rows:
        if r.generator not in ('picture', 'strip'):
            continue
        try:
            resolve(r, by_path.get((twins or {}).get(r.path)))
        except LookError as e:
            raise SystemExit('%s:%d: %s: %s' % (where, r.line, r.path, e))
