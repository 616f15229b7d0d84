"""The runner level's art: three background layers that tile sideways, the ledges, the walking
child in parts for its clips, the number pictures of the particles, the row banner and the flag.
Sizes: 50 SVG pixels a world unit."""
import math
from parts import *

R = "runner/"
U = 50  # SVG pixels per world unit

SKIN, SHIRT, PANTS, HAIR = "#ffcf9e", "#ff5a6e", "#3d6cff", "#7a4a22"


def periodic(width, base, terms, step=10):
    """Points of a silhouette y(x) that repeats every `width`: base + sum of amp*sin(2pi*k*x/width + ph)."""
    pts = []
    n = int(width // step)
    for i in range(n + 1):
        x = width * i / n
        y = base + sum(a * math.sin(2 * math.pi * k * x / width + ph) for a, k, ph in terms)
        pts.append((x, y))
    return pts


def band(pts, bottom):
    """A filled shape under a silhouette, down to `bottom`."""
    return poly_d(pts + [(pts[-1][0], bottom), (pts[0][0], bottom)])


def ridge(pts):
    return poly_d(pts, close=False)


# ---- far layer: sky, clouds and blue mountains, 18 x 17 units: taller than any view ----
def far_layer():
    w, h = 18 * U, 17 * U
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, fill=d.lin([(0, "#4fb0ff"), (55, "#9fd8ff"), (100, "#dff3ff")])))
    for x, y, s in ((120, 260, 0.75), (430, 190, 0.55), (700, 300, 0.6), (300, 380, 0.45), (820, 120, 0.5),
                    (560, 60, 0.4)):
        d.add(cloud(x, y, s, edge="#d2e8fa"))
    back = periodic(w, 470, [(40, 1, 0.4), (26, 3, 1.3), (12, 5, 0.2)])
    d.add(path(band(back, h), fill="#b9cdf0"), path(ridge(back), stroke="#a3b8e2", sw=5))
    # snow caps on the three highest peaks of the back range
    for x0 in (w * 0.09, w * 0.42, w * 0.75):
        i = min(range(len(back)), key=lambda j: back[j][1] if abs(back[j][0] - x0) < 70 else 1e9)
        px, py = back[i]
        d.add(path("M%s %s L%s %s L%s %s L%s %s L%s %sZ" % (f(px - 26), f(py + 22), f(px), f(py - 2),
                                                            f(px + 26), f(py + 22), f(px + 9), f(py + 15),
                                                            f(px - 8), f(py + 24)), fill="#ffffff", op=0.85))
    front = periodic(w, 540, [(30, 2, 2.1), (18, 4, 0.7)])
    d.add(path(band(front, h), fill="#9db8e6"), path(ridge(front), stroke="#8aa6d8", sw=5))
    d.add(rect(0, 580, w, h - 580, fill=d.lin([(0, "#c8ddf5", 0), (40, "#dcebf9", 0.9), (100, "#e8f4ff")])))
    d.save(R + "far_sky.svg")


# ---- middle layer: green rolling hills with round trees under open sky, 64/3 x 12 units: the view's
# frame, so its shape (16:9) is the shape the camera fits ----
def round_tree(x, y, s, leaf="#4dbb4d", edge="#2e7f36"):
    return g([rect(-10, -6, 20, 60, 8, fill="#a86b3c", stroke="#6e4222", sw=5),
              blob([(-28, -22, 32), (26, -24, 34), (0, -56, 40), (0, -20, 36)], leaf, edge, 5),
              circle(-14, -60, 10, fill=light(leaf, 0.35), op=0.8)], transform=T(x, y, s))


def hills_layer():
    w, h = int(64 / 3 * U), 12 * U
    d = Doc(w, h)
    hills = periodic(w, 370, [(45, 2, 0.3), (22, 3, 2.2), (10, 7, 1.0)])
    d.add(path(band(hills, h), fill=d.lin([(0, "#a8e08a"), (100, "#86cf6c")])),
          path(ridge(hills), stroke="#72bc5a", sw=6))
    for fx, s in ((0.08, 0.9), (0.22, 0.7), (0.4, 1.0), (0.55, 0.75), (0.7, 0.85), (0.86, 0.95)):
        x = w * fx
        y = min(hills, key=lambda p: abs(p[0] - x))[1]
        d.add(round_tree(x, y + 14, s, "#5cc25a", "#3a8f3e"))
    d.save(R + "hills.svg")


