// SVG parser geometry: subpaths of cubic segments with their anchor lists,
// path data (arcs and quadratic curves become cubics) and the shape made of
// one element's subpaths.
#include "render/SvgParserInternal.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

// --- Subpaths and anchors -------------------------------------------------------------

static void vxsvg__appendAnchor(VXSVGparser* p, float x, float y, float inX, float inY)
{
    // The outgoing control starts as the marker because it is not known until the next segment is
    // drawn; lineTo and cubicBezTo then fill it in through anchorTail.
    VXSVGanchor* anchor =
        vxsvg__addNewAnchor(p->anchorTail, x, y, inX, inY, VXSVG_NO_CONTROL, VXSVG_NO_CONTROL);
    if (!anchor)
        return; // left out of the list; the points stay
    if (!p->anchorList)
        p->anchorList = anchor;
    p->anchorTail = anchor;
}

// Empties the working subpath but keeps the points buffer and its capacity for the next one.
// Anchors still on the list are freed here, so a caller that wants to keep them must take the list
// first, as addPath does.
void vxsvg__resetPath(VXSVGparser* p)
{
    p->pointCount = 0;
    vxsvg__deleteAnchors(p->anchorList);
    p->anchorList = nullptr;
    p->anchorTail = nullptr;
}

// Appends one x,y pair to the working buffer, which starts at 8 points and doubles when full. A
// failure is not reported: the point count falls back to zero instead, so callers have to look at
// pointCount.
void vxsvg__addPoint(VXSVGparser* p, float x, float y)
{
    if (p->pointCount + 1 > p->pointCapacity) {
        // Keeps the doubling below from overflowing an int.
        if (p->pointCapacity > INT_MAX / 4) {
            vxsvg__resetPath(p);
            return;
        }
        const int capacity = p->pointCapacity ? p->pointCapacity * 2 : 8;
        // The result goes to a local first, because a failed realloc leaves the old block
        // allocated and p->points must still refer to it.
        float* points = static_cast<float*>(
            std::realloc(p->points, static_cast<size_t>(capacity) * 2 * sizeof(float)));
        if (!points) {
            // The subpath cannot be completed; drop it rather than keep a
            // broken one.
            vxsvg__resetPath(p);
            return;
        }
        p->points = points;
        p->pointCapacity = capacity;
    }
    p->points[p->pointCount * 2 + 0] = x;
    p->points[p->pointCount * 2 + 1] = y;
    p->pointCount++;
}

// Starts a subpath, or moves its last point if there already is one. Overwriting instead of adding
// keeps the count at 1 + 3n, a start point plus three points per segment, which addPath checks.
void vxsvg__moveTo(VXSVGparser* p, float x, float y)
{
    if (p->pointCount > 0) {
        p->points[(p->pointCount - 1) * 2 + 0] = x;
        p->points[(p->pointCount - 1) * 2 + 1] = y;
    } else {
        vxsvg__addPoint(p, x, y);
    }
    vxsvg__appendAnchor(p, x, y, VXSVG_NO_CONTROL, VXSVG_NO_CONTROL);
}

// Stores a line as a cubic with its controls at one third and two thirds of the way, so that later
// code has one kind of segment to handle. From (0,0) to (9,3) the controls are (3,1) and (6,2).
// Without a start point nothing is added.
void vxsvg__lineTo(VXSVGparser* p, float x, float y)
{
    if (p->pointCount <= 0)
        return;
    const float px = p->points[(p->pointCount - 1) * 2 + 0];
    const float py = p->points[(p->pointCount - 1) * 2 + 1];
    const float dx = x - px;
    const float dy = y - py;
    const float x1 = px + dx / 3.0f;
    const float y1 = py + dy / 3.0f;
    const float x2 = x - dx / 3.0f;
    const float y2 = y - dy / 3.0f;
    vxsvg__addPoint(p, x1, y1);
    vxsvg__addPoint(p, x2, y2);
    vxsvg__addPoint(p, x, y);
    // The first control belongs to the anchor the segment leaves and the second to the one it
    // reaches, so the old tail is completed before the new anchor replaces it.
    if (p->anchorTail) {
        p->anchorTail->outX = x1;
        p->anchorTail->outY = y1;
        vxsvg__appendAnchor(p, x, y, x2, y2);
    }
}

