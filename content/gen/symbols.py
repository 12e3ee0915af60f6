"""Symbols: the element marks, arrows and cursors, the mouse pointer, effects and the
items of the shop and the minigames, each drawn into any box from unit coordinates.

Every symbol is a function (pen, colours) where colours holds 'main', 'dark' (the outline)
and 'light' (highlights); `draw` picks it by name and centres it in the largest square of
the box.
"""
import math

from PIL import Image, ImageDraw

from kinds import COLOURS, KINDS
from palette import MAGENTA, lighten, paste_keyed, safe, shade
from pen import Pen


def star_pts(cx, cy, r_out, r_in, points=5, start=-math.pi / 2):
    out = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = start + math.pi * k / points
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# ---- the element marks: one silhouette each, told apart without colour -----------

def fire(p, c):
    # a flame of three tongues
    p.poly([(0.5, 0.02), (0.62, 0.3), (0.8, 0.14), (0.86, 0.5), (0.92, 0.72), (0.78, 0.94), (0.5, 1.0),
            (0.22, 0.94), (0.08, 0.72), (0.14, 0.46), (0.22, 0.18), (0.36, 0.34)], c['main'], c['dark'])
    p.poly([(0.5, 0.42), (0.66, 0.7), (0.6, 0.9), (0.4, 0.9), (0.34, 0.7)], c['light'])


def water(p, c):
    # a drop: one point up, round below
    p.poly([(0.5, 0.0), (0.74, 0.36), (0.86, 0.6)] + [(0.5 + 0.36 * math.cos(a), 0.64 + 0.36 * math.sin(a))
                                                      for a in [k * math.pi / 10 for k in range(11)]]
           + [(0.14, 0.6), (0.26, 0.36)], c['main'], c['dark'])
    p.ellipse(0.3, 0.58, 0.44, 0.8, fill=c['light'])


def wood(p, c):
    # a tree: a round crown on a trunk, the drop turned over
    p.rect(0.42, 0.58, 0.58, 1.0, fill=shade(c['main'], 0.6), outline=c['dark'])
    p.ellipse(0.06, 0.0, 0.94, 0.72, fill=c['main'], outline=c['dark'])
    p.ellipse(0.22, 0.12, 0.46, 0.34, fill=c['light'])


def metal(p, c):
    # an ingot: a bar, wider at its foot, its top shining
    p.poly([(0.22, 0.24), (0.78, 0.24), (1.0, 0.8), (0.0, 0.8)], c['main'], c['dark'])
    p.poly([(0.26, 0.3), (0.74, 0.3), (0.8, 0.44), (0.2, 0.44)], c['light'])


def earth(p, c):
    # three stones in a heap: round lumps, no point to them
    for u0, v0, u1, v1 in ((0.0, 0.48, 0.52, 0.98), (0.48, 0.48, 1.0, 0.98), (0.22, 0.02, 0.78, 0.56)):
        p.ellipse(u0, v0, u1, v1, fill=c['main'], outline=c['dark'])
    p.ellipse(0.34, 0.12, 0.5, 0.26, fill=c['light'])


def wind(p, c):
    # three gusts, open curves
    for y, x1 in ((0.22, 0.84), (0.5, 0.98), (0.78, 0.7)):
        p.line([(0.04, y), (x1 - 0.18, y)], c['main'], 0.13)
        p.arc(x1 - 0.34, y - 0.2, x1, y, 270, 450, c['main'], 0.13)


def void(p, c):
    # a ring around nothing: the middle stays the ground it is drawn on
    p.ellipse(0.02, 0.02, 0.98, 0.98, outline=c['main'], width=p.px(0.24))


def inert(p, c):
    # a cross: nothing happens with these
    p.poly([(0.12, 0.0), (0.5, 0.36), (0.88, 0.0), (1.0, 0.12), (0.64, 0.5), (1.0, 0.88), (0.88, 1.0),
            (0.5, 0.64), (0.12, 1.0), (0.0, 0.88), (0.36, 0.5), (0.0, 0.12)], c['main'], c['dark'])


def clock(p, c):
    p.ellipse(0.02, 0.02, 0.98, 0.98, fill=c['main'], outline=c['dark'], width=p.px(0.08))
    p.line([(0.5, 0.5), (0.5, 0.16)], c['dark'], 0.1)
    p.line([(0.5, 0.5), (0.76, 0.62)], c['dark'], 0.1)


ELEMENTS = {'fire': fire, 'water': water, 'wood': wood, 'metal': metal, 'earth': earth, 'wind': wind,
            'void': void, 'inert': inert, 'time': clock}


# ---- pointing ----------------------------------------------------------------------

def arrow_right(p, c):
    p.poly([(0.05, 0.3), (0.5, 0.3), (0.5, 0.05), (0.98, 0.5), (0.5, 0.95), (0.5, 0.7), (0.05, 0.7)],
           c['main'], c['dark'])


