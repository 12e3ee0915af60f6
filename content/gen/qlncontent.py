"""Shared pieces of the content generators: manifest rows, output files, bitmap fonts."""
import functools
import gzip
import hashlib
import multiprocessing
import os
import re
import struct
import subprocess

from PIL import Image, ImageDraw, ImageFont, PcfFontFile

import glyph_mends
from source_file import open_source

MAGENTA = (255, 0, 255)


class Row:
    """One manifest row: the entry's path, its generator and its parameters."""

    def __init__(self, path, generator, params, line):
        self.path = path
        self.generator = generator
        self.params = params
        self.line = line

    def get(self, name, default=None):
        return self.params.get(name, default)

    def int(self, name, default=0):
        v = self.params.get(name)
        return default if v is None else int(v)

    def size(self, name):
        w, h = self.params[name].split('x')
        return int(w), int(h)

    def frame_boxes(self):
        """The (x0, y0, x1, y1) box of every frame of a picture row, in frame order: the
        whole picture, or its frames laid out h (side by side), v (stacked) or gridN (N a
        row, row after row)."""
        w, h = self.size('size')
        if 'frame' not in self.params:
            return [(0, 0, w, h)]
        fw, fh = self.size('frame')
        layout = self.get('layout', 'h')
        per = int(layout[4:]) if layout.startswith('grid') else 1 if layout == 'v' else self.int('frames', 1)
        return [((i % per) * fw, (i // per) * fh, (i % per + 1) * fw, (i // per + 1) * fh)
                for i in range(self.int('frames', 1))]

    def layout_problem(self):
        """Why a picture row's size and frame layout cannot both hold, or None."""
        try:
            w, h = self.size('size')
        except (KeyError, ValueError):
            return 'size=WxH is missing or malformed'
        if 'frame' not in self.params:
            return None
        layout = self.get('layout', 'h')
        if layout not in ('h', 'v') and not re.fullmatch(r'grid[1-9]\d*', layout):
            return 'layout=%s is not h, v or gridN' % layout
        boxes = self.frame_boxes()
        want = (max(b[2] for b in boxes), max(b[3] for b in boxes))
        if (w, h) != want:
            return '%d frames %s laid out %s need %dx%d, not %dx%d' % (
                len(boxes), self.get('frame'), layout, want[0], want[1], w, h)
        return None

    def seed(self):
        """A stable number per entry, for variation that does not change between builds."""
        return int(hashlib.sha1(self.path.encode()).hexdigest()[:8], 16)


def read_rows(path):
    rows = []
    with open_source(path) as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            cols = line.split('\t')
            if len(cols) < 2:
                raise SystemExit('%s:%d: a row needs a path and a generator' % (path, n))
            params = {}
            for c in cols[2:]:
                if '=' not in c:
                    raise SystemExit('%s:%d: parameter without "=": %s' % (path, n, c))
                k, v = c.split('=', 1)
                if k == 'text':
                    # the description is about=, never drawn; words drawn on a picture are words=
                    raise SystemExit('%s:%d: text= is about= (the description) or words= (what the picture reads)'
                                     % (path, n))
                params[k] = v
            rows.append(Row(cols[0], cols[1], params, n))
    return rows


GROUPS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'groups.tsv')


def read_twins(path=GROUPS):
    """{Japanese twin's path: English entry's path} from the jp- groups of groups.tsv."""
    twins = {}
    with open_source(path) as f:
        for line in f:
            cols = line.rstrip('\n').split('\t')
            if cols and cols[0].startswith('jp-') and len(cols) >= 4:
                twins[cols[3]] = cols[2]
    return twins


WORLDMAP_SOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'story', 'worldmap.txt')


def compile_worldmap(mapgen, work):
    """Compiles the world map's source into work/ with the map compiler; the files it
    wrote by name (worldmap.mpw, .mpa, .mpa2 and the cell listing worldmap_cells.txt)."""
    done = subprocess.run([mapgen, WORLDMAP_SOURCE, work], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        raise SystemExit(done.stdout.decode(errors='replace').strip())
    return {name: os.path.join(work, name)
            for name in ('worldmap.mpw', 'worldmap.mpa', 'worldmap.mpa2', 'worldmap_cells.txt')}


def write_file(root, relpath, data):
    """Writes only when the bytes differ, so unchanged entries keep their time stamps."""
    out = os.path.join(root, relpath)
    try:
        with open(out, 'rb') as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(out), exist_ok=True)
    tmp = out + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, out)


