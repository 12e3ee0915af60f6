#!/usr/bin/python3
"""The songs beside the program: synthesised loops, Ogg Vorbis, 32000 Hz mono.

usage: songs.py SONGS_TSV GAMEDIR STAMP
Song n (1-based row of SONGS_TSV) becomes GAMEDIR/Quillon.eos<n>. A song is its form, a
string of sections (AABA, ABAC ...): each section has its own chords, tune and drum
pattern, the sections last long enough for the whole loop to run 45 seconds or more, and
what rings past the end comes round into the beginning, so the loop has no seam. oggenc
gets a fixed stream serial, so the bytes are the same on every build.
"""
import math
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

import qlncontent as q
from source_file import open_source

RATE = 32000
LOOP_SECONDS = 45.0
# every song peaks here, leaving room under it for two sound effects (sounds.py)
PEAK = 0.6
SCALES = {'major': [0, 2, 4, 5, 7, 9, 11], 'minor': [0, 2, 3, 5, 7, 8, 10]}
# chords (scale degrees) of each section letter, by scale
PROGRESSIONS = {'major': {'A': [0, 5, 3, 4], 'B': [3, 4, 2, 5], 'C': [5, 3, 0, 4]},
                'minor': {'A': [0, 5, 2, 6], 'B': [3, 4, 0, 4], 'C': [5, 6, 3, 4]}}
DRUMS = {'soft': [(0, 'k'), (2, 'h')], 'beat': [(0, 'k'), (1, 's'), (2, 'k'), (3, 's')],
         'march': [(0, 'k'), (1, 'h'), (1.5, 'h'), (2, 's'), (3, 'h')],
         'fast': [(0, 'k'), (0.5, 'h'), (1, 's'), (1.5, 'h'), (2, 'k'), (2.5, 'h'), (3, 's'), (3.5, 'h')]}
# the drums a section letter plays over the song's own pattern
BUSIER = {'none': 'soft', 'soft': 'beat', 'beat': 'fast', 'march': 'fast', 'fast': 'fast'}


def hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def osc(kind, freq, n):
    ph = (np.arange(n) * freq / RATE) % 1.0
    if kind == 'square':
        return np.where(ph < 0.5, 1.0, -1.0) * 0.6
    if kind == 'triangle':
        return 4 * np.abs(ph - 0.5) - 1
    if kind == 'saw':
        return (2 * ph - 1) * 0.7
    return np.sin(2 * np.pi * ph)


def note_env(n, decay):
    t = np.arange(n) / RATE
    return np.minimum(1.0, t / 0.004) * np.exp(-t / decay) * np.minimum(1.0, (n - np.arange(n)) / 64.0)


def add(buf, start, sig):
    """Adds sig into the loop at start; what runs past the end comes in at the beginning."""
    start %= len(buf)
    end = min(len(buf), start + len(sig))
    buf[start:end] += sig[:end - start]
    rest = len(sig) - (end - start)
    if rest > 0:
        buf[:rest] += sig[end - start:end - start + rest]


def section_bars(tempo, form):
    """Bars of each section: the fewest (in fours) that make the loop 45 seconds or more."""
    bar_seconds = 4 * 60.0 / tempo
    return 4 * max(1, math.ceil(LOOP_SECONDS / (bar_seconds * len(form) * 4)))


def motif(rng, length):
    """A tune of `length` eighths as steps over the scale (None rests), repeated with
    small changes through its section."""
    steps, degree = [], 0
    for _ in range(length):
        if rng.rand() < 0.2:
            steps.append(None)
            continue
        degree += rng.choice([-2, -1, -1, 0, 1, 1, 2])
        degree = max(-2, min(9, degree))
        steps.append(degree)
    return steps


def drum(out, start, kind, beat, rng):
    n = beat // 2
    if kind == 'k':
        f = np.linspace(120, 40, n)
        sig = np.sin(2 * np.pi * np.cumsum(f) / RATE) * note_env(n, 0.08) * 0.5
    elif kind == 's':
        sig = rng.uniform(-1, 1, n) * note_env(n, 0.06) * 0.25
    else:
        sig = np.diff(rng.uniform(-1, 1, n + 1)) * note_env(n, 0.02) * 0.15
    add(out, start, sig)


