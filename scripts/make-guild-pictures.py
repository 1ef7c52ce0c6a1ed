#!/usr/bin/env python3
"""Makes the demo pictures of the guild screens in content/assets/src/ui:
- CartAtlas.uiatlas: the escort carts, four frames per colour (sprite names "a_1" to
  "e_4", colours 0 to 4), and the faction flags, three frames per faction ("f_1" to "h_3");
- GuildWarFlagAtlas.uiatlas: the camp flags of the guild-war map, four frames each
  ("T_RedFlag_0001", "T_BlueFlag_0001", "T_WhiteFlag_0001" and on);
- GuildWarTile_1.png to GuildWarTile_4.png: the ground tiles of the camp map (256 square);
- Flag_1.png to Flag_3.png: the faction flags the clash's carts carry, drawn small in
  the middle of their picture as a cart's flag quad shows it;
- GuildAtlas.uiatlas: the member list's marks, the online and offline dots
  ("T_Guild_Online", "T_Guild_Offline") and the row's unfold and fold buttons
  ("T_GuildList_FoldBtn" a plus, "T_GuildList_CollapseBtn" a minus).
Run it again after changing a look."""

import math
import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "ui")

CART_COLOURS = [(225, 225, 225), (70, 185, 80), (60, 125, 225), (165, 85, 205), (240, 150, 40)]
FACTION_COLOURS = [(205, 55, 50), (55, 95, 205), (60, 165, 70)]
CAMP_FLAGS = {"T_RedFlag_": (200, 50, 45), "T_BlueFlag_": (50, 90, 210), "T_WhiteFlag_": (235, 235, 235)}
WOOD, DARK, POLE = (120, 80, 40), (45, 35, 30), (90, 70, 50)


class Sheet:
    """One picture of cells laid out left to right, with the sprite list of the cells."""

    def __init__(self, cells, w, h):
        self.cell = avatars.Cell(w * cells, h)
        self.w, self.h, self.sprites = w, h, []

    def add(self, name, draw):
        x = len(self.sprites) * self.w
        draw(self.cell, x)
        self.sprites.append({"name": name, "x": x, "y": 0, "w": self.w, "h": self.h})

    def write(self, file):
        write_atlas(os.path.join(OUT, file), self.cell, self.sprites)


def cart(colour, frame):
    def draw(c, x):
        c.rect(x + 8, 10, x + 82, 38, colour)
        c.rect(x + 8, 10, x + 82, 14, WOOD)
        c.rect(x + 2, 30, x + 10, 34, WOOD)
        for wheel in (24, 66):
            c.disc(x + wheel, 44, 10, DARK)
            c.disc(x + wheel, 44, 4, WOOD)
            # The spoke turns a quarter of a half turn per frame.
            angle = frame * math.pi / 4
            for r in range(4, 10):
                c.rect(x + wheel + r * math.cos(angle), 44 + r * math.sin(angle),
                       x + wheel + r * math.cos(angle) + 2, 44 + r * math.sin(angle) + 2, WOOD)
    return draw


def waving_flag(colour, frame, w, h):
    def draw(c, x):
        c.rect(x + 1, 0, x + 3, h, POLE)
        for column in range(3, w - 1):
            shift = round(2 * math.sin(column / 4 + frame * math.pi / 2))
            c.rect(x + column, 2 + shift, x + column + 1, h * 2 // 3 + shift, colour)
    return draw


def dot(colour):
    def draw(c, x):
        c.disc(x + 20, 20, 14, DARK)
        c.disc(x + 20, 20, 11, colour)
    return draw


def fold_button(plus):
    def draw(c, x):
        c.rect(x + 2, 2, x + 38, 38, (128, 110, 84))
        c.rect(x + 10, 18, x + 30, 22, (245, 240, 225))
        if plus:
            c.rect(x + 18, 10, x + 22, 30, (245, 240, 225))
    return draw


def tile(index):
    grass = [(62, 92, 46), (70, 98, 50), (58, 86, 44), (66, 96, 40)][index]
    cell = avatars.Cell(256, 256)
    cell.rect(0, 0, 256, 256, grass)
    # Tufts and stones in places of the tile's own.
    for k in range(18):
        x, y = (37 * k * (index + 3)) % 240 + 8, (53 * k + 29 * index) % 240 + 8
        cell.rect(x, y, x + 4, y + 3, (grass[0] + 25, grass[1] + 30, grass[2] + 10))
    if index % 2:
        cell.rect(0, 120, 256, 136, (120, 100, 70))
    return cell


def main():
    carts = Sheet(len(CART_COLOURS) * 4 + len(FACTION_COLOURS) * 3, 90, 56)
    for prefix, colour in zip("abcde", CART_COLOURS):
        for frame in range(4):
            carts.add("%s_%d" % (prefix, frame + 1), cart(colour, frame))
    for prefix, colour in zip("fgh", FACTION_COLOURS):
        for frame in range(3):
            carts.add("%s_%d" % (prefix, frame + 1), waving_flag(colour, frame, 22, 30))
    # The flags use the left part of their 90 x 56 cells.
    for sprite in carts.sprites[len(CART_COLOURS) * 4:]:
        sprite.update(w=22, h=30)
    carts.write("CartAtlas.uiatlas")

    flags = Sheet(len(CAMP_FLAGS) * 4, 22, 30)
    for prefix, colour in CAMP_FLAGS.items():
        for frame in range(4):
            flags.add("%s%04d" % (prefix, frame + 1), waving_flag(colour, frame, 22, 30))
    flags.write("GuildWarFlagAtlas.uiatlas")

    marks = Sheet(4, 40, 40)
    marks.add("T_Guild_Online", dot((60, 200, 70)))
    marks.add("T_Guild_Offline", dot((120, 120, 120)))
    marks.add("T_GuildList_FoldBtn", fold_button(True))
    marks.add("T_GuildList_CollapseBtn", fold_button(False))
    marks.write("GuildAtlas.uiatlas")

    for index in range(4):
        cell = tile(index)
        with open(os.path.join(OUT, "GuildWarTile_%d.png" % (index + 1)), "wb") as out:
            out.write(avatars.png(cell.w, cell.h, cell.p))
    # A cart's flag is a quad four times the flag's size, the pole at its middle.
    for faction, colour in enumerate(FACTION_COLOURS, 1):
        cell = avatars.Cell(160, 160)
        flag = avatars.Cell(40, 40)
        waving_flag(colour, 0, 40, 40)(flag, 0)
        for y in range(40):
            cell.p[(40 + y) * 160 + 78:(40 + y) * 160 + 118] = flag.p[y * 40:(y + 1) * 40]
        with open(os.path.join(OUT, "Flag_%d.png" % faction), "wb") as out:
            out.write(avatars.png(cell.w, cell.h, cell.p))


if __name__ == "__main__":
    main()
