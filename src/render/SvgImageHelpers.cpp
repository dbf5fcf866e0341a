/*
 * Copies, scales, moves, restyles and draws a parsed vector image by walking its nested lists of
 * shapes, paths, points and anchors. Scaling and moving hand every shape to a shape-level function
 * that changes points, anchors and bounds together, so that they keep describing the same
 * geometry. The wireframe step replaces the paints and then adds marker shapes, which it makes
 * with the path builders at the end of the code. Those builders do not grow the point array, so
 * the array is allocated for the full number of points first. A copy owns its own blocks and can
 * be released independently of its source.
 */
#include "render/SvgImageHelpers.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "render/CanvasLimits.h"
#include "render/SvgRasterizer.h"

namespace {

constexpr float kOutlineWidth = 1.5f;
constexpr float kAnchorHalfSide = 3.5f;
constexpr float kControlRadius = 2.5f;
constexpr float kCircleControl = 1.3807119f; // 2.5 x 0.5522847, a quarter circle as a cubic
constexpr float kHandleMargin = 1.0f;

// True just for the two types whose union member is the pointer; with a colour paint,
// paint.gradient would be read from colour bits.
bool IsGradient(const VXSVGpaint& paint)
{
    return paint.type == VXSVG_PAINT_LINEAR_GRADIENT || paint.type == VXSVG_PAINT_RADIAL_GRADIENT;
}

// Scales a control-point coordinate unless it marks a missing point.
void ScaleControl(float& v, float factor)
{
    // The marker is compared exactly and has to come through unchanged, since ConvertToWireframe
    // later looks for the same value. Scaled by 2 it would be 199998 and pass for a real control
    // point.
    if (v != VXSVG_NO_CONTROL)
        v *= factor;
}

void OffsetControl(float& v, float delta)
{
    // As in ScaleControl, a shifted marker would no longer be recognised as a missing point.
    if (v != VXSVG_NO_CONTROL)
        v += delta;
}

// A new shape with every field zero, put at the front of the image's list.
VXSVGshape* NewFrontShape(VXSVGimage* image)
{
    // Zero is also VXSVG_PAINT_NONE, so a new shape has neither fill nor stroke, no dashes and no
    // layers until the caller sets them.
    auto* shape = static_cast<VXSVGshape*>(std::calloc(1, sizeof(VXSVGshape)));
    if (!shape)
        return nullptr;
    shape->next = image->shapes;
    image->shapes = shape;
    return shape;
}

// A new path with room for count points, no anchors and no successor.
VXSVGpath* NewPath(int count)
{
    auto* path = static_cast<VXSVGpath*>(std::calloc(1, sizeof(VXSVGpath)));
    if (!path)
        return nullptr;
    // Two floats per point. The count in npts stays 0, so the first vxsvg__moveTo_Path appends the
    // start point; count is only the room, which the path does not record.
    path->pts = static_cast<float*>(std::calloc(std::size_t(count) * 2, sizeof(float)));
    if (!path->pts) {
        std::free(path);
        return nullptr;
    }
    return path;
}

void SetBounds(float* bounds, float x0, float y0, float x1, float y1)
{
    bounds[0] = x0;
    bounds[1] = y0;
    bounds[2] = x1;
    bounds[3] = y1;
}

// Adds a filled 7 x 7 square centred on the anchor point.
void AddAnchorSquare(VXSVGimage* image, float x, float y, uint32_t colour)
{
    // One start point and three lines of three points each: 1 + 3 · 3 = 10. The fourth side is not
    // stored; the closed flag stands for it.
    VXSVGpath* path = NewPath(10);
    if (!path)
        return;
    const float h = kAnchorHalfSide;
    vxsvg__moveTo_Path(path, x - h, y - h);
    vxsvg__lineTo_Path(path, x + h, y - h);
    vxsvg__lineTo_Path(path, x + h, y + h);
    vxsvg__lineTo_Path(path, x - h, y + h);
    path->closed = 1;
    SetBounds(path->bounds, x - h, y - h, x + h, y + h);

    // The shape joins the image only after its path is complete, so a failed allocation leaves the
    // list as it was and no shape without a path gets into it.
    VXSVGshape* shape = NewFrontShape(image);
    if (!shape) {
        vxsvg__deletePaths(path);
        return;
    }
    shape->fill.type = VXSVG_PAINT_COLOR;
    shape->fill.color = colour;
    shape->opacity = 1;
    shape->flags = VXSVG_FLAGS_VISIBLE;
    shape->paths = path;
    std::memcpy(shape->bounds, path->bounds, sizeof(shape->bounds));
}

} // namespace

