#!/usr/bin/python3
"""Checks the generation's SVG, XAML and PNG outputs on real icons.

    benchmarks/generation-outputs-on-icons.py [--build build | --program emblemist]
        [--icons /tmp/emblemist-icons] [--per-package 100] [--jobs 4] [--work folder] [--list]

Takes the same number of icons from each of eleven icon packages of the npm
registry, evenly spread over each package's sorted list of SVG files (stroke
sets, fill sets and two sets of logos), and adds every icon of some of them
that draws with dashes or a gradient's spread method, every logo drawn with
Inkscape, with hidden parts or without a viewBox, and four icons whose
numbers run together when written short. The packages are fetched with `npm pack` into the icons folder when
they are not there yet; nothing is written into the repository.

Every icon becomes a custom icon of a library made for the run (a custom
icons root with one family and one set, a settings file "Emblemist.ini" in a
private configuration folder, a private HOME) and one item, without overlay,
of a collection; the command line writes it without a display:

    emblemist -g bench.vxicp -d out -svg -xaml -png -s48p -hp

and each output is set beside the source as librsvg (rsvg-convert) draws it
in a square of the size compared (centred, its aspect kept, as the program
draws an icon; a drawing without a viewBox takes the box of its width and
height), composited on white: an output draws like its source when at most
0.5% of its pixels differ by more than 32 in some channel, at every size
compared.

- PNG: the program's own 48 px drawing against the source's.
- SVG: drawn by librsvg at 48 and 256 px.
- XAML: first the checks of what a WPF reader accepts (the table WPF below:
  elements, properties, and for every property a value its type converter
  reads: numbers where WPF expects numbers, WPF colours and enumeration
  names, path geometry, six numbers in a matrix, property elements of their
  own element); then the file is read back into SVG as WPF would draw it
  and drawn at 48 and 256 px. The reader's assumptions:
  * Viewbox (Stretch Uniform) holds one Canvas whose Width and Height are
    the drawing's size; what lies outside them is cut off, as in an icon of
    that size; Canvas.Left and Canvas.Top count only in a Canvas.
  * An element is placed by Canvas.Left and Canvas.Top, then transformed by
    its RenderTransform about RenderTransformOrigin, relative to its render
    size (Width and Height of a Canvas, Rectangle or Ellipse, 0 when not
    given; for a Path, Line, Polyline or Polygon the box of its points from
    0,0 and half its stroke); Clip is in the element's own coordinates.
  * TransformGroup applies its first child first; MatrixTransform's
    "m11 m12 m21 m22 dx dy" is SVG's matrix(a b c d e f) in that order.
  * A geometry's Transform moves its points only: the stroke is not scaled.
  * Geometry text fills EvenOdd unless it starts with F1; PathGeometry,
    GeometryGroup, Polygon and Polyline fill EvenOdd unless FillRule says
    Nonzero. An arc's flags are single characters 0 or 1.
  * Shapes have no fill and no stroke unless given; StrokeThickness 1,
    StrokeMiterLimit 10 (the ratio as SVG counts it), StrokeLineJoin Miter,
    caps Flat. StrokeDashArray and StrokeDashOffset count in stroke
    thicknesses; with dashes every dash end takes StrokeDashCap, without
    them both ends take StrokeStartLineCap (SVG has one cap for a path).
  * Rectangle and Ellipse fill their Width and Height; a stroke is drawn
    inside it (the shape is inset by half the thickness); RadiusX and
    RadiusY round corners only when both are above 0.
  * Gradient brushes map RelativeToBoundingBox unless MappingMode says
    Absolute, on the box of the shape's geometry (its stroke left out);
    Transform applies after that mapping, RelativeTransform before it;
    SpreadMethod Pad, Reflect or Repeat; a colour's alpha and a brush's
    Opacity multiply the paint's opacity.
  * Visibility Hidden or Collapsed draws nothing; Opacity is the group's;
    an empty property element sets nothing.
  A file WPF would refuse counts as not drawn like its source.

Prints the packages and versions used, one line per output, the two claims
("SVG draws like source wherever PNG does", "XAML passes the checks") and,
with --list, the failing icons of each output with what their sources hold
(hidden parts, dashes, spread methods, transforms, a missing viewBox...) and
the figures per package.

Needs rsvg-convert, npm (only when the icons are missing), a built
`emblemist` (the `emblemist` target) and Debian's python3-pil (this script
runs under /usr/bin/python3 for it).
"""

import argparse
import concurrent.futures
import io
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

from PIL import Image

from icon_drawings import fetch, off_share

# (npm package, folders of icons inside it, searched below; the kind of set)
PACKAGES = [
    ("lucide-static", ["icons"], "stroke"),
    ("@tabler/icons", ["icons/outline"], "stroke"),
    ("feather-icons", ["dist/icons"], "stroke"),
    ("iconoir", ["icons/regular"], "stroke"),
    ("bootstrap-icons", ["icons"], "fill"),
    ("remixicon", ["icons"], "fill"),
    ("@primer/octicons", ["build/svg"], "fill"),
    ("heroicons", ["24/solid", "20/solid", "16/solid"], "fill"),
    ("@mdi/svg", ["svg"], "fill"),
    ("devicon", ["icons"], "coloured logos"),
    ("font-logos", ["vectors"], "logos"),
]
# Every icon of these packages that holds what the pattern finds is added, as that kind:
# (kind, pattern, packages).
ADDED = [
    ("dashes", r"stroke-dasharray", ["iconoir", "devicon", "font-logos"]),
    ("spread methods", r"spreadMethod", ["devicon"]),
    # An editor's traces: Inkscape's names, hidden layers, no viewBox.
    ("Inkscape, hidden parts or no viewBox",
     r"(?i)inkscape|sodipodi|display\s*[:=]\s*\"?\s*none|^(?![\s\S]*<svg[^>]*\bviewBox=)", ["devicon", "font-logos"]),
]
# Icons whose numbers run together when a writer shortens them (2.9995.5 written as 3.5).
CLOSE_NUMBERS = {"remixicon": ["collapse-vertical-fill.svg", "collapse-vertical-line.svg"],
                 "@primer/octicons": ["vscode-16.svg", "vscode-24.svg"]}

SIZES = (48, 256)
PNG_SIZE = 48
SHARE = 0.005

FAMILY, SET = "Bench", "Icons"


# --- icons -------------------------------------------------------------------------------------


def version(folder):
    try:
        with open(os.path.join(folder, "package", "package.json"), encoding="utf-8") as f:
            return json.load(f).get("version", "?")
    except (OSError, ValueError):
        return "?"


def svg_files(folder, subfolders):
    files = []
    for sub in subfolders:
        for base, _, names in os.walk(os.path.join(folder, "package", sub)):
            files += [os.path.join(base, n) for n in names if n.endswith(".svg")]
    return sorted(files)


