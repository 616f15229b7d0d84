from parts import *

M = "menu/"

FRAMES = ["#ff5a6e", "#ff9a2e", "#3fa9ff", "#9b5cff", "#1fc9b8", "#8fd63a",
          "#ffc21a", "#ff7ac4", "#2fbf71", "#3d6cff", "#ff7a45", "#b05cff"]

def level_doc(n, inner=None):
    c = FRAMES[n - 1]
    d = Doc(512, 512)
    d.add(rect(20, 30, 472, 472, 92, fill=dark(c, 0.35), stroke=OUT, sw=10),
          rect(20, 16, 472, 472, 92, fill=d.lin([(0, light(c, 0.3)), (100, dark(c, 0.08))]), stroke=OUT, sw=10),
          rect(52, 48, 408, 408, 64, fill=inner or d.lin([(0, light(c, 0.88)), (100, light(c, 0.7))]),
               stroke=dark(c, 0.3), sw=6),
          ellipse(256, 30, 150, 8, fill="#ffffff", op=0.35))
    return d

def sample_beziers(segs, step):
    """Evenly spaced points along cubic segments [(p0,p1,p2,p3), ...]."""
    dense = []
    for p0, p1, p2, p3 in segs:
        for i in range(200):
            t = i / 200.0
            mt = 1 - t
            dense.append(tuple(mt**3*a + 3*mt*mt*t*b + 3*mt*t*t*c + t**3*e
                               for a, b, c, e in zip(p0, p1, p2, p3)))
    dense.append(segs[-1][3])
    out, acc = [dense[0]], 0.0
    for a, b in zip(dense, dense[1:]):
        acc += math.hypot(b[0]-a[0], b[1]-a[1])
        if acc >= step:
            out.append(b)
            acc = 0.0
    return out

def dots_group(cx, cy, n, r, c, gap):
    pos = {1: [(0, 0)], 2: [(-1, 0), (1, 0)], 3: [(-1, 0.9), (1, 0.9), (0, -0.9)],
           4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}[n]
    return [circle(cx + x*gap, cy + y*gap, r, fill=c, stroke=dark(c, 0.45), sw=4) for x, y in pos]

def level_1():
    d = level_doc(1, None)
    d.body[2] = rect(52, 48, 408, 408, 64, fill=d.lin([(0, "#7cc8ff"), (100, "#d8f0ff")]), stroke=dark(FRAMES[0], 0.3), sw=6)
    d.add(cloud(150, 380, 0.7, edge="#cfe4f7"), cloud(390, 130, 0.5, edge="#cfe4f7"))
    d.add(balloon(d, 170, 100, "#ff4a4a", 0.72, 150, 1),
          balloon(d, 342, 110, "#3d8bff", 0.72, 140, -1),
          balloon(d, 256, 70, "#ffd21f", 0.78, 150, 1))
    d.save(M + "level_1.svg")

def level_2():
    d = level_doc(2)
    d.add(rect(60, 380, 392, 60, 20, fill="#d9a066", stroke="#8a5a2b", sw=6),
          path("M74 402 L438 402", stroke="#f0c08a", sw=5))
    for x, y, c in ((150, 322, "#ff4a4a"), (256, 322, "#3d8bff"), (362, 322, "#3cc46a"),
                    (203, 222, "#ffd21f"), (309, 222, "#9b5cff"), (256, 128, "#ff8c1a")):
        d.add(ball(d, x, y, c, 0.46))
    d.save(M + "level_2.svg")

def level_3():
    d = level_doc(3)
    s = 0.68
    d.add(card_back(d, 100, 62, s, -4),
          card_face(d, 272, 58, s, 4, border="#ff9a2e"),
          card_face(d, 104, 258, s, 3, border="#ff9a2e"),
          card_back(d, 276, 262, s, -3))
    d.add(apple(d, 338, 150, 0.75), apple(d, 168, 350, 0.75))
    d.save(M + "level_3.svg")

