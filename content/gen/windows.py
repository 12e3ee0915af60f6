"""Windows, frames and gauges: the panels where screens draw their text and numbers, and
the parts of the meters that fill up in a match.
"""
import math

from PIL import ImageDraw

import canvas
import handheld
import hud
import lettering
import options
import selection
import stats_panels
import symbols
from palette import MAGENTA, lighten, mix, safe, shade

# see-through parts of the full-screen placements: where the screen's own list or slide shows
# The making-of's list paper reaches below its condition line (y 188 to about 201).
PLACEMENT_HOLES = {'textbox_placement_vaz': [(20, 52, 280, 156)],
                   'textbox_placement': [(20, 52, 280, 148)],
                   'museum_menu_placement': [(20, 52, 280, 148)], 'museum_slide_placement': [(20, 52, 280, 148)],
                   'slidebar': [(0, 40, 320, 160)]}
# the list placements hold their list on paper, drawn in black ink: the first hole is paper
LIST_PLACEMENTS = ('textbox_placement_vaz', 'museum_menu_placement')
PAPER = (246, 240, 226)
# the making-of's corner board, which the logos and the key instructions take turns on:
# wide enough for the widest of them (x 214 to 319, y 2 to 51), its lower edge the list
# paper's upper one
LOGO_BOARD = (210, 0, 320, 52)


def logo_board(d, fill, edge, shine):
    """The corner board of the extras screens (the making-of's, the shop's), solid under
    the logos so that nothing of the picture shows round their letters; shine is the line
    under its top edge."""
    x0, y0, x1, y1 = LOGO_BOARD
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(fill), outline=safe(edge))
    d.line([x0 + 1, y0 + 1, x1 - 1, y0 + 1], fill=safe(shine))


# the name entry: the characters the player picks from, row by row, and its buttons, where
# the screen draws the typed name, its cursor and the buttons' other looks over them
NAME_GRID = ('ABCDEFGHIJKLMNOP', 'QRSTUVWXYZabcdef', 'ghijklmnopqrstuv', 'wxyz0123456789- ')
NAME_WINDOW = (16, 24, 304, 184)  # its shadow (looks.py) is cast from this box
NAME_GRID_AT, NAME_CELL, NAME_ROW_STEP = (30, 82), 16, 18
NAME_FIELD = (32, 58, 288, 79)  # the name stands centred on x 160 from y 62
NAME_BUTTONS = (('back', 'Back', 237), ('del', 'Del', 258), ('ok', 'OK', 279))
NAME_BUTTON_Y, NAME_BUTTON_W, NAME_BUTTON_H = 159, 19, 11


def panel(d, box, c, radius=4, keyed=True, fill=None, edge=None):
    x0, y0, x1, y1 = box
    fill, edge = fill or c['panel'], edge or c['edge']
    if keyed:
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=radius, fill=safe(fill), outline=safe(edge))
    else:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(fill), outline=safe(edge))
    if y1 - y0 > 8:
        d.line([x0 + radius, y0 + 1, x1 - 1 - radius, y0 + 1], fill=safe(lighten(fill, 0.25)))


def _placement(ctx, d, c, W, H):
    path = ctx.row.path
    key = next((k for k in PLACEMENT_HOLES if k in path), 'textbox_placement')
    panel(d, (4, 4, W - 4, H - 4), c, 8)
    lettering_band(ctx, (12, 10, W - 12, 40))
    for i, (x, y, w, h) in enumerate(PLACEMENT_HOLES[key]):
        d.rectangle([x - 2, y - 2, x + w + 1, y + h + 1], outline=safe(c['edge']))
        paper = i == 0 and key in LIST_PLACEMENTS
        d.rectangle([x, y, x + w - 1, y + h - 1], fill=safe(PAPER) if paper else MAGENTA)
    if key == 'textbox_placement_vaz':
        logo_board(d, shade(c['panel'], 0.8), c['edge'], shade(c['panel'], 0.65))
    if 'slide' in path:
        # the slide's number and title stand on a strip of paper above it, down to the
        # slide's top, which the title's descenders reach (row 51)
        d.rectangle([38, 33, 300, 52], fill=safe(PAPER), outline=safe(c['edge']))


