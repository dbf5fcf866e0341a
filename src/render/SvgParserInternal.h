// Working records and steps of the SVG parser. They live only during one
// vxsvgParse call; the steps are shared by the parser's source files and
// exercised one by one by its tests.
#pragma once

#include "render/SvgImage.h"

#include <cstdint>
#include <cstring>

enum VXSVGunits
{
    VXSVG_UNITS_USER = 0,
    VXSVG_UNITS_PX = 1,
    VXSVG_UNITS_PT = 2,
    VXSVG_UNITS_PC = 3,
    VXSVG_UNITS_MM = 4,
    VXSVG_UNITS_CM = 5,
    VXSVG_UNITS_IN = 6,
    VXSVG_UNITS_PERCENT = 7,
    VXSVG_UNITS_EM = 8,
    VXSVG_UNITS_EX = 9,
};

enum VXSVGalign
{
    VXSVG_ALIGN_MIN = 0,
    VXSVG_ALIGN_MID = 1,
    VXSVG_ALIGN_MAX = 2,
};

enum VXSVGalignMode
{
    VXSVG_ALIGN_STRETCH = 0, // also "none"
    VXSVG_ALIGN_MEET = 1,
    VXSVG_ALIGN_SLICE = 2,
};

enum VXSVGgradientUnits
{
    VXSVG_USER_SPACE = 0,
    VXSVG_OBJECT_SPACE = 1,
};

constexpr int VXSVG_MAX_ATTR = 128;       // entries of the attribute stack
constexpr int VXSVG_MAX_ATTRIBUTES = 127; // attribute pairs read per tag
constexpr int VXSVG_MAX_DASHES = 8;
constexpr int VXSVG_ITEM_SIZE = 64;       // number, dash and path item buffers
constexpr int VXSVG_MAX_GRADIENT_CHAIN = 33;

constexpr float VXSVG_PI = 3.1415927f;
constexpr float VXSVG_KAPPA90 = 0.5522847771644592f; // 4/3·(√2 - 1)
constexpr float VXSVG_SQRT2 = 1.4142135f;

struct VXSVGcoordinate
{
    float value;
    int units; // VXSVGunits
};

struct VXSVGattrib
{
    char id[64];
    float xform[6];
    uint32_t fillColor;
    uint32_t strokeColor;
    float opacity;
    float fillOpacity;
    float strokeOpacity;
    char fillGradient[64];
    char strokeGradient[64];
    float strokeWidth;
    float strokeDashOffset;
    float strokeDashArray[VXSVG_MAX_DASHES];
    int strokeDashCount;
    char strokeLineJoin;
    char strokeLineCap;
    float miterLimit;
    char fillRule;
    float fontSize;
    uint32_t stopColor;
    float stopOpacity;
    float stopOffset;
    char hasFill;   // 0 none, 1 colour, 2 gradient reference
    char hasStroke; // 0 none, 1 colour, 2 gradient reference
    char visible;
    // The "color" property, which "currentColor" paints with.
    uint32_t color;
    float colorAlpha;
    // Alpha written in a colour value itself ("rgba()", "#rrggbbaa"), applied
    // as opacity on top of the fill, stroke or stop opacity.
    float fillColorAlpha;
    float strokeColorAlpha;
    float stopColorAlpha;
    // The paint is "currentColor": it takes the "color" in force where the
    // shape or stop is made.
    char fillCurrent;
    char strokeCurrent;
    char stopCurrent;
    // "visibility": inherited like paint, but a descendant may show itself again.
    char visibility;
    // What a gradient reference falls back to when it names no gradient:
    // VXSVGfallback, with its colour and the alpha written in it.
    char fillFallback;
    char strokeFallback;
    uint32_t fillFallbackColor;
    uint32_t strokeFallbackColor;
    float fillFallbackAlpha;
    float strokeFallbackAlpha;
    // A group's own opacity, drawn as one layer over what its shapes make;
    // the first shape made after the group started follows layerStart (the
    // image's first shape when it is null).
    float groupOpacity;
    VXSVGshape* layerStart;
};