def level_4():
    d = level_doc(4)
    d.add(rect(92, 84, 328, 150, 34, fill="#ffffff", stroke=OUT, sw=8),
          star(d, 170, 162, 40), star(d, 256, 162, 40), star(d, 342, 162, 40))
    for x, c in ((146, "#ff5a6e"), (256, "#ffc21a"), (366, "#3d8bff")):
        d.add(circle(x, 342, 52, fill=d.rad([(0, light(c, 0.5)), (70, c), (100, dark(c, 0.1))], 40, 35, 70),
                     stroke=OUT, sw=7),
              ellipse(x - 16, 322, 16, 9, fill="#ffffff", op=0.6))
    d.add(circle(292, 302, 22, fill="#3cc46a", stroke=OUT, sw=5), check_mark(292, 303, 0.5))
    d.save(M + "level_4.svg")

def level_5():
    d = level_doc(5)
    for x, c in ((132, "#3d8bff"), (256, "#ff9a2e"), (380, "#3cc46a")):
        d.add(rect(x - 56, 196, 112, 128, 22, fill=d.lin([(0, light(c, 0.2)), (100, dark(c, 0.1))]),
                   stroke=OUT, sw=7),
              rect(x - 44, 206, 50, 12, 6, fill="#ffffff", op=0.4))
    d.add(dots_group(132, 262, 2, 13, "#ffffff", 22),
          question_mark(256, 268, 0.62),
          dots_group(380, 262, 4, 12, "#ffffff", 20))
    # magnifying glass
    d.add(path("M356 158 L396 118", stroke=OUT, sw=26), path("M356 158 L394 120", stroke="#b07a4a", sw=14),
          circle(326, 128, 40, fill="#dff4ff", stroke=OUT, sw=10, fop=0.7),
          path("M306 116 A24 24 0 0 1 326 104", stroke="#ffffff", sw=6))
    d.save(M + "level_5.svg")

def level_6():
    d = level_doc(6)
    d.add(ellipse(256, 390, 180, 44, fill="#ffffff", stroke=OUT, sw=8),
          ellipse(256, 384, 140, 26, fill="#eef4ff"))
    d.add(pear(d, 150, 300, 1.15), apple(d, 262, 310, 1.1),
          g([banana(d, 0, 0, 1.15)], transform="translate(382 300) rotate(-58)"))
    d.save(M + "level_6.svg")

def level_7():
    d = level_doc(7)
    d.add(coin_side(d, 128, 414, 0.9), coin_side(d, 128, 394, 0.9), coin_side(d, 128, 374, 0.9),
          coin_side(d, 128, 354, 0.9), coin_side(d, 128, 334, 0.9))
    d.add(piggy(d, 300, 322, 0.95))
    d.add(coin(d, 296, 168, 0.9), coin(d, 160, 200, 0.7))
    d.add(path("M296 226 L296 238", stroke=OUT, sw=6), path("M270 222 L262 234 M322 222 L330 234", stroke=OUT, sw=6))
    d.save(M + "level_7.svg")

def level_8():
    d = level_doc(8)
    s = 136
    d.add(jigsaw(d, 168, 168, s, "#ff5a6e", (0, 1, 1, 0)),
          jigsaw(d, 304, 168, s, "#ffc21a", (0, 0, 1, -1)),
          jigsaw(d, 168, 304, s, "#3d8bff", (-1, 1, 0, 0)),
          jigsaw(d, 350, 352, s, "#3cc46a", (-1, 0, 0, -1), rot=14))
    d.save(M + "level_8.svg")

def runner(d, x, y, s=1.0):
    skin, shirt, pants = "#ffcf9e", "#ff5a6e", "#3d6cff"
    items = []
    items += outlined_stroke("M0 0 L-34 30 L-70 26", pants, 24)
    items += [ellipse(-76, 26, 18, 12, fill="#ffffff", stroke=OUT, sw=5)]
    items += outlined_stroke("M-20 -56 L-46 -36 L-66 -50", skin, 16)
    items += outlined_stroke("M0 0 L34 28 L26 72", pants, 24)
    items += [ellipse(40, 76, 20, 12, fill="#ffffff", stroke=OUT, sw=5)]
    items += outlined_stroke("M2 -6 L12 -66", shirt, 46)
    items += outlined_stroke("M10 -60 L44 -40 L62 -66", skin, 16)
    items += [circle(22, -112, 34, fill=skin, stroke=OUT, sw=6),
              path("M-10 -118 C-10 -150 40 -162 56 -126 C40 -136 20 -134 -10 -118Z", fill="#7a4a22", stroke=OUT, sw=5),
              circle(36, -112, 5, fill=OUT), path("M26 -96 Q38 -90 48 -100", stroke=OUT, sw=4),
              circle(20, -100, 7, fill="#ff8fab", op=0.6)]
    return g(items, transform=T(x, y, s))

