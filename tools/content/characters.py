"""The cast: rigged characters built from the body-part pictures of `figure`.

Every character has the same bone tree (the names the game looks up), a looping idle
("Breathing": the body swells, the head sways, the eyes blink) and "liping" (the mouth opens
and shuts). A screen that needs its own copy of a character ("BreakUpGirl.csb") starts from
`Character(build, LOOK, "Girl")`, adds its nodes under bones and its animations, and writes it:

    girl = Character(build, GIRL, "Girl")
    girl.show("Glasses", False)
    story = girl.animation("MainAni", 120)
    story.swing(girl.at("RightHandBone1"), "rotation", 0, -12, 60)
    girl.write("Armatures/BreakUpGirl.csb")

The idle animates only "BodyBone", the face bone and "WhiteBone"; "liping" only "mouth" and
"mouthOpen". Story animations played beside the idle should leave those nodes alone.
"""

import hashlib

from . import figure as F
from . import look as L
from . import scene as S

# The bone tree: (bone, [children]); a child is a part name or another (bone, children).
# Sibling order is drawing order.
RIG = ("MainBone", [
    ("LeftlegBone1", [("LeftlegBone2", ["leftleg2", "leftleg3"]), "leftleg1"]),
    ("RightlegBone1", [("RightlegBone2", ["Rightleg2", "Rightleg3"]), "Rightleg1"]),
    ("DressDownBone", ["DressDown"]),
    ("BodyBone", [
        "body",
        ("ShirtBone", ["shirt"]),
        "guitar",
        ("LeftHandBone1", [("LeftHandBone2", ["leftArm2", ("LeftHandBone3", ["leftHand"])]),
                           "leftArm1", "ArmleftDress"]),
        ("RightHandBone1", [("RightHandBone2", ["rightArm2", ("RightHandBone3",
                                                              ["rightHand", "flower2", "Bag"])]),
                            "rightArm1", "ArmRightDress"]),
        ("FaceBone", ["head", ("WhiteBone", ["eyes", "red"]), "brows", "mouth", "mouthOpen",
                      ("HairBone", ["hair", "hat", "Cap"]), ("glassesBone", ["Glasses"])]),
    ]),
])

# Parts every look shares: drawn once, kept under "Armatures/props/".
PROPS = {"red", "mouth", "mouthOpen", "Cap", "Glasses", "flower2", "Bag", "guitar"}
# Parts a character has but does not show until its story asks for them.
HIDDEN = {"red", "mouthOpen", "Cap", "Glasses", "flower2", "Bag"}

# --- looks --------------------------------------------------------------------------------

GIRL = F.Look("girl")
SECOND_GIRL = F.Look("secondGirl", hair=L.HAIR_DARK, hair_style="long", eyes="#5a7bb0",
                     shirt=L.MINT, shirt_mark="star", collar=L.MINT_LIGHT, bottom=L.LILAC,
                     shoes=L.LILAC_DEEP, bow=L.MINT_DEEP, sleeve="short")
GUEST = F.Look("guestGirl", hair=L.HAIR_BLONDE, hair_style="bun", eyes="#4f9a7c",
               shirt=L.PEACH, shirt_mark=None, collar=L.CREAM, bottom=L.SKY_DEEP,
               shoes=L.CORAL, bow=L.CORAL, skin="#ffe6d6", skin_shade="#f7c9b0")
BOY = F.Look("boy", hair=L.HAIR_BROWN, hair_style="short", eyes="#6b4a3a", lashes=False,
             shirt=L.SKY, shirt_style="tee", shirt_mark="star", sleeve="short",
             bottom="#7d8fd6", bottom_style="trousers", shoes=L.MINT_DEEP, socks=None,
             bow=None, cheeks=0.3)
SECOND_BOY = BOY.variant("secondBoy", hair=L.HAIR_BLACK, hair_style="curly", eyes="#3f3a5a",
                         shirt=L.BUTTER, shirt_mark=None, shirt_style="jacket",
                         collar=L.WHITE, sleeve="long", bottom="#6c6f8f", shoes=L.CORAL,
                         skin=L.SKIN_TAN, skin_shade=L.SKIN_TAN_SHADE)
# The heroine's clothes for the chapters that dress her their own way; face, hair and skin
# stay hers.
SPA_GIRL = GIRL.variant("spaGirl", shirt=L.WHITE, shirt_style="jacket", shirt_mark=None,
                        collar=L.MINT_LIGHT, sleeve="long", bow=L.MINT_DEEP)
