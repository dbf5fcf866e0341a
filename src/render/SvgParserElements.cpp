// SVG parser, top: the entry points, the parser record, element dispatch, the
// "svg" element, gradients with their stops and references, and the mapping
// of the finished image from the view box to the output size.
#include "render/SvgParser.h"
#include "render/SvgParserInternal.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

// --- Parser record ----------------------------------------------------------------------

VXSVGparser* vxsvg__createParser()
{
    // Large (128 attribute entries): always on the heap.
    VXSVGparser* p = static_cast<VXSVGparser*>(std::calloc(1, sizeof(VXSVGparser)));
    if (!p)
        return nullptr;
    p->image = static_cast<VXSVGimage*>(std::calloc(1, sizeof(VXSVGimage)));
    if (!p->image) {
        std::free(p);
        return nullptr;
    }

    VXSVGattrib* attr = &p->attrStack[0];
    vxsvg__xformIdentity(attr->xform);
    attr->id[0] = '\0';
    attr->fillColor = 0;
    attr->strokeColor = 0;
    attr->opacity = 1.0f;
    attr->fillOpacity = 1.0f;
    attr->strokeOpacity = 1.0f;
    attr->stopOpacity = 1.0f;
    attr->strokeWidth = 1.0f;
    attr->strokeLineJoin = VXSVG_JOIN_MITER;
    attr->strokeLineCap = VXSVG_CAP_BUTT;
    attr->miterLimit = 4.0f;
    attr->fillRule = VXSVG_FILLRULE_NONZERO;
    attr->hasFill = 1;
    attr->hasStroke = 0;
    attr->visible = 1;
    attr->color = 0;
    attr->colorAlpha = 1.0f;
    attr->fillColorAlpha = 1.0f;
    attr->strokeColorAlpha = 1.0f;
    attr->stopColorAlpha = 1.0f;
    return p;
}

void vxsvg__deleteGradientData(VXSVGgradientData* grad)
{
    while (grad) {
        VXSVGgradientData* next = grad->next;
        std::free(grad->stops);
        std::free(grad);
        grad = next;
    }
}

void vxsvg__deleteParser(VXSVGparser* p)
{
    if (!p)
        return;
    vxsvg__deletePaths(p->pathList);
    vxsvg__deleteGradientData(p->gradientList);
    vxsvgDelete(p->image);
    std::free(p->points);
    vxsvg__deleteAnchors(p->anchorList);
    std::free(p);
}

// --- The "svg" element ---------------------------------------------------------------------

void vxsvg__parseSVG(VXSVGparser* p, const char** attr)
{
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "width")) {
            p->image->width = vxsvg__parseCoordinate(p, value, 0.0f, 0.0f);
        } else if (vxsvg__nameIs(name, "height")) {
            p->image->height = vxsvg__parseCoordinate(p, value, 0.0f, 0.0f);
        } else if (vxsvg__nameIs(name, "viewBox")) {
            float* fields[4] = {&p->viewMinX, &p->viewMinY, &p->viewWidth, &p->viewHeight};
            const char* s = value;
            char buf[VXSVG_ITEM_SIZE];
            for (float* field : fields) {
                while (*s && (vxsvg__isspace(*s) || *s == '%' || *s == ','))
                    ++s;
                // A short view box keeps what it set and ends this element.
                if (!*s)
                    return;
                s = vxsvg__parseNumber(s, buf, VXSVG_ITEM_SIZE);
                *field = static_cast<float>(vxsvg__atof(buf));
            }
        } else if (vxsvg__nameIs(name, "preserveAspectRatio")) {
            if (std::strstr(value, "none") != nullptr) {
                p->alignMode = VXSVG_ALIGN_STRETCH;
            } else {
                if (std::strstr(value, "xMin") != nullptr)
                    p->alignX = VXSVG_ALIGN_MIN;
                else if (std::strstr(value, "xMid") != nullptr)
                    p->alignX = VXSVG_ALIGN_MID;
                else if (std::strstr(value, "xMax") != nullptr)
                    p->alignX = VXSVG_ALIGN_MAX;
                // The vertical keywords are written with a capital Y
                // ("xMidYMid"), so that is what is looked for.
                if (std::strstr(value, "YMin") != nullptr)
                    p->alignY = VXSVG_ALIGN_MIN;
                else if (std::strstr(value, "YMid") != nullptr)
                    p->alignY = VXSVG_ALIGN_MID;
                else if (std::strstr(value, "YMax") != nullptr)
                    p->alignY = VXSVG_ALIGN_MAX;
                p->alignMode = std::strstr(value, "slice") != nullptr ? VXSVG_ALIGN_SLICE : VXSVG_ALIGN_MEET;
            }
        }
    }
}