VXSVGanchor* DuplicateAnchorList(VXSVGanchor* first)
{
    VXSVGanchor* copy = nullptr;
    VXSVGanchor* last = nullptr;
    for (VXSVGanchor* a = first; a; a = a->next) {
        auto* c = static_cast<VXSVGanchor*>(std::malloc(sizeof(VXSVGanchor)));
        // A failed allocation ends the copy here. The anchors copied so far form a properly ended
        // list, because each node gets a null next until its successor exists.
        if (!c)
            break;
        *c = *a;
        // The record copy brought over links into the source list; both are replaced so that the
        // new list refers only to its own nodes.
        c->prev = last;
        c->next = nullptr;
        if (last)
            last->next = c;
        else
            copy = c;
        last = c;
    }
    return copy;
}

VXSVGgradient* duplicateGradient(const VXSVGgradient* gradient)
{
    if (!gradient)
        return nullptr;
    const int nstops = std::max(0, gradient->nstops);
    // The stops follow the fields in the same block, so the size depends on their number. With
    // 4-byte floats and ints the stops begin at byte 44 and take 8 bytes each: three stops give 44
    // + 24 = 68 bytes.
    const std::size_t size = offsetof(VXSVGgradient, stops) + std::size_t(nstops) * sizeof(VXSVGgradientStop);
    // The record already contains one stop, so without stops the computed size is less than the
    // record. The block is never smaller than the record, while the copy below reads only the
    // bytes the source has.
    auto* copy = static_cast<VXSVGgradient*>(std::malloc(std::max(size, sizeof(VXSVGgradient))));
    if (!copy)
        return nullptr;
    std::memcpy(copy, gradient, size);
    return copy;
}

VXSVGpaint duplicatePaint(const VXSVGpaint& paint)
{
    // Enough for a colour or an empty paint. For a gradient it copies just the pointer, which is
    // replaced below, as two paints owning one gradient would free it twice.
    VXSVGpaint copy = paint;
    if (IsGradient(paint) && paint.gradient) {
        copy.gradient = duplicateGradient(paint.gradient);
        if (!copy.gradient)
            copy.type = VXSVG_PAINT_NONE;
    }
    return copy;
}

VXSVGpath* duplicatePath(VXSVGpath* path)
{
    if (!path)
        return nullptr;
    auto* copy = static_cast<VXSVGpath*>(std::malloc(sizeof(VXSVGpath)));
    if (!copy)
        return nullptr;
    *copy = *path;
    // These pointers still lead into the source path. They are cleared before anything can fail,
    // so the early return frees only the new record.
    copy->pts = nullptr;
    copy->anchors = nullptr;
    copy->next = nullptr;
    if (path->pts && path->npts > 0) {
        const std::size_t bytes = std::size_t(path->npts) * 2 * sizeof(float);
        copy->pts = static_cast<float*>(std::malloc(bytes));
        if (!copy->pts) {
            std::free(copy);
            return nullptr;
        }
        std::memcpy(copy->pts, path->pts, bytes);
    }
    // Unlike vxsvgDuplicatePath, this copy keeps the anchors, which ConvertToWireframe needs for
    // its markers. If memory runs out the anchor list is shorter, but the path is still returned.
    copy->anchors = DuplicateAnchorList(path->anchors);
    return copy;
}

