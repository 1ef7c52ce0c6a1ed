#!/usr/bin/env python3
"""Makes the demo atlas of the marching units' flags (content/assets/src/ui/NationWarFlagAtlas.uiatlas):
for Wei, Shu and Wu and each of the six direction sectors a flag of two waving frames,
named by the country's sector prefix ("Wbf", "Scn", ...) followed by "_0" and "_1"; the
flag leans the way the sector faces. Run it again after changing a look."""

import math
import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "ui", "NationWarFlagAtlas.uiatlas")

SIZE, FRAMES = 16, 2
POLE = (90, 60, 30)
# Sector prefixes and banner colour by country, in the unit's country order.
COUNTRIES = [(["Wbf", "Wcf", "Wff", "Wfn", "Wcn", "Wbn"], (50, 90, 200)),
             (["Sbf", "Scf", "Sff", "Sfn", "Scn", "Sbn"], (40, 150, 60)),
             (["Ubf", "Ucf", "Uff", "Ufn", "Ucn", "Ubn"], (200, 50, 40))]


def flag(sheet, x0, y0, colour, sector, frame):
    sheet.rect(x0 + 7, y0 + 2, x0 + 9, y0 + SIZE, POLE)
    side = 1 if math.sin(math.radians(sector * 60 + 30)) >= 0 else -1
    wave = frame
    for row in range(6):
        length = 6 - abs(row - 2 - wave) // 2
        start = x0 + 9 if side > 0 else x0 + 7 - length
        sheet.rect(start, y0 + 2 + row, start + length, y0 + 3 + row, colour)


def main():
    sheet = avatars.Cell(SIZE * 6 * FRAMES, SIZE * len(COUNTRIES))
    sprites = []
    for row, (prefixes, colour) in enumerate(COUNTRIES):
        for sector, prefix in enumerate(prefixes):
            for frame in range(FRAMES):
                x, y = SIZE * (sector * FRAMES + frame), SIZE * row
                flag(sheet, x, y, colour, sector, frame)
                sprites.append({"name": "%s_%d" % (prefix, frame), "x": x, "y": y, "w": SIZE, "h": SIZE})
    write_atlas(OUT, sheet, sprites)


if __name__ == "__main__":
    main()