def touch(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write('')


# ---- bitmap fonts -------------------------------------------------------------------

FONT_DIRS = ['/usr/share/fonts/X11/misc']
MISAKI = '/usr/share/fonts/truetype/misaki/misaki_gothic.ttf'


class _UnicodePcf(PcfFontFile.PcfFontFile):
    """PCF reader that keeps every encoded character, not only the first 256."""

    def __init__(self, fp):
        magic = struct.unpack('<I', fp.read(4))[0]
        if magic != PcfFontFile.PCF_MAGIC:
            raise SyntaxError('not a PCF file')
        self.charset_encoding = 'iso10646-1'
        count = struct.unpack('<I', fp.read(4))[0]
        self.toc = {}
        for _ in range(count):
            t, fmt, size, off = struct.unpack('<IIII', fp.read(16))
            self.toc[t] = fmt, size, off
        self.fp = fp
        self.info = self._load_properties()
        metrics = self._load_metrics()
        bitmaps = self._load_bitmaps(metrics)
        fp, _fmt, i16, _i32 = self._getformat(PcfFontFile.PCF_BDF_ENCODINGS)
        first_col, last_col = i16(fp.read(2)), i16(fp.read(2))
        first_row, last_row = i16(fp.read(2)), i16(fp.read(2))
        i16(fp.read(2))
        cols = last_col - first_col + 1
        n = cols * (last_row - first_row + 1)
        offsets = [i16(fp.read(2)) for _ in range(n)]
        self.glyphs = {}
        for i, ix in enumerate(offsets):
            if ix == 0xFFFF:
                continue
            code = (first_row + i // cols) * 256 + first_col + i % cols
            x, y, left, _r, width, ascent, descent, _f = metrics[ix]
            self.glyphs[code] = (bitmaps[ix], left, ascent, width, descent)
        self.ascent = max((g[2] for g in self.glyphs.values()), default=0)


class BitmapFont:
    """A fixed bitmap font: glyph masks ('1' images) by code point."""

    def __init__(self, name):
        self.name = name
        if name == 'misaki':
            self._ttf = ImageFont.truetype(MISAKI, 8)
            self.height = 8
            self.width = 8
            self._pcf = None
        else:
            path = None
            for d in FONT_DIRS:
                p = os.path.join(d, name + '.pcf.gz')
                if os.path.exists(p):
                    path = p
            if path is None:
                raise SystemExit('font not found: ' + name)
            with gzip.open(path) as f:
                self._pcf = _UnicodePcf(f)
            self._ttf = None
            g = self._pcf.glyphs.get(ord('M')) or next(iter(self._pcf.glyphs.values()))
            self.width = g[3]
            self.height = self._pcf.ascent + max(x[4] for x in self._pcf.glyphs.values())
        self._cache = {}

    def has(self, ch):
        if self._ttf is not None:
            return True
        return ord(ch) in self._pcf.glyphs

    def mask(self, ch):
        """A '1' image of one character cell (advance x font height), with the letters
        that look alike in this face mended."""
        if ch not in self._cache:
            self._cache[ch] = glyph_mends.mended(self.name, ch, self._own_mask(ch), self._own_mask)
        return self._cache[ch]

    def _own_mask(self, ch):
        """The face's own glyph of ch."""
        if self._ttf is not None:
            im = Image.new('1', (8, 8), 0)
            d = ImageDraw.Draw(im)
            d.fontmode = '1'
            d.text((0, 0), ch, font=self._ttf, fill=1)
        else:
            g = self._pcf.glyphs.get(ord(ch)) or self._pcf.glyphs.get(ord('?'))
            bm, left, ascent, width, _d = g
            im = Image.new('1', (max(width, 1), self.height), 0)
            im.paste(bm.convert('1'), (left, self._pcf.ascent - ascent))
        return im

    def ink(self, ch, scale=1):
        """The glyph's full-height mask cropped to its inked columns and scaled, or None
        for a glyph without ink."""
        m = self.mask(ch)
        box = m.getbbox()
        if box is None:
            return None
        m = m.crop((box[0], 0, box[2], m.size[1]))
        if scale != 1:
            m = m.resize((m.size[0] * scale, m.size[1] * scale), Image.NEAREST)
        return m


_fonts = {}


def font(name):
    if name not in _fonts:
        _fonts[name] = BitmapFont(name)
    return _fonts[name]


class _StopInWorker(Exception):
    """A build stop raised in a worker process, carried back to the parent."""


def _stopping_as_exception(fn, job):
    # A SystemExit in a pool's worker kills the worker and the pool waits for ever;
    # as an ordinary exception it reaches the parent, which stops the build with it.
    try:
        return fn(job)
    except SystemExit as stop:
        raise _StopInWorker(str(stop)) from None


def pool_map(fn, jobs, chunksize=1, unordered=False):
    """fn over jobs on up to 8 processes; a job that stops the build stops it here."""
    work = functools.partial(_stopping_as_exception, fn)
    try:
        with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
            if unordered:
                yield from pool.imap_unordered(work, jobs, chunksize=chunksize)
            else:
                yield from pool.imap(work, jobs, chunksize=chunksize)
    except _StopInWorker as stop:
        raise SystemExit(str(stop)) from None
