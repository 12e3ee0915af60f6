"""The world map's two pictures, drawn over the cells of its compiled grids: the eight
worlds as regions of their own ground, the home cell, the places and the stages, and the
paths between them. The base picture shows only the paths that are always open; the
opened-path picture shows every path, so the two differ only on gated cells, which the
game draws from the second once their gate is open.
"""
import math
import zlib

from PIL import ImageDraw

CELL = 16
# the compiled map's cell listing, handed over before the pictures are drawn
LISTING = None

# ground, detail, path, path edge, marker of each world A to H
WORLD_LOOKS = [
    ((96, 168, 80), (132, 204, 104), (232, 208, 150), (160, 130, 80), (250, 230, 90)),    # meadow
    ((112, 50, 34), (236, 118, 40), (196, 176, 156), (90, 64, 52), (255, 150, 40)),       # volcano
    ((46, 110, 180), (128, 184, 232), (176, 124, 72), (110, 70, 40), (120, 230, 255)),    # sea
    ((40, 104, 52), (24, 70, 32), (184, 142, 92), (110, 80, 50), (210, 250, 120)),        # forest
    ((104, 110, 126), (70, 76, 94), (206, 206, 216), (130, 130, 146), (120, 220, 255)),   # city
    ((172, 116, 60), (138, 88, 44), (236, 206, 152), (150, 110, 60), (255, 190, 80)),     # canyon
    ((150, 200, 240), (246, 250, 255), (250, 250, 255), (150, 170, 210), (255, 250, 160)),  # sky
    ((44, 26, 70), (200, 170, 250), (150, 110, 220), (90, 60, 150), (220, 140, 255)),     # void
]
# the element of each world's element stage x05, from world 2
ELEMENTS = {2: (240, 80, 40), 3: (60, 150, 240), 4: (70, 180, 70), 5: (190, 196, 210), 6: (180, 120, 60),
            7: (200, 240, 240), 8: (140, 80, 200)}


def read_listing(text):
    """(width, height, nodes {name: (x, y)}, cells {(x, y): (walk, gate, gate2)})"""
    w = h = 0
    nodes, cells = {}, {}
    for line in text.splitlines():
        f = line.split()
        if not f:
            continue
        if f[0] == 'size':
            w, h = int(f[1]), int(f[2])
        elif f[0] == 'node':
            nodes[f[1]] = (int(f[2]), int(f[3]))
        elif f[0] == 'cell':
            cells[(int(f[1]), int(f[2]))] = tuple(int(v) for v in f[3:6])
    return w, h, nodes, cells


