"""What the game can draw of a text written in a content source: English texts in
printable ASCII, Japanese texts in 3-byte UTF-8 units only."""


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
