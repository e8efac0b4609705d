"""The spa scene: its sounds, the girl and the boy, the popup and "spa.csb" that holds them
(see content/spa/)."""

from ..spa import cast, room, sounds


def make(build):
    sounds.make(build)
    cast.make(build)
    room.popup(build)
    room.make(build)
