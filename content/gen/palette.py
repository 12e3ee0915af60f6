"""Colours of the pictures: the key colour, shading helpers, and one palette per screen
family, so that every picture of a screen shares its colours whatever its path says.

A palette names colours by role: ground (the darkest backdrop), back (a scene's base),
panel (a window's fill), edge (a window's frame line), accent (what stands out: titles,
cursors), ink (lettering), outline (the edge around lettering) and glow (light touches).
"""
import re

import numpy as np
from PIL import Image

MAGENTA = (255, 0, 255)


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(max(0, min(255, int(round(x + (y - x) * t)))) for x, y in zip(a, b))


def gradient_rows(w, h, top, bottom):
    """A w x h RGB array that runs from the top colour on its first row to the bottom one
    on its last."""
    a = np.zeros((h, w, 3), np.uint8)
    for y in range(h):
        a[y, :, :] = mix(top, bottom, y / max(1, h - 1))
    return a


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def safe(c):
    """Never draw the key colour by accident."""
    c = tuple(c)
    return (254, 0, 255) if c == MAGENTA else c


def palette(ground, back, panel, edge, accent, ink=(255, 255, 255), outline=None, glow=None):
    return {'ground': ground, 'back': back, 'panel': panel, 'edge': edge, 'accent': accent, 'ink': ink,
            'outline': outline or shade(ground, 0.6), 'glow': glow or lighten(accent, 0.5)}


FAMILIES = {
    # the match screens: deep night blue, gold for what the player must notice
    'battle': palette((14, 18, 40), (30, 40, 78), (44, 58, 110), (150, 170, 230), (255, 204, 64)),
    'logo': palette((0, 0, 0), (16, 20, 36), (28, 34, 60), (200, 210, 235), (90, 170, 255)),
    'intro': palette((24, 14, 40), (60, 40, 90), (90, 60, 120), (240, 200, 150), (255, 170, 80)),
    'title': palette((10, 24, 60), (36, 70, 130), (40, 60, 120), (200, 220, 255), (255, 214, 90)),
    'menu': palette((8, 40, 56), (20, 80, 104), (26, 96, 122), (160, 230, 240), (255, 220, 110)),
    'options': palette((20, 30, 48), (40, 60, 90), (48, 72, 108), (170, 200, 240), (120, 220, 255)),
    'select': palette((30, 16, 50), (70, 40, 110), (84, 52, 130), (210, 180, 250), (255, 200, 90)),
    'names': palette((10, 30, 70), (30, 60, 120), (40, 80, 150), (170, 210, 255), (255, 230, 120)),
    'tutorial': palette((14, 40, 30), (40, 90, 64), (46, 104, 74), (170, 240, 190), (255, 230, 110)),
    'puzzle': palette((34, 16, 52), (74, 40, 104), (90, 50, 124), (220, 180, 255), (120, 240, 210)),
    'story': palette((24, 36, 20), (60, 90, 50), (70, 104, 58), (210, 236, 170), (255, 210, 80)),
    'map': palette((20, 44, 24), (70, 120, 60), (86, 70, 44), (240, 220, 160), (255, 230, 100)),
    'ending': palette((40, 26, 16), (120, 84, 50), (110, 76, 46), (250, 220, 170), (255, 200, 120)),
    'shop': palette((40, 24, 12), (100, 64, 30), (120, 78, 36), (255, 220, 150), (255, 200, 60)),
    'museum': palette((44, 12, 20), (100, 36, 48), (110, 40, 54), (240, 200, 170), (240, 200, 90)),
    'makingof': palette((20, 26, 40), (60, 70, 96), (70, 82, 110), (220, 226, 240), (140, 200, 255)),
    'stats': palette((12, 26, 44), (36, 64, 96), (40, 74, 110), (180, 210, 240), (110, 240, 180)),
    'minigame': palette((30, 36, 20), (86, 110, 50), (70, 90, 40), (220, 240, 160), (255, 240, 100)),
    'racer': palette((24, 24, 30), (80, 84, 96), (60, 64, 76), (240, 240, 240), (255, 140, 40)),
    'roller': palette((20, 36, 16), (70, 120, 50), (60, 100, 40), (220, 240, 180), (255, 200, 60)),
    'samurai': palette((30, 10, 10), (120, 50, 30), (90, 30, 24), (250, 220, 180), (230, 40, 40)),
    'question': palette((30, 16, 46), (80, 50, 120), (70, 44, 110), (230, 210, 255), (255, 220, 80)),
    'rera': palette((16, 30, 70), (90, 150, 220), (50, 90, 160), (220, 240, 255), (255, 200, 90)),
    'ruzi': palette((30, 20, 8), (110, 80, 40), (90, 64, 30), (250, 230, 170), (255, 210, 60)),
    'handheld': palette((24, 30, 24), (140, 170, 90), (60, 70, 56), (200, 230, 150), (240, 250, 200)),
}

