"""What lies over the main menu: the privacy button and its panel ("mainAd.csb") and the
leave-the-game dialog of the back key ("exitMenu.csb").

Both files are laid out in screen points: the game centres each root on the screen, so a
child's own coordinates are where it shows, and the game's hit tests, which compare a touch
with a button's box in its parent's coordinates, see the buttons where the player does.
Closed, both keep their buttons' boxes far below the screen, so no touch reaches them."""

from .. import cards as K
from .. import look as L
from ..look import Svg
from ..screen import Screen, node, sprite

NOTICE = ["Heartmend keeps your game progress and settings",
          "only on this device. The app shows ads from our",
          "advertising partners, who may use your device's",
          "advertising ID to show and measure ads. We collect",
          "no personal information. You can reset your",
          "advertising ID in your device settings."]

CROSS = (790, 532)
OK = (480, 162)
AWAY = -420              # below the screen: where the closed panel keeps its buttons
TEXT_OPEN = (480, 320)
TEXT_CLOSED = (480, 1820)  # the dialog's box, 1500 above the screen


# --- pictures -----------------------------------------------------------------------------

def shield(cx, cy, s, fill=L.MINT):
    """A shield with a small keyhole, `s` tall."""
    k = s / 100.0
    d = ("M{x} {t} C{a} {b} {c} {b} {r} {u} C{r} {v} {e} {w} {x} {bot} "
         "C{f} {w} {l} {v} {l} {u} C{g} {b} {h} {b} {x} {t} Z").format(
        x=L.num(cx), t=L.num(cy - 50 * k), a=L.num(cx + 14 * k), b=L.num(cy - 38 * k),
        c=L.num(cx + 30 * k), r=L.num(cx + 40 * k), u=L.num(cy - 34 * k),
        v=L.num(cy + 4 * k), e=L.num(cx + 30 * k), w=L.num(cy + 34 * k),
        bot=L.num(cy + 50 * k), f=L.num(cx - 30 * k), l=L.num(cx - 40 * k),
        g=L.num(cx - 30 * k), h=L.num(cx - 14 * k))
    return (L.path(d, fill, L.OUTLINE, max(2, 4 * k))
            + L.circle(cx, cy - 6 * k, 9 * k, L.OUTLINE, None)
            + L.path(L.polygon_d([(cx - 5 * k, cy - 4 * k), (cx + 5 * k, cy - 4 * k),
                                  (cx + 7 * k, cy + 20 * k), (cx - 7 * k, cy + 20 * k)]),
                     L.OUTLINE, None)
            + L.shine(cx - 18 * k, cy - 26 * k, 7 * k, 4 * k, -30, 0.6))


def privacy_button():
    return K.pill(136, 50, L.MINT_DEEP, "Privacy", 19, shield(26, 25, 34, L.MINT_LIGHT))


def panel():
    w, h = 660, 460
    svg = K.card(w, h, L.CREAM, L.MINT)
    svg.add(shield(w / 2 - 96, 62, 54, L.MINT_LIGHT),
            L.text(w / 2 + 24, 76, "Privacy", 38, L.WHITE, L.OUTLINE),
            L.path("M100 100 H%d" % (w - 100), None, L.MINT_DEEP, 3, opacity=0.6))
    return svg


def link_line():
    text = "Read our full privacy policy"
    svg = Svg(360, 40)
    return svg.add(L.text(180, 26, text, 21, "#3f7fb8", None),
                   L.path("M28 33 H332", None, "#3f7fb8", 2.2))


def promo_card(title, colour):
    """A plain card that advertises nothing in particular (the game keeps it hidden)."""
    svg = K.card(420, 300, L.CREAM, colour)
    return svg.add(L.heart(210, 130, 110, L.ROSE, L.OUTLINE, 4),
                   L.text(210, 250, title, 30, L.WHITE, L.OUTLINE))


def dim():
    svg = Svg(96, 64)
    return svg.add(L.rect(0, 0, 96, 64, 0, "#3b2238", None))


def mended_heart():
    svg = Svg(120, 110, (-60, -55, 120, 110))
    band = L.rect(-34, -10, 68, 22, 9, L.PEACH_LIGHT, L.OUTLINE, 3,
                  extra='transform="rotate(-28)"')
    return svg.add(L.heart(0, 0, 96, L.ROSE, L.OUTLINE, 4), band,
                   L.circle(-8, 4, 2.4, L.PEACH, None), L.circle(8, -4, 2.4, L.PEACH, None))


# --- files --------------------------------------------------------------------------------

def key_modal(a, at, shown):
    """The panel's pose at frame `at`: open (`shown`) or closed, buttons off the screen."""
    a.key("modal/cross", "position", at, list(CROSS) if shown else [CROSS[0], AWAY])
    a.key("modal/btnOk", "position", at, list(OK) if shown else [OK[0], AWAY])


