#!/usr/bin/python3
"""Test: letters read as themselves, in the game's glyph sheets and on its pictures.

usage: check_glyphs.py MANIFEST BUILD_FILES FONT_TABLES

- in every glyph sheet, as built, and in every face the pictures' words are drawn with,
  in each of their edge styles, the letters and marks of each look-alike group differ in
  at least MIN_DIFFERENT pixels at scale 1;
- in every sheet, a lower-case letter's advance leaves no more blank columns than half
  the sheet's space;
- where the pictures outline their words, the counters of "e" and "o" stay clear.
"""
import os
import sys

from PIL import Image

import fonts
import lettering
import qlncontent as q

GROUPS = (('U', 'V'), ('W', 'H'), ('l', 'I', '1'), ('.', ','), (':', ';'), ('M', 'H'), ('N', 'H'), ('3', '9'),
          ('6', '8'), ('X', '%'), ('C', '¢'), ('る', 'ら'), ('プ', 'フ'), ('パ', 'ハ'))
MIN_DIFFERENT = 3
# The statistics font gives its marks one column and no row below the comma for its
# shadow: its full stop and comma differ in two pixels, the most one column allows.
NARROWEST = {'Stats_FONT_TABLE': {('.', ','), (':', ';')}}


def pairs():
    for group in GROUPS:
        for i, a in enumerate(group):
            for b in group[i + 1:]:
                yield a, b


def differing(a, b):
    """Pixels that differ between two pictures laid on one another at their top left."""
    w, h = max(a.size[0], b.size[0]), max(a.size[1], b.size[1])
    pa, pb = padded(a, w, h).load(), padded(b, w, h).load()
    return sum(1 for y in range(h) for x in range(w) if pa[x, y] != pb[x, y])


def padded(img, w, h):
    out = Image.new(img.mode, (w, h), 0)
    out.paste(img, (0, 0))
    return out


def sheet_cells(row, root, table):
    """{character: (its cell as 'L' values, 0 the key), its advance} of a built sheet."""
    img = Image.open(os.path.join(root, row.path))
    rgb = img.convert('RGB')
    key = (0, 0, 0) if row.get('key') == 'black' else q.MAGENTA
    cw, ch = row.size('cell')
    per = row.int('perrow')
    colours = {}
    cells = {}
    for glyph, (code, advance) in table.items():
        if glyph >= row.int('cells') or not 32 < code < 128:
            continue
        x, y = (glyph % per) * cw, (glyph // per) * ch
        cell = rgb.crop((x, y, x + cw, y + ch))
        out = Image.new('L', cell.size, 0)
        px, po = cell.load(), out.load()
        for yy in range(ch):
            for xx in range(cw):
                if px[xx, yy] != key:
                    po[xx, yy] = colours.setdefault(px[xx, yy], len(colours) + 1)
        cells[chr(code)] = (out, advance)
    return cells


def ink_columns(cell):
    box = cell.getbbox()
    return 0 if box is None else box[2] - box[0]


def sheet_problems(rows, root, tables_path):
    tables = fonts.read_tables(tables_path)
    spaces = fonts.read_spaces(tables_path)
    problems = []
    for row in rows:
        name = row.get('table')
        if row.generator != 'glyphs' or name is None:
            continue
        cells = sheet_cells(row, root, tables[name])
        for a, b in pairs():
            if (a, b) in NARROWEST.get(name, ()):
                continue
            if a in cells and b in cells and differing(cells[a][0], cells[b][0]) < MIN_DIFFERENT:
                problems.append('%s: "%s" and "%s" look alike' % (row.path, a, b))
        if name in spaces:
            for ch, (cell, advance) in sorted(cells.items()):
                # the pen moves by the advance less one
                blank = advance - 1 - ink_columns(cell)
                if ch.islower() and blank > spaces[name] / 2:
                    problems.append('%s: "%s" leaves %d blank columns, more than half a space (%d)'
                                    % (row.path, ch, blank, spaces[name]))
    return problems


def drawn(text, face, style):
    """One glyph as the pictures draw it: 2 for its ink, 1 for its edge."""
    img = Image.new('RGB', lettering.render(text, face, 1, style).size, 0)
    covered = lettering.draw(img, (0, 0) + img.size, text, (2, 2, 2), None if style == 'plain' else (1, 1, 1),
                             style=style, align='left', lines=False, faces=[face.name])
    return img.convert('L') if covered is not None else None


def enclosed_clear(img):
    """Whether some background pixel of img is closed in by ink or edge."""
    w, h = img.size
    px = img.load()
    outside = set()
    todo = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:
        x, y = todo.pop()
        if 0 <= x < w and 0 <= y < h and (x, y) not in outside and px[x, y] == 0:
            outside.add((x, y))
            todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return any(px[x, y] == 0 and (x, y) not in outside for y in range(h) for x in range(w))


def picture_problems():
    problems = []
    faces = sorted(set(lettering.LATIN + lettering.LATIN_BOLD + lettering.JAPANESE))
    for name in faces:
        face = q.font(name)
        for style in lettering.EDGES:
            for a, b in pairs():
                if not (face.has(a) and face.has(b)):
                    continue
                da, db = drawn(a, face, style), drawn(b, face, style)
                if da is not None and db is not None and differing(da, db) < MIN_DIFFERENT:
                    problems.append('face %s, %s: "%s" and "%s" look alike' % (name, style, a, b))
        for ch in 'eo':
            plain = drawn(ch, face, 'plain')
            if plain is not None and enclosed_clear(plain) and not enclosed_clear(drawn(ch, face, 'outline')):
                problems.append('face %s: the outline fills the counter of "%s"' % (name, ch))
    return problems


def main():
    manifest, root, tables_path = sys.argv[1:4]
    rows = q.read_rows(manifest)
    problems = sheet_problems(rows, root, tables_path) + picture_problems()
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
