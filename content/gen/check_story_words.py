"""Checks that the texts a player reads tell the game's own facts and names, and stops the
build on one that does not.

usage: check_story_words.py OUTLINE STAMP SOURCE...
       check_story_words.py --planted

The sources are the story's texts (the stage records, a file named "stages"; the scene
scripts; the cut scripts cut_dialog_N.txt; cut_texts.txt and ending_texts.txt) and the
extras' texts (the versus result lines, the shop, the museum, the making-of and its
slides, the minigame descriptions, the lessons of the tutorial and the minigames'
how-to-play pages of pages.py). Eight things are refused, each with its file and line:

- the metal press told the wrong way round: it lies under the blocks and rises, and
  bursts push it back down, so a text never has it fall, drop or come down, nor pushed
  up;
- kana that spell a crude word, also where a number runs into them ("１万こ");
- the verb "press" written おそう in kana, which reads as "attack" (押そう, おしてね);
- a stage's help box that says "one move" (一手) for bursts at the same moment: an
  Elemental or a double clear comes from several quick turns, so it happens "at once"
  (同時に);
- a Japanese word in a form the rest of the game does not write: Ｑ・マーク, element as
  元素 (but エレメントコンボ), まんたん, the making-of as メイキング;
- 終わる with an object (タイムコンボを終わるまでに), which takes none: が終わる;
- a first-person word ("I") that is not the speaker's own: the outline's cast gives each
  person's one word, and every line whose speaker is known (scenes, cut scripts, versus
  lines) keeps to it;
- in the story's Japanese texts, a katakana word that is none of the forms the outline
  lists (every table row "English / Japanese" of the outline) nor made of them, so that
  each person, place and game word keeps its one Japanese form.

On success the stamp file is written, so that the build runs the check only when a
source changes.
"""
import ast
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_file import open_source, read_source_text  # noqa: E402

KATAKANA = re.compile(r'[ァ-ヶー・]+')
LETTER = re.compile(r'[ァ-ヶ]')
PAIR = re.compile(r"([^|/]*?) / ([^\s|;,()]+)")
# colour escapes of the scenes and the markup of the lessons ([water]water[/])
ESCAPES = re.compile(r'`0\d`|\[[a-z/]*\]')

EN_SENTENCE = re.compile(r'[^.!?]+')
JA_SENTENCE = re.compile(r'[^。！？]+')
# the press, not the verb of the keys ("press W", "press the key")
EN_PRESS = re.compile(r'\bpress\b(?!\s+((?-i:[A-Z])\b|the\s+key|an?\s+key|any\s+key|keys?\b))', re.I)
EN_FALLS = re.compile(r'\b(falls?|falling|fell|drops?|dropping|dropped|sinks?|sinking|sank'
                      r'|(comes?|coming|came)\s+down|hit(s|ting)?\s+the\s+(floor|ground|bottom))\b', re.I)
EN_PUSHED_UP = re.compile(r'\bpush(es|ed|ing)?\s+((it|the\s+press)\s+(back\s+)?|back\s+)up\b'
                          r'|\bpush(es|ed|ing)?\s+(back\s+)?up\s+the\s+press\b'
                          r'|\b(be|is|are|gets?|got|was)\s+pushed\s+(back\s+)?up\b', re.I)
EN_BLOCKS = re.compile(r'\b(blocks?|board)\b', re.I)
JA_PRESS = re.compile('プレス')
JA_BLOCKS = re.compile('ブロック|ボード')
# さがる alone is the press going down under the bursts, as the English "goes back down"
JA_FALLS = re.compile(r'落ち|おち|下り|おり[たてる]|ふって|(下が|さが)って　?[くき]')
JA_PUSHED_UP = re.compile(r'押し上げ|おしあげ|押しあげ|おし上げ')

FALLS = 'the press rises under the blocks; it never falls or drops'
PUSHED_UP = 'bursts push the press back down, never up'

