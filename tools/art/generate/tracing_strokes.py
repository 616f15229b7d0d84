"""The strokes of the numbers 1 to 10 as a child is taught to write them, in world units (y up),
with the tracing rules checked on them. The art script draws the faint numbers along these paths
and the scene script puts the points on them, so picture and points always agree."""
import math

SPACING = 0.5    # world units between points along a stroke
REACH = 0.8      # a point this near is reached
STRAY = 0.2      # this much farther from the point to reach than the closest restarts the stroke


def arc(cx, cy, rx, ry, a0, a1, step=2.0):
    """Points of an elliptical arc from angle a0 to a1 (degrees; a1 < a0 runs clockwise)."""
    n = max(2, int(abs(a1 - a0) / step))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def corners(pts, r):
    """A polyline through pts whose inner corners are rounded over r world units of each leg."""
    out = [pts[0]]
    for i in range(1, len(pts) - 1):
        a, p, b = pts[i - 1], pts[i], pts[i + 1]
        la, lb = math.dist(a, p), math.dist(p, b)
        s = min(r, la / 2, lb / 2)
        u = ((p[0] - a[0]) / la, (p[1] - a[1]) / la)
        v = ((b[0] - p[0]) / lb, (b[1] - p[1]) / lb)
        q0 = (p[0] - u[0] * s, p[1] - u[1] * s)
        q1 = (p[0] + v[0] * s, p[1] + v[1] * s)
        for k in range(21):
            t = k / 20
            out.append(((1 - t) ** 2 * q0[0] + 2 * (1 - t) * t * p[0] + t * t * q1[0],
                        (1 - t) ** 2 * q0[1] + 2 * (1 - t) * t * p[1] + t * t * q1[1]))
    out.append(pts[-1])
    return out


def join(*parts):
    out = []
    for part in parts:
        for p in part:
            if not out or math.dist(out[-1], p) > 1e-6:
                out.append(p)
    return out


def shift(pts, dx):
    return [(x + dx, y) for x, y in pts]


def one():
    return corners([(-1.35, 2.05), (0.35, 3.45), (0.35, -3.45)], 0.7)


def two():
    return join(arc(0.0, 1.75, 1.65, 1.7, 168, -38),
                corners([(1.3, 0.7), (-1.75, -3.45), (1.95, -3.45)], 0.9))


def three():
    return join(arc(0.0, 1.9, 1.5, 1.55, 150, -90),
                arc(0.0, -0.2, 0.55, 0.55, 90, 270),
                arc(0.0, -2.1, 1.75, 1.35, 90, -150))


def four():
    return (corners([(0.6, 3.45), (-1.95, -1.1), (2.05, -1.1)], 0.9),
            [(0.95, 2.6), (0.95, -3.45)])


def five():
    return (join(corners([(-1.35, 3.4), (-1.6, 0.45), (-0.32, 0.77)], 0.6),
                 arc(0.05, -1.35, 1.8, 2.15, 100, -150)),
            [(-1.35, 3.4), (1.75, 3.4)])


def six():
    return join(arc(1.55, -1.55, 3.2, 4.9, 100, 180),
                arc(0.05, -1.55, 1.7, 1.85, 180, 480))


def seven():
    return corners([(-1.85, 3.4), (1.9, 3.4), (-0.6, -3.45)], 0.9)


def eight():
    pts = []
    crossing = 0.25
    for k in range(361):
        t = -2 * math.pi * k / 360
        c = math.cos(t)
        top = c >= 0
        x = (2.7 if top else 3.4) * math.sin(t) * c
        y = crossing + (3.45 - crossing if top else 3.45 + crossing) * c
        pts.append((x, y))
    return pts


def nine():
    return (arc(-0.2, 1.75, 1.55, 1.7, 20, 375),
            [(1.35, 2.3), (1.35, -3.45)])


def zero():
    return arc(0.0, 0.0, 1.85, 3.45, 95, 455)


def ten():
    return shift(one(), -2.6), shift(zero(), 1.7)


def strokes():
    """The strokes of each number 1 to 10: a list of one or two paths."""
    out = {}
    for n, make in enumerate([one, two, three, four, five, six, seven, eight, nine, ten], 1):
        made = make()
        out[n] = list(made) if isinstance(made, tuple) else [made]
    return out




def check(stroke, step=0.1):
    """Walks a finger along the stroke in small steps under the tracing rules; True when it reaches
    every point without straying."""
    pts = resample(stroke)
    sira, eski = 0, pts[0]
    enyakin = 0.0
    path = densify(pts, step)
    for f in path:
        ara = math.dist(f, pts[sira])
        eskiara = math.dist(eski, pts[sira])
        if ara <= eskiara:
            enyakin = ara
        if ara > enyakin + STRAY:
            return False, f
        if ara < REACH:
            if sira == len(pts) - 1:
                return True, None
            sira += 1
            enyakin = math.dist(f, pts[sira])
        eski = f
    return sira == len(pts) - 1, path[-1]


def resample(pts, spacing=SPACING):
    """Points evenly spaced along the path, the path's two ends included."""
    total = sum(math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))
    n = max(1, round(total / spacing))
    d = total / n
    out, target = [pts[0]], d
    seg_start = 0.0
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        L = math.dist(a, b)
        while L > 0 and target <= seg_start + L + 1e-9 and len(out) < n:
            t = (target - seg_start) / L
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            target += d
        seg_start += L
    out.append(pts[-1])
    return out


def densify(pts, step):
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        n = max(1, math.ceil(math.dist(a, b) / step))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(1, n + 1)]
    return out