enum VXSVGfallback : char
{
    VXSVG_FALLBACK_NONE = 0, // none given, or "none": no paint
    VXSVG_FALLBACK_COLOR = 1,
    VXSVG_FALLBACK_CURRENT = 2, // "currentColor"
};

// Attributes of a gradient element that a gradient referring to it inherits.
// The coordinate bits follow the shared places: x1/cx, y1/cy, x2/r, y2/fx, fy.
enum VXSVGgradientAttr : unsigned
{
    VXSVG_GRAD_COORD0 = 1u << 0,
    VXSVG_GRAD_COORD1 = 1u << 1,
    VXSVG_GRAD_COORD2 = 1u << 2,
    VXSVG_GRAD_COORD3 = 1u << 3,
    VXSVG_GRAD_COORD4 = 1u << 4,
    VXSVG_GRAD_UNITS = 1u << 5,
    VXSVG_GRAD_XFORM = 1u << 6,
    VXSVG_GRAD_SPREAD = 1u << 7,
    VXSVG_GRAD_FR = 1u << 8,
};

struct VXSVGlinearCoordinates
{
    VXSVGcoordinate x1, y1, x2, y2;
};

struct VXSVGradialCoordinates
{
    VXSVGcoordinate cx, cy, r, fx, fy, fr;
};

struct VXSVGgradientData
{
    char id[64];
    char refId[64];
    signed char type; // 2 linear, 3 radial
    union {           // "x1" and "cx" share their place, as do y1/cy, x2/r, y2/fx
        VXSVGlinearCoordinates linear;
        VXSVGradialCoordinates radial;
    };
    char spread;
    char units; // VXSVGgradientUnits
    float xform[6];
    // Which attributes the element sets itself (VXSVGgradientAttr bits); the
    // others are taken from the gradient it refers to.
    unsigned setMask;
    // The element's own "stop-color", which a stop's "inherit" takes.
    uint32_t stopColor;
    float stopColorAlpha;
    char stopCurrent;
    int nstops;
    VXSVGgradientStop* stops;
    VXSVGgradientData* next;
};

struct VXSVGparser
{
    VXSVGattrib attrStack[VXSVG_MAX_ATTR];
    int attrTop;
    float* points;
    int pointCount;
    int pointCapacity;
    VXSVGpath* pathList;
    VXSVGanchor* anchorList;
    VXSVGimage* image;
    VXSVGgradientData* gradientList;
    VXSVGshape* lastShape;
    float viewMinX, viewMinY, viewWidth, viewHeight;
    int alignX, alignY;
    int alignMode;
    float dpi;
    char inDefs;
    // Depth inside content that is never drawn where it stands: clip paths,
    // masks, symbols, patterns, markers and the children of shapes.
    int hiddenDepth;
    // Last anchor of anchorList, so that appending stays constant time on
    // long paths.
    VXSVGanchor* anchorTail;
    // The gradient whose stop is being read, for "stop-color: inherit".
    const VXSVGgradientData* stopParent;
    // The root "svg" element has been read (its opacity opened a layer).
    char rootRead;
};

// Exact comparison of a name with a literal; most comparisons fail on the
// first character, which is tested without a call.
inline bool vxsvg__nameIs(const char* name, const char* literal)
{
    return name[0] == literal[0] && std::strcmp(name, literal) == 0;
}

using VXSVGstartHandler = void (*)(void* ud, const char* el, const char** attr);
using VXSVGendHandler = void (*)(void* ud, const char* el);
using VXSVGcontentHandler = void (*)(void* ud, const char* s);

// Document reading
int vxsvg__parseXML(char* input, VXSVGstartHandler startelCb, VXSVGendHandler endelCb,
                    VXSVGcontentHandler contentCb, void* ud);
void vxsvg__parseElement(char* s, VXSVGstartHandler startelCb, VXSVGendHandler endelCb, void* ud);
void vxsvg__parseContent(char* s, VXSVGcontentHandler contentCb, void* ud);

