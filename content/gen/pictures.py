"""Pictures and animation strips of the archive.

Every picture is drawn from its manifest parameters alone (size, frames, palette, key,
words), so the same rows always give the same bytes.
"""
import colorsys
import io
import multiprocessing
import os
import re

from PIL import Image, ImageDraw

import qlncontent as q

MAGENTA = q.MAGENTA

ELEMENTS = {
    # kind: (main colour, dark colour, light colour)
    'fire': ((220, 56, 40), (120, 20, 16), (255, 190, 90)),
    'water': ((40, 100, 220), (16, 40, 120), (150, 210, 255)),
    'wood': ((50, 160, 60), (20, 80, 24), (170, 230, 120)),
    'metal': ((150, 156, 170), (70, 74, 86), (235, 238, 245)),
    'earth': ((176, 120, 56), (96, 60, 24), (236, 200, 130)),
    'wind': ((120, 220, 210), (40, 120, 120), (235, 255, 250)),
    'void': ((110, 50, 160), (40, 16, 70), (210, 160, 250)),
    'inert': ((90, 90, 96), (44, 44, 48), (150, 150, 156)),
}
ELEMENT_ORDER = ['fire', 'water', 'wood', 'metal', 'earth', 'wind', 'void', 'inert']

CHARACTER_COLOURS = {
    'ilvo': (60, 110, 220), 'keph': (210, 60, 60), 'vaz': (240, 170, 40), 'zazuro': (60, 170, 90),
    'rariveri': (170, 80, 200), 'zadova': (90, 90, 110), 'vovivo': (230, 110, 160),
    'char2': (40, 180, 200), 'char8': (200, 130, 60), 'beni': (220, 80, 120), 'dot': (120, 200, 90),
    'drleft': (150, 150, 70), 'kurobeni': (100, 40, 60), 'viza': (80, 140, 180), 'ruzi': (200, 180, 60),
    'rera': (250, 150, 120), 'pocket': (120, 180, 240), 'samurai': (160, 40, 40),
}


# ---- colours -------------------------------------------------------------------------

def hue_colour(seed, sat=0.55, val=0.75):
    h = (seed % 360) / 360.0
    # keep clear of magenta, which is the colour key
    if 0.78 < h < 0.92:
        h -= 0.2
    r, g, b = colorsys.hsv_to_rgb(h, sat, val)
    return (int(r * 255), int(g * 255), int(b * 255))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def safe(c):
    """Never draw the key colour by accident."""
    return (254, 0, 255) if tuple(c) == MAGENTA else tuple(c)


def element_of(text):
    for e in ELEMENT_ORDER:
        if re.search(r'(^|[^a-z])' + e, text):
            return e
    return None


def character_of(text):
    for name in CHARACTER_COLOURS:
        if name in text:
            return name
    m = re.search(r'char(?:acter)? ?(\d)', text)
    if m:
        return {'0': 'ilvo', '1': 'keph', '2': 'char2', '4': 'vaz', '5': 'zazuro', '6': 'rariveri',
                '7': 'zadova', '8': 'char8'}.get(m.group(1))
    return None


# ---- text ------------------------------------------------------------------------------

def draw_text(img, xy, text, fnt, colour, scale=1):
    x, y = xy
    for ch in text:
        m = fnt.mask(ch)
        if scale != 1:
            m = m.resize((m.size[0] * scale, m.size[1] * scale), Image.NEAREST)
        img.paste(colour, (x, y), m)
        x += m.size[0]
    return x


def fit_lines(text, w, h):
    """The largest font and line split that fits text into w x h, or None."""
    words = text.split()
    faces = ('10x20', '9x15', '8x13', '6x10', '5x7', '4x6')
    if any(ord(c) > 0x2FFF for c in text):
        faces = ('b12', 'misaki')
    for name in faces:
        f = q.font(name)
        if f.height > h:
            continue
        lines, cur = [], ''
        for wd in words:
            cand = (cur + ' ' + wd).strip()
            if f.text_width(cand) <= w:
                cur = cand
            else:
                if cur:
                    lines.append(cur)
                cur = wd
        if cur:
            lines.append(cur)
        if lines and len(lines) * f.height <= h and all(f.text_width(l) <= w for l in lines):
            return f, lines
    return None


def text_block(img, box, text, colour, shadow=None):
    x0, y0, x1, y1 = box
    fit = fit_lines(text, x1 - x0, y1 - y0)
    words = text.replace(',', ' ').split()
    while not fit and len(words) > 1:
        # the last words are the most particular ("level 2", "slot 3"): keep those
        words = words[1:]
        fit = fit_lines(' '.join(words), x1 - x0, y1 - y0)
    if not fit:
        # too narrow for the words: as many letters as fit in the smallest face
        f = q.font('4x6')
        if f.height > y1 - y0:
            return
        t = ''
        for c in text.replace(' ', ''):
            if f.text_width(t + c) > x1 - x0:
                break
            t += c
        fit = (f, [t]) if t else None
        if not fit:
            return
    f, lines = fit
    total = len(lines) * f.height
    y = y0 + (y1 - y0 - total) // 2
    for line in lines:
        x = x0 + (x1 - x0 - f.text_width(line)) // 2
        if shadow is not None:
            draw_text(img, (x + 1, y + 1), line, f, shadow)
        draw_text(img, (x, y), line, f, colour)
        y += f.height


