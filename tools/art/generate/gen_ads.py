from parts import *

A = "ads/"

def play_button(d, x, y, r):
    return [circle(x, y, r, fill=d.rad([(0, "#8ff0a4"), (70, "#34c759"), (100, "#249a45")], 40, 35, 70),
                   stroke=OUT, sw=max(3, r*0.12)),
            polygon([(x - r*0.3, y - r*0.45), (x + r*0.5, y), (x - r*0.3, y + r*0.45)], fill="#ffffff",
                    stroke=OUT, sw=max(2, r*0.08))]

def banner_frame(d, top, bottom):
    return [rect(2, 2, 316, 46, 12, fill=d.lin([(0, top), (100, bottom)]), stroke=OUT, sw=3)]

def banners():
    d = Doc(320, 50)
    d.add(banner_frame(d, "#7cc8ff", "#c8ecff"))
    d.add(cloud(38, 27, 0.17, edge="#cfe4f7", sw=10))
    for i, (x, c) in enumerate(((92, "#ff3b3b"), (130, "#ffd21f"), (168, "#2f8bff"), (206, "#34c759"))):
        d.add(balloon(d, x, 5 + (i % 2) * 3, c, 0.13, 80, 1))
    for x, y, r in ((236, 14, 8), (252, 34, 6), (60, 12, 6)):
        d.add(star(d, x, y, r, sw=1.5, shine=False))
    d.add(play_button(d, 292, 25, 18))
    d.save(A + "house_banner_1.svg")

    # the numbered balls of level 2
    d = Doc(320, 50)
    d.add(banner_frame(d, "#fff0e2", "#ffd9c4"))
    for i, (x, c) in enumerate(((40, "#ff5a6e"), (86, "#ffc21a"), (132, "#3d8bff"), (178, "#3cc46a"), (224, "#9b5cff"))):
        d.add(ball(d, x, 25, c, 0.15))
    d.add(play_button(d, 292, 25, 18))
    d.save(A + "house_banner_2.svg")

    # the memory cards of level 3
    d = Doc(320, 50)
    d.add(banner_frame(d, "#e8dcff", "#cdb8ff"))
    for i, x in enumerate((22, 72, 122, 172, 222)):
        if i in (1, 3):
            d.add(card_face(d, x, 6, 0.15, 0, border="#ff9a2e"), apple(d, x + 15, 25.5, 0.17))
        else:
            d.add(card_back(d, x, 6, 0.15, 0))
    d.add(play_button(d, 292, 25, 18))
    d.save(A + "house_banner_3.svg")

def interstitial_frame(d, c):
    d.add(rect(0, 0, 1280, 720, fill=d.lin([(0, "#6cc0ff"), (100, "#d8f1ff")])),
          path("M0 560 C260 500 520 520 760 560 C1000 600 1140 520 1280 540 L1280 720 L0 720Z", fill="#86d65e",
               stroke="#5cb84a", sw=6))
    d.add(cloud(160, 90, 0.8, edge="#d2e8fa"), cloud(1120, 110, 0.7, edge="#d2e8fa"))
    # one big picture panel of the level the ad opens
    d.add(rect(306, 106, 680, 430, 56, fill=dark(c, 0.35), stroke=OUT, sw=8),
          rect(300, 96, 680, 430, 56, fill=d.lin([(0, light(c, 0.3)), (100, c)]), stroke=OUT, sw=8),
          rect(324, 120, 632, 382, 40, fill=light(c, 0.85), stroke=dark(c, 0.3), sw=5))
    for x, y, r in ((200, 300, 34), (1090, 300, 30), (640, 60, 24), (60, 600, 26), (1220, 620, 30)):
        d.add(star(d, x, y, r))
    d.add(play_button(d, 640, 610, 70))

def interstitial():
    # each opens the level it shows: balloons (1), numbered balls (2), memory cards (3)
    d = Doc(1280, 720)
    interstitial_frame(d, "#ff5a6e")
    d.add(balloon(d, 470, 150, "#ff3b3b", 0.8, 120, 1), balloon(d, 800, 160, "#2f8bff", 0.8, 110, -1),
          balloon(d, 636, 130, "#ffd21f", 0.9, 120, 1))
    d.save(A + "house_interstitial_1.svg")

    d = Doc(1280, 720)
    interstitial_frame(d, "#3fa9ff")
    cols = ["#ff5a6e", "#ffc21a", "#3cc46a", "#9b5cff", "#ff8c1a", "#1fc9b8"]
    for i, c in enumerate(cols):
        d.add(ball(d, 440 + (i % 3) * 200, 230 + (i // 3) * 150, c, 0.5))
    d.save(A + "house_interstitial_2.svg")

    d = Doc(1280, 720)
    interstitial_frame(d, "#ffc21a")
    for i, x in enumerate((350, 500, 650, 800)):
        y = 210 + (i % 2) * 20
        if i in (1, 2):
            d.add(card_face(d, x, y, 0.7, 3 - 2 * i), apple(d, x + 70, y + 91, 0.8))
        else:
            d.add(card_back(d, x, y, 0.7, -4 + 3 * i))
    d.save(A + "house_interstitial_3.svg")

def close_button():
    d = Doc(96, 96)
    d.add(circle(48, 50, 42, fill="#2a1d36", op=0.35),
          circle(48, 47, 42, fill="#ffffff", stroke=OUT, sw=6),
          path("M33 32 L63 62 M63 32 L33 62", stroke=OUT, sw=11))
    d.save(A + "ad_close.svg")

banners(); interstitial(); close_button()
