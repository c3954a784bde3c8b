# Composes and renders the game's four looping background tracks and a short test clip.

# Only the standard library does the synthesis; oggenc (Debian's vorbis-tools)
# turns the WAV files into Ogg Vorbis. Every random value comes from a seeded
# generator, so a re-run gives the same WAV files sample for sample.
#
# Each track is rendered into a ring buffer exactly as long as its bars: what
# rings on past the last bar (a release, an echo, the reverb tail) wraps round
# onto the first bar, so the end runs into the start without a seam or click.

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'A4' -> 69; sharps with '#', flats with 'b' ('Bb3')."""
    letter, rest = name[0], name[1:]
    semitone = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semitone


def freq(name):
    return 440.0 * 2 ** ((midi(name) - 69) / 12)


MAJOR = (0, 2, 4, 5, 7, 9, 11)


def diatonic_below(name, key, degrees):
    """The frequency of the note that many steps of the major scale of key
    below name, so a second voice stays in the key (a sixth below is 5)."""
    tonic = midi(key + "0") % 12
    scale = [m for m in range(128) if (m - tonic) % 12 in MAJOR]
    note = midi(name)
    if note not in scale:
        note -= 1  # a passing chromatic note leans on the scale note below
    m = scale[scale.index(note) - degrees]
    return 440.0 * 2 ** ((m - 69) / 12)


CHORDS = {
    # root name, chord tones as semitones above the root
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
}


def chord_notes(symbol, octave=3):
    """'Dm' -> frequencies of D F A from the given octave."""
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    base = freq(root + str(octave))
    return [base * 2 ** (step / 12) for step in CHORDS[rest]]


def chord_root(symbol):
    root = symbol[0]
    if symbol[1:2] in ("#", "b"):
        root += symbol[1]
    return root


# ---------------------------------------------------------------- the synth

class Track:
    def __init__(self, bpm, beats_per_bar, bars):
        self.beat = 60.0 / bpm
        self.bar = self.beat * beats_per_bar
        self.length = int(round(self.bar * bars * RATE))
        self.dry = [0.0] * self.length
        self.wet = [0.0] * self.length   # goes through echo and reverb
        self.rng = random.Random(0)
        self.drums = {}

    def at(self, bar, beat=0.0):
        return int(round((bar * self.bar + beat * self.beat) * RATE))

    def add(self, start, samples, send=0.0):
        n = self.length
        dry, wet = self.dry, self.wet
        dry_gain = 1.0 - send
        for i, s in enumerate(samples):
            k = (start + i) % n
            dry[k] += s * dry_gain
            wet[k] += s * send


def envelope(count, attack, decay, sustain, release, gate):
    """Linear ADSR over count samples; the gate (in samples) ends the sustain."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    env = [0.0] * count
    level = 0.0
    for i in range(count):
        if i < gate:
            if i < a:
                level = i / a
            elif i < a + d:
                level = 1.0 - (1.0 - sustain) * (i - a) / d
            else:
                level = sustain
            held = level
        else:
            t = i - gate
            level = held * max(0.0, 1.0 - t / r) if t < r else 0.0
        env[i] = level
    return env


def lowpass(samples, cutoff):
    """One-pole low-pass, enough to take the edge off naive waveforms."""
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out = [0.0] * len(samples)
    y = 0.0
    for i, s in enumerate(samples):
        y += k * (s - y)
        out[i] = y
    return out


