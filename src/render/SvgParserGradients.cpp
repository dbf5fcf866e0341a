// SVG parser gradients: the gradient elements with their stops and
// references, and the gradient paints made of them for each shape.
#include "render/SvgParserInternal.h"
#include "app/AsciiCase.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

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
        // The focus is the centre unless given (see vxsvg__createGradient).
        grad->radial.fx = vxsvg__coord(50.0f, VXSVG_UNITS_PERCENT);
        grad->radial.fy = vxsvg__coord(50.0f, VXSVG_UNITS_PERCENT);
        grad->radial.fr = vxsvg__coord(0.0f, VXSVG_UNITS_USER);
    }
    vxsvg__xformIdentity(grad->xform);

    // "stop-color" is not inherited: the element has its own or black.
    VXSVGattrib* entry = vxsvg__getAttr(p);
    entry->stopColor = 0;
    entry->stopColorAlpha = 1.0f;
    entry->stopCurrent = 0;
    bool plainHref = false;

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
            grad->units = VxTrimCssSpace(value) == "objectBoundingBox" ? VXSVG_OBJECT_SPACE : VXSVG_USER_SPACE;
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
        } else if (vxsvg__nameIs(name, "fr")) {
            grad->radial.fr = vxsvg__parseCoordinateRaw(value);
            grad->setMask |= VXSVG_GRAD_FR;
        } else if (vxsvg__nameIs(name, "spreadMethod")) {
            if (VxIsKeyword(value, "pad"))
                grad->spread = VXSVG_SPREAD_PAD;
            else if (VxIsKeyword(value, "reflect"))
                grad->spread = VXSVG_SPREAD_REFLECT;
            else if (VxIsKeyword(value, "repeat"))
                grad->spread = VXSVG_SPREAD_REPEAT;
            grad->setMask |= VXSVG_GRAD_SPREAD;
        } else if (vxsvg__nameIs(name, "href") || (!plainHref && vxsvg__nameIs(name, "xlink:href"))) {
            // The reference without its "#"; "href" wins over "xlink:href".
            plainHref = plainHref || name[0] == 'h';
            grad->refId[0] = '\0';
            if (value[0]) {
                std::strncpy(grad->refId, value + 1, 62);
                grad->refId[62] = '\0';
            }
        }
    }
    grad->stopColor = entry->stopColor;
    grad->stopColorAlpha = entry->stopColorAlpha;
    grad->stopCurrent = entry->stopCurrent;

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
    p->stopParent = p->gradientList;
    for (int i = 0; attr[i]; i += 2)
        vxsvg__parseAttr(p, attr[i], attr[i + 1]);
    p->stopParent = nullptr;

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
// (coordinates only from a gradient of the same kind). Gives the
// VXSVGgradientAttr bits that nothing along the chain sets.
static unsigned vxsvg__resolveGradientAttributes(VXSVGparser* p, VXSVGgradientData* data, VXSVGgradientData* out)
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
        if ((given & VXSVG_GRAD_FR) && ref->type == data->type)
            out->radial.fr = ref->radial.fr;
        const unsigned sameKindOnly = 0x1Fu | VXSVG_GRAD_FR;
        missing &= ~(ref->type == data->type ? given : (given & ~sameKindOnly));
    }
    return missing;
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
    const unsigned missing = vxsvg__resolveGradientAttributes(p, found, &resolved);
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
        // Without a focus of its own (along the chain too) the focus is the centre.
        const float fx = (missing & VXSVG_GRAD_COORD3) ? cx : x(data->radial.fx);
        const float fy = (missing & VXSVG_GRAD_COORD4) ? cy : y(data->radial.fy);
        const auto length = [&](VXSVGcoordinate c) {
            return objectSpace ? vxsvg__boxFraction(c) : vxsvg__convertToPixels(p, c, 0.0f, sl);
        };
        const float r = length(data->radial.r);
        const float fr = length(data->radial.fr);
        grad->xform[0] = r;
        grad->xform[1] = 0.0f;
        grad->xform[2] = 0.0f;
        grad->xform[3] = r;
        grad->xform[4] = cx;
        grad->xform[5] = cy;
        // The focus relative to the centre, in radii. A focus on or outside
        // the circle is moved just inside it, on the line from the centre.
        float ux = r > 0.0f ? (fx - cx) / r : 0.0f;
        float uy = r > 0.0f ? (fy - cy) / r : 0.0f;
        const float distance = std::sqrt(ux * ux + uy * uy);
        constexpr float kInside = 0.999f;
        if (distance > kInside) {
            ux *= kInside / distance;
            uy *= kInside / distance;
        }
        grad->fx = std::isfinite(ux) ? ux : 0.0f;
        grad->fy = std::isfinite(uy) ? uy : 0.0f;
        const float focalRadius = r > 0.0f ? fr / r : 0.0f;
        grad->fr = focalRadius > 0.0f && focalRadius < 1.0f ? focalRadius : 0.0f;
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

// A paint that refers to a gradient becomes that gradient, its stops made
// as transparent as the paint's opacity; a reference that names no usable
// gradient leaves the fallback colour the paint holds (none without one).
static void vxsvg__resolvePaint(VXSVGparser* p, VXSVGshape* shape, VXSVGpaint* paint, const char* gradientId,
                                float opacity)
{
    if (paint->type != VXSVG_PAINT_UNRESOLVED)
        return;
    const uint32_t fallback = paint->color;
    const auto useFallback = [&] {
        paint->type = (fallback >> 24) != 0 ? VXSVG_PAINT_COLOR : VXSVG_PAINT_NONE;
        paint->color = fallback;
    };
    if (gradientId[0] == '\0') {
        useFallback();
        return;
    }
    float inverse[6];
    float localBounds[4];
    vxsvg__xformInverse(inverse, shape->xform);
    vxsvg__getLocalBounds(localBounds, shape, inverse);
    signed char type = VXSVG_PAINT_NONE;
    VXSVGgradient* gradient = vxsvg__createGradient(p, gradientId, localBounds, shape->xform, &type);
    if (!gradient) {
        // A gradient that exists but has no extent or no stops paints nothing.
        if (vxsvg__findGradientData(p, gradientId))
            paint->type = VXSVG_PAINT_NONE;
        else
            useFallback();
        return;
    }
    if (opacity < 1.0f) {
        for (int i = 0; i < gradient->nstops; ++i) {
            const uint32_t c = gradient->stops[i].color;
            const uint32_t alpha = static_cast<uint32_t>(static_cast<float>(c >> 24) * opacity + 0.5f);
            gradient->stops[i].color = (c & 0xFFFFFFu) | (alpha << 24);
        }
    }
    paint->gradient = gradient;
    paint->type = type;
}

void vxsvg__createGradients(VXSVGparser* p)
{
    for (VXSVGshape* shape = p->image->shapes; shape; shape = shape->next) {
        vxsvg__resolvePaint(p, shape, &shape->fill, shape->fillGradient, shape->fillOpacity);
        vxsvg__resolvePaint(p, shape, &shape->stroke, shape->strokeGradient, shape->strokeOpacity);
    }
}

