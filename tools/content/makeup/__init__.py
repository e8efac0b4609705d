"""The make-up scene's content: the girl's close-up copy, her make-up and hair pictures, the
category and hair bar, the room and the sounds (see docs/content.md)."""
