"""Places in the breakup room (scene space: 960 x 640, y up) that several files must agree on.
Every panel's root fills the room at (0, 0), so panel space is scene space: an item the game
drops at the touch point, or flies home, is where the player's finger is."""

FLOOR_Y = 150                  # where the back wall meets the floor

GIRL_AT, GIRL_SCALE = (290, 58), 0.7
BOY_AT, BOY_SCALE = (492, 58), 0.72
GUEST_AT, GUEST_SCALE = (694, 66), 0.68

# the washroom door on the back wall (centre x, bottom y, width, height)
DOOR = (178, FLOOR_Y, 124, 282)
DOORWAY_AT, DOORWAY_SCALE = (178, FLOOR_Y + 6), 0.55

# the girl again ("Girl1"), coming back out of the washroom to her place
SECOND_FROM, SECOND_AT, SECOND_SCALE = DOORWAY_AT, GIRL_AT, GIRL_SCALE

# the café table in front of the couple; its top is at TABLE_TOP
TABLE_AT = (392, 96)
TABLE_SIZE = (240, 170)
TABLE_TOP = 166
BOTTLE_SPOTS = ((408, TABLE_TOP), (436, TABLE_TOP))   # bottoms of the two filled bottles
BOTTLE_SCALE_ON_TABLE = 0.42
# on the table's left half, clear of the bottles and of its edge
CARD_ON_TABLE = (344, TABLE_TOP + 10)

# the task button column
BUTTON_X = 68.4
BUTTON_YS = (526.73, 430.73, 334.73, 238.73, 142.73)   # btn0 .. btn4; btn3 rests at (68.4, 238.73)
BUTTON_OFF_X = -80

# the panels' board
BOARD_AT = (560, 350)
BOARD_SIZE = (660, 480)


# Where the tub sits in her raised left hand while she eats (the hand is at (-117, 236) up
# in body space with the eating pose's arm turned 18 and 70 degrees); "girlEating" puts
# the dropped tub here.
POPCORN_HELD = (round(GIRL_AT[0] - 117 * GIRL_SCALE, 2), round(GIRL_AT[1] + 236 * GIRL_SCALE + 37, 2))


def mouth(at=GIRL_AT, scale=GIRL_SCALE):
    """Where a character's mouth is in the room (body space mouth at 334 up)."""
    return (at[0], at[1] + 334 * scale)


def head_top(at, scale):
    return (at[0], at[1] + 480 * scale)
