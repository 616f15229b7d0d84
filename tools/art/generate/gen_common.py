from parts import *

C = "common/"

def buttons():
    # home: blue button, white house
    d = Doc(256, 256)
    d.add(button_base(d, "#3d8bff"))
    d.add(polygon([(128, 52), (204, 120), (184, 120), (184, 190), (72, 190), (72, 120), (52, 120)],
                  fill="#ffffff", stroke=OUT, sw=10),
          rect(112, 142, 32, 48, 8, fill="#ff9a2e", stroke=OUT, sw=6),
          rect(160, 66, 18, 34, 3, fill="#ffffff", stroke=OUT, sw=7),
          polygon([(128, 52), (204, 120), (184, 120), (184, 190), (72, 190), (72, 120), (52, 120)],
                  stroke=OUT, sw=10))
    d.save(C + "button_home.svg")

    # back: orange button, arrow pointing left
    d = Doc(256, 256)
    d.add(button_base(d, "#ff9a2e"))
    arrow = [(54, 128), (118, 66), (118, 102), (196, 102), (196, 154), (118, 154), (118, 190)]
    d.add(polygon(arrow, fill="#ffffff", stroke=OUT, sw=10))
    d.save(C + "button_back.svg")

    # quit: coral button, open door with warm light and an arrow walking out
    d = Doc(256, 256)
    d.add(button_base(d, "#ff6b6b"))
    d.add(rect(58, 56, 88, 144, 10, fill="#fff3b0", stroke=OUT, sw=8),
          polygon([(58, 56), (104, 74), (104, 214), (58, 200)], fill="#9b6bff", stroke=OUT, sw=8),
          circle(94, 142, 6, fill="#ffd21f", stroke=OUT, sw=3),
          polygon([(216, 128), (176, 90), (176, 112), (128, 112), (128, 144), (176, 144), (176, 166)],
                  fill="#ffffff", stroke=OUT, sw=8))
    d.save(C + "button_quit.svg")

    # eye: purple button, big friendly eye
    d = Doc(256, 256)
    d.add(button_base(d, "#9b5cff"))
    eye = "M40 130 C80 66 176 66 216 130 C176 194 80 194 40 130Z"
    d.add(path(eye, fill="#ffffff", stroke=OUT, sw=10),
          circle(128, 130, 38, fill=d.rad([(0, "#7fd0ff"), (100, "#1f7ad9")], 40, 35, 70), stroke=OUT, sw=6),
          circle(128, 130, 17, fill=OUT),
          circle(116, 118, 8, fill="#ffffff"),
          path("M82 86 L72 66 M128 74 L128 52 M174 86 L184 66", stroke=OUT, sw=9))
    d.save(C + "button_eye.svg")

    d = Doc(256, 256)
    d.add(button_base(d, "#3cc46a"))
    d.save(C + "button_round.svg")

    # again: green button, a round arrow that comes back to its start
    d = Doc(256, 256)
    d.add(button_base(d, "#3cc46a"))
    cx, cy, r = 128, 136, 56
    pts = [(cx + r*math.cos(math.radians(a)), cy + r*math.sin(math.radians(a))) for a in range(-150, 151, 10)]
    arc = poly_d(pts, close=False)
    d.add(path(arc, stroke=OUT, sw=40), path(arc, stroke="#ffffff", sw=22))
    # the arrow head at the arc's end, pointing on round the circle
    ex, ey = pts[-1]
    a = math.radians(150)
    tx, ty, nx, ny = -math.sin(a), math.cos(a), math.cos(a), math.sin(a)
    d.add(polygon([(ex + tx*40, ey + ty*40), (ex + nx*34 - tx*8, ey + ny*34 - ty*8),
                   (ex - nx*34 - tx*8, ey - ny*34 - ty*8)], fill="#ffffff", stroke=OUT, sw=9))
    d.save(C + "button_again.svg")

