"""The dress-up scene: the wardrobe's pictures, the girl, her room with the category bar and
the grid, the phone call and the sounds (see content/dressup/)."""

from ..dressup import clothes, girl, popup, room, sounds, wardrobe


def make(build):
    sounds.make(build)
    wardrobe.make(build)
    girl.make(build)
    icons = [wardrobe.drawing(clothes.CATEGORIES[c](0), 16, 16, 68) for c in range(5)]
    room.make(build, icons)
    popup.make(build)
