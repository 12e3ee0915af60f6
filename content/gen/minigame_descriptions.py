"""Compiles the handheld games' descriptions into the game's table.

usage: minigame_descriptions.py SOURCE.txt OUTPUT.h

The table holds, for each of the six games, its English and its Japanese text; each is
two lines joined by a newline, and the Japanese ones begin with the byte 0x01. A fault
in the source stops the build with its line.
"""
import os
import sys

import qlncontent as q
from source_file import open_source
from source_text import SourceError, check_line, game_text_literal

GAMES = 6
EN_WIDTH = 46
JA_WIDTH = 22


def fail(path, number, message):
    raise SystemExit('%s:%d: %s' % (path, number, message))


def check(path, number, lang, text):
    try:
        check_line(lang, text, EN_WIDTH, JA_WIDTH)
    except SourceError as error:
        fail(path, number, str(error))


def parse(path):
    games = {}
    current = None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            if line.startswith('game '):
                parts = line.split(' ', 2)
                if not parts[1].isdigit() or not 0 <= int(parts[1]) < GAMES or int(parts[1]) in games:
                    fail(path, number, 'a game number of 0 to %d, once each' % (GAMES - 1))
                current = int(parts[1])
                games[current] = {'en': [], 'ja': []}
            elif line[:3] in ('en ', 'ja ') and current is not None:
                lang, text = line[:2], line[3:]
                check(path, number, lang, text)
                if len(games[current][lang]) == 2:
                    fail(path, number, 'two %s lines per game' % lang)
                games[current][lang].append(text)
            else:
                fail(path, number, 'expected "game N", "en TEXT" or "ja TEXT"')
    for g in range(GAMES):
        if g not in games or any(len(games[g][lang]) != 2 for lang in ('en', 'ja')):
            raise SystemExit('%s: game %d needs two English and two Japanese lines' % (path, g))
    return games


def main():
    source, out = sys.argv[1], sys.argv[2]
    games = parse(source)
    text = ['// Generated from content/text/minigame_descriptions.txt; do not edit.', '#pragma once', '',
            'inline constexpr const char* minigameDescriptions[%d][2] = {' % GAMES]
    for g in range(GAMES):
        en = game_text_literal('\n'.join(games[g]['en']))
        ja = game_text_literal('\n'.join(games[g]['ja']), True)
        text.append('    {%s, %s},' % (en, ja))
    text.append('};')
    q.write_file(os.path.dirname(out), os.path.basename(out), ('\n'.join(text) + '\n').encode('utf-8'))


if __name__ == '__main__':
    main()
