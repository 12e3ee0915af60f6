"""The pictures of Ruzi's Treasure: the five rooms seen from above, drawn cell by cell
from the room tables the game plays on, Ruzi's walk, the nineteen objects (each closed
and cleared, side by side), the text window, the choice arrow and the status bar.

The picture named stage05 shows the fourth room's table and stage04 the fifth's: the
game draws room 4 with stage05 and room 5 with stage04.
"""
import os

from PIL import ImageDraw

from palette import MAGENTA, lighten, safe, shade
from source_file import open_source

HERE = os.path.dirname(os.path.abspath(__file__))
ROOMS = os.path.join(HERE, '..', 'minigames', 'ruzi_rooms.txt')
CELL = 16
# which room table each stage picture shows
STAGE_ROOM = {1: 0, 2: 1, 3: 2, 4: 4, 5: 3}

INK = (30, 24, 20)
WHITE = (250, 250, 244)
GOLD = (245, 200, 60)
DARK_GOLD = (170, 120, 30)
WOOD = (150, 90, 40)
DARK_WOOD = (90, 52, 24)
RED = (220, 50, 50)
PINK = (240, 120, 160)
GREEN = (70, 180, 70)
DARK_GREEN = (30, 110, 40)
BLUE = (70, 130, 220)
ICE = (170, 220, 250)
STONE = (150, 150, 160)
DARK_STONE = (90, 90, 104)
ORANGE = (240, 130, 40)
SKIN = (250, 205, 160)
# the text window and the arrow share the window's panel colour
PANEL = (24, 34, 96)
FRAME_LIGHT = (230, 220, 170)
FRAME_DARK = (120, 90, 40)


def read_rooms(path=ROOMS):
    """[(facing, rows)] of the room source, rows as strings of cell digits."""
    rooms = []
    with open_source(path) as f:
        for raw in f:
            words = raw.split('#', 1)[0].split()
            if not words:
                continue
            if words[0] == 'room':
                rooms.append((words[1], []))
            else:
                rooms[-1][1].append(words[0])
    return rooms


# ---- the rooms ----------------------------------------------------------------------

# each room's floor and wall stone, so the five rooms do not look alike
ROOM_COLOURS = [((176, 146, 100), (88, 70, 58)), ((150, 150, 130), (70, 76, 84)), ((170, 120, 90), (92, 56, 48)),
                ((130, 150, 120), (60, 80, 60)), ((190, 160, 90), (100, 70, 40))]


def _cell(rows, c, r):
    if 0 <= r < len(rows) and 0 <= c < len(rows[0]):
        return rows[r][c]
    return '1'


def _floor(d, x, y, colour, c, r):
    d.rectangle([x, y, x + 15, y + 15], fill=safe(colour))
    grout = shade(colour, 0.82)
    # flagstones, every other row shifted by half a stone
    d.line([x, y + 7, x + 15, y + 7], fill=safe(grout))
    d.line([x, y + 15, x + 15, y + 15], fill=safe(grout))
    off = 0 if r % 2 == 0 else 8
    d.line([x + off, y, x + off, y + 6], fill=safe(grout))
    d.line([x + (off + 8) % 16, y + 8, x + (off + 8) % 16, y + 14], fill=safe(grout))
    if (c * 7 + r * 3) % 5 == 0:
        d.point([x + 4, y + 11], fill=safe(lighten(colour, 0.3)))
        d.point([x + 11, y + 3], fill=safe(shade(colour, 0.75)))


def _wall(d, x, y, colour, below_open):
    d.rectangle([x, y, x + 15, y + 15], fill=safe(colour))
    top = lighten(colour, 0.25)
    mortar = shade(colour, 0.7)
    for k in range(4):
        by = y + 4 * k
        d.line([x, by, x + 15, by], fill=safe(mortar))
        off = 0 if k % 2 == 0 else 4
        for bx in range(x + off, x + 16, 8):
            d.line([bx, by, bx, by + 3], fill=safe(mortar))
        d.line([x + 1, by + 1, x + 14, by + 1], fill=safe(top))
    if below_open:
        # the wall's face towards the room, lit from above
        d.rectangle([x, y + 12, x + 15, y + 15], fill=safe(shade(colour, 0.6)))
        d.line([x, y + 12, x + 15, y + 12], fill=safe(lighten(colour, 0.35)))


