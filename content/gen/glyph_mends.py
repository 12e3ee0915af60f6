"""Letters drawn anew where the free faces' own look alike at the size the game shows them:
at four to eight pixels high "M" and "W" are an "H" with one pixel more and "V" a "U" with
its corners cut, in most faces "l" is an "I" without one serif, "6" is an "8" with two
pixels gone, the smallest commas are a full stop and one pixel, and the small faces' colons
and full stops, shadowed, take a comma's tail. Each mended letter keeps its face's height
and baseline.
"""
from PIL import Image

# (first row, rows) of a mended letter in its face's cell; '#' is ink.
_M5 = ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#']
_W5 = ['#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#']
# a V that comes to a point, where the faces' own is a U with its corners cut
_V5 = ['#...#', '#...#', '#...#', '.#.#.', '.#.#.', '..#..']
# The comma's tail one pixel longer than the face's own, which is the full stop's dot
# with two pixels more.
_TAIL = ['....##...', '....##...', '.....#...', '....#....', '...#.....']
# a 6 whose top curls in from the right, where the faces' own is an 8 with two pixels gone
_SIX5 = ['..##', '.#..', '#...', '###.', '#..#', '.##.']
# a bold M whose middle hangs from its top to a point: the small bold faces' own join their
# stems with a bar three rows deep near the middle, an H's crossbar, and a middle held at
# its corners only reads, inside its outline, as a crossbar too
_MB = ['##..##', '######', '#.##.#', '#.##.#', '#.##.#'] + ['##..##'] * 5
# A colon of one-pixel dots at the x-height and on the baseline, `apart` rows from one
# another: the small faces' own dots stand a row apart, which their shadow fills, and the
# pair reads as a semicolon.
def _colon(apart):
    return ['#'] + [''] * (apart - 1) + ['#']


# a full stop that sits on the baseline as a square, where the faces' own is a cross whose
# lower arm hangs below it and, shadowed, reads as a comma's tail
_STOP = ['##', '##']
MENDED = {
    '4x6': {'M': (0, ['#...#', '##.##', '#.#.#', '#...#', '#...#']),
            'W': (0, ['#...#', '#...#', '#.#.#', '##.##', '#...#']),
            'N': (0, ['#..#', '##.#', '#.##', '#..#', '#..#']),
            'V': (0, ['#.#', '#.#', '#.#', '.#.', '.#.']),
            # a C open on the right, where the face's own closes to a cent sign's bars
            'C': (0, ['.##', '#..', '#..', '#..', '.##']),
            # an l with its flag at the top only, where the face's own foot steps off
            # diagonally and, edged, reads as a backslash ("Del" as "De\")
            'l': (0, ['##.', '.#.', '.#.', '.#.', '.#.']),
            ',': (3, ['.#', '##', '#.']), ';': (1, ['.#', '', '.#', '##', '#.'])},
    '5x7': {'M': (0, _M5), 'W': (0, _W5), 'V': (0, _V5), '6': (0, _SIX5), ':': (2, _colon(3))},
    '5x8': {'M': (1, _M5), 'V': (1, _V5), '6': (1, _SIX5), ':': (3, _colon(3)), '.': (5, _STOP)},
    '6x10': {':': (3, _colon(4)), '.': (6, _STOP)},
    # the 13-pixel face's own M has its V in its middle rows, which the shadow of the dark
    # texts' sheets fills to a crossbar: the V hangs from the top
    '6x13': {'M': (2, _M5[:4] + ['#.#.#'] + ['#...#'] * 4)},
    # the 10-pixel face's "る" ends in a hook with no loop, as its "ら" does: the loop drawn
    'b10': {'M': (2, _M5), 'V': (2, _V5), '6': (2, _SIX5), ':': (4, _colon(3)), '.': (6, _STOP),
            'る': (1, ['..#####', '.....#.', '....#..', '...####', '..#....#', '.#.....#', '...##..#',
                      '..#..##.', '...##...'])},
    # the 8-pixel face gives the dakuten of its "ヴ" one dot, which reads as the tick of "ウ":
    # the tick moves left to make room for two, as its "ゼ" has them
    # and it fuses the ring of "プ" and "パ" with their strokes, so that they read "フ" and
    # "ハ": the ring stands apart at the top right corner, within the face's seven columns
    # and its M, three columns wide, fills its top rows across as an H's crossbar
    'misaki': {'M': (0, _M5), 'W': (0, _W5),
               'ヴ': (0, ['..#.#.#', '.######', '.#....#', '......#', '.....#.', '....#..', '..##...']),
               'プ': (0, ['.....#.', '###.#.#', '...#.#.', '...#...', '..#....', '.#.....', '#......']),
               'パ': (0, ['.....#.', '..#.#.#', '..#..#.', '..#.#..', '.#...#.', '.#....#', '#.....#'])},
    'b12': {':': (5, _colon(4))},
    '6x13B': {'M': (2, _MB[:9])},
    '7x14B': {'M': (2, _MB)},
    '9x18': {',': (12, _TAIL), ';': (7, ['....##...', '....##...', '', '', ''] + _TAIL)},
}


def _from_rows(top, rows, size):
    img = Image.new('1', size, 0)
    for y, row in enumerate(rows):
        for x, cell in enumerate(row):
            if cell == '#':
                img.putpixel((x, top + y), 1)
    return img


def _ink_pixels(m):
    return {(x, y) for y in range(m.size[1]) for x in range(m.size[0]) if m.getpixel((x, y))}


def footed_l(l_mask):
    """The l with its foot turned to the right: the bottom bar keeps only what lies right
    of the stem, so it no longer mirrors the I's serifs and the letter grows no wider."""
    ink = _ink_pixels(l_mask)
    bottom = max(y for _x, y in ink)
    counts = {}
    for x, y in ink:
        if y < bottom:
            counts[x] = counts.get(x, 0) + 1
    stem = max(x for x in counts if counts[x] == max(counts.values()))
    out = l_mask.copy()
    foot = [x for x, y in ink if y == bottom and x > stem] or [stem + 1]
    for x in range(out.size[0]):
        out.putpixel((x, bottom), 1 if x in foot else 0)
    return out


def look_alike(a, b):
    """Whether two masks differ in fewer than three pixels, laid at their top left."""
    return len(_ink_pixels(a) ^ _ink_pixels(b)) < 3


def mended(face_name, ch, mask, mask_of):
    """The mask a face draws ch with: its own, or the mended letter. mask_of gives the
    face's own mask of another character."""
    mend = MENDED.get(face_name, {}).get(ch)
    if mend is not None:
        top, rows = mend
        width = max(len(r) for r in rows) + 1
        return _from_rows(top, rows, (max(width, mask.size[0]), mask.size[1]))
    if ch == 'l' and (look_alike(mask, mask_of('I')) or look_alike(mask, mask_of('1'))):
        return footed_l(mask)
    return mask
