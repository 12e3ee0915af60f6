"""The Japanese glyph pages and their code table.

Pages 0 to 2 hold fixed sets (hiragana, katakana, punctuation with full-width Latin);
page 3 holds every other character that the game's Japanese texts use, collected from
the sources, so the table always covers the texts.
"""
import os
import re

PAGE3_CAPACITY = 792

# Hiragana in syllabary order with the small kana last (80 glyphs).
_SMALL_HIRAGANA = "ぁぃぅぇぉっゃゅょ"
HIRAGANA = [chr(c) for c in range(0x3042, 0x3094) if chr(c) not in _SMALL_HIRAGANA + "ゎゐゑ"] + list(_SMALL_HIRAGANA)
# Katakana likewise, with ヴ at the very end (81 glyphs).
_SMALL_KATAKANA = "ァィゥェォッャュョ"
KATAKANA = ([chr(c) for c in range(0x30A2, 0x30F4) if chr(c) not in _SMALL_KATAKANA + "ヮヰヱ"]
            + list(_SMALL_KATAKANA) + ["ヴ"])
# Page 2: glyph 0 is the ideographic space, glyph 1 the mark for missing characters.
IDEOGRAPHIC_SPACE = "\u3000"
PUNCTUATION = list("。、ー・「」『』！？（）…～")
FULLWIDTH = ([chr(c) for c in range(0xFF10, 0xFF1A)] + [chr(c) for c in range(0xFF21, 0xFF3B)]
             + [chr(c) for c in range(0xFF41, 0xFF5B)])
PAGE2 = [IDEOGRAPHIC_SPACE, None] + PUNCTUATION + FULLWIDTH

assert len(HIRAGANA) == 80, len(HIRAGANA)
assert len(KATAKANA) == 81, len(KATAKANA)
assert len(PAGE2) == 78, len(PAGE2)

# A Japanese text in the code is a string literal that starts with the byte 0x01.
_JAPANESE_LITERAL = re.compile(r'"\\x01((?:[^"\\\n]|\\.)*)"')
_CODE = (".cpp", ".h")
# Text sources of content (scripts, dialogue, the story's stage records) carry Japanese
# lines as they are.
_TEXTS = (".txt", ".tsv")
_TEXT_FILES = ("stages",)


def _wide(text):
    """The characters of a text that take a 3-byte UTF-8 unit."""
    return {c for c in text if 0x800 <= ord(c) <= 0xFFFF}


def used_characters(roots):
    """Every character that the game's Japanese texts under `roots` use."""
    found = set()
    for root in roots:
        for folder, _dirs, files in os.walk(root):
            for name in files:
                if not name.endswith(_CODE + _TEXTS) and name not in _TEXT_FILES:
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    text = f.read()
                if name.endswith(_CODE):
                    for literal in _JAPANESE_LITERAL.findall(text):
                        found |= _wide(literal)
                else:
                    found |= {c for c in _wide(text) if 0x3000 <= ord(c)}
    return found


def pages(roots):
    """The four pages as lists of characters (None where a glyph stands for no code)."""
    fixed = set(HIRAGANA) | set(KATAKANA) | set(c for c in PAGE2 if c)
    page3 = sorted(used_characters(roots) - fixed)
    if len(page3) > PAGE3_CAPACITY:
        raise SystemExit("japanese: %d characters do not fit the kanji page (%d)" % (len(page3), PAGE3_CAPACITY))
    return [HIRAGANA, KATAKANA, PAGE2, page3]


def code_of(ch):
    """A character's 3-byte UTF-8 sequence read as a big-endian number."""
    return int.from_bytes(ch.encode("utf-8"), "big")


def code_table(roots):
    """(code, page, glyph) for every searchable character, in ascending code order."""
    rows = []
    for page, chars in enumerate(pages(roots)):
        for glyph, ch in enumerate(chars):
            if ch is not None and ch != IDEOGRAPHIC_SPACE:
                rows.append((code_of(ch), page, glyph))
    rows.sort()
    return rows