def _blocked(d, x, y, room):
    """The cell no one walks on: a different thing in each room."""
    if room == 0:
        # a boulder
        d.ellipse([x + 1, y + 3, x + 14, y + 15], fill=safe(DARK_STONE))
        d.ellipse([x + 2, y + 2, x + 13, y + 13], fill=safe(STONE))
        d.arc([x + 4, y + 4, x + 9, y + 9], 180, 270, fill=safe(WHITE))
        d.line([x + 8, y + 8, x + 11, y + 11], fill=safe(DARK_STONE))
    elif room == 1:
        # a broken pillar
        d.rectangle([x + 3, y + 2, x + 12, y + 15], fill=safe(STONE))
        d.rectangle([x + 2, y + 12, x + 13, y + 15], fill=safe(DARK_STONE))
        for px in (x + 5, x + 8, x + 11):
            d.line([px, y + 3, px, y + 11], fill=safe(DARK_STONE))
        d.polygon([(x + 3, y + 2), (x + 7, y + 5), (x + 12, y + 1), (x + 12, y + 2)], fill=safe(shade(STONE, 0.8)))
    elif room == 2:
        # a barrel
        d.ellipse([x + 2, y + 1, x + 13, y + 15], fill=safe(WOOD))
        for by in (y + 4, y + 11):
            d.line([x + 2, by, x + 13, by], fill=safe(DARK_STONE))
        d.line([x + 7, y + 2, x + 7, y + 14], fill=safe(DARK_WOOD))
        d.ellipse([x + 5, y + 1, x + 10, y + 3], fill=safe(lighten(WOOD, 0.3)))
    elif room == 3:
        # a stack of crates
        d.rectangle([x + 1, y + 5, x + 14, y + 15], fill=safe(WOOD), outline=safe(DARK_WOOD))
        d.line([x + 1, y + 5, x + 14, y + 15], fill=safe(DARK_WOOD))
        d.rectangle([x + 4, y + 1, x + 11, y + 6], fill=safe(lighten(WOOD, 0.2)), outline=safe(DARK_WOOD))
    else:
        # a knight's statue on its plinth
        d.rectangle([x + 2, y + 12, x + 13, y + 15], fill=safe(DARK_STONE))
        d.rectangle([x + 5, y + 6, x + 10, y + 12], fill=safe(STONE))
        d.ellipse([x + 5, y + 1, x + 10, y + 6], fill=safe(STONE))
        d.line([x + 12, y + 1, x + 12, y + 12], fill=safe(DARK_STONE))
        d.line([x + 6, y + 3, x + 9, y + 3], fill=safe(DARK_STONE))


def _stairs(d, x, y, facing, colour):
    """Where Ruzi comes in: a stairwell whose steps climb towards the way he looks."""
    d.rectangle([x + 1, y + 1, x + 14, y + 14], fill=safe(shade(colour, 0.3)), outline=safe(shade(colour, 0.5)))
    for k in range(4):
        # the step nearest the room is the lightest, those further down darker
        lit = shade(colour, 0.55 + 0.13 * k)
        edge = lighten(colour, 0.25) if k == 3 else shade(colour, 0.45)
        if facing in ('up', 'down'):
            sy = y + 11 - 3 * k if facing == 'up' else y + 2 + 3 * k
            d.rectangle([x + 2, sy, x + 13, sy + 2], fill=safe(lit))
            ey = sy if facing == 'up' else sy + 2
            d.line([x + 2, ey, x + 13, ey], fill=safe(edge))
        else:
            sx = x + 11 - 3 * k if facing == 'left' else x + 2 + 3 * k
            d.rectangle([sx, y + 2, sx + 2, y + 13], fill=safe(lit))
            ex = sx if facing == 'left' else sx + 2
            d.line([ex, y + 2, ex, y + 13], fill=safe(edge))


def _torch(d, x, y):
    d.rectangle([x + 7, y + 5, x + 8, y + 10], fill=safe(DARK_WOOD))
    d.ellipse([x + 5, y + 1, x + 10, y + 6], fill=safe(ORANGE))
    d.ellipse([x + 6, y + 2, x + 9, y + 5], fill=safe(GOLD))


def room_picture(ctx):
    index = int(ctx.get('index'))
    room = STAGE_ROOM[index]
    facing, rows = read_rooms()[room]
    floor, wall = ROOM_COLOURS[room]
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(shade(wall, 0.5)))
    torches = 0
    for r, line in enumerate(rows):
        for c, cell in enumerate(line):
            x, y = c * CELL, r * CELL
            if cell == '1':
                below = _cell(rows, c, r + 1) != '1'
                _wall(d, x, y, wall, below)
                if below and (c + r + room) % 4 == 0 and torches < 3:
                    _torch(d, x, y)
                    torches += 1
                continue
            _floor(d, x, y, floor, c, r)
            if _cell(rows, c, r - 1) == '1':
                d.rectangle([x, y, x + 15, y + 2], fill=safe(shade(floor, 0.7)))
            if _cell(rows, c - 1, r) == '1':
                d.rectangle([x, y, x + 1, y + 15], fill=safe(shade(floor, 0.8)))
            if cell == '3':
                _blocked(d, x, y, room)
            elif cell == '4':
                _stairs(d, x, y, facing, floor)


# ---- Ruzi ---------------------------------------------------------------------------

HAT = (200, 60, 40)
SHIRT = (190, 160, 50)
TROUSERS = (110, 70, 30)
HAIR = (80, 50, 24)
BOOTS = (60, 40, 24)


