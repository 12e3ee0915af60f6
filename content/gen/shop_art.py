"""The shop's own pictures: the room with its list board, price box and counter, the item
window, and the item icons that show what each item is.

Where the shop screen puts things (it draws them, not these pictures): the list's rows at
(33, 70), 20 apart, names from x 53; the scroll bar at x 172 from y 70; the tab titles at
(36, 55) between arrows at 23 and 158; the two tags at (17, 37) and (137, 37); the logo
cycle from (214, 2), on the corner board (windows.LOGO_BOARD); the shopkeeper at
(206, 60); the price right-aligned at x 286, y 147 and the purse at y 160; the short
description at (26, 190). In the window: the icon at (12, 12), the name at
(43, 15), the price right-aligned at x 230, y 17, the description from (9, 36), the
offer line at (43, 122).
"""
from PIL import ImageDraw

import lettering
import symbols
import windows
from palette import lighten, safe, shade

PAPER = (250, 244, 226)
PAPER_EDGE = (120, 84, 50)
INK = (70, 46, 26)
WOOD = (150, 98, 56)

# what each cartridge's label shows: its game, by the cartridge's name
GAMES = {'didero_zoviza': ('car', (220, 60, 50)), 'diviroz_roller': ('heart', (230, 60, 90)),
         'zadirode_rore': ('sword', (160, 60, 40)), 'rera_to_the_sky': ('cloud', (120, 180, 240)),
         'ruzi_s_treasure': ('chest', (150, 90, 40)), 'don_t_mark': ('question', (255, 230, 90))}
# the four wallets grow with the points they hold: (symbol, colour, box in the icon)
WALLETS = {'saifu': ('purse', (240, 110, 140), (5, 5, 13, 13)), 'wallet': ('wallet', (220, 150, 80), (3, 3, 15, 14)),
           'brief': ('briefcase', (200, 200, 210), (1, 1, 17, 16)), 'card': ('card', (240, 190, 50), (1, 0, 17, 17))}

# 3 x 5 digits for the pack numbers, a row of bits each
DIGITS = {'0': ('111', '101', '101', '101', '111'), '1': ('010', '110', '010', '010', '111'),
          '2': ('111', '001', '111', '100', '111'), '3': ('111', '001', '111', '001', '111'),
          '4': ('101', '101', '111', '001', '001'), '5': ('111', '100', '111', '001', '111'),
          '6': ('111', '100', '111', '101', '111'), '7': ('111', '001', '010', '010', '010'),
          '8': ('111', '101', '111', '101', '111'), '9': ('111', '101', '111', '001', '111')}


