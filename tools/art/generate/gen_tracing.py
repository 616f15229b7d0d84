"""Art of the digit tracing level: the big faint numbers (drawn along the very strokes the points
follow), the point, the follower ring, the notebook page, the continue button and the crayon."""
import math
from lib import *
from tracing_strokes import resample, strokes

# The numbers' pictures cover this world box (y up), 100 pixels a world unit.
BOX = (-4.5, -4.3, 4.5, 4.3)
PX = 100
NUMBER_WIDTH = 1.25  # world units, the faint band under the points


def to_svg(p):
    return ((p[0] - BOX[0]) * PX, (BOX[3] - p[1]) * PX)


def path_d(pts):
    return "M" + " L".join("%s %s" % tuple(f(v) for v in to_svg(p)) for p in resample(pts, 0.12))


def numbers():
    w, h = int((BOX[2] - BOX[0]) * PX), int((BOX[3] - BOX[1]) * PX)
    for n, paths in strokes().items():
        d = Doc(w, h)
        edge = [path(path_d(p), stroke="#c9bde3", sw=NUMBER_WIDTH * PX + 10) for p in paths]
        band = [path(path_d(p), stroke="#ebe4f7", sw=NUMBER_WIDTH * PX) for p in paths]
        shine = [path(path_d(p), stroke="#f6f2fc", sw=NUMBER_WIDTH * PX * 0.35) for p in paths]
        d.add(edge, band, shine)
        d.save("tracing/number_%d.svg" % n)


def dot():
    # Tinted black for the points still to come and white (its own colours) for the next one.
    d = Doc(120, 120)
    d.add(circle(60, 60, 54, fill="#ffffff"),
          circle(60, 60, 44, fill=d.rad([(0, "#ffe36b"), (70, "#ffb020"), (100, "#f08a00")], 40, 35, 70)),
          circle(46, 44, 12, fill="#ffffff", op=0.8))
    d.save("tracing/dot.svg")


def follower():
    d = Doc(160, 160)
    d.add(circle(80, 80, 62, stroke="#ff8a00", sw=16, op=0.35),
          circle(80, 80, 62, stroke="#ffd21f", sw=9))
    for k in range(4):
        a = math.radians(45 + 90 * k)
        d.add(path(sparkle_d(80 + 66 * math.cos(a), 80 + 66 * math.sin(a), 14), fill="#ffffff",
                   stroke="#ff9f1a", sw=3))
    d.save("tracing/follower.svg")


def page():
    """The notebook page, 4:3: the 16:9 view sees its middle, a taller window the lines above and below."""
    d = Doc(1920, 1440)
    # The paper's shading spans the 16:9 middle as it always did (stops at 12.5% and 87.5%).
    d.add(rect(0, 0, 1920, 1440, fill=d.lin([(12.5, "#fffaf0"), (87.5, "#fdf1dc")])))
    for y in range(60, 1440, 90):
        d.add(path("M0 %d L1920 %d" % (y, y), stroke="#cfe3f7", sw=4, cap="butt"))
    d.add(path("M210 0 L210 1440", stroke="#f5b3c2", sw=5, cap="butt"))
    for x, y, r, c in [(110, 300, 34, "#ffd21f"), (1790, 1140, 40, "#7fd4ff"), (1800, 320, 26, "#ff9fc9"),
                       (120, 1130, 28, "#9ee03a")]:
        d.add(polygon(star_pts(x, y, r, r * 0.45), fill=c, stroke=dark(c, 0.25), sw=4, op=0.7))
    d.save("tracing/page.svg")


def next_button():
    d = Doc(200, 200)
    d.add(circle(100, 104, 90, fill="#1f8f3f"),
          circle(100, 98, 90, fill=d.rad([(0, "#8ff0a4"), (60, "#38c75e"), (100, "#24a347")], 40, 30, 75),
                 stroke="#17672e", sw=6),
          path("M62 98 L132 98 M104 66 L136 98 L104 130", stroke="#17672e", sw=30),
          path("M62 98 L132 98 M104 66 L136 98 L104 130", stroke="#ffffff", sw=18))
    d.save("tracing/button_next.svg")


def crayon():
    d = Doc(200, 200)
    body = [(40, 150), (130, 60), (156, 86), (66, 176)]
    d.add(g([polygon(body, fill="#3fa9ff", stroke=OUT, sw=6),
             polygon([(130, 60), (170, 30), (156, 86)], fill="#ffe0b0", stroke=OUT, sw=6),
             polygon([(163, 35), (170, 30), (168, 48)], fill="#3fa9ff", stroke=OUT, sw=3),
             path("M70 120 L96 146 M88 102 L114 128", stroke="#ffffff", sw=7)]),
          path("M18 190 Q40 160 60 186 T104 186", stroke="#ff4f9a", sw=9))
    d.save("tracing/crayon.svg")


if __name__ == "__main__":
    numbers()
    dot()
    follower()
    page()
    next_button()
    crayon()
