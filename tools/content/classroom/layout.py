"""Places in the classroom (scene space: 960 x 640, y up) that several files must agree on.
Every panel's root fills the room at (0, 0), so panel space is scene space, as the game's hit
tests expect: the touch point in the layer's space is compared with boxes in the panel's."""

FLOOR_Y = 150                  # where the back wall meets the floor

GIRL_AT, GIRL_SCALE = (300, 58), 0.7
SAM_AT, SAM_SCALE = (530, 58), 0.72          # the second boy ("Boy1"), who stays
TEASER_AT, TEASER_SCALE = (750, 58), 0.72    # the first boy ("Boy"), who throws the ball
TEASER_GONE = (1110, 58)                     # where "BoyOutFrom" walks him to

BALL_ON_FLOOR = (372, 64)                    # "bukka", where the thrown ball comes to rest

# the task button column
BUTTON_X = 68.4
BUTTON_YS = (526.73, 430.73, 334.73, 238.73, 142.73)
BUTTON_OFF_X = -80

# the panels' board, deep enough below for the paint pot and the brush at rest on it
BOARD_AT = (480, 324)
BOARD_SIZE = (640, 502)

# the gift box on its panel, and where the wrapped box slides to: Sam's feet
GIFT_BOX_AT = (430, 250)
GIFT_TO = (SAM_AT[0] + 78, 64)


def head_top(at, scale):
    return (at[0], at[1] + 480 * scale)