// Takes absolute coordinates; relative ones are resolved by the path command functions beforehand.
// As with lineTo, a start point must exist or the segment is ignored.
void vxsvg__cubicBezTo(VXSVGparser* p, float cpx1, float cpy1, float cpx2, float cpy2, float x, float y)
{
    if (p->pointCount <= 0)
        return;
    vxsvg__addPoint(p, cpx1, cpy1);
    vxsvg__addPoint(p, cpx2, cpy2);
    vxsvg__addPoint(p, x, y);
    if (p->anchorTail) {
        p->anchorTail->outX = cpx1;
        p->anchorTail->outY = cpy1;
        vxsvg__appendAnchor(p, x, y, cpx2, cpy2);
    }
}

static void vxsvg__xformControl(float* x, float* y, const float* t)
{
    // A missing control point keeps its marker under every transform.
    if (*x == VXSVG_NO_CONTROL && *y == VXSVG_NO_CONTROL)
        return;
    vxsvg__xformPoint(x, y, *x, *y, t);
}

// Turns the working points into a finished path, transformed by the current attributes, and puts
// it on p->pathList. The working points stay in the buffer, so the caller resets it before
// starting another subpath.
void vxsvg__addPath(VXSVGparser* p, char closed)
{
    VXSVGattrib* attr = vxsvg__getAttr(p);

    // A lone moveto draws nothing, but closed ("M x y Z") it is a subpath of
    // length zero, whose caps are drawn.
    if (p->pointCount < 4 && !(closed && p->pointCount == 1))
        return;
    // The closing line is added even if the last point already equals the first. "M 0 0 L 9 0 Z"
    // gives 1 + 3 + 3 = 7 points, and a closed lone moveto grows from 1 to 4, which passes the
    // check below. The start coordinates are passed by value, so the buffer may move while lineTo
    // grows it.
    if (closed)
        vxsvg__lineTo(p, p->points[0], p->points[1]);
    // Also catches a subpath dropped because its buffer could not grow.
    if (p->pointCount < 4 || (p->pointCount - 1) % 3 != 0)
        return;

    VXSVGpath* path = static_cast<VXSVGpath*>(std::calloc(1, sizeof(VXSVGpath)));
    if (!path)
        return;
    path->pts = static_cast<float*>(std::malloc(static_cast<size_t>(p->pointCount) * 2 * sizeof(float)));
    if (!path->pts) {
        std::free(path);
        return;
    }
    path->closed = closed;
    path->npts = p->pointCount;

    // The transform is applied once, here, so the path's points no longer depend on the element's
    // attributes. Bounds and stroke sizes have to be worked out in this same transformed space.
    for (int i = 0; i < p->pointCount; ++i)
        vxsvg__xformPoint(&path->pts[i * 2], &path->pts[i * 2 + 1], p->points[i * 2], p->points[i * 2 + 1],
                          attr->xform);

    // Ownership of the anchors passes to the path. Both parser pointers are cleared so that the
    // next resetPath does not free a list the path now holds.
    path->anchors = p->anchorList;
    p->anchorList = nullptr;
    p->anchorTail = nullptr;
    for (VXSVGanchor* a = path->anchors; a; a = a->next) {
        vxsvg__xformPoint(&a->x, &a->y, a->x, a->y, attr->xform);
        vxsvg__xformControl(&a->inX, &a->inY, attr->xform);
        vxsvg__xformControl(&a->outX, &a->outY, attr->xform);
    }

    // Neighbouring segments share an end point, hence the step of 3: with 7 points the curves
    // start at 0 and 3, and each reads four points.
    for (int i = 0; i < path->npts - 1; i += 3) {
        float bounds[4];
        vxsvg__curveBounds(bounds, &path->pts[i * 2]);
        // The first curve seeds the box. Merging it into the zeroed bounds would stretch the box
        // to the origin.
        if (i == 0) {
            std::memcpy(path->bounds, bounds, sizeof(bounds));
        } else {
            path->bounds[0] = std::fmin(path->bounds[0], bounds[0]);
            path->bounds[1] = std::fmin(path->bounds[1], bounds[1]);
            path->bounds[2] = std::fmax(path->bounds[2], bounds[2]);
            path->bounds[3] = std::fmax(path->bounds[3], bounds[3]);
        }
    }

    // Paths are prepended, so the list runs from the last subpath to the first.
    path->next = p->pathList;
    p->pathList = path;
}

// Gives one scale factor for lengths that have no direction, such as stroke widths: the mean of
// the scales of the two output axes. A scale of 2 by 4 gives 3. Translation plays no part, and a
// mirrored axis still counts as positive.
float vxsvg__getAverageScale(const float* t)
{
    const float sx = std::sqrt(t[0] * t[0] + t[2] * t[2]);
    const float sy = std::sqrt(t[1] * t[1] + t[3] * t[3]);
    return (sx + sy) * 0.5f;
}

