"""Compiles the world cuts' story-so-far pages into the game's texts.

usage: cut_texts.py SOURCE.txt OUTPUT.h

Each page becomes two strings, NAME (English, lines joined by a newline) and NAME_JPN
(the byte 0x01, then 3-byte units; a line break is a unit of three newlines). The roll's
staff lines ("credits ") follow its English summary and are also written alone, as
NAME_ENU_Part, which follows the Japanese summary on the roll. A fault in
the source stops the build with its line.
"""
import os
import sys

import qlncontent as q
from source_file import open_source
from source_text import SourceError, check_line, game_text_literal

PAGES = ('textCut1', 'textCut2', 'textCut3', 'textCut4', 'textCut5')
# the page whose English text ends with the staff of the roll
ROLL = 'textCut4'
EN_WIDTH = 40
JA_WIDTH = 20


def fail(path, number, message):
    raise SystemExit('%s:%d: %s' % (path, number, message))


def check(path, number, lang, text):
    try:
        check_line(lang, text, EN_WIDTH, JA_WIDTH, ja_may_be_empty=False)
    except SourceError as error:
        fail(path, number, str(error))


def parse(path):
    pages = {}
    current = None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            if line.startswith('text '):
                current = line[5:].strip()
                if current not in PAGES or current in pages:
                    fail(path, number, 'a page of %s, once each' % ', '.join(PAGES))
                pages[current] = {'en': [], 'ja': [], 'credits': []}
            elif line.startswith('credits') and current == ROLL:
                text = line[8:]
                check(path, number, 'en', text)
                pages[current]['credits'].append(text)
            elif line[:3] in ('en ', 'ja ') and current is not None:
                lang, text = line[:2], line[3:]
                check(path, number, lang, text)
                pages[current][lang].append(text)
            else:
                fail(path, number, 'expected "text NAME", "en TEXT" or "ja TEXT"')
    for name in PAGES:
        if name not in pages or not pages[name]['en'] or not pages[name]['ja']:
            raise SystemExit('%s: page %s needs English and Japanese lines' % (path, name))
    if not pages[ROLL]['credits']:
        raise SystemExit('%s: page %s needs its staff lines' % (path, ROLL))
    return pages


def main():
    source, out = sys.argv[1], sys.argv[2]
    pages = parse(source)
    text = ['// Generated from content/story/cut_texts.txt; do not edit.', '#pragma once', '']
    for name in PAGES:
        english = pages[name]['en'] + pages[name]['credits']
        text.append('inline constexpr const char* %s = %s;' % (name, game_text_literal('\n'.join(english))))
        if pages[name]['credits']:
            text.append('inline constexpr const char* %s_ENU_Part = %s;' %
                        (name, game_text_literal('\n'.join(pages[name]['credits']))))
        ja = game_text_literal('\n'.join(pages[name]['ja']), True)
        text.append('inline constexpr const char* %s_JPN = %s;' % (name, ja))
    q.write_file(os.path.dirname(out), os.path.basename(out), ('\n'.join(text) + '\n').encode('utf-8'))


if __name__ == '__main__':
    main()
