#!/usr/bin/python3
"""Test: the loudest usual overlap mixes without clipping, and the effects keep their order.

usage: check_mix.py MANIFEST BUILD_FILES SONGS_TSV MUSIC_MANAGER_SOURCE

The loudest song, encoded and decoded as the game plays it, at the music volume the game
sets (read from MUSIC_MANAGER_SOURCE), with the two effects of the highest peaks laid on
so that their peaks meet its loudest sample, at the effects' full volume, must peak at
-1 dBFS or lower. Each
role's effects must be louder on average than those of the role below it: rewards above
play above menus.
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

import qlncontent as q
import songs
import sounds

LIMIT_DBFS = -1.0
MIX_MAX_VOLUME = 128
ORDER = ('reward', 'play', 'menu')


def read_wav(path):
    with wave.open(path) as w:
        return np.frombuffer(w.readframes(w.getnframes()), '<i2').astype(float) / 32768


def decoded_song(number, song):
    """The song as the game hears it: rendered, encoded as the build encodes it and decoded."""
    with tempfile.TemporaryDirectory() as tmp:
        songs.make((number, song, tmp))
        wav = os.path.join(tmp, 'song.wav')
        subprocess.run(['oggdec', '-Q', '-b', '16', '-o', wav, os.path.join(tmp, 'Quillon.eos%d' % number)],
                       check=True)
        return read_wav(wav)


def song_rms(job):
    number, song = job
    pcm = songs.render(song, number).astype(float) / 32768
    return float(np.sqrt(np.mean(pcm ** 2))), number


def music_volume(source):
    with open(source) as f:
        found = re.search(r'kVolume\s*=\s*(\d+)', f.read())
    if found is None:
        raise SystemExit('%s: no music volume found' % source)
    return int(found.group(1)) / MIX_MAX_VOLUME


def mix_peak(song, volume, effects):
    """The peak of the song with the effects laid on so that every peak falls on one
    sample, the worst that can happen."""
    at = int(np.argmax(np.abs(song)))
    mix = song * volume
    sign = np.sign(song[at]) or 1.0
    for e in effects:
        k = int(np.argmax(np.abs(e)))
        offset = at - k
        lo, hi = max(0, offset), min(len(mix), offset + len(e))
        mix[lo:hi] += (e * np.sign(e[k]) * sign)[lo - offset:hi - offset]
    return float(np.max(np.abs(mix)))


def main():
    manifest, root, songs_tsv, source = sys.argv[1:5]
    rows = [r for r in q.read_rows(manifest) if r.generator == 'sound']
    effects = {r.path: read_wav(os.path.join(root, r.path)) for r in rows}
    problems = []
    table = songs.read_songs(songs_tsv)
    _rms, loudest = max(q.pool_map(song_rms, list(enumerate(table, 1))))
    song = decoded_song(loudest, table[loudest - 1])
    two = sorted(effects, key=lambda p: -np.max(np.abs(effects[p])))[:2]
    peak = mix_peak(song, music_volume(source), [effects[p] for p in two])
    dbfs = 20 * np.log10(max(peak, 1e-9))
    print('song %d with %s: peak %.2f dBFS' % (loudest, ' and '.join(two), dbfs))
    if dbfs > LIMIT_DBFS:
        problems.append('the mix peaks at %.2f dBFS, over %.1f' % (dbfs, LIMIT_DBFS))
    by_role = {}
    for r in rows:
        by_role.setdefault(r.get('role', 'play'), []).append(sounds.sounding_rms(effects[r.path]))
    means = [np.mean(by_role[role]) for role in ORDER]
    print('loudness of rewards, play and menus: %s' % ', '.join('%.3f' % m for m in means))
    for (upper, lower), (a, b) in zip(zip(ORDER, ORDER[1:]), zip(means, means[1:])):
        if a <= b:
            problems.append('%s effects (%.3f) are not louder than %s effects (%.3f)' % (upper, a, lower, b))
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