def _ruzi(d, x, y, facing, step):
    """Ruzi from above and a little in front, 16 x 16: bandana, hair, shirt, satchel."""
    swing = 1 if step else 0
    # legs: one forward, one back on the second picture
    if facing in ('down', 'up'):
        d.rectangle([x + 5, y + 11, x + 7, y + 14 - swing], fill=safe(TROUSERS))
        d.rectangle([x + 8, y + 11, x + 10, y + 13 + swing], fill=safe(TROUSERS))
        d.rectangle([x + 5, y + 14 - swing, x + 7, y + 15 - swing], fill=safe(BOOTS))
        d.rectangle([x + 8, y + 14 + swing - 1, x + 10, y + 15], fill=safe(BOOTS))
    else:
        back = -1 if facing == 'right' else 1
        d.rectangle([x + 6 - back * swing, y + 11, x + 8 - back * swing, y + 14], fill=safe(TROUSERS))
        d.rectangle([x + 7 + back * swing, y + 11, x + 9 + back * swing, y + 14], fill=safe(shade(TROUSERS, 0.8)))
        d.rectangle([x + 6 - back * swing, y + 14, x + 8 - back * swing, y + 15], fill=safe(BOOTS))
    # body and arms
    d.rectangle([x + 4, y + 7, x + 11, y + 11], fill=safe(SHIRT))
    d.line([x + 4, y + 11, x + 11, y + 11], fill=safe(TROUSERS))
    if facing in ('down', 'up'):
        d.rectangle([x + 3, y + 7 + swing, x + 3, y + 10 + swing], fill=safe(SKIN))
        d.rectangle([x + 12, y + 8 - swing, x + 12, y + 11 - swing], fill=safe(SKIN))
    else:
        ax = x + 7 + (2 if facing == 'right' else -2) * (1 if step else 0)
        d.rectangle([ax, y + 8, ax + 1, y + 10], fill=safe(SKIN))
    # the satchel's strap
    if facing == 'down':
        d.line([x + 4, y + 7, x + 10, y + 11], fill=safe(DARK_WOOD))
    elif facing == 'up':
        d.line([x + 11, y + 7, x + 5, y + 11], fill=safe(DARK_WOOD))
        d.rectangle([x + 4, y + 9, x + 6, y + 11], fill=safe(WOOD))
    # head
    d.ellipse([x + 4, y + 1, x + 11, y + 8], fill=safe(SKIN))
    if facing == 'down':
        d.rectangle([x + 4, y + 1, x + 11, y + 3], fill=safe(HAT))
        d.point([x + 6, y + 5], fill=safe(INK))
        d.point([x + 9, y + 5], fill=safe(INK))
        d.line([x + 7, y + 7, x + 8, y + 7], fill=safe(shade(SKIN, 0.7)))
        d.point([x + 4, y + 4], fill=safe(HAIR))
        d.point([x + 11, y + 4], fill=safe(HAIR))
    elif facing == 'up':
        d.ellipse([x + 4, y + 1, x + 11, y + 8], fill=safe(HAIR))
        d.rectangle([x + 4, y + 1, x + 11, y + 3], fill=safe(HAT))
        d.line([x + 7, y + 4, x + 6, y + 7], fill=safe(HAT))
        d.line([x + 8, y + 4, x + 9, y + 7], fill=safe(HAT))
    else:
        ahead = 1 if facing == 'right' else -1
        d.ellipse([x + 4, y + 1, x + 11, y + 8], fill=safe(HAIR))
        fx0 = x + 7 if ahead > 0 else x + 4
        d.ellipse([fx0, y + 2, fx0 + 4, y + 8], fill=safe(SKIN))
        d.rectangle([x + 4, y + 1, x + 11, y + 3], fill=safe(HAT))
        # the bandana's knot flutters behind
        kx = x + 3 if ahead > 0 else x + 12
        d.line([kx, y + 2, kx - ahead, y + 4 + swing], fill=safe(HAT))
        d.point([x + 9 if ahead > 0 else x + 6, y + 5], fill=safe(INK))


def walk_sheet(ctx):
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    for row, facing in enumerate(('down', 'up', 'right', 'left')):
        for picture in range(2):
            _ruzi(d, picture * CELL, row * CELL, facing, picture == 1)


# ---- the objects --------------------------------------------------------------------

def _sparkle(d, x, y, colour=GOLD):
    d.line([x - 2, y, x + 2, y], fill=safe(colour))
    d.line([x, y - 2, x, y + 2], fill=safe(colour))
    d.point([x, y], fill=safe(WHITE))


def _chest(d, x, y, cleared):
    d.rectangle([x + 1, y + 7, x + 14, y + 15], fill=safe(WOOD), outline=safe(DARK_WOOD))
    d.line([x + 1, y + 11, x + 14, y + 11], fill=safe(GOLD))
    if cleared:
        # the lid thrown back, the gold inside shining
        d.rectangle([x + 1, y + 1, x + 14, y + 5], fill=safe(DARK_WOOD), outline=safe(INK))
        d.rectangle([x + 2, y + 6, x + 13, y + 8], fill=safe(GOLD))
        for cx in (x + 4, x + 8, x + 11):
            d.ellipse([cx - 1, y + 5, cx + 1, y + 7], fill=safe(lighten(GOLD, 0.5)))
        _sparkle(d, x + 3, y + 3, WHITE)
        _sparkle(d, x + 12, y + 2, WHITE)
    else:
        d.pieslice([x + 1, y + 2, x + 14, y + 13], 180, 360, fill=safe(lighten(WOOD, 0.15)), outline=safe(DARK_WOOD))
        d.line([x + 1, y + 7, x + 14, y + 7], fill=safe(DARK_WOOD))
        d.rectangle([x + 6, y + 6, x + 9, y + 10], fill=safe(GOLD), outline=safe(DARK_GOLD))
        d.point([x + 7, y + 8], fill=safe(INK))
    for bx in (x + 3, x + 12):
        d.line([bx, y + 7, bx, y + 15], fill=safe(GOLD))


