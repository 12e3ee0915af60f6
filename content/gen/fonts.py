#!/usr/bin/python3
"""Glyph sheets of the game's bitmap fonts, drawn from free X11 bitmap fonts.

Made by generate.py for the 'glyphs' rows, with two more inputs: the game's character
tables as printed by the font-table tool (so each glyph lands in the cell the game reads
it from) and the generated Japanese code table (page and cell of every character).
Rows name their table (table=NAME, 8-bit text fonts) or their Japanese page (page=N).
8-bit sheets keep index 0 magenta and draw with index 1 (body) and 2 (edge) only, so
the game's palette swaps recolour them.
"""
import re

from PIL import Image, ImageDraw

import qlncontent as q
from pictures import ELEMENT_ORDER, element_symbol, safe, to_png

MAGENTA = q.MAGENTA

# misc-fixed face for each cell height, and the whole-number scale applied to it where
# a cell is larger than any free face.
FACE_FOR_CELL = {5: ('4x6', 1), 6: ('4x6', 1), 7: ('5x7', 1), 8: ('5x8', 1), 9: ('6x9', 1), 10: ('6x10', 1),
                 11: ('6x10', 1), 12: ('6x12', 1), 14: ('7x14', 1), 16: ('8x16', 1), 18: ('9x18', 1),
                 23: ('10x20', 1), 30: ('12x24', 1), 32: ('8x16', 2)}
JAPANESE_FACE = {12: 'f12', 14: 'f12', 9: 'misaki'}
# Smaller faces, largest first, for letters whose table advance leaves too little room.
NARROWER_FACES = ['12x24', '10x20', '9x18', '8x16', '7x14', '6x12', '6x10', '6x9', '5x8', '5x7', '4x6']

# body and edge colours of the true-colour sheets
STYLES = {
    'white': ((255, 255, 255), (40, 40, 72)),
    'black': ((24, 24, 32), (176, 176, 192)),
    'grey': ((128, 128, 136), (60, 60, 64)),
    'gold': ((255, 214, 66), (120, 48, 0)),
    'sky': ((132, 214, 255), (0, 40, 120)),
    'outline': (None, (16, 16, 24)),
    'mono': ((255, 255, 255), None),
}
PALETTE_8BIT = [255, 0, 255, 16, 16, 24, 168, 168, 184, 232, 232, 240]

# The puzzle font's codes 128 and up are marks: the eight block kinds, then buttons.
MARK_BUTTONS = 'ABLRS+-*'


def read_tables(path):
    """{table name: {glyph: (first code drawing it, its advance)}}."""
    tables, current = {}, None
    with open(path) as f:
        for line in f:
            parts = line.split()
            if parts and parts[0] == 'table':
                current = tables.setdefault(parts[1], {})
            elif parts:
                current.setdefault(int(parts[1]), (int(parts[0]), int(parts[2])))
    return tables


def read_japanese_pages(header):
    """{page: {glyph: character}} from the generated code table."""
    text = open(header).read()
    codes = [int(v, 16) for v in re.findall(r'0x([0-9A-F]{6})', text)]
    pos = [int(v) for v in re.findall(r'^\s+(\d+), (\d+),$', text, re.M) for v in v]
    pages = {}
    for k, code in enumerate(codes):
        ch = code.to_bytes(3, 'big').decode('utf-8')
        pages.setdefault(pos[2 * k], {})[pos[2 * k + 1]] = ch
    return pages


