"""The characters: one identity each (clothes, hair and the head mark of the figure), drawn
the same way as a figure in a match, as a portrait in every mood and as a small face.

Figures and portraits carry no lettering, so a figure or portrait turned to face the other
way never shows mirrored words; the names are on their own plates and tabs.
"""
import math
import re

from PIL import Image, ImageDraw

import canvas
import scenes
import symbols
from palette import MAGENTA, lighten, paste_keyed, safe, shade

SKIN = (250, 214, 180)


class Character:
    def __init__(self, name, japanese, clothes, hair, mark, eyes=(40, 30, 30), extra=None, skin=SKIN):
        self.name, self.japanese = name, japanese
        self.clothes, self.hair, self.mark, self.eyes, self.extra, self.skin = clothes, hair, mark, eyes, extra, skin


# Keyed by the word the archive's paths use for each character.
CHARACTERS = {
    'vaz': Character('Vaz', 'ヴァズ', (240, 160, 40), (130, 64, 24), 'tail', extra='scarf'),
    'ilvo': Character('Ilvo', 'イルヴォ', (60, 110, 220), (250, 226, 110), 'spikes'),
    'keph': Character('Keph', 'ケフ', (200, 50, 56), (40, 30, 34), 'hat', extra='glasses'),
    'char2': Character('Levizo', 'レヴィゾ', (40, 170, 190), (230, 120, 40), 'long'),
    'zazuro': Character('Zazuro', 'ザズーロ', (50, 150, 80), (196, 200, 212), 'helmet'),
    'rariveri': Character('Rariveri', 'ラリヴェリ', (150, 70, 190), (246, 246, 250), 'hood'),
    'zadova': Character('Zadova', 'ザドヴァ', (70, 70, 96), (36, 30, 44), 'horns', eyes=(200, 40, 40)),
    'pocket': Character('Pocket', 'ポケット', (200, 120, 50), (200, 40, 40), 'cap'),
    'beni': Character('Beni', 'ベニ', (220, 80, 120), (200, 40, 60), 'bob'),
    'kurobeni': Character('Kurobeni', 'クロベニ', (80, 30, 50), (26, 20, 26), 'bob', eyes=(220, 40, 80)),
    'dot': Character('Dot', 'ドット', (110, 190, 80), (90, 60, 30), 'bun'),
    'drleft': Character('Dr. Left', 'ドクター・レフト', (236, 236, 240), (170, 170, 176), 'bald', extra='glasses'),
    'viza': Character('Viza', 'ヴィザ', (70, 130, 180), (40, 50, 90), 'bangs'),
    'viduv': Character('Viduv', 'ヴィドゥヴ', (130, 96, 60), (60, 40, 30), 'beard'),
    'vovivo': Character('Vovivo', 'ヴォヴィヴォ', (230, 100, 150), (120, 40, 140), 'curls'),
    'rera': Character('Rera', 'レラ', (250, 140, 110), (250, 200, 90), 'ribbon'),
    'handy': Character('Handy', 'ハンディ', (110, 170, 230), (60, 60, 70), 'handheld'),
    'aiba': Character('Aiba', 'アイバ', (170, 170, 176), (90, 70, 60), 'bangs', extra='glasses'),
    'ruzi': Character('Ruzi', 'ルジ', (190, 160, 50), (110, 70, 30), 'bandana'),
    'samurai': Character('Kaseru', 'カセル', (150, 30, 36), (20, 20, 24), 'topknot'),
    'shopkeeper': Character('Shopkeeper', 'てんいん', (90, 130, 70), (120, 80, 50), 'apron_cap'),
    'unknown': Character('???', '？？？', (30, 30, 40), (20, 20, 28), 'shadow', eyes=(250, 250, 250),
                         skin=(40, 40, 52)),
}
# other words of the archive's paths for the same speakers
ALIASES = {'char0': 'ilvo', 'char1': 'keph', 'char4': 'vaz', 'char5': 'zazuro', 'char6': 'rariveri',
           'char7': 'zadova', 'char8': 'pocket', 'razevorev': 'vovivo', 'rariveri2': 'rariveri',
           'rigard': 'zazuro', 'aibaold': 'aiba', 'aibacolor': 'aiba', 'aibahires': 'aiba', 'aibafinal': 'aiba',
           'zadova1': 'zadova', 'zadova2': 'zadova', 'zadova3': 'zadova', 'pocket_jpn': 'pocket',
           'questionmark': 'unknown', 'invisible': 'shopkeeper', 'character_0': 'ilvo', 'character_1': 'keph', 'character_2': 'char2',
           'character_4': 'vaz', 'character_5': 'zazuro', 'character_6': 'rariveri', 'character_7': 'zadova',
           'character_8': 'pocket', 'heroine': 'vaz', '0': 'ilvo', '1': 'keph', '2': 'char2', '4': 'vaz',
           '5': 'zazuro', '6': 'rariveri', '7': 'zadova', '8': 'pocket'}


def who(key):
    """The character a path word names; whole words only, so that 'beni' never stands for
    'kurobeni'."""
    key = ALIASES.get(key, key)
    return CHARACTERS[key] if key in CHARACTERS else None