def voice(kind, f, length, gate, rng, bright=1.0):
    """One note of an instrument, as a list of samples (before volume)."""
    tau = 2 * math.pi
    out = [0.0] * length
    if kind == "organ":
        # Drawbar-like mix of the first harmonics with a slow tremolo.
        env = envelope(length, 0.06, 0.2, 0.85, 0.35, gate)
        weights = ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.18), (6, 0.08))
        for i in range(length):
            t = i / RATE
            s = 0.0
            for h, w in weights:
                s += w * math.sin(tau * f * h * t)
            out[i] = s * env[i] * (0.85 + 0.15 * math.sin(tau * 5.2 * t)) * 0.5
    elif kind == "bell":
        # FM with an inharmonic ratio and a fast-falling index: a glassy bell.
        env = envelope(length, 0.002, 1.2, 0.0, 0.3, gate)
        for i in range(length):
            t = i / RATE
            index = 2.4 * math.exp(-t * 6)
            out[i] = math.sin(tau * f * t + index * math.sin(tau * f * 3.5 * t)) * env[i]
    elif kind == "epiano":
        # FM with a 1:1 ratio: a soft electric-piano tine.
        env = envelope(length, 0.003, 1.6, 0.0, 0.25, gate)
        for i in range(length):
            t = i / RATE
            index = 1.6 * math.exp(-t * 4) * bright
            out[i] = math.sin(tau * f * t + index * math.sin(tau * f * t)) * env[i]
    elif kind == "pluck":
        # Two slightly detuned saws through a closing low-pass: the staccato lead.
        env = envelope(length, 0.004, 0.12, 0.35, 0.06, gate)
        raw = [0.0] * length
        p1 = p2 = 0.0
        d1, d2 = f / RATE, f * 1.006 / RATE
        for i in range(length):
            p1 = (p1 + d1) % 1.0
            p2 = (p2 + d2) % 1.0
            raw[i] = (p1 + p2 - 1.0) * env[i]
        out = lowpass(raw, 2600 * bright)
    elif kind == "square":
        # A chip-style pulse with a 25 % duty cycle.
        env = envelope(length, 0.002, 0.08, 0.7, 0.04, gate)
        p = 0.0
        step = f / RATE
        raw = [0.0] * length
        for i in range(length):
            p = (p + step) % 1.0
            raw[i] = (0.6 if p < 0.25 else -0.2) * env[i]
        out = lowpass(raw, 5000)
    elif kind == "pad":
        # Three detuned saws, softened, with a slow swell.
        env = envelope(length, 0.5, 0.5, 0.8, 0.8, gate)
        raw = [0.0] * length
        phases = [rng.random() for _ in range(3)]
        steps = [f * d / RATE for d in (1.0, 1.004, 0.996)]
        for i in range(length):
            s = 0.0
            for j in range(3):
                phases[j] = (phases[j] + steps[j]) % 1.0
                s += phases[j] - 0.5
            raw[i] = s * env[i] * 0.6
        out = lowpass(lowpass(raw, 1200), 1800)
    elif kind == "flute":
        # Sine with a touch of octave, delayed vibrato and a little breath.
        env = envelope(length, 0.07, 0.1, 0.85, 0.15, gate)
        for i in range(length):
            t = i / RATE
            vib = 1.0 + 0.006 * min(1.0, t / 0.3) * math.sin(tau * 5.0 * t)
            s = math.sin(tau * f * vib * t) + 0.18 * math.sin(2 * tau * f * vib * t)
            s += 0.04 * (rng.random() * 2 - 1)
            out[i] = s * env[i]
    elif kind == "bass":
        # Sine plus a filtered saw: round, but audible on small speakers.
        env = envelope(length, 0.005, 0.25, 0.6, 0.08, gate)
        p = 0.0
        step = f / RATE
        raw = [0.0] * length
        for i in range(length):
            p = (p + step) % 1.0
            raw[i] = (math.sin(tau * p) + 0.35 * (2 * p - 1)) * env[i]
        out = lowpass(raw, 900)
    elif kind == "triangle":
        env = envelope(length, 0.002, 0.05, 0.9, 0.03, gate)
        p = 0.75  # where the wave crosses zero, so the note starts without a step
        step = f / RATE
        for i in range(length):
            p = (p + step) % 1.0
            out[i] = (4 * abs(p - 0.5) - 1) * env[i]
    else:
        raise ValueError(kind)
    return out