# ---- symbols ---------------------------------------------------------------------------

def element_symbol(d, box, kind, colour):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    cx, cy = x0 + w // 2, y0 + h // 2
    r = max(1, min(w, h) // 3)
    if kind == 'fire':
        d.polygon([(cx, cy - r), (cx + r, cy + r), (cx - r, cy + r)], fill=colour)
    elif kind == 'water':
        d.ellipse([cx - r, cy - r // 2, cx + r, cy + r], fill=colour)
        d.polygon([(cx, cy - r - 1), (cx + r - 1, cy), (cx - r + 1, cy)], fill=colour)
    elif kind == 'wood':
        d.rectangle([cx - max(1, r // 3), cy, cx + max(1, r // 3), cy + r], fill=colour)
        d.ellipse([cx - r, cy - r, cx + r, cy + r // 2], fill=colour)
    elif kind == 'metal':
        d.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=colour)
    elif kind == 'earth':
        d.polygon([(cx - r - 1, cy + r), (cx - r // 3, cy - r), (cx + r // 2, cy), (cx + r + 1, cy + r)],
                  fill=colour)
    elif kind == 'wind':
        d.arc([cx - r, cy - r, cx + r, cy + r], 180, 450, fill=colour, width=max(1, r // 2))
    elif kind == 'void':
        d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=colour, width=max(1, r // 2))
    else:
        d.line([cx - r, cy - r, cx + r, cy + r], fill=colour, width=max(1, r // 2))
        d.line([cx - r, cy + r, cx + r, cy - r], fill=colour, width=max(1, r // 2))


# ---- styles -----------------------------------------------------------------------------

def draw_block(img, box, kind, frame, frames, keyed, name):
    main, dark, light = ELEMENTS[kind]
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    inset = 0
    if 'burst' in name and frames > 1:
        # bursting blocks flash, then shrink away
        if frame < frames // 3:
            main = light if frame % 2 else main
        else:
            inset = (frame - frames // 3) * min(w, h) // (2 * (frames - frames // 3) + 1)
    elif frames > 1:
        main = shade(main, 0.85 + 0.3 * (frame % 3) / 2)
    bx = [x0 + inset, y0 + inset, x1 - 1 - inset, y1 - 1 - inset]
    if bx[2] <= bx[0] or bx[3] <= bx[1]:
        return
    d.rectangle(bx, fill=safe(dark))
    if bx[2] - bx[0] >= 2 and bx[3] - bx[1] >= 2:
        d.rectangle([bx[0] + 1, bx[1] + 1, bx[2] - 1, bx[3] - 1], fill=safe(main))
        d.line([bx[0] + 1, bx[1] + 1, bx[2] - 1, bx[1] + 1], fill=safe(light))
        element_symbol(d, (bx[0] + 1, bx[1] + 1, bx[2], bx[3]), kind, safe(light if kind != 'wind' else dark))


# Each character keeps one look everywhere: body colour, hair colour and a head mark.
CHARACTER_LOOKS = {
    'ilvo': ((250, 230, 120), 'spikes'), 'keph': ((40, 30, 30), 'hat'), 'char2': ((230, 120, 40), 'long'),
    'vaz': ((120, 60, 20), 'tail'), 'zazuro': ((200, 200, 210), 'helmet'), 'rariveri': ((250, 250, 250), 'hood'),
    'zadova': ((60, 60, 60), 'horns'), 'char8': ((200, 40, 40), 'cap'), 'samurai': ((20, 20, 20), 'helmet'),
}


def figure_pose(row):
    """The pose of a figure strip: its slot (0 standing, 1 short reaction, 2 victory, 3 danger
    stance, 4 going into danger, 5 standing up, 6 knocked out, 7 standing) or its words."""
    m = re.search(r'/slot(\d)', row.path)
    if m:
        return int(m.group(1))
    t = (row.path + ' ' + row.get('text', '')).lower()
    for words, pose in (('hit', 1), ('win', 2), ('victory', 2), ('fail', 4), ('lose', 6), ('slash', 2),
                        ('press', 1)):
        if words in t:
            return pose
    return 0


def figure_frame(row, i, frames):
    """The pose frame stored at strip position i. Character 8's own set plays slots 0 to 5
    backwards (frame f shows strip picture frames - 1 - f), so those strips are stored from
    the last pose frame to the first."""
    m = re.search(r'figures/char8/slot([0-5])\.', row.path)
    return frames - 1 - i if m else i


def draw_figure(img, box, colour, frame, frames, label, who=None, pose=0, mirrored=False):
    """A figure drawn from simple shapes; the frame index moves it so animation shows."""
    fig = Image.new('RGB', (box[2] - box[0], box[3] - box[1]), MAGENTA)
    d = ImageDraw.Draw(fig)
    w, h = fig.size
    hair, mark = CHARACTER_LOOKS.get(who, (shade(colour, 0.5), 'none'))
    hair = safe(hair)
    outline = safe(shade(colour, 0.35))
    t = frame / max(1, frames - 1)
    if pose == 6:
        # knocked out: lying on the ground, sinking a little with each frame
        head = max(2, h // 8)
        gy = h - 2 - head
        d.rectangle([w // 6 + 2 * head, gy - head + 1, w * 5 // 6, gy + head - 1], fill=safe(colour), outline=outline)
        d.ellipse([w // 6, gy - head, w // 6 + 2 * head, gy + head], fill=(250, 220, 190), outline=outline)
        d.line([w // 6 + head, gy - head, w // 6 + head + int(3 * t), gy - head - 2], fill=hair)
    else:
        crouch = {3: 0.2, 4: 0.1 + 0.1 * t, 5: 0.2 * (1 - t)}.get(pose, 0.0)
        lean = {1: -int(2 + 2 * t)}.get(pose, 0)
        top = int(h * (0.08 + crouch))
        head = max(2, min(w, h - top) // 6)
        cx = w // 2 + lean
        body_top = top + 2 * head
        hip = top + int((h - top) * 0.68)
        d.rectangle([cx - head, body_top, cx + head, hip], fill=safe(colour), outline=outline)
        leg = max(1, head // 2)
        step = (frame % 2) * leg if pose in (0, 7) and frames > 1 else 0
        d.rectangle([cx - head, hip, cx - head + leg, h - 2 - step], fill=safe(shade(colour, 0.5)))
        d.rectangle([cx + head - leg, hip, cx + head, h - 2 - (leg - step if step else 0)], fill=safe(shade(colour, 0.5)))
        ay = body_top + head // 2
        if pose == 2:
            # victory: both arms up, higher each frame
            up = int(head * (1 + t))
            arms = [(cx - head, ay, cx - 2 * head, ay - up), (cx + head, ay, cx + 2 * head, ay - up)]
        elif pose == 3:
            arms = [(cx - head, ay, cx - 2 * head, ay + head // 2), (cx + head, ay, cx + 2 * head, ay + head // 2)]
        else:
            swing = ((frame % 4) - 1.5) * head / 3 if frames > 1 else 0
            arms = [(cx - head, ay, cx - 2 * head, int(ay + head + swing)),
                    (cx + head, ay, cx + 2 * head, int(ay + head - swing))]
        for a in arms:
            d.line(a, fill=safe(shade(colour, 0.7)), width=max(1, leg))
        hx0, hy0, hx1, hy1 = cx - head, top, cx + head, top + 2 * head
        d.ellipse([hx0, hy0, hx1, hy1], fill=(250, 220, 190), outline=outline)
        if mark == 'spikes':
            for k in range(3):
                x = hx0 + (k + 1) * (hx1 - hx0) // 4
                d.polygon([(x - 2, hy0 + 2), (x + 2, hy0 + 2), (x, hy0 - head // 2)], fill=hair)
        elif mark == 'hat':
            d.rectangle([hx0 - 2, hy0 + 1, hx1 + 2, hy0 + 2], fill=hair)
            d.rectangle([hx0 + 1, hy0 - head // 2, hx1 - 1, hy0 + 1], fill=hair)
        elif mark == 'long':
            d.rectangle([hx0 - 1, hy0 + head // 2, hx0 + 1, hy1 + head], fill=hair)
            d.rectangle([hx1 - 1, hy0 + head // 2, hx1 + 1, hy1 + head], fill=hair)
            d.chord([hx0, hy0, hx1, hy1], 180, 360, fill=hair)
        elif mark == 'tail':
            d.chord([hx0, hy0, hx1, hy1], 180, 360, fill=hair)
            d.ellipse([hx1 - 1, hy0 + head // 2, hx1 + head // 2 + 1, hy1], fill=hair)
        elif mark == 'helmet':
            d.chord([hx0 - 1, hy0 - 1, hx1 + 1, hy1 - head // 2], 180, 360, fill=hair)
        elif mark == 'hood':
            d.arc([hx0 - 2, hy0 - 2, hx1 + 2, hy1 + 2], 150, 390, fill=hair, width=2)
        elif mark == 'horns':
            d.polygon([(hx0, hy0 + 2), (hx0 + 3, hy0), (hx0 - 2, hy0 - head // 2)], fill=hair)
            d.polygon([(hx1, hy0 + 2), (hx1 - 3, hy0), (hx1 + 2, hy0 - head // 2)], fill=hair)
        elif mark == 'cap':
            d.chord([hx0, hy0, hx1, hy1], 180, 360, fill=hair)
            d.rectangle([cx, hy0 + head - 2, hx1 + head // 2, hy0 + head - 1], fill=hair)
        else:
            d.chord([hx0, hy0, hx1, hy1], 180, 360, fill=hair)
        if pose == 3 and head >= 3:
            d.ellipse([hx1, hy0, hx1 + 2, hy0 + 3], fill=(120, 200, 255))
        # the face looks to the side the figure faces
        d.point([(cx + head // 2, top + head)], fill=(0, 0, 0))
        if who and h >= 40 and head >= 4:
            f = q.font('4x6')
            letter = who[0].upper() if not who.startswith('char') else who[-1]
            draw_text(fig, (cx - 1, body_top + 2), letter, f, (255, 255, 255))
    if mirrored:
        fig = fig.transpose(Image.FLIP_LEFT_RIGHT)
    keyed = img.getpixel((box[0], box[1])) == MAGENTA
    mask = Image.eval(fig.convert('RGB').split()[1], lambda v: 0)
    px, mk = fig.load(), mask.load()
    for y in range(fig.size[1]):
        for x in range(fig.size[0]):
            if px[x, y] != MAGENTA:
                mk[x, y] = 255
    if not keyed:
        ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=safe(shade(colour, 0.3)))
    img.paste(fig, (box[0], box[1]), mask)
    if label and h >= 40:
        text_block(img, (box[0] + 1, box[3] - 9, box[2] - 1, box[3]), label, (255, 255, 255), (0, 0, 0))


def draw_bust(img, box, colour, label, who, mood, mirrored):
    """A portrait: head and shoulders, the mood in the mouth and brows, the name below."""
    fig = Image.new('RGB', (box[2] - box[0], box[3] - box[1]), MAGENTA)
    d = ImageDraw.Draw(fig)
    w, h = fig.size
    hair, _mark = CHARACTER_LOOKS.get(who, (shade(colour, 0.5), 'none'))
    hair, outline = safe(hair), safe(shade(colour, 0.35))
    r = max(4, min(w // 3, h // 4))
    cx, cy = w // 2, h // 3
    d.rounded_rectangle([cx - int(r * 1.8), cy + r, cx + int(r * 1.8), h + r], radius=r, fill=safe(colour),
                        outline=outline)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(250, 220, 190), outline=outline)
    d.chord([cx - r, cy - r, cx + r, cy + r], 180, 360, fill=hair)
    ey = cy + r // 5
    for ex in (cx - r // 2, cx + r // 3):
        d.rectangle([ex, ey, ex + max(1, r // 6), ey + max(1, r // 4)], fill=(0, 0, 0))
        if mood == 'angry':
            d.line([ex - 1, ey - 3 + (2 if ex < cx else 0), ex + r // 4, ey - 3 + (0 if ex < cx else 2)],
                   fill=(0, 0, 0))
    my = cy + r * 2 // 3
    if mood == 'happy':
        d.arc([cx - r // 3, my - r // 4, cx + r // 3, my + r // 4], 0, 180, fill=(120, 30, 30), width=2)
    elif mood == 'angry':
        d.arc([cx - r // 3, my, cx + r // 3, my + r // 3], 180, 360, fill=(120, 30, 30), width=2)
    else:
        d.line([cx - r // 4, my, cx + r // 4, my], fill=(120, 30, 30))
    if mirrored:
        fig = fig.transpose(Image.FLIP_LEFT_RIGHT)
    mask = fig.convert('RGB').point(lambda v: 255).convert('L')
    px, mk = fig.load(), mask.load()
    for y in range(h):
        for x in range(w):
            if px[x, y] == MAGENTA:
                mk[x, y] = 0
    if img.getpixel((box[0], box[1])) != MAGENTA:
        ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=safe(shade(colour, 0.3)))
    img.paste(fig, (box[0], box[1]), mask)
    if label and h >= 40:
        text_block(img, (box[0] + 1, box[3] - 12, box[2] - 1, box[3] - 1), label, (255, 255, 255), (0, 0, 0))


def draw_backdrop(img, box, colour, label, keyed):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if keyed:
        # a frame around a see-through middle
        band = max(4, min(w, h) // 20)
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
        d.rectangle([x0, y0, x1 - 1, y0 + band + 12], fill=safe(shade(colour, 0.6)))
        d.rectangle([x0, y1 - band, x1 - 1, y1 - 1], fill=safe(shade(colour, 0.6)))
        d.rectangle([x0, y0, x0 + band, y1 - 1], fill=safe(shade(colour, 0.6)))
        d.rectangle([x1 - 1 - band, y0, x1 - 1, y1 - 1], fill=safe(shade(colour, 0.6)))
        d.rectangle([x0, y0, x1 - 1, y1 - 1], outline=safe(shade(colour, 1.3)))
        text_block(img, (x0 + band, y0 + 1, x1 - band, y0 + band + 12), label, (255, 255, 255), (0, 0, 0))
        return
    steps = 12
    for i in range(steps):
        ya = y0 + h * i // steps
        yb = y0 + h * (i + 1) // steps
        d.rectangle([x0, ya, x1 - 1, yb], fill=safe(shade(colour, 0.55 + 0.5 * i / steps)))
    grid = max(8, min(w, h) // 8)
    for gx in range(x0, x1, grid):
        d.line([gx, y0, gx, y1 - 1], fill=safe(shade(colour, 0.45)))
    for gy in range(y0, y1, grid):
        d.line([x0, gy, x1 - 1, gy], fill=safe(shade(colour, 0.45)))
    d.rectangle([x0, y0, x1 - 1, y1 - 1], outline=safe(shade(colour, 1.4)))
    tb = min(h, 24)
    text_block(img, (x0 + 4, y0 + 2, x1 - 4, y0 + tb), label, (255, 255, 255), (0, 0, 0))


TINY_DIGITS = {
    # 3x5 characters for cells too small for any face
    '0': ['111', '101', '101', '101', '111'], '1': ['010', '110', '010', '010', '111'],
    '2': ['111', '001', '111', '100', '111'], '3': ['111', '001', '111', '001', '111'],
    '4': ['101', '101', '111', '001', '001'], '5': ['111', '100', '111', '001', '111'],
    '6': ['111', '100', '111', '101', '111'], '7': ['111', '001', '010', '010', '010'],
    '8': ['111', '101', '111', '101', '111'], '9': ['111', '101', '111', '001', '111'],
    ':': ['000', '010', '000', '010', '000'], '%': ['101', '001', '010', '100', '101'],
    'A': ['010', '101', '111', '101', '101'], 'B': ['110', '101', '110', '101', '110'],
    'C': ['011', '100', '100', '100', '011'], 'D': ['110', '101', '101', '101', '110'],
    'E': ['111', '100', '110', '100', '111'], 'F': ['111', '100', '110', '100', '100'],
    'G': ['011', '100', '101', '101', '011'], 'H': ['101', '101', '111', '101', '101'],
    'S': ['011', '100', '010', '001', '110'], '-': ['000', '000', '111', '000', '000'],
}


def tiny_character_mask(c, w, h):
    """A w x h mask with a 3x5 character in its middle."""
    m = Image.new('1', (w, h), 0)
    ox, oy = (w - 3) // 2, (h - 5) // 2
    for y, line in enumerate(TINY_DIGITS[c.upper()]):
        for x, bit in enumerate(line):
            if bit == '1' and 0 <= ox + x < w and 0 <= oy + y < h:
                m.putpixel((ox + x, oy + y), 1)
    return m


def draw_panel(img, box, colour, label, keyed):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if (w < 12 or h < 10) and len(label) == 1 and label.upper() in TINY_DIGITS:
        # a cell too small for any face: plain fill and a 3x5 character
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colour, 0.8)))
        img.paste((255, 255, 255), (x0, y0), tiny_character_mask(label, w, h))
        return
    if keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
    fill = safe(shade(colour, 0.8))
    if w >= 6 and h >= 6 and keyed:
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=min(4, min(w, h) // 3), fill=fill,
                            outline=safe(shade(colour, 0.35)))
    else:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=fill, outline=safe(shade(colour, 0.35)))
    if w >= 8 and h >= 8:
        d.line([x0 + 2, y0 + 1, x1 - 3, y0 + 1], fill=safe(shade(colour, 1.3)))
    if w >= 8 and h >= 6:
        text_block(img, (x0 + 2, y0 + 1, x1 - 2, y1 - 1), label, (255, 255, 255), safe(shade(colour, 0.3)))


def draw_menu(img, box, colour, label, entries, at, keyed):
    """A menu window: its lines where the screen's cursor points, its name above them when
    there is room."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    ex, ey, step = at
    if keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=4, fill=safe(shade(colour, 0.6)),
                            outline=safe(shade(colour, 1.4)))
    else:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colour, 0.6)), outline=safe(shade(colour, 1.4)))
    if ey >= 12:
        text_block(img, (x0 + 2, y0 + 1, x1 - 2, y0 + ey - 1), label, (255, 255, 200), (0, 0, 0))
    japanese = any(ord(c) > 0x2FFF for c in ''.join(entries))
    faces = ('b12', 'misaki') if japanese else ('8x13', '6x10', '5x7', '4x6')
    f = next((q.font(n) for n in faces if q.font(n).height <= step), q.font(faces[-1]))
    for k, e in enumerate(entries):
        y = y0 + ey + k * step + max(0, (step - f.height) // 2) - 1
        draw_text(img, (x0 + ex, y), e, f, (255, 255, 255))


def draw_slide(img, box, colour, label, keyed):
    """A page: light paper, its title large, grey lines standing for its text."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    paper = safe(tuple(min(255, 150 + v // 2) for v in colour))
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=paper, outline=safe(shade(colour, 0.4)))
    d.rectangle([x0 + 3, y0 + 3, x1 - 4, y0 + h // 3], fill=safe(shade(colour, 0.7)))
    text_block(img, (x0 + 5, y0 + 4, x1 - 5, y0 + h // 3), label, (255, 255, 255), (0, 0, 0))
    y = y0 + h // 3 + 8
    n = 0
    while y + 3 < y1 - 6:
        right = x1 - 8 - (n * 37 % 50)
        d.rectangle([x0 + 8, y, right, y + 2], fill=safe(shade(paper, 0.6)))
        y += 9
        n += 1


def japanese_label(label):
    """The words of a Japanese twin: marked as Japanese, with the same numbers."""
    numbers = re.findall(r'\d+', label)
    return '日本語 ' + ' '.join(numbers) if numbers else '日本語'


def draw_banner(img, box, colour, label, keyed):
    """Words as large as they fit, outlined, on the key colour or the picture's own colour."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if not keyed:
        ImageDraw.Draw(img).rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colour, 0.35)))
    best = None
    for name in ('10x20', '9x15', '8x13', '6x10', '5x7', '4x6'):
        f = q.font(name)
        tw = f.text_width(label)
        if tw == 0:
            continue
        scale = min((w - 2) // tw, (h - 2) // f.height)
        if scale >= 1 and (best is None or tw * scale > best[1]):
            best = (f, tw * scale, scale)
    if best is None:
        text_block(img, box, label, (255, 255, 255), safe(shade(colour, 0.3)))
        return
    f, tw, scale = best
    layer = Image.new('1', (tw, f.height * scale), 0)
    draw_text(layer, (0, 0), label, f, 1, scale)
    x = x0 + (w - tw) // 2
    y = y0 + (h - f.height * scale) // 2
    edge = safe(shade(colour, 0.3))
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (1, 1)):
        img.paste(edge, (x + dx, y + dy), layer)
    img.paste(safe(tuple(min(255, v + 90) for v in colour)), (x, y), layer)


def draw_shadow(img, box, keyed):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    if keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
        d.rounded_rectangle([x0 + 4, y0 + 4, x1 - 1, y1 - 1], radius=6, fill=(0, 0, 0))
    else:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(0, 0, 0))


def style_of(row, w, h):
    name = (row.path + ' ' + row.get('text', '')).lower()
    base = row.path.rsplit('/', 1)[-1].lower()
    if 'shadow' in base:
        return 'shadow'
    if element_of(base) and min(w, h) <= 64:
        return 'block'
    if row.generator == 'strip':
        for words, st in (('logo', 'banner'), ('emblem', 'banner'), ('flash', 'flash'), ('sky', 'backdrop'),
                          ('cut_in', 'panel'), ('console', 'panel')):
            if words in base:
                return st
    if re.search(r'arrow', base) and 'tab_arrow' not in base and max(w, h) <= 320:
        return 'arrow'
    if re.search(r'sparkle|star\.png', base):
        return 'sparkle'
    if re.search(r'/burst/|_burst|explode|crash', row.path) and not element_of(base):
        return 'burst'
    plate = re.search(r'tag|tab|name|plate|icon|title|label|logo|text|word', base)
    if ('portrait' in name and h >= 60 and not plate) or (character_of(row.path) and base == 'icon.png'):
        return 'bust'
    if row.generator == 'strip' or re.search(r'figure|portrait|heroine|samurai|racer_car|_vaz_|vaz_walk', name) \
            or (character_of(base) and not plate and h >= 24):
        if min(w, h) >= 12 and not plate:
            return 'figure'
    if re.search(r'_banner_|_label_', base) and 'frames' in row.params:
        return 'banner'
    if re.search(r'lettering|banner|_logo|logo_|^text_|title_picture|the_end|the_final', base) and \
            row.get('key') == 'magenta' and 'frames' not in row.params:
        return 'banner'
    if re.search(r'slide|credit_page|screen0|page_\d', base) and w >= 100 and h >= 60:
        return 'slide'
    if w * h >= 160 * 110 or re.search(r'background|_back\b|back1|back2|_back_|backdrop|sepia', base):
        return 'backdrop'
    return 'panel'


def frame_boxes(row, w, h):
    frames = row.int('frames', 1)
    layout = row.get('layout', 'h')
    if 'frame' not in row.params:
        return [(0, 0, w, h)]
    fw, fh = row.size('frame')
    boxes = []
    for i in range(frames):
        if layout == 'v':
            boxes.append((0, i * fh, fw, (i + 1) * fh))
        elif layout.startswith('grid'):
            per = int(layout[4:])
            boxes.append(((i % per) * fw, (i // per) * fh, (i % per + 1) * fw, (i // per + 1) * fh))
        else:
            boxes.append((i * fw, 0, (i + 1) * fw, fh))
    return boxes


def draw_board_cursor(img, box):
    """The cursor's diamond around the four blocks it turns."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    rx, ry = (x1 - x0) // 2 - 1, (y1 - y0) // 2 - 1
    pts = [(cx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)]
    d.polygon(pts, outline=(255, 255, 255))
    d.polygon([(cx, cy - ry + 1), (cx + rx - 1, cy), (cx, cy + ry - 1), (cx - rx + 1, cy)], outline=(255, 220, 40))


def draw_press(img, box):
    """One row of the metal press: a grey plate with rivets."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    main, dark, light = ELEMENTS['metal']
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=dark)
    d.rectangle([x0 + 1, y0 + 1, x1 - 2, y1 - 2], fill=main)
    d.line([x0 + 1, y0 + 1, x1 - 2, y0 + 1], fill=light)
    for x in range(x0 + 6, x1 - 2, 16):
        d.rectangle([x, (y0 + y1) // 2 - 1, x + 1, (y0 + y1) // 2], fill=dark)


def arrow_direction(base):
    for words, direction in (('left', 'left'), ('arrowl', 'left'), ('_l_', 'left'), ('right', 'right'),
                             ('arrowr', 'right'), ('_r_', 'right'), ('up', 'up'), ('down', 'down')):
        if words in base:
            return direction
    return 'right'


def draw_arrow(img, box, colour, direction, frame, frames, keyed):
    """A solid arrow head; over the frames it bobs along its direction."""
    d = shape_cell(img, box, colour, keyed)[0]
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    bob = (frame % 4 if frame % 8 < 4 else 4 - frame % 4) * max(1, min(w, h) // 12) if frames > 1 else 0
    m = max(1, min(w, h) // 6)
    if direction in ('left', 'right'):
        sign = 1 if direction == 'right' else -1
        tip = (x1 - 1 - m if sign > 0 else x0 + m) + sign * (bob - 2 * m) // 2
        back = tip - sign * (w - 2 * m) * 2 // 3
        pts = [(tip, y0 + h // 2), (back, y0 + m), (back, y1 - 1 - m)]
    else:
        sign = 1 if direction == 'down' else -1
        tip = (y1 - 1 - m if sign > 0 else y0 + m) + sign * (bob - 2 * m) // 2
        back = tip - sign * (h - 2 * m) * 2 // 3
        pts = [(x0 + w // 2, tip), (x0 + m, back), (x1 - 1 - m, back)]
    d.polygon(pts, fill=safe(tuple(min(255, v + 80) for v in colour)), outline=safe(shade(colour, 0.3)))


def shape_cell(img, box, colour, keyed):
    """Prepares a frame for a drawn shape: its own dark ground unless keyed; returns the
    drawing context, the centre and the largest radius that fits."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    if not keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colour, 0.3)))
    return d, (x0 + x1) // 2, (y0 + y1) // 2, max(1, min(x1 - x0, y1 - y0) // 2 - 1)


def draw_sparkle(img, box, colour, frame, frames, keyed):
    """A four-pointed star that grows and shrinks over the frames."""
    d, cx, cy, full = shape_cell(img, box, colour, keyed)
    phase = frame / max(1, frames - 1)
    r = max(1, int(full * (0.4 + 0.6 * (1 - abs(2 * phase - 1)))))
    q_ = max(1, r // 3)
    light = (255, 255, 200)
    d.polygon([(cx, cy - r), (cx + q_, cy - q_), (cx + r, cy), (cx + q_, cy + q_), (cx, cy + r), (cx - q_, cy + q_),
               (cx - r, cy), (cx - q_, cy - q_)], fill=light)


def draw_burst(img, box, colour, frame, frames, keyed):
    """An explosion: a ring that widens and thins over the frames."""
    d, cx, cy, full = shape_cell(img, box, colour, keyed)
    r = max(1, full * (frame + 1) // max(1, frames))
    width = max(1, (full - r) // 2 + 1)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=(255, 230, 120), width=width)
    if frame < frames // 2:
        d.ellipse([cx - r // 2, cy - r // 2, cx + r // 2, cy + r // 2], fill=(255, 250, 220))


# Pictures whose look follows from their use rather than from their words.
SPECIAL = {
    'sprblack': lambda img, box: ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1],
                                                              fill=(0, 0, 0)),
    'sprcursor': draw_board_cursor,
    'banner_mask': lambda img, box: ImageDraw.Draw(img).rounded_rectangle(
        [box[0] + 2, box[1] + 2, box[2] - 3, box[3] - 3], radius=6, fill=(230, 230, 230)),
    'sprpress': draw_press,
}


def make_picture(row):
    w, h = row.size('size')
    keyed = row.get('key', 'none') == 'magenta'
    label = row.get('text', '')
    seed = row.seed()
    lower = (row.path + ' ' + label).lower()
    who = character_of(lower)
    colour = CHARACTER_COLOURS[who] if who else hue_colour(seed)
    if 'white_flash' in row.path:
        colour = (240, 240, 240)
    img = Image.new('RGB', (w, h), MAGENTA if keyed else safe(shade(colour, 0.3)))
    style = style_of(row, w, h)
    boxes = frame_boxes(row, w, h)
    n = len(boxes)
    kind = element_of(row.path.rsplit('/', 1)[-1].lower())
    labels = row.get('labels', '').split(',') if row.get('labels') else []
    if 'japanese' in lower and 'english' not in lower and not any(ord(c) > 0x2FFF for c in label):
        label = japanese_label(label)
    if row.get('holes'):
        # a full-screen frame: opaque, with see-through holes where boards and figures show
        draw_backdrop(img, (0, 0, w, h), colour, label, False)
        d = ImageDraw.Draw(img)
        for hole in row.get('holes').split(';'):
            x, y, hw, hh = (int(v) for v in hole.split(','))
            d.rectangle([x - 1, y - 1, x + hw, y + hh], outline=safe(shade(colour, 1.5)))
            d.rectangle([x, y, x + hw - 1, y + hh - 1], fill=MAGENTA)
        return img
    if row.get('entries'):
        at = tuple(int(v) for v in row.get('entry_at', '6,6,11').split(','))
        draw_menu(img, (0, 0, w, h), colour, label, row.get('entries').split(';'), at, keyed)
        return img
    special = next((f for k, f in SPECIAL.items() if k in row.path), None)
    for i, box in enumerate(boxes):
        word = labels[i] if i < len(labels) else None
        if special is not None:
            special(img, box)
            continue
        if word in ELEMENTS:
            draw_block(img, box, word, 0, 1, keyed, '')
        elif word is not None:
            draw_panel(img, box, colour, word, keyed)
        elif style == 'block':
            draw_block(img, box, kind, i, n, keyed, lower)
        elif style == 'figure':
            draw_figure(img, box, colour, figure_frame(row, i, n), n, label if n == 1 else '', who,
                        figure_pose(row), '_alt/' in row.path)
        elif style == 'backdrop':
            draw_backdrop(img, box, colour, label, keyed)
        elif style == 'bust':
            mood = next((m for m in ('happy', 'angry') if m in lower), 'calm' if i % 2 == 0 else 'happy')
            # the second of two portrait forms ("..._2.png") faces the other way
            draw_bust(img, box, colour, label if n == 1 else '', who, mood, '_2.png' in row.path)
        elif style == 'banner' and re.search(r'_banner_|_label_', row.path):
            # match banners and labels grow in over the first half of their frames, then stand
            words = re.sub(r'\b(banner|label|strip|animation)\b', '', label).strip().upper() or label.upper()
            grow = min(1.0, (i + 1) / max(1.0, n / 2))
            bw, bh = box[2] - box[0], box[3] - box[1]
            iw, ih = max(4, int(bw * grow)), max(4, int(bh * grow))
            ix, iy = box[0] + (bw - iw) // 2, box[1] + (bh - ih) // 2
            draw_banner(img, (ix, iy, ix + iw, iy + ih), colour, words, keyed)
        elif style == 'banner':
            words = 'ILVOWORKS' if 'logo_part' in row.path else label.replace(' strip', '')
            if n > 1:
                # the words appear letter by letter over the frames
                words = words[:max(1, -(-len(words) * (i + 1) // n))]
            draw_banner(img, box, colour, words, keyed)
        elif style == 'arrow':
            draw_arrow(img, box, colour, arrow_direction(row.path.rsplit('/', 1)[-1].lower()), i, n, keyed)
        elif style == 'sparkle':
            draw_sparkle(img, box, colour, i, n, keyed)
        elif style == 'burst':
            draw_burst(img, box, colour, i, n, keyed)
        elif style == 'flash':
            v = 255 - 180 * i // max(1, n - 1)
            ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=(v, v, min(255, v + 20)))
        elif style == 'slide':
            draw_slide(img, box, colour, label, keyed)
        elif style == 'shadow':
            draw_shadow(img, box, keyed)
        else:
            draw_panel(img, box, shade(colour, 1.0 + 0.15 * (i % 2)) if n > 1 else colour,
                       label if n == 1 else str(i), keyed)
    return img


# ---- output --------------------------------------------------------------------------

def to_png(img, row):
    if img.mode == 'RGB' and row.get('pal') == '8':
        img = to_palette(img, row.get('key') == 'magenta')
    buf = io.BytesIO()
    img.save(buf, 'PNG', optimize=False, compress_level=6)
    return buf.getvalue()


def to_palette(img, keyed):
    colours = sorted(set(img.getdata()))
    if MAGENTA in colours:
        colours.remove(MAGENTA)
    if keyed:
        colours.insert(0, MAGENTA)
    if len(colours) > 256:
        raise SystemExit('too many colours for an 8-bit picture')
    index = {c: i for i, c in enumerate(colours)}
    out = Image.new('P', img.size, 0)
    out.putdata([index[c] for c in img.getdata()])
    pal = []
    for c in colours:
        pal += list(c)
    out.putpalette(pal + [0] * (768 - len(pal)))
    return out


def make(row):
    if row.generator in ('picture', 'strip'):
        img = make_picture(row)
    else:
        raise SystemExit('%s: pictures.py does not make %s' % (row.path, row.generator))
    return row.path, to_png(img, row)


def make_all(rows, outdir):
    jobs = min(8, os.cpu_count() or 1)
    with multiprocessing.Pool(jobs) as pool:
        for path, data in pool.imap_unordered(make, rows, chunksize=8):
            q.write_file(outdir, path, data)
