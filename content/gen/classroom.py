"""The tutorial's classroom: the host's speech window with her face, the strips of her face
that blink, talk and smile (cut from the same drawing, so that each fits the window
exactly where the tutorial screen lays it), the page of the lesson menu, the screen round
the board, and the handheld that shows the player's keys.

Where the tutorial screen puts things (it draws them, not these pictures): the window's
text at (70, 25), the face parts at (2, 43), (2, 45) and (2, 61) of the window; the menu's
lines from (30, 19) of the page, 15 pixels apart, the cursor at (18, line); on the screen
the board at (96, 56), the host's figure at (36, 180), the handheld at (13, 101), the
skill, special, level and speed displays in the column from (236, 93) down, the exit hint
at (6, 212).
"""
import math

from PIL import Image, ImageDraw

import figures
import lettering
import symbols
from kinds import COLOURS
from palette import MAGENTA, lighten, mix, safe, shade

PAPER = (250, 246, 232)
PAPER_EDGE = (112, 84, 56)
RULE = (196, 212, 232)
MARGIN = (232, 150, 150)

# ---- the host's speech window and face ------------------------------------------------

# The face sits in the panel at the window's left; its parts fall in the bands the face
# strips cover: eyes from y 43, mouth from y 61, both together (the smile) from y 45.
FACE_CX, FACE_CY, FACE_R = 33, 51, 22
BANDS = {'blink': (43, 18), 'talk': (61, 16), 'quick_talk': (61, 16), 'smile': (45, 32)}
STRIP_X = 2

# Mouth openings (0 shut, 1 wide) and eye openings, frame by frame, as the tutorial shows
# the strips: talking steps through frames 0 to 10; the quick talk opens in frames 0 to 2,
# holds 3 and closes in 5 to 8; the smile grows in 0 to 2, holds 3 and fades in 4 and 5;
# a blink shows frames 0 to 3 as the eyes close and open again.
TALK = [0.25, 0.65, 1.0, 0.55, 0.2, 0.6, 0.95, 0.45, 0.1, 0.7, 0.3]
QUICK_TALK = [0.35, 0.75, 1.0, 1.0, 0.85, 0.7, 0.5, 0.3, 0.1]
SMILE = [0.35, 0.7, 1.0, 1.0, 0.6, 0.3]
BLINK = [0.45, 0.0, 0.35, 0.8]


def host():
    return figures.who('vaz')


def features(d, eyes, mouth, smile):
    """The host's eyes (0 shut .. 1 open), mouth (0 shut .. 1 wide) and smile (0 .. 1),
    on the geometry of the game's faces."""
    ch = host()
    r = FACE_R
    cx = FACE_CX + r * 0.18
    ex = [cx - r * 0.38, cx + r * 0.38]
    ey = FACE_CY + r * 0.05
    er = r * 0.12
    eye = safe(ch.eyes)
    brow = safe(shade(ch.hair, 0.6))
    for x in ex:
        d.line([x - er * 1.6, ey - er * 2.8, x + er * 1.6, ey - er * 2.8 - smile * er], fill=brow, width=1)
        if smile >= 0.5:
            # laughing eyes
            d.arc([x - er * 1.5, ey - er * 1.2, x + er * 1.5, ey + er * 1.6], 200, 340, fill=eye, width=2)
        elif eyes <= 0.05:
            d.line([x - er * 1.3, ey + er * 0.2, x + er * 1.3, ey + er * 0.2], fill=eye, width=1)
        else:
            h = max(1.0, er * 1.4 * eyes)
            d.ellipse([x - er, ey - h, x + er, ey + h], fill=eye)
            if eyes > 0.6:
                d.point([(x + er * 0.3, ey - h * 0.5)], fill=(255, 255, 255))
    my, mw = FACE_CY + r * 0.55, r * 0.32
    lip = safe((150, 40, 40))
    inside = safe((110, 30, 34))
    if smile > 0:
        w = mw * (1 + 0.35 * smile)
        d.chord([cx - w, my - w * 0.5 * smile, cx + w, my + w * (0.4 + 0.6 * smile)], 0, 180, fill=lip)
        if smile > 0.6:
            d.chord([cx - w * 0.7, my, cx + w * 0.7, my + w * 0.5], 0, 180, fill=safe((250, 250, 250)))
    elif mouth <= 0.05:
        d.line([cx - mw * 0.7, my, cx + mw * 0.7, my], fill=lip, width=1)
    else:
        h = max(1.0, mw * 0.9 * mouth)
        d.ellipse([cx - mw * 0.75, my - h * 0.6, cx + mw * 0.75, my + h], fill=lip)
        d.ellipse([cx - mw * 0.5, my - h * 0.3, cx + mw * 0.5, my + h * 0.7], fill=inside)


