"""Compiles the rooms and the words of Ruzi's Treasure into the game's tables.

usage: ruzi_tables.py ROOMS.txt WORDS.txt OUTPUT.h

A fault in a source (a room without its one start, object or blocked cell, a decoy the
verb list's font cannot draw, one longer than six characters or than its right verb,
whose length sets the list's column width, a decoy that is the right verb or one of its
near words) stops the build with its line.
"""
import sys

from source_file import open_source
from source_text import SourceError, write_if_changed

ROOMS = 5
ROWS, COLUMNS = 6, 10
FACINGS = ('down', 'up', 'right', 'left')
OBJECTS = 19
DECOYS = 8  # per line: easy, normal, hard
POOLS = ('easy', 'normal', 'hard')
LONGEST_DECOY = 6
LONGEST_VERB = 7


def lines(path):
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].split()
            if line:
                yield number, line


def drawable(word):
    """The verb list's font: capitals, digits and the signs from "!" to "?"."""
    return word and all('A' <= ch <= 'Z' or '!' <= ch <= '?' for ch in word)


def rooms(path):
    found = []
    last = 0
    for number, words in lines(path):
        last = number
        try:
            if words[0] == 'room':
                if len(words) != 2 or words[1] not in FACINGS:
                    raise SourceError('"room" and one of %s wanted' % ', '.join(FACINGS))
                if found and len(found[-1][1]) != ROWS:
                    raise SourceError('the room before has %d rows, not %d' % (len(found[-1][1]), ROWS))
                found.append((FACINGS.index(words[1]), []))
                continue
            if not found:
                raise SourceError('a row before the first room')
            row = words[0]
            if len(words) != 1 or len(row) != COLUMNS or any(ch not in '01234' for ch in row):
                raise SourceError('a row is %d cells of 0 to 4' % COLUMNS)
            if len(found[-1][1]) == ROWS:
                raise SourceError('a room has %d rows' % ROWS)
            found[-1][1].append([int(ch) for ch in row])
        except SourceError as e:
            raise SystemExit('%s:%d: %s' % (path, number, e))
    if len(found) != ROOMS or len(found[-1][1]) != ROWS:
        raise SystemExit('%s:%d: %d rooms of %d rows wanted' % (path, last, ROOMS, ROWS))
    for index, (_, cells) in enumerate(found):
        for value, what in ((2, 'object'), (3, 'blocked cell'), (4, 'start')):
            count = sum(row.count(value) for row in cells)
            if count != 1:
                raise SystemExit('%s: room %d has %d cells of %d (%s), not one' % (path, index + 1, count, value, what))
    return found


def objects(path):
    found = []
    for number, words in lines(path):
        try:
            if words[0] == 'object':
                if len(words) < 4 or words[1] != str(len(found)):
                    raise SourceError('"object %d", its verb and its picture wanted' % len(found))
                verb = words[2]
                if not drawable(verb) or len(verb) > LONGEST_VERB:
                    raise SourceError('the verb %r is not %d drawable characters or fewer' % (verb, LONGEST_VERB))
                found.append({'verb': verb, 'near': None, 'decoys': [], 'line': number})
                continue
            if not found:
                raise SourceError('%r before the first object' % words[0])
            obj = found[-1]
            if words[0] == 'near':
                if obj['near'] is not None or obj['decoys']:
                    raise SourceError('"near" comes once, before the decoys')
                obj['near'] = words[1:]
                continue
            pool = len(obj['decoys']) // DECOYS
            if pool >= len(POOLS) or words[0] != POOLS[pool]:
                raise SourceError('"%s" wanted' % (POOLS[pool] if pool < len(POOLS) else 'object'))
            if obj['near'] is None:
                raise SourceError('"near" comes before the decoys')
            if len(words) != DECOYS + 1:
                raise SourceError('%d decoys on a line' % DECOYS)
            for word in words[1:]:
                if not drawable(word) or len(word) > LONGEST_DECOY:
                    raise SourceError('the decoy %r is not %d drawable characters or fewer' % (word, LONGEST_DECOY))
                if len(word) > len(obj['verb']):
                    # the list's columns are as wide as the right verb
                    raise SourceError('the decoy %r is longer than %s' % (word, obj['verb']))
                if word == obj['verb'] or word in obj['near']:
                    raise SourceError('the decoy %r would be a right answer for %s' % (word, obj['verb']))
                obj['decoys'].append(word)
        except SourceError as e:
            raise SystemExit('%s:%d: %s' % (path, number, e))
    if len(found) != OBJECTS:
        raise SystemExit('%s: %d objects wanted, not %d' % (path, OBJECTS, len(found)))
    for obj in found:
        if len(obj['decoys']) != DECOYS * len(POOLS):
            raise SystemExit('%s:%d: %s has %d decoys' % (path, obj['line'], obj['verb'], len(obj['decoys'])))
    return found


def quoted(words):
    return ', '.join('"%s"' % w for w in words)


def main():
    rooms_path, words_path, out = sys.argv[1:4]
    found_rooms = rooms(rooms_path)
    found_objects = objects(words_path)
    longest_near = max(len(o['near']) for o in found_objects) + 1
    parts = ['// Generated from content/minigames by ruzi_tables.py; do not edit.\n#pragma once\n\n#include <cstdint>\n']
    body = []
    for _, cells in found_rooms:
        body.append('    {%s}' % ',\n     '.join('{%s}' % ', '.join(str(v) for v in row) for row in cells))
    parts.append('const uint8_t kRuziRoomTables[%d][%d][%d] = {\n%s,\n};\n' % (ROOMS, ROWS, COLUMNS, ',\n'.join(body)))
    parts.append('const int kRuziRoomFacing[%d] = {%s};\n' % (ROOMS, ', '.join(str(f) for f, _ in found_rooms)))
    parts.append('const char* const kRuziCorrectWords[%d] = {%s};\n' % (OBJECTS, quoted(o['verb'] for o in found_objects)))
    parts.append('const int kRuziWordSizes[%d] = {%s};\n' % (OBJECTS, ', '.join(str(len(o['verb'])) for o in found_objects)))
    rows = ',\n'.join('    {%s}' % quoted(o['decoys']) for o in found_objects)
    parts.append('const char* const kRuziDecoys[%d][%d] = {\n%s,\n};\n' % (OBJECTS, DECOYS * len(POOLS), rows))
    rows = ',\n'.join('    {%s}' % ', '.join(['"%s"' % w for w in o['near']] + ['nullptr']) for o in found_objects)
    parts.append('// Words that would also be sensible answers, each list ended by nullptr.\n'
                 'const char* const kRuziNearWords[%d][%d] = {\n%s,\n};\n' % (OBJECTS, longest_near, rows))
    text = '\n'.join(parts)
    write_if_changed(out, text)


if __name__ == '__main__':
    main()
