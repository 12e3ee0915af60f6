"""The gauge of Rera To the Sky: the bar the wind pushes the pointer along, the pointer,
and the lock key that shows once the pointer may be locked.

The gauge is drawn at x 6 of the view and the pointer's tip at x 80 + its offset, so the
bar's centre is its column 74; a landing holds within 10 pixels of it, the green zone.
"""
import math
import random

from PIL import Image, ImageDraw

import figures
import scenes
from palette import MAGENTA, lighten, paste_keyed, shade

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


# ---- Rera herself, her launchers and her landings ----------------------------------------
# Rera: a red ribbon in yellow hair and a coral dress, as her portraits show her.
HAIR = (250, 200, 90)
DRESS = (250, 140, 110)
RIBBON = (220, 40, 60)
SKIN = (250, 214, 180)
INK = (60, 36, 40)
BRASS = (222, 176, 70)
STEEL = (150, 160, 178)
WOOD = (150, 96, 52)


def _clear(ctx):
    if ctx.keyed:
        ImageDraw.Draw(ctx.img).rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)


def skydiver(w, h, k, mood='glad'):
    """Rera falling face down towards the viewer, arms and legs spread, her hair and ribbon
    blown up by the fall; k makes the limbs flutter. A picture of w x h on magenta."""
    img = Image.new('RGB', (w, h), MAGENTA)
    d = ImageDraw.Draw(img)
    u = min(w, h) / 32.0
    cx = w / 2
    f = 1 if k % 2 else 0
    # limbs first, the body over them
    d.line([cx - 4 * u, 15 * u, cx - 13 * u, (7 - f) * u], fill=SKIN, width=max(1, int(3 * u)))
    d.line([cx + 4 * u, 15 * u, cx + 13 * u, (7 + f) * u], fill=SKIN, width=max(1, int(3 * u)))
    d.line([cx - 3 * u, 23 * u, cx - 9 * u, (30 - f) * u], fill=SKIN, width=max(1, int(3 * u)))
    d.line([cx + 3 * u, 23 * u, cx + 9 * u, (30 + f) * u], fill=SKIN, width=max(1, int(3 * u)))
    d.rectangle([cx - 11 * u, (29 - f) * u, cx - 7 * u, (31 - f) * u], fill=RIBBON)
    d.rectangle([cx + 7 * u, (29 + f) * u, cx + 11 * u, (31 + f) * u], fill=RIBBON)
    d.polygon([(cx - 5 * u, 14 * u), (cx + 5 * u, 14 * u), (cx + 7 * u, 25 * u), (cx - 7 * u, 25 * u)],
              fill=DRESS, outline=shade(DRESS, 0.6))
    # hair streaming up, the ribbon's bow on top
    for j, dx in enumerate((-5, -2, 2, 5)):
        d.line([cx + dx * u, 8 * u, cx + (dx + (f if j % 2 else -f)) * u, 1 * u], fill=HAIR, width=max(1, int(2 * u)))
    d.ellipse([cx - 5 * u, 4 * u, cx + 5 * u, 14 * u], fill=SKIN, outline=shade(SKIN, 0.7))
    d.chord([cx - 5 * u, 3 * u, cx + 5 * u, 11 * u], 180, 360, fill=HAIR)
    d.polygon([(cx - 4 * u, 2 * u), (cx, 4 * u), (cx - 4 * u, 6 * u)], fill=RIBBON)
    d.polygon([(cx + 4 * u, 2 * u), (cx, 4 * u), (cx + 4 * u, 6 * u)], fill=RIBBON)
    # the face: open eyes and a cheer, or squeezed eyes and a worried mouth
    ey = 9 * u
    if mood == 'glad':
        d.point([(cx - 2 * u, ey), (cx + 2 * u, ey)], fill=INK)
        d.arc([cx - 2 * u, 9 * u, cx + 2 * u, 12 * u], 0, 180, fill=INK)
    else:
        d.line([cx - 3 * u, ey, cx - 1 * u, ey], fill=INK)
        d.line([cx + 1 * u, ey, cx + 3 * u, ey], fill=INK)
        d.ellipse([cx - 1 * u, 10 * u, cx + 1 * u, 12 * u], fill=INK)
    return img


def _paste(ctx, pic, box, angle=0):
    if angle:
        pic = pic.rotate(angle, fillcolor=MAGENTA)
    paste_keyed(ctx.img, pic, (box[0], box[1]))


