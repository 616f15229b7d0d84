"""Reusable drawings. Each takes the Doc (for gradients) and a placement."""
import math
from lib import *

def T(x, y, s=1, rot=0):
    t = "translate(%s %s)" % (f(x), f(y))
    if rot:
        t += " rotate(%s)" % f(rot)
    if s != 1:
        t += " scale(%s)" % f2(s)
    return t

def shaded(d, c, cx=38, cy=30, r=75):
    return d.rad([(0, light(c, 0.45)), (55, c), (100, dark(c, 0.15))], cx, cy, r)

def vgrad(d, top, bottom):
    return d.lin([(0, top), (100, bottom)], 0, 0, 0, 100)

def outlined_stroke(dd, colour, width, edge=OUT, edge_w=10):
    """A thick stroke line with a dark outline around it."""
    return [path(dd, stroke=edge, sw=width + edge_w), path(dd, stroke=colour, sw=width)]

# ---- balloon: local origin at top centre of the body, body 172x220 ----
BALLOON_BODY = ("M0 220 C-40 212 -86 160 -86 98 C-86 40 -48 0 0 0 "
                "C48 0 86 40 86 98 C86 160 40 212 0 220Z")

def balloon(d, x, y, c, s=1.0, string_len=120, sway=1):
    edge = dark(c, 0.45)
    L = string_len
    k = sway
    string = "M0 232 C%s %s %s %s 0 %s C%s %s %s %s %s %s" % (
        f(14*k), f(232+L*0.25), f(-14*k), f(232+L*0.5), f(232+L*0.62),
        f(10*k), f(232+L*0.75), f(-8*k), f(232+L*0.9), f(3*k), f(232+L))
    items = [
        path(string, stroke="#5a4a6a", sw=4),
        path(BALLOON_BODY, fill=shaded(d, c, 36, 28, 78), stroke=edge, sw=6),
        polygon([(0, 214), (-11, 236), (11, 236)], fill=dark(c, 0.2), stroke=edge, sw=5),
        g([ellipse(0, 0, 13, 30, fill="#ffffff", op=0.75)], transform="translate(-46 58) rotate(24)"),
        circle(-56, 104, 6, fill="#ffffff", op=0.55),
    ]
    return g(items, transform=T(x, y, s))

# ---- ball: centred, radius 112 at scale 1 ----
def ball(d, x, y, c, s=1.0, disc=True):
    edge = dark(c, 0.45)
    items = [circle(0, 0, 112, fill=shaded(d, c, 38, 32, 72), stroke=edge, sw=8)]
    if disc:
        items += [circle(0, 0, 64, fill="#fffdf6", stroke=dark(c, 0.3), sw=5),
                  path("M-44 36 A56 56 0 0 0 44 36", stroke="#ebe4d2", sw=6, op=0.8)]
    items += [g([ellipse(0, 0, 30, 14, fill="#ffffff", op=0.7)], transform="translate(-62 -66) rotate(-42)"),
              circle(-88, -26, 6, fill="#ffffff", op=0.5)]
    return g(items, transform=T(x, y, s))

# ---- cards: local box 200x260, card inset 8 ----
def card_back(d, x=0, y=0, s=1.0, rot=0):
    items = [rect(8, 8, 184, 244, 24, fill=d.lin([(0, "#5c9bff"), (100, "#2f5fd9")]), stroke=OUT, sw=6),
             rect(22, 22, 156, 216, 16, stroke="#a9ccff", sw=4)]
    items.append(polygon(star_pts(100, 130, 46, 20), fill="#ffd93b", stroke="#c78a00", sw=5))
    for cx, cy in ((48, 52), (152, 52), (48, 208), (152, 208)):
        items.append(polygon(star_pts(cx, cy, 15, 7), fill="#ffe98a", stroke="#c78a00", sw=3))
    for cx, cy in ((100, 50), (100, 212), (44, 130), (156, 130)):
        items.append(circle(cx, cy, 6, fill="#a9ccff"))
    return g(items, transform=T(x, y, s, rot))

