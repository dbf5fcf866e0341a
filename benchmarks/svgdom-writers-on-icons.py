#!/usr/bin/python3
"""Checks the SVG document layer's writers (vxsvgdom) on real icons.

    benchmarks/svgdom-writers-on-icons.py [--build build | --tool vxsvgdom] [--icons /tmp/emblemist-icons]
        [--per-package 150] [--writers svg,old,vd,xaml] [--jobs 4] [--list]

Takes the same number of icons from each of four icon packages of the npm
registry (fetched with `npm pack` into the icons folder when they are not
there yet; nothing is written into the repository), evenly spread over each
package's sorted list of SVG files, and writes every icon with vxsvgdom:

- minified SVG (`svg --minify`): drawn by librsvg (rsvg-convert) at 48 and
  256 px beside the source; an icon draws like its source when, at both
  sizes, composited on white, at most 0.5% of the pixels differ by more than
  32 in some channel. Also the mean size against the source's.
- older SVG (`old`, as written and minified): drawn and compared the same
  way; an icon counts when both texts draw like it.
- VectorDrawable (`vd`): turned back into SVG here (groups as transforms,
  paths with their paint) and drawn and compared the same way.
- XAML Canvas (`xaml`, as written and minified): no paint on any Canvas, no
  currentColor brush, every x:Name a valid XAML name (letters, digits and
  underscores, not starting with a digit) and unique, and only the element
  and property names of the table below.

Needs rsvg-convert, npm (only when the icons are missing) and Debian's
python3-pil (this script runs under /usr/bin/python3 for it). Prints one
line per writer and, with --list, the icons that fail.
"""

import argparse
import concurrent.futures
import io
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

from PIL import Image

from icon_drawings import fetch, off_share

PACKAGES = [
    # npm name, folders inside the package that hold the icons
    ("lucide-static", ["icons"]),
    ("@tabler/icons", ["icons/outline", "icons/filled"]),
    ("bootstrap-icons", ["icons"]),
    ("heroicons", ["24/outline", "24/solid", "20/solid", "16/solid"]),
]

SIZES = (48, 256)
SHARE = 0.005

# Elements a WPF reader accepts in these fragments, with their properties.
SHAPE = {"x:Name", "Fill", "Stroke", "StrokeThickness", "StrokeStartLineCap", "StrokeEndLineCap",
         "StrokeLineJoin", "StrokeMiterLimit", "StrokeDashArray", "StrokeDashOffset", "StrokeDashCap",
         "Opacity", "Visibility", "RenderTransform", "Canvas.Left", "Canvas.Top"}
WPF = {
    "Canvas": {"x:Name", "Width", "Height", "Opacity", "Visibility", "RenderTransform", "Canvas.Left",
               "Canvas.Top"},
    "Canvas.Resources": set(),
    "Path": SHAPE | {"Data"},
    "Ellipse": SHAPE | {"Width", "Height"},
    "Rectangle": SHAPE | {"Width", "Height", "RadiusX", "RadiusY"},
    "Line": SHAPE | {"X1", "Y1", "X2", "Y2"},
    "Polygon": SHAPE | {"Points", "FillRule"},
    "Polyline": SHAPE | {"Points", "FillRule"},
    "LinearGradientBrush": {"x:Key", "x:Name", "StartPoint", "EndPoint", "MappingMode", "SpreadMethod",
                            "Opacity", "Transform"},
    "RadialGradientBrush": {"x:Key", "x:Name", "Center", "GradientOrigin", "RadiusX", "RadiusY",
                            "MappingMode", "SpreadMethod", "Opacity", "Transform"},
    "GradientStop": {"Offset", "Color"},
    "PathGeometry": {"x:Key", "Figures", "FillRule"},
    "VisualBrush": {"x:Key", "x:Name", "Opacity"},
    "VisualBrush.Visual": set(),
    "TextBlock": {"x:Name", "Opacity", "Visibility", "Foreground"},
    "Run": {"Text", "Foreground"},
    "Image": {"x:Name", "Source", "Canvas.Left", "Canvas.Top", "Width", "Height", "Opacity", "Visibility"},
}
PAINT = {"Fill", "Stroke", "StrokeThickness", "StrokeStartLineCap", "StrokeEndLineCap", "StrokeLineJoin",
         "StrokeMiterLimit", "StrokeDashArray", "FillRule", "Fill.(SolidColorBrush.Opacity)",
         "Stroke.(SolidColorBrush.Opacity)"}
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def sample(folder, subfolders, count):
    files = []
    for sub in subfolders:
        base = os.path.join(folder, "package", sub)
        files += [os.path.join(base, f) for f in os.listdir(base) if f.endswith(".svg")]
    files.sort()
    return [files[i * len(files) // count] for i in range(count)]


def run(args, data=None):
    r = subprocess.run(args, input=data, capture_output=True)
    return r.stdout if r.returncode == 0 else None


def rsvg(svg, size):
    png = run(["rsvg-convert", "-w", str(size), "-h", str(size), "-b", "white"], svg)
    if not png:
        return None
    return Image.open(io.BytesIO(png)).convert("RGB")


def same_drawing(source, b):
    """True when the SVG text draws like the source (drawings by size) at every size."""
    return all(off_share(source[size], rsvg(b, size)) <= SHARE for size in SIZES)


# --- VectorDrawable back to SVG -------------------------------------------------------------

A = "{http://schemas.android.com/apk/res/android}"


def vd_colour(text):
    """(#rrggbb, alpha) of an Android colour, or None."""
    t = (text or "").strip()
    if not t.startswith("#"):
        return None
    h = t[1:]
    if len(h) in (3, 4):
        h = "".join(c * 2 for c in h)
    if len(h) == 6:
        h = "ff" + h
    if len(h) != 8:
        return None
    return "#" + h[2:], int(h[:2], 16) / 255.0


def vd_gradient(path, attribute, defs):
    for attr in path.findall("{http://schemas.android.com/aapt}attr"):
        if attr.get("name") != attribute:
            continue
        g = attr.find("gradient")
        if g is None:
            return None
        gid = "g%d" % len(defs)
        stops = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                        % (i.get(A + "offset", "0"), vd_colour(i.get(A + "color"))[0],
                           vd_colour(i.get(A + "color"))[1]) for i in g.findall("item"))
        spread = {"mirror": "reflect", "repeat": "repeat"}.get(g.get(A + "tileMode"), "pad")
        if g.get(A + "type", "linear") == "radial":
            defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
                        'spreadMethod="%s">%s</radialGradient>'
                        % (gid, g.get(A + "centerX", "0"), g.get(A + "centerY", "0"),
                           g.get(A + "gradientRadius", "0"), spread, stops))
        else:
            defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                        'y2="%s" spreadMethod="%s">%s</linearGradient>'
                        % (gid, g.get(A + "startX", "0"), g.get(A + "startY", "0"), g.get(A + "endX", "0"),
                           g.get(A + "endY", "0"), spread, stops))
        return "url(#%s)" % gid
    return None