// --- Gradient elements ------------------------------------------------------------------------

void vxsvg__parseGradient(VXSVGparser* p, const char** attr, signed char type)
{
    VXSVGgradientData* grad = static_cast<VXSVGgradientData*>(std::calloc(1, sizeof(VXSVGgradientData)));
    if (!grad)
        return;
    grad->units = VXSVG_OBJECT_SPACE;
    grad->type = type;
    if (type == VXSVG_PAINT_LINEAR_GRADIENT) {
        grad->linear.x1 = vxsvg__coord(0.0f, VXSVG_UNITS_PERCENT);
        grad->linear.y1 = vxsvg__coord(0.0f, VXSVG_UNITS_PERCENT);
        grad->linear.x2 = vxsvg__coord(100.0f, VXSVG_UNITS_PERCENT);
        grad->linear.y2 = vxsvg__coord(0.0f, VXSVG_UNITS_PERCENT);
    } else {
        grad->radial.cx = vxsvg__coord(50.0f, VXSVG_UNITS_PERCENT);
        grad->radial.cy = vxsvg__coord(50.0f, VXSVG_UNITS_PERCENT);
        grad->radial.r = vxsvg__coord(50.0f, VXSVG_UNITS_PERCENT);
        grad->radial.fx = vxsvg__coord(0.0f, VXSVG_UNITS_USER);
        grad->radial.fy = vxsvg__coord(0.0f, VXSVG_UNITS_USER);
    }
    vxsvg__xformIdentity(grad->xform);

    for (int i = 0; attr[i]; i += 2) {
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "id")) {
            std::strncpy(grad->id, value, 63);
            grad->id[63] = '\0';
            continue;
        }
        if (vxsvg__parseAttr(p, name, value))
            continue;
        if (vxsvg__nameIs(name, "gradientUnits")) {
            grad->units = vxsvg__nameIs(value, "objectBoundingBox") ? VXSVG_OBJECT_SPACE : VXSVG_USER_SPACE;
            grad->setMask |= VXSVG_GRAD_UNITS;
        } else if (vxsvg__nameIs(name, "gradientTransform")) {
            vxsvg__parseTransform(grad->xform, value);
            grad->setMask |= VXSVG_GRAD_XFORM;
        } else if (vxsvg__nameIs(name, "cx") || vxsvg__nameIs(name, "x1")) {
            grad->radial.cx = vxsvg__parseCoordinateRaw(value);
            grad->setMask |= VXSVG_GRAD_COORD0;
        } else if (vxsvg__nameIs(name, "cy") || vxsvg__nameIs(name, "y1")) {
            grad->radial.cy = vxsvg__parseCoordinateRaw(value);
            grad->setMask |= VXSVG_GRAD_COORD1;
        } else if (vxsvg__nameIs(name, "r") || vxsvg__nameIs(name, "x2")) {
            grad->radial.r = vxsvg__parseCoordinateRaw(value);
            grad->setMask |= VXSVG_GRAD_COORD2;
        } else if (vxsvg__nameIs(name, "fx") || vxsvg__nameIs(name, "y2")) {
            grad->radial.fx = vxsvg__parseCoordinateRaw(value);
            grad->setMask |= VXSVG_GRAD_COORD3;
        } else if (vxsvg__nameIs(name, "fy")) {
            grad->radial.fy = vxsvg__parseCoordinateRaw(value);
            grad->setMask |= VXSVG_GRAD_COORD4;
        } else if (vxsvg__nameIs(name, "spreadMethod")) {
            if (vxsvg__nameIs(value, "pad"))
                grad->spread = VXSVG_SPREAD_PAD;
            else if (vxsvg__nameIs(value, "reflect"))
                grad->spread = VXSVG_SPREAD_REFLECT;
            else if (vxsvg__nameIs(value, "repeat"))
                grad->spread = VXSVG_SPREAD_REPEAT;
            grad->setMask |= VXSVG_GRAD_SPREAD;
        } else if (vxsvg__nameIs(name, "xlink:href") || vxsvg__nameIs(name, "href")) {
            // The reference without its "#".
            if (value[0]) {
                std::strncpy(grad->refId, value + 1, 62);
                grad->refId[62] = '\0';
            }
        }
    }

    grad->next = p->gradientList;
    p->gradientList = grad;
}