def _pot(d, x, y, cleared):
    if cleared:
        d.ellipse([x + 1, y + 12, x + 14, y + 15], fill=safe(ICE))
        d.pieslice([x + 2, y + 3, x + 13, y + 15], 0, 180, fill=safe((60, 70, 90)))
        d.rectangle([x + 2, y + 6, x + 13, y + 9], fill=safe((60, 70, 90)))
        d.line([x + 2, y + 6, x + 13, y + 6], fill=safe(ICE))
        d.line([x + 4, y + 6, x + 4, y + 8], fill=safe(WHITE))
        d.line([x + 9, y + 6, x + 9, y + 9], fill=safe(WHITE))
        _sparkle(d, x + 7, y + 2, ICE)
        return
    # flames under the pot
    for fx in (x + 3, x + 7, x + 11):
        d.polygon([(fx - 2, y + 15), (fx, y + 10), (fx + 2, y + 15)], fill=safe(ORANGE))
        d.polygon([(fx - 1, y + 15), (fx, y + 12), (fx + 1, y + 15)], fill=safe(GOLD))
    d.pieslice([x + 2, y + 2, x + 13, y + 13], 0, 180, fill=safe((40, 40, 50)))
    d.rectangle([x + 2, y + 5, x + 13, y + 8], fill=safe((40, 40, 50)))
    # boiling over
    d.ellipse([x + 3, y + 3, x + 12, y + 6], fill=safe((200, 110, 60)))
    for sx, sy in ((x + 5, y + 1), (x + 9, y + 0), (x + 12, y + 2)):
        d.ellipse([sx - 1, sy, sx + 1, sy + 2], fill=safe(WHITE))


def _heart(d, x, y, cleared):
    colour = PINK if cleared else shade(PINK, 0.8)
    d.ellipse([x + 1, y + 3, x + 8, y + 10], fill=safe(colour))
    d.ellipse([x + 7, y + 3, x + 14, y + 10], fill=safe(colour))
    d.polygon([(x + 1, y + 7), (x + 14, y + 7), (x + 7, y + 15), (x + 8, y + 15)], fill=safe(colour))
    d.point([x + 5, y + 7], fill=safe(INK))
    d.point([x + 10, y + 7], fill=safe(INK))
    if cleared:
        d.arc([x + 5, y + 8, x + 10, y + 12], 0, 180, fill=safe(INK))
        d.ellipse([x + 3, y + 8, x + 4, y + 9], fill=safe(RED))
        d.ellipse([x + 11, y + 8, x + 12, y + 9], fill=safe(RED))
        for hx, hy in ((x + 2, y + 0), (x + 12, y + 0)):
            d.polygon([(hx - 1, hy), (hx + 1, hy), (hx + 2, hy + 1), (hx, hy + 3), (hx - 2, hy + 1)], fill=safe(RED))
    else:
        # a rose held out, and a tear
        d.arc([x + 5, y + 10, x + 10, y + 13], 180, 360, fill=safe(INK))
        d.line([x + 14, y + 6, x + 12, y + 14], fill=safe(DARK_GREEN))
        d.ellipse([x + 12, y + 2, x + 15, y + 6], fill=safe(RED))
        d.point([x + 4, y + 9], fill=safe(ICE))


def _armchair(d, x, y, cleared):
    seat = (190, 60, 60)
    d.rectangle([x + 2, y + 1, x + 13, y + 10], fill=safe(seat), outline=safe(shade(seat, 0.6)))
    d.rectangle([x + 1, y + 6, x + 3, y + 14], fill=safe(shade(seat, 0.8)))
    d.rectangle([x + 12, y + 6, x + 14, y + 14], fill=safe(shade(seat, 0.8)))
    d.rectangle([x + 4, y + 9, x + 11, y + 13], fill=safe(lighten(seat, 0.2)))
    d.line([x + 2, y + 15, x + 3, y + 15], fill=safe(DARK_WOOD))
    d.line([x + 12, y + 15, x + 13, y + 15], fill=safe(DARK_WOOD))
    if cleared:
        # sat in: the cushion pressed flat, and a happy sigh
        d.rectangle([x + 4, y + 11, x + 11, y + 13], fill=safe(shade(seat, 0.7)))
        _sparkle(d, x + 7, y + 5, WHITE)
    else:
        for bx in (x + 5, x + 10):
            d.point([bx, y + 4], fill=safe(GOLD))


