#!/usr/bin/python3
"""Test: every picture shows what its entry is for.

usage: check_looks.py MANIFEST BUILD_FILES MAP_COMPILER

- every picture row has a look, from the table of looks or its own look= column;
- no picture is drawn from its description: with every row's about= taken away, each
  picture comes out byte for byte as the build made it;
- every word a picture shows is drawn by the faces that draw it (Japanese included);
- every speaker has a portrait of their own: no two speakers' portraits are the same
  picture, and a speaker's name inside another's never stands for the other.
"""
import hashlib
import os
import sys

import figures
import generate
import lettering
import looks
import pages
import pictures
import qlncontent as q
import slide_texts


def without_about(job):
    row, english = job
    row.params.pop('about', None)
    if english is not None:
        english.params.pop('about', None)
    path, data = pictures.make(job)
    return path, hashlib.sha256(data).hexdigest()


def built_digest(root, path):
    with open(os.path.join(root, path), 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def shown_words(rows, twins, by_path):
    """Every text a picture reads: the rows' words, labels and menu lines, the speakers'
    names and the text pages' headings."""
    texts = []
    for r in rows:
        if r.generator not in ('picture', 'strip'):
            continue
        look, params = looks.resolve(r, by_path.get(twins.get(r.path)))
        for key in ('words', 'labels'):
            if params.get(key):
                texts += [(r.path, t) for t in params[key].split(',' if key == 'labels' else '\0')]
        texts += [(r.path, t) for t in lettering.placed_words(params.get('texts'))]
        if params.get('lines'):
            texts += [(r.path, t) for t in params['lines'].split('|')]
        if r.get('entries'):
            texts += [(r.path, t) for t in r.get('entries').split(';')]
    for key, ch in figures.CHARACTERS.items():
        texts += [('speaker ' + key, ch.name), ('speaker ' + key, ch.japanese)]
    for en, ja in slide_texts.read_titles().values():
        texts += [('slide title', en), ('slide title', ja)]
    for title, *_ in pages.MINIGAMES:
        texts.append(('minigame', title))
    return texts


def main():
    manifest, built, mapgen = sys.argv[1:4]
    pictures.prepare(mapgen)
    rows = [r for r in generate.resolve(manifest) if generate.GROUPS[r.generator] == 'pictures']
    twins = q.read_twins()
    by_path = {r.path: r for r in rows}
    failures = []
    for r in rows:
        try:
            looks.resolve(r, by_path.get(twins.get(r.path)))
        except looks.LookError as e:
            failures.append('%s:%d: %s: %s' % (manifest, r.line, r.path, e))
    for where, text in shown_words(rows, twins, by_path):
        if not lettering.drawable(text):
            missing = ''.join(c for c in text if not lettering.drawable(c))
            failures.append('%s: %r has characters no face draws: %r' % (where, text, missing))
    # speakers: whole words only, one portrait each
    for a in figures.CHARACTERS:
        for b in figures.CHARACTERS:
            if a != b and a in b and figures.who(b) is figures.who(a):
                failures.append('%s stands for %s' % (b, a))
    drawn = dict(q.pool_map(without_about, pictures.jobs_of(rows), chunksize=4))
    for path, digest in sorted(drawn.items()):
        if digest != built_digest(built, path):
            failures.append('%s: drawn without its description, it is another picture' % path)
    portraits = {}
    for r in rows:
        m = looks.rule_for(r.path)
        if m[0] == 'portrait' and r.path.startswith('sprites/story/portraits/') and r.path.endswith('_calm.png'):
            speaker = m[1]['who']
            other = portraits.get(drawn[r.path])
            # one speaker's names in the two languages (vovivo, razevorev) are one portrait
            if other is not None and figures.who(other) is not figures.who(speaker):
                failures.append('%s and %s share a portrait' % (speaker, other))
            portraits.setdefault(drawn[r.path], speaker)
    for f in failures:
        print(f)
    print('%d pictures checked, %d words, %d speakers' % (len(rows), len(shown_words(rows, twins, by_path)),
                                                         len(portraits)))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