void vxsvg__parseGradientStop(VXSVGparser* p, const char** attr)
{
    VXSVGattrib* curAttr = vxsvg__getAttr(p);
    curAttr->stopOffset = 0.0f;
    curAttr->stopColor = 0;
    curAttr->stopColorAlpha = 1.0f;
    curAttr->stopCurrent = 0;
    curAttr->stopOpacity = 1.0f;
    for (int i = 0; attr[i]; i += 2)
        vxsvg__parseAttr(p, attr[i], attr[i + 1]);

    VXSVGgradientData* grad = p->gradientList;
    if (!grad)
        return;

    // The array grows in powers of two (at least 4), so that many stops do
    // not mean one reallocation each.
    const int n = grad->nstops;
    if (n == 0 || (n >= 4 && (n & (n - 1)) == 0)) {
        const size_t capacity = n == 0 ? 4 : static_cast<size_t>(n) * 2;
        VXSVGgradientStop* stops =
            static_cast<VXSVGgradientStop*>(std::realloc(grad->stops, capacity * sizeof(VXSVGgradientStop)));
        if (!stops) {
            std::free(grad->stops);
            grad->stops = nullptr;
            grad->nstops = 0;
            return;
        }
        grad->stops = stops;
    }

    // Stops stay in document order; an offset below the one before it is
    // raised to it, so colours are never reordered.
    float offset = curAttr->stopOffset;
    if (!(offset > 0.0f))
        offset = 0.0f;
    if (offset > 1.0f)
        offset = 1.0f;
    if (n > 0 && offset < grad->stops[n - 1].offset)
        offset = grad->stops[n - 1].offset;
    const uint32_t color = curAttr->stopCurrent ? curAttr->color : curAttr->stopColor;
    const float alpha = curAttr->stopOpacity * (curAttr->stopCurrent ? curAttr->colorAlpha : curAttr->stopColorAlpha);
    grad->stops[n].color = color | (static_cast<uint32_t>(alpha * 255.0f) << 24);
    grad->stops[n].offset = offset;
    grad->nstops = n + 1;
}

// --- Element dispatch ---------------------------------------------------------------------------

// Elements whose content is never drawn where it stands: it is drawn (if at
// all) where something refers to it.
static bool vxsvg__hidesContent(const char* el)
{
    return vxsvg__nameIs(el, "clipPath") || vxsvg__nameIs(el, "mask") || vxsvg__nameIs(el, "symbol")
        || vxsvg__nameIs(el, "pattern") || vxsvg__nameIs(el, "marker");
}

static bool vxsvg__isShapeElement(const char* el)
{
    return vxsvg__nameIs(el, "path") || vxsvg__nameIs(el, "rect") || vxsvg__nameIs(el, "circle")
        || vxsvg__nameIs(el, "ellipse") || vxsvg__nameIs(el, "line") || vxsvg__nameIs(el, "polyline")
        || vxsvg__nameIs(el, "polygon");
}