// The alpha is ORed into the top byte, so the colour must come in with that byte clear. The
// product is truncated: 0.5 gives 127.
static uint32_t vxsvg__withAlpha(uint32_t color, float opacity)
{
    // Opacities are clamped to 0..1 when read.
    return color | (static_cast<uint32_t>(opacity * 255.0f) << 24);
}

// A gradient reference waits for the end of the document with its fallback
// colour in the paint (transparent without one).
static void vxsvg__makePaint(VXSVGpaint* paint, char has, uint32_t color, float opacity, const VXSVGattrib* attr,
                             char fallback, uint32_t fallbackColor, float fallbackAlpha)
{
    // has is 0 for no paint and 1 for a plain colour; other values mean a gradient reference.
    if (has == 0) {
        paint->type = VXSVG_PAINT_NONE;
    } else if (has == 1) {
        paint->type = VXSVG_PAINT_COLOR;
        paint->color = vxsvg__withAlpha(color, opacity);
    } else {
        paint->type = VXSVG_PAINT_UNRESOLVED;
        paint->color = 0;
        if (fallback == VXSVG_FALLBACK_COLOR)
            paint->color = vxsvg__withAlpha(fallbackColor, opacity * fallbackAlpha);
        else if (fallback == VXSVG_FALLBACK_CURRENT)
            paint->color = vxsvg__withAlpha(attr->color, opacity * attr->colorAlpha);
    }
}

// Gathers the paths waiting in p->pathList into one shape, with the style of the current
// attributes, and appends it to the image. An element that produced no paths adds no shape.
void vxsvg__addShape(VXSVGparser* p)
{
    VXSVGattrib* attr = vxsvg__getAttr(p);

    if (!p->pathList)
        return;

    VXSVGshape* shape = static_cast<VXSVGshape*>(std::calloc(1, sizeof(VXSVGshape)));
    if (!shape) {
        // The waiting paths must not end up in the next element's shape.
        vxsvg__deletePaths(p->pathList);
        p->pathList = nullptr;
        return;
    }

    std::memcpy(shape->id, attr->id, sizeof(shape->id));
    std::memcpy(shape->fillGradient, attr->fillGradient, sizeof(shape->fillGradient));
    std::memcpy(shape->strokeGradient, attr->strokeGradient, sizeof(shape->strokeGradient));
    std::memcpy(shape->xform, attr->xform, sizeof(shape->xform));
    // The points are already transformed, so lengths given in the element's own units must be
    // scaled to match. Width, dash offset and dash lengths all use the same average factor; with a
    // scale of 2 by 4, a width of 1 becomes 3.
    const float scale = vxsvg__getAverageScale(attr->xform);
    shape->strokeWidth = attr->strokeWidth * scale;
    shape->strokeDashOffset = attr->strokeDashOffset * scale;
    shape->strokeDashCount = static_cast<char>(attr->strokeDashCount);
    for (int i = 0; i < attr->strokeDashCount; ++i)
        shape->strokeDashArray[i] = attr->strokeDashArray[i] * scale;
    shape->strokeLineJoin = attr->strokeLineJoin;
    shape->strokeLineCap = attr->strokeLineCap;
    // Copied without scaling, since a miter limit is a ratio of lengths and does not change with
    // size.
    shape->miterLimit = attr->miterLimit;
    shape->fillRule = attr->fillRule;
    shape->opacity = attr->opacity;

    shape->fillOpacity = attr->fillOpacity;
    shape->strokeOpacity = attr->strokeOpacity;
    // A gradient passes its fallback colour along for makePaint to store. A plain fill settles
    // currentColor here instead, taking both colour and alpha from attr, and its alpha is
    // multiplied with the fill opacity before the call.
    if (attr->hasFill == 2)
        vxsvg__makePaint(&shape->fill, 2, 0, attr->fillOpacity, attr, attr->fillFallback, attr->fillFallbackColor,
                         attr->fillFallbackAlpha);
    else
        vxsvg__makePaint(&shape->fill, attr->hasFill, attr->fillCurrent ? attr->color : attr->fillColor,
                         attr->fillOpacity * (attr->fillCurrent ? attr->colorAlpha : attr->fillColorAlpha), attr,
                         0, 0, 1.0f);
    if (attr->hasStroke == 2)
        vxsvg__makePaint(&shape->stroke, 2, 0, attr->strokeOpacity, attr, attr->strokeFallback,
                         attr->strokeFallbackColor, attr->strokeFallbackAlpha);
    else
        vxsvg__makePaint(&shape->stroke, attr->hasStroke, attr->strokeCurrent ? attr->color : attr->strokeColor,
                         attr->strokeOpacity * (attr->strokeCurrent ? attr->colorAlpha : attr->strokeColorAlpha),
                         attr, 0, 0, 1.0f);

    // Both switches must be on for the shape to be visible. A hidden shape is still added to the
    // image, just without the flag.
    shape->flags = attr->visible && attr->visibility ? VXSVG_FLAGS_VISIBLE : 0;

    // The shape takes over the paths, and the parser's list is emptied so that the next element
    // starts with none.
    shape->paths = p->pathList;
    p->pathList = nullptr;

    // The first path can be read without a check because an empty list has already returned above.
    std::memcpy(shape->bounds, shape->paths->bounds, sizeof(shape->bounds));
    for (VXSVGpath* path = shape->paths->next; path; path = path->next) {
        shape->bounds[0] = std::fmin(shape->bounds[0], path->bounds[0]);
        shape->bounds[1] = std::fmin(shape->bounds[1], path->bounds[1]);
        shape->bounds[2] = std::fmax(shape->bounds[2], path->bounds[2]);
        shape->bounds[3] = std::fmax(shape->bounds[3], path->bounds[3]);
    }

    // Appending through lastShape keeps the shapes in document order, which matters because later
    // SVG elements are painted over earlier ones.
    if (p->lastShape)
        p->lastShape->next = shape;
    else
        p->image->shapes = shape;
    p->lastShape = shape;
}

