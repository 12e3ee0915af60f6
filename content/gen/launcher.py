#!/usr/bin/python3
"""The configuration launcher's pictures: the banner of the main window, the key maps of
both players, the gamepad and mouse of the keys window, the animated version-link badge
and the window icon. Each is written as a PNG into OUTDIR and built into the launcher as
the bytes of HEADER.

usage: launcher.py OUTDIR HEADER
"""
import io
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import blocks

FONT_DIR = '/usr/share/fonts/truetype/dejavu'
BACKGROUND = (236, 236, 236)   # the light panel behind the key maps and the gamepad
PLAYER1 = (36, 92, 206)         # blue keys, marked "1P"
PLAYER2 = (214, 104, 20)        # orange keys, marked "2P"
SPARE = (150, 176, 226)         # keys that stand in for player 1's arrows
PLAIN = (250, 250, 250)
INK = (40, 40, 48)


def font(size, bold=False):
    name = 'DejaVuSans-Bold.ttf' if bold else 'DejaVuSans.ttf'
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def square(img, x, y, size, gap):
    """The four blocks the cursor turns, drawn as the game's blocks: fire and water above,
    wood and metal below."""
    for kind, (col, row) in zip(('fire', 'water', 'wood', 'metal'), ((0, 0), (1, 0), (0, 1), (1, 1))):
        bx, by = x + col * (size + gap), y + row * (size + gap)
        blocks.tile(img, (bx, by, bx + size, by + size), kind)


def centred(d, box, text, fnt, colour):
    x0, y0, x1, y1 = box
    l, t, r, b = d.textbbox((0, 0), text, font=fnt)
    d.text((x0 + (x1 - x0 - (r - l)) // 2 - l, y0 + (y1 - y0 - (b - t)) // 2 - t), text, font=fnt, fill=colour)


def banner():
    w, h = 520, 96
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        f = y / (h - 1)
        d.line([0, y, w, y], fill=(int(22 + 30 * f), int(30 + 40 * f), int(70 + 60 * f)))
    square(img, 18, 14, 32, 4)
    title = font(34, True)
    d.text((104, 10), 'Quillon', font=title, fill=(0, 0, 0))
    d.text((102, 8), 'Quillon', font=title, fill=(255, 236, 160))
    d.text((104, 54), 'Tileduel', font=font(18, True), fill=(200, 220, 255))
    d.text((w - 16, h - 14), 'Configuration', font=font(16), fill=(235, 235, 245), anchor='rs')
    return img


def key(d, box, text, colour, size=9):
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0, y0 + 2, x1, y1], radius=3, fill=(120, 120, 128))
    d.rounded_rectangle([x0, y0, x1, y1 - 2], radius=3, fill=colour, outline=(90, 90, 100))
    ink = PLAIN if colour in (PLAYER1, PLAYER2) else INK
    if text in ('up', 'down', 'left', 'right'):
        cx, cy = (x0 + x1) // 2, (y0 + y1 - 2) // 2
        pts = {'up': [(cx, cy - 4), (cx + 4, cy + 3), (cx - 4, cy + 3)],
               'down': [(cx, cy + 4), (cx + 4, cy - 3), (cx - 4, cy - 3)],
               'left': [(cx - 4, cy), (cx + 3, cy - 4), (cx + 3, cy + 4)],
               'right': [(cx + 4, cy), (cx - 3, cy - 4), (cx - 3, cy + 4)]}[text]
        d.polygon(pts, fill=ink)
    else:
        centred(d, (x0, y0, x1, y1 - 2), text, font(size, True), ink)


def badge(d, x, y, text, colour):
    d.rounded_rectangle([x, y, x + 30, y + 18], radius=4, fill=colour)
    centred(d, (x, y, x + 30, y + 18), text, font(11, True), PLAIN)


def keys_player1():
    img = Image.new('RGB', (285, 84), BACKGROUND)
    d = ImageDraw.Draw(img)
    u = 22
    key(d, (4, 6, 4 + u, 6 + u), 'Q', PLAYER1)
    key(d, (4 + u + 2, 6, 4 + 2 * u + 2, 6 + u), 'W', PLAYER1)
    key(d, (10, 32, 10 + u, 32 + u), 'A', PLAYER1)
    key(d, (10 + u + 2, 32, 10 + 2 * u + 2, 32 + u), 'S', PLAYER1)
    key(d, (4, 58, 56, 58 + u), 'Shift', PLAYER1)
    key(d, (64, 32, 112, 32 + u), 'Enter', PLAYER1)
    # the letter keys that may replace the arrows
    key(d, (146, 6, 146 + u, 6 + u), 'U', SPARE)
    key(d, (122, 32, 122 + u, 32 + u), 'H', SPARE)
    key(d, (146, 32, 146 + u, 32 + u), 'J', SPARE)
    key(d, (170, 32, 170 + u, 32 + u), 'K', SPARE)
    key(d, (232, 32, 232 + u, 32 + u), 'up', PLAYER1)
    key(d, (208, 58, 208 + u, 58 + u), 'left', PLAYER1)
    key(d, (232, 58, 232 + u, 58 + u), 'down', PLAYER1)
    key(d, (256, 58, 256 + u, 58 + u), 'right', PLAYER1)
    badge(d, 250, 4, '1P', PLAYER1)
    return img


