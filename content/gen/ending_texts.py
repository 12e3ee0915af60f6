"""Compiles the endings' texts into the game's tables.

usage: ending_texts.py SOURCE.txt OUTPUT.h

Writes textEnding1 (the credit lines of pages 0 to 14, then the Japanese dedication),
textEnding2Title and textEnding2Title_JPN, and textEnding2 and textEnding2_JPN (the 24
captions). A Japanese text is the byte 0x01, then 3-byte units; a line break is a unit
of three newlines. A fault in the source stops the build with its line.
"""
import os
import sys

import qlncontent as q
from source_file import open_source
from source_text import SourceError, check_line, game_text_literal

PAGES, CAPTIONS = 15, 24
DEDICATION = PAGES - 1
EN_WIDTH, JA_WIDTH = 40, 20
EN_LINES, JA_LINES = 4, 2


def fail(path, number, message):
    raise SystemExit('%s:%d: %s' % (path, number, message))


def check(path, number, lang, text):
    lines = text.split('|')
    if len(lines) > (EN_LINES if lang == 'en' else JA_LINES):
        fail(path, number, 'a text takes at most %d lines' % (EN_LINES if lang == 'en' else JA_LINES))
    try:
        for line in lines:
            check_line(lang, line, EN_WIDTH, JA_WIDTH, ja_may_be_empty=False)
    except SourceError as error:
        fail(path, number, str(error))
    # a Japanese text is centred on its first line
    if lang == 'ja' and any(len(line) > len(lines[0]) for line in lines):
        fail(path, number, 'the first line of a Japanese text is its longest')
    return lines


def parse(path):
    texts = {}
    current = None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            words = line.split()
            if words[0] in ('credit', 'caption') and len(words) == 2 and words[1].isdigit():
                current = (words[0], int(words[1]))
            elif words == ['title']:
                current = ('title', 0)
            elif line[:3] in ('en ', 'ja ') and current is not None:
                lang = line[:2]
                if (current[0], current[1], lang) in texts:
                    fail(path, number, 'one %s text each' % lang)
                if current[0] == 'credit' and lang == 'ja' and current[1] != DEDICATION:
                    fail(path, number, 'only the dedication, page %d, has a Japanese text' % DEDICATION)
                texts[(current[0], current[1], lang)] = check(path, number, lang, line[3:])
                continue
            else:
                fail(path, number, 'expected "credit N", "title", "caption N", "en TEXT" or "ja TEXT"')
            if current in {(k, n) for k, n, _ in texts}:
                fail(path, number, '%s %d, once' % current)
    wanted = [('credit', n, 'en') for n in range(PAGES)] + [('credit', DEDICATION, 'ja'), ('title', 0, 'en'),
                                                             ('title', 0, 'ja')]
    wanted += [('caption', n, lang) for n in range(1, CAPTIONS + 1) for lang in ('en', 'ja')]
    for key in wanted:
        if key not in texts:
            raise SystemExit('%s: %s %d needs its %s text' % (path, key[0], key[1], key[2]))
    if len(texts) != len(wanted):
        raise SystemExit('%s: credit pages 0 to %d and captions 1 to %d only' % (path, PAGES - 1, CAPTIONS))
    return texts


def literal(lines, lang):
    return game_text_literal('\n'.join(lines), lang == 'ja')


def main():
    source, out = sys.argv[1], sys.argv[2]
    t = parse(source)
    text = ['// Generated from content/story/ending_texts.txt; do not edit.', '#pragma once', '']
    pages = [literal(t[('credit', n, 'en')], 'en') for n in range(PAGES)] + [literal(t[('credit', DEDICATION, 'ja')], 'ja')]
    text.append('inline constexpr const char* textEnding1[%d] = {\n    %s};' % (len(pages), ',\n    '.join(pages)))
    text.append('inline constexpr const char* textEnding2Title = %s;' % literal(t[('title', 0, 'en')], 'en'))
    text.append('inline constexpr const char* textEnding2Title_JPN = %s;' % literal(t[('title', 0, 'ja')], 'ja'))
    for suffix, lang in (('', 'en'), ('_JPN', 'ja')):
        captions = [literal(t[('caption', n, lang)], lang) for n in range(1, CAPTIONS + 1)]
        text.append('inline constexpr const char* textEnding2%s[%d] = {\n    %s};' %
                    (suffix, CAPTIONS, ',\n    '.join(captions)))
    q.write_file(os.path.dirname(out), os.path.basename(out), ('\n'.join(text) + '\n').encode('utf-8'))


if __name__ == '__main__':
    main()