def _well(d, x, y, cleared):
    d.line([x + 2, y + 1, x + 2, y + 8], fill=safe(DARK_WOOD))
    d.line([x + 13, y + 1, x + 13, y + 8], fill=safe(DARK_WOOD))
    d.polygon([(x + 0, y + 3), (x + 7, y + 0), (x + 8, y + 0), (x + 15, y + 3)], fill=safe(RED))
    d.line([x + 7, y + 3, x + 7, y + 6], fill=safe(INK))
    d.rectangle([x + 6, y + 6, x + 9, y + 8], fill=safe(WOOD))
    d.ellipse([x + 1, y + 8, x + 14, y + 15], fill=safe(STONE), outline=safe(DARK_STONE))
    d.ellipse([x + 3, y + 9, x + 12, y + 13], fill=safe(BLUE))
    if cleared:
        # the coin went in: a wish granted, stars over the water
        d.ellipse([x + 6, y + 10, x + 8, y + 12], fill=safe(GOLD))
        _sparkle(d, x + 4, y + 4, GOLD)
        _sparkle(d, x + 11, y + 5, WHITE)
    else:
        d.arc([x + 4, y + 10, x + 8, y + 12], 180, 360, fill=safe(ICE))


def _guard(d, x, y, cleared):
    armour = (150, 160, 180)
    d.rectangle([x + 4, y + 8, x + 11, y + 14], fill=safe(armour), outline=safe(DARK_STONE))
    d.ellipse([x + 5, y + 3, x + 10, y + 8], fill=safe(SKIN))
    d.pieslice([x + 4, y + 1, x + 11, y + 8], 180, 360, fill=safe(armour))
    d.line([x + 6, y + 8, x + 9, y + 8], fill=safe(WHITE))  # a white beard
    d.point([x + 6, y + 5], fill=safe(INK))
    d.point([x + 9, y + 5], fill=safe(INK))
    d.line([x + 1, y + 2, x + 1, y + 15], fill=safe(DARK_WOOD))
    d.polygon([(x + 0, y + 2), (x + 1, y + 0), (x + 2, y + 2)], fill=safe(STONE))
    # a bubble: waiting to be spoken to, then glad of it
    d.ellipse([x + 10, y + 0, x + 15, y + 4], fill=safe(WHITE))
    if cleared:
        d.line([x + 12, y + 1, x + 12, y + 2], fill=safe(RED))
        d.arc([x + 6, y + 5, x + 9, y + 7], 0, 180, fill=safe(INK))
    else:
        for px in (x + 11, x + 12, x + 13):
            d.point([px, y + 2], fill=safe(INK))


def _cake(d, x, y, cleared):
    if cleared:
        d.ellipse([x + 1, y + 11, x + 14, y + 15], fill=safe(WHITE), outline=safe(STONE))
        for cx, cy in ((x + 5, y + 12), (x + 9, y + 13), (x + 11, y + 12)):
            d.point([cx, cy], fill=safe((160, 100, 60)))
        d.ellipse([x + 7, y + 11, x + 8, y + 12], fill=safe(RED))
        return
    d.ellipse([x + 0, y + 12, x + 15, y + 15], fill=safe(WHITE))
    d.rectangle([x + 2, y + 8, x + 13, y + 13], fill=safe((240, 210, 170)))
    d.rectangle([x + 2, y + 10, x + 13, y + 10], fill=safe(PINK))
    d.rectangle([x + 4, y + 3, x + 11, y + 8], fill=safe((250, 230, 200)))
    d.rectangle([x + 4, y + 5, x + 11, y + 5], fill=safe(PINK))
    d.ellipse([x + 6, y + 0, x + 9, y + 3], fill=safe(RED))


# a 5-pixel-high alphabet for the model name on the handheld's case
TINY = {'H': ('101', '101', '111', '101', '101'), 'N': ('1001', '1101', '1011', '1001', '1001'),
        'D': ('110', '101', '101', '101', '110'), 'Y': ('101', '101', '010', '010', '010')}


def _tiny(d, x, y, text, colour):
    for ch in text:
        for r, bits in enumerate(TINY[ch]):
            for c, bit in enumerate(bits):
                if bit == '1':
                    d.point([x + c, y + r], fill=safe(colour))
        x += len(TINY[ch][0]) + 1


def _handheld(d, x, y, cleared):
    body = (230, 110, 50)
    d.rounded_rectangle([x + 0, y + 0, x + 15, y + 15], radius=2, fill=safe(body), outline=safe(shade(body, 0.6)))
    d.rectangle([x + 3, y + 2, x + 12, y + 7], fill=safe((60, 70, 60)))
    if cleared:
        d.rectangle([x + 4, y + 3, x + 11, y + 6], fill=safe((150, 210, 120)))
        d.point([x + 6, y + 4], fill=safe(INK))
        d.point([x + 9, y + 4], fill=safe(INK))
        d.line([x + 6, y + 6, x + 9, y + 6], fill=safe(INK))
    # its model name, printed on the case
    _tiny(d, x + 0, y + 9, 'HNDY', WHITE)
    d.line([x + 3, y + 15, x + 12, y + 15], fill=safe(shade(body, 0.6)))