def cursor_right(p, c):
    # the menu cursor: a solid triangle pointing at its line
    p.poly([(0.05, 0.02), (0.98, 0.5), (0.05, 0.98)], c['main'], c['dark'])
    p.line([(0.2, 0.22), (0.2, 0.6)], c['light'], 0.12)


def pointer(p, c):
    # the mouse pointer: an arrow head with a tail, tip at the top left
    p.poly([(0.02, 0.02), (0.02, 0.86), (0.24, 0.66), (0.4, 0.98), (0.56, 0.9), (0.4, 0.6), (0.7, 0.6)],
           c['main'], c['dark'])


def brackets(p, c):
    # a box cursor: four corners around what is chosen
    for (u, v, du, dv) in ((0, 0, 1, 1), (1, 0, -1, 1), (0, 1, 1, -1), (1, 1, -1, -1)):
        p.line([(u, v + dv * 0.35), (u, v), (u + du * 0.35, v)], c['main'], 0.14)


def diamond(p, c):
    p.poly([(0.5, 0.0), (1.0, 0.5), (0.5, 1.0), (0.0, 0.5)], None, c['main'])
    p.poly([(0.5, 0.04), (0.96, 0.5), (0.5, 0.96), (0.04, 0.5)], None, c['light'])


def turn(p, c):
    # a turning arrow: three quarters of a circle with its head
    p.arc(0.1, 0.1, 0.9, 0.9, 200, 500, c['main'], 0.16)
    p.poly([(0.62, 0.0), (0.96, 0.22), (0.6, 0.42)], c['main'], c['dark'])


# ---- effects -----------------------------------------------------------------------

def star(p, c):
    p.poly(star_pts(0.5, 0.52, 0.5, 0.22), c['main'], c['dark'])


def sparkle(p, c):
    p.poly(star_pts(0.5, 0.5, 0.5, 0.12, 4), c['main'])
    p.ellipse(0.42, 0.42, 0.58, 0.58, fill=c['light'])


def ring(p, c):
    p.ellipse(0.04, 0.04, 0.96, 0.96, outline=c['main'], width=p.px(0.12))


def burst(p, c):
    p.poly(star_pts(0.5, 0.5, 0.5, 0.28, 8, 0.2), c['main'], c['dark'])
    p.ellipse(0.32, 0.32, 0.68, 0.68, fill=c['light'])


def leaf(p, c):
    p.poly([(0.5, 0.0), (0.86, 0.36), (0.8, 0.74), (0.5, 1.0), (0.2, 0.74), (0.14, 0.36)], c['main'], c['dark'])
    p.line([(0.5, 0.1), (0.5, 0.96)], c['dark'], 0.06)


def dot(p, c):
    p.ellipse(0.1, 0.1, 0.9, 0.9, fill=c['main'], outline=c['dark'])
    p.ellipse(0.28, 0.22, 0.48, 0.42, fill=c['light'])


def heart(p, c):
    p.poly([(0.5, 0.28), (0.7, 0.06), (0.96, 0.16), (0.98, 0.44), (0.5, 0.96), (0.02, 0.44), (0.04, 0.16),
            (0.3, 0.06)], c['main'], c['dark'])


def check(p, c):
    p.line([(0.08, 0.52), (0.38, 0.84), (0.94, 0.14)], c['main'], 0.2)


def cross(p, c):
    inert(p, c)


def question(p, c):
    p.arc(0.2, 0.02, 0.8, 0.58, 180, 405, c['main'], 0.18)
    p.line([(0.6, 0.5), (0.5, 0.6), (0.5, 0.72)], c['main'], 0.18)
    p.rect(0.41, 0.84, 0.59, 1.0, fill=c['main'])


def exclaim(p, c):
    p.poly([(0.36, 0.0), (0.64, 0.0), (0.58, 0.7), (0.42, 0.7)], c['main'], c['dark'])
    p.rect(0.4, 0.82, 0.6, 1.0, fill=c['main'], outline=c['dark'])


def lock(p, c):
    p.arc(0.24, 0.02, 0.76, 0.6, 180, 360, c['dark'], 0.14)
    p.line([(0.26, 0.3), (0.26, 0.46)], c['dark'], 0.14)
    p.line([(0.74, 0.3), (0.74, 0.46)], c['dark'], 0.14)
    p.rect(0.12, 0.44, 0.88, 0.98, fill=c['main'], outline=c['dark'])
    p.rect(0.45, 0.6, 0.55, 0.82, fill=c['dark'])


# ---- things --------------------------------------------------------------------------

def coin(p, c):
    p.ellipse(0.04, 0.04, 0.96, 0.96, fill=c['main'], outline=c['dark'])
    p.ellipse(0.2, 0.2, 0.8, 0.8, outline=c['light'])
    p.line([(0.5, 0.26), (0.5, 0.74)], c['dark'], 0.12)