def card_face(d, x=0, y=0, s=1.0, rot=0, border="#ff9a2e", glow=None, check=False):
    items = []
    if glow:
        items += [rect(4, 4, 192, 252, 28, stroke=glow, sw=8, op=0.5),
                  rect(6, 6, 188, 248, 26, stroke=glow, sw=6, op=0.9)]
    items += [rect(8, 8, 184, 244, 24, fill="#fffaf0", stroke=OUT, sw=6),
              rect(20, 20, 160, 220, 16, stroke=border, sw=8)]
    for cx, cy in ((38, 38), (162, 38), (38, 222), (162, 222)):
        items.append(circle(cx, cy, 7, fill=light(border, 0.35)))
    if check:
        items += [circle(160, 40, 22, fill="#3cc46a", stroke="#1f7a3a", sw=4),
                  path("M149 41 L157 49 L171 33", stroke="#ffffff", sw=6)]
    return g(items, transform=T(x, y, s, rot))

# ---- cup for the tower: local origin bottom centre, 120 wide, 130 tall ----
def cup(d, x, y, c, s=1.0):
    edge = dark(c, 0.45)
    body = [(-60, 0), (60, 0), (44, -130), (-44, -130)]
    items = [polygon(body, fill=d.lin([(0, light(c, 0.25)), (45, c), (100, dark(c, 0.15))], 0, 0, 100, 0),
                     stroke=edge, sw=6),
             rect(-64, -18, 128, 22, 8, fill=light(c, 0.3), stroke=edge, sw=5),
             path("M-50 -62 L50 -62", stroke=light(c, 0.5), sw=8),
             path("M-30 -112 L-40 -30", stroke="#ffffff", sw=8, op=0.55)]
    return g(items, transform=T(x, y, s))

# ---- coin: centred, radius 50 ----
def coin(d, x, y, s=1.0):
    items = [circle(0, 0, 50, fill=d.rad([(0, "#fff3a8"), (60, "#ffcd2e"), (100, "#f0a800")], 38, 32, 72),
                    stroke="#9a6a00", sw=5),
             circle(0, 0, 36, stroke="#e0a000", sw=4),
             polygon(star_pts(0, 1, 20, 9), fill="#ffe066", stroke="#c08600", sw=3),
             g([ellipse(0, 0, 12, 6, fill="#ffffff", op=0.7)], transform="translate(-24 -28) rotate(-40)")]
    return g(items, transform=T(x, y, s))

def coin_side(d, x, y, s=1.0):
    """A coin lying flat, for stacks: centre of the top face at origin."""
    items = [path("M-50 0 L-50 14 A50 16 0 0 0 50 14 L50 0", fill="#e0a000", stroke="#9a6a00", sw=5),
             ellipse(0, 0, 50, 16, fill="#ffd23f", stroke="#9a6a00", sw=5),
             ellipse(0, 0, 34, 10, stroke="#e8ad00", sw=3)]
    return g(items, transform=T(x, y, s))

# ---- piggy bank: centred on its body, about 260x200 ----
def piggy(d, x, y, s=1.0):
    pink, edge = "#ff9ccb", "#b24f82"
    items = [
        path("M118 -6 C142 -14 146 10 132 12 C122 14 124 -4 140 -2", stroke=edge, sw=6),
        rect(-78, 40, 34, 54, 12, fill="#f57fb5", stroke=edge, sw=6),
        rect(40, 40, 34, 54, 12, fill="#f57fb5", stroke=edge, sw=6),
        polygon([(-70, -62), (-44, -104), (-24, -66)], fill="#f57fb5", stroke=edge, sw=6),
        ellipse(0, 0, 124, 86, fill=d.rad([(0, "#ffd3e8"), (60, pink), (100, "#f27db4")], 40, 30, 75),
                stroke=edge, sw=7),
        rect(-28, -82, 60, 12, 6, fill="#7a2d55"),
        ellipse(-118, 8, 28, 34, fill="#ffb3d6", stroke=edge, sw=6),
        ellipse(-124, -2, 5, 8, fill="#b24f82"), ellipse(-110, 16, 5, 8, fill="#b24f82"),
        circle(-72, -24, 9, fill=OUT), circle(-75, -27, 3, fill="#ffffff"),
        circle(-62, 20, 11, fill="#ff6fa8", op=0.5),
        g([ellipse(0, 0, 30, 12, fill="#ffffff", op=0.55)], transform="translate(10 -52) rotate(-12)"),
    ]
    return g(items, transform=T(x, y, s))

