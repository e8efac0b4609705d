"""The hotel's two task panels, each filling the room (root 960 x 640 at the origin, so panel
positions are room positions). Parts sit at their home places as loaded; their drop outlines
start hidden and a fixed copy of each part appears in its place when it drops."""

from .. import story as ST
from ..screen import pulse, sprite
from . import layout as Y
from . import panel_pictures as Q

# the loose parts: a column at the board's right and one piece at its left
_RIGHT, _LEFT = Y.PANEL_X + 240, Y.PANEL_X - 205
GUITAR_HOMES = ((_RIGHT, 196), (_LEFT, 330), (_RIGHT, 460), (_RIGHT, 322))
RING_HOMES = ((_LEFT, 300), (_RIGHT, 420), (_RIGHT, 300), (_RIGHT, 176))
POLISH_REST = 0.53
SHINE_START = 20               # nearly clear until polished
TWIST = 180                    # frames of the key turning the pegs


def _screen(build, file, name):
    return ST.screen(build, file, "Hotel", name)


def _board(s, key, title, border):
    ST.board(s, key, title, border, Y.BOARD_AT, Y.BOARD_SIZE)


def _items(s, key, parts, slots, homes, placed=True, skip_placed=()):
    pics = [s.picture("%s%d" % (key, i), p.picture()) for i, p in enumerate(parts)]
    s.add(sprite("template", s.picture(key + "Template", ST.template(
        list(zip(parts, slots)), 300, 440, Y.BOARD_AT)), Y.BOARD_AT))
    for i, slot in enumerate(slots):
        if placed and i not in skip_placed:
            s.add(sprite("placed%d" % i, pics[i], slot, visible=False, z=1))
    for i, slot in enumerate(slots):
        s.add(sprite("shadow%d" % i, s.picture("%sShadow%d" % (key, i), parts[i].outline()),
                     slot, visible=False, z=2))
    for i, home in enumerate(homes[:len(parts)]):
        s.add(sprite("btn%d" % i, pics[i], home, z=5))
    return pics


def guitar(build):
    s = _screen(build, "HotelGuitarRepair.csb", "HotelGuitarRepair")
    _board(s, "guitar", "Fix the guitar", "#ffc9a8")
    s.add(sprite("guitar", s.picture("guitar", Q.guitar()), Q.GUITAR_AT),
          sprite("pegs", s.picture("pegsLoose", Q.pegs(False)), Q.PEGS_AT))
    tuned = s.picture("pegsTuned", Q.pegs(True))
    # the key stays where it is dropped: it needs no fixed copy
    _items(s, "guitarPart", Q.GUITAR_PARTS, Q.GUITAR_SLOTS, GUITAR_HOMES, skip_placed=(2,))
    for i in range(4):
        ST.piece_hint(s, "btnAni%d" % i, "btn%d" % i)
        ST.piece_settle(s, "btnEmpty%d" % i, "btn%d" % i)
    for i in (0, 1, 3):
        ST.piece_drop(s, "Drop%d" % i, "placed%d" % i)
    twist = s.animation("Drop2", TWIST)
    twist.swing("btn2", "rotation", 0, 80, 45)
    loose = s.find("pegs")["picture"]
    twist.keys("pegs", "picture", [(0, loose), (50, tuned), (70, loose), (110, tuned),
                                   (TWIST, tuned)])
    return ST.finish(s)


def ring(build):
    s = _screen(build, "HotelRingMaking.csb", "HotelRingMaking")
    _board(s, "ring", "Make a ring", "#c9b3f0")
    _items(s, "ringPart", Q.RING_PARTS, Q.RING_SLOTS, RING_HOMES)
    s.add(sprite("shadow3", s.picture("ringShine", Q.shine()), Q.RING_AT, opacity=SHINE_START,
                 z=3),
          sprite("btn3", s.picture("polishCloth", Q.polish_cloth()), RING_HOMES[3],
                 scale=POLISH_REST, z=6))
    for i in range(3):
        ST.piece_hint(s, "btnAni%d" % i, "btn%d" % i)
        ST.piece_settle(s, "btnEmpty%d" % i, "btn%d" % i)
        ST.piece_drop(s, "Drop%d" % i, "placed%d" % i)
    hint = s.animation("btnAni3", ST.HINT)
    pulse(hint, "btn3", POLISH_REST, 0.16, ST.HINT // 2)
    hint.swing("shadow3", "rotation", 0, 4, ST.HINT // 2)
    # the game sets the cloth's scale itself when it is picked up
    s.animation("btnEmpty3", 6).hold("shadow3", "rotation", 0)
    # the finished ring twinkles once more
    done = s.animation("Drop3", 60)
    done.keys("shadow3", "scale", [(0, [1, 1], "sineOut"), (30, [1.12, 1.12], "sineIn"),
                                   (60, [1, 1])])
    return ST.finish(s)


def make(build):
    guitar(build)
    ring(build)
