"""Scenes: the places behind the screens, painted from layers (sky, far and near ground,
things of the place) into any box. Behind the boards a scene is dark and quiet, so that
blocks stand out; a scrolling scene moves its layers with the frame.
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw

import canvas
import hud
import lettering
import symbols
import worldmap_art
from blocks import tile
from kinds import KINDS
from palette import MAGENTA, WORLDS, lighten, mix, safe, shade

# Each place: sky top, sky bottom, far layer, near layer, and what stands in it.
PLACES = {
    'meadow': ((110, 170, 230), (200, 230, 240), (90, 150, 80), (60, 120, 50), 'trees'),
    'volcano': ((60, 16, 16), (200, 90, 40), (90, 40, 30), (50, 24, 20), 'peaks'),
    'sea': ((60, 120, 200), (170, 220, 240), (40, 110, 180), (20, 70, 140), 'waves'),
    'forest': ((70, 120, 90), (150, 200, 150), (30, 90, 40), (20, 60, 28), 'pines'),
    'city': ((40, 44, 70), (110, 120, 150), (70, 76, 96), (44, 48, 64), 'towers'),
    'canyon': ((200, 140, 80), (250, 210, 150), (170, 100, 50), (120, 70, 36), 'mesas'),
    'sky': ((70, 140, 230), (200, 230, 255), (240, 246, 255), (220, 232, 250), 'clouds'),
    'void': ((10, 4, 24), (60, 30, 90), (40, 20, 70), (24, 10, 44), 'stars'),
    'night': ((8, 10, 30), (40, 50, 100), (24, 30, 60), (14, 18, 40), 'stars'),
    'dawn': ((60, 50, 120), (250, 170, 120), (80, 60, 100), (40, 30, 60), 'hills'),
    'arena': ((20, 26, 60), (50, 64, 120), (34, 44, 90), (24, 30, 70), 'rings'),
    'title': ((20, 50, 120), (120, 170, 240), (40, 80, 150), (20, 50, 100), 'rays'),
    'puzzle': ((40, 20, 70), (110, 60, 150), (70, 40, 110), (50, 26, 80), 'crystals'),
    'garden': ((120, 190, 230), (210, 240, 220), (100, 170, 90), (70, 140, 70), 'flowers'),
    'room': ((90, 70, 60), (150, 120, 96), (120, 90, 70), (80, 60, 46), 'shelves'),
    'hall': ((70, 24, 34), (130, 60, 70), (100, 40, 50), (60, 20, 30), 'columns'),
    'studio': ((40, 50, 70), (90, 104, 130), (60, 70, 96), (44, 52, 72), 'desks'),
    'road': ((110, 160, 230), (210, 230, 250), (90, 140, 80), (80, 80, 90), 'road'),
    'field': ((120, 180, 240), (220, 240, 250), (110, 170, 70), (80, 140, 50), 'hills'),
    'dojo': ((250, 200, 140), (250, 230, 190), (120, 50, 30), (90, 60, 40), 'bamboo'),
    'stage': ((50, 24, 80), (110, 60, 150), (80, 40, 110), (40, 20, 60), 'lights'),
    'heights': ((30, 60, 150), (150, 200, 250), (200, 220, 250), (120, 170, 230), 'clouds'),
    'cave': ((30, 20, 10), (80, 60, 30), (60, 44, 24), (40, 28, 14), 'gold'),
    'festival': ((60, 40, 90), (250, 160, 100), (90, 60, 60), (60, 40, 40), 'lanterns'),
    'wall': ((30, 30, 50), (50, 50, 80), (40, 40, 60), (30, 30, 50), 'blocks'),
    'lcd': ((150, 180, 100), (170, 200, 120), (120, 150, 80), (100, 130, 70), 'pixels'),
}


def gradient(w, h, top, bottom):
    t = np.linspace(0.0, 1.0, max(1, h))[:, None, None]
    a, b = np.array(top, float), np.array(bottom, float)
    rows = a + (b - a) * t
    return np.repeat(rows, max(1, w), axis=1)


def ridge(w, h, base, amp, waves, phase, rnd):
    """Heights (from the top) of a hilly line across w columns."""
    xs = np.arange(w)
    y = np.full(w, float(base))
    for k, (length, a) in enumerate(waves):
        y += amp * a * np.sin(2 * math.pi * (xs + phase * (k + 1)) / max(1.0, length * w) + rnd.uniform(0, 6.3))
    return np.clip(y, 0, h).astype(int)


def fill_below(arr, heights, colour):
    h = arr.shape[0]
    rows = np.arange(h)[:, None]
    mask = rows >= heights[None, :]
    arr[mask] = colour


def paint(img, box, place, mood='open', frame=0, frames=1, seed=0, tint=None):
    """Paints place into box. mood 'board' keeps it dark and quiet behind a board; 'dim'
    darkens it a little; frames > 1 scrolls it once round over the frames."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    sky_top, sky_bottom, far, near, things = PLACES[place]
    if tint is not None:
        sky_top, sky_bottom = mix(sky_top, tint, 0.3), mix(sky_bottom, tint, 0.3)
    rnd = random.Random(seed)
    arr = gradient(w, h, sky_top, sky_bottom)
    shift = (frame * w // max(1, frames)) if frames > 1 else 0
    if things not in ('stars', 'blocks', 'pixels', 'rings', 'rays'):
        fill_below(arr, ridge(w, h, h * 0.62, h * 0.06, [(0.9, 1.0), (0.3, 0.4)], shift * 0.5, rnd), far)
        fill_below(arr, ridge(w, h, h * 0.8, h * 0.04, [(0.6, 1.0), (0.2, 0.5)], shift, rnd), near)
    part = Image.fromarray(arr.astype(np.uint8), 'RGB')
    d = ImageDraw.Draw(part)
    _things(d, part, w, h, things, far, near, sky_top, rnd, shift)
    if mood == 'board':
        # quiet behind the blocks: dark, low in contrast, a faint grid of cells
        a = np.asarray(part).astype(float)
        mean = a.mean(axis=(0, 1))
        a = (mean + (a - mean) * 0.4) * 0.5
        part = Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), 'RGB')
        g = ImageDraw.Draw(part)
        line = tuple(int(v) for v in np.clip(mean * 0.5, 0, 255))
        for gx in range(0, w, 16):
            g.line([gx, 0, gx, h], fill=line)
    elif mood == 'dim':
        a = np.asarray(part).astype(float) * 0.6
        part = Image.fromarray(a.astype(np.uint8), 'RGB')
    keyless = np.asarray(part).copy()
    km = np.all(keyless == MAGENTA, axis=2)
    keyless[km] = (254, 0, 255)
    img.paste(Image.fromarray(keyless, 'RGB'), (x0, y0))


