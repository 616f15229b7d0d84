#!/usr/bin/env python3
"""Writes assets/scenes/11.json (the cup tower), the cup template assets/templates/kup.json and the
sway clip assets/clips/cups/kupSagSol.json. The scene's first cup and the template are one cup, so
they cannot drift apart; only the scene's names the template it clones ("@kup"), as a template
cannot name itself."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

FLOOR_Y = -7.0        # the floor marker; the ground's top lies a unit lower
GROUND_TOP = -8.0
CUP_W, CUP_H = 3.4, 3.7
FIRST_CUP_Y = FLOOR_Y + 8 - 3.7   # hangs as high over its landing place as every later cup does
SWAY = 3.0            # world units either side of the tower's axis
SWAY_PERIOD = 3.2     # seconds
CAMERA_Y, HALF_HEIGHT = -2.0, 10.0
SUPPORT_W = 2.2       # the cup's top, where the next one rests
SKY_TOP = 380.0       # the night goes up this far: the overview of the tower in a window twice as tall as wide
COLOURS = ["red", "orange", "yellow", "lime", "green", "teal", "sky", "blue", "purple", "pink"]


def sway_clip():
    keys = []
    steps = 32
    for i in range(steps + 1):
        t = SWAY_PERIOD * i / steps
        keys.append([round(t, 4), round(SWAY * math.sin(2 * math.pi * i / steps), 4)])
    return {"comment": "A hanging cup sways side to side; only x, so its body can sink meanwhile.",
            "length": SWAY_PERIOD, "loop": True,
            "tracks": [{"target": "", "property": "position.x", "keys": keys}]}


def cup(first):
    voices = {"numaralar": ["sounds/tr/%d.ogg" % n for n in range(1, 21)],
              "engnumaralar": ["sounds/en/%d.ogg" % n for n in range(1, 21)],
              "ohih": "sounds/fx/exclamation.ogg", "alkis": "sounds/fx/alkis.ogg"}
    drop = {"type": "dokunbirak"}
    if first:
        drop["kup"] = "@kup"
    return {
        "name": "kup", "tag": "kup", "position": [0, FIRST_CUP_Y] if first else [0, 0],
        "children": [{
            "name": "kup2",
            "components": [
                # Upright cups that grip: a tower of twenty stands however it zigzags, and a cup let go
                # beyond the width of the cup below falls past it.
                {"type": "Body", "bodyType": "kinematic", "fixedRotation": True, "friction": 1.0, "bounciness": 0},
                {"type": "BoxCollider", "size": [SUPPORT_W, CUP_H - 0.015]},
                {"type": "Animation", "clips": ["cups/kupSagSol"]},
                {"type": "kupposizyon"},
                drop,
                {"type": "kupIska"},
                {"type": "AudioPlayer", "clip": "sounds/fx/knock.ogg", "volume": 0.8},
                {"type": "KupSesi"},
                dict({"type": "kupSesCal"}, **voices),
            ],
            "children": [
                # The picture and its number in a child of their own, so they can wobble while the
                # body keeps its place.
                {"name": "resim",
                 "components": [
                     {"type": "Sprite", "sprite": "sprites/cups/cup_red.svg", "size": [CUP_W, CUP_H], "sortingOrder": 5},
                     {"type": "kupRenk", "renkler": ["sprites/cups/cup_%s.svg" % c for c in COLOURS]}],
                 "children": [{
                     "name": "sayi", "position": [0.02, 0.0],
                     "components": [{"type": "Label", "text": "1", "font": "fonts/Quicksand-Bold.ttf",
                                     "fontSize": 1.55, "color": "#3b2a4a", "sortingOrder": 6}]}]},
                # Shown over a cup that missed the tower, while the tower stands still before the panel.
                {"name": "unlem", "shown": False, "position": [0, CUP_H / 2 + 1.3],
                 "components": [{"type": "Sprite", "sprite": "sprites/cups/miss_mark.svg", "size": [2.2, 2.2],
                                 "sortingOrder": 8}]},
            ],
        }],
    }


def sprite(name, path, at, size, order):
    return {"name": name, "position": at,
            "components": [{"type": "Sprite", "sprite": path, "size": size, "sortingOrder": order}]}


def sky():
    """Bands of sky from below the ground up past the overview's top, wide enough for the overview."""
    out = []
    bottom, band = -16.0, 18.0
    for i in range(6):
        centre = bottom + band * (i + 0.5)
        out.append(sprite("gok%d" % i, "sprites/cups/sky_%d.svg" % i, [0, centre], [240, band + 0.2], -20))
    night_bottom = bottom + 6 * band
    out.append(sprite("gece", "sprites/cups/sky_night.svg", [0, (night_bottom + SKY_TOP) / 2],
                      [240, SKY_TOP - night_bottom + 0.2], -20))
    clouds = [(-12, 4, 5), (11, 9, 4), (-6, 17, 4.5), (14, 24, 5), (-14, 31, 4), (5, 38, 3.5), (-9, 45, 4),
              (12, 52, 3.5), (-40, 10, 7), (38, 16, 7), (-32, 34, 6), (42, 40, 6), (-55, 55, 8), (60, 25, 8)]
    for i, (x, y, w) in enumerate(clouds):
        out.append(sprite("bulut%d" % i, "sprites/cups/cloud.svg", [x, y], [w, 0], -15))
    stars = [(-10, 60, 1.2), (8, 63, 1), (-4, 70, 1.4), (13, 72, 1.1), (-15, 76, 1), (3, 79, 1.3),
             (-30, 66, 2), (28, 70, 2), (-45, 75, 2.4), (50, 62, 2.2), (-65, 68, 2.6), (70, 76, 2.6)]
    # The night a tall window sees above the overview: stars scattered up to its top, bigger higher up.
    for i in range(36):
        y = 95 + i * (SKY_TOP - 110) / 35
        stars.append((((i * 37) % 150) - 75, round(y, 1), round(2 + y / 80, 1)))
    for i, (x, y, w) in enumerate(stars):
        out.append(sprite("yildiz%d" % i, "sprites/cups/star.svg", [x, y], [w, 0], -15))
    out.append(sprite("gunes", "sprites/cups/sun.svg", [-6.5, 5], [4.5, 0], -14))
    return {"name": "gokyuzu", "children": out}