def keys_player2():
    img = Image.new('RGB', (285, 84), BACKGROUND)
    d = ImageDraw.Draw(img)
    u = 22
    key(d, (4, 6, 36, 6 + u), 'Ins', PLAYER2)
    key(d, (40, 6, 72, 6 + u), 'Home', PLAYER2, 8)
    key(d, (4, 32, 36, 32 + u), 'Del', PLAYER2)
    key(d, (40, 32, 72, 32 + u), 'End', PLAYER2)
    key(d, (86, 32, 142, 32 + u), 'Shift', PLAYER2)
    key(d, (86, 58, 142, 58 + u), 'Ctrl', PLAYER2)
    # the number pad: 8, 4, 5 and 6 move
    for col, row, text in ((0, 0, '7'), (1, 0, '8'), (2, 0, '9'), (0, 1, '4'), (1, 1, '5'), (2, 1, '6'),
                           (0, 2, '1'), (1, 2, '2'), (2, 2, '3')):
        x, y = 190 + col * (u + 2), 6 + row * (u + 4)
        key(d, (x, y, x + u, y + u), text, PLAYER2 if text in '8456' else PLAIN)
    badge(d, 151, 4, '2P', PLAYER2)
    return img


def pad_and_mouse():
    img = Image.new('RGB', (90, 112), BACKGROUND)
    d = ImageDraw.Draw(img)
    # gamepad: body, direction cross, four buttons
    d.rounded_rectangle([4, 6, 86, 46], radius=16, fill=(70, 74, 86))
    d.rectangle([18, 22, 32, 28], fill=(20, 20, 24))
    d.rectangle([22, 18, 28, 32], fill=(20, 20, 24))
    for (bx, by), c in zip(((66, 16), (74, 24), (58, 24), (66, 32)),
                           ((220, 56, 40), (40, 100, 220), (50, 160, 60), (240, 200, 60))):
        d.ellipse([bx - 4, by - 4, bx + 4, by + 4], fill=c)
    d.rectangle([40, 26, 48, 29], fill=(150, 156, 170))
    # mouse: body, two buttons and the wheel
    d.rounded_rectangle([26, 56, 64, 108], radius=16, fill=(230, 230, 236), outline=(90, 90, 100))
    d.line([45, 56, 45, 78], fill=(90, 90, 100))
    d.line([26, 78, 64, 78], fill=(90, 90, 100))
    d.rounded_rectangle([42, 62, 48, 72], radius=3, fill=(70, 74, 86))
    return img


def version_link():
    """Eight 11x11 frames side by side: a blue info badge that glows up and down, on a
    transparent ground."""
    frames = 8
    img = Image.new('RGBA', (11 * frames, 11), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(frames):
        x = 11 * i
        glow = (4 - abs(i - 4)) / 4
        d.ellipse([x, 0, x + 10, 10], fill=(int(36 + 70 * glow), int(92 + 70 * glow), int(206 + 49 * glow)))
        d.point((x + 5, 2), fill=PLAIN)
        d.line([x + 5, 4, x + 5, 8], fill=PLAIN)
        d.point((x + 4, 4), fill=PLAIN)
    return img


def icon():
    img = Image.new('RGB', (32, 32), (24, 24, 40))
    square(img, 0, 0, 15, 2)
    return img


PICTURES = (('banner', banner), ('keys_player1', keys_player1), ('keys_player2', keys_player2),
            ('pad_and_mouse', pad_and_mouse), ('version_link', version_link), ('icon', icon))


def main():
    outdir, header = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    lines = ['// Made by content/gen/launcher.py: the launcher\'s pictures as PNG bytes.', '#pragma once', '']
    for name, make in PICTURES:
        buf = io.BytesIO()
        make().save(buf, 'PNG', optimize=True)
        data = buf.getvalue()
        with open(os.path.join(outdir, name + '.png'), 'wb') as f:
            f.write(data)
        lines.append('const unsigned char LAUNCHER_PNG_%s[] = {' % name.upper())
        for i in range(0, len(data), 16):
            lines.append('  ' + ', '.join('0x%02x' % b for b in data[i:i + 16]) + ',')
        lines.append('};')
    tmp = header + '.tmp'
    with open(tmp, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    os.replace(tmp, header)


if __name__ == '__main__':
    main()
