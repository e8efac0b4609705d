"""Moved to `content.rest`; this name stays for the scenes that still use it."""

from ..rest import fill, mismatches, tracks_of, value  # noqa: F401