def level_9():
    d = level_doc(9, None)
    d.body[2] = rect(52, 48, 408, 408, 64, fill=d.lin([(0, "#8fd3ff"), (70, "#dff3ff"), (71, "#7fd068"), (100, "#5cb84a")]),
                     stroke=dark(FRAMES[8], 0.3), sw=6)
    d.add(path("M60 380 L452 380", stroke="#d9a066", sw=28, cap="butt"),
          path("M90 380 L130 380 M200 380 L240 380 M310 380 L350 380", stroke="#ffffff", sw=5, cap="butt"))
    d.add(path("M392 372 L392 120", stroke=OUT, sw=14), path("M392 372 L392 120", stroke="#c9ccd6", sw=6),
          path("M396 126 C420 112 440 140 468 126 L468 200 C440 214 420 186 396 200Z", fill="#ff5a6e", stroke=OUT, sw=6),
          circle(392, 116, 10, fill="#ffd21f", stroke=OUT, sw=4))
    d.add(path("M70 230 L120 230 M82 270 L120 270 M64 310 L112 310", stroke="#ffffff", sw=8, op=0.9))
    d.add(runner(d, 228, 290, 1.05))
    d.save(M + "level_9.svg")

def level_10():
    d = level_doc(10)
    segs = [((160, 180), (170, 90), (340, 84), (342, 178)),
            ((342, 178), (344, 250), (220, 300), (166, 380)),
            ((166, 380), (220, 380), (290, 380), (352, 380))]
    pts = sample_beziers(segs, 30)
    cut = 12
    done = "M%s %s" % (f(pts[0][0]), f(pts[0][1])) + "".join(" L%s %s" % (f(x), f(y)) for x, y in pts[1:cut + 1])
    d.add(path(done, stroke="#ffffff", sw=34), path(done, stroke="#ff5a6e", sw=22))
    for x, y in pts[cut + 1:]:
        d.add(circle(x, y, 9, fill="#3d6cff"))
    d.add(circle(pts[0][0], pts[0][1], 16, fill="#3cc46a", stroke=OUT, sw=5))
    tip = pts[cut]
    d.add(pencil(d, tip[0], tip[1], 0.85, -40))
    d.save(M + "level_10.svg")

def level_11():
    d = level_doc(11)
    d.add(rect(70, 414, 372, 20, 10, fill="#d9a066", stroke="#8a5a2b", sw=5))
    s = 0.8
    cols = ["#ff5a6e", "#ffc21a", "#3d8bff", "#3cc46a", "#9b5cff", "#ff8c1a"]
    i = 0
    for row, n in enumerate((3, 2, 1)):
        y = 414 - row * 106
        for k in range(n):
            x = 256 + (k - (n - 1) / 2) * 104
            d.add(cup(d, x, y, cols[i], s))
            i += 1
    d.save(M + "level_11.svg")

def level_12():
    d = level_doc(12)
    s = 118
    d.add(jigsaw(d, 138, 216, s, "#ff5a6e", (0, 1, 0, 0)),
          jigsaw(d, 256, 216, s, "#ffc21a", (0, 1, 0, -1)),
          jigsaw(d, 374, 216, s, "#3d8bff", (0, 0, 0, -1)))
    for i, x in enumerate((132, 256, 380)):
        d.add(dots_group(x, 216, i + 1, 9, "#ffffff", 17))
    arrow = [(100, 352), (330, 352), (330, 318), (412, 376), (330, 434), (330, 400), (100, 400)]
    d.add(polygon(arrow, fill="#3cc46a", stroke=OUT, sw=8))
    d.save(M + "level_12.svg")

