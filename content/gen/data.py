"""Plain data entries: puzzles (.pm), replays (.prep), column streams (.crep), the world
map layers and the cut-scene movies (.dotscene).

All integers little-endian. Boards are 12 rows of 8 columns, row 0 the spawn row; block
kinds 0-4 are the five plain elements.
"""
import os
import random
import struct

import qlncontent as q

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROWS, COLS = 12, 8
IDLE = -1


def full_board(rng):
    """Every cell holds a block: an empty cell in the play rows would never settle."""
    return [rng.randrange(5) for _ in range(ROWS * COLS)]


def puzzle(row, rng):
    return struct.pack('<i', row.int('moves', 3)) + struct.pack('<96i', *full_board(rng))


def replay(row, rng):
    kinds = [-1] * COLS + [rng.randrange(5) for _ in range((ROWS - 1) * COLS)]
    states = [IDLE] * (ROWS * COLS)
    out = struct.pack('<96i', *kinds) + struct.pack('<96i', *states) + struct.pack('<ii', 3, 6)
    records = []
    for _ in range(row.int('moves', 40)):
        gap = rng.randrange(8, 40)
        records.append((gap, rng.choice([0, 1, 2, 3, 4, 5]) + 1))
    records.append((255, 0))
    return out + b''.join(struct.pack('<BB', f, k) for f, k in records)


def columns(row, rng):
    values = [rng.randrange(5) for _ in range(row.int('rows', 400) * COLS)]
    return struct.pack('<%di' % len(values), *values)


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


def dotscene(row, rng):
    pictures = row.get('pictures').split(',')
    names = ','.join(pictures).encode()
    out = struct.pack('<BBBHH', 255, 0, 255, 0, len(names)) + names + struct.pack('<H', 0)
    frames = row.int('frames', 48)
    out += struct.pack('<Q', frames)
    for f in range(frames):
        sprites = [(0, 0, 0, 160, 120, 0, 0)]
        if len(pictures) > 1:
            sprites.append((1, 0, 0, 48, 48, (f * 3) % 160 - 24, 100 - (f * 2) % 140))
        out += struct.pack('<BHQ', row.int('ticks', 2), 0, len(sprites))
        for idx, sx, sy, sw, sh, dx, dy in sprites:
            out += struct.pack('<B3xhhHHhh', idx, sx, sy, sw, sh, dx, dy)
    return out


MAKERS = {'puzzle': puzzle, 'replay': replay, 'columns': columns, 'worldmap': worldmap,
          'dotscene': dotscene}


def make_all(rows, outdir):
    for row in rows:
        rng = random.Random(row.int('seed', row.seed()))
        q.write_file(outdir, row.path, MAKERS[row.generator](row, rng))
