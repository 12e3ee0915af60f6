"""The character selection's own pictures, drawn to fit the places the screen puts them.

The grid shows the six characters' faces in cells of 32 pixels, which the players' 34-pixel
cursors ring; the hidden cell above its middle shows the seventh. A skill or level card
stands under its tab: the tab lies across the card 8 (skill) or 0 (level) pixels from its
top, the skill's arrows flank the card 25 pixels down, and what the choice means is written
below. The stance strip names the stance and shows how it splits a match's attack points
between attack and defence. The computer's panel holds its level word, five star places
and its face; the stars, the bar and the top level's bar lie on the panel's own colours.
"""
import math

from PIL import ImageDraw

import canvas
import figures
import lettering
import logos
import symbols
from palette import TINTS, lighten, paste_keyed, safe, shade

# the cursors' colours, which their letters repeat
PLAYER_COLOURS = {'1P': (236, 72, 52), '2P': (56, 140, 250)}
# the grid's slots, as the screen numbers them
GRID_SLOTS = ('ilvo', 'vaz', 'keph', 'zazuro', 'pocket', 'rariveri')
HIDDEN = 'char2'
CELL = 32
# the stances in their order, with their colours and the share of attack points they
# turn into attack
STANCES = (('blue', 25), ('grey', 50), ('red', 75))
# the frames of the stance strip: the stance each shows, and how far its word has come in
# (1 at rest); the two frames before each rest frame lead into it
STANCE_FRAMES = ((1, 1.0), (0, 0.6), (0, 0.85), (0, 1.0), (1, 0.6), (1, 0.85), (1, 1.0), (2, 0.6), (2, 0.85),
                 (2, 1.0))
# the computer's panel, in its own coordinates (the screen puts it at 89, 78): where the
# level word, the star bar and the face lie on it
CPU_TAG = (24, 17)
CPU_BAR = (24, 29)
CPU_FACE = (85, 16, 117, 42)
# the star places on the bar, in the bar's coordinates, and the star's size
STAR_STEP, STAR_FIRST, STAR_TOP = 10, 6, 3
STAR_SIZE = (9, 7)
STAR_CELLS = ('....#....',
              '...###...',
              '#########',
              '.#######.',
              '..#####..',
              '.###.###.',
              '##.....##')


def _cell(img, box, ch, edge):
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(ch.clothes, 0.42)), outline=safe(edge))
    d.rectangle([x0 + 1, y0 + 1, x1 - 2, y1 - 2], outline=safe(shade(ch.clothes, 0.7)))
    figures.small_face(img, (x0 + 3, y0 + 2, x1 - 3, y1 - 2), ch, 'calm', 1, low=True)


def grid(ctx):
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(shade(c['panel'], 0.5)), outline=safe(c['edge']))
    for slot, key in enumerate(GRID_SLOTS):
        x, y = 1 + CELL * (slot % 3), 1 + CELL * (slot // 3)
        _cell(ctx.img, (x, y, x + CELL, y + CELL), figures.character(key), shade(c['edge'], 0.6))


def hidden_cell(ctx):
    _cell(ctx.img, (0, 0, ctx.w, ctx.h), figures.character(HIDDEN), ctx.colours['accent'])


def cursor(ctx):
    """A ring round a cell in the player's colour, the player's letters on a tab in one
    corner: player 1's top left, player 2's bottom right."""
    words = ctx.get('words')
    colour = PLAYER_COLOURS[words]
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], outline=safe(shade(colour, 0.45)))
    d.rectangle([1, 1, w - 2, h - 2], outline=safe(colour), width=2)
    d.rectangle([3, 3, w - 4, h - 4], outline=safe(shade(colour, 0.45)))
    tw, th = 12, 8
    tx, ty = (0, 0) if words == '1P' else (w - tw, h - th)
    d.rectangle([tx, ty, tx + tw - 1, ty + th - 1], fill=safe(colour), outline=safe(shade(colour, 0.45)))
    lettering.draw(ctx.img, (tx + 1, ty + 1, tx + tw - 1, ty + th - 1), words, (255, 255, 255), None,
                   lines=False, faces=('4x6',))