# ---- heads -------------------------------------------------------------------------

def handheld_head(d, cx, cy, r, ch, mood, detail=True):
    """Handy, the talking handheld: the console itself in place of a head, its aerial on
    top, its face lit on its screen in the mood, the pad and two buttons below."""
    body, dark = safe(ch.clothes), safe(shade(ch.clothes, 0.45))
    x0, y0, x1, y1 = cx - r * 0.95, cy - r * 1.05, cx + r * 0.95, cy + r * 1.35
    d.line([cx + r * 0.5, y0, cx + r * 0.8, y0 - r * 0.7], fill=dark, width=max(1, int(r * 0.12)))
    d.ellipse([cx + r * 0.65, y0 - r * 0.9, cx + r * 0.95, y0 - r * 0.6], fill=safe((250, 220, 60)))
    d.rounded_rectangle([x0, y0, x1, y1], radius=max(1, int(r * 0.25)), fill=body, outline=dark)
    sx0, sy0, sx1, sy1 = x0 + r * 0.22, y0 + r * 0.22, x1 - r * 0.22, cy + r * 0.45
    d.rectangle([sx0, sy0, sx1, sy1], fill=safe((40, 60, 40)), outline=dark)
    if not detail:
        return
    glow = safe((150, 240, 150))
    scx, scy = (sx0 + sx1) / 2, (sy0 + sy1) / 2
    er = max(1.0, r * 0.1)
    for ex in (scx - r * 0.32, scx + r * 0.32):
        ey = scy - r * 0.12
        if mood == 'happy':
            d.arc([ex - er * 1.6, ey - er, ex + er * 1.6, ey + er * 1.8], 200, 340, fill=glow, width=max(1, int(er)))
        elif mood == 'angry':
            d.line([ex - er * 1.6, ey - er * (1.6 if ex < scx else 0.2), ex + er * 1.6, ey - er * (0.2 if ex < scx else 1.6)],
                   fill=glow, width=max(1, int(er)))
            d.rectangle([ex - er * 0.8, ey, ex + er * 0.8, ey + er * 1.4], fill=glow)
        elif mood == 'sad':
            d.rectangle([ex - er * 1.2, ey + er * 0.2, ex + er * 1.2, ey + er * 1.0], fill=glow)
        else:
            d.rectangle([ex - er * 0.8, ey - er, ex + er * 0.8, ey + er], fill=glow)
    my, mw = scy + r * 0.3, r * 0.28
    if mood == 'happy':
        d.chord([scx - mw, my - mw * 0.6, scx + mw, my + mw * 0.7], 0, 180, fill=glow)
    elif mood in ('sad', 'angry'):
        d.arc([scx - mw, my, scx + mw, my + mw], 200, 340, fill=glow, width=max(1, int(r * 0.08)))
    else:
        d.line([scx - mw * 0.7, my, scx + mw * 0.7, my], fill=glow, width=max(1, int(r * 0.07)))
    # the pad and the two buttons
    py = cy + r * 0.9
    arm = max(1.0, r * 0.12)
    d.rectangle([x0 + r * 0.35 - arm * 2.5, py - arm, x0 + r * 0.35 + arm * 2.5, py + arm], fill=dark)
    d.rectangle([x0 + r * 0.35 - arm, py - arm * 2.5, x0 + r * 0.35 + arm, py + arm * 2.5], fill=dark)
    for bx, by in ((x1 - r * 0.55, py + arm), (x1 - r * 0.3, py - arm)):
        d.ellipse([bx - arm * 1.3, by - arm * 1.3, bx + arm * 1.3, by + arm * 1.3], fill=safe((200, 50, 60)))


