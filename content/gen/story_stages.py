"""Compiles the story's stage records into the game's table of stage texts.

usage: story_stages.py SOURCE OUTPUT.h

The source holds one record per stage in table order (see its head). The output
defines `storyStageTexts`, one row per stage in the same order. A fault in the source
stops the build with its line.
"""
import os
import sys

STAGES = 99
WORLD_SIZES = (15, 12, 14, 12, 11, 11, 8, 16)
KINDS = ('rule', 'minigame', 'boss')
FIELDS = ('stage', 'cell', 'kind', 'title', 'objective', 'special')
REQUIRED = ('stage', 'cell', 'kind', 'title', 'objective')
# The map's home cell and its places (shop, second ending, museum, making-of, game center).
RESERVED_CELLS = {(2, 24), (4, 18), (30, 2), (8, 16), (6, 20), (16, 16)}


class SourceError(Exception):
    pass


def check_text(text):
    for ch in text:
        if not (' ' <= ch <= '~'):
            raise SourceError('stage texts take printable ASCII only, not %r' % ch)


def parse(path):
    """The records in order, each a dict of its fields and the line it starts on."""
    records = []
    current = None
    with open(path, encoding='utf-8') as f:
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
        if int(record['stage']) != want:
            raise SourceError('%s: stage %s where the table has %d' % (where, record['stage'], want))
        x, y = (int(v) for v in record['cell'].split())
        if (x, y) in RESERVED_CELLS:
            raise SourceError('%s: cell %d, %d belongs to the map itself' % (where, x, y))
        if (x, y) in cells:
            raise SourceError('%s: cell %d, %d is taken' % (where, x, y))
        cells.add((x, y))
        if record['kind'] not in KINDS:
            raise SourceError('%s: unknown kind %r' % (where, record['kind']))
        rows.append((want, x, y, record['title'], record['objective'],
                     record.get('special')))
    return rows


def c_string(text):
    if text is None:
        return 'nullptr'
    # the source writes a line break as the two characters \n, as the game's texts show it
    out = text.replace('\\', '\\\\').replace('"', '\\"').replace('\\\\n', '\\n')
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
    for stage_id, x, y, title, objective, special in rows:
        lines.append('    {%d, %d, %d, %s, %s, %s},' % (stage_id, x, y, c_string(title),
                                                       c_string(objective), c_string(special)))
    lines.append('};')
    text = '\n'.join(lines) + '\n'
    tmp = output + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, output)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    try:
        write(check(parse(argv[1]), argv[1]), argv[2])
    except (SourceError, ValueError) as e:
        sys.exit('story_stages: %s' % e)


if __name__ == '__main__':
    main(sys.argv)