# Words a player would read as crude, looked for in the kana as they are read: katakana
# as hiragana, and the number words that run into the kana after them (１万こ).
CRUDE = ('まんこ', 'ちんこ', 'ちんぽ', 'うんこ', 'きんたま', 'おっぱい')
READINGS = {'万': 'まん', '個': 'こ'}
CRUDE_RUN = 'the kana "%s" read %s, a crude word; write it another way'
# おそう alone reads as "attack"; after た it is たおそう, "defeat", and before じ a cleaning.
ATTACK = re.compile(r'(?<!た)おそう(?!じ)')
ATTACK_READ = 'the kana おそう read "attack"; write press as 押そう or おしてね'

# A help box of the stage records that tells bursts at the same moment as one move: they
# come from several quick turns. "One move" also across the box's line breaks.
HELP_BOXES = ('help', 'specialhelp', 'help_ja', 'specialhelp_ja')
ONE_MOVE = {'en': re.compile(r'\b(one|same|single|that|this)\s+(single\s+)?move\b', re.I), 'ja': re.compile('一手')}
ONE_MOVE_SAID = 'a help box says one move; bursts together come from several turns: write "at once" (同時に)'


def one_move_faults(path):
    """"file:line: ..." of each help box of the stage records that says one move."""
    found = []
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            field, _, text = line.rstrip('\n').partition(' ')
            if field in HELP_BOXES:
                language = 'ja' if field.endswith('_ja') else 'en'
                if ONE_MOVE[language].search(text.replace('\\n', ' ' if language == 'en' else '')):
                    found.append('%s:%d: %s' % (path, number, ONE_MOVE_SAID))
    return found


# Words every other text writes one way: (the odd forms, the one form).
ODD_FORMS = ((re.compile(r'(?!Ｑ・マーク)[QＱ][.．・･]?\s?マーク'), 'Ｑ・マーク'),
             (re.compile(r'エレメント(?!コンボ)'), '元素'),
             (re.compile(r'まんタン|マンタン'), 'まんたん'),
             (re.compile(r'メイキング部屋'), 'メイキング'))
ODD_FORM = '%s is written %s everywhere else'

# 終わる takes no object: "the combo ends" is が終わる, "to end it" 終える.
OBJECT_OF_END = re.compile(r'を(\\n)?終わ[るっ]')
OBJECT_OF_END_SAID = '終わる takes no object: write が終わる (or 終える)'

# The first-person words a Japanese line may say "I" with. One counts only before a
# particle, a mark or the line's end, and not after て or で (さがっておれ is a verb).
FIRST_PERSON = ('わたくし', 'わたし', 'あたし', 'あたい', 'ぼく', 'おれ', 'わし', 'おいら', 'せっしゃ', 'わがはい',
                'わらわ', 'ワタシ', 'アタシ', 'ボク', 'オレ', 'ワシ', 'オイラ', '私', '僕', '俺', '拙者', '吾輩')
FIRST_PERSON_WORD = re.compile(r'(?<![てで])(%s)(?=たち|ら|[はがのもをにとへやよねさだでっ、。！？…　 」』）\n]|$)'
                               % '|'.join(FIRST_PERSON))
OWN_WORD = '%s says "I" as %s, not %s'
NO_WORD = '%s says "I" (%s) but the outline\'s cast gives no first-person word for them'
# The scenes' name tabs that are no name of the cast: the unseen speaker and the shape
# of world 8 before it names itself.
TABS = {'invisible': 'theshopkeeper', 'unknown': '???'}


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
                    words.update(word for _at, word in katakana_words(japanese))
    return words


def person(name):
    """A name as the cast and the speakers' tabs both spell it: "Dr. Left" is drleft."""
    return re.sub(r'[^a-z?]', '', name.lower())


