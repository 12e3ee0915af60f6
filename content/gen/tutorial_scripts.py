"""Compiles the tutorial's text sources into the program's script tables.

usage: tutorial_scripts.py OUTPUT.cpp SOURCE.txt...

A script source names its table and holds an English and a Japanese section; each line
of a section is one record of the interpreter (TutorialManager.h):

    script TUTORIAL_1
    english
      pause                      ; comments run to the end of the line
      say 50 "Turn the [fire]fire[/] blocks!"
      end
    japanese
      ...

The lesson menu's source holds its pages instead ("page", then "option VALUE TEXT").

Texts: \\n breaks a line; [fire] [water] [wood] [metal] [earth] [wind] [void] [key]
colour the words that follow in the window's font, [/] goes back to its own colour.
A Japanese text is written as it reads; it may hold only characters the game's
Japanese font draws, with U+3000 as its blank.

Both sections of a script must match record for record, texts aside, and a text may
only show while the arena is held: the replays run only in the waits between, so a
lesson takes the same frames in either language.
"""
import os
import re
import sys

import japanese
from source_file import open_source

# The palette of each colour word (fontPalettes); 0 is the font's own.
COLOURS = {'fire': 1, 'water': 2, 'wood': 3, 'metal': 4, 'earth': 5, 'wind': 9, 'void': 7, 'key': 8, '/': 0}

# The tutorial's board lies at (96, 40); even columns sit half a block lower. The
# arrow's tip is the middle of its bottom edge and rests on the block's top.
BOARD_X, BOARD_Y, CELL = 96, 40, 16
ARROW_W, ARROW_H = 20, 20

TEXT_AFTER_TYPING = -10
TEXT_WAITS_FOR_KEY = -1

# Records that hold or release the arena, and the state they leave it in.
HOLD = {8: True, 9: False, 31: True}


class SourceError(Exception):
    pass


def on_off(word):
    if word not in ('on', 'off'):
        raise SourceError('"%s" is neither on nor off' % word)
    return 1 if word == 'on' else 0


def number(word):
    try:
        return int(word)
    except ValueError:
        raise SourceError('"%s" is not a number' % word)


def text_wait(word):
    if word == 'typed':
        return TEXT_AFTER_TYPING
    if word == 'key':
        return TEXT_WAITS_FOR_KEY
    n = number(word)
    if n < 0:
        raise SourceError('a text stays 0 frames or more after typing, "typed" or "key"')
    return n


