#!/usr/bin/python3
"""Glyph sheets of the game's bitmap fonts, drawn from free X11 bitmap fonts.

Made by generate.py for the 'glyphs' rows, with two more inputs: the game's character
tables as printed by the font-table tool (so each glyph lands in the cell the game reads
it from) and the generated Japanese code table (page and cell of every character).
Rows name their table (table=NAME, 8-bit text fonts) or their Japanese page (page=N).
8-bit sheets keep index 0 magenta and draw with index 1 (body) and 2 (edge) only, so
the game's palette swaps recolour them.

The game moves its pen by a glyph's advance less one, so a glyph with its shadow must stay
inside advance - 2 columns to leave one clear column before the next glyph. Each sheet
takes one typeface, the largest whose glyphs fit those rooms; only the few letters that
are a single stroke anyway (i, l, I, the 1, marks like ' and !) are cut to their stem
where their advance is narrower still.
"""
import re

from PIL import Image, ImageDraw

import qlncontent as q
from blocks import mark_colours
from kinds import COLOURS, KINDS
from palette import MAGENTA, safe
from pictures import to_png
from symbols import draw as draw_symbol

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
# Faces a sheet may take, from the largest down.
FACES = ['12x24', '10x20', '9x18B', '9x18', '9x15B', '9x15', '8x16', '8x13B', '8x13', '7x14B', '7x14', '7x13B', '7x13',
         '6x13B', '6x13', '6x12', '6x10', '6x9', '5x8', '5x7', '4x6']
JAPANESE_FACE = {12: 'b12', 14: 'b12', 9: 'misaki'}
# Letters that are one stroke: where the table gives them less room than their face
# draws, their stem alone still reads as the letter.
STROKES = set("iIl1!|'.,:;`\u00ed\u00ec\u00ef\u00ee\u00cd\u00cc")
# Marks that are dots only; straight-down shadows make them one row shorter.
DOTS = '.:'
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
            elif parts and parts[0] != 'space':
                current.setdefault(int(parts[1]), (int(parts[0]), int(parts[2])))
    return tables


def read_spaces(path):
    """{table name: advance of its space} for the tables whose space moves the pen."""
    spaces, current = {}, None
    with open(path) as f:
        for line in f:
            parts = line.split()
            if parts and parts[0] == 'table':
                current = parts[1]
            elif parts and parts[0] == 'space':
                spaces[current] = int(parts[1])
    return spaces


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


def text_glyphs(tables, table):
    """(glyph, character, room) of a table's letters: room is the width a glyph may ink."""
    out = []
    for glyph, (code, advance) in sorted(tables[table].items()):
        if table.startswith('PUZZLE_FONT') and 128 <= code < 160:
            continue
        out.append((glyph, bytes([code]).decode('latin-1'), advance - 2))
    return out


def may_cut(ch, room, edge):
    """Whether a glyph wider than its room may lose columns: one-stroke letters keep their
    stem, punctuation the table gives little room keeps its middle; other letters never."""
    return room - edge >= 1 and (ch in STROKES or not ch.isalnum())


def choose_face(glyphs, cell, edge):
    """The largest face and scale whose letters and digits all fit their rooms with the
    edge; None when none does."""
    for name in FACES:
        face = q.font(name)
        for scale in (2, 1):
            if face.height * scale > cell:
                continue
            fits = True
            for _g, ch, room in glyphs:
                m = face.ink(ch, scale) if face.has(ch) else None
                if m is not None and m.size[0] + edge > room and not may_cut(ch, room, edge):
                    fits = False
                    break
            if fits:
                return face, scale
    return None


def sheet_face(row, glyphs):
    """(face, scale, shadow) of a text sheet: the row's own face, or the larger of the best
    face with a shadow to the lower right and the best with a shadow straight down (which
    needs no column of its own)."""
    cell = row.size('cell')[1]
    if row.get('face'):
        return q.font(row.get('face')), row.int('scale', 1), row.get('shadow', 'right')
    if row.get('style', 'white') == 'mono':
        return choose_face(glyphs, cell, 0) + ('none',)
    # an outline sheet and the body drawn over it (shadow=right) share one geometry
    fixed = 'right' if row.get('style') == 'outline' else row.get('shadow')
    right = choose_face(glyphs, cell, 1) if fixed != 'down' else None
    down = choose_face(glyphs, cell, 0) if fixed != 'right' else None
    if right and (not down or right[0].height * right[1] >= down[0].height * down[1]):
        return right + ('right',)
    return (down or (q.font('4x6'), 1)) + ('down',)


