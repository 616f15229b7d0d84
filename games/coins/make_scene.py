#!/usr/bin/env python3
"""Writes assets/scenes/7.json, the coin level: five slots on the right (a glass tube, a coaster and
a number tag each, and the marker where the slot's next coin goes), the heap origin and its tray on
the left, the one scene coin the heap is copied from, the manager with the sound board, and the way
back to the menu."""
import json
import os

HALF_HEIGHT = 7.5               # a stack of ten coins, its tag and the heap fit the view
STEP = 1.146                    # world units between two coins of a stack
SLOT_X = [1.0, 3.6, 6.2, 8.8, 11.4]
BASE_Y = -4.275                 # where the first coin of a stack lies, its rim on the coaster
HEAP = (-11.0, BASE_Y)          # first copy of the heap; columns go right, two units apart
# A coin is 1.45 units tall (at least 48 pixels drawn in a 1024x768 window), taller than the 1.146
# between two coins of a stack: stacked coins overlap like real ones, the upper drawn in front.
COIN_SIZE = [2.1, 1.45]
TUBE_W = 2.4
TUBE_H = 9 * STEP + 1.85


def sprite(path, size, order, **extra):
    return dict({"type": "Sprite", "sprite": "sprites/coins/" + path, "size": size, "sortingOrder": order}, **extra)


def slot(k, x):
    return {
        "name": "kutu%d" % (k + 1), "position": [x, BASE_Y - 0.8],
        "components": [sprite("coaster.svg", [TUBE_W + 0.2, 0.5], 2)],
        "children": [
            {"name": "tup", "position": [0, 0.2 + TUBE_H / 2], "components": [sprite("tube.svg", [TUBE_W, TUBE_H], 1)]},
            {"name": "etiket", "position": [0, -1.2],
             "components": [sprite("tag_%d.svg" % (k + 1), [2.2, 1.74], 2),
                            {"type": "BoxCollider", "size": [2.2, 1.74]}, {"type": "sayiyiSoyle", "ses": "yonetici"}],
             "children": [{"name": "sayi", "position": [0, 0.05], "components": [
                 {"type": "Label", "font": "fonts/Quicksand-Bold.ttf", "fontSize": 1.25, "color": "#3b2a4a",
                  "sortingOrder": 3}]}]},
        ],
    }


def marker(k, x):
    return {
        "name": "yer%d" % (k + 1), "position": [x, BASE_Y],
        "components": [{"type": "yertut"}],
        "children": [{"name": "ipucu", "components": [
            sprite("next_place.svg", COIN_SIZE, 4),
            {"type": "yerIpucu"},
            {"type": "Animation", "clips": ["coins/ipucu"], "playAutomatically": True}]}],
    }


def scene():
    markers = ["yerler/yer%d" % (k + 1) for k in range(5)]
    coin = {
        "name": "para", "tag": "coin", "position": [HEAP[0], round(HEAP[1] - 1 / 7, 4)],
        "components": [
            sprite("coin.svg", COIN_SIZE, 5),
            {"type": "BoxCollider", "size": [2.0, 1.35]},
            {"type": "dragAndDrop"},
            {"type": "tasinanUstte"},
            {"type": "para", "yer": markers, "refe": "refe", "coin": "para", "yonet": "yonetici"},
        ],
    }
    return {"objects": [
        # The view fills any window shape; the tall playroom goes on above and below the 16:9 box.
        {"name": "Main Camera", "components": [{"type": "Camera", "halfHeight": HALF_HEIGHT, "background": "#ffe9c2",
                                                "fill": True}]},
        {"name": "oda", "components": [{"type": "Sprite", "sprite": "sprites/common/background_room_tall.svg",
                                        "size": [round(HALF_HEIGHT * 2 * 16 / 9, 2), round(HALF_HEIGHT * 2 * 4 / 3, 2)],
                                        "sortingOrder": -10}]},
        {"name": "tepsi", "position": [HEAP[0] + 4, BASE_Y - 0.95], "components": [sprite("tray.svg", [10.6, 0.87], 1)]},
        {"name": "kutular", "children": [slot(k, x) for k, x in enumerate(SLOT_X)]},
        {"name": "yerler", "children": [marker(k, x) for k, x in enumerate(SLOT_X)]},
        {"name": "refe", "position": list(HEAP)},
        {"name": "yonetici", "template": "sescal", "components": [{
            "type": "paraYonetici", "text": ["kutular/kutu%d/etiket" % (k + 1) for k in range(5)],
            "refe": "refe", "coin": "para", "yer": markers}]},
        coin,
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [
            {"name": "Geri", "template": "backButton"},
            {"name": "Panel", "template": "endPanel", "shown": False}]},
    ]}


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    with open(os.path.join(root, "scenes", "7.json"), "w") as out:
        json.dump(scene(), out, indent=1)
        out.write("\n")
