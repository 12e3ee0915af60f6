"""Compiles the cut scenes' dialogue scripts into the game's step arrays.

usage: cut_scripts.py OUTPUT.h SOURCE.txt...

Each script keeps the exact shape its show relies on: the number of steps, the lines,
and where the show's control steps and the end stand. A fault stops the build with its
line.
"""
import os
import sys

import qlncontent as q
from source_file import open_source

# steps, then {index: (op, param)} of every step that is not a line
SHAPES = {
    'CUT_Dialog_4': (23, {2: (1, 2), 12: (1, 3), 18: (1, 4), 20: (1, 5), 22: (2, 0)}),
    'CUT_Dialog_4_JPN': (27, {3: (1, 2), 16: (1, 3), 22: (1, 4), 24: (1, 5), 26: (2, 0)}),
    'CUT_Dialog_5': (41, {4: (1, 2), 40: (2, 0)}),
    'CUT_Dialog_5_JPN': (49, {4: (1, 2), 48: (2, 0)}),
}
# The first ending's scripts: steps, lines, the indices of the first and the last of the
# 29 slide steps (slides 0 to 28 in order), the slides put at once (op 4; the others
# fade in, op 3), and the one line of the script that holds 30 frames (English) or is
# written in plain letters (Japanese).
SLIDE_SHAPES = {
    'CUT_Dialog_6': (78, 48, 3, 71, {12, 21, 22, 23, 24, 25, 26, 27}),
    'CUT_Dialog_6_JPN': (83, 53, 3, 76, {12, 21, 22, 23, 24, 25, 27}),
}
SLIDES = 29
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


# (file, line) where each script starts, for the faults found once it is whole
STARTS = {}


def parse(path, scripts):
    current = None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            words = line.split(' ', 3)
            if words[0] == 'script' and len(words) == 2:
                current = words[1]
                if current not in ALL_SHAPES or current in scripts:
                    fail(path, number, 'a script of %s, once each' % ', '.join(ALL_SHAPES))
                scripts[current] = []
                STARTS[current] = (path, number)
            elif current is None:
                fail(path, number, 'a step before its "script NAME"')
            elif words[0] in ('say', 'plain') and len(words) == 4:
                if words[1] not in SPEAKERS:
                    fail(path, number, 'the speakers are %s' % ', '.join(SPEAKERS))
                holds = HOLDS + ((30,) if current == 'CUT_Dialog_6' else ())
                if not words[2].isdigit() or int(words[2]) not in holds:
                    fail(path, number, 'a line holds %s frames' % ', '.join(map(str, holds)))
                plain = words[0] == 'plain'
                if plain and current != 'CUT_Dialog_6_JPN':
                    fail(path, number, 'only the first ending\'s Japanese script has a plain line')
                japanese = current.endswith('_JPN') and not plain
                lines = check_text(path, number, japanese, words[3])
                scripts[current].append((0, words[1], lines, int(words[2]), number, plain))
            elif words[0] in ('fade', 'slide') and len(words) == 2 and words[1].isdigit():
                if current not in SLIDE_SHAPES:
                    fail(path, number, 'only the first ending shows slides')
                scripts[current].append((3 if words[0] == 'fade' else 4, None, None, int(words[1]), number, False))
            elif words[0] == 'state' and len(words) == 2 and words[1].isdigit():
                scripts[current].append((1, None, None, int(words[1]), number, False))
            elif words == ['end']:
                scripts[current].append((2, None, None, 0, number, False))
            else:
                fail(path, number, 'expected "say SPEAKER HOLD TEXT", "state N", "fade N", "slide N" or "end"')


ALL_SHAPES = tuple(SHAPES) + tuple(SLIDE_SHAPES)


def check_slide_shape(name, steps):
    count, lines, first, last, at_once = SLIDE_SHAPES[name]
    if len(steps) != count:
        raise SystemExit('%s: %d steps, its show needs %d' % (name, len(steps), count))
    said = [s for s in steps if s[0] == 0]
    if len(said) != lines:
        raise SystemExit('%s: %d lines, its show needs %d' % (name, len(said), lines))
    slides = [(i, s) for i, s in enumerate(steps) if s[0] in (3, 4)]
    if [s[3] for _, s in slides] != list(range(SLIDES)):
        raise SystemExit('%s: its slide steps ask for slides 0 to %d in order' % (name, SLIDES - 1))
    if slides[0][0] != first or slides[-1][0] != last:
        raise SystemExit('%s: its slide steps run from step %d to step %d' % (name, first, last))
    for i, (op, _, _, param, number, _) in slides:
        if op != (4 if param in at_once else 3):
            raise SystemExit('%s, step %d (line %d): slide %d is %s' %
                             (name, i, number, param, 'put at once' if param in at_once else 'faded in'))
    odd = [s for s in said if (s[3] == 30 if name == 'CUT_Dialog_6' else s[5])]
    if len(odd) != 1:
        raise SystemExit('%s: one line, and only one, %s' %
                         (name, 'holds 30 frames' if name == 'CUT_Dialog_6' else 'is in plain letters'))
    if steps[-1][0] != 2 or any(s[0] in (1, 2) for s in steps[:-1]):
        raise SystemExit('%s: the end is the last step, and there are no scene states' % name)


def check_shape(name, steps):
    if name in SLIDE_SHAPES:
        check_slide_shape(name, steps)
        return
    count, controls = SHAPES[name]
    if len(steps) != count:
        raise SystemExit('%s: %d steps, its show needs %d' % (name, len(steps), count))
    for i, (op, _, _, param, number, _) in enumerate(steps):
        want = controls.get(i)
        if (want is None and op != 0) or (want is not None and (op, param) != want):
            raise SystemExit('%s, step %d (line %d): its show needs %s here' %
                             (name, i, number, 'a line' if want is None else 'op %d with %d' % want))


def missing_script(name, sources):
    """A script its show needs and no source holds: named with the end of the file that
    should hold it ("cut_dialog_4.txt" holds the scripts of cut scene 4)."""
    wanted = 'cut_dialog_%s.txt' % name.split('_')[2]
    for path in sources:
        if os.path.basename(path) == wanted:
            with open_source(path) as f:
                fail(path, len(f.readlines()), 'the file ends without script %s' % name)
    raise SystemExit('%s: no source holds script %s' % (', '.join(sources) or 'cut_scripts.py', name))


def literal(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    scripts = {}
    for path in sources:
        parse(path, scripts)
    text = ['// Generated from the cut-scene scripts of content/story/; do not edit.', '#pragma once', '',
            '#include "Story/CutDialog.h"', '']
    for name in ALL_SHAPES:
        if name not in scripts:
            missing_script(name, sources)
        try:
            check_shape(name, scripts[name])
        except SystemExit as e:
            fail(*STARTS[name], str(e))
        text.append('inline constexpr StoryCutSceneAction %s[] = {' % name)
        for op, speaker, lines, param, _, plain in scripts[name]:
            if op != 0:
                text.append('    {%d, nullptr, nullptr, %d},' % (op, param))
            elif name.endswith('_JPN') and not plain:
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
