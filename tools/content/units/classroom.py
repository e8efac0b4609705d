"""The classroom scene: its sounds, the back wall and the cast, the five task panels, the heart
colours and "classRoom.csb" that holds them all (see content/classroom/)."""

from ..classroom import cast, panels, room, sounds


def make(build):
    sounds.make(build)
    cast.make(build)
    panels.make(build)
    room.make(build)
