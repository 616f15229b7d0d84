#!/usr/bin/env python3
"""Writes assets/scenes/8.json and 12.json, the number puzzle: a board of twelve places in four
columns and three rows, the start point to its right where the pieces are dealt, the twelve pieces,
the twelve parts of the level's picture, and the way back to the menu."""
import json
import os

COLS, ROWS = 4, 3
CELL = 2.3                   # world units; a picture part fills one cell
UNIT = CELL / 210            # world units a pixel of the art (a part is 210 px)
BOARD_CENTRE = (-2.2, -0.6)
START = (5.2, -0.6)          # more than the catch zone (2.1) away from every place
PIECE_SIZE = CELL            # a piece with its tabs fits its cell, so that its part covers it
CATCH_ZONE = 2.1
FONT = "fonts/Quicksand-Bold.ttf"
# The end panel comes with the last lock; the finished picture stays in sight beside it (16:9, 4:3)
# or below it (upright): the shared panel at this size in the top right corner, with no shade.
PANEL_SCALE = 0.68
PANEL_MARGIN = 16            # reference pixels from the window's top and right edges
PANEL_TOP = 30               # the shared panel's box begins this far below the panel's top

LEVELS = {
    "8": {"picture": "picture_house", "background": "sprites/puzzle/background_house.svg",
          "sky": "#ffe9c2", "sirayla": False},
    "12": {"picture": "picture_rocket", "background": "sprites/puzzle/background_rocket.svg",
           "sky": "#dcd2ff", "sirayla": True},
}


def cell(k):
    i, j = k % COLS, k // COLS
    return (round(BOARD_CENTRE[0] + (i - (COLS - 1) / 2) * CELL, 3),
            round(BOARD_CENTRE[1] + ((ROWS - 1) / 2 - j) * CELL, 3))


def sprite(path, size, order):
    return {"type": "Sprite", "sprite": path, "size": size, "sortingOrder": order}


def number(text, size, colour, order):
    return {"name": "sayi", "components": [
        {"type": "Label", "text": text, "font": FONT, "fontSize": size, "color": colour, "sortingOrder": order}]}


def place(n):
    return {"name": "y%d" % n, "position": list(cell(n - 1)),
            "components": [sprite("sprites/puzzle/place_%d.svg" % n, [PIECE_SIZE, PIECE_SIZE], 2)],
            "children": [number(str(n), 0.8, "#3b2a4aa6", 3)]}


def part(n, picture):
    # In front of a snapped piece (depth 10), behind the piece being dealt or dragged (depth 0).
    x, y = cell(n - 1)
    return {"name": "t%d" % n, "tag": "numaralarText", "position": [x, y, 5],
            "components": [sprite("sprites/puzzle/%s_%d.svg" % (picture, n), [CELL, CELL], 5),
                           {"type": "Animation", "clips": ["puzzle/acilis"], "playAutomatically": True}]}


def piece(n):
    return {"name": str(n), "tag": "numaralar", "position": list(START),
            "components": [sprite("sprites/puzzle/piece_%d.svg" % n, [PIECE_SIZE, PIECE_SIZE], 5),
                           {"type": "BoxCollider", "size": [1.6, 1.6]},
                           {"type": "dragAndDrop"},
                           {"type": "puzzleParca"}],
            "children": [number(str(n), 0.75, "#3b2a4a", 5)]}


def end_panel():
    return {"name": "Panel", "template": "endPanel", "shown": False,
            "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [520, 360]},
            "position": [-PANEL_MARGIN, round(-PANEL_MARGIN + PANEL_TOP * PANEL_SCALE, 2)],
            "scale": [PANEL_SCALE, PANEL_SCALE],
            "components": [{"type": "Image", "color": "#00000000"}]}


def scene(level):
    spec = LEVELS[level]
    board = {"name": "tahta", "template": "sescal",
             "components": [{"type": "puzzleStart", "sirayla": spec["sirayla"]}],
             "children": [{"name": "cerceve", "position": list(BOARD_CENTRE),
                           "components": [sprite("sprites/puzzle/board.svg", [round(920 * UNIT, 3), round(710 * UNIT, 3)], 0)]},
                          {"name": "referans", "position": list(START),
                           "components": [sprite("sprites/puzzle/start_pad.svg", [3, 3], 1)]}]
             + [place(n) for n in range(1, 13)]
             + [part(n, spec["picture"]) for n in range(1, 13)]
             + [piece(n) for n in range(1, 13)]}
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
              "children": [
                  {"name": "Geri", "template": "backButton"},
                  end_panel()]}
    return {"objects": [
        # The view fills any window shape; the 4:3 wall goes on above and below the 16:9 box.
        {"name": "Main Camera", "components": [{"type": "Camera", "halfHeight": 5, "background": spec["sky"],
                                                "fill": True}]},
        {"name": "arkaplan", "components": [sprite(spec["background"], [17.78, 13.33], -10)]},
        board,
        canvas,
    ]}


if __name__ == "__main__":
    for k in range(COLS * ROWS):
        x, y = cell(k)
        assert abs(x - START[0]) >= CATCH_ZONE or abs(y - START[1]) >= CATCH_ZONE, "place %d is in the start's zone" % (k + 1)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes")
    for level in LEVELS:
        with open(os.path.join(out, level + ".json"), "w") as fh:
            json.dump(scene(level), fh, indent=1)
            fh.write("\n")