def cheese(p, c):
    p.poly([(0.04, 0.44), (0.96, 0.2), (0.96, 0.86), (0.04, 0.86)], c['main'], c['dark'])
    p.poly([(0.04, 0.44), (0.96, 0.2), (0.96, 0.34), (0.04, 0.56)], c['light'])
    for u, v in ((0.3, 0.66), (0.64, 0.56), (0.78, 0.74)):
        p.ellipse(u - 0.07, v - 0.07, u + 0.07, v + 0.07, fill=shade(c['main'], 0.7))


def badge(p, c):
    p.poly([(0.3, 0.0), (0.44, 0.4), (0.2, 0.0)], c['dark'])
    p.poly([(0.56, 0.4), (0.7, 0.0), (0.8, 0.0)], c['dark'])
    p.ellipse(0.16, 0.3, 0.84, 0.98, fill=c['main'], outline=c['dark'])
    p.poly(star_pts(0.5, 0.65, 0.24, 0.1), c['light'])


def beeper(p, c):
    p.rect(0.14, 0.12, 0.86, 0.96, fill=c['main'], outline=c['dark'])
    p.rect(0.24, 0.22, 0.76, 0.5, fill=c['light'], outline=c['dark'])
    p.ellipse(0.4, 0.62, 0.6, 0.82, fill=c['dark'])
    p.line([(0.7, 0.12), (0.8, 0.0)], c['dark'], 0.1)


def briefcase(p, c):
    p.rect(0.34, 0.08, 0.66, 0.3, outline=c['dark'], width=p.px(0.1))
    p.rect(0.04, 0.26, 0.96, 0.92, fill=c['main'], outline=c['dark'])
    p.line([(0.04, 0.5), (0.96, 0.5)], c['dark'], 0.08)
    p.rect(0.44, 0.42, 0.56, 0.58, fill=c['light'])


def car(p, c):
    p.poly([(0.02, 0.56), (0.2, 0.5), (0.32, 0.24), (0.7, 0.24), (0.84, 0.5), (0.98, 0.56), (0.98, 0.8),
            (0.02, 0.8)], c['main'], c['dark'])
    p.poly([(0.38, 0.32), (0.64, 0.32), (0.74, 0.5), (0.3, 0.5)], c['light'])
    for u in (0.24, 0.76):
        p.ellipse(u - 0.13, 0.68, u + 0.13, 0.94, fill=(30, 30, 36))


def card(p, c):
    p.rect(0.02, 0.18, 0.98, 0.84, fill=c['main'], outline=c['dark'])
    p.rect(0.02, 0.3, 0.98, 0.42, fill=c['dark'])
    p.rect(0.12, 0.56, 0.34, 0.72, fill=c['light'])


def wallet(p, c):
    p.rect(0.04, 0.2, 0.96, 0.88, fill=c['main'], outline=c['dark'])
    p.rect(0.6, 0.4, 0.96, 0.66, fill=shade(c['main'], 0.75), outline=c['dark'])
    p.ellipse(0.7, 0.48, 0.8, 0.58, fill=c['light'])


def purse(p, c):
    p.ellipse(0.06, 0.24, 0.94, 0.98, fill=c['main'], outline=c['dark'])
    p.line([(0.34, 0.3), (0.5, 0.06), (0.66, 0.3)], c['dark'], 0.1)
    p.ellipse(0.44, 0.5, 0.56, 0.62, fill=c['light'])


def glasses(p, c):
    p.ellipse(0.02, 0.34, 0.44, 0.76, fill=c['light'], outline=c['dark'], width=p.px(0.1))
    p.ellipse(0.56, 0.34, 0.98, 0.76, fill=c['light'], outline=c['dark'], width=p.px(0.1))
    p.line([(0.44, 0.5), (0.56, 0.5)], c['dark'], 0.1)


def copies(p, c, n=2):
    for k in range(n - 1, -1, -1):
        o = 0.14 * k
        p.rect(0.1 + o, 0.04 + o, 0.62 + o, 0.6 + o, fill=lighten(c['main'], 0.15 * k), outline=c['dark'])


def triple(p, c):
    copies(p, c, 3)


def slides(p, c):
    # a slide pack: a film strip
    p.rect(0.06, 0.14, 0.94, 0.86, fill=(40, 40, 48), outline=c['dark'])
    for k in range(4):
        u = 0.12 + 0.2 * k
        p.rect(u, 0.18, u + 0.1, 0.26, fill=(230, 230, 230))
        p.rect(u, 0.74, u + 0.1, 0.82, fill=(230, 230, 230))
    p.rect(0.16, 0.34, 0.46, 0.66, fill=c['main'])
    p.rect(0.54, 0.34, 0.84, 0.66, fill=c['light'])