VXSVGshape* duplicateShape(VXSVGshape* shape)
{
    if (!shape)
        return nullptr;
    auto* copy = static_cast<VXSVGshape*>(std::malloc(sizeof(VXSVGshape)));
    if (!copy)
        return nullptr;
    *copy = *shape;
    // The record copy shares the source's gradients, paths and successor. Each of these is
    // replaced or cleared here so that releasing the copy leaves the source intact.
    copy->fill = duplicatePaint(shape->fill);
    copy->stroke = duplicatePaint(shape->stroke);
    copy->paths = nullptr;
    copy->next = nullptr;
    // link points to the place where the next copied path is to be hooked in, first the shape's
    // own field and then the next field of the last copy. A path that fails is skipped without
    // moving link, so the order is kept and no gap arises.
    VXSVGpath** link = &copy->paths;
    for (VXSVGpath* path = shape->paths; path; path = path->next) {
        VXSVGpath* p = duplicatePath(path);
        if (!p)
            continue;
        *link = p;
        link = &p->next;
    }
    return copy;
}

VXSVGimage* duplicateNanoSVGImage(VXSVGimage* image)
{
    if (!image)
        return nullptr;
    auto* copy = static_cast<VXSVGimage*>(std::calloc(1, sizeof(VXSVGimage)));
    if (!copy)
        return nullptr;
    copy->width = image->width;
    copy->height = image->height;
    // The same linking as in duplicateShape: a shape that cannot be copied drops out and its
    // successor takes the place.
    VXSVGshape** link = &copy->shapes;
    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next) {
        VXSVGshape* s = duplicateShape(shape);
        if (!s)
            continue;
        *link = s;
        link = &s->next;
    }
    return copy;
}

void ScaleGradientTransform(float* xform, float sx, float sy)
{
    xform[0] *= sx;
    xform[2] *= sx;
    xform[4] *= sx;
    xform[1] *= sy;
    xform[3] *= sy;
    xform[5] *= sy;
}

void ScalePaint(VXSVGpaint* paint, double sx, double sy)
{
    if (IsGradient(*paint) && paint->gradient)
        ScaleGradientTransform(paint->gradient->xform, float(sx), float(sy));
}

void ScaleShape(VXSVGshape* shape, double sxd, double syd)
{
    const float sx = float(sxd);
    const float sy = float(syd);
    shape->bounds[0] *= sx;
    shape->bounds[1] *= sy;
    shape->bounds[2] *= sx;
    shape->bounds[3] *= sy;

    // Stroke widths and dashes have no direction, so they take the mean of both factors. With sx 2
    // and sy 4 the mean is 3, and a stroke 2 wide becomes 6 wide.
    const float m = (sx + sy) / 2;
    shape->strokeWidth *= m;
    shape->strokeDashOffset *= m;
    for (float& dash : shape->strokeDashArray) {
        if (dash > 0)
            dash *= m;
    }

    ScalePaint(&shape->fill, sx, sy);
    ScalePaint(&shape->stroke, sx, sy);

    for (VXSVGpath* path = shape->paths; path; path = path->next) {
        for (int i = 0; path->pts && i < path->npts; ++i) {
            path->pts[2 * i] *= sx;
            path->pts[2 * i + 1] *= sy;
        }
        // Anchors hold their own copies of the coordinates, so scaling the points alone would
        // leave the wireframe markers at the old places.
        for (VXSVGanchor* a = path->anchors; a; a = a->next) {
            a->x *= sx;
            a->y *= sy;
            ScaleControl(a->inX, sx);
            ScaleControl(a->inY, sy);
            ScaleControl(a->outX, sx);
            ScaleControl(a->outY, sy);
        }
        path->bounds[0] *= sx;
        path->bounds[1] *= sy;
        path->bounds[2] *= sx;
        path->bounds[3] *= sy;
    }
}

bool ScaleNanoSVGImage(VXSVGimage* image, double newWidth, double newHeight)
{
    // Written as a negated comparison so that a NaN size is refused as well as zero and negative
    // ones; the size is divided by below.
    if (!image || !(image->width > 0) || !(image->height > 0))
        return false;
    // Both factors are taken before the size is overwritten; afterwards they would come out as 1.
    // From 100 x 50 to 200 x 200 they are 2 and 4.
    const double sx = newWidth / image->width;
    const double sy = newHeight / image->height;
    image->width = float(newWidth);
    image->height = float(newHeight);
    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next)
        ScaleShape(shape, sx, sy);
    return true;
}

