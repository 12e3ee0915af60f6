"""The game center's own pieces, drawn for where its screen lays them: the frame with its
cartridge shelf and description card, the shadow the frame casts on the block wall, the
handheld console around its 80 x 60 screen, and the how-to-play window.

Everything here is placed in screen coordinates of the 320 x 240 menu, so the pieces meet
where the screen draws the grid (thumbnails at 32 + 46c, 69 + 36r), the title bar (22, 142),
the handheld (192, 52) with its screen at (206, 60), the difficulty list (200..236,
144..169), the description (26, 190) and the pages (20, 52).
"""
from PIL import ImageDraw

import lettering
import symbols
from palette import MAGENTA, lighten, mix, safe, shade

SHELF = (14, 46, 188, 178)  # the cartridge shelf: grid, title bar and purse
CARD = (18, 184, 302, 230)  # the description card, light so that dark ink reads
BANNER = (84, 6, 236, 38)  # the game center's name over it all
HANDHELD_AT = (192, 52)
HANDHELD_SIZE = (112, 124)
SCREEN = (206, 60, 80, 60)  # the console's own screen, in menu coordinates
BODY = (232, 122, 58)  # the console's shell: a warm orange, unlike the panels
PAGE = (20, 52, 280, 152)  # where a how-to-play page is drawn, in menu coordinates
WINDOW_AT = (16, 8)


# A game plays in the view (20, 52) to (179, 171) and repaints only that: the shelf's pieces
# end within it, or their last columns would stay beside the game. Each piece: the x the
# screen lays it at, and the x its right edge ends on: the option box and the title bar
# on the view's edge, the options in the box as far in from its right frame as from its left.
VIEW_RIGHT = 179
SHELF_PIECES = {'minigamemenu_gamesel_box': (22, VIEW_RIGHT), 'minigamemenu_gametitlebar': (22, VIEW_RIGHT),
                'minigamemenu_gamesel_gamestart': (25, VIEW_RIGHT - 3),
                'minigamemenu_gamesel_howtoplay': (25, VIEW_RIGHT - 3)}


def end_at_view(ctx):
    """Moves a shelf piece's right edge in to the view's and gives the columns beyond it
    the shelf's own ground."""
    place = next((p for name, p in SHELF_PIECES.items() if name in ctx.row.path), None)
    keep = None if place is None else place[1] + 1 - place[0]
    if keep is None or keep >= ctx.w:
        return
    edge = ctx.img.crop((ctx.w - 4, 0, ctx.w, ctx.h))
    ctx.img.paste(edge, (keep - 4, 0))
    ImageDraw.Draw(ctx.img).rectangle([keep, 0, ctx.w - 1, ctx.h - 1], fill=safe(ctx.colours['panel']))


def _rounded(d, box, radius, fill, edge=None):
    x0, y0, x1, y1 = box
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=radius, fill=safe(fill), outline=safe(edge or fill))


def frame(ctx):
    """The menu frame, see-through wherever the block wall behind should show."""
    c = ctx.colours
    img = ctx.img
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    # the banner with the center's name
    _rounded(d, BANNER, 8, c['panel'], c['edge'])
    lettering.draw(img, (BANNER[0] + 10, BANNER[1] + 5, BANNER[2] - 10, BANNER[3] - 5), 'GAME CENTER',
                   c['accent'], c['outline'], bold=True)
    # the shelf the cartridges stand on, with a darker tray behind the grid
    _rounded(d, SHELF, 8, c['panel'], c['edge'])
    d.line([SHELF[0] + 8, SHELF[1] + 1, SHELF[2] - 9, SHELF[1] + 1], fill=safe(lighten(c['panel'], 0.3)))
    _rounded(d, (28, 66, 174, 142), 4, shade(c['panel'], 0.6), shade(c['edge'], 0.6))
    for r in range(2):
        for col in range(3):
            # each cartridge's slot, a shade deeper than the tray
            x, y = 31 + 46 * col, 68 + 36 * r
            d.rectangle([x, y, x + 45, y + 35], fill=safe(shade(c['panel'], 0.45)))
    # the purse's ledge under the title bar
    d.rectangle([SHELF[0] + 6, 161, SHELF[2] - 7, 171], fill=safe(shade(c['panel'], 0.7)))
    # a cradle behind the console, so that it sits in the frame
    _rounded(d, (HANDHELD_AT[0] - 4, HANDHELD_AT[1] - 4, HANDHELD_AT[0] + HANDHELD_SIZE[0] + 4,
                 HANDHELD_AT[1] + HANDHELD_SIZE[1] + 4), 10, c['panel'], c['edge'])
    # the description card
    _rounded(d, CARD, 6, (238, 242, 222), c['edge'])
    d.rectangle([CARD[0] + 4, CARD[1] + 3, CARD[2] - 5, CARD[1] + 4], fill=safe(c['accent']))


def shadow(ctx):
    """The shadow the frame's panels cast on the wall, down and to the right; the panels
    themselves stay see-through so only the cast part darkens."""
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    cradle = (HANDHELD_AT[0] - 4, HANDHELD_AT[1] - 4, HANDHELD_AT[0] + HANDHELD_SIZE[0] + 4,
              HANDHELD_AT[1] + HANDHELD_SIZE[1] + 4)
    boxes = (BANNER, SHELF, cradle, CARD)
    for x0, y0, x1, y1 in boxes:
        d.rounded_rectangle([x0 + 4, y0 + 4, x1 + 3, y1 + 3], radius=8, fill=(0, 0, 0))
    for x0, y0, x1, y1 in boxes:
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=8, fill=MAGENTA)