def _card(d, w, h, c, tint):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=4, fill=safe(shade(c['panel'], 0.8)), outline=safe(c['edge']))
    d.line([4, h - 2, w - 5, h - 2], fill=safe(shade(tint, 0.8)))


def _lines(img, box, texts, tint, c):
    """Lines of small words with a bullet of the choice's colour before each."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    step = (y1 - y0) // max(1, len(texts))
    for k, text in enumerate(texts):
        top = y0 + k * step
        d.rectangle([x0, top + step // 2 - 1, x0 + 2, top + step // 2 + 1], fill=safe(lighten(tint, 0.3)))
        if lettering.draw(img, (x0 + 5, top, x1, top + step), text, c['ink'], c['outline'], style='shadow',
                          lines=False, align='left', faces=('4x6', '5x7', '5x8')) is None:
            raise SystemExit('the words %r do not fit the card' % text)


def skill_card(ctx):
    c = ctx.colours
    tint = TINTS[ctx.get('tint')]
    d = ImageDraw.Draw(ctx.img)
    _card(d, ctx.w, ctx.h, c, tint)
    # the tab lies over rows 8 to 23, the arrows over rows 25 to 33
    d.rectangle([2, 8, ctx.w - 3, 24], fill=safe(shade(c['panel'], 0.5)))
    _lines(ctx.img, (6, 37, ctx.w - 4, ctx.h - 4), ctx.get('labels').split(','), tint, c)


def level_card(ctx):
    c = ctx.colours
    tint = TINTS[ctx.get('tint')]
    level = int(ctx.get('level'))
    d = ImageDraw.Draw(ctx.img)
    _card(d, ctx.w, ctx.h, c, tint)
    # the speed: three chevrons, as many lit as the level is fast
    for k in range(3):
        x = ctx.w // 2 - 24 + k * 16
        lit = k <= level
        fill = lighten(tint, 0.25) if lit else shade(c['panel'], 0.55)
        d.polygon([(x, 20), (x + 9, 20), (x + 17, 28), (x + 9, 36), (x, 36), (x + 8, 28)], fill=safe(fill),
                  outline=safe(shade(fill, 0.5)))
    _lines(ctx.img, (6, 40, ctx.w - 4, ctx.h - 4), ctx.get('labels').split(','), tint, c)


def tab(ctx):
    """The choice's name on a band in its colour, as wide as the card it lies on."""
    c = ctx.colours
    tint = TINTS[ctx.get('tint')]
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    if ctx.keyed:
        d.polygon([(0, h - 1), (4, 0), (w - 5, 0), (w - 1, h - 1)], fill=safe(tint), outline=safe(shade(tint, 0.45)))
    else:
        d.rectangle([0, 0, w - 1, h - 1], fill=safe(tint), outline=safe(shade(tint, 0.45)))
    d.line([5, 1, w - 6, 1], fill=safe(lighten(tint, 0.4)))
    if lettering.draw(ctx.img, (6, 2, w - 6, h - 1), ctx.get('words'), (255, 255, 255), shade(tint, 0.3),
                      bold=True, lines=False) is None:
        raise SystemExit('the words %r do not fit the tab' % ctx.get('words'))


def _triangle(d, x, y, h, direction, fill, edge):
    """A small arrow head h pixels high with its point at x, pointing left or right."""
    half = h // 2
    s = -1 if direction == 'left' else 1
    pts = [(x, y + half), (x - s * half, y), (x - s * half, y + 2 * half)]
    d.polygon(pts, fill=safe(fill), outline=safe(edge))