SCHOOL_GIRL = GIRL.variant("schoolGirl", shirt=L.WHITE, shirt_mark="star", collar=L.SKY_DEEP,
                           bottom="#7d8fd6", bow=L.SKY_DEEP, shoes=L.OUTLINE)
# The kind boy of the spa, who is her date at the hotel: fair curls, green eyes, mint.
KIND_BOY = BOY.variant("kindBoy", hair=L.HAIR_BLONDE, hair_style="curly", eyes="#4f9a7c",
                       shirt=L.MINT, shirt_mark="heart", bottom="#8d7bb8", shoes=L.LILAC_DEEP,
                       cheeks=0.45)
# The classroom's teaser: red hair under a mint cap, a coral tee, dark jeans.
BULLY = BOY.variant("bully", hair=L.HAIR_AUBURN, hair_style="short", eyes="#5c4033",
                    brows=L.shade(L.HAIR_AUBURN, 0.45), shirt=L.CORAL, shirt_mark=None,
                    bottom="#4f5a7a", shoes=L.OUTLINE, skin="#ffe6d6", skin_shade="#f7c9b0",
                    cheeks=0.2)
MUSICIAN = BOY.variant("musician", hair=L.HAIR_DARK, eyes="#4a3046", shirt=L.ROSE,
                       shirt_style="jacket", shirt_mark=None, collar=L.CREAM, sleeve="long",
                       bottom=L.HAIR_DARK, shoes=L.OUTLINE, hat=L.LILAC_DEEP,
                       skin=L.SKIN_TAN, skin_shade=L.SKIN_TAN_SHADE)

# Arm poses (bone -> clockwise degrees) for characters that hold something.
GUITAR_POSE = {"LeftHandBone1": 30, "LeftHandBone2": 115, "RightHandBone1": -5,
               "RightHandBone2": 45}

_picture_names = {}   # svg text hash -> picture path, per build


def _bone_paths(face_bone):
    """Short bone name -> its path from the character's root."""
    out = {}

    def walk(entry, prefix):
        name, kids = entry
        if name == "FaceBone":
            name = face_bone
        here = prefix + name
        out[entry[0]] = here
        if name != entry[0]:
            out[name] = here
        for k in kids:
            if isinstance(k, tuple):
                walk(k, here + "/")
            else:
                out[k] = here + "/" + k
    walk(RIG, "")
    return out


def _bone_parent(bone):
    def walk(entry, parent):
        if entry[0] == bone:
            return parent
        for k in entry[1]:
            if isinstance(k, tuple):
                found = walk(k, entry[0])
                if found:
                    return found
        return None
    return walk(RIG, None)


def offset(point, bone):
    """Body-space `point` as a position in `bone`'s space (y up)."""
    bx, by = F.JOINTS[bone] if bone else (0, 0)
    return (point[0] - bx, by - point[1])