def drum(kind, rng):
    """One drum hit, as a list of samples, faded in over a millisecond or two
    so that not even a hit on the loop's first sample clicks."""
    samples = raw_drum(kind, rng)
    fade = int(0.0015 * RATE)
    for i in range(min(fade, len(samples))):
        samples[i] *= i / fade
    return samples


def raw_drum(kind, rng):
    tau = 2 * math.pi
    if kind == "kick":
        n = int(0.35 * RATE)
        out = [0.0] * n
        phase = 0.0
        for i in range(n):
            t = i / RATE
            phase += tau * (48 + 110 * math.exp(-t * 30)) / RATE
            out[i] = math.sin(phase) * math.exp(-t * 9)
        return out
    if kind == "snare":
        n = int(0.22 * RATE)
        noise = [rng.random() * 2 - 1 for _ in range(n)]
        # High-passed noise: the noise minus its own low-passed self.
        low = lowpass(noise, 1500)
        out = [0.0] * n
        for i in range(n):
            t = i / RATE
            out[i] = (0.8 * (noise[i] - low[i]) * math.exp(-t * 18)
                      + 0.5 * math.sin(tau * 185 * t) * math.exp(-t * 30))
        return out
    if kind == "clap":
        n = int(0.2 * RATE)
        noise = [rng.random() * 2 - 1 for _ in range(n)]
        band = lowpass(noise, 2500)
        out = [0.0] * n
        for i in range(n):
            t = i / RATE
            # Three quick bursts, then a short tail.
            burst = max(math.exp(-((t - c) % 1.0) * 200) if t >= c else 0.0
                        for c in (0.0, 0.011, 0.022))
            out[i] = (noise[i] - band[i]) * (0.7 * burst + 0.5 * math.exp(-t * 25))
        return out
    if kind in ("hat", "openhat", "brush", "chiphat"):
        length, decay = {"hat": (0.05, 70), "openhat": (0.25, 14),
                         "brush": (0.12, 30), "chiphat": (0.04, 90)}[kind]
        n = int(length * RATE)
        noise = [rng.random() * 2 - 1 for _ in range(n)]
        low = lowpass(noise, 6000 if kind != "brush" else 3000)
        return [(noise[i] - low[i]) * math.exp(-(i / RATE) * decay) for i in range(n)]
    if kind == "chipkick":
        n = int(0.12 * RATE)
        out = [0.0] * n
        p = 0.0
        for i in range(n):
            t = i / RATE
            p = (p + (60 + 200 * math.exp(-t * 40)) / RATE) % 1.0
            out[i] = (4 * abs(p - 0.5) - 1) * math.exp(-t * 20)
        return out
    if kind == "chipsnare":
        n = int(0.12 * RATE)
        return [(rng.random() * 2 - 1) * math.exp(-(i / RATE) * 28) for i in range(n)]
    raise ValueError(kind)


def play(track, kind, when, f, beats, volume, send=0.2, legato=1.0, bright=1.0, tail=1.5):
    gate = int(beats * track.beat * legato * RATE)
    length = gate + int(tail * RATE)
    samples = voice(kind, f, length, gate, track.rng, bright)
    track.add(when, [s * volume for s in samples], send)


def hit(track, kind, when, volume, send=0.1):
    # Each drum is made once per track, like a sample in a drum machine.
    if kind not in track.drums:
        track.drums[kind] = drum(kind, track.rng)
    track.add(when, [s * volume for s in track.drums[kind]], send)


def melody(track, kind, start_bar, notes, volume, **options):
    """notes: 'D5:1 A4:1 r:0.5 ...' in beats, from the start of start_bar."""
    beat = 0.0
    for token in notes.split():
        name, length = token.split(":")
        length = float(length)
        if name != "r":
            play(track, kind, track.at(start_bar, beat), freq(name), length, volume, **options)
        beat += length


