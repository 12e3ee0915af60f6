"""The pictures of the options screens: the menu panels with their rows, the joystick
set-up window with its gamepad, the key caps and gamepad buttons of its prompt, the lit
marks of the buttons, the progress message and the handheld's set-up pages.

The screens draw their cursor, descriptions, values and the set-up's texts over these
pictures at fixed places, so the places are written here once, in the screens' own
coordinates (the set-up window's in its own, as it is drawn at (16, 33)). The screens'
lettering is dark, so every place where it stands is light.
"""
from PIL import ImageDraw

import lettering
import symbols
from palette import MAGENTA, lighten, mix, safe, shade

# ---- colours ---------------------------------------------------------------------------

PAPER = (236, 240, 248)   # the windows' fill, under the screens' dark lettering
CARD = (250, 251, 255)    # the set-up's prompt card
INK = (28, 40, 72)        # lettering on paper
SOFT_INK = (86, 104, 146)  # the Japanese second names of the rows
EDGE = (52, 78, 128)
BAND = (48, 72, 108)      # title bands
TITLE = (150, 230, 255)
NIGHT = (20, 30, 48)      # the set-up's hint band, under the screen's white lettering
BODY = (200, 204, 216)    # the gamepad
BODY_EDGE = (70, 76, 96)
PAD_DARK = (60, 64, 82)
BUTTON = (104, 108, 138)
SHOULDER = (150, 154, 172)
SMALL_BUTTON = (124, 128, 146)
LIT = (255, 214, 60)
LIT_LIGHT = (255, 250, 210)
PLAYER = {1: (60, 120, 230), 2: (220, 70, 60)}

# ---- the menu panels --------------------------------------------------------------------

FIRST_ROW_Y, ROW_STEP, LABEL_X = 54, 28, 38

# One window for every menu, so that the one shadow picture falls beside each of them.
MENU_WINDOW = (8, 10, 312, 222)
# Each menu's rows, English name and Japanese second name, and whether the keys that
# choose and go back are shown at its foot (the six-row menu has no room for them).
MENUS = {
    'options_panel': ([('LANGUAGE', '言語'), ('FILE NAME', 'なまえ'), ('JOYSTICK', 'ゲームパッド'),
                       ('PROGRESS', 'きろく')], True),
    'handheld_options_panel': ([('CLOCK', None), ('USB PADS', None), ('BUTTONS', None), ('MODEL', None),
                                ('FILE NAME', None), ('PROGRESS', None)], False),
    'handheld_short_options_panel': ([('LANGUAGE', None), ('FILE NAME', None)], True),
}
FOOTER = {False: (('S', 'CHOOSE'), ('A', 'BACK')), True: (('S', 'けってい'), ('A', 'もどる'))}


def menu_of(path):
    return next(v for k, v in sorted(MENUS.items(), key=lambda kv: -len(kv[0])) if k in path)


def window(d, box, fill=PAPER, radius=6):
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=radius, fill=safe(fill), outline=safe(EDGE))
    d.rounded_rectangle([x0 + 1, y0 + 1, x1 - 2, y1 - 2], radius=max(1, radius - 1), outline=safe(lighten(fill, 0.6)))


