"""Pictures and animation strips of the archive.

Each picture row's look comes from looks.py (the table, and the row's own look columns);
the modules named below draw it. A Japanese twin (the entry a group of content/groups.tsv
puts right after its English entry) takes its English twin's look, colours and layout,
with its own words. Every picture is drawn from its row alone, so the same rows always give
the same bytes.
"""
import io
import tempfile

import numpy as np
from PIL import Image

import canvas
import classroom
import figures
import intro
import logos
import looks
import pages
import qlncontent as q
import scenes
import shop_art
import symbol_looks
import windows
import word_looks
import worldmap_art
from palette import MAGENTA

DRAW = {
    'words': word_looks.words_look, 'menu': word_looks.menu_look, 'symbol': symbol_looks.symbol_look,
    'block': symbol_looks.block_look, 'scene': scenes.scene_look, 'frame': scenes.frame_look, 'fill': scenes.fill_look,
    'shadow': scenes.shadow_look, 'window': windows.window_look, 'gauge': windows.gauge_look,
    'figure': figures.figure_look, 'portrait': figures.portrait_look, 'face': figures.face_look,
    'page': pages.page_look, 'picture': pages.picture_look, 'logo': logos.logo_look, 'intro': intro.intro_look,
}
assert set(DRAW) == set(looks.LOOK_NAMES)

def make_picture(row, english=None):
    """The picture of a row; english is the English twin's row of a Japanese twin."""
    look, params = looks.resolve(row, english)
    img = Image.new('RGB', row.size('size'), MAGENTA)
    ctx = canvas.Ctx(row, look, params, img)
    if not ctx.keyed:
        img.paste(ctx.colours['ground'], (0, 0, ctx.w, ctx.h))
    # the tutorial's own pictures, drawn as one classroom
    if params.get('art') == 'classroom':
        classroom.draw(ctx)
    elif params.get('art') == 'shop':
        shop_art.draw(ctx)
    else:
        DRAW[look](ctx)
    return img


# ---- output --------------------------------------------------------------------------

def to_png(img, row):
    if img.mode == 'RGB' and row.get('pal') == '8':
        img = to_palette(img, row.get('key') == 'magenta')
    buf = io.BytesIO()
    img.save(buf, 'PNG', optimize=False, compress_level=6)
    return buf.getvalue()


def to_palette(img, keyed):
    """An 8-bit picture of img: its own colours when they are few enough, else the 255 or
    256 that stand for them best; magenta is colour 0 when the picture is keyed."""
    a = np.asarray(img.convert('RGB'))
    key = np.all(a == MAGENTA, axis=2)
    colours = sorted(set(map(tuple, a[~key].reshape(-1, 3).tolist())))
    room = 255 if keyed else 256
    if len(colours) <= room:
        index = {c: i + (1 if keyed else 0) for i, c in enumerate(colours)}
        idx = np.zeros(a.shape[:2], np.uint8)
        flat = a.reshape(-1, 3)
        codes = np.array([index.get(tuple(px), 0) for px in flat.tolist()], np.uint8)
        idx = codes.reshape(a.shape[:2])
        pal = ([255, 0, 255] if keyed else []) + [v for c in colours for v in c]
    else:
        ground = a.copy()
        ground[key] = 0
        quant = Image.fromarray(ground, 'RGB').quantize(room, method=Image.Quantize.MEDIANCUT,
                                                         dither=Image.Dither.NONE)
        idx = np.asarray(quant).astype(np.uint16)
        pal = quant.getpalette()[:room * 3]
        if keyed:
            idx = idx + 1
            pal = [255, 0, 255] + pal
        idx = idx.astype(np.uint8)
    if keyed:
        idx[key] = 0
    out = Image.fromarray(idx, 'P')
    out.putpalette(pal + [0] * (768 - len(pal)))
    return out


def make(job):
    row, english = job
    if row.generator not in ('picture', 'strip'):
        raise SystemExit('%s: pictures.py does not make %s' % (row.path, row.generator))
    return row.path, to_png(make_picture(row, english), row)


def jobs_of(rows):
    by_path = {r.path: r for r in rows}
    twins = q.read_twins()
    return [(r, by_path.get(twins.get(r.path))) for r in rows]


def prepare(mapgen):
    """What pictures are drawn over besides their rows: the world map's compiled cells."""
    with tempfile.TemporaryDirectory() as work:
        with open(q.compile_worldmap(mapgen, work)['worldmap_cells.txt']) as f:
            worldmap_art.use_listing(f.read())


def make_all(rows, outdir, mapgen):
    prepare(mapgen)
    jobs = jobs_of(rows)
    for path, data in q.pool_map(make, jobs, chunksize=4, unordered=True):
        q.write_file(outdir, path, data)
