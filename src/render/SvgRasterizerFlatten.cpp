// The rasterizer object, its storage, and the flattening of filled shapes.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "render/SvgRasterizerInternal.h"

namespace {


// Grows a C array to hold at least one more element: 64 first, then doubling.
template <typename T> bool GrowArray(T*& array, int& capacity, int count)
{
    if (count < capacity)
        return true;
    // Doubling from 64 lands exactly on the limit (64 x 2^14 = 2^20), so the capacity cannot
    // overshoot it.
    if (capacity >= VXSVG_MAX_ARRAY_COUNT)
        return false;
    const int newCapacity = capacity == 0 ? 64 : capacity * 2;
    T* grown = static_cast<T*>(std::realloc(array, sizeof(T) * std::size_t(newCapacity)));
    if (!grown)
        return false;
    // Stored only after success: when realloc fails, the old block and its capacity stay valid.
    array = grown;
    capacity = newCapacity;
    return true;
}

} // namespace

bool vxsvg__edgesFull(const VXSVGrasterizer* r)
{
    // From this count on vxsvg__addEdge drops its edges, so vxsvg__flattenShape tests this before
    // each path.
    return r->nedges >= VXSVG_MAX_ARRAY_COUNT;
}

VXSVGrasterizer* vxsvgCreateRasterizer()
{
    // Zeroed memory is the valid empty state: null arrays with zero capacity, which GrowArray and
    // vxsvgDeleteRasterizer both accept.
    auto* r = static_cast<VXSVGrasterizer*>(std::calloc(1, sizeof(VXSVGrasterizer)));
    if (!r)
        return nullptr;
    r->tessTol = 0.25f;
    r->distTol = 0.01f;
    return r;
}

void vxsvgDeleteRasterizer(VXSVGrasterizer* r)
{
    if (!r)
        return;
    VXSVGmemPage* page = r->pages;
    while (page) {
        // Read before the free, since the link lives inside the page.
        VXSVGmemPage* next = page->next;
        std::free(page);
        page = next;
    }
    std::free(r->edges);
    std::free(r->points);
    std::free(r->points2);
    std::free(r->scanline);
    std::free(r->runDeltas);
    for (unsigned char* pixels : r->layerPixels)
        std::free(pixels);
    std::free(r);
}

VXSVGmemPage* vxsvg__nextPage(VXSVGrasterizer* r, VXSVGmemPage* cur)
{
    // Pages kept by vxsvg__resetPool are used again before a new one is allocated.
    if (cur && cur->next)
        return cur->next;
    auto* page = static_cast<VXSVGmemPage*>(std::calloc(1, sizeof(VXSVGmemPage)));
    if (!page)
        return nullptr;
    if (cur)
        cur->next = page;
    else
        r->pages = page;
    return page;
}

void vxsvg__resetPool(VXSVGrasterizer* r)
{
    // Nothing is freed, but every block handed out earlier may now be handed out again, so no
    // pointer to one may be kept.
    for (VXSVGmemPage* p = r->pages; p; p = p->next)
        p->size = 0;
    r->curpage = r->pages;
}

void* vxsvg__alloc(VXSVGrasterizer* r, int size)
{
    if (size > VXSVG_MEMPAGE_SIZE || size < 0)
        return nullptr;
    if (!r->curpage || r->curpage->size + size > VXSVG_MEMPAGE_SIZE) {
        // Without any page the pool starts its first one; otherwise the page
        // after the current one (made when missing).
        VXSVGmemPage* page = r->curpage ? vxsvg__nextPage(r, r->curpage) : r->pages;
        if (!page)
            page = vxsvg__nextPage(r, nullptr);
        if (!page)
            return nullptr;
        r->curpage = page;
    }
    // Sizes are not rounded up, so blocks stay 8-byte aligned only while callers ask for multiples
    // of 8. A reused page still holds old bytes, so the caller must fill the block.
    void* block = &r->curpage->mem[r->curpage->size];
    r->curpage->size += size;
    return block;
}

