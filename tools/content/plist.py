"""Particle files: an Apple property list holding one dict of emitter settings."""

from xml.sax.saxutils import escape

KEYS = {
    "duration": float, "maxParticles": int, "emissionRate": float,
    "life": float, "lifeVariance": float, "speed": float, "speedVariance": float,
    "angle": float, "angleVariance": float, "gravityX": float, "gravityY": float,
    "positionVarianceX": float, "positionVarianceY": float,
    "startSize": float, "startSizeVariance": float, "endSize": float, "endSizeVariance": float,
    "startSpin": float, "endSpin": float,
    "startColor": list, "startColorVariance": list, "endColor": list, "endColorVariance": list,
    "blendMode": str, "picture": str,
}


def _real(v):
    v = round(float(v), 4)
    return ("%.4f" % v).rstrip("0").rstrip(".") if v != int(v) else "%d" % v


def document(settings):
    """The plist text for `settings` (keys of KEYS; checked, written in a fixed order)."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<dict>']
    for key in KEYS:
        if key not in settings:
            continue
        value, kind = settings[key], KEYS[key]
        lines.append("  <key>%s</key>" % key)
        if kind is int:
            lines.append("  <integer>%d</integer>" % int(value))
        elif kind is float:
            lines.append("  <real>%s</real>" % _real(value))
        elif kind is list:
            if len(value) != 4 or not all(0 <= c <= 1 for c in value):
                raise ValueError("%s: four reals 0..1 expected" % key)
            lines.append("  <array>" + "".join("<real>%s</real>" % _real(c) for c in value)
                         + "</array>")
        else:
            if key == "blendMode" and value not in ("alpha", "additive"):
                raise ValueError("blendMode: alpha or additive")
            lines.append("  <string>%s</string>" % escape(value))
    unknown = set(settings) - set(KEYS)
    if unknown:
        raise ValueError("unknown particle keys: %s" % ", ".join(sorted(unknown)))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)
