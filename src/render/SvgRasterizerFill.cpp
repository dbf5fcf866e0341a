// Edge filling: the sorted polygon edges of one fill or stroke are swept row
// by row with five sample rows per pixel row; active edges carry their x in
// fixed point with ten fractional bits, and each sample row adds its spans'
// coverage (51 per sample row, 255 in all) to one byte row that is then painted.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/SvgRasterizerInternal.h"

namespace {

// Working range of edges in sample space. Beyond ±2^19 pixels a fixed-point x
// would leave the int range; the sweep never looks beyond ±2^22 sample rows.
constexpr double kMaxEdgeX = double(1 << 19);
constexpr double kMaxEdgeY = double(1 << 22);
constexpr int kMaxFixed = 1 << 30;

bool EdgeInRange(const VXSVGedge& e)
{
    return std::fabs(e.x0) <= kMaxEdgeX && std::fabs(e.x1) <= kMaxEdgeX && e.y0 >= -kMaxEdgeY
        && e.y1 <= kMaxEdgeY;
}

void AppendEdge(VXSVGrasterizer* r, double x0, double y0, double x1, double y1, int dir)
{
    if (!(y0 < y1))
        return;
    // Reuse the growth rule of the flattening; the direction is restored below.
    const int before = r->nedges;
    vxsvg__addEdge(r, float(x0), float(y0), float(x1), float(y1));
    if (r->nedges > before)
        r->edges[r->nedges - 1].dir = dir;
}

// Replaces an edge that reaches beyond the working range by pieces inside it:
// parts above or below the vertical range are cut off (no sample row sees
// them), parts left or right of the horizontal range are moved onto its border.
// Moving a part sideways outside the range keeps the winding of every point
// inside it, so the coverage of the visible canvas does not change.
void ClipEdge(VXSVGrasterizer* r, VXSVGedge e)
{
    const auto finite = [](double v) { return std::isinf(v) ? std::copysign(1e30, v) : v; };
    double x0 = finite(e.x0), y0 = finite(e.y0), x1 = finite(e.x1), y1 = finite(e.y1);
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1))
        return;
    if (!(y0 < y1) || y1 <= -kMaxEdgeY || y0 >= kMaxEdgeY)
        return;
    const auto xAt = [&](double y) { return x0 + (x1 - x0) * ((y - y0) / (y1 - y0)); };
    if (y0 < -kMaxEdgeY) {
        const double x = xAt(-kMaxEdgeY);
        y0 = -kMaxEdgeY;
        x0 = x;
    }
    if (y1 > kMaxEdgeY) {
        const double x = xAt(kMaxEdgeY);
        y1 = kMaxEdgeY;
        x1 = x;
    }

    // Break points where the edge crosses x = -range or x = +range.
    double ys[4] = {y0, 0, 0, 0};
    int n = 1;
    for (double border : {-kMaxEdgeX, kMaxEdgeX}) {
        if ((x0 - border) * (x1 - border) < 0) {
            const double t = (border - x0) / (x1 - x0);
            ys[n++] = y0 + (y1 - y0) * t;
        }
    }
    if (n == 3 && ys[2] < ys[1])
        std::swap(ys[1], ys[2]);
    ys[n++] = y1;

    const auto clampX = [](double x) { return std::min(kMaxEdgeX, std::max(-kMaxEdgeX, x)); };
    for (int k = 0; k + 1 < n; ++k) {
        const double ya = std::max(y0, std::min(y1, ys[k]));
        const double yb = std::max(y0, std::min(y1, ys[k + 1]));
        const double xa = k == 0 ? x0 : xAt(ya);
        const double xb = k + 2 == n ? x1 : xAt(yb);
        AppendEdge(r, clampX(xa), ya, clampX(xb), yb, e.dir);
    }
}

// A float in fixed point, saturated to a range where sums of two stay in int.
int ToFixed(float v)
{
    if (!(v > -float(kMaxFixed)))
        return v < 0 ? -kMaxFixed : 0;
    if (!(v < float(kMaxFixed)))
        return kMaxFixed;
    return int(v);
}

