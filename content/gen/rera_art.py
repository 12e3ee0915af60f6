"""The gauge of Rera To the Sky: the bar the wind pushes the pointer along, the pointer,
and the lock key that shows once the pointer may be locked.

The gauge is drawn at x 6 of the view and the pointer's tip at x 80 + its offset, so the
bar's centre is its column 74; a landing holds within 10 pixels of it, the green zone.
"""
from PIL import ImageDraw

from palette import MAGENTA

CENTRE = 74
LAND = 10
DARK = (24, 28, 52)
GREEN = (70, 200, 90)
AMBER = (240, 180, 60)
RED = (210, 70, 60)
WHITE = (250, 250, 240)


def gauge(ctx):
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=MAGENTA)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=3, fill=DARK)
    for x in range(2, w - 2):
        off = abs(x - CENTRE)
        colour = GREEN if off <= LAND else AMBER if off <= 35 else RED
        d.line([x, 2, x, h - 3], fill=colour)
    # the target's edges and centre, and a tick every ten pixels
    for x in (CENTRE - LAND - 1, CENTRE + LAND + 1):
        d.line([x, 1, x, h - 2], fill=WHITE)
    d.line([CENTRE, 1, CENTRE, h - 2], fill=DARK)
    for x in range(CENTRE % 10, w, 10):
        if abs(x - CENTRE) > LAND + 1 and 1 < x < w - 2:
            d.point([x, 2], fill=DARK)
            d.point([x, h - 3], fill=DARK)


def pointer(ctx):
    # an arrow pointing down, its tip on the middle column
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=MAGENTA)
    mid = w // 2
    d.polygon([(0, 0), (w - 1, 0), (mid, h - 1)], fill=DARK)
    d.polygon([(2, 1), (w - 3, 1), (mid, h - 4)], fill=WHITE)


def lock_key(ctx):
    # the "q" key cap beside a padlock: the key that locks the pointer now
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    d.rounded_rectangle([0, 0, 14, 14], radius=3, fill=DARK)
    d.rounded_rectangle([1, 1, 13, 12], radius=2, fill=WHITE)
    # the letter Q
    d.ellipse([4, 3, 10, 10], outline=DARK, width=2)
    d.line([8, 9, 11, 12], fill=DARK, width=2)
    # the padlock
    d.arc([18, 1, 26, 10], 180, 360, fill=DARK, width=3)
    d.rounded_rectangle([16, 6, 28, 14], radius=2, fill=AMBER, outline=DARK)
    d.rectangle([21, 9, 23, 11], fill=DARK)


SYMBOLS = {'rera_gauge': gauge, 'rera_pointer': pointer, 'rera_lock_key': lock_key}