def cartridge(p, c):
    # a game cartridge with its label
    p.poly([(0.14, 0.02), (0.86, 0.02), (0.86, 0.98), (0.28, 0.98), (0.14, 0.84)], (90, 92, 104), c['dark'])
    p.rect(0.26, 0.12, 0.74, 0.56, fill=c['main'], outline=c['dark'])
    for k in range(4):
        p.rect(0.3 + 0.12 * k, 0.78, 0.36 + 0.12 * k, 0.96, fill=(230, 200, 80))


def book(p, c):
    p.rect(0.12, 0.04, 0.88, 0.96, fill=c['main'], outline=c['dark'])
    p.rect(0.12, 0.04, 0.24, 0.96, fill=c['dark'])
    p.rect(0.36, 0.2, 0.78, 0.36, fill=c['light'])


def framed(p, c):
    p.rect(0.04, 0.08, 0.96, 0.92, fill=(200, 160, 60), outline=c['dark'])
    p.rect(0.16, 0.2, 0.84, 0.8, fill=(120, 180, 230))
    p.poly([(0.16, 0.8), (0.4, 0.46), (0.58, 0.68), (0.7, 0.56), (0.84, 0.8)], (70, 140, 70))


def scroll(p, c):
    p.rect(0.16, 0.14, 0.84, 0.86, fill=(240, 226, 190), outline=c['dark'])
    p.ellipse(0.06, 0.04, 0.26, 0.24, fill=c['main'], outline=c['dark'])
    p.ellipse(0.74, 0.76, 0.94, 0.96, fill=c['main'], outline=c['dark'])
    for v in (0.36, 0.5, 0.64):
        p.line([(0.28, v), (0.72, v)], shade(c['dark'], 1.2), 0.05)


def stamp(p, c):
    # a round stamp (sold out, seals)
    p.ellipse(0.02, 0.02, 0.98, 0.98, outline=c['main'], width=p.px(0.12))
    p.line([(0.18, 0.7), (0.82, 0.3)], c['main'], 0.12)


def chest(p, c):
    p.rect(0.04, 0.4, 0.96, 0.96, fill=c['main'], outline=c['dark'])
    p.poly([(0.04, 0.4), (0.12, 0.1), (0.88, 0.1), (0.96, 0.4)], shade(c['main'], 1.15), c['dark'])
    p.line([(0.04, 0.42), (0.96, 0.42)], c['dark'], 0.08)
    p.rect(0.42, 0.34, 0.58, 0.56, fill=(255, 220, 80), outline=c['dark'])


def vase(p, c):
    p.poly([(0.34, 0.0), (0.66, 0.0), (0.6, 0.2), (0.9, 0.5), (0.74, 0.96), (0.26, 0.96), (0.1, 0.5),
            (0.4, 0.2)], c['main'], c['dark'])
    p.line([(0.18, 0.5), (0.82, 0.5)], c['light'], 0.06)


def gem(p, c):
    p.poly([(0.2, 0.1), (0.8, 0.1), (1.0, 0.36), (0.5, 0.98), (0.0, 0.36)], c['main'], c['dark'])
    p.poly([(0.2, 0.1), (0.4, 0.36), (0.0, 0.36)], c['light'])


def crown(p, c):
    p.poly([(0.04, 0.86), (0.04, 0.2), (0.3, 0.5), (0.5, 0.1), (0.7, 0.5), (0.96, 0.2), (0.96, 0.86)],
           c['main'], c['dark'])


def key(p, c):
    p.ellipse(0.02, 0.3, 0.42, 0.7, fill=c['main'], outline=c['dark'])
    p.rect(0.36, 0.44, 0.98, 0.56, fill=c['main'], outline=c['dark'])
    p.rect(0.76, 0.56, 0.86, 0.72, fill=c['main'], outline=c['dark'])


def bell(p, c):
    p.poly([(0.5, 0.04), (0.76, 0.2), (0.82, 0.7), (0.96, 0.82), (0.04, 0.82), (0.18, 0.7), (0.24, 0.2)],
           c['main'], c['dark'])
    p.ellipse(0.42, 0.8, 0.58, 0.98, fill=c['dark'])


def lamp(p, c):
    p.poly([(0.3, 0.5), (0.7, 0.5), (0.96, 0.66), (0.04, 0.66)], c['main'], c['dark'])
    p.ellipse(0.3, 0.0, 0.7, 0.5, fill=lighten(c['main'], 0.6), outline=c['dark'])
    p.rect(0.2, 0.66, 0.8, 0.8, fill=shade(c['main'], 0.7), outline=c['dark'])


def sword(p, c):
    p.poly([(0.9, 0.02), (0.98, 0.1), (0.34, 0.74), (0.26, 0.66)], (220, 224, 236), c['dark'])
    p.line([(0.14, 0.62), (0.38, 0.86)], c['main'], 0.12)
    p.line([(0.26, 0.74), (0.06, 0.94)], shade(c['main'], 0.6), 0.12)


