"""The classroom scene's content (see units/classroom.py)."""
