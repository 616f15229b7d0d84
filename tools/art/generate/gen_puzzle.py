"""The number puzzle: twelve jigsaw pieces with their outlines, the board, the start pad, and two
pictures (a house under a rainbow, a rocket among the planets) cut into twelve square parts."""
import random
import re
from parts import *
from reach import reaches

COLS, ROWS = 4, 3
CELL = 210                     # one part of a picture, pixels (2.1 world units in the scene)
PIECE = 260                    # piece and outline files; the body is BODY wide, the tabs stick out
BODY = 170
COLOURS = ["#f03c3c", "#ff8c1a", "#ffd21f", "#9ee03a", "#25a84a", "#1fc9b8",
           "#5cc8ff", "#2f5fe0", "#8f4fe8", "#ff86c8", "#c92aa8", "#a8642e"]
W, H = COLS * CELL, ROWS * CELL


def tabs(k):
    """Sides (top, right, bottom, left) of piece k (0-based, reading order) as in a cut jigsaw: flat on
    the board's edge, a tab out or a notch in between neighbours."""
    i, j = k % COLS, k // COLS
    def inner(a, b):
        return 1 if (a + b) % 2 == 0 else -1
    right = 0 if i == COLS - 1 else inner(i, j)
    left = 0 if i == 0 else -inner(i - 1, j)
    bottom = 0 if j == ROWS - 1 else -inner(i, j + 1)
    top = 0 if j == 0 else inner(i, j)
    return top, right, bottom, left


def piece_d(k):
    m = (PIECE - BODY) / 2
    return jigsaw_d(m, m, BODY, *tabs(k))


def pieces():
    for k, c in enumerate(COLOURS):
        d = Doc(PIECE, PIECE)
        edge = dark(c, 0.45)
        d.add(path(piece_d(k), fill=d.lin([(0, light(c, 0.3)), (100, dark(c, 0.1))], 0, 0, 100, 100), stroke=edge, sw=8),
              circle(PIECE / 2, PIECE / 2, 56, fill="#ffffff", stroke=edge, sw=5),
              circle(PIECE / 2 - 60, PIECE / 2 - 60, 10, fill="#ffffff", op=0.55))
        d.save("puzzle/piece_%d.svg" % (k + 1))

        d = Doc(PIECE, PIECE)
        d.add(path(piece_d(k), fill=light(c, 0.7), fop=0.75, stroke=dark(c, 0.15), sw=7))
        d.save("puzzle/place_%d.svg" % (k + 1))


def board():
    m = 40
    d = Doc(W + 2 * m, H + 2 * m)
    wood, edge = "#d9a066", "#7a4f2a"
    d.add(rect(6, 6, W + 2 * m - 12, H + 2 * m - 12, 36, fill=d.lin([(0, "#e9b97f"), (100, "#c98a4c")]), stroke=edge, sw=10),
          rect(m, m, W, H, 10, fill="#fff6e4", stroke=dark(wood, 0.3), sw=6))
    for i in range(1, COLS):
        d.add(path("M%d %d L%d %d" % (m + i * CELL, m + 12, m + i * CELL, m + H - 12), stroke="#ecd9b8", sw=4))
    for j in range(1, ROWS):
        d.add(path("M%d %d L%d %d" % (m + 12, m + j * CELL, m + W - 12, m + j * CELL), stroke="#ecd9b8", sw=4))
    for x, y in ((22, 22), (W + 2 * m - 22, 22), (22, H + 2 * m - 22), (W + 2 * m - 22, H + 2 * m - 22)):
        d.add(circle(x, y, 9, fill="#f0c995", stroke=edge, sw=4))
    d.save("puzzle/board.svg")


def start_pad():
    d = Doc(256, 256)
    d.add(circle(128, 128, 124, fill=d.rad([(0, "#fff7c2"), (60, "#ffe98a"), (100, "#ffd84d", 0)])),
          circle(128, 128, 100, stroke="#ffb21f", sw=6, op=0.8))
    for a in range(0, 360, 45):
        x = 128 + 112 * math.cos(math.radians(a))
        y = 128 + 112 * math.sin(math.radians(a))
        d.add(polygon(star_pts(x, y, 12, 5.5), fill="#ffc21a", stroke="#c98400", sw=2))
    d.save("puzzle/start_pad.svg")


