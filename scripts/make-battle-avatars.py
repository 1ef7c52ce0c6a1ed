#!/usr/bin/env python3
"""Makes the demo battle figures: one .avatar file per figure (its actions, one clip per
facing, and its sprite sheet as a base64 PNG) in content/assets/src/battle/avatars.

Heroes and the lord have 8 facings (45 degrees), soldiers 4 (90 degrees); the facings on
the left reuse the frames of the right mirrored. The flying arrow has 8 facings of one
flight frame, each drawn pointing its own way on screen (0 up, 90 right, 180 down, 270
left). Run it again after changing a look."""

import base64
import json
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "assets", "src", "battle", "avatars")

# action: (frames, loops)
ACTIONS = {
    "idle": (2, True), "run": (4, True), "attack": (3, False), "attackpost": (1, False),
    "skill1pre": (2, False), "skill1": (2, True), "skill1post": (2, False), "skill1keep": (1, True),
    "hurt": (2, False), "stun": (2, True), "die": (3, False), "win": (2, True),
    "hitback": (1, True), "down": (1, True), "up": (2, False),
}

# name: (width, height, tunic colour, facings)
FIGURES = {
    "hero_101": (40, 56, (40, 90, 200), 8), "hero_102": (40, 56, (30, 150, 190), 8),
    "hero_103": (40, 56, (90, 70, 200), 8), "hero_201": (40, 56, (200, 50, 40), 8),
    "hero_202": (40, 56, (210, 110, 30), 8), "hero_301": (40, 56, (160, 40, 120), 8),
    "hero_104": (40, 56, (40, 160, 90), 8), "hero_105": (40, 56, (190, 60, 110), 8),
    "hero_106": (40, 56, (120, 120, 60), 8), "hero_107": (40, 56, (70, 120, 150), 8),
    "hero_203": (40, 56, (40, 180, 170), 8),
    "lord_1": (44, 60, (220, 190, 40), 8),
    "unit_spear": (24, 36, (60, 110, 210), 4), "unit_spear_enemy": (24, 36, (210, 70, 60), 4),
    "unit_archer": (24, 36, (50, 160, 200), 4), "unit_archer_enemy": (24, 36, (200, 120, 50), 4),
}

# name: (width, height, colour, facings); one action, "idle", of one frame
FLYING = {
    "fx_arrow_avatar": (24, 24, (230, 230, 235), 8),
}

SKIN = (235, 200, 160)
DARK = (40, 30, 25)
STEEL = (200, 200, 210)


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(v for p in pixels[y * width:(y + 1) * width] for v in p) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Cell:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.p = [(0, 0, 0, 0)] * (w * h)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.p[y * self.w + x] = c + (255,)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.p[y * self.w + x] = c + (255,)


def draw(w, h, tunic, facing, action, frame):
    """One frame: a figure seen from `facing` degrees (0 away from the viewer, 90 to the
    right, 180 towards the viewer), posed for the action."""
    cell = Cell(w, h)
    s = w / 40.0
    lying = action in ("die", "down", "hitback") and (action != "die" or frame > 0)
    if lying:
        cell.rect(4 * s, h - 12 * s, w - 10 * s, h - 4 * s, tunic)
        cell.disc(w - 8 * s, h - 8 * s, 5 * s, SKIN)
        return cell
    bob = (frame % 2) * s if action in ("idle", "run", "win", "stun") else 0
    crouch = 4 * s if action in ("hurt", "skill1pre", "up") else 0
    top = 4 * s + bob + crouch
    cx = w / 2
    cell.rect(cx - 9 * s, top + 14 * s, cx + 9 * s, h - 12 * s, tunic)               # body
    legs = (frame % 2) * 3 * s if action == "run" else 0
    cell.rect(cx - 8 * s - legs, h - 12 * s, cx - 2 * s, h - 1, DARK)                 # legs
    cell.rect(cx + 2 * s, h - 12 * s, cx + 8 * s + legs, h - 1, DARK)
    head = SKIN if facing >= 90 else (120, 80, 50)                                     # hair from behind
    cell.disc(cx, top + 8 * s, 7 * s, head)
    if facing == 180:
        cell.rect(cx - 4 * s, top + 7 * s, cx - 2 * s, top + 9 * s, DARK)              # eyes
        cell.rect(cx + 2 * s, top + 7 * s, cx + 4 * s, top + 9 * s, DARK)
    reach = {"attack": 6, "skill1": 8, "attackpost": 3}.get(action, 0) * s * (1 if frame else 0.5)
    side = math.sin(math.radians(facing))                                             # weapon towards the facing
    wx = cx + (11 * s + reach) * (1 if side >= 0 else -1)
    cell.rect(min(cx, wx), top + 20 * s, max(cx, wx) + 2 * s, top + 23 * s, STEEL)
    if action == "stun":
        cell.disc(cx + (frame * 2 - 1) * 5 * s, top, 2 * s, (255, 230, 60))
    if action == "win":
        cell.rect(wx, top - 2 * s, wx + 2 * s, top + 20 * s, STEEL)
    return cell


