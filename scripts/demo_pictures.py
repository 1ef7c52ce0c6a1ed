"""What the demo picture scripts share: the pixel cell, PNG writer and figure maker of
make-battle-avatars.py, and the sprite-sheet file form (.uiatlas: a PNG and its named
sprites)."""

import base64
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("avatars", os.path.join(HERE, "make-battle-avatars.py"))
avatars = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(avatars)


def write_atlas(path, cell, sprites):
    """Writes the cell as the sheet's picture with its sprites (name, x, y, w, h) to path."""
    picture = avatars.png(cell.w, cell.h, cell.p)
    with open(path, "w") as out:
        json.dump({"png": base64.b64encode(picture).decode(), "sprites": sprites}, out)
