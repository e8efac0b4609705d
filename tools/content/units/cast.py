"""The cast's own scene files: one per character, as every screen's copy starts out."""

from .. import characters as C


def make(build):
    C.Character(build, C.GIRL, "Girl").write("Armatures/Girl.csb")
    C.Character(build, C.SECOND_GIRL, "Girl1").write("Armatures/SecondGirl.csb")
    C.Character(build, C.GUEST, "guestGirl").write("Armatures/GuestGirl.csb")
    C.Character(build, C.BOY, "Boy", face_bone="faceBone").write("Armatures/Boy.csb")
    C.Character(build, C.SECOND_BOY, "Boy1", face_bone="faceBone").write("Armatures/SecondBoy.csb")
    C.musician(build).write("Armatures/Musician.csb")
