#!/usr/bin/python3
"""Test: letters read as themselves, in the game's glyph sheets and on its pictures.

usage: check_glyphs.py MANIFEST BUILD_FILES FONT_TABLES | --planted

- in every glyph sheet, as built, and in every face the pictures' words are drawn with,
  in each of their edge styles, the letters and marks of each look-alike group differ in
  at least MIN_DIFFERENT pixels at scale 1;
- in every sheet, a lower-case letter's advance leaves no more blank columns than half
  the sheet's space;
- where the pictures outline their words, the counters of "e" and "o" stay clear;
- in every sheet the dots of "." and ":", shadow included, are no taller than wide (a
  taller one reads as a comma's tail);
- in every face an "M" joins its stems across only in its top third (lower, the join
  reads as an "H"'s crossbar);
- in every sheet an "l" rises no higher than the other ascenders (a taller one reads as
  a text cursor);
- in every face the dots of ":" drawn with a shadow stay apart (run together, the lower
  one's shadow reads as a semicolon's tail);
- in every sheet and every face a mark after an "l" (AFTER_L) stays apart from it, as the
  game's pen and the pictures' layout set them: an l's foot or tail that joins a full
  stop's dot reads as an "L" and the stop is gone;
- in every sheet "l" and "I" differ in at least MIN_DIFFERENT pixels within the columns
  their advance gives their ink (what lies in the clear column runs into the next glyph,
  and two strokes alike there read "Ilvo" as "llvo");
- in every bold face the middle of "M" joins its stems by a side: held at its corners only,
  it reads inside its outline as an "H"'s crossbar;
- in every sheet whose shadow falls straight down, the middle of "M" starts in its second
  row: set lower, under plain stems, it and the shadow under it read as a crossbar.

With --planted the check runs its rules on planted letters of those faults, and passes
only when it catches every one and lets their mended forms be.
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
# the marks an "l" must leave whole after it
AFTER_L = '.:'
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


SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))
SIDES_AND_CORNERS = SIDES + ((1, 1), (1, -1), (-1, 1), (-1, -1))


def touching(pixels, steps):
    """The pixels in groups, each of those one of the steps apart from another of its group."""
    left, groups = set(pixels), []
    while left:
        todo, group = [left.pop()], set()
        while todo:
            x, y = todo.pop()
            group.add((x, y))
            for dx, dy in steps:
                n = (x + dx, y + dy)
                if n in left:
                    left.remove(n)
                    todo.append(n)
        groups.append(group)
    return groups


def dots(cell):
    """The dots of a mark's cell, each its body's pixels (the sheet's first colour, as the
    cell is read from the top) with the edge pixels lying right of or below them."""
    px = cell.load()
    w, h = cell.size
    body = {(x, y) for y in range(h) for x in range(w) if px[x, y] == 1}
    return [piece | {(x + dx, y + dy) for x, y in piece for dx, dy in ((1, 0), (0, 1), (1, 1))
                     if x + dx < w and y + dy < h and px[x + dx, y + dy] > 1}
            for piece in touching(body, SIDES)]


def tall_dots(cells, name):
    out = []
    for ch, tail in (('.', ','), (':', ';')):
        if ch not in cells or (ch, tail) in NARROWEST.get(name, ()):
            continue
        for piece in dots(cells[ch][0]):
            xs, ys = {x for x, _y in piece}, {y for _x, y in piece}
            # one pixel with its shadow below is the least a shadowed dot can be
            if max(ys) - min(ys) > max(max(xs) - min(xs), 1):
                out.append(ch)
                break
    return out


def low_m_join(mask):
    """Whether a row below the M's top third runs inked from stem to stem."""
    box = mask.getbbox()
    if box is None:
        return False
    px = mask.load()
    x0, y0, x1, y1 = box
    return any(all(px[x, y] for x in range(x0, x1)) for y in range(y0, y1) if (y - y0) * 3 >= y1 - y0)


def rising_l(cells):
    """Whether the l's top stands above the highest of the sheet's other ascenders."""
    tops = {ch: cells[ch][0].getbbox()[1] for ch in 'lbdhk' if ch in cells and cells[ch][0].getbbox()}
    return 'l' in tops and len(tops) > 1 and tops['l'] < min(t for ch, t in tops.items() if ch != 'l')


