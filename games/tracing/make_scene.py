#!/usr/bin/env python3
"""Writes assets/scenes/10.json, the digit tracing level: the numbers 1 to 10, each a tracing set of
one or two strokes whose points lie on the strokes the art script draws (tools/art/generate/
tracing_strokes.py holds them), the follower, the finger line, the continue button, and the end
panel with a free-drawing page and its way back to the menu. Run it after changing the strokes."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "art", "generate"))
import tracing_strokes  # noqa: E402

NUMBER_PICTURE = {"size": [9, 8.6], "position": [0, 0]}  # the art's world box, tracing_strokes' frame
FOLLOWER_SIZE = 1.1


def r(v):
    return round(v, 3)


def stroke_group(number, index, path, followed):
    """One stroke: its checker, its follower on the first point and its points in order."""
    base = "rakamlar/rakam%d/%d" % (number, index)
    points = tracing_strokes.resample(path)
    names = ["nokta%d" % (i + 1) for i in range(len(points))]
    kalem = {"name": "kalem", "components": [{
        "type": "YazimKontrol", "devamettir": followed, "nokta": ["%s/%s" % (base, n) for n in names],
        "line": "line", "linepref": "@linepref"}]}
    takip = {"name": "takip", "position": [r(points[0][0]), r(points[0][1])],
             "components": [{"type": "Sprite", "sprite": "sprites/tracing/follower.svg",
                             "size": [FOLLOWER_SIZE, FOLLOWER_SIZE], "sortingOrder": 4}]}
    dots = [{"name": n, "template": "tracing_dot", "position": [r(p[0]), r(p[1])]} for n, p in zip(names, points)]
    group = {"name": str(index), "children": [kalem, takip] + dots}
    if index == 2:
        group["shown"] = False
    return group


def tracing_set(number, paths):
    children = [{"name": "resim", "position": NUMBER_PICTURE["position"],
                 "components": [{"type": "Sprite", "sprite": "sprites/tracing/number_%d.svg" % number,
                                 "size": NUMBER_PICTURE["size"], "sortingOrder": 0}]}]
    for i, path in enumerate(paths, 1):
        children.append(stroke_group(number, i, path, followed=i < len(paths)))
    out = {"name": "rakam%d" % number, "children": children}
    if number != 1:
        out["shown"] = False
    return out


def canvas():
    back = {"name": "Geri", "template": "backButton"}
    devam = {"name": "devam", "shown": False, "rect": {"anchor": [1, 0], "pivot": [1, 0], "size": [180, 180]},
             "position": [-40, 40],
             "components": [{"type": "Image", "sprite": "sprites/tracing/button_next.svg", "preserveAspect": True},
                            {"type": "Button",
                             "onClick": [{"target": "rakamsayici", "component": "rakamsayici", "op": "arttir"}]}]}
    # On the end panel every press starts a crayon line: the whole page is free to draw on.
    panel = {"name": "Panel", "template": "endPanel", "shown": False,
             "components": [{"type": "Image", "color": "#2a1f3530"}],
             "children": [{"name": "cizim", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [150, 150]},
                           "position": [30, 30],
                           "components": [{"type": "Image", "sprite": "sprites/tracing/crayon.svg",
                                           "preserveAspect": True, "raycastTarget": False},
                                          {"type": "LineCreator", "line": "@tracing_crayon"}]}]}
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
            "children": [back, devam, panel]}


def scene():
    sets = [tracing_set(n, paths) for n, paths in tracing_strokes.strokes().items()]
    return {"objects": [
        # The view fills any window shape; the 4:3 page goes on above and below the 16:9 box.
        {"name": "Main Camera", "components": [{"type": "Camera", "halfHeight": 5, "background": "#fffaf0",
                                                "fill": True}]},
        {"name": "sayfa", "components": [{"type": "Sprite", "sprite": "sprites/tracing/page.svg",
                                          "size": [17.78, 13.33], "sortingOrder": -10}]},
        {"name": "rakamsayici", "template": "sescal",
         "components": [{"type": "rakamsayici", "rakamlar": ["rakamlar/rakam%d" % n for n in range(1, 11)]}]},
        {"name": "line", "template": "linepref"},
        {"name": "rakamlar", "children": sets},
        canvas(),
    ]}


def compact(value, indent=0, width=110):
    """JSON with every part that fits on one line kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + compact(v, indent + 1, width) for v in value) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + compact(v, indent + 1, width).lstrip() for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


if __name__ == "__main__":
    for number, paths in tracing_strokes.strokes().items():
        for path in paths:
            ok, at = tracing_strokes.check(path)
            if not ok:
                sys.exit("number %d: a steady finger strays near %s" % (number, at))
    with open(os.path.join(ROOT, "assets", "scenes", "10.json"), "w") as fh:
        fh.write(compact(scene()) + "\n")