// Gradients and their stops are read wherever they stand.
static bool vxsvg__readPaintServer(VXSVGparser* p, const char* el, const char** attr)
{
    if (vxsvg__nameIs(el, "linearGradient"))
        vxsvg__parseGradient(p, attr, VXSVG_PAINT_LINEAR_GRADIENT);
    else if (vxsvg__nameIs(el, "radialGradient"))
        vxsvg__parseGradient(p, attr, VXSVG_PAINT_RADIAL_GRADIENT);
    else if (vxsvg__nameIs(el, "stop"))
        vxsvg__parseGradientStop(p, attr);
    else
        return false;
    return true;
}

void vxsvg__startElement(void* ud, const char* el, const char** attr)
{
    VXSVGparser* p = static_cast<VXSVGparser*>(ud);
    const bool shape = vxsvg__isShapeElement(el);
    const bool hides = shape || vxsvg__hidesContent(el);

    if (p->inDefs || p->hiddenDepth > 0) {
        vxsvg__readPaintServer(p, el, attr);
    } else if (vxsvg__nameIs(el, "g")) {
        vxsvg__pushAttr(p);
        vxsvg__parseAttribs(p, attr);
    } else if (shape) {
        vxsvg__pushAttr(p);
        if (vxsvg__nameIs(el, "path"))
            vxsvg__parsePath(p, attr);
        else if (vxsvg__nameIs(el, "rect"))
            vxsvg__parseRect(p, attr);
        else if (vxsvg__nameIs(el, "circle"))
            vxsvg__parseCircle(p, attr);
        else if (vxsvg__nameIs(el, "ellipse"))
            vxsvg__parseEllipse(p, attr);
        else if (vxsvg__nameIs(el, "line"))
            vxsvg__parseLine(p, attr);
        else if (vxsvg__nameIs(el, "polyline"))
            vxsvg__parsePoly(p, attr, 0);
        else
            vxsvg__parsePoly(p, attr, 1);
        vxsvg__popAttr(p);
    } else if (vxsvg__readPaintServer(p, el, attr)) {
    } else if (vxsvg__nameIs(el, "defs")) {
        p->inDefs = 1;
    } else if (vxsvg__nameIs(el, "svg")) {
        vxsvg__parseSVG(p, attr);
    }
    // A self-closing element's end tag follows at once and undoes this.
    if (hides)
        p->hiddenDepth++;
}

void vxsvg__endElement(void* ud, const char* el)
{
    VXSVGparser* p = static_cast<VXSVGparser*>(ud);

    if (p->hiddenDepth > 0 && (vxsvg__isShapeElement(el) || vxsvg__hidesContent(el))) {
        p->hiddenDepth--;
    } else if (vxsvg__nameIs(el, "g")) {
        // Groups inside "defs" or hidden content have no entry of their own.
        if (!p->inDefs && p->hiddenDepth == 0)
            vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "defs")) {
        p->inDefs = 0;
    }
}

void vxsvg__content(void* ud, const char* s)
{
    (void)ud;
    (void)s;
}

// --- Gradient paints --------------------------------------------------------------------------

VXSVGgradientData* vxsvg__findGradientData(VXSVGparser* p, const char* id)
{
    for (VXSVGgradientData* grad = p->gradientList; grad; grad = grad->next) {
        if (std::strcmp(grad->id, id) == 0)
            return grad;
    }
    return nullptr;
}

// The coordinate in shared place i (x1/cx, y1/cy, x2/r, y2/fx, fy).
static VXSVGcoordinate* vxsvg__gradientSlot(VXSVGgradientData* grad, int i)
{
    VXSVGcoordinate* slots[5] = {&grad->radial.cx, &grad->radial.cy, &grad->radial.r, &grad->radial.fx,
                                 &grad->radial.fy};
    return slots[i];
}

// The gradient named by an element's reference, or null at the end of the
// chain (no reference, a reference to itself, an unknown id).
static VXSVGgradientData* vxsvg__referencedGradient(VXSVGparser* p, VXSVGgradientData* grad)
{
    if (grad->refId[0] == '\0')
        return nullptr;
    VXSVGgradientData* next = vxsvg__findGradientData(p, grad->refId);
    return next == grad ? nullptr : next;
}