def head(d, cx, cy, r, ch, mood='calm', facing=1, detail=True):
    """A head of radius r centred at (cx, cy): the face, the mood in brows and mouth, and the
    character's hair and head mark. facing 1 looks right, -1 left."""
    if ch.mark == 'handheld':
        handheld_head(d, cx, cy, r, ch, mood, detail)
        return
    hair, skin = safe(ch.hair), safe(ch.skin)
    line = safe(shade(ch.skin, 0.45))
    m = ch.mark
    if m in ('tail', 'bob', 'curls', 'hood', 'shadow'):
        # hair that falls behind the face, down to the chin
        back = {'tail': 0.7, 'bob': 0.8, 'curls': 0.9, 'hood': 1.3, 'shadow': 1.0}[m]
        d.ellipse([cx - r * 1.12, cy - r * 1.1, cx + r * 1.12, cy + r * back], fill=hair)
        if m == 'tail':
            d.ellipse([cx - facing * r * 1.9, cy - r * 0.6, cx - facing * r * 0.8, cy + r * 0.9], fill=hair)
    elif m == 'long':
        # long hair down both sides to the shoulders
        for s in (-1, 1):
            d.rounded_rectangle([cx + s * r * 0.75 - r * 0.4, cy - r * 0.6, cx + s * r * 0.75 + r * 0.4, cy + r * 1.6],
                                radius=max(1, int(r * 0.3)), fill=hair)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=skin, outline=line)
    # hair on top and the head mark
    if m == 'spikes':
        for k in range(5):
            x = cx - r + k * r * 0.5
            d.polygon([(x - r * 0.3, cy - r * 0.4), (x + r * 0.3, cy - r * 0.4), (x + facing * r * 0.1, cy - r * 1.6)],
                      fill=hair)
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.2], 180, 360, fill=hair)
    elif m == 'hat':
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.1], 180, 360, fill=hair)
        d.rectangle([cx - r * 1.35, cy - r * 0.55, cx + r * 1.35, cy - r * 0.35], fill=hair)
        d.rectangle([cx - r * 0.75, cy - r * 1.45, cx + r * 0.75, cy - r * 0.5], fill=hair)
        d.rectangle([cx - r * 0.75, cy - r * 0.75, cx + r * 0.75, cy - r * 0.55], fill=safe((200, 40, 40)))
    elif m == 'helmet':
        d.chord([cx - r * 1.08, cy - r * 1.08, cx + r * 1.08, cy + r * 0.5], 180, 360, fill=hair)
        d.rectangle([cx - r * 0.15, cy - r * 1.35, cx + r * 0.15, cy - r * 0.9], fill=safe(shade(ch.hair, 0.7)))
    elif m == 'hood':
        d.chord([cx - r * 1.15, cy - r * 1.2, cx + r * 1.15, cy + r * 0.3], 180, 360, fill=hair)
    elif m == 'horns':
        d.chord([cx - r, cy - r, cx + r, cy], 180, 360, fill=hair)
        for s in (-1, 1):
            d.polygon([(cx + s * r * 0.5, cy - r * 0.7), (cx + s * r * 0.9, cy - r * 0.5), (cx + s * r * 1.2, cy - r * 1.7)],
                      fill=safe((230, 220, 200)))
    elif m == 'cap':
        d.chord([cx - r, cy - r * 1.05, cx + r, cy + r * 0.2], 180, 360, fill=hair)
        d.rectangle([cx, cy - r * 0.45, cx + facing * r * 1.5, cy - r * 0.25], fill=hair)
    elif m == 'bun':
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.1], 180, 360, fill=hair)
        d.ellipse([cx - r * 0.45, cy - r * 1.7, cx + r * 0.45, cy - r * 0.8], fill=hair)
    elif m == 'bald':
        d.arc([cx - r * 1.05, cy - r * 0.9, cx + r * 1.05, cy + r * 0.6], 150, 210, fill=hair, width=max(1, int(r * 0.3)))
        d.arc([cx - r * 1.05, cy - r * 0.9, cx + r * 1.05, cy + r * 0.6], 330, 390, fill=hair, width=max(1, int(r * 0.3)))
    elif m == 'beard':
        d.chord([cx - r, cy - r, cx + r, cy], 180, 360, fill=hair)
        d.chord([cx - r * 0.9, cy - r * 0.1, cx + r * 0.9, cy + r * 1.25], 0, 180, fill=hair)
    elif m == 'curls':
        for k in range(5):
            x = cx - r + k * r * 0.5
            d.ellipse([x - r * 0.35, cy - r * 1.25, x + r * 0.35, cy - r * 0.55], fill=hair)
    elif m == 'ribbon':
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.1], 180, 360, fill=hair)
        bx, by = cx - facing * r * 0.6, cy - r * 1.0
        d.polygon([(bx, by), (bx - r * 0.6, by - r * 0.45), (bx - r * 0.6, by + r * 0.45)], fill=safe((230, 50, 80)))
        d.polygon([(bx, by), (bx + r * 0.6, by - r * 0.45), (bx + r * 0.6, by + r * 0.45)], fill=safe((230, 50, 80)))
    elif m == 'bandana':
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.1], 180, 360, fill=safe((210, 50, 50)))
        d.polygon([(cx - facing * r, cy - r * 0.5), (cx - facing * r * 1.6, cy - r * 0.2), (cx - facing * r * 1.5, cy + r * 0.2)],
                  fill=safe((210, 50, 50)))
    elif m == 'topknot':
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.05], 180, 360, fill=hair)
        d.ellipse([cx - r * 0.3, cy - r * 1.55, cx + r * 0.3, cy - r * 0.9], fill=hair)
    elif m == 'apron_cap':
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.1], 180, 360, fill=hair)
        d.rectangle([cx - r * 0.9, cy - r * 1.05, cx + r * 0.9, cy - r * 0.6], fill=safe((240, 240, 240)))
    elif m in ('long', 'tail', 'bob', 'bangs', 'shadow'):
        d.chord([cx - r, cy - r, cx + r, cy + r * 0.15], 180, 360, fill=hair)
        if m == 'bangs':
            d.polygon([(cx - r, cy - r * 0.2), (cx - r * 0.2, cy - r * 0.9), (cx + r * 0.2, cy - r * 0.1)], fill=hair)
    if not detail:
        return
    face(d, cx + facing * r * 0.18, cy, r, ch, mood, facing)


