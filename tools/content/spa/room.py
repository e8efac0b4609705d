""""spa.csb": the spa room with the girl behind the basin counter, the eight tools on their
mats (four a side), the areas of her face they are brought to, what the working tools show
(water, drops, steam) and the boy's popup. Its timeline hints the tools and plays the four
tools that work by themselves once dropped or tapped.

"spaPopUpBg.csb": the popup: the room dimmed, a card with the boy, his two speech bubbles."""

from .. import look as L
from .. import story as ST
from ..look import Svg
from ..screen import embed, fade, node, pop_in, pop_out, sprite
from . import cast as C
from . import layout as Y
from . import pictures as P
from . import sounds as V

FOLDER = "spa"
FACE = "Girl/MainBone/BodyBone/FaceBone"
TOOLS = 8
TOWEL, MASK, SHOWER, DROPPER, REMOVER, CREAM, STEAMER, COMB = range(TOOLS)
TOOL_PICTURES = (P.towel, P.mask_brush, P.shower_head, P.dropper, P.pimple_remover,
                 P.cream_dab, P.steamer, P.comb)
# the towel and the cream rest out of sight: a folded towel and a jar stand at their places
STAND_INS = {TOWEL: ("towelFolded", P.towel_folded), CREAM: ("creamJar", P.cream_jar)}
COLUMN = ST.Column.places([Y.tool_at(i) for i in range(TOOLS)])


def _rested(i):
    """The node that shows tool i at rest."""
    return STAND_INS[i][0] if i in STAND_INS else "item%d" % i


def _tools(s):
    out = [sprite("slot%d" % i, s.picture("slot%d" % i, P.disc(P.DISC_FILLS[i])), Y.tool_at(i))
           for i in range(TOOLS)]
    out.append(COLUMN.glow(s, 132))
    for i, (name, draw) in STAND_INS.items():
        out.append(sprite(name, s.picture(name, draw()), Y.tool_at(i)))
    for i in range(TOOLS):
        out.append(sprite("item%d" % i, s.picture("tool%d" % i, TOOL_PICTURES[i]()),
                          Y.tool_at(i), visible=i not in STAND_INS))
    return out


def _targets(s):
    (at0, (w0, h0)) = Y.TARGETS[0]
    out = [sprite("dummy0", s.picture("tearStains", P.tear_stains(w0, h0)), at0)]
    for k, (at, size) in enumerate(Y.TARGETS[1:], 1):
        out.append(node("dummy%d" % k, at, size=list(size), anchor=[0.5, 0.5]))
    return out


def _working(s):
    """What the tools show while they work: hidden until their animation."""
    sx, sy = Y.SHOWER_OVER
    out = [sprite("showerWater", s.picture("water", P.water()), (sx - 70, sy - 150),
                  visible=False, z=1),
           sprite("eyeDrop", s.picture("eyeDrop", P.eye_drop()), Y.EYES, visible=False, z=2)]
    tx, ty = Y.STEAMER_BESIDE
    for k in range(3):
        out.append(sprite("steam%d" % k, s.picture("steam", P.steam()), (tx - 60, ty + 20),
                          visible=False, z=3))
    return out


def build_tree(s):
    s.add(sprite("wall", s.picture("wall", P.wall()), (480, 640 - (640 - Y.FLOOR_Y + 20) / 2.0)),
          sprite("floor", s.picture("floor", P.floor()), (480, (Y.FLOOR_Y + 4) / 2.0)),
          embed("Girl", "spaGirl.csb", Y.GIRL_AT, scale=Y.GIRL_SCALE),
          *_targets(s),
          sprite("counter", s.picture("counter", P.counter()), (Y.GIRL_AT[0], 85)),
          *_tools(s), *_working(s),
          embed("PopUpBg", "spaPopUpBg.csb", z=5))


# --- animations ---------------------------------------------------------------------------

