#!/usr/bin/env python3
"""Makes the demo looks of the nation-war figures (content/assets/src/nationwar/NationWarBundle.nwbundle):
in the city battle the lords by sex (a man in gold, a woman in rose) and the soldiers by
side (the attackers in red, the defenders in blue); on the map the lords by sex at the
map's size, the cart (in wood brown) and the barbarians (a group's figure in moss green,
then the king in deep red). All are drawn like the battle figures with four facings. Run
it again after changing a look."""

import json
import os

from demo_pictures import avatars

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "content", "assets", "src", "nationwar", "NationWarBundle.nwbundle")

# name: (width, height, tunic colour)
PLAYERS = [("siege_lord_man", (36, 52, (220, 190, 40))), ("siege_lord_woman", (36, 52, (230, 110, 160)))]
SOLDIERS = [("siege_soldier_attack", (16, 24, (200, 60, 50))), ("siege_soldier_defence", (16, 24, (50, 90, 200)))]
MAP_PLAYERS = [("map_lord_man", (22, 34, (220, 190, 40))), ("map_lord_woman", (22, 34, (230, 110, 160)))]
CARRIAGES = [("map_cart", (30, 24, (160, 112, 60)))]
BARBARIANS = [("map_barbarian", (12, 18, (90, 120, 50))), ("map_barbarian_king", (34, 40, (123, 42, 30)))]


def figures(table):
    return [avatars.figure(name, w, h, tunic, 4) for name, (w, h, tunic) in table]


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        json.dump({"siegePlayerAvatars": figures(PLAYERS), "siegeSoldierAvatars": figures(SOLDIERS),
                   "nationPlayerAvatars": figures(MAP_PLAYERS), "carriageAvatars": figures(CARRIAGES),
                   "barbarianAvatars": figures(BARBARIANS)}, out, separators=(",", ":"))
        out.write("\n")


if __name__ == "__main__":
    main()