def spread(files, count):
    count = min(count, len(files))
    return [files[i * len(files) // count] for i in range(count)]


def read_text(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "replace")


def gather(o):
    """[(package, kind, path)], the packages' versions."""
    icons, versions, seen = [], [], set()
    for package, folders, kind in PACKAGES:
        folder = fetch(o.icons, package)
        versions.append("%s %s" % (package, version(folder)))
        files = svg_files(folder, folders)
        for path in spread(files, o.per_package):
            icons.append((package, kind, path))
            seen.add(path)
        for path in files:
            if path in seen:
                continue
            text = read_text(path)
            kind = "close numbers" if os.path.basename(path) in CLOSE_NUMBERS.get(package, []) else next(
                (kind for kind, pattern, packages in ADDED if package in packages and re.search(pattern, text)), None)
            if kind:
                icons.append((package, kind, path))
                seen.add(path)
    return icons, versions


# What a source holds that an output may lose; shown with --list beside a failing icon.
FEATURES = [
    ("hidden", r"display\s*[:=]\s*\"?\s*none|visibility\s*[:=]\s*\"?\s*(hidden|collapse)"),
    ("dashes", r"stroke-dasharray"),
    ("spread", r"spreadMethod"),
    ("transform", r"<(g|path|rect|circle|ellipse|line|polyline|polygon)\b[^>]*\stransform="),
    ("gradient", r"Gradient\b"),
    ("rect", r"<rect\b"),
    ("rounded rect", r"<rect\b[^>]*\s(rx|ry)="),
    ("clip path", r"clip-path"),
    ("mask", r"<mask\b|\smask="),
    ("use", r"<use\b"),
    ("text", r"<text\b"),
    ("image", r"<image\b"),
    ("marker", r"marker-(start|mid|end)"),
    ("pattern", r"<pattern\b"),
    ("filter", r"\sfilter="),
    ("style sheet", r"<style\b"),
    ("padded value", r"\s(fill|stroke|stroke-width|stroke-linecap|stroke-linejoin|stroke-miterlimit|stroke-dasharray|"
                     r"display|visibility|opacity|fill-opacity|stroke-opacity|fill-rule)=\"(\s+[^\"]*|[^\"]*\s+)\""),
]


def features(text):
    found = [name for name, pattern in FEATURES if re.search(pattern, text)]
    if not re.search(r"<svg[^>]*\bviewBox=", text):
        found.append("no viewBox")
    return found


# --- the program's run --------------------------------------------------------------------------


def item_name(index, path):
    stem = re.sub(r"[^A-Za-z0-9_-]", "_", os.path.splitext(os.path.basename(path))[0])
    return "%04d-%s" % (index, stem)


def generate(program, work, icons, jobs):
    """Writes the library, the collection and the outputs under work; the run's status,
    its standard error and its time."""
    library = os.path.join(work, "custom", FAMILY, SET, "large")
    # The program finds a set's folders in the stock library and takes an icon missing there
    # from the same place under the custom icons root.
    stock = [os.path.join(work, "stock", FAMILY, SET, "large"), os.path.join(work, "stock", FAMILY, "Overlays", "large")]
    for folder in [library] + stock + [os.path.join(work, f) for f in ("home", "config", "data", "cache", "run")]:
        os.makedirs(folder, exist_ok=True)
    os.chmod(os.path.join(work, "run"), 0o700)
    items = []
    for index, (_, _, path) in enumerate(icons):
        name = item_name(index, path)
        shutil.copyfile(path, os.path.join(library, name + ".svg"))
        items.append("<Icon><Name>%s</Name><StockIconName>%s.svg</StockIconName><StockIconFamily>%s"
                     "</StockIconFamily><StockIconSet>%s</StockIconSet></Icon>" % (name, name, FAMILY, SET))
    collection = os.path.join(work, "bench.vxicp")
    with open(collection, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<VendrumIconCollection><Name>bench</Name>%s'
                '</VendrumIconCollection>\n' % "\n".join(items))
    with open(os.path.join(work, "config", "Emblemist.ini"), "w", encoding="utf-8") as f:
        f.write("[Folders]\nStockIconsRootPathname=%s\nCustomIconsRootPathname=%s\n"
                % (os.path.join(work, "stock"), os.path.join(work, "custom")))
    environment = {k: v for k, v in os.environ.items() if k in ("PATH", "LANG", "LC_ALL")}
    environment.update({
        "HOME": os.path.join(work, "home"),
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "XDG_DATA_HOME": os.path.join(work, "data"),
        "XDG_CACHE_HOME": os.path.join(work, "cache"),
        "XDG_RUNTIME_DIR": os.path.join(work, "run"),
        "GSETTINGS_BACKEND": "memory",
        "NO_AT_BRIDGE": "1",
        "EMBLEMIST_JOBS": str(jobs),
    })
    out = os.path.join(work, "out")
    shutil.rmtree(out, ignore_errors=True)
    start = time.monotonic()
    r = subprocess.run([program, "-g", collection, "-d", out, "-svg", "-xaml", "-png", "-s%dp" % PNG_SIZE, "-hp"],
                       env=environment, capture_output=True)
    return r.returncode, r.stderr.decode("utf-8", "replace"), time.monotonic() - start


def output_file(out, folder, name, extension):
    """The output of an item, wherever the run put it within the format's folder."""
    direct = os.path.join(out, folder, name + extension)
    if os.path.exists(direct):
        return direct
    for base, _, names in os.walk(os.path.join(out, folder)):
        if name + extension in names:
            return os.path.join(base, name + extension)
    return None


# --- drawings ------------------------------------------------------------------------------------


ROOT = re.compile(rb"<svg\b[^>]*>")
COMMENT = re.compile(rb"<!--.*?-->", re.S)
SIZE_ATTRIBUTE = re.compile(rb"\s(width|height)\s*=\s*(\"[^\"]*\"|'[^']*')")


def in_square(svg, size):
    """The SVG text with its root sized size x size, so that a drawing that is not square is
    drawn centred with its aspect kept, as the program draws an icon; a root without a viewBox
    gets the box of its width and height."""
    hidden = COMMENT.sub(lambda m: b" " * len(m.group(0)), svg)
    m = ROOT.search(hidden)
    if not m:
        return svg
    tag = svg[m.start():m.end()]
    sizes = {k.decode(): v[1:-1].decode("utf-8", "replace") for k, v in SIZE_ATTRIBUTE.findall(tag)}
    tag = SIZE_ATTRIBUTE.sub(b"", tag)
    extra = ' width="%d" height="%d"' % (size, size)
    if not re.search(rb"\sviewBox\s*=", tag):
        try:
            w, h = (float(re.match(r"^\s*(" + NUMBER + r")\s*(px)?\s*$", sizes[k]).group(1))
                    for k in ("width", "height"))
            extra += ' viewBox="0 0 %r %r"' % (w, h)
        except (KeyError, AttributeError):
            pass
    tag = tag[:4] + extra.encode() + tag[4:]
    return svg[:m.start()] + tag + svg[m.end():]


def rsvg(svg, size):
    r = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-b", "white"], input=in_square(svg, size),
                       capture_output=True)
    if r.returncode != 0 or not r.stdout:
        return None
    return Image.open(io.BytesIO(r.stdout)).convert("RGB")


def on_white(path):
    try:
        image = Image.open(path).convert("RGBA")
    except (OSError, ValueError):
        return None
    white = Image.new("RGBA", image.size, (255, 255, 255, 255))
    return Image.alpha_composite(white, image).convert("RGB")


def svg_share(source, svg):
    """The worst share of differing pixels over the sizes, the SVG text drawn beside the source."""
    if svg is None:
        return 1.0
    return max(off_share(source[size], rsvg(svg, size)) for size in SIZES)


# --- numbers, points, matrices --------------------------------------------------------------------

NUMBER = r"[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?"
NUMBER_ONLY = re.compile(r"^\s*" + NUMBER + r"\s*$")
SEPARATED = re.compile(r"\s*,?\s*")


def numbers(text, count=None):
    """The numbers of a WPF list (white space or commas between them), or ValueError."""
    t = text.strip()
    values, at = [], 0
    while at < len(t):
        m = re.compile(NUMBER).match(t, at)
        if not m:
            raise ValueError(text)
        values.append(float(m.group(0)))
        at = m.end()
        sep = SEPARATED.match(t, at)
        if at < len(t) and sep.end() == at:
            raise ValueError(text)
        at = sep.end()
        if at == len(t) and t.endswith(","):
            raise ValueError(text)
    if count is not None and len(values) != count:
        raise ValueError(text)
    return values


def number(text):
    if not NUMBER_ONLY.match(text):
        raise ValueError(text)
    return float(text)


def multiply(m, n):
    """The matrix that applies n first, then m (SVG's a b c d e f)."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def translation(x, y):
    return (1.0, 0.0, 0.0, 1.0, x, y)


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    if det == 0:
        return None
    return (d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det)


def matrix_text(m):
    return "matrix(%s)" % " ".join("%.10g" % v for v in m)


# --- path geometry --------------------------------------------------------------------------------


def arc_to_cubics(x1, y1, rx, ry, angle, large, sweep, x2, y2):
    """The cubic curves of an elliptical arc, as SVG and WPF define it by its end points."""
    if (x1, y1) == (x2, y2):
        return []
    rx, ry = abs(rx), abs(ry)
    if rx == 0 or ry == 0:
        return [(x1, y1, x2, y2, x2, y2)]
    phi = math.radians(angle)
    cos, sin = math.cos(phi), math.sin(phi)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    x1p, y1p = cos * dx + sin * dy, -sin * dx + cos * dy
    scale = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry)
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    co = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        co = -co
    cxp, cyp = co * rx * y1p / ry, -co * ry * x1p / rx
    cx, cy = cos * cxp - sin * cyp + (x1 + x2) / 2, sin * cxp + cos * cyp + (y1 + y2) / 2

    def angle_of(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t1 = angle_of(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = angle_of((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    parts = max(1, int(math.ceil(abs(dt) / (math.pi / 2) - 1e-9)))
    step = dt / parts
    k = 4.0 / 3.0 * math.tan(step / 4)
    curves = []

    def point(t):
        x, y = rx * math.cos(t), ry * math.sin(t)
        return cos * x - sin * y + cx, sin * x + cos * y + cy

    def slope(t):
        x, y = -rx * math.sin(t), ry * math.cos(t)
        return cos * x - sin * y, sin * x + cos * y

    for i in range(parts):
        a, b = t1 + i * step, t1 + (i + 1) * step
        p0, p3 = point(a), point(b)
        d0, d3 = slope(a), slope(b)
        curves.append((p0[0] + k * d0[0], p0[1] + k * d0[1], p3[0] - k * d3[0], p3[1] - k * d3[1],
                       p3[0], p3[1]))
    curves[-1] = curves[-1][:4] + (x2, y2)
    return curves


ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


class Geometry:
    """Figures of absolute moves, lines and cubic curves, with a fill rule."""

    def __init__(self, figures=None, rule="evenodd"):
        self.figures = figures or []  # [[("M", x, y), ("L", x, y), ("C", ...6), ("Z",)]]
        self.rule = rule

    def transformed(self, m):
        out = []
        for figure in self.figures:
            f = []
            for op in figure:
                if op[0] == "Z":
                    f.append(op)
                else:
                    pts = []
                    for i in range(1, len(op), 2):
                        pts += apply(m, op[i], op[i + 1])
                    f.append((op[0],) + tuple(pts))
            out.append(f)
        return Geometry(out, self.rule)

    def points(self):
        for figure in self.figures:
            for op in figure:
                for i in range(1, len(op), 2):
                    yield op[i], op[i + 1]

    def box(self):
        """The box of the figures (curves sampled), or None when there is no point."""
        xs, ys = [], []
        for figure in self.figures:
            x0 = y0 = None
            for op in figure:
                if op[0] == "C" and x0 is not None:
                    for i in range(1, 17):
                        t = i / 16.0
                        u = 1 - t
                        xs.append(u ** 3 * x0 + 3 * u * u * t * op[1] + 3 * u * t * t * op[3] + t ** 3 * op[5])
                        ys.append(u ** 3 * y0 + 3 * u * u * t * op[2] + 3 * u * t * t * op[4] + t ** 3 * op[6])
                if op[0] != "Z":
                    x0, y0 = op[-2], op[-1]
                    xs.append(x0)
                    ys.append(y0)
        if not xs:
            return None
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    def d(self):
        parts = []
        for figure in self.figures:
            for op in figure:
                parts.append(op[0] + " ".join("%.6g" % v for v in op[1:]))
        return " ".join(parts)


def parse_geometry(text):
    """A WPF path markup text (the SVG path grammar, with an optional F0 or F1 first) as
    Geometry; ValueError when WPF would refuse it."""
    t = text
    at = 0
    n = len(t)
    rule = "evenodd"

    def skip(comma):
        nonlocal at
        while at < n and t[at] in " \t\r\n":
            at += 1
        if comma and at < n and t[at] == ",":
            at += 1
            while at < n and t[at] in " \t\r\n":
                at += 1

    number_re = re.compile(NUMBER)

    def read_number(after_command):
        """A number; a comma may stand before it unless it follows its command letter."""
        nonlocal at
        skip(not after_command)
        m = number_re.match(t, at)
        if not m:
            raise ValueError("number expected at %d of %r" % (at, text[:60]))
        at = m.end()
        return float(m.group(0))

    def read_flag():
        nonlocal at
        skip(True)
        if at < n and t[at] in "01":
            at += 1
            return t[at - 1] == "1"
        raise ValueError("arc flag expected at %d" % at)

    def more_numbers():
        save = at
        i = at
        while i < n and t[i] in " \t\r\n":
            i += 1
        if i < n and t[i] == ",":
            i += 1
            while i < n and t[i] in " \t\r\n":
                i += 1
        return i < n and (t[i].isdigit() or t[i] in "+-.") and save <= i

    skip(False)
    if at < n and t[at] in "Ff":
        at += 1
        skip(False)
        if at < n and t[at] in "01":
            rule = "nonzero" if t[at] == "1" else "evenodd"
            at += 1
        else:
            raise ValueError("fill rule expected after F")
    figures, figure = [], None
    x = y = sx = sy = 0.0
    last_control = None
    first = True
    while True:
        skip(False)
        if at >= n:
            break
        c = t[at]
        if c.upper() not in ARGUMENTS:
            raise ValueError("unexpected %r at %d of %r" % (c, at, text[:60]))
        if first and c not in "Mm":
            raise ValueError("a geometry starts with M")
        first = False
        at += 1
        command = c
        after_command = True
        while True:
            rel = command.islower()
            up = command.upper()
            ox, oy = (x, y) if rel else (0.0, 0.0)
            if up == "Z":
                if figure is not None:
                    figure.append(("Z",))
                x, y = sx, sy
                last_control = None
                figure = None
                break
            if up == "A":
                args = [read_number(after_command), read_number(False), read_number(False)]
                large, sweep = read_flag(), read_flag()
                args += [read_number(False), read_number(False)]
                after_command = False
            else:
                args = [read_number(after_command)] + [read_number(False) for _ in range(ARGUMENTS[up] - 1)]
            after_command = False
            if figure is None and up != "M":
                figure = [("M", x, y)]
                figures.append(figure)
            if up == "M":
                x, y = ox + args[0], oy + args[1]
                sx, sy = x, y
                figure = [("M", x, y)]
                figures.append(figure)
                last_control = None
                command = "l" if rel else "L"
            elif up in ("L", "H", "V"):
                if up == "L":
                    x, y = ox + args[0], oy + args[1]
                elif up == "H":
                    x = ox + args[0]
                else:
                    y = oy + args[0]
                figure.append(("L", x, y))
                last_control = None
            elif up in ("C", "S"):
                if up == "C":
                    c1 = (ox + args[0], oy + args[1])
                    c2, end = (ox + args[2], oy + args[3]), (ox + args[4], oy + args[5])
                else:
                    c1 = (2 * x - last_control[0], 2 * y - last_control[1]) if last_control and \
                        last_control[2] == "C" else (x, y)
                    c2, end = (ox + args[0], oy + args[1]), (ox + args[2], oy + args[3])
                figure.append(("C",) + c1 + c2 + end)
                last_control = (c2[0], c2[1], "C")
                x, y = end
            elif up in ("Q", "T"):
                if up == "Q":
                    q, end = (ox + args[0], oy + args[1]), (ox + args[2], oy + args[3])
                else:
                    q = (2 * x - last_control[0], 2 * y - last_control[1]) if last_control and \
                        last_control[2] == "Q" else (x, y)
                    end = (ox + args[0], oy + args[1])
                figure.append(("C", x + 2 / 3.0 * (q[0] - x), y + 2 / 3.0 * (q[1] - y),
                               end[0] + 2 / 3.0 * (q[0] - end[0]), end[1] + 2 / 3.0 * (q[1] - end[1])) + end)
                last_control = (q[0], q[1], "Q")
                x, y = end
            elif up == "A":
                end = (ox + args[3], oy + args[4])
                for curve in arc_to_cubics(x, y, args[0], args[1], args[2], large, sweep, end[0], end[1]):
                    figure.append(("C",) + curve)
                x, y = end
                last_control = None
            if not more_numbers():
                break
    return Geometry(figures, rule)


# --- XAML: what WPF accepts -------------------------------------------------------------------

PRESENTATION = "http://schemas.microsoft.com/winfx/2006/xaml/presentation"
XAML_LANGUAGE = "http://schemas.microsoft.com/winfx/2006/xaml"

COLOURS = set("""aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet
brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan darkblue darkcyan
darkgoldenrod darkgray darkgreen darkkhaki darkmagenta darkolivegreen darkorange darkorchid darkred darksalmon
darkseagreen darkslateblue darkslategray darkturquoise darkviolet deeppink deepskyblue dimgray dodgerblue
firebrick floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray green greenyellow honeydew
hotpink indianred indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon lightblue lightcoral
lightcyan lightgoldenrodyellow lightgray lightgreen lightpink lightsalmon lightseagreen lightskyblue
lightslategray lightsteelblue lightyellow lime limegreen linen magenta maroon mediumaquamarine mediumblue
mediumorchid mediumpurple mediumseagreen mediumslateblue mediumspringgreen mediumturquoise mediumvioletred
midnightblue mintcream mistyrose moccasin navajowhite navy oldlace olive olivedrab orange orangered orchid
palegoldenrod palegreen paleturquoise palevioletred papayawhip peachpuff peru pink plum powderblue purple red
rosybrown royalblue saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue slateblue slategray
snow springgreen steelblue tan teal thistle tomato transparent turquoise violet wheat white whitesmoke yellow
yellowgreen""".split())
ENUMS = {
    "cap": {"flat", "square", "round", "triangle"},
    "join": {"miter", "bevel", "round"},
    "fillrule": {"evenodd", "nonzero"},
    "stretch": {"none", "fill", "uniform", "uniformtofill"},
    "spread": {"pad", "reflect", "repeat"},
    "mapping": {"absolute", "relativetoboundingbox"},
    "visibility": {"visible", "hidden", "collapsed"},
    "interpolation": {"srgblinearinterpolation", "scrgblinearinterpolation"},
    "stretchdirection": {"uponly", "downonly", "both"},
}


def colour(text):
    """(#rrggbb or a name, alpha 0..1) of a WPF colour, or ValueError."""
    t = text.strip()
    if t.startswith("#"):
        h = t[1:]
        if not re.match(r"^[0-9A-Fa-f]+$", h) or len(h) not in (3, 4, 6, 8):
            raise ValueError(text)
        if len(h) in (3, 4):
            h = "".join(c * 2 for c in h)
        if len(h) == 6:
            h = "ff" + h
        return "#" + h[2:], int(h[:2], 16) / 255.0
    if t.lower().startswith("sc#"):
        v = numbers(t[3:])
        if len(v) == 3:
            v = [1.0] + v
        if len(v) != 4:
            raise ValueError(text)

        def gamma(c):
            c = max(0.0, min(1.0, c))
            return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055

        return "#%02x%02x%02x" % tuple(int(round(gamma(c) * 255)) for c in v[1:]), max(0.0, min(1.0, v[0]))
    if t.lower() in COLOURS:
        return ("black", 0.0) if t.lower() == "transparent" else (t.lower(), 1.0)
    raise ValueError(text)


def check_value(kind, text):
    """ValueError when WPF's converter for the kind refuses the text."""
    if kind == "number":
        number(text)
    elif kind == "length":  # a FrameworkElement length: a number, Auto, or a number with a unit
        if text.strip().lower() != "auto":
            m = re.match(r"^\s*(" + NUMBER + r")\s*(px|in|cm|pt)?\s*$", text, re.I)
            if not m:
                raise ValueError(text)
    elif kind == "point":
        numbers(text, 2)
    elif kind == "rect":
        if text.strip() != "Empty":
            numbers(text, 4)
    elif kind == "matrix":
        if text.strip() != "Identity":
            numbers(text, 6)
    elif kind == "points":
        if len(numbers(text)) % 2:
            raise ValueError(text)
    elif kind == "numbers":
        numbers(text)
    elif kind == "geometry":
        parse_geometry(text)
    elif kind in ("brush", "colour"):
        colour(text)
    elif kind in ENUMS:
        if text.strip().lower() not in ENUMS[kind]:
            raise ValueError(text)
    elif kind == "name":
        if not re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", text):
            raise ValueError(text)


ELEMENT = {"x:Name": "name", "Name": "name", "Width": "length", "Height": "length", "Opacity": "number",
           "Visibility": "visibility", "RenderTransform": "matrix", "RenderTransformOrigin": "point",
           "Clip": "geometry", "Canvas.Left": "length", "Canvas.Top": "length"}
SHAPE = dict(ELEMENT, **{
    "Fill": "brush", "Stroke": "brush", "StrokeThickness": "length", "StrokeStartLineCap": "cap",
    "StrokeEndLineCap": "cap", "StrokeDashCap": "cap", "StrokeLineJoin": "join", "StrokeMiterLimit": "number",
    "StrokeDashArray": "numbers", "StrokeDashOffset": "number"})
GEOMETRY = {"Transform": "matrix"}
BRUSH = {"Opacity": "number", "Transform": "matrix", "RelativeTransform": "matrix", "x:Key": None,
         "x:Name": "name"}
GRADIENT = dict(BRUSH, MappingMode="mapping", SpreadMethod="spread", ColorInterpolationMode="interpolation")
CENTRE = {"CenterX": "number", "CenterY": "number"}
# Elements a WPF reader accepts in the generation's Canvas files, with their properties and
# the converter each property's text goes through.
WPF = {
    "Viewbox": {"xmlns": None, "xmlns:x": None, "Stretch": "stretch", "StretchDirection": "stretchdirection",
                "Width": "length", "Height": "length", "x:Name": "name", "x:Key": None},
    "Canvas": dict(ELEMENT, Background="brush"),
    "Path": dict(SHAPE, Data="geometry"),
    "Line": dict(SHAPE, X1="number", Y1="number", X2="number", Y2="number"),
    "Polyline": dict(SHAPE, Points="points", FillRule="fillrule"),
    "Polygon": dict(SHAPE, Points="points", FillRule="fillrule"),
    "Rectangle": dict(SHAPE, RadiusX="number", RadiusY="number"),
    "Ellipse": dict(SHAPE),
    "MatrixTransform": {"Matrix": "matrix"},
    "TranslateTransform": {"X": "number", "Y": "number"},
    "ScaleTransform": dict(CENTRE, ScaleX="number", ScaleY="number"),
    "RotateTransform": dict(CENTRE, Angle="number"),
    "SkewTransform": dict(CENTRE, AngleX="number", AngleY="number"),
    "TransformGroup": {},
    "SolidColorBrush": dict(BRUSH, Color="colour"),
    "LinearGradientBrush": dict(GRADIENT, StartPoint="point", EndPoint="point"),
    "RadialGradientBrush": dict(GRADIENT, Center="point", GradientOrigin="point", RadiusX="number",
                                RadiusY="number"),
    "GradientStop": {"Color": "colour", "Offset": "number"},
    "GradientStopCollection": {},
    "PathGeometry": dict(GEOMETRY, Figures="geometry", FillRule="fillrule"),
    "GeometryGroup": dict(GEOMETRY, FillRule="fillrule"),
    "RectangleGeometry": dict(GEOMETRY, Rect="rect", RadiusX="number", RadiusY="number"),
    "EllipseGeometry": dict(GEOMETRY, Center="point", RadiusX="number", RadiusY="number"),
    "LineGeometry": dict(GEOMETRY, StartPoint="point", EndPoint="point"),
}
SHAPES = {"Path", "Line", "Polyline", "Polygon", "Rectangle", "Ellipse"}
UI = SHAPES | {"Canvas"}
TRANSFORMS = {"MatrixTransform", "TranslateTransform", "ScaleTransform", "RotateTransform", "SkewTransform",
              "TransformGroup"}
BRUSHES = {"SolidColorBrush", "LinearGradientBrush", "RadialGradientBrush"}
GEOMETRIES = {"PathGeometry", "GeometryGroup", "RectangleGeometry", "EllipseGeometry", "LineGeometry"}
# Property elements: the kind of object each holds, and the owners it may be written with.
BASES = {"Canvas": {"Canvas", "Panel", "FrameworkElement", "UIElement"}}
for _shape in SHAPES:
    BASES[_shape] = {_shape, "Shape", "FrameworkElement", "UIElement"}
for _brush in ("LinearGradientBrush", "RadialGradientBrush"):
    BASES[_brush] = {_brush, "GradientBrush", "Brush"}
BASES["SolidColorBrush"] = {"SolidColorBrush", "Brush"}
for _geometry in GEOMETRIES:
    BASES[_geometry] = {_geometry, "Geometry"}
PROPERTY = {"RenderTransform": TRANSFORMS, "Clip": GEOMETRIES, "Fill": BRUSHES, "Stroke": BRUSHES,
            "Background": BRUSHES, "Data": GEOMETRIES, "Transform": TRANSFORMS, "RelativeTransform": TRANSFORMS,
            "GradientStops": {"GradientStop", "GradientStopCollection"}, "Children": TRANSFORMS | GEOMETRIES}
PROPERTY_OF = {"RenderTransform": UI, "Clip": UI, "Fill": SHAPES, "Stroke": SHAPES, "Background": {"Canvas"},
               "Data": {"Path"}, "Transform": BRUSHES | GEOMETRIES, "RelativeTransform": BRUSHES,
               "GradientStops": {"LinearGradientBrush", "RadialGradientBrush"},
               "Children": {"TransformGroup", "GeometryGroup"}}
# What an element may hold as its content.
CONTENT = {"Viewbox": UI, "Canvas": UI, "TransformGroup": TRANSFORMS, "GeometryGroup": GEOMETRIES,
           "LinearGradientBrush": {"GradientStop"}, "RadialGradientBrush": {"GradientStop"},
           "GradientStopCollection": {"GradientStop"}}


def local(tag):
    if tag.startswith("{" + PRESENTATION + "}"):
        return tag[len(PRESENTATION) + 2:]
    if tag.startswith("{" + XAML_LANGUAGE + "}"):
        return "x:" + tag[len(XAML_LANGUAGE) + 2:]
    return tag


def xaml_faults(root):
    """What a WPF reader would refuse in the tree, as short texts."""
    faults = []
    names = set()

    def visit(e):
        tag = local(e.tag)
        if tag not in WPF:
            faults.append("element " + tag)
            return
        allowed = WPF[tag]
        given = set()
        for key, value in e.attrib.items():
            name = local(key)
            given.add(name)
            if name not in allowed:
                faults.append("%s on %s" % (name, tag))
                continue
            try:
                check_value(allowed[name], value)
            except ValueError:
                faults.append("%s=\"%s\" on %s" % (name, value[:40], tag))
            if name in ("x:Name", "Name"):
                if value in names:
                    faults.append("repeated name " + value)
                names.add(value)
        content = [k for k in e if "." not in local(k.tag)]
        if tag == "Viewbox" and len(content) != 1:
            faults.append("Viewbox holds %d elements" % len(content))
        for k in e:
            kt = local(k.tag)
            if "." not in kt:
                if kt not in CONTENT.get(tag, set()):
                    faults.append("element %s in %s" % (kt, tag))
                else:
                    visit(k)
                continue
            # A property element: Owner.Property, the owner this element's type or a base of it.
            owner, prop = kt.split(".", 1)
            if prop not in PROPERTY or owner not in BASES.get(tag, {tag}) or tag not in PROPERTY_OF[prop]:
                faults.append("element %s in %s" % (kt, tag))
                continue
            if prop in given:
                faults.append("%s set twice on %s" % (prop, tag))
            given.add(prop)
            if k.attrib:
                faults.append("attributes on %s" % kt)
            kids = list(k)
            if prop not in ("GradientStops", "Children") and len(kids) > 1:
                faults.append("%s holds %d objects" % (kt, len(kids)))
            for kk in kids:
                if local(kk.tag) not in PROPERTY[prop]:
                    faults.append("element %s in %s" % (local(kk.tag), kt))
                else:
                    visit(kk)

    if root.tag != "{%s}Viewbox" % PRESENTATION:
        faults.append("root %s" % root.tag)
    visit(root)
    return faults


# --- XAML read back as SVG ------------------------------------------------------------------------


def attr(e, name, default=None):
    for key, value in e.attrib.items():
        if local(key) == name:
            return value
    return default


def attr_number(e, name, default):
    v = attr(e, name)
    if v is None:
        return default
    try:
        m = re.match(r"^\s*(" + NUMBER + r")", v)
        return float(m.group(1)) if m else default
    except ValueError:
        return default


def property_element(e, prop):
    """The object a property element of e holds (Owner.Prop), or None."""
    for k in e:
        t = local(k.tag)
        if "." in t and t.split(".", 1)[1] == prop:
            kids = list(k)
            return kids[0] if kids else None
    return None


def transform_of(node):
    """A transform object (element) as a matrix."""
    tag = local(node.tag)
    if tag == "MatrixTransform":
        return matrix_value(attr(node, "Matrix", "Identity"))
    if tag == "TranslateTransform":
        return translation(attr_number(node, "X", 0), attr_number(node, "Y", 0))
    cx, cy = attr_number(node, "CenterX", 0), attr_number(node, "CenterY", 0)
    if tag == "ScaleTransform":
        m = (attr_number(node, "ScaleX", 1), 0.0, 0.0, attr_number(node, "ScaleY", 1), 0.0, 0.0)
    elif tag == "RotateTransform":
        a = math.radians(attr_number(node, "Angle", 0))
        m = (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0.0, 0.0)
    elif tag == "SkewTransform":
        m = (1.0, math.tan(math.radians(attr_number(node, "AngleY", 0))),
             math.tan(math.radians(attr_number(node, "AngleX", 0))), 1.0, 0.0, 0.0)
    elif tag == "TransformGroup":
        m = IDENTITY
        kids = [k for k in node if "." not in local(k.tag)]
        for k in node:
            if local(k.tag).endswith(".Children"):
                kids += list(k)
        for k in kids:
            m = multiply(transform_of(k), m)  # the first child applies first
        return m
    else:
        return IDENTITY
    return multiply(translation(cx, cy), multiply(m, translation(-cx, -cy)))


def matrix_value(text):
    if text is None or text.strip() == "Identity":
        return IDENTITY
    try:
        return tuple(numbers(text, 6))
    except ValueError:
        return IDENTITY


def transform_property(e, prop):
    """The matrix of a transform property given as an attribute or a property element."""
    node = property_element(e, prop)
    if node is not None:
        return transform_of(node)
    return matrix_value(attr(e, prop))


def geometry_of(node):
    """A geometry object (element) as Geometry, its Transform applied."""
    tag = local(node.tag)
    if tag == "PathGeometry":
        try:
            g = parse_geometry(attr(node, "Figures", ""))
        except ValueError:
            g = Geometry()
        g.rule = "nonzero" if (attr(node, "FillRule", "EvenOdd").strip().lower() == "nonzero") else "evenodd"
    elif tag == "GeometryGroup":
        g = Geometry(rule="nonzero" if (attr(node, "FillRule", "EvenOdd").strip().lower() == "nonzero")
                     else "evenodd")
        kids = [k for k in node if "." not in local(k.tag)]
        for k in node:
            if local(k.tag).endswith(".Children"):
                kids += list(k)
        for k in kids:
            g.figures += geometry_of(k).figures
    elif tag == "RectangleGeometry":
        try:
            x, y, w, h = numbers(attr(node, "Rect", "0 0 0 0"), 4)
        except ValueError:
            x = y = w = h = 0
        g = rounded_rectangle(x, y, w, h, attr_number(node, "RadiusX", 0), attr_number(node, "RadiusY", 0))
    elif tag == "EllipseGeometry":
        try:
            cx, cy = numbers(attr(node, "Center", "0 0"), 2)
        except ValueError:
            cx = cy = 0
        g = ellipse(cx, cy, attr_number(node, "RadiusX", 0), attr_number(node, "RadiusY", 0))
    elif tag == "LineGeometry":
        try:
            x1, y1 = numbers(attr(node, "StartPoint", "0 0"), 2)
            x2, y2 = numbers(attr(node, "EndPoint", "0 0"), 2)
        except ValueError:
            x1 = y1 = x2 = y2 = 0
        g = Geometry([[("M", x1, y1), ("L", x2, y2)]])
    else:
        return Geometry()
    m = transform_property(node, "Transform")
    return g.transformed(m) if m != IDENTITY else g


def geometry_property(e, prop):
    node = property_element(e, prop)
    if node is not None:
        return geometry_of(node)
    text = attr(e, prop)
    if text is None:
        return None
    try:
        return parse_geometry(text)
    except ValueError:
        return Geometry()


def rounded_rectangle(x, y, w, h, rx, ry):
    if w <= 0 or h <= 0:
        return Geometry()
    rx, ry = min(abs(rx), w / 2), min(abs(ry), h / 2)
    if rx <= 0 or ry <= 0:
        return Geometry([[("M", x, y), ("L", x + w, y), ("L", x + w, y + h), ("L", x, y + h), ("Z",)]])
    text = "M%r %r H%r A%r %r 0 0 1 %r %r V%r A%r %r 0 0 1 %r %r H%r A%r %r 0 0 1 %r %r V%r A%r %r 0 0 1 %r %rZ" % (
        x + rx, y, x + w - rx, rx, ry, x + w, y + ry, y + h - ry, rx, ry, x + w - rx, y + h, x + rx, rx, ry, x,
        y + h - ry, y + ry, rx, ry, x + rx, y)
    return parse_geometry(text)


def ellipse(cx, cy, rx, ry):
    if rx <= 0 or ry <= 0:
        return Geometry()
    return parse_geometry("M%r %r A%r %r 0 0 1 %r %r A%r %r 0 0 1 %r %rZ" % (
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


class Reader:
    """Turns a Canvas XAML tree into SVG text as WPF would draw it."""

    def __init__(self):
        self.defs = []

    def paint(self, e, prop, box):
        """(SVG paint, opacity) of a brush property, or None."""
        node = property_element(e, prop)
        if node is None:
            text = attr(e, prop)
            if text is None:
                return None
            try:
                c, a = colour(text)
            except ValueError:
                return None
            return c, a
        tag = local(node.tag)
        opacity = attr_number(node, "Opacity", 1)
        if tag == "SolidColorBrush":
            try:
                c, a = colour(attr(node, "Color", "#00000000"))
            except ValueError:
                return None
            return c, a * opacity
        if tag not in ("LinearGradientBrush", "RadialGradientBrush"):
            return None
        stops = [k for k in node if local(k.tag) == "GradientStop"]
        for k in node:
            if local(k.tag).endswith(".GradientStops"):
                holder = list(k)
                for s in holder:
                    if local(s.tag) == "GradientStop":
                        stops.append(s)
                    elif local(s.tag) == "GradientStopCollection":
                        stops += [x for x in s if local(x.tag) == "GradientStop"]
        absolute = attr(node, "MappingMode", "RelativeToBoundingBox").strip().lower() == "absolute"
        if box is None or box[2] <= 0 or box[3] <= 0:
            return None
        to_box = (box[2], 0.0, 0.0, box[3], box[0], box[1])
        relative = transform_property(node, "RelativeTransform")
        outer = transform_property(node, "Transform")
        if absolute:
            back = invert(to_box)
            g = multiply(outer, multiply(to_box, multiply(relative, back)))
        else:
            g = multiply(outer, multiply(to_box, relative))
        gid = "b%d" % len(self.defs)
        stop_text = ""
        for s in sorted(stops, key=lambda s: attr_number(s, "Offset", 0)):
            try:
                c, a = colour(attr(s, "Color", "#00000000"))
            except ValueError:
                c, a = "black", 0.0
            stop_text += '<stop offset="%.6g" stop-color="%s" stop-opacity="%.6g"/>' % (
                attr_number(s, "Offset", 0), c, a * opacity)
        spread_method = attr(node, "SpreadMethod", "Pad").strip().lower()
        if tag == "LinearGradientBrush":
            try:
                x1, y1 = numbers(attr(node, "StartPoint", "0 0"), 2)
                x2, y2 = numbers(attr(node, "EndPoint", "1 1"), 2)
            except ValueError:
                return None
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%r" y1="%r" x2="%r" '
                             'y2="%r" spreadMethod="%s" gradientTransform="%s">%s</linearGradient>'
                             % (gid, x1, y1, x2, y2, spread_method, matrix_text(g), stop_text))
        else:
            try:
                cx, cy = numbers(attr(node, "Center", "0.5 0.5"), 2)
                fx, fy = numbers(attr(node, "GradientOrigin", "0.5 0.5"), 2)
            except ValueError:
                return None
            rx, ry = attr_number(node, "RadiusX", 0.5), attr_number(node, "RadiusY", 0.5)
            if rx <= 0 or ry <= 0:
                return None
            g = multiply(g, multiply(translation(cx, cy), multiply((1.0, 0.0, 0.0, ry / rx, 0.0, 0.0),
                                                                    translation(-cx, -cy))))
            fy = cy + (fy - cy) * rx / ry
            self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%r" cy="%r" r="%r" '
                             'fx="%r" fy="%r" spreadMethod="%s" gradientTransform="%s">%s</radialGradient>'
                             % (gid, cx, cy, rx, fx, fy, spread_method, matrix_text(g), stop_text))
        return "url(#%s)" % gid, 1.0

    def shape(self, e, tag):
        """(SVG element text, render size) of a shape, in its own coordinates."""
        thickness = abs(attr_number(e, "StrokeThickness", 1))
        stroked = attr(e, "Stroke") is not None or property_element(e, "Stroke") is not None
        pen = thickness if stroked and thickness > 0 else 0.0
        width, height = attr_number(e, "Width", 0), attr_number(e, "Height", 0)
        if tag in ("Rectangle", "Ellipse"):
            w, h = max(0.0, width - pen), max(0.0, height - pen)
            if tag == "Rectangle":
                rx, ry = attr_number(e, "RadiusX", 0), attr_number(e, "RadiusY", 0)
                geometry = rounded_rectangle(pen / 2, pen / 2, w, h, rx, ry)
            else:
                geometry = ellipse(width / 2, height / 2, w / 2, h / 2)
            rule = "nonzero"
            size = (width, height)
        else:
            if tag == "Path":
                geometry = geometry_property(e, "Data") or Geometry()
            elif tag == "Line":
                geometry = Geometry([[("M", attr_number(e, "X1", 0), attr_number(e, "Y1", 0)),
                                      ("L", attr_number(e, "X2", 0), attr_number(e, "Y2", 0))]])
            else:
                try:
                    values = numbers(attr(e, "Points", ""))
                except ValueError:
                    values = []
                figure = [("M" if i == 0 else "L", values[i], values[i + 1]) for i in range(0, len(values) - 1, 2)]
                if tag == "Polygon" and figure:
                    figure.append(("Z",))
                geometry = Geometry([figure] if figure else [])
                geometry.rule = "nonzero" if attr(e, "FillRule", "EvenOdd").strip().lower() == "nonzero" \
                    else "evenodd"
            rule = geometry.rule
            b = geometry.box()
            size = (max(0.0, b[0] + b[2] + pen / 2), max(0.0, b[1] + b[3] + pen / 2)) if b else (0.0, 0.0)
        box = geometry.box()
        out = '<path d="%s" fill-rule="%s"' % (geometry.d(), rule)
        fill = self.paint(e, "Fill", box)
        out += ' fill="%s" fill-opacity="%.6g"' % fill if fill else ' fill="none"'
        stroke = self.paint(e, "Stroke", box) if pen > 0 else None
        if stroke:
            dashes = attr(e, "StrokeDashArray")
            try:
                dash_values = [abs(v) * thickness for v in numbers(dashes)] if dashes else []
            except ValueError:
                dash_values = []
            caps = {"flat": "butt", "square": "square", "round": "round", "triangle": "round"}
            cap = attr(e, "StrokeDashCap" if dash_values else "StrokeStartLineCap", "Flat").strip().lower()
            join = attr(e, "StrokeLineJoin", "Miter").strip().lower()
            out += ' stroke="%s" stroke-opacity="%.6g" stroke-width="%.6g" stroke-linecap="%s" ' \
                   'stroke-linejoin="%s" stroke-miterlimit="%.6g"' % (
                       stroke[0], stroke[1], thickness, caps.get(cap, "butt"),
                       join if join in ("miter", "bevel", "round") else "miter",
                       max(1.0, attr_number(e, "StrokeMiterLimit", 10)))
            if dash_values and sum(dash_values) > 0:
                out += ' stroke-dasharray="%s" stroke-dashoffset="%.6g"' % (
                    " ".join("%.6g" % v for v in dash_values), attr_number(e, "StrokeDashOffset", 0) * thickness)
        return out + "/>", size

    def element(self, e):
        tag = local(e.tag)
        if tag not in UI:
            return ""
        if attr(e, "Visibility", "Visible").strip().lower() in ("hidden", "collapsed"):
            return ""
        if tag == "Canvas":
            size = (attr_number(e, "Width", 0), attr_number(e, "Height", 0))
            body = ""
            background = self.paint(e, "Background", (0, 0, size[0], size[1]))
            if background and size[0] > 0 and size[1] > 0:
                body += '<rect width="%r" height="%r" fill="%s" fill-opacity="%.6g"/>' % (
                    size[0], size[1], background[0], background[1])
            body += "".join(self.element(k) for k in e)
        else:
            body, size = self.shape(e, tag)
        return self.placed(e, body, size)

    def placed(self, e, body, size):
        """The body as its parent Canvas places it: offset, render transform about its origin,
        clip and opacity."""
        try:
            ox, oy = numbers(attr(e, "RenderTransformOrigin", "0 0"), 2)
        except ValueError:
            ox, oy = 0.0, 0.0
        render = transform_property(e, "RenderTransform")
        ox, oy = ox * size[0], oy * size[1]
        m = multiply(translation(attr_number(e, "Canvas.Left", 0), attr_number(e, "Canvas.Top", 0)),
                     multiply(translation(ox, oy), multiply(render, translation(-ox, -oy))))
        out = '<g transform="%s"' % matrix_text(m)
        opacity = attr_number(e, "Opacity", 1)
        if opacity != 1:
            out += ' opacity="%.6g"' % max(0.0, min(1.0, opacity))
        clip = geometry_property(e, "Clip")
        if clip is not None:
            cid = "c%d" % len(self.defs)
            self.defs.append('<clipPath id="%s"><path d="%s" clip-rule="%s"/></clipPath>' % (cid, clip.d(), clip.rule))
            out += ' clip-path="url(#%s)"' % cid
        return out + ">" + body + "</g>"

    def svg(self, root):
        child = [k for k in root if "." not in local(k.tag)]
        if local(root.tag) != "Viewbox" or len(child) != 1:
            return None
        canvas = child[0]
        width, height = attr_number(canvas, "Width", 0), attr_number(canvas, "Height", 0)
        if width <= 0 or height <= 0:
            return None
        stretch = attr(root, "Stretch", "Uniform").strip().lower()
        aspect = {"fill": "none", "uniformtofill": "xMidYMid slice"}.get(stretch, "xMidYMid meet")
        # The Viewbox's child is not in a Canvas: its own Canvas.Left and Canvas.Top do not count.
        body = self.element(canvas) if local(canvas.tag) != "Canvas" else self.placed(
            dict_free(canvas), "".join(self.element(k) for k in canvas),
            (width, height))
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%r" height="%r" viewBox="0 0 %r %r" '
                'preserveAspectRatio="%s"><defs>%s</defs>%s</svg>'
                % (width, height, width, height, aspect, "".join(self.defs), body)).encode()


def dict_free(canvas):
    """The canvas without its Canvas.Left and Canvas.Top."""
    copy = ET.Element(canvas.tag, {k: v for k, v in canvas.attrib.items()
                                   if local(k) not in ("Canvas.Left", "Canvas.Top")})
    copy.extend(list(canvas))
    return copy


def read_xaml(path):
    """(faults, SVG text or None) of a XAML file."""
    try:
        with open(path, "rb") as f:
            root = ET.fromstring(f.read())
    except (OSError, ET.ParseError) as e:
        return ["not well-formed: %s" % e], None
    faults = xaml_faults(root)
    try:
        svg = Reader().svg(root)
    except (ValueError, TypeError, ZeroDivisionError, IndexError):
        svg = None
    return faults, svg


# --- one icon ------------------------------------------------------------------------------------


def check(out, name, source):
    with open(source, "rb") as f:
        data = f.read()
    drawn = {size: rsvg(data, size) for size in SIZES}
    result = {"name": name, "file": source, "features": features(data.decode("utf-8", "replace"))}
    png = output_file(out, "png", name, "@%dpx.png" % PNG_SIZE)
    result["png"] = off_share(drawn[PNG_SIZE], on_white(png)) if png else 1.0
    result["png_missing"] = png is None
    svg = output_file(out, "svg", name, ".svg")
    if svg:
        with open(svg, "rb") as f:
            result["svg"] = svg_share(drawn, f.read())
    else:
        result["svg"] = 1.0
    result["svg_missing"] = svg is None
    xaml = output_file(out, "xaml", name, ".xaml")
    if xaml:
        faults, back = read_xaml(xaml)
        result["xaml_faults"] = sorted(set(faults))
        result["xaml_back"] = svg_share(drawn, back)
    else:
        result["xaml_faults"] = ["no file"]
        result["xaml_back"] = 1.0
    return result


def fault_kind(fault):
    """A fault without its values, to count files by kind."""
    fault = re.sub(r'="[^"]*"', '=...', fault)
    return re.sub(r"^repeated name .*", "repeated name", fault)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--program", help="an emblemist program to check in place of the build's")
    parser.add_argument("--icons", default="/tmp/emblemist-icons")
    parser.add_argument("--per-package", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--work", help="the folder for the library, the collection and the outputs "
                                       "(kept; a temporary folder removed at the end by default)")
    parser.add_argument("--list", action="store_true")
    o = parser.parse_args()
    program = o.program or os.path.join(o.build, "bin", "emblemist")
    if not os.access(program, os.X_OK):
        sys.exit("missing %s: build the emblemist target first" % program)
    program = os.path.abspath(program)
    if not shutil.which("rsvg-convert"):
        sys.exit("missing rsvg-convert (Debian's librsvg2-bin)")
    try:
        icons, versions = gather(o)
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit("cannot fetch the icon packages into %s (npm pack): %s" % (o.icons, e))
    work = os.path.abspath(o.work) if o.work else tempfile.mkdtemp(prefix="emblemist-outputs-")
    try:
        status, errors, seconds = generate(program, work, icons, o.jobs)
        out = os.path.join(work, "out")
        names = [item_name(i, path) for i, (_, _, path) in enumerate(icons)]
        with concurrent.futures.ProcessPoolExecutor(o.jobs) as pool:
            results = list(pool.map(check, [out] * len(icons), names, [p for _, _, p in icons], chunksize=4))
    finally:
        if not o.work:
            shutil.rmtree(work, ignore_errors=True)
    for r, (package, kind, _) in zip(results, icons):
        r["package"], r["kind"] = package, kind
        r["png_ok"] = r["png"] <= SHARE
        r["svg_ok"] = r["svg"] <= SHARE
        r["xaml_checked"] = not r["xaml_faults"]
        r["xaml_back_ok"] = r["xaml_back"] <= SHARE
        r["xaml_ok"] = r["xaml_checked"] and r["xaml_back_ok"]
    n = len(results)
    kinds = {}
    for _, _, kind in PACKAGES:
        kinds.setdefault(kind, 0)
    for _, kind, _ in icons:
        kinds[kind] = kinds.get(kind, 0) + 1
    print("packages: " + ", ".join(versions))
    print("icons: %d (%d evenly spread over each package; %s)" % (
        n, o.per_package, ", ".join("%s %d" % kv for kv in kinds.items())))
    lines = [l for l in errors.splitlines() if l.strip()]
    print("run: status %d in %.1f s, %d lines on standard error%s" % (
        status, seconds, len(lines), (": " + lines[0]) if lines else ""))
    png_ok = [r for r in results if r["png_ok"]]
    print("PNG: %d of %d draw like their source (%d px)" % (len(png_ok), n, PNG_SIZE))
    print("SVG: %d of %d draw like their source (%s px)" % (
        sum(r["svg_ok"] for r in results), n, " and ".join(map(str, SIZES))))
    print("XAML: %d of %d draw like their source (pass the checks and, read back, draw alike at %s px)" % (
        sum(r["xaml_ok"] for r in results), n, " and ".join(map(str, SIZES))))
    exceptions = [r for r in png_ok if not r["svg_ok"]]
    print("SVG draws like source wherever PNG does: %s (%d exceptions)" % ("no" if exceptions else "yes",
                                                                          len(exceptions)))
    counts = {}
    for r in results:
        for kind in sorted({fault_kind(f) for f in r["xaml_faults"]}):
            counts[kind] = counts.get(kind, 0) + 1
    print("XAML passes the checks: %d of %d%s" % (
        sum(r["xaml_checked"] for r in results), n,
        "; files with " + ", ".join("%s: %d" % kv for kv in sorted(counts.items(), key=lambda kv: -kv[1]))
        if counts else ""))
    print("XAML read back draws like its source: %d of %d; where PNG does: %d of %d" % (
        sum(r["xaml_back_ok"] for r in results), n, sum(r["xaml_ok"] for r in png_ok), len(png_ok)))
    if o.list:
        print("per package (PNG, SVG, XAML drawn like the source):")
        for package, _, _ in PACKAGES:
            rs = [r for r in results if r["package"] == package]
            print("  %s: %d, %d, %d of %d" % (package, sum(r["png_ok"] for r in rs), sum(r["svg_ok"] for r in rs),
                                             sum(r["xaml_ok"] for r in rs), len(rs)))

        def show(r, share):
            return "  %s (%s; %.1f%% off)%s" % (r["file"], r["name"], 100 * r[share],
                                              " [" + ", ".join(r["features"]) + "]" if r["features"] else "")

        for output, failed in (("PNG", lambda r: not r["png_ok"]), ("SVG", lambda r: not r["svg_ok"]),
                               ("XAML", lambda r: not r["xaml_ok"])):
            held = {}
            for r in results:
                if failed(r):
                    for f in r["features"] or ["nothing of these"]:
                        held[f] = held.get(f, 0) + 1
            print("%s unlike its source, by what the source holds: %s" % (
                output, ", ".join("%s %d" % kv for kv in sorted(held.items(), key=lambda kv: -kv[1])) or "none"))
        print("PNG unlike its source:")
        for r in results:
            if not r["png_ok"]:
                print(show(r, "png") + (" no file" if r["png_missing"] else ""))
        print("SVG unlike its source where PNG draws like it:")
        for r in exceptions:
            print(show(r, "svg") + (" no file" if r["svg_missing"] else ""))
        print("SVG unlike its source where PNG is too:")
        for r in results:
            if not r["svg_ok"] and not r["png_ok"]:
                print(show(r, "svg"))
        print("XAML failing the checks:")
        for r in results:
            if r["xaml_faults"]:
                print("  %s (%s): %s" % (r["file"], r["name"], "; ".join(r["xaml_faults"])))
        print("XAML read back unlike its source:")
        for r in results:
            if not r["xaml_back_ok"]:
                print(show(r, "xaml_back") + ("" if r["png_ok"] else " (PNG too)"))


if __name__ == "__main__":
    main()
