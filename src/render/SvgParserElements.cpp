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
        } else if (vxsvg__nameIs(name, "gradientTransform")) {
            vxsvg__parseTransform(grad->xform, value);
        } else if (vxsvg__nameIs(name, "cx") || vxsvg__nameIs(name, "x1")) {
            grad->radial.cx = vxsvg__parseCoordinateRaw(value);
        } else if (vxsvg__nameIs(name, "cy") || vxsvg__nameIs(name, "y1")) {
            grad->radial.cy = vxsvg__parseCoordinateRaw(value);
        } else if (vxsvg__nameIs(name, "r") || vxsvg__nameIs(name, "x2")) {
            grad->radial.r = vxsvg__parseCoordinateRaw(value);
        } else if (vxsvg__nameIs(name, "fx") || vxsvg__nameIs(name, "y2")) {
            grad->radial.fx = vxsvg__parseCoordinateRaw(value);
        } else if (vxsvg__nameIs(name, "fy")) {
            grad->radial.fy = vxsvg__parseCoordinateRaw(value);
        } else if (vxsvg__nameIs(name, "spreadMethod")) {
            if (vxsvg__nameIs(value, "pad"))
                grad->spread = VXSVG_SPREAD_PAD;
            else if (vxsvg__nameIs(value, "reflect"))
                grad->spread = VXSVG_SPREAD_REFLECT;
            else if (vxsvg__nameIs(value, "repeat"))
                grad->spread = VXSVG_SPREAD_REPEAT;
        } else if (vxsvg__nameIs(name, "xlink:href")) {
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

    // Before the first stop with a greater offset; the array is sorted, so
    // the search runs from the end, where document order usually inserts.
    int idx = n;
    while (idx > 0 && grad->stops[idx - 1].offset > curAttr->stopOffset)
        --idx;
    if (idx < n)
        std::memmove(&grad->stops[idx + 1], &grad->stops[idx], static_cast<size_t>(n - idx) * sizeof(VXSVGgradientStop));
    grad->stops[idx].color =
        curAttr->stopColor | (static_cast<uint32_t>(curAttr->stopOpacity * 255.0f) << 24);
    grad->stops[idx].offset = curAttr->stopOffset;
    grad->nstops = n + 1;
}

// --- Element dispatch ---------------------------------------------------------------------------

void vxsvg__startElement(void* ud, const char* el, const char** attr)
{
    VXSVGparser* p = static_cast<VXSVGparser*>(ud);

    if (p->inDefs) {
        // Only paint servers are read inside "defs".
        if (vxsvg__nameIs(el, "linearGradient"))
            vxsvg__parseGradient(p, attr, VXSVG_PAINT_LINEAR_GRADIENT);
        else if (vxsvg__nameIs(el, "radialGradient"))
            vxsvg__parseGradient(p, attr, VXSVG_PAINT_RADIAL_GRADIENT);
        else if (vxsvg__nameIs(el, "stop"))
            vxsvg__parseGradientStop(p, attr);
        return;
    }

    if (vxsvg__nameIs(el, "g")) {
        vxsvg__pushAttr(p);
        vxsvg__parseAttribs(p, attr);
    } else if (vxsvg__nameIs(el, "path")) {
        vxsvg__pushAttr(p);
        vxsvg__parsePath(p, attr);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "rect")) {
        vxsvg__pushAttr(p);
        vxsvg__parseRect(p, attr);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "circle")) {
        vxsvg__pushAttr(p);
        vxsvg__parseCircle(p, attr);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "ellipse")) {
        vxsvg__pushAttr(p);
        vxsvg__parseEllipse(p, attr);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "line")) {
        vxsvg__pushAttr(p);
        vxsvg__parseLine(p, attr);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "polyline")) {
        vxsvg__pushAttr(p);
        vxsvg__parsePoly(p, attr, 0);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "polygon")) {
        vxsvg__pushAttr(p);
        vxsvg__parsePoly(p, attr, 1);
        vxsvg__popAttr(p);
    } else if (vxsvg__nameIs(el, "linearGradient")) {
        vxsvg__parseGradient(p, attr, VXSVG_PAINT_LINEAR_GRADIENT);
    } else if (vxsvg__nameIs(el, "radialGradient")) {
        vxsvg__parseGradient(p, attr, VXSVG_PAINT_RADIAL_GRADIENT);
    } else if (vxsvg__nameIs(el, "stop")) {
        vxsvg__parseGradientStop(p, attr);
    } else if (vxsvg__nameIs(el, "defs")) {
        p->inDefs = 1;
    } else if (vxsvg__nameIs(el, "svg")) {
        vxsvg__parseSVG(p, attr);
    }
}