def inked(img):
    """The pixels of img that are not its ground."""
    px = img.load()
    return {(x, y) for y in range(img.size[1]) for x in range(img.size[0]) if px[x, y]}


def pen_pair(first, second):
    """Two sheet cells (each its cell and advance) laid as the game's pen lays them, the
    second one the first's advance less one to the right; [first's pixels, second's]."""
    (a, advance), (b, _) = first, second
    return [inked(a), {(x + advance - 1, y) for x, y in inked(b)}]


def joined(parts):
    """Whether some pixel of one part touches (by a side or a corner) a pixel of another."""
    groups = lambda pixels: len(touching(pixels, SIDES_AND_CORNERS))
    return groups(set().union(*parts)) < sum(groups(p) for p in parts)


def joins_l(l, mark):
    """Whether a mark's sheet cell set after an l's joins it."""
    return joined(pen_pair(l, mark))


def alike_in_room(first, second):
    """Whether two sheet cells differ in fewer than MIN_DIFFERENT pixels within the columns
    their advances give their ink."""
    (a, advance_a), (b, advance_b) = first, second
    room = lambda cell, advance: cell.crop((0, 0, max(1, advance - 2), cell.size[1]))
    return differing(room(a, advance_a), room(b, advance_b)) < MIN_DIFFERENT


def late_middle(cell):
    """Whether the body of an M's sheet cell (its first colour) leaves its two top rows to
    the stems alone, the stems being the columns the body inks on its bottom row."""
    body = {(x, y) for x, y in inked(cell) if cell.getpixel((x, y)) == 1}
    top, bottom = min(y for _x, y in body), max(y for _x, y in body)
    stems = {x for x, y in body if y == bottom}
    return all(y > top + 1 for x, y in body if x not in stems)


def shadow_falls_down(row, tables):
    _glyphs, _times, (_face, _scale, shadow) = fonts.text_sheet_face(row, tables)
    return shadow == 'down'


def middle_apart(mask):
    """Whether the ink of an M lies in more than one piece joined by sides."""
    return len(touching(inked(mask), SIDES)) > 1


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
        for mark in AFTER_L:
            if 'l' in cells and mark in cells and joins_l(cells['l'], cells[mark]):
                problems.append('%s: "%s" after "l" joins it' % (row.path, mark))
        if 'l' in cells and 'I' in cells and alike_in_room(cells['l'], cells['I']):
            problems.append('%s: "l" and "I" look alike within their own columns' % row.path)
        if 'M' in cells and shadow_falls_down(row, tables) and late_middle(cells['M'][0]):
            problems.append('%s: the middle of "M" starts low, and with its shadow reads as an "H"\'s crossbar'
                            % row.path)
        if rising_l(cells):
            problems.append('%s: "l" rises above the other ascenders' % row.path)
        for ch in tall_dots(cells, name):
            problems.append('%s: the dots of "%s" with their shadow stand taller than wide' % (row.path, ch))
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


def pieces(img):
    """How many groups of touching (edge or corner) ink and edge pixels img holds."""
    return len(touching(inked(img), SIDES_AND_CORNERS))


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


# the faces drawn bold, whose stems are two pixels wide
BOLD = sorted(set(lettering.LATIN_BOLD) - set(lettering.LATIN))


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
        if face.has('M') and low_m_join(face.mask('M')):
            problems.append('face %s: "M" joins its stems low, as an "H" does' % name)
        if name in BOLD and middle_apart(face.mask('M')):
            problems.append('face %s: the middle of "M" stands apart from its stems, as an "H"\'s crossbar' % name)
        for style in lettering.EDGES:
            for mark in AFTER_L:
                if face.has('l') and face.has(mark) and pieces(drawn('l' + mark, face, style)) < \
                        pieces(drawn('l', face, style)) + pieces(drawn(mark, face, style)):
                    problems.append('face %s, %s: "%s" after "l" joins it' % (name, style, mark))
        if face.has(':') and pieces(drawn(':', face, 'shadow')) < 2:
            problems.append('face %s: the dots of ":" with their shadow run together' % name)
        for ch in 'eo':
            plain = drawn(ch, face, 'plain')
            if plain is not None and enclosed_clear(plain) and not enclosed_clear(drawn(ch, face, 'outline')):
                problems.append('face %s: the outline fills the counter of "%s"' % (name, ch))
    return problems


