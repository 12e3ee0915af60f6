"""What the game can draw of a text written in a content source: English texts in
printable ASCII, Japanese texts in 3-byte UTF-8 units only; and the writing of what a
source compiles to."""

import os


class SourceError(Exception):
    pass


def check_english(text):
    for ch in text:
        # the backquote would start a palette change in the game's text drawing
        if not (' ' <= ch <= '~') or ch == '`':
            raise SourceError('English texts take printable ASCII only, not %r' % ch)


def check_japanese(text):
    for ch in text:
        # the game draws a Japanese text as 3-byte UTF-8 units only
        if len(ch.encode('utf-8')) != 3:
            raise SourceError('Japanese texts take full-width characters only, not %r' % ch)


def check_line(lang, text, en_width, ja_width, ja_may_be_empty=True):
    """One line of a text box: within its width and drawable in its language."""
    if lang == 'en':
        if len(text) > en_width:
            raise SourceError('an English line takes at most %d characters' % en_width)
        check_english(text)
    else:
        if len(text) > ja_width or (not text and not ja_may_be_empty):
            raise SourceError('a Japanese line takes %s%d characters' % ('at most ' if ja_may_be_empty else '1 to ', ja_width))
        check_japanese(text)


def game_text_literal(text, japanese=False):
    """A text as a C string literal the game draws: lines apart by a line feed; a Japanese
    text starts with the byte 0x01 and breaks its line with a whole 3-byte unit of line
    feeds, as its drawing reads 3-byte units."""
    if japanese:
        text = text.replace('\n', '\n\n\n')
    body = '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'
    # the marker apart, so that no character can run on into the escape
    return '"\\x01" ' + body if japanese else body


def write_if_changed(out, text):
    """Writes a generated file only when its text differs, so what includes it is not
    rebuilt for nothing."""
    try:
        with open(out, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)
