#!/usr/bin/python3
"""Makes the game's sounds: the background music as a General MIDI file from a note
list, and the two sound effects (a harp pluck, a whistle) as 16-bit PCM WAV files.
Standard library only.

    mkaudio.py midi NOTES OUT.mid
    mkaudio.py harp OUT.wav
    mkaudio.py whistle OUT.wav
"""

import math
import random
import re
import struct
import sys
import wave

# ---------------------------------------------------------------- music

TICKS = 480           # ticks per quarter note
EIGHTH = TICKS // 2
BAR = 8 * EIGHTH

# Instruments by name: General MIDI program (0-based), volume, part of a note sounded.
LEADS = {
    "fiddle": (40, 100, 0.92),
    "flute": (73, 108, 0.92),
    "accordion": (21, 90, 0.95),
}
BASS = (32, 100, 0.55)      # acoustic bass: the "oom" of the oom-pah
CHORDS = (21, 88, 0.40)     # accordion stabs: the "pah"
HARMONY_VOLUME = 70

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SCALE_D = [2, 4, 6, 7, 9, 11, 13]   # D major, as pitch classes from C (C# = 13 - 12)

# Chord: bass root, bass fifth, accompaniment voicing (MIDI numbers).
CHORD_TABLE = {
    "D":  (38, 45, (62, 66, 69)),
    "G":  (43, 50, (62, 67, 71)),
    "A":  (45, 40, (61, 64, 69)),
    "A7": (45, 40, (61, 64, 67)),
    "Em": (40, 47, (64, 67, 71)),
    "Bm": (47, 42, (62, 66, 71)),
}


def note_number(token):
    m = re.fullmatch(r"([A-G])(#|b)?(-?\d)", token)
    if not m:
        raise ValueError("not a note: " + token)
    name, accidental, octave = m.groups()
    n = NOTE_NAMES[name] + {"#": 1, "b": -1, None: 0}[accidental]
    return 12 * (int(octave) + 1) + n


def third_below(n):
    """The note a diatonic third below n in D major (n is in the scale)."""
    pcs = [p % 12 for p in SCALE_D]
    i = pcs.index(n % 12)
    target = pcs[(i - 2) % 7]
    m = n - 1
    while m % 12 != target:
        m -= 1
    return m