def cell_of(rows, advance, size=(8, 16)):
    """A planted sheet cell: (its 'L' picture, 1 for '#' and 2 for 'o', its advance)."""
    img = Image.new('L', size, 0)
    for y, line in enumerate(rows):
        for x, c in enumerate(line):
            if c != '.':
                img.putpixel((x, y), 1 if c == '#' else 2)
    return img, advance


def mask_of(rows):
    return cell_of(rows, 0)[0].point(lambda v: 255 if v else 0).convert('1')


_STEM = ['', '', '', '#'] + ['#'] * 8
# a one-column l whose tail turns onto the baseline, and marks of a room of two columns
_TAILED_L = cell_of(_STEM[:11] + ['o#', '.o'], 3)
_TALL_TAILED_L = cell_of(['', '#', '#'] + _STEM[3:11] + ['o#', '.o'], 3)
_STEM_I = cell_of(_STEM + ['o'], 3)
_STOP_AT_FIRST = cell_of([''] * 11 + ['##', 'oo'], 4)
_STOP_PAST_TAIL = cell_of([''] * 11 + ['.#'], 4)
_COLON_AT_FIRST = cell_of([''] * 6 + ['##', 'oo', '', '', '', '##', 'oo'], 4)
_COLON_PAST_TAIL = cell_of([''] * 6 + ['.#', '', '', '', '', '.#'], 4)
# an M of a sheet (# its body, o its shadow) whose middle starts on its third row, and one
# whose middle starts on its second
_M_THIRD_ROW = cell_of(['#...#', '#...#', '##.##', '#o#o#', '#.#.#', '#.o.#'] + ['#...#'] * 3, 9)[0]
_M_SECOND_ROW = cell_of(['#...#', '##.##', '#o#o#', '#.#.#', '#.#.#', '#.o.#'] + ['#...#'] * 3, 9)[0]
# a bold M whose middle meets its stems at corners, and one whose middle hangs from its top
_BOLD_M_CORNERS = mask_of(['#....#', '##..##', '#.##.#', '#.##.#'] + ['##..##'] * 6)
_BOLD_M_HANGING = mask_of(['##..##', '######', '#.##.#', '#.##.#', '#.##.#'] + ['##..##'] * 5)
# (the rule, the planted letters it is given, whether it must find a fault, what they are)
PLANTS = (
    (joins_l, (_TAILED_L, _STOP_AT_FIRST), True, 'a full stop on the tail of an l'),
    (joins_l, (_TAILED_L, _COLON_AT_FIRST), True, 'a colon on the tail of an l'),
    (joins_l, (_TAILED_L, _STOP_PAST_TAIL), False, 'a full stop past the tail of an l'),
    (joins_l, (_TAILED_L, _COLON_PAST_TAIL), False, 'a colon past the tail of an l'),
    (alike_in_room, (_TAILED_L, _STEM_I), True, 'an l and an I told apart by a tail in the clear column'),
    (alike_in_room, (_TALL_TAILED_L, _STEM_I), False, 'an l two rows above the I'),
    (late_middle, (_M_THIRD_ROW,), True, 'an M whose middle starts on its third row'),
    (late_middle, (_M_SECOND_ROW,), False, 'an M whose middle starts on its second row'),
    (middle_apart, (_BOLD_M_CORNERS,), True, 'a bold M whose middle meets its stems at corners'),
    (middle_apart, (_BOLD_M_HANGING,), False, 'a bold M whose middle hangs from its top'),
)


def planted_misses():
    return ['%s: %s' % ('missed' if must else 'found where there is none', what)
            for rule, letters, must, what in PLANTS if rule(*letters) != must]


def main():
    if sys.argv[1:] == ['--planted']:
        misses = planted_misses()
        for m in misses:
            print(m)
        sys.exit(1 if misses else 0)
    manifest, root, tables_path = sys.argv[1:4]
    rows = q.read_rows(manifest)
    problems = sheet_problems(rows, root, tables_path) + picture_problems()
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
