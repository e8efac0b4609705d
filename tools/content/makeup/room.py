""""MakeUp.csb": the dressing room with the girl in close-up behind her vanity, the bar
("ButtonBg", embedding "MakeUpButtonBg.csb"), the blush brush and the lipstick on the shelf
with the boxes they must touch, the done button and the butterfly. Its timeline holds the
rest pose and "ButterFlyAni", the loop that flies the butterfly about the mirror and keeps the
done button gently pulsing whenever the game shows it."""

from .. import story as ST
from ..screen import embed, node, sprite
from . import layout as Y
from . import pictures as P

FILE = "MakeUp.csb"
# the butterfly's round trip about the mirror (room points), one a second
FLIGHT = ((150, 520), (330, 590), (560, 560), (700, 470), (760, 330), (640, 250), (420, 300),
          (250, 420))


def _zone(name, zone):
    (x, y), size = zone
    return node(name, (x, y), size=list(size), anchor=[0.5, 0.5])


def build_tree(s):
    s.add(sprite("bg", s.picture("room", P.wall()), (480, 320)),
          embed("Girl", "MakeUpGirl.csb", Y.GIRL_AT, scale=Y.GIRL_SCALE),
          sprite("vanity", s.picture("vanity", P.vanity()), (480, 45)),
          embed("ButtonBg", "MakeUpButtonBg.csb"),
          _zone("chickbrushdummy", Y.CHEEKS),
          _zone("lipstickdummy", Y.LIPS),
          sprite("chickbrush", s.picture("chickbrush", P.brush()), Y.BRUSH_AT,
                 anchor=list(P.BRUSH_ANCHOR), visible=False, z=2),
          sprite("lipstick", s.picture("lipstick", P.lipstick()), Y.LIPSTICK_AT,
                 anchor=list(P.LIPSTICK_ANCHOR), visible=False, z=2),
          sprite("donebtn", s.picture("donebtn", P.done_button()), Y.DONE_AT, visible=False,
                 z=2),
          sprite("butterfly", s.picture("butterfly", P.butterfly()), FLIGHT[0], rotation=12,
                 z=3))


def butterfly(s):
    loop = s.animation("ButterFlyAni", 60 * len(FLIGHT))
    for i, at in enumerate(FLIGHT + FLIGHT[:1]):
        loop.key("butterfly", "position", i * 60, list(at), "sineInOut")
        heading = FLIGHT[(i + 1) % len(FLIGHT)][0] - at[0]
        loop.key("butterfly", "rotation", i * 60, 12 if heading > 0 else -12, "sineInOut")
    # wings: a quick flap (x squash) all the way round
    loop.swing("butterfly", "scale", [1, 1], [0.35, 1], 12, "sineInOut")
    loop.swing("donebtn", "scale", [1, 1], [1.1, 1.1], 60)


def make(build):
    s = ST.screen(build, FILE, "MakeUp", "MakeUp", tree=ST.room_root("MakeUp"))
    build_tree(s)
    butterfly(s)
    return ST.finish(s)
