#!/usr/bin/python3
"""Test: a generation into a fresh folder gives the same bytes as the build's own content,
which another run of the generators made (in a build folder, perhaps a few entries at a
time); packed, it gives the build's archive byte for byte.

usage: check_reproducible.py MANIFEST SONGS_TSV BUILD_FILES BUILD_GAME PACKER STORE_MUSIC DATA_COMPILER
                             SCENE_COMPILER MAP_COMPILER [FONT_INPUT...]

STORE_MUSIC is the tool that puts the songs into the stored form they ship in.
"""
import concurrent.futures
import glob
import hashlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GROUPS = ('pictures', 'fonts', 'aex', 'sounds', 'data')


def tree_digests(root):
    out = {}
    for base, _dirs, files in os.walk(root):
        for f in files:
            p = os.path.join(base, f)
            with open(p, 'rb') as fh:
                out[os.path.relpath(p, root)] = hashlib.sha256(fh.read()).hexdigest()
    return out


def generation_steps(manifest, songs, where, store_music, data_compilers, font_inputs):
    """The commands of one generation into `where`, as chains: the chains share nothing
    and run side by side, the commands of a chain in their order."""
    files = os.path.join(where, 'files')
    game = os.path.join(where, 'game')
    chains = []
    for g in GROUPS:
        inputs = {'fonts': font_inputs, 'data': data_compilers, 'pictures': data_compilers[2:]}.get(g, [])
        chains.append([[sys.executable, '-B', os.path.join(HERE, 'generate.py'), g, manifest, files,
                        os.path.join(where, g + '.stamp')] + inputs])
    # The stored form is made of the songs once they are all written.
    chains.append([[sys.executable, '-B', os.path.join(HERE, 'songs.py'), songs, game,
                    os.path.join(where, 'songs.stamp')],
                   lambda: [store_music] + sorted(glob.glob(os.path.join(game, 'Quillon.eos*')))])
    chains.append([[sys.executable, '-B', os.path.join(HERE, 'icon.py'), os.path.join(game, 'Quillon.png')]])
    return chains


def run_chain(chain):
    for command in chain:
        subprocess.run(command() if callable(command) else command, check=True)


def generate(where, manifest, songs, store_music, data_compilers, font_inputs):
    """A whole generation; the digests of its entries and of its files beside the program."""
    chains = generation_steps(manifest, songs, where, store_music, data_compilers, font_inputs)
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(chains)) as pool:
        for f in [pool.submit(run_chain, c) for c in chains]:
            f.result()
    return tree_digests(os.path.join(where, 'files')), tree_digests(os.path.join(where, 'game'))


def compare(what, a, b):
    bad = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
    for k in bad[:20]:
        print('%s differs: %s' % (what, k))
    return not bad


def main():
    manifest, songs, build_files, build_game, packer, store_music = sys.argv[1:7]
    data_compilers = sys.argv[7:10]
    font_inputs = sys.argv[10:]
    with tempfile.TemporaryDirectory() as t:
        files1, game1 = generate(t, manifest, songs, store_music, data_compilers, font_inputs)
        out = os.path.join(t, 'Quillon.eplib')
        subprocess.run([packer, manifest, os.path.join(t, 'files'), out], check=True, stdout=subprocess.DEVNULL)
        archive = tree_digests(t)['Quillon.eplib']
    ok = True
    if archive != tree_digests(build_game).get('Quillon.eplib'):
        print('the archives of the fresh generation and the build differ')
        ok = False
    built = tree_digests(build_files)
    ok = compare('built entry', {k: v for k, v in built.items() if k in files1}, files1) and ok
    game = {k: v for k, v in tree_digests(build_game).items() if k in game1}
    ok = compare('built song or icon', game, game1) and ok
    print('%d entries and %d files beside the program compared' % (len(files1), len(game1)))
    sys.exit(0 if ok else 1)


if __name__ == '__main__':
    main()