def fall(ctx):
    """Rera's fall strips: spread out and fluttering in the cycles; in the intro she turns
    over from the launch into the spread, and the transitions roll her once round. The
    later cycles, nearer the ground, squeeze her eyes shut."""
    _clear(ctx)
    path = ctx.row.path
    late = any(('cycle%d' % n) in path for n in (6, 7, 8))
    for i, box in enumerate(ctx.boxes):
        w, h = box[2] - box[0], box[3] - box[1]
        pic = skydiver(w, h, i, 'worried' if late else 'glad')
        if 'intro' in path:
            angle = 180 * (1 - i / max(1, ctx.n - 1))
        elif 'transition' in path:
            angle = 360 * i / ctx.n
        else:
            angle = 0
        _paste(ctx, pic, box, angle)


def miss(ctx):
    """A missed landing: Rera stuck head first in the grass, a puff of earth rising, then
    her legs kicking in the air."""
    _clear(ctx)
    cycle = 'cycle' in ctx.row.path
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        cx = (x0 + x1) // 2
        ground = y1 - 6
        sink = 0 if cycle else max(0, 6 - i)
        kick = (i % 2) * 2 if cycle else 0
        # the dress upside down, the legs up, the shoes' ribbons
        d.polygon([(cx - 4, ground - 2 - sink), (cx + 4, ground - 2 - sink), (cx + 3, ground - 12 - sink),
                   (cx - 3, ground - 12 - sink)], fill=DRESS, outline=shade(DRESS, 0.6))
        top = ground - 26 - sink
        d.line([cx - 2, ground - 12 - sink, cx - 4 - kick, top + kick], fill=SKIN, width=2)
        d.line([cx + 2, ground - 12 - sink, cx + 4 + 2 - kick, top + 2 - kick], fill=SKIN, width=2)
        d.rectangle([cx - 6 - kick, top - 1 + kick, cx - 3 - kick, top + 1 + kick], fill=RIBBON)
        d.rectangle([cx + 3 + 2 - kick, top + 1 - kick, cx + 6 + 2 - kick, top + 3 - kick], fill=RIBBON)
        # the grass she went into, and the earth thrown up
        d.rectangle([x0, ground - 1, x1 - 1, y1 - 1], fill=(90, 150, 60))
        d.line([x0, ground - 1, x1 - 1, ground - 1], fill=(60, 110, 40))
        d.ellipse([cx - 3, ground - 3, cx + 3, ground + 1], fill=HAIR)
        if not cycle and i < 6:
            r = 2 + i
            d.ellipse([cx - r, ground - 4 - r, cx + r, ground - 4 + r // 2], outline=(170, 130, 90))
        if cycle and i % 3 == 0:
            d.point([(cx - 6, top + 6), (cx + 6, top + 4)], fill=(250, 250, 250))


def spring(ctx):
    """Easy's launcher: a big coil spring on its base with Rera standing on its plate. The
    wind-up presses it down; from picture 20 it lets go, throwing her out of the top."""
    _clear(ctx)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        w = x1 - x0
        base = y1 - 4
        if i <= 20:
            squeeze = i / 20.0
        else:
            squeeze = max(-0.4, 1 - (i - 20) / 3.0) if i < 26 else -0.4 + min(0.4, (i - 26) / 18.0 * 0.4)
        length = int(30 - 16 * squeeze)
        plate = base - length
        d.rectangle([x0 + 1, base, x1 - 2, y1 - 1], fill=STEEL, outline=shade(STEEL, 0.5))
        coils = 6
        for k in range(coils):
            ya = base - k * length / coils
            yb = base - (k + 0.5) * length / coils
            d.line([x0 + 3, ya, x1 - 4, yb], fill=shade(STEEL, 0.6), width=2)
            d.line([x1 - 4, yb, x0 + 3, base - (k + 1) * length / coils], fill=STEEL, width=2)
        d.rectangle([x0 + 1, plate - 2, x1 - 2, plate], fill=RIBBON, outline=shade(RIBBON, 0.5))
        # Rera on the plate until she is thrown: crouching more as it presses down
        if i <= 21:
            crouch = int(4 * squeeze)
            feet = plate - 3
            head = feet - 20 + crouch
            cx = x0 + w // 2
            d.line([cx - 2, feet, cx - 1, feet - 6 + crouch // 2], fill=SKIN, width=2)
            d.line([cx + 2, feet, cx + 1, feet - 6 + crouch // 2], fill=SKIN, width=2)
            d.polygon([(cx - 4, feet - 5 + crouch // 2), (cx + 4, feet - 5 + crouch // 2), (cx + 2, head + 7),
                       (cx - 2, head + 7)], fill=DRESS)
            d.ellipse([cx - 3, head, cx + 3, head + 7], fill=SKIN)
            d.chord([cx - 3, head - 1, cx + 3, head + 5], 180, 360, fill=HAIR)
            d.rectangle([cx - 3, head - 2, cx + 3, head - 1], fill=RIBBON)
        elif i < 30:
            # her shoes leaving the top of the picture
            y = y0 + max(0, 18 - (i - 21) * 6)
            d.rectangle([x0 + 5, y, x0 + 7, y + 2], fill=RIBBON)
            d.rectangle([x0 + 9, y + 1, x0 + 11, y + 3], fill=RIBBON)


def cannon(ctx):
    """Normal's launcher: a bright brass cannon on a wooden carriage with Rera's head and
    ribbon out of its muzzle. The wind-up raises the barrel and burns the fuse down to
    picture 18, held while the target shows; from picture 20, with the bang, it fires: a
    flash, the recoil, and a puff of smoke that drifts away."""
    _clear(ctx)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        firing = i - 20
        recoil = 0 if firing < 0 else max(0, 5 - abs(firing - 2))
        angle = math.radians(30 + 15 * min(1.0, i / 17.0))
        px, py = x0 + 24 - recoil, y1 - 22
        length, half = 40, 8
        ux, uy = math.cos(angle), -math.sin(angle)
        nx, ny = -uy, ux
        mx, my = px + ux * length, py + uy * length
        barrel = [(px - nx * half, py - ny * half), (mx - nx * (half - 2), my - ny * (half - 2)),
                  (mx + nx * (half - 2), my + ny * (half - 2)), (px + nx * half, py + ny * half)]
        d.polygon(barrel, fill=BRASS, outline=shade(BRASS, 0.45))
        # the highlight along its top and the bands
        d.line([px - nx * (half - 2), py - ny * (half - 2), mx - nx * (half - 4), my - ny * (half - 4)],
               fill=lighten(BRASS, 0.5))
        for t in (0.3, 0.7, 0.97):
            bx, by = px + ux * length * t, py + uy * length * t
            d.line([bx - nx * (half + 1), by - ny * (half + 1), bx + nx * (half + 1), by + ny * (half + 1)],
                   fill=shade(BRASS, 0.55), width=2)
        # Rera peeking out, until the shot
        if firing < 0:
            hx, hy = mx + ux * 2, my + uy * 2
            d.ellipse([hx - 5, hy - 5, hx + 5, hy + 5], fill=SKIN, outline=shade(SKIN, 0.7))
            d.chord([hx - 5, hy - 6, hx + 5, hy + 2], 180, 360, fill=HAIR)
            d.polygon([(hx - 4, hy - 8), (hx, hy - 5), (hx - 4, hy - 3)], fill=RIBBON)
            d.polygon([(hx + 4, hy - 8), (hx, hy - 5), (hx + 4, hy - 3)], fill=RIBBON)
            d.point([(hx - 2, hy), (hx + 2, hy)], fill=INK)
        # the carriage and its wheel
        d.polygon([(x0 + 8 - recoil, y1 - 12), (x0 + 40 - recoil, y1 - 12), (x0 + 34 - recoil, y1 - 24),
                   (x0 + 16 - recoil, y1 - 26)], fill=WOOD, outline=shade(WOOD, 0.5))
        wx, wy = x0 + 24 - recoil, y1 - 11
        d.ellipse([wx - 10, wy - 10, wx + 10, wy + 10], fill=shade(WOOD, 0.8), outline=shade(WOOD, 0.4), width=2)
        for a in range(0, 180, 45):
            r = math.radians(a + i * 20 * (1 if recoil else 0))
            d.line([wx - 9 * math.cos(r), wy - 9 * math.sin(r), wx + 9 * math.cos(r), wy + 9 * math.sin(r)],
                   fill=shade(WOOD, 0.5))
        d.ellipse([wx - 2, wy - 2, wx + 2, wy + 2], fill=BRASS)
        # the fuse burning down during the wind-up
        if firing < 0:
            fx, fy = px - ux * 4 + nx * 6, py - uy * 4 + ny * 6
            d.line([fx, fy, fx - 4, fy + 5 - i // 6], fill=INK)
            spark = (255, 240, 120) if i % 2 else (255, 160, 40)
            d.ellipse([fx - 6, fy + 2 - i // 6, fx - 2, fy + 6 - i // 6], fill=spark)
        # the shot: a flash at the muzzle, then smoke rings drifting up and fading
        if 0 <= firing < 3:
            r = 6 + 4 * firing
            d.ellipse([mx - r, my - r, mx + r, my + r], fill=(255, 240, 150), outline=(255, 170, 50))
        if firing >= 2:
            for j in range(3):
                t = firing - 2 - j * 2
                if 0 <= t < 10:
                    r = 3 + t
                    sx, sy = mx + ux * (4 + 2 * t) + j * 3, my + uy * (4 + 2 * t) - t
                    grey = int(200 + 5 * t)
                    d.ellipse([sx - r, sy - r, sx + r, sy + r], fill=(grey, grey, grey))


def rocket(ctx):
    """Hard's launcher: a tall red rocket on its pad with Rera riding its nose, a gantry
    beside it. The wind-up counts down with the pad's lamps to picture 4, held while the
    target shows; from picture 5 the engine lights and the rocket climbs out of the top of
    the picture in a column of smoke."""
    _clear(ctx)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        cx = x0 + 32
        lift = 0 if i < 7 else (i - 7) ** 2
        pad = y1 - 6
        # the pad and its countdown lamps
        d.rectangle([x0 + 6, pad, x1 - 7, y1 - 1], fill=STEEL, outline=shade(STEEL, 0.5))
        for k in range(4):
            on = i >= 4 or k < i
            d.ellipse([x0 + 10 + k * 12, pad + 1, x0 + 14 + k * 12, pad + 5],
                      fill=(90, 230, 90) if on else (60, 70, 60))
        # the gantry
        d.rectangle([x1 - 14, y0 + 30, x1 - 10, pad], fill=shade(STEEL, 0.7))
        for y in range(y0 + 32, pad, 8):
            d.line([x1 - 14, y, x1 - 10, y + 8], fill=shade(STEEL, 0.5))
        # the exhaust under the rocket
        base = pad - 6 - lift
        if i >= 5:
            flame = 6 + (i % 3) * 2 + min(14, (i - 5) * 2)
            d.polygon([(cx - 5, base), (cx + 5, base), (cx, base + flame)], fill=(255, 200, 60))
            d.polygon([(cx - 2, base), (cx + 2, base), (cx, base + flame * 2 // 3)], fill=(255, 250, 200))
            for k in range(min(6, i - 4)):
                r = 5 + k * 2
                sx = cx + (-1) ** k * (4 + k * 3)
                d.ellipse([sx - r, pad - r, sx + r, pad + r // 2], fill=(235, 235, 235), outline=(200, 200, 205))
        top = base - 52
        if top + 60 > y0:
            d.polygon([(cx - 8, base), (cx + 8, base), (cx + 8, top + 16), (cx, top + 4), (cx - 8, top + 16)],
                      fill=(220, 60, 50), outline=(120, 30, 30))
            d.line([cx - 6, top + 18, cx - 6, base - 2], fill=(250, 130, 110))
            d.polygon([(cx - 8, base), (cx - 14, base + 4), (cx - 8, base - 12)], fill=STEEL)
            d.polygon([(cx + 8, base), (cx + 14, base + 4), (cx + 8, base - 12)], fill=STEEL)
            d.ellipse([cx - 3, top + 22, cx + 3, top + 28], fill=(150, 210, 250), outline=(60, 60, 80))
            # Rera astride the nose, holding on
            hy = top - 4
            d.polygon([(cx - 4, hy + 8), (cx + 4, hy + 8), (cx + 3, hy + 3), (cx - 3, hy + 3)], fill=DRESS)
            d.ellipse([cx - 3, hy - 4, cx + 3, hy + 3], fill=SKIN)
            d.chord([cx - 3, hy - 5, cx + 3, hy + 1], 180, 360, fill=HAIR)
            d.rectangle([cx - 3, hy - 6, cx + 3, hy - 5], fill=RIBBON)
            d.line([cx - 3, hy + 5, cx - 8, hy + (0 if i >= 5 else 4)], fill=SKIN, width=2)


def landing_ground(img, box, seed=0):
    """Where the Normal throw comes down: the meadow below the sky with its big round tree
    on the right, whose crown catches a good landing."""
    start_ground(img, box)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    tx, ty = x0 + 110, y0 + 96
    d.rectangle([tx - 4, ty - 30, tx + 4, ty + 6], fill=WOOD, outline=shade(WOOD, 0.5))
    for dx, dy, r in ((-14, -40, 16), (12, -42, 16), (0, -56, 18), (0, -36, 20)):
        d.ellipse([tx + dx - r, ty + dy - r, tx + dx + r, ty + dy + r], fill=(60, 140, 60), outline=(40, 100, 40))
    for dx, dy in ((-8, -50), (10, -46), (2, -62), (-16, -36)):
        d.ellipse([tx + dx - 2, ty + dy - 2, tx + dx + 2, ty + dy + 2], fill=(220, 60, 60))


def crash(ctx):
    """Normal's missed landing, over the whole view: Rera drops past the tree, hits the
    meadow in a cloud of dust, and sits up dazed with stars going round her head."""
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        landing_ground(ctx.img, box)
        d = ImageDraw.Draw(ctx.img)
        gx, gy = x0 + 50, y0 + 100
        if i <= 4:
            y = y0 + 4 + i * 20
            pic = skydiver(24, 24, i, 'worried')
            paste_keyed(ctx.img, pic, (gx - 12, y))
            for k in range(3):
                d.line([gx - 8 + k * 8, y - 10, gx - 8 + k * 8, y - 2], fill=(250, 250, 250))
        else:
            # Rera sitting in the dent she made
            d.ellipse([gx - 16, gy - 2, gx + 16, gy + 6], fill=(110, 80, 50))
            if i >= 9:
                d.polygon([(gx - 7, gy + 2), (gx + 7, gy + 2), (gx + 4, gy - 9), (gx - 4, gy - 9)], fill=DRESS)
                d.line([gx - 4, gy + 2, gx - 11, gy + 4], fill=SKIN, width=3)
                d.line([gx + 4, gy + 2, gx + 11, gy + 4], fill=SKIN, width=3)
                d.ellipse([gx - 6, gy - 20, gx + 6, gy - 8], fill=SKIN, outline=shade(SKIN, 0.7))
                d.chord([gx - 6, gy - 22, gx + 6, gy - 12], 180, 360, fill=HAIR)
                d.polygon([(gx - 5, gy - 25), (gx, gy - 21), (gx - 5, gy - 18)], fill=RIBBON)
                d.polygon([(gx + 5, gy - 25), (gx, gy - 21), (gx + 5, gy - 18)], fill=RIBBON)
                # swirly eyes
                for ex in (gx - 3, gx + 3):
                    d.arc([ex - 2, gy - 16, ex + 1, gy - 13], 0, 300, fill=INK)
                for k in range(3):
                    a = (i * 40 + k * 120) * math.pi / 180
                    sx, sy = gx + 11 * math.cos(a), gy - 26 + 3 * math.sin(a)
                    d.polygon([(sx, sy - 3), (sx + 1, sy - 1), (sx + 3, sy), (sx + 1, sy + 1), (sx, sy + 3),
                               (sx - 1, sy + 1), (sx - 3, sy), (sx - 1, sy - 1)], fill=(255, 230, 80))
            # the dust of the impact, widest at once and settling
            if i <= 11:
                spread = 1.0 - (i - 5) / 7.0
                for k in range(5):
                    r = int(8 + 10 * spread + k)
                    cx = gx + (k - 2) * int(10 * spread + 4)
                    shade_ = int(190 + 10 * (1 - spread))
                    d.ellipse([cx - r, gy - r - 4, cx + r, gy + 4], fill=(shade_, shade_ - 20, shade_ - 50))


def tree_background(ctx):
    landing_ground(ctx.img, (0, 0, ctx.w, ctx.h))


SYMBOLS.update({'rera_fall': fall, 'rera_miss': miss, 'rera_spring': spring, 'rera_cannon': cannon,
                'rera_rocket': rocket, 'rera_crash': crash, 'rera_tree': tree_background})


# ---- the ground the throws start from, and the Easy and Hard landings -------------------
START_SEED = 7


def start_ground(img, box):
    """The meadow the launchers stand on, the same under every landing drawn over it."""
    scenes.paint(img, box, 'field', seed=START_SEED)


def start_background(ctx):
    start_ground(ctx.img, (0, 0, ctx.w, ctx.h))


def bed_patch(ctx):
    """The piece of the meadow under the Easy landing's bed, drawn at 103, 72 of the view:
    the start picture from there on, so the bed stands on the same grass."""
    full = Image.new('RGB', (160, 120))
    start_ground(full, (0, 0, 160, 120))
    ctx.img.paste(full.crop((103, 72, 160, 120)), (0, 0))
    ctx.img.paste(full.crop((103, 119, 160, 120)).resize((57, ctx.h - 48)), (0, 48))
    ctx.img.paste(full.crop((159, 72, 160, 120)).resize((ctx.w - 57, 48)), (57, 0))
    ctx.img.paste(full.getpixel((159, 119)), (57, 48, ctx.w, ctx.h))


def _mini_rera(d, cx, feet, pose='stand', squash=0):
    """Rera about 14 pixels tall, her feet at feet: standing, arms up, or sitting."""
    top = feet - 14 + squash
    if pose == 'sit':
        d.line([cx - 4, feet, cx + 4, feet], fill=SKIN, width=2)
    else:
        d.line([cx - 1, feet, cx - 2, feet - 4], fill=SKIN)
        d.line([cx + 1, feet, cx + 2, feet - 4], fill=SKIN)
    d.polygon([(cx - 3, feet - 3 + (2 if pose == 'sit' else 0)), (cx + 3, feet - 3 + (2 if pose == 'sit' else 0)),
               (cx + 2, top + 7), (cx - 2, top + 7)], fill=DRESS)
    arm = top + (1 if pose in ('up', 'sit') else 9)
    d.line([cx - 2, top + 8, cx - 5, arm], fill=SKIN)
    d.line([cx + 2, top + 8, cx + 5, arm], fill=SKIN)
    d.ellipse([cx - 3, top + 1, cx + 3, top + 7], fill=SKIN)
    d.chord([cx - 3, top, cx + 3, top + 5], 180, 360, fill=HAIR)
    d.rectangle([cx - 2, top - 1, cx + 2, top], fill=RIBBON)


def bounce_bed(ctx):
    """The Easy landing: a springy bed on the meadow. Rera drops onto it (1 to 4), sinks in
    (5), bounces (7 to 13), comes down (14) and sits up with her arms raised (15)."""
    _clear(ctx)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        cx = x0 + 16
        sink = {1: 0, 2: 1, 3: 2, 4: 3, 5: 4, 14: 2}.get(i, 0)
        top = y1 - 12 + sink
        # the legs, the mattress and the pillow
        d.rectangle([x0 + 3, y1 - 8, x0 + 5, y1 - 1], fill=WOOD)
        d.rectangle([x1 - 6, y1 - 8, x1 - 4, y1 - 1], fill=WOOD)
        d.rectangle([x0 + 2, y1 - 9, x1 - 3, y1 - 6], fill=shade(WOOD, 0.8))
        d.chord([x0 + 2, top - 2, x1 - 3, y1 - 6], 180, 360, fill=(120, 170, 240), outline=(60, 100, 180))
        d.rectangle([x0 + 2, top + 1, x1 - 3, y1 - 6], fill=(120, 170, 240))
        d.ellipse([x0 + 3, top - 3, x0 + 10, top + 1], fill=(250, 250, 250), outline=(190, 190, 200))
        if i == 0:
            continue
        if 1 <= i <= 4:
            feet = y0 + 6 + i * 4
            _mini_rera(d, cx, min(feet, top), 'up')
        elif i == 5 or i == 6:
            _mini_rera(d, cx, top + 1, 'up', squash=2)
        elif 7 <= i <= 13:
            h = int(10 * math.sin(math.pi * (i - 7) / 6.0))
            _mini_rera(d, cx, top - h, 'up')
        elif i == 14:
            _mini_rera(d, cx, top + 1, 'stand', squash=1)
        else:
            _mini_rera(d, cx + 2, top + 1, 'sit')
            d.point([(cx - 7, y0 + 6), (cx + 9, y0 + 4), (cx + 11, y0 + 9)], fill=(255, 240, 120))


def megapillow(ctx):
    """The Hard landing: a giant pillow on the meadow. Rera drops into it, feathers burst
    out, and she sits up on it waving."""
    _clear(ctx)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        dent = (0, 6, 12, 8, 5, 3)[i]
        d.rounded_rectangle([x0 + 24, y1 - 40, x1 - 24, y1 - 4], radius=14, fill=(250, 248, 240),
                            outline=(190, 186, 200), width=2)
        d.polygon([(x0 + 60, y1 - 40), (x0 + 80, y1 - 40 + dent), (x0 + 100, y1 - 40)], fill=(230, 228, 222))
        for k in range(4):
            d.line([x0 + 34 + k * 28, y1 - 30, x0 + 40 + k * 28, y1 - 14], fill=(220, 216, 226))
        if i == 1:
            pic = skydiver(24, 24, 0, 'glad')
            paste_keyed(ctx.img, pic, (x0 + 68, y1 - 58))
        elif i >= 2:
            _mini_rera(d, x0 + 80, y1 - 36 + dent, 'up' if i % 2 else 'sit')
        # the feathers flying up and drifting down
        if i >= 2:
            for k in range(6):
                fx = x0 + 40 + k * 16
                fy = y0 + 4 + ((k * 7 + i * 9) % 30)
                d.line([fx, fy, fx + 4, fy + 2], fill=(250, 250, 250), width=2)
                d.point([fx + 1, fy], fill=(200, 200, 210))


def sky_open(ctx):
    """The Hard miss, at the top of the view: the sky over the meadow cracks open into a
    dark starry rift, wider in every picture, for the meteorite to drop out of."""
    full = Image.new('RGB', (160, 120))
    start_ground(full, (0, 0, 160, 120))
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        ctx.img.paste(full.crop((0, 0, 160, 50)), (x0, y0))
        if i == 0:
            continue
        d = ImageDraw.Draw(ctx.img)
        cx, cy = x0 + 80, y0 + 16
        w, h = 6 + i * 7, 2 + i * 2
        d.ellipse([cx - w - 2, cy - h - 2, cx + w + 2, cy + h + 2], fill=(170, 120, 220))
        d.ellipse([cx - w, cy - h, cx + w, cy + h], fill=(20, 10, 40))
        for k in range(i):
            sx = cx - w + 4 + (k * 13) % max(1, 2 * w - 6)
            sy = cy - h // 2 + (k * 5) % max(1, h)
            d.point([sx, sy], fill=(255, 255, 220))


def meteorite(ctx):
    """The rock that drops out of the rift after a Hard miss: it falls burning to the
    ground (0 to 13), lands with a flash (14 to 17) and lies smoking (18 to 27)."""
    _clear(ctx)
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        cx = x0 + 15
        if i <= 13:
            cy = y0 + 14 + i * 4
            d.polygon([(cx - 6, cy - 2), (cx, cy - 14 - i % 2 * 2), (cx + 6, cy - 2)], fill=(255, 170, 40))
            d.polygon([(cx - 3, cy - 2), (cx, cy - 9), (cx + 3, cy - 2)], fill=(255, 240, 150))
        else:
            cy = y1 - 10
        if 14 <= i <= 17:
            r = 6 + (i - 14) * 3
            d.ellipse([cx - r, cy - r, cx + r, cy + r // 2], fill=(255, 240, 160), outline=(255, 160, 60))
        d.ellipse([cx - 7, cy - 6, cx + 7, cy + 6], fill=(120, 100, 90), outline=(60, 50, 46))
        d.ellipse([cx - 3, cy - 3, cx, cy], fill=(90, 76, 70))
        if i >= 18:
            for k in range(3):
                sy = cy - 10 - k * 8 - (i % 4)
                d.ellipse([cx - 3 + k, sy - 3, cx + 3 + k, sy + 3], fill=(200, 200, 205))


SYMBOLS.update({'rera_start': start_background, 'rera_bed_patch': bed_patch, 'rera_bounce_bed': bounce_bed,
                'rera_megapillow': megapillow, 'rera_sky_open': sky_open, 'rera_meteorite': meteorite})


# ---- the sky she falls through -----------------------------------------------------------
# The layers scroll up past her as she falls: from the dark top of a Hard throw
# (background_part1) through the high sky (loop1), a bank of clouds (part2), the open sky
# (loop2) down to the meadow (part3, whose last 120 rows are the start picture). Each layer's edges meet
# the colours of the one before and after it, and the loops wrap from bottom to top.
SPACE = (14, 16, 48)
HIGH = (34, 66, 160)
MID = (84, 146, 226)


def _gradient(img, stops):
    """Rows of img in colours between stops [(row, colour)]."""
    d = ImageDraw.Draw(img)
    w, h = img.size
    for y in range(h):
        for (ya, ca), (yb, cb) in zip(stops, stops[1:]):
            if ya <= y <= yb:
                t = (y - ya) / max(1, yb - ya)
                d.line([0, y, w - 1, y], fill=tuple(int(a + (b - a) * t) for a, b in zip(ca, cb)))
                break


def _puff(d, cx, cy, r, colour, edge, h=None):
    """A cloud of three round puffs on a flat base; drawn again a loop's height lower and
    higher so a looping layer wraps."""
    for dy in ((0,) if h is None else (-h, 0, h)):
        y = cy + dy
        d.ellipse([cx - r, y - r // 2, cx + r, y + r // 2], fill=colour, outline=edge)
        d.ellipse([cx - r // 2 - r // 3, y - r, cx + r // 3, y + r // 4], fill=colour)
        d.ellipse([cx - r // 6, y - r * 3 // 4, cx + r * 2 // 3, y + r // 4], fill=colour)


def _streaks(d, w, h, seed, colour, n=10):
    """Thin upward streaks of the wind rushing past, wrapping top to bottom."""
    rnd = random.Random(seed)
    for _ in range(n):
        x = rnd.randrange(2, w - 2)
        y = rnd.randrange(0, h)
        ln = rnd.randint(10, 24)
        for dy in (-h, 0):
            d.line([x, y + dy, x, y + dy + ln], fill=colour)


def sky_part1(ctx):
    _gradient(ctx.img, [(0, SPACE), (150, mix_(SPACE, HIGH, 0.6)), (ctx.h - 1, HIGH)])
    d = ImageDraw.Draw(ctx.img)
    rnd = random.Random(11)
    for _ in range(60):
        y = int(rnd.random() ** 2 * 180)
        d.point([rnd.randrange(ctx.w), y], fill=(255, 255, 230) if y < 90 else (180, 200, 250))
    # the curve of the land far below, lit at its rim
    d.arc([-80, 200, ctx.w + 80, 520], 200, 340, fill=(120, 170, 250), width=2)


def sky_loop1(ctx):
    ImageDraw.Draw(ctx.img).rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=HIGH)
    d = ImageDraw.Draw(ctx.img)
    for cx, cy, r in ((30, 40, 10), (120, 130, 12), (70, 210, 8)):
        _puff(d, cx, cy, r, (150, 180, 240), None, ctx.h)
    _streaks(d, ctx.w, ctx.h, 3, (90, 120, 210))


def sky_part2(ctx):
    _gradient(ctx.img, [(0, HIGH), (ctx.h - 1, MID)])
    d = ImageDraw.Draw(ctx.img)
    # the cloud bank she falls through: thin wisps, a thick white middle, wisps again
    for k, (cy, r) in enumerate(((180, 10), (240, 14), (300, 22), (340, 30), (380, 34), (420, 30), (460, 22),
                                 (520, 14), (600, 10))):
        for j in range(4):
            cx = (k * 37 + j * 52) % (ctx.w + 40) - 20
            shade_ = 255 - abs(k - 4) * 6
            _puff(d, cx, cy + (j % 2) * 8, r, (shade_, shade_, 255), None)
    _streaks(d, ctx.w, ctx.h, 5, (200, 220, 255), 20)


def sky_loop2(ctx):
    ImageDraw.Draw(ctx.img).rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MID)
    d = ImageDraw.Draw(ctx.img)
    for cx, cy, r in ((28, 30, 16), (130, 100, 20), (60, 180, 14), (150, 220, 10)):
        _puff(d, cx, cy, r, (250, 252, 255), (210, 226, 246), ctx.h)
    _streaks(d, ctx.w, ctx.h, 9, (170, 206, 246))


def sky_part3(ctx):
    """The last stretch: the open sky lightening down to the meadow of the start picture,
    which fills the last 120 rows."""
    ground = Image.new('RGB', (ctx.w, 120))
    start_ground(ground, (0, 0, ctx.w, 120))
    top_of_start = ground.getpixel((0, 0))
    _gradient(ctx.img, [(0, MID), (ctx.h - 121, top_of_start)])
    d = ImageDraw.Draw(ctx.img)
    for cx, cy, r in ((40, 60, 18), (120, 200, 16), (30, 330, 12), (130, 430, 10)):
        _puff(d, cx, cy, r, (250, 252, 255), (210, 226, 246))
    ctx.img.paste(ground, (0, ctx.h - 120))


def near_clouds(ctx):
    """Clouds rushing up close past her, down one side of the view; they wrap."""
    _clear(ctx)
    d = ImageDraw.Draw(ctx.img)
    right = 'right' in ctx.row.path
    for k, cy in enumerate((30, 110, 190)):
        cx = (ctx.w - 20 - k % 2 * 14) if right else (20 + k % 2 * 14)
        _puff(d, cx, cy, 30, (252, 252, 255), (214, 226, 246), ctx.h)


def mix_(a, b, t):
    return tuple(int(x + (y - x) * t) for x, y in zip(a, b))


SYMBOLS.update({'rera_sky1': sky_part1, 'rera_loop1': sky_loop1, 'rera_sky2': sky_part2, 'rera_loop2': sky_loop2,
                'rera_sky3': sky_part3, 'rera_near_clouds': near_clouds})


def tree_landing(ctx):
    """The Normal landing, drawn over the tree's crown: Rera caught on a branch of the
    tree, sitting on it and waving, a leaf or two drifting down."""
    _clear(ctx)
    rera = figures.character('rera')
    for i, (x0, y0, x1, y1) in enumerate(ctx.boxes):
        d = ImageDraw.Draw(ctx.img)
        # the branch out of the crown, with its own tuft of leaves
        d.line([x0 + 52, y0 + 30, x0 + 14, y0 + 36 + (1 if i % 4 == 1 else 0)], fill=shade(WOOD, 0.8), width=4)
        d.ellipse([x0 + 4, y0 + 28, x0 + 18, y0 + 40], fill=(60, 140, 60), outline=(40, 100, 40))
        figures.figure(ctx.img, (x0 + 18, y0 + 6, x0 + 46, y0 + 38), rera, 'wave', t=(i % 4) / 4.0, k=i)
        for k in range(2):
            lx = x0 + 10 + k * 30 + (i * 3) % 6
            ly = y0 + 42 + (i * 5 + k * 9) % 20
            d.ellipse([lx, ly, lx + 3, ly + 2], fill=(80, 160, 70))


SYMBOLS.update({'rera_tree_landing': tree_landing})
