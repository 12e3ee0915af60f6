"""The head-up display of a match: the places the match frames keep for it, and the gauges,
counters and marks the arena draws there.

Every place and part here follows where the arena's drawing services put a picture, which
part of it they show and what they draw over it: a slot that a bar is drawn into or under
stays see-through, and each part keeps clear of the labels it falls on beside the others.
"""
from PIL import Image, ImageDraw

import canvas
import lettering
import qlncontent as q
import symbols
from kinds import COLOURS
from palette import MAGENTA, TINTS, lighten, mix, safe, shade
from pen import Pen

SPECIAL = (110, 220, 240)
DANGER = (236, 64, 40)
DANGER_INK = (255, 222, 70)
AUTO = (96, 210, 90)


def _d(img):
    return ImageDraw.Draw(img)


def caption(img, box, text, colours):
    """A small caption of the head-up display, beside what it names."""
    lettering.draw(img, box, text, colours['edge'], colours['outline'], style='shadow', align='left', lines=False,
                   faces=('4x6', '5x7'))


def well(d, box, colours, radius=2):
    """A dark place where a number is drawn."""
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=radius, fill=safe(shade(colours['ground'], 0.8)),
                        outline=safe(shade(colours['edge'], 0.55)))


def column(d, box, colours):
    """A raised panel that holds a group of the display."""
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0 + 1, y0 + 1, x1, y1], radius=4, fill=safe(shade(colours['ground'], 0.5)))
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=4, fill=safe(mix(colours['ground'], colours['back'], 0.5)),
                        outline=safe(colours['edge']))
    d.line([x0 + 4, y0 + 1, x1 - 5, y0 + 1], fill=safe(lighten(colours['back'], 0.25)))


