#!/usr/bin/env python3
"""Writes assets/scenes/3.json, the card table: 24 cards in 8 columns and 3 rows, centred with equal
margins on every screen shape, the owl helper that peeks at every card when tapped (in the bottom
left corner, beside the table), and the way back to the menu (top left)."""
import json
import os

COLS, ROWS = 8, 3
CARD_W, CARD_H = 112, 146            # reference pixels, the art's 200x260 shape
GAP_X, GAP_Y = 12, 16
TABLE_CENTRE = (0, 0)                # the canvas centre: the corners keep the buttons
CARD_CLIPS = ["cards/numaraDondur1", "cards/numaraDondur2", "cards/numara3"]
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def card(index, x, y):
    return {
        "name": str(index), "rect": {"size": [CARD_W, CARD_H]}, "position": [x, y],
        "components": [
            {"type": "Image", "sprite": "sprites/cards/card_back.svg"},
            {"type": "Animation", "clips": CARD_CLIPS},
            {"type": "tiklaDondur", "mat": "kartEslesti"},
        ],
        "children": [{
            "name": "Text1", "shown": False, "rect": STRETCH,
            "components": [{"type": "Image", "sprite": "sprites/cards/card_face.svg", "raycastTarget": False}],
            "children": [
                {"name": "tamam", "shown": False, "rect": STRETCH,
                 "components": [{"type": "Image", "sprite": "sprites/cards/card_matched.svg",
                                 "raycastTarget": False}]},
                {"name": "sayi", "rect": STRETCH,
                 "components": [{"type": "Label", "font": "fonts/Quicksand-Bold.ttf", "fontSize": 76, "color": "#2f5fd9"}]},
            ],
        }],
    }


def cards():
    out = []
    for i in range(COLS * ROWS):
        col, row = i % COLS, i // COLS
        x = TABLE_CENTRE[0] + (col - (COLS - 1) / 2) * (CARD_W + GAP_X)
        y = TABLE_CENTRE[1] + ((ROWS - 1) / 2 - row) * (CARD_H + GAP_Y)
        out.append(card(i + 1, round(x), round(y)))
    return out


def owl():
    return {
        "name": "Button", "rect": {"anchor": [0, 0], "pivot": [0.5, 0], "size": [128, 143]},
        "position": [76, 14],
        "components": [
            {"type": "Image", "color": "#ffffff00"},
            {"type": "Button", "onClick": [{"target": "Canvas", "component": "NumaraBulma", "op": "hepsiniGoster"}]},
            {"type": "dondur2"},
            {"type": "Animation", "clips": ["cards/soruYuzanim", "cards/yuzZipla"], "defaultClip": "yuzZipla"},
        ],
        "children": [
            {"name": "baykus", "rect": STRETCH,
             "components": [{"type": "Image", "sprite": "sprites/cards/helper_owl.svg", "preserveAspect": True,
                             "raycastTarget": False}]},
            {"name": "goz", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 0], "size": [60, 60]}, "position": [0, -18],
             "components": [{"type": "Image", "sprite": "sprites/common/button_eye.svg", "raycastTarget": False}]},
        ],
    }


def scene():
    back = {
        "name": "Geri", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [104, 104]}, "position": [20, -20],
        "components": [
            {"type": "Image", "sprite": "sprites/common/button_back.svg"},
            {"type": "donAnamenu"},
            {"type": "Button", "onClick": [{"target": "Canvas/Geri", "component": "donAnamenu", "op": "donMenu"}]},
        ],
    }
    background = {"name": "masa", "rect": STRETCH,
                  "components": [{"type": "Image", "sprite": "sprites/cards/table.svg", "cover": True,
                                 "raycastTarget": False}]}
    panel = {"name": "Panel", "template": "endPanel", "shown": False}
    canvas = {
        "name": "Canvas", "template": "sescal",
        "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "fitReference": True},
                       {"type": "NumaraBulma"}],
        "children": [background] + cards() + [owl(), back, panel],
    }
    return {"objects": [
        {"name": "Main Camera", "components": [{"type": "Camera", "halfHeight": 5}]},
        canvas,
    ]}


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with open(os.path.join(root, "assets", "scenes", "3.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
