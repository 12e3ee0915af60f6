"""Every compiler of the content build stops on a broken source with the source's name
and the line at fault, never with a traceback: a byte that is not UTF-8, a NUL byte and
an empty file in each compiler's source, and a cut scene script cut off part way.

usage: check_broken_sources.py
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

# What each compiler reads, relative to content/; the first is the one broken.
SCRIPTS = [
    ('tutorial_scripts.py', ['tutorial/lesson1.txt'], ['{out}', '{0}']),
    ('extras_tables.py', ['text/shop_items.txt', 'text/museum.txt', 'text/making_of.txt'],
     ['{0}', '{1}', '{2}', '{out}']),
    ('minigame_courses.py', ['minigames/racer_courses.txt', 'minigames/roller_courses.txt'], ['{0}', '{1}', '{out}']),
    ('ruzi_tables.py', ['minigames/ruzi_rooms.txt', 'minigames/ruzi_words.txt'], ['{0}', '{1}', '{out}']),
    ('scene_scripts.py', ['story/scenes/stage_101_intro.txt', 'story/stages', 'manifest.tsv'], ['{1}', '{2}', '{out}', '{0}']),
    ('scene_scripts.py', ['story/stages', 'manifest.tsv'], ['{0}', '{1}', '{out}']),
    ('scene_scripts.py', ['manifest.tsv', 'story/stages'], ['{1}', '{0}', '{out}']),
    ('win_dialogs.py', ['text/win_dialogs.txt'], ['{0}', '{out}']),
    ('story_stages.py', ['story/stages'], ['{0}', '{out}']),
    ('cut_texts.py', ['story/cut_texts.txt'], ['{0}', '{out}']),
    ('ending_texts.py', ['story/ending_texts.txt'], ['{0}', '{out}']),
    ('cut_scripts.py', ['story/cut_dialog_4.txt', 'story/cut_dialog_5.txt', 'story/cut_dialog_6.txt'],
     ['{out}', '{0}', '{1}', '{2}']),
    ('minigame_descriptions.py', ['text/minigame_descriptions.txt'], ['{0}', '{out}']),
    ('check_story_words.py', ['story/stages', 'story/outline.md'], ['{1}', '{out}', '{0}']),
    ('check_story_words.py', ['text/win_dialogs.txt', 'story/outline.md'], ['{1}', '{out}', '{0}']),
    ('check_story_words.py', ['tutorial/lesson1.txt', 'story/outline.md'], ['{1}', '{out}', '{0}']),
    ('songs.py', ['songs.tsv'], ['{0}', '{work}', '{out}']),
]
# The readers the picture generators call, each with the source it reads.
READERS = [
    ('qlncontent', 'read_rows', 'manifest.tsv'),
    ('qlncontent', 'read_twins', 'groups.tsv'),
    ('slide_texts', 'read_slides', 'text/slides.txt'),
    ('ruzi_art', 'read_rooms', 'minigames/ruzi_rooms.txt'),
]


def middle_line(data):
    return data.count(b'\n') // 2 + 1


def at_line(data, number, inserted):
    lines = data.split(b'\n')
    lines[number - 1] = lines[number - 1][:2] + inserted + lines[number - 1][2:]
    return b'\n'.join(lines)


# (what, the broken bytes, the line the compiler must name: a number, ANY_LINE, or None
# for the whole file)
ANY_LINE = r'\d+'


def breakages(data):
    n = middle_line(data)
    return [('a byte that is not UTF-8', at_line(data, n, b'\xff'), str(n)),
            ('a NUL byte', at_line(data, n, b'\x00'), str(n)),
            ('an empty file', b'', None)]


def run(argv, work):
    done = subprocess.run([sys.executable, '-B'] + argv, cwd=work, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=120)
    return done.returncode, done.stdout.decode(errors='replace')


def lay_out(work, sources):
    paths = []
    for rel in sources:
        path = os.path.join(work, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        shutil.copyfile(os.path.join(CONTENT, rel), path)
        paths.append(path)
    return paths


def verdict(what, path, line, code, said):
    where = re.escape(path) + ':' + (line + ':' if line is not None else ' ')
    if code == 0 or 'Traceback' in said or not re.search('(^|\n)' + where, said):
        return ['%s: %s in %s: expected a stop naming %r, got exit %d:\n%s' % (
            what[0], what[1], os.path.relpath(path), where, code, said.strip()[-800:])]
    return []


def main():
    faults = []
    cases = []
    for script, sources, args in SCRIPTS:
        cases.append((script, sources, lambda paths, out, work, s=script, a=args: [os.path.join(HERE, s)] + [
            x.format(*paths, out=out, work=work) for x in a]))
    for module, function, source in READERS:
        code = 'import sys; sys.path.insert(0, %r); import %s; %s.%s(sys.argv[1])' % (HERE, module, module, function)
        cases.append(('%s.%s' % (module, function), [source], lambda paths, out, work, c=code: ['-c', c, paths[0]]))
    for name, sources, argv in cases:
        for what, broken, line in breakages(open(os.path.join(CONTENT, sources[0]), 'rb').read()):
            with tempfile.TemporaryDirectory() as work:
                paths = lay_out(work, sources)
                with open(paths[0], 'wb') as f:
                    f.write(broken)
                code, said = run(argv(paths, os.path.join(work, 'out.h'), work), work)
                faults += verdict((name, what), paths[0], line, code, said)
    # A cut scene script cut off part way: its own file and line, not a later C++ error.
    with open(os.path.join(CONTENT, 'story/cut_dialog_4.txt'), 'rb') as f:
        whole = f.read()
    for keep in (middle_line(whole), whole.count(b'\n') - 3):
        cut = b'\n'.join(whole.split(b'\n')[:keep]) + b'\n'
        with tempfile.TemporaryDirectory() as work:
            sources = ['story/cut_dialog_4.txt', 'story/cut_dialog_5.txt', 'story/cut_dialog_6.txt']
            paths = lay_out(work, sources)
            with open(paths[0], 'wb') as f:
                f.write(cut)
            code, said = run([os.path.join(HERE, 'cut_scripts.py'), os.path.join(work, 'out.h')] + paths, work)
            faults += verdict(('cut_scripts.py', 'a script cut to %d lines' % keep), paths[0], ANY_LINE, code, said)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