def _tab(ctx, d, c, W, H):
    # a tab sliding out from its side of the screen
    left = 'left_tab' in ctx.row.path
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        t = canvas.ease((i + 1) / ctx.n)
        w = max(4, int((x1 - x0) * t))
        bx = (x0, y0, x0 + w, y1) if left else (x1 - w, y0, x1, y1)
        d.rounded_rectangle([bx[0], bx[1], bx[2] - 1, bx[3] - 1], radius=3, fill=safe(c['panel']),
                            outline=safe(c['edge']))


def _help(ctx, d, c, W, H):
    # the help window opening: a line that grows into the window
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        t = canvas.ease((i + 1) / ctx.n)
        h = max(3, int((y1 - y0) * t))
        cy = (y0 + y1) // 2
        panel(d, (x0, cy - h // 2, x1, cy - h // 2 + h), c, 4)
        if i == ctx.n - 1:
            symbols.draw(ctx.img, (x0 + 8, y0 + 8, x0 + 56, y0 + 56), 'question', symbols.symbol_colours(c['accent']))


def _pieces(ctx, d, c, W, H):
    # a speech bubble cut into 8-pixel pieces: corners, edges and middle
    bubble = (250, 250, 246)
    d.rounded_rectangle([0, 0, W - 1, H - 1], radius=6, fill=safe(bubble), outline=safe(shade(c['edge'], 0.5)))


def _bubble(ctx, d, c, W, H):
    if ctx.get('area'):
        # a small bubble at the top left of a larger keyed picture, with its words
        bw, bh = (int(v) for v in ctx.get('area').split(','))
        paper = (250, 250, 246)
        d.rounded_rectangle([0, 0, bw - 1, bh - 5], radius=4, fill=safe(paper), outline=safe(c['edge']))
        d.polygon([(bw - 9, bh - 6), (bw - 3, bh - 1), (bw - 5, bh - 6)], fill=safe(paper), outline=safe(c['edge']))
        d.line([bw - 8, bh - 5, bw - 6, bh - 5], fill=safe(paper))
        symbols.draw(ctx.img, (2, 2, 2 + bh - 8, bh - 6), 'question', symbols.symbol_colours(shade(c['accent'], 0.6)))
        lettering.draw(ctx.img, (bh - 6, 1, bw - 2, bh - 5), ctx.get('words'), shade(c['panel'], 0.8), None,
                       style='plain', lines=False)
        return
    d.rounded_rectangle([0, 0, W - 1, H - 12], radius=10, fill=safe((250, 250, 246)), outline=safe(c['edge']))
    d.polygon([(W // 5, H - 13), (W // 5 - 6, H - 1), (W // 5 + 10, H - 13)], fill=safe((250, 250, 246)),
              outline=safe(c['edge']))
    d.line([W // 5 + 1, H - 13, W // 5 + 9, H - 13], fill=safe((250, 250, 246)))
    symbols.draw(ctx.img, (6, 6, 6 + min(40, H - 24), 6 + min(40, H - 24)), 'question',
                 symbols.symbol_colours(c['accent']))


def _picture_frame(ctx, d, c, W, H):
    d.rectangle([0, 0, W - 1, H - 1], fill=safe((150, 110, 50)))
    d.rectangle([3, 3, W - 4, H - 4], outline=safe((230, 190, 90)))
    d.rectangle([5, 5, W - 6, H - 6], fill=safe((40, 30, 20)))


def _console(ctx, d, c, W, H):
    # the intro's handheld: its body round a see-through screen
    d.rounded_rectangle([0, 0, W - 1, H - 1], radius=18, fill=safe((200, 60, 60)), outline=safe((90, 20, 20)))
    d.rectangle([20, 16, W - 21, 16 + 112], fill=safe((60, 20, 20)))
    d.rectangle([24, 20, W - 25, 20 + 104], fill=MAGENTA)
    d.rectangle([30, 150, 54, 158], fill=safe((40, 20, 20)))
    d.rectangle([38, 142, 46, 166], fill=safe((40, 20, 20)))
    for x, y in ((W - 60, 156), (W - 40, 146)):
        d.ellipse([x, y, x + 14, y + 14], fill=safe((250, 210, 60)))


def _name_buttons(ctx, d, c, W, H):
    words = {button: words for button, words, _x in NAME_BUTTONS}[ctx.get('button')]
    for box, state in zip(ctx.boxes, ('normal', 'hover', 'pressed')):
        name_button(ctx.img, box, words, c, state)


def _options(ctx, d, c, W, H):
    panel(d, (0, 0, W, H), c, 6, ctx.keyed)
    lettering_band(ctx, (4, 2, W - 4, 16))
    for y in range(20, H - 6, 12):
        d.line([8, y + 10, W - 9, y + 10], fill=safe(lighten(c['panel'], 0.15)))


def _objective(ctx, d, c, W, H):
    # A page tab over the help window's top edge: its flag (the stage's own goal) or
    # star (the special goal) shows which page the tab leads to; the rest is see-through
    # so that the page's text stays readable under it.
    d.rectangle([0, 0, W - 1, H - 1], fill=MAGENTA)
    tab_w = min(W, 39)
    panel(d, (0, 0, tab_w, 15), c, 4)
    star = 'star' if 'special' in ctx.row.path else 'flag'
    symbols.draw(ctx.img, (tab_w // 2 - 6, 1, tab_w // 2 + 7, 14), star,
                 symbols.symbol_colours((255, 220, 80) if star == 'star' else (230, 70, 60)))


def _result(ctx, d, c, W, H):
    panel(d, (0, 0, W, H), c, 6)
    # the heading's rule, where the stage line drawn from this row 20 lays its own (its
    # second row, x 3 to 117), so that the window shows it alike with or without that line
    d.line([3, 21, 117, 21], fill=safe(c['accent']))


def _instructions(ctx, d, c, W, H):
    # how a screen is played: its name, then its lines in every language
    panel(d, (0, 0, W, H), c, 6)
    d.rectangle([4, 4, W - 5, H - 5], outline=safe(lighten(c['panel'], 0.2)))
    symbols.draw(ctx.img, (8, 6, 20, 18), 'question', symbols.symbol_colours(c['accent']))
    lettering.draw(ctx.img, (24, 5, W - 8, 19), ctx.get('words'), c['accent'], c['outline'], bold=True,
                   align='left', lines=False)
    d.line([8, 21, W - 9, 21], fill=safe(c['edge']))
    lettering.text_lines(ctx.img, (10, 24, W - 8, H - 6), ctx.get('lines').split('|'), c['ink'], c['outline'])


def _plain(ctx, d, c, W, H):
    # plain panels: dialogue boxes, lists, bars, plates
    style = ctx.get('style', 'panel')
    panel(d, (0, 0, W, H), c, 6 if style == 'dialog' else 3, ctx.keyed)
    if style == 'dialog':
        d.rectangle([4, 4, W - 5, H - 5], outline=safe(lighten(c['panel'], 0.2)))
    elif style == 'list':
        for y in range(14, H - 4, 12):
            d.line([6, y, W - 7, y], fill=safe(lighten(c['panel'], 0.15)))
    elif style == 'bar':
        d.line([0, H - 2, W - 1, H - 2], fill=safe(c['accent']))
    for patch in (ctx.get('patches') or '').split(';'):
        if patch:
            # a light ground where the screen writes in dark ink
            x, y, pw, ph = (int(v) for v in patch.split(','))
            d.rounded_rectangle([x, y, x + pw - 1, y + ph - 1], radius=2, fill=safe(lighten(c['panel'], 0.75)))
    if ctx.get('texts'):
        lettering.placed(ctx.img, ctx.get('texts'), c)


# The window styles drawn here, each over a keyed picture's see-through ground.
STYLES = {
    'placement': _placement, 'slidebar': lambda ctx, d, c, W, H: slide_bar(ctx, d), 'tab': _tab, 'help': _help,
    'pieces': _pieces, 'bubble': _bubble, 'picture_frame': _picture_frame, 'console': _console,
    'name_entry': lambda ctx, d, c, W, H: name_entry(ctx, d, c), 'name_button': _name_buttons, 'options': _options,
    'objective': _objective, 'result': _result, 'instructions': _instructions,
}


def window_look(ctx):
    style = ctx.get('style', 'panel')
    # the styles whose screens draw them with their own layout
    own = next((o for o in (options.WINDOWS, handheld.WINDOWS, stats_panels.WINDOWS) if style in o), None)
    if own is not None:
        own[style](ctx)
    else:
        d = ImageDraw.Draw(ctx.img)
        if ctx.keyed:
            d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
        if style.startswith('select_'):
            selection.draw(ctx)
        elif style == 'clocks':
            hud.puzzle_clock_cut(ctx)
        else:
            STYLES.get(style, _plain)(ctx, d, ctx.colours, ctx.w, ctx.h)
    handheld.end_at_view(ctx)


def name_button(img, box, words, c, state):
    """A button of the name entry in its normal, highlighted or pressed look."""
    inner = lettering.plate(img, box, 'button', c, False, state)
    ink = lighten(c['accent'], 0.2) if state == 'hover' else c['ink']
    lettering.draw(img, inner, words, ink, c['outline'])


def name_entry(ctx, d, c):
    """The name entry's window: its title, the field of the name, the characters in the
    cells of the screen's cursor and the buttons as they look unselected."""
    panel(d, NAME_WINDOW, c, 8)
    lettering_band(ctx, (NAME_WINDOW[0] + 8, 28, NAME_WINDOW[2] - 8, 55))
    # light, so that the name in the game's black lettering reads on it
    x0, y0, x1, y1 = NAME_FIELD
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe((238, 240, 248)), outline=safe(c['edge']))
    gx, gy = NAME_GRID_AT
    rows = len(NAME_GRID)
    d.rectangle([gx - 4, gy - 3, gx + len(NAME_GRID[0]) * NAME_CELL + 3, gy + (rows - 1) * NAME_ROW_STEP + NAME_CELL + 2],
                fill=safe(shade(c['panel'], 0.75)))
    for r, line in enumerate(NAME_GRID):
        for col, ch in enumerate(line):
            x, y = gx + col * NAME_CELL, gy + r * NAME_ROW_STEP
            if ch == ' ':
                # the space: an open box under the cell's middle
                d.line([x + 3, y + 12, x + 12, y + 12], fill=safe(c['ink']))
                d.line([x + 3, y + 9, x + 3, y + 12], fill=safe(c['ink']))
                d.line([x + 12, y + 9, x + 12, y + 12], fill=safe(c['ink']))
            else:
                lettering.draw(ctx.img, (x, y, x + NAME_CELL, y + NAME_CELL), ch, c['ink'], c['outline'])
    for _button, words, x in NAME_BUTTONS:
        name_button(ctx.img, (x, NAME_BUTTON_Y, x + NAME_BUTTON_W, NAME_BUTTON_Y + NAME_BUTTON_H), words, c, 'normal')


# The main menu's bar covers the screen's left edge up to where the screen draws its
# drifting ground, and the wheel's tabs stand on it.
BAR_WIDTH = 111


def slide_bar(ctx, d):
    """The bar down the left edge behind the main menu's wheel: deep at the edge of the
    screen, lighter toward its rim, with the rim of a great wheel turning behind the tabs."""
    c = ctx.colours
    H = ctx.h
    rim = BAR_WIDTH - 1
    for x in range(rim):
        d.line([x, 0, x, H - 1], fill=safe(mix(shade(c['ground'], 0.7), c['back'], x / rim)))
    # the wheel's rims: arcs about a centre far to the left, at the height of the chosen tab
    cx, cy = -150, 87
    for radius, colour in ((244, lighten(c['back'], 0.15)), (226, shade(c['ground'], 0.8)), (208, lighten(c['back'], 0.1))):
        for y in range(H):
            dy = y - cy
            if abs(dy) < radius:
                x = int(round(cx + math.sqrt(radius * radius - dy * dy)))
                if 0 <= x < rim:
                    d.point((x, y), fill=safe(colour))
                    if x + 1 < rim:
                        d.point((x + 1, y), fill=safe(colour))
    d.line([rim - 3, 0, rim - 3, H - 1], fill=safe(shade(c['ground'], 0.6)))
    d.line([rim - 2, 0, rim - 2, H - 1], fill=safe(c['edge']))
    d.line([rim - 1, 0, rim - 1, H - 1], fill=safe(lighten(c['edge'], 0.5)))
    d.line([rim, 0, rim, H - 1], fill=safe(shade(c['edge'], 0.7)))


def lettering_band(ctx, box):
    """A window's title, when its row gives one."""
    if ctx.get('words'):
        c = ctx.colours
        lettering.draw(ctx.img, box, ctx.get('words'), c['accent'], c['outline'], bold=True, max_scale=2)


GAUGE_COLOURS = {'special': (120, 230, 240), 'attack': (235, 80, 50), 'defence': (60, 130, 235),
                 'auto': (110, 210, 90), 'danger': (250, 120, 40), 'racer': (250, 160, 40), 'stars': (250, 220, 70),
                 'level': (240, 80, 200), 'target': (250, 100, 80), 'samurai': (230, 60, 50)}


def gauge_kind(path):
    for word, kind in (('vs_attack', 'attack'), ('vs_defence', 'defence'), ('auto_gauge', 'auto'),
                       ('danger', 'danger'), ('racer', 'racer'), ('stars', 'stars'), ('level_6', 'level'),
                       ('target', 'target'), ('samurai', 'samurai'), ('special', 'special')):
        if word in path:
            return kind
    return 'special'


def gauge_look(ctx):
    if hud.gauge_part(ctx, ctx.get('part')):
        return
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    path = ctx.row.path
    part = ctx.get('part') or ('fill' if 'fill' in path else 'back' if 'back' in path else
                               'empty' if 'empty' in path or 'master' in path else 'bar')
    main = GAUGE_COLOURS[gauge_kind(path)]
    if 'samurai_gauge' in path:
        # frame, fill and lit fill side by side, the fill in rows 11 to 57
        d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
        d.rounded_rectangle([2, 6, 27, 62], radius=4, fill=safe((44, 22, 24)), outline=safe((240, 220, 180)), width=2)
        d.rectangle([33, 11, 56, 57], fill=safe(main))
        d.rectangle([63, 11, 86, 57], fill=safe(lighten(main, 0.5)))
        # the full mark: only a full meter reaches row 11, so it is seen on that frame alone
        d.line([33, 11, 56, 11], fill=safe((255, 255, 255)))
        d.line([63, 11, 86, 11], fill=safe((255, 230, 60)))
        # notches on the frame at the full mark's height
        for x0 in (0, 27):
            d.rectangle([x0, 10, x0 + 2, 12], fill=safe((240, 220, 180)))
        return
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        w, h = x1 - x0, y1 - y0
        if ctx.keyed:
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
        if part == 'fill':
            for x in range(w):
                d.line([x0 + x, y0, x0 + x, y1 - 1], fill=safe(mix(shade(main, 0.7), lighten(main, 0.3), x / max(1, w))))
            d.line([x0, y0, x1 - 1, y0], fill=safe(lighten(main, 0.6)))
        elif part == 'back':
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(main, 0.25)), outline=safe(shade(main, 0.5)))
        elif part in ('empty', 'bar'):
            d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=min(3, h // 3), fill=safe(shade(c['ground'], 1.2)),
                                outline=safe(lighten(main, 0.2) if part == 'bar' else c['edge']))
            if ctx.n > 1:
                # the gauge's light runs along it
                t = canvas.phase(i, ctx.n)
                gx = x0 + 2 + int((w - 6) * t)
                d.rectangle([gx, y0 + 2, gx + 2, y1 - 3], fill=safe(lighten(main, 0.5)))
            if 'master' in path:
                symbols.draw(ctx.img, (x0 + 2, y0 + 2, x0 + h - 2, y1 - 2), 'star', symbols.symbol_colours((255, 220, 70)))
        elif part == 'marker':
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(c['accent']))
        elif part == 'line':
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
            if ctx.get('inside'):
                # a rule where its screen wants it in the picture: clear of a frame it is
                # drawn over and of the words below it
                rx, ry, rw, rh = (int(v) for v in ctx.get('inside').split(','))
                d.rectangle([x0 + rx, y0 + ry, x0 + rx + rw - 1, y0 + ry + rh - 1], fill=safe(c['accent']))
            else:
                d.line([x0, (y0 + y1) // 2, x1 - 1, (y0 + y1) // 2], fill=safe(c['accent']), width=2)
        elif part == 'scrollbar':
            # a list's thumb, as long as the track: the screens cut a thumb of their own
            # length from its top and close it with its last two rows
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(c['accent']), outline=safe(shade(c['accent'], 0.45)))
            d.line([x0 + 1, y0 + 1, x0 + 1, y1 - 3], fill=safe(lighten(c['accent'], 0.5)))
            d.line([x0 + 1, y1 - 2, x1 - 2, y1 - 2], fill=safe(shade(c['accent'], 0.7)))
