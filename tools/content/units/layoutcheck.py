"""Checks of how the screens made so far are laid out, run after every other unit: what a
player would see as a fault, caught where a rule can say it.

- a task panel's pieces lie on its board, at rest and where its animations leave them;
- nothing covers a board's title ribbon, and the title fits on its ribbon;
- the home and sound buttons of a story room stay off its panels' boards;
- no character shows two pictures of one part of the face at once (two mouths, two pairs of
  brows, two kinds of closed eyes), at rest or at any key of its animations, and closed eyes
  or a mouth drawn over the open ones cover them whole.

A fault stops the run with the file and the node it is about."""

import os

from ..build import BuildError, run
from .. import story as ST

# Makes no file: tools that only list what the units make (tools/website) leave it out.
MAKES_NOTHING = True

DESIGN = (960.0, 640.0)
SLACK = 2.0                    # antialiased edges may reach this far out

# The home and sound buttons of each story room, where the game puts them (its scene setups).
FRAME_ROWS = {
    "scenes/Hotel.csb": ((850, 550), (920, 550)),
    "scenes/classRoom.csb": ((900, 550), (900, 480)),
    "scenes/BreakUp.csb": ((770, 30), (840, 30)),
}
FRAME_PICTURES = ("misc/home.png", "misc/soundOn.png")

# Pictures of one part of the face: at most one of each group shows at a time ...
FACE_GROUPS = (("mouthOpen", "smile", "frown", "mouthO", "chew"),
               ("brows", "sadBrows"),
               ("lids", "happyEyes", "kissEyes"))
# ... and where one is drawn over another to hide it, it covers all of it.
FACE_COVERS = (("eyes", ("lids", "happyEyes", "kissEyes")),
               ("mouth", ("smile", "frown", "mouthO", "chew")))


class Box:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def inside(self, other, slack=SLACK):
        return (self.x0 >= other.x0 - slack and self.y0 >= other.y0 - slack
                and self.x1 <= other.x1 + slack and self.y1 <= other.y1 + slack)

    def meets(self, other, slack=SLACK):
        return (self.x0 < other.x1 - slack and other.x0 < self.x1 - slack
                and self.y0 < other.y1 - slack and other.y0 < self.y1 - slack)

    def on_screen(self):
        return self.meets(Box(0, 0, DESIGN[0], DESIGN[1]), 0)

    def moved(self, dx, dy, scale=(1.0, 1.0)):
        return Box(dx + self.x0 * scale[0], dy + self.y0 * scale[1],
                   dx + self.x1 * scale[0], dy + self.y1 * scale[1])

    def __str__(self):
        return "(%.0f, %.0f)-(%.0f, %.0f)" % (self.x0, self.y0, self.x1, self.y1)


_drawn = {}   # picture -> (x0, y0, x1, y1) of its pixels that show, y down


def _measure(build, rels):
    """Finds what part of each picture shows (alpha above 6 %), in one run for many."""
    todo = sorted({r for r in rels if r not in _drawn})
    for f in build.pending:
        f.result()
    for i in range(0, len(todo), 200):
        chunk = todo[i:i + 200]
        out = run(["convert"] + [os.path.join(build.root, r) for r in chunk]
                  + ["-alpha", "extract", "-threshold", "6%", "-format", "%@\n", "info:"]).decode()
        for rel, line in zip(chunk, out.split()):
            size, x, y = line.split("+")
            w, h = size.split("x")
            _drawn[rel] = (int(x), int(y), int(x) + int(w), int(y) + int(h))


def _pictures_of(node):
    out = [node["picture"]] if node.get("picture") else []
    for child in node.get("children", []):
        out += _pictures_of(child)
    return out


def _size(build, node):
    if node.get("picture"):
        rel = build.resolve(node["picture"])
        if rel in build.pictures:
            return build.pictures[rel]
    return tuple(node.get("size", (0, 0)))


def _scale(node):
    s = node.get("scale", [1, 1])
    return (s, s) if isinstance(s, (int, float)) else tuple(s)


