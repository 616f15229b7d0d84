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
                {"type": "Sprite", "sprite": "sprites/cups/cup_red.svg", "size": [CUP_W, CUP_H], "sortingOrder": 5},
                {"type": "kupRenk", "renkler": ["sprites/cups/cup_%s.svg" % c for c in COLOURS]},
                # Upright cups that grip: a tower of twenty stands however it zigzags, and a cup let go
                # beyond the width of the cup below falls past it.
                {"type": "Body", "bodyType": "kinematic", "fixedRotation": True, "friction": 1.0, "bounciness": 0},
                {"type": "BoxCollider", "size": [SUPPORT_W, CUP_H - 0.015]},
                {"type": "Animation", "clips": ["cups/kupSagSol"]},
                {"type": "kupposizyon"},
                drop,
                {"type": "AudioPlayer", "clip": "sounds/fx/knock.ogg", "volume": 0.8},
                {"type": "KupSesi"},
                dict({"type": "kupSesCal"}, **voices),
            ],
            "children": [{
                "name": "sayi", "position": [0.02, 0.0],
                "components": [{"type": "Label", "text": "1", "font": "fonts/Quicksand-Bold.ttf", "fontSize": 1.55,
                                "color": "#3b2a4a", "sortingOrder": 6}]}],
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
    clouds = [(-12, 4, 5), (11, 9, 4), (-6, 17, 4.5), (14, 24, 5), (-14, 31, 4), (5, 38, 3.5), (-9, 45, 4),
              (12, 52, 3.5), (-40, 10, 7), (38, 16, 7), (-32, 34, 6), (42, 40, 6), (-55, 55, 8), (60, 25, 8)]
    for i, (x, y, w) in enumerate(clouds):
        out.append(sprite("bulut%d" % i, "sprites/cups/cloud.svg", [x, y], [w, 0], -15))
    stars = [(-10, 60, 1.2), (8, 63, 1), (-4, 70, 1.4), (13, 72, 1.1), (-15, 76, 1), (3, 79, 1.3),
             (-30, 66, 2), (28, 70, 2), (-45, 75, 2.4), (50, 62, 2.2), (-65, 68, 2.6), (70, 76, 2.6)]
    for i, (x, y, w) in enumerate(stars):
        out.append(sprite("yildiz%d" % i, "sprites/cups/star.svg", [x, y], [w, 0], -15))
    out.append(sprite("gunes", "sprites/cups/sun.svg", [11, 6.5], [4.5, 0], -14))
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
            # The end panel of this level keeps the tower in sight: it opens on the overview of the whole
            # tower and after a miss alike, so it holds no rosette, only the ways on, at the side.
            {"name": "Panel", "shown": False,
             "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "components": [{"type": "Image", "color": "#2a1f3522"}, {"type": "donAnamenu"},
                            {"type": "MenuScript"}],
             "children": [
                 {"name": "Yeniden", "rect": {"anchor": [1, 0], "pivot": [1, 0], "size": [160, 160]},
                  "position": [-40, 40],
                  "components": [{"type": "Image", "sprite": "sprites/cups/button_restart.svg",
                                  "preserveAspect": True},
                                 {"type": "Button", "onClick": [{"target": "Canvas/Panel", "component": "MenuScript",
                                                                 "op": "yenidenYuke"}]}]},
                 {"name": "Menu", "rect": {"anchor": [1, 0], "pivot": [1, 0], "size": [160, 160]},
                  "position": [-220, 40],
                  "components": [{"type": "Image", "sprite": "sprites/common/button_home.svg",
                                  "preserveAspect": True},
                                 {"type": "Button", "onClick": [{"target": "Canvas/Panel", "component": "donAnamenu",
                                                                 "op": "donMenu"}]}]}]},
        ],
    }


def scene():
    return {"comment": "The cup tower: twenty numbered cups dropped one on another. Written by "
                       "games/cups/make_scene.py.",
            "objects": [
                {"name": "Main Camera", "position": [0, CAMERA_Y, -10],
                 "components": [{"type": "Camera", "halfHeight": HALF_HEIGHT, "background": "#a6dcff"},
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
