#!/usr/bin/env python3
"""Makes the demo atlas of the countries (content/assets/src/ui/NationWarCountryAtlas.uiatlas): for
each country number 0 to 5 (Wei, Shu, Wu, the neutral guards, the union and the barbarians)
a 30 x 20 banner "NW_CountryName_<country>" in the country's colour with its short name
drawn in 5 x 5 pixel letters, which is also the country's flag "T_CommonUI_CountryFlag<country>"
of the head-count cells and the war situation, and an 18 x 14 plain flag
"T_CommonUI_SmallCountryFlag<country>" for the name plates of the city-battle figures. Run it
again after changing a look."""

import os

from demo_pictures import avatars, write_atlas

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "ui", "NationWarCountryAtlas.uiatlas")

WIDTH, HEIGHT = 30, 20
FLAG_WIDTH, FLAG_HEIGHT = 18, 14
INK, RIM = (255, 250, 235), (40, 30, 20)
# Short name and banner colour of each country, by country number.
COUNTRIES = [("WEI", (50, 90, 200)), ("SHU", (40, 150, 60)), ("WU", (200, 50, 40)),
             ("NEU", (120, 120, 120)), ("UNI", (150, 70, 170)), ("BAR", (130, 80, 30))]
LETTERS = {
    "A": ["01110", "10001", "11111", "10001", "10001"],
    "B": ["11110", "10001", "11110", "10001", "11110"],
    "E": ["11111", "10000", "11110", "10000", "11111"],
    "H": ["10001", "10001", "11111", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001"],
    "R": ["11110", "10001", "11110", "10010", "10001"],
    "S": ["01111", "10000", "01110", "00001", "11110"],
    "U": ["10001", "10001", "10001", "10001", "01110"],
    "W": ["10001", "10001", "10101", "11011", "10001"],
}


def banner(sheet, x0, name, colour):
    sheet.rect(x0, 0, x0 + WIDTH, HEIGHT, RIM)
    sheet.rect(x0 + 1, 1, x0 + WIDTH - 1, HEIGHT - 1, colour)
    left = x0 + (WIDTH - (6 * len(name) - 1)) // 2
    for n, letter in enumerate(name):
        for y, line in enumerate(LETTERS[letter]):
            for x, bit in enumerate(line):
                if bit == "1":
                    px = left + 6 * n + x
                    sheet.rect(px, 7 + y, px + 1, 8 + y, INK)


def flag(sheet, x0, y0, colour):
    sheet.rect(x0, y0, x0 + FLAG_WIDTH, y0 + FLAG_HEIGHT, RIM)
    sheet.rect(x0 + 1, y0 + 1, x0 + FLAG_WIDTH - 1, y0 + FLAG_HEIGHT - 1, colour)
    sheet.rect(x0 + 4, y0 + 4, x0 + FLAG_WIDTH - 4, y0 + FLAG_HEIGHT - 4, INK)


def main():
    sheet = avatars.Cell(WIDTH * len(COUNTRIES), HEIGHT + FLAG_HEIGHT)
    sprites = []
    for country, (name, colour) in enumerate(COUNTRIES):
        banner(sheet, WIDTH * country, name, colour)
        for banner_name in ("NW_CountryName_%d", "T_CommonUI_CountryFlag%d"):
            sprites.append({"name": banner_name % country, "x": WIDTH * country, "y": 0, "w": WIDTH,
                            "h": HEIGHT})
        flag(sheet, WIDTH * country, HEIGHT, colour)
        sprites.append({"name": "T_CommonUI_SmallCountryFlag%d" % country, "x": WIDTH * country, "y": HEIGHT,
                        "w": FLAG_WIDTH, "h": FLAG_HEIGHT})
    write_atlas(OUT, sheet, sprites)


if __name__ == "__main__":
    main()