def _frame(build, node, position=None, origin=(0.0, 0.0), outer=(1.0, 1.0)):
    """The node's box in its parent's parent space (origin and scale of the parent given),
    and the origin and scale its children are placed with."""
    px, py = position if position is not None else node.get("position", (0, 0))
    sx, sy = _scale(node)
    w, h = _size(build, node)
    default = (0.5, 0.5) if node.get("type") == "sprite" else (0.0, 0.0)
    ax, ay = node.get("anchor", default)
    x = origin[0] + px * outer[0]
    y = origin[1] + py * outer[1]
    kx, ky = outer[0] * sx, outer[1] * sy
    left, bottom = x - ax * w * kx, y - ay * h * ky
    x0, y0, x1, y1 = 0, 0, w, h
    rel = build.resolve(node["picture"]) if node.get("picture") else None
    if rel in _drawn:
        # only what shows of the picture: its see-through margins may lie anywhere
        d = _drawn[rel]
        x0, x1, y0, y1 = d[0], d[2], h - d[3], h - d[1]
    xs, ys = (left + x0 * kx, left + x1 * kx), (bottom + y0 * ky, bottom + y1 * ky)
    box = Box(min(xs), min(ys), max(xs), max(ys))
    return box, (left, bottom), (kx, ky)


def _pictures(build, node, origin, scale, shown=True):
    """(name, box) of every picture shown under `node` (its own included)."""
    out = []
    shown = shown and node.get("visible", True) and node.get("opacity", 255) > 0
    box, inner, k = _frame(build, node, None, origin, scale)
    if shown and node.get("picture"):
        out.append((node["name"], box))
    for child in node.get("children", []):
        out += _pictures(build, child, inner, k, shown)
    return out


def _dismissals(doc):
    """Animations that fade the board out: what they move may leave it."""
    out = set()
    anims = doc.get("timeline", {}).get("animations", [])
    for track in doc.get("timeline", {}).get("tracks", []):
        if track["node"] == "board" and track["property"] == "opacity":
            for a in anims:
                keys = [f for f in track["frames"] if a["start"] <= f["frame"] <= a["end"]]
                if keys and keys[-1]["value"] == 0:
                    out.add(a["name"])
    return out


def _last_positions(doc, name):
    """Where each animation but a dismissal leaves the root's child `name`."""
    out = []
    gone = _dismissals(doc)
    anims = [a for a in doc.get("timeline", {}).get("animations", []) if a["name"] not in gone]
    tracks = doc.get("timeline", {}).get("tracks", [])

    def last(prop, a):
        for track in tracks:
            if track["node"] == name and track["property"] == prop:
                keys = [f for f in track["frames"] if a["start"] <= f["frame"] <= a["end"]]
                if keys:
                    return keys[-1]["value"]
        return None

    for a in anims:
        at, shown, seen = last("position", a), last("visible", a), last("opacity", a)
        if at is not None and shown is not False and seen != 0:
            out.append((a["name"], at))
    return out


def _child_boxes(build, doc, child):
    """The boxes of `child` of the root: as written, and where animations leave it."""
    out = [("at rest", _pictures(build, child, (0.0, 0.0), (1.0, 1.0)))]
    for anim, at in _last_positions(doc, child["name"]):
        moved = dict(child, position=at, visible=True, opacity=255)
        out.append(("after " + anim, _pictures(build, moved, (0.0, 0.0), (1.0, 1.0))))
    return out


def check_panel(build, rel, doc):
    kids = doc["root"].get("children", [])
    board = next((c for c in kids if c["name"] == "board" and c.get("picture")), None)
    if board is None:
        return None
    edge = _frame(build, board)[0]
    title = ST.BOARD_TITLES.get(board["picture"])
    ribbon = None
    if title:
        (rx0, ry0, rw, rh), text_w = title
        ribbon = Box(edge.x0 + rx0, edge.y1 - ry0 - rh, edge.x0 + rx0 + rw, edge.y1 - ry0)
        if text_w > rw - 24:
            raise BuildError("%s: the title is %d px wide, its ribbon %d" % (rel, text_w, rw))
    for child in kids:
        if child is board:
            continue
        # what rests on the board, or comes in from off the screen to rest on it, keeps off
        # the title; a tool may pass over it on its way
        arrives = not any(b.on_screen() for _, b in _child_boxes(build, doc, child)[0][1])
        for when, boxes in _child_boxes(build, doc, child):
            title_rule = when == "at rest" or arrives
            for name, box in boxes:
                # a hint's soft halo may spill over the board's edge round a piece near it
                if not box.on_screen() or "glow" in name.lower():
                    continue
                if not box.inside(edge):
                    raise BuildError("%s: %s (%s) %s lies outside the board %s"
                                     % (rel, name, when, box, edge))
                if ribbon and title_rule and box.meets(ribbon):
                    raise BuildError("%s: %s (%s) %s covers the board's title %s"
                                     % (rel, name, when, box, ribbon))
    return edge


