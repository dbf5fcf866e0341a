#pragma once

// Records and stages of the scanline rasterizer, shared by its source files
// and by the tests. Flattening and stroking turn each shape into polygon
// edges in output pixels; the sweep turns the edges into coverage with five
// sample rows per pixel row and ten fractional bits horizontally.

#include <cstddef>
#include <cstdint>

#include "render/SvgRasterizer.h"

constexpr float VXSVG_PI = 3.1415927f;
constexpr int VXSVG_SUBSAMPLES = 5;
constexpr int VXSVG_FIXSHIFT = 10;
constexpr int VXSVG_FIX = 1 << VXSVG_FIXSHIFT;
constexpr int VXSVG_FIXMASK = VXSVG_FIX - 1;
constexpr int VXSVG_MEMPAGE_SIZE = 1024;
constexpr int VXSVG_MAX_LAYER_DEPTH = 8; // group layers with a canvas of their own

// Point and edge arrays stop growing here (per fill or stroke): a hostile
// drawing must not turn into gigabytes of edges; real icons stay far below.
constexpr int VXSVG_MAX_ARRAY_COUNT = 1 << 20;

// Point flags.
enum : unsigned char
{
    VXSVG_PT_CORNER = 0x01, // ends a path segment: a join is drawn here
    VXSVG_PT_BEVEL = 0x02,  // the join here is drawn as a bevel
    VXSVG_PT_LEFT = 0x04,   // the path turns left here
};

struct VXSVGedge
{
    float x0, y0, x1, y1; // always y0 < y1
    int dir;              // +1 given towards larger y, -1 when swapped
};

struct VXSVGpoint
{
    float x, y;
    float dx, dy; // unit direction to the next point
    float len;    // distance to the next point
    float dmx, dmy; // scaled mean normal, the offset of joins
    unsigned char flags;
};

struct VXSVGactiveEdge
{
    int x, dx;   // fixed point, 10 fractional bits
    float ey;    // end y in sample rows
    int dir;
    VXSVGactiveEdge* next;
};

struct VXSVGmemPage
{
    alignas(8) unsigned char mem[VXSVG_MEMPAGE_SIZE];
    int size;
    VXSVGmemPage* next;
};

struct VXSVGcachedPaint
{
    signed char type;
    char spread; // VXSVGspreadType: what positions outside 0..1 take
    float xform[6];
    float fx, fy, fr; // radial: focus and focal radius (VXSVGgradient)
    uint32_t colors[256];
};

struct VXSVGrasterizer
{
    float tessTol;    // flatness tolerance, 0.25
    float distTol;    // merge distance, 0.01

    VXSVGedge* edges;
    int nedges;
    int cedges;

    VXSVGpoint* points;
    int npoints;
    int cpoints;

    VXSVGpoint* points2; // saved points of a dashed stroke
    int npoints2;
    int cpoints2;

    VXSVGactiveEdge* freelist;
    VXSVGmemPage* pages;
    VXSVGmemPage* curpage;

    unsigned char* scanline;
    int cscanline;

    // Full-coverage runs of the current pixel row as differences (+weight at
    // the run's start, -weight at its end), width + 1 entries, summed into the
    // coverage once per row instead of once per sample row.
    int* runDeltas;
    int cruns;

    unsigned char* bitmap;
    int width, height, stride;

    // Bounding box of the pixels painted during one rasterization; everything
    // outside it is still transparent black.
    int paintMinX, paintMinY, paintMaxX, paintMaxY;

    // Canvases of the group layers being drawn, kept cleared between uses.
    unsigned char* layerPixels[VXSVG_MAX_LAYER_DEPTH];
    std::size_t layerCapacity[VXSVG_MAX_LAYER_DEPTH];
};

// The stack of group layers during one rasterization. A layer is drawn on a
// canvas of its own (premultiplied, like the image) that is composited with
// the layer's opacity onto the canvas below when it closes. Layers nested
// deeper than the rasterizer has canvases for multiply their opacity into
// what is drawn inside them instead.
class VXSVGlayerStack
{
public:
    explicit VXSVGlayerStack(VXSVGrasterizer* r) : m_r(r) {}
    ~VXSVGlayerStack() { CloseAll(); }