void OffsetShape(VXSVGshape* shape, float dx, float dy)
{
    // Minimum and maximum move by the same amount, so the extent stays as it was. Stroke values
    // and gradients are not touched.
    shape->bounds[0] += dx;
    shape->bounds[1] += dy;
    shape->bounds[2] += dx;
    shape->bounds[3] += dy;
    for (VXSVGpath* path = shape->paths; path; path = path->next) {
        for (int i = 0; path->pts && i < path->npts; ++i) {
            path->pts[2 * i] += dx;
            path->pts[2 * i + 1] += dy;
        }
        for (VXSVGanchor* a = path->anchors; a; a = a->next) {
            a->x += dx;
            a->y += dy;
            OffsetControl(a->inX, dx);
            OffsetControl(a->inY, dy);
            OffsetControl(a->outX, dx);
            OffsetControl(a->outY, dy);
        }
        path->bounds[0] += dx;
        path->bounds[1] += dy;
        path->bounds[2] += dx;
        path->bounds[3] += dy;
    }
}

bool OffsetNanoSVGImage(VXSVGimage* image, float dx, float dy)
{
    if (!image)
        return false;
    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next)
        OffsetShape(shape, dx, dy);
    return true;
}

void AddCircleShape(VXSVGimage* image, float x, float y, float radius, uint32_t colour)
{
    if (!image)
        return;
    // The wireframe always passes 2.5, for which the control offset is fixed.
    const float r = radius;
    const float k = kCircleControl;
    // One start point and four quarter arcs of three points each: 1 + 4 · 3 = 13. The last arc
    // ends on the start point.
    VXSVGpath* path = NewPath(13);
    if (!path)
        return;
    vxsvg__moveTo_Path(path, x + r, y);
    vxsvg__cubicBezTo_Path(path, x + r, y + k, x + k, y + r, x, y + r);
    vxsvg__cubicBezTo_Path(path, x - k, y + r, x - r, y + k, x - r, y);
    vxsvg__cubicBezTo_Path(path, x - r, y - k, x - k, y - r, x, y - r);
    vxsvg__cubicBezTo_Path(path, x + k, y - r, x + r, y - k, x + r, y);
    path->closed = 1;
    SetBounds(path->bounds, x - r, y - r, x + r, y + r);

    VXSVGshape* shape = NewFrontShape(image);
    if (!shape) {
        vxsvg__deletePaths(path);
        return;
    }
    shape->fill.type = VXSVG_PAINT_COLOR;
    shape->fill.color = colour;
    shape->opacity = 1;
    shape->flags = VXSVG_FLAGS_VISIBLE;
    shape->paths = path;
    std::memcpy(shape->bounds, path->bounds, sizeof(shape->bounds));
}

void AddLineShape(VXSVGimage* image, float x0, float y0, float x1, float y1, uint32_t colour)
{
    if (!image)
        return;
    // A start point and one segment, 1 + 3 = 4 points. The path stays open and gets a stroke but
    // no fill.
    VXSVGpath* path = NewPath(4);
    if (!path)
        return;
    vxsvg__moveTo_Path(path, x0, y0);
    vxsvg__lineTo_Path(path, x1, y1);
    // The margin gives horizontal and vertical lines a box with some area and makes room for the
    // stroke, which reaches 0.5 to either side. A line from (10, 20) to (30, 20) gets the bounds
    // 9, 19, 31, 21.
    SetBounds(path->bounds, std::min(x0, x1) - kHandleMargin, std::min(y0, y1) - kHandleMargin,
              std::max(x0, x1) + kHandleMargin, std::max(y0, y1) + kHandleMargin);

    VXSVGshape* shape = NewFrontShape(image);
    if (!shape) {
        vxsvg__deletePaths(path);
        return;
    }
    shape->stroke.type = VXSVG_PAINT_COLOR;
    shape->stroke.color = colour;
    shape->strokeWidth = 1.0f;
    shape->opacity = 1;
    shape->flags = VXSVG_FLAGS_VISIBLE;
    shape->paths = path;
    std::memcpy(shape->bounds, path->bounds, sizeof(shape->bounds));
}