def flag(p, c):
    p.line([(0.14, 0.02), (0.14, 0.98)], c['dark'], 0.1)
    p.poly([(0.18, 0.04), (0.94, 0.2), (0.18, 0.5)], c['main'], c['dark'])


def finish_flag(p, c):
    p.line([(0.08, 0.0), (0.08, 1.0)], c['dark'], 0.08)
    for i in range(4):
        for j in range(3):
            col = (20, 20, 20) if (i + j) % 2 else (245, 245, 245)
            p.rect(0.14 + 0.2 * i, 0.06 + 0.14 * j, 0.34 + 0.2 * i, 0.2 + 0.14 * j, fill=col)


def medal(p, c):
    p.poly([(0.3, 0.0), (0.5, 0.36), (0.7, 0.0)], (200, 60, 60))
    p.ellipse(0.2, 0.34, 0.8, 0.94, fill=c['main'], outline=c['dark'])
    p.ellipse(0.34, 0.48, 0.66, 0.8, outline=c['light'])


def gamepad(p, c):
    p.poly([(0.1, 0.3), (0.9, 0.3), (1.0, 0.8), (0.8, 0.86), (0.66, 0.66), (0.34, 0.66), (0.2, 0.86),
            (0.0, 0.8)], c['main'], c['dark'])
    p.rect(0.16, 0.44, 0.36, 0.52, fill=c['dark'])
    p.rect(0.22, 0.38, 0.3, 0.58, fill=c['dark'])
    p.ellipse(0.64, 0.38, 0.74, 0.48, fill=(230, 60, 60))
    p.ellipse(0.76, 0.48, 0.86, 0.58, fill=(60, 160, 230))


def console(p, c):
    # the little handheld of the minigames
    p.rect(0.16, 0.0, 0.84, 1.0, fill=c['main'], outline=c['dark'])
    p.rect(0.24, 0.08, 0.76, 0.46, fill=(150, 180, 100), outline=c['dark'])
    p.rect(0.26, 0.6, 0.4, 0.66, fill=c['dark'])
    p.rect(0.3, 0.56, 0.36, 0.7, fill=c['dark'])
    p.ellipse(0.56, 0.56, 0.66, 0.66, fill=(230, 60, 60))
    p.ellipse(0.66, 0.62, 0.76, 0.72, fill=(230, 60, 60))


def disk(p, c):
    # the saving icon: a disk
    p.poly([(0.04, 0.04), (0.82, 0.04), (0.96, 0.18), (0.96, 0.96), (0.04, 0.96)], c['main'], c['dark'])
    p.rect(0.24, 0.04, 0.7, 0.34, fill=c['light'], outline=c['dark'])
    p.rect(0.56, 0.08, 0.64, 0.28, fill=c['dark'])
    p.rect(0.18, 0.54, 0.82, 0.96, fill=(240, 240, 240), outline=c['dark'])


def hourglass(p, c):
    p.poly([(0.14, 0.02), (0.86, 0.02), (0.56, 0.5), (0.86, 0.98), (0.14, 0.98), (0.44, 0.5)], c['light'],
           c['dark'])
    p.poly([(0.3, 0.8), (0.7, 0.8), (0.8, 0.94), (0.2, 0.94)], c['main'])
    p.poly([(0.3, 0.14), (0.7, 0.14), (0.5, 0.4)], c['main'])


def target(p, c):
    p.ellipse(0.02, 0.02, 0.98, 0.98, fill=(240, 240, 240), outline=c['dark'])
    p.ellipse(0.2, 0.2, 0.8, 0.8, fill=c['main'])
    p.ellipse(0.38, 0.38, 0.62, 0.62, fill=(240, 240, 240))


def tree(p, c):
    p.rect(0.42, 0.62, 0.58, 1.0, fill=(110, 70, 36), outline=c['dark'])
    p.poly([(0.5, 0.0), (0.9, 0.5), (0.7, 0.5), (0.96, 0.72), (0.04, 0.72), (0.3, 0.5), (0.1, 0.5)],
           c['main'], c['dark'])


def sun(p, c):
    for k in range(8):
        a = k * math.pi / 4
        p.line([(0.5 + 0.3 * math.cos(a), 0.5 + 0.3 * math.sin(a)),
                (0.5 + 0.48 * math.cos(a), 0.5 + 0.48 * math.sin(a))], c['main'], 0.1)
    p.ellipse(0.24, 0.24, 0.76, 0.76, fill=c['main'], outline=c['dark'])