def face(d, cx, cy, r, ch, mood, facing):
    eye = safe(ch.eyes)
    ex = [cx - r * 0.38, cx + r * 0.38]
    ey = cy + r * 0.05
    er = max(1.0, r * 0.12)
    for x in ex:
        if mood == 'happy':
            d.arc([x - er * 1.5, ey - er, x + er * 1.5, ey + er * 1.8], 200, 340, fill=eye, width=max(1, int(er * 0.9)))
        elif mood == 'surprised':
            # eyes wide open: the whites round the pupil
            d.ellipse([x - er * 1.5, ey - er * 1.9, x + er * 1.5, ey + er * 1.9], fill=(255, 255, 255), outline=eye)
            d.ellipse([x - er * 0.7, ey - er * 0.9, x + er * 0.7, ey + er * 0.9], fill=eye)
        else:
            d.ellipse([x - er, ey - er * 1.4, x + er, ey + er * 1.4], fill=eye)
            if r >= 10:
                d.point([(x + facing * er * 0.3, ey - er * 0.6)], fill=(255, 255, 255))
    brow = safe(shade(ch.hair, 0.6)) if ch.mark != 'shadow' else eye
    if mood == 'angry':
        for s, x in ((-1, ex[0]), (1, ex[1])):
            d.line([x - er * 1.8, ey - er * (3.2 if s < 0 else 1.6), x + er * 1.8, ey - er * (1.6 if s < 0 else 3.2)],
                   fill=brow, width=max(1, int(r * 0.1)))
    elif mood == 'calm' and r >= 8:
        for x in ex:
            d.line([x - er * 1.6, ey - er * 2.6, x + er * 1.6, ey - er * 2.6], fill=brow, width=max(1, int(r * 0.07)))
    elif mood == 'sad' and r >= 8:
        # the inner ends of the brows lifted
        for s, x in ((-1, ex[0]), (1, ex[1])):
            d.line([x - er * 1.7, ey - er * (2.0 if s < 0 else 3.4), x + er * 1.7, ey - er * (3.4 if s < 0 else 2.0)],
                   fill=brow, width=max(1, int(r * 0.08)))
    elif mood == 'surprised' and r >= 8:
        for x in ex:
            d.arc([x - er * 1.8, ey - er * 4.4, x + er * 1.8, ey - er * 2.4], 200, 340, fill=brow, width=max(1, int(r * 0.08)))
    my, mw = cy + r * 0.55, r * 0.35
    mouth = safe((150, 40, 40)) if ch.mark != 'shadow' else eye
    if mood == 'happy':
        d.chord([cx - mw, my - mw * 0.7, cx + mw, my + mw * 0.8], 0, 180, fill=mouth)
    elif mood == 'angry':
        d.arc([cx - mw, my, cx + mw, my + mw * 1.2], 200, 340, fill=mouth, width=max(1, int(r * 0.09)))
    elif mood == 'sad':
        d.arc([cx - mw * 0.8, my, cx + mw * 0.8, my + mw], 200, 340, fill=mouth, width=max(1, int(r * 0.07)))
    elif mood == 'surprised':
        d.ellipse([cx - mw * 0.45, my - mw * 0.35, cx + mw * 0.45, my + mw * 0.75], fill=mouth)
    elif mood == 'hurt':
        d.line([cx - mw, my, cx + mw, my + r * 0.1], fill=mouth, width=max(1, int(r * 0.08)))
    else:
        d.line([cx - mw * 0.7, my, cx + mw * 0.7, my], fill=mouth, width=max(1, int(r * 0.07)))
    if ch.extra == 'glasses' and r >= 6:
        g = safe((40, 40, 50))
        for x in ex:
            d.ellipse([x - er * 2.4, ey - er * 2.2, x + er * 2.4, ey + er * 2.2], outline=g, width=max(1, int(r * 0.06)))
        d.line([ex[0] + er * 2.4, ey, ex[1] - er * 2.4, ey], fill=g)


# ---- portraits -----------------------------------------------------------------------

