"""The maker's logo, its animation and stills, and the game's own lettering.

The maker is ILVO WORKS, the studio of this game's world; its logo is its lettering with
a quill-star mark and the slogan under it. The animated logo builds the final still up
step by step, so its last frame and the still are the same picture.

The logo screen never clears what it drew before but once, and it draws each part of the
animation over the parts before it every frame. So the first part's mark, the light that
sweeps over it and the part that settles on the final still are whole pictures that
repeat what they cover; only the lettering that is uncovered from left to right is keyed,
as each of its frames shows more of the same.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import canvas
import lettering
import symbols
from palette import MAGENTA, gradient_rows, paste_keyed, safe, shade

MAKER = 'ILVO WORKS'
GAME = 'QUILLON'
SLOGAN = 'games with a warm heart'
BLUE, GOLD = (90, 170, 255), (255, 214, 90)
# where the screen puts the pieces (the logo screen's positions)
LETTERING_AT = (22, 72)
SLOGAN_AT = (67, 173)
MARK_BOX = (196, 44, 300, 148)
# the first part: the mark growing in, then the lettering over it; then the light sweeping
# across, each at the screen position the logo screen draws it
PART_ONE_MARK_BOX = (95, 56, 223, 191)
PART_ONE_LETTERS_BOX = (25, 65, 297, 175)
SWEEP_AT = (0, 72)


def big_words(img, box, text, top, bottom, outline, max_scale=6, shine=None):
    """Lettering as large as box allows, filled with a gradient from top to bottom colour,
    outlined and with a drop shadow; shine (0..1) runs a light band across it."""
    x0, y0, x1, y1 = box
    found = lettering.fit(text, x1 - x0 - 2, y1 - y0 - 2, bold=True, max_scale=max_scale, style='outline', lines=False)
    if found is None:
        return
    face, scale, _lines = found
    r = max(1, scale // 2)
    inner = lettering.render(text, face, scale, 'outline')
    m = Image.new('1', (inner.size[0] + 2 * r, inner.size[1] + 2 * r), 0)
    m.paste(inner, (r, r))
    x = x0 + (x1 - x0 - m.size[0]) // 2
    y = y0 + (y1 - y0 - m.size[1]) // 2
    ring = lettering.grow(m, r)
    img.paste(safe(shade(outline, 0.6)), (x + r, y + r), ring)
    img.paste(safe(outline), (x, y), ring)
    w, h = m.size
    grad = gradient_rows(w, h, top, bottom)
    if shine is not None:
        cx = int(-w * 0.3 + shine * w * 1.6)
        for row in range(h):
            a, b = max(0, cx - row // 2 - 3), min(w, cx - row // 2 + 3)
            if a < b:
                grad[row, a:b, :] = (255, 255, 250)
    img.paste(Image.fromarray(grad, 'RGB'), (x, y), m)


def maker_mark(img, box, t=1.0, turn=0.0):
    """The maker's mark: a quill crossing a ring, with a star at its tip; t grows it in."""
    x0, y0, x1, y1 = box
    s = min(x1 - x0, y1 - y0) * max(0.05, t)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    d = ImageDraw.Draw(img)
    r = s * 0.44
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=safe(BLUE), width=max(1, int(s * 0.06)))
    a = math.radians(-50 + turn)
    tip = (cx + math.cos(a) * r * 1.05, cy + math.sin(a) * r * 1.05)
    tail = (cx - math.cos(a) * r * 0.9, cy - math.sin(a) * r * 0.9)
    nx, ny = -math.sin(a) * s * 0.12, math.cos(a) * s * 0.12
    d.polygon([tip, (cx + nx, cy + ny), tail, (cx - nx * 0.4, cy - ny * 0.4)], fill=safe((240, 244, 255)),
              outline=safe(shade(BLUE, 0.6)))
    e = s * 0.16
    symbols.draw(img, (int(tip[0] - e), int(tip[1] - e), int(tip[0] + e), int(tip[1] + e)), 'sparkle',
                 symbols.symbol_colours(GOLD))