def outline_first_person(path):
    """{person: their first-person word} from the cast tables' "First person" column; a
    person who never says "I" has a dash there."""
    words = {}
    column = None
    with open_source(path) as f:
        for line in f:
            if not line.startswith('|'):
                column = None
                continue
            cells = [c.strip() for c in line.strip().strip('|').split('|')]
            if column is None:
                column = cells.index('First person') if 'First person' in cells else -1
            elif column >= 0 and len(cells) > column and not set(cells[0]) <= set('-'):
                words[person(cells[0].split(' / ')[0])] = cells[column].strip('–- ') or None
    return words


def speaker_of(tab, cast):
    """The cast's name for a speaker's tab (zadova1 is Zadova, aibahires Aiba), or None."""
    tab = TABS.get(tab, person(tab.rstrip('0123456789')))
    names = [name for name in cast if tab.startswith(name)]
    return max(names, key=len) if names else None


def katakana_words(text):
    """(place in text, word) of each katakana word of a text."""
    for m in KATAKANA.finditer(text):
        word = m.group().strip('・')
        if LETTER.search(word):
            yield m.start(), word


def made_of(word, known):
    """Whether a word is one of the known words or a run of them (ウィンド + クリア)."""
    ends = {0}
    for i in range(1, len(word) + 1):
        if any(word[j:i] in known for j in ends if j < i):
            ends.add(i)
    return len(word) in ends


def as_read(text):
    """The text as its kana read on, over its line breaks, katakana as hiragana, a number
    word as its kana; each letter of it with the place in `text` it comes from."""
    letters = []
    for i, ch in enumerate(text):
        if ch == '\n':
            continue
        if 'ァ' <= ch <= 'ヶ':
            ch = chr(ord(ch) - 0x60)
        for kana in READINGS.get(ch, ch):
            letters.append((kana, i))
    return ''.join(k for k, _ in letters), [i for _, i in letters]


class Text:
    """One text a player reads at once (a dialogue line, a help text, a description of
    several lines), with the file line each of its lines comes from and its speaker."""

    def __init__(self, path, speaker=None):
        self.path, self.speaker, self.body, self.starts = path, speaker, '', []

    def extend(self, number, text):
        if self.starts:
            self.body += '\n'
        self.starts.append((len(self.body), number))
        self.body += ESCAPES.sub('', text.replace('\\n', '\n'))

    def where(self, at):
        return '%s:%d' % (self.path, max(n for start, n in self.starts if start <= at))


class Texts:
    """The texts of the sources, by language, grouped in units (a stage, a scene's
    section, a cut script, a page, an item), each unit also telling whether its words are
    the story's, whose katakana keep to the outline."""

    def __init__(self):
        self.units = []

    def unit(self, language, story=False):
        self.units.append((language, story, []))
        return self.units[-1]

    def add(self, path, number, text, unit=None, speaker=None):
        """A text of one line, in the last unit begun or in `unit`."""
        line = Text(path, speaker)
        line.extend(number, text)
        (self.units[-1] if unit is None else unit)[2].append(line)


def read_stages(path, texts):
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            word, _, rest = line.rstrip('\n').partition(' ')
            if word == 'stage':
                english = texts.unit('en', True)
                japanese = texts.unit('ja', True)
            elif word.split('_')[0] in ('objective', 'special', 'help', 'specialhelp') and texts.units:
                texts.add(path, number, rest, japanese if word.endswith('_ja') else english)


def read_scene(path, texts):
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if line in ('english', 'japanese'):
                texts.unit('en' if line == 'english' else 'ja', True)
            elif '|' in line and texts.units and not line.startswith('#'):
                head, text = line.split('|', 1)
                words = head.split()
                texts.add(path, number, text, speaker=words[1] if words[0] == 'line' else None)


def read_cut_script(path, texts):
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            words = line.rstrip('\n').split(' ', 3)
            if words[0] == 'script':
                texts.unit('ja' if words[1].endswith('_JPN') else 'en', True)
            elif words[0] in ('say', 'plain') and len(words) == 4:
                texts.add(path, number, words[3].replace('|', '\n'), speaker=words[1])