# ---- fruit, each about 120 tall, origin at centre ----
def apple(d, x, y, s=1.0, c="#f0413c"):
    edge = dark(c, 0.45)
    body = ("M0 -34 C20 -52 60 -46 60 -4 C60 34 34 60 14 56 C6 54 -6 54 -14 56 "
            "C-34 60 -60 34 -60 -4 C-60 -46 -20 -52 0 -34Z")
    items = [path("M0 -34 C0 -48 4 -58 10 -66", stroke="#7a4a22", sw=8),
             path("M8 -58 C22 -76 46 -72 48 -62 C34 -50 16 -50 8 -58Z", fill="#5cc45c", stroke="#2e7a32", sw=4),
             path(body, fill=shaded(d, c, 35, 30, 75), stroke=edge, sw=6),
             g([ellipse(0, 0, 9, 18, fill="#ffffff", op=0.7)], transform="translate(-32 -14) rotate(20)")]
    return g(items, transform=T(x, y, s))

def pear(d, x, y, s=1.0):
    c = "#b7dc3c"
    edge = dark(c, 0.5)
    body = ("M0 -60 C18 -60 22 -40 26 -22 C30 -6 54 6 54 30 C54 54 30 66 0 66 "
            "C-30 66 -54 54 -54 30 C-54 6 -30 -6 -26 -22 C-22 -40 -18 -60 0 -60Z")
    items = [path("M0 -58 C0 -70 -4 -76 -8 -82", stroke="#7a4a22", sw=7),
             path("M-2 -72 C10 -90 32 -86 34 -78 C22 -66 6 -66 -2 -72Z", fill="#5cc45c", stroke="#2e7a32", sw=4),
             path(body, fill=shaded(d, c, 35, 40, 75), stroke=edge, sw=6),
             g([ellipse(0, 0, 8, 18, fill="#ffffff", op=0.65)], transform="translate(-28 24) rotate(15)")]
    return g(items, transform=T(x, y, s))

def banana(d, x, y, s=1.0):
    c = "#ffdc3c"
    edge = "#a87a00"
    body = ("M-66 -30 C-60 30 20 56 70 20 C74 16 72 10 66 12 C20 30 -30 12 -46 -36 "
            "C-50 -46 -64 -44 -66 -30Z")
    items = [path(body, fill=d.lin([(0, "#fff08a"), (60, c), (100, "#f2b800")], 0, 0, 0, 100),
                  stroke=edge, sw=6),
             path("M-52 -18 C-36 14 10 32 52 20", stroke="#fff6c0", sw=5, op=0.8),
             circle(68, 16, 6, fill="#6b4a1a"),
             path("M-58 -40 L-62 -54", stroke="#6b4a1a", sw=9)]
    return g(items, transform=T(x, y, s))

# ---- jigsaw piece ----
def _edge(p0, u, s, tab):
    """Path segments for one side from p0 along u; tab +1 out, -1 in, 0 flat."""
    n = (u[1], -u[0])
    def at(a, b):
        return (p0[0] + u[0]*a*s + n[0]*b*s*tab, p0[1] + u[1]*a*s + n[1]*b*s*tab)
    end = at(1, 0)
    if tab == 0:
        return "L%s %s" % (f(end[0]), f(end[1]))
    pts = [at(0.38, 0), at(0.44, 0.1), at(0.26, 0.28), at(0.5, 0.28),
           at(0.74, 0.28), at(0.56, 0.1), at(0.62, 0), end]
    c = lambda p: "%s %s" % (f(p[0]), f(p[1]))
    return "L%s C%s %s %s C%s %s %s L%s" % (c(pts[0]), c(pts[1]), c(pts[2]), c(pts[3]),
                                          c(pts[4]), c(pts[5]), c(pts[6]), c(pts[7]))

def jigsaw_d(x, y, s, top=0, right=0, bottom=0, left=0):
    d = "M%s %s " % (f(x), f(y))
    d += _edge((x, y), (1, 0), s, top) + " "
    d += _edge((x+s, y), (0, 1), s, right) + " "
    d += _edge((x+s, y+s), (-1, 0), s, bottom) + " "
    d += _edge((x, y+s), (0, -1), s, left) + " Z"
    return d

def jigsaw(d, x, y, size, c, tabs, rot=0):
    edge = dark(c, 0.45)
    dd = jigsaw_d(-size/2, -size/2, size, *tabs)
    items = [path(dd, fill=d.lin([(0, light(c, 0.3)), (100, dark(c, 0.1))], 0, 0, 100, 100), stroke=edge, sw=7),
             circle(-size*0.25, -size*0.25, size*0.07, fill="#ffffff", op=0.5)]
    return g(items, transform=T(x, y, 1, rot))

