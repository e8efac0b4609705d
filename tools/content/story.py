"""What every story scene's content shares, so that a scene's generator is only its art, its
layout and its animation keys (see docs/story.md):

- screens and characters whose first animation is their rest pose, checked when written;
- the task-button column: its glow, its coming and going, its hint and done animations;
- task panels: the board, pieces with their slots, outlines and templates, and their
  hint / settle / drop animations; the check that no piece rests on a target;
- dialogue bubbles that grow out of the speaker, and lip flaps;
- walk cycles;
- the face parts the cast's expressions are made of.

Sounds are mixed with `audio.noise` and `audio.mix`.
"""

from . import characters as C
from . import figure as F
from . import look as L
from . import rest as R
from . import scene as S
from .cards import card_shape
from .look import Svg
from .screen import Screen, bubble, pulse, sprite

DESIGN_W, DESIGN_H = S.DESIGN


# --- rest poses ---------------------------------------------------------------------------

def _check(file, timeline, tree, build):
    problems = R.mismatches(timeline, tree, build)
    if problems:
        raise ValueError("%s: first keys differ from the tree:\n  %s" % (file,
                                                                         "\n  ".join(problems)))


def screen(build, file, folder, name=None, tree=None):
    """A `Screen` whose first animation, "Rest", will hold every track at the tree's value
    (see `finish`). `tree` replaces the default root (a room centred as the game places it)."""
    s = Screen(build, file, folder, name)
    if tree is not None:
        s.tree = tree
    s.rest = s.animation("Rest", 1)
    return s


def room_root(name):
    """A room's root as the game places it: centred on the design area."""
    return S.node(name, (DESIGN_W // 2, DESIGN_H // 2), size=[DESIGN_W, DESIGN_H],
                  anchor=[0.5, 0.5])


def finish(s):
    """Fills the rest pose, checks that frame 0 shows the tree as written, writes the file."""
    R.fill(s.rest, s.timeline, s.tree, s.build)
    _check(s.file, s.timeline, s.tree, s.build)
    return s.write()


# --- characters ---------------------------------------------------------------------------

EYES = F.EYES_Y
DX = F.EYE_DX


def _skin_over_eyes(k):
    # wide enough to hide the open eye's outline, lashes and their soft edge
    return "".join(L.ellipse(x, EYES - 3, 23, 24, k.skin, None) for x in (-DX, DX))


def _lids(k):
    out = _skin_over_eyes(k)
    for x in (-DX, DX):
        out += L.path("M%s %s Q%s %s %s %s" % (x - 15, EYES - 2, x, EYES + 8, x + 15, EYES - 2),
                      None, L.OUTLINE, 4)
    return [], out


def _happy_eyes(k):
    out = _skin_over_eyes(k)
    for x in (-DX, DX):
        out += L.path("M%s %s Q%s %s %s %s" % (x - 14, EYES + 4, x, EYES - 14, x + 14, EYES + 4),
                      None, L.OUTLINE, 4.5)
    return [], out


def _smile(k):
    return [], (L.path("M-15 -340 Q0 -316 15 -340 Q0 -334 -15 -340 Z", L.ROSE_DEEP, L.OUTLINE,
                       2.8)
                + L.path("M-8 -326 Q0 -322 8 -326 Q0 -330 -8 -326 Z", L.PINK, None))


def _mouth_o(k):
    return [], (L.ellipse(0, -331, 12, 11, L.ROSE_DEEP, L.OUTLINE, 3)
                + L.ellipse(0, -326, 6, 4, L.PINK, None))


def _chew(k):
    return [], (L.ellipse(0, -333, 15, 9, k.skin, None)
                + L.path("M-11 -334 q5.5 -5 11 0 q5.5 5 11 0", None, L.OUTLINE, 3)
                + L.circle(-30, -338, 9, L.CHEEK, None, opacity=0.8)
                + L.circle(30, -338, 9, L.CHEEK, None, opacity=0.8))


def _frown(k):
    return [], (L.ellipse(0, -332, 15, 9, k.skin, None)
                + L.path("M-11 -327 Q0 -340 11 -327", None, L.OUTLINE, 3.2))


def _sad_brows(k):
    return [], (L.path("M-42 -400 Q-30 -404 -14 -414", None, k.brows, 4)
                + L.path("M14 -414 Q30 -404 42 -400", None, k.brows, 4))


def _tear(x):
    def draw(k):
        return [], (L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            x, -362, x + 8, -348, x, -342, x - 8, -348, x, -362), L.SKY, L.OUTLINE, 2.5)
            + L.circle(x - 2, -349, 2, L.WHITE, None))
    return draw