# How a grid of stages shows each one: solved, locked, or the next to play. The grades
# differ in lightness and each has its own mark, so that they never rest on hue alone.
GRADES = {'solved': {'fill': (44, 120, 82), 'edge': (150, 230, 176), 'ink': (236, 255, 242)},
          'locked': {'fill': (40, 34, 52), 'edge': (86, 78, 104), 'ink': (116, 108, 132)},
          'next': {'fill': (250, 212, 84), 'edge': (255, 250, 210), 'ink': (44, 22, 64)}}

# Colours that tell apart what a plate of the match names: skills, levels, stances, attack
# and defence, and the kinds of timer; a row picks one with tint= (tints= for its bands).
TINTS = {
    'green': (56, 150, 70), 'blue': (52, 96, 200), 'red': (196, 52, 44), 'gold': (200, 150, 30),
    'teal': (32, 140, 140), 'orange': (214, 110, 24), 'purple': (128, 60, 180), 'grey': (96, 100, 120),
}


# The worlds of story mode, A to H, and the place each one is.
WORLDS = {
    'a': ('meadow', palette((20, 40, 24), (80, 140, 70), (60, 100, 50), (220, 240, 180), (255, 220, 90))),
    'b': ('volcano', palette((40, 12, 8), (140, 50, 30), (110, 40, 26), (255, 200, 150), (255, 150, 40))),
    'c': ('sea', palette((8, 24, 50), (40, 100, 170), (30, 80, 140), (180, 220, 255), (120, 230, 255))),
    'd': ('forest', palette((10, 30, 14), (40, 100, 50), (36, 80, 40), (190, 240, 170), (220, 250, 120))),
    'e': ('city', palette((18, 20, 28), (80, 86, 104), (60, 66, 84), (220, 226, 240), (120, 220, 255))),
    'f': ('canyon', palette((40, 24, 10), (150, 100, 50), (120, 80, 40), (250, 220, 170), (255, 190, 80))),
    'g': ('sky', palette((20, 40, 80), (110, 170, 230), (70, 120, 190), (230, 245, 255), (255, 255, 160))),
    'h': ('void', palette((12, 6, 24), (50, 30, 80), (44, 26, 70), (200, 170, 250), (200, 120, 255))),
}

# Path -> family, first match wins.
FAMILY_OF = [
    (r'world_?([a-h])\b|stage([a-h])_|_world_([a-h])\.|cutscene_stage([a-h])', None),
    (r'ilvoworks/|maker_logo|notice_picture|signature_screen|start_up_', 'logo'),
    (r'^intro/|/intro_', 'intro'),
    (r'/title/|title_notice|backgrounds/title|press/start', 'title'),
    (r'language_choice|options_|handheld_|gamepad|delete_progress', 'options'),
    (r'character_select|playersel|playerselect|/player/|/skill/|/portrait/|/namescore/|nametag|backgrounds/playerselect',
     'select'),
    (r'enteryourname', 'names'),
    (r'tutorial|totorial', 'tutorial'),
    (r'/puzzle/|puzzlemode|puzzle_', 'puzzle'),
    (r'/menu/|menutab|main_menu|menu_text|backgrounds/menu|japanese_form_of_sprites_menu', 'menu'),
    (r'ending|the_end|the_final', 'ending'),
    (r'story_map|storymap|map_', 'map'),
    (r'/story/|scenes/story', 'story'),
    (r'shop', 'shop'),
    (r'museum', 'museum'),
    (r'making', 'makingof'),
    (r'/stats/', 'stats'),
    (r'racer', 'racer'),
    (r'diviroz', 'roller'),
    (r'samurai', 'samurai'),
    (r'question', 'question'),
    (r'rera', 'rera'),
    (r'ruzi|treasure', 'ruzi'),
    (r'minigame', 'handheld'),
    (r'', 'battle'),
]


def family_of(path):
    """The screen family of a path: a world letter names its world, else the first rule
    that matches."""
    for pattern, family in FAMILY_OF:
        m = re.search(pattern, path)
        if m:
            if family is None:
                return 'world_' + next(g for g in m.groups() if g)
            return family
    return 'battle'


def colours(family):
    """The palette of a family ('world_a'..'world_h' for the story worlds)."""
    if family.startswith('world_'):
        return WORLDS[family[-1]][1]
    return FAMILIES[family]


def key_mask(img):
    """An 'L' mask of the pixels of img that are not the key colour."""
    a = np.asarray(img.convert('RGB'))
    return Image.fromarray(np.where(np.all(a == MAGENTA, axis=2), 0, 255).astype(np.uint8), 'L')


def paste_keyed(img, part, at):
    """Pastes part onto img, leaving part's magenta pixels out."""
    img.paste(part, at, key_mask(part))
