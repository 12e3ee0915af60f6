#!/usr/bin/python3
"""The songs beside the program: short synthesised loops, Ogg Vorbis, 32000 Hz mono.

usage: songs.py SONGS_TSV GAMEDIR STAMP
Song n (1-based row of SONGS_TSV) becomes GAMEDIR/Quillon.eos<n>. Each is a loop of a
few bars: chords, a bass line, a melody drawn from the scale with a fixed seed, drums.
oggenc gets a fixed stream serial, so the bytes are the same on every build.
"""
import multiprocessing
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

import qlncontent as q

RATE = 32000
SCALES = {'major': [0, 2, 4, 5, 7, 9, 11], 'minor': [0, 2, 3, 5, 7, 8, 10]}
PROGRESSIONS = {'major': [0, 5, 3, 4], 'minor': [0, 5, 2, 6]}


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
    end = min(len(buf), start + len(sig))
    if start < end:
        buf[start:end] += sig[:end - start]


def render(song, number):
    tempo, root, scale, lead, bass, drums, bars = song
    rng = np.random.RandomState(1000 + number)
    beat = int(RATE * 60 / tempo)
    total = beat * 4 * bars
    out = np.zeros(total)
    steps = SCALES[scale]
    prog = PROGRESSIONS[scale]
    degree = 0
    for bar in range(bars):
        chord = prog[bar % 4]
        base = bar * 4 * beat
        # chord pad, quiet
        for k in (0, 2, 4):
            deg = chord + k
            note = root - 12 + steps[deg % 7] + 12 * (deg // 7)
            add(out, base, osc('triangle', hz(note), 4 * beat) * note_env(4 * beat, 1.5) * 0.08)
        # bass on every beat
        for b in range(4):
            deg = chord + (4 if b == 2 else 0)
            note = root - 24 + steps[deg % 7] + 12 * (deg // 7)
            add(out, base + b * beat, osc(bass, hz(note), beat) * note_env(beat, 0.25) * 0.28)
        # melody in eighths, a walk over the scale that leans on the chord
        for e in range(8):
            if rng.rand() < 0.2:
                continue
            degree += rng.choice([-2, -1, -1, 0, 1, 1, 2])
            degree = max(-2, min(9, degree))
            if e == 0:
                degree = chord + 7 * (degree // 7)
            note = root + steps[degree % 7] + 12 * (degree // 7)
            length = beat // 2 * (2 if rng.rand() < 0.25 else 1)
            add(out, base + e * beat // 2, osc(lead, hz(note), length) * note_env(length, 0.18) * 0.22)
        # drums
        if drums != 'none':
            hits = {'soft': [(0, 'k'), (2, 'h')], 'beat': [(0, 'k'), (1, 's'), (2, 'k'), (3, 's')],
                    'march': [(0, 'k'), (1, 'h'), (1.5, 'h'), (2, 's'), (3, 'h')],
                    'fast': [(0, 'k'), (0.5, 'h'), (1, 's'), (1.5, 'h'), (2, 'k'), (2.5, 'h'), (3, 's'),
                             (3.5, 'h')]}[drums]
            for pos, kind in hits:
                start = base + int(pos * beat)
                n = beat // 2
                if kind == 'k':
                    f = np.linspace(120, 40, n)
                    sig = np.sin(2 * np.pi * np.cumsum(f) / RATE) * note_env(n, 0.08) * 0.5
                elif kind == 's':
                    sig = rng.uniform(-1, 1, n) * note_env(n, 0.06) * 0.25
                else:
                    sig = np.diff(rng.uniform(-1, 1, n + 1)) * note_env(n, 0.02) * 0.15
                add(out, start, sig)
    peak = max(1e-6, np.max(np.abs(out)))
    return np.clip(out / peak * 0.8 * 32767, -32768, 32767).astype('<i2')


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
    with open(path) as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            c = line.rstrip('\n').split('\t')
            songs.append((int(c[0]), int(c[1]), c[2], c[3], c[4], c[5], int(c[6])))
    return songs


def main():
    songs_file, gamedir, stamp = sys.argv[1:4]
    songs = read_songs(songs_file)
    jobs = [(n, s, gamedir) for n, s in enumerate(songs, 1)]
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        pool.map(make, jobs)
    q.touch(stamp)


if __name__ == '__main__':
    main()
