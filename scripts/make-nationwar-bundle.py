#!/usr/bin/env python3
"""Makes the demo looks of the nation-war figures (content/assets/src/nationwar/NationWarBundle.nwbundle):
in the city battle the lords by sex (a man in gold, a woman in rose) and the soldiers by
side (the attackers in red, the defenders in blue); on the map the lords by sex at the
map's size, the cart (in wood brown) and the barbarians (a group's figure in moss green,
then the king in deep red). All are drawn like the battle figures with four facings; on
the map each facing shows the side the figure walks to, turned towards the viewer. Run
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

# The angle each map facing is drawn from (225 the left side, 135 the right one). The
# facing comes from the turn about the view axis, 30 degrees short: a lord or a cart turns
# counter-clockwise from up to its way, so its facings centre on up-left, down-left,
# down-right and up-right; the king turns by quarters clockwise from up-left, and a
# barbarian of a group turns to its left facing or mirrors it.
MAP_WALKER_LOOKS = [225, 225, 135, 135]
MAP_BARBARIAN_LOOKS = [225, 135, 135, 225]


def figures(table, looks=None):
    return [avatars.figure(name, w, h, tunic, 4, looks) for name, (w, h, tunic) in table]


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        json.dump({"siegePlayerAvatars": figures(PLAYERS), "siegeSoldierAvatars": figures(SOLDIERS),
                   "nationPlayerAvatars": figures(MAP_PLAYERS, MAP_WALKER_LOOKS),
                   "carriageAvatars": figures(CARRIAGES, MAP_WALKER_LOOKS),
                   "barbarianAvatars": figures(BARBARIANS, MAP_BARBARIAN_LOOKS)}, out, separators=(",", ":"))
        out.write("\n")


if __name__ == "__main__":
    main()