def stage(img, box, colours):
    """The window behind a figure: a lit wall and a floor, so that the figure stands out
    from the scene round it."""
    d = _d(img)
    x, y, w, h = box
    d.rectangle([x - 3, y - 3, x + w + 2, y + h + 2], fill=safe(shade(colours['edge'], 0.45)))
    d.rectangle([x - 2, y - 2, x + w + 1, y + h + 1], outline=safe(colours['edge']))
    for k in range(h):
        d.line([x, y + k, x + w - 1, y + k], fill=safe(mix(lighten(colours['back'], 0.15), colours['ground'], k / h)))
    floor = y + h - 8
    d.rectangle([x, floor, x + w - 1, y + h - 1], fill=safe(shade(colours['back'], 0.7)))
    d.line([x, floor, x + w - 1, floor], fill=safe(lighten(colours['back'], 0.3)))
    d.ellipse([x + w // 2 - 14, floor + 1, x + w // 2 + 14, floor + 6], fill=safe(shade(colours['back'], 0.45)))


def socket(d, box, colours):
    """A round place for a face icon or a round-win mark."""
    x0, y0, x1, y1 = box
    d.ellipse([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colours['ground'], 0.8)), outline=safe(colours['edge']))


# ---- the frames' places -----------------------------------------------------------------

def one_board(img, colours):
    """The one-board screen: the clock over the board, the band where the time counters and
    the auto gauge show, the figure's window at (36, 180) and the column on the right with
    the best score, the name and face, the score, the skill, the special gauge, the level and
    the speed, each where the screen draws it."""
    d = _d(img)
    # the clock is centred at (160, 12) in 18-pixel digits
    well(d, (132, 8, 188, 33), colours, 4)
    # the time counters (from (85, 30)) and the auto gauge (99, 40) over the board's top;
    # the counters' hundredths reach row 54
    d.rectangle([84, 34, 226, 55], fill=safe(shade(colours['ground'], 0.9)))
    stage(img, (36, 180, 48, 48), colours)
    column(d, (234, 18, 320, 38), colours)
    caption(img, (239, 24, 270, 34), 'BEST', colours)
    column(d, (234, 42, 320, 232), colours)
    socket(d, (293, 45, 315, 67), colours)
    well(d, (240, 71, 312, 91), colours)
    well(d, (251, 125, 315, 157), colours, 3)
    caption(img, (240, 178, 276, 188), 'LEVEL', colours)
    caption(img, (240, 200, 276, 210), 'SPEED', colours)
    well(d, (278, 197, 313, 212), colours)


def two_board(img, colours):
    """The two-board screen: each side's score, skill, special gauge, stance and round-win
    marks above its board, the figures' windows at (98, 7) and (175, 7) and the clock
    between them."""
    d = _d(img)
    for side in (0, 1):
        # side 2 mirrors side 1 about the middle of the screen
        def m(x0, x1):
            return (x0, x1) if side == 0 else (320 - x1, 320 - x0)
        x0, x1 = m(10, 98)
        # down to the boards' tops: side 2's time counter writes its hundredths to row 62
        column(d, (x0, 12, x1, 64), colours)
        sx0, sx1 = m(78, 98)
        for y in (15, 31):
            socket(d, (sx0, y, sx0 + 18, y + 18), colours)
        stage(img, (98, 7, 48, 48) if side == 0 else (175, 7, 48, 48), colours)
    well(d, (30, 14, 77, 27), colours)
    well(d, (229, 14, 278, 27), colours)
    # the clock is centred at (160, 12) in 18-pixel digits, as in the one-board frame
    well(d, (132, 8, 188, 33), colours, 4)


PUZZLE_COLUMN = (226, 36, 320, 239)


def puzzle(img, colours):
    """Puzzle Mode: the column on the right with the current stage's letter and number,
    the share of puzzles solved, the moves left of the moves allowed, and below them the
    place of the grid of puzzles or of the clocks."""
    d = _d(img)
    column(d, PUZZLE_COLUMN, colours)
    lettering.draw(img, (230, 38, 300, 56), 'PUZZLE', colours['accent'], colours['outline'], bold=True,
                   lines=False)
    # the letter at (302, 60) and the number under it at (302, 76)
    caption(img, (240, 63, 298, 73), 'STAGE', colours)
    well(d, (299, 57, 318, 93), colours)
    caption(img, (272, 93, 318, 103), 'CLEARED', colours)
    # the share ends at x 281 in 9-pixel digits, its sign after it
    well(d, (252, 102, 295, 116), colours)
    lettering.draw(img, (283, 104, 294, 114), '%', colours['ink'], None, style='plain', lines=False)
    # moves left at (281, 127), moves allowed at (304, 127), in 12-pixel digits
    caption(img, (236, 130, 278, 140), 'MOVES', colours)
    well(d, (278, 124, 318, 142), colours)
    lettering.draw(img, (293, 126, 303, 141), '/', colours['ink'], None, style='plain', lines=False)


def short_caption(img, xy, text, colours):
    """A caption four pixels high, where digits right under it leave no more room: the
    smallest face's capitals without their fourth row."""
    m = lettering.render(text, q.font('4x6'), 1, 'plain')
    out = Image.new('1', (m.size[0], 4), 0)
    for k, row in enumerate((0, 1, 2, 4)):
        out.paste(m.crop((0, row, m.size[0], row + 1)), (0, k))
    img.paste(safe(colours['edge']), xy, out)


def puzzle_clocks(img, colours):
    """Puzzle Mode's clocks, drawn where the grid of puzzles stands while a puzzle is in
    play: the stage's time from (228, 160) in 12-pixel digits under TIME, its hundredths at
    (275, 160) in dark 7-pixel digits on a light box, all the time spent in Puzzle Mode at
    (293, 160) in 5-pixel digits under ALL, and STAGE before the stage's letter at
    (308, 167); the grid's boxes and their cursor follow from y 175. The digits stand on the column's own ground,
    since the pictures that show this leave the bare column between them."""
    d = _d(img)
    caption(img, (231, 154, 271, 162), 'TIME', colours)
    d.rounded_rectangle([274, 159, 286, 167], radius=1, fill=safe(lighten(colours['panel'], 0.75)))
    short_caption(img, (300, 156), 'ALL', colours)
    caption(img, (282, 169, 306, 176), 'STAGE', colours)


def puzzle_clock_cut(ctx):
    """A picture of Puzzle Mode's clocks: the part of the column and its clocks that it
    covers where the screen draws it (at=X,Y). The screen draws three such pictures over
    each other, so that every one is cut from the one drawing to meet without a seam."""
    if not ctx.get('at'):
        raise SystemExit('%s: a cut of the clocks needs at=X,Y, where the screen draws it' % ctx.row.path)
    x, y = (int(v) for v in ctx.get('at').split(','))
    screen = Image.new('RGB', (320, 240), ctx.colours['ground'])
    column(_d(screen), PUZZLE_COLUMN, ctx.colours)
    puzzle_clocks(screen, ctx.colours)
    ctx.img.paste(screen.crop((x, y, x + ctx.w, y + ctx.h)), (0, 0))


# ---- gauges --------------------------------------------------------------------------

def bar_fill(img, box, main, cap=None, mirror=False):
    """A meter's fill, light along its top, brighter towards its end; cap is the column of
    its end cap, drawn in white."""
    d = _d(img)
    x0, y0, x1, y1 = box
    w = x1 - x0
    for x in range(w):
        t = x / max(1, w - 1)
        if mirror:
            t = 1 - t
        d.line([x0 + x, y0, x0 + x, y1 - 1], fill=safe(mix(shade(main, 0.65), lighten(main, 0.25), t)))
    if y1 - y0 >= 3:
        d.line([x0, y0, x1 - 1, y0], fill=safe(lighten(main, 0.55)))
        d.line([x0, y1 - 1, x1 - 1, y1 - 1], fill=safe(shade(main, 0.5)))
    if cap is not None:
        d.line([cap, y0, cap, y1 - 1], fill=(255, 255, 250))


def special_frame(img, box, colours, vs, master=False):
    """The special gauge: its caption and the slot the bar is drawn into, with room on the
    right for the wind and void marks; for the Master level, a locked gauge."""
    d = _d(img)
    x0, y0, x1, y1 = box
    body = shade(colours['ground'], 0.75)
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=3, fill=safe(body), outline=safe(colours['edge']))
    # the bar: (9, 10) 31 x 6 beside one board, (2, 10) 32 x 4 in versus
    bx, bw, bh = (2, 33, 4) if vs else (9, 31, 6)
    slot = (x0 + bx - 1, y0 + 9, x0 + bx + bw, y0 + 10 + bh)
    d.rectangle([slot[0], slot[1], slot[2], slot[3]], fill=safe(shade(SPECIAL, 0.18)),
                outline=safe(shade(SPECIAL, 0.5)))
    text = lighten(colours['edge'], 0.2) if not master else shade(colours['edge'], 0.7)
    lettering.draw(img, (x0 + (2 if vs else 4), y0 + 2, slot[2] + 1, y0 + 9), 'SPECIAL', text, None, style='plain',
                   lines=False, faces=('4x6',))
    if master:
        # no wind or void blocks at this level: the slot is barred and the marks' place locked
        for x in range(slot[0] + 1, slot[2], 3):
            d.line([x, slot[3] - 1, x + 2, slot[1] + 1], fill=safe(shade(colours['edge'], 0.5)))
        symbols.draw(img, (x0 + 42, y0 + 3, x0 + 55, y0 + 17), 'lock', symbols.symbol_colours((200, 170, 80)))


