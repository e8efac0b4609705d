"""Places in the spa room (scene space: 960 x 640, y up) that several files must agree on.
The popup's root fills the room at (0, 0), so popup space is scene space too."""

FLOOR_Y = 120                  # where the back wall meets the floor

# the girl stands behind the basin counter, close, so that her face is big
GIRL_AT, GIRL_SCALE = (600, -78), 1.25

# the tools: four on the left shelf, four on the right, in task order
TOOL_XS = (176, 852)
TOOL_YS = (520, 400, 280, 160)
TOOL_OFF = 0                   # the tools never leave the room


def tool_at(i):
    return (TOOL_XS[i // 4], TOOL_YS[i % 4])


def body(x, y):
    """Room position of a point of the girl's body space (SVG y down, origin at her feet)."""
    return (GIRL_AT[0] + x * GIRL_SCALE, GIRL_AT[1] - y * GIRL_SCALE)


FACE = body(0, -374)           # the face's centre
EYES = body(0, -372)
EYE_DX = 27 * GIRL_SCALE

# the areas the tools are brought to: (centre, size)
TARGETS = (
    (body(0, -350), (150, 64)),     # dummy0: the tear-stained cheeks (the towel)
    (FACE, (160, 170)),             # dummy1: the whole face (the mask, the steamer)
    # dummy2: the dropper's, a band above the eyes: the dropper (held by its middle, 130
    # tall) meets it as its tip comes up to her eyes, just under where it then drips from
    ((EYES[0], EYES[1] + 132), (130, 30)),
    (body(0, -330), (150, 70)),     # dummy3: the pimples (the remover)
    (body(0, -352), (140, 40)),     # dummy4: under the eyes (the cream)
    (body(0, -450), (280, 100)),    # dummy5: the hair (the comb)
)

# where the working tools go
SHOWER_OVER = body(52, -540)
STEAMER_BESIDE = body(150, -360)

# the popup card with the boy
CARD_AT = (480, 330)
CARD_SIZE = (360, 430)
BOY_AT, BOY_SCALE = (480, 132), 0.68
