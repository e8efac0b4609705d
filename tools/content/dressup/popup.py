""""DressUpPopUp.csb": the intro's phone call. The room dims ("PopUpBgCome"), the phone rings
("Calling"), the boy's card comes in ("PopUpCome0") and he talks ("BoyLipising", looped) until
it goes ("PopUpOut"); the girl's card answers ("GirlSpeaking") and goes ("PopUpOut1"); the dim
lifts ("RemovePopUpBg"). Laid out in screen points; the game centres the root."""

from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import motion
from ..breakup import rest as R
from ..cards import card_shape
from ..screen import Screen, node, pop_in, pop_out, sprite, wobble

FOLDER = "DressUpPopUp"
BOY_LINE = ("Hi sweetie!", "Let's go out tonight.", "Wear something pretty!")
GIRL_LINE = ("Yay! I'll get ready!",)
CARD_W, CARD_H = 600, 230
PORTRAIT = 170                       # pixels of the round portrait
VIEW = (-105, -500, 210, 210)        # the part of body space it shows
CARD_AT = {"popUp0": (480, 390), "popUp1": (480, 250)}
PORTRAIT_X = 110                     # within the card, from its left edge
DIM = 170


def _portrait_svg(look):
    x, y, w, h = VIEW
    svg = L.Svg(PORTRAIT, PORTRAIT, (x, y, w, h))
    svg.define('<clipPath id="round"><circle cx="%s" cy="%s" r="%s"/></clipPath>' % (
        L.num(x + w / 2.0), L.num(y + h / 2.0), L.num(w / 2.0 - 4)))
    inner = L.circle(x + w / 2.0, y + h / 2.0, w / 2.0, L.SKY if look is C.BOY else L.PINK_LIGHT,
                     None)
    for part in ("body", "shirt", "head", "eyes", "brows", "hair"):
        defs, body = F.PARTS[part].draw(look)
        for d in defs:
            svg.define(d)
        inner += body
    svg.add(L.group(inner, extra='clip-path="url(#round)"'),
            L.circle(x + w / 2.0, y + h / 2.0, w / 2.0 - 4, None, L.OUTLINE, 6))
    return svg


def _card_svg(lines, accent):
    svg = L.Svg(CARD_W, CARD_H)
    svg.add(card_shape(10, 10, CARD_W - 20, CARD_H - 20, L.CREAM, accent, 34))
    # the lines sit centred between the portrait and the card's right edge
    left, right = PORTRAIT_X + PORTRAIT / 2.0 + 12, CARD_W - 34
    top = CARD_H / 2.0 - (len(lines) - 1) * 17 + 9
    for i, line in enumerate(lines):
        svg.add(L.text((left + right) / 2.0, top + i * 34, line, 25, L.OUTLINE, None))
    return svg


def _phone_svg():
    svg = L.Svg(200, 220)
    svg.add(L.rect(56, 30, 92, 170, 20, L.SHADOW, None, opacity=0.2),
            L.rect(50, 22, 92, 170, 20, L.LILAC_DEEP, L.OUTLINE, 4),
            L.rect(60, 42, 72, 124, 10, L.SKY, L.OUTLINE, 3),
            L.heart(96, 92, 40, L.ROSE, L.OUTLINE, 3),
            L.circle(96, 178, 7, L.WHITE, L.OUTLINE, 2.5))
    for r, o in ((34, 0.9), (52, 0.6)):
        for side in (-1, 1):
            svg.add(L.path("M%s %s Q%s %s %s %s" % (96 + side * (46 + r * 0.3), 60,
                                                    96 + side * (70 + r * 0.5), 100,
                                                    96 + side * (46 + r * 0.3), 140),
                           None, L.ROSE_DEEP, 5, opacity=o))
    return svg


def _mouth_at():
    """Where the mouth of the card's portrait shows, in the card's own space."""
    x, y, w, h = VIEW
    k = PORTRAIT / float(w)
    px, py = PORTRAIT_X, CARD_H / 2.0
    mx, my = F.PARTS["mouth"].centre
    return (px + (mx - (x + w / 2.0)) * k, py - (my - (y + h / 2.0)) * k)


def make(build):
    s = Screen(build, "DressUpPopUp.csb", FOLDER, "DressUpPopUp")
    s.tree = node("DressUpPopUp", (480, 320), size=[960, 640], anchor=[0.5, 0.5])
    dim = L.Svg(960, 640)
    dim.add(L.rect(0, 0, 960, 640, 0, L.OUTLINE, None))
    s.add(sprite("bg", s.picture("dim", dim), (480, 320), opacity=0, visible=False))
    s.add(node("phone", (480, 330), [
        sprite("handset", s.picture("phone", _phone_svg()), (0, 0)),
        # who calls: her boyfriend, the boy of the breakup
        sprite("label", s.picture("calling", _label("Boyfriend calling...")), (0, -140))],
        scale=0, visible=False))
    k = PORTRAIT / float(VIEW[2])
    for name, look, lines, accent in (("popUp0", C.BOY, BOY_LINE, L.SKY_DEEP),
                                      ("popUp1", C.GIRL, GIRL_LINE, L.PINK)):
        mouth = _mouth_at()
        s.add(sprite(name, s.picture(name, _card_svg(lines, accent)), CARD_AT[name], [
            sprite("face", s.picture(name + "face", _portrait_svg(look)),
                   (PORTRAIT_X, CARD_H / 2.0)),
            sprite("mouth", s.picture(name + "mouth", F.PARTS["mouth"].svg(look)), mouth,
                   scale=k),
            sprite("mouthOpen", s.picture(name + "mouthOpen", F.PARTS["mouthOpen"].svg(look)),
                   mouth, scale=k, visible=False)], scale=0, visible=False))
    rest = s.animation("Rest", 1)
    come = s.animation("PopUpBgCome", 30)
    come.toggle("bg", [(0, True)])
    come.keys("bg", "opacity", [(0, 0, "sineOut"), (30, DIM)])
    calling = s.animation("Calling", 120)
    pop_in(calling, "phone", 1.0, 0, 20)
    wobble(calling, "phone", 10, 20)
    calling.hold("bg", "opacity", DIM)
    card0 = s.animation("PopUpCome0", 30)
    pop_out(card0, "phone", 1.0, 0, 14)
    pop_in(card0, "popUp0", 1.0, 8, 20)
    lips = s.animation("BoyLipising", 48)
    motion.lip_flaps(lips, "popUp0", 0, 48)
    out0 = s.animation("PopUpOut", 20)
    pop_out(out0, "popUp0", 1.0, 0, 16)
    out0.key("popUp0/mouth", "visible", 0, True).key("popUp0/mouthOpen", "visible", 0, False)
    girl = s.animation("GirlSpeaking", 60)
    pop_in(girl, "popUp1", 1.0, 0, 18)
    motion.lip_flaps(girl, "popUp1", 12, 60)
    out1 = s.animation("PopUpOut1", 20)
    pop_out(out1, "popUp1", 1.0, 0, 16)
    remove = s.animation("RemovePopUpBg", 30)
    remove.keys("bg", "opacity", [(0, DIM, "sineIn"), (30, 0)])
    remove.toggle("bg", [(30, False)])
    R.fill(rest, s.timeline, s.tree, build)
    return s.write()


def _label(text):
    svg = L.Svg(420, 56)
    svg.add(L.text_between(4, 416, 40, text, 32, L.WHITE, L.OUTLINE, 7))
    return svg