// The element's attributes completed along its reference chain: what it does
// not set itself comes from the nearest referenced gradient that does
// (coordinates only from a gradient of the same kind).
static void vxsvg__resolveGradientAttributes(VXSVGparser* p, VXSVGgradientData* data, VXSVGgradientData* out)
{
    *out = *data;
    unsigned missing = ~data->setMask;
    VXSVGgradientData* ref = data;
    for (int visited = 1; missing != 0 && visited < VXSVG_MAX_GRADIENT_CHAIN; ++visited) {
        ref = vxsvg__referencedGradient(p, ref);
        if (!ref)
            break;
        const unsigned given = ref->setMask & missing;
        if (ref->type == data->type) {
            for (int i = 0; i < 5; ++i) {
                if (given & (VXSVG_GRAD_COORD0 << i))
                    *vxsvg__gradientSlot(out, i) = *vxsvg__gradientSlot(ref, i);
            }
        }
        if (given & VXSVG_GRAD_UNITS)
            out->units = ref->units;
        if (given & VXSVG_GRAD_XFORM)
            std::memcpy(out->xform, ref->xform, sizeof(out->xform));
        if (given & VXSVG_GRAD_SPREAD)
            out->spread = ref->spread;
        missing &= ~(ref->type == data->type ? given : (given & ~0x1Fu));
    }
}

// A coordinate of a gradient in object bounding box units: a fraction of the
// box, written as a number or as a percentage.
static float vxsvg__boxFraction(VXSVGcoordinate c)
{
    return c.units == VXSVG_UNITS_PERCENT ? c.value / 100.0f : c.value;
}

VXSVGgradient* vxsvg__createGradient(VXSVGparser* p, const char* id, const float* localBounds,
                                     const float* xform, signed char* paintType)
{
    VXSVGgradientData* found = vxsvg__findGradientData(p, id);
    if (!found)
        return nullptr;

    // Stops come from the first element along the reference chain that has any.
    const VXSVGgradientStop* stops = nullptr;
    int nstops = 0;
    VXSVGgradientData* ref = found;
    for (int visited = 1; ref; ++visited) {
        if (ref->stops && ref->nstops > 0) {
            stops = ref->stops;
            nstops = ref->nstops;
            break;
        }
        if (visited >= VXSVG_MAX_GRADIENT_CHAIN)
            break;
        ref = vxsvg__referencedGradient(p, ref);
    }
    if (!stops)
        return nullptr;

    VXSVGgradientData resolved;
    vxsvg__resolveGradientAttributes(p, found, &resolved);
    const VXSVGgradientData* data = &resolved;

    float box[6]; // object bounding box units: the unit square onto the box
    vxsvg__xformIdentity(box);
    const bool objectSpace = data->units == VXSVG_OBJECT_SPACE;
    if (objectSpace) {
        const float bw = localBounds[2] - localBounds[0];
        const float bh = localBounds[3] - localBounds[1];
        // A box without area gives the gradient no extent: no paint.
        if (!(bw > 0.0f) || !(bh > 0.0f))
            return nullptr;
        box[0] = bw;
        box[3] = bh;
        box[4] = localBounds[0];
        box[5] = localBounds[1];
    }

    VXSVGgradient* grad = static_cast<VXSVGgradient*>(
        std::malloc(offsetof(VXSVGgradient, stops) + static_cast<size_t>(nstops) * sizeof(VXSVGgradientStop)));
    if (!grad)
        return nullptr;
    std::memset(grad, 0, offsetof(VXSVGgradient, stops));

    // In user space, percentages refer to the view box.
    const float ox = vxsvg__actualOrigX(p);
    const float oy = vxsvg__actualOrigY(p);
    const float sw = vxsvg__actualWidth(p);
    const float sh = vxsvg__actualHeight(p);
    const float sl = std::sqrt(sw * sw + sh * sh) / VXSVG_SQRT2;
    const auto x = [&](VXSVGcoordinate c) {
        return objectSpace ? vxsvg__boxFraction(c) : vxsvg__convertToPixels(p, c, ox, sw);
    };
    const auto y = [&](VXSVGcoordinate c) {
        return objectSpace ? vxsvg__boxFraction(c) : vxsvg__convertToPixels(p, c, oy, sh);
    };

    if (data->type == VXSVG_PAINT_LINEAR_GRADIENT) {
        const float x1 = x(data->linear.x1);
        const float y1 = y(data->linear.y1);
        const float x2 = x(data->linear.x2);
        const float y2 = y(data->linear.y2);
        const float dx = x2 - x1;
        const float dy = y2 - y1;
        grad->xform[0] = dy;
        grad->xform[1] = -dx;
        grad->xform[2] = dx;
        grad->xform[3] = dy;
        grad->xform[4] = x1;
        grad->xform[5] = y1;
    } else {
        const float cx = x(data->radial.cx);
        const float cy = y(data->radial.cy);
        const float fx = x(data->radial.fx);
        const float fy = y(data->radial.fy);
        const float r = objectSpace ? vxsvg__boxFraction(data->radial.r)
                                    : vxsvg__convertToPixels(p, data->radial.r, 0.0f, sl);
        grad->xform[0] = r;
        grad->xform[1] = 0.0f;
        grad->xform[2] = 0.0f;
        grad->xform[3] = r;
        grad->xform[4] = cx;
        grad->xform[5] = cy;
        // A zero radius would leave the focus undefined.
        grad->fx = r != 0.0f ? fx / r : 0.0f;
        grad->fy = r != 0.0f ? fy / r : 0.0f;
    }

    vxsvg__xformMultiply(grad->xform, data->xform);
    if (objectSpace)
        vxsvg__xformMultiply(grad->xform, box);
    vxsvg__xformMultiply(grad->xform, xform);

    grad->spread = data->spread;
    grad->nstops = nstops;
    std::memcpy(grad->stops, stops, static_cast<size_t>(nstops) * sizeof(VXSVGgradientStop));

    *paintType = data->type;
    return grad;
}