def title_band(img, box, words, scale=2, second=None):
    """A window's title on its band; with a second name, the English title and the
    Japanese one side by side about the middle."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=4, fill=safe(BAND))
    d.line([x0 + 4, y0 + 1, x1 - 5, y0 + 1], fill=safe(lighten(BAND, 0.3)))
    if second is None:
        lettering.draw(img, (x0 + 4, y0 + 1, x1 - 4, y1 - 1), words, TITLE, NIGHT, bold=True, max_scale=scale)
        return
    mid = (x0 + x1) // 2
    lettering.draw(img, (x0 + 4, y0 + 1, mid + 20, y1 - 1), words, TITLE, NIGHT, bold=True, align='right', lines=False)
    lettering.draw(img, (mid + 26, y0 + 1, x1 - 4, y1 - 1), second, TITLE, NIGHT, align='left', lines=False,
                   faces=('misaki',))


def menu_panel(ctx):
    """A menu's window: its title, then each row's name where the cursor points, with
    room below it for the description and, on the right, for the row's value."""
    img = ctx.img
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    rows, footer = menu_of(ctx.get('twin_of', ctx.row.path))
    if ctx.get('labels'):
        # a Japanese twin: its own words for the rows
        rows = [(w, None) for w in ctx.get('labels').split(',')]
    x0, y0, x1, y1 = MENU_WINDOW
    window(d, MENU_WINDOW)
    # ends above the joystick set-up's window, which covers the rest of the menu
    title_band(img, (x0 + 4, y0 + 4, x1 - 4, y0 + 22), ctx.get('words', 'OPTIONS'), 1)
    for i, (name, second) in enumerate(rows):
        y = FIRST_ROW_Y + ROW_STEP * i
        faces = lettering.JAPANESE[1:] if lettering.is_japanese(name) else ('6x13B', '7x14B')
        covered = lettering.draw(img, (LABEL_X, y - 3, 200, y + 11), name, INK, None, align='left', lines=False,
                                 faces=faces)
        if second and covered:
            # the row's name for those who read Japanese, small beside the English one
            lettering.draw(img, (covered[2] + 6, y - 1, 200, y + 10), second, SOFT_INK, None, align='left',
                           lines=False, faces=('misaki',))
    if footer:
        # the keys that choose and go back; a menu that names its rows in both languages
        # names them so too
        both = any(second for _name, second in rows)
        x = x0 + 14
        d.line([x0 + 12, y1 - 24, x1 - 13, y1 - 24], fill=safe(mix(PAPER, EDGE, 0.25)))
        for k, (key, english) in enumerate(FOOTER[False]):
            cap = (x, y1 - 20, x + 15, y1 - 7)
            d.rounded_rectangle([cap[0], cap[1], cap[2] - 1, cap[3] - 1], radius=2, fill=safe(CARD),
                                outline=safe(BODY_EDGE))
            lettering.draw(img, cap, key, INK, None, lines=False, faces=('5x7', '5x8'))
            x += 19
            words = [FOOTER[True][k][1]] if ctx.japanese else [english] + ([FOOTER[True][k][1]] if both else [])
            for word in words:
                faces = ('misaki',) if lettering.is_japanese(word) else ('5x8', '6x10')
                covered = lettering.draw(img, (x, y1 - 21, x + 100, y1 - 6), word, SOFT_INK, None, align='left',
                                         lines=False, faces=faces)
                x = (covered[2] if covered else x + 50) + 5
            x += 12


# ---- the joystick set-up window (its own coordinates: it is drawn at (16, 33)) ----------

SETUP_SIZE = (292, 206)
# Where the screen draws over it: the player's tag, the prompt's key and button, the
# assignments' column and the hint line.
PROMPT_CARD = (6, 33, 172, 72)
PAD_BODY = (20, 90, 166, 152)
DPAD = (32, 96, 28, 28)
MARKS = {'a': (115, 118, 13, 13), 'b': (133, 117, 13, 13), 'l': (36, 83, 30, 8), 'r': (118, 83, 30, 8),
         'select': (77, 125, 14, 7), 'start': (94, 125, 14, 7)}
BUTTON_ORDER = ('a', 'b', 'l', 'r', 'select', 'start')
COLUMN_ICON_X, COLUMN_FIRST_Y, COLUMN_STEP = 180, 28, 20
HINT_BAND = (5, 190, 287, 205)


def small_words(img, box, text, ink, align='centre'):
    lettering.draw(img, box, text, ink, None, align=align, lines=False, faces=('4x6', '5x7'))


