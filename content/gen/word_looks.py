"""The looks of words: labels on their plates, menus, the main menu's wheel tabs and
strip, the Arcade submenu's choices and the versus result's winner band."""
import math

import numpy as np
from PIL import Image, ImageDraw

import canvas
import figures
import scenes
import symbols
from lettering import JAPANESE, LATIN, LATIN_BOLD, draw, fill_hollows, fit, grow, is_japanese, line_layout, plate
from palette import GRADES, MAGENTA, TINTS, gradient_rows, key_mask, lighten, mix, safe, shade
from symbol_looks import OWN_COLOURS


def _rect(spec, box):
    x, y, w, h = (int(v) for v in spec.split(','))
    return (box[0] + x, box[1] + y, box[0] + x + w, box[1] + y + h)


def plate_parts(ctx, box, inner):
    """The parts of a plate where its screen draws into it: a dark inset (inset=) for
    numbers, and a see-through strip (window=) for what the screen draws under it.
    Returns the box left for the words (text_box=, else the whole inside)."""
    d = ImageDraw.Draw(ctx.img)
    c = ctx.colours
    if ctx.get('inset'):
        x0, y0, x1, y1 = _rect(ctx.get('inset'), box)
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(shade(c['panel'], 0.45)), outline=safe(shade(c['edge'], 0.7)))
    if ctx.get('window'):
        x0, y0, x1, y1 = _rect(ctx.get('window'), box)
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA if ctx.keyed else safe(c['ground']))
    return _rect(ctx.get('text_box'), box) if ctx.get('text_box') else inner


def hugging(box, text, band, bold):
    """The part of box at its top left that a label of text, at most band pixels high,
    needs: for pictures larger than what the screen shows of them."""
    x0, y0, x1, y1 = box
    found = fit(text, x1 - x0 - 6, band - 2, bold, 1, 'outline', False)
    if found is None:
        return (x0, y0, x1, min(y1, y0 + band))
    face, scale, split = found
    w = line_layout(split[0], face, scale, 'outline')[1]
    return (x0, y0, min(x1, x0 + w + 8), min(y1, y0 + band))


def words_of(ctx):
    """The text of each frame (or band) of a words picture."""
    labels = ctx.get('labels')
    if labels:
        return labels.split(',')
    words = ctx.get('words')
    if not words and ctx.get('who'):
        ch = figures.who(ctx.get('who'))
        if ch is not None:
            words = ch.japanese if ctx.japanese else ch.name
    return [words]


def _ink_colours(ctx, style):
    c = ctx.colours
    if ctx.get('colour') == 'white':
        return (250, 250, 250), (250, 250, 250)
    if style in ('none', 'scene') and ctx.keyed:
        return lighten(c['accent'], 0.15), shade(c['ground'], 0.5)
    if style == 'rank':
        return (255, 255, 255), shade(c['accent'], 0.35)
    if style == 'screen':
        return (40, 52, 30), None
    if style == 'stamp':
        return (200, 30, 30), None
    if style == 'lamp_button':
        return (250, 250, 250), None
    return c['ink'], c['outline']


# The versus result's band: where its big lettering lies, and the ribbon it turns into
# under the winner's portrait (whose middle the screen keeps at the band's column 141).
WINNER_LETTERS_BOX = (4, 4, 298, 64)
RIBBON_CENTRE = (141, 44)
RIBBON_HALF = (78, 17)


def _winner_letters(w, h, text, ink, outline):
    """The band's big lettering on a see-through ground: one layout for every picture of
    the band, so the mask's holes, the gold letters and their white flash lie on one
    another."""
    part = canvas.scratch(w, h)
    if draw(part, WINNER_LETTERS_BOX, text, ink, outline, bold=True, max_scale=8, lines=False,
            faces=LATIN_BOLD[4:]) is None:
        raise SystemExit('the words %r do not fit the band' % text)
    return part


