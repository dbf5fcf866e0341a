// SVG parser, top: the entry points, the parser record, element dispatch, the
// "svg" element, group layers, and the mapping of the finished image from the
// view box to the output size.
#include "render/SvgParser.h"
#include "render/SvgParserInternal.h"
#include "app/XmlLoading.h"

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
    // Zeroed memory matters: a width or height of 0 later means that none was given, and the shape
    // list starts empty.
    p->image = static_cast<VXSVGimage*>(std::calloc(1, sizeof(VXSVGimage)));
    if (!p->image) {
        std::free(p);
        return nullptr;
    }

    // Without "preserveAspectRatio" the view box is fitted whole and centred.
    p->alignX = VXSVG_ALIGN_MID;
    p->alignY = VXSVG_ALIGN_MID;
    p->alignMode = VXSVG_ALIGN_MEET;

    // The bottom entry holds the initial values that the whole drawing inherits: black fill, no
    // stroke, full opacity. Fields not set here stay zero from calloc.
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
    attr->visibility = 1;
    // Must be 1, not the zero from calloc: vxsvgParse closes the root's layer even when no "svg"
    // element opened one, and a 0 here would multiply the shapes' opacity away.
    attr->groupOpacity = 1.0f;
    return p;
}

void vxsvg__deleteGradientData(VXSVGgradientData* grad)
{
    while (grad) {
        // The link is read before the record holding it is freed. Each record owns its array of
        // stops.
        VXSVGgradientData* next = grad->next;
        std::free(grad->stops);
        std::free(grad);
        grad = next;
    }
}

// Frees everything the record owns, the image included. A caller that wants to keep the image must
// take it out of the record first, as vxsvgParse does.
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
    // No entry is pushed for "svg", so the root's paint, transform and other common attributes go
    // into the bottom entry and reach the whole drawing. Names that vxsvg__parseAttr does not know
    // are tried below.
    for (int i = 0; attr[i]; i += 2) {
        if (vxsvg__parseAttr(p, attr[i], attr[i + 1]))
            continue;
        const char* name = attr[i];
        const char* value = attr[i + 1];
        if (vxsvg__nameIs(name, "width")) {
            // Percentages are taken of 0, so "100%" gives 0, the same as no width at all;
            // vxsvg__scaleToViewbox then uses the view box's width.
            p->image->width = vxsvg__parseCoordinate(p, value, 0.0f, 0.0f);
        } else if (vxsvg__nameIs(name, "height")) {
            p->image->height = vxsvg__parseCoordinate(p, value, 0.0f, 0.0f);
        } else if (vxsvg__nameIs(name, "viewBox")) {
            // The order of the four numbers in the attribute: left, top, width, height.
            float* fields[4] = {&p->viewMinX, &p->viewMinY, &p->viewWidth, &p->viewHeight};
            const char* s = value;
            char buf[VXSVG_ITEM_SIZE];
            for (float* field : fields) {
                while (*s && (vxsvg__isspace(*s) || *s == '%' || *s == ','))
                    ++s;
                // A short view box keeps what it set and ends this element.
                if (!*s)
                    return;
                // Text that is no number is not passed over and reads as 0, as do the fields after
                // it; the fixed count of four ends the loop. A width or height of 0 is later
                // treated as not given.
                s = vxsvg__parseNumber(s, buf, VXSVG_ITEM_SIZE);
                *field = static_cast<float>(vxsvg__atof(buf));
            }
        } else if (vxsvg__nameIs(name, "preserveAspectRatio")) {
            // Stretching lets the two axes scale by different factors, so the alignment is not
            // needed.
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
                // "meet" is the mode unless "slice" is written, so "xMinYMin" alone fits the whole
                // view box in.
                p->alignMode = std::strstr(value, "slice") != nullptr ? VXSVG_ALIGN_SLICE : VXSVG_ALIGN_MEET;
            }
        }
    }
}

// --- Group layers -----------------------------------------------------------------------------

void vxsvg__openGroupLayer(VXSVGparser* p)
{
    // Call this after the group's attributes have been read. The opacity moves out of the
    // inheritable field, so that shapes inside, which start from a copy of this entry, do not
    // apply it a second time.
    VXSVGattrib* attr = vxsvg__getAttr(p);
    attr->groupOpacity = attr->opacity;
    attr->opacity = 1.0f;
    // The last shape before the group, or null if there is none yet. Everything linked after it
    // when the group closes belongs to the group.
    attr->layerStart = p->lastShape;
}

