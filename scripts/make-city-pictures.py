#!/usr/bin/env python3
"""Makes the demo pictures of the home city in content/assets/src/ui:
- T_ImperialCity_Structure_<id>.png and T_ImperialCity_Structure_<id>_winter.png: one
  building per structure of the demo table (walls and roof in the colours of its kind, a
  door, windows, a banner for the palace), the winter one with snow on its roof and at
  its feet; the image variants of the emperor temple (20_1, 20_2) and the legend hall
  (15_1) the same with a golden roof;
- T_ImperialCity_Structure_Map_0.png to _3.png: the map of each season (spring, summer,
  fall, winter) at half the map's size, which the map widget draws at full size: the sky,
  the ground, the lanes between the structures' rows and columns of the layout
  (ImperialCityData.json) with the road round them and down to the map's edge, and trees;
- ImperialCityAtlas.uiatlas: the bubble icons "T_ImperialCity_BubbleIcon0" to "29" (the
  goods waiting in a dwelling, a mine and a gold structure are 1, 2 and 14; the others a
  badge of their own colour) and the four frames of the chimney smoke the layout sets on
  structures ("Fx_Smoke_000" to "Fx_Smoke_003").
Run it again after changing a look."""

import json
import os
import random

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "ui")

DOOR, WINDOW, SNOW, GOLD = (60, 40, 28), (240, 214, 140), (236, 242, 250), (214, 170, 60)
# Walls and roof by structure id: the palace red and gold, the dwellings wood, the mine
# stone, the barracks iron, the stud farm straw, and so on.
LOOKS = {
    0: ((176, 58, 46), (120, 30, 30)),
    1: ((168, 124, 82), (104, 70, 44)),
    2: ((160, 118, 80), (96, 66, 40)),
    5: ((128, 126, 122), (78, 76, 74)),
    7: ((110, 112, 128), (58, 60, 76)),
    8: ((196, 170, 104), (140, 104, 52)),
    9: ((170, 86, 60), (92, 56, 40)),
    10: ((150, 96, 60), (110, 40, 40)),
    11: ((196, 188, 168), (70, 90, 120)),
    12: ((96, 80, 72), (44, 40, 40)),
    13: ((110, 70, 140), (60, 36, 90)),
    14: ((120, 140, 160), (50, 70, 110)),
    15: ((184, 150, 96), (130, 50, 40)),
    16: ((80, 130, 120), (40, 80, 76)),
    19: ((92, 110, 70), (70, 46, 30)),
    20: ((200, 190, 170), (150, 60, 40)),
}
# Structures that stand outside the block on open ground, clear of lanes and trees: the
# hunting lodge of the dragon hunt.
OUTSIDE = {19}
VARIANTS = [(20, 1), (20, 2), (15, 1)]
SIZES = {0: (180, 124)}
# The bubble icons the features set on structures are numbered from 0.
BUBBLE_ICONS = 30
SEASONS = [
    ((120, 176, 220), (96, 150, 84), (70, 130, 70)),
    ((100, 160, 220), (64, 128, 60), (40, 100, 44)),
    ((150, 160, 180), (168, 132, 72), (190, 100, 40)),
    ((176, 190, 206), (214, 222, 232), (120, 140, 130)),
]


def building(wall, roof, w, h, winter, banner):
    c = avatars.Cell(w, h)
    base = h - 6
    # The walls stand on the lower half, the roof over them, widening downwards.
    c.rect(w * 0.14, h * 0.45, w * 0.86, base, wall)
    for row in range(int(h * 0.12), int(h * 0.47)):
        t = (row - h * 0.12) / (h * 0.35)
        half = w * (0.18 + 0.32 * t)
        c.rect(w / 2 - half, row, w / 2 + half, row + 1, roof)
    c.rect(w * 0.44, h * 0.66, w * 0.56, base, DOOR)
    for x in (0.22, 0.66):
        c.rect(w * x, h * 0.56, w * (x + 0.1), h * 0.68, WINDOW)
    if banner:
        c.rect(w * 0.49, 0, w * 0.51, h * 0.14, DOOR)
        c.rect(w * 0.51, 2, w * 0.62, h * 0.1, GOLD)
    if winter:
        for row in range(int(h * 0.12), int(h * 0.22)):
            half = w * (0.18 + 0.32 * (row - h * 0.12) / (h * 0.35))
            c.rect(w / 2 - half, row, w / 2 + half, row + 1, SNOW)
        c.rect(w * 0.06, base - 2, w * 0.94, h, SNOW)
    else:
        c.rect(w * 0.06, base, w * 0.94, h, (90, 80, 60))
    return c


def write(name, cell):
    with open(os.path.join(OUT, name + ".png"), "wb") as out:
        out.write(avatars.png(cell.w, cell.h, cell.p))


def structures():
    pictures = [(sid, 0) for sid in LOOKS] + VARIANTS
    for sid, variant in pictures:
        wall, roof = LOOKS[sid]
        if variant:
            roof = GOLD
        w, h = SIZES.get(sid, (160, 110))
        name = "T_ImperialCity_Structure_%d" % sid + ("_%d" % variant if variant else "")
        for winter in (False, True):
            write(name + ("_winter" if winter else ""), building(wall, roof, w, h, winter, sid == 0))


