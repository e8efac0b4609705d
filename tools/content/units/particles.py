"""Particle effects and their small pictures (all under "misc")."""

from .. import look as L
from .. import plist
from ..look import Svg


# --- pictures -----------------------------------------------------------------------------

def glow_dot():
    svg = Svg(32, 32)
    svg.define('<radialGradient id="g"><stop offset="0" stop-color="#ffffff"/>'
               '<stop offset="0.45" stop-color="#ffffff" stop-opacity="0.8"/>'
               '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    return svg.add(L.circle(16, 16, 16, "url(#g)", None))


def twinkle():
    svg = Svg(40, 40)
    svg.define('<radialGradient id="g"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
               '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    return svg.add(L.circle(20, 20, 12, "url(#g)", None), L.sparkle(20, 20, 19, L.WHITE),
                   L.sparkle(20, 20, 9, L.WHITE, None, opacity=1))


def gold_sparkle():
    """A golden twinkle with the plum outline: reads on the pale walls, where white glitter
    added to the picture below all but vanishes."""
    svg = Svg(40, 40)
    return svg.add(L.sparkle(20, 20, 17, L.GOLD, L.OUTLINE, 2.2),
                   L.sparkle(20, 20, 6, L.BUTTER, None, opacity=1))


def heart_picture(fill):
    svg = Svg(44, 40, (0, 0, 44, 40))
    return svg.add(L.heart(22, 21, 38, fill, L.OUTLINE, 3))


def star_picture(fill):
    svg = Svg(44, 44)
    return svg.add(L.star(22, 23, 19, fill, L.OUTLINE, 3, inner=0.52),
                   L.shine(16, 17, 4, 2.2, -35, 0.8))


def confetti():
    svg = Svg(24, 14)
    return svg.add(L.rect(1, 1, 22, 12, 4, L.WHITE, None))


# --- emitters -----------------------------------------------------------------------------

PASTELS = L.rgba01(L.PINK_LIGHT)
VARY = [0.25, 0.25, 0.25, 0]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


def burst(picture, count, speed, life, size, end_size, gravity=-260, spin=0, colour=WHITE,
          variance=(0, 0, 0, 0), duration=0.3, blend="alpha", spread=180, angle=90):
    """A burst: `count` particles thrown out in `duration` seconds, then silence."""
    return {"duration": duration, "maxParticles": count, "emissionRate": count / duration,
            "life": life, "lifeVariance": life * 0.3, "speed": speed,
            "speedVariance": speed * 0.4, "angle": angle, "angleVariance": spread,
            "gravityX": 0, "gravityY": gravity, "positionVarianceX": 12,
            "positionVarianceY": 12, "startSize": size, "startSizeVariance": size * 0.3,
            "endSize": end_size, "endSizeVariance": end_size * 0.3, "startSpin": 0,
            "endSpin": spin, "startColor": colour, "startColorVariance": list(variance),
            "endColor": colour[:3] + [0], "endColorVariance": [0, 0, 0, 0],
            "blendMode": blend, "picture": picture}


EFFECTS = {
    # under the finger while it touches: quick, short-lived twinkles
    "misc/particles/tinyExp.plist": {
        "duration": -1, "maxParticles": 40, "emissionRate": 45, "life": 0.45,
        "lifeVariance": 0.15, "speed": 70, "speedVariance": 30, "angle": 90,
        "angleVariance": 180, "gravityY": -60, "positionVarianceX": 10,
        "positionVarianceY": 10, "startSize": 26, "startSizeVariance": 8, "endSize": 4,
        "startSpin": 0, "endSpin": 180, "startColor": [1, 1, 1, 1],
        "startColorVariance": [0, 0.1, 0.05, 0], "endColor": [1, 0.9, 0.95, 0],
        "blendMode": "alpha", "picture": "particles/sparkle.png"},
    # glitter fountain for a finished outfit
    "misc/particles/dressExp.plist": burst(
        "particles/sparkle.png", 60, 320, 1.0, 28, 6, gravity=-420, spin=270,
        colour=[1, 1, 1, 1], variance=[0, 0.08, 0.2, 0], duration=0.6, spread=35),
    # the five step-done bursts: each its own shape and feel
    "misc/particles/explosion.plist": burst(
        "particles/heart.png", 40, 300, 1.0, 40, 18, gravity=-220, spin=40),
    "misc/particles/explosion_0.plist": burst(
        "particles/confetti.png", 70, 360, 1.2, 18, 14, gravity=-380, spin=540,
        colour=[0.95, 0.75, 0.85, 1], variance=[0.05, 0.25, 0.15, 0], duration=0.25),
    "misc/particles/explosion1.plist": burst(
        "particles/star.png", 36, 280, 0.9, 38, 10, gravity=-160, spin=220),
    "misc/particles/explosion2.plist": burst(
        "particles/heartLilac.png", 32, 240, 1.0, 36, 16, gravity=-60, spin=-60,
        duration=0.2),
    "misc/particles/explosionn.plist": burst(
        "particles/twinkle.png", 80, 340, 0.8, 34, 6, gravity=-120, spin=360,
        colour=[1, 0.95, 0.7, 1], variance=[0, 0.05, 0.3, 0], duration=0.35,
        blend="additive"),
    # a little ring of dots where the menu is tapped
    "misc/particles/click_1.plist": burst(
        "particles/dot.png", 18, 160, 0.35, 18, 4, gravity=0, colour=[1, 0.85, 0.93, 1],
        variance=[0, 0.1, 0.05, 0], duration=0.08, blend="additive"),
    # hearts drifting up, forever
    "misc/particles/playHeart.plist": {
        "duration": -1, "maxParticles": 24, "emissionRate": 5, "life": 3.2,
        "lifeVariance": 0.8, "speed": 70, "speedVariance": 20, "angle": 90,
        "angleVariance": 15, "gravityX": 6, "gravityY": 8, "positionVarianceX": 140,
        "positionVarianceY": 10, "startSize": 26, "startSizeVariance": 10, "endSize": 40,
        "endSizeVariance": 10, "startSpin": -15, "endSpin": 15, "startColor": WHITE,
        "endColor": CLEAR, "blendMode": "alpha", "picture": "particles/heart.png"},
    # a glittering trail behind the finger (or a flying item)
    "misc/particles/moveParticle.plist": {
        "duration": -1, "maxParticles": 70, "emissionRate": 60, "life": 0.7,
        "lifeVariance": 0.25, "speed": 25, "speedVariance": 15, "angle": 90,
        "angleVariance": 180, "gravityY": -40, "positionVarianceX": 6,
        "positionVarianceY": 6, "startSize": 24, "startSizeVariance": 8, "endSize": 2,
        "startSpin": 0, "endSpin": 240, "startColor": [1, 1, 1, 1],
        "startColorVariance": [0, 0.1, 0.05, 0], "endColor": [1, 0.9, 0.95, 0],
        "blendMode": "alpha", "picture": "particles/sparkle.png"},
    # twinkles around the splash title
    "misc/Adloading/title.plist": {
        "duration": -1, "maxParticles": 30, "emissionRate": 9, "life": 1.4,
        "lifeVariance": 0.5, "speed": 8, "speedVariance": 6, "angle": 90,
        "angleVariance": 180, "positionVarianceX": 260, "positionVarianceY": 70,
        "startSize": 10, "startSizeVariance": 6, "endSize": 34, "endSizeVariance": 10,
        "startSpin": 0, "endSpin": 90, "startColor": [1, 1, 1, 1],
        "startColorVariance": [0, 0.1, 0.1, 0], "endColor": [1, 0.9, 1, 0],
        "blendMode": "additive", "picture": "Adloading/twinkle.png"},
}


def make(build):
    build.picture("misc/particles/dot.png", glow_dot())
    build.picture("misc/particles/twinkle.png", twinkle())
    build.picture("misc/particles/sparkle.png", gold_sparkle())
    build.picture("misc/particles/heart.png", heart_picture(L.ROSE))
    build.picture("misc/particles/heartLilac.png", heart_picture(L.LILAC))
    build.picture("misc/particles/star.png", star_picture(L.BUTTER))
    build.picture("misc/particles/confetti.png", confetti())
    build.picture("misc/Adloading/twinkle.png", twinkle())
    for rel, settings in EFFECTS.items():
        if not build.resolve(settings["picture"]):
            raise ValueError("%s: picture %s not made" % (rel, settings["picture"]))
        build.text(rel, plist.document(settings), "particle")
