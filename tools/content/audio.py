"""Sounds: spoken lines (espeak-ng), effects and music (sox), all encoded by lame to small mono
MP3s. A sound is a `render(wav, work)` function; `finish` encodes it and measures the result,
so that no silent or clipping file gets into the game."""

import os
import re
import subprocess

from .build import BuildError, run

RATE = 44100          # working rate (sox's pluck needs it); the MP3s are 22050 Hz
BITRATE = {"voice": 32, "effect": 40, "music": 48}

# Speaking voices (espeak-ng voice + variant, words per minute, pitch 0..99).
GIRL = ("en-us+f5", 150, 62)
SECOND_GIRL = ("en-gb+f2", 150, 58)
GUEST = ("en-us+f4", 155, 66)
BOY = ("en-us+m3", 145, 38)
SECOND_BOY = ("en-gb+m1", 150, 45)
MUSICIAN = ("en-us+m7", 140, 30)
NARRATOR = ("en-us+f3", 140, 55)

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def sox(*args):
    # -R: sox's own repeatable random numbers, so noise-based effects are the same every run
    return run(["sox", "-R", "-V1"] + [str(a) for a in args])


def frequency(note):
    """'A4' -> 440.0; accepts sharps and flats ('F#5', 'Bb3')."""
    m = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not m:
        raise ValueError("bad note %r" % note)
    semis = NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    midi = 12 * (int(m.group(3)) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12.0)


# --- spoken lines -------------------------------------------------------------------------

def voice(line, speaker=GIRL, gain=-1.5):
    """One spoken line in `speaker`'s voice, lightly brightened and normalised."""
    name, speed, pitch = speaker

    def render(wav, work):
        raw = wav + ".raw.wav"
        # Through the standard output: espeak-ng's own file writer gives other samples from
        # one machine (one home folder) to the next.
        samples = run(["espeak-ng", "-v", name, "-s", str(speed), "-p", str(pitch), "-a", "160",
                       "--stdout", line])
        with open(raw, "wb") as f:
            f.write(samples)
        sox(raw, "-r", RATE, "-c", 1, wav, "highpass", 90, "treble", 2, "reverb", 12, 50, 30,
            "silence", 1, 0.02, "0.5%", "reverse", "silence", 1, 0.02, "0.5%", "reverse",
            "pad", 0.05, 0.1, "gain", "-n", gain)
        os.remove(raw)
    render.kind = "voice"
    return render


# --- effects ------------------------------------------------------------------------------

def _tone(work, tag, duration, shape, freq, fade_out, volume=1.0, extra=()):
    out = os.path.join(work, tag + ".wav")
    tone = [shape] if freq in ("", None) else [shape, freq]
    fade_out = min(fade_out, duration - 0.005)
    sox("-n", "-r", RATE, "-c", 1, out, "synth", duration, *tone,
        "fade", "q", 0.004, duration, fade_out, "vol", volume, *extra)
    return out


def noise(work, tag, duration, colour, *effects):
    """`duration` seconds of sox's `colour` ("pinknoise", "sine 330" ...) through `effects`,
    as "<work>/<tag>.wav"."""
    out = os.path.join(work, tag + ".wav")
    sox("-n", "-r", RATE, "-c", 1, out, "synth", duration, colour, *effects)
    return out


def mix(parts, wav, gain, effects=()):
    """`parts`: (delay in seconds, wav) pairs, mixed down through `effects` and normalised to
    `gain` dB into `wav`; the parts are removed."""
    padded = []
    for i, (delay, path) in enumerate(parts):
        if delay:
            p = path + ".pad%d.wav" % i
            sox(path, p, "pad", delay)
            padded.append(p)
        else:
            padded.append(path)
    if len(padded) == 1:
        sox(padded[0], wav, *effects, "gain", "-n", gain)
    else:
        sox("-m", *padded, wav, *effects, "gain", "-n", gain)
    for p in set(padded) | {p for _, p in parts}:
        if os.path.exists(p):
            os.remove(p)


def click(pitch=1.0, gain=-3):
    """A soft wooden tock: the button sound."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = _tone(work, tag + "a", 0.07, "sine", "%d-%d" % (1500 * pitch, 700 * pitch), 0.06)
        b = _tone(work, tag + "b", 0.03, "pinknoise", "", 0.025, 0.25, ("highpass", 2000))
        c = _tone(work, tag + "c", 0.09, "triangle", 520 * pitch, 0.08, 0.5)
        mix([(0, a), (0, b), (0.012, c)], wav, gain, ("reverb", 10, 40, 20))
    render.kind = "effect"
    return render


def sparkle(notes=("E6", "G6", "B6", "E7", "G7"), step=0.055, gain=-3):
    """Rising glassy blips with a little echo: a magic twinkle."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i, n in enumerate(notes):
            f = frequency(n)
            parts.append((i * step, _tone(work, "%s%d" % (tag, i), 0.35, "sine", f, 0.33,
                                           0.8 - 0.08 * i)))
            parts.append((i * step, _tone(work, "%s%dh" % (tag, i), 0.2, "sine", f * 2, 0.19,
                                           0.25)))
        mix(parts, wav, gain, ("echo", 0.8, 0.7, 90, 0.35, "reverb", 30))
    render.kind = "effect"
    return render


