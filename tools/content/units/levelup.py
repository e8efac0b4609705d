"""The level-up popup ("levelUpMenu.csb"): a card that bounces in with its buttons, hearts and
a star burst, and a text that pulses while it waits. The game centres the root on the screen,
so the buttons' own coordinates are where they show."""

from .. import cards as K
from .. import look as L
from .. import plist
from ..look import Svg
from ..screen import Screen, particle, sprite
from . import frame
from .particles import burst

CARD = (480, 330)
CARD_W, CARD_H = 520, 330
# home and replay sit under the card; next stands at its right edge, so that the two left
# when the last story hides next are still centred
BUTTONS = [("home", (420, 160)), ("replay", (540, 160)), ("next_btn", (772, 236))]

EFFECTS = {
    "misc/particles/levelHearts.plist": burst(
        "particles/heart.png", 26, 330, 1.3, 38, 20, gravity=-300, spin=50, duration=0.25,
        spread=40, angle=110),
    "misc/particles/levelHearts2.plist": burst(
        "particles/heartLilac.png", 26, 330, 1.3, 36, 18, gravity=-300, spin=-50,
        duration=0.25, spread=40, angle=70),
    "misc/particles/levelStar.plist": burst(
        "particles/star.png", 44, 380, 1.1, 40, 12, gravity=-140, spin=300, duration=0.2),
}


def icon_replay():
    """A round arrow: most of a circle, with the head at its lower right pointing on."""
    arc = "M62.9 33.7 A20 20 0 1 0 65.3 61.9"
    head = L.polygon_d([(74.5, 50.9), (72.2, 71.2), (55.3, 59.6)])
    return (L.path(arc, None, L.OUTLINE, 15) + L.path(arc, None, L.WHITE, 8)
            + L.path(head, L.WHITE, L.OUTLINE, 3.5))


def popup_card():
    w, h = CARD_W, CARD_H
    svg = K.card(w, h, L.CREAM, L.PINK)
    # a rosette at the top: a big heart with rays and two stars
    for i in range(12):
        svg.add(L.path("M%s 92 L%s 18" % (w / 2, w / 2), None, L.GOLD, 9, opacity=0.55,
                       extra='transform="rotate(%d %s 92)"' % (i * 30, w / 2)))
    svg.add(L.circle(w / 2, 92, 54, L.BUTTER, L.OUTLINE, 4),
            L.heart(w / 2, 96, 78, L.ROSE, L.OUTLINE, 4),
            L.star(w / 2 - 110, 84, 24, L.GOLD, L.OUTLINE, 3),
            L.star(w / 2 + 110, 84, 24, L.GOLD, L.OUTLINE, 3),
            L.sparkle(60, 60, 14, L.WHITE, L.OUTLINE, 2),
            L.sparkle(w - 60, 60, 14, L.WHITE, L.OUTLINE, 2))
    return svg


def shade():
    svg = Svg(96, 64)
    return svg.add(L.rect(0, 0, 96, 64, 0, "#3b2238", None))


def make(build):
    for rel, settings in EFFECTS.items():
        build.text(rel, plist.document(settings), "particle")
    s = Screen(build, "levelUpMenu.csb", "levelUp")
    s.tree["anchor"] = [0.5, 0.5]
    text = s.picture("text", K.label("Well done! Level up!", 38, L.ROSE))
    text1 = s.picture("text1", K.label("You finished the story!", 35, L.ROSE))
    s.add(sprite("dim", s.picture("dim", shade()), (480, 320), scale=[10, 10], opacity=0),
          sprite("popup", s.picture("card", popup_card()), CARD, [
              sprite("Text", text, (CARD_W / 2 + 4, 138)),
              sprite("Text1", text1, (CARD_W / 2 + 4, 138), visible=False),
          ], scale=0))
    pictures = {"home": L.round_button(frame.icon_home(), 100, L.PINK),
                "replay": L.round_button(icon_replay(), 100, L.LILAC),
                "next_btn": L.round_button(frame.icon_next(), 100, L.MINT)}
    for name, at in BUTTONS:
        s.add(sprite(name, s.picture(name, pictures[name]), at, scale=0))
    s.add(sprite("capture", s.picture("capture", L.round_button(frame.icon_camera(), 60,
                                                                L.LILAC)),
                 (CARD[0] + CARD_W / 2 - 34, CARD[1] + CARD_H / 2 - 30), scale=0),
          particle("heart0", "particles/levelHearts.plist", (300, 300), active=False),
          particle("heart1", "particles/levelHearts2.plist", (660, 300), active=False),
          particle("star", "particles/levelStar.plist", (480, 460), active=False))

    show = s.animation("ToyRewardGiven", 72)
    show.keys("dim", "opacity", [(0, 0), (14, 140), (72, 140)])
    show.keys("popup", "scale", [(0, [0, 0], "backOut"), (22, [1.1, 1.1], "sineInOut"),
                                 (32, [0.95, 0.95], "sineInOut"), (40, [1, 1]), (72, [1, 1])])
    show.keys("popup", "rotation", [(0, -12, "backOut"), (26, 0), (72, 0)])
    for i, (name, _) in enumerate(BUTTONS):
        at = 36 + 6 * i
        show.keys(name, "scale", [(0, [0, 0]), (at, [0, 0], "backOut"), (at + 16, [1, 1]),
                                  (72, [1, 1])])
    show.keys("capture", "scale", [(0, [0, 0]), (54, [0, 0], "backOut"), (68, [1, 1]),
                                   (72, [1, 1])])
    pulse = s.animation("TextAni", 90)
    for path in ("popup/Text", "popup/Text1"):
        pulse.swing(path, "scale", [1, 1], [1.07, 1.07], 90)
    s.write()