def portrait(img, box, ch, mood='calm', facing=1, keyed=True, ground=None, zoom=1.0, head_at=None):
    """Head and shoulders of ch in box, facing right (1) or left (-1); head_at (x, y, r)
    places the head, as the picture faces right, where its screen keeps the face clear."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    part = Image.new('RGB', (w, h), MAGENTA if keyed else safe(ground or shade(ch.clothes, 0.3)))
    d = ImageDraw.Draw(part)
    r = min(w * 0.3, h * 0.24) * zoom
    cx, cy = w / 2, h * 0.36
    if head_at is not None:
        cx, cy, r = head_at
    if ch.mark == 'handheld':
        # the handheld is all of Handy: drawn larger, with no body under it
        head(d, cx, h * 0.5, r * 1.15, ch, mood, 1)
    else:
        body = safe(ch.clothes)
        d.rounded_rectangle([cx - r * 1.75, cy + r * 0.95, cx + r * 1.75, h + r], radius=int(r * 0.8), fill=body,
                            outline=safe(shade(ch.clothes, 0.5)))
        d.polygon([(cx - r * 0.5, cy + r * 0.95), (cx, cy + r * 1.6), (cx + r * 0.5, cy + r * 0.95)],
                  fill=safe(lighten(ch.clothes, 0.45)))
        d.rectangle([cx - r * 0.32, cy + r * 0.7, cx + r * 0.32, cy + r * 1.05], fill=safe(ch.skin))
        if ch.extra == 'scarf':
            d.rectangle([cx - r * 0.9, cy + r * 0.9, cx + r * 0.9, cy + r * 1.2], fill=safe((220, 60, 50)))
        head(d, cx, cy, r, ch, mood, 1)
    if facing < 0:
        part = part.transpose(Image.FLIP_LEFT_RIGHT)
    paste_keyed(img, part, (x0, y0))


def small_face(img, box, ch, mood='calm', facing=1, ground=None, low=False):
    """A face icon: the head alone, as large as the box allows; low puts the chin on the
    box's foot, so that a tall head mark stays inside a small icon."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    part = Image.new('RGB', (w, h), safe(ground) if ground else MAGENTA)
    d = ImageDraw.Draw(part)
    r = min(w, h) * 0.36
    head(d, w / 2, h - r * 1.06 if low else h / 2 + r * 0.12, r, ch, mood, 1, detail=True)
    if facing < 0:
        part = part.transpose(Image.FLIP_LEFT_RIGHT)
    paste_keyed(img, part, (x0, y0))


# ---- figures ---------------------------------------------------------------------------

# Poses: 0 standing, 1 short reaction, 2 big reaction and victory, 3 danger stance, 4 going
# into the danger stance, 5 standing up, 6 knocked out, 7 standing (other form), and the
# poses of the story and the minigames.
POSES = ('stand', 'react', 'cheer', 'danger', 'worry', 'rise', 'down', 'stand', 'walk', 'run', 'jump', 'press',
         'slash', 'fall', 'sit', 'wave')