// --- Path data items ------------------------------------------------------------------

const char* vxsvg__getNextPathItemWhenArcFlag(const char* s, char* it)
{
    // Reads a single character, because arc flags may be written without a separator: "01" is the
    // two flags 0 and 1, where a number reader would take one value. If something else follows,
    // the item stays empty and s stops in front of it.
    it[0] = '\0';
    while (*s && (vxsvg__isspace(*s) || *s == ','))
        ++s;
    if (*s == '0' || *s == '1') {
        it[0] = *s++;
        it[1] = '\0';
    }
    return s;
}

// Copies the next number, or else one single character, into it and returns the position after it.
// An empty item means the end of the data. The buffer must hold VXSVG_ITEM_SIZE characters.
const char* vxsvg__getNextPathItem(const char* s, char* it)
{
    it[0] = '\0';
    while (*s && (vxsvg__isspace(*s) || *s == ','))
        ++s;
    if (!*s)
        return s;
    if (*s == '-' || *s == '+' || *s == '.' || vxsvg__isdigit(*s)) {
        s = vxsvg__parseNumber(s, it, VXSVG_ITEM_SIZE);
    } else {
        it[0] = *s++;
        it[1] = '\0';
    }
    return s;
}

// Tells numbers from command letters in parsePath. A sign counts only with a digit or a point
// after it, so a bare "-" is not a coordinate.
bool vxsvg__isCoordinate(const char* s)
{
    if (*s == '-' || *s == '+')
        ++s;
    return vxsvg__isdigit(*s) || *s == '.';
}

// Zero and -1 differ for the caller: "Z" is a command without numbers, while -1 marks a character
// that is no command at all.
int vxsvg__getArgsPerElement(char cmd)
{
    switch (cmd) {
    case 'v':
    case 'V':
    case 'h':
    case 'H':
        return 1;
    case 'm':
    case 'M':
    case 'l':
    case 'L':
    case 't':
    case 'T':
        return 2;
    case 'q':
    case 'Q':
    case 's':
    case 'S':
        return 4;
    case 'c':
    case 'C':
        return 6;
    case 'a':
    case 'A':
        return 7;
    case 'z':
    case 'Z':
        return 0;
    default:
        return -1;
    }
}

// --- Path commands ----------------------------------------------------------------------

void vxsvg__pathMoveTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel)
{
    // The current point is updated first, then used as the target. The line commands below work
    // the same way.
    if (rel) {
        *cpx += args[0];
        *cpy += args[1];
    } else {
        *cpx = args[0];
        *cpy = args[1];
    }
    vxsvg__moveTo(p, *cpx, *cpy);
}

void vxsvg__pathLineTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel)
{
    if (rel) {
        *cpx += args[0];
        *cpy += args[1];
    } else {
        *cpx = args[0];
        *cpy = args[1];
    }
    vxsvg__lineTo(p, *cpx, *cpy);
}

// Changes x and carries y over from the current point; the vertical form below does the reverse.
void vxsvg__pathHLineTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel)
{
    if (rel)
        *cpx += args[0];
    else
        *cpx = args[0];
    vxsvg__lineTo(p, *cpx, *cpy);
}

void vxsvg__pathVLineTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel)
{
    if (rel)
        *cpy += args[0];
    else
        *cpy = args[0];
    vxsvg__lineTo(p, *cpx, *cpy);
}