def cloud(p, c):
    for u0, v0, u1, v1 in ((0.04, 0.4, 0.44, 0.8), (0.26, 0.2, 0.7, 0.7), (0.56, 0.36, 0.96, 0.8)):
        p.ellipse(u0, v0, u1, v1, fill=c['main'])
    p.rect(0.2, 0.6, 0.8, 0.8, fill=c['main'])


def pillow(p, c):
    p.poly([(0.04, 0.3), (0.5, 0.2), (0.96, 0.3), (0.9, 0.6), (0.96, 0.86), (0.5, 0.76), (0.04, 0.86),
            (0.1, 0.6)], c['main'], c['dark'])


def bed(p, c):
    p.rect(0.02, 0.5, 0.98, 0.8, fill=c['main'], outline=c['dark'])
    p.rect(0.02, 0.3, 0.14, 0.96, fill=shade(c['main'], 0.6), outline=c['dark'])
    p.rect(0.86, 0.4, 0.98, 0.96, fill=shade(c['main'], 0.6), outline=c['dark'])
    p.ellipse(0.16, 0.36, 0.4, 0.54, fill=(240, 240, 240), outline=c['dark'])


def spring(p, c):
    for k in range(5):
        v = 0.12 + 0.17 * k
        p.line([(0.2, v), (0.8, v + 0.08)], c['main'], 0.1)
    p.rect(0.1, 0.9, 0.9, 1.0, fill=c['dark'])


def rock(p, c):
    p.poly([(0.2, 0.1), (0.7, 0.0), (0.98, 0.4), (0.84, 0.92), (0.3, 1.0), (0.02, 0.6)], c['main'], c['dark'])
    p.poly([(0.3, 0.2), (0.56, 0.14), (0.4, 0.4)], c['light'])


def cannon(p, c):
    p.poly([(0.1, 0.64), (0.74, 0.04), (0.96, 0.26), (0.36, 0.86)], c['main'], c['dark'])
    p.ellipse(0.1, 0.6, 0.5, 1.0, fill=shade(c['main'], 0.6), outline=c['dark'])


def note(p, c):
    p.ellipse(0.1, 0.64, 0.46, 0.94, fill=c['main'])
    p.line([(0.44, 0.78), (0.44, 0.06), (0.86, 0.2)], c['main'], 0.12)


def mountain(p, c):
    p.poly([(0.0, 0.96), (0.36, 0.2), (0.54, 0.5), (0.7, 0.32), (1.0, 0.96)], c['main'], c['dark'])
    p.poly([(0.36, 0.2), (0.46, 0.4), (0.3, 0.36)], (250, 250, 250))


def keyboard_key(p, c):
    p.rect(0.02, 0.08, 0.98, 0.96, fill=shade(c['main'], 0.7), outline=c['dark'])
    p.rect(0.1, 0.12, 0.9, 0.78, fill=c['main'], outline=c['dark'])


def screen(p, c):
    p.rect(0.02, 0.1, 0.98, 0.9, fill=c['dark'], outline=c['main'], width=p.px(0.08))
    p.rect(0.14, 0.22, 0.86, 0.78, fill=shade(c['light'], 0.9))


SYMBOLS = dict(ELEMENTS)
SYMBOLS.update({
    'arrow': arrow_right, 'cursor': cursor_right, 'pointer': pointer, 'brackets': brackets, 'diamond': diamond,
    'turn': turn, 'star': star, 'sparkle': sparkle, 'ring': ring, 'burst': burst, 'leaf': leaf, 'dot': dot,
    'heart': heart, 'check': check, 'cross': cross, 'question': question, 'exclaim': exclaim, 'lock': lock,
    'coin': coin, 'cheese': cheese, 'badge': badge, 'beeper': beeper, 'briefcase': briefcase, 'car': car,
    'card': card, 'wallet': wallet, 'purse': purse, 'glasses': glasses, 'copies': copies, 'triple': triple,
    'slides': slides, 'cartridge': cartridge, 'book': book, 'framed': framed, 'scroll': scroll,
    'stamp': stamp, 'chest': chest, 'vase': vase, 'gem': gem, 'crown': crown, 'key': key, 'bell': bell,
    'lamp': lamp, 'sword': sword, 'flag': flag, 'finish': finish_flag, 'medal': medal, 'gamepad': gamepad,
    'console': console, 'disk': disk, 'hourglass': hourglass, 'target': target, 'tree': tree, 'sun': sun,
    'cloud': cloud, 'pillow': pillow, 'bed': bed, 'spring': spring, 'rock': rock, 'cannon': cannon,
    'note': note, 'mountain': mountain, 'key_cap': keyboard_key, 'screen': screen,
})

# Symbols drawn in a fixed direction that the look may turn.
DIRECTED = {'arrow', 'cursor'}


def symbol_colours(main, dark=None, light=None):
    return {'main': safe(main), 'dark': safe(dark or shade(main, 0.35)), 'light': safe(light or lighten(main, 0.55))}


