#!/usr/bin/env python3
"""Writes assets/scenes/6.json, the fruit counting level, and its ten fruit templates
assets/templates/fruit_*.json: three rows on trays with a slot at each row's right end, three digit
pieces waiting on the counter below, the "devam" button and the end panel."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
HALF_HEIGHT = 6                      # world view 21.33 x 12 at 16:9
ROW_Y = [2.9, 0.3, -2.3]             # rows, top to bottom; each row's slot at the same height
HOLDER_X = -9.2                      # first fruit; a row of ten ends 14.4 to its right
SLOT_X = 8.0
TRAY = (-10.2, 9.4)                  # left and right ends of a row's tray, slot included
PIECE_Y = -4.7                       # the counter; 2.4 below the lowest slot
PIECE_X = [-3.0, 0.0, 3.0]
PIECE_ART = ["tas_mavi", "tas_pembe", "tas_mor"]
FRUIT = ["elma", "muz", "armut", "portakal", "uzum", "cilek", "karpuz", "ananas", "kivi", "erik"]
FRUIT_SIZE = 1.45
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def sprite(path, size, order):
    return {"type": "Sprite", "sprite": "sprites/fruit/%s.svg" % path, "size": size, "sortingOrder": order}


def fruit_template(name):
    return {"comment": "A fruit of the fruit counting level; the manager clones it under a row holder.",
            "object": {"name": name, "components": [sprite(name, [FRUIT_SIZE, FRUIT_SIZE], 2)]}}


def rows():
    out = []
    for i, y in enumerate(ROW_Y):
        out.append({"name": "sira%d" % (i + 1), "position": [(TRAY[0] + TRAY[1]) / 2, y],
                    "components": [sprite("sira", [TRAY[1] - TRAY[0], 2.0], -5)]})
    for i, y in enumerate(ROW_Y):
        out.append({"name": "meyve%d" % (i + 1), "position": [HOLDER_X, y],
                    "components": [{"type": "meyvenoTut"}]})
    return out


def slots():
    out = []
    for i, y in enumerate(ROW_Y):
        out.append({"name": "yer%d" % (i + 1), "position": [SLOT_X, y],
                    "components": [{"type": "yertut"}, {"type": "yerGorunum"}],
                    "children": [{"name": "bos", "components": [sprite("yer_bos", [2.1, 2.1], -2)]},
                                 {"name": "dolu", "shown": False, "components": [sprite("yer_dolu", [2.3, 2.3], -2)]},
                                 {"name": "dogru", "shown": False, "components": [sprite("yer_dogru", [2.3, 2.3], -2)]}]})
    return out


def pieces():
    out = []
    for i, x in enumerate(PIECE_X):
        out.append({"name": "rakam%d" % (i + 1), "position": [x, PIECE_Y],
                    "components": [sprite(PIECE_ART[i], [1.9, 1.9], 20),
                                   {"type": "BoxCollider", "size": [1.9, 1.9]},
                                   {"type": "dragAndDrop"}, {"type": "rakamYer"}, {"type": "tasKaldir"}],
                    "children": [{"name": "yazi", "position": [0, 0.02],
                                  "components": [{"type": "Label", "text": "", "font": "fonts/Quicksand-Bold.ttf",
                                                  "fontSize": 1.25, "color": "#3b2a4a", "sortingOrder": 21}]}]})
    return [{"name": "rakamlar", "comment": "the digit pieces; each starts on the counter",
             "children": out}]


def canvas():
    return {
        "name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
        "children": [
            {"name": "Geri", "template": "backButton"},
            {"name": "devam", "shown": False, "comment": "the next round; shown after a right answer",
             "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0.5], "size": [200, 200]}, "position": [0, 118],
             "components": [{"type": "Image", "sprite": "sprites/fruit/devam.svg", "preserveAspect": True},
                            {"type": "Animation", "clips": ["fruit/devam"], "defaultClip": "fruit/devam",
                             "playAutomatically": True},
                            {"type": "Button", "onClick": [{"target": "parcalar", "component": "meyveYonetici",
                                                            "op": "basla"}]}]},
            {"name": "Panel", "template": "endPanel", "shown": False},
        ]}


def scene():
    return {"objects": [
        # The view fills any window shape, the 16:9 box at its top; the 4:3 stall goes on below it.
        {"name": "Main Camera", "components": [{"type": "Camera", "halfHeight": HALF_HEIGHT, "background": "#ffe9c2",
                                                "fill": True, "fillAnchor": [0.5, 1]}]},
        {"name": "arkaplan", "position": [0, -HALF_HEIGHT / 3],
         "components": [{"type": "Sprite", "sprite": "sprites/fruit/arkaplan.svg",
                         "size": [21.34, HALF_HEIGHT * 8 / 3], "sortingOrder": -10}]},
        {"name": "parcalar", "template": "sescal", "comment": "the manager and the level's sound board",
         "components": [{"type": "meyveYonetici",
                         "meyve": ["meyve1", "meyve2", "meyve3"],
                         "meyveSpr": ["@fruit_" + k for k in FRUIT]}]},
        *rows(), *slots(), *pieces(), canvas()]}


def devam_clip():
    return {"comment": "The next-round button breathes so the child sees it.", "length": 1.2, "loop": True,
            "tracks": [{"target": "", "property": "scale",
                        "keys": [[0, 1, 1, 1], [0.6, 1.1, 1.1, 1], [1.2, 1, 1, 1]]}]}


def write(rel, data):
    with open(os.path.join(ROOT, rel), "w") as fh:
        json.dump(data, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


if __name__ == "__main__":
    for k in FRUIT:
        write("templates/fruit_%s.json" % k, fruit_template(k))
    write("clips/fruit/devam.json", devam_clip())
    write("scenes/6.json", scene())
