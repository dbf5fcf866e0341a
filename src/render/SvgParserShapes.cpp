// SVG parser basic shapes: "rect", "circle", "ellipse", "line", "polyline"
// and "polygon", each drawn as one subpath of cubic segments.
#include "render/SvgParserInternal.h"

#include <cmath>
#include <cstring>

// Turns the attributes of one basic shape element into a path and hands it to the parser as a
// shape. Each entry method walks the name/value list, lets vxsvg__parseAttr take the pairs it
// handles and reads the geometry from the rest. Apart from vxsvg__parsePoly, which adds points
// while it reads, the geometry is gathered first and checked afterwards. The calls on the parser
// keep one order: vxsvg__resetPath, a move, the segments, vxsvg__addPath with the closing flag,
// then vxsvg__addShape.
void vxsvg__parseRect(VXSVGparser* p, const char** attr)
{
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    float rx = -1.0f, ry = -1.0f; // negative: not given (auto)

    // The list is flat: a name, its value, the next name and so on up to a null name, hence the
    // step of two.
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "x"))
            x = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigX(p), vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "y"))
            y = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigY(p), vxsvg__actualHeight(p));
        else if (vxsvg__nameIs(name, "width"))
            w = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "height"))
            h = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualHeight(p));
        else if (vxsvg__nameIs(name, "rx"))
            rx = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "ry"))
            ry = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualHeight(p));
    }

    // A size below zero disables the element; a radius below zero counts
    // as not given, so the other radius (or none) applies.
    if (w < 0.0f || h < 0.0f)
        return;
    if (rx < 0.0f && ry > 0.0f)
        rx = ry;
    // An explicit zero is not negative and is kept, so rx = 5 with ry = 0 ends in square corners.
    if (ry < 0.0f && rx > 0.0f)
        ry = rx;
    if (rx < 0.0f)
        rx = 0.0f;
    if (ry < 0.0f)
        ry = 0.0f;
    // The cut to half a side comes after the copying, so each radius is held against its own side:
    // with w = 100, h = 20 and only rx = 30 given, ry becomes 30 and then 10, while rx stays 30.
    if (rx > w / 2.0f)
        rx = w / 2.0f;
    if (ry > h / 2.0f)
        ry = h / 2.0f;

    // A zero size has no area; leaving here means that no path is started and no shape is added.
    if (w == 0.0f || h == 0.0f)
        return;

    vxsvg__resetPath(p);
    // One radius near zero is enough for square corners. The fourth side is left to the closing
    // flag.
    if (rx < 0.00001f || ry < 0.0001f) {
        vxsvg__moveTo(p, x, y);
        vxsvg__lineTo(p, x + w, y);
        vxsvg__lineTo(p, x + w, y + h);
        vxsvg__lineTo(p, x, y + h);
    } else {
        // Distance of a control point from the corner, as a part of the radius: with rx = 10 it
        // lies about 4.48 from the corner and 5.52 from the point where the arc meets the side.
        constexpr float q = 0.44771522f; // 1 - kappa
        vxsvg__moveTo(p, x + rx, y);
        vxsvg__lineTo(p, x + w - rx, y);
        vxsvg__cubicBezTo(p, x + w - rx * q, y, x + w, y + ry * q, x + w, y + ry);
        vxsvg__lineTo(p, x + w, y + h - ry);
        vxsvg__cubicBezTo(p, x + w, y + h - ry * q, x + w - rx * q, y + h, x + w - rx, y + h);
        vxsvg__lineTo(p, x + rx, y + h);
        vxsvg__cubicBezTo(p, x + rx * q, y + h, x, y + h - ry * q, x, y + h - ry);
        vxsvg__lineTo(p, x, y + ry);
        vxsvg__cubicBezTo(p, x, y + ry * q, x + rx * q, y, x + rx, y);
    }
    vxsvg__addPath(p, 1);
    vxsvg__addShape(p);
}

