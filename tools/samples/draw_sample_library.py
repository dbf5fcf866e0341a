#!/usr/bin/env python3
"""Draws the sample icon library's SVG sources (run by hand when the drawings
change; the build packs the committed SVG files into the library formats).

Drawings are designed on a 32-unit grid and written at ten times the nominal
pixel size: large icons at 32 px (320 units), small icons at 16 px (160 units).
"""
import os
import re
import sys

FAMILY = "Essentials"
ICON_SET = "Line"
INK = "#3C3C3C"
ACCENT = "#2F80ED"

# name -> list of (element, attributes) on the 32 grid
ICONS = {
    "home": [
        ("path", {"d": "M4 15 L16 4 L28 15", "fill": "none", "stroke": INK, "stroke-width": "2.5",
                  "stroke-linecap": "round", "stroke-linejoin": "round"}),
        ("path", {"d": "M7 13 L7 28 L25 28 L25 13", "fill": "none", "stroke": INK, "stroke-width": "2.5",
                  "stroke-linejoin": "round"}),
        ("rect", {"x": "13", "y": "19", "width": "6", "height": "9", "fill": ACCENT}),
    ],
    "save": [
        ("path", {"d": "M5 4 L23 4 L28 9 L28 28 L5 28 Z", "fill": INK}),
        ("rect", {"x": "9", "y": "4", "width": "12", "height": "8", "fill": "#FFFFFF"}),
        ("rect", {"x": "9", "y": "17", "width": "15", "height": "11", "fill": ACCENT}),
    ],
    "folder": [
        ("path", {"d": "M3 8 L12 8 L15 11 L29 11 L29 26 L3 26 Z", "fill": "#F2C94C", "stroke": INK,
                  "stroke-width": "2", "stroke-linejoin": "round"}),
    ],
    "document": [
        ("path", {"d": "M7 3 L20 3 L26 9 L26 29 L7 29 Z", "fill": "#FFFFFF", "stroke": INK,
                  "stroke-width": "2", "stroke-linejoin": "round"}),
        ("path", {"d": "M11 14 L22 14 M11 19 L22 19 M11 24 L18 24", "fill": "none", "stroke": ACCENT,
                  "stroke-width": "2"}),
    ],
    "search": [
        ("circle", {"cx": "13", "cy": "13", "r": "8", "fill": "none", "stroke": INK, "stroke-width": "3"}),
        ("path", {"d": "M19 19 L28 28", "fill": "none", "stroke": INK, "stroke-width": "4",
                  "stroke-linecap": "round"}),
    ],
    "mail": [
        ("rect", {"x": "3", "y": "7", "width": "26", "height": "18", "fill": "#FFFFFF", "stroke": INK,
                  "stroke-width": "2"}),
        ("path", {"d": "M3 7 L16 18 L29 7", "fill": "none", "stroke": ACCENT, "stroke-width": "2",
                  "stroke-linejoin": "round"}),
    ],
    "star": [
        ("polygon", {"points": "16,3 19.8,11.8 29,12.6 22,18.8 24.2,28 16,23 7.8,28 10,18.8 3,12.6 12.2,11.8",
                     "fill": "#F2C94C", "stroke": INK, "stroke-width": "1.5", "stroke-linejoin": "round"}),
    ],
    "heart": [
        ("path", {"d": "M16 28 C6 21 3 16 3 11 C3 7 6 4 10 4 C13 4 15 6 16 8 C17 6 19 4 22 4 "
                       "C26 4 29 7 29 11 C29 16 26 21 16 28 Z", "fill": "#EB5757"}),
    ],
    "lock": [
        ("path", {"d": "M10 14 L10 10 C10 6 13 4 16 4 C19 4 22 6 22 10 L22 14", "fill": "none",
                  "stroke": INK, "stroke-width": "2.5"}),
        ("rect", {"x": "6", "y": "14", "width": "20", "height": "15", "rx": "2", "fill": INK}),
        ("circle", {"cx": "16", "cy": "21", "r": "2.5", "fill": "#FFFFFF"}),
    ],
    "user": [
        ("circle", {"cx": "16", "cy": "10", "r": "6", "fill": ACCENT}),
        ("path", {"d": "M4 29 C4 21 9 18 16 18 C23 18 28 21 28 29 Z", "fill": INK}),
    ],
    "trash": [
        ("path", {"d": "M5 8 L27 8 M12 8 L12 4 L20 4 L20 8", "fill": "none", "stroke": INK,
                  "stroke-width": "2.5", "stroke-linejoin": "round"}),
        ("path", {"d": "M8 11 L24 11 L22 29 L10 29 Z", "fill": INK}),
        ("path", {"d": "M13 15 L13 25 M19 15 L19 25", "fill": "none", "stroke": "#FFFFFF",
                  "stroke-width": "1.5"}),
    ],
    "calendar": [
        ("rect", {"x": "4", "y": "6", "width": "24", "height": "22", "fill": "#FFFFFF", "stroke": INK,
                  "stroke-width": "2"}),
        ("rect", {"x": "4", "y": "6", "width": "24", "height": "6", "fill": "#EB5757"}),
        ("rect", {"x": "9", "y": "16", "width": "4", "height": "4", "fill": INK}),
        ("rect", {"x": "18", "y": "21", "width": "4", "height": "4", "fill": ACCENT}),
    ],
    "cloud": [
        ("path", {"d": "M9 25 C5 25 3 22 3 19 C3 16 5 14 8 14 C9 9 13 6 17 6 C22 6 25 10 25 14 "
                       "C28 14 30 17 30 20 C30 23 28 25 25 25 Z", "fill": ACCENT, "stroke": INK,
                  "stroke-width": "1.5"}),
    ],
    "bell": [
        ("path", {"d": "M6 24 L26 24 L23 20 L23 13 C23 9 20 6 16 6 C12 6 9 9 9 13 L9 20 Z",
                  "fill": "#F2C94C", "stroke": INK, "stroke-width": "2", "stroke-linejoin": "round"}),
        ("circle", {"cx": "16", "cy": "27", "r": "2.5", "fill": INK}),
    ],
}