def render(song, number):
    tempo, root, scale, lead, bass, drums, form = song
    rng = np.random.RandomState(1000 + number)
    beat = int(RATE * 60 / tempo)
    bars = section_bars(tempo, form)
    out = np.zeros(beat * 4 * bars * len(form))
    steps = SCALES[scale]
    tunes = {letter: motif(np.random.RandomState(1000 + number * 7 + ord(letter)), 16) for letter in set(form)}
    bar = 0
    for s, letter in enumerate(form):
        prog = PROGRESSIONS[scale][letter]
        # a later section sits higher, its drums busier; a repeat of A is A again
        lift = {'A': 0, 'B': 5, 'C': -3}[letter]
        pattern = drums if letter == 'A' else BUSIER[drums]
        voice = lead if letter != 'B' else {'square': 'triangle', 'triangle': 'square', 'sine': 'triangle',
                                            'saw': 'square'}[lead]
        tune = tunes[letter]
        for b in range(bars):
            chord = prog[b % 4]
            base = bar * 4 * beat
            for k in (0, 2, 4):
                deg = chord + k
                note = root - 12 + steps[deg % 7] + 12 * (deg // 7)
                add(out, base, osc('triangle', hz(note), 4 * beat) * note_env(4 * beat, 1.5) * 0.08)
            for bt in range(4):
                deg = chord + (4 if bt == 2 else 0)
                note = root - 24 + steps[deg % 7] + 12 * (deg // 7)
                add(out, base + bt * beat, osc(bass, hz(note), beat) * note_env(beat, 0.25) * 0.28)
            # the section's tune, two bars long, over the chords; every fourth bar it answers
            for e in range(8):
                step = tune[(b % 2) * 8 + e]
                if step is None:
                    continue
                degree = step + chord if e == 0 else step
                if b % 4 == 3:
                    degree += 2
                note = root + lift + steps[degree % 7] + 12 * (degree // 7)
                length = beat // 2 * (2 if e % 4 == 3 else 1)
                add(out, base + e * beat // 2, osc(voice, hz(note), length) * note_env(length, 0.18) * 0.22)
            if drums != 'none':
                last = b == bars - 1
                for pos, kind in DRUMS[pattern]:
                    drum(out, base + int(pos * beat), kind, beat, rng)
                if last:
                    # a fill leads into the next section
                    for e in range(4):
                        drum(out, base + 3 * beat + e * beat // 4, 's', beat // 2, rng)
            bar += 1
    peak = max(1e-6, np.max(np.abs(out)))
    return np.clip(out / peak * PEAK * 32767, -32768, 32767).astype('<i2')


def make(job):
    number, song, gamedir = job
    pcm = render(song, number)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, 'song.wav')
        with wave.open(src, 'wb') as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        dst = os.path.join(tmp, 'song.ogg')
        subprocess.run(['oggenc', '-Q', '-q', '3', '--serial', str(number), '-o', dst, src], check=True)
        with open(dst, 'rb') as f:
            data = f.read()
    q.write_file(gamedir, 'Quillon.eos%d' % number, data)


def read_songs(path):
    songs = []
    with open_source(path) as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            c = line.rstrip('\n').split('\t')
            form = c[6]
            if len(set(form)) < 2 or set(form) - set('ABC'):
                raise SystemExit('%s: a song needs a form of two or more sections of A, B and C: %s' % (path, form))
            songs.append((int(c[0]), int(c[1]), c[2], c[3], c[4], c[5], form))
    return songs


def main():
    songs_file, gamedir, stamp = sys.argv[1:4]
    songs = read_songs(songs_file)
    jobs = [(n, s, gamedir) for n, s in enumerate(songs, 1)]
    for _ in q.pool_map(make, jobs):
        pass
    q.touch(stamp)


if __name__ == '__main__':
    main()
