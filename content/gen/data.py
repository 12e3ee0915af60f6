"""Plain data entries: puzzles (.pm), replays (.prep), column streams (.crep), the world
map layers and the cut-scene movies (.dotscene).

Puzzles, replays and column streams are compiled from their text sources under
content/data/ by the game's data compiler, and cut scenes by its scene compiler (the
paths of the two are this group's inputs), which write them with the game's own
writers. All integers little-endian.
"""
import os
import random
import struct
import subprocess
import tempfile

import qlncontent as q

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(CONTENT, 'data')


def compiled(compiler, scene_compiler, row, work):
    """The bytes of the entry compiled from the row's text source."""
    source = os.path.join(DATA, row.get('source'))
    if row.generator == 'dotscene':
        outputs = [os.path.join(work, 'out.dotscene')]
        args = [scene_compiler, source] + outputs
    elif row.generator == 'puzzle':
        outputs = [os.path.join(work, 'out.pm')]
        args = [compiler, 'puzzle', source] + outputs
    else:
        outputs = [os.path.join(work, 'out.prep'), os.path.join(work, 'out.crep')]
        args = [compiler, 'replay', source] + outputs
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        raise SystemExit('%s: %s' % (row.path, done.stdout.decode(errors='replace').strip()))
    with open(outputs[1] if row.generator == 'columns' else outputs[0], 'rb') as f:
        return f.read()


def read_stops():
    stops = []
    with open(os.path.join(CONTENT, 'data', 'worldmap_stops.tsv')) as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            name, xy = line.split()
            x, y = (int(v) for v in xy.split(','))
            stops.append((name, x, y))
    return stops


def worldmap(row, rng):
    w = h = 32
    layer = row.get('layer')
    if layer == 'mpw':
        cells = [[0 if x in (0, w - 1) or y in (0, h - 1) else 1 for y in range(h)] for x in range(w)]
        for _name, x, y in read_stops():
            cells[x][y] = 2
        body = b''.join(bytes(col) for col in cells)
    elif layer in ('mpa', 'mpa2'):
        body = b'\0\0' * (w * h)
    else:
        raise SystemExit('%s: unknown map layer %s' % (row.path, layer))
    return struct.pack('<II', w, h) + body


MAKERS = {'worldmap': worldmap}
COMPILED = ('puzzle', 'replay', 'columns', 'dotscene')


def make_all(rows, outdir, compiler, scene_compiler):
    with tempfile.TemporaryDirectory() as work:
        for row in rows:
            if row.generator in COMPILED:
                data = compiled(compiler, scene_compiler, row, work)
            else:
                data = MAKERS[row.generator](row, random.Random(row.int('seed', row.seed())))
            q.write_file(outdir, row.path, data)