def draw_arrow(w, h, colour, facing, action, frame):
    """One frame of an arrow pointing `facing` degrees clockwise from screen-up: a shaft
    from the tail to the tip and a broad head at the tip (image rows run downwards)."""
    cell = Cell(w, h)
    dx, dy = math.sin(math.radians(facing)), -math.cos(math.radians(facing))
    cx, cy, reach = w / 2, h / 2, w / 2 - 2
    for i in range(-int(reach * 4), int(reach * 4) + 1):
        t = i / 4
        cell.disc(cx + dx * t, cy + dy * t, 1.0, colour)
    cell.disc(cx + dx * (reach - 2), cy + dy * (reach - 2), 3.0, STEEL)
    cell.disc(cx - dx * reach, cy - dy * reach, 2.0, (180, 60, 50))
    return cell


def figure(name, w, h, tunic, facings, looks=None, drawer=None, actions_drawn=None, mirror=True):
    """`looks`: the angle each facing is drawn from (by default its own angle); without
    `mirror` every facing has frames of its own instead of mirroring the right's."""
    drawer = drawer or draw
    actions_drawn = actions_drawn or ACTIONS
    step = 360 // facings
    looks = looks or [i * step for i in range(facings)]
    drawn = sorted({360 - a if a > 180 and mirror else a for a in looks})
    cells, sprites, actions = [], [], []
    for action, (count, loop) in actions_drawn.items():
        clips_by_angle = {}
        for angle in drawn:
            frames = []
            for f in range(count):
                sprite = f"{name}_{action}_{angle}_{f}"
                cells.append((sprite, drawer(w, h, tunic, angle, action, f)))
                frames.append(sprite)
            clips_by_angle[angle] = frames
        clips = []
        for i, look in enumerate(looks):
            mirrored = look > 180 and mirror
            frames = clips_by_angle[360 - look if mirrored else look]
            clips.append({"actionName": action, "angle": i * step, "flip": mirrored, "loop": loop, "frames": frames})
        actions.append({"action": action, "frameTime": 0.1, "deltaAngle": step, "clips": clips})
    columns = 16
    rows = (len(cells) + columns - 1) // columns
    sheet_w, sheet_h = columns * w, rows * h
    pixels = [(0, 0, 0, 0)] * (sheet_w * sheet_h)
    for i, (sprite, cell) in enumerate(cells):
        ox, oy = (i % columns) * w, (i // columns) * h
        for y in range(h):
            pixels[(oy + y) * sheet_w + ox:(oy + y) * sheet_w + ox + w] = cell.p[y * w:(y + 1) * w]
        sprites.append({"name": sprite, "x": ox, "y": oy, "w": w, "h": h})
    return {
        "url": f"battle/avatars/{name}",
        "actions": actions,
        "sheet": {"png": base64.b64encode(png(sheet_w, sheet_h, pixels)).decode(), "sprites": sprites},
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (w, h, tunic, facings) in FIGURES.items():
        with open(os.path.join(OUT, name + ".avatar"), "w") as out:
            json.dump(figure(name, w, h, tunic, facings), out, separators=(",", ":"))
            out.write("\n")
    for name, (w, h, colour, facings) in FLYING.items():
        with open(os.path.join(OUT, name + ".avatar"), "w") as out:
            json.dump(figure(name, w, h, colour, facings, drawer=draw_arrow, actions_drawn={"idle": (1, True)},
                             mirror=False), out, separators=(",", ":"))
            out.write("\n")


if __name__ == "__main__":
    main()
