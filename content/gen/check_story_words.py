"""Checks that the story's texts tell the game's own facts and names, and stops the build
on one that does not.

usage: check_story_words.py OUTLINE STAMP SOURCE...
       check_story_words.py --planted

The sources are the stage records (a file named "stages"), the scene scripts, the cut
scripts (cut_dialog_N.txt) and the texts written as "en"/"ja" lines (cut_texts.txt,
ending_texts.txt). Two things are refused:

- the metal press told the wrong way round: it lies under the blocks and rises, and
  bursts push it back down, so a text never has it fall or drop, nor pushed up;
- a katakana word of a Japanese text that is none of the forms the outline lists (every
  table row "English / Japanese" of the outline) nor made of them, so that each person,
  place and game word keeps its one Japanese form.

On success the stamp file is written, so that the build runs the check only when a
source changes.
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_file import open_source  # noqa: E402

KATAKANA = re.compile(r'[ァ-ヶー・]+')
LETTER = re.compile(r'[ァ-ヶ]')
PAIR = re.compile(r"([^|/]*?) / ([^\s|;,()]+)")
ESCAPES = re.compile(r'`0\d`')

EN_SENTENCE = re.compile(r'[^.!?]+')
JA_SENTENCE = re.compile(r'[^。！？]+')
EN_PRESS = re.compile(r'\bpress\b', re.I)
EN_FALLS = re.compile(r'\b(falls?|falling|fell|drops?|dropping|dropped|sinks?|sinking|sank)\b', re.I)
EN_PUSHED_UP = re.compile(r'\bpush(es|ed|ing)?\s+(it|the\s+press)(\s+back)?\s+up\b', re.I)
JA_PRESS = 'プレス'
JA_FALLS = re.compile(r'下が|さがる|さがっ|落ち|おち|下り|おりる')
JA_PUSHED_UP = re.compile(r'押し上げ|おしあげ|押しあげ')

FALLS = 'the press rises under the blocks; it never falls or drops'
PUSHED_UP = 'bursts push the press back down, never up'


class TextError(Exception):
    pass


def outline_forms(path):
    """The katakana words of every "English / Japanese" form the outline's tables list."""
    words = set()
    with open_source(path) as f:
        for line in f:
            if not line.startswith('|'):
                continue
            for cell in line.strip().strip('|').split('|'):
                for _, japanese in PAIR.findall(cell):
                    words.update(katakana_words(japanese))
    return words


def katakana_words(text):
    return [w.strip('・') for w in KATAKANA.findall(text) if LETTER.search(w)]


def made_of(word, known):
    """Whether a word is one of the known words or a run of them (ウィンド + クリア)."""
    ends = {0}
    for i in range(1, len(word) + 1):
        if any(word[j:i] in known for j in ends if j < i):
            ends.add(i)
    return len(word) in ends


class Texts:
    """The texts of the sources, by language, grouped in units (a stage, a scene's
    section, a cut script, a page), each text with its file and line."""

    def __init__(self):
        self.units = []

    def unit(self, language):
        self.units.append((language, []))

    def add(self, where, text, unit=None):
        """A text, in the last unit begun or in `unit`."""
        (self.units[-1] if unit is None else unit)[1].append((where, ESCAPES.sub('', text.replace('\\n', ' '))))


def read_stages(path, texts):
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            word, _, rest = line.rstrip('\n').partition(' ')
            if word == 'stage':
                texts.unit('en')
                english = texts.units[-1]
                texts.unit('ja')
                japanese = texts.units[-1]
            elif word.split('_')[0] in ('objective', 'special', 'help', 'specialhelp') and texts.units:
                texts.add((path, number), rest, japanese if word.endswith('_ja') else english)


def read_scene(path, texts):
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if line in ('english', 'japanese'):
                texts.unit('en' if line == 'english' else 'ja')
            elif '|' in line and texts.units and not line.startswith('#'):
                texts.add((path, number), line.split('|', 1)[1])


def read_cut_script(path, texts):
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            words = line.rstrip('\n').split(' ', 3)
            if words[0] == 'script':
                texts.unit('ja' if words[1].endswith('_JPN') else 'en')
            elif words[0] in ('say', 'plain') and len(words) == 4:
                texts.add((path, number), words[3].replace('|', ' '))


def read_pages(path, texts):
    with open_source(path) as f:
        texts.unit('en')
        english = texts.units[-1]
        texts.unit('ja')
        japanese = texts.units[-1]
        for number, line in enumerate(f, 1):
            if line[:3] in ('en ', 'ja '):
                (english if line.startswith('en') else japanese)[1].append(
                    ((path, number), line[3:].rstrip('\n').replace('|', ' ')))


