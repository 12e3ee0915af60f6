"""The looks of symbols and blocks: what a symbol or block entry shows, frame by frame,
on its ground; the shop's items by their entries' words."""
import math

from PIL import ImageDraw

import canvas
import options
import rera_art
import ruzi_art
import roller_art
from blocks import column, cover, mark_colours, strip_frame
from kinds import COLOURS, KINDS
from palette import GRADES, MAGENTA, lighten, safe, shade
from symbols import ELEMENTS, PLAYER_CAR_COLOUR, TRUCK_COLOUR, draw, emblem, symbol_colours


# the shop's items by the word of their entry
ITEMS = {'badge': 'badge', 'beeper': 'beeper', 'brief': 'briefcase', 'car': 'car', 'card': 'card', 'dupli': 'copies',
         'glasses': 'glasses', 'saifu': 'purse', 'tripli': 'triple', 'wallet': 'wallet'}
# colours of things that have their own
OWN_COLOURS = {'cheese': (250, 200, 60), 'coin': (240, 190, 50), 'gem': (80, 200, 230), 'crown': (250, 200, 60),
               'heart': (230, 60, 90), 'chest': (150, 90, 40), 'badge': (240, 190, 60), 'medal': (240, 190, 60),
               'star': (255, 220, 70), 'sparkle': (255, 250, 200), 'burst': (255, 200, 80), 'ring': (255, 240, 160),
               'leaf': (110, 190, 70), 'tree': (60, 150, 70), 'sun': (250, 180, 50), 'cloud': (250, 252, 255),
               'car': (220, 60, 50), 'car_back': (220, 60, 50), 'player_car': PLAYER_CAR_COLOUR, 'truck_back': TRUCK_COLOUR,
               'bed': (120, 160, 230), 'pillow': (250, 240, 250),
               'rock': (130, 100, 80), 'spring': (180, 180, 190), 'cannon': (90, 90, 100), 'target': (220, 50, 50),
               'cross': (230, 50, 50), 'check': (70, 200, 90), 'question': (255, 230, 90), 'lock': (200, 170, 60),
               'disk': (70, 110, 200), 'console': (200, 60, 60), 'gamepad': (120, 120, 130), 'book': (150, 50, 60),
               'scroll': (160, 110, 60), 'framed': (200, 160, 60), 'slides': (90, 160, 220), 'cartridge': (80, 170, 90),
               'stamp': (220, 40, 40), 'vase': (70, 130, 200), 'lamp': (230, 180, 60), 'key': (230, 190, 60),
               'bell': (230, 190, 60), 'sword': (160, 60, 40), 'note': (90, 60, 160), 'brush': (220, 80, 60),
               'mountain': (110, 130, 150), 'table': (150, 100, 60), 'grass': (90, 170, 60), 'beeper': (90, 100, 120),
               'briefcase': (130, 80, 40), 'card': (60, 140, 220), 'wallet': (120, 70, 40), 'purse': (220, 90, 120),
               'glasses': (60, 60, 70), 'copies': (120, 200, 240), 'triple': (120, 240, 200), 'hourglass': (240, 200, 90),
               'exclaim': (250, 80, 60), 'flag': (230, 60, 60), 'finish': (240, 240, 240), 'obstacle': (150, 150, 160),
               'bubble_pointer': (250, 250, 250), 'infinity': (250, 220, 90), 'keyboard': (220, 220, 228)}


