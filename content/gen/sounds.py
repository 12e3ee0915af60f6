"""Sound effects: short synthesised WAV chunks, 32000 Hz, mono, signed 16-bit.

Row parameters: voice (tick, blip, chime, fanfare, thud, buzz, burst, swish, up, down,
drone, boing, boom, whoosh, wahwah), note (MIDI number of the main pitch), len (milliseconds), steps (notes in a
rising figure), role (reward, menu, play, ambient): how loud it is. Every effect is brought
to its role's loudness (the root mean square of its sounding part), so rewards ring out
over the menus' clicks and the transitions stay in the background.
"""
import io
import wave

import numpy as np

import qlncontent as q

RATE = 32000


def hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def envelope(n, attack=0.005, release=0.6):
    t = np.arange(n) / RATE
    a = np.minimum(1.0, t / attack)
    r = np.exp(-t / max(1e-3, release * n / RATE))
    return a * r


def tone(freq, n, shape='square'):
    t = np.arange(n) / RATE
    ph = (t * freq) % 1.0
    if shape == 'square':
        return np.where(ph < 0.5, 1.0, -1.0)
    if shape == 'triangle':
        return 4 * np.abs(ph - 0.5) - 1
    return np.sin(2 * np.pi * ph)


def sweep(f0, f1, n, shape='square'):
    f = np.linspace(f0, f1, n)
    ph = np.cumsum(f) / RATE % 1.0
    if shape == 'sine':
        return np.sin(2 * np.pi * ph)
    return np.where(ph < 0.5, 1.0, -1.0)


def noise(n, rng, smooth=1):
    x = rng.uniform(-1, 1, n)
    if smooth > 1:
        k = np.ones(smooth) / smooth
        x = np.convolve(x, k, mode='same') * np.sqrt(smooth)
    return x


def voice(row):
    v = row.get('voice', 'blip')
    note = row.int('note', 60)
    n = max(1, RATE * row.int('len', 150) // 1000)
    steps = max(1, row.int('steps', 1))
    rng = np.random.RandomState(row.seed() % (2 ** 31))
    f = hz(note)
    if v == 'tick':
        s = tone(f, n, 'square') * envelope(n, 0.001, 0.25)
    elif v == 'blip':
        s = np.zeros(n)
        part = n // steps
        for i in range(steps):
            seg = tone(f * (1.0 + 0.25 * (i % 2)), part, 'square') * envelope(part, 0.002, 0.5)
            s[i * part:(i + 1) * part] = seg
    elif v in ('chime', 'fanfare'):
        s = np.zeros(n)
        part = n // steps
        intervals = [0, 4, 7, 12, 16, 19]
        for i in range(steps):
            m = n - i * part if v == 'chime' else part
            shape = 'sine' if v == 'chime' else 'square'
            seg = tone(hz(note + intervals[i % 6]), m, shape) * envelope(m, 0.003, 0.5)
            s[i * part:i * part + m] += seg * (0.7 if v == 'chime' else 0.5)
    elif v == 'thud':
        s = sweep(f * 2, f / 2, n, 'sine') * envelope(n, 0.001, 0.3) + 0.3 * noise(n, rng, 8) * envelope(n, 0.001, 0.1)
    elif v == 'buzz':
        s = (tone(f, n, 'square') * 0.6 + tone(f * 1.06, n, 'square') * 0.4) * envelope(n, 0.002, 0.8)
    elif v == 'burst':
        s = noise(n, rng, 3) * envelope(n, 0.001, 0.35) + 0.4 * sweep(f * 2, f / 2, n) * envelope(n, 0.001, 0.2)
    elif v == 'swish':
        env = np.sin(np.linspace(0, np.pi, n))
        s = noise(n, rng, 6) * env * 0.8 + 0.2 * sweep(f, f * 2, n, 'sine') * env
    elif v in ('up', 'down'):
        a, b = (f, f * 2) if v == 'up' else (f * 2, f)
        s = sweep(a, b, n) * envelope(n, 0.002, 0.9)
    elif v == 'drone':
        env = np.minimum(1.0, np.minimum(np.arange(n), n - np.arange(n)) / (RATE * 0.02))
        s = (tone(f, n, 'triangle') + 0.5 * tone(f * 1.5, n, 'triangle')) * env * 0.6
    elif v == 'boing':
        # a spring let go: a rising pitch that wobbles and settles
        t = np.arange(n) / RATE
        freq = f * (1 + 0.8 * np.minimum(1.0, t / 0.12)) * (1 + 0.12 * np.sin(2 * np.pi * 14 * t) * np.exp(-t * 5))
        s = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * envelope(n, 0.002, 0.7)
    elif v == 'boom':
        # a cannon's shot: a crack of noise over a low falling thump
        s = 0.8 * noise(n, rng, 12) * envelope(n, 0.001, 0.25) + 0.7 * sweep(f, f / 3, n, 'sine') * envelope(n, 0.001, 0.5)
    elif v == 'whoosh':
        # a rocket's lift-off: a roar that swells and climbs away
        t = np.arange(n) / RATE
        env = np.minimum(1.0, t / 0.08) * np.exp(-t / (0.7 * n / RATE))
        s = noise(n, rng, 10) * env * 0.8 + 0.35 * sweep(f / 2, f * 2, n, 'sine') * env
    elif v == 'wahwah':
        # a miss: two sagging notes and a long slide down
        s = np.zeros(n)
        part = n // 4
        t = np.arange(n - 2 * part) / RATE
        for i, g in enumerate((1.0, 0.94)):
            s[i * part:(i + 1) * part] = tone(f * g, part, 'triangle') * envelope(part, 0.005, 0.9)
        slide = f * 0.89 * np.linspace(1.0, 0.7, n - 2 * part) * (1 + 0.03 * np.sin(2 * np.pi * 7 * t))
        s[2 * part:] = np.sin(2 * np.pi * np.cumsum(slide) / RATE) * envelope(n - 2 * part, 0.005, 0.8)
    else:
        raise SystemExit('%s: unknown voice %s' % (row.path, v))
    return s


# loudness of each role, as the root mean square of the sounding part, full scale 1
LOUDNESS = {'reward': 0.096, 'play': 0.08, 'menu': 0.066, 'ambient': 0.048}
# The songs peak at 0.6 of full scale and play at half volume, the effects at full
# volume. A special clear in a match, or a battle of two boards, sounds three or four
# effects at once on top of the song: effects of at most this peak keep such a mix under
# -1 dBFS, with room for the songs' encoding.
CEILING = 0.15


def sounding_rms(s):
    """The root mean square over the part of a sound that is not near silence."""
    loud = np.abs(s) > 0.05 * max(1e-9, np.max(np.abs(s)))
    return float(np.sqrt(np.mean(s[loud] ** 2))) if loud.any() else 0.0


def levelled(s, role):
    rms = sounding_rms(s)
    if rms == 0.0:
        return s
    out = s * (LOUDNESS[role] / rms)
    # peaks are held under the ceiling by a soft limit rather than cut
    return CEILING * np.tanh(out / CEILING)


def wav_bytes(samples):
    pcm = np.clip(samples * 32767, -32768, 32767).astype('<i2').tobytes()
    buf = io.BytesIO()
    with wave.open(buf, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)
    return buf.getvalue()


def make_all(rows, outdir):
    made = {}
    for row in rows:
        data = wav_bytes(levelled(voice(row), row.get('role', 'play')))
        if data in made:
            raise SystemExit('%s: the same sound as %s; give it its own voice' % (row.path, made[data]))
        made[data] = row.path
        q.write_file(outdir, row.path, data)
