#!/usr/bin/python3
"""The window icon "Quillon.png": four element blocks in the cursor's diamond, 32x32.

usage: icon.py OUT
"""
import io
import os
import sys

from PIL import Image

import pictures


def main():
    out = sys.argv[1]
    img = Image.new('RGB', (32, 32), (24, 24, 40))
    for kind, (x, y) in zip(('fire', 'water', 'wood', 'metal'), ((8, 0), (0, 8), (16, 8), (8, 16))):
        pictures.draw_block(img, (x, y + 4, x + 16, y + 20), kind, 0, 1, False, '')
    buf = io.BytesIO()
    img.save(buf, 'PNG')
    pictures.q.write_file(os.path.dirname(out), os.path.basename(out), buf.getvalue())


if __name__ == '__main__':
    main()
