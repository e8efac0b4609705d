""""MakeUpButtonBg.csb": the make-up bar and the hair bar, laid out in room space.

Make-up phase: the column of five category buttons ("btn0" to "btn4") slides in from the left
("GridCome") and bobs ("ButtonAni"); the item "grid" waits off the right edge, where the game
slides it in and out (the timeline never moves it). Hair phase: "RemoveButton" sends the column
away and brings the style button ("stylebtn0"); "StyelGridCome" swaps it for the style grid,
"StyleGridOut" swaps that for the colour grid, "ColourGridOut" sends the colour grid away and
brings the dye brush ("stylebtn1"), which "StylebtnAni1" hints and "StylebtnEmpty1" lifts into
the hand. The dye brush's position belongs to the game once it is in."""

from .. import story as ST
from ..screen import node, pop_out, pulse, slide, sprite
from . import layout as Y
from . import pictures as P

FILE = "MakeUpButtonBg.csb"


def _grid(s, name, size, at, children):
    w, h = size
    return node(name, at, [sprite("panel", s.picture(name + "Panel", P.grid_panel(size)),
                                  (w / 2.0, h / 2.0 - 4))] + children,
                size=list(size), anchor=[0.5, 0.5])


def _item_grid(s):
    w, h = Y.GRID_SIZE
    return _grid(s, "grid", Y.GRID_SIZE, Y.GRID_OUT, [
        sprite("gridbtn2", s.picture("arrowUp", P.arrow(True)), (w / 2.0 + 6, h - 28), z=3),
        sprite("gridbtn1", s.picture("arrowDown", P.arrow(False)), (w / 2.0 + 6, 24), z=3)])


def _hair_grid(s, name, pictures):
    """Six swatches, three a page ("style0".."style2" shown, "style3".."style5" hidden), and
    the page buttons: "gridbtn1" shows the first page, "gridbtn2" the second."""
    w, h = Y.HAIR_GRID_SIZE
    kids = [sprite("style%d" % i, pictures[i], (w / 2.0, Y.SWATCH_YS[i % 3]), visible=i < 3)
            for i in range(6)]
    kids += [sprite("gridbtn1", s.picture("arrowUp", P.arrow(True)), (w / 2.0, h - 30), z=3),
             sprite("gridbtn2", s.picture("arrowDown", P.arrow(False)), (w / 2.0, 30), z=3)]
    return _grid(s, name, Y.HAIR_GRID_SIZE, Y.HAIR_GRID_OUT, kids)


def build_tree(s, style_swatches, colour_swatches):
    bar_y = Y.BAR_AT[1]
    s.add(sprite("barBack", s.picture("barBack", P.bar_back()), (Y.BUTTON_OFF_X, bar_y)),
          *[sprite("btn%d" % i, s.picture("btn%d" % i, P.category_button(i)),
                   (Y.BUTTON_OFF_X, y)) for i, y in enumerate(Y.BUTTON_YS)],
          _item_grid(s),
          _hair_grid(s, "StyleGrid", style_swatches),
          _hair_grid(s, "colourGrid", colour_swatches),
          sprite("stylebtn0", s.picture("stylebtn0", P.style_button()),
                 (Y.STYLE_BUTTON_AT[0], Y.OFF_BELOW)),
          sprite("stylebtn1Disc", s.picture("stylebtn1Disc", P.dye_disc()),
                 (Y.DYE_AT[0], Y.OFF_BELOW)),
          sprite("stylebtn1", s.picture("stylebtn1", P.dye_brush()), (Y.DYE_AT[0], Y.OFF_BELOW)),
          node("dummyhair", Y.HAIR[0], size=list(Y.HAIR[1]), anchor=[0.5, 0.5]))


# --- animations ---------------------------------------------------------------------------

def _column(anim, come, stagger, length):
    """The bar and its buttons slide in (or out), one after another."""
    y = Y.BAR_AT[1]
    off, on = [Y.BUTTON_OFF_X, y], [Y.BUTTON_X, y]
    frm, to = (off, on) if come else (on, off)
    anim.keys("barBack", "position", [(0, frm, "backOut" if come else "backIn"), (length, to),
                                      (anim.length, to)])
    for i, by in enumerate(Y.BUTTON_YS):
        f0, f1 = ([Y.BUTTON_OFF_X, by], [Y.BUTTON_X, by]) if come else ([Y.BUTTON_X, by],
                                                                       [Y.BUTTON_OFF_X, by])
        start = 6 + i * stagger
        anim.keys("btn%d" % i, "position", [(0, f0), (start, f0, "backOut" if come else "backIn"),
                                            (start + length, f1), (anim.length, f1)])


def animations(s):
    come = s.animation("GridCome", 100)
    _column(come, True, 10, 40)
    bob = s.animation("ButtonAni", 120)
    for i in range(5):
        # each button swells in turn, so the eye runs down the column
        path = "btn%d" % i
        at = i * 18
        bob.keys(path, "scale", [(0, [1, 1]), (at, [1, 1], "sineInOut"),
                                 (at + 12, [1.12, 1.12], "sineInOut"), (at + 24, [1, 1]),
                                 (120, [1, 1])])

    remove = s.animation("RemoveButton", 120)
    _column(remove, False, 6, 30)
    for i in range(5):
        remove.hold("btn%d" % i, "scale", [1, 1])
    slide(remove, "stylebtn0", (Y.STYLE_BUTTON_AT[0], Y.OFF_BELOW), Y.STYLE_BUTTON_AT, 70, 30)
    remove.key("stylebtn0", "position", 120, list(Y.STYLE_BUTTON_AT))

    pulse(s.animation("StylebtnAni0", 60), "stylebtn0", 1.0, 0.14, 60)

    grid_come = s.animation("StyelGridCome", 50)
    pop_out(grid_come, "stylebtn0", 1.0, 0, 16)
    slide(grid_come, "StyleGrid", Y.HAIR_GRID_OUT, Y.HAIR_GRID_IN, 10, 34)

    style_out = s.animation("StyleGridOut", 80)
    slide(style_out, "StyleGrid", Y.HAIR_GRID_IN, Y.HAIR_GRID_OUT, 0, 26, "backIn")
    slide(style_out, "colourGrid", Y.HAIR_GRID_OUT, Y.HAIR_GRID_IN, 36, 34)
    style_out.key("colourGrid", "position", 80, list(Y.HAIR_GRID_IN))

    colour_out = s.animation("ColourGridOut", 80)
    slide(colour_out, "colourGrid", Y.HAIR_GRID_IN, Y.HAIR_GRID_OUT, 0, 26, "backIn")
    for path in ("stylebtn1Disc", "stylebtn1"):
        slide(colour_out, path, (Y.DYE_AT[0], Y.OFF_BELOW), Y.DYE_AT, 34, 30)
        colour_out.key(path, "position", 80, list(Y.DYE_AT))

    pulse(s.animation("StylebtnAni1", 60), "stylebtn1", 1.0, 0.14, 60)
    lift = s.animation("StylebtnEmpty1", 10)
    lift.keys("stylebtn1", "scale", [(0, [1, 1], "sineOut"), (4, [1.15, 1.15], "sineIn"),
                                     (10, [1, 1])])


def make(build, style_swatches, colour_swatches):
    s = ST.screen(build, FILE, "MakeUp", "MakeUpButtonBg")
    build_tree(s, style_swatches, colour_swatches)
    animations(s)
    return ST.finish(s)