def symbol_look(ctx):
    c = ctx.colours
    name = ctx.get('symbol')
    kind = ctx.get('kind')
    if kind is None and ctx.get('index') is not None and 'element_kind_mark' in ctx.row.path:
        kind = KINDS[int(ctx.get('index'))]
    if name is None and ctx.get('item'):
        name = ITEMS[ctx.get('item')]
    if name is None and kind is not None:
        name = kind
    if name is None and ctx.get('grades'):
        name = 'grades'
    if name is None and 'stats_top_bar_elements' in ctx.row.path:
        name = 'labels'
    if name is None:
        raise SystemExit('%s: symbol look without a symbol' % ctx.row.path)
    if name in options.SYMBOLS:
        options.SYMBOLS[name](ctx)
        return
    if name in rera_art.SYMBOLS:
        rera_art.SYMBOLS[name](ctx)
        return
    if name in ruzi_art.SYMBOLS:
        ruzi_art.SYMBOLS[name](ctx)
        return
    if name in roller_art.SYMBOLS:
        roller_art.SYMBOLS[name](ctx)
        return
    main = COLOURS.get(kind or '', None) if kind != 'time' else (240, 200, 90)
    if ctx.get('game'):
        main = {'ruzi_s_treasure': (200, 160, 50), 'diviroz_roller': (80, 170, 80), 'didero_zoviza': (220, 80, 50),
                'don_t_mark': (150, 80, 200), 'zadirode_rore': (80, 120, 220), 'rera_to_the_sky': (120, 190, 240)}[ctx.get('game')]
    main = main or OWN_COLOURS.get(name) or c['accent']
    col = symbol_colours(main)
    if kind in KINDS and name == kind:
        col = symbol_colours(main, shade(main, 0.4), lighten(main, 0.6))
    ground = ctx.get('ground', 'key' if ctx.keyed else 'panel')
    motion = ctx.get('motion', 'none')
    direction = ctx.get('direction', 'right')
    direction = {'l': 'left', 'r': 'right', 'back': 'up', 'front': 'down'}.get(direction, direction)
    d = ImageDraw.Draw(ctx.img)
    for i, box in enumerate(ctx.boxes):
        if ctx.get('piece'):
            # a sheet whose screen takes one piece of it: the symbol is drawn only there
            px, py, pw, ph = (int(v) for v in ctx.get('piece').split(','))
            box = (px, py, px + pw, py + ph)
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        if ground == 'panel' or (not ctx.keyed and ground == 'key'):
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(c['panel']))
            if w >= 10 and h >= 10:
                d.rectangle([x0, y0, x1 - 1, y1 - 1], outline=safe(shade(c['panel'], 0.6)))
        elif ground == 'tab':
            d.polygon([(x0, y1 - 1), (x0 + 3, y0), (x1 - 4, y0), (x1 - 1, y1 - 1)], fill=safe(c['panel']),
                      outline=safe(c['edge']))
        elif ground == 'bubble':
            d.ellipse([x0, y0, x1 - 1, y1 - 6], fill=safe((250, 250, 250)), outline=safe(c['edge']))
            d.polygon([(x0 + w // 3, y1 - 8), (x0 + w // 2, y1 - 1), (x0 + w // 2 + 2, y1 - 8)], fill=safe((250, 250, 250)))
        if name == 'board_cursor':
            board_cursor(ctx.img, box)
            continue
        if name == 'press_plate':
            press_plate(ctx.img, box, symbol_colours(COLOURS['metal']))
            continue
        if name == 'press_head':
            t = canvas.phase(i, ctx.n)
            press_head(ctx.img, box, symbol_colours(COLOURS['metal']), t if motion == 'rise' else 1 - t)
            continue
        if name == 'emblem':
            emblem(ctx.img, box, 360.0 * i / ctx.n if motion == 'spin' else 0.0)
            continue
        if name == 'turn' and motion == 'spin':
            # drawn at each angle rather than turned as a picture, so the arc stays whole
            sense = -1 if direction == 'left' else 1
            turning_arrow(ctx.img, box, col, sense * 360.0 * i / ctx.n, sense)
            continue
        if name == 'slices':
            slice_tile(ctx.img, box, c)
            continue
        if name == 'element_row':
            # the eight elements come in one after the other along the top of the frame
            shown = max(1, -(-len(KINDS) * (i + 1) // ctx.n))
            step = (w - 4) // len(KINDS)
            for k in range(shown):
                kind_k = KINDS[k]
                grow = 1.0 if k < shown - 1 or i == ctx.n - 1 else 0.6
                size = int((step - 1) * grow)
                bx = x0 + 2 + k * step + (step - size) // 2
                draw(ctx.img, (bx, y0 + 2 + (step - size) // 2, bx + size, y0 + 2 + (step + size) // 2), kind_k,
                     symbol_colours(COLOURS[kind_k], shade(COLOURS[kind_k], 0.4), lighten(COLOURS[kind_k], 0.6)))
            d.line([x0 + 2, y0 + step + 4, x0 + 2 + (w - 4) * shown // len(KINDS), y0 + step + 4],
                   fill=safe(c['accent']))
            continue
        if name == 'stripe':
            t = canvas.phase(i, ctx.n)
            d.rectangle([x0, y0 + h // 3, x0 + int(w * t), y1 - h // 3], fill=safe(c['accent']))
            d.rectangle([x0, y0 + h // 3 + 3, x0 + int(w * t), y1 - h // 3 - 3], fill=safe(lighten(c['accent'], 0.5)))
            continue
        if name == 'grades':
            grades = ctx.get('grades').split(',')
            grade_box(ctx.img, box, grades[i * len(grades) // ctx.n], GRADES[grades[i * len(grades) // ctx.n]])
            continue
        if name == 'labels':
            word = ctx.row.get('labels').split(',')[i]
            if word in ELEMENTS:
                draw(ctx.img, (x0 + (w - h) // 2 + 2, y0 + 2, x0 + (w + h) // 2 - 2, y1 - 2), word,
                     mark_colours(word) if word != 'time' else symbol_colours((240, 200, 90)))
            continue
        inset = 0 if min(w, h) < 12 else max(1, min(w, h) // 10)
        pair = ctx.get('style') == 'pair'
        frames = [(box, i, ctx.n)] if not pair else [((x0, y0, x0 + w // 2, y1), 0, 1), ((x0 + w // 2, y0, x1, y1), 1, 1)]
        for fb, fi, fn in frames:
            fw, fh = fb[2] - fb[0], fb[3] - fb[1]
            part = canvas.scratch(fw, fh)
            dirn = direction
            if direction == 'pair':
                # two arrows pointing apart, at the very ends, clear of the words of the
                # plate they stand on
                tip = max(5, fh * 3 // 4)
                draw(part, (0, 0, tip, fh), name, col, 'left')
                draw(part, (fw - tip, 0, fw, fh), name, col, 'right')
            else:
                draw(part, (0, 0, fw, fh), name, col, dirn, inset)
                if ctx.get('style') == 'plus':
                    draw(part, (fw // 2, 0, fw, fh // 2), 'sparkle', symbol_colours((255, 255, 255)))
            if pair and fi == 1:
                # the cleared half: the object taken, a faint outline and a tick
                part = canvas.lit(part, -0.6)
                draw(part, (fw // 3, fh // 3, fw, fh), 'check', symbol_colours((90, 220, 100)))
            scale, dx, dy, angle, light = canvas.pose(motion, fi, fn)
            if motion == 'bob' and direction in ('left', 'right'):
                dx, dy = (dy if direction == 'left' else -dy), 0.0
            canvas.place(ctx.img, fb, canvas.lit(part, light), scale, dx, dy, angle)


# The small marks of the grades, drawn pixel by pixel into a 5 x 7 gap: a tick, a padlock
# and a pointer to the next.
GRADE_MARKS = {
    'solved': ['.....', '....#', '...##', '#.##.', '###..', '.#...', '.....'],
    'locked': ['.###.', '#...#', '#...#', '#####', '##.##', '#####', '.....'],
    'next': ['#....', '##...', '###..', '####.', '###..', '##...', '#....'],
}


def grade_box(img, box, grade, colours):
    """A stage's box in the grid as its grade shows it: the box, its frame and, between
    the letter and the number the screen draws at its left and right, the grade's mark."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(colours['fill']), outline=safe(colours['edge']))
    mark = GRADE_MARKS[grade]
    mx, my = x0 + (x1 - x0 - 5) // 2, y0 + (y1 - y0 - len(mark)) // 2
    for j, line in enumerate(mark):
        for k, cell in enumerate(line):
            if cell == '#':
                d.point((mx + k, my + j), fill=safe(colours['ink']))


def turning_arrow(img, box, c, angle, sense):
    """Three quarters of a ring with a head at its leading end, turned by angle degrees;
    sense 1 turns clockwise, -1 the other way."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    s = min(x1 - x0, y1 - y0)
    cx, cy = x0 + (x1 - x0 - 1) / 2, y0 + (y1 - y0 - 1) / 2
    r = s * 0.32
    start = angle if sense > 0 else angle - 270
    # the dark ring a pixel wider on both sides of the light one
    band = max(1, int(s * 0.12))
    for grow, width, colour in ((1, band + 2, c['dark']), (0, band, c['main'])):
        ro = r + band / 2 + grow
        d.arc([cx - ro, cy - ro, cx + ro, cy + ro], start, start + 270, fill=safe(colour), width=width)
    # the head at the end the ring turns toward
    a = math.radians(angle + 270 if sense > 0 else angle - 270)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a) * sense, math.cos(a) * sense
    nx, ny = math.cos(a), math.sin(a)
    k = s * 0.22
    head = [(hx + tx * k, hy + ty * k), (hx + nx * k, hy + ny * k), (hx - nx * k, hy - ny * k)]
    d.polygon(head, fill=safe(c['main']), outline=safe(c['dark']))


def slice_tile(img, box, c):
    """A quarter of the covering slices: dark bands with slanted ends; the magenta between
    them stays see-through in the transition."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w = x1 - x0
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
    band = 12
    for k, y in enumerate(range(y0, y1, band)):
        reach = x0 + w * (0.35 + 0.6 * ((k * 7) % 10) / 10)
        col = (20 + 6 * (k % 3), 22 + 6 * (k % 3), 40 + 8 * (k % 3))
        d.polygon([(x0, y), (reach, y), (reach - band, y + band - 1), (x0, y + band - 1)], fill=col)
        d.line([(reach, y), (reach - band, y + band - 1)], fill=safe(c['accent']))


def press_plate(img, box, c):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(c['dark']))
    d.rectangle([x0 + 1, y0 + 1, x1 - 2, y1 - 2], fill=safe(c['main']))
    d.line([x0 + 1, y0 + 1, x1 - 2, y0 + 1], fill=safe(c['light']))
    for x in range(x0 + 6, x1 - 2, 16):
        d.rectangle([x, (y0 + y1) // 2 - 1, x + 1, (y0 + y1) // 2], fill=safe(c['dark']))


def press_head(img, box, c, t):
    """The press's lower edge: a plate with a row of teeth that shine as it moves."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rectangle([x0, y0, x1 - 1, y0 + 9], fill=safe(c['main']), outline=safe(c['dark']))
    d.line([x0 + 1, y0 + 1, x1 - 2, y0 + 1], fill=safe(lighten(c['light'], t * 0.5)))
    for x in range(x0, x1, 8):
        d.polygon([(x, y0 + 10), (x + 7, y0 + 10), (x + 3, y1 - 1)], fill=safe(shade(c['main'], 0.8)),
                  outline=safe(c['dark']))


def board_cursor(img, box):
    """The cursor's diamond: its corners on the centres of the four blocks a turn moves.

    The board draws the picture 2 pixels up and left of the left block's corner, so that
    block's centre is at (10, 18), the middle column's two at (26, 10) and (26, 26), and the
    right block's at (42, 18)."""
    d = ImageDraw.Draw(img)
    x0, y0 = box[0], box[1]
    corners = [(x0 + 10, y0 + 18), (x0 + 26, y0 + 10), (x0 + 42, y0 + 18), (x0 + 26, y0 + 26)]
    cx, cy = x0 + 26, y0 + 18

    def ring(grow, col):
        pts = []
        for x, y in corners:
            dx = 0 if x == cx else (grow * 2 if x > cx else -grow * 2)
            dy = 0 if y == cy else (grow if y > cy else -grow)
            pts.append((x + dx, y + dy))
        d.polygon(pts, outline=col)

    for grow, col in ((2, (40, 30, 0)), (1, (255, 210, 40)), (0, (255, 255, 255)), (-1, (40, 30, 0))):
        ring(grow, col)
    # A dot on each centre, where the turn's four blocks meet the frame.
    for x, y in corners:
        d.rectangle([x - 1, y - 1, x + 1, y + 1], fill=(255, 255, 255), outline=(40, 30, 0))


def block_look(ctx):
    kind, motion = ctx.get('kind'), ctx.get('motion', 'idle')
    for i, box in enumerate(ctx.boxes):
        if motion == 'column':
            column(ctx.img, box)
        elif motion == 'cover':
            cover(ctx.img, box, canvas.phase(i, ctx.n))
        else:
            strip_frame(ctx.img, box, kind, motion, i, ctx.n, ctx.keyed)
