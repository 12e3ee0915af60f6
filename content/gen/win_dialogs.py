"""Compiles the winners' lines of the versus result screen into the game's two tables.

usage: win_dialogs.py SOURCE.txt OUTPUT.h

The tables hold 243 texts each, at winner x 27 + loser x 3 + variant; the Japanese texts
begin with the byte 0x01. A fault in the source stops the build with its line.
"""
import os
import sys

from source_file import open_source
from source_text import SourceError, check_english, check_japanese

WINNERS = (0, 1, 2, 4, 5, 6, 8)
LOSERS = (0, 1, 2, 4, 5, 6, 7, 8)
VARIANTS = 3
COUNT = 9 * 27


def parse(path):
    """{(winner, loser): [(english, japanese)]} in the order of the source."""
    lines = {}
    winner = loser = None
    english = None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            try:
                if not line.strip() or line.startswith('#'):
                    continue
                word, _, rest = line.partition(' ')
                if word in ('winner', 'against'):
                    n = int(rest.split()[0])
                    if word == 'winner':
                        if n not in WINNERS:
                            raise SourceError('character %d never wins here' % n)
                        winner, loser = n, None
                    else:
                        if winner is None or n not in LOSERS or n == winner:
                            raise SourceError('no lines against character %d here' % n)
                        loser = n
                        if (winner, loser) in lines:
                            raise SourceError('the lines of %d against %d are given twice' % (winner, loser))
                        lines[(winner, loser)] = []
                elif word == 'en':
                    if loser is None or english is not None:
                        raise SourceError('an English line belongs after "against" and before its Japanese one')
                    check_english(rest)
                    english = rest
                elif word == 'ja':
                    if english is None:
                        raise SourceError('a Japanese line follows its English one')
                    check_japanese(rest)
                    lines[(winner, loser)].append((english, rest))
                    english = None
                else:
                    raise SourceError('unknown word %r' % word)
                if not rest.strip():
                    raise SourceError('empty line text')
            except (SourceError, ValueError, IndexError) as e:
                raise SystemExit('%s:%d: %s' % (path, number, e))
    if english is not None:
        raise SystemExit('%s: the last English line has no Japanese one' % path)
    for w in WINNERS:
        for l in LOSERS:
            if l == w:
                continue
            got = len(lines.get((w, l), []))
            if got != VARIANTS:
                raise SystemExit('%s: %d has %d lines against %d, not %d' % (path, w, got, l, VARIANTS))
    return lines


def literal(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def table(name, lines, japanese):
    entries = ['nullptr'] * COUNT
    for (w, l), pairs in lines.items():
        for v, pair in enumerate(pairs):
            text = pair[1 if japanese else 0]
            # the marker apart, so that no character can run on into the escape
            entries[w * 27 + l * 3 + v] = ('"\\x01" ' if japanese else '') + literal(text)
    out = ['inline constexpr const char* %s[WIN_DIALOG_COUNT] = {' % name]
    out += ['    %s,' % e for e in entries]
    out += ['};']
    return out


def main():
    source, out = sys.argv[1], sys.argv[2]
    lines = parse(source)
    text = ['// Generated from content/text/win_dialogs.txt; do not edit.', '#pragma once', '',
            'inline constexpr int WIN_DIALOG_COUNT = %d;' % COUNT]
    text += table('winDialogs', lines, False)
    text += table('winDialogs_JPN', lines, True)
    tmp = out + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join(text) + '\n')
    os.replace(tmp, out)


if __name__ == '__main__':
    main()