FACE_BOX = (-52, -400, 52, -346)
MOUTH_BOX = (-20, -346, 20, -316)
# Expression parts drawn in each character's own look (body space: SVG y down, origin
# between the feet).
FACE_PARTS = {
    "lids": F.Part(FACE_BOX, _lids),
    "happyEyes": F.Part(FACE_BOX, _happy_eyes),
    "smile": F.Part(MOUTH_BOX, _smile),
    "mouthO": F.Part(MOUTH_BOX, _mouth_o),
    "chew": F.Part((-42, -348, 42, -322), _chew),
    "frown": F.Part(MOUTH_BOX, _frown),
    "sadBrows": F.Part((-46, -420, 46, -396), _sad_brows),
    "tear0": F.Part((-45, -366, -23, -338), _tear(-34)),
    "tear1": F.Part((23, -366, 45, -338), _tear(34)),
}

ARMS = ("LeftHandBone1", "RightHandBone1", "LeftHandBone2", "RightHandBone2")


def started(build, look, name, talks=False, **kw):
    """A character with its rest pose reserved right after the library's animations. One that
    `talks` keeps the library's "liping", made again after the rest pose so that frame 0 does
    not open its mouth."""
    c = C.Character(build, look, name, **kw)
    c.talks = talks
    if talks:
        drop_animation(c, "liping")
    c.rest = c.animation("Rest", 1)
    if talks:
        c.liping()
    return c


def add_face_part(c, bone, name, parts=FACE_PARTS):
    """A hidden expression part, drawn in `c`'s look."""
    c.add_part(bone, name, draw=parts[name], visible=False)


def at_rest(c, anim, parts, arms=()):
    """Keys every story part hidden and every arm bone straight at `anim`'s frame 0."""
    for p in parts:
        anim.key(c.at(p), "visible", 0, False)
    for bone in arms:
        anim.key(c.at(bone), "rotation", 0, 0)
    return anim


def blink(c, anim, at):
    """The lids close for 6 frames at `at` (the character needs the "lids" part)."""
    anim.toggle(c.at("lids"), [(at, True), (at + 6, False)])