// Merges two lists sorted by increasing x.
VXSVGactiveEdge* MergeActive(VXSVGactiveEdge* a, VXSVGactiveEdge* b)
{
    VXSVGactiveEdge head{};
    VXSVGactiveEdge* tail = &head;
    while (a && b) {
        if (b->x < a->x) {
            tail->next = b;
            b = b->next;
        } else {
            tail->next = a;
            a = a->next;
        }
        tail = tail->next;
    }
    tail->next = a ? a : b;
    return head.next;
}

// Stable merge sort of an active list by x.
VXSVGactiveEdge* MergeSortActive(VXSVGactiveEdge* list)
{
    if (!list || !list->next)
        return list;
    VXSVGactiveEdge* slow = list;
    VXSVGactiveEdge* fast = list->next;
    while (fast && fast->next) {
        slow = slow->next;
        fast = fast->next->next;
    }
    VXSVGactiveEdge* second = slow->next;
    slow->next = nullptr;
    return MergeActive(MergeSortActive(list), MergeSortActive(second));
}

// Brings the active list back into increasing x. Edges rarely cross, so passes
// of neighbour swaps usually end at once; many crossings switch to a merge sort.
void SortActive(VXSVGactiveEdge** active)
{
    for (int pass = 0; pass < 4; ++pass) {
        bool swapped = false;
        VXSVGactiveEdge** link = active;
        while (*link && (*link)->next) {
            VXSVGactiveEdge* a = *link;
            VXSVGactiveEdge* b = a->next;
            if (a->x > b->x) {
                a->next = b->next;
                b->next = a;
                *link = b;
                swapped = true;
            }
            link = &(*link)->next;
        }
        if (!swapped)
            return;
    }
    *active = MergeSortActive(*active);
}

// The coverage of one span, as vxsvg__fillScanline adds it, with the run of
// fully covered pixels recorded in the difference row.
inline void FillSpanRuns(unsigned char* scanline, int* deltas, int len, int x0, int x1, int maxWeight,
                         int* xmin, int* xmax)
{
    int i = x0 >> VXSVG_FIXSHIFT;
    int j = x1 >> VXSVG_FIXSHIFT;
    if (i < *xmin)
        *xmin = i;
    if (j > *xmax)
        *xmax = j;
    if (i >= len || j < 0)
        return;
    if (i == j) {
        scanline[i] = (unsigned char)(scanline[i] + (((x1 - x0) * maxWeight) >> VXSVG_FIXSHIFT));
        return;
    }
    if (i >= 0)
        scanline[i] = (unsigned char)(scanline[i] + (((VXSVG_FIX - (x0 & VXSVG_FIXMASK)) * maxWeight) >> VXSVG_FIXSHIFT));
    else
        i = -1;
    if (j < len)
        scanline[j] = (unsigned char)(scanline[j] + (((x1 & VXSVG_FIXMASK) * maxWeight) >> VXSVG_FIXSHIFT));
    else
        j = len;
    if (i + 1 < j) {
        deltas[i + 1] += maxWeight;
        deltas[j] -= maxWeight;
    }
}

void FillActiveEdgeRuns(unsigned char* scanline, int* deltas, int len, VXSVGactiveEdge* e, int maxWeight,
                        int* xmin, int* xmax, char fillRule)
{
    int x0 = 0, w = 0;
    if (fillRule == VXSVG_FILLRULE_NONZERO) {
        for (; e; e = e->next) {
            if (w == 0) {
                x0 = e->x;
                w += e->dir;
            } else {
                const int x1 = e->x;
                w += e->dir;
                if (w == 0)
                    FillSpanRuns(scanline, deltas, len, x0, x1, maxWeight, xmin, xmax);
            }
        }
    } else if (fillRule == VXSVG_FILLRULE_EVENODD) {
        for (; e; e = e->next) {
            if (w == 0) {
                x0 = e->x;
                w = 1;
            } else {
                FillSpanRuns(scanline, deltas, len, x0, e->x, maxWeight, xmin, xmax);
                w = 0;
            }
        }
    }
}

} // namespace

int vxsvg__cmpEdge(const VXSVGedge* a, const VXSVGedge* b)
{
    if (a->y0 < b->y0)
        return -1;
    if (a->y0 > b->y0)
        return 1;
    return 0;
}

