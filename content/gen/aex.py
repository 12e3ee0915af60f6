"""The .aex animation entries: frame geometry, loop mode, position and per-frame timing.

Layout (little-endian, 21 + 2 N bytes): u8 orientation, u16 frame width, u16 frame
height, u8 loop mode, u16 x, u16 y, u8 colour key, u16 unused, u32 N, u16 unused,
u16 unused, then per frame u8 duration (1..255) and u8 event flag.
"""
import struct

import qlncontent as q


def durations(row, n):
    d = [int(v) for v in row.get('dur', '6').split(',')]
    if len(d) == 1:
        d = d * n
    if len(d) != n:
        raise SystemExit('%s: %d durations for %d frames' % (row.path, len(d), n))
    if any(not 1 <= v <= 255 for v in d):
        raise SystemExit('%s: durations must be 1 to 255' % row.path)
    return d


def encode(row):
    w, h = row.size('frame')
    n = row.int('frames')
    x, y = (int(v) for v in row.get('pos', '0,0').split(','))
    events = {int(v) for v in row.get('events', '').split(',') if v}
    if any(not 0 <= e < n for e in events):
        raise SystemExit('%s: event flag on a frame it does not have' % row.path)
    head = struct.pack('<BHHBHHBHIHH', row.int('orient'), w, h, row.int('loop'), x & 0xFFFF, y & 0xFFFF,
                       row.int('key'), 0, n, 0, 0)
    body = b''.join(struct.pack('<BB', d, 1 if i in events else 0)
                    for i, d in enumerate(durations(row, n)))
    return head + body


def make_all(rows, outdir):
    for row in rows:
        q.write_file(outdir, row.path, encode(row))
