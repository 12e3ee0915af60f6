#!/usr/bin/python3
"""The peak of a mix recorded by SDL's disk audio driver (16-bit signed little-endian).

usage: mix_peak.py RECORDING [RATE] [CHANNELS]

Prints the peak in dBFS, the samples at full scale and at or above -1 dBFS, and the
seconds of the recording where those lie, so that a loud moment can be found again.
"""
import math
import struct
import sys


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rate = int(argv[2]) if len(argv) > 2 else 32000
    channels = int(argv[3]) if len(argv) > 3 else 1
    data = open(argv[1], 'rb').read()
    count = len(data) // 2
    samples = struct.unpack('<%dh' % count, data[:count * 2])
    limit = 32767 * 10 ** (-1 / 20)
    peak = 0
    full = near = 0
    loud_seconds = set()
    for i, v in enumerate(samples):
        a = abs(v)
        if a > peak:
            peak = a
        if a >= 32767:
            full += 1
        if a >= limit:
            near += 1
            loud_seconds.add(i // channels // rate)
    seconds = count / channels / rate
    db = 20 * math.log10(peak / 32767) if peak else float('-inf')
    print('%s: %.1f s, peak %.2f dBFS (%d), %d at full scale, %d at or above -1 dBFS' %
          (argv[1], seconds, db, peak, full, near))
    if loud_seconds:
        print('  loud at seconds: ' + ' '.join(str(s) for s in sorted(loud_seconds)[:40]))
    return 0 if db <= -1 else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