// Draws four quarter arcs from the rightmost point through (cx, cy + ry), each with its control
// points on the tangents at its two ends. The last arc ends exactly on the start point. Callers
// pass radii above zero; nothing is checked here.
static void vxsvg__ellipsePath(VXSVGparser* p, float cx, float cy, float rx, float ry)
{
    const float kx = rx * VXSVG_KAPPA90;
    const float ky = ry * VXSVG_KAPPA90;
    vxsvg__resetPath(p);
    vxsvg__moveTo(p, cx + rx, cy);
    vxsvg__cubicBezTo(p, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    vxsvg__cubicBezTo(p, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    vxsvg__cubicBezTo(p, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    vxsvg__cubicBezTo(p, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    vxsvg__addPath(p, 1);
    vxsvg__addShape(p);
}

// Uses the ellipse path with equal radii. A percentage radius refers to neither width nor height
// alone but to vxsvg__actualLength. A missing, zero or negative radius adds no shape.
void vxsvg__parseCircle(VXSVGparser* p, const char** attr)
{
    float cx = 0.0f, cy = 0.0f, r = 0.0f;
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "cx"))
            cx = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigX(p), vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "cy"))
            cy = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigY(p), vxsvg__actualHeight(p));
        else if (vxsvg__nameIs(name, "r"))
            r = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualLength(p));
    }
    if (r > 0.0f)
        vxsvg__ellipsePath(p, cx, cy, r, r);
}

void vxsvg__parseEllipse(VXSVGparser* p, const char** attr)
{
    float cx = 0.0f, cy = 0.0f, rx = -1.0f, ry = -1.0f; // negative: not given (auto)
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "cx"))
            cx = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigX(p), vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "cy"))
            cy = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigY(p), vxsvg__actualHeight(p));
        else if (vxsvg__nameIs(name, "rx"))
            rx = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "ry"))
            ry = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualHeight(p));
    }
    // A missing or negative radius takes the other one: an ellipse with
    // only "ry" is a circle.
    if (rx < 0.0f)
        rx = ry;
    // If both radii are negative, both copies leave them so and the test below draws nothing. A
    // zero radius is not replaced: rx = 0 with ry = 5 draws nothing either.
    if (ry < 0.0f)
        ry = rx;
    if (rx > 0.0f && ry > 0.0f)
        vxsvg__ellipsePath(p, cx, cy, rx, ry);
}

// Missing coordinates stay 0, and equal end points are not filtered out: the path is added even
// for a line of no length.
void vxsvg__parseLine(VXSVGparser* p, const char** attr)
{
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "x1"))
            x1 = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigX(p), vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "y1"))
            y1 = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigY(p), vxsvg__actualHeight(p));
        else if (vxsvg__nameIs(name, "x2"))
            x2 = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigX(p), vxsvg__actualWidth(p));
        else if (vxsvg__nameIs(name, "y2"))
            y2 = vxsvg__parseCoordinate(p, value, vxsvg__actualOrigY(p), vxsvg__actualHeight(p));
    }
    vxsvg__resetPath(p);
    vxsvg__moveTo(p, x1, y1);
    vxsvg__lineTo(p, x2, y2);
    vxsvg__addPath(p, 0);
    vxsvg__addShape(p);
}

// Serves both polygon and polyline; closeFlag is the only difference and goes on to
// vxsvg__addPath.
void vxsvg__parsePoly(VXSVGparser* p, const char** attr, int closeFlag)
{
    char item[VXSVG_ITEM_SIZE];
    float args[2];
    int nargs = 0;
    int npts = 0;

    // Points go into the path while the attributes are still being read, so the reset has to come
    // before the loop.
    vxsvg__resetPath(p);
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        if (std::strcmp(attr[i], "points") != 0)
            continue;
        const char* s = attr[i + 1];
        while (*s) {
            // Every item counts as a number, an empty last one as 0.
            s = vxsvg__getNextPathItem(s, item);
            args[nargs++] = static_cast<float>(vxsvg__atof(item));
            if (nargs >= 2) {
                if (npts == 0)
                    vxsvg__moveTo(p, args[0], args[1]);
                else
                    vxsvg__lineTo(p, args[0], args[1]);
                // Only a full pair makes a point. A single number left at the end of the list
                // stays in args and is dropped: "0,0 10,0 7" gives two points.
                nargs = 0;
                npts++;
            }
        }
    }
    // A list of one point makes nothing, closed or not.
    if (npts >= 2)
        vxsvg__addPath(p, static_cast<char>(closeFlag));
    vxsvg__addShape(p);
}