void vxsvg__getLocalBounds(float* bounds, VXSVGshape* shape, const float* xform)
{
    bool first = true;
    bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0f;
    for (VXSVGpath* path = shape->paths; path; path = path->next) {
        for (int i = 0; i + 3 < path->npts; i += 3) {
            float curve[8];
            for (int k = 0; k < 4; ++k)
                vxsvg__xformPoint(&curve[k * 2], &curve[k * 2 + 1], path->pts[(i + k) * 2],
                                  path->pts[(i + k) * 2 + 1], xform);
            float curveBounds[4];
            vxsvg__curveBounds(curveBounds, curve);
            if (first) {
                std::memcpy(bounds, curveBounds, sizeof(curveBounds));
                first = false;
            } else {
                bounds[0] = std::fmin(bounds[0], curveBounds[0]);
                bounds[1] = std::fmin(bounds[1], curveBounds[1]);
                bounds[2] = std::fmax(bounds[2], curveBounds[2]);
                bounds[3] = std::fmax(bounds[3], curveBounds[3]);
            }
        }
    }
}

static void vxsvg__resolvePaint(VXSVGparser* p, VXSVGshape* shape, VXSVGpaint* paint, const char* gradientId)
{
    if (paint->type != VXSVG_PAINT_UNRESOLVED)
        return;
    if (gradientId[0] == '\0') {
        paint->type = VXSVG_PAINT_NONE;
        return;
    }
    float inverse[6];
    float localBounds[4];
    vxsvg__xformInverse(inverse, shape->xform);
    vxsvg__getLocalBounds(localBounds, shape, inverse);
    signed char type = VXSVG_PAINT_NONE;
    VXSVGgradient* gradient = vxsvg__createGradient(p, gradientId, localBounds, shape->xform, &type);
    if (!gradient) {
        // No fallback colour: the paint is simply absent.
        paint->type = VXSVG_PAINT_NONE;
        return;
    }
    paint->gradient = gradient;
    paint->type = type;
}