def speech_window(w, h, eyes=1.0, mouth=0.0, smile=0.0, colours=None):
    """The whole window: the face panel at the left and the speech box beside it."""
    img = Image.new('RGB', (w, h), MAGENTA)
    d = ImageDraw.Draw(img)
    c = colours
    # the face panel
    d.rounded_rectangle([0, 6, 62, h - 1], radius=6, fill=safe(c['back']), outline=safe(c['edge']))
    d.rounded_rectangle([3, 9, 59, h - 4], radius=4, fill=safe(lighten(c['back'], 0.25)))
    ch = host()
    # shoulders with her scarf, then the head
    d.rounded_rectangle([FACE_CX - 26, FACE_CY + 20, FACE_CX + 26, h + 10], radius=10, fill=safe(ch.clothes),
                        outline=safe(shade(ch.clothes, 0.6)))
    d.rectangle([FACE_CX - 18, FACE_CY + 19, FACE_CX + 18, FACE_CY + 23], fill=safe((220, 60, 50)))
    figures.head(d, FACE_CX, FACE_CY, FACE_R, ch, 'calm', 1, detail=False)
    features(d, eyes, mouth, smile)
    # the speech box with its tail pointing at her
    box = (63, 12, w - 1, h - 1)
    d.rounded_rectangle(box, radius=7, fill=safe(PAPER), outline=safe(PAPER_EDGE))
    d.rounded_rectangle([box[0] + 2, box[1] + 2, box[2] - 2, box[3] - 2], radius=5, outline=safe(mix(PAPER, PAPER_EDGE, 0.2)))
    d.polygon([(63, 30), (57, 36), (63, 42)], fill=safe(PAPER), outline=safe(PAPER_EDGE))
    d.line([63, 31, 63, 41], fill=safe(PAPER))
    return img


def window_picture(ctx):
    ctx.img.paste(speech_window(ctx.w, ctx.h, colours=ctx.colours))


def face_strip(ctx):
    """Each frame: the band of the window drawn with that frame's eyes and mouth."""
    part = ctx.get('part')
    band_y, band_h = BANDS[part]
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        if part == 'blink':
            win = speech_window(288, 80, eyes=BLINK[i], colours=ctx.colours)
        elif part == 'smile':
            win = speech_window(288, 80, smile=SMILE[i], colours=ctx.colours)
        else:
            openings = TALK if part == 'talk' else QUICK_TALK
            win = speech_window(288, 80, mouth=openings[i], colours=ctx.colours)
        ctx.img.paste(win.crop((STRIP_X, band_y, STRIP_X + x1 - x0, band_y + band_h)), (x0, y0))


# ---- the lesson menu's page -------------------------------------------------------------

LINES_FROM, LINE_STEP, LINES = 19, 15, 7


