"""The spa scene: the spa room with its eight tools, the crying girl and her face's troubles,
the boy's popup and their sounds. `units/spa.py` makes it all; `layout` holds the places the
files share."""