def flags():
    d = Doc(300, 200)
    d.add(rect(0, 0, 300, 200, fill="#e30a17"),
          circle(100, 100, 50, fill="#ffffff"), circle(112.5, 100, 40, fill="#e30a17"),
          polygon(star_pts(164.17, 100, 25, 25*0.382, 5, 180), fill="#ffffff"))
    d.save(M + "flag_tr.svg")

    d = Doc(300, 150)
    k = 5.0
    def sc(pts):
        return [(x*k, y*k) for x, y in pts]
    c = 2 * math.sqrt(5) / 2 * 2 / 2   # half-width 2 red band measured vertically: 2*sqrt(5)/2
    w = 3 * math.sqrt(5) / 2           # half-width 3 white band measured vertically
    red = "#c8102e"
    d.add(rect(0, 0, 300, 150, fill="#012169"),
          polygon(sc([(0, 0), (2*w, 0), (60, 30 - w), (60, 30), (60 - 2*w, 30), (0, w)]), fill="#ffffff"),
          polygon(sc([(60, 0), (60, w), (2*w, 30), (0, 30), (0, 30 - w), (60 - 2*w, 0)]), fill="#ffffff"))
    c = math.sqrt(5)
    d.add(polygon(sc([(0, 0), (30, 15), (30 - 2*c, 15), (0, c)]), fill=red),
          polygon(sc([(60, 30), (30, 15), (30 + 2*c, 15), (60, 30 - c)]), fill=red),
          polygon(sc([(0, 30), (30, 15), (30, 15 + c), (2*c, 30)]), fill=red),
          polygon(sc([(60, 0), (30, 15), (30, 15 - c), (60 - 2*c, 0)]), fill=red),
          rect(25*k, 0, 10*k, 30*k, fill="#ffffff"), rect(0, 10*k, 60*k, 10*k, fill="#ffffff"),
          rect(27*k, 0, 6*k, 30*k, fill=red), rect(0, 12*k, 60*k, 6*k, fill=red))
    d.save(M + "flag_en.svg")

def language_frame():
    d = Doc(256, 256)
    d.add(circle(128, 132, 112, stroke=dark("#ffc21a", 0.4), sw=30, op=0.5),
          circle(128, 128, 112, stroke=OUT, sw=34),
          circle(128, 128, 112, stroke=d.lin([(0, "#fff08a"), (100, "#ffb21a")]), sw=22),
          path("M50 90 A90 90 0 0 1 110 30", stroke="#ffffff", sw=6, op=0.7))
    d.save(M + "language_button_frame.svg")

def title_banner():
    d = Doc(1200, 300)
    band, tail, fold = "#ff5a6e", "#e23b54", "#a8283f"
    d.add(polygon([(40, 120), (230, 120), (230, 270), (40, 270), (96, 195)], fill=tail, stroke=OUT, sw=10),
          polygon([(1160, 120), (970, 120), (970, 270), (1160, 270), (1104, 195)], fill=tail, stroke=OUT, sw=10),
          polygon([(160, 210), (230, 270), (230, 210)], fill=fold, stroke=OUT, sw=8),
          polygon([(1040, 210), (970, 270), (970, 210)], fill=fold, stroke=OUT, sw=8))
    d.add(path("M160 60 Q600 0 1040 60 L1040 230 Q600 170 160 230Z",
               fill=d.lin([(0, light(band, 0.25)), (100, band)]), stroke=OUT, sw=10),
          path("M184 84 Q600 26 1016 84", stroke="#ffffff", sw=6, op=0.55),
          path("M184 206 Q600 150 1016 206", stroke="#ffffff", sw=6, op=0.35))
    d.add(star(d, 110, 70, 44, rot=-12), star(d, 1090, 70, 44, rot=12),
          path(sparkle_d(50, 210, 20), fill="#fff3a0"), path(sparkle_d(1150, 210, 20), fill="#fff3a0"))
    d.save(M + "title_banner.svg")

def background():
    # The trees stand on the meadow below the tiles, where they are seen whole at 16:9 and 4:3, and
    # clear of the quit door in the bottom right corner.
    d = Doc(1920, 1080)
    sky_over_hills(d, trees=((420, 1000, 0.8), (1160, 1010, 0.6)))
    d.save(M + "background.svg")

for fn in (level_1, level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9, level_10,
           level_11, level_12, flags, language_frame, title_banner, background):
    fn()
