"""Checks that every text of the museum's and the making-of's slides fits its picture in
both languages, in a face that has all its characters, that no Japanese line starts with
a closing mark or a small kana, that every slide has a title and a picture of a known
sheet, and that the check itself refuses a text too long for its slide.

usage: check_slides.py [SLIDES.txt]
"""
import sys

import making_art
import slides
import slide_texts


def problems(texts, titles):
    found = []
    for (kind, n), text in sorted(texts.items()):
        title = titles.get((kind, n))
        if title is None or not title[0] or not title[1]:
            found.append('slide %s %d has no English and Japanese title' % (kind, n))
        sheet = text['art'].partition(' ')[0]
        if sheet != 'portrait' and sheet not in making_art.SHEETS:
            found.append('slide %s %d: no picture sheet %r' % (kind, n, sheet))
        for language, japanese in (('en', False), ('ja', True)):
            problem = slides.slide_problem(kind, text[language], japanese)
            if problem:
                found.append('slide %s %d (%s): %s' % (kind, n, language, problem))
            elif japanese:
                # no set line starts with a closing mark or a small kana, or ends on an opening bracket
                _, lines = slides.typeset(text[language], slides.SLIDE_TEXT[kind], True)
                for line in lines:
                    if line[0] in slides.NO_START or line[-1] in slides.NO_END:
                        found.append('slide %s %d (ja): a line broken badly: %s' % (kind, n, line))
    return found


def main():
    texts = slide_texts.read_slides(*sys.argv[1:2])
    titles = slide_texts.read_titles()
    found = problems(texts, titles)
    # a text twice as long as the longest one, planted on a copy, must be refused
    for kind in slide_texts.COUNTS:
        planted = {(kind, 0): dict(texts[(kind, 0)], en=texts[(kind, 0)]['en'] * 4, ja=texts[(kind, 0)]['ja'] * 4)}
        caught = problems(planted, titles)
        if not any('(en)' in p for p in caught) or not any('(ja)' in p for p in caught):
            found.append('a %s text four times too long was not refused' % kind)
    for p in found:
        print(p)
    if found:
        sys.exit(1)
    print('%d slides fit in English and Japanese' % len(texts))


if __name__ == '__main__':
    main()