def ground():
    return {"name": "zemin", "position": [0, GROUND_TOP - 4],
            "components": [{"type": "Sprite", "sprite": "sprites/cups/ground.svg", "size": [240, 8.2],
                            "sortingOrder": -5},
                           {"type": "BoxCollider", "size": [240, 8]}],
            "children": [sprite("cicek%d" % i, "sprites/cups/flowers.svg", [x, 4.6], [7.2, 0], -4)
                         for i, x in enumerate([-14, -7, 7.5, 14, -30, 30, -50, 50])]}


def canvas():
    return {
        "name": "Canvas", "template": "sescal",
        "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}, {"type": "kupsifirla"}],
        "children": [
            {"name": "Geri", "template": "backButton"},
            # The shared end panel, its again button restarting the tower (MenuScript binds it when the
            # panel opens). It stands in the top right corner: the tower stays in sight below it in a
            # tall window and beside it in a wide one.
            {"name": "Panel", "template": "endPanel", "shown": False,
             "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [540, 400]}, "position": [0, 10],
             "components": [{"type": "Image", "color": "#00000000"}, {"type": "MenuScript"}]},
        ],
    }


def scene():
    return {"comment": "The cup tower: twenty numbered cups dropped one on another. Written by "
                       "games/cups/make_scene.py.",
            "objects": [
                {"name": "Main Camera", "position": [0, CAMERA_Y, -10],
                 # The view fills any window shape around a square box that the swaying cup never
                 # leaves: a taller window sees more sky above it, a wider one more meadow beside it.
                 "components": [{"type": "Camera", "halfHeight": HALF_HEIGHT, "aspect": 1, "background": "#a6dcff",
                                 "fill": True, "fillAnchor": [0.5, 0]},
                                {"type": "CameraFollow"}]},
                sky(),
                ground(),
                {"name": "zeminYer", "position": [0, FLOOR_Y]},
                {"name": "Sphere", "position": [0, FLOOR_Y]},
                cup(True),
                canvas(),
            ]}


def write(rel, doc):
    with open(os.path.join(ROOT, rel), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "clips", "cups"), exist_ok=True)
    write("clips/cups/kupSagSol.json", sway_clip())
    write("templates/kup.json", {"comment": "One cup of the tower; the scene's first cup is the same.",
                                 "object": cup(False)})
    write("scenes/11.json", scene())