def small():
    d = Doc(256, 256)
    d.add(star(d, 128, 134, 118, sw=12))
    d.save(C + "star.svg")

    d = Doc(64, 64)
    d.add(circle(32, 32, 31, fill=d.rad([(0, "#ffffff", 1), (45, "#ffffff", 0.9), (100, "#ffffff", 0)])))
    d.save(C + "circle_soft.svg")

    d = Doc(48, 24)
    d.add(path("M3 6 Q14 0 24 6 Q34 12 45 6 L45 18 Q34 24 24 18 Q14 12 3 18Z", fill="#ffffff"),
          path("M24 6 Q34 12 45 6 L45 18 Q34 24 24 18Z", fill="#ebebeb"))
    d.save(C + "confetti.svg")

    d = Doc(128, 128)
    d.add(path(sparkle_d(64, 64, 62, 0.2), fill="#ffffff"),
          circle(64, 64, 9, fill="#ffffff"))
    d.save(C + "sparkle.svg")

    d = Doc(16, 16)
    d.add(rect(0, 0, 16, 16, fill="#ffffff"))
    d.save(C + "white.svg")

def panel_box():
    d = Doc(800, 600)
    d.add(rect(14, 22, 772, 568, 64, fill="#d98a2b", op=0.35),
          rect(10, 10, 780, 570, 64, fill=d.lin([(0, "#ffd36b"), (100, "#ffae3b")]), stroke=OUT, sw=10),
          rect(44, 44, 712, 502, 40, fill="#fffaf0", stroke="#e08a1e", sw=6),
          ellipse(400, 28, 300, 8, fill="#ffffff", op=0.35))
    for x, y in ((28, 28), (772, 28), (28, 562), (772, 562)):
        d.add(circle(x, y, 9, fill="#fff3c4", stroke="#c06f10", sw=3))
    d.save(C + "panel_box.svg")

def welldone():
    d = Doc(600, 600)
    cx, cy = 300, 270
    # sparkles behind
    for x, y, r in ((80, 90, 30), (520, 100, 34), (70, 420, 24), (540, 400, 26), (560, 250, 18)):
        d.add(path(sparkle_d(x, y, r, 0.22), fill="#ffe066", stroke="#d99a00", sw=3))
    # ribbon tails
    d.add(polygon([(250, 360), (196, 560), (232, 536), (258, 580), (312, 390)], fill="#ff5a6e", stroke=OUT, sw=8),
          polygon([(350, 360), (404, 560), (368, 536), (342, 580), (288, 390)], fill="#3d8bff", stroke=OUT, sw=8))
    # rosette: scalloped ring
    sc = []
    n = 20
    for i in range(n):
        a = 2*math.pi*i/n
        sc.append((cx + 200*math.cos(a), cy + 200*math.sin(a), 40))
    sc.append((cx, cy, 204))
    d.add(blob(sc, "#ff5a6e", OUT, 8))
    d.add(circle(cx, cy, 184, fill="#ff8a98", stroke="#d93a50", sw=6),
          circle(cx, cy, 158, fill=d.rad([(0, "#fff6c8"), (100, "#ffd86b")], 45, 40, 70), stroke=OUT, sw=8))
    # smiling star, bigger than the gold disc so it pops out
    d.add(polygon(star_pts(cx, cy + 14, 186, 100), fill=d.rad([(0, "#fff38a"), (70, "#ffd21f"), (100, "#f5b000")], 45, 40, 70),
                  stroke="#b87400", sw=14))
    d.add(face(cx, cy + 34, 1.6))
    d.add(g([ellipse(0, 0, 10, 26, fill="#ffffff", op=0.7)], transform="translate(%d %d) rotate(24)" % (cx - 18, cy - 96)))
    d.save(C + "panel_welldone.svg")

def tryagain():
    # a friendly round sun that smiles and waves: no medal, nothing that scolds
    d = Doc(600, 600)
    cx, cy = 300, 290
    for i in range(12):
        a = 2*math.pi*i/12
        x, y = cx + 232*math.cos(a), cy + 232*math.sin(a)
        d.add(g([ellipse(0, 0, 26, 46, fill="#ffc21a", stroke="#d99a00", sw=6)],
                transform="translate(%s %s) rotate(%s)" % (f(x), f(y), f(math.degrees(a) + 90))))
    d.add(circle(cx, cy, 190, fill=d.rad([(0, "#fff6c8"), (70, "#ffd86b"), (100, "#ffb92e")], 42, 38, 70),
                 stroke="#c98400", sw=10))
    d.add(face(cx, cy + 10, 2.2))
    # a waving hand on each side
    for sx in (-1, 1):
        d.add(circle(cx + sx*190, cy + 70, 38, fill="#ffd86b", stroke="#c98400", sw=8))
    for x, y, r in ((70, 80, 26), (530, 90, 30), (540, 500, 22), (60, 500, 20)):
        d.add(path(sparkle_d(x, y, r, 0.22), fill="#ffffff", stroke="#9fc9ee", sw=3))
    d.add(g([ellipse(0, 0, 16, 34, fill="#ffffff", op=0.6)], transform="translate(%d %d) rotate(30)" % (cx - 96, cy - 110)))
    d.save(C + "panel_tryagain.svg")