def vd_node(node, defs):
    tag = node.tag
    if tag == "group":
        px, py = float(node.get(A + "pivotX", 0)), float(node.get(A + "pivotY", 0))
        t = "translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)" % (
            float(node.get(A + "translateX", 0)) + px, float(node.get(A + "translateY", 0)) + py,
            node.get(A + "rotation", "0"), node.get(A + "scaleX", "1"), node.get(A + "scaleY", "1"), -px, -py)
        return '<g transform="%s">%s</g>' % (t, "".join(vd_node(c, defs) for c in node))
    if tag != "path":
        return ""
    out = '<path d="%s"' % node.get(A + "pathData", "").replace('"', "&quot;")
    fill = vd_gradient(node, "android:fillColor", defs)
    if fill:
        out += ' fill="%s"' % fill
    else:
        c = vd_colour(node.get(A + "fillColor"))
        alpha = float(node.get(A + "fillAlpha", 1))
        out += ' fill="%s" fill-opacity="%s"' % (c[0], c[1] * alpha) if c else ' fill="none"'
    width = float(node.get(A + "strokeWidth", 0))
    stroke = vd_gradient(node, "android:strokeColor", defs)
    c = vd_colour(node.get(A + "strokeColor"))
    if width > 0 and (stroke or c):
        if stroke:
            out += ' stroke="%s"' % stroke
        else:
            out += ' stroke="%s" stroke-opacity="%s"' % (c[0], c[1] * float(node.get(A + "strokeAlpha", 1)))
        out += ' stroke-width="%s" stroke-linecap="%s" stroke-linejoin="%s" stroke-miterlimit="%s"' % (
            width, node.get(A + "strokeLineCap", "butt"), node.get(A + "strokeLineJoin", "miter"),
            node.get(A + "strokeMiterLimit", "4"))
    out += ' fill-rule="%s"/>' % ("evenodd" if node.get(A + "fillType") == "evenOdd" else "nonzero")
    return out


def vd_to_svg(text):
    root = ET.fromstring(text)
    defs = []
    body = "".join(vd_node(c, defs) for c in root)
    w = root.get(A + "width", "24").replace("dp", "")
    h = root.get(A + "height", "24").replace("dp", "")
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
            '<defs>%s</defs>%s</svg>' % (w, h, root.get(A + "viewportWidth"), root.get(A + "viewportHeight"),
                                          "".join(defs), body)).encode()


# --- XAML checks ---------------------------------------------------------------------------------


