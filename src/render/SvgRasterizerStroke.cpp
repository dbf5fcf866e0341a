// Stroking: a flattened path becomes the polygon that covers its stroke, with
// line joins, line caps and dashes. Left and right are the last offset points
// on each side; every join and cap adds edges from them to its new offset
// points and moves them there. The inner side of a turn overlaps itself; the
// nonzero fill covers the overlap once.

#include <algorithm>
#include <cmath>

#include "render/SvgRasterizerInternal.h"

namespace {

// Round caps and joins never take more divisions than this, whatever the width.
constexpr int kMaxCurveDivs = 1024;

// A dash pattern shorter than this (in output pixels) strokes solid: it would
// be invisible anyway and could make millions of dashes.
constexpr float kMinDashTotal = 0.01f;
// A closed subpath at most this share of the stroke width across is drawn
// as a dot (see vxsvg__flattenShapeStroke).
constexpr float kSpeckShare = 0.05f;
// Divisions of each half of a round dot, at the least.
constexpr int kMinDotDivs = 8;

// A dash that starts this close to the end of its path (in output pixels)
// still draws its caps there.
constexpr float kDashEndReach = 1e-3f;

// A dashed path of more pattern periods than this strokes solid as well.
constexpr double kMaxDashPeriods = double(1 << 20);

void InitClosed(VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p0, const VXSVGpoint* p1,
                float lineWidth)
{
    const float w = lineWidth * 0.5f;
    float dx = p1->x - p0->x;
    float dy = p1->y - p0->y;
    const float len = vxsvg__normalize(&dx, &dy);
    const float px = p0->x + dx * len * 0.5f;
    const float py = p0->y + dy * len * 0.5f;
    const float dlx = dy;
    const float dly = -dx;
    left->x = px - dlx * w;
    left->y = py - dly * w;
    right->x = px + dlx * w;
    right->y = py + dly * w;
}

void ButtCap(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p, float dx,
             float dy, float lineWidth, int connect)
{
    const float w = lineWidth * 0.5f;
    const float px = p->x, py = p->y;
    const float dlx = dy, dly = -dx;
    const float lx = px - dlx * w, ly = py - dly * w;
    const float rx = px + dlx * w, ry = py + dly * w;

    vxsvg__addEdge(r, lx, ly, rx, ry);
    if (connect) {
        vxsvg__addEdge(r, left->x, left->y, lx, ly);
        vxsvg__addEdge(r, rx, ry, right->x, right->y);
    }
    left->x = lx;
    left->y = ly;
    right->x = rx;
    right->y = ry;
}

void SquareCap(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p,
               float dx, float dy, float lineWidth, int connect)
{
    const float w = lineWidth * 0.5f;
    VXSVGpoint moved = *p;
    moved.x = p->x - dx * w;
    moved.y = p->y - dy * w;
    ButtCap(r, left, right, &moved, dx, dy, lineWidth, connect);
}

void RoundCap(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p,
              float dx, float dy, float lineWidth, int ncap, int connect)
{
    const float w = lineWidth * 0.5f;
    const float px = p->x, py = p->y;
    const float dlx = dy, dly = -dx;
    float lx = 0, ly = 0, rx = 0, ry = 0, prevx = 0, prevy = 0;

    for (int i = 0; i < ncap; i++) {
        const float a = i / (float)(ncap - 1) * VXSVG_PI;
        const float ax = std::cos(a) * w, ay = std::sin(a) * w;
        const float x = px - dlx * ax - dx * ay;
        const float y = py - dly * ax - dy * ay;
        if (i > 0)
            vxsvg__addEdge(r, prevx, prevy, x, y);
        prevx = x;
        prevy = y;
        if (i == 0) {
            lx = x;
            ly = y;
        } else if (i == ncap - 1) {
            rx = x;
            ry = y;
        }
    }
    if (connect) {
        vxsvg__addEdge(r, left->x, left->y, lx, ly);
        vxsvg__addEdge(r, rx, ry, right->x, right->y);
    }
    left->x = lx;
    left->y = ly;
    right->x = rx;
    right->y = ry;
}

void Cap(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p, float dx,
         float dy, float lineWidth, int lineCap, int ncap, int connect)
{
    if (lineCap == VXSVG_CAP_ROUND)
        RoundCap(r, left, right, p, dx, dy, lineWidth, ncap, connect);
    else if (lineCap == VXSVG_CAP_SQUARE)
        SquareCap(r, left, right, p, dx, dy, lineWidth, connect);
    else
        ButtCap(r, left, right, p, dx, dy, lineWidth, connect);
}

void BevelJoin(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p0,
               const VXSVGpoint* p1, float lineWidth)
{
    const float w = lineWidth * 0.5f;
    const float dlx0 = p0->dy, dly0 = -p0->dx;
    const float dlx1 = p1->dy, dly1 = -p1->dx;
    const float lx0 = p1->x - dlx0 * w, ly0 = p1->y - dly0 * w;
    const float rx0 = p1->x + dlx0 * w, ry0 = p1->y + dly0 * w;
    const float lx1 = p1->x - dlx1 * w, ly1 = p1->y - dly1 * w;
    const float rx1 = p1->x + dlx1 * w, ry1 = p1->y + dly1 * w;

    vxsvg__addEdge(r, lx0, ly0, left->x, left->y);
    vxsvg__addEdge(r, lx1, ly1, lx0, ly0);
    vxsvg__addEdge(r, right->x, right->y, rx0, ry0);
    vxsvg__addEdge(r, rx0, ry0, rx1, ry1);

    left->x = lx1;
    left->y = ly1;
    right->x = rx1;
    right->y = ry1;
}

void MiterJoin(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p0,
               const VXSVGpoint* p1, float lineWidth)
{
    const float w = lineWidth * 0.5f;
    const float dlx0 = p0->dy, dly0 = -p0->dx;
    const float dlx1 = p1->dy, dly1 = -p1->dx;
    float lx1, ly1, rx1, ry1;

    if (p1->flags & VXSVG_PT_LEFT) {
        lx1 = p1->x - p1->dmx * w;
        ly1 = p1->y - p1->dmy * w;
        vxsvg__addEdge(r, lx1, ly1, left->x, left->y);

        const float rx0 = p1->x + dlx0 * w, ry0 = p1->y + dly0 * w;
        rx1 = p1->x + dlx1 * w;
        ry1 = p1->y + dly1 * w;
        vxsvg__addEdge(r, right->x, right->y, rx0, ry0);
        vxsvg__addEdge(r, rx0, ry0, rx1, ry1);
    } else {
        const float lx0 = p1->x - dlx0 * w, ly0 = p1->y - dly0 * w;
        lx1 = p1->x - dlx1 * w;
        ly1 = p1->y - dly1 * w;
        vxsvg__addEdge(r, lx0, ly0, left->x, left->y);
        vxsvg__addEdge(r, lx1, ly1, lx0, ly0);

        rx1 = p1->x + p1->dmx * w;
        ry1 = p1->y + p1->dmy * w;
        vxsvg__addEdge(r, right->x, right->y, rx1, ry1);
    }

    left->x = lx1;
    left->y = ly1;
    right->x = rx1;
    right->y = ry1;
}

// Ceiling of v as an int within [lo, hi]; a value that is not a number gives lo.
int CeilWithin(float v, int lo, int hi)
{
    if (!(v > float(lo)))
        return lo;
    if (!(v < float(hi)))
        return hi;
    return int(std::ceil(v));
}

void RoundJoin(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p0,
               const VXSVGpoint* p1, float lineWidth, int ncap)
{
    const float w = lineWidth * 0.5f;
    const float dlx0 = p0->dy, dly0 = -p0->dx;
    const float dlx1 = p1->dy, dly1 = -p1->dx;
    const float a0 = std::atan2(dly0, dlx0);
    const float a1 = std::atan2(dly1, dlx1);
    float da = a1 - a0;
    if (da < VXSVG_PI)
        da += VXSVG_PI * 2;
    if (da > VXSVG_PI)
        da -= VXSVG_PI * 2;

    int n = CeilWithin((vxsvg__absf(da) / VXSVG_PI) * ncap, 2, ncap);
    if (n < 2)
        n = 2;
    float lx = left->x, ly = left->y, rx = right->x, ry = right->y;
    for (int i = 0; i < n; i++) {
        const float u = i / (float)(n - 1);
        const float a = a0 + u * da;
        const float ax = std::cos(a) * w, ay = std::sin(a) * w;
        const float lx1 = p1->x - ax, ly1 = p1->y - ay;
        const float rx1 = p1->x + ax, ry1 = p1->y + ay;

        vxsvg__addEdge(r, lx1, ly1, lx, ly);
        vxsvg__addEdge(r, rx, ry, rx1, ry1);

        lx = lx1;
        ly = ly1;
        rx = rx1;
        ry = ry1;
    }
    left->x = lx;
    left->y = ly;
    right->x = rx;
    right->y = ry;
}

void StraightJoin(VXSVGrasterizer* r, VXSVGpoint* left, VXSVGpoint* right, const VXSVGpoint* p1,
                  float lineWidth)
{
    const float w = lineWidth * 0.5f;
    const float lx = p1->x - p1->dmx * w, ly = p1->y - p1->dmy * w;
    const float rx = p1->x + p1->dmx * w, ry = p1->y + p1->dmy * w;

    vxsvg__addEdge(r, lx, ly, left->x, left->y);
    vxsvg__addEdge(r, right->x, right->y, rx, ry);

    left->x = lx;
    left->y = ly;
    right->x = rx;
    right->y = ry;
}

// True when the straight join at a point inside a flattened curve would reach
// farther out than half the line width plus the flatness tolerance. Its offset
// point lies on the mean normal, as far as a miter without limit: at a tight
// turn of the curve it would stick out as a spike on both sides.
bool StraightJoinOvershoots(const VXSVGpoint* p0, const VXSVGpoint* p1, float w, float tol)
{
    // Squared length of the mean of the two unit normals: cos^2 of half the turn.
    const float cosTurn = p0->dx * p1->dx + p0->dy * p1->dy;
    const float dmr2 = (1.0f + cosTurn) * 0.5f;
    return dmr2 * (w + tol) * (w + tol) < w * w;
}

// The stroke of a subpath of length zero: its two caps back to back, a disc
// for round caps and a square for square caps; butt caps draw nothing.
void DotStroke(VXSVGrasterizer* r, float x, float y, float dx, float dy, float lineWidth, int lineCap)
{
    if (lineCap == VXSVG_CAP_BUTT || vxsvg__edgesFull(r))
        return;
    // A dot is all cap: a few pixels across, the flatness tolerance alone
    // would make a round one a diamond.
    const int ncap = std::max(kMinDotDivs, vxsvg__curveDivs(lineWidth * 0.5f, VXSVG_PI, r->tessTol));
    VXSVGpoint p = {};
    p.x = x;
    p.y = y;
    VXSVGpoint left = {}, right = {};
    Cap(r, &left, &right, &p, dx, dy, lineWidth, lineCap, ncap, 0);
    Cap(r, &right, &left, &p, -dx, -dy, lineWidth, lineCap, ncap, 1);
}

// The direction in which a path leaves its start point; along x when all its
// points coincide.
void StartDirection(const VXSVGpath* path, float* dx, float* dy)
{
    *dx = 1.0f;
    *dy = 0.0f;
    for (int i = 1; i < path->npts; i++) {
        float x = path->pts[i * 2] - path->pts[0];
        float y = path->pts[i * 2 + 1] - path->pts[1];
        if (x != 0.0f || y != 0.0f) {
            if (vxsvg__normalize(&x, &y) > 1e-6f) {
                *dx = x;
                *dy = y;
            }
            return;
        }
    }
}

// Prepares and expands the point array as one open dash piece; a piece of
// length zero (its points all on one spot) is a dot in the direction given.
void StrokeDashPiece(VXSVGrasterizer* r, const VXSVGshape* shape, float lineWidth, float dx, float dy)
{
    bool moves = false;
    for (int i = 1; i < r->npoints && !moves; i++)
        moves = !vxsvg__ptEquals(r->points[i].x, r->points[i].y, r->points[0].x, r->points[0].y, 1e-4f);
    if (!moves) {
        if (r->npoints > 0)
            DotStroke(r, r->points[0].x, r->points[0].y, dx, dy, lineWidth, shape->strokeLineCap);
        return;
    }
    vxsvg__prepareStroke(r, shape->miterLimit, shape->strokeLineJoin);
    vxsvg__expandStroke(r, r->points, r->npoints, 0, shape->strokeLineJoin, shape->strokeLineCap,
                        lineWidth);
}

// Walks the saved points and strokes the dashes that are on. The pattern
// values are drawing units, the walk is in output pixels.
void DashStroke(VXSVGrasterizer* r, const VXSVGshape* shape, const float* dashArray, int dashCount,
                float scale, float lineWidth)
{
    float allDashLen = 0;
    for (int i = 0; i < dashCount; i++)
        allDashLen += dashArray[i];
    if (dashCount & 1)
        allDashLen *= 2.0f;

    int idash = 0;
    int dashState = 1;
    float dashOffset = std::fmod(shape->strokeDashOffset, allDashLen);
    if (dashOffset < 0.0f)
        dashOffset += allDashLen;
    // The offset is below one period, so two cycles suffice; the bound only
    // guards against float rounding of the period.
    for (int guard = 0; dashOffset > dashArray[idash] && guard < 4 * dashCount; ++guard) {
        dashOffset -= dashArray[idash];
        idash = (idash + 1) % dashCount;
        dashState = !dashState;
    }
    float dashLen = (dashArray[idash] - dashOffset) * scale;
    float totalDist = 0;

    VXSVGpoint cur = r->points2[0];
    r->npoints = 0;
    vxsvg__appendPathPoint(r, cur);

    // At coordinates far beyond the pixel grid a split can round back onto the
    // current point; a whole pattern cycle without moving gives up splitting there.
    int stalledSplits = 0;
    float lastDx = 1.0f, lastDy = 0.0f;
    for (int j = 1; j < r->npoints2 && !vxsvg__edgesFull(r);) {
        const float dx = r->points2[j].x - cur.x;
        const float dy = r->points2[j].y - cur.y;
        const float dist = std::sqrt(dx * dx + dy * dy);

        if (dist > 0.0f) {
            lastDx = dx / dist;
            lastDy = dy / dist;
        }
        if (totalDist + dist > dashLen && stalledSplits <= 2 * dashCount) {
            const float d = (dashLen - totalDist) / dist;
            const float x = cur.x + dx * d;
            const float y = cur.y + dy * d;
            vxsvg__addPathPoint(r, x, y, VXSVG_PT_CORNER);

            if (dashState)
                StrokeDashPiece(r, shape, lineWidth, lastDx, lastDy);
            dashState = !dashState;
            idash = (idash + 1) % dashCount;
            dashLen = dashArray[idash] * scale;

            stalledSplits = (x == cur.x && y == cur.y) ? stalledSplits + 1 : 0;
            cur.x = x;
            cur.y = y;
            cur.flags = VXSVG_PT_CORNER;
            totalDist = 0.0f;
            r->npoints = 0;
            vxsvg__appendPathPoint(r, cur);
        } else {
            totalDist += dist;
            cur = r->points2[j];
            vxsvg__appendPathPoint(r, cur);
            stalledSplits = 0;
            j++;
        }
    }
    if (dashState)
        StrokeDashPiece(r, shape, lineWidth, lastDx, lastDy);
    else if (dashLen - totalDist <= kDashEndReach)
        // A gap that ends where the path ends: the next dash starts there.
        DotStroke(r, cur.x, cur.y, lastDx, lastDy, lineWidth, shape->strokeLineCap);
}

// Length of the polyline in the point array, in double so that it cannot overflow.
double PolylineLength(const VXSVGrasterizer* r)
{
    double length = 0;
    for (int i = 1; i < r->npoints; i++)
        length += std::hypot(double(r->points[i].x) - r->points[i - 1].x,
                             double(r->points[i].y) - r->points[i - 1].y);
    return length;
}

} // namespace

