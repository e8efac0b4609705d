"""The breakup scene: the café room, its cast, the five task panels and the ending's dialogue.
`units/breakup.py` makes it all; `layout` holds the places the files share."""