void ConvertToWireframe(VXSVGimage* image, const wxColour& colour, bool outline, bool anchors,
                        bool controlPoints)
{
    if (!image)
        return;
    // Red goes into the lowest byte and alpha is set to 255, so the alpha of the given colour is
    // ignored. Red 255, green 128, blue 0 gives 0xFF0080FF.
    const uint32_t c = uint32_t(colour.Red()) | uint32_t(colour.Green()) << 8 | uint32_t(colour.Blue()) << 16
        | 0xFF000000u;

    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next) {
        // Gradients no longer referenced are released here, not leaked.
        vxsvg__deletePaint(&shape->fill);
        vxsvg__deletePaint(&shape->stroke);
        // The types are changed along with the colours: a paint still marked as gradient would
        // have its colour bits taken for a pointer at the next release.
        shape->fill.type = VXSVG_PAINT_NONE;
        shape->fill.color = 0;
        shape->stroke.type = outline ? VXSVG_PAINT_COLOR : VXSVG_PAINT_NONE;
        shape->stroke.color = c;
        shape->strokeWidth = kOutlineWidth;
    }
    if (!anchors)
        return;

    // Markers go to the front of the list; the original shapes follow the
    // first of them, so only those are visited.
    VXSVGshape* original = image->shapes;
    for (VXSVGshape* shape = original; shape; shape = shape->next) {
        for (VXSVGpath* path = shape->paths; path; path = path->next) {
            for (VXSVGanchor* a = path->anchors; a; a = a->next) {
                AddAnchorSquare(image, a->x, a->y, c);
                if (!controlPoints)
                    continue;
                // A control point counts as missing only when both coordinates hold the marker.
                // Incoming and outgoing points are tested separately, so an anchor may get one
                // handle, two or none.
                if (!(a->inX == VXSVG_NO_CONTROL && a->inY == VXSVG_NO_CONTROL)) {
                    AddCircleShape(image, a->inX, a->inY, kControlRadius, c);
                    AddLineShape(image, a->x, a->y, a->inX, a->inY, c);
                }
                if (!(a->outX == VXSVG_NO_CONTROL && a->outY == VXSVG_NO_CONTROL)) {
                    AddCircleShape(image, a->outX, a->outY, kControlRadius, c);
                    AddLineShape(image, a->x, a->y, a->outX, a->outY, c);
                }
            }
        }
    }
}

wxImage renderNanoSVGAsImage(VXSVGimage* image, int width, int height)
{
    if (!image)
        return wxImage();
    // The image's own size is cut to whole pixels, so 99.6 becomes 99. This comes before the size
    // check, which therefore sees the final values.
    if (width == 0)
        width = int(image->width);
    if (height == 0)
        height = int(image->height);
    if (!VxIsCanvasSizeAllowed(width, height))
        return wxImage();

    VXSVGrasterizer* r = vxsvgCreateRasterizer();
    if (!r)
        return wxImage();
    const std::size_t count = std::size_t(width) * std::size_t(height);
    auto* rgba = static_cast<unsigned char*>(std::malloc(count * 4));
    if (!rgba) {
        vxsvgDeleteRasterizer(r);
        return wxImage();
    }
    // The scale follows from the width alone; the height only sets the number of rows. A 100 x 50
    // image drawn at 200 x 100 is scaled by 2, and at 200 x 50 the scale is still 2.
    const float scale = float(double(width) / image->width);
    vxsvgRasterize(r, image, 0, 0, scale, rgba, width, height, width * 4);
    vxsvgDeleteRasterizer(r);

    // The toolkit image takes both planes and frees them with free(). The
    // colour plane is packed in place from the RGBA buffer (writes never
    // overtake reads), which saves a second large allocation.
    auto* alpha = static_cast<unsigned char*>(std::malloc(count));
    if (!alpha) {
        std::free(rgba);
        return wxImage();
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Alpha has to be taken out in this same pass: pixel 1 writes its red to byte 3, where the
        // alpha of pixel 0 was.
        alpha[i] = rgba[4 * i + 3];
        rgba[3 * i + 0] = rgba[4 * i + 0];
        rgba[3 * i + 1] = rgba[4 * i + 1];
        rgba[3 * i + 2] = rgba[4 * i + 2];
    }
    // Gives back the quarter that is no longer used. When realloc fails the old block remains
    // valid, so the larger buffer is then passed on instead.
    unsigned char* rgb = static_cast<unsigned char*>(std::realloc(rgba, count * 3));
    if (!rgb)
        rgb = rgba;
    return wxImage(width, height, rgb, alpha, false);
}