def special_bar(img, box, vs):
    x0, y0, x1, y1 = box
    # the bar shows gauge / 33 pixels (30 at most), then its cap, column 30; in versus
    # gauge / 31 (32 at most) and column 31
    width, cap = (31, 31) if vs else (30, 30)
    bar_fill(img, (x0, y0, x0 + width, y1), SPECIAL, x0 + cap)


def mark_lamp(img, box, kind, size):
    """A wind or void mark as a lamp, unlit at the left and lit at the right."""
    d = _d(img)
    x0, y0, x1, y1 = box
    main = COLOURS[kind]
    for k in (0, 1):
        cx = x0 + k * size
        cell = (cx, y0, cx + size, y0 + size)
        if k == 0:
            d.ellipse([cell[0], cell[1], cell[2] - 1, cell[3] - 1], fill=(34, 38, 56), outline=(90, 96, 120))
            col = symbols.symbol_colours((92, 98, 122), (40, 44, 60), (120, 126, 150))
        else:
            d.ellipse([cell[0], cell[1], cell[2] - 1, cell[3] - 1], fill=safe(shade(main, 0.45)),
                      outline=safe(lighten(main, 0.6)))
            col = symbols.symbol_colours(lighten(main, 0.3), shade(main, 0.3), (255, 255, 255))
        inset = 3 if size >= 14 else 2
        symbols.draw(img, (cell[0] + inset, cell[1] + inset, cell[2] - inset, cell[3] - inset), kind, col)


