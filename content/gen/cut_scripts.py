"""Compiles the cut scenes' dialogue scripts into the game's step arrays.

usage: cut_scripts.py OUTPUT.h SOURCE.txt...

Each script keeps the exact shape its show relies on: the number of steps, the lines,
and where the show's control steps and the end stand. A fault stops the build with its
line.
"""
import os
import sys

import qlncontent as q

# steps, then {index: (op, param)} of every step that is not a line
SHAPES = {
    'CUT_Dialog_4': (23, {2: (1, 2), 12: (1, 3), 18: (1, 4), 20: (1, 5), 22: (2, 0)}),
    'CUT_Dialog_4_JPN': (27, {3: (1, 2), 16: (1, 3), 22: (1, 4), 24: (1, 5), 26: (2, 0)}),
    'CUT_Dialog_5': (41, {4: (1, 2), 40: (2, 0)}),
    'CUT_Dialog_5_JPN': (49, {4: (1, 2), 48: (2, 0)}),
}
SPEAKERS = ('VAZ', 'KEPH', 'ILVO')
HOLDS = (100, 150, 200)
# the dialogue font's characters: capitals, digits, blanks and a little punctuation
EN_CHARS = set(chr(c) for c in range(32, 65)) | set(chr(c) for c in range(65, 91)) | set('[]_')
EN_LINES, EN_WIDTH, EN_TOTAL = 4, 38, 203
JA_LINES, JA_WIDTH = 3, 20


def fail(path, number, message):
    raise SystemExit('%s:%d: %s' % (path, number, message))


def check_text(path, number, japanese, text):
    lines = text.split('|')
    if japanese:
        if len(lines) > JA_LINES:
            fail(path, number, 'a Japanese line takes at most %d lines' % JA_LINES)
        for line in lines:
            if not line or len(line) > JA_WIDTH or any(len(ch.encode('utf-8')) != 3 for ch in line):
                fail(path, number, 'Japanese lines take 1 to %d full-width characters' % JA_WIDTH)
    else:
        if len(lines) > EN_LINES or len(text) > EN_TOTAL:
            fail(path, number, 'an English line takes at most %d lines, %d characters' % (EN_LINES, EN_TOTAL))
        for line in lines:
            if not line or len(line) > EN_WIDTH or any(ch not in EN_CHARS for ch in line):
                fail(path, number, 'English lines take 1 to %d capitals, digits or punctuation' % EN_WIDTH)
    return lines


def parse(path, scripts):
    current = None
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            words = line.split(' ', 3)
            if words[0] == 'script' and len(words) == 2:
                current = words[1]
                if current not in SHAPES or current in scripts:
                    fail(path, number, 'a script of %s, once each' % ', '.join(SHAPES))
                scripts[current] = []
            elif current is None:
                fail(path, number, 'a step before its "script NAME"')
            elif words[0] == 'say' and len(words) == 4:
                if words[1] not in SPEAKERS:
                    fail(path, number, 'the speakers are %s' % ', '.join(SPEAKERS))
                if not words[2].isdigit() or int(words[2]) not in HOLDS:
                    fail(path, number, 'a line holds %s frames' % ', '.join(map(str, HOLDS)))
                lines = check_text(path, number, current.endswith('_JPN'), words[3])
                scripts[current].append((0, words[1], lines, int(words[2]), number))
            elif words[0] == 'state' and len(words) == 2 and words[1].isdigit():
                scripts[current].append((1, None, None, int(words[1]), number))
            elif words == ['end']:
                scripts[current].append((2, None, None, 0, number))
            else:
                fail(path, number, 'expected "say SPEAKER HOLD TEXT", "state N" or "end"')


def check_shape(name, steps):
    count, controls = SHAPES[name]
    if len(steps) != count:
        raise SystemExit('%s: %d steps, its show needs %d' % (name, len(steps), count))
    for i, (op, _, _, param, number) in enumerate(steps):
        want = controls.get(i)
        if (want is None and op != 0) or (want is not None and (op, param) != want):
            raise SystemExit('%s, step %d (line %d): its show needs %s here' %
                             (name, i, number, 'a line' if want is None else 'op %d with %d' % want))


def literal(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    scripts = {}
    for path in sources:
        parse(path, scripts)
    text = ['// Generated from the cut-scene scripts of content/story/; do not edit.', '#pragma once', '',
            '#include "Story/CutDialog.h"', '']
    for name in SHAPES:
        if name not in scripts:
            continue
        check_shape(name, scripts[name])
        text.append('inline constexpr StoryCutSceneAction %s[] = {' % name)
        for op, speaker, lines, param, _ in scripts[name]:
            if op != 0:
                text.append('    {%d, nullptr, nullptr, %d},' % (op, param))
            elif name.endswith('_JPN'):
                # the marker apart, so that no character can run on into the escape; a
                # Japanese line breaks with a whole 3-byte unit of newlines
                body = literal('\n'.join(lines)).replace('\n', '\\n\\n\\n')
                text.append('    {0, %s, "\\x01" %s, %d},' % (literal(speaker), body, param))
            else:
                text.append('    {0, %s, %s, %d},' % (literal(speaker), literal('\n'.join(lines)).replace('\n', '\\n'),
                                                       param))
        text.append('};')
    q.write_file(os.path.dirname(out), os.path.basename(out), ('\n'.join(text) + '\n').encode('utf-8'))


if __name__ == '__main__':
    main()
