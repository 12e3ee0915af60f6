"""The texts of the extras' slides, read from their sources under content/text: the
museum's biographies and history, the making-of captions, and the titles each slide
shows as its heading (from museum.txt and making_of.txt, which the game's tables are
compiled from too).

slides.txt holds records "slide KIND N" (KIND biography, history or making) followed by
"art SHEET ARG" (the slide's picture) and "en TEXT" and "ja TEXT" paragraphs, each
paragraph starting a new line on the slide; the slides typeset them at build and stop the
build when one does not fit its picture.
"""
import os

from source_file import open_source
from source_text import SourceError, check_english, check_japanese

HERE = os.path.dirname(os.path.abspath(__file__))
TEXT = os.path.join(HERE, '..', 'text')
SLIDES = os.path.join(TEXT, 'slides.txt')
MUSEUM = os.path.join(TEXT, 'museum.txt')
MAKING_OF = os.path.join(TEXT, 'making_of.txt')
COUNTS = {'biography': 15, 'history': 10, 'making': 50}


def read_slides(path=SLIDES):
    """{(kind, n): {'en': [paragraph], 'ja': [paragraph]}}; a fault stops with its line."""
    found, current = {}, None
    with open_source(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            word, _, rest = line.partition(' ')
            try:
                if word == 'slide':
                    kind, _, n = rest.partition(' ')
                    if kind not in COUNTS or not n.isdigit() or not 0 <= int(n) < COUNTS[kind]:
                        raise SourceError('"slide KIND N" with a kind of %s and N in range' % ', '.join(COUNTS))
                    current = (kind, int(n))
                    if current in found:
                        raise SourceError('slide %s %s written twice' % current)
                    found[current] = {'en': [], 'ja': [], 'art': None}
                elif word == 'art' and current is not None:
                    if not rest.strip() or found[current]['art'] is not None:
                        raise SourceError('one "art SHEET ARG" line per slide')
                    found[current]['art'] = rest.strip()
                elif word in ('en', 'ja') and current is not None:
                    if not rest.strip():
                        raise SourceError('an empty paragraph')
                    (check_english if word == 'en' else check_japanese)(rest)
                    found[current][word].append(rest)
                else:
                    raise SourceError('expected "slide KIND N", "en TEXT" or "ja TEXT"')
            except SourceError as e:
                raise SystemExit('%s:%d: %s' % (path, number, e))
    for kind, count in COUNTS.items():
        for n in range(count):
            text = found.get((kind, n))
            if text is None or not text['en'] or not text['ja'] or not text['art']:
                raise SystemExit('%s: slide %s %d needs its art and English and Japanese paragraphs'
                                 % (path, kind, n))
    return found


def read_titles():
    """{(kind, n): (English title, Japanese title)} of the biographies, the history and the
    gallery (museum.txt) and of the making-of entries (kind 'making')."""
    titles = {}
    for path, fixed in ((MUSEUM, None), (MAKING_OF, 'making')):
        kind, key = fixed, None
        with open_source(path) as f:
            for raw in f:
                line = raw.rstrip('\n')
                word, _, rest = line.partition(' ')
                if word == 'room':
                    kind = rest.strip()
                elif word == 'entry':
                    head, _, title = rest.partition(' ')
                    key = (kind, int(head))
                    titles[key] = (title, '')
                elif word == 'ja' and key is not None and not titles[key][1]:
                    titles[key] = (titles[key][0], rest)
    return titles