def privacy(build):
    s = Screen(build, "mainAd.csb", "mainAd")
    shade = s.picture("dim", dim())
    s.add(sprite("shade", shade, (480, 320), scale=[10, 10], opacity=0),
          sprite("privacyBtn", s.picture("privacyBtn", privacy_button()), (886, 38)),
          node("modal", (480, 320), [
              sprite("card", s.picture("panel", panel()), (480, 320)),
              sprite("notice", s.picture("notice", K.paragraph(NOTICE, 21, 580)), (480, 346)),
              sprite("link", s.picture("link", link_line()), (474, 226)),
              sprite("btnOk", s.picture("btnOk", K.pill(170, 68, L.MINT_DEEP, "OK", 32)),
                     (OK[0], AWAY)),
              sprite("cross", s.picture("cross", K.close_cross(64)), (CROSS[0], AWAY)),
          ], size=[960, 640], anchor=[0.5, 0.5], scale=0, opacity=0),
          sprite("ad", s.picture("ad", promo_card("More stories soon!", L.LILAC)), (480, 320),
                 children=[sprite("cross", s.picture("cross", K.close_cross(64)), (400, 290))],
                 visible=False, opacity=0),
          sprite("newImg", s.picture("newImg", promo_card("New in Heartmend", L.PEACH)),
                 (480, 320),
                 children=[sprite("newAppImages", s.picture("newApp", K.heart_picture(60)),
                                  (210, 150))],
                 visible=False, opacity=0))
    come = s.animation("policyInComing", 24)
    come.keys("modal", "scale", [(0, [0, 0], "backOut"), (24, [1, 1])])
    come.keys("modal", "opacity", [(0, 0, "sineOut"), (12, 255), (24, 255)])
    come.keys("shade", "opacity", [(0, 0), (24, 150)])
    key_modal(come, 0, False)
    key_modal(come, 1, True)
    key_modal(come, 24, True)
    go = s.animation("policyOutGoing", 24)
    go.keys("modal", "scale", [(0, [1, 1], "backIn"), (22, [0, 0]), (24, [0, 0])])
    go.keys("modal", "opacity", [(0, 255), (10, 255, "sineIn"), (22, 0), (24, 0)])
    go.keys("shade", "opacity", [(0, 150), (24, 0)])
    key_modal(go, 0, True)
    key_modal(go, 23, True)
    key_modal(go, 24, False)
    s.write()


def exit_dialog(build):
    s = Screen(build, "exitMenu.csb", "exitMenu")
    s.add(sprite("dim", s.picture("dim", dim()), (480, 320), scale=[10, 10], opacity=0),
          node("text", TEXT_CLOSED, [
              sprite("board", s.picture("board", K.card(520, 280, L.CREAM, L.PINK)), (480, 326)),
              sprite("icon", s.picture("heart", mended_heart()), (480, 476)),
              # shown 80 higher: the game lifts it when it builds the dialog
              sprite("Sprite_1", s.picture("question", K.label("Leave Heartmend?", 40)),
                     (480, 300)),
              sprite("yes", s.picture("yes", K.pill(170, 72, L.MINT_DEEP, "Yes", 32)),
                     (385, 258)),
              sprite("no", s.picture("no", K.pill(170, 72, L.ROSE, "No", 32)), (575, 258)),
          ], size=[960, 640], anchor=[0.5, 0.5], opacity=0))
    come = s.animation("exitIn", 24)
    come.keys("text", "position", [(0, list(TEXT_CLOSED)), (1, list(TEXT_OPEN)),
                                   (24, list(TEXT_OPEN))])
    come.keys("text", "scale", [(0, [1, 1]), (1, [0.3, 0.3], "backOut"), (24, [1, 1])])
    come.keys("text", "opacity", [(0, 0), (1, 0, "sineOut"), (14, 255), (24, 255)])
    come.keys("dim", "opacity", [(0, 0), (24, 150)])
    go = s.animation("exitOut", 24)
    go.keys("text", "position", [(0, list(TEXT_OPEN)), (23, list(TEXT_OPEN)),
                                 (24, list(TEXT_CLOSED))])
    go.keys("text", "scale", [(0, [1, 1], "backIn"), (22, [0.2, 0.2]), (23, [0.2, 0.2]),
                              (24, [1, 1])])
    go.keys("text", "opacity", [(0, 255), (8, 255, "sineIn"), (22, 0), (24, 0)])
    go.keys("dim", "opacity", [(0, 150), (24, 0)])
    s.write()


POLICY = [
    ("What stays on your device",
     ["Heartmend keeps its settings (sound on or off, the story you played last) in a small "
      "file on this device only. Nothing of it is sent anywhere.",
      "A photo of your look is kept only when you press Save: it goes to your pictures folder "
      "(in a browser, to your downloads). The game never sends photos anywhere."]),
    ("Advertising",
     ["On a phone, Heartmend shows a banner, full-screen ads and optional videos from our "
      "advertising partners. They may use your device's advertising ID to choose and measure "
      "ads. You can reset that ID, or ask for ads that are not personalised, in your device's "
      "settings.",
      "On a computer and in a browser there are no real ads: the game shows marked samples "
      "in their place, and nothing is sent to any advertising partner."]),
    ("What we do not collect",
     ["We ask for no account, no name, no e-mail address and no location, and we collect no "
      "personal information."]),
    ("Links",
     ["The more-games button opens the store's own page, and this policy opens in your "
      "browser. Those pages have their own rules."]),
    ("Changes",
     ["If this policy changes, the new one ships with the next version of the game."]),
]


def policy_page():
    """The full privacy policy the panel's link opens: one self-contained page, shipped with
    the game and put on its web site as it is."""
    from html import escape
    parts = []
    for title, paragraphs in POLICY:
        parts.append("<h2>%s</h2>" % escape(title))
        parts.extend("<p>%s</p>" % escape(p) for p in paragraphs)
    body = "\n".join(parts)
    return """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Heartmend - Privacy policy</title>
<style>
body { margin: 0; background: #fff6ee; color: #3b2238; font: 17px/1.55 sans-serif; }
main { max-width: 40em; margin: 0 auto; padding: 1.5em 1.2em 3em; }
h1 { color: #c2457a; font-size: 1.7em; margin: 0.4em 0; }
h2 { color: #3f7f6e; font-size: 1.15em; margin: 1.4em 0 0.3em; }
p { margin: 0.4em 0; }
</style>
</head>
<body>
<main>
<h1>Heartmend privacy policy</h1>
%s
</main>
</body>
</html>
""" % body


def make(build):
    privacy(build)
    build.text("misc/privacy.html", policy_page(), "page")
    exit_dialog(build)