void vxsvg__createGradients(VXSVGparser* p)
{
    for (VXSVGshape* shape = p->image->shapes; shape; shape = shape->next) {
        vxsvg__resolvePaint(p, shape, &shape->fill, shape->fillGradient);
        vxsvg__resolvePaint(p, shape, &shape->stroke, shape->strokeGradient);
    }
}

// --- View box ---------------------------------------------------------------------------------

void vxsvg__imageBounds(VXSVGparser* p, float* bounds)
{
    VXSVGshape* shape = p->image->shapes;
    if (!shape) {
        bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0f;
        return;
    }
    std::memcpy(bounds, shape->bounds, sizeof(float) * 4);
    for (shape = shape->next; shape; shape = shape->next) {
        bounds[0] = std::fmin(bounds[0], shape->bounds[0]);
        bounds[1] = std::fmin(bounds[1], shape->bounds[1]);
        bounds[2] = std::fmax(bounds[2], shape->bounds[2]);
        bounds[3] = std::fmax(bounds[3], shape->bounds[3]);
    }
}

float vxsvg__viewAlign(float content, float container, int type)
{
    if (type == VXSVG_ALIGN_MIN)
        return 0.0f;
    if (type == VXSVG_ALIGN_MAX)
        return container - content;
    return (container - content) * 0.5f;
}

void vxsvg__scaleGradient(VXSVGgradient* grad, float tx, float ty, float sx, float sy)
{
    float t[6];
    vxsvg__xformSetTranslation(t, tx, ty);
    vxsvg__xformMultiply(grad->xform, t);
    vxsvg__xformSetScale(t, sx, sy);
    vxsvg__xformMultiply(grad->xform, t);
}

static void vxsvg__scalePoint(float* x, float* y, float tx, float ty, float sx, float sy)
{
    *x = (*x + tx) * sx;
    *y = (*y + ty) * sy;
}

static void vxsvg__scaleControl(float* x, float* y, float tx, float ty, float sx, float sy)
{
    if (*x == VXSVG_NO_CONTROL && *y == VXSVG_NO_CONTROL)
        return;
    vxsvg__scalePoint(x, y, tx, ty, sx, sy);
}

static void vxsvg__finishGradient(VXSVGpaint* paint, float tx, float ty, float sx, float sy)
{
    if (paint->type != VXSVG_PAINT_LINEAR_GRADIENT && paint->type != VXSVG_PAINT_RADIAL_GRADIENT)
        return;
    // The stored matrix maps gradient space to the image; the rasterizer
    // wants the other direction.
    float inverse[6];
    vxsvg__scaleGradient(paint->gradient, tx, ty, sx, sy);
    vxsvg__xformInverse(inverse, paint->gradient->xform);
    std::memcpy(paint->gradient->xform, inverse, sizeof(inverse));
}

