"""The hotel scene's content: the dining room, its cast, the cloth grid and the guitar and ring
panels (see units/hotel.py)."""