// Relative coordinates are all measured from the start of the segment, not from one another, so
// the current point must not change until the three pairs are resolved. The second control is
// handed back for a following "S".
void vxsvg__pathCubicBezTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2, const float* args,
                           int rel)
{
    float cx1 = args[0], cy1 = args[1], cx2 = args[2], cy2 = args[3], x2 = args[4], y2 = args[5];
    if (rel) {
        cx1 += *cpx;
        cy1 += *cpy;
        cx2 += *cpx;
        cy2 += *cpy;
        x2 += *cpx;
        y2 += *cpy;
    }
    vxsvg__cubicBezTo(p, cx1, cy1, cx2, cy2, x2, y2);
    *cpx2 = cx2;
    *cpy2 = cy2;
    *cpx = x2;
    *cpy = y2;
}

// The first control is the previous one mirrored through the current point: at (10,0) with an
// earlier control at (8,3) it becomes (12,-3). When there is no cubic before it, parsePath sets
// cpx2 and cpy2 to the current point, and the mirrored control falls there too.
void vxsvg__pathCubicBezShortTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2,
                                const float* args, int rel)
{
    const float x1 = *cpx;
    const float y1 = *cpy;
    float cx2 = args[0], cy2 = args[1], x2 = args[2], y2 = args[3];
    if (rel) {
        cx2 += *cpx;
        cy2 += *cpy;
        x2 += *cpx;
        y2 += *cpy;
    }
    const float cx1 = 2.0f * x1 - *cpx2;
    const float cy1 = 2.0f * y1 - *cpy2;
    vxsvg__cubicBezTo(p, cx1, cy1, cx2, cy2, x2, y2);
    *cpx2 = cx2;
    *cpy2 = cy2;
    *cpx = x2;
    *cpy = y2;
}

// Draws the same quadratic curve as a cubic by placing each control two thirds of the way from its
// end point to the quadratic control. From (0,0) via (3,3) to (6,0) the controls are (2,2) and
// (4,2).
static void vxsvg__quadAsCubic(VXSVGparser* p, float x1, float y1, float cx, float cy, float x2, float y2)
{
    constexpr float kTwoThirds = 0.6666667f;
    const float cx1 = x1 + kTwoThirds * (cx - x1);
    const float cy1 = y1 + kTwoThirds * (cy - y1);
    const float cx2 = x2 + kTwoThirds * (cx - x2);
    const float cy2 = y2 + kTwoThirds * (cy - y2);
    vxsvg__cubicBezTo(p, cx1, cy1, cx2, cy2, x2, y2);
}

// Hands back the quadratic control itself rather than the cubic ones derived from it, because "T"
// mirrors the quadratic control.
void vxsvg__pathQuadBezTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2, const float* args,
                          int rel)
{
    const float x1 = *cpx;
    const float y1 = *cpy;
    float cx = args[0], cy = args[1], x2 = args[2], y2 = args[3];
    if (rel) {
        cx += *cpx;
        cy += *cpy;
        x2 += *cpx;
        y2 += *cpy;
    }
    vxsvg__quadAsCubic(p, x1, y1, cx, cy, x2, y2);
    *cpx2 = cx;
    *cpy2 = cy;
    *cpx = x2;
    *cpy = y2;
}

// The mirrored control is stored as the new last control, so a chain of "T" keeps alternating.
// After "Q 3 3 6 0", "T 12 0" uses (9,-3) and a further "T 18 0" uses (15,3).
void vxsvg__pathQuadBezShortTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2,
                               const float* args, int rel)
{
    const float x1 = *cpx;
    const float y1 = *cpy;
    float x2 = args[0], y2 = args[1];
    if (rel) {
        x2 += *cpx;
        y2 += *cpy;
    }
    const float cx = 2.0f * x1 - *cpx2;
    const float cy = 2.0f * y1 - *cpy2;
    vxsvg__quadAsCubic(p, x1, y1, cx, cy, x2, y2);
    *cpx2 = cx;
    *cpy2 = cy;
    *cpx = x2;
    *cpy = y2;
}

// --- Arcs ---------------------------------------------------------------------------------

float vxsvg__sqr(float x)
{
    return x * x;
}