void vxsvg__prepareEdgesForSweep(VXSVGrasterizer* r, float tx, float ty)
{
    const int count = r->nedges;
    bool removed = false;
    for (int i = 0; i < count; i++) {
        VXSVGedge* e = &r->edges[i];
        e->x0 += tx;
        e->y0 = (e->y0 + ty) * VXSVG_SUBSAMPLES;
        e->x1 += tx;
        e->y1 = (e->y1 + ty) * VXSVG_SUBSAMPLES;
        if (EdgeInRange(*e))
            continue;
        const VXSVGedge original = *e;
        // Marked for removal; the pieces inside the range go to the end.
        r->edges[i].y0 = r->edges[i].y1 = std::nanf("");
        removed = true;
        ClipEdge(r, original);
    }
    if (!removed)
        return;
    int kept = 0;
    for (int i = 0; i < r->nedges; i++) {
        if (!std::isnan(r->edges[i].y0))
            r->edges[kept++] = r->edges[i];
    }
    r->nedges = kept;
}

VXSVGactiveEdge* vxsvg__addActive(VXSVGrasterizer* r, VXSVGedge* e, float startPoint)
{
    VXSVGactiveEdge* z;
    if (r->freelist) {
        z = r->freelist;
        r->freelist = z->next;
    } else {
        z = static_cast<VXSVGactiveEdge*>(vxsvg__alloc(r, sizeof(VXSVGactiveEdge)));
        if (!z)
            return nullptr;
    }

    const float dxdy = (e->x1 - e->x0) / (e->y1 - e->y0);
    z->dx = ToFixed(vxsvg__roundf(VXSVG_FIX * dxdy));
    z->x = ToFixed(vxsvg__roundf(VXSVG_FIX * (e->x0 + dxdy * (startPoint - e->y0))));
    z->ey = e->y1;
    z->next = nullptr;
    z->dir = e->dir;
    return z;
}

void vxsvg__freeActive(VXSVGrasterizer* r, VXSVGactiveEdge* z)
{
    z->next = r->freelist;
    r->freelist = z;
}

void vxsvg__fillScanline(unsigned char* scanline, int len, int x0, int x1, int maxWeight, int* xmin,
                         int* xmax)
{
    int i = x0 >> VXSVG_FIXSHIFT;
    int j = x1 >> VXSVG_FIXSHIFT;
    if (i < *xmin)
        *xmin = i;
    if (j > *xmax)
        *xmax = j;
    if (i < len && j >= 0) {
        if (i == j) {
            // The span starts and ends in one pixel.
            scanline[i] = (unsigned char)(scanline[i] + (((x1 - x0) * maxWeight) >> VXSVG_FIXSHIFT));
        } else {
            if (i >= 0)
                scanline[i] = (unsigned char)(scanline[i]
                                              + (((VXSVG_FIX - (x0 & VXSVG_FIXMASK)) * maxWeight) >> VXSVG_FIXSHIFT));
            else
                i = -1;

            if (j < len)
                scanline[j] = (unsigned char)(scanline[j] + (((x1 & VXSVG_FIXMASK) * maxWeight) >> VXSVG_FIXSHIFT));
            else
                j = len;

            for (++i; i < j; ++i)
                scanline[i] = (unsigned char)(scanline[i] + maxWeight);
        }
    }
}

void vxsvg__fillActiveEdges(unsigned char* scanline, int len, VXSVGactiveEdge* e, int maxWeight,
                            int* xmin, int* xmax, char fillRule)
{
    int x0 = 0, w = 0;
    if (fillRule == VXSVG_FILLRULE_NONZERO) {
        for (; e; e = e->next) {
            if (w == 0) {
                x0 = e->x;
                w += e->dir;
            } else {
                const int x1 = e->x;
                w += e->dir;
                if (w == 0)
                    vxsvg__fillScanline(scanline, len, x0, x1, maxWeight, xmin, xmax);
            }
        }
    } else if (fillRule == VXSVG_FILLRULE_EVENODD) {
        for (; e; e = e->next) {
            if (w == 0) {
                x0 = e->x;
                w = 1;
            } else {
                const int x1 = e->x;
                w = 0;
                vxsvg__fillScanline(scanline, len, x0, x1, maxWeight, xmin, xmax);
            }
        }
    }
}