def _wrap(x, w):
    return x % max(1, w)


def _things(d, img, w, h, things, far, near, sky, rnd, shift):
    if things == 'trees':
        for k in range(max(2, w // 40)):
            x = _wrap(rnd.randint(0, w) + shift, w)
            y = int(h * 0.74)
            s = max(6, h // 8)
            d.rectangle([x - 1, y - s // 2, x + 1, y + s // 3], fill=shade(near, 0.6))
            d.ellipse([x - s // 2, y - s, x + s // 2, y], fill=lighten(near, 0.1))
        d.ellipse([w * 0.78, h * 0.08, w * 0.78 + h * 0.12, h * 0.2], fill=(255, 244, 190))
    elif things == 'peaks':
        for k in range(3):
            cx = _wrap(int(w * (0.2 + 0.3 * k)) + shift // 2, w)
            top = int(h * (0.3 + 0.08 * k))
            d.polygon([(cx - w // 5, int(h * 0.7)), (cx, top), (cx + w // 5, int(h * 0.7))], fill=shade(far, 0.8))
            d.polygon([(cx - 5, top + 6), (cx, top), (cx + 5, top + 6)], fill=(255, 160, 60))
    elif things == 'waves':
        for y in range(int(h * 0.66), h, max(4, h // 20)):
            for x in range(-8, w + 8, 16):
                xx = _wrap(x + shift + (y * 3), w + 16) - 8
                d.arc([xx, y, xx + 12, y + 6], 180, 360, fill=lighten(far, 0.35))
    elif things == 'pines':
        for k in range(max(3, w // 24)):
            x = _wrap(rnd.randint(0, w) + shift, w)
            base = int(h * rnd.uniform(0.72, 0.95))
            s = max(8, int(h * rnd.uniform(0.12, 0.22)))
            d.polygon([(x, base - s), (x + s // 3, base), (x - s // 3, base)], fill=shade(near, rnd.uniform(0.7, 1.1)))
    elif things == 'towers':
        x = -shift % 24 - 24
        while x < w:
            tw = rnd.randint(14, 30)
            th = int(h * rnd.uniform(0.25, 0.55))
            d.rectangle([x, h - th, x + tw, h], fill=shade(far, rnd.uniform(0.6, 1.0)))
            for wy in range(h - th + 4, h - 4, 6):
                for wx in range(x + 3, x + tw - 3, 5):
                    if rnd.random() < 0.4:
                        d.rectangle([wx, wy, wx + 1, wy + 2], fill=(250, 230, 140))
            x += tw + rnd.randint(2, 6)
    elif things == 'mesas':
        for k in range(3):
            cx = _wrap(int(w * (0.15 + 0.35 * k)) + shift // 2, w)
            top = int(h * (0.4 + 0.06 * k))
            d.polygon([(cx - w // 6, int(h * 0.75)), (cx - w // 10, top), (cx + w // 10, top), (cx + w // 6, int(h * 0.75))],
                      fill=shade(far, 0.85 + 0.1 * k))
    elif things == 'clouds':
        for k in range(max(3, w // 50)):
            x = _wrap(rnd.randint(0, w) + shift, w + 40) - 20
            y = int(h * rnd.uniform(0.1, 0.6))
            s = rnd.randint(10, 24)
            for dx, dy, r in ((0, 0, s), (s * 0.7, -s * 0.3, s * 0.8), (s * 1.4, 0, s * 0.7)):
                d.ellipse([x + dx - r, y + dy - r * 0.6, x + dx + r, y + dy + r * 0.6], fill=(250, 252, 255))
    elif things == 'stars':
        for k in range(max(8, w * h // 400)):
            x = _wrap(rnd.randint(0, w) + shift // 3, w)
            y = rnd.randint(0, h - 1)
            v = rnd.randint(140, 255)
            d.point([(x, y)], fill=(v, v, min(255, v + 30)))
        if h > 60:
            d.ellipse([w * 0.7, h * 0.1, w * 0.7 + h * 0.1, h * 0.2], fill=(230, 230, 250))
    elif things == 'hills':
        d.ellipse([w * 0.1, h * 0.12, w * 0.1 + h * 0.14, h * 0.26], fill=(255, 230, 170))
    elif things == 'rings':
        cx, cy = w // 2, h // 2
        for r in range(8, max(w, h), 22):
            d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=lighten(far, 0.12))
    elif things == 'rays':
        cx, cy = w // 2, int(h * 0.42)
        for k in range(16):
            a = k * math.pi / 8 + shift * 0.01
            b = a + math.pi / 16
            d.polygon([(cx, cy), (cx + 2 * w * math.cos(a), cy + 2 * w * math.sin(a)),
                       (cx + 2 * w * math.cos(b), cy + 2 * w * math.sin(b))], fill=lighten(far, 0.08))
    elif things == 'crystals':
        for k in range(max(3, w // 30)):
            x = _wrap(rnd.randint(0, w) + shift, w)
            base = int(h * rnd.uniform(0.8, 1.0))
            s = rnd.randint(8, 20)
            d.polygon([(x - s // 3, base), (x, base - s), (x + s // 3, base)], fill=lighten(far, 0.3))
    elif things == 'flowers':
        for k in range(max(6, w // 12)):
            x = _wrap(rnd.randint(0, w) + shift, w)
            y = int(h * rnd.uniform(0.8, 0.98))
            c = rnd.choice([(250, 120, 140), (250, 230, 120), (240, 240, 250)])
            d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=c)
    elif things == 'shelves':
        for y in range(int(h * 0.2), int(h * 0.7), max(10, h // 6)):
            d.rectangle([0, y, w, y + 2], fill=shade(near, 0.7))
            for x in range(4, w - 4, 7):
                if rnd.random() < 0.7:
                    d.rectangle([x, y - rnd.randint(4, 8), x + 4, y - 1],
                                fill=rnd.choice([(170, 60, 50), (60, 110, 170), (200, 170, 70), (80, 140, 80)]))
        d.rectangle([0, int(h * 0.8), w, h], fill=shade(near, 0.8))
    elif things == 'columns':
        for x in range(-shift % 40 - 40, w, 40):
            d.rectangle([x + 10, int(h * 0.15), x + 22, int(h * 0.85)], fill=lighten(far, 0.2))
            d.rectangle([x + 6, int(h * 0.12), x + 26, int(h * 0.16)], fill=lighten(far, 0.3))
        d.rectangle([0, int(h * 0.85), w, h], fill=shade(near, 0.8))
    elif things == 'desks':
        for x in range(8, w, 48):
            d.rectangle([x, int(h * 0.6), x + 34, int(h * 0.64)], fill=lighten(far, 0.3))
            d.rectangle([x + 6, int(h * 0.42), x + 26, int(h * 0.58)], fill=(30, 34, 44))
            d.rectangle([x + 8, int(h * 0.44), x + 24, int(h * 0.56)], fill=(120, 200, 240))
    elif things == 'road':
        top = int(h * 0.55)
        d.polygon([(w * 0.45, top), (w * 0.55, top), (w, h), (0, h)], fill=(70, 70, 80))
        for k in range(6):
            t = ((k / 6.0) + shift / max(1, w)) % 1.0
            y = top + (h - top) * t * t
            d.line([w / 2, y, w / 2, y + 2 + 6 * t], fill=(240, 240, 240), width=max(1, int(3 * t)))
    elif things == 'bamboo':
        for x in range(-shift % 18 - 18, w, 18):
            d.rectangle([x, 0, x + 4, h], fill=(90, 140, 60))
            for y in range(rnd.randint(0, 20), h, 22):
                d.line([x, y, x + 4, y], fill=(60, 100, 40))
    elif things == 'lights':
        for k in range(5):
            x = int(w * (0.1 + 0.2 * k))
            d.polygon([(x, 0), (x - w // 10, h), (x + w // 10, h)], fill=lighten(far, 0.15))
    elif things == 'gold':
        for k in range(max(6, w // 12)):
            x = rnd.randint(0, w)
            y = int(h * rnd.uniform(0.7, 1.0))
            d.ellipse([x - 3, y - 2, x + 3, y + 2], fill=(250, 200, 60))
    elif things == 'lanterns':
        for x in range(-shift % 30 - 30, w, 30):
            y = int(h * 0.2) + (x // 30 % 2) * 6
            d.line([x, 0, x, y], fill=(60, 40, 30))
            d.ellipse([x - 5, y, x + 5, y + 12], fill=(250, 120, 60))
    elif things == 'blocks':
        for y in range(0, h, 16):
            for x in range(-(y // 16 % 2) * 8, w, 16):
                k = (x // 16 * 3 + y // 16 * 5) % 7
                tile(img, (x, y, x + 16, y + 16), KINDS[k], light=0.0)
        a = np.asarray(img).astype(float) * 0.55
        img.paste(Image.fromarray(a.astype(np.uint8), 'RGB'))
    elif things == 'pixels':
        for y in range(0, h, 3):
            d.line([0, y, w, y], fill=shade(far, 1.05))


def tile_pattern(img, box, colours, seed=0, frame=0, frames=1):
    """A backdrop that repeats without seams (tiled behind result screens and menus):
    soft diagonal bands with small block marks."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(colours['back']))
    step = 28
    off = (frame * step // max(1, frames))
    for k in range(-h // step - 2, w // step + 2):
        xa = x0 + k * step + off
        d.polygon([(xa, y0), (xa + step // 2, y0), (xa + step // 2 + h, y1), (xa + h, y1)],
                  fill=safe(lighten(colours['back'], 0.08)))
    rnd = random.Random(seed)
    for k in range(w * h // 900):
        x, y = x0 + rnd.randrange(2, w - 10), y0 + rnd.randrange(2, h - 10)
        symbols.draw(img, (x, y, x + 8, y + 8), rnd.choice(['star', 'dot', 'sparkle']),
                     symbols.symbol_colours(lighten(colours['back'], 0.3)))


def framed_holes(img, holes, colours):
    """Opens the see-through holes of a full-screen frame (where boards and figures show),
    each with a bevelled rim."""
    d = ImageDraw.Draw(img)
    for x, y, hw, hh in holes:
        d.rectangle([x - 3, y - 3, x + hw + 2, y + hh + 2], fill=safe(shade(colours['edge'], 0.45)))
        d.rectangle([x - 2, y - 2, x + hw + 1, y + hh + 1], outline=safe(colours['edge']))
        d.rectangle([x - 1, y - 1, x + hw, y + hh], outline=safe(shade(colours['edge'], 0.6)))
        d.rectangle([x, y, x + hw - 1, y + hh - 1], fill=MAGENTA)


# ---- the looks -------------------------------------------------------------------------

ONE_BOARD_HOLES = '96,56,128,184;36,180,48,48'
TWO_BOARD_HOLES = '16,64,128,176;176,64,128,176;98,7,48,48;175,7,48,48'
# places of the screens that are not a world's
FAMILY_PLACES = {'battle': 'arena', 'logo': 'night', 'intro': 'dawn', 'title': 'title', 'menu': 'arena',
                 'options': 'arena', 'select': 'arena', 'names': 'sky', 'tutorial': 'garden', 'puzzle': 'puzzle',
                 'story': 'meadow', 'map': 'meadow', 'ending': 'festival', 'shop': 'room', 'museum': 'hall',
                 'makingof': 'studio', 'stats': 'studio', 'minigame': 'field', 'racer': 'road', 'roller': 'field',
                 'samurai': 'dojo', 'question': 'stage', 'rera': 'sky', 'ruzi': 'cave', 'handheld': 'lcd'}


def place_of(ctx):
    """The place a scene shows: its own place=, its world, or its screen family's."""
    if ctx.get('place'):
        return ctx.get('place')
    world = ctx.get('world') or (ctx.family[-1] if ctx.family.startswith('world_') else None)
    if world:
        return WORLDS[world][0]
    if 'worlds_g_and_h' in ctx.row.path:
        return 'sky'
    return FAMILY_PLACES.get(ctx.family, 'arena')


def world_map(img, box, paths_only=False, seed=0):
    """The story's world map: eight regions of their places' colours on a sea, joined by
    paths of 16-pixel cells."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d = ImageDraw.Draw(img)
    if not paths_only:
        paint(img, box, 'sea', seed=seed)
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(40, 100, 170))
        for k in range(0, w, 16):
            for j in range(0, h, 16):
                if (k // 16 + j // 16) % 5 == 0:
                    d.arc([x0 + k, y0 + j + 6, x0 + k + 10, y0 + j + 12], 180, 360, fill=(90, 150, 210))
    letters = 'abcdefgh'
    rnd = random.Random(seed)
    centres = []
    for k, letter in enumerate(letters):
        cx = x0 + int(w * (0.18 + 0.32 * (k % 3) + rnd.uniform(-0.04, 0.04)))
        cy = y0 + int(h * (0.16 + 0.3 * (k // 3) + rnd.uniform(-0.04, 0.04)))
        centres.append((cx, cy))
        if paths_only:
            continue
        place, pal = WORLDS[letter]
        land = PLACES[place][3]
        r = int(min(w, h) * 0.13)
        d.ellipse([cx - r, cy - r * 0.8, cx + r, cy + r * 0.8], fill=safe(land), outline=safe(shade(land, 0.6)))
        d.ellipse([cx - r * 0.6, cy - r * 0.5, cx + r * 0.4, cy + r * 0.3], fill=safe(lighten(land, 0.2)))
    path_col = (236, 214, 150) if not paths_only else (250, 230, 170)
    if paths_only:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(24, 60, 110))
    for (ax, ay), (bx, by) in zip(centres, centres[1:]):
        # paths run along the 16-pixel cells of the map
        for x in range(min(ax, bx) // 16 * 16, max(ax, bx) // 16 * 16 + 16, 16):
            d.rectangle([x + 5, ay // 16 * 16 + 5, x + 10, ay // 16 * 16 + 10], fill=path_col)
        for y in range(min(ay, by) // 16 * 16, max(ay, by) // 16 * 16 + 16, 16):
            d.rectangle([bx // 16 * 16 + 5, y + 5, bx // 16 * 16 + 10, y + 10], fill=path_col)


def scene_look(ctx):
    place = place_of(ctx)
    mood = ctx.get('mood', 'open')
    motion = ctx.get('motion')
    seed = ctx.seed()
    for i, box in enumerate(ctx.boxes):
        if place == 'pattern':
            tile_pattern(ctx.img, box, ctx.colours, seed, i, ctx.n)
        elif place == 'secret_worlds':
            # the top of the status bar's little map with the two secret worlds open
            x0, y0, x1, y1 = box
            ImageDraw.Draw(ctx.img).rectangle([x0, y0, x1 - 1, y1 - 1], fill=hud.MINI_MAP_GROUND)
            hud.mini_worlds(ctx.img, [((x0 + sx - 55, y0 + sy - 186), colour) for (sx, sy), colour in hud.MINI_WORLDS])
            ImageDraw.Draw(ctx.img).line([x0 + 9, y0 + 5, x0 + 14, y0 + 5], fill=(250, 240, 160))
        elif place in ('map', 'opened_map'):
            # the story's world map over the cells of its compiled grids
            worldmap_art.draw(ctx.img, place == 'opened_map')
        elif place == 'map_small':
            world_map(ctx.img, box, seed=7)
        elif place in ('grass_tile', 'ground_tile', 'grass_strip'):
            ground_piece(ctx.img, box, place, ctx.keyed)
        else:
            frames = ctx.n if motion == 'scroll' else 1
            paint(ctx.img, box, place, 'board' if mood == 'board' else 'dim' if mood in ('dim', 'grey') else 'open',
                  i if motion == 'scroll' else 0, frames, seed)
            if mood in ('sepia', 'grey'):
                tone(ctx.img, box, (112, 66, 20) if mood == 'sepia' else (0, 0, 0))
            if motion == 'shake' and i % 2:
                part = ctx.img.crop(box)
                ctx.img.paste(part, (box[0] + 2, box[1] + 1))
            if motion == 'open':
                # the sky tears open from the middle
                t = canvas.phase(i, ctx.n)
                x0, y0, x1, y1 = box
                cx, r = (x0 + x1) // 2, int((x1 - x0) * 0.5 * t)
                ImageDraw.Draw(ctx.img).rectangle([cx - r, y0, cx + r, y1 - 1], fill=(250, 250, 240))
            if mood == 'keyed' and ctx.keyed:
                x0, y0, x1, y1 = box
                ImageDraw.Draw(ctx.img).rectangle([x0, y0, x1 - 1, y0 + (y1 - y0) // 3], fill=MAGENTA)


def tone(img, box, hue):
    """Turns a part of img into one hue: sepia for old memories, grey for colourless worlds."""
    x0, y0, x1, y1 = box
    a = np.asarray(img.crop(box)).astype(float)
    grey = a.mean(axis=2, keepdims=True)
    if hue == (0, 0, 0):
        out = np.repeat(grey, 3, axis=2)
    else:
        out = grey * 0.75 + np.array(hue, float) * 0.35 + 20
    img.paste(Image.fromarray(np.clip(out, 0, 254).astype(np.uint8), 'RGB'), (x0, y0))


def ground_piece(img, box, kind, keyed):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    if kind == 'ground_tile':
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(120, 84, 50))
        for k in range(0, x1 - x0, 8):
            d.point([(x0 + k + 3, y0 + (k * 7) % (y1 - y0))], fill=(90, 60, 36))
        return
    if keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
    top = y0 + (y1 - y0) // 3
    d.rectangle([x0, top, x1 - 1, y1 - 1], fill=(70, 150, 60))
    for x in range(x0, x1, 4):
        d.polygon([(x, top), (x + 2, top - 4 - (x * 3) % 4), (x + 3, top)], fill=(90, 180, 70))


def frame_look(ctx):
    """A full-screen frame over the match: its place all round, and see-through holes where
    the boards, figures and the head-up display show."""
    place = place_of(ctx)
    holes = ctx.row.get('holes') or ctx.get('holes') or (
        TWO_BOARD_HOLES if ('background_2p' in ctx.row.path) else ONE_BOARD_HOLES)
    rects = [tuple(int(v) for v in hole.split(',')) for hole in holes.split(';')]
    # the places the match screens keep for their head-up display
    places = ctx.get('hud')
    paint(ctx.img, (0, 0, ctx.w, ctx.h), place, 'dim' if places or len(rects) > 2 else 'open', seed=ctx.seed())
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    figure = ctx.get('figure')
    if places is None and figure:
        # a one-board frame whose screen lays out its own display: the column on the right
        d.rounded_rectangle([236, 40, 316, 230], radius=4, fill=safe(shade(c['ground'], 0.9)), outline=safe(c['edge']))
    framed_holes(ctx.img, rects, c)
    if figure:
        # nothing is drawn under a figure, so it stands in a window of the frame's own
        hud.stage(ctx.img, tuple(int(v) for v in figure.split(',')), c)
    if ctx.get('ticker'):
        # a light strip where the screen scrolls dark lettering
        x, y, tw, th = (int(v) for v in ctx.get('ticker').split(','))
        d.rectangle([x, y, x + tw - 1, y + th - 1], fill=safe(lighten(c['panel'], 0.85)), outline=safe(c['edge']))
    if places:
        hud.LAYOUTS[places](ctx.img, c)
    if ctx.get('words'):
        x, y, ww, wh = (int(v) for v in (ctx.get('words_at') or '240,6,76,28').split(','))
        lettering.draw(ctx.img, (x, y, x + ww, y + wh), ctx.get('words'), c['accent'], c['outline'], bold=True)


def fill_look(ctx):
    colour = ctx.get('colour', 'black')
    d = ImageDraw.Draw(ctx.img)
    rnd = random.Random(ctx.seed())
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        if colour == 'black':
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(0, 0, 0))
        elif colour == 'white':
            v = 255 - int(200 * canvas.phase(i, ctx.n)) if ctx.get('motion') == 'fade' else 250
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(v, v, min(254, v)))
        elif colour == 'screen':
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(164, 188, 112))
            for y in range(y0, y1, 3):
                d.line([x0, y, x1 - 1, y], fill=(156, 180, 106))
        elif colour == 'noise':
            a = np.array([[rnd.randint(60, 230)] * 3 for _ in range((x1 - x0) * (y1 - y0))], np.uint8)
            img = Image.fromarray(a.reshape(y1 - y0, x1 - x0, 3), 'RGB')
            ctx.img.paste(img, (x0, y0))


def shadow_look(ctx):
    """The shadow a window casts, see-through round it. With cut, the shadow is drawn over
    its window and leaves the window itself see-through, so only the cast part darkens."""
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    x, y, w, h = (int(v) for v in ctx.get('region', '20,48,284,180').split(','))
    d.rounded_rectangle([x + 4, y + 4, x + w + 4, y + h + 4], radius=6, fill=(0, 0, 0))
    if ctx.get('cut'):
        d.rounded_rectangle([x, y, x + w - 1, y + h - 1], radius=int(ctx.get('cut')), fill=MAGENTA)
