"""Places in the make-up room (scene space: 960 x 640, y up) that several files and the game
agree on. "MakeUp.csb" and its "ButtonBg" both fill the room at the origin, so their spaces are
the layer's space: the tools and the dye button the game moves are where the finger is."""

# the girl in close-up: her head at the middle of the room, the vanity hiding her legs
GIRL_AT, GIRL_SCALE = (480, -190), 1.5


def on_girl(point):
    """Body-space `point` (y down, origin between the feet) in the room."""
    return (GIRL_AT[0] + point[0] * GIRL_SCALE, GIRL_AT[1] - point[1] * GIRL_SCALE)


# the tools rest on the shelf left of the girl; the game puts them back at these points
BRUSH_AT = (208.14, 368.13)
LIPSTICK_AT = (196.46, 413.13)
DYE_AT = (515.92, 67.55)
STYLE_BUTTON_AT = (404, 67.55)
DONE_AT = (872, 74)
OFF_BELOW = -90

# where each tool must touch (centre, size), over the girl's cheeks, lips and hair
CHEEKS = (on_girl((0, -344)), (190, 56))
LIPS = (on_girl((0, -334)), (60, 34))
HAIR = (on_girl((0, -462)), (250, 110))

# the category buttons, a column on the left that slides in
BUTTON_X, BUTTON_OFF_X = 72, -90
BUTTON_YS = (484, 389, 294, 199, 104)
BAR_AT = (BUTTON_X, 294)

# the item grid: a panel on the right, narrow enough to be wholly off screen when put away;
# the game slides it between these x (y 336.21)
GRID_SIZE = (168, 500)
GRID_OUT = (1041.83, 336.21)
GRID_IN = (883.83, 336.21)
SLOTS = ((97.93, 395.9), (65.96, 305.39), (68.42, 202.63), (97.87, 105.11))

# the hair grids: three swatches a page, sliding in from the right
HAIR_GRID_SIZE = (170, 440)
HAIR_GRID_OUT = (1100, 330)
HAIR_GRID_IN = (868, 330)
SWATCH_YS = (318, 208, 98)