# Badges drawn for the bottom-right corner on the 32 grid; mirrored for the others.
OVERLAYS = {
    "add": [("circle", {"cx": "24", "cy": "24", "r": "7", "fill": "#27AE60"}),
            ("path", {"d": "M24 20 L24 28 M20 24 L28 24", "fill": "none", "stroke": "#FFFFFF",
                      "stroke-width": "2.5"})],
    "remove": [("circle", {"cx": "24", "cy": "24", "r": "7", "fill": "#EB5757"}),
               ("path", {"d": "M20 24 L28 24", "fill": "none", "stroke": "#FFFFFF", "stroke-width": "2.5"})],
    "check": [("circle", {"cx": "24", "cy": "24", "r": "7", "fill": ACCENT}),
              ("path", {"d": "M20.5 24 L23 26.5 L27.5 21.5", "fill": "none", "stroke": "#FFFFFF",
                        "stroke-width": "2", "stroke-linecap": "round", "stroke-linejoin": "round"})],
    "warning": [("polygon", {"points": "24,16 31,30 17,30", "fill": "#F2994A", "stroke": INK,
                             "stroke-width": "1", "stroke-linejoin": "round"}),
                ("path", {"d": "M24 20.5 L24 25.5 M24 27 L24 28.5", "fill": "none", "stroke": INK,
                          "stroke-width": "2"})],
}
# Where the icon stays visible: the canvas less a rounded corner around the badge.
MASK = [("path", {"d": "M0 0 L32 0 L32 15 L20 15 C17 15 15 17 15 20 L15 32 L0 32 Z", "fill": "#000000"})]

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")
SCALED = {"d", "points", "x", "y", "width", "height", "cx", "cy", "r", "rx", "stroke-width"}