def lesson_page(ctx):
    """A ruled page with its name on a band at the top; the menu writes its lines on it."""
    c = ctx.colours
    W, H = ctx.w, ctx.h
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, W - 1, H - 1], fill=safe(PAPER), outline=safe(c['ground']))
    d.rectangle([1, 1, W - 2, 16], fill=safe(c['panel']))
    d.line([1, 17, W - 2, 17], fill=safe(c['edge']))
    lettering.draw(ctx.img, (6, 2, W - 6, 16), ctx.get('words'), c['accent'], c['outline'], bold=True)
    for k in range(LINES):
        y = LINES_FROM + k * LINE_STEP + 13
        d.line([8, y, W - 20, y], fill=safe(RULE))
    d.line([27, 18, 27, H - 3], fill=safe(MARGIN))
    # more lessons above and below the seven in view
    ink = safe(shade(c['panel'], 0.9))
    for y, up in ((24, True), (H - 12, False)):
        tip, base = (y, y + 6) if up else (y + 6, y)
        d.polygon([(W - 14, base), (W - 6, base), (W - 10, tip)], fill=ink)
    d.rectangle([W - 12, 34, W - 8, H - 20], fill=safe(lighten(c['panel'], 0.6)))


# ---- the screen round the board ----------------------------------------------------------

def screen(ctx):
    """A classroom wall; a chalkboard on the right where the displays show, a desk on the
    left where the handheld and the host stand, the board in a frame in the middle, and
    the lesson's name on a plate at the bottom right."""
    c = ctx.colours
    img = ctx.img
    d = ImageDraw.Draw(img)
    wall, wood = (206, 178, 132), (150, 100, 60)
    for y in range(240):
        d.line([0, y, 319, y], fill=safe(mix(lighten(wall, 0.15), wall, y / 239)))
    # wainscot planks below the chalk rail
    d.rectangle([0, 150, 319, 239], fill=safe(wood))
    for x in range(0, 320, 20):
        d.line([x, 151, x, 239], fill=safe(shade(wood, 0.8)))
    d.rectangle([0, 146, 319, 150], fill=safe(shade(wood, 0.7)))
    # a frieze of the elements along the top
    kinds = ('fire', 'water', 'wood', 'metal', 'earth', 'wind', 'void')
    for k in range(20):
        kind = kinds[k % len(kinds)]
        x = 4 + k * 16
        symbols.draw(img, (x, 2, x + 12, 14), kind, symbols.symbol_colours(COLOURS[kind], shade(COLOURS[kind], 0.4),
                                                                             lighten(COLOURS[kind], 0.6)))
    d.line([0, 16, 319, 16], fill=safe(shade(wall, 0.7)))
    # the chalkboard where the skill, special, level and speed displays show
    d.rectangle([230, 86, 318, 211], fill=safe(shade(wood, 0.9)))
    d.rectangle([233, 89, 315, 208], fill=safe(c['back']))
    for y in (120, 160, 188):
        d.line([238, y, 310, y], fill=safe(lighten(c['back'], 0.12)))
    d.rectangle([230, 208, 318, 212], fill=safe(shade(wood, 0.7)))
    # the desk the handheld rests on
    d.rectangle([4, 196, 92, 206], fill=safe(shade(wood, 0.6)))
    d.rectangle([8, 206, 14, 239], fill=safe(shade(wood, 0.5)))
    d.rectangle([82, 206, 88, 239], fill=safe(shade(wood, 0.5)))
    # the lesson's name
    d.rounded_rectangle([232, 216, 318, 237], radius=4, fill=safe(c['panel']), outline=safe(c['edge']))
    lettering.draw(img, (235, 218, 315, 235), ctx.get('words'), c['accent'], c['outline'], bold=True)
    # the board's frame and its see-through hole
    x, y, w, h = 96, 56, 128, 184
    d.rectangle([x - 5, y - 5, x + w + 4, y + h], fill=safe(shade(wood, 0.55)))
    d.rectangle([x - 3, y - 3, x + w + 2, y + h], fill=safe(wood))
    d.rectangle([x - 1, y - 1, x + w, y + h], outline=safe(shade(wood, 0.7)))
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=MAGENTA)


# ---- the handheld with the keys -----------------------------------------------------------