def text_key(word):
    """The language of a keyed text line's first word (en, ja, long-en, name-ja ...), or None."""
    language = word.rpartition('-')[2]
    return language if language in ('en', 'ja') else None


# The files of lines "KEY TEXT" (KEY en, ja or ending in -en or -ja), by name: the first
# words that start a new unit, those of them whose line goes on with an English title
# ("collect 0 Saifu"), the one that names the speaker of the lines after it, and whether
# the file's words are the story's. The lines of one key that follow each other are one
# text, read together.
KEYED = {
    'cut_texts.txt': ('text credits', '', '', True),
    'ending_texts.txt': ('title caption credit', '', '', True),
    'win_dialogs.txt': ('winner against', '', 'winner', False),
    'shop_items.txt': ('collect museum', 'collect museum', '', False),
    'slides.txt': ('slide', '', '', False),
    'museum.txt': ('room entry', 'entry', '', False),
    'making_of.txt': ('entry', 'entry', '', False),
    'minigame_descriptions.txt': ('game', 'game', '', False),
}


def read_keyed(path, texts):
    starts, titled, naming, story = KEYED[os.path.basename(path)]
    starts, titled, naming = starts.split(), titled.split(), naming.split()
    units, speaker, last = None, None, None
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            words = line.rstrip('\n').split(' ', 2)
            language = text_key(words[0])
            if words[0] in starts:
                units = {'en': texts.unit('en', story), 'ja': texts.unit('ja', story)}
                speaker = words[2] if words[0] in naming else speaker
                last = None
                if words[0] in titled and len(words) == 3:
                    texts.add(path, number, words[2], units['en'])
            elif language and units:
                text = line.rstrip('\n').split(' ', 1)[1] if ' ' in line else ''
                if last is None or last[0] != words[0]:
                    last = (words[0], Text(path, speaker))
                    units[language][2].append(last[1])
                last[1].extend(number, text.replace('|', '\n'))
            else:
                last = None


QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def read_lesson(path, texts):
    """A lesson script, the lesson menu's greeting or the lesson menu: every quoted text of
    its English and Japanese sections (the menu's pages are "Tutorial Menu" and its
    NIHONGO twin)."""
    with open_source(path) as f:
        for number, line in enumerate(f, 1):
            stripped = line.strip()
            if stripped in ('english', 'japanese'):
                texts.unit('en' if stripped == 'english' else 'ja')
            elif stripped.startswith('page '):
                texts.unit('ja' if 'NIHONGO' in stripped else 'en')
            elif not stripped.startswith(';') and texts.units:
                for text in QUOTED.findall(stripped):
                    texts.add(path, number, text.replace('\\"', '"'))


def read_howto_pages(path, texts):
    """The minigames' how-to-play pages, the HOWTO_PAGES table of the page drawer: each
    line's English and Japanese words."""
    tree = ast.parse(read_source_text(path), path)
    for node in ast.walk(tree):
        if isinstance(node, ast.Assign) and any(getattr(t, 'id', None) == 'HOWTO_PAGES' for t in node.targets):
            for game in node.value.values:
                for page in game.elts:
                    english, japanese = texts.unit('en'), texts.unit('ja')
                    for line in page.elts:
                        _, en, ja = ast.literal_eval(line)
                        texts.add(path, line.lineno, en, english)
                        texts.add(path, line.lineno, ja, japanese)
            return
    raise SystemExit('%s: no HOWTO_PAGES table' % path)


def read(path, texts):
    name = os.path.basename(path)
    if name == 'stages':
        read_stages(path, texts)
    elif name.startswith('cut_dialog_'):
        read_cut_script(path, texts)
    elif name in KEYED:
        read_keyed(path, texts)
    elif name == 'pages.py':
        read_howto_pages(path, texts)
    elif os.path.basename(os.path.dirname(path)) == 'tutorial':
        read_lesson(path, texts)
    else:
        read_scene(path, texts)


