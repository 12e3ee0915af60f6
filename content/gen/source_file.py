"""Reading a text source of the content build. Every compiler reads its sources here, so
that a broken file stops the build with its name and line instead of a traceback."""
import io


def _fail(path, number, message):
    raise SystemExit('%s:%d: %s' % (path, number, message))


def read_source_text(path):
    """The whole text of a UTF-8 source. An empty file, a last line cut off before its
    line end, a byte that is not UTF-8 and a control character stop the build."""
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except OSError as e:
        raise SystemExit('%s: %s' % (path, e.strerror))
    if not data.strip():
        raise SystemExit('%s: the file is empty' % path)
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        _fail(path, data.count(b'\n', 0, e.start) + 1, 'byte 0x%02x is not UTF-8' % data[e.start])
    for number, line in enumerate(text.split('\n'), 1):
        for ch in line:
            if (ch < ' ' and ch != '\t') or '\x7f' <= ch <= '\x9f':
                _fail(path, number, 'a control character (U+%04X)' % ord(ch))
    if not text.endswith('\n'):
        _fail(path, text.count('\n') + 1, 'the last line has no line end: the file is cut')
    return text


def open_source(path):
    """The source checked by read_source_text, to read as its file would be read."""
    return io.StringIO(read_source_text(path))