float vxsvg__vmag(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

// Cosine of the angle between two vectors. A vector of zero length gives 0/0, a NaN that passes
// through vecang and is caught by the finite check in pathArcTo.
float vxsvg__vecrat(float ux, float uy, float vx, float vy)
{
    return (ux * vx + uy * vy) / (vxsvg__vmag(ux, uy) * vxsvg__vmag(vx, vy));
}

// Signed angle from u to v, within -π to π. Rounding can push the cosine slightly past 1, where
// acos would return NaN, hence the clamping. The sign follows the cross product: from (1,0) to
// (0,1) it is +π/2.
float vxsvg__vecang(float ux, float uy, float vx, float vy)
{
    float r = vxsvg__vecrat(ux, uy, vx, vy);
    if (r < -1.0f)
        r = -1.0f;
    if (r > 1.0f)
        r = 1.0f;
    return ((ux * vy < uy * vx) ? -1.0f : 1.0f) * std::acos(r);
}

// Finds the centre and angles of the ellipse from the two end points, then draws the arc as a run
// of cubics. The arguments are both radii, the rotation in degrees, the large-arc and sweep flags,
// and the end point.
void vxsvg__pathArcTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel)
{
    constexpr float kTwoPi = 6.2831855f;
    constexpr float kHalfPi = 1.5707964f;

    float rx = std::fabs(args[0]);
    float ry = std::fabs(args[1]);
    const float rotx = args[2] * VXSVG_PI / 180.0f;
    const int fa = std::fabs(args[3]) > 1e-6f ? 1 : 0;
    const int fs = std::fabs(args[4]) > 1e-6f ? 1 : 0;
    const float x1 = *cpx;
    const float y1 = *cpy;
    float x2, y2;
    if (rel) {
        x2 = *cpx + args[5];
        y2 = *cpy + args[6];
    } else {
        x2 = args[5];
        y2 = args[6];
    }

    float dx = x1 - x2;
    float dy = y1 - y2;
    float d = std::sqrt(dx * dx + dy * dy);
    // With the end points together or a radius near zero there is no ellipse to solve for, and the
    // divisions below would fail. A line is drawn, and the current point still moves to the end.
    if (d < 1e-6f || rx < 1e-6f || ry < 1e-6f) {
        vxsvg__lineTo(p, x2, y2);
        *cpx = x2;
        *cpy = y2;
        return;
    }

    const float sinrx = std::sin(rotx);
    const float cosrx = std::cos(rotx);

    // Endpoint to centre conversion.
    const float x1p = cosrx * dx / 2.0f + sinrx * dy / 2.0f;
    // x1p and y1p are half the chord, turned into the ellipse's own axes.
    const float y1p = -sinrx * dx / 2.0f + cosrx * dy / 2.0f;
    // A value above 1 means the radii are too small to reach both end points, so both grow by the
    // same factor. Radii of 5 with a chord of 20 give d = 4 and a factor of 2; the radii become 10
    // and the centre falls on the chord's midpoint.
    d = vxsvg__sqr(x1p) / vxsvg__sqr(rx) + vxsvg__sqr(y1p) / vxsvg__sqr(ry);
    if (d > 1.0f) {
        d = std::sqrt(d);
        rx *= d;
        ry *= d;
    }
    float sa = vxsvg__sqr(rx) * vxsvg__sqr(ry) - vxsvg__sqr(rx) * vxsvg__sqr(y1p) - vxsvg__sqr(ry) * vxsvg__sqr(x1p);
    // After the radii have been enlarged this should be zero, and rounding can leave it slightly
    // negative, which sqrt would turn into NaN.
    if (sa < 0.0f)
        sa = 0.0f;
    const float sb = vxsvg__sqr(rx) * vxsvg__sqr(y1p) + vxsvg__sqr(ry) * vxsvg__sqr(x1p);
    float s = sb > 0.0f ? std::sqrt(sa / sb) : 0.0f;
    // Two ellipses pass through both end points, one centre on either side of the chord; comparing
    // the flags picks which.
    if (fa == fs)
        s = -s;
    const float cxp = s * rx * y1p / ry;
    const float cyp = s * -ry * x1p / rx;

    // Rotates the centre back out of the ellipse's axes and measures it from the chord's midpoint.
    const float cx = (x1 + x2) / 2.0f + cosrx * cxp - sinrx * cyp;
    const float cy = (y1 + y2) / 2.0f + sinrx * cxp + cosrx * cyp;

    // Vectors from the centre to the start and the end, divided by the radii so that the angles
    // are those of a unit circle.
    const float ux = (x1p - cxp) / rx;
    const float uy = (y1p - cyp) / ry;
    const float vx = (-x1p - cxp) / rx;
    const float vy = (-y1p - cyp) / ry;
    const float a1 = vxsvg__vecang(1.0f, 0.0f, ux, uy);
    float da = vxsvg__vecang(ux, uy, vx, vy);

    // vecang returns the shorter way round; the sweep flag decides the direction. An angle of +π/2
    // with sweep 0 becomes -3π/2.
    if (fs == 0 && da > 0)
        da -= kTwoPi;
    else if (fs == 1 && da < 0)
        da += kTwoPi;

    // Non-finite input (overflowing numbers) would give no usable arc and an
    // undefined piece count; draw the chord instead.
    if (!std::isfinite(da) || !std::isfinite(a1) || !std::isfinite(cx) || !std::isfinite(cy)) {
        vxsvg__lineTo(p, x2, y2);
        *cpx = x2;
        *cpy = y2;
        return;
    }

    float t[6];
    // Rotation by the ellipse's angle followed by a move to the centre, in the same layout as the
    // element transforms.
    t[0] = cosrx;
    t[1] = sinrx;
    t[2] = -sinrx;
    t[3] = cosrx;
    t[4] = cx;
    t[5] = cy;

    // Pieces of at most 90 degrees; |da| is at most 2π here, so 1 to 5 pieces.
    const int ndivs = static_cast<int>(std::fabs(da) / kHalfPi + 1.0f);
    // Half the angle of one piece. (1 - cos h) / sin h equals tan(h / 2), but it nears 0/0 for
    // tiny angles, where h / 2 is used instead. A half turn makes 3 pieces of 60 degrees and a
    // kappa of about 0.357.
    float hda = (da / static_cast<float>(ndivs)) / 2.0f;
    if (hda < 1e-3f && hda > -1e-3f)
        hda *= 0.5f;
    else
        hda = (1.0f - std::cos(hda)) / std::sin(hda);
    float kappa = std::fabs(1.3333334f * hda); // 4/3
    // With a negative sweep the arc runs backwards, so the tangents must point the other way.
    if (da < 0.0f)
        kappa = -kappa;

    float px = 0, py = 0, ptanx = 0, ptany = 0;
    // Runs over ndivs + 1 points for ndivs curves; the first pass just records the start point and
    // its tangent. The current point is afterwards set from the given end point, so rounding in
    // the last piece does not carry into later commands.
    for (int i = 0; i <= ndivs; ++i) {
        const float a = a1 + da * static_cast<float>(i) / static_cast<float>(ndivs);
        dx = std::cos(a);
        dy = std::sin(a);
        float x, y, tanx, tany;
        vxsvg__xformPoint(&x, &y, dx * rx, dy * ry, t);
        vxsvg__xformVec(&tanx, &tany, -dy * rx * kappa, dx * ry * kappa, t);
        if (i > 0)
            vxsvg__cubicBezTo(p, px + ptanx, py + ptany, x - tanx, y - tany, x, y);
        px = x;
        py = y;
        ptanx = tanx;
        ptany = tany;
    }

    *cpx = x2;
    *cpy = y2;
}