def press_faults(language, lines):
    """(text, place, message) of each text that tells the press the wrong way round."""
    sentence, falls, pushed_up = (EN_SENTENCE, EN_FALLS, EN_PUSHED_UP) if language == 'en' else \
        (JA_SENTENCE, JA_FALLS, JA_PUSHED_UP)
    press, blocks = (EN_PRESS, EN_BLOCKS) if language == 'en' else (JA_PRESS, JA_BLOCKS)
    about_press = any(press.search(line.body) for line in lines)
    for line in lines:
        for s in sentence.finditer(line.body):
            text = s.group()
            fall = falls.search(text)
            # what falls after the press is named is the press, unless blocks are named between
            if fall and any(not blocks.search(text[p.end():fall.start()]) for p in press.finditer(text[:fall.start()])):
                yield line, s.start() + fall.start(), FALLS
                continue
            pushed = pushed_up.search(text)
            # the press itself pushes the blocks and the board up, which is how it should read
            if about_press and pushed and not (language == 'ja' and blocks.search(text[:pushed.start()])):
                yield line, s.start() + pushed.start(), PUSHED_UP


def crude_faults(lines):
    for line in lines:
        read_as, places = as_read(line.body)
        for word in CRUDE:
            at = read_as.find(word)
            if at >= 0:
                start, end = places[at], places[at + len(word) - 1] + 1
                yield line, start, CRUDE_RUN % (line.body[start:end].replace('\n', ''), word)


def attack_faults(lines):
    for line in lines:
        for found in ATTACK.finditer(line.body):
            yield line, found.start(), ATTACK_READ


def odd_form_faults(lines):
    for line in lines:
        for odd, form in ODD_FORMS:
            for found in odd.finditer(line.body):
                yield line, found.start(), ODD_FORM % (found.group(), form)


def object_of_end_faults(lines):
    for line in lines:
        for found in OBJECT_OF_END.finditer(line.body):
            yield line, found.start(), OBJECT_OF_END_SAID


def first_person_faults(lines, cast):
    for line in lines:
        who = None if line.speaker is None else speaker_of(line.speaker, cast)
        if who is None:
            continue
        own = cast[who]
        for m in FIRST_PERSON_WORD.finditer(line.body):
            if own is None:
                yield line, m.start(), NO_WORD % (line.speaker, m.group(1))
            elif m.group(1) != own:
                yield line, m.start(), OWN_WORD % (line.speaker, own, m.group(1))


def katakana_faults(lines, known):
    for line in lines:
        for at, word in katakana_words(line.body):
            if not made_of(word, known):
                yield line, at, '%s is no name or word of the outline; write the one form it lists' % word


def faults(outline, sources):
    """Every fault of the sources, as "file:line: what is wrong"."""
    known = outline_forms(outline)
    cast = outline_first_person(outline)
    texts = Texts()
    for path in sources:
        read(path, texts)
    found = []
    for language, story, lines in texts.units:
        found.extend(press_faults(language, lines))
        found.extend(crude_faults(lines))
        if language == 'ja':
            found.extend(attack_faults(lines))
            found.extend(odd_form_faults(lines))
            found.extend(object_of_end_faults(lines))
            found.extend(first_person_faults(lines, cast))
            if story:
                found.extend(katakana_faults(lines, known))
    stages = [path for path in sources if os.path.basename(path) == 'stages']
    return ['%s: %s' % (line.where(at), message) for line, at, message in found] + \
        [fault for path in stages for fault in one_move_faults(path)]


def check(outline, sources):
    found = faults(outline, sources)
    if found:
        raise TextError('\n'.join(found))


