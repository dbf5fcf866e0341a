/*
 * Builds the image structure that the rasterizer takes as input directly in memory, without
 * parsing any text, and reads back the rendered pixels. A test adds shapes to a TestImage,
 * attaches further subpaths or gradients to the returned shapes, then draws it on a Canvas and
 * inspects single pixels or the total coverage. Shapes, paths and gradients are linked into one
 * tree that TestImage releases as a whole, so returned pointers are valid only while it lives.
 */
#pragma once

// Parsed vector images built by hand for the rasterizer tests: shapes made of
// straight segments (stored as cubics, as the parser stores lines) or of
// explicit cubic points, rendered into a plain RGBA buffer.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "render/SvgImage.h"
#include "render/SvgRasterizer.h"

namespace rastertest {

// Channels are ints so that they print as numbers and can be compared with plain literals.
struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p)
{
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// Packs red into the lowest byte and alpha into the highest: Rgba(1, 2, 3) is 0xFF030201. Values
// must lie in 0 to 255, or their bits spill into the next channel.
inline uint32_t Rgba(int r, int g, int b, int a = 255)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

using Points = std::vector<std::pair<float, float>>;

// Owns the image and everything linked to it. Nodes come from calloc and malloc because the whole
// tree is handed to the C function vxsvgDelete. Copying is disabled, as two owners would delete
// the same tree twice.
class TestImage {
public:
    TestImage(float width, float height)
    {
        image_ = static_cast<VXSVGimage*>(std::calloc(1, sizeof(VXSVGimage)));
        image_->width = width;
        image_->height = height;
    }
    ~TestImage() { vxsvgDelete(image_); }
    TestImage(const TestImage&) = delete;
    TestImage& operator=(const TestImage&) = delete;

    VXSVGimage* get() const { return image_; }

    // A visible shape with full opacity, no paint, miter limit 4, appended last.
    VXSVGshape* AddShape()
    {
        auto* shape = static_cast<VXSVGshape*>(std::calloc(1, sizeof(VXSVGshape)));
        shape->opacity = 1;
        shape->miterLimit = 4;
        shape->flags = VXSVG_FLAGS_VISIBLE;
        // Walking the address of each link rather than the node makes the empty list and the
        // append the same case. Order matters, since later shapes follow earlier ones in the list.
        VXSVGshape** link = &image_->shapes;
        while (*link)
            link = &(*link)->next;
        *link = shape;
        return shape;
    }

    // The outline is always closed, so the first point need not be repeated at the end.
    VXSVGshape* AddFilled(const Points& points, uint32_t color, char fillRule = VXSVG_FILLRULE_NONZERO)
    {
        VXSVGshape* shape = AddShape();
        shape->fill.type = VXSVG_PAINT_COLOR;
        shape->fill.color = color;
        shape->fillRule = fillRule;
        AddLines(shape, points, true);
        return shape;
    }

    VXSVGshape* AddStroked(const Points& points, bool closed, uint32_t color, float width,
                           char join = VXSVG_JOIN_MITER, char cap = VXSVG_CAP_BUTT)
    {
        VXSVGshape* shape = AddShape();
        shape->stroke.type = VXSVG_PAINT_COLOR;
        shape->stroke.color = color;
        shape->strokeWidth = width;
        shape->strokeLineJoin = join;
        shape->strokeLineCap = cap;
        AddLines(shape, points, closed);
        return shape;
    }

    // A subpath of straight segments through the points; closed adds the
    // segment back to the first point.
    static void AddLines(VXSVGshape* shape, const Points& points, bool closed)
    {
        // points must not be empty, since the first one is read unconditionally. A closed square
        // gives 4 segments and so 1 + 4 * 3 = 13 points.
        std::vector<float> pts{points[0].first, points[0].second};
        Points all = points;
        if (closed)
            all.push_back(points[0]);
        for (std::size_t i = 1; i < all.size(); ++i) {
            // Control points at one and two thirds make the cubic a straight line with even speed:
            // from (0, 0) to (9, 3) they are (3, 1) and (6, 2). The end point is copied unchanged,
            // so segments join exactly.
            const float x0 = all[i - 1].first, y0 = all[i - 1].second;
            const float x1 = all[i].first, y1 = all[i].second;
            const float more[] = {x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3, x1 - (x1 - x0) / 3,
                                  y1 - (y1 - y0) / 3, x1, y1};
            pts.insert(pts.end(), std::begin(more), std::end(more));
        }
        AddPath(shape, pts, closed);
    }

    // A subpath from raw points: x, y of the start point, then three points per cubic.
    static void AddPath(VXSVGshape* shape, const std::vector<float>& pts, bool closed)
    {
        auto* path = static_cast<VXSVGpath*>(std::calloc(1, sizeof(VXSVGpath)));
        path->npts = int(pts.size() / 2);
        path->pts = static_cast<float*>(std::malloc(sizeof(float) * pts.size()));
        std::memcpy(path->pts, pts.data(), sizeof(float) * pts.size());
        path->closed = closed ? 1 : 0;
        VXSVGpath** link = &shape->paths;
        while (*link)
            link = &(*link)->next;
        *link = path;
    }

    // A gradient paint with the given transform and stops (colour, offset).
    static void SetGradient(VXSVGpaint* paint, signed char type, const float (&xform)[6],
                            const std::vector<std::pair<uint32_t, float>>& stops)
    {
        // The struct already contains one stop, so three stops need room for two more. Counting an
        // empty list as one keeps n - 1 from wrapping around; nstops still says 0.
        const std::size_t n = stops.empty() ? 1 : stops.size();
        auto* g = static_cast<VXSVGgradient*>(
            std::calloc(1, sizeof(VXSVGgradient) + sizeof(VXSVGgradientStop) * (n - 1)));
        std::memcpy(g->xform, xform, sizeof(xform));
        g->nstops = int(stops.size());
        for (std::size_t i = 0; i < stops.size(); ++i) {
            g->stops[i].color = stops[i].first;
            g->stops[i].offset = stops[i].second;
        }
        paint->type = type;
        // The gradient now belongs to the paint's shape. An earlier pointer is overwritten, so set
        // it once per paint.
        paint->gradient = g;
    }

private:
    VXSVGimage* image_ = nullptr;
};

// An RGBA buffer with four bytes per pixel and no padding between rows. It starts filled with
// 0xAB, not cleared, so bytes the rasterizer leaves alone stay recognisable as 171.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), bytes_(std::size_t(width) * height * 4, 0xAB) {}

    void Draw(const TestImage& image, float scale = 1, float tx = 0, float ty = 0)
    {
        // A new rasterizer for each call means no state carries over from one drawing to the next.
        VXSVGrasterizer* r = vxsvgCreateRasterizer();
        vxsvgRasterize(r, image.get(), tx, ty, scale, bytes_.data(), width_, height_, width_ * 4);
        vxsvgDeleteRasterizer(r);
    }

    Pixel At(int x, int y) const
    {
        // On a canvas 10 wide, (3, 2) is pixel 23 and starts at byte 92. Coordinates are not
        // checked; x equal to the width lands in the next row.
        const std::uint8_t* p = &bytes_[(std::size_t(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    int Alpha(int x, int y) const { return At(x, y).a; }

    // Sum of alpha over the canvas divided by 255: the covered area in pixels.
    double CoveredArea() const
    {
        // This equals the area only for opaque paint and after Draw; half-transparent paint counts
        // about half. Starting at 3 and stepping by 4 visits just the alpha bytes.
        double sum = 0;
        for (std::size_t i = 3; i < bytes_.size(); i += 4)
            sum += bytes_[i];
        return sum / 255.0;
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace rastertest
