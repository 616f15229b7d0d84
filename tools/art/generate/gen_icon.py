"""The game's icon for the desktop's menus: a level tile with a red balloon carrying a big 1."""
import os
from parts import *

def icon():
    d = Doc(256, 256)
    c = "#3fa9ff"
    d.add(rect(10, 16, 236, 232, 52, fill=dark(c, 0.35), stroke=OUT, sw=6),
          rect(10, 8, 236, 232, 52, fill=d.lin([(0, light(c, 0.35)), (100, dark(c, 0.05))]), stroke=OUT, sw=6),
          ellipse(128, 16, 80, 5, fill="#ffffff", op=0.35))
    d.add(balloon(d, 128, 24, "#ff3b3b", 0.62, 118))
    # The digit is drawn, not written: the game's text never goes into pictures.
    one = "M112 78 L140 60 L152 60 L152 150 L132 150 L132 88 L118 96Z"
    d.add(path(one, fill="#ffffff", stroke=OUT, sw=5, join="round"))
    return d

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "desktop",
                   "org.firstnumbers.FirstNumbers.svg")
with open(out, "w") as fh:
    fh.write(icon().xml())
