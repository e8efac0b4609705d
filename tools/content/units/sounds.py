"""Sounds the frame and several screens share: the button click, the menu music, the greeting,
the story-start jingle and the reward sounds."""

from .. import audio as A

# 8 bars in C major (I vi IV V twice), 4 beats a bar; (note, beats), None is a rest.
MELODY = [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1),
          ("A5", 1.5), ("G5", 0.5), ("E5", 2),
          ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1),
          ("G5", 1.5), ("F5", 0.5), ("D5", 2),
          ("E5", 1), ("G5", 1), ("C6", 1), ("E6", 1),
          ("D6", 1.5), ("C6", 0.5), ("A5", 2),
          ("F5", 1), ("A5", 1), ("G5", 1), ("F5", 1),
          ("E5", 1), ("D5", 1), ("B4", 1), (None, 1)]
BASS = [("C3", 2), ("G3", 2), ("A2", 2), ("E3", 2), ("F2", 2), ("C3", 2), ("G2", 2), ("D3", 2)] * 2
PAD = [("C4+E4+G4", 4), ("A3+C4+E4", 4), ("F3+A3+C4", 4), ("G3+B3+D4", 4)] * 2
# a soft off-beat shimmer: the chord's top notes an octave up, on beats 2 and 4
SHIMMER = [(None, 1), ("G5+C6", 1), (None, 1), ("E5+G5", 1),
           (None, 1), ("C5+E5", 1), (None, 1), ("A4+E5", 1),
           (None, 1), ("C5+F5", 1), (None, 1), ("A4+C5", 1),
           (None, 1), ("B4+D5", 1), (None, 1), ("G4+D5", 1)] * 2

PICKED = ("Lovely!", "So pretty!", "Beautiful!", "I love it!", "Gorgeous!")

MENU_TUNE = A.tune([(MELODY, "pluck", 0.55, 0.9),
                    (BASS, "triangle", 0.35, 1.2),
                    (PAD, "sine", 0.22, 1.5),
                    (SHIMMER, "sine", 0.07, 0.4)], bpm=92)


def make(build):
    build.sound("sounds/selection.mp3", A.click())
    build.sound("sounds/bg.mp3", MENU_TUNE)
    build.sound("sounds/welcome.mp3", A.voice("Welcome to Heartmend!", A.NARRATOR))
    build.sound("sounds/startSP.mp3", A.chime(("G4", "C5", "E5", "G5"), 0.1, 1.0))
    # sparkles falling: the twinkle run downwards, slower, so it reads as a cascade
    build.sound("sounds/when-sparkles-drop.mp3", A.sparkle(
        ("G7", "E7", "C7", "A6", "G6", "E6", "C6", "G5"), 0.085))
    # the fanfare, with the girl's cheer over it
    build.sound("sounds/congratulation.mp3", A.layered(
        A.chime(("C5", "E5", "G5", "C6", "E6"), 0.11, 1.3), A.sparkle(("C7", "E7", "G7")),
        A.voice("Congratulations!", A.GIRL), delays=[0, 0.45, 0.35]))
    build.sound("sounds/drag-piece.mp3", A.pop())
    # a chapter is over: a bright rising call towards the next button
    build.sound("sounds/chapter-done.mp3", A.layered(
        A.chime(("E5", "G5", "C6", "E6"), 0.09, 0.8), A.sparkle(("C7", "G7")), delays=[0, 0.3]))
    # something set down on a table or shelf: a soft wooden knock and a pop
    build.sound("sounds/put-books.mp3", A.layered(A.click(0.55, -2), A.pop(180, 420, -4),
                                                  delays=[0, 0.02]))
    # the girl delighted by what she picked
    for i, line in enumerate(PICKED):
        build.sound("sounds/DressUpExp/%d.mp3" % i, A.voice(line, A.GIRL))
