#!/usr/bin/python3
"""Makes the game's sounds: seven music tracks (assets/sounds/track0.ogg .. track6.ogg) and the turn
sound (assets/sounds/turn.wav). The tracks are composed here from fixed seeds (chords, a bass line
and a melody written as MIDI), rendered with fluidsynth and the General MIDI soundfont of Debian's
fluid-soundfont-gm, and encoded as small mono Ogg Vorbis; the turn sound is synthesised with sox.
Usage: make_sounds.py [project dir]"""
import pathlib
import random
import struct
import subprocess
import sys
import tempfile

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TPQ = 480  # MIDI ticks per quarter note

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]

# name, seed, tempo, tonic (MIDI note), scale, progression (scale degrees), instruments
# (pad, bass, melody; General MIDI programs), bars
TRACKS = [
    ("march of the provinces", 11, 96, 62, MAJOR, [0, 4, 5, 3], (48, 32, 73), 40),
    ("harbour at dawn", 23, 76, 60, MAJOR, [0, 5, 3, 4], (89, 42, 46), 30),
    ("council of war", 37, 88, 57, MINOR, [0, 5, 2, 6], (49, 32, 68), 36),
    ("the long winter", 41, 70, 55, MINOR, [0, 3, 4, 0], (89, 42, 71), 28),
    ("frontier roads", 53, 104, 65, MAJOR, [0, 3, 0, 4], (48, 33, 24), 44),
    ("silk and salt", 67, 84, 59, MINOR, [0, 6, 5, 4], (91, 32, 72), 34),
    ("the great assembly", 79, 92, 63, MAJOR, [0, 2, 3, 4], (49, 42, 60), 38),
]


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes)

    def note(self, start, length, channel, pitch, velocity):
        self.events.append((start, 1, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((start + length, 0, bytes([0x80 | channel, pitch, 0])))

    def raw(self, tick, data):
        self.events.append((tick, -1, data))

    def encode(self):
        out = b""
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            out += varlen(tick - last) + data
            last = tick
        out += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + out


def pitch_of(tonic, scale, degree):
    octave, step = divmod(degree, 7)
    return tonic + 12 * octave + scale[step]


def compose(seed, tempo, tonic, scale, progression, programs, bars):
    rnd = random.Random(seed)
    t = Track()
    t.raw(0, b"\xff\x51\x03" + struct.pack(">I", 60000000 // tempo)[1:])
    pad, bass, melody = programs
    for ch, prog in ((0, pad), (1, bass), (2, melody)):
        t.raw(0, bytes([0xC0 | ch, prog]))
        t.raw(0, bytes([0xB0 | ch, 91, 70]))  # reverb
    t.raw(0, bytes([0xB0 | 0, 7, 70]))
    t.raw(0, bytes([0xB0 | 1, 7, 90]))
    t.raw(0, bytes([0xB0 | 2, 7, 100]))
    bar = 4 * TPQ

    # Two melodic phrases of two bars each, reused as A A B A over the chords.
    def phrase():
        notes = []
        pos = 0
        degree = rnd.choice([0, 2, 4])
        while pos < 2 * bar:
            length = rnd.choice([TPQ, TPQ, TPQ // 2, TPQ // 2, 2 * TPQ, 3 * TPQ // 2])
            length = min(length, 2 * bar - pos)
            rest = rnd.random() < 0.12
            degree = max(-2, min(9, degree + rnd.choice([-2, -1, -1, 0, 1, 1, 2, 3, -3])))
            notes.append((pos, length, None if rest else degree))
            pos += length
        return notes

    phrases = [phrase(), phrase()]
    form = [0, 0, 1, 0]
    for b in range(bars):
        start = b * bar
        chord = progression[(b // 2) % len(progression)]
        fade = 1.0 if b < bars - 2 else 0.6
        # pad: a triad held over the bar
        for k in (0, 2, 4):
            t.note(start, bar - 10, 0, pitch_of(tonic - 12, scale, chord + k), int(52 * fade))
        # bass: root on beats one and three, fifth between
        for beat, k in ((0, 0), (1, 4), (2, 0), (3, 4)):
            t.note(start + beat * TPQ, TPQ - 40, 1, pitch_of(tonic - 24, scale, chord + k),
                   int((78 if beat % 2 == 0 else 60) * fade))
        # melody: silent in the first two bars and the last bar, so the track breathes
        if 2 <= b < bars - 1:
            section = ((b - 2) // 2) % 4
            half = (b - 2) % 2
            for pos, length, degree in phrases[form[section]]:
                if degree is None or not (half * bar <= pos < (half + 1) * bar):
                    continue
                d = degree
                if pos % TPQ == 0:
                    # long notes on the beat take the nearest tone of the chord
                    tones = [chord + k + 7 * o for k in (0, 2, 4) for o in (-1, 0, 1)]
                    d = min(tones, key=lambda x: (abs(x - degree), x))
                t.note(start + pos - half * bar, length - 20, 2, pitch_of(tonic, scale, d),
                       rnd.randint(72, 96))
    # a final chord
    end = bars * bar
    for k in (0, 2, 4, 7):
        t.note(end, 2 * bar, 0, pitch_of(tonic - 12, scale, progression[0] + k), 50)
    t.note(end, 2 * bar, 1, pitch_of(tonic - 24, scale, progression[0]), 70)
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPQ)
    return header + t.encode()


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out = root / "assets" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for i, (name, seed, tempo, tonic, scale, prog, programs, bars) in enumerate(TRACKS):
            mid = tmp / ("t%d.mid" % i)
            wav = tmp / ("t%d.wav" % i)
            mono = tmp / ("m%d.wav" % i)
            mid.write_bytes(compose(seed, tempo, tonic, scale, prog, programs, bars))
            run("fluidsynth", "-ni", "-g", "0.6", "-r", "44100", "-F", str(wav), SOUNDFONT, str(mid))
            # mono, 22.05 kHz, trimmed of the synthesiser's trailing silence, faded out
            trimmed = tmp / ("r%d.wav" % i)
            run("sox", str(wav), "-r", "22050", "-c", "1", str(trimmed), "norm", "-3", "reverse",
                "silence", "1", "0.05", "0.5%", "reverse")
            run("sox", str(trimmed), str(mono), "fade", "t", "0.5", "-0", "3")
            run("oggenc", "-Q", "-q", "0", "-o", str(out / ("track%d.ogg" % i)), str(mono))
            secs = float(subprocess.check_output(["soxi", "-D", str(mono)]).decode())
            print("track%d (%s): %.0f s" % (i, name, secs))
    # The turn sound: a short bright two-note chime.
    run("sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(out / "turn.wav"), "synth", "0.32",
        "pluck", "E5", "pluck", "B5", "remix", "-", "fade", "0", "0.32", "0.2", "norm", "-4")
    print("turn.wav written")


if __name__ == "__main__":
    main()
