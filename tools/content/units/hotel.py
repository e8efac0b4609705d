"""The hotel scene: its sounds, the stream of hearts at the end, the back wall and the cast,
the guitar and ring panels and "Hotel.csb" that holds them all (see content/hotel/)."""

from .. import plist
from ..hotel import cast, panels, room, sounds

# hearts rising around the couple once they kiss, for as long as the scene lasts
HEARTS = {
    "duration": -1, "maxParticles": 60, "emissionRate": 14, "life": 2.6, "lifeVariance": 0.6,
    "speed": 90, "speedVariance": 30, "angle": 90, "angleVariance": 40, "gravityX": 0,
    "gravityY": 10, "positionVarianceX": 90, "positionVarianceY": 30, "startSize": 30,
    "startSizeVariance": 12, "endSize": 46, "endSizeVariance": 12, "startSpin": -20,
    "endSpin": 20, "startColor": [1, 1, 1, 1], "startColorVariance": [0, 0.15, 0.1, 0],
    "endColor": [1, 0.8, 0.9, 0], "blendMode": "alpha", "picture": "particles/heart.png"}


def make(build):
    sounds.make(build)
    build.text("misc/particles/hotelHearts.plist", plist.document(HEARTS), "particle")
    cast.make(build, room.FOLDER)
    panels.make(build)
    room.make(build)