def stance(ctx):
    c = ctx.colours
    names = ctx.get('labels').split(',')
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        which, come = STANCE_FRAMES[i % len(STANCE_FRAMES)]
        tint, attack = TINTS[STANCES[which][0]], STANCES[which][1]
        d = ImageDraw.Draw(ctx.img)
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=4, fill=safe(shade(c['panel'], 0.8)),
                            outline=safe(c['edge']))
        # the arrows show which ways the stance can still change
        if which > 0:
            _triangle(d, x0 + 4, y0 + 6, 8, 'left', c['accent'], shade(c['accent'], 0.4))
        if which < 2:
            _triangle(d, x1 - 5, y0 + 6, 8, 'right', c['accent'], shade(c['accent'], 0.4))
        # the stance's word grows in and flashes as it arrives
        word = canvas.scratch(w - 20, 17)
        lettering.draw(word, (0, 0, w - 20, 17), names[which], lighten(tint, 0.35), shade(tint, 0.25), bold=True,
                       lines=False)
        canvas.place(ctx.img, (x0 + 10, y0 + 2, x1 - 10, y0 + 19), canvas.lit(word, 0.6 * (1 - come)), come)
        # how the stance splits a match's attack points: defence on the left, attack on the right
        bx0, bx1, by = x0 + 20, x1 - 20, y0 + 24
        split = bx0 + (bx1 - bx0) * (100 - attack) // 100
        d.rectangle([bx0 - 1, by - 1, bx1, by + 8], fill=safe(shade(c['panel'], 0.4)))
        d.rectangle([bx0, by, split - 1, by + 7], fill=safe(TINTS['blue']))
        d.rectangle([split, by, bx1 - 1, by + 7], fill=safe(TINTS['red']))
        if come < 1.0:
            d.line([split, by - 2, split, by + 9], fill=safe((255, 255, 255)))
        for text, box2 in (('DEF', (x0 + 2, by - 1, bx0 - 2, by + 9)), ('ATK', (bx1 + 2, by - 1, x1 - 2, by + 9))):
            lettering.draw(ctx.img, box2, text, c['ink'], None, style='plain', lines=False, faces=('4x6',))


def arrows(ctx):
    """Arrow heads at both ends of each frame that step outward and back."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        out = (0, 1, 2)[i % 3]
        fill, edge = c['accent'], shade(c['accent'], 0.35)
        _triangle(d, x0 + 2 - out, y0, 8, 'left', fill, edge)
        _triangle(d, x1 - 3 + out, y0, 8, 'right', fill, edge)


def cpu_panel(ctx):
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(c['panel']), outline=safe(c['edge']))
    d.line([1, 1, w - 2, 1], fill=safe(lighten(c['panel'], 0.3)))
    d.rectangle([1, h - 3, w - 2, h - 2], fill=safe(shade(c['panel'], 0.7)))
    if lettering.draw(ctx.img, (4, 3, w - 4, 14), ctx.get('words'), c['accent'], c['outline'], style='shadow',
                      lines=False, faces=('5x7', '5x8')) is None:
        raise SystemExit('the words %r do not fit the panel' % ctx.get('words'))
    # left and right change the level
    mid = CPU_FACE[1] + (CPU_FACE[3] - CPU_FACE[1]) // 2 - 4
    _triangle(d, 8, mid, 8, 'left', c['accent'], shade(c['accent'], 0.4))
    _triangle(d, w - 9, mid, 8, 'right', c['accent'], shade(c['accent'], 0.4))
    d.rectangle([CPU_FACE[0] - 1, CPU_FACE[1] - 1, CPU_FACE[2], CPU_FACE[3]], outline=safe(c['edge']))


def _star(img, x, y, fill, edge):
    for row, line in enumerate(STAR_CELLS):
        for col, cell in enumerate(line):
            if cell == '#':
                img.putpixel((x + col, y + row), safe(fill))
    # a darker rim at the foot keeps the points apart
    img.putpixel((x + 4, y + 5), safe(edge))


def _bar_ground(c):
    return shade(c['panel'], 0.45)


def stars_bar(ctx):
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(_bar_ground(c)), outline=safe(c['edge']))
    for k in range(5):
        _star(ctx.img, STAR_FIRST + STAR_STEP * k, STAR_TOP, shade(c['panel'], 0.85), shade(c['panel'], 0.6))


def star(ctx):
    c = ctx.colours
    ctx.img.paste(safe(_bar_ground(c)), (0, 0, ctx.w, ctx.h))
    _star(ctx.img, 0, 0, c['accent'], shade(c['accent'], 0.6))


def top_bar(ctx):
    """The top level's bar: five white-hot stars on red, in a gold rim."""
    d = ImageDraw.Draw(ctx.img)
    red = (176, 30, 40)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(red), outline=safe((255, 214, 90)))
    for k in range(5):
        _star(ctx.img, STAR_FIRST + STAR_STEP * k, STAR_TOP, (255, 250, 220), (255, 180, 60))