def read_notes(path):
    song = {"tempo": 120, "parts": {}, "passes": []}
    part = None
    for lineno, raw in enumerate(open(path, encoding="utf-8"), 1):
        # a '#' after a note name is a sharp, so only whole-line comments are allowed
        line = "" if raw.lstrip().startswith("#") else raw.strip()
        if not line:
            continue
        words = line.split()
        where = "%s:%d: " % (path, lineno)
        if words[0] == "tempo":
            song["tempo"] = int(words[1])
        elif words[0] == "part":
            part = song["parts"].setdefault(words[1], [])
        elif words[0] == "pass":
            song["passes"].append({"lead": words[1],
                                   "harmony": words[2] if len(words) > 2 else None,
                                   "play": []})
            part = None
        elif words[0] == "play":
            song["passes"][-1]["play"].extend(words[1:])
        else:
            if part is None or ":" not in line:
                raise ValueError(where + "a bar outside a part")
            left, right = line.split(":", 1)
            chords = left.split()
            if len(chords) != 2 or any(c not in CHORD_TABLE for c in chords):
                raise ValueError(where + "two known chords expected: " + left)
            notes = []
            for tok in right.split():
                name, _, length = tok.partition(".")
                notes.append((None if name == "r" else note_number(name), int(length)))
            if sum(length for _, length in notes) != 8:
                raise ValueError(where + "the bar does not add up to 8 eighths")
            part.append((chords, notes))
    for p in song["passes"]:
        for name in p["play"]:
            if name not in song["parts"]:
                raise ValueError("unknown part " + name)
    return song


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (tick, order, bytes); order puts note-offs before note-ons at one tick."""
    data = bytearray()
    now = 0
    for tick, _, msg in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - now) + msg
        now = tick
    data += varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def note(events, ch, start, length, pitch, vel):
    events.append((start, 1, bytes([0x90 | ch, pitch, vel])))
    events.append((start + max(1, int(length)), 0, bytes([0x80 | ch, pitch, 0])))


def program(events, ch, prog, volume, pan):
    events.append((0, 0, bytes([0xC0 | ch, prog])))
    events.append((0, 0, bytes([0xB0 | ch, 7, volume])))
    events.append((0, 0, bytes([0xB0 | ch, 10, pan])))
    events.append((0, 0, bytes([0xB0 | ch, 91, 40])))   # a little reverb


def make_midi(notes_path, out_path):
    song = read_notes(notes_path)
    tempo = song["tempo"]
    meta = [(0, 0, b"\xff\x03" + varlen(len(b"Days of 49")) + b"Days of 49"),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
            (0, 0, b"\xff\x59\x02\x02\x00"),     # two sharps, major
            (0, 0, b"\xff\x51\x03" + struct.pack(">I", 60000000 // tempo)[1:])]
    lead_ev, harm_ev, bass_ev, chord_ev, drum_ev = [], [], [], [], []
    leads_used = []
    t = 0
    for p in song["passes"]:
        for name in p["play"]:
            for chords, notes in song["parts"][name]:
                # melody, and a harmony a third below on the second pass
                pos = t
                for i, (pitch, length) in enumerate(notes):
                    if pitch is not None:
                        accent = 12 if (pos - t) % (2 * EIGHTH) == 0 else 0
                        ch = 0 if p["lead"] == "fiddle" else 1
                        prog, vol, part = LEADS[p["lead"]]
                        if p["lead"] not in leads_used:
                            leads_used.append(p["lead"])
                        note(lead_ev, ch, pos, length * EIGHTH * part, pitch, 84 + accent)
                        if p["harmony"]:
                            note(harm_ev, 2, pos, length * EIGHTH * 0.85,
                                 third_below(pitch), 64 + accent)
                    pos += length * EIGHTH
                # oom-pah: bass on beats 1 and 3, chord on beats 2 and 4
                for half, chord in enumerate(chords):
                    root, fifth, voicing = CHORD_TABLE[chord]
                    h = t + half * 4 * EIGHTH
                    note(bass_ev, 3, h, 2 * EIGHTH * BASS[2], root if half == 0 else fifth, 100)
                    for v in voicing:
                        note(chord_ev, 4, h + 2 * EIGHTH, 2 * EIGHTH * CHORDS[2], v, 84)
                    note(drum_ev, 9, h, 60, 36, 70)                  # soft bass drum
                    note(drum_ev, 9, h + 2 * EIGHTH, 60, 54, 58)     # tambourine
                t += BAR
    # the last bar rings out before the music starts again
    end = t + BAR // 2
    tracks = [track(meta + [(end, 2, b"\xff\x01\x00")])]
    lead_setup = []
    for name in leads_used:
        prog, vol, _ = LEADS[name]
        program(lead_setup, 0 if name == "fiddle" else 1, prog, vol, 64 if name == "fiddle" else 56)
    tracks.append(track(lead_setup + lead_ev))
    if harm_ev:
        hs = []
        program(hs, 2, LEADS["fiddle"][0], HARMONY_VOLUME, 80)
        tracks.append(track(hs + harm_ev))
    bs = []
    program(bs, 3, BASS[0], BASS[1], 64)
    tracks.append(track(bs + bass_ev))
    cs = []
    program(cs, 4, CHORDS[0], CHORDS[1], 40)
    tracks.append(track(cs + chord_ev))
    ds = [(0, 0, bytes([0xB9, 7, 80]))]
    tracks.append(track(ds + drum_ev))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    with open(out_path, "wb") as f:
        f.write(header + b"".join(tracks))
    seconds = end / TICKS * 60 / tempo
    print("%s: %d tracks, %.1f s" % (out_path, len(tracks), seconds))


# ---------------------------------------------------------------- sound effects

RATE = 44100


def write_wav(path, samples, peak=0.7):
    top = max(abs(s) for s in samples) or 1.0
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print("%s: %.2f s" % (path, len(samples) / RATE))


def harp(path):
    """A harp pluck: three strings of a C major chord, touched one after another."""
    length = int(0.75 * RATE)
    out = [0.0] * length
    for k, (freq, delay, gain) in enumerate([(523.25, 0.0, 1.0), (659.25, 0.045, 0.8),
                                             (783.99, 0.09, 0.75)]):
        start = int(delay * RATE)
        for i in range(length - start):
            t = i / RATE
            attack = min(1.0, t / 0.003)
            s = 0.0
            for h, amp in enumerate([1.0, 0.45, 0.22, 0.12, 0.06], 1):
                s += amp * math.exp(-t * (3.2 + 2.5 * h)) * math.sin(2 * math.pi * freq * h * t)
            out[start + i] += gain * attack * s
    fade = int(0.05 * RATE)
    for i in range(fade):
        out[length - 1 - i] *= i / fade
    write_wav(path, out, peak=0.7)


def whistle(path):
    """A short, friendly whistle that slides up and wobbles a little."""
    rng = random.Random(49)
    length = int(0.5 * RATE)
    out = []
    phase = 0.0
    for i in range(length):
        t = i / RATE
        freq = 1500 + 700 * min(1.0, t / 0.18) + 35 * math.sin(2 * math.pi * 9 * t)
        phase += 2 * math.pi * freq / RATE
        env = min(1.0, t / 0.03) * min(1.0, (0.5 - t) / 0.12)
        breath = 0.04 * (rng.random() * 2 - 1)
        out.append(env * (math.sin(phase) + 0.08 * math.sin(2 * phase) + breath))
    write_wav(path, out, peak=0.45)


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "midi":
        make_midi(sys.argv[2], sys.argv[3])
    elif what == "harp":
        harp(sys.argv[2])
    elif what == "whistle":
        whistle(sys.argv[2])
    else:
        sys.exit(__doc__)