def digits(d, x, y, text, ink):
    for ch in text:
        for row, bits in enumerate(DIGITS[ch]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    d.point((x + col, y + row), fill=ink)
        x += 4


def board(d, box, fill=PAPER, edge=PAPER_EDGE):
    x0, y0, x1, y1 = box
    d.rectangle([x0 + 1, y0 + 1, x1 + 1, y1 + 1], fill=safe(shade(WOOD, 0.5)))
    d.rectangle(box, fill=safe(fill), outline=safe(edge))
    d.rectangle([x0 + 1, y0 + 1, x1 - 1, y1 - 1], outline=safe(lighten(edge, 0.5)))


def background(ctx):
    img, d = ctx.img, ImageDraw.Draw(ctx.img)
    for y in range(240):
        d.line([0, y, 319, y], fill=safe(lighten((150, 110, 80), 0.3 * y / 240)))
    # shelves behind the shopkeeper with goods on them, their goods whole below the board
    # the logos take turns on
    for shelf_y in (66, 98):
        d.rectangle([192, shelf_y, 312, shelf_y + 3], fill=safe(WOOD), outline=safe(shade(WOOD, 0.6)))
        for k, (name, colour) in enumerate([('book', (150, 50, 60)), ('vase', (70, 130, 200)), ('lamp', (230, 180, 60)),
                                            ('gem', (80, 200, 230)), ('scroll', (160, 110, 60)), ('disk', (70, 110, 200))]):
            x = 196 + 19 * k
            symbols.draw(img, (x, shelf_y - 12, x + 12, shelf_y), name, symbols.symbol_colours(colour))
    # dark, as the price board is, under the light letters of the logos
    windows.logo_board(d, INK, shade(WOOD, 0.7), shade(INK, 0.8))
    # the counter the shopkeeper stands behind
    d.rectangle([192, 118, 319, 139], fill=safe(WOOD), outline=safe(shade(WOOD, 0.5)))
    d.line([192, 121, 319, 121], fill=safe(lighten(WOOD, 0.4)))
    # the list board: tab titles, rows and scroll bar
    board(d, (14, 50, 184, 175))
    d.rectangle([30, 53, 168, 67], fill=safe(shade(PAPER, 0.9)))
    for r in range(1, 5):
        y = 69 + 20 * r
        d.line([30, y, 166, y], fill=safe(shade(PAPER, 0.85)))
    d.rectangle([171, 69, 179, 155], fill=safe(shade(PAPER, 0.8)))
    # the price and the purse
    # (dark, so that the gold figures stand out)
    board(d, (194, 142, 300, 172), fill=INK, edge=shade(WOOD, 0.7))
    # a coin for the price and a purse for the wallet, beside their words
    symbols.draw(img, (198, 145, 207, 154), 'coin', symbols.symbol_colours((240, 190, 50)))
    symbols.draw(img, (198, 158, 207, 167), 'purse', symbols.symbol_colours((240, 110, 140)))
    lettering.draw(img, (210, 145, 250, 156), 'PRICE', PAPER, style='plain', align='left')
    lettering.draw(img, (210, 158, 250, 169), 'PURSE', PAPER, style='plain', align='left')
    # the description of the selected item: two lines from y 190, their descenders inside
    board(d, (18, 183, 302, 221))


def window(ctx):
    d = ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    board(d, (0, 0, w - 2, h - 2))
    d.rectangle([10, 10, 31, 30], fill=safe(shade(PAPER, 0.9)), outline=safe(PAPER_EDGE))
    # the price's plate, dark under the gold figures
    d.rectangle([188, 12, 234, 29], fill=safe(INK), outline=safe(PAPER_EDGE))
    d.line([6, 34, w - 8, 34], fill=safe(PAPER_EDGE))
    # the offer line from y 122, with room under it: the window, drawn at y 64, also
    # covers the short description under it whole rather than cutting its lines
    d.line([6, 118, w - 8, 118], fill=safe(PAPER_EDGE))


def icon(ctx):
    img, d = ctx.img, ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    # the ground of every shop icon
    panel = ctx.colours['panel']
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(panel), outline=safe(shade(panel, 0.6)))
    name = ctx.get('item')
    if name in WALLETS:
        symbol, colour, box = WALLETS[name]
        symbols.draw(img, box, symbol, symbols.symbol_colours(colour))
        if name == 'card':
            # the card's points mark: a coin on it
            symbols.draw(img, (11, 8, 16, 13), 'coin', symbols.symbol_colours((250, 230, 120)))
        return
    if ctx.get('pack'):
        # a strip of film: sprocket holes along both edges, two frames between them
        d.rectangle([1, 1, w - 2, h - 7], fill=safe((40, 40, 48)))
        for x in range(2, w - 2, 3):
            d.point((x, 2), fill=safe(PAPER))
            d.point((x, h - 8), fill=safe(PAPER))
        d.rectangle([2, 4, 7, h - 10], fill=safe((90, 160, 220)))
        d.rectangle([9, 4, w - 3, h - 10], fill=safe((250, 200, 90)))
        text = ctx.get('pack')
        d.rectangle([1, h - 6, w - 2, h - 2], fill=safe(PAPER))
        digits(d, (w - 4 * len(text) + 1) // 2, h - 6, text, safe(INK))
        return
    if ctx.get('game') in GAMES:
        symbols.draw(img, (1, 1, w - 1, h - 1), 'cartridge', symbols.symbol_colours((80, 170, 90)))
        game, colour = GAMES[ctx.get('game')]
        symbols.draw(img, (5, 2, 12, 9), game, symbols.symbol_colours(colour))


def thanks(ctx):
    """The card the shop holds up after a purchase: its words between two coins, hearts in
    the corners."""
    img, d = ctx.img, ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    board(d, (0, 0, w - 2, h - 2))
    d.rectangle([5, 5, w - 7, h - 7], outline=safe(lighten((220, 90, 120), 0.2)))
    for x, y in ((9, 9), (w - 20, 9), (9, h - 20), (w - 20, h - 20)):
        symbols.draw(img, (x, y, x + 10, y + 10), 'heart', symbols.symbol_colours((230, 70, 100)))
    for x in (20, w - 42):
        symbols.draw(img, (x, h - 34, x + 20, h - 14), 'coin', symbols.symbol_colours((240, 190, 50)))
    lettering.draw(img, (12, 22, w - 12, h - 38), ctx.get('words'), (200, 60, 90), (255, 255, 255), max_scale=3)


def tag(ctx):
    """The other list's tab, behind the board's edge on its side: greyed, its words small,
    with an arrow to the side it is turned to, so that it reads as a way to that list and
    not as the screen's title."""
    img, d = ctx.img, ImageDraw.Draw(ctx.img)
    w, h = ctx.w, ctx.h
    right = 'museum' in ctx.row.path
    fill, edge, ink = shade(PAPER, 0.78), shade(PAPER_EDGE, 0.9), shade(PAPER, 0.45)
    d.polygon([(0, h - 1), (5, 2), (w - 6, 2), (w - 1, h - 1)], fill=safe(fill), outline=safe(edge))
    # the arrow at the outer end, pointing out
    tip, back = (w - 8, w - 12) if right else (7, 11)
    d.polygon([(back, 5), (tip, 8), (back, 11)], fill=safe(ink))
    words = (12, 4, w - 14, h - 2) if right else (14, 4, w - 12, h - 2)
    lettering.draw(img, words, ctx.get('words'), ink, None, style='plain')


def draw(ctx):
    path = ctx.row.path
    if path.endswith('shop_menu_background.png'):
        background(ctx)
    elif path.endswith('_tag.png'):
        tag(ctx)
    elif 'shop_thank' in path:
        thanks(ctx)
    elif path.endswith('shop_window.png'):
        window(ctx)
    else:
        icon(ctx)
