"""Where a drawn shape can put paint: whether one of lib's elements (a shape or a group, as text)
reaches into a rectangle of the drawing. A picture cut into parts keeps in each part only the shapes
that reach it, so a part holds what it shows and looks as it did with the whole drawing behind it.
Reads what lib writes: absolute path commands, and translate, rotate and scale transforms. The test
may keep a shape that paints nothing there, never drop one that does."""
import math
import re
import xml.etree.ElementTree as ET

STEP = 2.0      # the longest piece of outline between two samples, drawing units
MARGIN = 2.0    # anti-aliasing and rounding beside a shape's edge, drawing units

_NUM = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"


def _mul(a, b):
    """The affine matrix a after b, both (a, b, c, d, e, f) as in SVG's matrix()."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def _transform(text):
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(_NUM, args)]
        if name == "translate":
            step = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            step = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate" and len(v) == 1:
            c, s = math.cos(math.radians(v[0])), math.sin(math.radians(v[0]))
            step = (c, s, -s, c, 0, 0)
        else:
            raise ValueError("reach: transform %s(%s) is not read" % (name, args))
        m = _mul(m, step)
    return m


def _line(p, q):
    n = max(1, math.ceil(math.dist(p, q) / STEP))
    return [(p[0] + (q[0] - p[0]) * i / n, p[1] + (q[1] - p[1]) * i / n) for i in range(1, n + 1)]


def _curve(pts):
    """Samples of a Bezier curve of any degree (de Casteljau), enough that no step exceeds STEP."""
    hull = sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))
    n = max(1, math.ceil(hull / STEP))
    out = []
    for i in range(1, n + 1):
        t, q = i / n, list(pts)
        while len(q) > 1:
            q = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(q, q[1:])]
        out.append(q[0])
    return out


def _arc(p, rx, ry, rot, large, sweep, q):
    """Samples of an SVG elliptical arc from p to q (SVG's endpoint-to-centre conversion)."""
    if p == q:
        return []
    if rx == 0 or ry == 0:
        return _line(p, q)
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    dx, dy = (p[0] - q[0]) / 2, (p[1] - q[1]) / 2
    x1, y1 = c * dx + s * dy, -s * dx + c * dy
    rx, ry = abs(rx), abs(ry)
    k = (x1 / rx) ** 2 + (y1 / ry) ** 2
    if k > 1:
        rx, ry = rx * math.sqrt(k), ry * math.sqrt(k)
    num = max(0.0, (rx * ry) ** 2 - (rx * y1) ** 2 - (ry * x1) ** 2)
    co = math.sqrt(num / ((rx * y1) ** 2 + (ry * x1) ** 2)) * (-1 if large == sweep else 1)
    cx1, cy1 = co * rx * y1 / ry, -co * ry * x1 / rx
    cx, cy = c * cx1 - s * cy1 + (p[0] + q[0]) / 2, s * cx1 + c * cy1 + (p[1] + q[1]) / 2
    a0 = math.atan2((y1 - cy1) / ry, (x1 - cx1) / rx)
    da = math.atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - a0
    if sweep and da < 0:
        da += 2 * math.pi
    elif not sweep and da > 0:
        da -= 2 * math.pi
    n = max(1, math.ceil(abs(da) * max(rx, ry) / STEP))
    out = []
    for i in range(1, n + 1):
        a = a0 + da * i / n
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        out.append((c * ex - s * ey + cx, s * ex + c * ey + cy))
    return out


def _path(d):
    tokens = re.findall(r"[A-Za-z]|" + _NUM, d)
    out, at, start, cmd, i = [], (0.0, 0.0), (0.0, 0.0), None, 0
    def take(n):
        nonlocal i
        v = [float(t) for t in tokens[i:i + n]]
        i += n
        return v
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                out += _line(at, start)
                at = start
                continue
        if cmd == "M":
            at = start = tuple(take(2))
            out.append(at)
            cmd = "L"
        elif cmd == "L":
            q = tuple(take(2))
            out += _line(at, q)
            at = q
        elif cmd in "HV":
            v = take(1)[0]
            q = (v, at[1]) if cmd == "H" else (at[0], v)
            out += _line(at, q)
            at = q
        elif cmd in "CQ":
            v = take(6 if cmd == "C" else 4)
            pts = [at] + [tuple(v[j:j + 2]) for j in range(0, len(v), 2)]
            out += _curve(pts)
            at = pts[-1]
        elif cmd == "A":
            rx, ry, rot, large, sweep, x, y = take(7)
            out += _arc(at, rx, ry, rot, int(large), int(sweep), (x, y))
            at = (x, y)
        else:
            raise ValueError("reach: path command %s is not read" % cmd)
    return out


def _outline(e):
    """Samples of the element's outline in its own units."""
    n = lambda k: float(e.get(k, 0))
    if e.tag in ("circle", "ellipse"):
        rx = n("r") if e.tag == "circle" else n("rx")
        ry = n("r") if e.tag == "circle" else n("ry")
        steps = max(8, math.ceil(2 * math.pi * max(rx, ry) / STEP))
        return [(n("cx") + rx * math.cos(2 * math.pi * i / steps), n("cy") + ry * math.sin(2 * math.pi * i / steps))
                for i in range(steps)]
    if e.tag == "rect":
        x, y, w, h = n("x"), n("y"), n("width"), n("height")
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if e.tag == "polygon":
        v = [float(t) for t in re.findall(_NUM, e.get("points"))]
        return list(zip(v[0::2], v[1::2]))
    if e.tag == "path":
        return _path(e.get("d"))
    raise ValueError("reach: element <%s> is not read" % e.tag)


def _reaches(e, m, box):
    m = _mul(m, _transform(e.get("transform")))
    if e.tag == "g":
        return any(_reaches(c, m, box) for c in e)
    pts = [(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]) for x, y in _outline(e)]
    half = float(e.get("stroke-width", 0)) / 2 * math.sqrt(abs(m[0] * m[3] - m[1] * m[2])) if e.get("stroke") else 0
    pad = half + MARGIN
    x0, y0, x1, y1 = box
    if e.get("fill", "none") != "none" or e.tag != "path":
        # a filled shape lies within its outline's bounds, and may cover the box without an edge in it
        return (min(p[0] for p in pts) - pad < x1 and max(p[0] for p in pts) + pad > x0 and
                min(p[1] for p in pts) - pad < y1 and max(p[1] for p in pts) + pad > y0)
    # a stroked line paints only near its samples, which lie at most STEP apart
    pad += STEP
    return any(x0 - pad < x < x1 + pad and y0 - pad < y < y1 + pad for x, y in pts)


def reaches(item, box):
    """Does the element (lib's text of one shape or group) paint inside box = (x0, y0, x1, y1)?"""
    return _reaches(ET.fromstring(item), (1, 0, 0, 1, 0, 0), box)