def drum_pattern(track, bars, steps_per_bar, pattern, volumes, first_bar=0, send=0.08):
    """pattern: {'kick': 'x...x...', ...}; one character per step."""
    step_beats = track.bar / track.beat / steps_per_bar
    for bar in range(first_bar, first_bar + bars):
        for kind, row in pattern.items():
            for step, mark in enumerate(row):
                if mark in "xX":
                    loud = volumes[kind] * (1.0 if mark == "X" else 0.7)
                    # A hair of human timing on everything but the kick.
                    jitter = 0 if "kick" in kind else int(track.rng.uniform(-0.004, 0.004) * RATE)
                    hit(track, kind, track.at(bar, step * step_beats) + jitter, loud, send)


# ----------------------------------------------------------------- effects

def echo_and_reverb(wet, delay_s, feedback, room):
    """Feedback echo, then a small Schroeder reverb; run over the loop twice so
    the tails of the end land on the start, and the second pass is kept."""
    n = len(wet)
    doubled = wet + wet
    d = int(delay_s * RATE)
    echo = doubled[:]
    for i in range(d, len(echo)):
        echo[i] += echo[i - d] * feedback
    combs = [int(x * RATE) for x in (0.0297, 0.0371, 0.0411, 0.0437)]
    out = [0.0] * len(echo)
    for c in combs:
        buf = [0.0] * c
        k = 0
        filt = 0.0
        for i, s in enumerate(echo):
            y = buf[k]
            filt = y * 0.8 + filt * 0.2   # damping
            buf[k] = s + filt * room
            out[i] += y * 0.25
            k += 1
            if k == c:
                k = 0
    for a in (int(0.005 * RATE), int(0.0017 * RATE)):
        buf = [0.0] * a
        k = 0
        for i in range(len(out)):
            x = out[i]
            y = buf[k]
            v = x + y * 0.5
            buf[k] = v
            out[i] = y - v * 0.5
            k += 1
            if k == a:
                k = 0
    # Dry echo plus the reverb, from the second pass.
    return [echo[n + i] * 0.6 + out[n + i] * 0.7 for i in range(n)]


def master(track, delay_beats=0.75, feedback=0.3, room=0.78):
    wet = echo_and_reverb(track.wet, delay_beats * track.beat, feedback, room)
    mixed = [a + b for a, b in zip(track.dry, wet)]
    # Take out any offset, then a gentle limiter to a fixed loudness.
    mean = sum(mixed) / len(mixed)
    mixed = [s - mean for s in mixed]
    peak = max(abs(s) for s in mixed) or 1.0
    gain = 1.25 / peak
    return [math.tanh(s * gain) * 0.85 for s in mixed]


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
        out.writeframes(bytes(frames))


# ------------------------------------------------------------------ tracks

def accompany(track, chords, first_bar, beats_per_bar, style, volume):
    """Chords, one per bar, played in one of a few accompaniment styles."""
    for offset, symbol in enumerate(chords):
        bar = first_bar + offset
        notes = chord_notes(symbol, 4 if style in ("bells", "waltz") else 3)
        if style == "pad":
            for f in notes:
                play(track, "pad", track.at(bar), f, beats_per_bar, volume, send=0.35, tail=1.0)
        elif style == "organ":
            for f in notes:
                play(track, "organ", track.at(bar), f, beats_per_bar, volume, send=0.3, tail=0.6)
        elif style == "bells":
            # Up and down the chord in eighths: root, fifth, octave, third...
            order = [notes[0], notes[2], notes[0] * 2, notes[1] * 2,
                     notes[2] * 2, notes[1] * 2, notes[0] * 2, notes[2]]
            for step, f in enumerate(order):
                play(track, "bell", track.at(bar, step * 0.5), f, 0.5, volume, send=0.45)
        elif style == "chip":
            # Fast arpeggio in sixteenths, the classic stand-in for chords.
            order = notes + [notes[0] * 2]
            for step in range(16):
                play(track, "square", track.at(bar, step * 0.25), order[step % 4] * 2, 0.2,
                     volume, send=0.1, tail=0.1)
        elif style == "offbeat":
            # Short stabs on the off-beats.
            for step in (0.5, 1.5, 2.5, 3.5):
                for f in notes:
                    play(track, "pluck", track.at(bar, step), f * 2, 0.25, volume, send=0.2,
                         legato=0.5, bright=0.6, tail=0.3)
        elif style == "waltz":
            # Oom-pah-pah: the bass plays the one, the piano beats two and three.
            for beat in (1, 2):
                for f in notes:
                    play(track, "epiano", track.at(bar, beat), f, 0.9, volume, send=0.3,
                         bright=0.7)