def mark(code, cell):
    """The mask of one of the puzzle font's marks."""
    k = code - 128
    img = Image.new('RGB', (cell, cell), (0, 0, 0))
    d = ImageDraw.Draw(img)
    if k < len(ELEMENT_ORDER):
        element_symbol(d, (1, 1, cell - 2, cell - 2), ELEMENT_ORDER[k], (255, 255, 255))
    else:
        d.rectangle((1, 1, cell - 2, cell - 2), outline=(255, 255, 255))
        d.text((cell // 2 - 3, cell // 2 - 5), MARK_BUTTONS[(k - 8) % len(MARK_BUTTONS)], fill=(255, 255, 255))
    return img.convert('L').point(lambda v: 255 if v else 0).convert('1')


def glyph_mask(ch, face, scale, cw, chh, trim=True, width=None):
    """A cell-sized mask with the character centred vertically; with trim, its ink starts
    at the cell's left edge and is cut to `width`, the room the table's advance gives."""
    m = Image.new('1', (cw, chh), 0)
    if ch.strip() == '':
        return m
    g = face.mask(ch)
    box = g.getbbox()
    if trim and box is not None:
        g = g.crop((box[0], 0, g.size[0], g.size[1]))
    if scale != 1:
        g = g.resize((g.size[0] * scale, g.size[1] * scale), Image.NEAREST)
    if width is not None and width < g.size[0]:
        # keep the columns with the most ink: the stem of a narrow letter, not its serif
        px = g.load()
        ink = [sum(1 for y in range(g.size[1]) if px[x, y]) for x in range(g.size[0])]
        left = max(range(g.size[0] - width + 1), key=lambda x: (sum(ink[x:x + width]), -x))
        g = g.crop((left, 0, left + width, g.size[1]))
    m.paste(g, (0, (chh - g.size[1]) // 2))
    return m


def missing_mark(cw, chh):
    m = Image.new('1', (cw, chh), 0)
    ImageDraw.Draw(m).rectangle((1, 1, cw - 3, chh - 3), outline=1)
    return m


def sheet(row, masks):
    """Lays cell masks out on the row's sheet in its colours."""
    w, h = row.size('size')
    cw, chh = row.size('cell')
    per = row.int('perrow')
    style = row.get('style', 'white')
    if row.get('pal') == '8':
        img = Image.new('P', (w, h), 0)
        img.putpalette(PALETTE_8BIT + [0] * (768 - len(PALETTE_8BIT)))
        body, edge = 1, 2
    else:
        img = Image.new('RGB', (w, h), (0, 0, 0) if row.get('key') == 'black' else MAGENTA)
        body, edge = STYLES[style]
        body, edge = (safe(body) if body else None), (safe(edge) if edge else None)
    for i, m in masks.items():
        x, y = (i % per) * cw, (i // per) * chh
        if edge is not None:
            img.paste(edge, (x, y), outline_of(m) if style == 'outline' else shadow_of(m))
        if body is not None:
            img.paste(body, (x, y), m)
    return img


def outline_of(m):
    """Pixels next to the glyph but not in it."""
    w, h = m.size
    src = m.load()
    out = Image.new('1', (w, h), 0)
    dst = out.load()
    for y in range(h):
        for x in range(w):
            if src[x, y]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and src[xx, yy]:
                    dst[x, y] = 1
                    break
    return out

def shadow_of(m):
    """The glyph moved one pixel right and down, where it does not cover itself."""
    moved = Image.new('1', m.size, 0)
    moved.paste(m, (1, 1))
    return Image.composite(Image.new('1', m.size, 0), moved, m)


def text_font_sheet(row, tables):
    cw, chh = row.size('cell')
    cells = row.int('cells')
    table = row.get('table')
    name, scale = FACE_FOR_CELL[chh]
    name, scale = row.get('face', name), row.int('scale', scale)
    face = q.font(name)
    masks = {}
    for glyph, (code, advance) in tables[table].items():
        if glyph >= cells:
            continue
        if table.startswith('PUZZLE_FONT') and 128 <= code < 160:
            masks[glyph] = mark(code, cw)
            continue
        ch = bytes([code]).decode('latin-1')
        room = max(advance - 1, 1)
        f, sc = fitting_face(ch, face, scale, room, chh)
        masks[glyph] = glyph_mask(ch, f, sc, cw, chh, width=room)
    return sheet(row, masks)


def ink_width(face, ch):
    box = face.mask(ch).getbbox()
    return 0 if box is None else box[2] - box[0]


def fitting_face(ch, face, scale, room, height):
    """The row's face, or the largest smaller one whose letter fits the room its advance
    gives; letters no face fits are cut to their stem."""
    if ink_width(face, ch) * scale <= room:
        return face, scale
    for name in NARROWER_FACES:
        smaller = q.font(name)
        if smaller.height <= face.height and smaller.name != face.name \
                and 0 < ink_width(smaller, ch) * scale <= room:
            return smaller, scale
    return face, scale


def japanese_sheet(row, pages):
    cw, chh = row.size('cell')
    page = row.int('page')
    face = q.font(JAPANESE_FACE[chh])
    masks = {}
    if page == 2:
        masks[1] = missing_mark(cw, chh)
    for glyph, ch in pages.get(page, {}).items():
        masks[glyph] = glyph_mask(ch, face, 1, cw, chh, trim=False)
    return sheet(row, masks)


def make_all(rows, outdir, tables_file, japanese_header):
    tables = read_tables(tables_file)
    pages = read_japanese_pages(japanese_header)
    for row in rows:
        img = japanese_sheet(row, pages) if row.get('page') is not None else text_font_sheet(row, tables)
        q.write_file(outdir, row.path, to_png(img, row))
