"""Small SVG writer for the game's art; output sticks to what nanosvg draws."""
import math, os

OUT = "#3b2a4a"          # the soft dark outline used everywhere
# assets/sprites of the repository, three folders above this file
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "sprites")

def f(v):
    s = ("%.1f" % v)
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s

def hex2rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i+2], 16) for i in (0, 2, 4))

def rgb2hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))

def dark(c, k=0.3):
    r, g, b = hex2rgb(c)
    return rgb2hex(r*(1-k), g*(1-k), b*(1-k))

def light(c, k=0.4):
    r, g, b = hex2rgb(c)
    return rgb2hex(r+(255-r)*k, g+(255-g)*k, b+(255-b)*k)

def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""

def paint(fill=None, stroke=None, sw=None, op=None, fop=None, join="round", cap="round", **kw):
    d = dict(fill=fill if fill is not None else "none")
    if stroke:
        d["stroke"] = stroke
        d["stroke_width"] = f(sw if sw is not None else 6)
        d["stroke_linejoin"] = join
        d["stroke_linecap"] = cap
    if op is not None:
        d["opacity"] = f2(op)
    if fop is not None:
        d["fill_opacity"] = f2(fop)
    d.update(kw)
    return d

def f2(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")

def circle(cx, cy, r, **p):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), attrs(paint(**p)))

def ellipse(cx, cy, rx, ry, **p):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(paint(**p)))

def rect(x, y, w, h, rx=0, **p):
    r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, attrs(paint(**p)))

def path(d, **p):
    return '<path d="%s"%s/>' % (d, attrs(paint(**p)))

def polygon(pts, **p):
    return '<polygon points="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(paint(**p)))

def g(items, transform=None, op=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if op is not None:
        a += ' opacity="%s"' % f2(op)
    return "<g%s>\n%s\n</g>" % (a, "\n".join(flat(items)))

def flat(items):
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out.extend(flat(it))
        elif it:
            out.append(it)
    return out

def P(*pts):
    """Path data from a list of (cmd, numbers...)."""
    return " ".join(pts)

def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2*n):
        a = math.radians(rot + i*180.0/n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr*math.cos(a), cy + rr*math.sin(a)))
    return pts

def sparkle_d(cx, cy, R, k=0.28):
    """Four-point star with curved sides."""
    q = R*k
    return ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx), f(cy-R), f(cx+q), f(cy-q), f(cx+R), f(cy),
        f(cx+q), f(cy+q), f(cx), f(cy+R),
        f(cx-q), f(cy+q), f(cx-R), f(cy),
        f(cx-q), f(cy-q), f(cx), f(cy-R)))

def poly_d(pts, close=True):
    s = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return s + ("Z" if close else "")

def blob(circles, fill, stroke=OUT, sw=6, op=None):
    """Union of circles with one outer outline: strokes first, fills over."""
    items = []
    if stroke:
        items += [circle(x, y, r, fill=stroke, stroke=stroke, sw=sw*2) for x, y, r in circles]
    items += [circle(x, y, r, fill=fill) for x, y, r in circles]
    return g(items, op=op)

class Doc:
    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self):
        self.n += 1
        return "g%d" % self.n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        i = self._id()
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>' % (
            i, f(x1), f(y1), f(x2), f(y2), stops_xml(stops)))
        return "url(#%s)" % i

    def rad(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        i = self._id()
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s%%" fy="%s%%"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%"%s>%s</radialGradient>' % (
            i, f(cx), f(cy), f(r), fxy, stops_xml(stops)))
        return "url(#%s)" % i

    def add(self, *items):
        self.body.extend(flat(items))

    def xml(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">' % (
            self.w, self.h, f(self.vw), f(self.vh))]
        if self.defs:
            out.append("<defs>")
            out += self.defs
            out.append("</defs>")
        out += self.body
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, rel):
        p = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as fh:
            fh.write(self.xml())

def stops_xml(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = ' stop-opacity="%s"' % f2(s[2]) if len(s) > 2 else ""
        out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (f(off), col, op))
    return "".join(out)