def bassline(track, chords, first_bar, pattern, volume, kind="bass", octave=2):
    """pattern: (beat, semitones above root, length in beats) per note."""
    for offset, symbol in enumerate(chords):
        root = freq(chord_root(symbol) + str(octave))
        for beat, step, length in pattern:
            play(track, kind, track.at(first_bar + offset, beat), root * 2 ** (step / 12),
                 length, volume, send=0.05, legato=0.9, tail=0.3)


def phantom():
    """Dark and slow: D minor at 76 beats a minute, organ, bells and a haunting lead."""
    t = Track(76, 4, 16)
    chords = ["Dm", "Bb", "Gm", "A", "Dm", "F", "Gm", "A7",
              "Bb", "C", "F", "Dm", "Gm", "Bb", "A", "A7"]
    accompany(t, chords, 0, 4, "organ", 0.10)
    accompany(t, chords, 0, 4, "bells", 0.07)
    bassline(t, chords, 0, [(0, 0, 2.5), (2.5, 12, 0.5), (3, 7, 1)], 0.34)
    lead = ("D5:1 A4:1 F5:1.5 E5:0.5 "
            "D5:2 C5:1 Bb4:1 "
            "G4:1.5 Bb4:0.5 D5:1 G5:1 "
            "E5:1 C#5:1 A4:2 "
            "D5:1 A4:1 F5:1.5 G5:0.5 "
            "A5:2 G5:1 F5:1 "
            "Bb5:1.5 A5:0.5 G5:1 F5:1 "
            "E5:1 G5:1 C#5:1 A4:1 "
            "F5:3 D5:1 "
            "E5:2 G5:1 E5:1 "
            "A5:1.5 G5:0.5 F5:1 C5:1 "
            "D5:3 r:1 "
            "Bb4:1 D5:1 G5:1.5 F5:0.5 "
            "F5:1 D5:1 Bb4:2 "
            "C#5:1 E5:1 A5:1.5 G5:0.5 "
            "E5:2 C#5:1 A4:1")
    melody(t, "flute", 0, lead, 0.20, send=0.4, legato=0.95)
    drum_pattern(t, 16, 8, {"kick": "X....x..", "snare": "....X...",
                            "hat": "x.x.x.x."}, {"kick": 0.55, "snare": 0.22, "hat": 0.07})
    return master(t, delay_beats=0.75, feedback=0.35, room=0.8)