void vxsvg__endElement(void* ud, const char* el)
{
    VXSVGparser* p = static_cast<VXSVGparser*>(ud);

    if (vxsvg__nameIs(el, "g")) {
        // Groups inside "defs" have no entry of their own.
        if (!p->inDefs)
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

VXSVGgradient* vxsvg__createGradient(VXSVGparser* p, const char* id, const float* localBounds,
                                     const float* xform, signed char* paintType)
{
    VXSVGgradientData* data = vxsvg__findGradientData(p, id);
    if (!data)
        return nullptr;

    // Stops may come from along the reference chain; everything else is the
    // element's own.
    const VXSVGgradientStop* stops = nullptr;
    int nstops = 0;
    VXSVGgradientData* ref = data;
    for (int visited = 1; ref; ++visited) {
        if (ref->stops && ref->nstops > 0) {
            stops = ref->stops;
            nstops = ref->nstops;
            break;
        }
        if (visited >= VXSVG_MAX_GRADIENT_CHAIN || ref->refId[0] == '\0')
            break;
        VXSVGgradientData* next = vxsvg__findGradientData(p, ref->refId);
        if (next == ref)
            break;
        ref = next;
    }
    if (!stops)
        return nullptr;

    VXSVGgradient* grad = static_cast<VXSVGgradient*>(
        std::malloc(offsetof(VXSVGgradient, stops) + static_cast<size_t>(nstops) * sizeof(VXSVGgradientStop)));
    if (!grad)
        return nullptr;
    std::memset(grad, 0, offsetof(VXSVGgradient, stops));

    float ox, oy, sw, sh;
    if (data->units == VXSVG_OBJECT_SPACE) {
        ox = localBounds[0];
        oy = localBounds[1];
        sw = localBounds[2] - localBounds[0];
        sh = localBounds[3] - localBounds[1];
    } else {
        ox = vxsvg__actualOrigX(p);
        oy = vxsvg__actualOrigY(p);
        sw = vxsvg__actualWidth(p);
        sh = vxsvg__actualHeight(p);
    }
    const float sl = std::sqrt(sw * sw + sh * sh) / VXSVG_SQRT2;

    if (data->type == VXSVG_PAINT_LINEAR_GRADIENT) {
        const float x1 = vxsvg__convertToPixels(p, data->linear.x1, ox, sw);
        const float y1 = vxsvg__convertToPixels(p, data->linear.y1, oy, sh);
        const float x2 = vxsvg__convertToPixels(p, data->linear.x2, ox, sw);
        const float y2 = vxsvg__convertToPixels(p, data->linear.y2, oy, sh);
        const float dx = x2 - x1;
        const float dy = y2 - y1;
        grad->xform[0] = dy;
        grad->xform[1] = -dx;
        grad->xform[2] = dx;
        grad->xform[3] = dy;
        grad->xform[4] = x1;
        grad->xform[5] = y1;
    } else {
        const float cx = vxsvg__convertToPixels(p, data->radial.cx, ox, sw);
        const float cy = vxsvg__convertToPixels(p, data->radial.cy, oy, sh);
        const float fx = vxsvg__convertToPixels(p, data->radial.fx, ox, sw);
        const float fy = vxsvg__convertToPixels(p, data->radial.fy, oy, sh);
        const float r = vxsvg__convertToPixels(p, data->radial.r, 0.0f, sl);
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
