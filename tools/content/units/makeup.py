"""The make-up scene: its sounds, the make-up and hair pictures, "MakeUpGirl.csb", the bar
"MakeUpButtonBg.csb" and "MakeUp.csb" that holds them (see content/makeup/)."""

from ..makeup import bar, face, girl, hair, room, sounds

FOLDER = "scenes/MakeUp/"


def _pictures(build):
    """Every picture the game names: five categories of twelve with thumbnails, and each
    style in her own brown and in the six dye colours, with the swatches of both grids."""
    firsts = []
    for c in range(5):
        for i in range(12):
            n = i + 1
            rel = build.picture("%sApplieditem%d/%d.png" % (FOLDER, c + 1, n),
                                face.part(c, i).svg(girl.LOOK))
            build.picture("%sApplieditem%d/Small/%d.png" % (FOLDER, c + 1, n),
                          face.thumbnail(c, i, girl.LOOK))
            if i == 0:
                firsts.append(rel[len("scenes/"):])
    own = build.picture(FOLDER + "lipsNatural.png",
                        face.F.Part(face.LIPS_BOX, face.natural_lips).svg(girl.LOOK))
    firsts.append(own[len("scenes/"):])
    styles = []
    for j, style in enumerate(hair.STYLES):
        rel = build.picture("%shairStyle/%d.png" % (FOLDER, j + 1),
                            hair.part(style, girl.LOOK.hair).svg(girl.LOOK))
        if j == 0:
            firsts.append(rel[len("scenes/"):])
        styles.append(build.picture("%sstyleSwatch/%d.png" % (FOLDER, j + 1),
                                    hair.swatch(girl.LOOK, style, girl.LOOK.hair))[len("scenes/"):])
        for k, colour in enumerate(hair.COLOURS):
            build.picture("%sHairColourApply/%d/%d.png" % (FOLDER, j + 1, k + 1),
                          hair.part(style, colour).svg(girl.LOOK))
            build.picture("scenes/HairColorGrid/%d/%d.png" % (j + 1, k + 1),
                          hair.swatch(girl.LOOK, style, colour, colour))
    colours = ["HairColorGrid/1/%d.png" % (k + 1) for k in range(6)]
    return firsts, styles, colours


def make(build):
    sounds.make(build)
    firsts, styles, colours = _pictures(build)
    girl.make(build, firsts)
    bar.make(build, styles, colours)
    room.make(build)