    void Open(float opacity);
    void Close();
    void CloseAll();
    // The opacity of the layers that have no canvas of their own.
    float Factor() const { return m_factor; }

private:
    struct Entry {
        bool canvas;
        float opacity;
        float factorBefore;
        unsigned char* bitmap;
        int stride;
        int box[4]; // paint box of the canvas below
    };
    VXSVGrasterizer* m_r;
    Entry m_entries[256];
    int m_depth = 0;
    int m_canvases = 0;
    float m_factor = 1.0f;
};

// True once the edge array has reached its limit: stroking stops early.
bool vxsvg__edgesFull(const VXSVGrasterizer* r);

// Memory pool of active edges.
void vxsvg__resetPool(VXSVGrasterizer* r);
void* vxsvg__alloc(VXSVGrasterizer* r, int size);
VXSVGmemPage* vxsvg__nextPage(VXSVGrasterizer* r, VXSVGmemPage* cur);

// Points and edges.
int vxsvg__ptEquals(float x1, float y1, float x2, float y2, float tol);
void vxsvg__addPathPoint(VXSVGrasterizer* r, float x, float y, int flags);
void vxsvg__appendPathPoint(VXSVGrasterizer* r, VXSVGpoint pt);
void vxsvg__duplicatePoints(VXSVGrasterizer* r);
void vxsvg__addEdge(VXSVGrasterizer* r, float x0, float y0, float x1, float y1);
float vxsvg__normalize(float* x, float* y);
float vxsvg__absf(float x);
float vxsvg__roundf(float x);

// Flattening and stroking (drawing units times scale = output pixels).
void vxsvg__flattenCubicBez(VXSVGrasterizer* r, float x1, float y1, float x2, float y2, float x3,
                            float y3, float x4, float y4, int level, int type);
void vxsvg__flattenShape(VXSVGrasterizer* r, VXSVGshape* shape, float scale);
void vxsvg__flattenShapeStroke(VXSVGrasterizer* r, VXSVGshape* shape, float scale);
void vxsvg__prepareStroke(VXSVGrasterizer* r, float miterLimit, int lineJoin);
void vxsvg__expandStroke(VXSVGrasterizer* r, VXSVGpoint* points, int npoints, int closed,
                         int lineJoin, int lineCap, float lineWidth);
int vxsvg__curveDivs(float r, float arc, float tol);

// Filling and paint.
int vxsvg__cmpEdge(const VXSVGedge* a, const VXSVGedge* b);
VXSVGactiveEdge* vxsvg__addActive(VXSVGrasterizer* r, VXSVGedge* e, float startPoint);
void vxsvg__freeActive(VXSVGrasterizer* r, VXSVGactiveEdge* z);
void vxsvg__fillScanline(unsigned char* scanline, int len, int x0, int x1, int maxWeight, int* xmin,
                         int* xmax);
void vxsvg__fillActiveEdges(unsigned char* scanline, int len, VXSVGactiveEdge* e, int maxWeight,
                            int* xmin, int* xmax, char fillRule);
void vxsvg__rasterizeSortedEdges(VXSVGrasterizer* r, float tx, float ty, float scale,
                                 VXSVGcachedPaint* cache, char fillRule);
void vxsvg__scanlineSolid(unsigned char* dst, int count, unsigned char* cover, int x, int y,
                          float tx, float ty, float scale, VXSVGcachedPaint* cache);
void vxsvg__initPaint(VXSVGcachedPaint* cache, VXSVGpaint* paint, float opacity);
void vxsvg__unpremultiplyAlpha(unsigned char* image, int w, int h, int stride);
// Rows from .. to - 1 of it (see vxsvgUnpremultiplyRows).
void vxsvg__unpremultiplyAlphaRows(unsigned char* image, int w, int h, int stride, int from, int to);
float vxsvg__clampf(float a, float mn, float mx);
uint32_t vxsvg__RGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
uint32_t vxsvg__lerpRGBA(uint32_t c0, uint32_t c1, float u);
uint32_t vxsvg__applyOpacity(uint32_t c, float u);

// Moves the edge array to sample space (x + tx, (y + ty) x 5) and makes every
// edge safe for the fixed-point sweep: edges with a coordinate that is not a
// number are dropped, edges reaching beyond the working range are clipped so
// that every point inside it keeps its winding.
void vxsvg__prepareEdgesForSweep(VXSVGrasterizer* r, float tx, float ty);