int vxsvg__curveDivs(float r, float arc, float tol)
{
    const float da = std::acos(r / (r + tol)) * 2.0f;
    int divs = CeilWithin(arc / da, 0, kMaxCurveDivs);
    if (divs < 3)
        divs = 2;
    return divs;
}

void vxsvg__prepareStroke(VXSVGrasterizer* r, float miterLimit, int lineJoin)
{
    const int n = r->npoints;
    if (n < 1)
        return;
    VXSVGpoint* pts = r->points;

    for (int i = 0; i < n; i++) {
        VXSVGpoint* p0 = &pts[i];
        const VXSVGpoint* p1 = &pts[(i + 1) % n];
        p0->dx = p1->x - p0->x;
        p0->dy = p1->y - p0->y;
        p0->len = vxsvg__normalize(&p0->dx, &p0->dy);
    }

    const VXSVGpoint* p0 = &pts[n - 1];
    for (int j = 0; j < n; j++) {
        VXSVGpoint* p1 = &pts[j];
        const float dlx0 = p0->dy, dly0 = -p0->dx;
        const float dlx1 = p1->dy, dly1 = -p1->dx;
        p1->dmx = (dlx0 + dlx1) * 0.5f;
        p1->dmy = (dly0 + dly1) * 0.5f;
        const float dmr2 = p1->dmx * p1->dmx + p1->dmy * p1->dmy;
        if (dmr2 > 0.000001f) {
            float s2 = 1.0f / dmr2;
            if (s2 > 600.0f)
                s2 = 600.0f;
            p1->dmx *= s2;
            p1->dmy *= s2;
        }

        p1->flags = (p1->flags & VXSVG_PT_CORNER) ? VXSVG_PT_CORNER : 0;

        const float cross = p1->dx * p0->dy - p0->dx * p1->dy;
        if (cross > 0.0f)
            p1->flags |= VXSVG_PT_LEFT;

        if (p1->flags & VXSVG_PT_CORNER) {
            if ((dmr2 * miterLimit * miterLimit) < 1.0f || lineJoin == VXSVG_JOIN_BEVEL
                || lineJoin == VXSVG_JOIN_ROUND)
                p1->flags |= VXSVG_PT_BEVEL;
        }
        p0 = p1;
    }
}

