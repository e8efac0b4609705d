"""The photo popup of the dress-up and make-up scenes: "snapShot.csb" (a framed photo with
"pic", "save" and "cross"; "snap" brings it in with a camera flash, "snapOut" takes it away)
and its sounds: the shutter, the little fanfare after it, and saving. "note" is the one line
shown when the screen could not be captured.

Laid out in screen points. At rest the frame waits above the screen, so its buttons (which
the game tests on every touch, shown or not) are out of reach until "snap"."""

from .. import audio as A
from .. import look as L
from ..breakup import rest as R
from ..cards import card_shape, pill
from ..screen import Screen, node, sprite

FOLDER = "snapShot"
FRAME_W, FRAME_H = 660, 500
PIC_W, PIC_H = 576, 384             # the captured screen is shown at this size
SHOWN = (480, 330)
HIDDEN = (480, 1000)


def frame():
    svg = L.Svg(FRAME_W, FRAME_H)
    svg.add(card_shape(10, 10, FRAME_W - 20, FRAME_H - 20, L.WHITE, L.PINK, 30),
            L.rect(38, 34, PIC_W + 8, PIC_H + 8, 10, L.OUTLINE, None, opacity=0.9))
    for x, y in ((40, 470), (620, 470), (40, 60), (620, 60)):
        svg.add(L.heart(x, y, 26, L.ROSE, L.OUTLINE, 3))
    return svg


def placeholder():
    svg = L.Svg(PIC_W, PIC_H)
    return svg.add(L.rect(0, 0, PIC_W, PIC_H, 0, L.CREAM, None))


def cross():
    svg = L.Svg(70, 70, (0, 0, 100, 100))
    svg.add(L.circle(50, 54, 42, L.SHADOW, None, opacity=0.22),
            L.circle(50, 50, 42, L.ROSE, L.OUTLINE, 5),
            L.path("M34 34 L66 66 M66 34 L34 66", None, L.OUTLINE, 17),
            L.path("M34 34 L66 66 M66 34 L34 66", None, L.WHITE, 9))
    return svg


def flash():
    svg = L.Svg(960, 640)
    return svg.add(L.rect(0, 0, 960, 640, 0, L.WHITE, None))


def shutter():
    def render(wav, work):
        A.layered(A.click(1.8, -2), A.click(0.7, -2), A.pop(900, 300), delays=[0, 0.09, 0.1])(
            wav, work)
    render.kind = "effect"
    return render


def make(build):
    build.sound("sounds/camera.mp3", shutter())
    build.sound("sounds/completion.mp3", A.chime(("E5", "G5", "C6", "E6"), 0.09, 0.8))
    build.sound("sounds/save.mp3", A.layered(A.sparkle(("C6", "E6", "G6", "C7")),
                                             A.chime(("G5", "C6"), 0.1, 0.6), delays=[0, 0.1]))
    s = Screen(build, "snapShot.csb", FOLDER, "snapShot")
    s.tree = node("snapShot", size=[960, 640])
    s.add(sprite("flash", s.picture("flash", flash()), (480, 320), opacity=0, visible=False),
          sprite("frame", s.picture("frame", frame()), HIDDEN, [
              sprite("pic", s.picture("pic", placeholder()), (FRAME_W / 2.0, FRAME_H - 38 - PIC_H / 2.0)),
              sprite("save", s.picture("save", pill(190, 64, L.MINT_DEEP, "Save", 30)),
                     (FRAME_W / 2.0, 38)),
              sprite("cross", s.picture("cross", cross()), (FRAME_W - 26, FRAME_H - 26))]),
          sprite("note", s.picture("note", pill(560, 64, L.ROSE, "No photo this time - try again!", 28)),
                 (480, 470), visible=False))
    rest = s.animation("Rest", 1)
    snap = s.animation("snap", 48)
    snap.toggle("flash", [(0, True), (24, False)])
    snap.keys("flash", "opacity", [(0, 255, "quadOut"), (24, 0)])
    snap.keys("frame", "position", [(0, list(HIDDEN)), (8, list(HIDDEN), "backOut"),
                                    (36, list(SHOWN)), (48, list(SHOWN))])
    snap.keys("frame", "rotation", [(0, 0), (8, -6, "sineInOut"), (36, 3, "sineInOut"),
                                    (48, 0)])
    out = s.animation("snapOut", 24)
    out.keys("frame", "position", [(0, list(SHOWN), "backIn"), (24, list(HIDDEN))])
    R.fill(rest, s.timeline, s.tree, build)
    return s.write()