void vxsvg__closeGroupLayer(VXSVGparser* p)
{
    VXSVGattrib* attr = vxsvg__getAttr(p);
    const float opacity = attr->groupOpacity;
    // Cleared so that closing the same entry again does nothing.
    attr->groupOpacity = 1.0f;
    // Full opacity needs no layer. Written as a negation so that a NaN leaves here too.
    if (!(opacity < 1.0f))
        return;
    // A null start means that the group began before the first shape, so its content is the whole
    // list. Nothing after the start means an empty group.
    VXSVGshape* first = attr->layerStart ? attr->layerStart->next : p->image->shapes;
    if (!first)
        return;
    VXSVGshape* last = first;
    while (last->next)
        last = last->next;
    // One shape needs no layer of its own: its opacity takes the group's.
    if (first == last) {
        // A shape of opacity 0.5 in a group of 0.5 ends up at 0.25.
        first->opacity *= opacity;
        return;
    }
    // Either the first shape has no slot left for another opening or the last one's count of
    // closings is at its limit. The opacity then goes to the shapes one by one, which differs from
    // a layer where they overlap.
    if (first->layerOpens >= VXSVG_MAX_LAYER_OPENS || last->layerCloses == 255) {
        for (VXSVGshape* shape = first; shape; shape = shape->next)
            shape->opacity *= opacity;
        return;
    }
    // Groups end inside out: an enclosing group's layer opens before the ones
    // already recorded here.
    std::memmove(&first->layerOpacity[1], &first->layerOpacity[0], sizeof(float) * first->layerOpens);
    // With an inner group of 0.8 and an outer one of 0.5 starting at the same shape, the array
    // goes from {0.8} to {0.5, 0.8}. The move above makes room and stays in bounds because of the
    // limit tested before it.
    first->layerOpacity[0] = opacity;
    first->layerOpens++;
    // One opening on the first shape and one closing on the last: the two totals must stay equal
    // over the image, or the layers would not nest.
    last->layerCloses++;
}

// Element names are read without a namespace prefix ("svg:rect" is "rect").
static const char* vxsvg__localName(const char* el)
{
    // The result points into the given name, so nothing is copied or freed.
    const char* colon = std::strchr(el, ':');
    return colon ? colon + 1 : el;
}

// --- Element dispatch ---------------------------------------------------------------------------

// Elements whose content is never drawn where it stands: it is drawn (if at
// all) where something refers to it.
static bool vxsvg__hidesContent(const char* el)
{
    return vxsvg__nameIs(el, "clipPath") || vxsvg__nameIs(el, "mask") || vxsvg__nameIs(el, "symbol")
        || vxsvg__nameIs(el, "pattern") || vxsvg__nameIs(el, "marker");
}

// Start and end tags are both tested with this list, so vxsvg__hidesContent and this one must
// agree on both sides for the hidden depth to return to zero.
static bool vxsvg__isShapeElement(const char* el)
{
    return vxsvg__nameIs(el, "path") || vxsvg__nameIs(el, "rect") || vxsvg__nameIs(el, "circle")
        || vxsvg__nameIs(el, "ellipse") || vxsvg__nameIs(el, "line") || vxsvg__nameIs(el, "polyline")
        || vxsvg__nameIs(el, "polygon");
}

// Gradients and their stops are read wherever they stand.
static bool vxsvg__readPaintServer(VXSVGparser* p, const char* el, const char** attr)
{
    // Returns whether the element was one of these. vxsvg__startElement uses that as a branch of
    // its dispatch, where the work is done by the condition itself.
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
    el = vxsvg__localName(el);
    const bool shape = vxsvg__isShapeElement(el);
    // Shapes hide their content as well: whatever is nested inside a "rect", for example, is not
    // drawn, apart from gradients and stops, which are still read.
    const bool hides = shape || vxsvg__hidesContent(el);

    // Groups push no entry here, and vxsvg__endElement pops none under the same two conditions.
    // Change both places together or the attribute stack gets out of step.
    if (p->inDefs || p->hiddenDepth > 0) {
        vxsvg__readPaintServer(p, el, attr);
    } else if (vxsvg__nameIs(el, "g")) {
        vxsvg__pushAttr(p);
        // Opacity is not inherited: the group's own is drawn as its layer.
        vxsvg__getAttr(p)->opacity = 1.0f;
        // The steps depend on each other: the push comes first so that the parent stays untouched,
        // then the attributes, then the layer, which takes over the opacity just read.
        vxsvg__parseAttribs(p, attr);
        vxsvg__openGroupLayer(p);
    } else if (shape) {
        // The entry lasts for this one call, so a shape's own attributes do not reach its
        // siblings. It can be popped before the end tag because the content is hidden and needs no
        // inheritance.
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
        // The root's opacity is a layer over the whole drawing.
        if (p->attrTop == 0 && !p->rootRead) {
            // Done once: a nested "svg" would otherwise move the start of the root's layer and
            // leave out the shapes before it.
            p->rootRead = 1;
            vxsvg__openGroupLayer(p);
        }
    }
    // A self-closing element's end tag follows at once and undoes this.
    if (hides)
        p->hiddenDepth++;
}

