"""Places in the hotel dining room (scene space: 960 x 640, y up) that several files share.
Both panels fill the room at (0, 0), so panel space is room space: a part the game drops at
the touch point, or flies home, is where the finger is."""

FLOOR_Y = 150                  # where the back wall meets the floor

GIRL_AT, GIRL_SCALE = (292, 52), 0.7
BOY_AT, BOY_SCALE = (668, 52), 0.72
SIGNER_AT, SIGNER_SCALE = (872, 74), 0.6
# where the couple lean in for the kiss
GIRL_KISS, BOY_KISS = (404, 52), (560, 52)

# the dining table between them; the cloth and the candles sit on its top
TABLE_AT = (480, 92)
TABLE_SIZE = (330, 168)
TABLE_TOP = 160
CLOTH_AT = (480, TABLE_TOP - 12)
# far enough apart that the cleaning tool over one does not touch the other
DUST_SPOTS = ((392, TABLE_TOP + 2), (568, TABLE_TOP - 2))
CANDLES_AT = (480, TABLE_TOP + 44)

# the swinging lamp hangs from the ceiling over the table
LAMP_AT = (480, 640)

# the task button column
BUTTON_X = 68.4
BUTTON_YS = (526.73, 430.73, 334.73, 238.73, 142.73)
BUTTON_OFF_X = -80
CLEANER_REST = 0.46            # the cleaning tool rests on its disc at this scale

# The panels and the cloth grid keep between the task buttons on the left and the home and
# sound buttons at the top right (their left edge is at x 814).
PANEL_X = 485

# the cloth grid: in from above with "GridCome", back up with "GridOut"
GRID_ON = (PANEL_X, 430)
GRID_OFF = (PANEL_X, 900)
GRID_SIZE = (520, 330)
DONE_AT = (PANEL_X, 232)

# the panels' board, tall enough to hold the guitar with room under it
BOARD_AT = (PANEL_X, 338)
BOARD_SIZE = (640, 504)

# the heart stream of the end rises between the couple's faces
HEARTS_AT = (482, 330)