def figure(img, box, ch, pose='stand', t=0.0, k=0, facing=1, keyed=True, ground=None, scale=1.0):
    """A whole figure in box at moment t (0..1) of its pose, k the frame number (for steps
    that alternate)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    part = Image.new('RGB', (w, h), MAGENTA if keyed else safe(ground or shade(ch.clothes, 0.3)))
    d = ImageDraw.Draw(part)
    body, dark = safe(ch.clothes), safe(shade(ch.clothes, 0.55))
    skin = safe(ch.skin)
    unit = min(w, h * 0.9) / 6.0 * scale
    foot = h - 1
    r = unit * 1.15
    lift = 0.0
    lean = 0.0
    crouch = 0.0
    if pose == 'down':
        # knocked out: lying on the ground, sinking into it
        y = foot - r * 0.9
        d.rounded_rectangle([w / 2 - unit * 1.6, y - unit * 0.7, w / 2 + unit * 2.4, y + unit * 0.7],
                            radius=int(unit * 0.5), fill=body, outline=dark)
        head(d, w / 2 - unit * 2.4, y - unit * 0.1 + t * unit * 0.3, r * 0.9, ch, 'hurt', 1)
        for s in range(3):
            a = t * 6.28 + s * 2.1
            d.ellipse([w / 2 - unit * 2.4 + math.cos(a) * r - 1, y - r * 1.6 + math.sin(a) * 2 - 1,
                       w / 2 - unit * 2.4 + math.cos(a) * r + 1, y - r * 1.6 + math.sin(a) * 2 + 1], fill=(255, 240, 80))
    else:
        if pose in ('jump', 'cheer'):
            lift = unit * 1.2 * math.sin(math.pi * t)
        if pose in ('danger', 'sit'):
            crouch = unit * 0.9
        if pose in ('worry', 'rise'):
            crouch = unit * 0.9 * (t if pose == 'worry' else 1 - t)
        if pose == 'react':
            lean = -unit * 0.6 * math.sin(math.pi * t)
        if pose in ('run', 'slash', 'press'):
            lean = unit * 0.5
        cx = w / 2 + lean
        hip = foot - unit * 2.0 + crouch * 0.6 - lift
        shoulder = hip - unit * 1.9 + crouch * 0.3
        step = math.sin(2 * math.pi * (k / 4.0)) if pose in ('walk', 'run', 'stand') else 0.0
        stride = {'walk': 0.6, 'run': 1.0, 'stand': 0.0}.get(pose, 0.0) * step * unit
        # legs
        for s in (-1, 1):
            fx = cx + s * unit * 0.45 + (stride if s > 0 else -stride)
            d.line([cx + s * unit * 0.35, hip, fx, foot - lift - crouch * 0.2], fill=dark, width=max(1, int(unit * 0.6)))
            d.line([fx - unit * 0.3, foot - lift - crouch * 0.2, fx + unit * 0.5, foot - lift - crouch * 0.2],
                   fill=safe((60, 40, 30)), width=max(1, int(unit * 0.4)))
        # body
        d.rounded_rectangle([cx - unit * 0.85, shoulder, cx + unit * 0.85, hip + unit * 0.2], radius=int(unit * 0.4),
                            fill=body, outline=dark)
        if ch.extra == 'scarf':
            d.rectangle([cx - unit * 0.8, shoulder, cx + unit * 0.8, shoulder + unit * 0.35], fill=safe((220, 60, 50)))
        # arms by pose
        ay = shoulder + unit * 0.3
        swing = math.sin(2 * math.pi * (k / 4.0)) * unit * 0.6
        if pose == 'cheer':
            up = unit * (1.3 + 0.5 * t)
            arms = [(-1, -unit * 1.1, -up), (1, unit * 1.1, -up)]
        elif pose in ('danger', 'worry'):
            arms = [(-1, -unit * 0.4, unit * 0.2), (1, unit * 0.7, -unit * 0.5)]
        elif pose == 'press':
            reach = unit * (0.8 + 0.8 * math.sin(math.pi * t))
            arms = [(-1, -unit * 0.7, unit * 0.9), (1, reach + unit * 0.4, -unit * 0.1)]
        elif pose == 'slash':
            a = -1.2 + 2.4 * t
            arms = [(-1, -unit * 0.7, unit * 0.9), (1, unit * 1.5 * math.cos(a), unit * 1.5 * math.sin(a))]
        elif pose == 'wave':
            arms = [(-1, -unit * 0.7, unit * 0.9), (1, unit * (0.8 + 0.4 * math.sin(6.28 * t)), -unit * 1.4)]
        elif pose == 'fall':
            arms = [(-1, -unit * 1.3, -unit * 0.8), (1, unit * 1.3, -unit * 0.8)]
        else:
            arms = [(-1, -unit * 0.6 - swing * 0.3, unit * 1.0), (1, unit * 0.6 + swing * 0.3, unit * 1.0)]
        for s, dx, dy in arms:
            sx = cx + s * unit * 0.75
            d.line([sx, ay, sx + dx, ay + dy], fill=body, width=max(1, int(unit * 0.5)))
            d.ellipse([sx + dx - unit * 0.28, ay + dy - unit * 0.28, sx + dx + unit * 0.28, ay + dy + unit * 0.28], fill=skin)
        if pose == 'slash':
            tip = (cx + unit * 0.75 + unit * 1.5 * math.cos(-1.2 + 2.4 * t), ay + unit * 1.5 * math.sin(-1.2 + 2.4 * t))
            d.line([tip, (tip[0] + unit * 2.2, tip[1] - unit * 1.2 + t * unit * 2.4)], fill=safe((230, 234, 244)),
                   width=max(1, int(unit * 0.3)))
        mood = {'cheer': 'happy', 'react': 'hurt', 'danger': 'angry', 'worry': 'sad', 'fall': 'hurt',
                'jump': 'happy', 'wave': 'happy'}.get(pose, 'calm')
        head(d, cx, shoulder - r * 0.95, r, ch, mood, 1)
        if pose == 'danger':
            # a drop of sweat
            d.ellipse([cx + r * 0.9, shoulder - r * 1.8, cx + r * 1.3, shoulder - r * 1.2], fill=(130, 200, 255))
    if facing < 0:
        part = part.transpose(Image.FLIP_LEFT_RIGHT)
    paste_keyed(img, part, (x0, y0))


# ---- the looks ---------------------------------------------------------------------------

SLOT_POSES = {0: 'stand', 1: 'react', 2: 'cheer', 3: 'danger', 4: 'worry', 5: 'rise', 6: 'down', 7: 'stand'}
WORD_POSES = {'standing': 'stand', 'hit': 'react', 'entering': 'walk', 'after_the_slash': 'cheer', 'slashing': 'slash',
              'last_pose': 'cheer', 'last_slash': 'slash', 'pressing': 'press', 'failing': 'down', 'lose': 'down',
              'win': 'cheer', 'enterstage': 'jump', 'idle_front': 'stand', 'wait': 'stand'}
# who stands in the numbered pictures of the story
CASTS = {'cutscene4': [('vaz',), ('ilvo',), ('keph', 'rariveri'), ('zazuro',), ('pocket',), ('zadova',)],
         'festival': [('beni',), ('dot',), ('rera',)],
         'cut_in': ['ilvo', 'keph', 'rariveri', 'pocket', 'zazuro', 'zadova']}
ENEMIES = [Character('Ronin', 'ろうにん', (70, 60, 90), (30, 30, 40), 'topknot'),
           Character('Bandit', 'さんぞく', (110, 80, 50), (60, 40, 30), 'bandana'),
           Character('Shadow', 'かげ', (40, 40, 50), (20, 20, 26), 'hood', eyes=(230, 230, 80))]


def character(key):
    ch = who(key)
    if ch is None:
        raise SystemExit('no character ' + key)
    return ch


def figure_look(ctx):
    p = ctx.params
    path = ctx.row.path
    style = p.get('style')
    slot = int(p['slot']) if p.get('slot') is not None else None
    if p.get('who') == 'enemy':
        cast = [ENEMIES[(int(p.get('index', 1)) - 1) % len(ENEMIES)]]
    elif style in ('cast', 'festival'):
        group = 'cutscene4' if style == 'cast' else 'festival'
        cast = [character(k) for k in CASTS[group][(int(p.get('index', 1)) - (1 if style == 'cast' else 0))
                                                  % len(CASTS[group])]]
    else:
        cast = [character(p['who'])]
    if slot is not None:
        pose_name = SLOT_POSES[slot if slot < 8 else 0]
        if 'char7/slot12' in path:
            pose_name = 'react'
    else:
        pose_name = WORD_POSES.get(p.get('pose'), p.get('pose', 'stand'))
    facing = -1 if p.get('alt') or p.get('direction') == 'left' else 1
    back = p.get('direction') == 'back'
    reverse = re.search(r'figures/char8/slot[0-5]\.', path) is not None
    for i, box in enumerate(ctx.boxes):
        k = ctx.n - 1 - i if reverse else i
        t = canvas.phase(k, ctx.n)
        x0, y0, x1, y1 = box
        if p.get('inside'):
            # the figure on part of its frame, clear of what the screen shows beside it
            ix, iy, iw, ih = (int(v) for v in p.get('inside').split(','))
            x0, y0, x1, y1 = x0 + ix, y0 + iy, x0 + ix + iw, y0 + iy + ih
        w = (x1 - x0) // len(cast)
        for j, ch in enumerate(cast):
            fb = (x0 + j * w, y0, x0 + (j + 1) * w, y1)
            if pose_name == 'car':
                _map_car(ctx.img, fb, ch, k, p.get('direction', 'front'))
                continue
            if style == 'map' and ctx.h // max(1, ctx.n) < 24 or (style == 'map' and fb[3] - fb[1] <= 16):
                _map_walker(ctx.img, fb, ch, pose_name, k, p.get('direction', 'front'))
                continue
            pose_k = pose_name
            if p.get('who') == 'enemy' and k > 0:
                # an enemy stands on its first picture and falls on the others
                pose_k = 'down'
            figure(ctx.img, fb, ch, pose_k, t, k, facing if not back else 1, keyed=ctx.keyed,
                   ground=ctx.colours['panel'])


def _map_walker(img, box, ch, pose_name, k, direction):
    """A figure for the world map, 16 pixels high: a big head, a body and stepping feet."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    part = Image.new('RGB', (w, h), MAGENTA)
    d = ImageDraw.Draw(part)
    step = k % 2
    hop = 2 if pose_name in ('jump', 'cheer') and k % 2 else 0
    cx = w / 2
    d.rectangle([cx - 3, h - 7 - hop, cx + 2, h - 3 - hop], fill=safe(ch.clothes))
    d.rectangle([cx - 3 + step, h - 3 - hop, cx - 2 + step, h - 1 - hop], fill=safe((60, 40, 30)))
    d.rectangle([cx + 1 - step, h - 3 - hop, cx + 2 - step, h - 1 - hop], fill=safe((60, 40, 30)))
    r = min(w, h) * 0.28
    hy = h - 7 - hop - r
    if pose_name == 'down':
        d.rectangle([1, h - 5, w - 2, h - 2], fill=safe(ch.clothes))
        head(d, 3 + r, h - 4 - r * 0.4, r, ch, 'hurt', 1, detail=False)
    elif direction == 'back':
        head(d, cx, hy, r, ch, 'calm', 1, detail=False)
        d.ellipse([cx - r, hy - r, cx + r, hy + r * 0.8], fill=safe(ch.hair))
    else:
        head(d, cx, hy, r, ch, 'happy' if pose_name == 'cheer' else 'calm', -1 if direction == 'left' else 1)
    paste_keyed(img, part, (x0, y0))