def danger_housing(d, x0, y0):
    """The housing of the danger bar, whose slot starts at (x0, y0): 84 x 5 (the bar and its
    two-pixel cap); the slot itself stays see-through, the bar's back is drawn under it."""
    d.rectangle([x0 - 3, y0 - 3, x0 + 86, y0 + 7], fill=safe(shade(DANGER, 0.35)))
    for x in range(x0 - 3, x0 + 87, 4):
        d.line([x, y0 - 3, x + 1, y0 - 3], fill=safe(DANGER_INK))
        d.line([x + 2, y0 + 7, x + 3, y0 + 7], fill=safe(DANGER_INK))
    d.rectangle([x0 - 1, y0 - 1, x0 + 84, y0 + 5], outline=safe(DANGER_INK))
    d.rectangle([x0, y0, x0 + 83, y0 + 4], fill=MAGENTA)


def danger_counter(ctx):
    """The danger counter, drawn at (board x - 4, board y - 16): the bar's housing round
    (28, 37) with the word on a plate sitting in the housing's top edge, and nothing below,
    where the board shows; the plate rises out of the housing. Its rows start at the 28th,
    below the stance label of the versus layout."""
    img = ctx.img
    d = _d(img)
    words = ctx.get('words', 'DANGER')
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        danger_housing(d, x0 + 28, y0 + 37)
        pw, ph = 66, 9
        part = canvas.scratch(pw, ph)
        lettering.plate(part, (0, 0, pw, ph + 3), 'tab', {'panel': DANGER, 'edge': DANGER_INK}, True, tint=DANGER)
        lettering.draw(part, (3, 1, pw - 3, ph), words, DANGER_INK, shade(DANGER, 0.3), bold=True, lines=False)
        t = canvas.ease((i + 1) / ctx.n)
        shown = max(1, int(ph * t))
        part = canvas.lit(part.crop((0, 0, pw, shown)), 0.6 * (1 - t))
        px, py = x0 + 70 - pw // 2, y0 + 37 - shown
        canvas.place(img, (px, py, px + pw, py + shown), part)


def danger_break(ctx):
    """The danger break, drawn at (board x + 19, board y - 6): the bar at (5, 27) bursts
    in its first six frames, then the words stand and fade with the picture."""
    img = ctx.img
    d = _d(img)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        bx, by = x0 + 5, y0 + 27
        if i < 6:
            # the crack runs along the bar, then the bar flies apart
            reach = int(84 * (i + 1) / 6)
            d.rectangle([bx, by, bx + reach, by + 4], fill=(255, 250, 220))
            for k in range(0, reach, 9):
                d.line([bx + k, by - 2 - (k * 7 + i * 3) % 5, bx + k + 4, by + 6 + (k * 3) % 4],
                       fill=safe(DANGER_INK), width=1)
        else:
            t = (i - 6) / max(1, ctx.n - 7)
            for k in range(10):
                x = bx + 4 + k * 8 + int(t * (k - 5) * 2)
                y = by + 2 - int(t * (6 + (k * 5) % 7))
                d.rectangle([x, y, x + 1, y + 1], fill=safe(DANGER_INK if k % 2 else (255, 255, 255)))
        word = canvas.scratch(x1 - x0, 30)
        lettering.draw(word, (0, 0, word.size[0], word.size[1]), ctx.get('words', 'BREAK!'), (255, 255, 255),
                       shade(DANGER, 0.3), bold=True, max_scale=2)
        g = canvas.ease(min(1.0, max(0.0, (i - 2) / 6)))
        if g > 0:
            canvas.place(img, (x0, y0, x1, y0 + 30), canvas.lit(word, 0.5 * (1 - g)), 0.4 + 0.6 * g)


# The rows of its 16 that the auto gauge takes: in the versus layout both gauges stand
# under their stance labels, which end on the gauges' 7th row; the danger bar's housing
# comes in on their 14th, so the words keep to the rows above it, below the gauge's top
# rim, and to the left of player 1's danger plate and the right of player 2's.
AUTO_ROWS = (7, 16)
AUTO_WORD_ROWS = (8, 14)


