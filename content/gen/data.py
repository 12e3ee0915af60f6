"""Plain data entries: puzzles (.pm), replays (.prep), column streams (.crep), the world
map layers and the cut-scene movies (.dotscene).

Puzzles, replays and column streams are compiled from their text sources under
content/data/ by the game's data compiler, cut scenes by its scene compiler and the
world map's three grids from content/story/worldmap.txt by the map compiler (the paths
of the three are this group's inputs), which write them with the game's own writers.
All integers little-endian.
"""
import os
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


def worldmap(row, mapfiles):
    """One of the map's three grids, as the map compiler wrote it."""
    layer = row.get('layer')
    if layer not in ('mpw', 'mpa', 'mpa2'):
        raise SystemExit('%s: unknown map layer %s' % (row.path, layer))
    with open(mapfiles['worldmap.' + layer], 'rb') as f:
        return f.read()


COMPILED = ('puzzle', 'replay', 'columns', 'dotscene')


def make_all(rows, outdir, compiler, scene_compiler, mapgen):
    with tempfile.TemporaryDirectory() as work:
        mapfiles = q.compile_worldmap(mapgen, work)
        for row in rows:
            if row.generator in COMPILED:
                data = compiled(compiler, scene_compiler, row, work)
            else:
                data = worldmap(row, mapfiles)
            q.write_file(outdir, row.path, data)