# ---- small shapes ----
def star(d, x, y, R, c="#ffd21f", edge="#c98400", sw=None, shine=True, rot=0):
    items = [polygon(star_pts(0, 0, R, R*0.48), fill=d.rad([(0, light(c, 0.5)), (70, c), (100, dark(c, 0.08))],
                                                             40, 38, 70),
                     stroke=edge, sw=sw if sw is not None else max(3, R*0.12))]
    if shine:
        items.append(g([ellipse(0, 0, R*0.1, R*0.22, fill="#ffffff", op=0.7)],
                       transform="translate(%s %s) rotate(35)" % (f(-R*0.22), f(-R*0.3))))
    return g(items, transform=T(x, y, 1, rot))

def face(x, y, k, eye=OUT, cheeks="#ff8fab"):
    """Eyes, smile and cheeks scaled by k (k=1 about 100 wide)."""
    return [ellipse(x - 22*k, y - 10*k, 8*k, 12*k, fill=eye),
            ellipse(x + 22*k, y - 10*k, 8*k, 12*k, fill=eye),
            circle(x - 24*k, y - 14*k, 3*k, fill="#ffffff"),
            circle(x + 20*k, y - 14*k, 3*k, fill="#ffffff"),
            circle(x - 42*k, y + 12*k, 10*k, fill=cheeks, op=0.6),
            circle(x + 42*k, y + 12*k, 10*k, fill=cheeks, op=0.6),
            path("M%s %s Q%s %s %s %s" % (f(x - 20*k), f(y + 10*k), f(x), f(y + 34*k), f(x + 20*k), f(y + 10*k)),
                 stroke=eye, sw=7*k)]

def cloud(x, y, s=1.0, fill="#ffffff", edge="#bcd6ee", sw=5, op=None):
    circles = [(-70, 10, 42), (-28, -22, 52), (30, -30, 60), (78, 4, 44), (20, 20, 46), (-30, 22, 40)]
    return g([blob(circles, fill, edge, sw)], transform=T(x, y, s), op=op)

def flower(x, y, s, petal, centre="#ffd21f", edge=None):
    edge = edge or dark(petal, 0.4)
    items = [path("M0 10 L0 70", stroke="#3c9a3c", sw=8),
             path("M0 48 C14 30 34 34 36 40 C22 54 8 54 0 48Z", fill="#5cc45c", stroke="#2e7a32", sw=3)]
    pet = []
    for i in range(5):
        a = math.radians(-90 + i*72)
        pet.append((22*math.cos(a), 22*math.sin(a), 17))
    items.append(blob(pet, petal, edge, 3))
    items.append(circle(0, 0, 12, fill=centre, stroke=dark(centre, 0.35), sw=3))
    return g(items, transform=T(x, y, s))

def grass_tuft(x, y, s=1.0, c="#3fa83f"):
    return path("M-18 0 Q-16 -24 -26 -40 Q-6 -22 -4 0 Q0 -34 4 -52 Q10 -30 8 0 Q16 -22 30 -34 Q20 -14 20 0Z",
                fill=c, transform=T(x, y, s))

def question_mark(x, y, s=1.0, c="#ffffff", edge=OUT):
    dd = "M-34 -44 C-34 -92 34 -92 34 -46 C34 -14 0 -14 0 18"
    items = outlined_stroke(dd, c, 26, edge, 14)
    items += [circle(0, 58, 20, fill=edge), circle(0, 58, 13, fill=c)]
    return g(items, transform=T(x, y, s))

def check_mark(x, y, s=1.0, c="#ffffff"):
    return path("M-26 2 L-8 20 L28 -20", stroke=c, sw=16, transform=T(x, y, s))

def cross_mark(x, y, s=1.0, c="#ffffff"):
    return path("M-20 -20 L20 20 M20 -20 L-20 20", stroke=c, sw=16, transform=T(x, y, s))

def pencil(d, x, y, s=1.0, rot=-45):
    """Horizontal pencil pointing left, tip at origin."""
    items = [polygon([(0, 0), (40, -20), (40, 20)], fill="#f5d1a0", stroke=OUT, sw=6),
             polygon([(0, 0), (14, -7), (14, 7)], fill="#4a3a5a"),
             rect(40, -20, 150, 40, 0, fill=d.lin([(0, "#ffe066"), (50, "#ffc61a"), (100, "#e8a000")], 0, 0, 0, 100),
                  stroke=OUT, sw=6),
             path("M44 -6 L186 -6", stroke="#fff2a8", sw=4),
             rect(190, -22, 26, 44, 4, fill="#c9ccd6", stroke=OUT, sw=6),
             rect(216, -20, 30, 40, 12, fill="#ff8fb8", stroke=OUT, sw=6)]
    return g(items, transform=T(x, y, s, rot))

