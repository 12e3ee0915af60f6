"""The extras' slides: a sheet with its title in the band at the top, a picture, and its
text typeset from content/text/slides.txt: beside the picture for the museum's biographies
and history, under it for the making-of captions. A text that does not fit stops the build.
"""
from PIL import ImageDraw

import figures
import lettering
import making_art
import qlncontent
import slide_texts
from palette import lighten, mix, safe, shade

SLIDE_BAND = 18
# where the text goes on a 280 x 148 slide, and the picture beside or above it
SLIDE_TEXT = {'biography': (6, 22, 192, 145), 'history': (6, 22, 192, 145), 'making': (6, 101, 274, 145)}
SLIDE_ART = {'biography': (198, 24, 274, 120), 'history': (198, 24, 274, 120), 'making': (6, 22, 274, 97)}
# the faces a text is set in, the largest first; lines stand one pixel apart
SLIDE_FACES = {False: ('6x10', '5x8'), True: ('b12', 'b10')}
# what may not start a Japanese line, and what may not end one
NO_START = set('、。，．！？ー）」』・…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜')
NO_END = set('（「『')


def wrap_japanese(text, face, width):
    """Lines of a Japanese text within width, broken between any two characters except
    before closing marks and small kana and after opening brackets; None when a line
    still does not fit."""
    lines, cur = [], ''
    for ch in text:
        if not cur or lettering.line_layout(cur + ch, face, 1, 'plain')[1] <= width:
            cur += ch
            continue
        cut = len(cur)
        if ch in NO_START or cur[-1] in NO_END:
            # carry the last characters over with it, so the new line starts with a
            # character that may start one
            cut -= 1
            while cut > 0 and (cur[cut] in NO_START or cur[cut - 1] in NO_END):
                cut -= 1
            cut = cut or len(cur)
        lines.append(cur[:cut])
        cur = cur[cut:] + ch
    if cur:
        lines.append(cur)
    if any(lettering.line_layout(t, face, 1, 'plain')[1] > width for t in lines):
        return None
    return lines


def typeset(paragraphs, box, japanese):
    """(face, lines) of the largest face in which the paragraphs, each starting a new line,
    fit box; None when none does."""
    x0, y0, x1, y1 = box
    for name in SLIDE_FACES[japanese]:
        face = qlncontent.font(name)
        if not lettering.drawable(''.join(paragraphs).replace(' ', ''), [name]):
            continue
        lines = []
        for text in paragraphs:
            part = wrap_japanese(text, face, x1 - x0) if japanese else lettering.wrap(text, face, x1 - x0, 1, 'plain')
            if part is None:
                lines = None
                break
            lines += part
        if lines is not None and len(lines) * (face.height + 1) <= y1 - y0:
            return face, lines
    return None


def slide_problem(kind, paragraphs, japanese):
    """Why a slide's text cannot be set on its slide, or None when it fits."""
    for text in paragraphs:
        if not lettering.drawable(text.replace(' ', ''), [SLIDE_FACES[japanese][-1]]):
            missing = sorted(set(c for c in text if c != ' ' and not lettering.drawable(c, [SLIDE_FACES[japanese][-1]])))
            return 'characters the font lacks: %s' % ''.join(missing)
    if typeset(paragraphs, SLIDE_TEXT[kind], japanese) is None:
        x0, y0, x1, y1 = SLIDE_TEXT[kind]
        return 'the text does not fit its %d x %d box' % (x1 - x0, y1 - y0)
    return None


def slide(img, colours, kind, heading, paragraphs, japanese, art):
    """A whole slide of kind: the sheet, the heading in its band, art(img, box) in its place
    and the text set in its box."""
    w, h = img.size
    d = ImageDraw.Draw(img)
    paper = mix(colours['panel'], (248, 244, 232), 0.85)
    d.rectangle([0, 0, w - 1, h - 1], fill=safe(paper), outline=safe(shade(colours['panel'], 0.7)))
    d.rectangle([3, 3, w - 4, SLIDE_BAND], fill=safe(colours['panel']))
    if lettering.draw(img, (6, 3, w - 6, SLIDE_BAND + 1), heading, colours['ink'], colours['outline'], bold=True,
                      lines=False) is None:
        raise SystemExit('the slide title %r does not fit' % heading)
    ab = SLIDE_ART[kind]
    art(img, ab)
    d.rectangle([ab[0] - 1, ab[1] - 1, ab[2], ab[3]], outline=safe(shade(colours['panel'], 0.6)))
    problem = slide_problem(kind, paragraphs, japanese)
    if problem:
        raise SystemExit('slide %r: %s' % (heading, problem))
    face, lines = typeset(paragraphs, SLIDE_TEXT[kind], japanese)
    x0, y = SLIDE_TEXT[kind][:2]
    ink = safe(shade(paper, 0.22))
    for line in lines:
        if line:
            img.paste(ink, (x0, y), lettering.render(line, face, 1, 'plain'))
        y += face.height + 1


_SLIDES = {}


def slides():
    """The slides' texts and titles, read once."""
    if not _SLIDES:
        _SLIDES['texts'] = slide_texts.read_slides()
        _SLIDES['titles'] = slide_texts.read_titles()
    return _SLIDES['texts'], _SLIDES['titles']


def slide_art(sheet, colours, seed):
    """art(img, box) of a slide's "art" line: a portrait of the one a biography is about,
    or one of the making-of sheets."""
    name, _, arg = sheet.partition(' ')

    def art(img, box):
        if name == 'portrait':
            d = ImageDraw.Draw(img)
            x0, y0, x1, y1 = box
            d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=safe(lighten(colours['panel'], 0.25)))
            figures.portrait(img, box, figures.character(arg), 'happy')
        else:
            making_art.draw(img, box, sheet, seed)
    return art


def slide_look(ctx, kind, index, japanese):
    texts, titles = slides()
    text = texts[(kind, index)]
    title = titles[('making' if kind == 'making' else kind, index)][1 if japanese else 0]
    slide(ctx.img, ctx.colours, kind, title, text['ja' if japanese else 'en'], japanese,
          slide_art(text['art'], ctx.colours, ctx.seed()))