def glyph_mask(ch, face, scale, cell, width, goal=0):
    """A cell-sized mask with the character's ink at the left edge, centred on the face's
    height, narrowed to `width` columns when wider and widened to `goal` when narrower."""
    m = Image.new('1', (cell, cell), 0)
    if ch.strip() == '' or not face.has(ch):
        return m
    g = face.ink(ch, scale)
    if g is None:
        return m
    if g.size[1] > cell and g.getbbox():
        # a face taller than the cell keeps every row of ink: only its blank rows go
        top, bottom = g.getbbox()[1], g.getbbox()[3]
        g = g.crop((0, top, g.size[0], bottom))
    foot = g.getbbox()[3]
    if width < g.size[0]:
        g = narrowed(ch, g, width)
    elif g.size[0] < min(goal, width):
        g = widened(g, min(goal, width))
    # in the middle of its room, so wide advances leave even gaps on both sides
    m.paste(g, ((width - g.size[0]) // 2, (cell - g.size[1]) // 2))
    if ch == 'l' and width == 1:
        tailed_l(m, (cell - g.size[1]) // 2 + foot - 1)
    return m


def tailed_l(m, baseline):
    """A one-column l with its last pixel turned to the right on the baseline its
    narrowed-away foot stood on: a lone stem is the I. The tail takes the column the pen
    leaves clear, at the baseline only, where it meets at most the foot of the next letter
    (the marks that stand there keep out of its way: past_the_tail)."""
    px = m.load()
    top = min(y for y in range(m.size[1]) if px[0, y])
    for y in range(top, baseline):
        px[0, y] = 1
    px[0, baseline] = 0
    px[1, baseline] = 1


# In a sheet whose l and I have one column each, the tail alone does not tell them apart in
# a word ("Ilvo" reads "llvo"): there the ascenders stand two rows above the capitals, as
# in most type, and the marks that stand on the baseline from their first column keep it
# clear of the l's tail, which would join their dot ("full." reads "fuLL").
ASCENDERS = 'bdhkl'
ASCENDER_RISE = 2
AFTER_TAIL = '.:,;!'


def past_the_tail(m):
    """A mark of a room of two columns folded into the second one: the column before it
    stays clear of an l's tail as the one after it stays clear of the next glyph."""
    out = Image.new('1', m.size, 0)
    px, po = m.load(), out.load()
    for y in range(m.size[1]):
        po[1, y] = px[0, y] or px[1, y]
    return out


def top_row(m):
    return m.getbbox()[1]


def raised(m, top):
    """The mask with the columns that reach its top row drawn up to the row `top`."""
    out = m.copy()
    px = out.load()
    own = top_row(m)
    for x in range(m.size[0]):
        if px[x, own]:
            for y in range(top, own):
                px[x, y] = 1
    return out


def columns(g):
    px = g.load()
    return [[y for y in range(g.size[1]) if px[x, y]] for x in range(g.size[0])]


def narrowed(ch, g, width):
    """g in `width` columns: its densest ones; a mark folds all its columns in, its dots
    turning square so that a full stop never takes the shape of a comma; an l keeps its
    foot to the right, where the I has serifs on both sides."""
    dens = [len(c) for c in columns(g)]
    left = max(range(g.size[0] - width + 1), key=lambda x: (sum(dens[x:x + width]), -x))
    out = g.crop((left, 0, left + width, g.size[1]))
    px = out.load()
    if ch in '.,:;':
        out = Image.new('1', out.size, 0)
        px = out.load()
        folded = [[any(y in c for gx, c in enumerate(columns(g)) if min(width - 1, max(0, gx - left)) == x)
                   for x in range(width)] for y in range(g.size[1])]
        runs = []
        for y in range(g.size[1]):
            if any(folded[y]):
                if runs and runs[-1][-1] == y - 1:
                    runs[-1].append(y)
                else:
                    runs.append([y])
        for k, run in enumerate(runs):
            tail = ch in ',;' and k == len(runs) - 1
            for y in run if tail else run[-width:]:
                for x in range(width):
                    px[x, y] = folded[y][x] if tail else 1
    elif ch == 'l' and width >= 2:
        cols = columns(out)
        stem = max(range(width), key=lambda x: (len(cols[x]), -x))
        ink = [y for c in cols for y in c]
        top, bottom = min(ink), max(ink)
        for x in range(width):
            px[x, bottom] = 1 if x >= stem else 0
            if x > stem:
                px[x, top] = 0
    return out


def widened(g, goal):
    """g stretched to `goal` columns by repeating its emptiest inner columns, so that a
    letter the table gives a wide advance (m, w) fills it without a gap before it."""
    cols = columns(g)
    inner = sorted(range(1, g.size[0] - 1), key=lambda x: (len(cols[x]), x))[:max(1, (g.size[0] - 2) // 2)]
    order = list(range(g.size[0]))
    k = 0
    while len(order) < goal and inner:
        x = inner[k % len(inner)]
        order.insert(order.index(x), x)
        k += 1
    out = Image.new('1', (len(order), g.size[1]), 0)
    for nx, x in enumerate(order):
        out.paste(g.crop((x, 0, x + 1, g.size[1])), (nx, 0))
    return out


def mark(code, cell, width):
    """The mask of one of the puzzle font's marks, `width` columns wide."""
    k = code - 128
    img = Image.new('RGB', (cell, cell), MAGENTA)
    size = min(width, cell - 2)
    box = (0, (cell - size) // 2, size, (cell - size) // 2 + size)
    if k < len(KINDS):
        draw_symbol(img, box, KINDS[k], mark_colours(KINDS[k], COLOURS[KINDS[k]]))
    else:
        d = ImageDraw.Draw(img)
        d.rounded_rectangle([box[0], box[1], box[2] - 1, box[3] - 1], radius=2, outline=(255, 255, 255))
        letter = MARK_BUTTONS[(k - 8) % len(MARK_BUTTONS)]
        face = q.font('5x7' if size < 14 else '8x13B')
        g = face.ink(letter)
        if g is not None:
            img.paste((255, 255, 255), (box[0] + (size - g.size[0]) // 2, box[1] + (size - g.size[1]) // 2), g)
    a = img.convert('RGB').load()
    m = Image.new('1', (cell, cell), 0)
    mp = m.load()
    for y in range(cell):
        for x in range(cell):
            mp[x, y] = a[x, y] != MAGENTA
    return m


def sheet(row, masks, shadow='right'):
    """Lays cell masks out on the row's sheet in its colours, the edge a shadow to the
    lower right or straight down."""
    w, h = row.size('size')
    cw, chh = row.size('cell')
    per = row.int('perrow')
    style = row.get('style', 'white')
    down = shadow == 'down'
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
            img.paste(edge, (x, y), outline_of(m) if style == 'outline' else shadow_of(m, 0 if down else 1, 1))
        if body is not None:
            img.paste(body, (x, y), m)
    return img


def outline_of(m):
    """The edge an outline sheet draws under its body sheet: the glyph grown to the right
    and down by one pixel (the body covers the glyph itself)."""
    out = m.copy()
    for dx, dy in ((1, 0), (0, 1), (1, 1)):
        moved = Image.new('1', m.size, 0)
        moved.paste(m, (dx, dy))
        out = Image.composite(moved, out, moved)
    return Image.composite(Image.new('1', m.size, 0), out, m)


def shadow_of(m, dx=1, dy=1):
    """The glyph moved by (dx, dy), where it does not cover itself."""
    moved = Image.new('1', m.size, 0)
    moved.paste(m, (dx, dy))
    return Image.composite(Image.new('1', m.size, 0), moved, m)


def text_sheet_face(row, tables):
    """A text sheet's glyphs (see text_glyphs) within its cells, those of them drawn as the
    times sign, and the sheet's (face, scale, shadow)."""
    glyphs = [g for g in text_glyphs(tables, row.get('table')) if g[0] < row.int('cells')]
    # in a number font the x is the times sign, drawn as a mark of its room
    numbers = all(ch.isdigit() or ch == 'x' or not ch.isalnum() for _g, ch, _r in glyphs)
    times = [g for g in glyphs if numbers and g[1] == 'x']
    return glyphs, times, sheet_face(row, [g for g in glyphs if g not in times])


def text_font_sheet(row, tables):
    cw, chh = row.size('cell')
    cells = row.int('cells')
    table = row.get('table')
    glyphs, times, (face, scale, shadow) = text_sheet_face(row, tables)
    edge = 1 if shadow == 'right' else 0
    goals = lower_case_goals(glyphs, face, scale, edge)
    one_column_l = any(ch == 'l' and room - edge == 1 for _g, ch, room in glyphs)
    masks = {}
    for glyph, ch, room in glyphs:
        width = max(1, room - edge)
        masks[glyph] = times_mark(cw, chh, width, face.height * scale) if (glyph, ch, room) in times \
            else glyph_mask(ch, face, scale, cw, width, goals.get(ch, 0))
        if shadow == 'down' and ch in DOTS:
            masks[glyph] = shadow_row_kept(masks[glyph])
        if one_column_l and ch in AFTER_TAIL and width == 2:
            masks[glyph] = past_the_tail(masks[glyph])
    if one_column_l:
        glyph_of = {ch: glyph for glyph, ch, _room in glyphs}
        top = top_row(masks[glyph_of['I']]) - ASCENDER_RISE
        for ch in ASCENDERS:
            masks[glyph_of[ch]] = raised(masks[glyph_of[ch]], top)
    if table.startswith('PUZZLE_FONT'):
        for glyph, (code, advance) in tables[table].items():
            if glyph < cells and 128 <= code < 160:
                masks[glyph] = mark(code, cw, max(1, advance - 2 - edge))
    return sheet(row, masks, shadow)


def shadow_row_kept(m):
    """A dot one row shorter, so that with its shadow below it stays as wide as it is tall:
    a square dot with a row of shadow under it reads as a comma's tail."""
    out = m.copy()
    px, po = m.load(), out.load()
    for y in range(1, m.size[1] - 1):
        for x in range(m.size[0]):
            if px[x, y] and px[x, y - 1] and not px[x, y + 1]:
                po[x, y] = 0
    return out


def lower_case_goals(glyphs, face, scale, edge):
    """{letter: the width its ink needs} for the lower-case letters whose advance would
    leave more blank than the n's does."""
    def blank(ch, room):
        return room + 1 - face.ink(ch, scale).size[0] - edge
    rooms = {ch: room for _g, ch, room in glyphs if ch.islower() and face.has(ch) and face.ink(ch, scale)}
    if 'n' not in rooms:
        return {}
    usual = blank('n', rooms['n'])
    return {ch: room + 1 - usual - edge for ch, room in rooms.items() if blank(ch, room) > usual}


def japanese_sheet(row, pages):
    cw, chh = row.size('cell')
    page = row.int('page')
    face = q.font(JAPANESE_FACE[chh])
    masks = {}
    if page == 2:
        masks[1] = missing_mark(cw, chh)
    for glyph, ch in pages.get(page, {}).items():
        m = Image.new('1', (cw, chh), 0)
        g = face.mask(ch)
        m.paste(g, (0, (chh - g.size[1]) // 2))
        masks[glyph] = m
    return sheet(row, masks)


def times_mark(cw, chh, width, height):
    """The times sign of a number font: two crossing strokes as wide as the room."""
    m = Image.new('1', (cw, chh), 0)
    size = max(2, min(width, height * 2 // 3))
    top = (chh - size) // 2 + size // 4
    d = ImageDraw.Draw(m)
    d.line((0, top, size - 1, top + size - 1), fill=1)
    d.line((0, top + size - 1, size - 1, top), fill=1)
    return m


def missing_mark(cw, chh):
    m = Image.new('1', (cw, chh), 0)
    ImageDraw.Draw(m).rectangle((1, 1, cw - 3, chh - 3), outline=1)
    return m


def make_all(rows, outdir, tables_file, japanese_header):
    tables = read_tables(tables_file)
    pages = read_japanese_pages(japanese_header)
    for row in rows:
        img = japanese_sheet(row, pages) if row.get('page') is not None else text_font_sheet(row, tables)
        q.write_file(outdir, row.path, to_png(img, row))