// Start, control and end points come out alike in path order, with nothing to mark where a path
// ends. A path of one segment gives 8 floats. Anchors are not included.
std::vector<float> ExtractHandlePointsFromImage(VXSVGimage* image)
{
    std::vector<float> points;
    if (!image)
        return points;
    for (VXSVGshape* shape = image->shapes; shape; shape = shape->next)
        for (VXSVGpath* path = shape->paths; path; path = path->next)
            for (int i = 0; path->pts && i < path->npts; ++i) {
                points.push_back(path->pts[2 * i]);
                points.push_back(path->pts[2 * i + 1]);
            }
    return points;
}

// Swaps red and blue, because the input has red in the high byte and the model has it in the low
// one: 0x112233 becomes 0xFF332211.
uint32_t RGBtoVXSVGColor(uint32_t value)
{
    const uint32_t r = (value >> 16) & 0xFF;
    const uint32_t g = (value >> 8) & 0xFF;
    const uint32_t b = value & 0xFF;
    return r | g << 8 | b << 16 | 0xFF000000u;
}

// Only the count is reset; the array stays allocated, so the path can be filled again up to its
// former room.
void vxsvg__resetPath_Path(VXSVGpath* path)
{
    path->npts = 0;
}

// Needs room for one more point, that is 2 · (npts + 1) floats in pts; nothing here checks it.
void vxsvg__addPoint_Path(VXSVGpath* path, float x, float y)
{
    path->pts[path->npts * 2] = x;
    path->pts[path->npts * 2 + 1] = y;
    path->npts++;
}

void vxsvg__moveTo_Path(VXSVGpath* path, float x, float y)
{
    // With points present the last one is overwritten instead of another being added, so two moves
    // in a row leave a single start point.
    if (path->npts > 0) {
        path->pts[(path->npts - 1) * 2] = x;
        path->pts[(path->npts - 1) * 2 + 1] = y;
    } else {
        vxsvg__addPoint_Path(path, x, y);
    }
}

void vxsvg__lineTo_Path(VXSVGpath* path, float x, float y)
{
    // A segment begins at the last stored point, so without a preceding move nothing is added.
    if (path->npts <= 0)
        return;
    const float px = path->pts[(path->npts - 1) * 2];
    const float py = path->pts[(path->npts - 1) * 2 + 1];
    const float dx = x - px;
    const float dy = y - py;
    // Paths hold only cubics, so the line becomes one with its control points at a third and two
    // thirds of the way. From (0, 0) to (9, 3) the points added are (3, 1), (6, 2) and (9, 3).
    vxsvg__addPoint_Path(path, px + dx / 3.0f, py + dy / 3.0f);
    vxsvg__addPoint_Path(path, x - dx / 3.0f, y - dy / 3.0f);
    vxsvg__addPoint_Path(path, x, y);
}

// Adds three points, as a line does, so the count stays at 1 + 3 · segments. The start is not
// passed in: it is the end of the previous segment or the point of the move.
void vxsvg__cubicBezTo_Path(VXSVGpath* path, float cpx1, float cpy1, float cpx2, float cpy2, float x, float y)
{
    if (path->npts <= 0)
        return;
    vxsvg__addPoint_Path(path, cpx1, cpy1);
    vxsvg__addPoint_Path(path, cpx2, cpy2);
    vxsvg__addPoint_Path(path, x, y);
}