def _slime(d, x, y, cleared):
    if cleared:
        d.ellipse([x + 0, y + 10, x + 15, y + 15], fill=safe(GREEN), outline=safe(DARK_GREEN))
        for ex in (x + 5, x + 10):
            d.line([ex - 1, y + 11, ex + 1, y + 13], fill=safe(INK))
            d.line([ex - 1, y + 13, ex + 1, y + 11], fill=safe(INK))
        _sparkle(d, x + 3, y + 6, GOLD)
        _sparkle(d, x + 12, y + 5, GOLD)
        return
    d.pieslice([x + 1, y + 2, x + 14, y + 24], 180, 360, fill=safe(GREEN), outline=safe(DARK_GREEN))
    d.rectangle([x + 1, y + 12, x + 14, y + 15], fill=safe(GREEN))
    d.line([x + 1, y + 15, x + 14, y + 15], fill=safe(DARK_GREEN))
    d.ellipse([x + 4, y + 5, x + 5, y + 6], fill=safe(lighten(GREEN, 0.6)))
    # angry eyes and brows
    for ex in (x + 5, x + 10):
        d.rectangle([ex - 1, y + 8, ex, y + 10], fill=safe(WHITE))
        d.point([ex, y + 9], fill=safe(INK))
    d.line([x + 3, y + 6, x + 6, y + 7], fill=safe(INK))
    d.line([x + 12, y + 6, x + 9, y + 7], fill=safe(INK))
    d.line([x + 6, y + 12, x + 9, y + 12], fill=safe(INK))


def _stone_head(d, x, y, cleared):
    d.rectangle([x + 2, y + 13, x + 13, y + 15], fill=safe(DARK_STONE))
    d.rounded_rectangle([x + 3, y + 1, x + 12, y + 13], radius=3, fill=safe(STONE), outline=safe(DARK_STONE))
    d.line([x + 4, y + 4, x + 11, y + 4], fill=safe(DARK_STONE))
    if cleared:
        # laughing till he cries
        d.arc([x + 4, y + 4, x + 7, y + 7], 180, 360, fill=safe(INK))
        d.arc([x + 8, y + 4, x + 11, y + 7], 180, 360, fill=safe(INK))
        d.pieslice([x + 5, y + 7, x + 10, y + 12], 0, 180, fill=safe(INK))
        d.point([x + 3, y + 7], fill=safe(ICE))
        d.point([x + 12, y + 7], fill=safe(ICE))
    else:
        d.line([x + 4, y + 5, x + 7, y + 6], fill=safe(INK))
        d.line([x + 11, y + 5, x + 8, y + 6], fill=safe(INK))
        d.point([x + 5, y + 7], fill=safe(INK))
        d.point([x + 10, y + 7], fill=safe(INK))
        d.arc([x + 5, y + 9, x + 10, y + 12], 200, 340, fill=safe(INK))


def _jewel(d, x, y, cleared):
    d.rectangle([x + 4, y + 8, x + 11, y + 14], fill=safe(STONE), outline=safe(DARK_STONE))
    d.rectangle([x + 2, y + 13, x + 13, y + 15], fill=safe(DARK_STONE))
    d.rectangle([x + 3, y + 7, x + 12, y + 8], fill=safe(lighten(STONE, 0.3)))
    if not cleared:
        d.polygon([(x + 5, y + 3), (x + 7, y + 1), (x + 8, y + 1), (x + 10, y + 3), (x + 7, y + 7), (x + 8, y + 7)],
                  fill=safe(RED))
        d.line([x + 6, y + 3, x + 9, y + 3], fill=safe(PINK))
        _sparkle(d, x + 12, y + 2, WHITE)
    else:
        # only dust where it lay
        d.point([x + 6, y + 6], fill=safe(shade(STONE, 0.8)))
        d.point([x + 9, y + 6], fill=safe(shade(STONE, 0.8)))


def _phone(d, x, y, cleared):
    body = (200, 40, 40)
    d.rounded_rectangle([x + 2, y + 7, x + 13, y + 15], radius=2, fill=safe(body), outline=safe(shade(body, 0.6)))
    d.ellipse([x + 5, y + 9, x + 10, y + 14], fill=safe(WHITE))
    d.ellipse([x + 7, y + 11, x + 8, y + 12], fill=safe(INK))
    if cleared:
        # the receiver lifted, someone talking
        d.line([x + 1, y + 1, x + 7, y + 1], fill=safe(body), width=2)
        d.rectangle([x + 0, y + 1, x + 2, y + 4], fill=safe(body))
        for px in (x + 10, x + 12, x + 14):
            d.point([px, y + 3], fill=safe(INK))
    else:
        d.rounded_rectangle([x + 1, y + 4, x + 14, y + 7], radius=1, fill=safe(body), outline=safe(shade(body, 0.6)))
        # it rings
        d.arc([x - 2, y + 0, x + 4, y + 6], 200, 260, fill=safe(GOLD))
        d.arc([x + 11, y + 0, x + 17, y + 6], 280, 340, fill=safe(GOLD))