void vxsvg__endElement(void* ud, const char* el)
{
    VXSVGparser* p = static_cast<VXSVGparser*>(ud);
    el = vxsvg__localName(el);

    // Lowers the depth for the same names that raised it. The test for a positive depth keeps a
    // stray end tag from taking it below zero.
    if (p->hiddenDepth > 0 && (vxsvg__isShapeElement(el) || vxsvg__hidesContent(el))) {
        p->hiddenDepth--;
    } else if (vxsvg__nameIs(el, "g")) {
        // Groups inside "defs" or hidden content have no entry of their own.
        if (!p->inDefs && p->hiddenDepth == 0) {
            // The layer must close before the pop, since its opacity and starting shape are stored
            // in the group's own entry.
            vxsvg__closeGroupLayer(p);
            vxsvg__popAttr(p);
        }
    } else if (vxsvg__nameIs(el, "defs")) {
        p->inDefs = 0;
    }
}

void vxsvg__content(void* ud, const char* s)
{
    (void)ud;
    (void)s;
}

// --- View box ---------------------------------------------------------------------------------

void vxsvg__imageBounds(VXSVGparser* p, float* bounds)
{
    // The bounds are left, top, right and bottom, in the coordinates the shapes have at the time
    // of the call. An empty image gives four zeros.
    VXSVGshape* shape = p->image->shapes;
    if (!shape) {
        bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0f;
        return;
    }
    // Starts from the first shape rather than from zeros, which would pull the origin into the
    // bounds of a drawing that lies away from it.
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
    // Content of 100 in a container of 200 is moved by 50. When slicing, the content is the larger
    // one: 300 in 200 gives -50, so both sides lose the same amount.
    return (container - content) * 0.5f;
}

void vxsvg__scaleGradient(VXSVGgradient* grad, float tx, float ty, float sx, float sy)
{
    float t[6];
    // Translation first, then scale, the same order as in vxsvg__scalePoint, so that a gradient
    // stays in place on its shape.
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
    // A value of VXSVG_NO_CONTROL on both axes marks an absent control point. Scaling would turn
    // the mark into what looks like a real position.
    if (*x == VXSVG_NO_CONTROL && *y == VXSVG_NO_CONTROL)
        return;
    vxsvg__scalePoint(x, y, tx, ty, sx, sy);
}

static void vxsvg__finishGradient(VXSVGpaint* paint, float tx, float ty, float sx, float sy)
{
    // The gradient pointer is followed for these two types alone.
    if (paint->type != VXSVG_PAINT_LINEAR_GRADIENT && paint->type != VXSVG_PAINT_RADIAL_GRADIENT)
        return;
    // The stored matrix maps gradient space to the image; the rasterizer
    // wants the other direction.
    float inverse[6];
    // Scaling has to come before the inversion, as it extends the matrix that leads to the image.
    // A second call on the same gradient would scale the inverted matrix, so fill and stroke each
    // need a record of their own.
    vxsvg__scaleGradient(paint->gradient, tx, ty, sx, sy);
    vxsvg__xformInverse(inverse, paint->gradient->xform);
    std::memcpy(paint->gradient->xform, inverse, sizeof(inverse));
}

