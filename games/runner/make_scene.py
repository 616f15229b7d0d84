#!/usr/bin/env python3
"""Writes assets/scenes/9.json and the child's clips under assets/clips/runner/: thirty numbered
targets in ten groups of three, each group on its own ledge, the walking child, the camera that
follows it with the row of collected numbers, three background layers and the way back to the menu.
World units. The camera fits the hills layer (16:9, 12 units high): a 16:9 or narrower window sees
its whole width, a wider one its whole height. Groups sit close, so the next group or two are in
view wherever the child stands."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SPR = "sprites/runner/"

GROUP_TOPS = [-2.6, -1.4, -0.2, -2.0, 0.8, -0.8, -3.0, -1.6, 0.4, -2.2]  # grass line of each group's ledge
START_TOP, FINISH_TOP = -3.0, -1.2
FIRST_X, SPACING, PITCH = -1.0, 1.8, 5.6  # first target, targets within a group, group to group
LEDGE_W, LEDGE_H = 5.8, 11.0              # the picture: grass line 0.2 below its top, 0.1 overlap a side
PLAYER_X = -7.9                           # the child walks in from here at the start
# and stops one group's step before the first target, as it stops at a target after a right tap,
# so the targets lie 5.6 m + 1.8 i (i = -2..2) right of a standing child
START_STAND = FIRST_X - PITCH
# The view is 21.33 wide at 16:9 and narrower shapes (it fits the hills' width), so its right edge is
# 19.6 right of a standing child: between the targets at 18.8 and 20.4, 0.8 from each, and the
# widest number, 10, is 1.2 wide; no number waiting for a tap is cut by the window's edge.
CAMERA_AHEAD = 8.93
SIZE = 1.25                               # the child's scale: its parts are drawn for 2 units of height
FEET = 1.0 * SIZE                         # player's origin above its feet
HIZA_UP = 0.1                             # the marker sits this much above standing height
COLOURS = ["#ff4b5c", "#ff9a1f", "#ffd21f", "#3cc45a", "#2f8bff", "#9b5cff", "#ff6fbf"]


def sprite(path, size, order, **extra):
    c = {"type": "Sprite", "sprite": SPR + path, "size": size, "sortingOrder": order}
    c.update(extra)
    return c


def layer(name, picture, size, y, order, effect):
    w = size[0]
    # Drawn at whole pixels from rasters rounded up to a whole pixel, neighbours one width apart
    # meet without a seam.
    tiles = [{"name": "kopya%d" % i, "position": [dx * w, 0],
              "components": [sprite(picture, size, order, pixelSnap=True)]}
             for i, dx in enumerate((-2, -1, 1, 2), start=1)]
    return {"name": name, "position": [0, y],
            "comment": "tiles one width apart on both sides keep the layer whole as its anchor steps",
            "components": [sprite(picture, size, order, pixelSnap=True),
                           {"type": "parallax", "cam": "Main Camera", "parallaxEffect": effect}],
            "children": tiles}


def ledge(name, cx, top, hiza=False):
    o = {"name": name, "position": [cx, round(top + 0.2 - LEDGE_H / 2, 3)],
         "components": [sprite("ledge.svg", [LEDGE_W, LEDGE_H], 0, pixelSnap=True)]}
    if hiza:
        o["children"] = [{"name": "hiza", "position": [0, round(LEDGE_H / 2 - 0.2 + FEET + HIZA_UP, 3)]}]
    return o


def ground():
    ledges = []
    start_edge = FIRST_X - (PITCH - 2 * SPACING) / 2
    for i in range(5):
        ledges.append(ledge("baslangic%d" % (i + 1), round(start_edge - PITCH / 2 - PITCH * i, 3), START_TOP))
    for g, top in enumerate(GROUP_TOPS):
        ledges.append(ledge("tepe%d" % (g + 1), round(FIRST_X + PITCH * g + SPACING, 3), top, hiza=True))
    end_edge = FIRST_X + PITCH * len(GROUP_TOPS) - (PITCH - 2 * SPACING) / 2
    for i in range(5):
        ledges.append(ledge("bitis%d" % (i + 1), round(end_edge + PITCH / 2 + PITCH * i, 3), FINISH_TOP))
    ledges[-5]["children"] = [{"name": "bayrak", "position": [0, LEDGE_H / 2 - 0.2 + 1.0],
                               "components": [sprite("flag.svg", [1.0, 2.0], 1)]}]
    return {"name": "zemin", "children": ledges}


def target(k):
    g = (k - 1) // 3
    top = GROUP_TOPS[g]
    colour = COLOURS[(k - 1) % len(COLOURS)]
    return {
        "name": "num%d" % k,
        "position": [round(FIRST_X + PITCH * g + SPACING * ((k - 1) % 3), 3), round(top + 1.1, 3)],
        "components": [
            {"type": "Label", "font": "fonts/Quicksand-Bold.ttf", "fontSize": 1.4, "color": colour,
             "outlineColor": "#3b2a4a", "outlineWidth": 0.08, "sortingOrder": 20},
            {"type": "BoxCollider", "isTrigger": True, "size": [1.3, 1.5]},
            {"type": "adamNumara", "hiza": "zemin/tepe%d/hiza" % (g + 1)},
        ],
        "children": [{"name": "parcacik", "components": [{
            "type": "Particles", "burst": 14, "lifetime": 1.3, "speed": 3.2, "startSize": 0.8, "endSize": 0.35,
            "startColor": colour, "endColor": colour + "00", "gravity": 3, "sortingOrder": 25}]}],
    }


def limb(name, at, picture, size, order):
    return {"name": name, "position": at,
            "children": [{"name": "resim", "position": [0, round(-size[1] / 2 + 0.03, 3)],
                          "components": [sprite(picture, size, order)]}]}


def player():
    y = START_TOP + FEET
    body = {"name": "govde", "children": [
        limb("kolArka", [-0.04, 0.28], "kid_arm.svg", [0.2, 0.6], 39),
        limb("bacakArka", [-0.06, -0.3], "kid_leg.svg", [0.3, 0.74], 40),
        limb("bacakOn", [0.08, -0.3], "kid_leg.svg", [0.3, 0.74], 41),
        {"name": "beden", "position": [0, 0.02], "components": [sprite("kid_torso.svg", [0.64, 0.78], 42)]},
        {"name": "kafa", "position": [0.05, 0.66], "components": [sprite("kid_head.svg", [0.84, 0.84], 44)]},
        limb("kolOn", [0.08, 0.28], "kid_arm.svg", [0.2, 0.6], 45),
    ]}
    stars = {"name": "yildizlar", "shown": False, "position": [-0.75, -0.1],
             "components": [sprite("kid_dizzy.svg", [0.9, 0.36], 46)]}
    states = [{"name": "bekle", "clip": "runner/bekle"}, {"name": "kos", "clip": "runner/kos"},
              {"name": "zipla", "clip": "runner/zipla"}, {"name": "dus", "clip": "runner/dus"},
              {"name": "bayil", "clip": "runner/bayil", "next": "bekle"}]
    transitions = [
        {"from": "*", "to": "bayil", "trigger": "faint"},
        {"from": "*", "to": "zipla", "bool": "jumpup"},
        {"from": "*", "to": "dus", "bool": "jumpdown"},
        {"from": "zipla", "to": "bekle", "bool": "jumpup", "value": False},
        {"from": "dus", "to": "bekle", "bool": "jumpdown", "value": False},
        {"from": "bekle", "to": "kos", "bool": "run"},
        {"from": "bayil", "to": "kos", "bool": "run"},
        {"from": "kos", "to": "bekle", "bool": "run", "value": False},
    ]
    return {"name": "player", "template": "sescal", "position": [PLAYER_X, y], "scale": [SIZE, SIZE],
            "components": [
                {"type": "StateMachine", "states": states, "transitions": transitions, "initial": "bekle"},
                # as tall as the course is high: every number the child walks past is within reach,
                # whatever ledge it stands on, so the numbers are always collected in order
                {"type": "BoxCollider", "size": [0.9, 7.8], "offset": [0, -0.12]},
                {"type": "playerHedef", "hedef": "hedef",
                 "tex": [SPR + "number_%d.svg" % n for n in range(1, 11)]},
                {"type": "ipucu"},
            ],
            "children": [body, stars]}


def camera():
    return {"name": "Main Camera", "position": [PLAYER_X + CAMERA_AHEAD, 0],
            "components": [{"type": "Camera", "halfHeight": 6, "background": "#4fb0ff"},
                           {"type": "followCAmera", "player": "player"},
                           {"type": "CameraScript", "rink": "tepeler"}],
            "children": [{"name": "sayiyeri", "position": [-6.6, 4.75],
                          "comment": "number n settles 1.2 n to the right of here",
                          "children": [{"name": "serit", "position": [6.7, 0],
                                        "components": [sprite("row_banner.svg", [12.2, 1.0], 15, pixelSnap=True)]}]}]}


def canvas():
    back = {"name": "Geri", "template": "backButton"}
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
            "children": [back, {"name": "Panel", "template": "endPanel", "shown": False}]}


def scene():
    return {"objects": [
        camera(),
        layer("uzak", "far_sky.svg", [18, 17], 0, -30, 0.9),
        layer("tepeler", "hills.svg", [21.333, 12], 0, -20, 0.55),
        layer("cayir", "meadow.svg", [16, 4.5], -1.6, -10, 0.25),
        ground(),
        {"name": "hedef", "comment": "the goal marker: the child walks to it",
         "position": [START_STAND, START_TOP + FEET + HIZA_UP]},
        player(),
        {"name": "hedefler", "children": [target(k) for k in range(1, 31)]},
        canvas(),
    ]}


# ---- the child's clips: every clip sets every moving part, so no pose is left over from another ----
PARTS = ["govde/kolArka", "govde/kolOn", "govde/bacakArka", "govde/bacakOn"]


def rot(target, keys):
    return {"target": target, "property": "rotation", "keys": [[t, 0, 0, a] for t, a in keys]}


def pos(target, keys):
    return {"target": target, "property": "position", "keys": [[t, x, y, 0] for t, x, y in keys]}


def pose(length, angles, body=(0, 0, 0), stars=0, loop=False):
    """A held pose: the four limbs' angles (back arm, front arm, back leg, front leg)."""
    tracks = [rot(p, [(0, a)]) for p, a in zip(PARTS, angles)]
    tracks += [pos("govde", [(0, body[0], body[1])]), rot("govde", [(0, body[2])]),
               {"target": "yildizlar", "property": "shown", "keys": [[0, stars]]}]
    return {"length": length, "loop": loop, "tracks": tracks}


