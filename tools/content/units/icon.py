"""The game's icon, in the sizes desktops and browsers ask for, and its desktop entry: what an
installed game shows in a menu, a dock or a home screen (misc/icon/, misc/heartmend.desktop)."""

from .. import look as L
from ..look import Svg

SIZES = (16, 24, 32, 48, 64, 128, 192, 256, 512)

DESKTOP_ENTRY = """[Desktop Entry]
Type=Application
Name=Heartmend
GenericName=Story game
Comment=Help a heart-broken girl get her smile back: dress-up, spa, make-up and a happy end
Exec=heartmend
Icon=heartmend
Terminal=false
Categories=Game;KidsGame;
Keywords=story;dress-up;make-up;spa;
StartupNotify=true
"""


def icon(size):
    """A mended heart on a pink tile: a plaster across it and a twinkle. Small sizes leave out
    what would blur into the heart."""
    svg = Svg(size, size, (0, 0, 100, 100))
    svg.define(L.linear_gradient("tile", [(0, L.PINK_LIGHT), (1, L.PINK)]))
    svg.add(L.rect(2, 2, 96, 96, 22, "url(#tile)", L.OUTLINE if size >= 32 else None,
                   3 if size >= 32 else None),
            L.heart(50, 54, 70, L.ROSE, L.OUTLINE, 4 if size >= 32 else 5, shine=size >= 32))
    if size >= 24:
        # The plaster: a rounded strip turned across the heart, with its pad.
        svg.add(L.group(L.rect(26, 47, 48, 14, 7, L.PEACH_LIGHT, L.OUTLINE, 2.5)
                        + L.rect(43, 49, 14, 10, 3, L.PEACH, None),
                        transform="rotate(-28 50 54)"))
    if size >= 48:
        svg.add(L.sparkle(80, 20, 10, L.WHITE, L.OUTLINE, 1.5),
                L.sparkle(18, 80, 6, L.WHITE, L.OUTLINE, 1.2))
    return svg


def make(build):
    for size in SIZES:
        build.picture("misc/icon/heartmend-%d.png" % size, icon(size))
    build.text("misc/heartmend.desktop", DESKTOP_ENTRY)
