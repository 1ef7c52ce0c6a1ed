#!/usr/bin/env python3
"""Makes the demo window figures in content/assets/src/ui: one clip per figure a window
shows (avatars/UIAvatar_<name>.uiavatar: the hero's name, its four looping frames and
the sheet they are cut from) and that sheet, UIAvatarAtlas.uiatlas, with every frame:
- the heroes "hero_<id>" standing towards the viewer in their tunic's colour;
- the troops "infantry", "archer" and "cavalry" smaller, in their kind's colour;
- the lords "zhugongnan" and "zhugongnv" standing and running, towards the viewer
  ("front") and away from it ("back");
- Zuoci, the tower's guardian, idle, hurt and attacking.
The figures are drawn as make-battle-avatars.py draws the battle ones. Run it again after
changing a look."""

import json
import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
UI = os.path.join(HERE, "..", "content", "assets", "src", "ui")
ATLAS = "UIAvatarAtlas"

FRONT, BACK = 180, 0
HERO, TROOP, LORD = (40, 56), (24, 36), (44, 60)

# clip name: (shown name, size, tunic, facing, action)
HEROES = {
    101: ("Liang", (40, 90, 200)), 102: ("Mei", (30, 150, 190)), 103: ("Tor", (90, 70, 200)),
    104: ("Ash", (90, 140, 60)), 105: ("Rin", (180, 60, 140)), 106: ("Bao", (60, 150, 110)),
    107: ("Kai", (200, 80, 40)), 201: ("Yun", (200, 50, 40)), 202: ("Sora", (210, 110, 30)),
    203: ("Fen", (120, 100, 60)), 301: ("Warlord", (160, 40, 120)),
}
FIGURES = {f"hero_{hero}": (name, HERO, tunic, FRONT, "idle") for hero, (name, tunic) in HEROES.items()}
FIGURES.update({
    "infantry": ("infantry", TROOP, (60, 110, 210), FRONT, "idle"),
    "archer": ("archer", TROOP, (50, 160, 200), FRONT, "idle"),
    "cavalry": ("cavalry", TROOP, (140, 90, 50), FRONT, "idle"),
})
for lord, tunic in (("zhugongnan", (220, 190, 40)), ("zhugongnv", (210, 90, 140))):
    for pose, action in (("stand", "idle"), ("run", "run")):
        for side, facing in (("front", FRONT), ("back", BACK)):
            FIGURES[f"{lord}{pose}{side}"] = ("lord", LORD, tunic, facing, action)
for action in ("idle", "hurt", "attack"):
    FIGURES[f"zuocistand{action}"] = ("Zuoci", LORD, (120, 60, 170), FRONT, action)

FRAMES = 4
SHEET_WIDTH = 512


def frame_names(name):
    # The heroes' and troops' frames are their standing pose; the others name their pose.
    stem = f"{name}_stand" if name.startswith("hero_") or FIGURES[name][1] == TROOP else name
    return [f"{stem}_{f}" for f in range(FRAMES)]


def main():
    cells = []
    for name, (_, (w, h), tunic, facing, action) in FIGURES.items():
        for f, sprite in enumerate(frame_names(name)):
            cells.append((sprite, avatars.draw(w, h, tunic, facing, action, f)))
    # Shelves of cells, left to right, a new shelf when one is full.
    placed, x, y, shelf = [], 0, 0, 0
    for sprite, cell in cells:
        if x + cell.w > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        placed.append((sprite, cell, x, y))
        x, shelf = x + cell.w, max(shelf, cell.h)
    sheet = avatars.Cell(SHEET_WIDTH, y + shelf)
    sprites = []
    for sprite, cell, ox, oy in placed:
        for row in range(cell.h):
            sheet.p[(oy + row) * sheet.w + ox:(oy + row) * sheet.w + ox + cell.w] = cell.p[row * cell.w:(row + 1) * cell.w]
        sprites.append({"name": sprite, "x": ox, "y": oy, "w": cell.w, "h": cell.h})
    write_atlas(os.path.join(UI, ATLAS + ".uiatlas"), sheet, sprites)
    os.makedirs(os.path.join(UI, "avatars"), exist_ok=True)
    for name, (shown, *_) in FIGURES.items():
        with open(os.path.join(UI, "avatars", f"UIAvatar_{name}.uiavatar"), "w") as out:
            json.dump({"hero": shown, "frames": frame_names(name), "atlas": ATLAS}, out)


if __name__ == "__main__":
    main()