def padlock(d, x, y, s=1.0):
    items = [path("M-62 0 L-62 -52 A62 62 0 0 1 62 -52 L62 0", stroke=OUT, sw=40),
             path("M-62 0 L-62 -52 A62 62 0 0 1 62 -52 L62 0", stroke="#c4cad6", sw=26),
             path("M-52 -60 A54 54 0 0 1 -10 -106", stroke="#ffffff", sw=6, op=0.7),
             rect(-100, -10, 200, 160, 30, fill=d.lin([(0, "#ffe066"), (100, "#f0a800")]), stroke=OUT, sw=10),
             circle(0, 50, 20, fill=OUT), path("M0 56 L0 100", stroke=OUT, sw=20),
             rect(-82, 6, 30, 10, 5, fill="#ffffff", op=0.6)]
    return g(items, transform=T(x, y, s))

def button_base(d, c, cx=128, cy=128, r=112):
    edge = OUT
    return [circle(cx, cy + 8, r, fill=dark(c, 0.35), stroke=edge, sw=8),
            circle(cx, cy, r, fill=d.rad([(0, light(c, 0.35)), (70, c), (100, dark(c, 0.1))], 45, 30, 75),
                   stroke=edge, sw=8),
            ellipse(cx, cy - r*0.58, r*0.62, r*0.26, fill="#ffffff", op=0.28)]

def sky_gradient(d, top="#4fb0ff", mid="#9fd8ff", bottom="#dff3ff"):
    return rect(0, 0, 1920, 1080, fill=d.lin([(0, top), (65, mid), (100, bottom)]))

def sun(x, y, r):
    return [circle(x, y, r*2.1, fill="#fff6b0", op=0.18), circle(x, y, r*1.5, fill="#fff3a0", op=0.3),
            circle(x, y, r, fill="#ffe34d", stroke="#ffc21a", sw=8)]

def tree(d, x, y, s):
    return g([rect(-14, -10, 28, 80, 10, fill="#a86b3c", stroke="#6e4222", sw=6),
              blob([(-40, -30, 46), (36, -34, 48), (0, -80, 58), (0, -30, 50)], "#4dbb4d", "#2e7f36", 6),
              circle(-20, -84, 14, fill="#7ad66f", op=0.8)], transform=T(x, y, s))

def sky_over_hills(d, below=0, trees=()):
    """The sky, its sun and clouds, two hills and `trees` ((x, y, scale), ...) on a 1920x1080 Doc
    (`below` more pixels of meadow under it)."""
    d.add(sky_gradient(d), sun(1640, 200, 110))
    d.add(cloud(300, 210, 1.5, edge="#d2e8fa"), cloud(980, 140, 1.1, edge="#d2e8fa"),
          cloud(1380, 420, 1.0, edge="#d2e8fa", op=0.9), cloud(620, 470, 0.8, edge="#d2e8fa", op=0.85))
    d.add(path("M0 830 C260 700 520 700 800 800 C1060 890 1300 700 1560 720 C1740 734 1840 780 1920 800 L1920 1080 L0 1080Z",
               fill=d.lin([(0, "#b7eb9a"), (100, "#8fd877")]), stroke="#74c160", sw=6))
    d.add(path("M0 940 C300 860 620 860 960 930 C1280 996 1600 860 1920 900 L1920 1080 L0 1080Z",
               fill=d.lin([(0, "#7fd068"), (100, "#5cb84a")]), stroke="#4aa23c", sw=6))
    if below:
        d.add(rect(0, 1074, 1920, below + 6, fill=d.lin([(0, "#5cb84a"), (100, "#4aa23c")])))
        for x, y, sc in ((160, 1160, 1.2), (520, 1230, 1.0), (900, 1150, 1.3), (1300, 1240, 1.1),
                         (1700, 1170, 1.2), (360, 1360, 1.0), (1120, 1370, 1.2), (1560, 1380, 1.0)):
            if y < 1080 + below - 20:
                d.add(grass_tuft(x, y, sc, "#3f9e3a"))
        for i, (x, y) in enumerate(((260, 1270), (760, 1330), (1440, 1300), (1820, 1290))):
            if y < 1080 + below - 40:
                d.add(flower(x, y - 40, 0.9, ("#ffffff", "#ffd21f", "#ff8fd0", "#9b5cff")[i],
                             edge="#9a8a9a" if i == 0 else None))
    d.add([tree(d, x, y, s) for x, y, s in trees])
