"""Symbols: the element marks, arrows and cursors, the mouse pointer, effects and the
items of the shop and the minigames, each drawn into any box from unit coordinates.

Every symbol is a function (pen, colours) where colours holds 'main', 'dark' (the outline)
and 'light' (highlights); `draw` picks it by name and centres it in the largest square of
the box.
"""
import math

from PIL import Image, ImageDraw

from palette import MAGENTA, lighten, paste_keyed, safe, shade


class Pen:
    """Draws in unit coordinates (0..1) of a square inside a box."""

    def __init__(self, img, box, square=True):
        self.d = ImageDraw.Draw(img)
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        if square:
            s = min(w, h)
            x0, y0, w, h = x0 + (w - s) // 2, y0 + (h - s) // 2, s, s
        self.x0, self.y0, self.w, self.h = x0, y0, w, h

    def p(self, u, v):
        return (self.x0 + u * (self.w - 1), self.y0 + v * (self.h - 1))

    def pts(self, seq):
        return [self.p(u, v) for u, v in seq]

    def px(self, t):
        """A length in pixels, at least 1."""
        return max(1, int(round(t * min(self.w, self.h))))

    def poly(self, seq, fill, outline=None):
        self.d.polygon(self.pts(seq), fill=safe(fill) if fill else None, outline=safe(outline) if outline else None)

    def ellipse(self, u0, v0, u1, v1, fill=None, outline=None, width=1):
        a, b = self.p(u0, v0), self.p(u1, v1)
        self.d.ellipse([a, b], fill=safe(fill) if fill else None, outline=safe(outline) if outline else None,
                       width=width)

    def rect(self, u0, v0, u1, v1, fill=None, outline=None, width=1):
        a, b = self.p(u0, v0), self.p(u1, v1)
        self.d.rectangle([a, b], fill=safe(fill) if fill else None, outline=safe(outline) if outline else None,
                         width=width)

    def line(self, seq, fill, width=0.08):
        self.d.line(self.pts(seq), fill=safe(fill), width=self.px(width))

    def arc(self, u0, v0, u1, v1, start, end, fill, width=0.1):
        a, b = self.p(u0, v0), self.p(u1, v1)
        self.d.arc([a, b], start, end, fill=safe(fill), width=self.px(width))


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


def bubble_pointer(p, c):
    p.poly([(0.0, 0.0), (1.0, 0.0), (0.3, 1.0)], c['main'], c['dark'])


def keyboard(p, c):
    p.rect(0.0, 0.25, 1.0, 0.8, fill=shade(c['main'], 0.5), outline=c['dark'])
    for row in range(3):
        for col in range(10):
            u, v = 0.04 + col * 0.096, 0.3 + row * 0.16
            p.rect(u, v, u + 0.08, v + 0.12, fill=c['main'])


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
    """The cursor's diamond around the four blocks it turns."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1 - 1) / 2, (y0 + y1 - 1) / 2
    rx, ry = (x1 - x0) / 2 - 1, (y1 - y0) / 2 - 1
    for k, col in ((0, (40, 30, 0)), (1, (255, 255, 255)), (2, (255, 210, 40))):
        d.polygon([(cx, cy - ry + k), (cx + rx - k, cy), (cx, cy + ry - k), (cx - rx + k, cy)], outline=col)


def emblem(img, box, turn=0.0):
    """The game's emblem: the eight elements round a ring, turned by `turn` degrees."""
    from blocks import COLOURS, KINDS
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
    from blocks import COLOURS
    for (u, v), kind in zip(((0.02, 0.02), (0.52, 0.02), (0.02, 0.52), (0.52, 0.52)), ('fire', 'water', 'wood', 'earth')):
        main = COLOURS[kind]
        p.rect(u, v, u + 0.46, v + 0.46, fill=main, outline=shade(main, 0.4))
        p.rect(u + 0.08, v + 0.08, u + 0.2, v + 0.2, fill=lighten(main, 0.6))


SYMBOLS.update({'clock': clock, 'infinity': infinity, 'brush': brush, 'balloons': balloons, 'table': table, 'grass': grass,
                'roller': roller, 'obstacle': obstacle, 'car_back': car_back, 'bubble_pointer': bubble_pointer,
                'keyboard': keyboard, 'gear': gear, 'power': power, 'blocks4': blocks4})

# the shop's items by the word of their entry
ITEMS = {'badge': 'badge', 'beeper': 'beeper', 'brief': 'briefcase', 'car': 'car', 'card': 'card', 'dupli': 'copies',
         'glasses': 'glasses', 'saifu': 'purse', 'tripli': 'triple', 'wallet': 'wallet'}
# the treasure room's nineteen objects, the chest first
TREASURES = ['chest', 'vase', 'lamp', 'crown', 'gem', 'key', 'bell', 'book', 'scroll', 'sword', 'coin', 'medal',
             'heart', 'note', 'star', 'cheese', 'framed', 'glasses', 'disk']
# colours of things that have their own
OWN_COLOURS = {'cheese': (250, 200, 60), 'coin': (240, 190, 50), 'gem': (80, 200, 230), 'crown': (250, 200, 60),
               'heart': (230, 60, 90), 'chest': (150, 90, 40), 'badge': (240, 190, 60), 'medal': (240, 190, 60),
               'star': (255, 220, 70), 'sparkle': (255, 250, 200), 'burst': (255, 200, 80), 'ring': (255, 240, 160),
               'leaf': (110, 190, 70), 'tree': (60, 150, 70), 'sun': (250, 180, 50), 'cloud': (250, 252, 255),
               'car': (220, 60, 50), 'car_back': (220, 60, 50), 'bed': (120, 160, 230), 'pillow': (250, 240, 250),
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
    import canvas
    from blocks import COLOURS, KINDS, mark_colours
    c = ctx.colours
    name = ctx.get('symbol')
    kind = ctx.get('kind')
    if kind is None and ctx.get('index') is not None and 'element_kind_mark' in ctx.row.path:
        kind = KINDS[int(ctx.get('index'))]
    if name is None and ctx.get('item'):
        name = ITEMS[ctx.get('item')]
    if name is None and 'treasure_room_object' in ctx.row.path:
        name = TREASURES[int(ctx.get('index'))]
    if name is None and kind is not None:
        name = kind
    if name is None and ctx.get('style') == 'states':
        name = 'states'
    if name is None and ctx.get('grades'):
        name = 'grades'
    if name is None and 'stats_top_bar_elements' in ctx.row.path:
        name = 'labels'
    if name is None:
        raise SystemExit('%s: symbol look without a symbol' % ctx.row.path)
    import options
    if name in options.SYMBOLS:
        options.SYMBOLS[name](ctx)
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
        if name == 'states':
            # cleared, open and locked marks stacked
            for k, (nm, colr) in enumerate((('check', (80, 200, 90)), ('dot', (220, 220, 230)), ('lock', (200, 170, 60)))):
                kb = (x0, y0 + k * h // 3, x1, y0 + (k + 1) * h // 3)
                draw(ctx.img, kb, nm, symbol_colours(colr))
            continue
        if name == 'grades':
            from palette import GRADES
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
                # two arrows pointing apart, left and right
                draw(part, (0, 0, fw // 3, fh), name, col, 'left')
                draw(part, (fw - fw // 3, 0, fw, fh), name, col, 'right')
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
