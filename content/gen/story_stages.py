"""Compiles the story's stage records into the game's table of stage texts.

usage: story_stages.py SOURCE OUTPUT.h
       story_stages.py --planted SOURCE

The source holds one record per stage in table order (see its head). The output
defines `storyStageTexts`, one row per stage in the same order. A fault in the source
stops the build with its line; --planted checks that faults planted into a copy of the
source are refused at theirs.
"""
import os
import re
import sys
import tempfile

from source_file import open_source

STAGES = 99
WORLD_SIZES = (15, 12, 14, 12, 11, 11, 8, 16)
KINDS = ('rule', 'minigame', 'boss')
TEXTS = ('objective', 'special', 'help', 'specialhelp')
JAPANESE = tuple(t + '_ja' for t in TEXTS)
FIELDS = ('stage', 'cell', 'kind', 'title') + TEXTS + JAPANESE
REQUIRED = ('stage', 'cell', 'kind', 'title', 'objective')
# The map's home cell and its places (shop, second ending, museum, making-of, game center).
RESERVED_CELLS = {(2, 24), (4, 18), (30, 2), (8, 16), (6, 20), (16, 16)}
# The table holds a cell's x and y in 16 bits.
CELL_MAX = 32767
NUMBER = re.compile('[0-9]+')


class SourceError(Exception):
    pass


# A help page holds 511 bytes: the help text, a line break and the progress line of at
# most 255 bytes.
HELP_BYTES = 511 - 255 - 3


def check_text(text):
    for ch in text:
        if not (' ' <= ch <= '~'):
            raise SourceError('stage texts take printable ASCII only, not %r' % ch)


def numbers(rest, count):
    """The whole numbers of a field, or None when it does not hold `count` of them."""
    values = rest.split(' ')
    if len(values) != count or not all(NUMBER.fullmatch(v) for v in values):
        return None
    return tuple(int(v) for v in values)


def stage_id(rest):
    value = numbers(rest, 1)
    if value is None:
        raise SourceError('a stage is given by its id, not %r' % rest)
    return value[0]


def cell(rest):
    value = numbers(rest, 2)
    if value is None or max(value) > CELL_MAX:
        raise SourceError('a cell is two numbers from 0 to %d, not %r' % (CELL_MAX, rest))
    return value


def japanese_units(text):
    """A Japanese source text as the game stores it: the marker byte, then 3-byte units.

    The source writes wide characters only, with \\n for a line break (three line feeds,
    one unit) and `0N` for a palette switch (one unit, `0N)."""
    out = bytearray(b'\x01')
    i = 0
    while i < len(text):
        if text.startswith('\\n', i):
            out += b'\n\n\n'
            i += 2
        elif text[i] == '`' and len(text) >= i + 4 and text[i + 1] == '0' and text[i + 2].isdigit() \
                and text[i + 3] == '`':
            out += text[i:i + 3].encode('ascii')
            i += 4
        else:
            unit = text[i].encode('utf-8')
            if len(unit) != 3:
                raise SourceError('a Japanese text takes wide characters only, not %r' % text[i])
            out += unit
            i += 1
    return bytes(out)


def parse(path):
    """The records in order, each a dict of its fields and the line it starts on."""
    records = []
    current = None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            try:
                if line.startswith('#'):
                    continue
                if not line.strip():
                    current = None
                    continue
                word, _, rest = line.partition(' ')
                if word not in FIELDS:
                    raise SourceError('unknown field %r' % word)
                if word == 'stage':
                    current = {'line': number}
                    records.append(current)
                elif current is None:
                    raise SourceError('a record starts with its stage line')
                if word in current:
                    raise SourceError('%s is given twice' % word)
                if word.endswith('_ja'):
                    if not rest.strip():
                        raise SourceError('an empty Japanese text')
                    current[word] = japanese_units(rest)
                elif word == 'stage':
                    current[word] = stage_id(rest)
                elif word == 'cell':
                    current[word] = cell(rest)
                else:
                    check_text(rest)
                    current[word] = rest
            except SourceError as e:
                raise SourceError('%s:%d: %s' % (path, number, e))
    return records


def expected_ids():
    return [w * 100 + n for w, size in enumerate(WORLD_SIZES, 1) for n in range(1, size + 1)]