def pcorn():
    """Bouncy and quick: A minor at 128 beats a minute, staccato plucks and a dance beat."""
    t = Track(128, 4, 24)
    part_a = ["Am", "Am", "F", "G", "Am", "Am", "F", "E"]
    part_b = ["F", "G", "Em", "Am", "F", "G", "E", "E"]
    chords = part_a + part_b + part_a
    accompany(t, chords, 0, 4, "offbeat", 0.05)
    accompany(t, part_b, 8, 4, "pad", 0.05)
    bassline(t, chords, 0, [(0, 0, 0.5), (0.5, 12, 0.5), (1, 0, 0.5), (1.5, 12, 0.5),
                            (2, 0, 0.5), (2.5, 12, 0.5), (3, 7, 0.5), (3.5, 12, 0.5)], 0.17)
    a = ("A4 r E5 A4 C5 r E5 r  D5 C5 B4 C5 A4 r E4 r  "
         "F4 r A4 C5 F5 r E5 D5  D5 r B4 G4 B4 D5 G5 r  "
         "A5 r G5 E5 C5 r E5 r  A5 G5 E5 C5 D5 r B4 r  "
         "C5 r A4 F4 A4 C5 F5 E5  D5 C5 B4 G#4 E4 r r r")
    b = ("C6 r A5 r F5 r A5 r  B5 r G5 r D5 r G5 r  "
         "E5 G5 B5 G5 E5 G5 B5 G5  A5 r E5 r C5 r A4 r  "
         "F5 E5 F5 A5 C6 r A5 r  G5 F5 G5 B5 D6 r B5 r  "
         "G#5 r E5 r B4 r E5 r  G#5 A5 B5 r E5 r r r")

    def eighths(text):
        return " ".join(f"{n}:0.5" for n in text.split())

    melody(t, "pluck", 0, eighths(a), 0.30, send=0.2, legato=0.55, tail=0.4)
    melody(t, "pluck", 8, eighths(b), 0.27, send=0.25, legato=0.8, tail=0.4)
    # The return of the tune, an octave up and doubled by a bell.
    melody(t, "pluck", 16, eighths(a), 0.22, send=0.2, legato=0.55, tail=0.4)
    up = " ".join(n[:-1] + str(int(n[-1]) + 1) if n != "r" else n for n in a.split())
    melody(t, "bell", 16, eighths(up), 0.07, send=0.4)
    drum_pattern(t, 24, 16, {"kick": "X...X...X...X...", "clap": "....X.......X...",
                             "hat": "..x...x...x...xx"},
                 {"kick": 0.3, "clap": 0.2, "hat": 0.09})
    drum_pattern(t, 8, 16, {"openhat": "..x...x...x...x."}, {"openhat": 0.05}, first_bar=8)
    return master(t, delay_beats=0.75, feedback=0.25, room=0.7)


def gb():
    """Bright and fast: G major at 150 beats a minute, in the style of a handheld console."""
    t = Track(150, 4, 32)
    half = ["G", "Em", "C", "D", "G", "Em", "C", "D",
            "C", "D", "Bm", "Em", "C", "D", "G", "G"]
    chords = half + half
    tune = ("G4:1 B4:1 D5:1 B4:0.5 D5:0.5 "
            "E5:1.5 D5:0.5 B4:1 G4:1 "
            "C5:1 E5:1 G5:1 E5:0.5 C5:0.5 "
            "D5:2 A4:1 F#4:1 "
            "G4:0.5 A4:0.5 B4:1 D5:1 G5:1 "
            "F#5:1 E5:1 D5:1 B4:1 "
            "C5:1 E5:0.5 D5:0.5 C5:1 A4:1 "
            "D5:3 r:1 "
            "E5:1 E5:0.5 F#5:0.5 G5:1 E5:1 "
            "F#5:1 F#5:0.5 G5:0.5 A5:1 F#5:1 "
            "D5:1 F#5:1 B5:1 A5:1 "
            "G5:1.5 F#5:0.5 E5:2 "
            "C5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:1 G5:1 "
            "A5:0.5 F#5:0.5 D5:0.5 F#5:0.5 A5:1 C6:1 "
            "B5:2 D5:1 G5:1 "
            "G5:2 r:2")
    melody(t, "square", 0, tune, 0.27, send=0.15, legato=0.85, tail=0.2)
    melody(t, "square", 16, tune, 0.25, send=0.15, legato=0.85, tail=0.2)
    # Second time round a second voice follows a sixth below, and chords ripple.
    beat = 0.0
    for token in tune.split():
        name, length = token.split(":")
        length = float(length)
        if name != "r":
            play(t, "triangle", t.at(16, beat), diatonic_below(name, "G", 5), length, 0.09,
                 send=0.1, legato=0.85, tail=0.1)
        beat += length
    accompany(t, half, 16, 4, "chip", 0.035)
    bassline(t, chords, 0, [(0, 0, 0.5), (1, 7, 0.5), (2, 12, 0.5), (3, 7, 0.5), (3.5, 0, 0.5)],
             0.24, kind="triangle")
    drum_pattern(t, 32, 8, {"chipkick": "X...x.x.", "chipsnare": "..X...X.",
                            "chiphat": "xxxxxxxx"},
                 {"chipkick": 0.28, "chipsnare": 0.16, "chiphat": 0.05})
    return master(t, delay_beats=0.5, feedback=0.15, room=0.5)