def read(path, texts):
    name = os.path.basename(path)
    if name == 'stages':
        read_stages(path, texts)
    elif name.startswith('cut_dialog_'):
        read_cut_script(path, texts)
    elif name in ('cut_texts.txt', 'ending_texts.txt'):
        read_pages(path, texts)
    else:
        read_scene(path, texts)


def check_unit(language, lines, known):
    """The first fault of a unit, as (where, message), or None."""
    if language == 'en':
        about_press = any(EN_PRESS.search(t) for _, t in lines)
        for where, text in lines:
            for sentence in EN_SENTENCE.findall(text):
                if EN_PRESS.search(sentence) and EN_FALLS.search(sentence):
                    return where, FALLS
                if about_press and EN_PUSHED_UP.search(sentence):
                    return where, PUSHED_UP
        return None
    about_press = any(JA_PRESS in t for _, t in lines)
    for where, text in lines:
        for sentence in JA_SENTENCE.findall(text):
            if JA_PRESS in sentence and JA_FALLS.search(sentence):
                return where, FALLS
            pushed = JA_PUSHED_UP.search(sentence)
            # the press itself pushes the blocks and the board up, which is how it should read
            if about_press and pushed and not re.search('ブロック|ボード', sentence[:pushed.start()]):
                return where, PUSHED_UP
        for word in katakana_words(text):
            if not made_of(word, known):
                return where, '%s is no name or word of the outline; write the one form it lists' % word
    return None


def check(outline, sources):
    known = outline_forms(outline)
    texts = Texts()
    for path in sources:
        read(path, texts)
    for language, lines in texts.units:
        fault = check_unit(language, lines, known)
        if fault:
            (path, number), message = fault
            raise TextError('%s:%d: %s' % (path, number, message))


# Sources that pass, and faults planted into them with the message each must stop on.
_OUTLINE = """| Name (English / Japanese) | Who |
|---|---|
| Vaz / ヴァズ (character 4) | the heroine |
| Ruzi / ルジ | a treasure hunter |

| Word (English / Japanese) | What |
|---|---|
| press / プレス | under the blocks |
| block / ブロック | what falls; combo / コンボ |
| wind / ウィンド | a special block; clear / クリア |
"""
_STAGES = r"""stage 101
objective LOWER THE PRESS!
objective_ja プレスを押し下げろ！
help The press rises and pushes\nyour blocks up. Combos push\nthe press back down!
help_ja プレスがブロックを押し上げる。\nコンボで押し下げよう！
"""
_SCENE = """script SSA_stage_101_Init
english
line vaz | The press again. Blocks falling fast.
line vaz | Combos push it down.
end
japanese
line vaz | また　プレス。ルジの　ウィンドクリア！
line vaz | コンボで　おしさげよう。
end
"""
_PLANTED = [
    ('the press falling', ('stages', 'The press rises and pushes', 'The press falls and pushes'), FALLS),
    ('the press pushed up', ('scene.txt', 'Combos push it down.', 'Combos push it back up.'), PUSHED_UP),
    ('the press falling in Japanese', ('stages', 'コンボで押し下げよう', 'プレスが下がるよ'), FALLS),
    ('the press pushed up in Japanese', ('scene.txt', 'おしさげよう', 'おしあげよう'), PUSHED_UP),
    ('a second form of a name', ('scene.txt', 'ルジの', 'ルズィの'), 'ルズィ is no name'),
    ('a name the outline lacks', ('outline.md', '| Ruzi / ルジ | a treasure hunter |\n', ''), 'ルジ is no name'),
]


def planted():
    missed = []
    with tempfile.TemporaryDirectory() as folder:
        paths = {name: os.path.join(folder, name) for name in ('outline.md', 'stages', 'scene.txt')}
        for case, (name, old, new), message in [('nothing', ('stages', '', ''), None)] + _PLANTED:
            sources = {'outline.md': _OUTLINE, 'stages': _STAGES, 'scene.txt': _SCENE}
            if old not in sources[name]:
                missed.append('%s: nothing to plant it in' % case)
                continue
            sources[name] = sources[name].replace(old, new, 1)
            for key, text in sources.items():
                with open(paths[key], 'w', encoding='utf-8') as f:
                    f.write(text)
            try:
                check(paths['outline.md'], [paths['stages'], paths['scene.txt']])
                stopped = None
            except TextError as e:
                stopped = str(e)
            if (message is None) != (stopped is None) or (message and message not in stopped):
                missed.append('%s: %s' % (case, stopped or 'passed'))
    for m in missed:
        print('check_story_words: planted fault not caught as planted:', m)
    return 1 if missed else 0


def main():
    if sys.argv[1:] == ['--planted']:
        sys.exit(planted())
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    outline, stamp = sys.argv[1:3]
    try:
        check(outline, sys.argv[3:])
    except TextError as e:
        raise SystemExit(str(e))
    with open(stamp, 'w') as f:
        f.write('checked\n')


if __name__ == '__main__':
    main()