void vxsvg__scaleToViewbox(VXSVGparser* p, const char* units)
{
    VXSVGimage* image = p->image;
    float bounds[4];
    // Measured before anything is scaled, because the bounds may stand in for a missing view box
    // in user units.
    vxsvg__imageBounds(p, bounds);

    // A missing view box size comes from the image's width, or failing that from what was drawn.
    // In the second case the origin moves to the drawing's left edge as well. Height works the
    // same way.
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
    // The reverse case: a view box of 24 by 24 without width and height gives an image of 24 by 24
    // and a scale of 1.
    if (image->width == 0.0f)
        image->width = p->viewWidth;
    if (image->height == 0.0f)
        image->height = p->viewHeight;

    float tx = -p->viewMinX;
    float ty = -p->viewMinY;
    // An empty extent gives a scale of 0 instead of a division by zero.
    float sx = p->viewWidth > 0.0f ? image->width / p->viewWidth : 0.0f;
    float sy = p->viewHeight > 0.0f ? image->height / p->viewHeight : 0.0f;

    // One output unit in user units.
    const float unitSize = vxsvg__convertToPixels(p, vxsvg__coord(1.0f, vxsvg__parseUnits(units)), 0.0f, 1.0f);
    // With "px" this is 1. With "in" at 96 dpi one unit is 96 pixels, so coordinates are
    // multiplied by 1/96 and come out in inches.
    const float us = unitSize > 0.0f ? 1.0f / unitSize : 1.0f;

    if (p->alignMode == VXSVG_ALIGN_MEET || p->alignMode == VXSVG_ALIGN_SLICE) {
        // The smaller scale shows the whole view box, the larger one fills the whole image. A view
        // box of 100 by 50 in an image of 200 by 200 has scales 2 and 4: "meet" takes 2, "slice"
        // takes 4.
        const float s = p->alignMode == VXSVG_ALIGN_MEET ? std::fmin(sx, sy) : std::fmax(sx, sy);
        sx = sy = s;
        // A degenerate (zero) scale gets no alignment offset rather than a
        // division by zero.
        if (s > 0.0f) {
            // Divided by the scale because vxsvg__scalePoint adds the offset before scaling. In
            // the "meet" example the content is 100 high in 200, so centring needs 50 pixels,
            // which is 25 user units.
            tx += vxsvg__viewAlign(p->viewWidth * sx, image->width, p->alignX) / sx;
            ty += vxsvg__viewAlign(p->viewHeight * sy, image->height, p->alignY) / sy;
        }
    }

    // Applied after the alignment, which compares against the image size in pixels.
    sx *= us;
    sy *= us;
    // A stroke has one width for both axes, so it takes the mean: stretched by 2 and 4, it grows
    // by 3.
    const float avgs = (sx + sy) / 2.0f;

    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next) {
        vxsvg__scalePoint(&shape->bounds[0], &shape->bounds[1], tx, ty, sx, sy);
        vxsvg__scalePoint(&shape->bounds[2], &shape->bounds[3], tx, ty, sx, sy);
        for (VXSVGpath* path = shape->paths; path; path = path->next) {
            vxsvg__scalePoint(&path->bounds[0], &path->bounds[1], tx, ty, sx, sy);
            vxsvg__scalePoint(&path->bounds[2], &path->bounds[3], tx, ty, sx, sy);
            // Points are stored as x and y in turn, so `npts` points take twice as many floats.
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

        // Dash lengths and their offset use the same factor as the width, which keeps the pattern
        // in proportion to the stroke.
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
    // Must be set before parsing, since lengths are turned into pixels as the attributes are read.
    p->dpi = dpi;

    // The missing content handler means that text between tags is skipped.
    vxsvg__parseXML(input, vxsvg__startElement, vxsvg__endElement, nullptr, p);
    // The root's layer ends with the document, whatever its end tag.
    p->attrTop = 0;
    // Works on the bottom entry, so the stack has to be reset first: groups left open at the end
    // of the text would otherwise still be on top.
    vxsvg__closeGroupLayer(p);
    // Waits until all text has been read, so that a shape may refer to a gradient defined after
    // it. It must precede the scaling, which also transforms and inverts the gradients' matrices.
    vxsvg__createGradients(p);
    vxsvg__scaleToViewbox(p, units);

    VXSVGimage* image = p->image;
    // Takes the image out of the record, as vxsvg__deleteParser would free it along with the rest.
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
    // The seek to the end is what lets ftell report the size next.
    if (fstat(fileno(fp), &info) != 0 || !S_ISREG(info.st_mode) || std::fseek(fp, 0, SEEK_END) != 0) {
        std::fclose(fp);
        return nullptr;
    }
    // ftell returns -1 on failure; the test below checks for that before the cast to unsigned,
    // where it would look like a huge size.
    const long size = std::ftell(fp);
    // No drawing's text is larger than what every reader accepts: refused
    // before it is read.
    if (size < 0 || static_cast<unsigned long>(size) > kVxMaxXmlBytes || std::fseek(fp, 0, SEEK_SET) != 0) {
        std::fclose(fp);
        return nullptr;
    }
    // One byte more for the terminator, which also gives an empty file a valid buffer.
    char* data = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (!data) {
        std::fclose(fp);
        return nullptr;
    }
    // A short read is a failure, so a drawing cut off midway is not parsed.
    if (std::fread(data, 1, static_cast<size_t>(size), fp) != static_cast<size_t>(size)) {
        std::fclose(fp);
        std::free(data);
        return nullptr;
    }
    // The parser stops at the first NUL, so this ends the scan; a NUL inside the file would end it
    // earlier.
    data[size] = '\0';
    std::fclose(fp);

    VXSVGimage* image = vxsvgParse(data, units, dpi);
    // The text goes away here while the image lives on, so nothing in the image may point into the
    // text.
    std::free(data);
    return image;
}
