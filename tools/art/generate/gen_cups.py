"""The cup tower level: ten bright cups, the sky in bands from the meadow up to the night, clouds,
stars, a sun, the ground and the mark of a cup that missed. Writes assets/sprites/cups/."""
from parts import *

CUPS = [("red", "#ff4141"), ("orange", "#ff8c1a"), ("yellow", "#ffd21f"), ("lime", "#9ee03a"),
        ("green", "#2fbf5a"), ("teal", "#1fc9b8"), ("sky", "#3fb0ff"), ("blue", "#3f6fe8"),
        ("purple", "#9b5cff"), ("pink", "#ff6fbf")]

# Bottom to top; each band's gradient runs from the colour below it to its own.
SKY = ["#d4f1ff", "#a6dcff", "#7cc4fa", "#5aa6ef", "#4a84dc", "#3d62c2", "#3447a0"]


def cup_picture(c):
    """An upturned cup, 340x370 (3.4 x 3.7 world units): wide rim at the bottom, a plain round middle
    for the number."""
    d = Doc(340, 370)
    edge = dark(c, 0.45)
    body = "M22 338 L62 30 Q64 14 82 14 L258 14 Q276 14 278 30 L318 338Z"
    d.add(path(body, fill=d.lin([(0, light(c, 0.3)), (40, c), (100, dark(c, 0.18))], 0, 0, 100, 0),
               stroke=edge, sw=8),
          rect(6, 326, 328, 38, 14, fill=d.lin([(0, light(c, 0.25)), (100, dark(c, 0.1))]), stroke=edge, sw=7),
          path("M86 60 L60 300", stroke="#ffffff", sw=14, op=0.45),
          path("M70 38 L270 38", stroke=light(c, 0.5), sw=8, op=0.8),
          circle(172, 190, 106, fill="#ffffff", stroke=edge, sw=7),
          circle(172, 190, 92, stroke=light(c, 0.55), sw=6))
    d.save("cups/cup_%s.svg" % c_name(c))


def c_name(c):
    return dict((v, k) for k, v in CUPS)[c]


def sky_bands():
    for i in range(len(SKY) - 1):
        d = Doc(20, 200)
        d.add(rect(0, 0, 20, 200, fill=d.lin([(0, SKY[i + 1]), (100, SKY[i])])))
        d.save("cups/sky_%d.svg" % i)
    # The night above the last band, as far up as a tall window sees over the whole tower.
    d = Doc(20, 200)
    d.add(rect(0, 0, 20, 200, fill=d.lin([(0, "#1f2a66"), (100, SKY[-1])])))
    d.save("cups/sky_night.svg")


def ground():
    d = Doc(20, 160)
    d.add(rect(0, 0, 20, 160, fill=d.lin([(0, "#8a5a34"), (100, "#5e3b20")])),
          rect(0, 0, 20, 46, fill=d.lin([(0, "#7ddc55"), (70, "#4cb83a"), (100, "#3a9a2e")])),
          rect(0, 44, 20, 6, fill="#2e7a28"))
    d.save("cups/ground.svg")
    d = Doc(720, 120)
    items = []
    for i, x in enumerate(range(30, 720, 60)):
        items.append(grass_tuft(x, 118, 1.2 + 0.3 * (i % 2), "#3fa83f" if i % 3 else "#56c24a"))
    for x, petal in [(90, "#ff6fbf"), (270, "#ffd21f"), (450, "#ff8c1a"), (630, "#9b5cff")]:
        items.append(flower(x, 52, 1.1, petal))
    d.add(items)
    d.save("cups/flowers.svg")


def sky_things():
    d = Doc(340, 230)
    d.add(cloud(163.5, 130.6, 1.3, edge="#cfe4f5", sw=4))
    d.save("cups/cloud.svg")
    d = Doc(128, 128)
    d.add(star(d, 64, 66, 56, c="#fff3a0", edge="#e8c440", sw=4))
    d.save("cups/star.svg")
    d = Doc(260, 260)
    rays = [path("M130 130 L%s %s" % (f(130 + 122 * math.cos(math.radians(a))), f(130 + 122 * math.sin(math.radians(a)))),
                 stroke="#ffd21f", sw=14) for a in range(0, 360, 30)]
    d.add(rays, circle(130, 130, 80, fill=d.rad([(0, "#fff6b0"), (70, "#ffd21f"), (100, "#ffb31f")]),
                       stroke="#e89a10", sw=6),
          face(130, 138, 0.9, eye="#8a5a10", cheeks="#ff9a5a"))
    d.save("cups/sun.svg")


def miss_mark():
    """A round red badge with a white "!" that stands over a cup that missed the tower."""
    d = Doc(200, 200)
    d.add(circle(100, 100, 88, fill=d.rad([(0, "#ff8a7a"), (70, "#ff4a3d"), (100, "#e0302a")]), stroke=OUT, sw=9),
          circle(100, 100, 74, stroke="#ffffff", sw=6, op=0.6),
          rect(84, 36, 32, 86, 16, fill="#ffffff", stroke=OUT, sw=5),
          circle(100, 150, 17, fill="#ffffff", stroke=OUT, sw=5))
    d.save("cups/miss_mark.svg")


if __name__ == "__main__":
    miss_mark()
    for _, c in CUPS:
        cup_picture(c)
    sky_bands()
    ground()
    sky_things()
