// The parsed vector image: what the SVG parser makes of an SVG text and what
// the rasterizer and the vector image helpers read. Groups, transforms, units,
// view box and inherited styles have all been applied; what is left is a flat
// list of shapes made of cubic Bezier subpaths, in output units.
//
// Every record and array is its own block from the C allocator; lists are
// singly linked through `next`, anchors doubly linked. Nothing is shared.
#pragma once

#include <cstdint>

// Marks a missing control point of an anchor (in both coordinates).
constexpr float VXSVG_NO_CONTROL = 99999.0f;

// Colours pack red in bits 0-7, green 8-15, blue 16-23 and alpha 24-31.
// A matrix (xform) is a, b, c, d, e, f: (x, y) -> (a·x + c·y + e, b·x + d·y + f).

enum VXSVGpaintType : signed char
{
    VXSVG_PAINT_UNRESOLVED = -1, // gradient reference not yet resolved; exists only during a parse
    VXSVG_PAINT_NONE = 0,
    VXSVG_PAINT_COLOR = 1,
    VXSVG_PAINT_LINEAR_GRADIENT = 2,
    VXSVG_PAINT_RADIAL_GRADIENT = 3,
};

enum VXSVGspreadType : char
{
    VXSVG_SPREAD_PAD = 0,
    VXSVG_SPREAD_REFLECT = 1,
    VXSVG_SPREAD_REPEAT = 2,
};

enum VXSVGlineJoin : char
{
    VXSVG_JOIN_MITER = 0,
    VXSVG_JOIN_ROUND = 1,
    VXSVG_JOIN_BEVEL = 2,
};

enum VXSVGlineCap : char
{
    VXSVG_CAP_BUTT = 0,
    VXSVG_CAP_ROUND = 1,
    VXSVG_CAP_SQUARE = 2,
};

enum VXSVGfillRule : char
{
    VXSVG_FILLRULE_NONZERO = 0,
    VXSVG_FILLRULE_EVENODD = 1,
};

enum VXSVGflags : unsigned char
{
    VXSVG_FLAGS_VISIBLE = 0x01,
};

// Group layers that one shape may open; a group beyond them has its opacity
// multiplied into its shapes.
constexpr int VXSVG_MAX_LAYER_OPENS = 4;

struct VXSVGgradientStop
{
    uint32_t color; // stop opacity × 255 (truncated) in the alpha byte
    float offset;   // as read, normally 0..1
};

// One heap block: the fields, then `nstops` stops directly after them.
struct VXSVGgradient
{
    float xform[6]; // maps an image point to the gradient's unit space
    char spread;    // VXSVGspreadType
    // Radial only, in radii: the focus relative to the centre (always inside
    // the circle) and the radius of the focal circle (0..1).
    float fx, fy;
    float fr;
    int nstops;     // at least 1
    VXSVGgradientStop stops[1]; // really `nstops` entries, sorted by offset
};

struct VXSVGpaint
{
    signed char type; // VXSVGpaintType
    union {
        uint32_t color;           // type 1: colour with the fill or stroke opacity in its alpha
        VXSVGgradient* gradient;  // types 2 and 3: owned by the paint
    };
};

struct VXSVGanchor
{
    float x, y;       // the anchor point
    float inX, inY;   // incoming control point (99999 when none)
    float outX, outY; // outgoing control point (99999 when none)
    VXSVGanchor* prev;
    VXSVGanchor* next;
};

struct VXSVGpath
{
    float* pts;     // 2·npts floats: start point, then three points per cubic segment
    int npts;       // 1 + 3·segments, at least 4
    char closed;    // 1 when the subpath was closed
    float bounds[4]; // min x, min y, max x, max y of the curve itself
    VXSVGanchor* anchors; // may be null
    VXSVGpath* next;
};

struct VXSVGshape
{
    char id[64];
    VXSVGpaint fill;
    VXSVGpaint stroke;
    float opacity;
    float strokeWidth;
    float strokeDashOffset;
    float strokeDashArray[8];
    char strokeDashCount; // 0..8; 0 draws a solid stroke
    char strokeLineJoin;  // VXSVGlineJoin
    char strokeLineCap;   // VXSVGlineCap
    float miterLimit;
    char fillRule;        // VXSVGfillRule
    unsigned char flags;  // VXSVGflags
    float bounds[4];      // min x, min y, max x, max y of all paths
    char fillGradient[64];
    char strokeGradient[64];
    float xform[6];       // total user-space transform before the view-box mapping (reference only)
    // The fill and stroke opacity in force, already applied to the paints
    // (the alpha of a colour, the stops of a gradient); reference only.
    float fillOpacity;
    float strokeOpacity;
    // A group with an opacity of its own is drawn as one layer: its first
    // shape opens the layer (before it is drawn) and its last closes it
    // (after it is drawn). Opacities of the layers opened here, outermost first.
    unsigned char layerOpens;
    unsigned char layerCloses;
    float layerOpacity[VXSVG_MAX_LAYER_OPENS];
    VXSVGpath* paths;     // never null in a finished image
    VXSVGshape* next;
};

struct VXSVGimage
{
    float width;  // in output units
    float height;
    VXSVGshape* shapes; // document order; null without drawable shapes
};

// Frees the image and everything in it; null does nothing.
void vxsvgDelete(VXSVGimage* image);

// A copy of the path's points, count, closed flag and bounds, without anchors
// and without successor; null for null or when an allocation fails.
VXSVGpath* vxsvgDuplicatePath(VXSVGpath* path);

// Anchor list and release helpers shared by the parser and the image helpers.
void vxsvg__deleteAnchors(VXSVGanchor* anchor);
VXSVGanchor* vxsvg__getLastAnchor(VXSVGanchor* anchor);
// Appends a new anchor after the last anchor of `list` (when not null) and
// returns it; null when the allocation fails (the list is then unchanged).
VXSVGanchor* vxsvg__addNewAnchor(VXSVGanchor* list, float x, float y, float inX, float inY, float outX,
                                 float outY);
void vxsvg__deletePaths(VXSVGpath* path);
void vxsvg__deletePaint(VXSVGpaint* paint);
