#!/usr/bin/env python3
"""Makes the demo portraits in content/assets/src/ui:
- T_Hero_Head_<asset>.png: the head of every hero of the demo hero table, a face over
  shoulders in the hero's tunic colour (the colours of its window figure) on a backdrop
  of its range type;
- PlayerIconAtlas.uiatlas: the players' portraits "T_PlayerIcon_0" (a lord) and
  "T_PlayerIcon_1" (a lady), which the player icons show by the player's sex;
- Hero_FullBody_<asset>.png: the full-body card picture of every hero, the hero standing
  before a backdrop of its range type, and those of the lord and lady ("zhugong1",
  "zhugong2", the size of the level-up window's portrait) and of a common soldier
  ("xiaobing"), which the campaign shows for the bosses of its plain levels.
Run it again after changing a look or adding a hero."""

import json
import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
UI = os.path.join(HERE, "..", "content", "assets", "src", "ui")
HEROES = os.path.join(HERE, "..", "content", "config", "hero.json")

SIZE = 80
SKIN, EYES, HAIR, GOLD = (235, 200, 160), (40, 30, 25), (60, 40, 30), (214, 170, 60)
# The tunics of the window figures (make-window-figures.py), by hero asset.
TUNICS = {
    "hero_101": (40, 90, 200), "hero_102": (30, 150, 190), "hero_103": (90, 70, 200),
    "hero_104": (90, 140, 60), "hero_105": (180, 60, 140), "hero_106": (60, 150, 110),
    "hero_107": (200, 80, 40), "hero_201": (200, 50, 40), "hero_202": (210, 110, 30),
    "hero_203": (120, 100, 60), "hero_301": (160, 40, 120),
}
# Backdrops by range type: infantry, archer, cavalry.
BACKDROPS = {"infantry": (70, 62, 52), "archer": (52, 66, 58), "cavalry": (58, 56, 72)}


def face(cell, ox, oy, size, tunic, backdrop, long_hair=False, crown=False):
    s = size / 80.0
    cell.rect(ox, oy, ox + size, oy + size, backdrop)
    cell.rect(ox + 14 * s, oy + 56 * s, ox + 66 * s, oy + size, tunic)          # shoulders
    cell.rect(ox + 34 * s, oy + 48 * s, ox + 46 * s, oy + 58 * s, SKIN)         # neck
    if long_hair:
        cell.rect(ox + 20 * s, oy + 20 * s, ox + 60 * s, oy + 60 * s, HAIR)
    cell.disc(ox + 40 * s, oy + 34 * s, 17 * s, SKIN)                             # face
    cell.rect(ox + 23 * s, oy + 14 * s, ox + 57 * s, oy + 24 * s, HAIR)          # hair
    cell.rect(ox + 32 * s, oy + 32 * s, ox + 36 * s, oy + 36 * s, EYES)          # eyes
    cell.rect(ox + 44 * s, oy + 32 * s, ox + 48 * s, oy + 36 * s, EYES)
    cell.rect(ox + 35 * s, oy + 43 * s, ox + 45 * s, oy + 45 * s, (170, 90, 80))  # mouth
    if crown:
        cell.rect(ox + 26 * s, oy + 8 * s, ox + 54 * s, oy + 14 * s, GOLD)


CARD, LORD_CARD = (140, 200), (260, 380)


def card(path, size, tunic, backdrop):
    """A full-body card: the figure standing towards the viewer over a backdrop that
    lightens towards its top."""
    w, h = size
    cell = avatars.Cell(w, h)
    for y in range(h):
        lift = 1.0 + 0.35 * (1 - y / h)
        shade = tuple(min(255, int(c * lift)) for c in backdrop)
        cell.rect(0, y, w, y + 1, shade)
    figure = avatars.draw(w, int(w * 1.4), tunic, 180, "idle", 0)
    top = h - figure.h
    for y in range(figure.h):
        for x in range(figure.w):
            pixel = figure.p[y * figure.w + x]
            if pixel[3] and 0 <= top + y < h:
                cell.p[(top + y) * w + x] = pixel
    with open(path, "wb") as out:
        out.write(avatars.png(w, h, cell.p))


def main():
    with open(HEROES) as rows:
        heroes = json.load(rows)["rows"]
    for asset in sorted({row["asset"] for row in heroes if row.get("asset")}):
        unit = next((row.get("unitType", "") for row in heroes if row.get("asset") == asset), "")
        cell = avatars.Cell(SIZE, SIZE)
        face(cell, 0, 0, SIZE, TUNICS.get(asset, (120, 120, 120)), BACKDROPS.get(unit, (60, 60, 60)))
        with open(os.path.join(UI, f"T_Hero_Head_{asset}.png"), "wb") as out:
            out.write(avatars.png(cell.w, cell.h, cell.p))
        card(os.path.join(UI, f"Hero_FullBody_{asset}.png"), CARD, TUNICS.get(asset, (120, 120, 120)),
             BACKDROPS.get(unit, (60, 60, 60)))
    for name, size, tunic, backdrop in (("zhugong1", LORD_CARD, (220, 190, 40), (90, 70, 50)),
                                        ("zhugong2", LORD_CARD, (210, 90, 140), (90, 60, 80)),
                                        ("xiaobing", CARD, (90, 120, 60), (60, 66, 52))):
        card(os.path.join(UI, f"Hero_FullBody_{name}.png"), size, tunic, backdrop)
    sheet = avatars.Cell(2 * SIZE, SIZE)
    face(sheet, 0, 0, SIZE, (220, 190, 40), (90, 70, 50), crown=True)
    face(sheet, SIZE, 0, SIZE, (210, 90, 140), (90, 60, 80), long_hair=True, crown=True)
    write_atlas(os.path.join(UI, "PlayerIconAtlas.uiatlas"), sheet,
                [{"name": "T_PlayerIcon_0", "x": 0, "y": 0, "w": SIZE, "h": SIZE},
                 {"name": "T_PlayerIcon_1", "x": SIZE, "y": 0, "w": SIZE, "h": SIZE}])


if __name__ == "__main__":
    main()
