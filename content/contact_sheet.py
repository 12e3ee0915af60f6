#!/usr/bin/python3
"""Lays the generated pictures out on contact sheets, to look at the whole set by hand.

usage: contact_sheet.py [--files DIR] [--match TEXT] [--per-sheet N] OUT_PREFIX
Reads content/manifest.tsv, takes each picture from DIR (default build/content/files)
and writes OUT_PREFIX-1.png, OUT_PREFIX-2.png, ...: each picture scaled down to fit a
cell, magenta shown as a grey checker so the keyed parts stand out, its path below.
"""
import argparse
import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, 'gen'))
import qlncontent as q  # noqa: E402

CELL_W, CELL_H, CAPTION = 168, 132, 12
COLUMNS = 8


def checker(size):
    w, h = size
    img = Image.new('RGB', size, (96, 96, 96))
    for y in range(0, h, 4):
        for x in range((y // 4 % 2) * 4, w, 8):
            img.paste((160, 160, 160), (x, y, x + 4, y + 4))
    return img


def cell_of(path, name):
    img = Image.open(path)
    keyed = None
    if img.mode == 'P':
        rgb = img.convert('RGB')
    else:
        rgb = img.convert('RGB')
    mask = Image.eval(rgb.split()[1], lambda v: 0)
    # magenta pixels become the checker
    px = rgb.load()
    m = mask.load()
    for y in range(rgb.size[1]):
        for x in range(rgb.size[0]):
            if px[x, y] == q.MAGENTA:
                m[x, y] = 255
    keyed = checker(rgb.size)
    rgb.paste(keyed, (0, 0), mask)
    scale = min(1.0, (CELL_W - 8) / rgb.size[0], (CELL_H - CAPTION - 8) / rgb.size[1])
    if scale < 1.0:
        rgb = rgb.resize((max(1, int(rgb.size[0] * scale)), max(1, int(rgb.size[1] * scale))), Image.NEAREST)
    cell = Image.new('RGB', (CELL_W, CELL_H), (24, 24, 32))
    cell.paste(rgb, ((CELL_W - rgb.size[0]) // 2, (CELL_H - CAPTION - rgb.size[1]) // 2))
    f = q.font('5x7')
    text = name[-(CELL_W // f.width):]
    x = 2
    for ch in text:
        cell.paste((220, 220, 220), (x, CELL_H - CAPTION + 2), f.mask(ch))
        x += f.width
    return cell


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--files', default=os.path.join(HERE, '..', 'build', 'content', 'files'))
    ap.add_argument('--manifest', default=os.path.join(HERE, 'manifest.tsv'))
    ap.add_argument('--match', default='')
    ap.add_argument('--per-sheet', type=int, default=96)
    ap.add_argument('out')
    a = ap.parse_args()
    rows = [r for r in q.read_rows(a.manifest)
            if r.path.endswith('.png') and a.match in r.path]
    sheets = [rows[i:i + a.per_sheet] for i in range(0, len(rows), a.per_sheet)]
    for n, chunk in enumerate(sheets, 1):
        lines = (len(chunk) + COLUMNS - 1) // COLUMNS
        sheet = Image.new('RGB', (COLUMNS * CELL_W, lines * CELL_H), (0, 0, 0))
        for i, r in enumerate(chunk):
            p = os.path.join(a.files, r.path)
            if not os.path.exists(p):
                continue
            sheet.paste(cell_of(p, r.path), ((i % COLUMNS) * CELL_W, (i // COLUMNS) * CELL_H))
        out = '%s-%d.png' % (a.out, n)
        sheet.save(out)
        print(out)


if __name__ == '__main__':
    main()