def _map_car(img, box, ch, k, direction):
    """The heroine's little car on the world map, seen from the way it drives."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    bob = k % 2
    if direction in ('left', 'right'):
        symbols.draw(img, (x0, y0 + h // 3 + bob, x1, y1 - 2 + bob), 'car', symbols.symbol_colours(ch.clothes),
                     'right')
        if direction == 'left':
            part = img.crop(box).transpose(Image.FLIP_LEFT_RIGHT)
            img.paste(part, (x0, y0))
    else:
        symbols.draw(img, (x0, y0 + h // 3 + bob, x1, y1 - 1 + bob), 'car_back', symbols.symbol_colours(ch.clothes))
    d = ImageDraw.Draw(img)
    r = w * 0.26
    head(d, x0 + w / 2, y0 + h // 3 + bob - r * 0.3, r, ch, 'happy', 1, detail=direction != 'back')


def portrait_look(ctx):
    p = ctx.params
    key = p.get('who')
    ch = character(key)
    mood = {'winner': 'happy', 'loser': 'sad'}.get(p.get('mood'), p.get('mood', 'calm'))
    facing = -1 if p.get('second') or p.get('facing') == 'left' else 1
    head_at = tuple(int(v) for v in p['head'].split(',')) if p.get('head') else None
    for box in ctx.boxes:
        if p.get('ground') == 'scene' or not ctx.keyed:
            scenes.paint(ctx.img, box, 'dawn', mood='dim', seed=ctx.seed())
        portrait(ctx.img, box, ch, mood, facing, keyed=True, head_at=head_at)


COMPUTER_MOODS = {'baby': 'happy', 'easy': 'happy', 'normal': 'calm', 'hard': 'angry', 'master': 'angry',
                  'impossible': 'angry', 'level_6': 'angry'}


def computer_face(img, box, mood, hue, turn=1.0):
    """The computer opponent: a screen on a little robot, its face drawn on the screen."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    part = Image.new('RGB', (w, h), MAGENTA)
    d = ImageDraw.Draw(part)
    body = safe(hue)
    d.rounded_rectangle([w * 0.12, h * 0.1, w * 0.88, h * 0.92], radius=max(1, int(h * 0.15)), fill=body,
                        outline=safe(shade(hue, 0.4)))
    d.rectangle([w * 0.22, h * 0.22, w * 0.78, h * 0.74], fill=safe((20, 40, 30)))
    g = safe((120, 250, 150) if mood != 'angry' else (250, 90, 70))
    ey = h * 0.42
    for ex in (w * 0.36, w * 0.64):
        if mood == 'happy':
            d.arc([ex - 3, ey - 2, ex + 3, ey + 3], 200, 340, fill=g)
        else:
            d.rectangle([ex - 2, ey - 1, ex + 1, ey + 1], fill=g)
    if mood == 'angry':
        d.line([w * 0.4, h * 0.64, w * 0.6, h * 0.6], fill=g)
    else:
        d.arc([w * 0.4, h * 0.52, w * 0.6, h * 0.68], 20, 160, fill=g)
    d.line([w / 2, h * 0.1, w / 2, 0], fill=safe(shade(hue, 0.4)))
    if turn < 1.0:
        part = part.resize((max(1, int(w * turn)), h), Image.NEAREST)
    px = x0 + (w - part.size[0]) // 2
    paste_keyed(img, part, (px, y0))


