#!/usr/bin/env python3
"""Art of the coin level (assets/sprites/coins/): the coin seen from a little above, the place of a
stack's next coin, the glass tube a stack grows in, its coaster, the number tags of the five slots
and the tray the heap lies on."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import *

GOLD_EDGE = "#9a6a00"
TAGS = ["#ff5a5a", "#ff9a1f", "#3cbf5a", "#2f8bff", "#a05cff"]   # one colour a slot, left to right

def coin_shape(d, face, rim, edge, ring, star=True):
    """A coin lying flat in a 160x110 box: the face an ellipse, the rim below it."""
    items = [path("M6 42 L6 66 A74 36 0 0 0 154 66 L154 42 Z", fill=rim, stroke=edge, sw=5)]
    for x in (24, 44, 64, 96, 116, 136):            # milled edge
        dy = 36 * (1 - ((x - 80) / 74.0) ** 2) ** 0.5
        items.append(path("M%d %s L%d %s" % (x, f(44 + dy), x, f(64 + dy)), stroke=dark(rim, 0.2), sw=4))
    items.append(ellipse(80, 42, 74, 36, fill=face, stroke=edge, sw=5))
    items.append(ellipse(80, 42, 54, 25, stroke=ring, sw=4))
    if star:
        items.append(g([polygon(star_pts(0, 0, 30, 13), fill="#ffe066", stroke="#c08600", sw=4)],
                       transform="translate(80 43) scale(1 0.5)"))
    items.append(g([ellipse(0, 0, 16, 6, fill="#ffffff", op=0.7)], transform="translate(40 28) rotate(-14)"))
    return items

def coins():
    d = Doc(160, 110)
    face = d.rad([(0, "#fff3a8"), (55, "#ffd23f"), (100, "#f0a800")], 36, 30, 75)
    d.add(coin_shape(d, face, "#e0a000", GOLD_EDGE, "#e8ad00"))
    d.save("coins/coin.svg")

    # Where the next coin goes: a pale coin with a plus, so the eye finds the top of the stack.
    d = Doc(160, 110)
    d.add(path("M6 42 L6 66 A74 36 0 0 0 154 66 L154 42 Z", fill="#ffffff", fop=0.35, stroke="#ffffff", sw=6),
          ellipse(80, 42, 74, 36, fill="#ffffff", fop=0.55, stroke="#ffffff", sw=6),
          ellipse(80, 42, 74, 36, stroke="#c89a2a", sw=3, op=0.8),
          path("M80 24 L80 60 M52 42 L108 42", stroke="#ffffff", sw=16),
          path("M80 24 L80 60 M52 42 L108 42", stroke="#e0a000", sw=9))
    d.save("coins/next_place.svg")

    # The glass tube a stack of ten coins grows in (2.4 x 12.2 world units in the scene).
    d = Doc(240, 1220)
    d.add(rect(10, 10, 220, 1200, 70, fill=d.lin([(0, "#ffffff"), (100, "#dff3ff")], 0, 0, 100, 0), fop=0.45,
               stroke="#ffffff", sw=8),
          rect(10, 10, 220, 1200, 70, stroke="#8fb8d8", sw=3, op=0.8),
          path("M48 90 L48 1130", stroke="#ffffff", sw=14, op=0.7),
          path("M70 130 L70 420", stroke="#ffffff", sw=6, op=0.6))
    d.save("coins/tube.svg")

    # The coaster under a stack.
    d = Doc(220, 50)
    wood, edge = "#c98a4c", "#7a4f2a"
    d.add(rect(6, 8, 208, 36, 18, fill=d.lin([(0, "#e6b47a"), (100, wood)]), stroke=edge, sw=6),
          path("M26 20 L194 20", stroke="#f3cf9c", sw=5))
    d.save("coins/coaster.svg")

    # A number tag for each slot; the number itself is a label drawn by the game.
    for i, c in enumerate(TAGS, 1):
        d = Doc(190, 150)
        d.add(rect(8, 14, 174, 128, 34, fill=dark(c, 0.3), stroke=OUT, sw=6),
              rect(8, 8, 174, 128, 34, fill=d.lin([(0, light(c, 0.25)), (100, c)]), stroke=OUT, sw=6),
              rect(26, 24, 138, 96, 24, fill="#fffdf6", stroke=dark(c, 0.25), sw=5))
        d.save("coins/tag_%d.svg" % i)

    # The tray the heap lies on.
    d = Doc(1100, 90)
    d.add(rect(10, 20, 1080, 60, 28, fill=d.lin([(0, "#e6b47a"), (100, "#b57638")]), stroke=edge, sw=8),
          path("M40 38 L1060 38", stroke="#f3cf9c", sw=6),
          rect(40, 8, 1020, 24, 12, fill="#d9a066", stroke=edge, sw=6))
    d.save("coins/tray.svg")

if __name__ == "__main__":
    coins()
