"""The pictures of the making-of slides: how a part of the game was made, drawn as the
team's working sheets on squared paper. A block kind's sketches beside its finished
block, the staggered board, a figure's turnaround, an animation's key poses, a
minigame's course plan, the chain's timing, the songs' notes, the letters of the fonts,
the map's first plan, a screen's layout, a scene as it was painted.

Each drawer takes (img, box, arg, seed); SHEETS names them.
"""
import math
import random

from PIL import ImageDraw

import blocks
import figures
import lettering
import scenes
import symbols
from kinds import COLOURS, KINDS
from palette import lighten, mix, safe, shade

PAPER = (246, 242, 226)
GRID = (206, 220, 236)
PENCIL = (96, 96, 110)
# the worlds' patches on the map's plan, A to H: hills, volcano, sea, woods, city, canyon, sky
WORLD_COLOURS = ((90, 170, 80), (200, 80, 40), (50, 110, 190), (40, 110, 60), (110, 110, 140), (200, 150, 80),
                 (200, 220, 250), (90, 70, 120))
RED_PEN = (200, 64, 56)


def paper(img, box):
    """Squared paper with a pencil margin."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(PAPER))
    for x in range(x0 + 4, x1, 8):
        d.line([x, y0, x, y1 - 1], fill=safe(GRID))
    for y in range(y0 + 4, y1, 8):
        d.line([x0, y, x1 - 1, y], fill=safe(GRID))
    d.line([x0 + 2, y0, x0 + 2, y1 - 1], fill=safe(mix(RED_PEN, PAPER, 0.5)))


def sketch_box(d, box, seed):
    """A box drawn by hand: pencil lines a little off their corners."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    j = lambda: rnd.randint(-1, 1)  # noqa: E731
    for a, b in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
        d.line([a[0] + j(), a[1] + j(), b[0] + j(), b[1] + j()], fill=safe(PENCIL))


