"""What every look's drawing gets: the picture, its frames and the row's look parameters,
and the moves an animation makes from frame to frame.

A motion turns a frame index into a pose of the drawn thing (its scale, shift, turn and
light), so that strips grow, pulse, turn, bob and press instead of counting.
"""
import math
import zlib

import numpy as np
from PIL import Image

from palette import MAGENTA, colours, family_of, key_mask


class Ctx:
    def __init__(self, row, look, params, img):
        self.row, self.look, self.params, self.img = row, look, params, img
        self.w, self.h = row.size('size')
        self.keyed = row.get('key', 'none') == 'magenta'
        self.boxes = row.frame_boxes()
        self.n = len(self.boxes)
        self.family = params.get('family') or family_of(params.get('twin_of', row.path))
        self.colours = colours(self.family)
        self.japanese = params.get('language') == 'japanese'

    def get(self, name, default=None):
        return self.params.get(name, default)

    def seed(self):
        """A stable number for variation in a picture (never its colours): from the
        English twin's path when there is one, so both twins vary alike."""
        return zlib.crc32(self.params.get('twin_of', self.row.path).encode())

    def ground(self):
        """The colour behind a thing on an unkeyed picture."""
        return self.colours['panel']


def ease(t):
    return t * t * (3 - 2 * t)


def phase(i, n):
    """0..1 over the frames, 0 at the first frame and 1 at the last."""
    return i / max(1, n - 1)


def cycle(i, n):
    """0..1..0 over the frames: for loops that end where they began."""
    return 0.5 - 0.5 * math.cos(2 * math.pi * i / max(1, n))


def pose(motion, i, n):
    """(scale, dx, dy, angle, light) of frame i of n for a motion; shifts are fractions of
    the frame's size."""
    t, c = phase(i, n), cycle(i, n)
    if n <= 1 or motion in (None, 'none', ''):
        return 1.0, 0.0, 0.0, 0.0, 0.0
    if motion == 'grow':
        g = ease(min(1.0, (i + 1) / max(1.0, n * 0.6)))
        return 0.15 + 0.85 * g, 0.0, 0.0, 0.0, 0.5 * (1 - g)
    if motion == 'pulse':
        return 0.88 + 0.12 * c, 0.0, 0.0, 0.0, 0.35 * c
    if motion in ('turn', 'spin'):
        return 1.0, 0.0, 0.0, 360.0 * i / n, 0.0
    if motion == 'bob':
        return 1.0, 0.0, -0.12 * c, 0.0, 0.0
    if motion == 'bounce':
        return 1.0, 0.0, -0.25 * math.sin(math.pi * t), 0.0, 0.0
    if motion == 'rise':
        return 1.0, 0.0, 0.3 - 0.6 * t, 0.0, 0.0
    if motion == 'fall':
        return 1.0, 0.0, -0.4 + 0.8 * t, 0.0, 0.0
    if motion == 'near':
        return 0.3 + 0.7 * t, 0.0, 0.2 * t, 0.0, 0.0
    if motion in ('blink', 'flicker'):
        return (1.0, 0.0, 0.0, 0.0, 0.0) if i % 2 == 0 else (0.92, 0.0, 0.02, 0.0, 0.4)
    if motion == 'press':
        return (1.0, 0.0, 0.0, 0.0, 0.3 * (i % 2)) if i < 2 or n <= 2 else (0.96, 0.0, 0.04, 0.0, -0.2)
    if motion == 'wave':
        return 1.0, 0.0, 0.0, 12.0 * math.sin(2 * math.pi * i / n), 0.0
    if motion == 'shine':
        return 1.0, 0.0, 0.0, 0.0, 0.4 * c
    if motion == 'fade':
        return 1.0, 0.0, -0.1 * t, 0.0, -0.6 * t
    if motion == 'slide':
        g = ease(min(1.0, (i + 1) / max(1.0, n * 0.75)))
        return 1.0, -(1 - g), 0.0, 0.0, 0.0
    if motion == 'flash':
        # a pop-up's label: whole from its first frame (it slides in as it is), a flash as it
        # stops, then back to its own colours
        return 1.0, 0.0, 0.0, 0.0, 0.0 if i == 0 else 0.6 * (n - 1 - i) / max(1, n - 2)
    if motion == 'total':
        # a total's label: it grows in over the first half, stands, then shrinks away
        half = n // 2
        if i < half:
            g = ease((i + 1) / half)
            return 0.4 + 0.6 * g, 0.0, 0.0, 0.0, 0.5 * (1 - g)
        if i == half:
            return 1.0, 0.0, 0.0, 0.0, 0.0
        g = (i - half) / max(1, n - 1 - half)
        return 1.0 - 0.45 * g, 0.0, 0.0, 0.0, -0.3 * g
    if motion in ('squash', 'recoil', 'launch'):
        return 1.0 - 0.3 * c, 0.0, 0.15 * c, 0.0, 0.0
    return 1.0, 0.0, 0.0, 0.0, 0.15 * c


def place(img, box, part, scale=1.0, dx=0.0, dy=0.0, angle=0.0, keyed_part=True):
    """Pastes part (an RGB picture with a magenta ground) into box, scaled about the box's
    centre, shifted by (dx, dy) of the box's size and turned by angle degrees; what falls
    outside the box is cut."""
    x0, y0, x1, y1 = box
    bw, bh = x1 - x0, y1 - y0
    p = part
    if angle:
        p = p.rotate(-angle, resample=Image.NEAREST, expand=False, fillcolor=MAGENTA)
    if scale != 1.0:
        sw, sh = max(1, int(round(p.size[0] * scale))), max(1, int(round(p.size[1] * scale)))
        p = p.resize((sw, sh), Image.NEAREST)
    px = x0 + (bw - p.size[0]) // 2 + int(round(dx * bw))
    py = y0 + (bh - p.size[1]) // 2 + int(round(dy * bh))
    # cut to the box
    cx0, cy0 = max(x0, px), max(y0, py)
    cx1, cy1 = min(x1, px + p.size[0]), min(y1, py + p.size[1])
    if cx1 <= cx0 or cy1 <= cy0:
        return
    p = p.crop((cx0 - px, cy0 - py, cx1 - px, cy1 - py))
    if keyed_part:
        img.paste(p, (cx0, cy0), key_mask(p))
    else:
        img.paste(p, (cx0, cy0))


def lit(part, light):
    """part brightened toward white (light > 0) or darkened (light < 0), key kept."""
    if not light:
        return part
    a = np.asarray(part).astype(float)
    key = np.all(a == MAGENTA, axis=2)
    if light > 0:
        a = a + (255 - a) * light
    else:
        a = a * (1 + light)
    a = np.clip(a, 0, 254).astype(np.uint8)
    a[key] = MAGENTA
    return Image.fromarray(a, 'RGB')


def scratch(w, h):
    return Image.new('RGB', (max(1, w), max(1, h)), MAGENTA)
