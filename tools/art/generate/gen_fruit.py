"""The fruit counting level: ten fruit kinds (256x256, each its own shape and colour), the digit
pieces, the drop slots (empty, filled, judged right), the row trays, the "devam" button and the
market background."""
from parts import *

F = "fruit/"


def fruit_doc(name, items):
    d = Doc(256, 256)
    d.add(items(d) if callable(items) else items)
    d.save(F + name + ".svg")


def leaf(x, y, s=1.0, rot=0, c="#5cc45c", edge="#2e7a32"):
    return g([path("M0 0 C12 -20 38 -18 42 -8 C30 6 12 8 0 0Z", fill=c, stroke=edge, sw=4),
              path("M4 -2 C16 -8 28 -9 36 -8", stroke=edge, sw=2.5)], transform=T(x, y, s, rot))


def orange(d):
    c = "#ff9a1a"
    edge = dark(c, 0.45)
    items = [circle(0, 6, 62, fill=shaded(d, c, 35, 30, 75), stroke=edge, sw=6)]
    for x, y in ((-30, -16), (-8, -30), (20, -22), (-38, 14), (34, 6), (-14, 34), (14, 40), (38, 34), (-4, 8)):
        items.append(circle(x, y, 2.6, fill=dark(c, 0.2), op=0.6))
    items += [path("M0 -56 L0 -64", stroke="#7a4a22", sw=7),
              leaf(2, -62, 1.0, -10),
              g([ellipse(0, 0, 10, 18, fill="#ffffff", op=0.6)], transform="translate(-30 -20) rotate(25)")]
    return g(items, transform=T(128, 128, 1.55))


def grapes(d):
    c = "#8e44d6"
    edge = dark(c, 0.45)
    berries = [(-36, -26), (0, -30), (36, -26), (-18, 0), (18, 0), (-18, 28), (18, 28), (0, 54)]
    items = [path("M0 -48 C2 -62 8 -70 16 -76", stroke="#7a4a22", sw=7), leaf(10, -64, 1.1, -20)]
    for x, y in berries:
        items.append(circle(x, y, 19, fill=shaded(d, c, 35, 30, 75), stroke=edge, sw=5))
        items.append(circle(x - 7, y - 7, 5, fill="#ffffff", op=0.55))
    return g(items, transform=T(128, 136, 1.45))


def strawberry(d):
    c = "#ff3048"
    edge = dark(c, 0.45)
    body = "M0 66 C-30 56 -60 20 -58 -14 C-56 -38 -30 -46 0 -40 C30 -46 56 -38 58 -14 C60 20 30 56 0 66Z"
    items = [path(body, fill=shaded(d, c, 40, 30, 75), stroke=edge, sw=6)]
    for x, y in ((-34, -18), (-10, -22), (14, -20), (36, -14), (-26, 6), (0, 2), (26, 8), (-14, 28),
                 (12, 30), (0, 50), (-40, -2), (42, 10)):
        items.append(ellipse(x, y, 3.5, 5, fill="#ffe27a", stroke="#c9871a", sw=1.5))
    calyx = star_pts(0, -42, 40, 14, 6, -90)
    items += [polygon(calyx, fill="#4cc24c", stroke="#2e7a32", sw=5, join="round"),
              path("M0 -48 L2 -70", stroke="#2e7a32", sw=8),
              g([ellipse(0, 0, 8, 16, fill="#ffffff", op=0.5)], transform="translate(-34 0) rotate(20)")]
    return g(items, transform=T(128, 138, 1.5))


def watermelon(d):
    # a slice: rind at the bottom, pink flesh with black seeds, the flat cut at the top
    items = [path("M-76 -26 L76 -26 A76 76 0 0 1 -76 -26Z", fill="#2f9a3a", stroke="#1d5e25", sw=6),
             path("M-66 -26 L66 -26 A66 66 0 0 1 -66 -26Z", fill="#bff08a"),
             path("M-58 -26 L58 -26 A58 58 0 0 1 -58 -26Z", fill=d.lin([(0, "#ff7a8a"), (100, "#ff4060")])),
             path("M-76 -26 L76 -26", stroke="#1d5e25", sw=6)]
    for x, y in ((-32, -4), (0, 4), (32, -4), (-16, 18), (16, 18), (0, 36)):
        items.append(ellipse(x, y, 4.5, 7, fill="#2a1a24"))
    return g(items, transform=T(128, 120, 1.55))


