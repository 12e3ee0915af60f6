"""Text pages and illustrated pictures: the slides of the making-of and the museum, the
minigames' instructions, the story's pictures and the endings' slides.

A page is a sheet with its heading in words, a small picture and the lines where its text
goes; a picture is a scene with the characters it is about.
"""
import random

from PIL import ImageDraw

import blocks
import figures
import lettering
import logos
import making_art
import options
import rera_art
import roller_art
import ruzi_art
import scenes
import slides
import symbols
from kinds import COLOURS, KINDS
from palette import WORLDS, lighten, mix, safe, shade


def picture(img, box, place, who=(), seed=0, mood='open', things=(), poses=None):
    """A scene of place with the characters who standing in it and things (symbols) about."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    scenes.paint(img, box, place, mood=mood, seed=seed)
    rnd = random.Random(seed)
    n = len(who)
    centres = []
    for k, key in enumerate(who):
        ch = figures.who(key)
        if ch is None:
            continue
        fw = min(h * 0.7, w / max(1, n) * 0.9)
        cx = x0 + w * (k + 1) / (n + 1)
        centres.append(cx)
        fb = (int(cx - fw / 2), int(y1 - fw - h * 0.04), int(cx + fw / 2), int(y1 - h * 0.04))
        pose = (poses or ['stand', 'wave', 'cheer', 'stand'])[k % len(poses or ['stand', 'wave', 'cheer', 'stand'])]
        figures.figure(img, fb, ch, pose, t=0.5, k=rnd.randint(0, 3), facing=1 if cx < x0 + w / 2 else -1)
    for k, name in enumerate(things):
        s = max(8, min(w, h) // 5)
        x = x0 + int(w * rnd.uniform(0.1, 0.8))
        y = y0 + int(h * rnd.uniform(0.1, 0.4))
        if centres:
            # beside the figures, never over a face: the place in the upper band, between
            # them or by the edges, that lies furthest from every figure
            spots = [x0 + int(w * t) for t in (0.06, 0.2, 0.35, 0.5, 0.65, 0.8)] + [x1 - s - int(w * 0.06)]
            x = max(spots, key=lambda sx: min(abs(sx + s / 2 - c) for c in centres))
        symbols.draw(img, (x, y, x + s, y + s), name, symbols.symbol_colours((250, 220, 90)))


def page(img, box, heading, colours, art=None, seed=0, lines=None):
    """A text page: a light sheet, its heading, a picture beside the text lines. art is a
    function (img, box) that draws the picture, or None."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d = ImageDraw.Draw(img)
    paper = mix(colours['panel'], (248, 244, 232), 0.85)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(paper), outline=safe(shade(colours['panel'], 0.7)))
    band = max(14, h // 6)
    d.rectangle([x0 + 3, y0 + 3, x1 - 4, y0 + band], fill=safe(colours['panel']))
    lettering.draw(img, (x0 + 6, y0 + 3, x1 - 6, y0 + band + 1), heading, colours['ink'], colours['outline'],
                   bold=True, max_scale=2)
    top = y0 + band + 5
    pic_w = 0
    if art is not None and h - band > 30:
        pic_w = min(w * 2 // 5, (h - band - 10) * 4 // 3)
        pb = (x1 - 6 - pic_w, top, x1 - 6, min(y1 - 5, top + pic_w * 3 // 4))
        d.rectangle([pb[0] - 1, pb[1] - 1, pb[2], pb[3]], outline=safe(shade(colours['panel'], 0.6)))
        art(img, pb)
    rnd = random.Random(seed)
    ink = shade(paper, 0.62)
    y = top + 2
    right = x1 - 10 - (pic_w + 6 if pic_w else 0)
    n = 0
    while y + 3 < y1 - 5 and (lines is None or n < lines):
        end = right - rnd.randint(0, max(1, (right - x0) // 4))
        if n % 4 == 3:
            end = x0 + 10 + (right - x0 - 10) // 2
        x = x0 + 8
        while x < end:
            # words of the text still to come, as grey strokes of word length
            wl = rnd.randint(5, 16)
            d.rectangle([x, y, min(end, x + wl), y + 2], fill=safe(ink))
            x += wl + 4
        y += 8 if h < 120 else 10
        n += 1


def how_to(img, box, colours, heading, controls, place, who, seed=0):
    """A minigame's instructions: its heading, the scene of the game and the keys it uses."""
    x0, y0, x1, y1 = box
    w = x1 - x0
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(colours['panel']), outline=safe(colours['edge']))
    band = 16
    lettering.draw(img, (x0 + 4, y0 + 1, x1 - 4, y0 + band), heading, colours['ink'], colours['outline'], bold=True)
    pw = w // 2 - 6
    picture(img, (x0 + 4, y0 + band + 2, x0 + 4 + pw, y1 - 4), place, who, seed)
    d.rectangle([x0 + 3, y0 + band + 1, x0 + 4 + pw, y1 - 4], outline=safe(colours['edge']))
    # the keys, each a cap with its symbol
    cx = x0 + pw + 12
    y = y0 + band + 4
    for name, direction in controls:
        if y + 18 > y1:
            break
        symbols.draw(img, (cx, y, cx + 18, y + 16), 'key_cap', symbols.symbol_colours(lighten(colours['panel'], 0.6)))
        symbols.draw(img, (cx + 4, y + 3, cx + 14, y + 11), name, symbols.symbol_colours(colours['accent']), direction)
        d.rectangle([cx + 24, y + 6, x1 - 8 - (y * 7 % 20), y + 8], fill=safe(lighten(colours['panel'], 0.35)))
        y += 19


# The how-to-play pages written for a game so far, by game and page: the lines of the
# page, each a key cap (('arrow', direction), ('letter', key), ('element', kind) or None)
# with its English and Japanese words.
HOWTO_PAGES = {
    0: (
        ((None, 'Cars and trucks come at you.', 'くるまと トラックが くるよ'),
         (None, 'Arrows warn of their lanes.', 'やじるしの レーンに 来るよ'),
         (None, 'Drive 3 km without a crash!', 'ぶつからずに ３キロ はしろう')),
        ((('arrow', 'left'), 'Hold: left lane', 'おすと ひだりの レーン'),
         (('arrow', 'right'), 'Hold: right lane', 'おすと みぎの レーン'),
         (None, 'Let go: back to the middle', 'はなすと まんなかに もどる'),
         (None, 'A truck takes two lanes', 'トラックは ２レーン ふさぐ')),
    ),
    5: (
        ((None, 'Clear five rooms in time.', 'じかんまでに ５つの へやを ぬけよう'),
         (None, 'A thing blocks each room.', 'どの へやにも じゃまものが いる'),
         (None, 'Pick the verb that fits it!', 'あう ことばを えらぼう'),
         (None, 'A wrong word costs time.', 'まちがえると じかんが へる')),
        ((('arrow', 'up'), 'Walk the room', 'へやを あるく'),
         (('letter', 'S'), 'Facing it: the words', 'むかいあって ことばを ひらく'),
         (('arrow', 'down'), 'Pick a word', 'やじるしで ことばを えらぶ'),
         (('letter', 'S'), 'Try the word!', 'もういちど おして ためす')),
    ),
    # the roller's keys, each shown by the element it takes: its own hint's key cap and mark
    1: (
        ((None, 'Blocks roll at Diviroz.', 'ブロックが ころがってくる'),
         (None, 'Hold the key of its element', 'おなじ 元素の キーを'),
         (None, 'and it rolls right through!', 'おしていれば すりぬけるよ'),
         (None, 'Let go, then press the next', 'キーを はなしてから'),
         (None, 'element for the next block.', 'つぎの キーを おしてね')),
        ((('element', 'fire'), 'Right: fire', 'みぎ： ひ'),
         (('element', 'water'), 'Down: water', 'した： みず'),
         (('element', 'wood'), 'Up: wood', 'うえ： き'),
         (('element', 'metal'), 'Left: metal', 'ひだり： きんぞく'),
         (('element', 'earth'), 'A: earth', 'A： つち')),
    ),
    2: (
        ((None, 'Kaseru faces three foes.', 'カセルの まえに てきが ３人'),
         (None, 'His focus meter fills up.', 'しゅうちゅうメーターが たまる'),
         (None, 'Strike while it is full!', 'いっぱいの ときに きろう')),
        ((('letter', 'S'), 'Press: slash', 'おすと きる'),
         (None, 'Full: its top line lights', 'まんたんで 上の せんが ひかる'),
         (None, 'Too soon or late: you lose', 'はやすぎも おそすぎも まけ'),
         (None, 'Each foe: full for less time', 'まんたんは だんだん みじかく')),
    ),
    3: (
        ((None, 'Q. Mark lights his lamps.', 'Ｑ・マークの ランプが つく'),
         (None, 'Watch the order well.', 'じゅんばんを よく見てね'),
         (None, 'Each turn adds one more.', 'ターンごとに ひとつ ふえる')),
        ((('arrow', 'up'), 'Up: lamp Y (green)', 'うえ： Yの ランプ（みどり）'),
         (('arrow', 'down'), 'Down: lamp X (blue)', 'した： Xの ランプ（あお）'),
         (('arrow', 'left'), 'Left: lamp A (red)', 'ひだり： Aの ランプ（あか）'),
         (('arrow', 'right'), 'Right: lamp B (yellow)', 'みぎ： Bの ランプ（きいろ）')),
    ),
    4: (
        ((None, 'Rera flies up to the sky.', 'レラが 空へ とんでいく'),
         (None, 'The wind blows her aside.', '風が レラを ながすよ'),
         (None, 'Land her on the target!', 'まとの上に おりよう！')),
        ((('arrow', 'left'), 'Hold: push left', 'おすと ひだりへ'),
         (('arrow', 'right'), 'Hold: push right', 'おすと みぎへ'),
         (None, 'Held longer, it pushes harder', 'ながく おすほど つよく おす'),
         (('letter', 'Q'), 'Lock it when it lights', 'カギが 出たら ロック'),
         (None, 'In the green: landed!', 'みどりなら せいこう！')),
    ),
}
# The lamps of the question-mark game on its pages: Y top, X bottom, A left, B right.
_LAMPS = (('Y', (56, 150, 70), 0, -1), ('X', (52, 96, 200), 0, 1), ('A', (196, 52, 44), -1, 0),
          ('B', (200, 150, 30), 1, 0))


def _lamps(img, box, lit):
    """The four lamps in their diamond, lamp `lit` shining."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    r = max(4, min(x1 - x0, y1 - y0) // 8)
    for k, (letter, colour, dx, dy) in enumerate(_LAMPS):
        lx, ly = cx + dx * r * 2, cy + dy * r * 2
        face = lighten(colour, 0.45) if k == lit else shade(colour, 0.45)
        d.ellipse([lx - r, ly - r, lx + r, ly + r], fill=safe((255, 255, 255) if k == lit else shade(face, 0.6)))
        d.ellipse([lx - r + 1, ly - r + 1, lx + r - 1, ly + r - 1], fill=safe(face))
        lettering.draw(img, (lx - r + 2, ly - r + 2, lx + r - 1, ly + r - 1), letter, (250, 250, 250))


JAPANESE_TITLES = {0: 'ディデロ・ゾヴィザ'}


def _meter(img, box, index):
    """The samurai's focus meter in the scene's corner: filling on the first page, full
    with its bright top line on the second: the moment to strike."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    mx0, my0, mx1, my1 = x1 - 18, y0 + 6, x1 - 6, y0 + 56
    d.rounded_rectangle([mx0 - 2, my0 - 2, mx1 + 2, my1 + 2], radius=3, fill=safe((40, 20, 20)),
                        outline=safe((240, 220, 180)), width=2)
    fill = my1 - (my1 - my0) * (6 if index == 1 else 10) // 10
    d.rectangle([mx0, fill, mx1, my1], fill=safe((230, 60, 50)))
    if index == 2:
        d.line([mx0, my0, mx1, my0], fill=safe((255, 255, 255)), width=2)


def _race(img, box, index):
    """The racer's scene: the player's car in its lane below the warning arrow of what
    comes down the next lane (on the second page, the car turning into the left lane)."""
    x0, y0, x1, y1 = box
    cx = (x0 + x1) // 2
    car = symbols.symbol_colours(symbols.PLAYER_CAR_COLOUR)
    warn = symbols.symbol_colours((255, 140, 40))
    if index == 1:
        symbols.draw(img, (cx - 12, y1 - 22, cx + 12, y1 - 4), 'player_car', car)
        symbols.draw(img, (cx + 10, y0 + 40, cx + 22, y0 + 52), 'arrow', warn, 'down')
        symbols.draw(img, (cx + 6, y0 + 56, cx + 26, y0 + 72), 'car_back', symbols.symbol_colours((220, 60, 50)))
    else:
        symbols.draw(img, (cx - 34, y1 - 22, cx - 10, y1 - 4), 'player_car', car)
        symbols.draw(img, (cx - 6, y0 + 38, cx + 6, y0 + 50), 'arrow', warn, 'down')
        symbols.draw(img, (cx - 14, y0 + 54, cx + 30, y0 + 80), 'truck_back', symbols.symbol_colours(symbols.TRUCK_COLOUR))


def _sky_fall(img, box, index):
    """Rera's scene: on the first page she falls through the sky towards the target on
    the meadow; on the second the gauge with the pointer pushed back into the green and
    the lock lit beside it."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    cx = (x0 + x1) // 2
    if index == 1:
        rera = figures.character('rera')
        figures.figure(img, (cx - 18, y0 + 14, cx + 10, y0 + 50), rera, 'jump', t=0.5)
        # the wind's streaks pushing her to the right
        for k, y in enumerate((y0 + 22, y0 + 34, y0 + 46)):
            d.line([x0 + 6 + 4 * k, y, x0 + 26 + 4 * k, y], fill=safe((250, 250, 250)), width=1)
        symbols.draw(img, (cx + 12, y0 + 30, cx + 24, y0 + 42), 'arrow', symbols.symbol_colours((250, 250, 250)))
        # the target on the grass
        d.ellipse([cx - 16, y1 - 16, cx + 16, y1 - 6], fill=safe((250, 250, 240)))
        d.ellipse([cx - 11, y1 - 14, cx + 11, y1 - 8], fill=safe(rera_art.RED))
        d.ellipse([cx - 5, y1 - 12, cx + 5, y1 - 10], fill=safe((250, 250, 240)))
        return
    # the gauge, its green zone in the middle, the pointer over it and the lock below
    gx0, gx1 = x0 + 6, x1 - 6
    gy = y0 + 34
    mid = (gx0 + gx1) // 2
    d.rounded_rectangle([gx0, gy, gx1, gy + 10], radius=3, fill=safe(rera_art.DARK))
    for x in range(gx0 + 2, gx1 - 1):
        off = abs(x - mid)
        d.line([x, gy + 2, x, gy + 8], fill=safe(rera_art.GREEN if off <= 8 else rera_art.AMBER if off <= 26
                                                 else rera_art.RED))
    px = mid + 4
    d.polygon([(px - 5, gy - 10), (px + 5, gy - 10), (px, gy - 1)], fill=safe(rera_art.DARK))
    d.polygon([(px - 3, gy - 9), (px + 3, gy - 9), (px, gy - 3)], fill=safe(rera_art.WHITE))
    symbols.draw(img, (px + 10, gy - 12, px + 24, gy - 2), 'arrow', symbols.symbol_colours((250, 250, 250)), 'left')
    # the lock's padlock, lit
    ly = gy + 22
    d.arc([mid - 6, ly, mid + 6, ly + 12], 180, 360, fill=safe(rera_art.DARK), width=3)
    d.rounded_rectangle([mid - 9, ly + 6, mid + 9, ly + 20], radius=2, fill=safe(rera_art.AMBER),
                        outline=safe(rera_art.DARK))
    d.rectangle([mid - 1, ly + 11, mid + 1, ly + 15], fill=safe(rera_art.DARK))


def _treasure_room(img, box, index):
    """Ruzi's Treasure's scene: a room seen from above as the game shows it, Ruzi walking
    up to the chest (first page), or facing a slime with the verb list open and the arrow
    on FIGHT (second page)."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(ruzi_art.ROOM_COLOURS[0][1], 0.5)))
    cols, rows = (x1 - x0) // ruzi_art.CELL, (y1 - y0) // ruzi_art.CELL
    ox = x0 + (x1 - x0 - cols * ruzi_art.CELL) // 2
    oy = y0 + (y1 - y0 - rows * ruzi_art.CELL) // 2
    floor, wall = ruzi_art.ROOM_COLOURS[0]
    for r in range(rows):
        for c in range(cols):
            x, y = ox + c * ruzi_art.CELL, oy + r * ruzi_art.CELL
            if r == 0 or c == 0 or c == cols - 1:
                ruzi_art._wall(d, x, y, wall, r == 0 and 0 < c < cols - 1)
            else:
                ruzi_art._floor(d, x, y, floor, c, r)
    mid = ox + (cols // 2) * ruzi_art.CELL
    if index == 1:
        ruzi_art._chest(d, mid, oy + ruzi_art.CELL, False)
        ruzi_art._ruzi(d, mid, oy + (rows - 2) * ruzi_art.CELL, 'up', True)
        for k in range(2, rows - 2):
            d.point([mid + 7, oy + k * ruzi_art.CELL + 8], fill=safe(ruzi_art.GOLD))
        return
    ruzi_art._slime(d, mid, oy + ruzi_art.CELL, False)
    ruzi_art._ruzi(d, mid, oy + 2 * ruzi_art.CELL, 'up', False)
    wx0, wy0 = x0 + 8, oy + 3 * ruzi_art.CELL + 2
    wx1, wy1 = x1 - 8, min(y1 - 4, wy0 + 40)
    d.rectangle([wx0, wy0, wx1, wy1], fill=safe(ruzi_art.PANEL), outline=safe(ruzi_art.FRAME_DARK))
    d.rectangle([wx0 + 1, wy0 + 1, wx1 - 1, wy1 - 1], outline=safe(ruzi_art.FRAME_LIGHT))
    words = ('JELLY', 'FIGHT', 'RIGHT')
    step = (wy1 - wy0 - 4) // len(words)
    for k, word in enumerate(words):
        ty = wy0 + 3 + k * step
        if word == 'FIGHT':
            d.polygon([(wx0 + 5, ty + 2), (wx0 + 10, ty + step // 2), (wx0 + 5, ty + step - 2)], fill=safe(ruzi_art.GOLD))
        lettering.draw(img, (wx0 + 14, ty, wx1 - 4, ty + step), word, (250, 250, 244), None, style='plain',
                       align='left', lines=False)


def howto_written(img, box, colours, game, index, seed=0, only=None):
    """A how-to-play page of HOWTO_PAGES: heading, a small scene and the lines, English over
    Japanese, each beside its key cap; `only` 0 or 1 keeps the English or the Japanese
    lines of a page that has a twin in the other language."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(colours['panel']), outline=safe(colours['edge']))
    title, place, who, _ = MINIGAMES[game]
    if only == 1:
        title = JAPANESE_TITLES.get(game, title)
    lettering.draw(img, (x0 + 4, y0 + 1, x1 - 4, y0 + 16), title, colours['ink'], colours['outline'], bold=True)
    pw = 100
    scene = (x0 + 4, y0 + 19, x0 + 4 + pw, y1 - 4)
    if game == 0:
        picture(img, scene, place, (), seed)
        _race(img, scene, index)
    elif game == 4:
        picture(img, scene, 'sky' if index == 1 else 'heights', (), seed)
        _sky_fall(img, scene, index)
    elif game == 5:
        _treasure_room(img, scene, index)
    elif game == 1:
        picture(img, scene, place, (), seed)
        # the pet as fire lets the fire block through; the hint tells the key
        if index == 1:
            roller_art.scene(img, scene, 'fire', 'fire')
        else:
            roller_art.scene(img, scene, None, 'water', hint=True)
    elif game == 2:
        picture(img, scene, place, who, seed)
        _meter(img, scene, index)
    else:
        picture(img, scene, place, who if index == 1 else (), seed)
        # on the first page in front of Q. Mark, as on his table
        lamps = (scene[0] + 10, scene[1] + 52, scene[2] - 10, scene[3] - 2) if index == 1 else \
            (scene[0] + 10, scene[1] + 10, scene[2] - 10, scene[3] - 30)
        _lamps(img, lamps, 3 if index == 1 else 0)
    d.rectangle([scene[0] - 1, scene[1] - 1, scene[2], scene[3]], outline=safe(colours['edge']))
    lines = HOWTO_PAGES[game][index - 1]
    top, bottom = y0 + 20, y1 - 4
    step = (bottom - top) // len(lines)
    for k, (key, english, japanese) in enumerate(lines):
        y = top + k * step
        tx = scene[2] + 6
        if key is not None and key[0] == 'element':
            roller_art.key_cap_large(img, tx, y + 1, key[1])
            main = COLOURS[key[1]]
            symbols.draw(img, (tx + 25, y + 4, tx + 39, y + 18), key[1],
                         symbols.symbol_colours(main, shade(main, 0.4), lighten(main, 0.6)))
            tx += 44
        elif key is not None:
            symbols.draw(img, (tx, y + 2, tx + 20, y + 20), 'key_cap', symbols.symbol_colours(lighten(colours['panel'], 0.6)))
            if key[0] == 'letter':
                lettering.draw(img, (tx + 4, y + 4, tx + 16, y + 16), key[1], colours['accent'], colours['outline'],
                               bold=True)
            else:
                symbols.draw(img, (tx + 5, y + 5, tx + 15, y + 14), key[0], symbols.symbol_colours(colours['accent']),
                             key[1])
            tx += 26
        texts = (english, japanese) if only is None else ((english, japanese)[only],)
        half = min(14, step // len(texts))
        for j, text in enumerate(texts):
            if lettering.draw(img, (tx, y + j * half, x1 - 6, y + (j + 1) * half), text, colours['ink'], None,
                              style='plain', align='left', lines=False) is None:
                raise SystemExit('the how-to-play line %r does not fit' % text)


# ---- the looks ----------------------------------------------------------------------------

# Who the small portrait of a plain text page shows, by its index.
BIOGRAPHIES = ['vaz', 'ilvo', 'keph', 'zazuro', 'rariveri', 'pocket', 'zadova', 'char2', 'beni', 'kurobeni', 'dot',
               'drleft', 'viza', 'vovivo', 'rera']
MINIGAMES = [('Didero Zoviza', 'road', ('vaz',), 'car_back'), ('Diviroz Roller', 'field', (), 'roller'),
             ('Samurai Kaseru', 'dojo', ('samurai',), 'sword'), ("Don't ? Mark", 'stage', ('dot',), 'question'),
             ('Rera to the Sky', 'heights', ('rera',), 'cloud'), ("Ruzi's Treasure", 'cave', ('ruzi',), 'chest')]
MINIGAME_KEYS = [(('arrow', 'left'), ('arrow', 'right')), (('fire', 'right'), ('water', 'right'), ('wood', 'right')),
                 (('sword', 'right'),), (('question', 'right'), ('check', 'right')), (('arrow', 'up'), ('target', 'right')),
                 (('arrow', 'up'), ('arrow', 'down'), ('chest', 'right'))]
WORLD_ORDER = 'abcdefgh'

# The second ending's 24 steps of making a puzzle game, as their captions tell them:
# where, who and the thing at hand.
MAKING_STEPS = [
    ('studio', ('vaz',), 'star'), ('studio', ('ilvo',), 'note'), ('meadow', ('ilvo',), 'brush'),
    ('void', ('zadova',), 'check'), ('void', ('ilvo', 'vaz'), 'brush'), ('studio', ('vaz',), 'fire'),
    ('studio', ('keph',), 'keyboard'), ('studio', ('keph', 'keph'), 'check'), ('studio', ('keph',), 'water'),
    ('studio', ('keph', 'vaz'), 'check'), ('sky', ('vaz',), 'star'), ('studio', ('ilvo',), 'note'),
    ('studio', ('vaz',), 'note'), ('studio', ('vaz',), 'book'), ('studio', ('keph',), 'book'),
    ('forest', ('pocket',), 'keyboard'), ('forest', ('pocket',), 'check'), ('city', ('zazuro',), 'clock'),
    ('studio', ('beni', 'vaz'), 'clock'), ('night', ('rariveri', 'vaz'), 'star'), ('studio', ('dot',), 'brush'),
    ('meadow', ('char2',), 'clock'), ('festival', ('vaz', 'ilvo', 'keph', 'pocket'), 'balloons'),
    ('studio', ('vaz', 'ilvo'), 'star'),
]

# Who stands on each of the first ending's 29 slides, as its dialogue tells the journey.
ENDING_SLIDES = [
    ('vaz', 'ilvo'), ('ilvo', 'vaz'), ('vaz', 'beni'), ('char2',),
    ('vaz', 'keph'), ('keph',), ('keph', 'vaz'), ('ilvo',),
    ('vaz', 'rariveri'), ('vaz',), ('keph',), ('vaz', 'rariveri'),
    ('pocket', 'vaz'), ('keph', 'vaz'), ('vaz',), ('keph',),
    ('zazuro', 'vaz'), ('ilvo',), ('ilvo', 'vaz'), ('keph',),
    ('vaz', 'keph'), ('keph',), ('vaz',), ('ilvo',),
    ('vaz', 'ilvo'), ('ilvo',), ('keph', 'vaz'), ('vaz', 'pocket', 'beni'),
    ('vaz', 'ilvo', 'keph', 'pocket', 'rariveri', 'zazuro'),
]


def _art(kind, index, colours, seed):
    """The small picture of a text page."""
    def art(img, box):
        x0, y0, x1, y1 = box
        if kind == 'blocks':
            d = ImageDraw.Draw(img)
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colours['back'], 0.6)))
            for k in range(6):
                bx = x0 + 6 + (k % 3) * 17
                by = y0 + 8 + (k // 3) * 17
                if bx + 16 <= x1 and by + 16 <= y1:
                    blocks.tile(img, (bx, by, bx + 16, by + 16), KINDS[(index + k) % 8])
        elif kind == 'cast':
            picture(img, box, 'meadow', ('vaz', 'ilvo'), seed)
        elif kind == 'world':
            picture(img, box, WORLDS[WORLD_ORDER[index % 8]][0], (), seed)
        elif kind == 'portrait':
            d = ImageDraw.Draw(img)
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(lighten(colours['panel'], 0.2)))
            figures.portrait(img, box, figures.character(BIOGRAPHIES[index % len(BIOGRAPHIES)]), 'happy')
        else:
            d = ImageDraw.Draw(img)
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(colours['back'], 0.7)))
            symbols.draw(img, (x0 + 6, y0 + 6, x1 - 6, y1 - 6), kind if kind in symbols.SYMBOLS else 'star',
                         symbols.symbol_colours(colours['accent']))
    return art


def page_look(ctx):
    c = ctx.colours
    art = ctx.get('art')
    index = int(ctx.get('index') or 0)
    jp = ctx.japanese or ctx.get('language') == 'japanese'
    box = (0, 0, ctx.w, ctx.h)
    if art == 'language':
        language_picture(ctx)
        return
    if art in options.PAGES:
        options.PAGES[art](ctx)
        return
    if art in ('making', 'biography', 'history'):
        slides.slide_look(ctx, art, index, jp)
    elif art == 'howto':
        game = int(ctx.get('game') or (0 if 'racer' in ctx.row.path else 0))
        title, place, who, thing = MINIGAMES[game]
        if jp:
            title = JAPANESE_TITLES.get(game, title)
        if game in HOWTO_PAGES:
            # Didero's first page comes in an English and a Japanese twin
            only = (1 if jp else 0) if game == 0 and index == 1 else None
            howto_written(ctx.img, box, c, game, index, ctx.seed(), only)
        elif index == 2:
            # the second page: what the game asks of the player
            page(ctx.img, box, title, c, lambda img, b: picture(img, b, place, who, ctx.seed(), things=(thing,)),
                 ctx.seed())
        else:
            how_to(ctx.img, box, c, title, MINIGAME_KEYS[game], place, who, ctx.seed())
    elif art == 'notice':
        notice_picture(ctx)
    elif art == 'closing':
        closing_picture(ctx)
    elif art == 'about':
        about_picture(ctx)
    else:
        heading = ctx.get('words') or ''
        page(ctx.img, box, heading, c, _art(ctx.get('symbol', 'star'), index, c, ctx.seed()), ctx.seed())


def notice_picture(ctx):
    """The notice shown after the maker's logo: rest now and then, in both languages."""
    img = ctx.img
    logos.background(img, (0, 0, ctx.w, ctx.h))
    lettering.draw(img, (20, 40, 300, 70), 'NOTICE', logos.GOLD, (40, 20, 0), bold=True, max_scale=3)
    lettering.draw(img, (30, 84, 290, 130), 'Please rest your eyes for a while after each hour of play.',
                   (230, 234, 250), (10, 16, 40), style='shadow')
    lettering.draw(img, (30, 140, 290, 180), '一時間あそんだら、少し目を休めましょう。', (230, 234, 250), (10, 16, 40),
                   style='shadow')
    symbols.draw(img, (146, 190, 174, 218), 'clock', symbols.symbol_colours((240, 200, 90)))


def closing_picture(ctx):
    """The last picture before the game ends: thanks, in both languages, on the maker's
    ground, with the game's mark."""
    img = ctx.img
    logos.background(img, (0, 0, ctx.w, ctx.h))
    symbols.emblem(img, (136, 24, 184, 72))
    logos.big_words(img, (20, 82, 300, 124), ctx.get('words', 'Thank you for playing!'), (255, 255, 255), logos.GOLD,
                    (40, 20, 0), 3)
    lettering.draw(img, (30, 132, 290, 152), 'Quillon: Tileduel', (230, 234, 250), (10, 16, 40), style='shadow')
    lettering.draw(img, (30, 160, 290, 180), 'See you in the next duel.', (230, 234, 250), (10, 16, 40),
                   style='shadow')
    lettering.draw(img, (30, 190, 290, 212), 'あそんでくれて、ありがとう！', (230, 234, 250), (10, 16, 40), style='shadow')


def about_picture(ctx):
    """What the game is, as the start-up pictures tell it."""
    img = ctx.img
    logos.background(img, (0, 0, ctx.w, ctx.h))
    lettering.draw(img, (20, 24, 300, 56), ctx.get('words', 'About Quillon'), logos.GOLD, (40, 20, 0), bold=True,
                   max_scale=2)
    for k, line in enumerate(('A block-puzzle duel for one or two players.', 'Turn the blocks, burst them in fours,',
                              'chain the bursts and press your rival down.', 'Made by the Quillon team',
                              'with free fonts and free tools.')):
        lettering.draw(img, (24, 72 + 26 * k, 296, 94 + 26 * k), line, (230, 234, 250), (10, 16, 40), style='shadow')


# the choices of the language screen and the rows its cursor points at
LANGUAGE_ROWS = (('日本語', 106), ('English', 146))
CURSOR_X = 86


def language_picture(ctx):
    """The first picture a new player sees: the two languages at the rows of the cursor."""
    img = ctx.img
    c = ctx.colours
    scenes.paint(img, (0, 0, ctx.w, ctx.h), 'title', mood='dim', seed=3)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([60, 30, 260, 210], radius=8, fill=safe(shade(c['panel'], 0.9)), outline=safe(c['edge']))
    lettering.draw(img, (70, 38, 250, 58), 'Language', c['accent'], c['outline'], bold=True, max_scale=2)
    lettering.draw(img, (70, 60, 250, 80), '言語をえらんでください', c['ink'], c['outline'], style='shadow')
    for text, y in LANGUAGE_ROWS:
        # the cursor's 9-pixel arrow sits at y .. y + 8; the word is centred on it
        d.rounded_rectangle([CURSOR_X - 6, y - 6, 244, y + 14], radius=4, fill=safe(lighten(c['panel'], 0.12)),
                            outline=safe(lighten(c['panel'], 0.35)))
        lettering.draw(img, (CURSOR_X + 14, y - 6, 240, y + 15), text, (255, 255, 255), c['outline'], bold=True,
                       max_scale=2, align='left')
    lettering.draw(img, (64, 186, 256, 206), '↑ ↓ : choose / えらぶ   Enter : OK', c['ink'], None, style='plain')


def roller_still(img, box, place, seed):
    """Diviroz rolling along its course: the ball big on the track, in its fire form, with
    the next obstacle ahead and the element forms it can take above."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    scenes.paint(img, box, place, seed=seed)
    d = ImageDraw.Draw(img)
    ground = y0 + int(h * 0.78)
    d.rectangle([x0, ground, x1 - 1, y1 - 1], fill=(120, 96, 60))
    d.line([x0, ground, x1 - 1, ground], fill=(70, 54, 30))
    s = int(h * 0.42)
    bx = x0 + int(w * 0.22)
    symbols.draw(img, (bx, ground - s, bx + s, ground), 'roller', symbols.symbol_colours(COLOURS['fire']))
    o = int(h * 0.3)
    ox = x0 + int(w * 0.72)
    symbols.draw(img, (ox, ground - o, ox + o // 2 + 2, ground), 'obstacle', symbols.symbol_colours((140, 140, 150)))
    m = max(6, h // 8)
    for k, kind in enumerate(('fire', 'water', 'wood', 'metal', 'earth')):
        mx = x0 + int(w * (0.12 + 0.17 * k))
        symbols.draw(img, (mx, y0 + 3, mx + m, y0 + 3 + m), kind, symbols.symbol_colours(COLOURS[kind]))


def picture_look(ctx):
    style = ctx.get('style')
    index = int(ctx.get('index') or 1)
    box = (0, 0, ctx.w, ctx.h)
    seed = ctx.seed()
    cast = ['vaz', 'ilvo', 'keph', 'zazuro', 'rariveri', 'pocket', 'zadova', 'char2', 'beni', 'dot', 'rera', 'viza']
    if style == 'ending':
        # the journey told in the first ending's dialogue, four slides a world, then the
        # festival of the Canyon Works with everyone who came
        who = ENDING_SLIDES[index - 1]
        place = WORLDS[WORLD_ORDER[(index - 1) // 4]][0] if index <= 24 else 'festival'
        picture(ctx.img, box, place, who, seed, poses=['wave', 'stand', 'cheer'])
    elif style == 'credits':
        if index == 14:
            # the closing dedication: the eight elements in a row under the night sky
            scenes.paint(ctx.img, box, 'night', seed=seed)
            for k, kind in enumerate(KINDS):
                x = 8 + k * 19
                symbols.draw(ctx.img, (x, 52, x + 15, 67), kind, blocks.mark_colours(kind, COLOURS[kind]))
            return
        who = tuple(cast[:6]) if index == 15 else (cast[index % len(cast)],)
        picture(ctx.img, box, 'festival' if index in (0, 15) else WORLDS[WORLD_ORDER[index % 6]][0], who, seed)
    elif style == 'making':
        place, who, thing = MAKING_STEPS[index - 1]
        picture(ctx.img, box, place, who, seed, things=(thing,), poses=['wave', 'stand', 'cheer'])
    elif style == 'gallery':
        gallery_picture(ctx.img, box, int(ctx.get('index') or 0), seed)
    elif style == 'minigame':
        game = int(ctx.get('game'))
        title, place, who, thing = MINIGAMES[game]
        if who:
            picture(ctx.img, box, place, who, seed, things=(thing,))
        else:
            roller_still(ctx.img, box, place, seed)
    else:
        picture(ctx.img, box, ctx.get('place', 'meadow'), tuple(ctx.get('who', '').split(',')) if ctx.get('who') else (),
                seed, mood='dim' if ctx.get('mood') == 'grey' else 'open')
        if ctx.get('mood') == 'grey':
            scenes.tone(ctx.img, box, (0, 0, 0))


# What each picture of the museum's gallery shows, by its title (content/text/museum.txt):
# the place, who stands in it and in which poses, and the things about them.
GALLERY = [
    ('dawn', ('vaz',), ('wave',), ('sun',)),                                  # Vaz at Dawn
    ('logo', (), (), ()),                                                     # Quillon Calligraphy
    ('meadow', ('vaz', 'ilvo', 'keph'), ('cheer', 'wave', 'stand'), ()),     # The Quillon World!
    ('arena', ('vaz', 'zadova'), ('run', 'stand'), ('burst',)),               # Dream Match
    ('arena', ('pocket', 'keph'), ('cheer', 'worry'), ('coin',)),             # Winner Stays, Loser Pays!
    ('volcano', (), (), ('fire', 'fire', 'fire')),                            # The Fire Land
    ('night', (), (), ('fire', 'water', 'wood', 'metal', 'earth', 'hourglass')),  # Elements in Space and Time
    ('night', ('rariveri',), ('wave',), ('star', 'star', 'sparkle')),        # Stardust
    ('arena', ('zazuro',), ('cheer',), ('crown',)),                           # Maximum Level Only!
    ('sea', (), (), ('water', 'water')),                                      # The Wild Sea
    ('void', ('beni', 'kurobeni'), ('wave', 'wave'), ()),                     # Digital Mirrors
    ('sky', ('rera',), ('jump',), ('cloud',)),                                # Rera Returns!
    ('forest', ('char2',), ('sit',), ('leaf',)),                              # Quiet Evergreen
    ('arena', ('keph',), ('down',), ('burst', 'burst')),                      # Massive Damage
    ('garden', ('beni',), ('stand',), ('wind', 'leaf')),                      # A Rose in the Wind
    ('canyon', ('zadova', 'vaz'), ('worry', 'cheer'), ('cross',)),            # Plan B: Foiled!
    ('void', ('unknown',), ('stand',), ()),                                   # A Lonely Place
    ('cube', (), (), ()),                                                     # Rememo Cube
    ('dawn', ('samurai',), ('stand',), ('sun',)),                             # Sunset Skies
    ('studio', ('ilvo',), ('cheer',), ('star', 'brush')),                     # A Moment of Inspiration
    ('heights', ('rariveri',), ('stand',), ('wind', 'wind')),                 # I Ching Winds
    ('city', ('vaz',), ('walk',), ('lamp',)),                                 # Looking for a Place
    ('canyon', (), (), ('sun', 'earth')),                                     # Heaven and Earth
    ('studio', ('vaz', 'ilvo', 'keph', 'dot'), ('wave', 'cheer', 'stand', 'wave'), ()),  # Yours Truly
    ('festival', ('vaz', 'ilvo', 'keph', 'pocket', 'zazuro'), ('cheer', 'wave', 'stand', 'cheer', 'wave'),
     ('balloons',)),                                                          # Completion!
]


def gallery_picture(img, box, index, seed):
    place, who, poses, things = GALLERY[index]
    if place == 'logo':
        # the game's name in brush strokes on paper, the brush beside it
        making_art.logo(img, box, 'Quillon', seed)
        x0, y0, x1, y1 = box
        symbols.draw(img, (x1 - 40, y1 - 40, x1 - 8, y1 - 8), 'brush', symbols.symbol_colours((120, 80, 40)))
        return
    if place == 'cube':
        making_art.cube(img, box, '', seed)
        return
    picture(img, box, place, who, seed, poses=list(poses) or None)
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    for k, name in enumerate(things):
        s = 22 if len(things) < 4 else 16
        x = x0 + 10 + (k * (x1 - x0 - 20 - s)) // max(1, len(things) - 1) if len(things) > 1 else x1 - s - 16
        y = y0 + 8 + rnd.randint(0, 24)
        colour = COLOURS.get(name, (250, 220, 90))
        symbols.draw(img, (x, y, x + s, y + s), name, symbols.symbol_colours(colour))