def auto_player(path):
    return 2 if 'player_2' in path else 1


def auto_gauge(ctx):
    """The auto gauge's frame over its fill: its rim and the letters, the slot see-through
    where the fill is drawn under it; the frames after the first show the full gauge
    flashing, which the arena runs once the gauge is full."""
    img = ctx.img
    d = _d(img)
    player = auto_player(ctx.row.path)
    top, bottom = AUTO_ROWS
    word_top, word_bottom = AUTO_WORD_ROWS
    for i, (x0, fy, x1, _fy1) in enumerate(ctx.boxes):
        full = i >= 1
        y0, y1 = fy + top, fy + bottom
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=3, outline=safe(lighten(AUTO, 0.3)), width=1)
        d.rectangle([x0 + 1, y0 + 1, x1 - 2, y1 - 2], fill=MAGENTA)
        for k in (1, 2, 3):
            x = x0 + 1 + (x1 - x0 - 2) * k // 4
            d.line([x, y1 - 3, x, y1 - 2], fill=safe(lighten(AUTO, 0.3)))
        if full:
            bar_fill(img, (x0 + 1, y0 + 1, x1 - 1, y1 - 1), lighten(AUTO, 0.1 * i), mirror=player == 2)
        words = ctx.get('labels', 'AUTO,FULL').split(',')
        text = words[1] if full else words[0]
        ink = (255, 255, 255) if full else lighten(AUTO, 0.5)
        left, right = (x0 + 3, x0 + 30) if player == 1 else (x1 - 24, x1 - 3)
        if lettering.draw(img, (left, fy + word_top, right, fy + word_bottom), text, ink, shade(AUTO, 0.25),
                          bold=True, lines=False, align='left' if player == 1 else 'right') is None:
            raise SystemExit('%s: the words %r do not fit' % (ctx.row.path, text))