def chosen_mark():
    # the ring and tick around the chosen flag of the language panel
    d = Doc(340, 250)
    d.add(rect(10, 10, 320, 230, 40, stroke="#ffffff", sw=18), rect(10, 10, 320, 230, 40, stroke="#34c759", sw=10))
    d.add(circle(292, 206, 34, fill="#34c759", stroke="#ffffff", sw=8))
    d.add(path("M274 206 L288 220 L312 192", stroke="#ffffff", sw=10))
    d.save(C + "chosen_mark.svg")

def background_sky(name="background_sky.svg", below=0):
    """The sky over the hills; `below` more pixels of meadow under the 1920x1080 picture, for a world
    that shows more below it on taller screens."""
    d = Doc(1920, 1080 + below)
    sky_over_hills(d, below, trees=((1700, 760, 0.9), (220, 820, 0.7)))
    d.save(C + name)

def background_meadow():
    d = Doc(1920, 1080)
    d.add(sky_gradient(d, "#6cc0ff", "#b6e3ff", "#e6f7ff"), sun(220, 170, 90))
    d.add(cloud(760, 160, 1.1, edge="#d2e8fa"), cloud(1500, 230, 1.3, edge="#d2e8fa"))
    d.add(path("M0 560 C300 500 560 520 860 560 C1180 600 1500 500 1920 540 L1920 1080 L0 1080Z",
               fill="#a6e27f", stroke="#86c865", sw=6))
    d.add(path("M0 660 C360 610 720 640 1060 660 C1400 680 1680 620 1920 640 L1920 1080 L0 1080Z",
               fill=d.lin([(0, "#86d65e"), (100, "#54b33e")]), stroke="#4aa23c", sw=6))
    for x, y, s in ((120, 720, 1.2), (420, 700, 1.0), (760, 740, 1.1), (1180, 710, 1.0), (1500, 735, 1.2),
                    (1820, 705, 1.0), (300, 900, 1.3), (980, 980, 1.2), (1650, 930, 1.4), (620, 1040, 1.2),
                    (1320, 1050, 1.1), (80, 1020, 1.0)):
        d.add(grass_tuft(x, y, s, "#3f9e3a"))
    colours = ["#ff5a6e", "#ffd21f", "#9b5cff", "#ff8fd0", "#ffffff", "#4cc2ff", "#ff9a2e"]
    spots = [(90, 790, 1.0), (250, 860, 1.2), (180, 990, 1.3), (420, 960, 1.1), (1500, 820, 1.0),
             (1680, 860, 1.3), (1820, 960, 1.2), (1580, 1000, 1.1), (1760, 760, 0.9), (350, 760, 0.9),
             (700, 1000, 0.9), (1240, 1000, 0.9)]
    for i, (x, y, s) in enumerate(spots):
        d.add(flower(x, y - 60*s, s, colours[i % len(colours)],
                     centre="#ff9a2e" if colours[i % len(colours)] == "#ffd21f" else "#ffd21f",
                     edge="#9a8a9a" if colours[i % len(colours)] == "#ffffff" else None))
    # two butterflies
    for x, y, c in ((560, 420, "#ff8fd0"), (1320, 380, "#ffb21f")):
        d.add(g([ellipse(-18, -10, 20, 16, fill=c, stroke=OUT, sw=4), ellipse(18, -10, 20, 16, fill=c, stroke=OUT, sw=4),
                 ellipse(-14, 12, 13, 11, fill=light(c, 0.3), stroke=OUT, sw=4),
                 ellipse(14, 12, 13, 11, fill=light(c, 0.3), stroke=OUT, sw=4),
                 ellipse(0, 0, 5, 20, fill=OUT), path("M-2 -18 L-10 -32 M2 -18 L10 -32", stroke=OUT, sw=3)],
                transform=T(x, y)))
    d.save(C + "background_meadow.svg")

class Shifted:
    """Items drawn in a picture's own coordinates, placed into a taller one later."""
    def __init__(self, d):
        self.items, self.lin, self.rad = [], d.lin, d.rad

    def add(self, *items):
        self.items.extend(flat(items))

