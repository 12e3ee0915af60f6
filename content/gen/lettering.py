"""Words on pictures, drawn with the free bitmap fonts of content/LICENSES.md.

Glyphs are placed by their ink, not by their cells, so that every glyph keeps one clear
column to the next one after its outline or shadow; Japanese text uses the efont and
misaki faces, which also carry the Latin letters and digits of mixed lines.
"""
import numpy as np
from PIL import Image, ImageDraw

import qlncontent as q
from palette import MAGENTA, lighten, safe, shade

# Latin faces from the smallest up, and the bold ones; Japanese faces likewise.
LATIN = ('4x6', '5x7', '5x8', '6x10', '6x13', '7x14', '8x13', '8x16', '9x15', '9x18', '10x20', '12x24')
LATIN_BOLD = ('4x6', '5x7', '5x8', '6x10', '6x13B', '7x14B', '8x13B', '9x15B', '9x18B')
JAPANESE = ('misaki', 'b10', 'b12', 'b14', 'b16')


def is_japanese(text):
    return any(ord(c) >= 0x3000 for c in text)


def faces_for(text, bold=False):
    return JAPANESE if is_japanese(text) else LATIN_BOLD if bold else LATIN


def drawable(text, face_names=None):
    """True when every character of text has a glyph in one of the faces that draw it."""
    names = face_names or faces_for(text)
    return all(c == ' ' or all(q.font(n).has(c) for n in names) for c in text)


EDGES = {'outline': (1, 1), 'shadow': (0, 1), 'plain': (0, 0)}