void vxsvg__rasterizeSortedEdges(VXSVGrasterizer* r, float tx, float ty, float scale,
                                 VXSVGcachedPaint* cache, char fillRule)
{
    if (r->nedges == 0 || r->width <= 0 || r->height <= 0)
        return;
    VXSVGactiveEdge* active = nullptr;
    const int maxWeight = 255 / VXSVG_SUBSAMPLES;
    const int width = r->width;
    int e = 0;

    // Rows above the first edge have nothing to cover; the sweep starts at the
    // first row that an edge can reach and ends once every edge has passed.
    int firstRow = 0;
    const float top = r->edges[0].y0 / VXSVG_SUBSAMPLES;
    if (top > 1.0f)
        firstRow = top >= float(r->height) ? r->height : int(top) - 1;
    std::memset(r->scanline, 0, std::size_t(width));
    std::memset(r->runDeltas, 0, sizeof(int) * (std::size_t(width) + 1));

    for (int y = firstRow; y < r->height; y++) {
        int xmin = width;
        int xmax = 0;
        for (int s = 0; s < VXSVG_SUBSAMPLES; ++s) {
            const float scany = (float)(y * VXSVG_SUBSAMPLES + s) + 0.5f;

            // Drop the edges that end here and move the others down one sample row.
            VXSVGactiveEdge** step = &active;
            while (*step) {
                VXSVGactiveEdge* z = *step;
                if (z->ey <= scany) {
                    *step = z->next;
                    vxsvg__freeActive(r, z);
                } else {
                    const std::int64_t x = std::int64_t(z->x) + z->dx;
                    z->x = int(std::max<std::int64_t>(-kMaxFixed, std::min<std::int64_t>(kMaxFixed, x)));
                    step = &z->next;
                }
            }
            if (active && active->next)
                SortActive(&active);

            // New edges are gathered, sorted and merged in one go: inserting
            // them one by one costs a list walk each, which a row of many
            // dashes turns into quadratic time.
            VXSVGactiveEdge* added = nullptr;
            while (e < r->nedges && r->edges[e].y0 <= scany) {
                if (r->edges[e].y1 > scany) {
                    VXSVGactiveEdge* z = vxsvg__addActive(r, &r->edges[e], scany);
                    if (!z)
                        break;
                    z->next = added;
                    added = z;
                }
                e++;
            }
            if (added)
                active = MergeActive(active, MergeSortActive(added));

            if (active)
                FillActiveEdgeRuns(r->scanline, r->runDeltas, width, active, maxWeight, &xmin, &xmax, fillRule);
        }
        if (xmin < 0)
            xmin = 0;
        if (xmax > width - 1)
            xmax = width - 1;
        if (xmin <= xmax) {
            int run = 0;
            for (int x = xmin; x <= xmax; ++x) {
                run += r->runDeltas[x];
                r->runDeltas[x] = 0;
                r->scanline[x] = (unsigned char)(r->scanline[x] + run);
            }
            r->runDeltas[xmax + 1] = 0;
            r->paintMinX = std::min(r->paintMinX, xmin);
            r->paintMaxX = std::max(r->paintMaxX, xmax);
            r->paintMinY = std::min(r->paintMinY, y);
            r->paintMaxY = std::max(r->paintMaxY, y);
            vxsvg__scanlineSolid(&r->bitmap[std::size_t(y) * r->stride + std::size_t(xmin) * 4],
                                 xmax - xmin + 1, &r->scanline[xmin], xmin, y, tx, ty, scale, cache);
            // Only this range can hold coverage: clear it for the next row.
            std::memset(&r->scanline[xmin], 0, std::size_t(xmax - xmin + 1));
        }
        if (!active && e >= r->nedges)
            break;
    }
}

void vxsvgRasterize(VXSVGrasterizer* r, VXSVGimage* image, float tx, float ty, float scale,
                    unsigned char* dst, int width, int height, int stride)
{
    if (!r || !image || !dst || width <= 0 || height <= 0)
        return;
    for (int i = 0; i < height; i++)
        std::memset(&dst[std::size_t(i) * stride], 0, std::size_t(width) * 4);
    int box[4];
    vxsvgRasterizeOnClearCanvas(r, image, tx, ty, scale, dst, width, height, stride, box);
    if (box[0] <= box[2])
        vxsvg__unpremultiplyAlpha(&dst[std::size_t(box[1]) * stride + std::size_t(box[0]) * 4],
                                  box[2] - box[0] + 1, box[3] - box[1] + 1, stride);
}