def draw(img, box, name, colours, direction='right', inset=0):
    """Draws symbol `name` into box, turned to direction (left, right, up, down) for the
    symbols that point; the symbol fills the largest square of the box less `inset`."""
    x0, y0, x1, y1 = box
    if direction != 'right' and name in DIRECTED:
        # draw pointing right on a scratch picture, then turn it
        w, h = x1 - x0, y1 - y0
        side = (h, w) if direction in ('up', 'down') else (w, h)
        tmp = Image.new('RGB', side, MAGENTA)
        SYMBOLS[name](Pen(tmp, (inset, inset, side[0] - inset, side[1] - inset)), colours)
        op = {'left': Image.FLIP_LEFT_RIGHT, 'up': Image.ROTATE_90, 'down': Image.ROTATE_270}[direction]
        tmp = tmp.transpose(op)
        paste_keyed(img, tmp, (x0, y0))
        return
    SYMBOLS[name](Pen(img, (x0 + inset, y0 + inset, x1 - inset, y1 - inset)), colours)


def infinity(p, c):
    p.ellipse(0.02, 0.22, 0.52, 0.78, outline=c['main'], width=p.px(0.12))
    p.ellipse(0.48, 0.22, 0.98, 0.78, outline=c['main'], width=p.px(0.12))


def brush(p, c):
    p.line([(0.1, 0.9), (0.62, 0.38)], (150, 100, 50), 0.14)
    p.poly([(0.56, 0.3), (0.8, 0.06), (0.96, 0.2), (0.7, 0.46)], c['main'], c['dark'])


def balloons(p, c):
    for u, v, col in ((0.2, 0.2, (230, 70, 80)), (0.5, 0.1, (80, 150, 230)), (0.8, 0.24, (250, 210, 70))):
        p.line([(u, v + 0.2), (0.5, 0.96)], (90, 90, 90), 0.02)
        p.ellipse(u - 0.14, v - 0.12, u + 0.14, v + 0.22, fill=col, outline=shade(col, 0.5))


def table(p, c):
    p.rect(0.0, 0.2, 1.0, 0.45, fill=c['main'], outline=c['dark'])
    p.rect(0.08, 0.45, 0.16, 1.0, fill=c['dark'])
    p.rect(0.84, 0.45, 0.92, 1.0, fill=c['dark'])


def grass(p, c):
    for k in range(7):
        u = 0.06 + k * 0.14
        p.poly([(u - 0.05, 1.0), (u + 0.03, 0.2 + 0.3 * (k % 2)), (u + 0.07, 1.0)], c['main'])


def roller(p, c):
    # the Diviroz roller: a ball with its element's mark
    p.ellipse(0.04, 0.04, 0.96, 0.96, fill=c['main'], outline=c['dark'])
    p.arc(0.18, 0.18, 0.82, 0.82, 200, 260, c['light'], 0.08)


def obstacle(p, c):
    p.rect(0.08, 0.04, 0.92, 0.96, fill=c['main'], outline=c['dark'])
    for v in (0.3, 0.55, 0.8):
        p.line([(0.1, v), (0.9, v)], c['dark'], 0.04)


def car_back(p, c):
    # a car seen from behind
    p.rect(0.06, 0.34, 0.94, 0.8, fill=c['main'], outline=c['dark'])
    p.poly([(0.22, 0.34), (0.3, 0.08), (0.7, 0.08), (0.78, 0.34)], shade(c['main'], 0.8), c['dark'])
    p.rect(0.34, 0.14, 0.66, 0.3, fill=c['light'])
    p.rect(0.1, 0.44, 0.26, 0.56, fill=(250, 80, 60))
    p.rect(0.74, 0.44, 0.9, 0.56, fill=(250, 80, 60))
    for u in (0.1, 0.72):
        p.rect(u, 0.8, u + 0.18, 0.98, fill=(30, 30, 36))


# The player's own car and the lorries of the racer, in their own colours.
PLAYER_CAR_COLOUR = (40, 110, 230)
TRUCK_COLOUR = (235, 200, 60)


def player_car(p, c):
    # the player's own car from behind: wider and lower than the traffic, with a white
    # racing stripe and a spoiler, so it never passes for an oncoming car
    p.rect(0.0, 0.1, 1.0, 0.24, fill=c['dark'])
    p.rect(0.02, 0.36, 0.98, 0.8, fill=c['main'], outline=c['dark'])
    p.poly([(0.2, 0.36), (0.28, 0.16), (0.72, 0.16), (0.8, 0.36)], shade(c['main'], 0.8), c['dark'])
    p.rect(0.44, 0.16, 0.56, 0.8, fill=(250, 250, 250))
    p.rect(0.06, 0.46, 0.2, 0.58, fill=(250, 80, 60))
    p.rect(0.8, 0.46, 0.94, 0.58, fill=(250, 80, 60))
    for u in (0.04, 0.76):
        p.rect(u, 0.8, u + 0.2, 1.0, fill=(30, 30, 36))