void vxsvg__scaleToViewbox(VXSVGparser* p, const char* units)
{
    VXSVGimage* image = p->image;
    float bounds[4];
    vxsvg__imageBounds(p, bounds);

    if (p->viewWidth == 0.0f) {
        if (image->width > 0.0f) {
            p->viewWidth = image->width;
        } else {
            p->viewMinX = bounds[0];
            p->viewWidth = bounds[2] - bounds[0];
        }
    }
    if (p->viewHeight == 0.0f) {
        if (image->height > 0.0f) {
            p->viewHeight = image->height;
        } else {
            p->viewMinY = bounds[1];
            p->viewHeight = bounds[3] - bounds[1];
        }
    }
    if (image->width == 0.0f)
        image->width = p->viewWidth;
    if (image->height == 0.0f)
        image->height = p->viewHeight;

    float tx = -p->viewMinX;
    float ty = -p->viewMinY;
    float sx = p->viewWidth > 0.0f ? image->width / p->viewWidth : 0.0f;
    float sy = p->viewHeight > 0.0f ? image->height / p->viewHeight : 0.0f;

    // One output unit in user units.
    const float unitSize = vxsvg__convertToPixels(p, vxsvg__coord(1.0f, vxsvg__parseUnits(units)), 0.0f, 1.0f);
    const float us = unitSize > 0.0f ? 1.0f / unitSize : 1.0f;

    if (p->alignMode == VXSVG_ALIGN_MEET || p->alignMode == VXSVG_ALIGN_SLICE) {
        const float s = p->alignMode == VXSVG_ALIGN_MEET ? std::fmin(sx, sy) : std::fmax(sx, sy);
        sx = sy = s;
        // A degenerate (zero) scale gets no alignment offset rather than a
        // division by zero.
        if (s > 0.0f) {
            tx += vxsvg__viewAlign(p->viewWidth * sx, image->width, p->alignX) / sx;
            ty += vxsvg__viewAlign(p->viewHeight * sy, image->height, p->alignY) / sy;
        }
    }

    sx *= us;
    sy *= us;
    const float avgs = (sx + sy) / 2.0f;

    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next) {
        vxsvg__scalePoint(&shape->bounds[0], &shape->bounds[1], tx, ty, sx, sy);
        vxsvg__scalePoint(&shape->bounds[2], &shape->bounds[3], tx, ty, sx, sy);
        for (VXSVGpath* path = shape->paths; path; path = path->next) {
            vxsvg__scalePoint(&path->bounds[0], &path->bounds[1], tx, ty, sx, sy);
            vxsvg__scalePoint(&path->bounds[2], &path->bounds[3], tx, ty, sx, sy);
            for (int i = 0; i < path->npts; ++i)
                vxsvg__scalePoint(&path->pts[i * 2], &path->pts[i * 2 + 1], tx, ty, sx, sy);
            for (VXSVGanchor* a = path->anchors; a; a = a->next) {
                vxsvg__scalePoint(&a->x, &a->y, tx, ty, sx, sy);
                vxsvg__scaleControl(&a->inX, &a->inY, tx, ty, sx, sy);
                vxsvg__scaleControl(&a->outX, &a->outY, tx, ty, sx, sy);
            }
        }
        vxsvg__finishGradient(&shape->fill, tx, ty, sx, sy);
        vxsvg__finishGradient(&shape->stroke, tx, ty, sx, sy);

        shape->strokeWidth *= avgs;
        shape->strokeDashOffset *= avgs;
        for (int i = 0; i < shape->strokeDashCount; ++i)
            shape->strokeDashArray[i] *= avgs;
    }
}

// --- Entry points -------------------------------------------------------------------------------

VXSVGimage* vxsvgParse(char* input, const char* units, float dpi)
{
    VXSVGparser* p = vxsvg__createParser();
    if (!p)
        return nullptr;
    p->dpi = dpi;

    vxsvg__parseXML(input, vxsvg__startElement, vxsvg__endElement, nullptr, p);
    vxsvg__createGradients(p);
    vxsvg__scaleToViewbox(p, units);

    VXSVGimage* image = p->image;
    p->image = nullptr;
    vxsvg__deleteParser(p);
    return image;
}

VXSVGimage* vxsvgParseFromFile(const char* filename, const char* units, float dpi)
{
    std::FILE* fp = std::fopen(filename, "rb");
    if (!fp)
        return nullptr;
    // A folder opens too, but its "size" is no length to allocate.
    struct stat info;
    if (fstat(fileno(fp), &info) != 0 || !S_ISREG(info.st_mode) || std::fseek(fp, 0, SEEK_END) != 0) {
        std::fclose(fp);
        return nullptr;
    }
    const long size = std::ftell(fp);
    if (size < 0 || std::fseek(fp, 0, SEEK_SET) != 0) {
        std::fclose(fp);
        return nullptr;
    }
    char* data = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (!data) {
        std::fclose(fp);
        return nullptr;
    }
    if (std::fread(data, 1, static_cast<size_t>(size), fp) != static_cast<size_t>(size)) {
        std::fclose(fp);
        std::free(data);
        return nullptr;
    }
    data[size] = '\0';
    std::fclose(fp);

    VXSVGimage* image = vxsvgParse(data, units, dpi);
    std::free(data);
    return image;
}