def worlds_of(w, h, nodes):
    """The world (0 to 7) each cell belongs to: that of the nearest stage."""
    stages = [(x, y, int(name) // 100 - 1) for name, (x, y) in nodes.items() if name.isdigit()]
    out = {}
    for cx in range(w):
        for cy in range(h):
            out[(cx, cy)] = min(stages, key=lambda s: ((s[0] - cx) ** 2 + (s[1] - cy) ** 2, s[2]))[2]
    return out


def noise(x, y, k=0):
    return zlib.crc32(('%d,%d,%d' % (x, y, k)).encode()) / 0xFFFFFFFF


def ground_cell(d, cx, cy, world):
    g, detail = WORLD_LOOKS[world][0], WORLD_LOOKS[world][1]
    x, y = cx * CELL, cy * CELL
    d.rectangle([x, y, x + CELL - 1, y + CELL - 1], fill=g)
    r = noise(cx, cy)
    if world == 0:  # grass tufts and a flower now and then
        for k in range(3):
            px, py = x + 2 + int(noise(cx, cy, k) * 11), y + 3 + int(noise(cx, cy, k + 9) * 10)
            d.line([(px, py + 2), (px + 1, py), (px + 2, py + 2)], fill=detail)
        if r < 0.2:
            d.point([(x + 8, y + 8)], fill=(250, 240, 120))
    elif world == 1:  # cracks of lava in dark rock
        if r < 0.5:
            px = x + 3 + int(noise(cx, cy, 1) * 8)
            d.line([(px, y + 2), (px + 3, y + 7), (px + 1, y + 13)], fill=detail)
    elif world == 2:  # waves
        for k in range(2):
            py = y + 4 + 7 * k + int(noise(cx, cy, k) * 2)
            px = x + 1 + int(noise(cx, cy, k + 5) * 6)
            d.arc([px, py, px + 7, py + 4], 180, 360, fill=detail)
    elif world == 3:  # trees
        if r < 0.7:
            px, py = x + 4 + int(noise(cx, cy, 1) * 5), y + 2 + int(noise(cx, cy, 2) * 4)
            d.rectangle([px + 3, py + 7, px + 4, py + 11], fill=(90, 60, 30))
            d.ellipse([px, py, px + 7, py + 8], fill=detail)
            d.point([(px + 2, py + 2)], fill=(70, 140, 70))
    elif world == 4:  # blocks of houses with lit windows
        if r < 0.6:
            d.rectangle([x + 2, y + 3, x + 12, y + 13], fill=detail)
            for wx in (4, 9):
                for wy in (5, 9):
                    d.point([(x + wx, y + wy)], fill=(250, 230, 120) if noise(cx, cy, wx + wy) < 0.6 else (40, 44, 56))
    elif world == 5:  # layers of rock
        for k in range(2):
            py = y + 4 + 6 * k + int(r * 3)
            d.line([(x, py), (x + CELL - 1, py + (1 if k else 0))], fill=detail)
    elif world == 6:  # clouds
        if r < 0.55:
            px, py = x + 1 + int(noise(cx, cy, 1) * 5), y + 4 + int(noise(cx, cy, 2) * 6)
            d.ellipse([px, py, px + 9, py + 5], fill=detail)
            d.ellipse([px + 3, py - 2, px + 8, py + 3], fill=detail)
    else:  # stars in the dark
        for k in range(2):
            if noise(cx, cy, k) < 0.45:
                d.point([(x + 1 + int(noise(cx, cy, k + 3) * 14), y + 1 + int(noise(cx, cy, k + 6) * 14))], fill=detail)


def borders(d, w, h, worlds):
    """A dark seam where two worlds meet."""
    for cx in range(w):
        for cy in range(h):
            here = worlds[(cx, cy)]
            if cx + 1 < w and worlds[(cx + 1, cy)] != here:
                d.line([((cx + 1) * CELL - 1, cy * CELL), ((cx + 1) * CELL - 1, cy * CELL + CELL - 1)], fill=(20, 20, 30))
            if cy + 1 < h and worlds[(cx, cy + 1)] != here:
                d.line([(cx * CELL, (cy + 1) * CELL - 1), (cx * CELL + CELL - 1, (cy + 1) * CELL - 1)], fill=(20, 20, 30))


def path_cell(d, cx, cy, world, arms):
    """A path across the cell joining the neighbours in arms (dx, dy)."""
    _g, _d, path, edge, _m = WORLD_LOOKS[world]
    x, y = cx * CELL, cy * CELL
    parts = [(4, 4, 11, 11)]
    for dx, dy in arms:
        if dx == 1:
            parts.append((8, 4, 15, 11))
        elif dx == -1:
            parts.append((0, 4, 7, 11))
        elif dy == 1:
            parts.append((4, 8, 11, 15))
        else:
            parts.append((4, 0, 11, 7))
    for x0, y0, x1, y1 in parts:
        d.rectangle([x + x0, y + y0, x + x1, y + y1], fill=edge)
    for x0, y0, x1, y1 in parts:
        d.rectangle([x + x0 + (1 if x0 == 4 else 0), y + y0 + (1 if y0 == 4 else 0),
                     x + x1 - (1 if x1 == 11 else 0), y + y1 - (1 if y1 == 11 else 0)], fill=path)
    if world == 2:  # planks of a bridge over the sea
        for k in range(5, 11, 3):
            if any(dy for _dx, dy in arms):
                d.line([(x + 5, y + k), (x + 10, y + k)], fill=edge)
            else:
                d.line([(x + k, y + 5), (x + k, y + 10)], fill=edge)


def house(d, x, y, roof, wall):
    d.polygon([(x + 2, y + 8), (x + 8, y + 2), (x + 14, y + 8)], fill=roof, outline=(40, 30, 30))
    d.rectangle([x + 4, y + 8, x + 12, y + 14], fill=wall, outline=(40, 30, 30))
    d.rectangle([x + 7, y + 10, x + 9, y + 14], fill=(90, 60, 40))


def place_marker(d, name, cx, cy):
    x, y = cx * CELL, cy * CELL
    dark = (30, 26, 36)
    if name == 'home':
        house(d, x, y, (210, 60, 50), (250, 240, 220))
    elif name == 'shop':  # a stall with a striped awning
        d.rectangle([x + 3, y + 8, x + 13, y + 14], fill=(240, 220, 170), outline=dark)
        for k in range(4):
            d.rectangle([x + 2 + 3 * k, y + 4, x + 4 + 3 * k, y + 7], fill=(220, 50, 60) if k % 2 == 0 else (250, 250, 250))
        d.line([(x + 2, y + 7), (x + 14, y + 7)], fill=dark)
        d.rectangle([x + 7, y + 10, x + 9, y + 12], fill=(60, 160, 70))
    elif name == 'museum':  # a hall of columns
        d.polygon([(x + 2, y + 6), (x + 8, y + 2), (x + 14, y + 6)], fill=(230, 226, 210), outline=dark)
        for k in range(4):
            d.rectangle([x + 3 + 3 * k, y + 7, x + 4 + 3 * k, y + 12], fill=(240, 236, 220))
        d.rectangle([x + 2, y + 13, x + 14, y + 14], fill=(200, 196, 180), outline=dark)
    elif name == 'makingof':  # a clapperboard
        d.rectangle([x + 3, y + 7, x + 13, y + 14], fill=(40, 40, 48), outline=dark)
        d.polygon([(x + 3, y + 6), (x + 12, y + 2), (x + 13, y + 4), (x + 4, y + 7)], fill=(250, 250, 250), outline=dark)
        d.line([(x + 5, y + 10), (x + 11, y + 10)], fill=(250, 250, 250))
    elif name == 'gamecenter':  # a handheld with its screen and buttons
        d.rounded_rectangle([x + 4, y + 2, x + 12, y + 14], radius=2, fill=(120, 200, 220), outline=dark)
        d.rectangle([x + 5, y + 3, x + 11, y + 8], fill=(40, 70, 60))
        d.point([(x + 6, y + 11), (x + 10, y + 11), (x + 9, y + 12)], fill=(220, 40, 60))
    elif name == 'ending':  # a flag on a hill
        d.ellipse([x + 1, y + 10, x + 15, y + 15], fill=(250, 240, 160))
        d.line([(x + 6, y + 2), (x + 6, y + 12)], fill=dark)
        d.polygon([(x + 7, y + 2), (x + 13, y + 4), (x + 7, y + 6)], fill=(240, 60, 160))


def stage_marker(d, stage_id, cx, cy, world):
    x, y = cx * CELL + 8, cy * CELL + 8
    dark = (24, 20, 30)
    accent = WORLD_LOOKS[world][4]
    n = stage_id % 100
    if n == 10 or stage_id == 813:  # a boss: a tower with a pennant
        d.rectangle([x - 5, y - 3, x + 5, y + 6], fill=accent, outline=dark)
        for k in (-5, -1, 3):
            d.rectangle([x + k, y - 6, x + k + 2, y - 3], fill=accent, outline=dark)
        d.rectangle([x - 1, y + 2, x + 1, y + 6], fill=dark)
    elif n == 5 and stage_id > 200:  # an element stage: the element's orb
        d.ellipse([x - 6, y - 6, x + 6, y + 6], fill=(250, 250, 250), outline=dark)
        d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=ELEMENTS[stage_id // 100])
    else:
        d.ellipse([x - 5, y - 5, x + 5, y + 5], fill=accent, outline=dark)
        d.ellipse([x - 2, y - 3, x + 1, y], fill=(255, 255, 255))


def use_listing(text):
    global LISTING
    LISTING = text


def draw(img, opened):
    """The map picture from the cell listing; opened adds every gated path and stop."""
    if LISTING is None:
        raise SystemExit('the world map is drawn from its compiled cells, which were not given')
    w, h, nodes, cells = read_listing(LISTING)
    worlds = worlds_of(w, h, nodes)
    d = ImageDraw.Draw(img)
    for cx in range(w):
        for cy in range(h):
            ground_cell(d, cx, cy, worlds[(cx, cy)])
    borders(d, w, h, worlds)

    def shown(cell):
        c = cells.get(cell)
        return c is not None and (opened or (c[1] == 0 and c[2] == 0))

    for (cx, cy) in sorted(cells):
        if not shown((cx, cy)):
            continue
        # arms reach every path neighbour, shown or not, so an always-open cell looks
        # the same on both pictures (a closed way shows as a stub)
        arms = [(dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) if (cx + dx, cy + dy) in cells]
        path_cell(d, cx, cy, worlds[(cx, cy)], arms)
    for name, (cx, cy) in sorted(nodes.items()):
        if not shown((cx, cy)):
            continue
        if name.isdigit():
            stage_marker(d, int(name), cx, cy, worlds[(cx, cy)])
        else:
            place_marker(d, name, cx, cy)