def counter(ctx):
    """A time counter: a tag with its words pointing right, at the digits that the arena
    draws beside it, in the rows the row gives it (rows=TOP,BOTTOM); it slides in."""
    img = ctx.img
    tint = TINTS[ctx.get('tint', 'gold')]
    words = ctx.get('words')
    body_w = int(ctx.get('body', 76))
    # the rows the tag takes: those of the digits beside it
    top, bottom = (int(v) for v in ctx.get('rows', '3,26').split(','))
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        h = bottom - top - 1
        part = canvas.scratch(body_w + h // 2 + 2, h + 1)
        pointer_tag(part, words, tint, ctx.get('symbol'))
        slide = int(ctx.get('slide', ctx.n))
        g = canvas.ease(min(1.0, (i + 1) / max(1, slide)))
        light = 0.5 * (1 - canvas.ease(min(1.0, max(0.0, (i + 1 - slide) / max(1, ctx.n - slide))))) \
            if ctx.n > slide else 0.0
        dx = -int((1 - g) * part.size[0])
        sub = canvas.scratch(x1 - x0, h + 1)
        if dx + part.size[0] > 0:
            sub.paste(canvas.lit(part, light), (dx, 0))
        canvas.place(img, (x0, y0 + top, x1, y0 + bottom), sub)


def pointer_tag(img, words, tint, symbol=None):
    """A tag of img's size pointing right, with its words (and a symbol at the left)."""
    d = _d(img)
    w, h = img.size
    tip = h // 2
    body = w - tip - 1
    pts = [(0, 2), (2, 0), (body, 0), (w - 1, h // 2), (body, h - 1), (2, h - 1), (0, h - 3)]
    d.polygon(pts, fill=safe(shade(tint, 0.62)), outline=safe(lighten(tint, 0.55)))
    d.line([3, 1, body - 1, 1], fill=safe(lighten(tint, 0.25)))
    left = 3
    if symbol:
        s = h - 6
        kind_col = symbols.symbol_colours(lighten(tint, 0.4), shade(tint, 0.2), (255, 255, 255))
        symbols.draw(img, (3, 3, 3 + s, 3 + s), symbol, kind_col)
        left = 5 + s
    lettering.draw(img, (left, 1, body + 1, h - 1), words, (255, 246, 210), shade(tint, 0.2), style='shadow', bold=True)


def swap(ctx):
    """The time chain turning into a time combo: the first tag turns over and the second
    opens in its place, then stays; the tags take the frame's first width= columns."""
    img = ctx.img
    first, second = ctx.get('labels').split(',')
    tints = [TINTS[t] for t in ctx.get('tints', 'red,gold').split(',')]
    half = ctx.n // 2
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        x1 = min(x1, x0 + int(ctx.get('width', x1 - x0)))
        w, h = x1 - x0, y1 - y0
        if i < half:
            words, tint, sx = first, tints[0], 1 - i / half
        else:
            words, tint, sx = second, tints[1], min(1.0, (i - half + 1) / max(1, (ctx.n - half) // 2))
        part = canvas.scratch(w, h)
        lettering.plate(part, (0, 0, w, h), 'tag', {'panel': shade(tint, 0.5), 'edge': lighten(tint, 0.5)}, True,
                        tint=shade(tint, 0.5))
        lettering.draw(part, (2, 1, w - 2, h - 1), words, (255, 246, 210), shade(tint, 0.2), bold=True)
        part = part.resize((max(1, int(w * max(0.08, sx))), h))
        canvas.place(img, (x0, y0, x1, y1), part)


def hourglass_turn(ctx):
    """The hourglass of the time counter turned over as the chain becomes a combo: it
    narrows to a line and opens upside down, its sand on top, where it stays."""
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        w, h = x1 - x0, y1 - y0
        glass = canvas.scratch(w, h)
        # as tall as the picture, not in its largest square
        symbols.SYMBOLS['hourglass'](Pen(glass, (1, 1, w - 1, h - 1), square=False),
                                     symbols.symbol_colours((240, 200, 90)))
        t = i / max(1, ctx.n - 1)
        if t > 0.5:
            glass = glass.transpose(Image.FLIP_TOP_BOTTOM)
        sy = abs(1 - 2 * t)
        glass = glass.resize((w, max(1, int(round(h * max(0.1, sy))))), Image.NEAREST)
        canvas.place(ctx.img, (x0, y0, x1, y1), glass)


def infinity_sign(ctx):
    """The infinite attack or defence: a sign as wide as two digits."""
    d = _d(ctx.img)
    x0, y0, x1, y1 = ctx.boxes[0]
    w, h = x1 - x0, y1 - y0
    ink, edge = (255, 220, 90), (60, 30, 10)
    for grow, col in ((1, edge), (0, ink)):
        for cx in (x0 + w // 4, x0 + w - 1 - w // 4):
            r = w // 4
            d.ellipse([cx - r - grow, y0 + 2 - grow, cx + r + grow, y1 - 3 + grow], outline=safe(col), width=2 + grow)


def danger_fill(ctx):
    # the fill shows up to 82 pixels; its two-pixel cap is the source's columns 80 and 81
    bar_fill(ctx.img, ctx.boxes[0], DANGER)
    _d(ctx.img).rectangle([ctx.w - 2, 0, ctx.w - 1, ctx.h - 1], fill=(255, 244, 160))


def danger_back(ctx):
    # what is left of the danger time, drawn half see-through
    d = _d(ctx.img)
    back = shade(DANGER, 0.3)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(back))
    d.line([0, 0, ctx.w - 1, 0], fill=safe(shade(back, 0.6)))


def auto_fill(ctx):
    # player 2's fill is taken from the right end and grows to the left
    x0, y0, x1, y1 = ctx.boxes[0]
    top, bottom = AUTO_ROWS
    bar_fill(ctx.img, (x0, y0 + top + 1, x1, y0 + bottom - 1), AUTO, mirror=auto_player(ctx.row.path) == 2)


def special_frames(ctx, master=False):
    for box in ctx.boxes:
        special_frame(ctx.img, box, ctx.colours, ctx.w >= 60 and not master, master)


PARTS = {'special_frame': special_frames, 'special_master': lambda ctx: special_frames(ctx, True),
         'special_bar': lambda ctx: special_bar(ctx.img, ctx.boxes[0], ctx.w >= 32),
         'mark': lambda ctx: mark_lamp(ctx.img, ctx.boxes[0], ctx.get('kind'), ctx.h),
         'danger_counter': danger_counter, 'danger_break': danger_break, 'danger_fill': danger_fill,
         'danger_back': danger_back, 'auto_frame': auto_gauge, 'auto_fill': auto_fill, 'counter': counter,
         'swap': swap, 'hourglass': hourglass_turn, 'infinity': infinity_sign}
# the world map's little picture of the eight worlds in the status bar, where the map
# marks the heroine's world: each world's spot and colour
MINI_WORLDS = [((57, 201), (96, 168, 80)), ((67, 201), (200, 80, 40)), ((63, 211), (46, 110, 180)),
               ((77, 207), (40, 120, 52)), ((75, 194), (120, 126, 140)), ((57, 193), (172, 116, 60)),
               ((56, 187), (150, 200, 240)), ((70, 187), (90, 60, 150))]


MINI_MAP_GROUND = (40, 44, 60)


def mini_worlds(img, worlds, hidden=()):
    """The worlds' patches at their spots (8 x 8, as the marker); hidden ones as clouds."""
    d = _d(img)
    for k, ((x, y), colour) in enumerate(worlds):
        if k in hidden:
            d.rounded_rectangle([x, y, x + 7, y + 7], radius=2, fill=(196, 200, 214), outline=(120, 124, 140))
            d.point([(x + 3, y + 2), (x + 4, y + 2), (x + 4, y + 3), (x + 3, y + 5)], fill=(90, 94, 110))
        else:
            d.rounded_rectangle([x, y, x + 7, y + 7], radius=2, fill=colour, outline=shade(colour, 0.55))


def story_map(img, colours):
    """The world map's frame: the plate the stage's code and title are written on, and the
    status bar with the stage under the heroine, the little map of the worlds, the play
    time, purse, slides and extras, the completion number and medal, the element slots
    and the faces of the beaten bosses, each where the map draws it."""
    d = _d(img)
    light = lighten(colours['panel'], 0.85)
    # the stage label: dark lettering from (168, 19) and (168, 27); the longest titles
    # reach x 316 and their descenders row 41
    d.rounded_rectangle([162, 14, 318, 43], radius=4, fill=safe(light), outline=safe(colours['edge']))
    column(d, (8, 180, 312, 226), colours)
    # the stage: its code at (22, 194), the rank label (24, 209) and letter (43, 208)
    well(d, (16, 186, 54, 220), colours)
    caption(img, (18, 186, 52, 193), 'STAGE', colours)
    # the little map of the worlds; the secret two stay clouded until they open
    d.rectangle([54, 185, 88, 219], fill=MINI_MAP_GROUND, outline=safe(colours['edge']))
    mini_worlds(img, MINI_WORLDS, hidden=(6, 7))
    # play time, purse, slides and extras, right-aligned at 142
    marks = (('clock', (230, 230, 240)), ('coin', (250, 200, 60)), ('slides', (120, 190, 240)),
             ('chest', (200, 140, 70)))
    for k, (symbol, colour) in enumerate(marks):
        y = 187 + 8 * k
        well(d, (104, y - 1, 144, y + 7), colours, 1)
        symbols.draw(img, (94, y - 1, 102, y + 7), symbol, symbols.symbol_colours(colour))
    # the completion number ends at 169; the medal at (146, 205)
    well(d, (146, 187, 172, 201), colours)
    # the element slots, four a row, and the time's at (218, 206)
    caption(img, (182, 186, 230, 193), 'ELEMENTS', colours)
    for i in range(8):
        x, y = (218, 206) if i == 7 else (182 + 12 * (i % 4), 194 + 12 * (i // 4))
        d.rectangle([x, y, x + 11, y + 11], fill=safe(shade(colours['ground'], 0.8)),
                    outline=safe(shade(colours['edge'], 0.6)))
    # the faces, 16 x 16
    for i in range(8):
        x, y = (282, 202) if i == 7 else (234 + 16 * (i % 4), 186 + 16 * (i // 4))
        socket(d, (x, y, x + 16, y + 16), colours)


LAYOUTS = {'one_board': one_board, 'two_board': two_board, 'puzzle': puzzle, 'story_map': story_map}


def gauge_part(ctx, part):
    """Draws a part of the head-up display; False when part is none of its own."""
    if part not in PARTS:
        return False
    PARTS[part](ctx)
    return True