class PartDoc(Doc):
    """A square window onto a larger drawing: its viewBox starts at the part's corner, and it holds
    only the shapes that paint inside that square and the gradients they use."""
    def __init__(self, x, y):
        super().__init__(CELL, CELL)
        self.x, self.y = x, y

    def add(self, *items):
        box = (self.x, self.y, self.x + CELL, self.y + CELL)
        super().add([it for it in flat(items) if reaches(it, box)])

    def xml(self):
        used = set(re.findall(r"url\(#(\w+)\)", "\n".join(self.body)))
        self.defs = [d for d in self.defs if re.search(r'id="(\w+)"', d).group(1) in used]
        return super().xml().replace('viewBox="0 0 ', 'viewBox="%d %d ' % (self.x, self.y), 1)


def cut(name, draw):
    """Writes the picture whole (for the README) and as twelve parts in reading order, each what the
    drawing shows through its own square, with a soft seam at its edge."""
    d = Doc(W, H)
    d.add(draw(d))
    d.save("puzzle/%s.svg" % name)
    for k in range(COLS * ROWS):
        x, y = (k % COLS) * CELL, (k // COLS) * CELL
        p = PartDoc(x, y)
        p.add(draw(p), rect(x + 3, y + 3, CELL - 6, CELL - 6, 10, stroke="#ffffff", sw=5, op=0.5))
        p.save("puzzle/%s_%d.svg" % (name, k + 1))


def sun_face(x, y, r):
    rays = [path("M%s %s L%s %s" % (f(x + r * 1.25 * math.cos(math.radians(a))), f(y + r * 1.25 * math.sin(math.radians(a))),
                                      f(x + r * 1.6 * math.cos(math.radians(a))), f(y + r * 1.6 * math.sin(math.radians(a)))),
                 stroke="#ffc21a", sw=12) for a in range(0, 360, 30)]
    return rays + [circle(x, y, r, fill="#ffe34d", stroke="#ffb21f", sw=7), face(x, y + 6, r / 60)]


def tree_at(x, y, s):
    return g([rect(-16, -10, 32, 110, 10, fill="#a86b3c", stroke="#6e4222", sw=6),
              blob([(-46, -34, 52), (42, -38, 54), (0, -92, 64), (0, -34, 56)], "#4dbb4d", "#2e7f36", 6),
              circle(-24, -96, 16, fill="#7ad66f", op=0.8),
              circle(-30, -20, 11, fill="#f0413c", stroke="#8a1a1a", sw=3),
              circle(30, -50, 11, fill="#f0413c", stroke="#8a1a1a", sw=3),
              circle(8, -110, 11, fill="#f0413c", stroke="#8a1a1a", sw=3)], transform=T(x, y, s))


def house_picture(d):
    items = [rect(0, 0, W, H, fill=d.lin([(0, "#5fb8ff"), (70, "#bfe6ff"), (100, "#e8f7ff")]))]
    bands = ["#ff5a5a", "#ffa53a", "#ffe14d", "#6fd36f", "#5ab0ff", "#a77bff"]
    cx, cy = 540, 470
    for n, c in enumerate(bands):
        r = 330 - n * 22
        items.append(path("M%d %d A%d %d 0 0 1 %d %d" % (cx - r, cy, r, r, cx + r, cy), stroke=c, sw=23, cap="butt"))
    items += sun_face(110, 105, 62)
    items += [cloud(360, 90, 0.75, edge="#d2e8fa"), cloud(740, 70, 0.6, edge="#d2e8fa")]
    items.append(path("M0 420 C160 360 330 380 480 430 C620 470 740 390 840 400 L840 630 L0 630Z",
                      fill=d.lin([(0, "#a8e58a"), (100, "#7fd068")]), stroke="#5cb84a", sw=6))
    items.append(path("M0 520 C220 470 520 480 840 530 L840 630 L0 630Z", fill=d.lin([(0, "#7fd068"), (100, "#5cb84a")])))
    # the house
    items += [rect(312, 205, 34, 70, 4, fill="#c0504a", stroke=OUT, sw=6),
              rect(150, 300, 240, 190, 8, fill=d.lin([(0, "#ffe3a3"), (100, "#ffc96b")]), stroke=OUT, sw=7),
              polygon([(122, 312), (270, 186), (418, 312)], fill=d.lin([(0, "#ff7a6b"), (100, "#e0483c")]), stroke=OUT, sw=7),
              rect(240, 380, 62, 110, 10, fill="#a8642e", stroke=OUT, sw=6),
              circle(288, 438, 6, fill="#ffd21f"),
              path("M250 490 C240 540 200 570 170 630 L260 630 C270 580 290 540 292 490Z", fill="#e8c48a", stroke="#c49a5c", sw=4)]
    for wx in (170, 322):
        items += [rect(wx, 335, 52, 50, 6, fill="#bfe9ff", stroke=OUT, sw=6),
                  path("M%d 335 L%d 385 M%d 360 L%d 360" % (wx + 26, wx + 26, wx, wx + 52), stroke=OUT, sw=5),
                  rect(wx - 6, 384, 64, 12, 4, fill="#ff86c8", stroke=OUT, sw=4)]
    items.append(tree_at(690, 455, 1.15))
    for k, (x, y) in enumerate(((60, 560), (120, 600), (400, 575), (470, 610), (560, 565), (800, 590), (740, 615))):
        items.append(flower(x, y, 0.55, ["#ff6fbf", "#9b5cff", "#ff3b3b", "#2f8bff", "#ff8c1a", "#ff6fbf", "#ffd21f"][k]))
    # a butterfly
    items.append(g([ellipse(-14, -8, 16, 12, fill="#ff86c8", stroke=OUT, sw=3), ellipse(14, -8, 16, 12, fill="#ff86c8", stroke=OUT, sw=3),
                    ellipse(-10, 10, 10, 8, fill="#ffd21f", stroke=OUT, sw=3), ellipse(10, 10, 10, 8, fill="#ffd21f", stroke=OUT, sw=3),
                    ellipse(0, 0, 4, 14, fill=OUT)], transform=T(560, 300, 1.1, -15)))
    return items


def rocket_picture(d):
    items = [rect(0, 0, W, H, fill=d.lin([(0, "#1b1446"), (60, "#35267a"), (100, "#5b3b9a")]))]
    rnd = random.Random(12)
    for _ in range(46):
        x, y, r = rnd.uniform(10, W - 10), rnd.uniform(10, H - 10), rnd.uniform(3, 9)
        c = rnd.choice(["#ffffff", "#fff3a0", "#ffe34d"])
        items.append(polygon(star_pts(x, y, r, r * 0.45), fill=c))
    # ringed planet
    items += [ellipse(660, 150, 120, 28, stroke="#ffd98a", sw=12, op=0.9),
              circle(660, 150, 72, fill=d.rad([(0, "#ffc27a"), (70, "#ff8c3a"), (100, "#d8601f")], 38, 32, 75), stroke="#8a3a12", sw=6),
              path("M600 130 C640 118 690 122 724 136", stroke="#ffd9a8", sw=10, op=0.7),
              path("M596 170 C640 182 690 180 728 166", stroke="#d8601f", sw=9, op=0.7),
              path("M540 150 C580 176 740 176 780 150", stroke="#ffd98a", sw=12)]
    # a smiling moon
    items += [circle(130, 510, 96, fill=d.rad([(0, "#fff8d6"), (70, "#f0e08a"), (100, "#cdb85a")], 38, 32, 75), stroke="#8a7a2a", sw=6),
              circle(80, 470, 14, fill="#d8c66a"), circle(180, 560, 18, fill="#d8c66a"), circle(170, 460, 9, fill="#d8c66a"),
              face(130, 515, 0.9)]
    # a small blue planet
    items += [circle(735, 500, 52, fill=d.rad([(0, "#9fe0ff"), (70, "#3f9cf0"), (100, "#2166c0")], 38, 32, 75), stroke="#173f7a", sw=6),
              path("M700 480 C716 466 736 476 742 492 C730 506 708 500 700 480Z", fill="#5cc45c"),
              path("M748 520 C762 512 776 520 774 534 C760 540 750 534 748 520Z", fill="#5cc45c")]
    # the rocket, flying up to the right
    body = [path("M0 -150 C60 -96 66 20 50 96 L-50 96 C-66 20 -60 -96 0 -150Z",
                 fill=d.lin([(0, "#ffffff"), (100, "#d6dcef")], 0, 0, 100, 0), stroke=OUT, sw=8),
            path("M0 -150 C30 -124 44 -98 50 -78 L-50 -78 C-44 -98 -30 -124 0 -150Z", fill="#f0413c", stroke=OUT, sw=7),
            path("M-50 40 L-96 112 L-88 130 L-48 96Z", fill="#f0413c", stroke=OUT, sw=7),
            path("M50 40 L96 112 L88 130 L48 96Z", fill="#f0413c", stroke=OUT, sw=7),
            path("M0 50 L0 128", stroke=OUT, sw=12), path("M0 54 L0 124", stroke="#f0413c", sw=6),
            circle(0, -20, 34, fill="#3b2a4a"), circle(0, -20, 27, fill=d.rad([(0, "#bfe9ff"), (100, "#4fb0ff")], 35, 30, 70)),
            circle(-9, -29, 8, fill="#ffffff", op=0.8)]
    flame = [path("M-36 100 C-40 150 -10 190 0 230 C10 190 40 150 36 100Z", fill="#ff8c1a", stroke="#d85a0a", sw=5),
             path("M-20 100 C-22 136 -6 160 0 188 C6 160 22 136 20 100Z", fill="#ffe34d")]
    items.append(g(flame + body, transform=T(420, 300, 1.22, 32)))
    for x, y, r in ((300, 480, 16), (262, 514, 11), (236, 546, 7)):
        items.append(circle(x, y, r, fill="#ffffff", op=0.55))
    # a shooting star
    items += [path("M560 560 L470 600", stroke="#fff3a0", sw=10, op=0.6),
              polygon(star_pts(566, 556, 24, 11), fill="#ffe34d", stroke="#c98400", sw=4)]
    # a little green visitor in a saucer, waving
    ufo = [ellipse(0, -18, 44, 40, fill="#bfe9ff", stroke=OUT, sw=6, op=0.9),
           circle(0, -24, 22, fill="#8ee05a", stroke=OUT, sw=5),
           circle(-8, -28, 5, fill=OUT), circle(8, -28, 5, fill=OUT),
           path("M-8 -16 Q0 -10 8 -16", stroke=OUT, sw=4),
           path("M0 -46 L0 -60", stroke=OUT, sw=4), circle(0, -62, 6, fill="#ff86c8", stroke=OUT, sw=3),
           ellipse(0, 6, 92, 28, fill=d.lin([(0, "#d6dcef"), (100, "#8f9bc2")]), stroke=OUT, sw=6),
           circle(-50, 8, 7, fill="#ffe34d"), circle(-18, 14, 7, fill="#ff86c8"),
           circle(18, 14, 7, fill="#5cc8ff"), circle(50, 8, 7, fill="#ffe34d")]
    items.append(g(ufo, transform=T(170, 160, 1.15, -10)))
    return items


def backgrounds():
    """Two calm walls behind the board, so that the pieces and the picture stand out; 4:3, so that a
    taller window than 16:9 sees more wall above and more floor below."""
    d = Doc(1920, 1440)
    d.add(rect(0, 0, 1920, 1440, fill=d.lin([(12.5, "#fff3dc"), (87.5, "#ffe2b8")])))
    for y in range(100, 1140, 140):
        for x in range(60 + ((y + 40) // 140 % 2) * 90, 1920, 180):
            d.add(circle(x, y, 16, fill="#ffc98a", op=0.35))
    d.add(rect(0, 1140, 1920, 300, fill=d.lin([(0, "#e3a869"), (100, "#c98a4c")])),
          path("M0 1140 L1920 1140", stroke="#b7773c", sw=8))
    d.save("puzzle/background_house.svg")

    d = Doc(1920, 1440)
    d.add(rect(0, 0, 1920, 1440, fill=d.lin([(12.5, "#cfc4ff"), (87.5, "#f2ddff")])))
    rnd = random.Random(8)
    for _ in range(54):
        x, y, r = rnd.uniform(20, 1900), rnd.uniform(20, 1420), rnd.uniform(8, 18)
        d.add(polygon(star_pts(x, y, r, r * 0.45), fill="#ffffff", op=0.55))
    d.save("puzzle/background_rocket.svg")

pieces(); board(); start_pad(); backgrounds()
cut("picture_house", house_picture)
cut("picture_rocket", rocket_picture)