def chord(cx, cy, a, b, c, m):
    """The part of the line x = cx + c + m*(y - cy) inside the ellipse (centre cx, cy; radii a, b)."""
    qa, qb, qc = m * m / (a * a) + 1 / (b * b), 2 * c * m / (a * a), c * c / (a * a) - 1
    disc = qb * qb - 4 * qa * qc
    if disc <= 0:
        return None
    u0, u1 = (-qb - math.sqrt(disc)) / (2 * qa), (-qb + math.sqrt(disc)) / (2 * qa)
    return "M%s %s L%s %s" % (f(cx + c + m * u0), f(cy + u0), f(cx + c + m * u1), f(cy + u1))


def pineapple(d):
    c = "#f5b81c"
    edge = "#a8680a"
    items = []
    for rot, h in ((-38, 48), (-18, 58), (0, 64), (18, 58), (38, 48)):
        items.append(g([path("M0 0 C-10 -%d -4 -%d 0 -%d C4 -%d 10 -%d 0 0Z" % (h // 2, h - 8, h, h - 8, h // 2),
                             fill="#46b848", stroke="#24702a", sw=4)], transform="translate(0 -34) rotate(%d)" % rot))
    items.append(ellipse(0, 22, 46, 58, fill=shaded(d, c, 35, 30, 75), stroke=edge, sw=6))
    for k in range(-3, 4):
        for m in (0.75, -0.75):
            line = chord(0, 22, 43, 55, k * 24, m)
            if line:
                items.append(path(line, stroke=edge, sw=3, op=0.55))
    return g(items, transform=T(128, 136, 1.4))


def kiwi(d):
    items = [ellipse(-14, -6, 54, 44, fill=d.rad([(0, "#b98a55"), (100, "#7a5428")], 40, 35, 70),
                     stroke="#4e3416", sw=6),
             circle(22, 18, 44, fill="#8a6a3a", stroke="#4e3416", sw=6),
             circle(22, 18, 37, fill=d.rad([(0, "#d8f27a"), (60, "#8fd23c"), (100, "#5aa828")], 50, 50, 50)),
             ellipse(22, 18, 10, 8, fill="#f4fbd8")]
    for i in range(12):
        a = math.radians(i * 30)
        items.append(ellipse(22 + 20 * math.cos(a), 18 + 20 * math.sin(a), 2.6, 4,
                             fill="#1e1a10"))
    return g(items, transform=T(128, 128, 1.6))


def plum(d):
    c = "#4f6ee8"
    edge = dark(c, 0.5)
    items = [path("M0 -50 C2 -62 -2 -70 -8 -76", stroke="#7a4a22", sw=7), leaf(-4, -70, 1.0, -30),
             ellipse(0, 4, 54, 58, fill=shaded(d, c, 35, 30, 75), stroke=edge, sw=6),
             path("M0 -50 C-16 -20 -14 30 0 60", stroke=edge, sw=4, op=0.7),
             g([ellipse(0, 0, 10, 20, fill="#ffffff", op=0.55)], transform="translate(-26 -14) rotate(18)")]
    return g(items, transform=T(128, 150, 1.45))


def fruits():
    fruit_doc("elma", lambda d: apple(d, 128, 146, 1.55))
    fruit_doc("muz", lambda d: g([banana(d, 0, 0, 1.55)], transform="translate(128 128) rotate(-18)"))
    fruit_doc("armut", lambda d: pear(d, 128, 140, 1.4))
    fruit_doc("portakal", orange)
    fruit_doc("uzum", grapes)
    fruit_doc("cilek", strawberry)
    fruit_doc("karpuz", watermelon)
    fruit_doc("ananas", pineapple)
    fruit_doc("kivi", kiwi)
    fruit_doc("erik", plum)


def pieces():
    for name, c in (("tas_mavi", "#3da5ff"), ("tas_pembe", "#ff6fb0"), ("tas_mor", "#9a66ff")):
        d = Doc(256, 256)
        d.add(rect(16, 24, 224, 224, 48, fill=dark(c, 0.35), stroke=OUT, sw=8),
              rect(16, 12, 224, 224, 48, fill=d.rad([(0, light(c, 0.35)), (70, c), (100, dark(c, 0.1))], 40, 30, 80),
                   stroke=OUT, sw=8),
              rect(44, 40, 168, 168, 36, fill="#fffaf0", stroke=dark(c, 0.3), sw=6),
              ellipse(92, 58, 34, 10, fill="#ffffff", op=0.7))
        d.save(F + name + ".svg")


def dashed_square(x, y, w, h, r, dash, gap, **p):
    """Dashes along a rounded square's outline, each a short stroke (nanosvg draws no dash arrays)."""
    items = []  # the straight sides first; each corner gets one arc dash
    for (x0, y0, x1, y1) in ((x + r, y, x + w - r, y), (x + w, y + r, x + w, y + h - r),
                             (x + w - r, y + h, x + r, y + h), (x, y + h - r, x, y + r)):
        length = math.hypot(x1 - x0, y1 - y0)
        n = max(1, int((length + gap) // (dash + gap)))
        step = (length - n * dash) / max(1, n - 1) + dash if n > 1 else 0
        for i in range(n):
            t0 = (i * step) / length
            t1 = (i * step + dash) / length
            items.append(path("M%s %s L%s %s" % (f(x0 + (x1 - x0) * t0), f(y0 + (y1 - y0) * t0),
                                                 f(x0 + (x1 - x0) * t1), f(y0 + (y1 - y0) * t1)), **p))
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        a1, a2 = math.radians(a0 + 20), math.radians(a0 + 70)
        items.append(path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)), f(r), f(r),
                                                       f(cx + r * math.cos(a2)), f(cy + r * math.sin(a2))), **p))
    return items


