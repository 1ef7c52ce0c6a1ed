#!/usr/bin/env python3
"""Makes the demo atlas of the rank sprites (content/assets/src/ui/NationWarRankAtlas.uiatlas):
the medals of ranks 1 to 3, the "2-3" sign, the line between two ranks and the digits
0 to 9, 33 wide, drawn as seven segments. Run it again after changing a look."""

import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "ui", "NationWarRankAtlas.uiatlas")

GOLD, SILVER, BRONZE, INK = (235, 190, 40), (200, 205, 215), (190, 120, 60), (255, 225, 26)
# Segments a-g as rectangles in a 33 x 44 cell.
SEGMENTS = {"a": (7, 2, 26, 7), "b": (24, 5, 29, 22), "c": (24, 22, 29, 40), "d": (7, 37, 26, 42),
            "e": (4, 22, 9, 40), "f": (4, 5, 9, 22), "g": (7, 19, 26, 24)}
DIGITS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def digit(cell, x0, n, colour=INK):
    for s in DIGITS[n]:
        x, y, x1, y1 = SEGMENTS[s]
        cell.rect(x0 + x, y, x0 + x1, y1, colour)


def main():
    sprites, x = [], 0
    sheet = avatars.Cell(33 * 10 + 3 * 56 + 80 + 20, 56)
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
    write_atlas(OUT, sheet, sprites)


if __name__ == "__main__":
    main()
