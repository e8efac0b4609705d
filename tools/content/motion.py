"""Looping motion that does not fit the simple moves of `screen`: cycles of any period placed
at any phase inside a loop, so that several nodes can drift out of step and still loop cleanly."""


def _at(points, period, t):
    """The value of a periodic piecewise-linear curve at time `t`."""
    t %= period
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t0 <= t <= t1:
            if t1 == t0:
                return v1
            k = (t - t0) / float(t1 - t0)
            if isinstance(v0, (list, tuple)):
                return [a + (b - a) * k for a, b in zip(v0, v1)]
            return v0 + (v1 - v0) * k
    return points[-1][1]


def periodic(anim, path, prop, period, points, phase=0):
    """Keys `prop` of `path` along a curve that repeats every `period` frames, shifted by
    `phase`. `points`: (frame within the period, value), from 0 to `period`, first and last
    value equal. The animation's own start and end get the curve's values there, so the loop
    has no seam whatever the phase."""
    frames = {0, anim.length}
    k = -1
    while True:
        base = k * period + phase
        if base > anim.length:
            break
        for t, _ in points:
            f = base + t
            if 0 < f < anim.length:
                frames.add(int(round(f)))
        k += 1
    for f in sorted(frames):
        anim.key(path, prop, f, _at(points, period, f - phase))
    return anim


def drift(anim, path, y, x_from, x_to, phase=0.0):
    """A node that crosses from `x_from` to `x_to` once per loop, starting `phase` (0..1) of
    the way along, and jumps back unseen (both ends must lie off-screen)."""
    length = anim.length
    span = x_to - x_from
    cut = int(round(length * (1 - phase)))
    start_x = x_from + span * phase
    if 0 < cut < length:
        anim.key(path, "position", 0, [start_x, y])
        anim.key(path, "position", cut, [x_to, y])
        anim.key(path, "position", cut + 1, [x_from + span / length, y])
        anim.key(path, "position", length, [start_x, y])
    else:
        anim.key(path, "position", 0, [x_from, y])
        anim.key(path, "position", length, [x_to, y])
    return anim


def lip_flaps(anim, face, start, end, step=6):
    """A speaking mouth from `start` to `end`: "mouth" and "mouthOpen" under `face` take turns
    every `step` frames, and the mouth ends closed."""
    for f in range(start, end, step):
        is_open = ((f - start) // step) % 2 == 0
        anim.key(face + "/mouth", "visible", f, not is_open)
        anim.key(face + "/mouthOpen", "visible", f, is_open)
    anim.key(face + "/mouth", "visible", end, True)
    anim.key(face + "/mouthOpen", "visible", end, False)