def arrow_at_cell(col, row):
    x = BOARD_X + CELL * col + CELL // 2 - ARROW_W // 2
    y = BOARD_Y + CELL * row + (CELL // 2 if col % 2 == 0 else 0) - ARROW_H + 2
    return x, y


def markup(text, to_unit):
    """The text with its colour words turned into palette escapes by to_unit(n)."""
    out = []
    for piece in re.split(r'(\[[a-z/]+\])', text):
        m = re.fullmatch(r'\[([a-z/]+)\]', piece)
        if m:
            if m.group(1) not in COLOURS:
                raise SourceError('no colour "%s"' % m.group(1))
            out.append(to_unit(COLOURS[m.group(1)]))
        else:
            out.append(piece)
    return ''.join(out)


def english_bytes(text):
    if any(ord(c) > 126 or (ord(c) < 32 and c != '\n') for c in text):
        raise SourceError('an English text holds a character the font has not: %r' % text)
    return markup(text, lambda n: '`%02d`' % n).encode('ascii')


DRAWABLE = set(japanese.HIRAGANA) | set(japanese.KATAKANA) | set(c for c in japanese.PAGE2 if c)


def japanese_bytes(text):
    def unit(n):
        return '\x00%02d' % n  # a marker the loop below turns into "`NN"
    body = markup(text, unit)
    out = bytearray(b'\x01')
    i = 0
    while i < len(body):
        c = body[i]
        if c == '\x00':
            out += b'`' + body[i + 1:i + 3].encode('ascii')
            i += 3
            continue
        if c == '\n':
            out += b'\n\n\n'
        elif c in DRAWABLE or 0x3000 < ord(c) <= 0xFFFF:
            out += c.encode('utf-8')
        else:
            raise SourceError('a Japanese text holds "%s" (U+%04X), which the Japanese font does not draw; '
                              'blanks are U+3000' % (c, ord(c)))
        i += 1
    return bytes(out)


def parse_text(words):
    if len(words) != 1:
        raise SourceError('a text is one quoted string')
    return words[0].replace('\\n', '\n')


# Each command: (type, parser of its words into (a, b, c, d)).
def _none(words):
    if words:
        raise SourceError('takes nothing')
    return None, None, 0, 0


def _one(convert):
    def parse(words):
        if len(words) != 1:
            raise SourceError('takes one value')
        return None, None, convert(words[0]), 0
    return parse


def _two(words):
    if len(words) != 2:
        raise SourceError('takes two numbers')
    return None, None, number(words[0]), number(words[1])


def _arena(words):
    if len(words) != 2 or words[0] not in ('run', 'hold'):
        raise SourceError('arena run|hold ALPHA')
    return None, None, 1 if words[0] == 'run' else 0, number(words[1])


def _replay(words):
    if len(words) != 1 or not re.fullmatch(r'[a-z0-9_]+', words[0]):
        raise SourceError('replay NAME')
    return ('replays/%s.prep' % words[0]).encode(), ('replays/%s.crep' % words[0]).encode(), 0, 0


def _arrow_cell(words):
    if len(words) != 2:
        raise SourceError('arrow-at-cell COLUMN ROW')
    col, row = number(words[0]), number(words[1])
    if not (0 <= col < 8 and 1 <= row <= 11):
        raise SourceError('no cell %d %d on the board' % (col, row))
    x, y = arrow_at_cell(col, row)
    return None, None, x, y


def _speed(words):
    if len(words) != 1:
        raise SourceError('speed-tag LEVEL|off')
    return None, None, -1 if words[0] == 'off' else number(words[0]), 0


COMMANDS = {
    'window-in': (0, _none),
    'window-out': (1, _none),
    'window': (2, _two),
    'say': (3, None),
    'wait': (5, _one(number)),
    'replay': (6, _replay),
    'pause': (8, _none),
    'resume': (9, _none),
    'arena': (12, _arena),
    'arrow': (13, _two),
    'arrow-at': (14, _two),
    'arrow-at-cell': (14, _arrow_cell),
    'effects': (15, _one(on_off)),
    'time-counter': (16, _one(on_off)),
    'skip-text': (17, _one(on_off)),
    'end': (18, _none),
    'skill-hud': (19, _one(on_off)),
    'smile': (20, _two),
    'smile-end': (21, _none),
    'quick-talk': (22, _none),
    'press-hp': (23, _one(number)),
    'press-recovery': (24, _one(on_off)),
    'inert-spawns': (25, _one(on_off)),
    'press-rows-reset': (26, _none),
    'speed-tag': (27, _speed),
    'special-bar': (29, _one(on_off)),
    'special-gauge': (30, _one(number)),
    'level-tag': (32, _one(on_off)),
    'level': (33, _one(number)),
}


class Script:
    def __init__(self, name):
        self.name = name
        self.sections = {}  # language -> [(type, a, b, c, d, line)]


class MenuPage:
    def __init__(self, title, line):
        self.title = title
        self.line = line
        self.options = []  # (text bytes, value)


def split_line(raw):
    """The words of a line: blank-separated, a quoted text is one word (\\" and \\\\ inside
    it stand for themselves), and a ';' outside quotes starts a comment."""
    words, i = [], 0
    while i < len(raw):
        c = raw[i]
        if c.isspace():
            i += 1
        elif c == ';':
            break
        elif c == '"':
            word, i = [], i + 1
            while i < len(raw) and raw[i] != '"':
                if raw[i] == '\\' and i + 1 < len(raw) and raw[i + 1] in '"\\':
                    i += 1
                word.append(raw[i])
                i += 1
            if i >= len(raw):
                raise SourceError('a text without its closing quote')
            words.append(''.join(word))
            i += 1
        else:
            start = i
            while i < len(raw) and not raw[i].isspace() and raw[i] not in ';"':
                i += 1
            words.append(raw[start:i])
    return words


def parse_record(words, language):
    command, rest = words[0], words[1:]
    if command not in COMMANDS:
        raise SourceError('no command "%s"' % command)
    kind, parse = COMMANDS[command]
    if command == 'say':
        if len(rest) != 2:
            raise SourceError('say WAIT "TEXT"')
        text = parse_text(rest[1:])
        encode = japanese_bytes if language == 'japanese' else english_bytes
        return kind, encode(text), None, text_wait(rest[0]), 1
    a, b, c, d = parse(rest)
    return kind, a, b, c, d


def parse_source(path):
    script, pages = None, []
    language = None
    with open_source(path) as f:
        lines = f.read().split('\n')
    for n, raw in enumerate(lines, 1):
        try:
            words = split_line(raw)
            if not words:
                continue
            head = words[0]
            if head == 'script':
                if script is not None or pages or len(words) != 2:
                    raise SourceError('one "script NAME" per source, first')
                script = Script(words[1])
            elif head == 'page':
                if script is not None or len(words) != 2:
                    raise SourceError('page "TITLE" belongs to the menu source')
                pages.append(MenuPage(words[1].encode('ascii'), n))
            elif head == 'option':
                if not pages or len(words) != 3:
                    raise SourceError('option VALUE "TEXT" under a page')
                text = parse_text(words[2:])
                encode = japanese_bytes if len(pages) == 2 else english_bytes
                pages[-1].options.append((encode(text), number(words[1])))
            elif head in ('english', 'japanese'):
                if script is None or len(words) != 1:
                    raise SourceError('a language section belongs to a script')
                if head in script.sections:
                    raise SourceError('a second %s section' % head)
                language = head
                script.sections[language] = []
            else:
                if language is None:
                    raise SourceError('a record outside a language section')
                script.sections[language].append(parse_record(words, language) + (n,))
        except SourceError as e:
            raise SystemExit('%s:%d: %s' % (path, n, e))
    if script is not None:
        check_script(path, script)
        return script
    if len(pages) != 2:
        raise SystemExit('%s: the menu has an English and a Japanese page' % path)
    if [v for _, v in pages[0].options] != [v for _, v in pages[1].options]:
        raise SystemExit('%s: both menu pages hold the same values in the same order' % path)
    return pages


def check_script(path, script):
    if set(script.sections) != {'english', 'japanese'}:
        raise SystemExit('%s: a script has an English and a Japanese section' % path)
    en, ja = script.sections['english'], script.sections['japanese']
    for records in (en, ja):
        if not records or records[-1][0] != 18:
            raise SystemExit('%s: a section ends with "end"' % path)
        if any(r[0] == 18 for r in records[:-1]):
            raise SystemExit('%s:%d: "end" only closes a section' % (path, next(r for r in records if r[0] == 18)[5]))
        held = False
        for r in records:
            if r[0] in HOLD:
                held = HOLD[r[0]]
            elif r[0] == 12:
                held = r[3] == 0
            elif r[0] == 3 and not held:
                raise SystemExit('%s:%d: a text shows only while the arena is held' % (path, r[5]))
    if len(en) != len(ja):
        raise SystemExit('%s: the English section has %d records, the Japanese %d' % (path, len(en), len(ja)))
    for e, j in zip(en, ja):
        same = (e[0], e[2], e[3], e[4]) == (j[0], j[2], j[3], j[4]) and (e[0] == 3 or e[1] == j[1])
        if not same:
            raise SystemExit('%s:%d and %d: the sections differ here' % (path, e[5], j[5]))


def c_string(data):
    if data is None:
        return 'nullptr'
    out = []
    for byte in data:
        ch = chr(byte)
        if ch in '"\\?':
            out.append('\\' + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append('\\%03o' % byte)
    return '"%s"' % ''.join(out)


def write(out_path, scripts, pages):
    lines = [
        '// Generated from content/tutorial; do not edit.',
        '#include "Screens/Tutorial/TutorialScripts.h"',
        '',
        'namespace {',
        '',
    ]
    for s in scripts.values():
        lines.append('TutorialAction %s[] = {' % s.name)
        for language in ('english', 'japanese'):
            for kind, a, b, c, d, _ in s.sections[language]:
                lines.append('    {%d, %s, %s, %d, %d},' % (kind, c_string(a), c_string(b), c, d))
        lines += ['};', '']
    names = ['MenuOptions_MainMenu', 'MenuOptions_MainMenu_JPN']
    for name, page in zip(names, pages):
        lines.append('MenuOption %s[] = {' % name)
        for text, value in page.options:
            lines.append('    {%s, 1, %d, 15},' % (c_string(text), value))
        lines += ['};', '']
    lines += ['}  // namespace', '']

    def entry(name):
        return '{%s, %d}' % (name, len(scripts[name].sections['english']) * 2)
    lessons = ['TUTORIAL_%d' % n for n in range(1, 10)]
    missing = [n for n in ['MENU_INIT_TUTORIAL'] + lessons if n not in scripts]
    if missing:
        raise SystemExit('tutorial_scripts: no source for %s' % ', '.join(missing))
    lines.append('const TutorialScript tutorialGreeting = %s;' % entry('MENU_INIT_TUTORIAL'))
    lines.append('const TutorialScript tutorialLessons[TUTORIAL_LESSONS] = {')
    lines += ['    %s,' % entry(n) for n in lessons]
    lines += ['};', '']
    lines.append('Menu tutorialMenu[2] = {')
    for name, page in zip(names, pages):
        lines.append('    {%s, %d, 0, -1, %s},' % (c_string(page.title), len(page.options), name))
    lines += ['};', '']
    tmp = out_path + '.tmp'
    with open(tmp, 'w') as f:
        f.write('\n'.join(lines))
    os.replace(tmp, out_path)


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    scripts, pages = {}, None
    for path in sorted(sources):
        parsed = parse_source(path)
        if isinstance(parsed, Script):
            if parsed.name in scripts:
                raise SystemExit('%s: a second source of %s' % (path, parsed.name))
            scripts[parsed.name] = parsed
        elif pages is not None:
            raise SystemExit('%s: a second menu source' % path)
        else:
            pages = parsed
    if pages is None:
        raise SystemExit('tutorial_scripts: no menu source')
    write(out, scripts, pages)


if __name__ == '__main__':
    main()