def handheld(ctx):
    """The game's handheld showing what the keys do: the arrows move the cursor, A turns
    the diamond one way and S the other; on its screen the cursor holds four blocks."""
    img = ctx.img
    d = ImageDraw.Draw(img)
    W, H = ctx.w, ctx.h
    body, dark = (70, 120, 200), (30, 50, 100)
    d.rectangle([0, 0, W - 1, H - 1], fill=MAGENTA)
    d.rounded_rectangle([2, 2, W - 3, H - 3], radius=10, fill=safe(body), outline=safe(dark))
    d.rounded_rectangle([8, 7, W - 9, 49], radius=3, fill=safe(shade(dark, 0.6)))
    d.rectangle([12, 10, W - 13, 46], fill=safe((164, 188, 112)))
    # the screen: a diamond of four blocks under the cursor
    cx, cy, s = W // 2, 28, 9
    for kind, (dx, dy) in zip(('water', 'water', 'fire', 'water'), ((-s, 0), (0, -s), (s, 0), (0, s))):
        col = symbols.symbol_colours(COLOURS[kind], shade(COLOURS[kind], 0.4), lighten(COLOURS[kind], 0.6))
        symbols.draw(img, (cx + dx - 5, cy + dy - 5, cx + dx + 5, cy + dy + 5), kind, col)
    frame = safe((250, 220, 60))
    d.polygon([(cx - s - 7, cy), (cx, cy - s - 7), (cx + s + 7, cy), (cx, cy + s + 7)], outline=frame)
    # the arrow keys
    px, py = 20, 66
    d.rectangle([px - 10, py - 3, px + 10, py + 3], fill=safe(dark))
    d.rectangle([px - 3, py - 10, px + 3, py + 10], fill=safe(dark))
    light = safe((230, 236, 250))
    for (ax, ay), tri in (((px, py - 7), ((0, -3), (-2, 0), (2, 0))), ((px, py + 7), ((0, 3), (-2, 0), (2, 0))),
                          ((px - 7, py), ((-3, 0), (0, -2), (0, 2))), ((px + 7, py), ((3, 0), (0, -2), (0, 2)))):
        d.polygon([(ax + a, ay + b) for a, b in tri], fill=light)
    # A and S, each with the way it turns the diamond
    for letter, (bx, by), (ix, iy), clockwise in (('A', (47, 73), (37, 63), False), ('S', (64, 63), (71, 55), True)):
        d.ellipse([bx - 7, by - 7, bx + 7, by + 7], fill=safe((240, 80, 70)), outline=safe(dark))
        lettering.draw(img, (bx - 5, by - 5, bx + 6, by + 6), letter, (255, 255, 255), None)
        turn_icon(d, ix, iy, clockwise, light)
    # the speaker grille where the host stands in front of it
    for k in range(4):
        d.line([54 + 4 * k, 92, 50 + 4 * k, 104], fill=safe(dark))


def turn_icon(d, cx, cy, clockwise, ink):
    """A circling arrow, three quarters round, its head showing the way it turns."""
    r = 4
    d.arc([cx - r, cy - r, cx + r, cy + r], 300, 210, fill=ink, width=1)
    # the head sits at the open end it turns towards, pointing on round the circle
    at = math.radians(210 if clockwise else 300)
    ex, ey = cx + r * math.cos(at), cy + r * math.sin(at)
    way = at + (math.pi / 2 if clockwise else -math.pi / 2)
    ux, uy = math.cos(way), math.sin(way)
    tip = (ex + 3 * ux, ey + 3 * uy)
    d.polygon([tip, (ex - 2 * uy, ey + 2 * ux), (ex + 2 * uy, ey - 2 * ux)], fill=ink)


ART = {'window': window_picture, 'face': face_strip, 'page': lesson_page, 'screen': screen, 'handheld': handheld}


def draw(ctx):
    ART[ctx.get('art_part')](ctx)