def _two_tone(part, ink, lower):
    """The ink of the lower half of the letters a shade deeper, as lit from above."""
    a = np.asarray(part).copy()
    half = a[a.shape[0] // 2:]
    half[np.all(half == ink, axis=2)] = lower
    return Image.fromarray(a, 'RGB')


def _ribbon(img, box, colours, grown):
    """The ribbon behind the small lettering, grown from its middle by `grown` (0 to 1),
    with notched tails."""
    if grown <= 0:
        return
    d = ImageDraw.Draw(img)
    cx, cy = box[0] + RIBBON_CENTRE[0], box[1] + RIBBON_CENTRE[1]
    hw, hh = int(RIBBON_HALF[0] * grown), RIBBON_HALF[1]
    red, dark, gold = (196, 40, 52), (120, 20, 32), colours['accent']
    notch = min(8, hw // 4)
    for side in (-1, 1):
        # the tails, a little lower and behind the body
        x_in, x_out = cx + side * (hw - 14), cx + side * (hw + 6)
        d.polygon([(x_in, cy - hh + 6), (x_out, cy - hh + 6), (x_out - side * notch, cy + 3),
                   (x_out, cy + hh), (x_in, cy + hh)], fill=safe(dark))
    d.rectangle([cx - hw + 4, cy - hh, cx + hw - 4, cy + hh - 4], fill=safe(red))
    d.line([cx - hw + 4, cy - hh + 1, cx + hw - 4, cy - hh + 1], fill=safe(gold))
    d.line([cx - hw + 4, cy + hh - 6, cx + hw - 4, cy + hh - 6], fill=safe(gold))
    d.line([cx - hw + 4, cy + hh - 4, cx + hw - 4, cy + hh - 4], fill=safe(shade(red, 0.6)))


def winner_band_look(ctx):
    """The band of the versus result: the big lettering (winner=letters, white with
    colour=white), the black band with the letters cut out that slides in first
    (winner=mask), and the strip in which the lettering shrinks onto its ribbon under the
    winner's portrait (winner=ribbon)."""
    c = ctx.colours
    text = words_of(ctx)[0]
    form = ctx.get('winner')
    gold = lighten(c['accent'], 0.15)
    deep = shade(c['accent'], 0.8)
    outline = shade(c['ground'], 0.5)
    for i, box in enumerate(ctx.boxes):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        if form == 'mask':
            letters = _winner_letters(w, h, text, (255, 255, 255), (255, 255, 255))
            holes = key_mask(letters).convert('1')
            ctx.img.paste((0, 0, 0), (x0, y0, x1, y1))
            ctx.img.paste(safe(c['accent']), (x0, y0), grow(holes))
            ctx.img.paste(MAGENTA, (x0, y0), holes)
        elif form == 'ribbon':
            t = canvas.ease(canvas.phase(i, ctx.n))
            _ribbon(ctx.img, box, c, max(0.0, (t - 0.3) / 0.7))
            rx, ry = RIBBON_CENTRE
            if i == ctx.n - 1:
                # on the ribbon the lettering is drawn afresh at its own size
                part = canvas.scratch(w, h)
                small = (rx - RIBBON_HALF[0] + 10, ry - RIBBON_HALF[1] + 1, rx + RIBBON_HALF[0] - 10,
                         ry + RIBBON_HALF[1] - 5)
                if draw(part, small, text, gold, outline, bold=True, max_scale=4, lines=False) is None:
                    raise SystemExit('the words %r do not fit the ribbon' % text)
            else:
                # the big lettering shrinks and moves from the band's middle onto the ribbon
                part = _winner_letters(w, h, text, gold, outline)
                b = WINNER_LETTERS_BOX
                move = (rx - (b[0] + b[2]) / 2) * t / w, (ry - (b[1] + b[3]) / 2) * t / h
                canvas.place(ctx.img, box, _two_tone(part, gold, deep), 1.0 - 0.55 * t, move[0], move[1])
                continue
            canvas.place(ctx.img, box, _two_tone(part, gold, deep))
        elif ctx.get('colour') == 'white':
            ctx.img.paste(_winner_letters(w, h, text, (250, 250, 250), (250, 250, 250)), (x0, y0))
        else:
            ctx.img.paste(_two_tone(_winner_letters(w, h, text, gold, outline), gold, deep), (x0, y0))


# ---- the main menu's wheel ------------------------------------------------------------

# The colour of the menu's text strip, which the screen fills; its descriptions stand on it.
STRIP = (0, 0, 128)


def gradient_fill(img, mask, top, bottom):
    """Fills the mask's pixels with a gradient from the top colour to the bottom one."""
    w, h = img.size
    img.paste(Image.fromarray(gradient_rows(w, h, top, bottom), 'RGB'), (0, 0), mask)


def wheel_tab(ctx):
    """A tab of the main menu's wheel: a banner whose right end, cut along the wheel's
    slant, carries the tab's word where the wheel's arrows frame it, and whose icon sits
    where every place of the wheel still shows it."""
    c = ctx.colours
    W, H = ctx.w, ctx.h
    top, bottom = 1, H - 2
    tip = W - 1
    # the wheel moves 20 across for 51 down
    slant = (bottom - top) * 20 // 51
    outline = [(0, top), (tip, top), (tip - slant, bottom), (0, bottom)]
    mask = Image.new('1', (W, H), 0)
    ImageDraw.Draw(mask).polygon(outline, fill=1)
    gradient_fill(ctx.img, mask, lighten(c['panel'], 0.3), shade(c['panel'], 0.7))
    d = ImageDraw.Draw(ctx.img)
    d.polygon(outline, outline=safe(c['edge']))
    d.line([(1, top + 1), (tip - 2, top + 1)], fill=safe(lighten(c['panel'], 0.6)))
    d.line([(1, bottom - 1), (tip - slant - 2, bottom - 1)], fill=safe(shade(c['panel'], 0.45)))
    # the icon on a round badge, clear of the arrows when the tab is the chosen one
    cx, cy, r = 44, (top + bottom) // 2, (bottom - top) // 2 - 1
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=safe(c['ground']), outline=safe(c['accent']))
    name = ctx.get('icon')
    symbols.draw(ctx.img, (cx - r + 4, cy - r + 4, cx + r - 3, cy + r - 3), name,
                 symbols.symbol_colours(OWN_COLOURS.get(name, c['accent'])))
    x0, x1 = (int(v) for v in ctx.get('words_x').split(','))
    if draw(ctx.img, (x0, top + 2, x1, bottom - 1), words_of(ctx)[0], c['accent'], shade(c['ground'], 0.5),
            align='right', lines=False) is None:
        raise SystemExit('%s: the words %r do not fit' % (ctx.row.path, words_of(ctx)[0]))


def description_strip(ctx):
    """A tab's description, scrolled through the menu's text strip: light words on the
    strip's own blue, as wide as the words, so the strip keeps its gap between repeats."""
    ctx.img.paste(STRIP, (0, 0, ctx.w, ctx.h))
    text = words_of(ctx)[0]
    covered = draw(ctx.img, (4, 0, ctx.w, ctx.h), text, (236, 242, 255), (0, 0, 56), align='left', lines=False)
    if covered is None or covered[2] > ctx.w - 4:
        raise SystemExit('%s: the words %r do not fit' % (ctx.row.path, text))


def choice_badge(ctx):
    """A choice of the Arcade submenu: the left half as it stands when not chosen, dim,
    the right half lit as the chosen one, each in the rows its look gives (rows=TOP,BOTTOM)."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    text = words_of(ctx)[0]
    top, bottom = (int(v) for v in ctx.get('rows', '0,%d' % ctx.h).split(','))
    for i, (x0, fy, x1, _fy1) in enumerate(ctx.boxes):
        y0, y1 = fy + top, fy + bottom
        chosen = i == 1
        fill = c['accent'] if chosen else shade(c['panel'], 0.7)
        edge = (255, 255, 255) if chosen else shade(c['edge'], 0.6)
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=min(4, (y1 - y0) // 2), fill=safe(fill),
                            outline=safe(edge))
        if chosen:
            d.line([x0 + 4, y0 + 1, x1 - 5, y0 + 1], fill=safe(lighten(fill, 0.5)))
        ink = shade(c['ground'], 0.6) if chosen else (150, 176, 186)
        if draw(ctx.img, (x0 + 2, y0 + 1, x1 - 2, y1 - (1 if y1 - y0 > 8 else 0)), text, ink, None, style='plain',
                lines=False) is None:
            raise SystemExit('%s: the words %r do not fit' % (ctx.row.path, text))


def words_look(ctx):
    if ctx.get('winner'):
        winner_band_look(ctx)
        return
    texts = words_of(ctx)
    style = ctx.get('plate', 'none')
    special = {'wheel': wheel_tab, 'ticker': description_strip, 'choice': choice_badge}
    if style in special:
        special[style](ctx)
        return
    motion = ctx.get('motion', 'none')
    bold = ctx.get('bold') == '1' or style in ('none', 'rank', 'scene')
    boxes = ctx.boxes
    if len(texts) > 1 and ctx.n == 1:
        # several words on one unframed picture: one band each, top to bottom
        x0, y0, x1, y1 = boxes[0]
        k = len(texts)
        boxes = [(x0, y0 + (y1 - y0) * i // k, x1, y0 + (y1 - y0) * (i + 1) // k) for i in range(k)]
    pad = 0  # room kept between the words and the edge of their card
    tints = [TINTS[t] for t in ctx.get('tints', ctx.get('tint', '')).split(',') if t]
    if style in ('name', 'name_tab') and ctx.get('who'):
        ch = figures.who(ctx.get('who'))
        if ch is not None:
            tints = [shade(ch.clothes, 0.75)]
    if ctx.get('region'):
        # only this part of the picture is shown: a framed card, the words well inside it
        x, y, rw, rh = (int(v) for v in ctx.get('region').split(','))
        scenes.paint(ctx.img, (0, 0, ctx.w, ctx.h), 'night', mood='dim', seed=ctx.seed())
        d = ImageDraw.Draw(ctx.img)
        d.rounded_rectangle([x + 4, y + 4, x + rw - 5, y + rh - 5], radius=6, outline=safe(ctx.colours['accent']),
                            width=2)
        margin = max(10, min(rw, rh) // 8)
        boxes = [(x + margin, y + margin, x + rw - margin, y + rh - margin)]
        pad = margin // 2
    if ctx.get('inside'):
        # the words on part of each frame: the rest stays see-through for what the screen
        # draws beside or over them
        x, y, rw, rh = (int(v) for v in ctx.get('inside').split(','))
        boxes = [(b[0] + x, b[1] + y, b[0] + x + rw, b[1] + y + rh) for b in boxes]
    n = len(boxes)
    grades = ctx.get('grades', '').split(',') if ctx.get('grades') else None
    for i, box in enumerate(boxes):
        text = texts[i % len(texts)]
        if grades:
            # frames in groups, one grade each: the cell takes the grade's ground and ink
            grade = GRADES[grades[i * len(grades) // n]]
            plate(ctx.img, box, 'none', ctx.colours, ctx.keyed, tint=grade['fill'])
            if draw(ctx.img, box, text, grade['ink'], None, style='plain', lines=False) is None:
                raise SystemExit('%s: the words %r do not fit' % (ctx.row.path, text))
            continue
        state = ctx.get('state')
        if motion == 'press' and n > 1:
            state = ('normal', 'hover', 'pressed')[min(i, 2)] if n >= 3 else ('normal', 'hover')[i]
        if ctx.get('style') == 'hover':
            state = 'hover'
        if ctx.get('anchor') == 'topleft':
            box = hugging(box, text, int(ctx.get('band', 14)), bold)
        inner = plate(ctx.img, box, style, ctx.colours, ctx.keyed, state, tints[i % len(tints)] if tints else None)
        inner = plate_parts(ctx, box, inner)
        if pad:
            inner = (inner[0] + pad, inner[1] + pad, inner[2] - pad, inner[3] - pad)
        if not text:
            # a speaker nobody sees: the tab alone
            continue
        ink, outline = _ink_colours(ctx, style)
        if state == 'hover':
            ink = lighten(ctx.colours['accent'], 0.2)
        if ctx.get('cells'):
            cw = int(ctx.get('cells'))
            for k, ch in enumerate(text):
                draw(ctx.img, (inner[0] + k * cw, inner[1], inner[0] + (k + 1) * cw, inner[3]), ch, ink, outline)
            continue
        if motion == 'dim':
            # two rows: the word as it reads, then greyed out
            mid = (inner[1] + inner[3]) // 2
            draw(ctx.img, (inner[0], inner[1], inner[2], mid), text, ink, None, style='plain', lines=False)
            draw(ctx.img, (inner[0], mid, inner[2], inner[3]), text, (120, 120, 128), None, style='plain', lines=False)
            continue
        edge = ctx.get('edge', 'outline' if outline else 'plain')
        # plates of one set name a face of their own, so that their words are of one size
        faces = tuple(ctx.get('faces').split(',')) if ctx.get('faces') else None
        scale, dx, dy, angle, light = canvas.pose(motion, i, n)
        if motion == 'letters':
            text = text[:max(1, -(-len(text) * (i + 1) // n))]
            scale, light = 1.0, 0.0
        if motion in ('flip', 'press'):
            # a pressed label sinks rather than shrinks, which would drop columns of its letters
            scale = 1.0
        if scale == 1.0 and not dx and not dy and not light and motion != 'flip':
            if draw(ctx.img, inner, text, ink, outline, bold=bold, max_scale=8,
                    align=ctx.get('align', 'centre'), style=edge, faces=faces) is None:
                # a label never shows cut-off letters: shorter words, or a larger picture
                raise SystemExit('%s: the words %r do not fit' % (ctx.row.path, text))
            if ctx.get('backed'):
                fill_hollows(ctx.img, inner, outline)
            continue
        # drawn full size on a scratch picture, then moved into the frame
        bw, bh = inner[2] - inner[0], inner[3] - inner[1]
        part = canvas.scratch(bw, bh)
        # laid out as the picture at rest lays it, so that a growing banner keeps its lines
        draw(part, (0, 0, bw, bh), text, ink, outline, bold=bold, max_scale=8, align=ctx.get('align', 'centre'),
             style=edge, faces=faces)
        if motion == 'flip':
            # a tab turning over: it narrows to a line and opens again
            sx = abs(math.cos(math.pi * i / max(1, n - 1)))
            part = part.resize((max(1, int(bw * max(0.1, sx))), bh))
        canvas.place(ctx.img, inner, canvas.lit(part, light), scale, dx, dy, angle)
        if ctx.get('backed'):
            # after the scaling, which can close the clear column between two letters
            fill_hollows(ctx.img, inner, outline)


def menu_look(ctx):
    """A menu window: its lines where the screen's cursor points, its name above them
    when there is room."""
    c = ctx.colours
    d = ImageDraw.Draw(ctx.img)
    x0, y0, x1, y1 = 0, 0, ctx.w, ctx.h
    entries = ctx.row.get('entries').split(';')
    ex, ey, step = (int(v) for v in ctx.row.get('entry_at', '6,6,11').split(','))
    if ctx.keyed:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=MAGENTA)
        d.rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius=4, fill=safe(c['panel']), outline=safe(c['edge']))
    else:
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(c['panel']), outline=safe(c['edge']))
        d.line([x0 + 1, y0 + 1, x1 - 2, y0 + 1], fill=safe(lighten(c['panel'], 0.3)))
    if ey >= 14 and ctx.get('words'):
        draw(ctx.img, (x0 + 2, y0 + 1, x1 - 2, y0 + ey - 1), ctx.get('words'), c['accent'], c['outline'], bold=True)
    japanese = any(is_japanese(e) for e in entries)
    names = JAPANESE if japanese else LATIN
    if ctx.get('style') == 'rows':
        highlighted_rows(ctx, entries, ex, ey, step, names)
        return
    for k, e in enumerate(entries):
        top = y0 + ey + k * step - 1
        draw(ctx.img, (x0 + ex, top, x1 - 3, top + step), e, c['ink'], c['outline'], style='shadow', align='left',
             lines=False, faces=names)


def highlighted_rows(ctx, entries, ex, ey, step, names):
    """The lit rows of a menu window, one band each: every line's words where the window
    has them, so a band laid over its line lights it up."""
    c = ctx.colours
    line_w = int(ctx.get('line_w'))
    for k, e in enumerate(entries):
        band = Image.new('RGB', (ctx.w, step))
        d = ImageDraw.Draw(band)
        for y in range(step):
            d.line([0, y, ctx.w - 1, y], fill=safe(mix(lighten(c['accent'], 0.35), shade(c['accent'], 0.8),
                                                              y / max(1, step - 1))))
        d.rectangle([0, 0, ctx.w - 1, step - 1], outline=safe(lighten(c['accent'], 0.7)))
        # the window's line box, seen from the band laid over it
        draw(band, (ex, -1, ex + line_w, step - 1), e, shade(c['ground'], 0.7), lighten(c['accent'], 0.6),
             style='shadow', align='left', lines=False, faces=names)
        ctx.img.paste(band, (0, ey + k * step))