# Sources that pass, and faults planted into them with the message each must stop on.
_OUTLINE = """| Name (English / Japanese) | Who | First person |
|---|---|---|
| Vaz / ヴァズ (character 4) | the heroine | あたし |
| Ruzi / ルジ | a treasure hunter | – |
| Dr. Left / ドクター・レフト | an inventor | わし |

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
line vaz | あたしの　ばん！
line drleft | わしの　ブロックは　１まんの　うち　ひとつ。
end
"""
_WIN_LINES = """winner 4 Vaz

against 1 Keph
en Your press shot up. Mine stayed put!
ja プレスが　上がったね。あたしのは　ぶじ！
"""
_SHOP = """collect 4 Spring
price 100
short-en A spring under the press: it rises
short-en faster, so push it down quickly.
short-ja プレスの下のバネ。プレスが
short-ja 早く上がるので、早めに押し下げよう。
"""
_LESSON = r"""script TUTORIAL_4
english
  say 40 "When the press goes back down,\nnew blocks come in from the\ntop."
japanese
  say 40 "プレスが　ボードの　下に　もどると\nあたらしい　ブロックが\nおちてくるよ。"
"""
# A how-to page of the minigames.
_PAGES = """HOWTO_PAGES = {
    2: (((None, 'Full: its top line lights', 'まんたんで 上の せんが ひかる'),),),
}
"""
# the planted sources by file name; a lesson lies in a folder "tutorial", as the lessons do
_SOURCES = {'outline.md': _OUTLINE, 'stages': _STAGES, 'scene.txt': _SCENE, 'win_dialogs.txt': _WIN_LINES,
            'shop_items.txt': _SHOP, 'tutorial/lesson4.txt': _LESSON, 'pages.py': _PAGES}
