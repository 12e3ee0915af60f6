"""The pictures of Diviroz roller: the little pet (rolling, getting ready, dancing,
crashed, and turned into each element), the element blocks that roll at it, and the key
hint that tells which key takes a block's element.

Where things stand in the game's view: the pet's 32 x 16 cell is drawn at x 64, y 72,
the ball in its middle 16 columns, standing on the ground at y 88. A block's 48 x 64 cell
is drawn at (x - 38, 24); the block meets the pet when x is 114, so its body starts at
column 12 of the cell (the pet's right edge) and stands on the cell's bottom row.
"""
import math

from PIL import Image, ImageDraw

import symbols
from blocks import mark_colours
from kinds import COLOURS
from palette import MAGENTA, lighten, paste_keyed, safe, shade

PET = (255, 200, 60)
PET_DARK = (120, 70, 20)
EYE = (250, 250, 250)
PUPIL = (30, 24, 30)
ELEMENTS = ('fire', 'water', 'wood', 'metal', 'earth')

# The block's body in its cell.
BODY_X, BODY_SIZE = 12, 30


def _clear(img, box):
    ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=MAGENTA)


def _ball(d, cx, cy, r, colour=PET, outline=PET_DARK):
    d.ellipse([cx - r, cy - r, cx + r - 1, cy + r - 1], fill=safe(colour), outline=safe(outline))


def _eyes(d, cx, cy, look=0, shut=False):
    """The pet's two eyes around (cx, cy); `look` moves them sideways as it rolls."""
    for ex in (cx - 3 + look, cx + 2 + look):
        if shut:
            d.line([ex - 1, cy, ex + 1, cy], fill=PUPIL)
        else:
            d.rectangle([ex - 1, cy - 2, ex + 1, cy + 1], fill=EYE)
            d.point([ex + (1 if look >= 0 else -1), cy], fill=PUPIL)
            d.point([ex + (1 if look >= 0 else -1), cy - 1], fill=PUPIL)


