"""The content units, in build order: a unit may embed or point at what earlier units made.
A new screen adds its module to UNITS (see docs/content.md)."""

import importlib

UNITS = ["frame", "icon", "particles", "sounds", "cast", "splash",
         "navigation", "overlay", "selection", "levelup", "host", "breakup",
         "hotel", "photo", "dressup", "makeup", "classroom", "spa", "web", "layoutcheck"]


def load():
    return [importlib.import_module("content.units." + name) for name in UNITS]