# ---- near layer: bushes and flowers on the meadow's edge, 16 x 4.5 units ----
def near_layer():
    w, h = 16 * U, int(4.5 * U)
    d = Doc(w, h)
    meadow = periodic(w, 110, [(16, 2, 1.1), (9, 5, 0.4)])
    d.add(path(band(meadow, h), fill=d.lin([(0, "#74c95a"), (100, "#4fa944")])),
          path(ridge(meadow), stroke="#4a9e3c", sw=6))
    for fx in (0.06, 0.21, 0.39, 0.52, 0.68, 0.83, 0.95):
        x = w * fx
        y = min(meadow, key=lambda p: abs(p[0] - x))[1]
        d.add(blob([(x - 26, y + 6, 24), (x, y - 8, 30), (x + 26, y + 6, 24)], "#3f9e3a", "#2b7a2c", 5))
    colours = ["#ff5a6e", "#ffd21f", "#ffffff", "#ff8fd0", "#4cc2ff"]
    for i, fx in enumerate((0.1, 0.16, 0.3, 0.45, 0.6, 0.74, 0.9)):
        x = w * fx
        y = min(meadow, key=lambda p: abs(p[0] - x))[1] + 40
        c = colours[i % len(colours)]
        d.add(flower(x, y, 0.45, c, edge="#9a8a9a" if c == "#ffffff" else None))
    d.save(R + "meadow.svg")


# ---- a ledge: grass cap over a column of earth, 5.8 x 11 units; the grass line 0.2 below its top ----
def ledge():
    w, h = int(5.8 * U), 11 * U
    top = 0.2 * U
    d = Doc(w, h)
    body = "M8 %s L%s %s L%s %s L8 %sZ" % (f(top + 20), f(w - 8), f(top + 20), f(w - 8), f(h), f(h))
    d.add(path(body, fill=d.lin([(0, "#c98b4f"), (100, "#8f5a2e")]), stroke="#6e4222", sw=6))
    for x, y, r in ((50, 120, 14), (200, 90, 10), (130, 200, 16), (240, 240, 12), (70, 300, 12),
                    (180, 340, 15), (250, 400, 9), (40, 420, 10), (150, 480, 13), (90, 530, 11)):
        d.add(ellipse(x, y, r * 1.3, r, fill="#a9743f", stroke="#7a4a22", sw=3))
    wave = [(w - 4 - (w - 8) * i / 30, top + 40 + 7 * math.sin(i * 1.7)) for i in range(31)]
    cap = ("M4 %s Q4 %s 16 %s L%s %s Q%s %s %s %s " % (f(top + 12), f(top), f(top), f(w - 16), f(top),
                                                       f(w - 4), f(top), f(w - 4), f(top + 12)) +
           " ".join("L%s %s" % (f(x), f(y)) for x, y in wave) + " Z")
    d.add(path(cap, fill="#6cc644", stroke="#3f9a2e", sw=5))
    for x in (30, 100, 170, 250):
        d.add(grass_tuft(x, top + 10, 0.8, "#4fae3a"))
    d.add(path("M20 %s L%s %s" % (f(top + 8), f(w - 20), f(top + 8)), stroke="#9be070", sw=5, op=0.8))
    d.save(R + "ledge.svg")


# ---- the child, in parts; each part's picture is centred on its joint's child object ----
def part_doc(wu, hu):
    return Doc(int(wu * U), int(hu * U))


def head():
    d = part_doc(0.84, 0.84)
    c = 21
    d.add(circle(c, c + 1, 17, fill=SKIN, stroke=OUT, sw=2.5))
    d.add(path("M5 19 C3 4 24 -1 37 10 C31 9 26 11 22 14 C18 10 10 12 5 19Z", fill=HAIR, stroke=OUT, sw=2))
    d.add(circle(6, 22, 4, fill=SKIN, stroke=OUT, sw=2))
    d.add(ellipse(28, 20, 2.2, 3, fill=OUT), circle(28.7, 19, 0.9, fill="#ffffff"))
    d.add(path("M24 29 Q30 33 35 27", stroke=OUT, sw=2), circle(22, 26, 3, fill="#ff8fab", op=0.6))
    d.save(R + "kid_head.svg")


def torso():
    d = part_doc(0.64, 0.78)
    d.add(path("M6 8 Q6 2 13 2 L19 2 Q25 2 25 8 L26 37 L5 37Z", fill=SHIRT, stroke=OUT, sw=2.5))
    d.add(path("M9 7 L22 7", stroke=light(SHIRT, 0.5), sw=2))
    d.add(polygon(star_pts(17, 20, 6, 2.8), fill="#ffd21f", stroke="#c98400", sw=1.2))
    d.save(R + "kid_torso.svg")