def place(elements, corner, mirror_shape):
    """Moves a bottom-right drawing to corner 1..4: badges are shifted, masks
    mirrored (so that the rounded edge faces the badge)."""
    flip_x = corner in (1, 3)
    flip_y = corner in (1, 2)
    out = []
    for name, attrs in elements:
        a = dict(attrs)
        if name in ("path", "polygon"):
            key = "d" if name == "path" else "points"
            parts = []
            toks = re.split(r"(-?\d+(?:\.\d+)?)", a[key])
            index = 0
            for tok in toks:
                if NUMBER.fullmatch(tok):
                    v = float(tok)
                    if (index % 2 == 0 and flip_x) or (index % 2 == 1 and flip_y):
                        v = 32 - v if mirror_shape else v - 16
                    parts.append(fmt(v))
                    index += 1
                else:
                    parts.append(tok)
            a[key] = "".join(parts)
        else:
            if flip_x and "cx" in a:
                a["cx"] = fmt(32 - float(a["cx"]) if mirror_shape else float(a["cx"]) - 16)
            if flip_y and "cy" in a:
                a["cy"] = fmt(32 - float(a["cy"]) if mirror_shape else float(a["cy"]) - 16)
        out.append((name, a))
    return out


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def scale_value(value, factor):
    return NUMBER.sub(lambda m: fmt(float(m.group(0)) * factor), value)


def svg(elements, factor):
    size = fmt(32 * factor)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
             % (size, size, size, size)]
    for name, attrs in elements:
        text = " ".join('%s="%s"' % (k, scale_value(v, factor) if k in SCALED else v) for k, v in attrs.items())
        lines.append("  <%s %s/>" % (name, text))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(out):
    family = os.path.join(out, FAMILY)
    for variant, factor in (("large", 10), ("small", 5)):
        for name, elements in ICONS.items():
            write(os.path.join(family, ICON_SET, variant, name + ".svg"), svg(elements, factor))
        for name, elements in OVERLAYS.items():
            for corner in (1, 2, 3, 4):
                base = os.path.join(family, "Overlays", variant, "%s.%d" % (name, corner))
                write(base + ".svg", svg(place(elements, corner, False), factor))
                write(base + ".mask.svg", svg(place(MASK, corner, True), factor))
    write(os.path.join(family, ICON_SET, "_iconset.xml"),
          '<?xml version="1.0" encoding="UTF-8"?>\n<IconSet>\n'
          "  <Name>%s</Name>\n  <Family>%s</Family>\n  <FamilyDisplayName>Essentials</FamilyDisplayName>\n"
          "  <Version>1</Version>\n  <Subversion>0</Subversion>\n  <Date>2026-12-16</Date>\n"
          "  <Author>Emblemist</Author>\n  <Copyright>Sample drawings made for Emblemist</Copyright>\n"
          "  <Size>32</Size>\n  <SizeSmall>16</SizeSmall>\n  <Colorization>1</Colorization>\n"
          "  <IconDirectory>%s</IconDirectory>\n</IconSet>\n"
          % (ICON_SET, FAMILY, ";".join(ICONS.keys())))
    write(os.path.join(family, "Overlays", "_iconset.xml"),
          '<?xml version="1.0" encoding="UTF-8"?>\n<IconSet>\n'
          "  <Name>Overlays</Name>\n  <Family>%s</Family>\n  <Version>1</Version>\n  <Subversion>0</Subversion>\n"
          "  <Size>32</Size>\n  <SizeSmall>16</SizeSmall>\n  <Colorization>1</Colorization>\n"
          "  <OverlayOffset>1</OverlayOffset>\n  <AdjustableLineStroke>1</AdjustableLineStroke>\n"
          "  <DefaultLineStroke>1.0</DefaultLineStroke>\n"
          "  <DarkModeColorTransformation>#3C3C3C|#E0E0E0|#FFFFFF|#2B2B2B</DarkModeColorTransformation>\n"
          "</IconSet>\n" % FAMILY)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                            "resources", "samples", "Stock Icons"))