def face_turn(ctx):
    """The computer's face turning round when its level changes: it narrows to its edge and
    widens again, swinging to the right as the level goes up and to the left as it goes
    down."""
    side = -1 if ctx.get('direction') == 'back' else 1
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        turn = max(0.15, abs(math.cos(math.pi * i / max(1, ctx.n - 1))))
        part = canvas.scratch(x1 - x0, y1 - y0)
        figures.computer_face(part, (0, 0, x1 - x0, y1 - y0), 'calm', (140, 180, 240), turn)
        canvas.place(ctx.img, box, part, 1.0, side * (1 - turn) * 0.22)


def unknown_portrait(ctx):
    """The computer's side before it has chosen: a figure in shadow, a question mark where
    its face would be."""
    for x0, y0, x1, y1 in ctx.boxes:
        w, h = x1 - x0, y1 - y0
        d = ImageDraw.Draw(ctx.img)
        body, rim = (34, 30, 52), (96, 84, 140)
        r = min(w * 0.3, h * 0.24)
        cx, cy = x0 + w / 2, y0 + h * 0.36
        d.rounded_rectangle([cx - r * 1.75, cy + r * 0.95, cx + r * 1.75, y1 + r], radius=int(r * 0.8), fill=safe(body),
                            outline=safe(rim))
        d.rectangle([cx - r * 0.32, cy + r * 0.7, cx + r * 0.32, cy + r * 1.05], fill=safe(body))
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=safe(body), outline=safe(rim))
        s = int(r * 1.3)
        part = canvas.scratch(s, s)
        symbols.draw(part, (0, 0, s, s), 'question', symbols.symbol_colours((255, 204, 64), (110, 70, 10)))
        paste_keyed(ctx.img, part, (int(cx - s / 2), int(cy - s / 2)))


def game_logo(ctx):
    """A character's home game on one line at the foot of the picture, its emblem before
    its name: clear of the grid beside it on either side of the screen and of the chosen
    skill's tab that the screen lays above it."""
    x0, x1 = 24, ctx.w - 24
    top = ctx.h - 13
    symbols.emblem(ctx.img, (x0, top + 1, x0 + 12, top + 13))
    logos.big_words(ctx.img, (x0 + 13, top - 1, x1, ctx.h), ctx.get('words'), (255, 250, 220), logos.GOLD,
                    (60, 24, 0), 1)


STYLES = {
    'select_grid': grid, 'select_hidden_cell': hidden_cell, 'select_cursor': cursor, 'select_skill_card': skill_card,
    'select_level_card': level_card, 'select_tab': tab, 'select_stance': stance, 'select_arrows': arrows,
    'select_cpu_panel': cpu_panel, 'select_stars_bar': stars_bar, 'select_star': star, 'select_top_bar': top_bar,
    'select_unknown': unknown_portrait, 'select_game_logo': game_logo, 'select_face_turn': face_turn,
}


def draw(ctx):
    STYLES[ctx.get('style')](ctx)
