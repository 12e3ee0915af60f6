"""The statistics screen's own pieces, drawn for where the screen lays them: the frame
with the name and page-name plates, the shadow it casts, the top bar with its sections,
the light summary window and page board that the black figures are written on, the
skill and level plates turning between their values, and the Q and W key tabs.

Screen places: the plates at (20, 6) and (246, 8) with the tabs at (6, 8) and (299, 8),
the player's name centred on (96, 42) and the page's name on (241, 42), the top bar at
(16, 64), the window at (20, 116) and the page arrows on the line at y 228.
"""
from PIL import ImageDraw

import kinds
import lettering
import symbols
from palette import MAGENTA, lighten, mix, safe, shade

TOP_BAR = (16, 64, 288, 44)
WINDOW = (20, 116, 280, 100)
NAME_PLATE = (28, 36, 164, 58)
PAGE_PLATE = (170, 36, 312, 58)
BOTTOM_BAND = (0, 224, 320, 240)
PAPER = (236, 240, 230)  # the window's paper: light, so that the black figures read
# the general summary's rows of names and figures in each column (the names' y, as the
# screen writes them; a Japanese name stands a row higher and is a row taller)
GENERAL_LEFT_ROWS = (22, 38, 46, 54, 62, 70)
GENERAL_RIGHT_ROWS = (22, 30, 38, 46, 54, 62, 70, 78)
SKILLS = ('BEGINNER', 'ADVANCED', 'EXPERT', 'ALL')
LEVELS = ('NORMAL', 'HARD', 'MASTER', 'ALL')


def _rounded(d, box, radius, fill, edge=None):
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=radius, fill=safe(fill), outline=safe(edge or fill))


def _framed_boxes():
    x, y, w, h = TOP_BAR
    wx, wy, ww, wh = WINDOW
    return (x - 6, y - 6, x + w + 6, wy + wh + 6)


def placement(ctx):
    """The frame over the block wall: the two name plates, the tray under the top bar and
    window, and the band of the page arrows. The filter plates of the statistics pages
    stand on the wall above them, with no band of their own, which would be an empty box
    on the general page."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    for box in (NAME_PLATE, PAGE_PLATE):
        _rounded(d, box, 6, lighten(c['edge'], 0.5), c['edge'])
        d.line([box[0] + 6, box[3] - 3, box[2] - 7, box[3] - 3], fill=safe(c['accent']))
    _rounded(d, _framed_boxes(), 8, c['panel'], c['edge'])
    d.rectangle(list(BOTTOM_BAND[:2]) + [BOTTOM_BAND[2] - 1, BOTTOM_BAND[3] - 1], fill=safe(shade(c['panel'], 0.6)))
    d.line([0, BOTTOM_BAND[1], 319, BOTTOM_BAND[1]], fill=safe(c['edge']))


def shadow(ctx):
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    for box in (NAME_PLATE, PAGE_PLATE, _framed_boxes()):
        x0, y0, x1, y1 = box
        d.rounded_rectangle([x0 + 4, y0 + 4, min(319, x1 + 3), min(223, y1 + 3)], radius=6, fill=(0, 0, 0))
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=6, fill=MAGENTA)


# the top bar's sections, in its own coordinates, and the symbol that names each
TOP_SECTIONS = ((2, 2, 48, 42), (50, 2, 96, 42), (98, 2, 130, 42), (132, 2, 166, 42), (168, 2, 206, 42),
                (208, 2, 244, 42), (246, 2, 286, 42))


def top_bar(ctx):
    """Sections for the portrait, the purse, slides and extras, the last stage and rank,
    the story completion and medal, the element stones and story items, the puzzles and
    the other items; each count has its symbol beside the place of its number."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(shade(c['panel'], 0.8)), outline=safe(c['edge']))
    for box in TOP_SECTIONS:
        _rounded(d, box, 3, c['panel'], shade(c['edge'], 0.7))
    # the play clock's, the purse's, the slides' and the extras' symbols left of their numbers
    for name, y, colour in (('clock', 6, c['edge']), ('coin', 14, (250, 210, 70)), ('slides', 22, (150, 200, 250)),
                            ('star', 30, (250, 170, 220))):
        symbols.draw(ctx.img, (52, y, 61, y + 9), name, symbols.symbol_colours(colour))
    # the story flag over the rank box, the puzzle pieces over the puzzle count
    symbols.draw(ctx.img, (136, 4, 144, 12), 'flag', symbols.symbol_colours(c['accent']))
    symbols.draw(ctx.img, (210, 6, 226, 22), 'blocks4', symbols.symbol_colours(c['accent']))
    # the troughs the stones and icons sit in
    for x0, y0, x1, y1 in ((169, 6, 205, 24), (169, 22, 205, 39), (248, 6, 284, 40)):
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(c['panel'], 0.6)))


