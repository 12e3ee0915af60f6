#!/usr/bin/python3
"""The window icon "Quillon.png": four element blocks in the cursor's diamond, 32x32.

usage: icon.py OUT
"""
import io
import os
import sys

from PIL import Image

import blocks
import qlncontent as q


def main():
    out = sys.argv[1]
    img = Image.new('RGB', (32, 32), (24, 24, 40))
    for kind, (x, y) in zip(('fire', 'water', 'wood', 'metal'), ((8, 0), (0, 8), (16, 8), (8, 16))):
        blocks.tile(img, (x, y + 4, x + 16, y + 20), kind)
    buf = io.BytesIO()
    img.save(buf, 'PNG')
    q.write_file(os.path.dirname(out), os.path.basename(out), buf.getvalue())


if __name__ == '__main__':
    main()