def button_face(img, box, which, lit, ground):
    """A gamepad button in its unlit or lit look on its ground: the round A and B, the
    shoulders L and R, the small Select and Start."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    if ground is not None:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(ground))
    face = LIT if lit else {'a': BUTTON, 'b': BUTTON, 'l': SHOULDER, 'r': SHOULDER}.get(which, SMALL_BUTTON)
    edge = shade(face, 0.45)
    if which in ('a', 'b'):
        d.ellipse([x0, y0, x1 - 1, y1 - 1], fill=safe(face), outline=safe(edge))
        d.ellipse([x0 + 3, y0 + 2, x0 + 6, y0 + 4], fill=safe(LIT_LIGHT if lit else lighten(face, 0.4)))
    elif which in ('l', 'r'):
        d.rounded_rectangle([x0, y0, x1 - 1, y1 + 2], radius=3, fill=safe(face), outline=safe(edge))
        small_words(img, (x0, y0, x1, y1), which.upper(), shade(face, 0.3))
    else:
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=3, fill=safe(face), outline=safe(edge))
    if lit and which not in ('l', 'r'):
        d.point((x0 + (x1 - x0) // 2, y0 + 1), fill=safe(LIT_LIGHT))


def dpad(img, box, player=None):
    """The cross of the gamepad on its body; a player's own shows the player's number in
    the player's colour at its middle, as the stick moves that player's cursor."""
    d = ImageDraw.Draw(img)
    x, y, w, h = box
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=safe(BODY))
    t = w // 3
    d.rounded_rectangle([x + t, y, x + w - t - 1, y + h - 1], radius=2, fill=safe(PAD_DARK))
    d.rounded_rectangle([x, y + t, x + w - 1, y + h - t - 1], radius=2, fill=safe(PAD_DARK))
    for pts in (((x + w // 2, y + 2), (x + w // 2 - 3, y + 5), (x + w // 2 + 3, y + 5)),
                ((x + w // 2, y + h - 3), (x + w // 2 - 3, y + h - 6), (x + w // 2 + 3, y + h - 6)),
                ((x + 2, y + h // 2), (x + 5, y + h // 2 - 3), (x + 5, y + h // 2 + 3)),
                ((x + w - 3, y + h // 2), (x + w - 6, y + h // 2 - 3), (x + w - 6, y + h // 2 + 3))):
        d.polygon(pts, fill=safe(lighten(PAD_DARK, 0.45)))
    if player:
        c = PLAYER[player]
        d.ellipse([x + t - 1, y + t - 1, x + w - t, y + h - t], fill=safe(c), outline=safe(shade(c, 0.5)))
        small_words(img, (x + t, y + t, x + w - t, y + h - t), str(player), (255, 255, 255))


def column_icon(img, box, which):
    """The small sign of a button beside its row of the assignments' column."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    label = {'select': 'SEL', 'start': 'STA'}.get(which, which.upper())
    fill = {'a': BUTTON, 'b': BUTTON, 'l': SHOULDER, 'r': SHOULDER}.get(which, SMALL_BUTTON)
    if which in ('a', 'b'):
        cx = (x0 + x1) // 2
        d.ellipse([cx - 5, y0, cx + 4, y1 - 1], fill=safe(fill), outline=safe(shade(fill, 0.45)))
    else:
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=3, fill=safe(fill), outline=safe(shade(fill, 0.45)))
    small_words(img, box, label, (255, 255, 255))


def gamepad_drawing(img, ox, oy):
    """The gamepad with every button unlit, at (ox, oy) of the set-up window's corner."""
    d = ImageDraw.Draw(img)
    for which in ('l', 'r'):
        x, y, w, h = MARKS[which]
        button_face(img, (ox + x, oy + y, ox + x + w, oy + y + h), which, False, None)
    x0, y0, x1, y1 = PAD_BODY
    d.rounded_rectangle([ox + x0, oy + y0, ox + x1 - 1, oy + y1 - 1], radius=22, fill=safe(BODY),
                        outline=safe(BODY_EDGE), width=2)
    dpad(img, (ox + DPAD[0], oy + DPAD[1], DPAD[2], DPAD[3]))
    for which in ('a', 'b', 'select', 'start'):
        x, y, w, h = MARKS[which]
        button_face(img, (ox + x, oy + y, ox + x + w, oy + y + h), which, False, None)
    # the names under the buttons, Start's a row lower so that it clears Select's
    for which, text, drop in (('a', 'A', 0), ('b', 'B', 0), ('select', 'SELECT', 0), ('start', 'START', 7)):
        x, y, w, h = MARKS[which]
        box = (ox + x - 8, oy + y + h + 1 + drop, ox + x + w + 8, oy + y + h + 8 + drop)
        lettering.draw(img, box, text, BODY_EDGE, None, lines=False, faces=('4x6',))


def setup_window(ctx):
    """The joystick set-up: its title, the player's line, the prompt card for the key and
    the button it becomes, the gamepad, the column of the six assignments and the band
    of the hint line."""
    img = ctx.img
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    w, h = ctx.w, ctx.h
    window(d, (0, 0, w, h))
    title_band(img, (4, 3, w - 4, 19), 'JOYSTICK SET-UP', 1, 'ゲームパッドのせってい')
    x0, y0, x1, y1 = PROMPT_CARD
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=4, fill=safe(CARD), outline=safe(mix(PAPER, EDGE, 0.4)))
    d.line([176, 24, 176, 140], fill=safe(mix(PAPER, EDGE, 0.3)))
    for k, which in enumerate(BUTTON_ORDER):
        y = COLUMN_FIRST_Y + COLUMN_STEP * k
        column_icon(img, (COLUMN_ICON_X, y, COLUMN_ICON_X + 20, y + 9), which)
    gamepad_drawing(img, 0, 0)
    x0, y0, x1, y1 = HINT_BAND
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=3, fill=safe(NIGHT))


