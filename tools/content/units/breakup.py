"""The breakup scene: its sounds, the back wall and the cast's copies, the four task panels
and "BreakUp.csb" that holds them all (see content/breakup/)."""

from ..breakup import cast, panels, pictures as P, room, sounds


def make(build):
    sounds.make(build)
    folder = "scenes/BreakUp/"
    back = {}
    for name, svg in (("wall", P.wall()), ("door", P.door(False)), ("doorOpen", P.door(True)),
                      ("sign", P.door_sign())):
        back[name] = build.picture(folder + "back_" + name + ".png", svg)[len("scenes/"):]
    cast.make(build, back)
    panels.make(build)
    room.make(build)
