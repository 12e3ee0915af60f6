"""Compiles the extras' text sources into the game's tables: the shop's two catalogues,
the museum's three collections and the making-of entries.

usage: extras_tables.py SHOP.txt MUSEUM.txt MAKING_OF.txt OUTPUT.cpp

Japanese texts begin with the byte 0x01; multi-line texts are joined with line feeds (in a
Japanese text a unit of three line feeds). A fault in a source (a missing field, a line
too long, a character the game cannot draw) stops the build with its line.
"""
import os
import re
import sys

from source_file import open_source
from source_text import SourceError, check_english, check_japanese, game_text_literal

COLLECT_ITEMS = 28
MUSEUM_ITEMS = 24
ROOMS = {'biography': 15, 'history': 10, 'gallery': 25}
ENTRIES = 50
# Lines of each description and the characters a line may hold (English, Japanese).
SHORT = (2, 46, 20)
LONG = (5, 43, 17)
ABOUT = (2, 46, 20)
NAME_JA = 10


def records(path, starts):
    """[line number, start word, record number, title, {field: [values]}] of each record."""
    found = []
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            word, _, rest = line.partition(' ')
            try:
                if not rest.strip():
                    raise SourceError('%r without a text' % word)
                if word == 'room':
                    found.append([number, word, None, rest.strip(), {}])
                elif word in starts:
                    head, _, title = rest.partition(' ')
                    found.append([number, word, int(head), title, {}])
                elif not found:
                    raise SourceError('%r before the first record' % word)
                else:
                    found[-1][4].setdefault(word, []).append(rest.replace('\\n', '\n'))
            except (SourceError, ValueError) as e:
                raise SystemExit('%s:%d: %s' % (path, number, e))
    return found


def take(fields, key, count=1):
    values = fields.pop(key, [])
    if len(values) != count:
        raise SourceError('%d %r line(s) wanted, %d given' % (count, key, len(values)))
    return values


def lines_of(fields, key, shape, japanese):
    count, english_width, japanese_width = shape
    lines = take(fields, key, count)
    for line in lines:
        (check_japanese if japanese else check_english)(line)
        width = japanese_width if japanese else english_width
        if len(line) > width:
            raise SourceError('%r line of %d characters, at most %d: %s' % (key, len(line), width, line))
    return '\n'.join(lines)


def in_order(path, found, kind, count):
    numbers = [r[2] for r in found if r[1] == kind]
    if numbers != list(range(count)):
        raise SystemExit('%s: the %s records are not 0 to %d in order' % (path, kind, count - 1))


def constant(path):
    return 'PLIB_' + re.sub(r'[/.]', '_', path)


def shop(path):
    found = records(path, ('collect', 'museum'))
    in_order(path, [r for r in found if r[1] == 'collect'], 'collect', COLLECT_ITEMS)
    in_order(path, [r for r in found if r[1] == 'museum'], 'museum', MUSEUM_ITEMS)
    tables = {'collect': [], 'museum': []}
    for number, kind, _, name, fields in found:
        try:
            check_english(name)
            name_ja = take(fields, 'name-ja')[0]
            check_japanese(name_ja)
            if len(name_ja) > NAME_JA:
                raise SourceError('Japanese name of %d characters, at most %d' % (len(name_ja), NAME_JA))
            row = [game_text_literal(name), game_text_literal(name_ja, True),
                   game_text_literal(lines_of(fields, 'short-en', SHORT, False)),
                   game_text_literal(lines_of(fields, 'short-ja', SHORT, True), True),
                   game_text_literal(lines_of(fields, 'long-en', LONG, False)),
                   game_text_literal(lines_of(fields, 'long-ja', LONG, True), True),
                   str(int(take(fields, 'price')[0])), constant(take(fields, 'icon')[0]), '0',
                   str(int(take(fields, 'requires')[0])), 'nullptr']
            if fields:
                raise SourceError('unknown field(s) %s' % ', '.join(sorted(fields)))
        except (SourceError, ValueError) as e:
            raise SystemExit('%s:%d: %s' % (path, number, e))
        tables[kind].append(row)
    return tables