def xaml_faults(text):
    """What a WPF reader would refuse or draw wrongly, as short texts."""
    try:
        root = ET.fromstring('<Root xmlns:x="urn:x">' + text.decode() + "</Root>")
    except ET.ParseError as e:
        return ["not well-formed: %s" % e]
    faults = []
    names = set()
    for e in root.iter():
        if e is root:
            continue
        if e.tag not in WPF:
            faults.append("element " + e.tag)
            continue
        for key, value in e.attrib.items():
            name = key.replace("{urn:x}", "x:")
            if name not in WPF[e.tag]:
                faults.append("%s on %s" % (name, e.tag))
            if e.tag == "Canvas" and name in PAINT:
                faults.append("paint on Canvas")
            if "currentcolor" in value.lower():
                faults.append("currentColor brush")
            if name == "x:Name":
                if not NAME.match(value):
                    faults.append("name " + value)
                elif value in names:
                    faults.append("repeated name " + value)
                names.add(value)
    return faults


def check(tool, source, writers):
    with open(source, "rb") as f:
        data = f.read()
    drawn = {size: rsvg(data, size) for size in SIZES} if {"svg", "old", "vd"} & set(writers) else {}
    result = {"file": source, "bytes": len(data), "svg": True, "old": True, "vd": True, "xaml": [],
              "svg_bytes": None}
    if "svg" in writers:
        svg = run([tool, "svg", "--minify", source])
        result["svg_bytes"] = len(svg) if svg else None
        result["svg"] = bool(svg) and same_drawing(drawn, svg)
    if "old" in writers:
        for args in (["old"], ["old", "--minify"]):
            old = run([tool] + args + [source])
            result["old"] = result["old"] and bool(old) and same_drawing(drawn, old)
    if "vd" in writers:
        vd = run([tool, "vd", source])
        try:
            result["vd"] = bool(vd) and same_drawing(drawn, vd_to_svg(vd))
        except (ET.ParseError, TypeError, ValueError):
            result["vd"] = False
    if "xaml" in writers:
        faults = []
        for args in (["xaml"], ["xaml", "--minify"]):
            x = run([tool] + args + [source])
            faults += ["no text"] if not x else xaml_faults(x)
        result["xaml"] = sorted(set(faults))
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--tool", help="a vxsvgdom program to check in place of the build's")
    parser.add_argument("--icons", default="/tmp/emblemist-icons")
    parser.add_argument("--per-package", type=int, default=150)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--writers", default="svg,old,vd,xaml", help="which writers to check")
    o = parser.parse_args()
    tool = o.tool or os.path.join(o.build, "bin", "vxsvgdom")
    if not os.access(tool, os.X_OK):
        sys.exit("missing %s: build the vxsvgdom target first" % tool)
    icons = []
    for package, folders in PACKAGES:
        icons += sample(fetch(o.icons, package), folders, o.per_package)
    writers = o.writers.split(",")
    with concurrent.futures.ProcessPoolExecutor(o.jobs) as pool:
        results = list(pool.map(check, [tool] * len(icons), icons, [writers] * len(icons)))
    n = len(results)
    svg_ok = sum(r["svg"] for r in results)
    sizes = [(r["svg_bytes"], r["bytes"]) for r in results if r["svg_bytes"]]
    mean_out = sum(s[0] for s in sizes) / max(1, len(sizes))
    mean_in = sum(s[1] for s in sizes) / max(1, len(sizes))
    old_ok = sum(r["old"] for r in results)
    vd_ok = sum(r["vd"] for r in results)
    xaml_ok = sum(not r["xaml"] for r in results)
    print("icons: %d (%d from each of %s)" % (n, o.per_package, ", ".join(p for p, _ in PACKAGES)))
    if "svg" in writers:
        print("minified SVG draws like the source: %d of %d; mean size %.0f bytes against %.0f (%.1f%%)"
              % (svg_ok, n, mean_out, mean_in, 100.0 * mean_out / max(1.0, mean_in)))
    if "old" in writers:
        print("older SVG draws like the source, as written and minified: %d of %d" % (old_ok, n))
    if "vd" in writers:
        print("VectorDrawable draws like the source: %d of %d" % (vd_ok, n))
    kinds = {}
    for r in results:
        for f in r["xaml"]:
            key = f.split(" ")[0] if f.startswith(("name", "element", "repeated")) else f
            kinds[key] = kinds.get(key, 0) + 1
    if "xaml" in writers:
        print("XAML fragments without faults: %d of %d%s" % (
            xaml_ok, n, "; icons with " + ", ".join("%s: %d" % kv for kv in sorted(kinds.items())) if kinds else ""))
    if o.list:
        for r in results:
            bad = [k for k in ("svg", "old", "vd") if not r[k]]
            bad += ["xaml: " + "; ".join(r["xaml"])] if r["xaml"] else []
            if bad:
                print("  %s: %s" % (r["file"], ", ".join(bad)))


if __name__ == "__main__":
    main()