def paper_window(ctx):
    """The light page the figures are written on, with a rule under every line of text and
    troughs where the summary's bars fill."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    ink = shade(c['edge'], 0.55)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(PAPER), outline=safe(c['edge']))
    d.rectangle([1, 1, ctx.w - 2, ctx.h - 2], outline=safe(lighten(c['edge'], 0.4)))
    if 'general' in ctx.row.path:
        d.line([140, 4, 140, ctx.h - 5], fill=safe(mix(PAPER, ink, 0.4)))
        for x in (6, 147):
            # the trough ends a row above the row under it, whose Japanese letters rise to
            # y 21 (the mark of its first letter's top among them)
            d.rectangle([x - 1, 12, x + 100, 20], fill=safe(mix(PAPER, ink, 0.25)), outline=safe(ink))
        # The rows stand 8 pixels apart and a Japanese name fills all eight, so no rule fits
        # between two rows: every other row lies on a tinted band, the bands of both columns
        # level with each other.
        band = safe(mix(PAPER, ink, 0.1))
        for x0, x1, rows in ((5, 137, GENERAL_LEFT_ROWS), (146, 277, GENERAL_RIGHT_ROWS)):
            for y in rows:
                if (y - GENERAL_RIGHT_ROWS[0]) % 16 == 0:
                    d.rectangle([x0, y - 1, x1, y + 6], fill=band)
        for y in (56, 64, 72):
            d.rectangle([109, y - 1, 120, y + 3], fill=safe(mix(PAPER, ink, 0.25)))
        return
    for y in range(8, ctx.h - 8, 10):
        d.line([6, y + 8, ctx.w - 7, y + 8], fill=safe(mix(PAPER, ink, 0.15)))


def plates(ctx):
    """A plate of the skill or level filter: frame 3k at rest shows value k, the two
    frames after it the plate turning over to the next value."""
    c = ctx.colours
    names = SKILLS if 'skill' in ctx.row.path else LEVELS
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        k, step = divmod(i, 3)
        # the plate narrows to its edge and opens again on the next name
        squeeze = (0, 5, 5)[step]
        word = names[k] if step < 2 else names[(k + 1) % 4]
        box = (x0, y0 + squeeze, x1, y1 - 2 - squeeze)
        _rounded(d, box, 3, lighten(c['edge'], 0.5) if step == 0 else c['edge'], c['edge'])
        if box[3] - box[1] >= 7:
            lettering.draw(ctx.img, (x0 + 8, box[1] + 1, x1 - 8, box[3] - 1), word, shade(c['ground'], 0.5), None,
                           style='plain', lines=False)


def key_tab(ctx):
    """The key that turns a plate, Q on the left and W on the right: up, then pressed."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    letter = 'Q' if '_l_tab' in ctx.row.path else 'W'
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        down = i == 1
        top = y0 + (2 if down else 0)
        _rounded(d, (x0, top + 2, x1, y1), 3, shade(c['edge'], 0.5))
        _rounded(d, (x0, top, x1, y1 - (0 if down else 2)), 3, c['accent'] if down else lighten(c['edge'], 0.4),
                 shade(c['edge'], 0.5))
        lettering.draw(ctx.img, (x0 + 2, top + 2, x1 - 2, y1 - 4), letter, shade(c['ground'], 0.5), None,
                       style='plain', lines=False)