// Parser record and attribute stack
VXSVGparser* vxsvg__createParser();
void vxsvg__deleteParser(VXSVGparser* p);
void vxsvg__deleteGradientData(VXSVGgradientData* grad);
VXSVGattrib* vxsvg__getAttr(VXSVGparser* p);
void vxsvg__pushAttr(VXSVGparser* p);
void vxsvg__popAttr(VXSVGparser* p);

// Presentation attributes and styles
int vxsvg__parseAttr(VXSVGparser* p, const char* name, const char* value);
void vxsvg__parseAttribs(VXSVGparser* p, const char** attr);
// Group layers: a group's opacity is taken out of the entry in force when
// the group starts and applied to what it drew when it ends.
void vxsvg__openGroupLayer(VXSVGparser* p);
void vxsvg__closeGroupLayer(VXSVGparser* p);
void vxsvg__parseStyle(VXSVGparser* p, const char* str);
void vxsvg__parseNameValue(VXSVGparser* p, const char* start, const char* end);

// Numbers and lengths
bool vxsvg__isspace(char c);
bool vxsvg__isdigit(char c);
const char* vxsvg__parseNumber(const char* s, char* it, int size);
double vxsvg__atof(const char* s);
int vxsvg__parseUnits(const char* units);
VXSVGcoordinate vxsvg__parseCoordinateRaw(const char* str);
VXSVGcoordinate vxsvg__coord(float v, int units);
float vxsvg__convertToPixels(VXSVGparser* p, VXSVGcoordinate c, float orig, float length);
float vxsvg__parseCoordinate(VXSVGparser* p, const char* str, float orig, float length);
float vxsvg__actualOrigX(VXSVGparser* p);
float vxsvg__actualOrigY(VXSVGparser* p);
float vxsvg__actualWidth(VXSVGparser* p);
float vxsvg__actualHeight(VXSVGparser* p);
float vxsvg__actualLength(VXSVGparser* p);

// Values
uint32_t vxsvg__parseColor(const char* str);
uint32_t vxsvg__parseColorWithAlpha(const char* str, float* alpha);
// The colour and the alpha written in it; false, changing neither, when the
// text is no colour.
bool vxsvg__readColor(const char* str, uint32_t* color, float* alpha);
uint32_t vxsvg__parseColorHex(const char* str);
uint32_t vxsvg__parseColorRGB(const char* str);
uint32_t vxsvg__parseColorName(const char* str);
float vxsvg__parseOpacity(const char* str);
float vxsvg__parseMiterLimit(const char* str);
int vxsvg__parseLineCap(const char* str);
int vxsvg__parseLineJoin(const char* str);
int vxsvg__parseFillRule(const char* str);
int vxsvg__parseUrl(char* id, const char* str);
const char* vxsvg__getNextDashItem(const char* s, char* it);
int vxsvg__parseStrokeDashArray(VXSVGparser* p, const char* str, float* strokeDashArray);

// Transforms
void vxsvg__parseTransform(float* xform, const char* str);
int vxsvg__parseTransformArgs(const char* str, float* args, int maxNa, int* na);
int vxsvg__parseMatrix(float* xform, const char* str);
int vxsvg__parseTranslate(float* xform, const char* str);
int vxsvg__parseScale(float* xform, const char* str);
int vxsvg__parseRotate(float* xform, const char* str);
int vxsvg__parseSkewX(float* xform, const char* str);
int vxsvg__parseSkewY(float* xform, const char* str);

// Matrices: Multiply makes t "s after t", Premultiply makes t "t after s".
void vxsvg__xformIdentity(float* t);
void vxsvg__xformSetTranslation(float* t, float tx, float ty);
void vxsvg__xformSetScale(float* t, float sx, float sy);
void vxsvg__xformSetSkewX(float* t, float a);
void vxsvg__xformSetSkewY(float* t, float a);
void vxsvg__xformSetRotation(float* t, float a);
void vxsvg__xformMultiply(float* t, const float* s);
void vxsvg__xformPremultiply(float* t, const float* s);
void vxsvg__xformInverse(float* inv, const float* t);
void vxsvg__xformPoint(float* dx, float* dy, float x, float y, const float* t);
void vxsvg__xformVec(float* dx, float* dy, float x, float y, const float* t);

