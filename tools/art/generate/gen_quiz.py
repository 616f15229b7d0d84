"""Art of the two number quizzes: the things a child counts on the pick-the-number panels (one kind
for each number 1 to 10), the picture board, the round number buttons and the tiles of the
find-the-number row. Numbers are labels the game draws on top."""
from parts import *

Q = "quiz/"

def sun(d):
    rays = []
    for i in range(10):
        a = math.radians(i * 36)
        tip = (80 + 74 * math.cos(a), 80 + 74 * math.sin(a))
        l = (80 + 50 * math.cos(a - 0.2), 80 + 50 * math.sin(a - 0.2))
        r = (80 + 50 * math.cos(a + 0.2), 80 + 50 * math.sin(a + 0.2))
        rays.append(polygon([l, tip, r], fill="#ffb21f", stroke="#c97800", sw=4))
    return rays + [circle(80, 80, 48, fill=d.rad([(0, "#fff3a0"), (70, "#ffd21f"), (100, "#f5b400")], 40, 35, 70),
                          stroke="#c97800", sw=6)] + face(80, 84, 0.55, cheeks="#ff8a5c")

def fish(d):
    c = "#ff8c1a"
    edge = dark(c, 0.45)
    return [polygon([(112, 80), (150, 50), (146, 110)], fill=dark(c, 0.1), stroke=edge, sw=6),
            ellipse(72, 80, 58, 40, fill=shaded(d, c, 35, 30, 75), stroke=edge, sw=6),
            path("M70 44 C80 30 100 34 106 48", fill=dark(c, 0.1), stroke=edge, sw=5),
            path("M88 60 C98 72 98 88 88 100", stroke=edge, sw=5),
            circle(44, 72, 10, fill="#ffffff", stroke=edge, sw=4), circle(42, 72, 5, fill=OUT),
            path("M22 92 Q32 98 40 92", stroke=edge, sw=4)]

def heart(d):
    c = "#ff3b6b"
    body = "M80 140 C40 110 14 86 14 56 C14 32 32 16 52 16 C66 16 76 24 80 36 C84 24 94 16 108 16 " \
           "C128 16 146 32 146 56 C146 86 120 110 80 140Z"
    return [path(body, fill=shaded(d, c, 35, 30, 75), stroke=dark(c, 0.45), sw=6),
            g([ellipse(0, 0, 10, 20, fill="#ffffff", op=0.7)], transform="translate(44 52) rotate(30)")]

KINDS = [  # the thing counted on panel n is KINDS[n - 1]
    ("sun", sun),
    ("apple", lambda d: [apple(d, 80, 86, 1.05)]),
    ("star", lambda d: [star(d, 80, 84, 70)]),
    ("flower", lambda d: [flower(80, 60, 1.3, "#ff6fbf")]),
    ("balloon", lambda d: [balloon(d, 80, 6, "#9b5cff", 0.5, 60)]),
    ("ball", lambda d: [ball(d, 80, 80, "#2f8bff", 0.62, disc=False)]),
    ("pear", lambda d: [pear(d, 80, 88, 1.0)]),
    ("fish", fish),
    ("banana", lambda d: [banana(d, 80, 84, 1.0)]),
    ("heart", heart),
]

def things():
    for name, draw in KINDS:
        d = Doc(160, 160)
        d.add(draw(d))
        d.save(Q + "thing_%s.svg" % name)

def board():
    d = Doc(1000, 340)
    d.add(rect(14, 22, 972, 310, 48, fill="#d9a066"),
          rect(10, 10, 980, 310, 48, fill=d.lin([(0, "#fffdf4"), (100, "#fff1d0")]), stroke="#c98a3e", sw=10),
          rect(34, 34, 932, 262, 32, stroke="#f3d9a8", sw=5))
    d.save(Q + "board.svg")

def number_button():
    d = Doc(256, 256)
    rim = "#3da5ff"
    d.add(circle(128, 136, 112, fill=dark(rim, 0.35), stroke=OUT, sw=8),
          circle(128, 128, 112, fill=d.rad([(0, light(rim, 0.35)), (70, rim), (100, dark(rim, 0.1))], 45, 30, 75),
                 stroke=OUT, sw=8),
          circle(128, 130, 88, fill=d.rad([(0, "#ffffff"), (80, "#fbfbff"), (100, "#e6ecf7")], 45, 35, 75),
                 stroke=dark(rim, 0.3), sw=5),
          ellipse(128, 40, 60, 16, fill="#ffffff", op=0.35))
    d.save(Q + "number_button.svg")

def tile():
    d = Doc(240, 240)
    d.add(rect(14, 22, 212, 212, 40, fill="#c98a3e"),
          rect(10, 10, 220, 212, 40, fill=d.lin([(0, "#fffef8"), (100, "#fff0c4")]), stroke="#b8772e", sw=8),
          ellipse(120, 36, 70, 12, fill="#ffffff", op=0.6))
    d.save(Q + "tile.svg")

if __name__ == "__main__":
    things()
    board()
    number_button()
    tile()