def check_rows(build, boards):
    sizes = [build.pictures[p] for p in FRAME_PICTURES]
    for rel, row in FRAME_ROWS.items():
        doc = build.scenes.get(rel)
        if doc is None:
            raise BuildError("%s: no such screen to check its buttons against" % rel)
        for embed in _embeds(doc["root"]):
            edge = boards.get(build.resolve(embed["file"]))
            if edge is None:
                continue
            (ex, ey), k = embed.get("position", (0, 0)), _scale(embed)
            placed = edge.moved(ex, ey, k)
            for (x, y), (w, h) in zip(row, sizes):
                button = Box(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0)
                if button.meets(placed):
                    raise BuildError("%s: the button at (%d, %d) covers the board of %s %s"
                                     % (rel, x, y, embed["name"], placed))


def _embeds(node):
    out = [node] if node.get("file") else []
    for child in node.get("children", []):
        out += _embeds(child)
    return out


def _parts(build, node, origin=(0.0, 0.0), scale=(1.0, 1.0), path=()):
    """name -> (names of the bones above it, visible as written, box in the root's space)."""
    box, inner, k = _frame(build, node, None, origin, scale)
    out = {node["name"]: (path, node.get("visible", True), box)}
    for child in node.get("children", []):
        out.update(_parts(build, child, inner, k, path + (node["name"],)))
    return out


def check_faces(build, rel, doc):
    parts = _parts(build, doc["root"])
    groups = [[p for p in g if p in parts] for g in FACE_GROUPS]
    groups = [g for g in groups if len(g) > 1]
    covers = [(under, [p for p in over if p in parts]) for under, over in FACE_COVERS
              if under in parts]
    by_name = {}
    for track in doc.get("timeline", {}).get("tracks", []):
        if track["property"] == "visible":
            by_name[track["node"].rsplit("/", 1)[-1]] = track["frames"]
    rest = {name: shown for name, (_, shown, _) in parts.items()}
    anims = [{"name": "the tree as written", "start": -1, "end": -1}]
    anims += doc.get("timeline", {}).get("animations", [])
    for a in anims:
        keyed = sorted({f["frame"] for fs in by_name.values() for f in fs
                        if a["start"] <= f["frame"] <= a["end"]} | {a["start"]})
        for frame in keyed:
            state = dict(rest)
            for name, frames in by_name.items():
                done = [f for f in frames if a["start"] <= f["frame"] <= frame]
                if done:
                    state[name] = done[-1]["value"]

            def shown(p):
                return state.get(p) and all(state.get(b, True) for b in parts[p][0])

            for g in groups:
                on = [p for p in g if shown(p)]
                if len(on) > 1:
                    raise BuildError("%s: %s shows %s at once (frame %d)"
                                     % (rel, a["name"], " and ".join(on), frame))
            for under, over in covers:
                if not shown(under):
                    continue
                for p in over:
                    if shown(p) and not parts[under][2].inside(parts[p][2]):
                        raise BuildError("%s: %s (frame %d): %s %s does not cover %s %s"
                                         % (rel, a["name"], frame, p, parts[p][2], under,
                                            parts[under][2]))


def make(build):
    wanted = list(FRAME_PICTURES)
    for rel, doc in build.scenes.items():
        wanted += [build.resolve(p) for p in _pictures_of(doc["root"])]
    _measure(build, [r for r in wanted if r in build.pictures])
    boards = {}
    for rel, doc in sorted(build.scenes.items()):
        if rel.startswith("scenes/"):
            edge = check_panel(build, rel, doc)
            if edge is not None:
                boards[rel] = edge
        if rel.startswith("Armatures/"):
            check_faces(build, rel, doc)
    check_rows(build, boards)
