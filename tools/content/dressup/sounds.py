"""The dress-up scene's sounds: the phone call's two lines and the pick of a piece (five
variants, one picked at random). Her delight when it lands ("sounds/DressUpExp/") is shared,
made by the sounds unit."""

from .. import audio as A
from . import popup

# she picks a piece: a pop, a swish, a click with a twinkle ...
PICKS = (A.pop(), A.layered(A.whoosh(0.35), A.pop(400, 1200), delays=[0, 0.2]),
         A.layered(A.click(1.2), A.sparkle(("C7", "E7")), delays=[0, 0.03]),
         A.pop(220, 700), A.layered(A.pop(350, 1000), A.click(0.9), delays=[0, 0.08]))


def make(build):
    build.sound("sounds/dressPopup1.mp3", A.voice(" ".join(popup.BOY_LINE), A.BOY))
    build.sound("sounds/dressPopup2.mp3", A.voice(" ".join(popup.GIRL_LINE), A.GIRL))
    for i, render in enumerate(PICKS):
        build.sound("sounds/DressUp/%d.mp3" % i, render)