def console(ctx):
    """The handheld: a shell round its screen, a difficulty plate below the screen where
    the menu writes Easy, Normal and Hard, a cross pad and two buttons."""
    img = ctx.img
    d = ImageDraw.Draw(img)
    w, h = ctx.w, ctx.h
    ox, oy = HANDHELD_AT
    c = ctx.colours
    frame_colour = c['panel']
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(frame_colour))
    _rounded(d, (0, 0, w, h), 12, BODY, shade(BODY, 0.55))
    d.line([10, 1, w - 11, 1], fill=safe(lighten(BODY, 0.35)))
    # the screen's bezel, dark round the 80 x 60 screen
    sx, sy, sw, sh = SCREEN[0] - ox, SCREEN[1] - oy, SCREEN[2], SCREEN[3]
    _rounded(d, (sx - 7, sy - 5, sx + sw + 7, sy + sh + 5), 5, (40, 44, 52), (20, 22, 26))
    d.rectangle([sx, sy, sx + sw - 1, sy + sh - 1], fill=safe(c['back']))
    # a power lamp beside the screen
    d.ellipse([sx - 5, sy + 26, sx - 2, sy + 29], fill=(255, 70, 60))
    # the difficulty plate: labels at 200, boxes at 229, three lines of 9 from 144
    _rounded(d, (200 - ox - 8, 144 - oy - 4, 237 - ox + 4, 169 - oy + 4), 3, shade(BODY, 0.35), shade(BODY, 0.2))
    # the cross pad
    px, py = 76, 92
    arm = (40, 40, 46)
    d.rectangle([px - 4, py - 12, px + 4, py + 12], fill=arm)
    d.rectangle([px - 12, py - 4, px + 12, py + 4], fill=arm)
    d.rectangle([px - 3, py - 11, px + 3, py + 11], fill=(64, 64, 72))
    d.rectangle([px - 11, py - 3, px + 11, py + 3], fill=(64, 64, 72))
    # the two buttons, S over A as the menu's keys are
    for bx, by, letter in ((99, 84, 'S'), (92, 106, 'A')):
        d.ellipse([bx - 7, by - 7, bx + 7, by + 7], fill=(150, 30, 50), outline=(90, 16, 30))
        lettering.draw(img, (bx - 5, by - 5, bx + 6, by + 6), letter, (255, 230, 230), None)
    # the speaker's slots
    for i in range(4):
        x = 58 + 6 * i
        d.line([x, h - 14, x + 4, h - 18], fill=safe(shade(BODY, 0.55)), width=2)


def howto_window(ctx):
    """The how-to-play window: its heading, the page's sunken ground and the ledge where
    the page-turn tabs stand."""
    c = ctx.colours
    img = ctx.img
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, ctx.w - 1, ctx.h - 1], fill=MAGENTA)
    _rounded(d, (0, 0, ctx.w, ctx.h), 8, c['panel'], c['edge'])
    d.line([8, 1, ctx.w - 9, 1], fill=safe(lighten(c['panel'], 0.3)))
    wx, wy = WINDOW_AT
    px, py, pw, ph = PAGE[0] - wx, PAGE[1] - wy, PAGE[2], PAGE[3]
    symbols.draw(img, (12, 10, 36, 34), 'question', symbols.symbol_colours(c['accent']))
    lettering.draw(img, (42, 10, ctx.w - 42, 34), 'HOW TO PLAY', c['accent'], c['outline'], bold=True)
    d.rectangle([px - 2, py - 2, px + pw + 1, py + ph + 1], fill=safe(shade(c['panel'], 0.5)),
                outline=safe(c['edge']))
    d.line([12, ctx.h - 4, ctx.w - 13, ctx.h - 4], fill=safe(mix(c['panel'], c['edge'], 0.4)))


def option(ctx):
    """An option of the game center: its words on a dark plate, or, highlighted, dark on a
    bright plate with a pointer before them, so the choice reads without colour too."""
    c = ctx.colours
    img = ctx.img
    d = ImageDraw.Draw(img)
    w, h = ctx.w, ctx.h
    hover = ctx.get('state') == 'hover'
    fill = c['accent'] if hover else shade(c['panel'], 0.7)
    ink = shade(c['ground'], 0.5) if hover else c['edge']
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(fill), outline=safe(c['edge']))
    if hover:
        d.polygon([(3, 3), (3, h - 4), (8, h // 2)], fill=safe(ink))
    lettering.draw(img, (12, 2, w - 4, h - 2), ctx.get('words'), ink, None, align='left', lines=False)


def clear_boxes(ctx):
    """The three 7 x 7 marks beside a difficulty, stacked: cleared (a tick on green), open
    (an empty white box) and locked (a grey box crossed out)."""
    d = ImageDraw.Draw(ctx.img)
    d.rectangle([0, 0, 6, 6], fill=(40, 150, 60), outline=(10, 60, 20))
    d.line([(1, 3), (3, 5), (5, 1)], fill=(255, 255, 255))
    d.rectangle([0, 7, 6, 13], fill=(250, 250, 240), outline=(40, 44, 52))
    d.rectangle([0, 14, 6, 20], fill=(110, 110, 116), outline=(50, 50, 56))
    d.line([(2, 16), (4, 18)], fill=(30, 30, 34))
    d.line([(4, 16), (2, 18)], fill=(30, 30, 34))


WINDOWS = {'handheld_frame': frame, 'handheld_shadow': shadow, 'handheld_console': console,
           'handheld_howto': howto_window, 'handheld_clearbox': clear_boxes, 'handheld_option': option}