def line_layout(text, face, scale=1, style='outline'):
    """[(x, mask)] and the width of one line: each glyph one clear column beyond the edge
    (outline or shadow) of the one before it."""
    lead, trail = EDGES[style]
    japanese = is_japanese(text)
    placed, x, width = [], lead, 0
    for ch in text:
        if ch in ' \u3000':
            x += (face.width if ch == ' ' else face.height) * scale
            continue
        m = face.ink(ch, scale)
        if m is None:
            continue
        if japanese and ord(ch) >= 0x3000:
            # full-width glyphs keep their cells' rhythm, centred in a cell
            cell = face.height * scale
            pad = max(0, (cell - m.size[0]) // 2)
            placed.append((x + pad, m))
            width = max(width, x + pad + m.size[0])
            x += max(cell, pad + m.size[0] + 1) + lead + trail
        else:
            placed.append((x, m))
            width = max(width, x + m.size[0])
            x += m.size[0] + lead + trail + scale
    return placed, width + trail


def render(text, face, scale=1, style='outline'):
    """A '1' mask of one line, as wide as its layout and one face high with its edge."""
    lead, trail = EDGES[style]
    placed, w = line_layout(text, face, scale, style)
    h = face.height * scale + lead + trail
    out = Image.new('1', (max(1, w), h), 0)
    for x, m in placed:
        out.paste(m, (x, lead), m)
    return out


def grow(mask, r=1):
    """The mask grown by r pixels in the four directions (its outline and itself)."""
    out = mask.copy()
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        for k in range(1, r + 1):
            moved = Image.new('1', mask.size, 0)
            moved.paste(mask, (dx * k, dy * k))
            out = Image.composite(moved, out, moved)
    return out


def _groups(mask):
    """Each pixel's 4-connected group of mask, numbered from 0; -1 off the mask."""
    h, w = mask.shape
    group = np.full((h, w), -1)
    n = 0
    for y, x in zip(*np.nonzero(mask)):
        if group[y, x] >= 0:
            continue
        group[y, x], todo = n, [(y, x)]
        while todo:
            cy, cx = todo.pop()
            for ny, nx in ((cy + 1, cx), (cy - 1, cx), (cy, cx + 1), (cy, cx - 1)):
                if 0 <= ny < h and 0 <= nx < w and mask[ny, nx] and group[ny, nx] < 0:
                    group[ny, nx] = n
                    todo.append((ny, nx))
        n += 1
    return group, n


def clear_counters(mask, ring):
    """The ring without the counters it would fill whole (the holes of a small "e" or "o"),
    so that they stay open to the ground behind the words."""
    ink = np.asarray(mask, dtype=bool)
    ground = ~ink
    outside = np.zeros_like(ink)
    outside[0, :], outside[-1, :], outside[:, 0], outside[:, -1] = ground[0, :], ground[-1, :], ground[:, 0], ground[:, -1]
    while True:
        grown = outside.copy()
        grown[1:, :] |= outside[:-1, :]
        grown[:-1, :] |= outside[1:, :]
        grown[:, 1:] |= outside[:, :-1]
        grown[:, :-1] |= outside[:, 1:]
        grown &= ground
        if (grown == outside).all():
            break
        outside = grown
    holes = ground & ~outside
    if not holes.any():
        return ring
    filled = np.asarray(ring, dtype=bool)
    keep = filled.copy()
    group, n = _groups(holes)
    for g in range(n):
        part = group == g
        if filled[part].all():
            keep[part] = False
    return Image.fromarray(keep.astype(np.uint8) * 255).convert('1')


def fill_hollows(img, box, colour):
    """Fills in colour every see-through pixel of box lying between two pixels of one letter
    (a 4-connected group of what is drawn there) along a row or a column: the counters and
    the notches between a letter's strokes, so that a line or an edge behind the words
    never shows inside a letter. The clear column between two letters stays clear."""
    x0, y0, x1, y1 = box
    a = np.array(img.crop(box))
    drawn = ~np.all(a == MAGENTA, axis=2)
    while True:
        group, n = _groups(drawn)
        filled = drawn.copy()
        for g in range(n):
            mine = group == g
            rows = np.maximum.accumulate(mine, axis=1) & np.maximum.accumulate(mine[:, ::-1], axis=1)[:, ::-1]
            cols = np.maximum.accumulate(mine, axis=0) & np.maximum.accumulate(mine[::-1, :], axis=0)[::-1, :]
            filled |= rows | cols
        if (filled == drawn).all():
            break
        a[filled & ~drawn] = safe(colour)
        drawn = filled
    img.paste(Image.fromarray(a, 'RGB'), (x0, y0))


def shifted(mask, dx=1, dy=1):
    moved = Image.new('1', mask.size, 0)
    moved.paste(mask, (dx, dy))
    return moved


def wrap(text, face, width, scale, style):
    """Lines of text that fit width, breaking at spaces; None when a word cannot fit."""
    words = text.split(' ')
    lines, cur = [], ''
    for w in words:
        cand = (cur + ' ' + w).strip() if cur else w
        if line_layout(cand, face, scale, style)[1] <= width:
            cur = cand
            continue
        if not cur:
            return None
        lines.append(cur)
        cur = w
        if line_layout(cur, face, scale, style)[1] > width:
            return None
    if cur:
        lines.append(cur)
    return lines


def fit(text, w, h, bold=False, max_scale=1, style='outline', lines=True, faces=None):
    """(face, scale, lines) of the largest lettering that fits w x h, or None."""
    lead, trail = EDGES[style]
    best = None
    for name in faces or faces_for(text, bold):
        face = q.font(name)
        for scale in range(1, max_scale + 1):
            lh = face.height * scale + lead + trail
            if lh > h:
                break
            if lines:
                split = wrap(text, face, w, scale, style)
            else:
                split = [text] if line_layout(text, face, scale, style)[1] <= w else None
            if split is None or len(split) * lh > h:
                continue
            size = face.height * scale
            if best is None or (size, -scale, -len(split)) > (best[0], -best[2], -len(best[3])):
                best = (size, face, scale, split)
    return None if best is None else best[1:]


def draw(img, box, text, ink, outline=None, style='outline', bold=False, max_scale=1, align='centre',
         lines=True, faces=None):
    """Draws text as large as it fits in box (x0, y0, x1, y1): outlined, with a shadow to the
    lower right, or plain. Returns the box it covered, or None when nothing fits."""
    x0, y0, x1, y1 = box
    if outline is None:
        style = 'plain'
    # a box too small for the edge keeps the words and drops the edge
    for tried in (style, 'shadow', 'plain')[(style, 'shadow', 'plain').index(style):]:
        found = fit(text, x1 - x0, y1 - y0, bold, max_scale, tried, lines, faces)
        if found is not None:
            style = tried
            break
    if found is None:
        return None
    face, scale, split = found
    lead, trail = EDGES[style]
    lh = face.height * scale + lead + trail
    y = y0 + (y1 - y0 - lh * len(split)) // 2
    covered = None
    for line in split:
        m = render(line, face, scale, style)
        x = x0 if align == 'left' else x1 - m.size[0] if align == 'right' else x0 + (x1 - x0 - m.size[0]) // 2
        if style != 'plain':
            ring = clear_counters(m, grow(m)) if style == 'outline' else shifted(m)
            img.paste(safe(outline), (x, y), ring)
        img.paste(safe(ink), (x, y), m)
        part = (x, y, x + m.size[0], y + m.size[1])
        covered = part if covered is None else (min(covered[0], part[0]), min(covered[1], part[1]),
                                                 max(covered[2], part[2]), max(covered[3], part[3]))
        y += lh
    return covered


def placed(img, spec, colours):
    """Words at places of a picture: "TEXT@x0,y0,x1,y1[@left|right]" entries separated by
    ';', each as large as it fits its box, in the family's ink with its outline."""
    for entry in spec.split(';'):
        parts = entry.split('@')
        text, box = parts[0], tuple(int(v) for v in parts[1].split(','))
        align = parts[2] if len(parts) > 2 else 'centre'
        if draw(img, box, text, colours['ink'], colours['outline'], align=align, lines=False) is None:
            raise SystemExit('the words %r do not fit %s' % (text, parts[1]))


def placed_words(spec):
    """The texts of a placed-words spec."""
    return [entry.split('@')[0] for entry in spec.split(';')] if spec else []


def text_lines(img, box, lines, ink, outline):
    """Lines of text top to bottom in equal bands of box, left aligned; the lines of one
    language share one face, the largest in which all of them fit."""
    x0, y0, x1, y1 = box
    band = (y1 - y0) // max(1, len(lines))
    for japanese in (False, True):
        group = [t for t in lines if is_japanese(t) == japanese]
        if not group:
            continue
        names = [n for n in faces_for(group[0]) if all(fit(t, x1 - x0, band, faces=[n], style='shadow', lines=False)
                                                       for t in group)]
        if not names:
            raise SystemExit('the lines %r do not fit %d x %d' % (group, x1 - x0, band))
        for k, t in enumerate(lines):
            if is_japanese(t) == japanese:
                draw(img, (x0, y0 + k * band, x1, y0 + (k + 1) * band), t, ink, outline, style='shadow',
                     align='left', lines=False, faces=[names[-1]])


# ---- the plates under labels ---------------------------------------------------------

def plate(img, box, style, colours, keyed, state=None, tint=None):
    """The ground of a label: returns the box left for its words."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    fill = tint or colours['panel']
    edge = colours['edge']
    if style in ('none', 'scene', None):
        if not keyed:
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(colours['ground'] if style == 'scene' else fill))
        return box
    if keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
    r = max(1, min(4, min(w, h) // 3))
    if style in ('tag', 'name', 'panel', 'card', 'screen'):
        if style == 'screen':
            fill, edge = (150, 176, 96), (60, 70, 40)
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=r if keyed else 0, fill=safe(fill), outline=safe(edge))
        if h >= 8 and w >= 8:
            d.line([x0 + r, y0 + 1, x1 - 1 - r, y0 + 1], fill=safe(lighten(fill, 0.3)))
        return (x0 + 2, y0 + 1, x1 - 2, y1 - 1)
    if style in ('tab', 'name_tab'):
        s = max(1, min(h // 2, 6, w // 10))
        pts = [(x0, y1 - 1), (x0 + s, y0), (x1 - 1 - s, y0), (x1 - 1, y1 - 1)] if style == 'tab' else \
            [(x0, y1 - 1), (x0, y0 + s), (x0 + s, y0), (x1 - 1 - s, y0), (x1 - 1, y0 + s), (x1 - 1, y1 - 1)]
        d.polygon(pts, fill=safe(fill), outline=safe(edge))
        return (x0 + s, y0 + 1, x1 - s, y1)
    if style == 'lamp_button':
        # a round lamp: dim until it lights, then bright with a white rim, so a lit one is
        # told at a glance whatever its colour
        lit = state == 'pressed'
        face = lighten(fill, 0.45) if lit else shade(fill, 0.45)
        d.ellipse([x0, y0, x1 - 1, y1 - 1], fill=safe((255, 255, 255) if lit else shade(face, 0.6)))
        d.ellipse([x0 + 1, y0 + 1, x1 - 2, y1 - 2], fill=safe(face), outline=safe(lighten(face, 0.5) if lit else edge))
        return (x0 + 4, y0 + 3, x1 - 4, y1 - 3)
    if style in ('button', 'round_button'):
        pressed = state == 'pressed'
        face = shade(fill, 0.8) if pressed else lighten(fill, 0.15 if state == 'hover' else 0.0)
        if style == 'round_button':
            d.ellipse([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(face, 0.6)))
            d.ellipse([x0, y0, x1 - 1, y1 - 2 + (1 if pressed else 0)], fill=safe(face), outline=safe(edge))
            return (x0 + 1, y0 + (1 if pressed else 0), x1 - 1, y1 - 1)
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(face, 0.55)))
        d.rectangle([x0, y0 + (1 if pressed else 0), x1 - 1, y1 - 2 + (1 if pressed else 0)], fill=safe(face),
                    outline=safe(edge))
        if not pressed and h > 8:
            d.line([x0 + 1, y0 + 1, x1 - 2, y0 + 1], fill=safe(lighten(face, 0.35)))
        return (x0 + 1, y0 + (1 if pressed else 0), x1 - 1, y1 - 1)
    if style == 'bar':
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(fill, 0.7)))
        d.line([x0, y1 - 1, x1 - 1, y1 - 1], fill=safe(edge))
        return (x0 + 4, y0, x1 - 4, y1)
    if style == 'rank':
        d.ellipse([x0, y0, x1 - 1, y1 - 1], fill=safe(colours['accent']), outline=safe(shade(colours['accent'], 0.4)))
        return box
    if style == 'stamp':
        d.ellipse([x0 + 1, y0 + 1, x1 - 2, y1 - 2], outline=safe((200, 30, 30)), width=2)
        return (x0 + 4, y0 + 4, x1 - 4, y1 - 4)
    if style == 'banner':
        d.polygon([(x0, y0 + h // 4), (x1 - 1, y0 + h // 4), (x1 - 1 - h // 6, y0 + h // 2), (x1 - 1, y1 - 1 - h // 4),
                   (x0, y1 - 1 - h // 4), (x0 + h // 6, y0 + h // 2)], fill=safe(fill), outline=safe(edge))
        return (x0 + h // 4, y0 + h // 4, x1 - h // 4, y1 - h // 4)
    if style == 'stripe':
        d.rectangle([x0, y0 + 2, x1 - 1, y1 - 3], fill=safe(fill))
        d.line([x0, y0 + 2, x1 - 1, y0 + 2], fill=safe(colours['accent']))
        d.line([x0, y1 - 3, x1 - 1, y1 - 3], fill=safe(colours['accent']))
        return (x0, y0 + 3, x1, y1 - 3)
    raise ValueError('unknown plate ' + style)
