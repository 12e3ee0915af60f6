"""Compiles the courses of the racer and of the roller into the game's tables.

usage: minigame_courses.py RACER.txt ROLLER.txt OUTPUT.h

Each source holds three courses (easy, normal, hard) in that order. A fault in a source
(an unknown word, rows out of order, a frame the script never reads) stops the build
with its line.
"""
import sys

from source_file import open_source
from source_text import SourceError, write_if_changed

COURSES = ('easy', 'normal', 'hard')
RACER_KINDS = {'L': (0, -1), 'R': (1, -1), 'M': (2, -1), 'TL': (3, -1), 'TR': (4, -1), 'L+R': (0, 1)}
ELEMENTS = ('fire', 'water', 'wood', 'metal', 'earth')
ROLLER_EVERY = 10


def lines(path):
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].split()
            if line:
                yield number, line


def courses(path, row):
    """[(name, settings, rows, goal)] of the source; `row` reads one course row."""
    found = []
    for number, words in lines(path):
        try:
            if words[0] == 'course':
                if len(words) != 2 or words[1] != COURSES[len(found)]:
                    raise SourceError('course %s wanted' % COURSES[len(found)])
                found.append([words[1], {}, [], None])
                continue
            if not found or found[-1][3] is not None:
                raise SourceError('%r outside a course' % words[0])
            course = found[-1]
            if words[0] == 'goal':
                course[3] = int(words[1])
            elif not words[0].isdigit():
                if len(words) != 2 or words[0] in course[1] and words[0] != 'warn':
                    raise SourceError('setting %r' % ' '.join(words))
                course[1][words[0]] = int(words[1])
            else:
                frame = int(words[0])
                if course[2] and frame <= course[2][-1][0]:
                    raise SourceError('frame %d comes after %d' % (frame, course[2][-1][0]))
                course[2].append(row(frame, words[1:], course[1]))
        except (SourceError, ValueError, IndexError, KeyError) as e:
            raise SystemExit('%s:%d: %s' % (path, number, e))
    if len(found) != len(COURSES) or any(c[3] is None for c in found):
        raise SystemExit('%s: three courses with their goals wanted' % path)
    return found


def racer_row(frame, words, settings):
    if 'warn' not in settings or 'every' not in settings:
        raise SourceError('"every" and "warn" come before the first row')
    if frame % settings['every']:
        raise SourceError('the script never reads frame %d' % frame)
    if len(words) != 1:
        raise SourceError('one vehicle or L+R wanted')
    first, second = RACER_KINDS[words[0]]
    return (frame, settings['warn'], first, second)


def roller_row(frame, words, settings):
    if frame % ROLLER_EVERY:
        raise SourceError('the script never reads frame %d' % frame)
    speed, kind, x = -1, -1, 0
    if words[:1] == ['speed']:
        speed = int(words[1])
        words = words[2:]
    if words:
        if len(words) != 2:
            raise SourceError('an element and its x wanted')
        kind, x = ELEMENTS.index(words[0]), int(words[1])
    if speed < 0 and kind < 0:
        raise SourceError('an empty row')
    return (frame, speed, kind, x)


def table(name, rows):
    body = ',\n'.join('    {%s}' % ', '.join(str(v) for v in r) for r in rows)
    return 'const %s[] = {\n%s,\n};\n' % (name, body)


def main():
    racer_path, roller_path, out = sys.argv[1:4]
    parts = ['// Generated from content/minigames by minigame_courses.py; do not edit.\n#pragma once\n']
    names = []
    for name, settings, rows, goal in courses(racer_path, racer_row):
        parts.append(table('RacerStep kRacer_%s' % name, rows))
        names.append('{kRacer_%s, %d, %d, %d}' % (name, len(rows), settings['every'], goal))
    parts.append('const RacerCourse kRacerCourseTable[3] = {%s};\n' % ', '.join(names))
    names = []
    for name, settings, rows, goal in courses(roller_path, roller_row):
        if 'speed' not in settings:
            raise SystemExit('%s: course %s has no starting speed' % (roller_path, name))
        parts.append(table('RollerStep kRoller_%s' % name, rows))
        names.append('{kRoller_%s, %d, %d, %d}' % (name, len(rows), settings['speed'], goal))
    parts.append('const RollerCourse kRollerCourseTable[3] = {%s};\n' % ', '.join(names))
    text = '\n'.join(parts)
    write_if_changed(out, text)


if __name__ == '__main__':
    main()