def bar(ctx):
    """A completion bar's fill, read from the left: the long bars fill their upper seven
    rows, within their trough, and leave the rows below see-through, where the line under
    them begins."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA if ctx.keyed else safe(PAPER))
    rows = 7 if ctx.h > 8 else ctx.h
    for x in range(ctx.w):
        d.line([x, 0, x, rows - 1], fill=safe(mix(shade(c['accent'], 0.55), c['accent'], x / max(1, ctx.w - 1))))
    if rows > 2:
        d.line([0, 0, ctx.w - 1, 0], fill=safe(lighten(c['accent'], 0.5)))


def marker(ctx):
    """The bright tip at the end of a filling bar."""
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe((250, 250, 210)), outline=safe((210, 140, 30)))


def stones(ctx):
    """The element stones of the bosses beaten, fire to void in a 4 x 2 grid of 9 x 9
    pieces, and the time stone of the last world in the grid's last piece: each a round
    gem of its element's colour with a light glint."""
    d = ImageDraw.Draw(ctx.img)
    c = ctx.colours
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(shade(c['panel'], 0.6)))
    colours = [kinds.COLOURS[k] for k in kinds.KINDS[:7]] + [(240, 200, 60)]
    for i, colour in enumerate(colours):
        x, y = 9 * (i % 4), 9 * (i // 4)
        d.ellipse([x + 1, y + 1, x + 7, y + 7], fill=safe(colour), outline=safe(shade(colour, 0.5)))
        d.point([(x + 3, y + 3), (x + 4, y + 3)], fill=safe(lighten(colour, 0.7)))
        if i == 7:
            d.line([x + 4, y + 3, x + 4, y + 5, x + 6, y + 5], fill=safe(shade(colour, 0.35)))


def medals(ctx):
    """The story medals side by side, bronze, silver and gold, so that the screen shows the
    first one, the first two or all three."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(shade(c['panel'], 1.0)))
    for x0, colour in ((0, (196, 120, 60)), (11, (200, 204, 214)), (22, (240, 196, 50))):
        symbols.draw(ctx.img, (x0, 0, x0 + 10, 12), 'medal', symbols.symbol_colours(colour))


# where the map's seven marks go (their top left corners), the worlds 1 to 6 and stage 707
MAP_MARKS = ((13, 14), (0, 26), (18, 20), (18, 8), (0, 8), (0, 0), (8, 0))


def mini_map(ctx):
    """The story map in miniature: sea, the island and its roads, and a faint ring at
    each world's place, where the element mark of a beaten world is drawn."""
    d = ImageDraw.Draw(ctx.img)
    sea, land, road = (40, 96, 160), (96, 150, 80), (214, 196, 140)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(sea))
    d.polygon([(2, 2), (26, 1), (34, 8), (36, 22), (30, 36), (10, 37), (1, 30), (3, 16)], fill=safe(land),
              outline=safe(shade(land, 0.6)))
    centres = [(x + 6, y + 6) for x, y in MAP_MARKS]
    order = [5, 6, 4, 3, 0, 2, 1]
    d.line([centres[i] for i in order], fill=safe(road), width=1)
    for x, y in centres:
        d.ellipse([x - 4, y - 4, x + 4, y + 4], outline=safe(lighten(land, 0.5)))


WINDOWS = {'stats_stones': stones, 'stats_medals': medals, 'stats_map': mini_map, 'stats_bar': bar, 'stats_marker': marker, 'stats_placement': placement, 'stats_shadow': shadow, 'stats_top_bar': top_bar,
           'stats_paper': paper_window, 'stats_plates': plates, 'stats_key_tab': key_tab}
