from parts import *

BALLOONS = [("red", "#ff3b3b"), ("orange", "#ff8c1a"), ("yellow", "#ffd21f"), ("green", "#34c759"),
            ("blue", "#2f8bff"), ("purple", "#9b5cff"), ("pink", "#ff6fbf")]

BALLS = ["#f03c3c", "#ff8c1a", "#ffd21f", "#9ee03a", "#25a84a", "#1fc9b8",
         "#5cc8ff", "#2f5fe0", "#8f4fe8", "#ff86c8", "#c92aa8", "#a8642e"]

def balloons():
    for name, c in BALLOONS:
        d = Doc(200, 360)
        d.add(balloon(d, 100, 8, c, 1.0, 118))
        d.save("balloons/balloon_%s.svg" % name)

    d = Doc(128, 128)
    d.add(circle(64, 64, 56, fill=d.rad([(0, "#7ff09a"), (70, "#34c759"), (100, "#249a45")], 40, 35, 70),
                 stroke="#17672e", sw=7),
          path("M36 66 L56 86 L94 44", stroke="#17672e", sw=22),
          path("M36 66 L56 86 L94 44", stroke="#ffffff", sw=13))
    d.save("balloons/marker_green.svg")

    d = Doc(128, 128)
    d.add(circle(64, 64, 56, fill=d.rad([(0, "#ff9a9a"), (70, "#ff3b3b"), (100, "#d42a2a")], 40, 35, 70),
                 stroke="#8a1a1a", sw=7),
          path("M42 42 L86 86 M86 42 L42 86", stroke="#8a1a1a", sw=22),
          path("M42 42 L86 86 M86 42 L42 86", stroke="#ffffff", sw=13))
    d.save("balloons/marker_red.svg")

    d = Doc(128, 128)
    d.add(circle(64, 64, 56, fill="#eeecf2", stroke="#bdb8c8", sw=7),
          circle(64, 64, 40, stroke="#dcd8e4", sw=5))
    d.save("balloons/marker_empty.svg")

    d = Doc(340, 230)
    d.add(cloud(163.5, 130.6, 1.3, edge="#bcd6ee", sw=4))
    d.save("balloons/cloud.svg")

def balls():
    for i, c in enumerate(BALLS, 1):
        d = Doc(256, 256)
        d.add(ball(d, 128, 128, c, 1.0))
        d.save("balls/ball_%d.svg" % i)

    d = Doc(1600, 400)
    wood, edge = "#d9a066", "#7a4f2a"
    d.add(rect(20, 30, 1560, 300, 40, fill=d.lin([(0, "#f0c995"), (100, "#ddab72")]), stroke=edge, sw=10))
    for y in (100, 170, 240):
        d.add(path("M60 %d C400 %d 700 %d 1000 %d C1250 %d 1400 %d 1540 %d" % (y, y - 10, y + 12, y, y - 12, y + 6, y),
                   stroke="#c8935a", sw=5, op=0.7))
    d.add(rect(10, 290, 1580, 90, 30, fill=d.lin([(0, "#c98a4c"), (100, "#a8692f")]), stroke=edge, sw=10),
          path("M50 312 L1550 312", stroke="#e8b47a", sw=8))
    for x in (70, 1530):
        d.add(circle(x, 335, 14, fill="#e8b47a", stroke=edge, sw=5))
    d.save("balls/tray.svg")

def cards():
    d = Doc(200, 260)
    d.add(card_back(d))
    d.save("cards/card_back.svg")
    d = Doc(200, 260)
    d.add(card_face(d))
    d.save("cards/card_face.svg")
    d = Doc(200, 260)
    d.add(card_face(d, border="#3cc46a", glow="#5ee878", check=True))
    d.save("cards/card_matched.svg")

    d = Doc(1920, 1080)
    d.add(rect(0, 0, 1920, 1080, fill="#fff4ea"))
    for x in range(0, 1920, 160):
        d.add(rect(x + 40, 0, 80, 1080, fill="#ff8c7a", op=0.26))
    for y in range(0, 1080, 160):
        d.add(rect(0, y + 20, 1920, 80, fill="#ff8c7a", op=0.26))
    d.save("cards/table.svg")

    # owl: soft purple with big eyes, sitting
    d = Doc(256, 280)
    body, belly, edge = "#9b6be0", "#f3e6ff", "#5a3a8e"
    d.add(polygon([(62, 84), (70, 24), (104, 66)], fill=body, stroke=OUT, sw=7),
          polygon([(194, 84), (186, 24), (152, 66)], fill=body, stroke=OUT, sw=7),
          path("M128 40 C208 40 232 120 222 186 C214 244 176 262 128 262 C80 262 42 244 34 186 C24 120 48 40 128 40Z",
               fill=d.rad([(0, light(body, 0.3)), (80, body), (100, dark(body, 0.1))], 45, 35, 75), stroke=OUT, sw=8),
          ellipse(128, 196, 66, 60, fill=belly))
    for x, y in ((104, 178), (128, 170), (152, 178), (116, 204), (140, 204), (128, 230)):
        d.add(path("M%d %d Q%d %d %d %d" % (x - 10, y, x, y + 10, x + 10, y), stroke="#c9aef0", sw=4))
    d.add(path("M36 150 C10 180 20 230 50 236 C60 210 58 176 36 150Z", fill=dark(body, 0.15), stroke=OUT, sw=6),
          path("M220 150 C246 180 236 230 206 236 C196 210 198 176 220 150Z", fill=dark(body, 0.15), stroke=OUT, sw=6))
    for x in (90, 166):
        d.add(circle(x, 112, 40, fill="#e6d6ff", stroke=OUT, sw=6),
              circle(x, 112, 28, fill="#ffffff"),
              circle(x + 4, 114, 17, fill=OUT),
              circle(x - 2, 106, 7, fill="#ffffff"))
    d.add(polygon([(116, 140), (140, 140), (128, 164)], fill="#ff9a2e", stroke=OUT, sw=5),
          circle(62, 152, 10, fill="#ff8fab", op=0.6), circle(194, 152, 10, fill="#ff8fab", op=0.6))
    for x in (104, 152):
        d.add(path("M%d 258 L%d 272 M%d 258 L%d 274 M%d 258 L%d 272" % (x - 10, x - 14, x, x, x + 10, x + 14),
                   stroke="#ff9a2e", sw=8))
    d.save("cards/helper_owl.svg")

balloons(); balls(); cards()