def background(img, box):
    """The logo's ground: deep blue, lighter where the logo stands."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    yy, xx = np.mgrid[0:h, 0:w]
    dist = np.sqrt(((xx - w * 0.5) / w) ** 2 + ((yy - h * 0.45) / h) ** 2)
    t = np.clip(dist * 1.6, 0, 1)[..., None]
    inner, outer = np.array((34, 44, 86), float), np.array((4, 6, 16), float)
    a = inner + (outer - inner) * t
    img.paste(Image.fromarray(a.astype(np.uint8), 'RGB'), (x0, y0))


def maker_lettering(img, box, shine=None):
    """The maker's name: its first word large, the second under it."""
    x0, y0, x1, y1 = box
    first, second = MAKER.split(' ', 1)
    split = y0 + (y1 - y0) * 3 // 5
    big_words(img, (x0, y0, x1, split + 1), first, (255, 255, 255), BLUE, (10, 20, 50), shine=shine)
    big_words(img, (x0, split - 1, x1, y1), second, (220, 236, 255), BLUE, (10, 20, 50), max_scale=2, shine=shine)


def slogan(img, box, words=SLOGAN):
    lettering.draw(img, box, words, (220, 228, 250), (10, 16, 40), style='shadow')


def slogan_picture(words=SLOGAN):
    """The slogan on the part of the ground it is drawn over, so the opaque picture fades in
    without a seam."""
    full = Image.new('RGB', (320, 240))
    background(full, (0, 0, 320, 240))
    part = full.crop((SLOGAN_AT[0], SLOGAN_AT[1], SLOGAN_AT[0] + 186, SLOGAN_AT[1] + 16))
    slogan(part, (0, 0, 186, 16), words)
    return part


def lettering_picture():
    part = canvas.scratch(128, 40)
    maker_lettering(part, (0, 0, 128, 40))
    return part


def part_one_letters(cut=None):
    """The first part's lettering, uncovered up to column cut (all of it for None)."""
    x0, y0, x1, y1 = PART_ONE_LETTERS_BOX
    part = canvas.scratch(x1 - x0, y1 - y0)
    maker_lettering(part, (0, 0, x1 - x0, y1 - y0))
    if cut is not None:
        a = np.asarray(part).copy()
        a[:, cut:] = MAGENTA
        part = Image.fromarray(a, 'RGB')
    return part


def part_one(img, origin):
    """The first part as it ends, on black, into a picture whose top left stands at the
    screen point origin."""
    ox, oy = origin
    mx0, my0, mx1, my1 = PART_ONE_MARK_BOX
    maker_mark(img, (mx0 - ox, my0 - oy, mx1 - ox, my1 - oy))
    paste_keyed(img, part_one_letters(), (PART_ONE_LETTERS_BOX[0] - ox, PART_ONE_LETTERS_BOX[1] - oy))


def whole_frame(img, box, draw):
    """A frame of a strip drawn whole on its own picture, so nothing spills into the
    frames beside it: draw(frame) paints the frame's picture."""
    x0, y0, x1, y1 = box
    frame = Image.new('RGB', (x1 - x0, y1 - y0), (0, 0, 0))
    draw(frame)
    img.paste(frame, (x0, y0))


def final_still(img):
    """The logo as it stays on the screen: ground, mark, lettering and slogan, each drawn
    the way the logo screen puts its pieces together."""
    background(img, (0, 0, 320, 240))
    maker_mark(img, MARK_BOX)
    paste_keyed(img, lettering_picture(), LETTERING_AT)
    img.paste(slogan_picture(), SLOGAN_AT)