def truck_back(p, c):
    # a lorry from behind: a tall box with its two doors over the cab
    p.rect(0.04, 0.04, 0.96, 0.8, fill=c['main'], outline=c['dark'])
    p.line([(0.5, 0.08), (0.5, 0.76)], c['dark'], 0.04)
    p.rect(0.12, 0.36, 0.2, 0.5, fill=c['dark'])
    p.rect(0.8, 0.36, 0.88, 0.5, fill=c['dark'])
    p.rect(0.04, 0.8, 0.96, 0.88, fill=(60, 60, 66))
    p.rect(0.06, 0.82, 0.16, 0.88, fill=(250, 80, 60))
    p.rect(0.84, 0.82, 0.94, 0.88, fill=(250, 80, 60))
    for u in (0.08, 0.7):
        p.rect(u, 0.88, u + 0.22, 1.0, fill=(30, 30, 36))


def bubble_pointer(p, c):
    p.poly([(0.0, 0.0), (1.0, 0.0), (0.3, 1.0)], c['main'], c['dark'])


def keyboard(p, c):
    p.rect(0.0, 0.25, 1.0, 0.8, fill=shade(c['main'], 0.5), outline=c['dark'])
    for row in range(3):
        for col in range(10):
            u, v = 0.04 + col * 0.096, 0.3 + row * 0.16
            p.rect(u, v, u + 0.08, v + 0.12, fill=c['main'])


def emblem(img, box, turn=0.0):
    """The game's emblem: the eight elements round a ring, turned by `turn` degrees."""
    x0, y0, x1, y1 = box
    s = min(x1 - x0, y1 - y0)
    cx, cy = x0 + (x1 - x0) / 2, y0 + (y1 - y0) / 2
    d = ImageDraw.Draw(img)
    r = s * 0.48
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=safe((30, 30, 60)), outline=safe((250, 220, 120)),
              width=max(1, int(s * 0.02)))
    d.ellipse([cx - r * 0.5, cy - r * 0.5, cx + r * 0.5, cy + r * 0.5], fill=safe((250, 220, 120)))
    d.ellipse([cx - r * 0.38, cy - r * 0.38, cx + r * 0.38, cy + r * 0.38], fill=safe((30, 30, 60)))
    for k, kind in enumerate(KINDS):
        a = math.radians(turn + k * 45 - 90)
        ex, ey = cx + math.cos(a) * r * 0.74, cy + math.sin(a) * r * 0.74
        e = s * 0.11
        draw(img, (int(ex - e), int(ey - e), int(ex + e), int(ey + e)), kind,
             symbol_colours(COLOURS[kind], shade(COLOURS[kind], 0.4)))


def gear(p, c):
    # the options: a toothed wheel with its hub
    teeth = []
    for k in range(16):
        a = 2 * math.pi * k / 16
        r = 0.5 if k % 2 == 0 else 0.38
        for da in (-0.16, 0.16):
            teeth.append((0.5 + r * math.cos(a + da), 0.5 + r * math.sin(a + da)))
    p.poly(teeth, c['main'], c['dark'])
    p.ellipse(0.34, 0.34, 0.66, 0.66, fill=c['dark'])
    p.ellipse(0.42, 0.42, 0.58, 0.58, fill=c['light'])


def power(p, c):
    # leaving: the power mark, a ring open at the top with its bar
    p.arc(0.1, 0.12, 0.9, 0.92, 300, 600, c['dark'], 0.2)
    p.arc(0.12, 0.14, 0.88, 0.9, 300, 600, c['main'], 0.12)
    p.line([(0.5, 0.04), (0.5, 0.5)], c['dark'], 0.2)
    p.line([(0.5, 0.06), (0.5, 0.48)], c['main'], 0.1)


def blocks4(p, c):
    # a puzzle's board: four blocks of four elements, two by two
    for (u, v), kind in zip(((0.02, 0.02), (0.52, 0.02), (0.02, 0.52), (0.52, 0.52)), ('fire', 'water', 'wood', 'earth')):
        main = COLOURS[kind]
        p.rect(u, v, u + 0.46, v + 0.46, fill=main, outline=shade(main, 0.4))
        p.rect(u + 0.08, v + 0.08, u + 0.2, v + 0.2, fill=lighten(main, 0.6))


SYMBOLS.update({'clock': clock, 'infinity': infinity, 'brush': brush, 'balloons': balloons, 'table': table, 'grass': grass,
                'roller': roller, 'obstacle': obstacle, 'car_back': car_back, 'player_car': player_car, 'truck_back': truck_back, 'bubble_pointer': bubble_pointer,
                'keyboard': keyboard, 'gear': gear, 'power': power, 'blocks4': blocks4})
