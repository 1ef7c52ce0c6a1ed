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
  ("T_GuildList_FoldBtn" a plus, "T_GuildList_CollapseBtn" a minus); the gold and the
  silver coin ("T_CommonUI_MoneyIcon0", "T_CommonUI_MoneyIcon1"); the raid's gold and
  silver team banners ("T_GuildRaid_Icon0", "T_GuildRaid_Icon1"); the guild's banner of
  each faction in the main window ("faction1" to "faction4") and in the guild list
  ("T_GuildList_Banner0" to "T_GuildList_Banner3"); the treasure chests of types 0 to 3,
  shut ("T_OpenAct_Open2" to "T_OpenAct_Open5") and opened ("T_OpenAct_Close2" to
  "T_OpenAct_Close5");
- HeadFrameAtlas.uiatlas: the frame behind a hero's head of each hero colour 0 to 10
  ("T_Head_Icon0" to "T_Head_Icon10") and the stars of each star colour 0 to 5
  ("T_Head_Star0" to "T_Head_Star5"), which any head icon can name.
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
# The coins' faces and the raid banners' fields, the guild banner of each faction (by the
# faction number), and the wood of each chest type.
GOLD, SILVER = (236, 190, 48), (200, 204, 214)
RAID_GOLD, RAID_SILVER = (214, 162, 36), (170, 176, 188)
BANNER_COLOURS = [(196, 58, 50), (58, 98, 196), (66, 156, 72), (150, 146, 140)]
CHEST_WOODS = [(142, 92, 42), (150, 52, 40), (52, 84, 150), (112, 62, 140)]
# A hero's colour, from white to dark, and a star's colour.
HERO_COLOURS = [(222, 222, 222), (84, 190, 84), (72, 132, 230), (170, 92, 222), (240, 152, 40),
                (232, 92, 62), (214, 52, 52), (242, 202, 62), (202, 122, 255), (190, 32, 92),
                (72, 62, 92)]
STAR_COLOURS = [(250, 212, 42), (240, 72, 62), (190, 102, 240), (82, 152, 240), (92, 200, 92),
                (240, 240, 240)]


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


class Strip:
    """Cells of their own sizes laid out left to right on one picture, with their sprites."""

    def __init__(self):
        self.cells = []

    def add(self, name, w, h, draw):
        self.cells.append((name, w, h, draw))

    def write(self, file):
        cell = avatars.Cell(sum(w for _, w, _, _ in self.cells), max(h for _, _, h, _ in self.cells))
        sprites, x = [], 0
        for name, w, h, draw in self.cells:
            draw(cell, x)
            sprites.append({"name": name, "x": x, "y": 0, "w": w, "h": h})
            x += w
        write_atlas(os.path.join(OUT, file), cell, sprites)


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


def coin(face, rim):
    def draw(c, x):
        c.disc(x + 12, 12, 11, rim)
        c.disc(x + 12, 12, 8, face)
        c.rect(x + 10, 7, x + 14, 17, rim)
    return draw


def raid_banner(field, emblem):
    def draw(c, x):
        c.rect(x + 2, 0, x + 6, 50, POLE)
        c.rect(x + 6, 2, x + 30, 38, field)
        for row in range(38, 48):
            # The pennant's swallowtail.
            cut = (row - 38) * 12 // 10
            c.rect(x + 6, row, x + 18 - cut, row + 1, field)
            c.rect(x + 18 + cut, row, x + 30, row + 1, field)
        c.disc(x + 18, 18, 7, emblem)
    return draw


def guild_banner(colour, w, h):
    def draw(c, x):
        c.rect(x, 0, x + w, h, DARK)
        c.rect(x + 3, 3, x + w - 3, h - 10, colour)
        c.rect(x + 3, h - 10, x + w // 2, h - 3, colour)
        c.rect(x + w // 2 - 4, h // 3, x + w // 2 + 4, h // 3 + 12, (245, 230, 180))
    return draw


def chest(wood, opened):
    band, lock, inside = (232, 186, 60), (250, 222, 110), (36, 26, 20)

    def draw(c, x):
        c.rect(x + 6, 24, x + 44, 44, wood)
        c.rect(x + 6, 32, x + 44, 35, band)
        if opened:
            # The lid stands up behind the open box.
            c.rect(x + 8, 2, x + 42, 14, wood)
            c.rect(x + 8, 12, x + 42, 14, band)
            c.rect(x + 9, 18, x + 41, 26, inside)
        else:
            c.rect(x + 4, 14, x + 46, 25, wood)
            c.rect(x + 4, 22, x + 46, 25, band)
            c.rect(x + 22, 20, x + 28, 30, lock)
    return draw


def head_frame(colour):
    def draw(c, x):
        c.rect(x, 0, x + 26, 26, tuple(v * 3 // 5 for v in colour))
        c.rect(x + 1, 1, x + 25, 25, colour)
    return draw


def star(colour):
    def draw(c, x):
        # A five-pointed star in a 12 square: the points, then the body.
        for cx, cy in ((6, 1), (1, 5), (11, 5), (3, 11), (9, 11)):
            c.disc(x + cx, cy, 1.2, colour)
        c.disc(x + 6, 6, 3.6, colour)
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

    marks = Strip()
    marks.add("T_Guild_Online", 40, 40, dot((60, 200, 70)))
    marks.add("T_Guild_Offline", 40, 40, dot((120, 120, 120)))
    marks.add("T_GuildList_FoldBtn", 40, 40, fold_button(True))
    marks.add("T_GuildList_CollapseBtn", 40, 40, fold_button(False))
    marks.add("T_CommonUI_MoneyIcon0", 24, 24, coin(GOLD, (176, 128, 24)))
    marks.add("T_CommonUI_MoneyIcon1", 24, 24, coin(SILVER, (128, 132, 146)))
    marks.add("T_GuildRaid_Icon0", 30, 50, raid_banner(RAID_GOLD, (160, 40, 36)))
    marks.add("T_GuildRaid_Icon1", 30, 50, raid_banner(RAID_SILVER, (52, 82, 160)))
    for faction, colour in enumerate(BANNER_COLOURS):
        marks.add("faction%d" % (faction + 1), 35, 45, guild_banner(colour, 35, 45))
        marks.add("T_GuildList_Banner%d" % faction, 30, 40, guild_banner(colour, 30, 40))
    for kind, wood in enumerate(CHEST_WOODS):
        marks.add("T_OpenAct_Open%d" % (kind + 2), 50, 45, chest(wood, False))
        marks.add("T_OpenAct_Close%d" % (kind + 2), 50, 45, chest(wood, True))
    marks.write("GuildAtlas.uiatlas")

    heads = Strip()
    for index, colour in enumerate(HERO_COLOURS):
        heads.add("T_Head_Icon%d" % index, 26, 26, head_frame(colour))
    for index, colour in enumerate(STAR_COLOURS):
        heads.add("T_Head_Star%d" % index, 12, 12, star(colour))
    heads.write("HeadFrameAtlas.uiatlas")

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
