"""The blocks of the board: eight kinds told apart by colour and by the silhouette of the
mark each one carries, so that players who see red and green alike still tell them apart.

The kinds and their colours are in kinds.py; the marks differ in shape (flame, drop, tree,
nut, stone, gusts, ring, cross) on top of their colours.
"""
from PIL import ImageDraw

import symbols
from kinds import COLOURS, DARK_MARK, KINDS
from palette import MAGENTA, lighten, safe, shade


def mark_colours(kind, main=None):
    """Colours of a kind's mark drawn on its own block."""
    main = main or COLOURS[kind]
    if kind in DARK_MARK:
        ink = shade(main, 0.3)
        return symbols.symbol_colours(ink, shade(main, 0.2), lighten(main, 0.7))
    ink = lighten(main, 0.75)
    return symbols.symbol_colours(ink, shade(main, 0.45), (255, 255, 255))


def tile(img, box, kind, light=0.0, squash=0, keyed=False):
    """One block in box: its colour, a bevelled edge and its mark. light brightens it toward
    white (flashes); squash pushes the top edge down by that many pixels (landing), the
    room above showing the block's shadow."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    main = lighten(COLOURS[kind], light)
    dark, hi = shade(main, 0.5), lighten(main, 0.45)
    if squash:
        if not keyed:
            d.rectangle([x0, y0, x1 - 1, y0 + squash - 1], fill=safe(shade(COLOURS[kind], 0.25)))
        y0 += squash
    if x1 - x0 < 3 or y1 - y0 < 3:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(main))
        return
    r = max(1, min(x1 - x0, y1 - y0) // 5)
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=r, fill=safe(main), outline=safe(dark))
    d.line([x0 + r, y0 + 1, x1 - 1 - r, y0 + 1], fill=safe(hi))
    d.line([x0 + 1, y0 + r, x0 + 1, y1 - 1 - r], fill=safe(hi))
    if keyed:
        # the rounded corners stay see-through
        for cx, cy in ((x0, y0), (x1 - 1, y0), (x0, y1 - 1), (x1 - 1, y1 - 1)):
            inside = 0 <= cx < img.size[0] and 0 <= cy < img.size[1]
            if inside and img.getpixel((cx, cy)) != safe(main):
                img.putpixel((cx, cy), MAGENTA)
    m = max(2, (min(x1 - x0, y1 - y0) + 2) // 5)
    symbols.draw(img, (x0 + m, y0 + m, x1 - m, y1 - m), kind, mark_colours(kind, main))


def strip_frame(img, box, kind, motion, i, n, keyed):
    """Frame i of n of a block strip."""
    x0, y0, x1, y1 = box
    if motion == 'burst':
        # a flash, then the block shrinks away inside a widening ring
        flash = n // 3
        if i < flash:
            tile(img, box, kind, light=0.6 if i % 2 == 0 else 0.2, keyed=keyed)
            return
        t = (i - flash + 1) / (n - flash)
        w = x1 - x0
        inset = int(round(t * (w // 2)))
        if inset < w // 2:
            tile(img, (x0 + inset, y0 + inset, x1 - inset, y1 - inset), kind, light=0.3, keyed=keyed)
        r = int(round(t * (w // 2 - 1)))
        if 0 < r:
            c = (x0 + x1 - 1) / 2, (y0 + y1 - 1) / 2
            ImageDraw.Draw(img).ellipse([c[0] - r, c[1] - r, c[0] + r, c[1] + r],
                                        outline=safe(lighten(COLOURS[kind], 0.7)))
    elif motion == 'fall':
        # lift-off stretches the block a little, landing squashes it and lets it spring back
        squash = [0, 0, 0, 3, 2, 1, 0][min(i, 6)] if n >= 7 else 0
        tile(img, box, kind, light=[0.25, 0.12, 0.0, 0.0, 0.1, 0.05, 0.0][min(i, 6)], squash=squash, keyed=keyed)
    elif motion == 'rise':
        # pushed up by the press: a light sweeps up through the block, then it settles
        tile(img, box, kind, light=[0.0, 0.15, 0.3, 0.4, 0.2, 0.05][min(i, 5)], keyed=keyed)
        band = y1 - 1 - (i * (y1 - y0)) // max(1, n - 1)
        ImageDraw.Draw(img).line([x0 + 2, band, x1 - 3, band], fill=safe(lighten(COLOURS[kind], 0.8)))
    elif motion == 'glow':
        # a special block: its mark pulses
        tile(img, box, kind, light=0.35 * (1 - abs(2 * i / max(1, n - 1) - 1)), keyed=keyed)
    else:
        tile(img, box, kind, keyed=keyed)


def column(img, box, seed=0):
    """A column of blocks two wide, the covering transition's strip (it repeats upward)."""
    x0, y0, x1, y1 = box
    k = seed
    for y in range(y0, y1, 16):
        for x in range(x0, x1, 16):
            tile(img, (x, y, min(x + 16, x1), min(y + 16, y1)), KINDS[k % 7])
            k += 3
        k += 1


def cover(img, box, t, seed=0):
    """Blocks falling in to cover the screen, t from 0 (a first row) to 1 (all of it)."""
    x0, y0, x1, y1 = box
    rows = (y1 - y0) // 16 + 1
    filled = max(1, int(round(t * rows)))
    for r in range(filled):
        y = y1 - 16 * (r + 1)
        off = 8 if r % 2 else 0
        for x in range(x0 - off, x1, 16):
            tile(img, (x, y, x + 16, y + 16), KINDS[(x // 16 * 3 + r * 5 + seed) % 7], keyed=True)