def _guitar(d, x, y, cleared):
    d.ellipse([x + 2, y + 7, x + 10, y + 15], fill=safe(ORANGE), outline=safe(DARK_WOOD))
    d.ellipse([x + 4, y + 5, x + 9, y + 10], fill=safe(ORANGE), outline=safe(DARK_WOOD))
    d.ellipse([x + 5, y + 9, x + 7, y + 11], fill=safe(INK))
    d.line([x + 7, y + 8, x + 12, y + 1], fill=safe(DARK_WOOD), width=2)
    d.rectangle([x + 11, y + 0, x + 13, y + 2], fill=safe(DARK_WOOD))
    if cleared:
        for nx, ny in ((x + 11, y + 8), (x + 14, y + 5)):
            d.ellipse([nx - 1, ny + 2, nx + 1, ny + 3], fill=safe(INK))
            d.line([nx + 1, ny - 1, nx + 1, ny + 2], fill=safe(INK))


def _present(d, x, y, cleared):
    if cleared:
        # taken: only the untied ribbon is left
        d.arc([x + 2, y + 9, x + 8, y + 15], 180, 360, fill=safe(RED))
        d.arc([x + 7, y + 10, x + 13, y + 15], 0, 180, fill=safe(RED))
        _sparkle(d, x + 8, y + 5, WHITE)
        return
    box = (80, 150, 220)
    d.rectangle([x + 2, y + 6, x + 13, y + 15], fill=safe(box), outline=safe(shade(box, 0.6)))
    d.rectangle([x + 1, y + 4, x + 14, y + 7], fill=safe(lighten(box, 0.2)), outline=safe(shade(box, 0.6)))
    d.line([x + 7, y + 4, x + 7, y + 15], fill=safe(RED), width=2)
    d.ellipse([x + 3, y + 1, x + 7, y + 4], outline=safe(RED))
    d.ellipse([x + 8, y + 1, x + 12, y + 4], outline=safe(RED))
    d.rectangle([x + 10, y + 9, x + 13, y + 11], fill=safe(WHITE))


def _flower(d, x, y, cleared):
    d.polygon([(x + 4, y + 11), (x + 11, y + 11), (x + 10, y + 15), (x + 5, y + 15)], fill=safe((190, 100, 60)))
    d.line([x + 7, y + 6, x + 7, y + 11], fill=safe(DARK_GREEN))
    d.ellipse([x + 8, y + 8, x + 11, y + 10], fill=safe(GREEN))
    petal = (250, 200, 60) if cleared else (230, 170, 40)
    for px, py in ((x + 7, y + 1), (x + 4, y + 4), (x + 10, y + 4), (x + 5, y + 7), (x + 9, y + 7)):
        d.ellipse([px - 2, py - 1, px + 2, py + 2], fill=safe(petal))
    d.ellipse([x + 6, y + 3, x + 8, y + 5], fill=safe((160, 80, 30)))
    if cleared:
        # a sweet smell in the air
        d.arc([x + 11, y + 0, x + 15, y + 4], 90, 270, fill=safe(PINK))
        d.arc([x + 0, y + 1, x + 4, y + 5], 270, 90, fill=safe(PINK))


def _lever(d, x, y, cleared):
    d.rectangle([x + 3, y + 9, x + 12, y + 15], fill=safe(DARK_STONE), outline=safe(INK))
    d.rectangle([x + 6, y + 11, x + 9, y + 13], fill=safe(INK))
    if cleared:
        d.line([x + 7, y + 12, x + 13, y + 14], fill=safe(STONE), width=2)
        d.ellipse([x + 12, y + 12, x + 15, y + 15], fill=safe(RED))
        _sparkle(d, x + 4, y + 4, GOLD)
    else:
        d.line([x + 7, y + 12, x + 10, y + 2], fill=safe(STONE), width=2)
        d.ellipse([x + 8, y + 0, x + 12, y + 4], fill=safe(RED))


def _toilet(d, x, y, cleared):
    d.rectangle([x + 3, y + 0, x + 12, y + 5], fill=safe(WHITE), outline=safe(STONE))
    d.rectangle([x + 10, y + 1, x + 11, y + 2], fill=safe(STONE))
    d.ellipse([x + 2, y + 4, x + 13, y + 15], fill=safe(WHITE), outline=safe(STONE))
    d.ellipse([x + 4, y + 6, x + 11, y + 13], fill=safe(BLUE if cleared else (150, 120, 60)))
    if cleared:
        d.arc([x + 5, y + 7, x + 10, y + 12], 0, 270, fill=safe(ICE))
        _sparkle(d, x + 13, y + 3, ICE)
    else:
        # something buzzes over it
        d.point([x + 1, y + 2], fill=safe(INK))
        d.point([x + 14, y + 8], fill=safe(INK))


