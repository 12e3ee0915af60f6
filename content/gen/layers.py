"""The layers of the content generators, from the ground up. A module takes only from its
own layer and the ones below it, at the top of the file and inside functions alike, so
that a drawing never depends on the table of looks or on a group's entry point.

- tables: rows and fonts of the manifest, colours, the kinds of block, Japanese codes;
- pen: drawing primitives (unit-coordinate pen, placing and easing, lettering, symbols,
  blocks);
- composites: pictures made of primitives (scenes, figures, the head-up display, windows,
  pages, the screens' own pieces);
- looks: what an entry shows, by its row (the table of looks and the looks drawn from it);
- groups: the entry points that make a group of entries or a generated table, and the
  content checks.
"""

LAYERS = (
    ('tables', (
        'glyph_mends',
        'qlncontent',
        'palette',
        'kinds',
        'japanese',
        'source_text',
        'source_file',
        'slide_texts',
        'layers',
    )),
    ('pen', (
        'canvas',
        'pen',
        'lettering',
        'symbols',
        'blocks',
    )),
    ('composites', (
        'scenes',
        'figures',
        'hud',
        'options',
        'handheld',
        'rera_art',
        'making_art',
        'ruzi_art',
        'roller_art',
        'stats_panels',
        'windows',
        'selection',
        'logos',
        'intro',
        'slides',
        'pages',
        'classroom',
        'shop_art',
        'worldmap_art',
    )),
    ('looks', (
        'looks',
        'word_looks',
        'symbol_looks',
    )),
    ('groups', (
        'generate',
        'pictures',
        'fonts',
        'aex',
        'data',
        'sounds',
        'songs',
        'icon',
        'launcher',
        'tutorial_scripts',
        'win_dialogs',
        'story_stages',
        'scene_scripts',
        'extras_tables',
        'minigame_descriptions',
        'cut_texts',
        'cut_scripts',
        'ending_texts',
        'minigame_courses',
        'ruzi_tables',
        'japanese_table',
        'check_looks',
        'check_reproducible',
        'check_glyphs',
        'check_mix',
        'check_layers',
        'check_slides',
        'check_story_words',
        'check_broken_sources',
    )),
)


def level_of():
    """{module: index of its layer}"""
    return {m: i for i, (_, modules) in enumerate(LAYERS) for m in modules}


def drawing_modules():
    """The file names of the modules pictures and glyph sheets are drawn with: every layer
    below the groups."""
    return [m + '.py' for name, modules in LAYERS if name != 'groups' for m in modules if m != 'layers']