def face_look(ctx):
    p = ctx.params
    path = ctx.row.path
    style = p.get('style')
    d = ImageDraw.Draw(ctx.img)
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        if not ctx.keyed:
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(ctx.colours['panel']))
        if p.get('who') == 'computer':
            level = re.search(r'face_([a-z]+)\.png|level_(\d)', path)
            word = (level.group(1) or 'level_' + level.group(2)) if level else 'normal'
            hue = {'baby': (250, 180, 200), 'easy': (140, 220, 140), 'normal': (140, 180, 240), 'hard': (240, 180, 80),
                   'master': (220, 90, 80), 'impossible': (160, 70, 200), 'level_6': (60, 60, 70)}.get(word, (170, 170, 180))
            turn = abs(math.cos(math.pi * i / max(1, ctx.n))) if p.get('motion') == 'spin' else 1.0
            computer_face(ctx.img, box, COMPUTER_MOODS.get(word, 'calm'), hue, max(0.15, turn))
            continue
        if style == 'cut_in':
            ch = character(CASTS['cut_in'][(int(p.get('index', 1)) - 1) % 6])
            t = canvas.ease(min(1.0, (i + 1) / (ctx.n * 0.6)))
            w, h = x1 - x0, y1 - y0
            d.rectangle([x0, y0 + h // 6, x1 - 1, y1 - 1 - h // 6], fill=safe(shade(ch.clothes, 0.6)))
            off = int((1 - t) * w)
            fb = (x0 + w // 4 - off, y0, x0 + w // 4 + h - off, y1)
            small_face(ctx.img, fb, ch, 'angry' if i >= ctx.n // 2 else 'calm')
            continue
        ch = character(p.get('who'))
        if style == 'strip':
            _talking(ctx.img, box, ch, p.get('motion'), i, ctx.n)
            continue
        mood = ('calm', 'happy', 'calm')[i % 3] if ctx.n == 3 else 'calm'
        facing = 1
        small_face(ctx.img, box, ch, mood, facing, low=p.get('align') == 'bottom')


def _talking(img, box, ch, part, i, n):
    """Pieces of the tutorial's talking face: eyes that blink, a mouth that talks or smiles."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(ch.skin))
    cx = x0 + w / 2
    if part == 'blink':
        open_ = [1.0, 0.5, 0.1, 0.5][i % 4]
        for ex in (cx - w * 0.2, cx + w * 0.2):
            d.ellipse([ex - 3, y0 + h / 2 - 4 * open_, ex + 3, y0 + h / 2 + 4 * open_], fill=safe(ch.eyes))
    else:
        open_ = (abs(math.sin(math.pi * i / max(1, n - 1) * 3)) if part in ('talk', 'quick_talk')
                 else i / max(1, n - 1))
        if part == 'smile':
            d.chord([cx - w * 0.18, y0 + h * 0.2, cx + w * 0.18, y0 + h * (0.4 + 0.4 * open_)], 0, 180,
                    fill=safe((150, 40, 40)))
        else:
            d.ellipse([cx - w * 0.12, y0 + h / 2 - (h / 2 - 2) * open_ - 1, cx + w * 0.12, y0 + h / 2 + (h / 2 - 2) * open_ + 1],
                      fill=safe((150, 40, 40)))