def _portrait(d, x, y, cleared):
    d.rectangle([x + 0, y + 0, x + 15, y + 15], fill=safe(GOLD), outline=safe(DARK_GOLD))
    d.rectangle([x + 2, y + 2, x + 13, y + 13], fill=safe((120, 160, 200)))
    # Ilvo: yellow spiky hair, blue coat
    d.rectangle([x + 4, y + 11, x + 11, y + 13], fill=safe((60, 110, 220)))
    d.ellipse([x + 5, y + 5, x + 10, y + 11], fill=safe(SKIN))
    d.polygon([(x + 4, y + 6), (x + 5, y + 2), (x + 7, y + 4), (x + 8, y + 2), (x + 10, y + 4), (x + 11, y + 2),
               (x + 11, y + 6)], fill=safe((250, 226, 110)))
    d.point([x + 6, y + 8], fill=safe(INK))
    d.point([x + 9, y + 8], fill=safe(INK))
    if cleared:
        d.arc([x + 6, y + 8, x + 9, y + 10], 0, 180, fill=safe(INK))
        _sparkle(d, x + 3, y + 3, WHITE)
    else:
        d.line([x + 7, y + 10, x + 8, y + 10], fill=safe(INK))


def _gavel(d, x, y, cleared):
    d.rectangle([x + 1, y + 12, x + 14, y + 15], fill=safe(DARK_WOOD), outline=safe(INK))
    if cleared:
        # struck: the case is closed
        d.rectangle([x + 5, y + 7, x + 12, y + 11], fill=safe(WOOD), outline=safe(INK))
        d.line([x + 8, y + 7, x + 15, y + 1], fill=safe(WOOD), width=2)
        for sx, sy, ex, ey in ((x + 2, y + 9, x + 0, y + 7), (x + 3, y + 6, x + 2, y + 3), (x + 14, y + 10, x + 15, y + 8)):
            d.line([sx, sy, ex, ey], fill=safe(GOLD))
        return
    # raised over a paper that claims the treasure
    d.rectangle([x + 3, y + 8, x + 11, y + 12], fill=safe(WHITE), outline=safe(STONE))
    d.line([x + 4, y + 10, x + 9, y + 10], fill=safe(STONE))
    d.ellipse([x + 8, y + 9, x + 10, y + 11], fill=safe(RED))
    d.polygon([(x + 2, y + 0), (x + 8, y + 0), (x + 9, y + 4), (x + 3, y + 4)], fill=safe(WOOD), outline=safe(INK))
    d.line([x + 6, y + 4, x + 12, y + 8], fill=safe(WOOD), width=2)


# by object number: what blocks the room, as the verb that clears it acts on it
OBJECTS = [_chest, _pot, _heart, _armchair, _well, _guard, _cake, _handheld, _slime, _stone_head, _jewel, _phone,
           _guitar, _present, _flower, _lever, _toilet, _portrait, _gavel]


def object_picture(ctx):
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    draw = OBJECTS[int(ctx.get('index'))]
    draw(d, 0, 0, False)
    draw(d, CELL, 0, True)


# ---- the window, the arrow and the status bar --------------------------------------

def text_window(ctx):
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(PANEL))
    # a 3-pixel frame all round, so that any top-left part closed by the right and bottom
    # edges is a whole window
    d.rectangle([0, 0, w - 1, h - 1], outline=safe(FRAME_DARK))
    d.rectangle([1, 1, w - 2, h - 2], outline=safe(FRAME_LIGHT))
    d.rectangle([2, 2, w - 3, h - 3], outline=safe(FRAME_DARK))
    for yy in range(4, h - 3, 2):
        d.line([3, yy, w - 4, yy], fill=safe(lighten(PANEL, 0.06)))


def arrow(ctx):
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=safe(PANEL))
    d.polygon([(0, 0), (ctx.w - 2, (ctx.h - 1) // 2), (0, ctx.h - 2)], fill=safe(GOLD))


def status_bar(ctx):
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(PANEL))
    d.line([0, 0, w - 1, 0], fill=safe(FRAME_LIGHT))
    d.line([0, 1, w - 1, 1], fill=safe(FRAME_DARK))
    # an hourglass beside the time (drawn at x 24, y 6) and a door beside the room
    # number (x 66, y 13)
    d.polygon([(12, 4), (20, 4), (16, 8)], fill=safe(GOLD))
    d.polygon([(16, 8), (12, 12), (20, 12)], fill=safe(lighten(GOLD, 0.3)))
    d.line([11, 3, 21, 3], fill=safe(FRAME_LIGHT))
    d.line([11, 13, 21, 13], fill=safe(FRAME_LIGHT))
    d.rectangle([54, 11, 61, 20], fill=safe(WOOD), outline=safe(FRAME_LIGHT))
    d.point([60, 16], fill=safe(GOLD))
    # the treasure at the end of the five rooms, to the right
    _chest(d, w - 22, 4, False)


SYMBOLS = {'ruzi_room': room_picture, 'ruzi_walk': walk_sheet, 'ruzi_object': object_picture,
           'ruzi_window': text_window, 'ruzi_arrow': arrow, 'ruzi_bar': status_bar}