# ---- the prompt's pictures and the marks ------------------------------------------------

KEY_CAPS = {'key_a': 'A', 'key_s': 'S', 'key_q': 'Q', 'key_w': 'W', 'key_delete': 'DEL', 'key_end': 'END',
            'key_insert': 'INS', 'key_home': 'HOME', 'key_right_ctrl': 'CTRL', 'key_enter': 'enter',
            'shift_key': 'shift'}


def key_cap(ctx):
    """A keyboard key with its name, or the sign of Shift or Enter."""
    img = ctx.img
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    label = next(v for k, v in KEY_CAPS.items() if k in ctx.row.path)
    w, h = ctx.w, ctx.h
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=3, fill=safe((120, 126, 146)), outline=safe(BODY_EDGE))
    d.rounded_rectangle([2, 1, w - 3, h - 4], radius=2, fill=safe((248, 248, 252)), outline=safe((160, 166, 186)))
    inner = (3, 2, w - 3, h - 4)
    if label == 'shift':
        cx = w // 2
        d.polygon([(cx, 3), (cx - 5, 7), (cx - 2, 7), (cx - 2, 10), (cx + 2, 10), (cx + 2, 7), (cx + 5, 7)],
                  outline=safe(INK), fill=safe(CARD))
    elif label == 'enter':
        d.line([w - 6, 3, w - 6, 8, 6, 8], fill=safe(INK))
        d.polygon([(5, 8), (8, 5), (8, 11)], fill=safe(INK))
    else:
        lettering.draw(img, inner, label, INK, None, lines=False, faces=('4x6', '5x7', '5x8', '6x10'))