def pop(low=280, high=900, gain=-3):
    """A bubbly pop."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = _tone(work, tag + "a", 0.1, "sine", "%d-%d" % (low, high), 0.08)
        b = _tone(work, tag + "b", 0.02, "whitenoise", "", 0.018, 0.3, ("lowpass", 3000))
        mix([(0, a), (0, b)], wav, gain, ("reverb", 15))
    render.kind = "effect"
    return render


def whoosh(duration=0.55, gain=-4):
    """Air moving past: noise that swells and fades, brighter in the middle."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = os.path.join(work, tag + "a.wav")
        sox("-n", "-r", RATE, "-c", 1, a, "synth", duration, "pinknoise",
            "band", "-n", 900, 600, "fade", "h", duration * 0.45, duration, duration * 0.5,
            "tremolo", 6, 20)
        b = _tone(work, tag + "b", duration, "sine", "%d-%d" % (180, 420), duration * 0.5, 0.15)
        mix([(0, a), (0, b)], wav, gain)
    render.kind = "effect"
    return render


def chime(notes=("C5", "E5", "G5", "C6"), step=0.12, hold=0.9, gain=-2, shape="pluck"):
    """An arpeggio of plucked notes ringing together: starts, successes, rewards."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i, n in enumerate(notes):
            parts.append((i * step, _tone(work, "%s%d" % (tag, i), hold, shape, frequency(n),
                                           hold * 0.7, 0.7)))
            parts.append((i * step, _tone(work, "%s%db" % (tag, i), hold, "sine",
                                           frequency(n) * 2, hold * 0.8, 0.18)))
        mix(parts, wav, gain, ("reverb", 40, 50, 60))
    render.kind = "effect"
    return render


def layered(*renders, delays=None, gain=-2):
    """Several effects played together (each may start later by `delays`)."""
    def render(wav, work):
        parts = []
        for i, r in enumerate(renders):
            p = "%s.layer%d.wav" % (wav, i)
            r(p, work)
            parts.append(((delays or [0] * len(renders))[i], p))
        mix(parts, wav, gain)
    render.kind = "effect"
    return render


# --- music --------------------------------------------------------------------------------

def _line(work, tag, notes, beat, shape, volume, release):
    """One voice of a tune: (note or None for a rest, beats) pairs, joined end to end."""
    pieces = []
    for i, (note, beats) in enumerate(notes):
        d = beats * beat
        out = os.path.join(work, "%s_%03d.wav" % (tag, i))
        if note is None:
            sox("-n", "-r", RATE, "-c", 1, out, "trim", 0, d)
        else:
            chord = note.split("+")
            tones = []
            for c in chord:
                tones += [shape, frequency(c)]
            # one channel per chord note, then mixed down to mono
            sox("-r", RATE, "-c", len(chord), "-n", out, "synth", d, *tones,
                "remix", "-", "fade", "q", 0.015, d, min(release, d * 0.9),
                "vol", volume / len(chord))
        pieces.append(out)
    line = os.path.join(work, tag + ".wav")
    sox(*pieces, line)
    for p in pieces:
        os.remove(p)
    return line


def tune(voices, bpm=92, gain=-3):
    """A looping tune from `voices`: (notes, shape, volume, release) each, all the same length.
    The loop is rendered twice through the reverb and the second pass kept, so the tail of
    the end rings on into the start and the loop is seamless."""
    beat = 60.0 / bpm

    def render(wav, work):
        tag = os.path.basename(wav)
        lines = []
        for i, (notes, shape, volume, release) in enumerate(voices):
            lines.append(_line(work, "%s_v%d" % (tag, i), notes, beat, shape, volume, release))
        length = sum(b for _, b in voices[0][0]) * beat
        once = os.path.join(work, tag + "_once.wav")
        twice = os.path.join(work, tag + "_twice.wav")
        sox("-m", *lines, once)
        sox(once, once, twice, "reverb", 45, 50, 70, "chorus", 0.6, 0.8, 40, 0.3, 0.25, 2, "-s")
        sox(twice, wav, "trim", length, length, "gain", "-n", gain)
        for p in lines + [once, twice]:
            os.remove(p)
    render.kind = "music"
    return render


# --- encoding and checks ------------------------------------------------------------------

def measure(path):
    """Peak and RMS amplitude (0..1) and length in seconds of a sound file."""
    done = subprocess.run(["sox", "-V1", path, "-n", "stat"], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    text = done.stderr.decode()
    values = {}
    for line in text.splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                values[k.strip()] = float(v.split()[0])
            except (ValueError, IndexError):
                pass
    peak = max(values.get("Maximum amplitude", 0), -values.get("Minimum amplitude", 0))
    return peak, values.get("RMS     amplitude", 0.0), values.get("Length (seconds)", 0.0)


def finish(render, mp3, work, rel):
    wav = os.path.join(work, rel.replace("/", "__") + ".wav")
    render(wav, work)
    kind = getattr(render, "kind", "effect")
    run(["lame", "--silent", "-m", "m", "-b", str(BITRATE[kind]), "-q", "2",
         "--resample", "22.05", wav, mp3])
    os.remove(wav)
    peak, rms, length = measure(mp3)
    if rms < 0.01:
        raise BuildError("%s is (nearly) silent: RMS %.4f" % (rel, rms))
    if peak >= 0.999:
        raise BuildError("%s clips: peak %.3f" % (rel, peak))
    return rel, peak, rms, length