# The structures stand in a block of rows and columns (ImperialCityData.json), paved lanes
# between them and a road round the block; the map's pictures are drawn to that layout.
LAYOUT = os.path.join(OUT, "ImperialCityData.json")
# A structure's ground, from its middle: its picture and the name plate below it.
FOOT = (-85, -95, 85, 62)
ROAD = (185, 164, 122)


def block(places, axis):
    """The lines between the rows or columns of the places along an axis (0 x, 1 y): the
    middle of each gap between neighbouring ones, and the block's two outer edges."""
    lo, hi = (FOOT[0], FOOT[2]) if axis == 0 else (FOOT[1], FOOT[3])
    stops = sorted(set(place[axis] for place in places))
    lines = [stops[0] + lo - 14]
    lines += [(a + hi + b + lo) / 2 for a, b in zip(stops, stops[1:])]
    return lines + [stops[-1] + hi + 14]


def maps():
    w, h = 1007, 582
    with open(LAYOUT) as layout:
        cells = json.load(layout)["cellDatas"]
    places = [tuple(cell["cellTrans"]["p"][:2]) for cell in cells if cell["id"] not in OUTSIDE]
    apart = [tuple(cell["cellTrans"]["p"][:2]) for cell in cells if cell["id"] in OUTSIDE]
    # Map units (the middle at 0, y up) to the picture's pixels at half the map's size.
    px = lambda x: w / 2 + x / 2
    py = lambda y: h / 2 - y / 2
    columns, rows = block(places, 0), block(places, 1)
    for season, (sky, ground, tree) in enumerate(SEASONS):
        c = avatars.Cell(w, h)
        c.rect(0, 0, w, h * 0.26, sky)
        c.rect(0, h * 0.26, w, h, ground)
        for x in columns:
            c.rect(px(x) - 12, py(rows[-1]) - 12, px(x) + 12, py(rows[0]) + 12, ROAD)
        for y in rows:
            c.rect(px(columns[0]) - 12, py(y) - 6, px(columns[-1]) + 12, py(y) + 6, ROAD)
        # The road from the block's gate down to the edge of the map.
        c.rect(w / 2 - 20, py(rows[0]), w / 2 + 20, h, ROAD)
        draw = random.Random(season)
        for _ in range(60):
            x, y = draw.uniform(10, w - 10), draw.uniform(h * 0.3, h - 10)
            inside = px(columns[0]) - 16 < x < px(columns[-1]) + 16 and py(rows[-1]) - 16 < y < py(rows[0]) + 16
            lodge = any(
                px(ax + FOOT[0]) - 8 < x < px(ax + FOOT[2]) + 8 and py(ay + FOOT[3]) - 8 < y < py(ay + FOOT[1]) + 8
                for ax, ay in apart
            )
            if inside or lodge or abs(x - w / 2) < 30:
                continue
            c.rect(x - 1, y, x + 2, y + 8, (90, 64, 40))
            c.disc(x, y - 2, 7, SNOW if season == 3 else tree)
        write("T_ImperialCity_Structure_Map_%d" % season, c)


def bubble_icon(c, x, number):
    if number == 1:  # a pouch of silver
        c.disc(x + 16, 19, 11, (196, 200, 210))
        c.rect(x + 12, 4, x + 20, 10, (150, 110, 70))
    elif number == 2:  # ore
        for cx, cy, r in ((11, 20, 8), (21, 18, 9), (16, 11, 6)):
            c.disc(x + cx, cy, r, (120, 110, 104))
        c.disc(x + 20, 16, 3, (220, 200, 120))
    elif number == 14:  # gold coins
        c.disc(x + 13, 20, 9, (200, 150, 40))
        c.disc(x + 19, 14, 9, GOLD)
    else:  # the other features' marks: a coloured badge with an exclamation mark
        hue = random.Random(number)
        c.disc(x + 16, 16, 13, tuple(hue.randint(60, 220) for _ in range(3)))
        c.rect(x + 14, 7, x + 18, 19, SNOW)
        c.rect(x + 14, 22, x + 18, 26, SNOW)


def atlas():
    size = 32
    names = ["T_ImperialCity_BubbleIcon%d" % number for number in range(BUBBLE_ICONS)]
    names += ["Fx_Smoke_%03d" % frame for frame in range(4)]
    c = avatars.Cell(size * len(names), size)
    sprites = []
    for index, name in enumerate(names):
        x = index * size
        sprites.append({"name": name, "x": x, "y": 0, "w": size, "h": size})
        if index < BUBBLE_ICONS:
            bubble_icon(c, x, index)
            continue
        # Smoke rising frame by frame.
        frame = index - BUBBLE_ICONS
        for puff in range(3):
            y = 26 - ((puff * 9 + frame * 3) % 24)
            c.disc(x + 16 + (puff - 1) * 3, y, 4 + puff, (200, 200, 204))
    write_atlas(os.path.join(OUT, "ImperialCityAtlas.uiatlas"), c, sprites)


if __name__ == "__main__":
    structures()
    maps()
    atlas()