def pad_button(ctx):
    """A gamepad button on the prompt card, with its name when it has room."""
    img = ctx.img
    which = ctx.get('button')
    w, h = ctx.w, ctx.h
    ImageDraw.Draw(img).rectangle([0, 0, w - 1, h - 1], fill=safe(CARD))
    if which in ('a', 'b'):
        button_face(img, ((w - h) // 2, 0, (w - h) // 2 + h, h), which, True, None)
        small_words(img, ((w - h) // 2, 0, (w - h) // 2 + h, h), which.upper(), shade(LIT, 0.3))
    elif which in ('l', 'r'):
        button_face(img, (0, 3, w, h - 2), which, True, None)
    else:
        button_face(img, (0, 2, w, 9), which, True, None)
        small_words(img, (0, 9, w, h), {'select': 'SEL', 'start': 'START'}[which], INK)


def pad_mark(ctx):
    """The lit look of the button being assigned, drawn over the gamepad where it sits."""
    img = ctx.img
    which = ctx.get('button')
    ground = None if ctx.keyed else BODY
    if ctx.keyed:
        ImageDraw.Draw(img).rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    button_face(img, (0, 0, ctx.w, ctx.h), which, True, ground)


def player_badge(ctx):
    img = ctx.img
    player = int(ctx.get('player'))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(PAPER))
    c = PLAYER[player]
    d.rounded_rectangle([0, 0, ctx.w - 1, ctx.h - 1], radius=2, fill=safe(c), outline=safe(shade(c, 0.5)))
    small_words(img, (0, 1, ctx.w, ctx.h), '%dP' % player, (255, 255, 255))


def player_dpad(ctx):
    dpad(ctx.img, (0, 0, ctx.w, ctx.h), int(ctx.get('player')))


# ---- pages --------------------------------------------------------------------------------

def progress_message(ctx):
    """The progress item's message: the game deletes nothing itself, and how to start
    over; in English and in Japanese."""
    img = ctx.img
    d = ImageDraw.Draw(img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(BAND))
    window(d, (0, 0, w, h), radius=0)
    title_band(img, (3, 3, w - 3, 17), 'PROGRESS', 1, 'きろく')
    lettering.draw(img, (8, 20, w - 8, 52), 'Nothing is deleted here. To start over, close the game and delete '
                   'Quillon.esav in its folder.', INK, None, faces=('6x10',))
    # Japanese lines break where the words allow, not at spaces
    for k, line in enumerate(('ここではなにもけしません。', 'はじめからあそぶには、ゲームをとじて', 'Quillon.esav をけしてください。')):
        lettering.draw(img, (8, 54 + 8 * k, w - 8, 62 + 8 * k), line, INK, None, lines=False, faces=('misaki',))
    d.line([8, 80, w - 9, 80], fill=safe(mix(PAPER, EDGE, 0.3)))
    lettering.draw(img, (8, 82, w // 2 - 4, h - 3), 'PRESS ANY KEY', SOFT_INK, None, align='right', lines=False,
                   faces=('5x7',))
    lettering.draw(img, (w // 2 + 4, 82, w - 8, h - 3), 'なにかキーをおしてね', SOFT_INK, None, align='left', lines=False,
                   faces=('misaki',))


def setup_page(img, w, h, title, lines):
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(NIGHT))
    window(d, (12, 12, w - 12, h - 12))
    title_band(img, (18, 18, w - 18, 48), title)
    y = 58
    for text in lines:
        covered = lettering.draw(img, (28, y, w - 28, y + 40), text, INK, None, faces=('6x10', '6x13'))
        y = (covered[3] if covered else y + 12) + 6
    return d


def clock_page(ctx):
    """The set-up's first page: the processor clock, whose number the screen writes into
    the box at (156, 179), ending there."""
    img = ctx.img
    d = setup_page(img, ctx.w, ctx.h, 'PROCESSOR CLOCK',
                   ['Choose how fast the handheld runs: Left and Right change the clock by 5 MHz.',
                    '240 MHz suits most handhelds.', 'S or Enter goes on.'])
    symbols.draw(img, (40, 168, 72, 200), 'clock', symbols.symbol_colours((90, 150, 230)))
    d.rounded_rectangle([92, 174, 200, 197], radius=4, fill=safe(CARD), outline=safe(EDGE))
    lettering.draw(img, (160, 176, 198, 195), 'MHz', INK, None, lines=False, faces=('6x13B',))
    lettering.draw(img, (210, 176, 290, 195), '< >', SOFT_INK, None, lines=False, faces=('6x13B',))


# where the screen puts the mark of each colour-correction value
COLOUR_MARKS = {1: (57, 165), 0: (155, 165)}


def colour_page(ctx):
    """The set-up's second page: the colour correction on (left) or off (right), each
    with the colours it gives, and the empty boxes the screen's mark fills."""
    img = ctx.img
    d = setup_page(img, ctx.w, ctx.h, 'COLOUR CORRECTION',
                   ['Brighter colours for screens that show them dark. Left and Right choose; '
                    'S or Enter starts the game.'])
    sample = [(230, 70, 50), (60, 130, 230), (80, 180, 70), (240, 200, 60), (150, 90, 200)]
    for value, (x, y) in COLOUR_MARKS.items():
        for k, c in enumerate(sample):
            shown = lighten(c, 0.25) if value == 1 else shade(c, 0.7)
            d.rectangle([x + k * 14, y - 30, x + k * 14 + 11, y - 19], fill=safe(shown), outline=safe(shade(shown, 0.5)))
        d.rectangle([x, y, x + 15, y + 15], fill=safe(CARD), outline=safe(EDGE))
        lettering.draw(img, (x + 20, y, x + 80, y + 16), 'ON' if value == 1 else 'OFF', INK, None, align='left',
                       lines=False, faces=('6x13B',))


def colour_mark(ctx):
    """The filled box of the chosen colour correction."""
    img = ctx.img
    value = 1 if ctx.row.path.endswith('1.png') else 0
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(CARD), outline=safe(EDGE))
    symbols.draw(img, (2, 2, ctx.w - 2, ctx.h - 2), 'check', symbols.symbol_colours((60, 170, 80) if value else (90, 120, 200)))


WINDOWS = {'options_menu': menu_panel, 'joystick_setup': setup_window}
SYMBOLS = {'option_key': key_cap, 'pad_button': pad_button, 'pad_mark': pad_mark, 'player_badge': player_badge,
           'player_dpad': player_dpad, 'colour_mark': colour_mark}
PAGES = {'progress_message': progress_message, 'clock_setup': clock_page, 'colour_setup': colour_page}
