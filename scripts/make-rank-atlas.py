#!/usr/bin/env python3
"""Makes the demo atlas of the rank sprites (content/assets/src/ui/NationWarRankAtlas.uiatlas):
the medals of ranks 1 to 3, the "2-3" sign, the line between two ranks and the digits
0 to 9, 33 wide, drawn as seven segments; below them the 60 x 40 place backgrounds of the
ranking rows ("T_TrialRank_Item1" to "Item3" gold, silver and bronze, "T_TrialRank_Item"
for the others) and the 60 x 30 marks of a won match (a green plate with a tick,
"T_CommonUI_Win") and a lost one (a red plate with a cross, "T_CommonUI_Lost") of the
nation war's match reports. Run it again after changing a look."""

import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "ui", "NationWarRankAtlas.uiatlas")

GOLD, SILVER, BRONZE, INK = (235, 190, 40), (200, 205, 215), (190, 120, 60), (255, 225, 26)
# The place backgrounds' fills; each has a 2-pixel rim 40 lighter.
PLACES = [("T_TrialRank_Item1", (90, 68, 28)), ("T_TrialRank_Item2", (68, 70, 76)),
          ("T_TrialRank_Item3", (78, 52, 34)), ("T_TrialRank_Item", (58, 42, 26))]
PLACE_WIDTH, PLACE_HEIGHT, RIM = 60, 40, 2
WON, LOST, MARK = (40, 150, 60), (170, 45, 35), (255, 250, 235)
MARK_WIDTH, MARK_HEIGHT = 60, 30
# The tick and the cross, as 4 x 4 dots in a mark.
TICK = [(18, 13), (21, 16), (24, 19), (27, 16), (30, 13), (33, 10), (36, 7)]
CROSS = [(20, 5), (24, 9), (28, 13), (32, 17), (36, 21), (36, 5), (32, 9), (24, 17), (20, 21)]
# Segments a-g as rectangles in a 33 x 44 cell.
SEGMENTS = {"a": (7, 2, 26, 7), "b": (24, 5, 29, 22), "c": (24, 22, 29, 40), "d": (7, 37, 26, 42),
            "e": (4, 22, 9, 40), "f": (4, 5, 9, 22), "g": (7, 19, 26, 24)}
DIGITS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def digit(cell, x0, n, colour=INK):
    for s in DIGITS[n]:
        x, y, x1, y1 = SEGMENTS[s]
        cell.rect(x0 + x, y, x0 + x1, y1, colour)


def place(cell, x0, y0, fill):
    rim = tuple(c + 40 for c in fill)
    cell.rect(x0, y0, x0 + PLACE_WIDTH, y0 + PLACE_HEIGHT, rim)
    cell.rect(x0 + RIM, y0 + RIM, x0 + PLACE_WIDTH - RIM, y0 + PLACE_HEIGHT - RIM, fill)


def result_mark(cell, x0, y0, colour, stroke):
    cell.rect(x0, y0, x0 + MARK_WIDTH, y0 + MARK_HEIGHT, colour)
    for x, y in stroke:
        cell.rect(x0 + x, y0 + y, x0 + x + 4, y0 + y + 4, MARK)


def main():
    sprites, x = [], 0
    sheet = avatars.Cell(33 * 10 + 3 * 56 + 80 + 20, 56 + PLACE_HEIGHT)
    for n in range(10):
        digit(sheet, x, n)
        sprites.append({"name": "T_TrialRank_Number%d" % n, "x": x, "y": 0, "w": 33, "h": 44})
        x += 33
    for rank, colour in ((1, GOLD), (2, SILVER), (3, BRONZE)):
        sheet.disc(x + 28, 28, 27, colour)
        digit(sheet, x + 12, rank, (60, 40, 20))
        sprites.append({"name": "T_TrialRank_Rank%d" % rank, "x": x, "y": 0, "w": 56, "h": 56})
        x += 56
    digit(sheet, x, 2)
    sheet.rect(x + 34, 20, x + 46, 25, INK)
    digit(sheet, x + 47, 3)
    sprites.append({"name": "T_TrialRank_Number2_3", "x": x, "y": 0, "w": 80, "h": 44})
    x += 80
    sheet.rect(x, 19, x + 20, 25, INK)
    sprites.append({"name": "T_TrialRank_line", "x": x, "y": 19, "w": 20, "h": 6})
    x = 0
    for name, fill in PLACES:
        place(sheet, x, 56, fill)
        sprites.append({"name": name, "x": x, "y": 56, "w": PLACE_WIDTH, "h": PLACE_HEIGHT})
        x += PLACE_WIDTH
    for name, colour, stroke in (("T_CommonUI_Win", WON, TICK), ("T_CommonUI_Lost", LOST, CROSS)):
        result_mark(sheet, x, 56, colour, stroke)
        sprites.append({"name": name, "x": x, "y": 56, "w": MARK_WIDTH, "h": MARK_HEIGHT})
        x += MARK_WIDTH
    write_atlas(OUT, sheet, sprites)


if __name__ == "__main__":
    main()