void vxsvg__expandStroke(VXSVGrasterizer* r, VXSVGpoint* points, int npoints, int closed,
                         int lineJoin, int lineCap, float lineWidth)
{
    if (npoints < 2 || vxsvg__edgesFull(r))
        return;
    const int ncap = vxsvg__curveDivs(lineWidth * 0.5f, VXSVG_PI, r->tessTol);
    VXSVGpoint left = {}, right = {}, firstLeft = {}, firstRight = {};
    const VXSVGpoint* p0;
    const VXSVGpoint* p1;
    int s, e;

    if (closed) {
        p0 = &points[npoints - 1];
        p1 = &points[0];
        s = 0;
        e = npoints;
        InitClosed(&left, &right, p0, p1, lineWidth);
        firstLeft = left;
        firstRight = right;
    } else {
        p0 = &points[0];
        p1 = &points[1];
        s = 1;
        e = npoints - 1;
        float dx = p1->x - p0->x;
        float dy = p1->y - p0->y;
        vxsvg__normalize(&dx, &dy);
        Cap(r, &left, &right, p0, dx, dy, lineWidth, lineCap, ncap, 0);
    }

    for (int j = s; j < e && !vxsvg__edgesFull(r); ++j) {
        if (p1->flags & VXSVG_PT_CORNER) {
            if (lineJoin == VXSVG_JOIN_ROUND)
                RoundJoin(r, &left, &right, p0, p1, lineWidth, ncap);
            else if (lineJoin == VXSVG_JOIN_BEVEL || (p1->flags & VXSVG_PT_BEVEL))
                BevelJoin(r, &left, &right, p0, p1, lineWidth);
            else
                MiterJoin(r, &left, &right, p0, p1, lineWidth);
        } else if (StraightJoinOvershoots(p0, p1, lineWidth * 0.5f, r->tessTol)) {
            // A tight turn inside a curve is no corner of the path: it is
            // rounded, as the curve's own outline is, whatever the line join.
            RoundJoin(r, &left, &right, p0, p1, lineWidth, ncap);
        } else {
            StraightJoin(r, &left, &right, p1, lineWidth);
        }
        p0 = p1;
        if (j + 1 < npoints)
            p1 = &points[j + 1];
    }

    if (closed) {
        vxsvg__addEdge(r, firstLeft.x, firstLeft.y, left.x, left.y);
        vxsvg__addEdge(r, right.x, right.y, firstRight.x, firstRight.y);
    } else {
        float dx = p1->x - p0->x;
        float dy = p1->y - p0->y;
        vxsvg__normalize(&dx, &dy);
        Cap(r, &right, &left, p1, -dx, -dy, lineWidth, lineCap, ncap, 1);
    }
}