def hints(s):
    shown = COLUMN.hints(s, path=_rested)
    for i, empty in COLUMN.empties(s, path=_rested, absent=(SHOWER,)).items():
        if i in STAND_INS:
            empty.toggle(_rested(i), [(0, False)])
    for i in STAND_INS:
        # back in its place after a release
        shown[i].toggle(_rested(i), [(0, True)])


def _visit(anim, path, stops, home):
    """`path` goes from stop to stop [(frame, position)] and ends at `home`."""
    keys = [(f, list(p), "sineInOut") for f, p in stops]
    keys.append((anim.length, list(home)))
    anim.keys(path, "position", keys)


def shower(s):
    a = s.animation("ShowerWorking", 300)
    home = Y.tool_at(SHOWER)
    item = "item%d" % SHOWER
    _visit(a, item, [(0, home), (30, Y.SHOWER_OVER), (270, Y.SHOWER_OVER)], home)
    a.keys(item, "rotation", [(0, 0, "sineInOut"), (30, -20), (270, -20, "sineInOut"), (300, 0)])
    a.toggle("hintGlow", [(0, False)])
    a.toggle("showerWater", [(0, False), (30, True), (270, False)])
    sx, sy = Y.SHOWER_OVER
    at = [sx - 70, sy - 150]
    a.keys("showerWater", "opacity", [(0, 0), (30, 0), (44, 255), (256, 255), (270, 0),
                                      (300, 0)])
    a.keys("showerWater", "position", [(0, at)] +
           [(f, [at[0] - 6 * (f // 10 % 2), at[1] - 10 * (f // 10 % 2)]) for f in range(30, 271, 10)]
           + [(300, at)])


def _drip(anim, start, tip, eye):
    anim.toggle("eyeDrop", [(start, True), (start + 16, False)])
    anim.keys("eyeDrop", "position", [(start, list(tip), "quadIn"), (start + 16, list(eye))])


def dropper(s):
    a = s.animation("EyeDroperWorking", 270)
    home = Y.tool_at(DROPPER)
    item = "item%d" % DROPPER
    ex, ey = Y.EYES
    above = [(ex + dx, ey + 100) for dx in (-Y.EYE_DX, Y.EYE_DX)]
    _visit(a, item, [(0, above[0]), (60, above[0]), (100, above[1]), (160, above[1])], home)
    a.keys(item, "scale", [(0, [1, 1]), (34, [1, 1], "sineOut"), (40, [1.08, 0.9], "sineIn"),
                           (46, [1, 1]), (124, [1, 1], "sineOut"), (130, [1.08, 0.9], "sineIn"),
                           (136, [1, 1]), (270, [1, 1])])
    a.toggle("eyeDrop", [(0, False)])
    for start, (x, _) in ((40, above[0]), (130, above[1])):
        _drip(a, start, (x, ey + 36), (x, ey))
    a.key("eyeDrop", "position", 270, list(Y.EYES))


def remover(s):
    a = s.animation("pimpleRemoving", 240)
    home = Y.tool_at(REMOVER)
    item = "item%d" % REMOVER
    stops = []
    for j, (px, py) in enumerate(C.PIMPLES):
        spot = Y.body(px, py)
        at = (spot[0], spot[1] + 58)        # the loop is at the tool's foot
        f = 30 + 60 * j
        stops += [(f - 16, at), (f, at)]
        path = "%s/skineff%d" % (FACE, j)
        a.keys(path, "opacity", [(0, 255), (f, 255, "sineOut"), (f + 20, 0), (240, 0)])
        a.keys(item, "scale", [(f - 4, [1, 1], "sineOut"), (f, [1, 0.9], "sineIn"),
                               (f + 6, [1, 1])])
    a.key(item, "scale", 0, [1, 1]).key(item, "scale", 240, [1, 1])
    _visit(a, item, stops[:1] + stops[1:] + [(180, stops[-1][1])], home)


def steamer(s):
    a = s.animation("streamerWorking", 330)
    home = Y.tool_at(STEAMER)
    item = "item%d" % STEAMER
    _visit(a, item, [(0, Y.STEAMER_BESIDE), (20, Y.STEAMER_BESIDE), (280, Y.STEAMER_BESIDE)], home)
    tx, ty = Y.STEAMER_BESIDE
    # puffs from the nozzle that swell over her whole face, so the steam is plain to see
    start, end = (tx - 60, ty + 20), (tx - 235, ty + 50)
    for k in range(3):
        path = "steam%d" % k
        a.toggle(path, [(0, False), (30, True), (280, False)])
        keys_p, keys_o, keys_s = [(0, list(start))], [(0, 0)], [(0, [0.7, 0.7])]
        f = 30 + k * 30
        while f + 90 <= 280:
            keys_p += [(f, list(start), "sineOut"), (f + 90, list(end))]
            keys_o += [(f, 0, "sineOut"), (f + 16, 255), (f + 60, 235, "sineIn"), (f + 90, 0)]
            keys_s += [(f, [0.7, 0.7], "sineOut"), (f + 90, [2.3, 2.3])]
            f += 90
        keys_p.append((330, list(start)))
        keys_o.append((330, 0))
        keys_s.append((330, [0.7, 0.7]))
        a.keys(path, "position", keys_p)
        a.keys(path, "opacity", keys_o)
        a.keys(path, "scale", keys_s)


def make(build):
    s = ST.screen(build, "spa.csb", FOLDER, "spa", ST.room_root("spa"))
    build_tree(s)
    hints(s)
    shower(s)
    dropper(s)
    remover(s)
    steamer(s)
    ST.check_targets("spa tools", [("tools", _rest_boxes(), _target_boxes())])
    return ST.finish(s)


class _Box:
    def __init__(self, w, h):
        self.w, self.h = w, h


def _rest_boxes():
    out = []
    for i in range(TOOLS):
        svg = TOOL_PICTURES[i]()
        out.append((Y.tool_at(i), _Box(svg.width, svg.height)))
    return out


def _target_boxes():
    return [(at, _Box(w, h)) for at, (w, h) in Y.TARGETS]


# --- the popup ----------------------------------------------------------------------------

def popup(build):
    s = ST.screen(build, "spaPopUpBg.csb", FOLDER, "spaPopUpBg")
    w, h = Y.CARD_SIZE
    head = (Y.BOY_AT[0] + 50, Y.BOY_AT[1] + 480 * Y.BOY_SCALE + 6)
    s.add(sprite("dim", s.picture("dim", _dim()), (480, 320), opacity=0, visible=False),
          sprite("card", s.picture("card", P.card(w, h)), Y.CARD_AT, scale=0, visible=False),
          embed("Boy", "spaBoy.csb", Y.BOY_AT, scale=0, visible=False),
          ST.speech(s, "popUp0", V.LINE_1, head, width=340),
          ST.speech(s, "popUp1", V.LINE_2, head, width=340))
    come = s.animation("PopUpBgCome", 50)
    fade(come, "dim", 0, 150, 0, 24)
    pop_in(come, "card", 1.0, 6, 24)
    pop_in(come, "Boy", Y.BOY_SCALE, 16, 24)
    for k in (0, 1):
        pop_in(s.animation("PopUpCome%d" % k, 24), "popUp%d" % k, 1.0, 0, 20)
        pop_out(s.animation("PopUpOut%d" % k, 20), "popUp%d" % k, 1.0, 0, 16)
    out = s.animation("RemovePopUpBg", 50)
    pop_out(out, "Boy", Y.BOY_SCALE, 0, 18)
    pop_out(out, "card", 1.0, 8, 18)
    fade(out, "dim", 150, 0, 20, 24)
    out.toggle("dim", [(44, False)])
    return ST.finish(s)


def _dim():
    return Svg(960, 640).add(L.rect(0, 0, 960, 640, 0, L.SHADOW, None, opacity=1))