int vxsvg__ptEquals(float x1, float y1, float x2, float y2, float tol)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Comparing squares avoids the root. The test is strict, so a tolerance of 0 matches nothing,
    // not even equal points.
    return dx * dx + dy * dy < tol * tol;
}

void vxsvg__addPathPoint(VXSVGrasterizer* r, float x, float y, int flags)
{
    if (r->npoints > 0) {
        VXSVGpoint* last = &r->points[r->npoints - 1];
        if (vxsvg__ptEquals(last->x, last->y, x, y, r->distTol)) {
            // The earlier position stays and only the flags are joined, so a corner mark survives
            // the merge. With distTol 0.01, (5.006, 5) after (5, 5) merges: 0.000036 < 0.0001.
            last->flags = (unsigned char)(last->flags | flags);
            return;
        }
    }
    if (!GrowArray(r->points, r->cpoints, r->npoints))
        return;
    VXSVGpoint* pt = &r->points[r->npoints++];
    std::memset(pt, 0, sizeof(*pt));
    pt->x = x;
    pt->y = y;
    pt->flags = (unsigned char)flags;
}

void vxsvg__appendPathPoint(VXSVGrasterizer* r, VXSVGpoint pt)
{
    // No merging here: the point is stored with all its fields, even on top of the last one.
    if (!GrowArray(r->points, r->cpoints, r->npoints))
        return;
    r->points[r->npoints++] = pt;
}

void vxsvg__duplicatePoints(VXSVGrasterizer* r)
{
    if (r->npoints > r->cpoints2) {
        auto* grown = static_cast<VXSVGpoint*>(std::realloc(r->points2, sizeof(VXSVGpoint) * std::size_t(r->npoints)));
        if (!grown) {
            // An empty copy keeps a failed allocation from passing old points off as the current
            // ones.
            r->npoints2 = 0;
            return;
        }
        r->points2 = grown;
        r->cpoints2 = r->npoints;
    }
    if (r->npoints > 0)
        std::memcpy(r->points2, r->points, sizeof(VXSVGpoint) * std::size_t(r->npoints));
    r->npoints2 = r->npoints;
}

void vxsvg__addEdge(VXSVGrasterizer* r, float x0, float y0, float x1, float y1)
{
    // A horizontal edge crosses no sample row and so adds no winding.
    if (y0 == y1)
        return;
    if (!GrowArray(r->edges, r->cedges, r->nedges))
        return;
    VXSVGedge* e = &r->edges[r->nedges++];
    // Edges are stored top down and dir keeps the original direction for the winding: (0, 5) to
    // (2, 1) becomes (2, 1) to (0, 5) with dir -1.
    if (y0 < y1) {
        e->x0 = x0;
        e->y0 = y0;
        e->x1 = x1;
        e->y1 = y1;
        e->dir = 1;
    } else {
        e->x0 = x1;
        e->y0 = y1;
        e->x1 = x0;
        e->y1 = y0;
        e->dir = -1;
    }
}

float vxsvg__normalize(float* x, float* y)
{
    const float d = std::sqrt((*x) * (*x) + (*y) * (*y));
    // A nearly zero vector is left unscaled, and its length is still returned.
    if (d > 1e-6f) {
        const float id = 1.0f / d;
        *x *= id;
        *y *= id;
    }
    return d;
}

float vxsvg__absf(float x)
{
    return x < 0 ? -x : x;
}

float vxsvg__roundf(float x)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return x < 0.0f ? std::ceil(x - 0.5f) : std::floor(x + 0.5f);
}

