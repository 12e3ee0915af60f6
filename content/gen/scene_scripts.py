"""Compiles the story's scene scripts into the game's step arrays, and checks them.

usage: scene_scripts.py STAGES MANIFEST OUTPUT.cpp SCRIPT.txt...

A script source holds one scene in both languages:

    script SSA_stage_101_Init
    english
    add vaz story/portraits/vaz_calm a character with its portrait (a path under sprites/)
    place vaz -76 0               its top-left corner
    move vaz 64 0 20              slide to (64, 0) by 20 pixels a frame
    line vaz | Text.              a line, typed out, standing 10 frames
    quick vaz | Text.             the same, standing 5 frames
    ask lesson 0 44 150 | Yes  No a question (answer 0 starts lesson 0; "none" starts nothing)
    pause 10                      wait 10 frames
    face vaz story/portraits/vaz_happy cross-fade to another portrait ("mirrored" after it flips it)
    change/portrait vaz PATH      swap the portrait now / at the next reload
    mirror, fadein, fadeout, remove CHARACTER; alpha CHARACTER A; shake CHARACTER S;
    swap CHARACTER SLOT; font N
    end
    japanese
    ... the same steps with Japanese texts ...
    end

A fault stops the build with the file and line.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_file import open_source  # noqa: E402
from source_text import SourceError, check_english, check_japanese  # noqa: E402
from tutorial_scripts import c_string  # noqa: E402

CHARACTERS = ['vaz', 'keph', 'ilvo', 'beni', 'dot', 'vovivo', 'unknown', 'aibaold', 'aibacolor',
              'invisible', 'drleft', 'rera', 'rariveri', 'handy', 'zazuro', 'viza', 'kurobeni',
              'aibahires', 'aibafinal', 'zadova1', 'zadova2', 'zadova3', 'viduv', 'pocket']
INTROS = [101, 102, 108, 110, 202, 205, 206, 207, 209, 210, 301, 304, 305, 306, 308, 310, 401, 405,
          410, 412, 501, 507, 510, 607, 610, 701, 704, 802, 805, 809, 813]
WINS = [101, 102, 105, 110, 113, 202, 205, 207, 209, 210, 301, 304, 305, 308, 310, 313, 314, 402,
        405, 407, 409, 410, 412, 501, 504, 507, 510, 601, 607, 610, 701, 704, 707, 708, 812, 813,
        815, 816]
# The questions: script -> action code (-1 asks without starting a lesson).
QUESTIONS = {'SSA_stage_%d_Init' % stage: 1000 + lesson
             for lesson, stage in enumerate([101, 108, 202, 206, 301, 306, 401, 405, 501])}
QUESTIONS['SSA_stage_304_Init'] = -1
SLOTS = 5
SHAKE_LIMIT = 60
LINE_WAIT, QUICK_WAIT = 10, 5
OPS = {'add': 0, 'place': 1, 'move': 2, 'portrait': 3, 'change': 4, 'mirror': 6, 'line': 8, 'quick': 8,
       'end': 10, 'pause': 11, 'ask': 12, 'font': 13, 'face': 14, 'alpha': 15, 'fadein': 16,
       'fadeout': 17, 'shake': 18, 'swap': 19, 'remove': 20}
ASK_LOW = 21
FONTS = {0, 1, 2, 3, 10, 13}


def script_names():
    names = ['SSA_shop_Init']
    names += ['SSA_stage_%d_Init' % s for s in INTROS]
    names += ['SSA_stage_%d_Win1' % s for s in WINS]
    return names


def manifest_paths(path):
    with open_source(path) as f:
        return {line.split('\t', 1)[0] for line in f if line.strip() and not line.startswith('#')}


def number(word):
    try:
        return int(word)
    except ValueError:
        raise SourceError('%r is not a number' % word)


def character(word):
    if word not in CHARACTERS:
        raise SourceError('no character %r' % word)
    return CHARACTERS.index(word)


class Section:
    """The steps of one language, checked as they are read: slots, moves, portraits."""

    def __init__(self, language, portraits):
        self.language = language
        self.portraits = portraits
        self.steps = []  # (op, text bytes or None, chr, p1, p2, p3, line)
        self.on_screen = {}  # character id -> [x, y]
        self.ended = False
        self.asks = []

    def portrait(self, word):
        path = 'sprites/%s.png' % word
        if path not in self.portraits:
            raise SourceError('no portrait %s in the manifest' % path)
        return 'PLIB_' + path.replace('/', '_').replace('.', '_')

    def present(self, word):
        chr_ = character(word)
        if chr_ not in self.on_screen:
            raise SourceError('%s acts before it is added' % word)
        return chr_

    def text(self, words, rest):
        if rest is None or not rest.strip():
            raise SourceError('%s needs a text after "|"' % words[0])
        # one blank after the bar belongs to the format; more indent the text (the
        # answers of a question leave room for the cursor)
        rest = rest[1:].rstrip() if rest.startswith(' ') else rest.rstrip()
        if self.language == 'english':
            check_english(rest)
            return rest.encode('ascii')
        check_japanese(rest)
        return b'\x01' + rest.encode('utf-8')

    def add(self, number_, words, rest):
        if self.ended:
            raise SourceError('a step after the section ends')
        verb, args = words[0], words[1:]
        if verb not in OPS:
            raise SourceError('unknown step %r' % verb)
        op, text, chr_, p = OPS[verb], None, 0, [0, 0, 0]

        def arity(n):
            if len(args) != n:
                raise SourceError('%s takes %d words' % (verb, n))
        if verb == 'add':
            arity(2)
            chr_ = character(args[0])
            if chr_ in self.on_screen:
                raise SourceError('%s is already on screen' % args[0])
            if len(self.on_screen) == SLOTS:
                raise SourceError('a sixth character on screen')
            self.on_screen[chr_] = [0, 0]
            p[0] = self.portrait(args[1])
        elif verb in ('place', 'move'):
            arity(3 if verb == 'place' else 4)
            chr_ = self.present(args[0])
            x, y = number(args[1]), number(args[2])
            if verb == 'move':
                speed = number(args[3])
                at = self.on_screen[chr_]
                if speed <= 0 or (x - at[0]) % speed or (y - at[1]) % speed:
                    raise SourceError('a move by %d does not land on (%d, %d) from (%d, %d)'
                                      % (speed, x, y, at[0], at[1]))
                p[2] = speed
            self.on_screen[chr_] = [x, y]
            p[0], p[1] = x, y
        elif verb in ('portrait', 'change', 'face'):
            if not (len(args) == 2 or (verb == 'face' and len(args) == 3 and args[2] == 'mirrored')):
                raise SourceError('%s takes a character and a portrait' % verb)
            chr_ = self.present(args[0])
            p[0] = self.portrait(args[1])
            p[1] = 1 if len(args) == 3 else 0
        elif verb in ('mirror', 'fadein', 'fadeout', 'remove'):
            arity(1)
            chr_ = self.present(args[0])
            if verb == 'remove':
                del self.on_screen[chr_]
        elif verb in ('alpha', 'shake', 'swap'):
            arity(2)
            chr_ = self.present(args[0])
            p[0] = number(args[1])
            limits = {'alpha': 256, 'shake': SHAKE_LIMIT, 'swap': SLOTS}
            if not 0 <= p[0] < limits[verb]:
                raise SourceError('%s takes 0 to %d' % (verb, limits[verb] - 1))
        elif verb in ('line', 'quick'):
            arity(1)
            chr_ = self.present(args[0])
            text = self.text(words, rest)
            p = [1, LINE_WAIT if verb == 'line' else QUICK_WAIT, 0]
        elif verb == 'pause':
            arity(1)
            chr_ = number(args[0])
            if chr_ < 0:
                raise SourceError('a pause of negative frames')
        elif verb == 'font':
            arity(1)
            chr_ = number(args[0])
            if chr_ not in FONTS:
                raise SourceError('no dialogue font %d' % chr_)
        elif verb == 'ask':
            if len(args) == 4 and args[0] == 'lesson':
                action = 1000 + number(args[1])
            elif len(args) == 3 and args[0] == 'none':
                action = -1
            else:
                raise SourceError('ask takes "lesson N X0 X1" or "none X0 X1"')
            if self.language == 'japanese':
                op = ASK_LOW
            p = [number(args[-2]), number(args[-1]), action]
            text = self.text(words, rest)
            self.asks.append(action)
        elif verb == 'end':
            arity(0)
            self.ended = True
        self.steps.append((op, text, chr_, p[0], p[1], p[2], number_))


def parse(path, portraits):
    name, sections, current = None, {}, None
    with open_source(path) as f:
        for number_, raw in enumerate(f, 1):
            line, bar, rest = raw.rstrip('\n').partition('|')
            words = line.split()
            try:
                if not words or words[0].startswith('#'):
                    continue
                if bar and words[0] not in ('line', 'quick', 'ask'):
                    raise SourceError('only lines and questions carry a text')
                if words[0] == 'script':
                    if name is not None or len(words) != 2:
                        raise SourceError('one "script NAME" line opens the file')
                    name = words[1]
                    if name not in script_names():
                        raise SourceError('%s is not a scene of the story' % name)
                elif words[0] in ('english', 'japanese'):
                    if name is None or words[0] in sections or (words[0] == 'japanese') != ('english' in sections):
                        raise SourceError('the English section comes first, then the Japanese one')
                    if current is not None and not current.ended:
                        raise SourceError('the English section has no end')
                    current = sections[words[0]] = Section(words[0], portraits)
                elif current is None:
                    raise SourceError('a step outside a section')
                else:
                    current.add(number_, words, rest if bar else None)
            except SourceError as e:
                raise SystemExit('%s:%d: %s' % (path, number_, e))
    check(path, name, sections)
    return name, sections


def check(path, name, sections):
    def fail(message):
        raise SystemExit('%s: %s' % (path, message))
    if set(sections) != {'english', 'japanese'}:
        fail('a scene holds an English and a Japanese section')
    for language, section in sections.items():
        if not section.ended:
            fail('the %s section has no end' % language)
        if section.asks != ([QUESTIONS[name]] if name in QUESTIONS else []):
            fail('the %s section does not ask the question of %s' % (language, name))
    en, ja = sections['english'].steps, sections['japanese'].steps

    def shape(step):
        # a question's cursor stands where each language's answers do
        if step[0] in (OPS['ask'], ASK_LOW):
            return (OPS['ask'], step[2], step[5])
        return (step[0],) + step[2:6]
    if len(en) != len(ja):
        fail('the sections differ in length (%d and %d steps)' % (len(en), len(ja)))
    for e, j in zip(en, ja):
        if shape(e) != shape(j):
            fail('lines %d and %d: the Japanese section must play the same steps' % (e[6], j[6]))


def stage_order(path):
    with open_source(path) as f:
        return [int(line.split()[1]) for line in f if line.startswith('stage ')]


def write(out_path, scripts, stages):
    lines = ['// Generated from content/story/scenes; do not edit.', '#include "PLIB.h"',
             '#include "Story/StoryScenes.h"', '']
    for name, sections in sorted(scripts.items()):
        lines.append('%sconst StorySceneAction %s[] = {' % ('' if name == 'SSA_shop_Init' else 'static ', name))
        for language in ('english', 'japanese'):
            for op, text, chr_, p1, p2, p3, _ in sections[language].steps:
                lines.append('    {%d, %s, %d, %s, %d, %d},' % (op, c_string(text), chr_, p1, p2, p3))
        lines += ['};', '']

    def ref(name):
        return name if name in scripts else 'nullptr'
    lines.append('const StorySceneStage sceneStages[STORY_SCENE_STAGES] = {')
    for stage in stages:
        lines.append('    {%s, nullptr, %s, nullptr},' % (ref('SSA_stage_%d_Init' % stage),
                                                      ref('SSA_stage_%d_Win1' % stage)))
    lines += ['};', '', 'const StorySceneScriptName sceneScriptNames[] = {']
    lines += ['    {"%s", %s},' % (name, name) for name in sorted(scripts)]
    lines += ['};', 'const int sceneScriptCount = %d;' % len(scripts), '']
    tmp = out_path + '.tmp'
    with open(tmp, 'w') as f:
        f.write('\n'.join(lines))
    os.replace(tmp, out_path)


# A scene that passes, and faults planted into it with the message each must stop on.
_GOOD = """%(section)s
add vaz story/portraits/vaz_calm
place vaz -76 60
move vaz 64 60 20
ask lesson 0 30 138 | %(answers)s
line vaz | %(line)s
end
"""
_PLANTED = [
    ('a move that overshoots', ('move vaz 64 60 20', 'move vaz 64 60 30'), 'does not land'),
    ('a character used before it is added', ('place vaz -76 60', 'place beni -76 60'), 'before it is added'),
    ('a portrait missing from the manifest', ('vaz_calm', 'vaz_nowhere'), 'no portrait'),
    ('the wrong lesson', ('ask lesson 0', 'ask lesson 3'), 'does not ask the question'),
    ('a section without its end', ('end\n', ''), 'has no end'),
    ('a sixth character', ('place vaz -76 60', 'place vaz -76 60\nadd keph story/portraits/keph_calm\n'
                           'add ilvo story/portraits/ilvo_calm\nadd beni story/portraits/beni_calm\n'
                           'add dot story/portraits/dot_calm\nadd viza story/portraits/viza_calm'), 'sixth'),
    ('a Japanese section in half-width letters', ('はじめよう', 'hajimeyou'), 'full-width'),
]


def planted(stages_path, manifest):
    portraits = manifest_paths(manifest)
    english = _GOOD % {'section': 'english', 'answers': 'Show me  I know', 'line': 'Shall we begin?'}
    japanese = _GOOD % {'section': 'japanese', 'answers': 'おしえて　だいじょうぶ', 'line': 'はじめよう？'}
    missed = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'scene.txt')
        for name, (old, new), message in [('nothing', ('', ''), None)] + _PLANTED:
            body = 'script SSA_stage_101_Init\n' + english + japanese
            body = body.replace(old, new, 1)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(body)
            try:
                parse(path, portraits)
                stopped = None
            except SystemExit as e:
                stopped = str(e)
            if (message is None) != (stopped is None) or (message and message not in stopped):
                missed.append('%s: %s' % (name, stopped or 'passed'))
        # a set of sources that leaves scenes of the table out
        with open(path, 'w', encoding='utf-8') as f:
            f.write('script SSA_stage_101_Init\n' + english + japanese)
        try:
            compile_all(stages_path, manifest, os.path.join(folder, 'scenes.cpp'), [path])
            missed.append('a scene without its source: passed')
        except SystemExit as e:
            if 'no source for SSA_shop_Init' not in str(e):
                missed.append('a scene without its source: %s' % e)
    for m in missed:
        print('scene_scripts: planted fault not caught as planted:', m)
    return 1 if missed else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == '--planted':
        sys.exit(planted(sys.argv[2], sys.argv[3]))
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    stages_path, manifest, out = sys.argv[1:4]
    compile_all(stages_path, manifest, out, sys.argv[4:])


def compile_all(stages_path, manifest, out, paths):
    portraits = manifest_paths(manifest)
    stages = stage_order(stages_path)
    if len(stages) != 99:
        raise SystemExit('scene_scripts: %s holds %d stages, not 99' % (stages_path, len(stages)))
    scripts = {}
    for path in sorted(paths):
        name, sections = parse(path, portraits)
        if name is None:
            raise SystemExit('%s: no "script NAME" line' % path)
        if name in scripts:
            raise SystemExit('%s: a second source of %s' % (path, name))
        scripts[name] = sections
    # every scene of the table is played, so every one has its source
    missing = [name for name in script_names() if name not in scripts]
    if missing:
        raise SystemExit('scene_scripts: no source for %s' % ', '.join(missing))
    write(out, scripts, stages)

if __name__ == '__main__':
    main()