def lips(c, anim, start, end, step=6):
    """The mouth opens and shuts every `step` frames from `start`, shut from `end` on."""
    for f in range(start, end, step):
        is_open = ((f - start) // step) % 2 == 0
        anim.key(c.at("mouth"), "visible", f, not is_open)
        anim.key(c.at("mouthOpen"), "visible", f, is_open)
    c.shut_mouth(anim, end)


def part_position(c, part, up=0):
    """Where `part` sits in its bone as the tree has it, `up` higher."""
    n = S.find(c.tree, c.at(part))
    x, y = n.get("position", [0, 0])
    return [x, y + up]


def drop_animation(c, name):
    """Removes an animation of the library the scene never plays, with its keys."""
    tl = c.timeline
    a = next(a for a in tl.animations if a.name == name)
    tl.animations.remove(a)
    for key in list(tl.tracks):
        frames = {f: v for f, v in tl.tracks[key].items() if not a.start <= f <= a.end}
        if frames:
            tl.tracks[key] = frames
        else:
            del tl.tracks[key]


def write_character(c, rel, idle="Breathing", keep_liping=False):
    """Fills the rest pose (the idle's tracks are the idle timeline's own), checks it and
    writes the file. The library's "liping" is dropped unless kept or the character `talks`
    (see `started`): its first key is an open mouth, so a timeline paused at frame 0 could
    load the character mouth open."""
    if not (keep_liping or getattr(c, "talks", False)):
        drop_animation(c, "liping")
    R.fill(c.rest, c.timeline, c.tree, c.build, R.tracks_of(c.timeline, idle))
    _check(rel, c.timeline, c.tree, c.build)
    return c.write(rel)


# --- the task-button column ---------------------------------------------------------------

def glow_ring(size=108):
    """A soft yellow ring: the hint's glow behind a button or a piece."""
    svg = Svg(size, size, (0, 0, 100, 100))
    svg.define('<radialGradient id="g"><stop offset="0.6" stop-color="#fff6b0" '
               'stop-opacity="0"/><stop offset="0.8" stop-color="#fff6b0" stop-opacity="0.9"/>'
               '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>')
    return svg.add(L.circle(50, 50, 50, "url(#g)", None))


def tick_badge(size=34):
    """A small mint badge with a white tick: a task that is done."""
    svg = Svg(size, size, (0, 0, 100, 100))
    return svg.add(L.circle(50, 52, 44, L.MINT_DEEP, L.OUTLINE, 6),
                   L.path("M28 52 L44 68 L74 36", None, L.WHITE, 12))


def tick(s, at):
    """The done badge of a button, hidden until the game shows it when the task is done (`at`
    in the button's own space)."""
    return sprite("done", s.picture("doneTick", tick_badge()), at, visible=False, z=3)


class Column:
    """The room's task buttons in a column at `x`, one a `ys` entry, waiting off-screen at
    `off_x` until they come in. `paths(i)` gives the nodes that move as button i (a tool
    dragged off its disc moves with it)."""

    def __init__(self, x, ys, off_x, paths=None):
        self.x, self.ys, self.off_x = x, tuple(ys), off_x
        self.paths = paths or (lambda i: ["btn%d" % i])

    @classmethod
    def places(cls, places, paths=None):
        """Buttons standing anywhere (the spa's tools on two shelves); they never come or go."""
        return cls([x for x, _ in places], [y for _, y in places], None, paths)

    def at(self, i):
        x = self.x[i] if isinstance(self.x, (list, tuple)) else self.x
        return [x, self.ys[i]]

    def glow(self, s, size=124):
        """The one glow sprite the hints move behind the live button."""
        first = self.at(0) if self.off_x is None else (self.off_x, self.ys[0])
        return sprite("hintGlow", s.picture("hintGlow", glow_ring(size)), tuple(first),
                      visible=False)

    def come(self, s, name="GridCome", length=84):
        a = s.animation(name, length)
        for i, y in enumerate(self.ys):
            off, on = [self.off_x, y], [self.x, y]
            for path in self.paths(i):
                a.keys(path, "position", [(0, off), (i * 9, off, "backOut"), (i * 9 + 40, on),
                                          (length, on)])
        return a

    def leave(self, s, name="RemoveButton", length=60):
        a = s.animation(name, length)
        for i, y in enumerate(self.ys):
            off, on = [self.off_x, y], [self.x, y]
            for path in self.paths(i):
                a.keys(path, "position", [(0, on), (i * 6, on, "backIn"), (i * 6 + 30, off),
                                          (length, off)])
        a.toggle("hintGlow", [(0, False)])
        return a

    def hints(self, s, prefix="btnAni", length=60, path=None, rests=None, skip=(), ticked=False):
        """"<prefix><i>": button i pulses with the glow behind it, looped by the game (none
        for the buttons in `skip`). A `ticked` column's hint hides the button's done badge
        (a task let go of is not done). Returns the animations by button."""
        path = path or (lambda i: "btn%d" % i)
        rests = rests or {}
        out = {}
        for i in range(len(self.ys)):
            if i in skip:
                continue
            hint = out[i] = s.animation("%s%d" % (prefix, i), length)
            pulse(hint, path(i), rests.get(i, 1.0), 0.12, length)
            hint.hold("hintGlow", "position", self.at(i))
            hint.toggle("hintGlow", [(0, True)])
            hint.swing("hintGlow", "opacity", 90, 255, length)
            hint.swing("hintGlow", "scale", [0.9, 0.9], [1.1, 1.1], length)
            if ticked:
                hint.toggle(path(i) + "/done", [(0, False)])
        return out

    def empties(self, s, prefix="btnEmpty", path=None, rests=None, skip=(), absent=()):
        """"<prefix><i>": the hint ends and button i rests at its scale (buttons in `skip`
        are scaled by the game; those in `absent` have none). The done badge (see `tick`)
        stays hidden: the game pops it up when the task is done, not when it is chosen.
        Returns the animations."""
        path = path or (lambda i: "btn%d" % i)
        rests = rests or {}
        out = {}
        for i in range(len(self.ys)):
            if i in absent:
                continue
            empty = out[i] = s.animation("%s%d" % (prefix, i), 8)
            if i not in skip:
                r = rests.get(i, 1.0)
                empty.hold(path(i), "scale", [r, r])
            empty.toggle("hintGlow", [(0, False)])
        return out


# --- task panels --------------------------------------------------------------------------

GHOST = ('<filter id="ghost" x="-30%%" y="-30%%" width="160%%" height="160%%">'
         '<feMorphology in="SourceAlpha" operator="dilate" radius="4" result="fat"/>'
         '<feFlood flood-color="#ffffff" flood-opacity="0.95"/>'
         '<feComposite in2="fat" operator="in" result="glow"/>'
         '<feFlood flood-color="%s" flood-opacity="0.6"/>'
         '<feComposite in2="SourceAlpha" operator="in" result="body"/>'
         '<feMerge><feMergeNode in="glow"/><feMergeNode in="body"/></feMerge></filter>'
         % L.LILAC_DEEP)
FAINT = ('<filter id="faint" x="-10%%" y="-10%%" width="120%%" height="120%%">'
         '<feFlood flood-color="%s" flood-opacity="0.3"/>'
         '<feComposite in2="SourceAlpha" operator="in"/></filter>' % L.OUTLINE)


class Piece:
    """A drawing centred on (0, 0), `w` x `h` points."""

    def __init__(self, w, h, draw):
        self.w, self.h, self.draw = w, h, draw

    def picture(self, margin=6):
        w, h = self.w + 2 * margin, self.h + 2 * margin
        return Svg(w, h, (-w / 2.0, -h / 2.0, w, h)).add(self.draw())

    def outline(self, margin=10):
        """The glowing drop target: the piece's silhouette, pale lilac with a white rim."""
        w, h = self.w + 2 * margin, self.h + 2 * margin
        svg = Svg(w, h, (-w / 2.0, -h / 2.0, w, h)).define(GHOST)
        return svg.add(L.group(self.draw(), extra='filter="url(#ghost)"'))


def template(pieces, w, h, origin):
    """The faint shapes of `pieces` [(piece, (x, y) in panel space)] on a w x h picture
    whose centre is at `origin` in panel space."""
    svg = Svg(w, h, (-w / 2.0, -h / 2.0, w, h)).define(FAINT)
    body = ""
    for piece, (x, y) in pieces:
        body += L.group(piece.draw(), "translate(%s %s)" % (L.num(x - origin[0]),
                                                            L.num(origin[1] - y)))
    return svg.add(L.group(body, extra='filter="url(#faint)"'))


def board_picture(w, h, title, border=L.PINK):
    """A panel's board: a cream card with a coloured border, its title on a ribbon at the top
    and a heart in each corner."""
    svg = Svg(w + 8, h + 14)
    svg.add(card_shape(0, 0, w, h, L.CREAM, border, 40))
    tw = len(title) * 19 + 70
    svg.add(L.rect(w / 2 - tw / 2, 24, tw, 48, 24, L.ROSE, L.OUTLINE, 4),
            L.text(w / 2, 58, title, 28, L.WHITE, L.OUTLINE, 7))
    for x, y in ((46, 52), (w - 46, 52), (46, h - 44), (w - 46, h - 44)):
        svg.add(L.heart(x, y, 26, L.PINK, L.OUTLINE, 2.5))
    return svg


# Each board picture's title ribbon (x, y, w, h in the picture, y down) and the width of its
# title as drawn, for the layout checks.
BOARD_TITLES = {}


def board(s, key, title, border, at, size):
    """The "board" sprite of a panel."""
    w, h = size
    rel = s.picture(key + "Board", board_picture(w, h, title, border))
    tw = len(title) * 19 + 70
    BOARD_TITLES[rel] = ((w / 2.0 - tw / 2.0, 24, tw, 48), L.text_width(title, 28, 7))
    s.add(sprite("board", rel, at))


HINT = 80          # frames of a looped piece hint (two pulses)


def piece_glow(s, name="pieceGlow", size=170, z=4):
    """The one glow a panel's hints move behind its live piece, as the room's buttons have."""
    return sprite(name, s.picture(name, glow_ring(size)), (0, 0), visible=False, z=z)


def piece_hint(s, name, path, scale=1.0, length=HINT, glow=None):
    """A piece's looped hint: it grows a little and back, twice; with `glow` (the glow's path
    and the piece's place) the panel's glow shines behind it."""
    a = s.animation(name, length)
    pulse(a, path, scale, 0.14, length // 2)
    if glow:
        at = list(glow[1])
        a.hold(glow[0], "position", at)
        a.toggle(glow[0], [(0, True)])
        a.swing(glow[0], "opacity", 90, 255, length // 2)
        a.swing(glow[0], "scale", [0.9, 0.9], [1.1, 1.1], length // 2)
    return a


def piece_settle(s, name, path, scale=1.0, glow=None):
    """A piece picked up: its hint ends at its own scale (and the glow at `glow` goes out)."""
    a = s.animation(name, 6).hold(path, "scale", [scale, scale])
    if glow:
        a.toggle(glow, [(0, False)])
    return a


def piece_drop(s, name, path):
    """The fixed copy at `path` appears in its slot with a little bounce."""
    a = s.animation(name, 40)
    a.toggle(path, [(0, True)])
    a.keys(path, "scale", [(0, [1.3, 1.3], "backOut"), (24, [1, 1]), (40, [1, 1])])
    a.keys(path, "opacity", [(0, 120), (12, 255), (40, 255)])
    return a


def check_targets(name, sets):
    """No item may rest on a drop target: a first move would drop it by accident. `sets`:
    (title, items, targets), each a list of (centre, piece with .w and .h)."""
    problems = []

    def box(at, w, h):
        return (at[0] - w / 2, at[1] - h / 2, at[0] + w / 2, at[1] + h / 2)

    def overlap(a, b):
        return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

    for title, items, targets in sets:
        for i, (home, piece) in enumerate(items):
            ib = box(home, piece.w + 12, piece.h + 12)
            for j, (slot, target) in enumerate(targets):
                if overlap(ib, box(slot, target.w + 20, target.h + 20)):
                    problems.append("%s item %d rests on target %d" % (title, i, j))
    if problems:
        raise ValueError("%s:\n  %s" % (name, "\n  ".join(problems)))


# --- dialogue -----------------------------------------------------------------------------

def speech(s, name, lines, tip, width=380, height=118, tail="left", size=24, z=3):
    """A speech bubble sprite anchored at its tail's tip, so it grows out of the speaker;
    hidden at scale 0 until a popup animation brings it in."""
    svg = bubble(width, height, lines, tail, L.WHITE, size)
    tip_x = 0.22 * svg.width - 22 if tail == "left" else 0.78 * svg.width + 22
    anchor = [tip_x / svg.width, 6.0 / svg.height]
    return sprite(name, s.picture(name, svg), tip, anchor=anchor, scale=0, visible=False, z=z)


# --- walking ------------------------------------------------------------------------------

def walk(anim, who, frm, to, length, scale=None, bob=6, step=15):
    """`who` walks from `frm` to `to` over `length` frames: a bob each step, the legs
    swinging in turn, and standing still at the end. `scale`: (from, to) as it goes."""
    steps = length // step
    for n in range(steps + 1):
        f = n * step
        t = f / float(length)
        x = frm[0] + (to[0] - frm[0]) * t
        y = frm[1] + (to[1] - frm[1]) * t + (bob if n % 2 else 0)
        anim.key(who, "position", f, [x, y], "sineInOut")
        swing = 0 if n in (0, steps) else (14 if n % 2 else -14)
        anim.key(who + "/MainBone/LeftlegBone1", "rotation", f, swing, "sineInOut")
        anim.key(who + "/MainBone/RightlegBone1", "rotation", f, -swing, "sineInOut")
        anim.key(who + "/MainBone/LeftlegBone1/LeftlegBone2", "rotation", f,
                 max(0, -swing) * 1.2, "sineInOut")
        anim.key(who + "/MainBone/RightlegBone1/RightlegBone2", "rotation", f,
                 max(0, swing) * -1.2, "sineInOut")
    if steps * step < length:
        anim.key(who, "position", length, list(to))
    if scale:
        anim.keys(who, "scale", [(0, [scale[0]] * 2, "sineIn"), (steps * step, [scale[1]] * 2)])
    return anim
