"""The intro's pictures, drawn for the places and moves the intro screen gives them.

The intro draws its scenes over what it drew before, and clears the screen only with its
white flashes. So the parts that play over a scene repeat what they cover: the comic
panels and the running figures of the forest are whole pictures frame by frame, and the
figures that hand over to one another leave their place empty in their last frame. The
text bands carry each line twice, in English above its Japanese.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import canvas
import figures
import lettering
import scenes
from palette import MAGENTA, gradient_rows, lighten, mix, paste_keyed, safe, shade

INK = (255, 246, 224)
NIGHT = (24, 18, 56)
GOLD = (255, 214, 90)
CUT_IN_CAST = ['ilvo', 'keph', 'rariveri', 'pocket', 'zazuro', 'zadova']


def _figure(img, box, who, pose, t, k, facing=1, keyed=True):
    figures.figure(img, box, figures.character(who), pose, t, k, facing, keyed=keyed)


def _blank(img, box):
    ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=MAGENTA)


def _panel_frame(img, box, edge=(40, 30, 60), light=(255, 250, 236)):
    """A comic panel's border: a light rim inside a dark line."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rectangle([x0, y0, x1 - 1, y1 - 1], outline=safe(edge), width=2)
    d.rectangle([x0 + 2, y0 + 2, x1 - 3, y1 - 3], outline=safe(light), width=1)