def museum(path):
    found = records(path, ('room', 'entry'))
    rooms, abouts, current = {}, {}, None
    for number, kind, index, title, fields in found:
        try:
            if kind == 'room':
                current = title
                if current not in ROOMS or current in rooms:
                    raise SourceError('room %r is not one of %s or comes twice' % (current, ', '.join(ROOMS)))
                rooms[current] = []
                abouts[current] = (lines_of(fields, 'about-en', ABOUT, False),
                                   lines_of(fields, 'about-ja', ABOUT, True))
            else:
                if current is None or index != len(rooms[current]):
                    raise SourceError('entry %d out of order or outside a room' % index)
                check_english(title)
                title_ja = take(fields, 'ja')[0]
                check_japanese(title_ja)
                rooms[current].append((title, title_ja))
            if fields:
                raise SourceError('unknown field(s) %s' % ', '.join(sorted(fields)))
        except (SourceError, ValueError) as e:
            raise SystemExit('%s:%d: %s' % (path, number, e))
    for room, count in ROOMS.items():
        if len(rooms.get(room, [])) != count:
            raise SystemExit('%s: room %s needs %d entries' % (path, room, count))
    return rooms, abouts


def making_of(path):
    found = records(path, ('entry',))
    in_order(path, found, 'entry', ENTRIES)
    rows = []
    for number, _, index, title, fields in found:
        try:
            check_english(title)
            title_ja = take(fields, 'ja')[0]
            condition_en = take(fields, 'condition-en')[0]
            condition_ja = take(fields, 'condition-ja')[0]
            predicate = take(fields, 'unlocks-by')[0]
            check_japanese(title_ja)
            check_english(condition_en.replace('\n', ' '))
            check_japanese(condition_ja)
            if not re.fullmatch(r'MOF_\w+', predicate):
                raise SourceError('%r is no predicate of the making-of' % predicate)
            if fields:
                raise SourceError('unknown field(s) %s' % ', '.join(sorted(fields)))
        except (SourceError, ValueError) as e:
            raise SystemExit('%s:%d: %s' % (path, number, e))
        slide = 'sprites/extras/making_of_slide_%d_english.png' % index
        rows.append([game_text_literal(title), game_text_literal(title_ja, True), game_text_literal(condition_en),
                     game_text_literal(condition_ja, True), predicate, 'nullptr', constant(slide)])
    return rows


def table(declaration, rows):
    out = [declaration + ' = {']
    out += ['    {%s},' % ', '.join(row) for row in rows]
    return out + ['};', '']


def main():
    shop_source, museum_source, making_of_source, out = sys.argv[1:5]
    items = shop(shop_source)
    rooms, abouts = museum(museum_source)
    entries = making_of(making_of_source)
    text = ['// Generated from content/text/shop_items.txt, museum.txt and making_of.txt; do not edit.',
            '#include "Extras/MakingOfConditions.h"', '#include "Extras/MakingOfEntries.h"', '#include "Extras/MuseumEntries.h"',
            '#include "Extras/ShopCatalogue.h"', '#include "PLIB.h"', '']
    text += table('ShopItem shop_CollectItems[SHOP_COLLECT_ITEMS]', items['collect'])
    text += table('ShopItem shop_MuseumItems[SHOP_MUSEUM_ITEMS]', items['museum'])
    slides = {'biography': 'sprites/extras/museum_biography_%d_slide_english.png',
              'history': 'sprites/extras/museum_history_%d_slide_english.png',
              'gallery': 'sprites/extras/museum_gallery_%d_picture.png'}
    names = {'biography': 'Biography', 'history': 'History', 'gallery': 'Gallery'}
    for room, entries_of_room in rooms.items():
        rows = [[game_text_literal(en), game_text_literal(ja, True), constant(slides[room] % i), '1']
                for i, (en, ja) in enumerate(entries_of_room)]
        text += table('MuseumItem museum_%s[MUSEUM_%s_ENTRIES]' % (names[room], room.upper()), rows)
        text += ['const char* const desc_%s = %s;' % (names[room], game_text_literal(abouts[room][0])),
                 'const char* const desc_%s_JPN = %s;' % (names[room], game_text_literal(abouts[room][1], True)), '']
    text += table('MakingOfEntry Entries[MAKING_OF_ENTRIES]', entries)
    tmp = out + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join(text))
    os.replace(tmp, out)


if __name__ == '__main__':
    main()