void vxsvg__flattenShapeStroke(VXSVGrasterizer* r, VXSVGshape* shape, float scale)
{
    const float lineWidth = shape->strokeWidth * scale;

    // The pattern as the walk uses it: at most 8 entries, none negative.
    int dashCount = shape->strokeDashCount;
    if (dashCount > 8)
        dashCount = 8;
    float dashArray[8] = {};
    float dashTotal = 0;
    for (int i = 0; i < dashCount; i++) {
        const float v = shape->strokeDashArray[i];
        dashArray[i] = v > 0 ? v : 0;
        dashTotal += dashArray[i];
    }
    // A period that is too short to see, or not a finite number, strokes solid.
    const float periodPixels = dashTotal * scale * ((dashCount & 1) ? 2.0f : 1.0f);
    if (dashCount > 0 && !(dashTotal * scale >= kMinDashTotal && std::isfinite(periodPixels)))
        dashCount = 0;

    for (VXSVGpath* path = shape->paths; path && !vxsvg__edgesFull(r); path = path->next) {
        if (!path->pts || path->npts < 1)
            continue;
        r->npoints = 0;
        const float* p = path->pts;
        vxsvg__addPathPoint(r, p[0] * scale, p[1] * scale, VXSVG_PT_CORNER);
        for (int i = 0; i + 3 < path->npts; i += 3) {
            const float* s = &p[i * 2];
            vxsvg__flattenCubicBez(r, s[0] * scale, s[1] * scale, s[2] * scale, s[3] * scale,
                                   s[4] * scale, s[5] * scale, s[6] * scale, s[7] * scale, 0,
                                   VXSVG_PT_CORNER);
        }
        if (r->npoints < 2) {
            // A subpath of length zero (or shorter than the merge distance).
            if (r->npoints == 1) {
                float dx, dy;
                StartDirection(path, &dx, &dy);
                DotStroke(r, r->points[0].x, r->points[0].y, dx, dy, lineWidth, shape->strokeLineCap);
            }
            continue;
        }

        int closed = path->closed;
        const VXSVGpoint& first = r->points[0];
        if (vxsvg__ptEquals(first.x, first.y, r->points[r->npoints - 1].x, r->points[r->npoints - 1].y,
                            r->distTol)) {
            r->npoints--;
            closed = 1;
        }

        // A closed subpath far smaller than the pen, drawn with round joins,
        // is a round dot: the pen's disc swept around it (expanding such a
        // speck into joins leaves little more than its outline).
        if (closed && shape->strokeLineJoin == VXSVG_JOIN_ROUND) {
            float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
            for (int i = 1; i < r->npoints; i++) {
                minX = std::min(minX, r->points[i].x);
                maxX = std::max(maxX, r->points[i].x);
                minY = std::min(minY, r->points[i].y);
                maxY = std::max(maxY, r->points[i].y);
            }
            const float extent = std::max(maxX - minX, maxY - minY);
            if (extent <= lineWidth * kSpeckShare) {
                DotStroke(r, (minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 1.0f, 0.0f, lineWidth + extent,
                          VXSVG_CAP_ROUND);
                continue;
            }
        }

        bool dashed = dashCount > 0;
        if (dashed) {
            const VXSVGpoint& last = r->points[r->npoints - 1];
            double length = PolylineLength(r);
            if (closed)
                length += std::hypot(double(first.x) - last.x, double(first.y) - last.y);
            dashed = length / double(periodPixels) <= kMaxDashPeriods;
        }

        if (dashed) {
            if (closed)
                vxsvg__appendPathPoint(r, r->points[0]);
            vxsvg__duplicatePoints(r);
            if (r->npoints2 < 1)
                continue;
            DashStroke(r, shape, dashArray, dashCount, scale, lineWidth);
        } else {
            vxsvg__prepareStroke(r, shape->miterLimit, shape->strokeLineJoin);
            vxsvg__expandStroke(r, r->points, r->npoints, closed, shape->strokeLineJoin,
                                shape->strokeLineCap, lineWidth);
        }
    }
}