def _speed_lines(img, box, colour, seed, t=0.0, horizontal=True):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    rnd = np.random.RandomState(seed)
    for _ in range(22):
        if horizontal:
            y = y0 + rnd.randint(0, max(1, y1 - y0))
            length = rnd.randint((x1 - x0) // 6, (x1 - x0) // 2)
            x = x0 + int((rnd.randint(0, x1 - x0) - t * (x1 - x0)) % (x1 - x0))
            d.line([x, y, min(x1 - 1, x + length), y], fill=safe(colour))
        else:
            x = x0 + rnd.randint(0, max(1, x1 - x0))
            length = rnd.randint((y1 - y0) // 6, (y1 - y0) // 2)
            y = y0 + int((rnd.randint(0, y1 - y0) + t * (y1 - y0)) % (y1 - y0))
            d.line([x, y, x, min(y1 - 1, y + length)], fill=safe(colour))


# ---- the first scenes: the tree, the runner, the sunrise -------------------------------------

def tree(ctx):
    """The tree at the left edge of the sky, of which the screen shows the right part: a
    trunk with a crown of leaves, dark before the dawn and lit after it."""
    lit = ctx.get('mood') == 'lit'
    for box in ctx.boxes:
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        part = Image.new('RGB', (w, h), MAGENTA)
        d = ImageDraw.Draw(part)
        bark = (120, 80, 44) if lit else (34, 30, 60)
        leaf = (70, 150, 70) if lit else (30, 44, 80)
        rim = (250, 196, 110) if lit else (50, 64, 110)
        tx = w * 0.55
        d.polygon([(tx - 10, h), (tx - 7, h * 0.45), (tx + 7, h * 0.45), (tx + 12, h)], fill=bark)
        d.line([tx, h * 0.55, tx + w * 0.3, h * 0.38], fill=bark, width=6)
        d.line([tx, h * 0.62, tx - w * 0.3, h * 0.44], fill=bark, width=5)
        blobs = [(0.55, 0.24, 0.36), (0.26, 0.36, 0.28), (0.84, 0.36, 0.26), (0.5, 0.44, 0.3), (0.72, 0.14, 0.24),
                 (0.34, 0.12, 0.22)]
        for u, v, r in blobs:
            cx, cy, rr = w * u, h * v, w * r
            d.ellipse([cx - rr, cy - rr * 0.8, cx + rr, cy + rr * 0.8], fill=rim)
            d.ellipse([cx - rr + 3, cy - rr * 0.8 + 3, cx + rr - 1, cy + rr * 0.8 - 1], fill=leaf)
        if lit:
            # blossoms the light has woken
            rnd = np.random.RandomState(5)
            for _ in range(28):
                u, v = rnd.uniform(0.1, 0.98), rnd.uniform(0.02, 0.6)
                d.ellipse([w * u - 2, h * v - 2, w * u + 2, h * v + 2], fill=(250, 170, 190))
        d.rectangle([0, h - 4, w - 1, h - 1], fill=shade(leaf, 0.8))
        paste_keyed(ctx.img, part, (x0, y0))


def _cloud(img, box):
    """The little cloud under the runner's feet."""
    d = ImageDraw.Draw(img)
    x0, x1, cy = box[0], box[2], box[3] - 8
    for u, r in ((0.3, 9), (0.55, 11), (0.78, 8)):
        cx = x0 + (x1 - x0) * u
        d.ellipse([cx - r, cy - r * 0.7, cx + r, cy + r * 0.7], fill=(250, 250, 255), outline=(200, 214, 240))


def runner(ctx):
    """Vaz in the sky at dawn. run_in: she backs up, runs and leaps (the screen moves her
    box along); stop: she looks round and jumps off; land: she drops in, lands and waves.
    She rides a little cloud across the sky. The first two leave their place empty at the
    end, where the next one takes over."""
    role = ctx.get('part')
    n = ctx.n
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        fb = (x0 + 4, y0 + 28, x1 - 4, y1 - 8)
        if i < n - 1 or role == 'land':
            _cloud(ctx.img, box)
        if role == 'run_in':
            if i == n - 1:
                _blank(ctx.img, box)
                continue
            if i < 4:
                _figure(ctx.img, fb, 'vaz', 'walk', 0.0, 3 - i)
            elif i < 9:
                _figure(ctx.img, fb, 'vaz', 'run', 0.0, i)
            elif i == 9 or i == n - 2:
                _figure(ctx.img, fb, 'vaz', 'sit', 0.0, 0)
            else:
                t = (i - 10) / 5.0
                lift = int(26 * math.sin(math.pi * t))
                _figure(ctx.img, (fb[0], fb[1] - lift, fb[2], fb[3] - lift), 'vaz', 'jump', 0.5, i)
        elif role == 'stop':
            if i == n - 1:
                _blank(ctx.img, box)
                continue
            facing = -1 if i in (2, 3) else 1
            if i < 5:
                _figure(ctx.img, fb, 'vaz', 'stand', 0.0, 0, facing)
            else:
                # crouch, then spring off down to the right
                drop = (i - 5) * 18
                _figure(ctx.img, (fb[0] + drop // 2, fb[1] + drop, fb[2] + drop // 2, fb[3] + drop), 'vaz',
                        'sit' if i == 5 else 'jump', 0.5, i)
        else:
            if i < 3:
                fall = (2 - i) * 30
                _figure(ctx.img, (fb[0], fb[1] - fall, fb[2], fb[3] - fall), 'vaz', 'fall', 0.5, i)
            elif i == 3:
                _figure(ctx.img, fb, 'vaz', 'sit', 0.0, 0)
            else:
                _figure(ctx.img, fb, 'vaz', 'wave', (i - 4) / 4.0, i)


def sunrise(ctx):
    """The sky from the night at its top down to the sun rising over the hills; the screen
    shows its lower end first and its top last, so the top rows are one colour."""
    w, h = ctx.w, ctx.h
    a = np.zeros((h, w, 3), np.float64)
    stops = [(0.0, (26, 24, 70)), (0.22, (26, 24, 70)), (0.45, (70, 60, 130)), (0.7, (220, 120, 120)),
             (0.86, (255, 190, 120)), (1.0, (255, 226, 160))]
    for y in range(h):
        v = y / (h - 1)
        for (a0, c0), (a1, c1) in zip(stops, stops[1:]):
            if a0 <= v <= a1:
                a[y, :, :] = mix(c0, c1, (v - a0) / max(1e-6, a1 - a0))
                break
    img = Image.fromarray(a.astype(np.uint8), 'RGB')
    d = ImageDraw.Draw(img)
    # a few stars high up, the sun and its rays near the foot, hills in front of it
    rnd = np.random.RandomState(3)
    for _ in range(30):
        x, y = rnd.randint(0, w), rnd.randint(int(h * 0.26), int(h * 0.5))
        d.point([(x, y)], fill=(250, 246, 220))
    sx, sy, sr = w * 0.62, h * 0.88, 34
    for k in range(12):
        ang = k * math.pi / 6
        d.line([sx + math.cos(ang) * (sr + 6), sy + math.sin(ang) * (sr + 6), sx + math.cos(ang) * (sr + 30),
                sy + math.sin(ang) * (sr + 30)], fill=(255, 236, 170), width=3)
    d.ellipse([sx - sr, sy - sr, sx + sr, sy + sr], fill=(255, 244, 200), outline=(255, 220, 140))
    for base, amp, colour, phase in ((0.93, 10, (120, 70, 110), 0.0), (0.97, 8, (80, 50, 90), 1.7)):
        pts = [(0, h)] + [(x, h * base - amp * math.sin(x / 40.0 + phase)) for x in range(0, w + 1, 8)] + [(w, h)]
        d.polygon(pts, fill=colour)
    ctx.img.paste(img, (0, 0))


# ---- the second scene: panels, cut-ins, the flash and its closing pair ------------------------

def panel(ctx):
    """A comic panel over the dawn: who talks in it, turning to the other panel."""
    who = ctx.get('who')
    n = ctx.n
    facing = 1 if ctx.get('facing') != 'left' else -1
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        scenes.paint(ctx.img, box, ctx.get('place', 'meadow'), seed=ctx.seed())
        inner = (x0 + 3, y0 + 3, x1 - 3, y1 - 3)
        pose = 'wave' if who == 'vaz' else ('walk' if i < n // 2 else 'cheer')
        part = Image.new('RGB', (inner[2] - inner[0], inner[3] - inner[1]), MAGENTA)
        _figure(part, (10, 14, part.size[0] - 10, part.size[1] - 2), who, pose, canvas.phase(i, n), i, facing)
        paste_keyed(ctx.img, part, (inner[0], inner[1]))
        # a speech mark that pops up and down with the talk
        if i % 2 == 0:
            d = ImageDraw.Draw(ctx.img)
            bx = x1 - 34 if facing > 0 else x0 + 10
            d.rounded_rectangle([bx, y0 + 8, bx + 24, y0 + 24], radius=5, fill=(255, 255, 255), outline=(40, 30, 60))
            d.rectangle([bx + 11, y0 + 11, bx + 13, y0 + 18], fill=(200, 40, 60))
            d.rectangle([bx + 11, y0 + 20, bx + 13, y0 + 21], fill=(200, 40, 60))
        _panel_frame(ctx.img, box)


def cut_in(ctx):
    """A band across the screen in one character's colour, their face sliding in and
    stopping, with speed lines behind it."""
    index = int(ctx.get('index', 1)) - 1
    who = CUT_IN_CAST[index % len(CUT_IN_CAST)]
    ch = figures.character(who)
    n = ctx.n
    side = 1 if index % 2 == 0 else -1
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        band = Image.new('RGB', (w, h), safe(shade(ch.clothes, 0.55)))
        d = ImageDraw.Draw(band)
        d.rectangle([0, 0, w - 1, 3], fill=safe(lighten(ch.clothes, 0.4)))
        d.rectangle([0, h - 4, w - 1, h - 1], fill=safe(lighten(ch.clothes, 0.4)))
        _speed_lines(band, (0, 4, w, h - 4), lighten(ch.clothes, 0.25), 11 + index, canvas.phase(i, n))
        t = canvas.ease(min(1.0, (i + 1) / max(1.0, n * 0.5)))
        fw = int(h * 1.3)
        fx = int((w - fw) / 2 + side * (1 - t) * w * 0.6)
        face = Image.new('RGB', (fw, h - 6), MAGENTA)
        figures.portrait(face, (0, 0, fw, h - 6), ch, 'angry' if i >= n // 2 else 'calm', side)
        paste_keyed(band, face, (fx, 4))
        ctx.img.paste(band, (x0, y0))


def flash(ctx):
    """The light that the second panel's call sets off: rays on white, fading."""
    n = ctx.n
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        t = canvas.phase(i, n)
        part = Image.new('RGB', (w, h), (255, 255, 255))
        d = ImageDraw.Draw(part)
        ray = mix((255, 210, 110), (255, 250, 236), t)
        cx, cy = w / 2, h / 2
        for k in range(16):
            a0 = k * math.pi / 8 + t * 0.4
            a1 = a0 + math.pi / 20
            r = w * (0.3 + 0.7 * (1 - t))
            d.polygon([(cx, cy), (cx + math.cos(a0) * r, cy + math.sin(a0) * r),
                       (cx + math.cos(a1) * r, cy + math.sin(a1) * r)], fill=ray)
        rr = 10 + 40 * t
        d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=(255, 255, 250))
        ctx.img.paste(part, (x0, y0))


def closing(ctx):
    """end_1: Vaz and Ilvo face to face as the view closes in; end_2: the spark between
    them, over the first."""
    n = ctx.n
    first = ctx.get('index') == '1'
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        t = canvas.phase(i, n)
        if first:
            scenes.paint(ctx.img, box, 'dawn', seed=ctx.seed())
            zoom = 1.0 + 0.25 * canvas.ease(t)
            fw, fh = int(110 * zoom), int(150 * zoom)
            gap = int(20 + 40 * (1 - t))
            for who, facing, left in (('vaz', 1, True), ('ilvo', -1, False)):
                fx = x0 + (w // 2 - gap - fw if left else w // 2 + gap)
                part = Image.new('RGB', (fw, fh), MAGENTA)
                _figure(part, (0, 0, fw, fh), who, 'danger' if i >= n // 2 else 'stand', 0.0, 0, facing)
                paste_keyed(ctx.img, part, (fx, y1 - fh - 6))
            _panel_frame(ctx.img, box, light=GOLD)
        else:
            _blank(ctx.img, box)
            d = ImageDraw.Draw(ctx.img)
            cx, cy = x0 + w // 2, y0 + int(h * 0.52)
            r = 8 + 60 * canvas.ease(t)
            pts = []
            for k in range(16):
                rr = r if k % 2 == 0 else r * 0.4
                a = -math.pi / 2 + k * math.pi / 8
                pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
            d.polygon(pts, fill=(255, 246, 170), outline=(255, 170, 60))
            d.ellipse([cx - r * 0.25, cy - r * 0.25, cx + r * 0.25, cy + r * 0.25], fill=(255, 255, 255))


# ---- the heroine's slide and the forest ---------------------------------------------------

def slide(ctx):
    """Vaz at full height, running to the left across her world."""
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        _figure(ctx.img, (x0 + 6, y0 + 30, x1 - 6, y1 - 4), 'vaz', 'run', 0.0, i, -1)


def forest_run(ctx):
    """Someone running through the forest at full height: over the forest picture (keyed),
    or with the forest drawn behind (a whole picture, as the screen draws it alone)."""
    who = ctx.get('who')
    whole = not ctx.keyed or ctx.get('ground') == 'scene'
    n = ctx.n
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        w = x1 - x0
        if whole:
            scenes.paint(ctx.img, box, 'forest', frame=i, frames=n, seed=ctx.seed())
            _speed_lines(ctx.img, box, (200, 230, 200), 7, canvas.phase(i, n))
            fx = x0 + int(w * (0.15 + 0.5 * canvas.phase(i, n)))
            _figure(ctx.img, (fx, y0 + 40, fx + 130, y1 - 6), who, 'run', 0.0, i)
        elif ctx.get('pose') == 'jump':
            t = canvas.phase(i, n)
            # the figure stands low enough that its head stays on the screen at the top of the leap
            lift = int(40 * math.sin(math.pi * min(1.0, t * 1.2)))
            _figure(ctx.img, (x0 + 30, y0 + 60 - lift, x1 - 30, y1 - 6 - lift), who, 'jump' if t < 0.8 else 'cheer',
                    t, i)
        else:
            _figure(ctx.img, (x0 + 10, y0 + 36, x1 - 10, y1 - 6), who, 'run', 0.0, i)


# ---- the cast and the console ---------------------------------------------------------------

def cast_band(ctx):
    """The band the cast passes along: a dawn landscape that repeats every 640 pixels."""
    scenes.paint(ctx.img, (0, 0, ctx.w, ctx.h), 'dawn', frame=0, frames=1, seed=ctx.seed())
    d = ImageDraw.Draw(ctx.img)
    # lanterns along the band, to show it moving
    for x in range(20, ctx.w, 80):
        d.line([x, 64, x, 96], fill=(60, 40, 70), width=2)
        d.ellipse([x - 7, 96, x + 7, 112], fill=(255, 190, 90), outline=(150, 80, 40))


def cast_figure(ctx):
    who = ctx.get('who')
    n = ctx.n
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        pose = ctx.get('pose', 'wave')
        _figure(ctx.img, (x0 + 2, y0 + 2, x1 - 2, y1), who, pose, canvas.phase(i, n), i)


def console_frame(ctx):
    """The handheld the story is played on, as big as the screen's middle: its body with
    buttons and a see-through screen."""
    w, h = ctx.w, ctx.h
    d = ImageDraw.Draw(ctx.img)
    body, dark = (236, 120, 60), (120, 56, 30)
    d.rounded_rectangle([4, 2, w - 5, h - 3], radius=22, fill=body, outline=dark, width=3)
    d.rounded_rectangle([22, 16, w - 23, 118], radius=8, fill=(60, 50, 70), outline=dark, width=2)
    d.rectangle([34, 24, w - 35, 110], fill=MAGENTA)
    lettering.draw(ctx.img, (40, 122, w - 40, 136), 'QUILLON POCKET', (255, 240, 220), (120, 56, 30), bold=True)
    cx, cy = 56, 160
    d.rectangle([cx - 18, cy - 6, cx + 18, cy + 6], fill=(50, 40, 50))
    d.rectangle([cx - 6, cy - 18, cx + 6, cy + 18], fill=(50, 40, 50))
    for bx, by, c in ((w - 70, 166, (230, 60, 70)), (w - 44, 150, (70, 130, 230))):
        d.ellipse([bx - 11, by - 11, bx + 11, by + 11], fill=c, outline=dark, width=2)
    for k in range(3):
        d.line([w // 2 - 14 + k * 10, 180, w // 2 - 20 + k * 10, 190], fill=dark, width=3)


# ---- the rivals and the bands -------------------------------------------------------------

def rival(ctx):
    """One of the two rivals, half the screen high and wide, against their colour."""
    who = ctx.get('who')
    ch = figures.character(who)
    facing = 1 if who == 'ilvo' else -1
    w, h = ctx.w, ctx.h
    img = Image.fromarray(gradient_rows(w, h, shade(ch.clothes, 0.35), shade(ch.clothes, 0.8)), 'RGB')
    _speed_lines(img, (0, 0, w, h), lighten(ch.clothes, 0.3), 21 if facing > 0 else 22, 0.0, horizontal=False)
    figures.portrait(img, (-20, 40, w + 20, h + 30), ch, 'angry', facing, zoom=1.05)
    d = ImageDraw.Draw(img)
    edge = w - 2 if facing > 0 else 0
    d.rectangle([edge, 0, edge + 1, h - 1], fill=(255, 250, 230))
    lettering.draw(img, (8, 8, w - 8, 34), ch.name.upper(), GOLD, (40, 20, 30), bold=True, max_scale=2)
    ctx.img.paste(img, (0, 0))


def band(ctx):
    """A line of the story in English over the same in Japanese on a dark ribbon, laid out
    along the band from where the screen's scroll brings it in."""
    english, japanese = ctx.get('words').split('|')
    start = int(ctx.get('start', 0))
    lines = []
    for text, face in ((english, '5x8'), (japanese, 'misaki')):
        found = lettering.fit(text, ctx.w - start, 8, style='plain', lines=False, faces=(face,))
        if found is None:
            raise SystemExit('%s: the band does not hold %r' % (ctx.row.path, text))
        lines.append(lettering.render(text, found[0], found[1], 'plain'))
    end = start + max(m.size[0] for m in lines)
    d = ImageDraw.Draw(ctx.img)
    d.rounded_rectangle([start - 8, 0, end + 8, ctx.h - 1], radius=6, fill=(34, 22, 56))
    for m, top, ink in ((lines[0], 0, INK), (lines[1], 8, (255, 214, 150))):
        ctx.img.paste(ink, (start, top), m)


PARTS = {'tree': tree, 'run_in': runner, 'stop': runner, 'land': runner, 'sunrise': sunrise, 'panel': panel,
         'cut_in': cut_in, 'flash': flash, 'closing': closing, 'slide': slide, 'forest_run': forest_run,
         'cast_band': cast_band, 'cast_figure': cast_figure, 'console_frame': console_frame, 'rival': rival,
         'band': band}


def intro_look(ctx):
    PARTS[ctx.get('part')](ctx)
