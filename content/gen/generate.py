#!/usr/bin/python3
"""Makes one group of archive entries from the manifest.

usage: generate.py GROUP MANIFEST OUTDIR STAMP [INPUT...]
GROUP is pictures, fonts, aex, sounds or data; INPUTs are further files the group's
generator reads (the fonts read the game's character tables, the data its compiler), and
a row's source= names a text source under content/data/ that it is made from. The stamp holds a digest of the group's rows
and of the scripts that make them; when neither changed the run ends at once, so an
edit to one kind of entry remakes only that kind. A strip row gets the geometry of the
.aex it belongs to, so the two can never disagree.
"""
import hashlib
import importlib
import os
import sys

import layers
import looks
import qlncontent as q

GROUPS = {
    'picture': 'pictures', 'strip': 'pictures', 'glyphs': 'fonts',
    'aex': 'aex',
    'sound': 'sounds',
    'puzzle': 'data', 'replay': 'data', 'columns': 'data', 'worldmap': 'data', 'dotscene': 'data',
}
HERE = os.path.dirname(os.path.abspath(__file__))
# other inputs a group reads besides its rows
WORLDMAP = os.path.join(HERE, '..', 'story', 'worldmap.txt')
# the slides' texts and titles, typeset into the museum's and the making-of's slides
SLIDE_SOURCES = [os.path.join(HERE, '..', 'text', name) for name in ('slides.txt', 'museum.txt', 'making_of.txt')]
# the treasure room's pictures are drawn from the rooms the game plays on
RUZI_ROOMS = os.path.join(HERE, '..', 'minigames', 'ruzi_rooms.txt')
EXTRA_INPUTS = {'data': [WORLDMAP],
                'pictures': [os.path.join(HERE, '..', 'groups.tsv'), WORLDMAP, RUZI_ROOMS] + SLIDE_SOURCES}
# the drawing modules the pictures and the glyph sheets are made with
DRAWING = layers.drawing_modules()
# scripts a group's generator imports besides its own
EXTRA_SCRIPTS = {'pictures': DRAWING, 'fonts': DRAWING}


def strip_geometry(aex):
    fw, fh = aex.size('frame')
    n = aex.int('frames')
    vertical = aex.int('orient') != 0
    size = (fw, fh * n) if vertical else (fw * n, fh)
    return {'size': '%dx%d' % size, 'frames': str(n), 'frame': '%dx%d' % (fw, fh),
            'layout': 'v' if vertical else 'h', 'key': 'magenta' if aex.int('key') else 'none'}


def resolve(manifest):
    """All rows, strips completed from their .aex; checks what every group relies on."""
    rows = q.read_rows(manifest)
    by_path = {}
    for r in rows:
        if r.path in by_path:
            raise SystemExit('%s:%d: %s is listed twice' % (manifest, r.line, r.path))
        if r.generator not in GROUPS:
            raise SystemExit('%s:%d: unknown generator %s' % (manifest, r.line, r.generator))
        by_path[r.path] = r
    for r in rows:
        if r.generator == 'strip':
            aex = by_path.get(r.get('aex'))
            if aex is None or aex.generator != 'aex':
                raise SystemExit('%s:%d: strip of a missing .aex %s' % (manifest, r.line, r.get('aex')))
            r.params.update(strip_geometry(aex))
        if r.generator in ('picture', 'strip'):
            problem = r.layout_problem()
            if problem:
                raise SystemExit('%s:%d: %s: %s' % (manifest, r.line, r.path, problem))
    looks.check_all(rows, manifest, q.read_twins())
    return rows


def digest(group, rows, inputs):
    h = hashlib.sha256()
    for name in ['generate.py', 'qlncontent.py', 'looks.py', group + '.py'] + EXTRA_SCRIPTS.get(group, []):
        with open(os.path.join(HERE, name), 'rb') as f:
            h.update(f.read())
    for path in EXTRA_INPUTS.get(group, []) + inputs:
        with open(path, 'rb') as f:
            h.update(f.read())
    for r in rows:
        h.update(('\t'.join([r.path, r.generator] + ['%s=%s' % kv for kv in sorted(r.params.items())])
                  + '\n').encode())
        if 'source' in r.params:
            with open(os.path.join(HERE, '..', 'data', r.get('source')), 'rb') as f:
                h.update(f.read())
    return h.hexdigest()


def main():
    group, manifest, outdir, stamp = sys.argv[1:5]
    inputs = sys.argv[5:]
    rows = [r for r in resolve(manifest) if GROUPS[r.generator] == group]
    want = digest(group, rows, inputs)
    try:
        with open(stamp) as f:
            if f.read().strip() == want:
                os.utime(stamp)
                return
    except OSError:
        pass
    importlib.import_module(group).make_all(rows, outdir, *inputs)
    os.makedirs(os.path.dirname(os.path.abspath(stamp)), exist_ok=True)
    with open(stamp, 'w') as f:
        f.write(want + '\n')


if __name__ == '__main__':
    main()
