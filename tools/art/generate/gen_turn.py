"""The browser page's picture that asks to turn a phone or tablet held upright: the device lying
on its side with the balloon game on its screen, and a round arrow that the page turns it along.
No words: a child reads it at a glance."""
import os
from parts import *

SHELL = "#5b4bd6"


def device():
    # Landscape, as it should be held; the page shows it turning from upright to this.
    d = Doc(320, 200)
    sky = vgrad(d, "#9fdcff", "#dff4ff")
    d.add(rect(8, 14, 304, 178, 34, fill=dark(SHELL, 0.35), stroke=OUT, sw=6),
          rect(8, 8, 304, 178, 34, fill=d.lin([(0, light(SHELL, 0.3)), (100, SHELL)]), stroke=OUT, sw=6),
          rect(40, 28, 240, 138, 14, fill=sky, stroke=dark(SHELL, 0.4), sw=4),
          path("M40 140 Q160 118 280 140 L280 152 Q280 166 266 166 L54 166 Q40 166 40 152Z", fill="#6fcf4a",
               stroke="#3f9a2a", sw=3),
          cloud(92, 62, 0.28),
          balloon(d, 200, 44, "#ff3b3b", 0.3, 70),
          balloon(d, 236, 62, "#ffc21a", 0.24, 60),
          circle(24, 97, 6, fill=light(SHELL, 0.5), stroke=OUT, sw=3))
    d.add(face(120, 112, 0.42))
    return d


def arrow():
    # A three-quarter turn, clockwise (the way the page turns the device), its head at the end; square so that it sits around the device.
    d = Doc(360, 360)
    arc = "M180 40 A140 140 0 1 1 40 180"
    d.add(outlined_stroke(arc, "#ffb020", 30, OUT, 12),
          polygon([(6, 192), (74, 192), (40, 136)], fill="#ffb020", stroke=OUT, sw=6))
    return d


here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "app", "web")
for doc, name in [(device(), "turn-device.svg"), (arrow(), "turn-arrow.svg")]:
    with open(os.path.join(here, name), "w") as fh:
        fh.write(doc.xml())