def _pet(img, box, roll=0.0, squash=0, shut=False, lift=0):
    """The pet as a ball in the middle of its cell; `roll` 0..1 turns it once, its eyes
    going round with it."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    cx = (x0 + x1) // 2
    bottom = y1 - lift
    r = 8
    top = bottom - 2 * r + squash
    d.ellipse([cx - r, top, cx + r - 1, bottom - 1], fill=safe(PET), outline=safe(PET_DARK))
    # a band round the ball shows it turning
    a = 2 * math.pi * roll
    bx = cx + int(round(5 * math.cos(a)))
    d.line([bx, top + 2, bx, bottom - 3], fill=safe(lighten(PET, 0.5)))
    # the eyes show while the face is on the front half
    face = math.sin(a + math.pi / 2)
    if face > -0.2:
        _eyes(d, cx, (top + bottom) // 2 - 1, int(round(3 * math.sin(a))), shut)


def rotate(ctx):
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        _pet(ctx.img, box, i / ctx.n)


def ready(ctx):
    # the pet crouches, winds up and stands ready, eyes on the road ahead
    squash = (0, 1, 2, 3, 3, 2, 1, 0)
    lift = (0, 0, 0, 0, 0, 1, 1, 0)
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        _pet(ctx.img, box, 0.0, squash[i % 8], lift=lift[i % 8])


def dance(ctx):
    # the pet hops round on the spot, a star above it
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        t = i / ctx.n
        hop = int(round(8 * abs(math.sin(math.pi * 2 * t))))
        _pet(ctx.img, box, t, 0, shut=i % 4 == 2, lift=hop)
        x0, y0, x1, _ = box
        cx = (x0 + x1) // 2 + int(round(9 * math.cos(2 * math.pi * t)))
        symbols.draw(ctx.img, (cx - 4, y0, cx + 4, y0 + 8), 'star', symbols.symbol_colours((255, 230, 90)))


def crash(ctx):
    # knocked flat: the pet squashes with its eyes shut while stars burst off it
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        d = ImageDraw.Draw(ctx.img)
        x0, y0, x1, y1 = box
        cx = (x0 + x1) // 2
        flat = min(i, 3) * 2
        d.ellipse([cx - 8 - flat // 2, y0 + flat + 1, cx + 8 + flat // 2 - 1, y1 - 1], fill=safe(PET),
                  outline=safe(PET_DARK))
        _eyes(d, cx, (y0 + flat + y1) // 2, 0, shut=True)
        for k in range(3):
            a = -math.pi / 2 + (k - 1) * 0.9 + i * 0.3
            rr = 4 + 2 * i
            sx, sy = cx + int(rr * math.cos(a)) * 2, y0 + 4 + int(rr * math.sin(a) / 2)
            if x0 <= sx - 2 and sx + 2 < x1:
                d.point([sx, sy], fill=(255, 240, 120))
                d.line([sx - 1, sy, sx + 1, sy], fill=(255, 240, 120))
                d.line([sx, sy - 1, sx, sy + 1], fill=(255, 240, 120))


def _form(img, box, kind, size, ball):
    """The pet turned `size` (0..1) of the way into an element: the element's own outline
    grows out of a ball shrinking to `ball` (0..1)."""
    x0, y0, x1, y1 = box
    cx = (x0 + x1) // 2
    d = ImageDraw.Draw(img)
    if ball > 0:
        r = max(2, int(round(8 * ball)))
        _ball(d, cx, y1 - r, r)
    if size > 0:
        s = max(6, int(round(16 * size)))
        main = COLOURS[kind]
        col = symbols.symbol_colours(main, shade(main, 0.4), lighten(main, 0.6))
        symbols.draw(img, (cx - s // 2, y1 - s, cx - s // 2 + s, y1), kind, col)
        if s >= 12:
            _eyes(d, cx, y1 - s // 2 + 1)


def form(ctx):
    # pictures 0-3 turn into the element, 4 and 5 hold it, 6-9 turn back
    kind = ctx.get('kind')
    steps = ((0.6, 0.75), (0.75, 0.5), (0.88, 0.25), (1.0, 0.0))
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        if i < 4:
            size, ball = steps[i]
        elif i < 6:
            size, ball = 1.0, 0.0
        else:
            size, ball = steps[9 - i]
        _form(ctx.img, box, kind, size, ball)
        if i == 5:
            # the held form breathes: a spark at its top
            x0, y0, x1, _ = box
            ImageDraw.Draw(ctx.img).point([(x0 + x1) // 2 + 5, y0 + 1], fill=(255, 255, 255))


def block_body(img, bx0, by0, size, kind, turn=0.0):
    """A block of the board's kind, size pixels square from (bx0, by0), its mark turned by
    `turn` degrees."""
    main = COLOURS[kind]
    dark, hi = shade(main, 0.5), lighten(main, 0.45)
    d = ImageDraw.Draw(img)
    bx1, by1 = bx0 + size, by0 + size
    r = max(2, size // 6)
    d.rounded_rectangle([bx0, by0, bx1 - 1, by1 - 1], radius=r, fill=safe(main), outline=safe(dark))
    d.line([bx0 + r, by0 + 1, bx1 - 1 - r, by0 + 1], fill=safe(hi))
    d.line([bx0 + 1, by0 + r, bx0 + 1, by1 - 1 - r], fill=safe(hi))
    d.line([bx1 - 2, by0 + r, bx1 - 2, by1 - 1 - r], fill=safe(shade(main, 0.75)))
    m = size * 3 // 4
    tmp = Image.new('RGB', (m, m), MAGENTA)
    symbols.draw(tmp, (1, 1, m - 1, m - 1), kind, mark_colours(kind, main))
    tmp = tmp.rotate(turn, resample=Image.NEAREST, fillcolor=MAGENTA)
    paste_keyed(img, tmp, (bx0 + (size - m) // 2, by0 + (size - m) // 2))


def block(ctx):
    # a block of the board's kind, rolling: its mark turns a quarter as it comes closer
    kind = ctx.get('kind')
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        x0, y0, x1, y1 = box
        bx0, by0 = x0 + BODY_X, y1 - BODY_SIZE
        block_body(ctx.img, bx0, by0, BODY_SIZE, kind, 9 * i)
        # dust kicked up behind it
        if i % 2 == 0:
            d = ImageDraw.Draw(ctx.img)
            d.point([bx0 + BODY_SIZE + 1, y1 - 2], fill=safe(lighten(COLOURS['earth'], 0.4)))
            d.point([bx0 + BODY_SIZE + 3, y1 - 4], fill=safe(lighten(COLOURS['earth'], 0.5)))


def scene(img, box, kind, block_kind, hint=False):
    """A still of the game for its pages, drawn twice as large: the pet (as `kind`, or
    rolling for None) on the ground with a block of `block_kind` coming, and the key hint
    over it."""
    x0, y0, x1, y1 = box
    w, h = (x1 - x0) // 2, (y1 - y0) // 2
    tmp = Image.new('RGB', (w, h), MAGENTA)
    pet = (2, h - 16, 34, h)
    if kind is None:
        _pet(tmp, pet, 0.0)
    else:
        _form(tmp, pet, kind, 1.0, 0.0)
    block_body(tmp, w - 20, h - 18, 18, block_kind, 0.0)
    if hint:
        # the hint plate with its key cap, over the pet
        d = ImageDraw.Draw(tmp)
        d.rounded_rectangle([4, h - 34, 32, h - 21], radius=2, fill=safe((250, 246, 220)), outline=safe((60, 50, 40)))
        _key_cap(tmp, 6, h - 33, KEYS[ELEMENTS.index(block_kind)][0])
        main = COLOURS[block_kind]
        symbols.draw(tmp, (18, h - 32, 27, h - 23), block_kind,
                     symbols.symbol_colours(main, shade(main, 0.4), lighten(main, 0.6)))
    tmp = tmp.resize((w * 2, h * 2), Image.NEAREST)
    paste_keyed(img, tmp, (x0, y0))


# The small letters of the key caps, 5 x 5.
GLYPHS = {
    'A': ('.###.', '#...#', '#####', '#...#', '#...#'),
    'S': ('.####', '#....', '.###.', '....#', '####.'),
    'W': ('#...#', '#...#', '#.#.#', '##.##', '#...#'),
    'Q': ('.###.', '#...#', '#.#.#', '#..#.', '.##.#'),
    '2': ('####.', '....#', '.###.', '#....', '#####'),
}
# The one-player keys and the first player's keys of a two-player game, by element.
KEYS = (('right', 'S'), ('down', 'A'), ('up', 'W'), ('left', 'Q'), ('A', '2'))
CAP = (236, 236, 228)
CAP_EDGE = (40, 40, 48)
INK = (30, 30, 40)


def _key_cap(img, x, y, label):
    """An 11 x 11 key cap with an arrow or a letter on it."""
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([x, y, x + 10, y + 10], radius=2, fill=safe(CAP), outline=safe(CAP_EDGE))
    d.line([x + 2, y + 9, x + 8, y + 9], fill=safe(shade(CAP, 0.7)))
    if label in GLYPHS:
        for row, bits in enumerate(GLYPHS[label]):
            for col, bit in enumerate(bits):
                if bit == '#':
                    d.point([x + 3 + col, y + 2 + row], fill=INK)
        return
    cx, cy = x + 5, y + 4
    pts = {'right': [(cx + 3, cy), (cx - 1, cy - 3), (cx - 1, cy + 3)],
           'left': [(cx - 3, cy), (cx + 1, cy - 3), (cx + 1, cy + 3)],
           'up': [(cx, cy - 3), (cx - 3, cy + 1), (cx + 3, cy + 1)],
           'down': [(cx, cy + 3), (cx - 3, cy - 1), (cx + 3, cy - 1)]}[label]
    d.polygon(pts, fill=INK)
    if label in ('right', 'left'):
        tail = cx - 3 if label == 'right' else cx + 1
        d.rectangle([tail, cy - 1, tail + 2, cy + 1], fill=INK)
    else:
        tail = cy + 1 if label == 'up' else cy - 3
        d.rectangle([cx - 1, tail, cx + 1, tail + 2], fill=INK)


def key_cap_large(img, x, y, element):
    """The one-player key cap of an element twice as large, as the pages show it."""
    tmp = Image.new('RGB', (11, 11), MAGENTA)
    _key_cap(tmp, 0, 0, KEYS[ELEMENTS.index(element)][0])
    paste_keyed(img, tmp.resize((22, 22), Image.NEAREST), (x, y))


def keys(ctx):
    # each cell: the key cap and, beside it, the element it takes
    for i, box in enumerate(ctx.boxes):
        _clear(ctx.img, box)
        x0, y0, x1, y1 = box
        element, column = i // 2, i % 2
        _key_cap(ctx.img, x0, y0, KEYS[element][column])
        kind = ELEMENTS[element]
        main = COLOURS[kind]
        col = symbols.symbol_colours(main, shade(main, 0.4), lighten(main, 0.6))
        symbols.draw(ctx.img, (x0 + 12, y0 + 1, x1, y1), kind, col)


def press(ctx):
    # a plate behind the key hint, with an arrow pressing down beside the key
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=MAGENTA)
    plate, edge = (250, 246, 220), (60, 50, 40)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=3, fill=safe(plate), outline=safe(edge))
    ax = w - 5
    d.rectangle([ax - 1, 2, ax + 1, 7], fill=safe((220, 60, 40)))
    d.polygon([(ax - 3, 8), (ax + 3, 8), (ax, 12)], fill=safe((220, 60, 40)))


SYMBOLS = {'roller_rotate': rotate, 'roller_ready': ready, 'roller_dance': dance, 'roller_crash': crash,
           'roller_form': form, 'roller_block': block, 'roller_keys': keys, 'roller_press': press}