void vxsvg__flattenCubicBez(VXSVGrasterizer* r, float x1, float y1, float x2, float y2, float x3,
                            float y3, float x4, float y4, int level, int type)
{
    // Levels 0 to 10 do work, so one curve is cut into at most 1024 pieces.
    if (level > 10)
        return;
    // Four equal points never pass the flatness test and only exhaust the
    // levels (2047 calls) to add nothing: zero-length segments are common.
    if (x1 == x2 && x2 == x3 && x3 == x4 && y1 == y2 && y2 == y3 && y3 == y4)
        return;

    // d2 and d3 are the control points' distances from the chord times its length, so the test
    // holds when the distances add up to less than sqrt(tessTol), half a pixel. For a chord from
    // (0, 0) to (10, 0) with both controls 0.2 off, 16 < 25 is flat; at 0.3 off, 36 is not. A
    // chord of length zero never passes, so a loop is split.
    const float dx = x4 - x1;
    const float dy = y4 - y1;
    const float d2 = vxsvg__absf((x2 - x4) * dy - (y2 - y4) * dx);
    const float d3 = vxsvg__absf((x3 - x4) * dy - (y3 - y4) * dx);
    const float lhs = (d2 + d3) * (d2 + d3);
    const float rhs = r->tessTol * (dx * dx + dy * dy);
    bool flat = lhs < rhs;
    if (!std::isfinite(lhs) || !std::isfinite(rhs)) {
        // Coordinates so large that the squares overflow a float: the same test in double.
        const double ddx = double(x4) - x1, ddy = double(y4) - y1;
        const double e2 = std::fabs((double(x2) - x4) * ddy - (double(y2) - y4) * ddx);
        const double e3 = std::fabs((double(x3) - x4) * ddy - (double(y3) - y4) * ddx);
        flat = (e2 + e3) * (e2 + e3) < double(r->tessTol) * (ddx * ddx + ddy * ddy);
    }
    if (flat) {
        vxsvg__addPathPoint(r, x4, y4, type);
        return;
    }

    // Repeated midpoints split the curve at its middle; (x1234, y1234) lies on it and is shared by
    // both halves.
    const float x12 = (x1 + x2) * 0.5f, y12 = (y1 + y2) * 0.5f;
    const float x23 = (x2 + x3) * 0.5f, y23 = (y2 + y3) * 0.5f;
    const float x34 = (x3 + x4) * 0.5f, y34 = (y3 + y4) * 0.5f;
    const float x123 = (x12 + x23) * 0.5f, y123 = (y12 + y23) * 0.5f;
    const float x234 = (x23 + x34) * 0.5f, y234 = (y23 + y34) * 0.5f;
    const float x1234 = (x123 + x234) * 0.5f, y1234 = (y123 + y234) * 0.5f;

    // The first half goes first to keep the points in path order. Its end is inside the segment
    // and gets no flags; type reaches only the segment's real end.
    vxsvg__flattenCubicBez(r, x1, y1, x12, y12, x123, y123, x1234, y1234, level + 1, 0);
    vxsvg__flattenCubicBez(r, x1234, y1234, x234, y234, x34, y34, x4, y4, level + 1, type);
}

void vxsvg__flattenShape(VXSVGrasterizer* r, VXSVGshape* shape, float scale)
{
    for (VXSVGpath* path = shape->paths; path && !vxsvg__edgesFull(r); path = path->next) {
        if (!path->pts || path->npts < 1)
            continue;
        // The points are scratch space for one path, while the edges of all paths add up in
        // r->edges.
        r->npoints = 0;
        const float* p = path->pts;
        vxsvg__addPathPoint(r, p[0] * scale, p[1] * scale, 0);
        // Each curve starts on the end point of the one before: 7 points give curves at i = 0 and
        // 3. Left-over points that do not complete a curve are ignored.
        for (int i = 0; i + 3 < path->npts; i += 3) {
            const float* s = &p[i * 2];
            vxsvg__flattenCubicBez(r, s[0] * scale, s[1] * scale, s[2] * scale, s[3] * scale,
                                   s[4] * scale, s[5] * scale, s[6] * scale, s[7] * scale, 0, 0);
        }
        // Close the polygon; a last point already on the start merges into nothing new.
        vxsvg__addPathPoint(r, p[0] * scale, p[1] * scale, 0);

        // Starting with j on the last point also adds the edge from last to first. It closes the
        // small gap left when the closing point was merged, and is dropped when both ends have the
        // same y.
        for (int i = 0, j = r->npoints - 1; i < r->npoints; j = i++)
            vxsvg__addEdge(r, r->points[j].x, r->points[j].y, r->points[i].x, r->points[i].y);
    }
}