def slots():
    d = Doc(256, 256)
    d.add(rect(14, 14, 228, 228, 50, fill="#ffffff", fop=0.55),
          dashed_square(14, 14, 228, 228, 50, 26, 16, stroke="#7a5ca8", sw=10),
          path("M128 86 L128 150", stroke="#b9a6d8", sw=18),
          polygon([(98, 138), (158, 138), (128, 176)], fill="#b9a6d8", stroke="#b9a6d8", sw=8))
    d.save(F + "yer_bos.svg")

    # Filled, not yet judged: a plain frame in the slot's own purple, neither right nor wrong.
    d = Doc(256, 256)
    d.add(rect(6, 6, 244, 244, 56, fill="#f4eefc", stroke="#7a5ca8", sw=12),
          rect(20, 20, 216, 216, 46, stroke="#cbbce6", sw=8))
    d.save(F + "yer_dolu.svg")

    # Judged right: the green frame with a star.
    d = Doc(256, 256)
    d.add(rect(6, 6, 244, 244, 56, fill="#fff6b0", stroke="#2f9a3a", sw=12),
          rect(20, 20, 216, 216, 46, stroke="#7fe07a", sw=8))
    d.add(star(d, 214, 42, 34, rot=0))
    d.save(F + "yer_dogru.svg")


def tray():
    d = Doc(2000, 220)
    d.add(rect(8, 18, 1984, 194, 70, fill="#b07a48", op=0.35),
          rect(8, 8, 1984, 194, 70, fill=d.lin([(0, "#fff8e6"), (100, "#ffe9bf")]), stroke="#c99a62", sw=8),
          path("M70 40 L1930 40", stroke="#ffffff", sw=10, op=0.7))
    d.save(F + "sira.svg")


def next_button():
    d = Doc(256, 256)
    d.add(button_base(d, "#3cc46a"))
    arrow = [(206, 128), (138, 62), (138, 100), (56, 100), (56, 156), (138, 156), (138, 194)]
    d.add(polygon(arrow, fill="#ffffff", stroke=OUT, sw=10))
    d.save(F + "devam.svg")


def background():
    """The stall, 4:3: the 16:9 view sees its top three quarters, a taller window more counter below."""
    d = Doc(1920, 1440)
    d.add(rect(0, 0, 1920, 1080, fill=d.lin([(0, "#fff3d6"), (100, "#ffe6b8")])))
    for x in range(0, 1920, 160):
        d.add(rect(x + 70, 0, 20, 860, fill="#ffffff", op=0.25))
    # the stall's awning
    for i in range(0, 12):
        c = "#ff6b6b" if i % 2 == 0 else "#ffffff"
        x = i * 160
        d.add(rect(x, 0, 160, 64, fill=c),
              path("M%d 64 A80 42 0 0 0 %d 64Z" % (x, x + 160), fill=c, stroke="#d94a4a" if c == "#ffffff" else None,
                   sw=3))
    d.add(path("M0 64 L1920 64", stroke="#d94a4a", sw=6))
    # the counter the digit pieces wait on
    d.add(rect(0, 860, 1920, 220, fill=d.lin([(0, "#d9a066"), (100, "#b57a42")])),
          rect(0, 1080, 1920, 360, fill="#b57a42"),
          rect(0, 846, 1920, 34, fill="#e8b47a", stroke="#7a4f2a", sw=6))
    for y in (940, 1010, 1080, 1150, 1220, 1290, 1360):
        d.add(path("M0 %d C480 %d 960 %d 1920 %d" % (y, y - 12, y + 10, y), stroke="#a8692f", sw=5, op=0.6))
    d.save(F + "arkaplan.svg")


fruits(); pieces(); slots(); tray(); next_button(); background()
