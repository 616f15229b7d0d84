"""The game's icon for the desktop's menus: a level tile with a red balloon carrying a big 1. The
browser build's maskable icon is the same tile, smaller, on a full square of its blue, so that a
launcher's mask (circle, squircle) cuts only background."""
import os
from parts import *

BLUE = "#3fa9ff"


def tile(d):
    c = BLUE
    return [rect(10, 16, 236, 232, 52, fill=dark(c, 0.35), stroke=OUT, sw=6),
            rect(10, 8, 236, 232, 52, fill=d.lin([(0, light(c, 0.35)), (100, dark(c, 0.05))]), stroke=OUT, sw=6),
            ellipse(128, 16, 80, 5, fill="#ffffff", op=0.35),
            balloon(d, 128, 24, "#ff3b3b", 0.62, 118),
            # The digit is drawn, not written: the game's text never goes into pictures.
            path("M112 78 L140 60 L152 60 L152 150 L132 150 L132 88 L118 96Z", fill="#ffffff", stroke=OUT, sw=5,
                 join="round")]


def icon():
    d = Doc(256, 256)
    d.add(tile(d))
    return d


def maskable():
    # The safe zone is the middle circle of 80 % of the side; the tile at 0.62 fits inside it.
    d = Doc(256, 256)
    d.add(rect(0, 0, 256, 256, fill=d.lin([(0, light(BLUE, 0.55)), (100, light(BLUE, 0.2))])),
          g(tile(d), transform=T(128 - 128 * 0.62, 128 - 128 * 0.62, 0.62)))
    return d


top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
for doc, rel in [(icon(), "desktop/org.firstnumbers.FirstNumbers.svg"), (maskable(), "app/web/icon-maskable.svg")]:
    with open(os.path.join(top, rel), "w") as fh:
        fh.write(doc.xml())