def kinds(img, box, arg, seed):
    """Block kinds, each as its pencil sketch with the mark roughed in, an arrow, and the
    finished block."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    names = arg.split('+') if arg else KINDS[:4]
    row_h = (y1 - y0 - 6) // len(names)
    s = min(row_h - 4, 26)
    for k, kind in enumerate(names):
        y = y0 + 4 + k * row_h + (row_h - s) // 2
        x = x0 + 12
        sketch_box(d, (x, y, x + s, y + s), seed + k)
        symbols.draw(img, (x + s // 4, y + s // 4, x + s - s // 4, y + s - s // 4), kind,
                     symbols.symbol_colours(PAPER, PENCIL, PAPER))
        symbols.draw(img, (x + s + 8, y + s // 2 - 5, x + s + 22, y + s // 2 + 5), 'arrow',
                     symbols.symbol_colours(RED_PEN))
        bx = x + s + 30
        blocks.tile(img, (bx, y, bx + s, y + s), kind)
        # a colour swatch and the first tries beside it
        for j in range(3):
            sx = bx + s + 10 + j * (s // 2 + 4)
            if sx + s // 2 > x1 - 4:
                break
            d.rectangle([sx, y + s // 4, sx + s // 2, y + s - s // 4],
                        fill=safe(lighten(COLOURS[kind], 0.3 * (2 - j)) if j < 2 else shade(COLOURS[kind], 0.8)),
                        outline=safe(PENCIL))


def board(img, box, arg, seed):
    """The board's plan: columns of blocks, every other column half a block lower, with the
    pencil lines that measured them and the cursor's pair marked in red."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    s = 12
    cols = min(9, (x1 - x0 - 40) // s)
    left = x0 + (x1 - x0 - cols * s) // 2
    bottom = y1 - 6
    for c in range(cols):
        drop = s // 2 if c % 2 else 0
        height = rnd.randint(2, max(2, (y1 - y0 - 20) // s - 1))
        for r in range(height):
            by = bottom - drop - (r + 1) * s
            if by < y0 + 4:
                break
            blocks.tile(img, (left + c * s, by, left + c * s + s, by + s), KINDS[rnd.randrange(5)])
    # the half-block step, measured
    d.line([left - 8, bottom - s, left - 8, bottom - s - s // 2], fill=safe(RED_PEN))
    d.line([left - 11, bottom - s, left - 5, bottom - s], fill=safe(RED_PEN))
    d.line([left - 11, bottom - s - s // 2, left - 5, bottom - s - s // 2], fill=safe(RED_PEN))
    d.line([left, bottom, left + cols * s, bottom], fill=safe(PENCIL))
    cx = left + 2 * s
    d.rectangle([cx - 1, bottom - 3 * s - 1, cx + 2 * s, bottom - 2 * s - s // 2], outline=safe(RED_PEN))


def turnaround(img, box, arg, seed):
    """A figure's turnaround: the same figure from the front, turned, and from the other
    side, standing on one pencil line, with the guide lines of head and waist."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    ch = figures.character(arg or 'vaz')
    n = 4
    fw = min((x1 - x0 - 10) // n, y1 - y0 - 8)
    top, foot = y0 + 4, y0 + 4 + fw
    for y in (top + fw // 5, top + fw // 2):
        d.line([x0 + 6, y, x1 - 6, y], fill=safe(mix(PENCIL, PAPER, 0.5)))
    d.line([x0 + 6, foot, x1 - 6, foot], fill=safe(PENCIL))
    for k, (pose, facing) in enumerate((('stand', 1), ('walk', 1), ('stand', -1), ('cheer', -1))):
        fx = x0 + 5 + k * (x1 - x0 - 10) // n
        figures.figure(img, (fx, top, fx + fw, foot), ch, pose, t=0.5, k=k, facing=facing)


def poses(img, box, arg, seed):
    """An animation's key poses in a row of frames, the motion's path over them."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    who, _, moves = (arg or 'vaz:stand+walk+jump+cheer').partition(':')
    ch = figures.character(who)
    names = moves.split('+')
    n = len(names)
    fw = min((x1 - x0 - 8) // n - 4, y1 - y0 - 10)
    top = y0 + (y1 - y0 - fw) // 2
    pts = []
    for k, pose in enumerate(names):
        fx = x0 + 6 + k * ((x1 - x0 - 8) // n)
        sketch_box(d, (fx - 1, top - 1, fx + fw + 1, top + fw + 1), seed + k)
        figures.figure(img, (fx, top, fx + fw, top + fw), ch, pose, t=0.5 + 0.1 * k, k=k)
        pts.append((fx + fw // 2, top - 3 - int(4 * math.sin(math.pi * k / max(1, n - 1)))))
    d.line(pts, fill=safe(RED_PEN))


def course(img, box, arg, seed):
    """A minigame's course plan: the way the player goes, drawn as a winding pencil road
    from the start flag to the finish, with the game's things on it."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    pts = []
    n = 9
    for k in range(n):
        x = x0 + 14 + k * (x1 - x0 - 28) // (n - 1)
        y = (y0 + y1) // 2 + int((y1 - y0) * 0.3 * math.sin(k * 1.3 + seed % 5))
        pts.append((x, y))
    d.line(pts, fill=safe(PENCIL), width=5)
    d.line(pts, fill=safe(PAPER), width=3)
    symbols.draw(img, (pts[0][0] - 6, pts[0][1] - 18, pts[0][0] + 6, pts[0][1] - 4), 'flag',
                 symbols.symbol_colours((80, 170, 90)))
    symbols.draw(img, (pts[-1][0] - 6, pts[-1][1] - 18, pts[-1][0] + 6, pts[-1][1] - 4), 'finish',
                 symbols.symbol_colours((60, 60, 60)))
    things = (arg or 'rock').split('+')
    for k in range(2, n - 1, 2):
        name = things[(k // 2 - 1) % len(things)]
        x, y = pts[k]
        s = 12
        colour = COLOURS.get(name, (210, 120, 60))
        symbols.draw(img, (x - s // 2, y - s // 2, x + s // 2, y + s // 2), name, symbols.symbol_colours(colour))
        # a red note on each thing: how far it stands from the last
        d.line([x + 8, y - 10, x + 16, y - 16], fill=safe(RED_PEN))
        d.rectangle([x + 16, y - 20, x + 16 + rnd.randint(8, 14), y - 17], fill=safe(mix(RED_PEN, PAPER, 0.4)))


def chain(img, box, arg, seed):
    """A chain's timing: three diamonds of four bursting one after the other, as the cursor
    holds them on the staggered board, arrows from each burst to the next, and the rising
    pitch of its chimes as marks over them."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    s = 10
    names = (arg or 'fire+water+wood').split('+')
    gap = (x1 - x0 - 20) // len(names)
    prev = None
    for k, kind in enumerate(names):
        gx = x0 + 14 + k * gap
        gy = y1 - 8 - 2 * s - k * 6
        # two blocks of one column and one of each neighbour, half a block lower
        for tx, ty in ((s, 0), (0, s // 2), (2 * s, s // 2), (s, s)):
            blocks.tile(img, (gx + tx, gy + ty, gx + tx + s, gy + ty + s), kind, light=0.15 * k)
        symbols.draw(img, (gx + s + s // 2 - 5, gy - 18 - 3 * k, gx + s + s // 2 + 5, gy - 6 - 3 * k), 'note',
                     symbols.symbol_colours(PENCIL))
        if prev is not None:
            d.line([prev[0], prev[1], gx - 3, gy + s], fill=safe(RED_PEN), width=1)
            symbols.draw(img, (gx - 9, gy + s - 4, gx - 1, gy + s + 4), 'arrow', symbols.symbol_colours(RED_PEN))
        prev = (gx + 3 * s + 2, gy + s)


def music(img, box, arg, seed):
    """A song's first sheet: staves with notes, a loop mark and the instrument's note."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    for staff in range(2):
        top = y0 + 10 + staff * (y1 - y0) // 2
        for line in range(5):
            d.line([x0 + 8, top + line * 4, x1 - 8, top + line * 4], fill=safe(PENCIL))
        d.line([x1 - 12, top, x1 - 12, top + 16], fill=safe(PENCIL), width=2)
        x = x0 + 20
        while x < x1 - 20:
            y = top + rnd.randint(-2, 9) * 2
            d.ellipse([x, y, x + 4, y + 3], fill=safe(PENCIL))
            d.line([x + 4, y + 1, x + 4, y - 9], fill=safe(PENCIL))
            x += rnd.choice((8, 10, 12))
    d.ellipse([x1 - 20, y0 + 16, x1 - 17, y0 + 19], fill=safe(RED_PEN))
    d.ellipse([x1 - 20, y0 + 22, x1 - 17, y0 + 25], fill=safe(RED_PEN))


def letters(img, box, arg, seed):
    """The fonts' sheets: Latin letters and digits, kana and a few kanji in their cells,
    one glyph enlarged on its pixel grid."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    lettering.draw(img, (x0 + 8, y0 + 4, x0 + (x1 - x0) * 3 // 5, y0 + 24), 'Aa Bb Qq 0123', PENCIL, None)
    lettering.draw(img, (x0 + 8, y0 + 28, x0 + (x1 - x0) * 3 // 5, y0 + 48), 'あいう アイウ 火水木', PENCIL, None)
    lettering.draw(img, (x0 + 8, y0 + 52, x0 + (x1 - x0) * 3 // 5, y1 - 4), 'QUILLON', RED_PEN, None, bold=True)
    # one letter on its grid, each pixel a square
    gx, gy, c = x0 + (x1 - x0) * 3 // 5 + 10, y0 + 8, 6
    q = ('.XXX.', 'X...X', 'X...X', 'X...X', 'X.X.X', 'X..X.', '.XX.X')
    for r, row in enumerate(q):
        for k, ch in enumerate(row):
            cell = [gx + k * c, gy + r * c, gx + k * c + c - 1, gy + r * c + c - 1]
            d.rectangle(cell, fill=safe(PENCIL if ch == 'X' else PAPER), outline=safe(GRID))


def worldmap(img, box, arg, seed):
    """The first plan of the map: eight worlds as coloured patches on paper, joined by the
    paths drawn between them, the studio's house where every walk starts."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    spots = [(0.12, 0.75), (0.3, 0.45), (0.45, 0.78), (0.6, 0.4), (0.75, 0.72), (0.88, 0.35), (0.7, 0.12),
             (0.92, 0.1)]
    pts = [(x0 + int(w * a), y0 + int(h * b)) for a, b in spots]
    d.line(pts, fill=safe(PENCIL), width=1)
    for k, (x, y) in enumerate(pts):
        colour = WORLD_COLOURS[k]
        r = 7
        d.ellipse([x - r, y - r, x + r, y + r], fill=safe(colour), outline=safe(PENCIL))
        if k >= 6:
            # the two secret worlds, pencilled in with a question
            d.ellipse([x - r, y - r, x + r, y + r], fill=safe(PAPER), outline=safe(RED_PEN))
            symbols.draw(img, (x - 4, y - 4, x + 4, y + 4), 'question', symbols.symbol_colours(RED_PEN))
    hx, hy = pts[0][0] - 4, pts[0][1] + 8
    d.polygon([(hx, hy + 4), (hx + 5, hy), (hx + 10, hy + 4)], fill=safe(RED_PEN))
    d.rectangle([hx + 1, hy + 4, hx + 9, hy + 10], fill=safe(PAPER), outline=safe(PENCIL))


def screen(img, box, arg, seed):
    """A screen's layout, drawn before it was built: the board's frame, the gauges and the
    name plates in pencil boxes, with one board filled in."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    two = arg == 'two'
    bw, bh = 52, y1 - y0 - 12
    boards = (x0 + 20, x1 - 20 - bw) if two else ((x0 + x1 - bw) // 2,)
    for n, bx in enumerate(boards):
        sketch_box(d, (bx, y0 + 6, bx + bw, y0 + 6 + bh), seed + n)
        if n == 0:
            for c in range(4):
                for r in range(rnd.randint(1, 3)):
                    by = y0 + 6 + bh - (r + 1) * 12
                    blocks.tile(img, (bx + 2 + c * 12, by, bx + 14 + c * 12, by + 12), KINDS[rnd.randrange(5)])
        gx = bx + bw + 6 if n == 0 else bx - 16
        sketch_box(d, (gx, y0 + 12, gx + 8, y0 + 6 + bh), seed + 5 + n)
        d.rectangle([gx + 2, y0 + bh - 16, gx + 6, y0 + 4 + bh], fill=safe(mix(RED_PEN, PAPER, 0.4)))
    sketch_box(d, ((x0 + x1) // 2 - 18, y0 + 8, (x0 + x1) // 2 + 18, y0 + 20), seed + 9)


def scene(img, box, arg, seed):
    """A picture of the game as it was painted: a place with the figures who live there."""
    place, _, who = (arg or 'meadow').partition(':')
    cast = [w for w in who.split('+') if w]
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    scenes.paint(img, box, place, seed=seed)
    for k, key in enumerate(cast):
        fw = min(h * 0.75, w / len(cast) * 0.8)
        cx = x0 + w * (k + 1) / (len(cast) + 1)
        figures.figure(img, (int(cx - fw / 2), int(y1 - fw - 3), int(cx + fw / 2), y1 - 3), figures.character(key),
                       ('stand', 'wave', 'cheer')[k % 3], t=0.5, k=k, facing=1 if cx < x0 + w / 2 else -1)


def handheld(img, box, arg, seed):
    """Handy, the handheld, in its sketch: the console drawn large with a game's scene in
    its screen, the buttons' notes around it."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    cx = (x0 + x1) // 2
    s = y1 - y0 - 8
    symbols.draw(img, (cx - s, y0 + 4, cx + s, y0 + 4 + s), 'console', symbols.symbol_colours((110, 170, 230)))
    for k, y in enumerate((y0 + 16, y0 + s - 8)):
        d.line([cx + s // 2, y, cx + s + 10, y], fill=safe(RED_PEN))
        d.rectangle([cx + s + 12, y - 2, cx + s + 34, y + 1], fill=safe(mix(RED_PEN, PAPER, 0.4)))


def logo(img, box, arg, seed):
    """A name tried by hand: a pencil try, a brush try and the finished letters. Given
    names "A+B+C", the first ones are pencilled and struck out and the last one finished."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    h = (y1 - y0) // 3
    names = (arg or 'Quillon').split('+')
    tries = names if len(names) == 3 else [names[-1]] * 3
    for k, name in enumerate(tries[:2]):
        covered = lettering.draw(img, (x0 + 8, y0 + 2 + k * h, x1 - 8, y0 + (k + 1) * h), name,
                                 PENCIL if k == 0 else (30, 30, 40), None, bold=k == 1, max_scale=2)
        if len(names) == 3 and covered:
            mid = (covered[1] + covered[3]) // 2
            d.line([covered[0] - 2, mid, covered[2] + 2, mid], fill=safe(RED_PEN), width=2)
    lettering.draw(img, (x0 + 8, y0 + 2 * h, x1 - 8, y1 - 2), tries[2], (250, 200, 60), (90, 50, 10),
                   bold=True, max_scale=2)


def skyplan(img, box, arg, seed):
    """The plan of Rera's fall: the sky drawn as one tall strip laid on its side, from the
    dark top to the meadow, the cloud bank in the middle, the wind marked in red arrows,
    and Rera's path wavering down it."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    top, bottom = y0 + 10, y1 - 10
    stops = ((14, 16, 48), (34, 66, 160), (84, 146, 226), (150, 200, 245), (90, 160, 70))
    n = len(stops) - 1
    left, right = x0 + 10, x1 - 10
    for x in range(left, right):
        t = (x - left) / (right - left) * n
        k = min(n - 1, int(t))
        a, b = stops[k], stops[k + 1]
        f = t - k
        d.line([x, top, x, bottom], fill=safe(tuple(int(p + (q - p) * f) for p, q in zip(a, b))))
    for k in range(5):
        cx = left + (right - left) * (0.45 + k * 0.03)
        d.ellipse([cx - 8, top + 4 + k * 9, cx + 8, top + 14 + k * 9], fill=safe((250, 250, 255)))
    sketch_box(d, (left, top, right, bottom), seed)
    pts = [(left + 6 + k * (right - left - 12) // 12, (top + bottom) // 2 + (6 if k % 2 else -6) * (k % 3))
           for k in range(13)]
    d.line(pts, fill=safe((250, 140, 110)), width=2)
    for k in range(1, 12, 3):
        x, y = pts[k]
        symbols.draw(img, (x - 5, y - 18, x + 7, y - 8), 'arrow', symbols.symbol_colours(RED_PEN),
                     'right' if k % 2 else 'left')


def thing(img, box, arg, seed):
    """A single thing drawn big on the sheet, its pencil try beside it."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    name, _, colour = (arg or 'star').partition(':')
    main = tuple(int(v) for v in colour.split(',')) if colour else (240, 190, 60)
    s = y1 - y0 - 12
    cx = (x0 + x1) // 2
    sketch_box(d, (cx - s - 20, y0 + 6, cx - 20, y0 + 6 + s), seed)
    symbols.draw(img, (cx - s - 16, y0 + 10, cx - 24, y0 + 2 + s), name, symbols.symbol_colours(PAPER, PENCIL, PAPER))
    symbols.draw(img, (cx + 10, y0 + 6, cx + 10 + s, y0 + 6 + s), name, symbols.symbol_colours(main))


def cube(img, box, arg, seed):
    """The Rememo Cube, Handy's memory unit: a small cube with its contact edge and light,
    drawn big over its pencil plan and beside the handheld it plugs into."""
    paper(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) // 2 - 4, (y0 + y1) // 2 + 6
    s = min(x1 - x0, y1 - y0) // 3
    top = [(cx, cy - s), (cx + s, cy - s // 2), (cx, cy), (cx - s, cy - s // 2)]
    left = [(cx - s, cy - s // 2), (cx, cy), (cx, cy + s), (cx - s, cy + s // 2)]
    right = [(cx, cy), (cx + s, cy - s // 2), (cx + s, cy + s // 2), (cx, cy + s)]
    base = (110, 170, 230)
    d.polygon(top, fill=safe(lighten(base, 0.4)), outline=safe(shade(base, 0.4)))
    d.polygon(left, fill=safe(base), outline=safe(shade(base, 0.4)))
    d.polygon(right, fill=safe(shade(base, 0.75)), outline=safe(shade(base, 0.4)))
    # the contacts along its lower edge and its light
    for k in range(4):
        px = cx + 3 + k * (s - 6) // 4
        d.line([px, cy + s - 3 - k * s // 8, px, cy + s - 7 - k * s // 8], fill=safe((230, 190, 70)))
    d.ellipse([cx - s // 2 - 2, cy + 2, cx - s // 2 + 2, cy + 6], fill=safe((120, 230, 120)))
    symbols.draw(img, (x1 - 26, y1 - 24, x1 - 4, y1 - 4), 'console', symbols.symbol_colours(base))
    d.line([cx + s + 2, cy, x1 - 24, y1 - 16], fill=safe(RED_PEN))


SHEETS = {'cube': cube, 'skyplan': skyplan, 'kinds': kinds, 'board': board, 'turnaround': turnaround, 'poses': poses, 'course': course,
          'chain': chain, 'music': music, 'letters': letters, 'worldmap': worldmap, 'screen': screen,
          'scene': scene, 'handheld': handheld, 'logo': logo, 'thing': thing}


def draw(img, box, sheet, seed=0):
    """The sheet named "NAME" or "NAME ARG" in box."""
    name, _, arg = sheet.partition(' ')
    if name not in SHEETS:
        raise SystemExit('no making-of sheet %r' % name)
    SHEETS[name](img, box, arg, seed)
