"""The game's icon, in the sizes desktops ask for, and its desktop entry: what an installed game
shows in a menu or a dock (misc/icon/, misc/heartmend.desktop). The browser's home-screen icons
(units/web.py) draw the same mended heart."""

from .. import look as L
from ..look import Svg
from . import splash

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
    """The splash's mended heart on a pink tile, with a twinkle. The smallest sizes leave out what
    would blur into the heart."""
    svg = Svg(size, size, (0, 0, 100, 100))
    svg.define(L.linear_gradient("tile", [(0, L.PINK_LIGHT), (1, L.PINK)]))
    svg.add(L.rect(2, 2, 96, 96, 22, "url(#tile)", L.OUTLINE if size >= 32 else None,
                   3 if size >= 32 else None))
    svg.add(splash._mended_heart(50, 54, 70) if size >= 24 else L.heart(50, 54, 70, L.ROSE, L.OUTLINE, 5,
                                                                       shine=False))
    if size >= 48:
        svg.add(L.sparkle(80, 20, 10, L.WHITE, L.OUTLINE, 1.5),
                L.sparkle(18, 80, 6, L.WHITE, L.OUTLINE, 1.2))
    return svg


def make(build):
    for size in SIZES:
        build.picture("misc/icon/heartmend-%d.png" % size, icon(size))
    build.text("misc/heartmend.desktop", DESKTOP_ENTRY)
