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

    d = Doc(320, 50)
    d.add(banner_frame(d, "#fff0e2", "#ffd9c4"))
    for i, x in enumerate((22, 72, 122, 172, 222)):
        if i in (1, 3):
            d.add(card_face(d, x, 6, 0.15, 0, border="#ff9a2e"), apple(d, x + 15, 25.5, 0.17))
        else:
            d.add(card_back(d, x, 6, 0.15, 0))
    d.add(play_button(d, 292, 25, 18))
    d.save(A + "house_banner_2.svg")

    d = Doc(320, 50)
    d.add(banner_frame(d, "#e8dcff", "#cdb8ff"))
    cols = ["#ff5a6e", "#ffc21a", "#3d8bff", "#3cc46a", "#9b5cff", "#ff8c1a"]
    i = 0
    for base in (50, 130, 210):
        for row, n in enumerate((2, 1)):
            for k in range(n):
                d.add(cup(d, base + (k - (n - 1) / 2) * 23, 45 - row * 19, cols[i % 6], 0.16))
                i += 1
    for x, y, r in ((90, 14, 7), (170, 13, 7), (250, 14, 7)):
        d.add(star(d, x, y, r, sw=1.5, shine=False))
    d.add(play_button(d, 292, 25, 18))
    d.save(A + "house_banner_3.svg")

def interstitial():
    d = Doc(1280, 720)
    d.add(rect(0, 0, 1280, 720, fill=d.lin([(0, "#6cc0ff"), (100, "#d8f1ff")])),
          path("M0 560 C260 500 520 520 760 560 C1000 600 1140 520 1280 540 L1280 720 L0 720Z", fill="#86d65e",
               stroke="#5cb84a", sw=6))
    d.add(cloud(160, 90, 0.8, edge="#d2e8fa"), cloud(1120, 110, 0.7, edge="#d2e8fa"))
    # three picture panels: balloons, cards, cups
    panels = [(60, "#ff5a6e"), (470, "#3fa9ff"), (880, "#ffc21a")]
    for x, c in panels:
        d.add(rect(x + 6, 176, 340, 340, 48, fill=dark(c, 0.35), stroke=OUT, sw=8),
              rect(x, 166, 340, 340, 48, fill=d.lin([(0, light(c, 0.3)), (100, c)]), stroke=OUT, sw=8),
              rect(x + 22, 188, 296, 296, 34, fill=light(c, 0.85), stroke=dark(c, 0.3), sw=5))
    d.add(balloon(d, 150, 210, "#ff3b3b", 0.55, 110, 1), balloon(d, 270, 220, "#2f8bff", 0.55, 100, -1),
          balloon(d, 212, 196, "#ffd21f", 0.6, 110, 1))
    d.add(card_back(d, 520, 200, 0.55, -5), card_face(d, 632, 204, 0.55, 5), apple(d, 688, 276, 0.6),
          card_face(d, 526, 340, 0.55, 4), apple(d, 580, 410, 0.6), card_back(d, 636, 344, 0.55, -4))
    cols = ["#ff5a6e", "#3d8bff", "#3cc46a", "#9b5cff", "#ff8c1a", "#1fc9b8"]
    i = 0
    for row, n in enumerate((3, 2, 1)):
        for k in range(n):
            d.add(cup(d, 1050 + (k - (n - 1) / 2) * 82, 468 - row * 88, cols[i], 0.66))
            i += 1
    for x, y, r in ((440, 90, 36), (840, 70, 30), (640, 130, 24), (60, 600, 26), (1220, 620, 30)):
        d.add(star(d, x, y, r))
    d.add(play_button(d, 640, 610, 70))
    d.save(A + "house_interstitial.svg")

def close_and_gate():
    d = Doc(96, 96)
    d.add(circle(48, 50, 42, fill="#2a1d36", op=0.35),
          circle(48, 47, 42, fill="#ffffff", stroke=OUT, sw=6),
          path("M33 32 L63 62 M63 32 L33 62", stroke=OUT, sw=11))
    d.save(A + "ad_close.svg")

    d = Doc(320, 320)
    d.add(circle(160, 160, 140, fill="#e8dcff", stroke="#b9a3ec", sw=6),
          padlock(d, 160, 164, 0.9))
    for x, y, r in ((56, 70, 20), (270, 80, 16), (276, 250, 14)):
        d.add(path(sparkle_d(x, y, r), fill="#ffd21f", stroke="#c98400", sw=2))
    d.save(A + "grownup_gate.svg")

banners(); interstitial(); close_and_gate()