// --- Path element -------------------------------------------------------------------------

void vxsvg__parsePath(VXSVGparser* p, const char** attr)
{
    // The path data is only remembered in this loop and read afterwards, because addPath and
    // addShape use the transform and style, which may come after "d" in the element.
    const char* s = nullptr;
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__nameIs(attr[i], "d"))
            s = attr[i + 1];
        else
            vxsvg__parseAttr(p, attr[i], attr[i + 1]);
    }
    if (!s)
        return;

    char item[VXSVG_ITEM_SIZE];
    float args[10];
    int nargs = 0;
    int rargs = 0;
    char cmd = '\0';
    bool initPoint = false;
    // cpx and cpy are the current point, cpx2 and cpy2 the last control point. Commands that draw
    // no Bézier curve set the second pair to the first.
    float cpx = 0.0f, cpy = 0.0f, cpx2 = 0.0f, cpy2 = 0.0f;
    // The kind of curve the last command drew ('C' cubic, 'Q' quadratic, 0
    // none): a smooth curve reflects only the control point of its own kind.
    char lastCurve = 0;
    bool justClosed = false;

    vxsvg__resetPath(p);

    while (*s) {
        item[0] = '\0';
        // Once the two radii and the rotation are in, arguments 3 and 4 are the flags and need the
        // single-digit reader.
        if ((cmd == 'A' || cmd == 'a') && (nargs == 3 || nargs == 4)) {
            s = vxsvg__getNextPathItemWhenArcFlag(s, item);
            // A flag is "0" or "1"; anything else is an error, and the path
            // data ends there.
            if (!*item)
                break;
        }
        if (!*item)
            s = vxsvg__getNextPathItem(s, item);
        if (!*item)
            break;

        // A number without a command goes to the other branch, where it is not recognised as a
        // command and is dropped.
        if (cmd != '\0' && vxsvg__isCoordinate(item)) {
            if (nargs < 10)
                args[nargs++] = static_cast<float>(vxsvg__atof(item));
            // The command runs as soon as its arguments are complete. cmd stays set while nargs
            // returns to zero, so further numbers repeat it: "L 1 1 2 2" draws two lines.
            if (nargs >= rargs) {
                const char kind = (cmd == 'C' || cmd == 'c' || cmd == 'S' || cmd == 's')   ? 'C'
                                  : (cmd == 'Q' || cmd == 'q' || cmd == 'T' || cmd == 't') ? 'Q'
                                                                                           : 0;
                // Mirroring the current point through itself gives the current point again, which
                // is what a smooth curve starts with when no curve of its kind came before.
                if ((cmd == 'S' || cmd == 's' || cmd == 'T' || cmd == 't') && lastCurve != kind) {
                    cpx2 = cpx;
                    cpy2 = cpy;
                }
                lastCurve = kind;
                if (cmd != 'Z' && cmd != 'z')
                    justClosed = false;
                switch (cmd) {
                case 'm':
                case 'M':
                    vxsvg__pathMoveTo(p, &cpx, &cpy, args, cmd == 'm');
                    // Further pairs after a moveto are lines.
                    cmd = (cmd == 'm') ? 'l' : 'L';
                    rargs = vxsvg__getArgsPerElement(cmd);
                    cpx2 = cpx;
                    cpy2 = cpy;
                    initPoint = true;
                    break;
                case 'l':
                case 'L':
                    vxsvg__pathLineTo(p, &cpx, &cpy, args, cmd == 'l');
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                case 'H':
                case 'h':
                    vxsvg__pathHLineTo(p, &cpx, &cpy, args, cmd == 'h');
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                case 'V':
                case 'v':
                    vxsvg__pathVLineTo(p, &cpx, &cpy, args, cmd == 'v');
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                case 'C':
                case 'c':
                    vxsvg__pathCubicBezTo(p, &cpx, &cpy, &cpx2, &cpy2, args, cmd == 'c');
                    break;
                case 'S':
                case 's':
                    vxsvg__pathCubicBezShortTo(p, &cpx, &cpy, &cpx2, &cpy2, args, cmd == 's');
                    break;
                case 'Q':
                case 'q':
                    vxsvg__pathQuadBezTo(p, &cpx, &cpy, &cpx2, &cpy2, args, cmd == 'q');
                    break;
                case 'T':
                case 't':
                    vxsvg__pathQuadBezShortTo(p, &cpx, &cpy, &cpx2, &cpy2, args, cmd == 't');
                    break;
                case 'A':
                case 'a':
                    vxsvg__pathArcTo(p, &cpx, &cpy, args, cmd == 'a');
                    cpx2 = cpx;
                    cpy2 = cpy;
                    break;
                default:
                    // "Z" takes no numbers; any after it are ignored.
                    break;
                }
                nargs = 0;
            }
        } else {
            // A new letter also discards the arguments of an unfinished command, since nargs is
            // cleared at the end of this branch.
            cmd = item[0];
            if (cmd == 'M' || cmd == 'm') {
                // A new moveto ends the open subpath, which must be stored before the reset wipes
                // it.
                if (p->pointCount > 0)
                    vxsvg__addPath(p, 0);
                vxsvg__resetPath(p);
            } else if (!initPoint) {
                // Nothing is drawn before the first moveto.
                cmd = '\0';
            }
            if (cmd == 'Z' || cmd == 'z') {
                lastCurve = 0;
                // A close right after a close has nothing to close.
                if (p->pointCount > 0 && !justClosed) {
                    // Closing returns the current point to the start of the subpath, where later
                    // relative coordinates are measured from.
                    cpx = p->points[0];
                    cpy = p->points[1];
                    cpx2 = cpx;
                    cpy2 = cpy;
                    vxsvg__addPath(p, 1);
                }
                vxsvg__resetPath(p);
                // Drawing may go on after a close without a moveto, so a new subpath is opened at
                // the same point. If nothing follows, it stays a lone moveto and addPath discards
                // it.
                vxsvg__moveTo(p, cpx, cpy);
            }
            justClosed = cmd == 'Z' || cmd == 'z';
            rargs = vxsvg__getArgsPerElement(cmd);
            if (rargs == -1) {
                // Not a command: its numbers are skipped.
                cmd = '\0';
                rargs = 0;
            }
            nargs = 0;
        }
    }

    // Stores the last open subpath. The loop's early exits also lead here, so the part read before
    // an error is still drawn.
    if (p->pointCount > 0)
        vxsvg__addPath(p, 0);

    // The subpaths go into one shape together, so the fill rule can treat one as a hole in
    // another.
    vxsvg__addShape(p);
}