def clips():
    out = {}
    idle = pose(1.6, (0, 0, 0, 0), loop=True)
    idle["tracks"][0] = rot(PARTS[0], [(0, -4), (0.8, 4), (1.6, -4)])
    idle["tracks"][1] = rot(PARTS[1], [(0, 4), (0.8, -4), (1.6, 4)])
    idle["tracks"][4] = pos("govde", [(0, 0, 0), (0.8, 0, 0.03), (1.6, 0, 0)])
    out["bekle"] = dict(idle, comment="standing: breathes and swings its arms a little")

    run = pose(0.5, (0, 0, 0, 0), body=(0, 0, -6), loop=True)
    for i, sign in enumerate((1, -1, -1, 1)):
        a = 35 if i < 2 else 30
        run["tracks"][i] = rot(PARTS[i], [(0, sign * a), (0.25, -sign * a), (0.5, sign * a)])
    run["tracks"][4] = pos("govde", [(0, 0, 0), (0.125, 0, 0.07), (0.25, 0, 0), (0.375, 0, 0.07), (0.5, 0, 0)])
    out["kos"] = dict(run, comment="walking right: legs and arms swing in turn, the body bobs")

    out["zipla"] = dict(pose(0.2, (140, 160, -25, 50)), comment="climbing: arms up, a knee up")
    out["dus"] = dict(pose(0.2, (-150, 150, -15, 15)), comment="dropping: both arms up and out")

    faint = pose(1.45, (0, 0, 0, 0))
    faint["tracks"][0] = rot(PARTS[0], [(0, 0), (0.25, 80), (1.15, 80), (1.45, 0)])
    faint["tracks"][1] = rot(PARTS[1], [(0, 0), (0.25, 100), (1.15, 100), (1.45, 0)])
    faint["tracks"][3] = rot(PARTS[3], [(0, 0), (0.25, 20), (1.15, 20), (1.45, 0)])
    faint["tracks"][4] = pos("govde", [(0, 0, 0), (0.25, -0.1, -0.62), (1.15, -0.1, -0.62), (1.45, 0, 0)])
    faint["tracks"][5] = rot("govde", [(0, 0), (0.25, 85), (1.15, 85), (1.45, 0)])
    faint["tracks"][6] = {"target": "yildizlar", "property": "shown", "keys": [[0, 0], [0.3, 1], [1.15, 0]]}
    out["bayil"] = dict(faint, comment="a wrong number: falls on its back, sees stars, gets up")
    return out


def write(rel, data):
    with open(os.path.join(ROOT, rel), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("assets/scenes/9.json", scene())
    for name, clip in clips().items():
        write("assets/clips/runner/%s.json" % name, clip)