// Exact bounds of one cubic segment
bool vxsvg__ptInBounds(const float* pt, const float* bounds);
double vxsvg__evalBezier(double t, double p0, double p1, double p2, double p3);
void vxsvg__curveBounds(float* bounds, const float* curve);

// Subpaths, paths and shapes
void vxsvg__resetPath(VXSVGparser* p);
void vxsvg__addPoint(VXSVGparser* p, float x, float y);
void vxsvg__moveTo(VXSVGparser* p, float x, float y);
void vxsvg__lineTo(VXSVGparser* p, float x, float y);
void vxsvg__cubicBezTo(VXSVGparser* p, float cpx1, float cpy1, float cpx2, float cpy2, float x, float y);
void vxsvg__addPath(VXSVGparser* p, char closed);
void vxsvg__addShape(VXSVGparser* p);
float vxsvg__getAverageScale(const float* t);

// Path data
void vxsvg__parsePath(VXSVGparser* p, const char** attr);
const char* vxsvg__getNextPathItem(const char* s, char* it);
const char* vxsvg__getNextPathItemWhenArcFlag(const char* s, char* it);
bool vxsvg__isCoordinate(const char* s);
int vxsvg__getArgsPerElement(char cmd);
void vxsvg__pathMoveTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel);
void vxsvg__pathLineTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel);
void vxsvg__pathHLineTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel);
void vxsvg__pathVLineTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel);
void vxsvg__pathCubicBezTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2, const float* args,
                           int rel);
void vxsvg__pathCubicBezShortTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2,
                                const float* args, int rel);
void vxsvg__pathQuadBezTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2, const float* args,
                          int rel);
void vxsvg__pathQuadBezShortTo(VXSVGparser* p, float* cpx, float* cpy, float* cpx2, float* cpy2,
                               const float* args, int rel);
void vxsvg__pathArcTo(VXSVGparser* p, float* cpx, float* cpy, const float* args, int rel);
float vxsvg__sqr(float x);
float vxsvg__vmag(float x, float y);
float vxsvg__vecrat(float ux, float uy, float vx, float vy);
float vxsvg__vecang(float ux, float uy, float vx, float vy);

// Basic shapes
void vxsvg__parseRect(VXSVGparser* p, const char** attr);
void vxsvg__parseCircle(VXSVGparser* p, const char** attr);
void vxsvg__parseEllipse(VXSVGparser* p, const char** attr);
void vxsvg__parseLine(VXSVGparser* p, const char** attr);
void vxsvg__parsePoly(VXSVGparser* p, const char** attr, int closeFlag);

// Elements, gradients and view box
void vxsvg__startElement(void* ud, const char* el, const char** attr);
void vxsvg__endElement(void* ud, const char* el);
void vxsvg__content(void* ud, const char* s);
void vxsvg__parseSVG(VXSVGparser* p, const char** attr);
void vxsvg__parseGradient(VXSVGparser* p, const char** attr, signed char type);
void vxsvg__parseGradientStop(VXSVGparser* p, const char** attr);
VXSVGgradientData* vxsvg__findGradientData(VXSVGparser* p, const char* id);
VXSVGgradient* vxsvg__createGradient(VXSVGparser* p, const char* id, const float* localBounds,
                                     const float* xform, signed char* paintType);
void vxsvg__createGradients(VXSVGparser* p);
void vxsvg__getLocalBounds(float* bounds, VXSVGshape* shape, const float* xform);
void vxsvg__imageBounds(VXSVGparser* p, float* bounds);
float vxsvg__viewAlign(float content, float container, int type);
void vxsvg__scaleGradient(VXSVGgradient* grad, float tx, float ty, float sx, float sy);
void vxsvg__scaleToViewbox(VXSVGparser* p, const char* units);