def y():
    """Calm and swaying: a waltz in F major at 92 beats a minute, flute and electric piano."""
    t = Track(92, 3, 24)
    part_a = ["F", "Dm", "Bb", "C", "F", "Am", "Gm", "C"]
    part_b = ["Bb", "C", "Am", "Dm", "Gm", "C", "F", "C7"]
    chords = part_a + part_b + part_a
    chords[-1] = "C7"
    tune_a = ("A4:2 C5:1 D5:2 F5:1 F5:1.5 E5:0.5 D5:1 C5:2 Bb4:1 "
              "A4:1 C5:1 F5:1 E5:2 C5:1 D5:1.5 Bb4:0.5 G4:1 C5:2 r:1")
    tune_b = ("D5:2 F5:1 E5:2 G5:1 A5:1.5 G5:0.5 E5:1 F5:2 D5:1 "
              "Bb4:1 D5:1 G5:1 E5:2 C5:1 A5:1 G5:1 F5:1 E5:2 G4:1")
    melody(t, "flute", 0, tune_a, 0.2, send=0.35)
    melody(t, "flute", 8, tune_b, 0.2, send=0.35)
    # The third part gives the tune to the piano, with the flute a sixth below.
    melody(t, "epiano", 16, tune_a, 0.17, send=0.3, bright=1.2)
    beat = 0.0
    for token in tune_a.split():
        name, length = token.split(":")
        length = float(length)
        if name != "r":
            play(t, "flute", t.at(16, beat), diatonic_below(name, "F", 5), length, 0.09, send=0.4)
        beat += length
    accompany(t, chords, 0, 3, "waltz", 0.05)
    accompany(t, part_b, 8, 3, "pad", 0.035)
    bassline(t, chords, 0, [(0, 0, 1), (2, 7, 1)], 0.3)
    drum_pattern(t, 24, 6, {"kick": "X.....", "brush": "..x.x."},
                 {"kick": 0.35, "brush": 0.07})
    return master(t, delay_beats=1.0, feedback=0.3, room=0.82)


def clip():
    """A short chime for the test that plays a file through the real player."""
    t = Track(120, 3, 1)
    for step, name in enumerate(["C5", "E5", "G5"]):
        play(t, "bell", t.at(0, step), freq(name), 1, 0.3, send=0.2)
    return master(t)


TRACKS = [("Phantom.sn2", phantom), ("Pcorn.sn2", pcorn), ("gb.sn2", gb), ("y.sn2", y),
          ("clip.ogg", clip)]


def main():
    if not shutil.which("oggenc"):
        sys.exit("oggenc is missing: apt-get install vorbis-tools")
    wanted = set(sys.argv[1:])
    with tempfile.TemporaryDirectory() as scratch:
        for serial, (name, compose) in enumerate(TRACKS, start=1):
            if wanted and name not in wanted:
                continue
            samples = compose()
            wav = os.path.join(scratch, name + ".wav")
            write_wav(wav, samples)
            target = os.path.join(HERE, name)
            # A fixed stream serial keeps the Ogg file the same from run to run.
            subprocess.run(["oggenc", "-Q", "-q", "1", "--serial", str(serial),
                            "-o", target, wav], check=True)
            print(f"{name}: {len(samples) / RATE:.1f} s, {os.path.getsize(target)} bytes")


if __name__ == "__main__":
    main()