def arm():
    d = part_doc(0.2, 0.6)
    d.add(path("M5 4 L5 20", stroke=OUT, sw=9), path("M5 4 L5 20", stroke=SKIN, sw=6))
    d.add(path("M5 3 L5 10", stroke=OUT, sw=10), path("M5 3 L5 10", stroke=SHIRT, sw=7))
    d.add(circle(5, 24, 3.6, fill=SKIN, stroke=OUT, sw=2))
    d.save(R + "kid_arm.svg")


def leg():
    d = part_doc(0.3, 0.74)
    d.add(path("M6 3 L6 28", stroke=OUT, sw=11), path("M6 3 L6 28", stroke=PANTS, sw=8))
    d.add(path("M3 31 Q3 27 8 27 L12 28 Q15 30 14 34 L3 34Z", fill="#ffffff", stroke=OUT, sw=2))
    d.add(path("M3 33 L14 33", stroke="#ff5a6e", sw=1.5))
    d.save(R + "kid_leg.svg")


def dizzy():
    d = part_doc(0.9, 0.36)
    d.add(ellipse(22.5, 9, 19, 5, stroke="#ffd21f", sw=1.5, op=0.7))
    for x, y, r in ((6, 9, 4.5), (22.5, 4, 5), (39, 9, 4.5), (22.5, 14, 3.5)):
        d.add(polygon(star_pts(x, y, r, r * 0.45), fill="#ffd21f", stroke="#c98400", sw=1))
    d.save(R + "kid_dizzy.svg")


# ---- numbers 1 to 10 as pictures, for the particles: white (tinted by the game), outlined ----
DIGITS = {
    "0": "M50 20 C20 20 18 58 18 70 C18 82 20 120 50 120 C80 120 82 82 82 70 C82 58 80 20 50 20Z",
    "1": "M30 40 L56 18 L56 122",
    "2": "M22 44 C22 10 80 10 80 44 C80 70 40 90 22 122 L82 122",
    "3": "M24 28 C40 8 82 14 80 42 C78 62 58 68 46 68 C62 68 84 76 82 98 C80 128 36 134 22 112",
    "4": "M66 122 L66 18 L18 92 L86 92",
    "5": "M78 18 L30 18 L26 62 C42 52 80 50 82 86 C84 122 40 134 22 110",
    "6": "M74 22 C50 10 24 30 22 74 C20 110 40 124 54 124 C72 124 84 108 84 90 C84 70 70 58 54 58 C38 58 24 70 22 84",
    "7": "M20 18 L82 18 L42 122",
    "8": "M50 66 C26 66 24 20 50 20 C76 20 74 66 50 66 C22 66 20 122 50 122 C80 122 78 66 50 66Z",
    "9": "M26 118 C50 130 76 110 78 66 C80 30 60 16 46 16 C28 16 16 32 16 50 C16 70 30 82 46 82 C62 82 76 70 78 56",
}


def number_picture(n):
    text = str(n)
    d = Doc(84 * len(text) + 36, 160)
    for i, ch in enumerate(text):
        dd = DIGITS[ch]
        d.add(g(outlined_stroke(dd, "#ffffff", 24, OUT, 12), transform=T(84 * i + 18 - 8 * (len(text) - 1), 10)))
    d.save(R + "number_%d.svg" % n)


# ---- the row under the camera: a soft banner with ten round places, 12.2 x 1 units ----
def row_banner():
    w, h = int(12.2 * U), 1 * U
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 22, fill="#ffffff", op=0.55, stroke="#ffffff", sw=3))
    for n in range(1, 11):
        x = (1.2 * n - 0.6) * U
        d.add(circle(x, h / 2, 17, fill="#d8eefc", stroke="#b5d8f2", sw=3))
    d.save(R + "row_banner.svg")


def flag():
    d = Doc(100, 200)
    d.add(path("M20 196 L20 14", stroke=OUT, sw=10), path("M20 196 L20 14", stroke="#c9ccd6", sw=5))
    d.add(path("M24 18 C44 8 64 30 94 18 L94 74 C64 86 44 64 24 74Z", fill="#ff5a6e", stroke=OUT, sw=5))
    d.add(polygon(star_pts(58, 46, 14, 6), fill="#ffd21f", stroke="#c98400", sw=3))
    d.add(circle(20, 12, 8, fill="#ffd21f", stroke=OUT, sw=3))
    d.save(R + "flag.svg")


if __name__ == "__main__":
    far_layer()
    hills_layer()
    near_layer()
    ledge()
    head()
    torso()
    arm()
    leg()
    dizzy()
    for n in range(1, 11):
        number_picture(n)
    row_banner()
    flag()