def background_room(name="background_room.svg", above=0, below=0):
    """The playroom; `above` more pixels of wall over the 1920x1080 picture and `below` more floor
    under it, for a world that shows more on taller screens."""
    d = Doc(1920, 1080 + above + below)
    if above:
        d.add(rect(0, 0, 1920, above + 4, fill="#fff1c6"))
        for i in range(0, 1920, 160):
            d.add(rect(i + 80, 0, 80, above + 4, fill="#fff7dc", op=0.6))
    if below:
        d.add(rect(0, 1070 + above, 1920, below + 10, fill="#c98a4c"))
        for y in range(1080 + above + 50, 1080 + above + below, 70):
            d.add(path("M0 %d L1920 %d" % (y, y), stroke="#b7773c", sw=5))
    r = Shifted(d)
    r.add(rect(0, 0, 1920, 800, fill=r.lin([(0, "#fff1c6"), (100, "#ffe3a3")])))
    for i in range(0, 1920, 160):
        r.add(rect(i + 80, 0, 80, 780, fill="#fff7dc", op=0.6))
    # window with sky
    r.add(rect(150, 150, 380, 320, 24, fill=r.lin([(0, "#6cc0ff"), (100, "#c8ecff")]), stroke="#ffffff", sw=22),
          rect(150, 150, 380, 320, 24, stroke="#c88a52", sw=6),
          cloud(300, 270, 0.6, edge="#d2e8fa"), circle(450, 220, 34, fill="#ffe34d"),
          path("M340 150 L340 470 M150 310 L530 310", stroke="#ffffff", sw=16),
          path("M110 130 C170 240 150 380 110 500 L80 500 L80 130Z", fill="#ff8fb8", stroke="#c8457f", sw=6),
          path("M570 130 C510 240 530 380 570 500 L600 500 L600 130Z", fill="#ff8fb8", stroke="#c8457f", sw=6),
          rect(70, 114, 540, 22, 11, fill="#c88a52", stroke="#7a4f2a", sw=5))
    # picture frame with a sun and hill
    r.add(rect(1380, 150, 260, 200, 14, fill="#ffffff", stroke="#c88a52", sw=16),
          path("M1392 320 C1450 260 1520 270 1628 300 L1628 338 L1392 338Z", fill="#7fd068"),
          circle(1560, 220, 30, fill="#ffd21f"))
    # shelf with toy blocks and a ball
    r.add(rect(1300, 500, 480, 28, 10, fill="#c88a52", stroke="#7a4f2a", sw=6),
          rect(1330, 410, 90, 90, 12, fill="#ff5a6e", stroke=OUT, sw=6),
          rect(1430, 410, 90, 90, 12, fill="#3d8bff", stroke=OUT, sw=6),
          rect(1380, 320, 90, 90, 12, fill="#ffd21f", stroke=OUT, sw=6),
          circle(1680, 448, 52, fill="#3cc46a", stroke=OUT, sw=6),
          path("M1632 436 C1660 420 1700 420 1728 436", stroke="#ffffff", sw=8))
    # skirting and floor
    r.add(rect(0, 770, 1920, 40, fill="#ffffff", stroke="#e0c7a0", sw=4),
          rect(0, 810, 1920, 270, fill=r.lin([(0, "#e3a869"), (100, "#c98a4c")])))
    for y in (870, 940, 1010):
        r.add(path("M0 %d L1920 %d" % (y, y), stroke="#b7773c", sw=5))
    for x, y in ((300, 810), (900, 870), (1500, 810), (600, 940), (1200, 940), (1700, 1010), (300, 1010)):
        r.add(path("M%d %d L%d %d" % (x, y, x, y + 60 if y < 1010 else 1080), stroke="#b7773c", sw=5))
    # round striped rug
    for rx, ry, c in ((760, 150, "#9b5cff"), (640, 120, "#4cc2ff"), (520, 96, "#ffd21f"), (400, 70, "#ff8fb8")):
        r.add(ellipse(960, 935, rx, ry*0.85, fill=c, stroke=OUT if rx == 760 else None, sw=6))
    d.add(g(r.items, transform="translate(0 %d)" % above) if above else r.items)
    d.save(C + name)

buttons(); small(); panel_box(); welldone(); tryagain(); chosen_mark()
background_sky(); background_meadow(); background_room()
# taller worlds for the levels that fill 4:3 screens
background_sky("background_sky_tall.svg", below=360)
background_room("background_room_tall.svg", above=180, below=180)
