#!/usr/bin/env python3
"""Writes assets/scenes/4.json (pick-the-number: ten panels, each a picture of n things to count
and three number buttons) and assets/scenes/5.json (find-the-number: a row of three numbers with a
"?" and three answer buttons)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
MATERIALS = ["quizKirmizi", "quizMavi", "quizYesil", "quizTuruncu", "quizMor", "quizPembe"]
NUMERAL = {"type": "Label", "font": "fonts/Quicksand-Bold.ttf", "fontSize": 120, "color": "#3b2a4a"}
THINGS = ["sun", "apple", "star", "flower", "balloon", "ball", "pear", "fish", "banana", "heart"]
POP = {"type": "animScale"}


def image(sprite, **extra):
    return dict({"type": "Image", "sprite": sprite, "preserveAspect": True}, **extra)


def camera():
    return {"name": "Main Camera", "components": [{"type": "Camera", "halfHeight": 5}]}


def canvas_components():
    return [{"type": "Canvas", "referenceResolution": [1280, 720], "fitReference": True}]


def background(sprite):
    return {"name": "Arkaplan", "rect": STRETCH,
            "components": [{"type": "Image", "sprite": sprite, "cover": True, "raycastTarget": False}]}


def back_button():
    return {"name": "Geri", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [110, 110]}, "position": [24, -24],
            "components": [image("sprites/common/button_back.svg"), {"type": "donAnamenu"},
                           {"type": "Button",
                            "onClick": [{"target": "Canvas/Geri", "component": "donAnamenu", "op": "donMenu"}]}]}


def end_panel():
    """The shared end panel, with a row of ten stars popping in above the rosette: one for each
    number found."""
    stars = [{"name": "yildiz%d" % (k + 1), "rect": {"size": [64, 64]}, "position": [(k - 4.5) * 72, 0],
              "components": [image("sprites/common/star.svg", raycastTarget=False), POP]} for k in range(10)]
    return {"name": "Panel", "template": "endPanel", "shown": False,
            "children": [{"name": "Yildizlar", "rect": {"anchor": [0.5, 0.5], "size": [760, 70]},
                          "position": [0, 300], "children": stars}]}


def burst(colour):
    return {"type": "Particles", "texture": "sprites/common/sparkle.svg", "burst": 36, "lifetime": 0.9,
            "speed": 430, "startSize": 48, "endSize": 8, "startColor": colour, "endColor": colour + "00",
            "gravity": 420}


# ---- level 4 ----

def picture(n):
    """n things on the board, one row up to five, else two rows."""
    rows = [n] if n <= 5 else [(n + 1) // 2, n // 2]
    things, k = [], 0
    for r, count in enumerate(rows):
        y = 0 if len(rows) == 1 else (70 if r == 0 else -70)
        for c in range(count):
            k += 1
            things.append({"name": "nesne%d" % k, "rect": {"size": [124, 124]},
                           "position": [round((c - (count - 1) / 2) * 150), y],
                           "components": [image("sprites/quiz/thing_%s.svg" % THINGS[n - 1], raycastTarget=False)]})
    return {"name": "Resim", "rect": {"size": [1000, 340]}, "position": [0, 150],
            "components": [image("sprites/quiz/board.svg", raycastTarget=False), POP],
            "children": things}


def number_button(n, k):
    nxt = "Canvas/%d" % (n + 1) if n < 10 else "Canvas/Panel"
    return {"name": "Text%d" % (k + 1), "rect": {"size": [200, 200]}, "position": [(k - 1) * 300, -190],
            "components": [image("sprites/quiz/number_button.svg"), dict(NUMERAL),
                           {"type": "dogrumu", "pA": "Canvas/%d" % n, "pB": nxt},
                           {"type": "Animation", "clips": ["quiz/yanlis"], "defaultClip": "yanlis"}, POP],
            "children": [{"name": "Particle System", "shown": False, "rect": {"size": [10, 10]},
                          "components": [burst("#ffc61a"), {"type": "yotket"}]}]}


def panel(n):
    return {"name": str(n), "shown": n == 1, "rect": STRETCH,
            "components": [{"type": "startpanel"}, {"type": "randMaterial", "mat": MATERIALS}, {"type": "sesstart"}],
            "children": [picture(n)] + [number_button(n, k) for k in range(3)]}


def level4():
    canvas = {"name": "Canvas", "template": "sescal", "rect": STRETCH, "components": canvas_components(),
              "children": [background("sprites/common/background_meadow.svg"), back_button()]
              + [panel(n) for n in range(1, 11)] + [end_panel()]}
    return {"comment": "Pick-the-number: ten panels 1 to 10, each a picture of that many things and three "
                       "number buttons; the right one cheers and five seconds later the next panel comes.",
            "objects": [camera(), canvas]}


# ---- level 5 ----

def row_tile(k):
    return {"name": "u%d" % (k + 1), "rect": {"size": [210, 210]}, "position": [(k - 1) * 250, 140],
            "components": [image("sprites/quiz/tile.svg", raycastTarget=False),
                           dict(NUMERAL, fontSize=140),
                           {"type": "Animation", "clips": ["quiz/ScaleAnim"]}]}


def answer(k):
    me = "Canvas/Soru/Cevap%d" % (k + 1)
    return {"name": "Cevap%d" % (k + 1), "rect": {"size": [190, 190]}, "position": [(k - 1) * 300, -200],
            "components": [image("sprites/quiz/number_button.svg"),
                           {"type": "sayiBulDogrumu", "particle": "Canvas/Soru/Parilti",
                            "labelObject": me + "/Text", "mscript": "Canvas/Soru"},
                           {"type": "Animation", "clips": ["quiz/scale2", "quiz/basari"]}],
            "children": [{"name": "Text", "rect": STRETCH,
                          "components": [dict(NUMERAL, fontSize=115),
                                         {"type": "Animation", "clips": ["quiz/yanlis"], "defaultClip": "yanlis"}]}]}


def level5():
    quiz = {"name": "Soru", "template": "sescal", "rect": STRETCH,
            "components": [{"type": "sayiBul", "mat": MATERIALS,
                            **{"u%d" % (k + 1): "Canvas/Soru/u%d" % (k + 1) for k in range(3)},
                            **{"a%d" % (k + 1): "Canvas/Soru/Cevap%d/Text" % (k + 1) for k in range(3)}}],
            "children": [row_tile(k) for k in range(3)] + [answer(k) for k in range(3)] + [
                {"name": "Parilti", "rect": {"size": [10, 10]}, "components": [burst("#7cf07a")]}]}
    canvas = {"name": "Canvas", "rect": STRETCH, "components": canvas_components(),
              "children": [background("sprites/common/background_sky.svg"), back_button(), quiz, end_panel()]}
    return {"comment": "Find-the-number: ten questions, a row of three numbers with one missing and three "
                       "answer buttons.",
            "objects": [camera(), canvas]}


def save(name, doc):
    with open(os.path.join(ROOT, "scenes", name + ".json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    save("4", level4())
    save("5", level5())