_PLANTED = [
    ('the press falling', ('stages', 'The press rises and pushes', 'The press falls and pushes'), FALLS),
    ('the press pushed up', ('scene.txt', 'Combos push it down.', 'Combos push it back up.'), PUSHED_UP),
    ('the press falling in Japanese', ('stages', 'コンボで押し下げよう', 'プレスが下がってくるよ'), FALLS),
    ('the press pushed up in Japanese', ('scene.txt', 'ルジの　ウィンド', 'プレスを　おしあげて　ウィンド'), PUSHED_UP),
    ('a second form of a name', ('scene.txt', 'ルジの', 'ルズィの'), 'ルズィ is no name'),
    ('a name the outline lacks', ('outline.md', '| Ruzi / ルジ | a treasure hunter | – |\n', ''), 'ルジ is no name'),
    ('a press that comes down in a versus line', ('win_dialogs.txt', 'shot up', 'came down'), 'win_dialogs.txt:4: ' + FALLS),
    ('a press that hits the floor on a shop item, across its lines',
     ('shop_items.txt', 'it rises\n', 'it hits the\nshort-en floor\n'), 'shop_items.txt:3: ' + FALLS),
    ('a press that must be pushed back up in a lesson',
     ('tutorial/lesson4.txt', 'goes back down,', 'must be pushed back up,'), 'lesson4.txt:3: ' + PUSHED_UP),
    ('a press that falls in a Japanese shop text', ('shop_items.txt', '早く上がる', '早く落ちる'),
     'shop_items.txt:6: ' + FALLS),
    ('the verb of a key in a lesson',
     ('tutorial/lesson4.txt', 'When the press goes back down', 'Press [key]W[/] and blocks drop'), None),
    ('a crude run of kana', ('scene.txt', '１まんの　うち　ひとつ', '１まんこに　ひとつ'),
     'scene.txt:9: the kana "まんこ" read まんこ'),
    ('a crude run of kana after a number in kanji', ('scene.txt', '１まんの　うち　ひとつ', '１万こに　ひとつ'),
     'scene.txt:9: the kana "万こ" read まんこ'),
    ('a crude run of katakana in an extras text', ('win_dialogs.txt', 'ぶじ！', 'ウンコ！'), 'win_dialogs.txt:5: the kana "ウンコ" read うんこ'),
    ('a crude run across a line break', ('shop_items.txt', 'プレスが\n', 'プレスがまん\nshort-ja こ'),
     'shop_items.txt:5: the kana "まんこ" read まんこ'),
    ('press written as the kana for attack in a shop text', ('shop_items.txt', '早めに押し下げよう', '早めにＷをおそう'),
     'shop_items.txt:6: ' + ATTACK_READ),
    ('a wrong first-person word in a scene', ('scene.txt', 'あたしの　ばん', 'わたしの　ばん'),
     'scene.txt:8: vaz says "I" as あたし, not わたし'),
    ('a wrong first-person word of a speaker under a longer tab', ('scene.txt', 'line drleft | わしの', 'line drleft2 | ぼくの'),
     'scene.txt:9: drleft2 says "I" as わし, not ぼく'),
    ('a first-person word in kanji in a versus line', ('win_dialogs.txt', 'あたしのは', '私のは'),
     'win_dialogs.txt:5: Vaz says "I" as あたし, not 私'),
    ('one move in a help box, across its line break',
     ('stages', r'Combos push\nthe press back down!', r'Burst two elements in the\nsame move!'), 'stages:4: ' + ONE_MOVE_SAID),
    ('one move in a Japanese help box', ('stages', 'コンボで押し下げよう！', '同じ一手で消そう！'),
     'stages:5: ' + ONE_MOVE_SAID),
    ('one move in a special help box', ('stages', 'help The press', r'specialhelp All three with one single\nmove!' + '\nhelp The press'),
     'stages:4: ' + ONE_MOVE_SAID),
    ('one move split over a Japanese special help box\'s lines',
     ('stages', 'help_ja プレス', r'specialhelp_ja 三つを一\n手でやろう！' + '\nhelp_ja プレス'), 'stages:5: ' + ONE_MOVE_SAID),
    ('bursts at once and a move of the cursor in a help box',
     ('stages', r'Combos push\nthe press back down!', r'Move fast: burst two\nelements at once!'), None),
    ('"I" from a speaker the outline gives no word',
     ('outline.md', '| an inventor | わし |', '| an inventor | – |'), 'drleft says "I" (わし) but'),
    ('a katakana syllable in a kana word on a how-to page', ('pages.py', 'まんたんで', 'まんタンで'),
     'pages.py:2: まんタン is written まんたん'),
    ('Q. Mark in Roman letters on a how-to page', ('pages.py', 'まんたんで', 'Q.マークで'),
     'pages.py:2: Q.マーク is written Ｑ・マーク'),
    ('Q. Mark without the dot in a shop text', ('shop_items.txt', 'プレスの下の', 'Ｑマークの'),
     'shop_items.txt:5: Ｑマーク is written Ｑ・マーク'),
    ('element in katakana on a how-to page', ('pages.py', 'まんたんで', 'おなじ エレメントの'),
     'pages.py:2: エレメント is written 元素'),
    ('the making-of as a room in a shop text', ('shop_items.txt', 'プレスの下のバネ。', 'メイキング部屋のメモ。'),
     'shop_items.txt:5: メイキング部屋 is written メイキング'),
    ('a time combo as the object of 終わる in a help box',
     ('stages', 'コンボで押し下げよう！', r'そのまま消して\nコンボを終わるまでに'),
     'stages:5: ' + OBJECT_OF_END_SAID),
    ('a time combo that ends before its count is reached',
     ('stages', 'コンボで押し下げよう！', r'そのまま消して\n終わるまでにコンボを'), None),
    ('Q. Mark and an element combo as the game writes them',
     ('shop_items.txt', 'プレスの下のバネ。', 'Ｑ・マークのエレメントコンボ。'), None),
]


def planted():
    missed = []
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, 'tutorial'))
        paths = {name: os.path.join(folder, name) for name in _SOURCES}
        for case, (name, old, new), message in [('nothing', ('stages', '', ''), None)] + _PLANTED:
            sources = dict(_SOURCES)
            if old not in sources[name]:
                missed.append('%s: nothing to plant it in' % case)
                continue
            sources[name] = sources[name].replace(old, new, 1)
            for key, text in sources.items():
                with open(paths[key], 'w', encoding='utf-8') as f:
                    f.write(text)
            try:
                check(paths['outline.md'], [path for name, path in paths.items() if name != 'outline.md'])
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