class Character:
    def __init__(self, build, look, name, face_bone="FaceBone", idle="Breathing", pose=None,
                 parts=None):
        """`parts`: which optional parts to build (default: all but "guitar" and "hat",
        which come with looks that have them)."""
        self.build, self.look, self.name = build, look, name
        self.face_bone = face_bone
        self.paths = _bone_paths(face_bone)
        self.timeline = S.Timeline(60)
        wanted = set(F.PARTS) if parts is None else set(parts)
        if parts is None:
            wanted.discard("guitar")
            if not look.hat:
                wanted.discard("hat")
        self.wanted = wanted
        self.tree = S.node(name, children=[self._bone(RIG, None, pose or {})])
        self.breathing(idle)
        self.liping()

    # --- tree ----------------------------------------------------------------------------

    def _bone(self, entry, parent, pose):
        name, kids = entry
        children = []
        for k in kids:
            if isinstance(k, tuple):
                children.append(self._bone(k, name, pose))
            elif k in self.wanted:
                children.append(self.part(k, name))
        real = self.face_bone if name == "FaceBone" else name
        pos = offset(F.JOINTS[name], parent) if parent else (F.JOINTS[name][0],
                                                             -F.JOINTS[name][1])
        return S.node(real, pos, children, rotation=pose.get(name) or None)

    def picture(self, part, look=None, draw=None):
        """The picture path of `part` (a figure part name, or a figure.Part in `draw`)."""
        look = look or self.look
        svg = (draw or F.PARTS[part]).svg(look)
        text = svg.render()
        key = (id(self.build), hashlib.sha1(text.encode()).hexdigest())
        if key not in _picture_names:
            folder = "props" if part in PROPS else look.name
            rel = "Armatures/%s/%s.png" % (folder, part)
            n = 2
            while rel in self.build.made:
                rel = "Armatures/%s/%s_%d.png" % (folder, part, n)
                n += 1
            self.build.picture(rel, svg)
            _picture_names[key] = rel
        return _picture_names[key][len("Armatures/"):]

    def part(self, part, bone, name=None, look=None, draw=None, **props):
        """A sprite of `part` placed under `bone` where the body space puts it."""
        shape = draw or F.PARTS[part]
        if "visible" not in props and part in HIDDEN:
            props["visible"] = False
        return S.sprite(name or part, self.picture(part, look, draw),
                        offset(shape.centre, bone), **props)

    def at(self, name):
        """The path of a bone or part from the root ("WhiteBone" ->
        "MainBone/BodyBone/FaceBone/WhiteBone")."""
        return self.paths.get(name, name)

    def add(self, bone, *nodes):
        """Puts `nodes` under `bone` (drawn after its other children)."""
        S.add(self.tree, self.at(bone), *nodes)
        return self

    def add_part(self, bone, part, name=None, look=None, draw=None, **props):
        """A figure part (perhaps in another look, or a figure.Part of the screen's own)
        as a sprite under `bone`."""
        self.add(bone, self.part(part, bone, name, look, draw, **props))
        self.paths.setdefault(name or part, self.at(bone) + "/" + (name or part))
        return self

    def insert(self, bone, before, *nodes):
        """Puts `nodes` under `bone` just before its child `before` (drawn under it)."""
        parent = S.find(self.tree, self.at(bone))
        kids = parent.setdefault("children", [])
        at = next(i for i, n in enumerate(kids) if n.get("name") == before)
        kids[at:at] = list(nodes)
        return self

    def set(self, name, **props):
        S.change(self.tree, self.at(name), **props)
        return self

    def show(self, name, visible=True):
        return self.set(name, visible=visible)

    def remove(self, name):
        path = self.at(name)
        parent_path, _, leaf = path.rpartition("/")
        parent = S.find(self.tree, parent_path)
        parent["children"] = [c for c in parent.get("children", []) if c["name"] != leaf]
        return self

    # --- animations ----------------------------------------------------------------------

    def animation(self, name, length):
        return self.timeline.animation(name, length)

    def breathing(self, name="Breathing", length=180):
        """The idle: a slow breath (body scale), a small head sway and one blink."""
        a = self.animation(name, length)
        half = length // 2
        a.keys(self.at("BodyBone"), "scale", [(0, [1, 1], "sineInOut"),
                                              (half, [1.012, 1.028], "sineInOut"),
                                              (length, [1, 1])])
        a.keys(self.at("FaceBone"), "rotation", [(0, 0, "sineInOut"), (half, -1.6, "sineInOut"),
                                                 (length, 0)])
        blink = length - 40
        a.keys(self.at("WhiteBone"), "scale", [(0, [1, 1]), (blink, [1, 1], "quadIn"),
                                               (blink + 4, [1, 0.12], "quadOut"),
                                               (blink + 9, [1, 1]), (length, [1, 1])])
        return a

    def liping(self, name="liping", length=48):
        """Talking: the mouth opens and shuts every 6 frames; it ends shut."""
        a = self.animation(name, length)
        for f in range(0, length, 6):
            is_open = (f // 6) % 2 == 0
            a.key(self.at("mouth"), "visible", f, not is_open)
            a.key(self.at("mouthOpen"), "visible", f, is_open)
        a.key(self.at("mouth"), "visible", length, True)
        a.key(self.at("mouthOpen"), "visible", length, False)
        return a

    def shut_mouth(self, anim, frame=0):
        """Keys a closed mouth into `anim` (after a looped "liping" was cut short)."""
        anim.key(self.at("mouth"), "visible", frame, True)
        anim.key(self.at("mouthOpen"), "visible", frame, False)
        return anim

    def strumming(self, name="Guitar", length=48):
        """The strumming hand goes up and down over the strings."""
        a = self.animation(name, length)
        rest = GUITAR_POSE["RightHandBone2"]
        a.swing(self.at("RightHandBone2"), "rotation", rest, rest + 16, 12, "sineInOut")
        a.swing(self.at("LeftHandBone3"), "rotation", 0, -8, 24, "sineInOut")
        return a

    # --- output --------------------------------------------------------------------------

    def document(self):
        return S.document(self.tree, self.timeline)

    def write(self, rel):
        return self.build.scene(rel, self.document())


def musician(build, name="Signer", idle="Breathing"):
    c = Character(build, MUSICIAN, name, idle=idle, pose=GUITAR_POSE,
                  parts=set(F.PARTS) - {"Cap", "Bag", "flower2"})
    c.strumming()
    return c