def logo_look(ctx):
    shape = ctx.get('shape')
    img = ctx.img
    n = ctx.n
    if shape == 'final':
        final_still(img)
        return
    if shape == 'back':
        background(img, (0, 0, ctx.w, ctx.h))
        return
    if shape == 'maker':
        if not ctx.keyed:
            background(img, (0, 0, ctx.w, ctx.h))
        maker_lettering(img, (0, 0, ctx.w, ctx.h))
        return
    if shape == 'slogan':
        img.paste(slogan_picture(ctx.get('words', SLOGAN)), (0, 0))
        return
    if shape == 'signature':
        background(img, (0, 0, ctx.w, ctx.h))
        big_words(img, (40, 70, 280, 130), ctx.get('words', 'Quillon'), (255, 255, 255), GOLD, (40, 20, 0), 4)
        lettering.draw(img, (40, 140, 280, 170), 'made by ' + MAKER.title(), (220, 228, 250), (10, 16, 40))
        return
    if shape == 'startup':
        background(img, (0, 0, ctx.w, ctx.h))
        maker_mark(img, (110, 40, 210, 140))
        lettering.draw(img, (20, 160, 300, 190), MAKER, (220, 228, 250), (10, 16, 40), bold=True, max_scale=2)
        return
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        t = canvas.ease((i + 1) / n)
        if shape == 'emblem_in':
            # the mark grows in and turns into place, on black
            whole_frame(img, box, lambda f: maker_mark(f, (0, 0, x1 - x0, y1 - y0), t, (1 - t) * 90))
        elif shape == 'maker_in':
            # the lettering is uncovered from left to right over the mark
            paste_keyed(img, part_one_letters(int((x1 - x0) * t)), (x0, y0))
        elif shape in ('sweep', 'sweep_back'):
            # a band of light crosses the logo, and back
            u = t if shape == 'sweep' else 1 - t

            def sweep(f, u=u):
                part_one(f, SWEEP_AT)
                d = ImageDraw.Draw(f)
                w, h = f.size
                cx = int(w * u)
                for k, col in ((24, (40, 80, 160)), (12, (120, 180, 255)), (4, (250, 250, 255))):
                    d.polygon([(cx - k, 30), (cx + k, 30), (cx + k - 20, h - 30), (cx - k - 20, h - 30)],
                              fill=safe(col))
            whole_frame(img, box, sweep)
        elif shape == 'settle':
            # the ground and the lettering as the background showed them, and the mark
            # arriving: the last frame is the final still but for the slogan, which the
            # screen fades in over it
            def settle(f, t=t):
                background(f, (0, 0, 320, 240))
                paste_keyed(f, lettering_picture(), LETTERING_AT)
                maker_mark(f, MARK_BOX, t)
            whole_frame(img, box, settle)
        elif shape == 'title_grow':
            # the game's lettering drops in letter by letter, then shines
            shown = GAME[:max(1, int(math.ceil(len(GAME) * min(1.0, (i + 1) / (n * 0.6)))))]
            shine = None if len(shown) < len(GAME) else (i - n * 0.6) / max(1, n * 0.4)
            big_words(img, box, shown.ljust(len(GAME)), (255, 250, 220), GOLD, (60, 24, 0), 8, shine)
        elif shape == 'title_line':
            lettering.draw(img, box, ctx.get('words', GAME + ': TILEDUEL'), (255, 250, 230), (60, 24, 0), bold=True,
                           max_scale=2)
        elif shape == 'menu':
            # the main menu's lettering with the game's subtitle, above the menu's text
            # strip, which the picture's lowest rows leave to the descriptions
            top = y1 - 16
            big_words(img, (x0, y0, x1, top - 8), GAME, (255, 250, 220), GOLD, (60, 24, 0), 4)
            lettering.draw(img, (x0 + 4, top - 9, x1 - 4, top), ctx.get('words', 'TILEDUEL'), (220, 232, 255),
                           (0, 0, 56), lines=False)
        elif shape == 'game':
            if not ctx.keyed:
                background(img, box)
            words = ctx.get('words', GAME)
            if ctx.get('inside'):
                # a small logo on part of its picture, the rest see-through
                x, y, w, h = (int(v) for v in ctx.get('inside').split(','))
                x0, y0, x1, y1 = x0 + x, y0 + y, x0 + x + w, y0 + y + h
            h = y1 - y0
            symbols.emblem(img, (x0 + 1, y0 + 1, x0 + h - 1, y1 - 1))
            big_words(img, (x0 + h, y0, x1, y1), words, (255, 250, 220), GOLD, (60, 24, 0), 4)