void vxsvgUnpremultiplyRows(unsigned char* box, int w, int h, int stride, int from, int to)
{
    if (box && w > 0 && h > 0 && from >= 0 && from < to)
        vxsvg__unpremultiplyAlphaRows(box, w, h, stride, from, to);
}

void vxsvgRasterizeOnClearCanvas(VXSVGrasterizer* r, VXSVGimage* image, float tx, float ty,
                                 float scale, unsigned char* dst, int width, int height, int stride,
                                 int box[4])
{
    box[0] = box[1] = 0;
    box[2] = box[3] = -1;
    if (!r || !image || !dst || width <= 0 || height <= 0)
        return;
    r->bitmap = dst;
    r->width = width;
    r->height = height;
    r->stride = stride;

    if (width > r->cscanline) {
        auto* grown = static_cast<unsigned char*>(std::realloc(r->scanline, std::size_t(width)));
        if (!grown) {
            r->bitmap = nullptr;
            r->width = r->height = r->stride = 0;
            return;
        }
        r->scanline = grown;
        r->cscanline = width;
    }
    if (width + 1 > r->cruns) {
        auto* grown = static_cast<int*>(std::realloc(r->runDeltas, sizeof(int) * (std::size_t(width) + 1)));
        if (!grown) {
            r->bitmap = nullptr;
            r->width = r->height = r->stride = 0;
            return;
        }
        r->runDeltas = grown;
        r->cruns = width + 1;
    }

    r->paintMinX = width;
    r->paintMinY = height;
    r->paintMaxX = -1;
    r->paintMaxY = -1;

    VXSVGcachedPaint cache;
    const auto sweep = [&](VXSVGpaint* paint, float opacity, char fillRule) {
        vxsvg__prepareEdgesForSweep(r, tx, ty);
        std::sort(r->edges, r->edges + r->nedges,
                  [](const VXSVGedge& a, const VXSVGedge& b) { return a.y0 < b.y0; });
        vxsvg__initPaint(&cache, paint, opacity);
        vxsvg__rasterizeSortedEdges(r, tx, ty, scale, &cache, fillRule);
    };
    const auto drawable = [](const VXSVGpaint& paint) {
        return paint.type >= VXSVG_PAINT_COLOR && paint.type <= VXSVG_PAINT_RADIAL_GRADIENT;
    };

    VXSVGlayerStack layers(r);
    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next) {
        for (int i = 0; i < shape->layerOpens && i < VXSVG_MAX_LAYER_OPENS; ++i)
            layers.Open(shape->layerOpacity[i]);

        const bool fill = drawable(shape->fill);
        const bool stroke = drawable(shape->stroke) && (shape->strokeWidth * scale) > 0.01f;
        if ((shape->flags & VXSVG_FLAGS_VISIBLE) && (fill || stroke)) {
            // A see-through shape with fill and stroke is one picture: its
            // fill does not show through its stroke.
            const bool ownLayer = fill && stroke && shape->opacity < 1.0f;
            if (ownLayer)
                layers.Open(shape->opacity);
            const float opacity = (ownLayer ? 1.0f : shape->opacity) * layers.Factor();

            if (fill) {
                vxsvg__resetPool(r);
                r->freelist = nullptr;
                r->nedges = 0;
                vxsvg__flattenShape(r, shape, scale);
                sweep(&shape->fill, opacity, shape->fillRule);
            }

            if (stroke) {
                vxsvg__resetPool(r);
                r->freelist = nullptr;
                r->nedges = 0;
                vxsvg__flattenShapeStroke(r, shape, scale);
                sweep(&shape->stroke, opacity, VXSVG_FILLRULE_NONZERO);
            }
            if (ownLayer)
                layers.Close();
        }

        for (int i = 0; i < shape->layerCloses; ++i)
            layers.Close();
    }
    layers.CloseAll();

    // Only the painted box, grown by the one pixel that the colour bleeds
    // into, can differ from transparent black.
    if (r->paintMinX <= r->paintMaxX) {
        box[0] = std::max(0, r->paintMinX - 1);
        box[1] = std::max(0, r->paintMinY - 1);
        box[2] = std::min(width - 1, r->paintMaxX + 1);
        box[3] = std::min(height - 1, r->paintMaxY + 1);
    }

    r->bitmap = nullptr;
    r->width = 0;
    r->height = 0;
    r->stride = 0;
}