def check(records, path):
    rows = []
    ids = expected_ids()
    if len(records) != STAGES:
        raise SourceError('%s: %d stages, not %d' % (path, len(records), STAGES))
    cells = set()
    for record, want in zip(records, ids):
        where = '%s:%d' % (path, record['line'])
        for field in REQUIRED:
            if field not in record:
                raise SourceError('%s: stage without %s' % (where, field))
        if record['stage'] != want:
            raise SourceError('%s: stage %d where the table has %d' % (where, record['stage'], want))
        x, y = record['cell']
        if (x, y) in RESERVED_CELLS:
            raise SourceError('%s: cell %d, %d belongs to the map itself' % (where, x, y))
        if (x, y) in cells:
            raise SourceError('%s: cell %d, %d is taken' % (where, x, y))
        cells.add((x, y))
        if record['kind'] not in KINDS:
            raise SourceError('%s: unknown kind %r' % (where, record['kind']))
        for field in ('help', 'help_ja'):
            if len(c_bytes(record.get(field))) > HELP_BYTES:
                raise SourceError('%s: %s leaves no room for the progress line' % (where, field))
        if 'specialhelp' in record and 'special' not in record:
            raise SourceError('%s: special help without a special objective' % where)
        rows.append((want, x, y, record['title']) + tuple(record.get(f) for f in TEXTS + JAPANESE))
    return rows


def c_bytes(text):
    """The bytes the game stores for a source text."""
    if text is None:
        return b''
    if isinstance(text, bytes):
        return text
    # the source writes a line break as the two characters \n, as the game's texts show it
    return text.replace('\\n', '\n').encode('ascii')


def c_string(text):
    if text is None:
        return 'nullptr'
    out = ''
    for byte in c_bytes(text):
        ch = chr(byte)
        if byte == 0x0A:
            out += '\\n'
        elif ch in '\\"':
            out += '\\' + ch
        elif 0x20 <= byte < 0x7F:
            out += ch
        else:
            # octal, so that no hex digit after it can join the escape
            out += '\\%03o' % byte
    return '"%s"' % out


def write(rows, output):
    lines = [
        '// Generated from content/story/stages by content/gen/story_stages.py; do not edit.',
        '#pragma once',
        '',
        '#include "Story/StoryStageTexts.h"',
        '',
        'const StoryStageText storyStageTexts[%d] = {' % STAGES,
    ]
    for stage_id, x, y, title, *texts in rows:
        english, japanese = texts[:len(TEXTS)], texts[len(TEXTS):]
        pairs = ', '.join('{%s, %s}' % (c_string(e), c_string(j)) for e, j in zip(english, japanese))
        lines.append('    {%d, %d, %d, %s, %s},' % (stage_id, x, y, c_string(title), pairs))
    lines.append('};')
    text = '\n'.join(lines) + '\n'
    tmp = output + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, output)


# Faults planted into the first records of the source: the text replaced, its
# replacement, the line the refusal must name (the first line that reads so after
# planting) and what it must say.
_PLANTED = [
    ('a huge cell', 'cell 4 24', 'cell 4 99999', 'cell 4 99999', 'a cell is two numbers'),
    ('a negative cell', 'cell 4 24', 'cell -4 24', 'cell -4 24', 'a cell is two numbers'),
    ('a cell of one number', 'cell 4 24', 'cell 4', 'cell 4', 'a cell is two numbers'),
    ('a stage without a number', 'stage 101', 'stage A01', 'stage A01', 'a stage is given by its id'),
    ('a cell of the map itself', 'cell 4 24', 'cell 4 18', 'stage 101', 'belongs to the map itself'),
    ('a cell used twice', 'cell 6 24', 'cell 4 24', 'stage 102', 'is taken'),
    ('a record out of order', 'stage 102', 'stage 103', 'stage 103', 'where the table has 102'),
]


def planted(source):
    with open(source, encoding='utf-8') as f:
        good = f.read()
    missed = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'stages')
        for what, old, new, at, message in [('nothing', '', '', None, None)] + _PLANTED:
            if '\n' + old + '\n' not in good:
                missed.append('%s: nothing to plant it in' % what)
                continue
            text = good.replace('\n' + old + '\n', '\n' + new + '\n', 1)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
            try:
                check(parse(path), path)
                stopped = None
            except SourceError as e:
                stopped = str(e)
            if at is None:
                refused = stopped is None
            else:
                line = text.split('\n').index(at) + 1
                refused = stopped is not None and stopped.startswith('%s:%d: ' % (path, line)) and message in stopped
            if not refused:
                missed.append('%s: %s' % (what, stopped or 'passed'))
    for m in missed:
        print('story_stages: planted fault not refused at its line:', m)
    return 1 if missed else 0


def main(argv):
    if len(argv) == 3 and argv[1] == '--planted':
        sys.exit(planted(argv[2]))
    if len(argv) != 3:
        sys.exit(__doc__)
    try:
        write(check(parse(argv[1]), argv[1]), argv[2])
    except (SourceError, ValueError) as e:
        sys.exit('story_stages: %s' % e)


if __name__ == '__main__':
    main(sys.argv)
