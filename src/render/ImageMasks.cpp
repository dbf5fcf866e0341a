#include "render/ImageMasks.h"

#include <cstring>

namespace {

// Gives the image an alpha plane of 255 when it has none, so that a result with
// partial transparency has somewhere to go.
void EnsureOpaqueAlpha(wxImage& image)
{
    if (!image.HasAlpha()) {
        image.InitAlpha();
        std::memset(image.GetAlpha(), 255, static_cast<size_t>(image.GetWidth()) * image.GetHeight());
    }
}

} // namespace

wxImage ImageWithAlpha(const wxImage& image)
{
    if (!image.IsOk() || image.HasAlpha())
        return image;
    wxImage copy = image.Copy();
    EnsureOpaqueAlpha(copy);
    return copy;
}

bool ApplyImageMask(wxImage& image, const wxImage& mask)
{
    if (!image.IsOk() || !mask.IsOk())
        return false;
    if (image.GetWidth() != mask.GetWidth() || image.GetHeight() != mask.GetHeight())
        return false;
    // A mask without alpha keeps every pixel.
    if (!mask.HasAlpha())
        return true;

    image.UnShare();
    EnsureOpaqueAlpha(image);
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const unsigned char* maskAlpha = mask.GetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i) {
        const unsigned m = maskAlpha[i];
        if (m == 255)
            continue;
        if (m == 0) {
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = 255;
            alpha[i] = 0;
        } else {
            alpha[i] = static_cast<unsigned char>(alpha[i] * m / 255);
        }
    }
    return true;
}

void OffsetImage(wxImage& image, int dx, int dy)
{
    if (!image.IsOk() || image.GetWidth() == 0 || image.GetHeight() == 0 || (dx == 0 && dy == 0))
        return;

    const int width = image.GetWidth();
    const int height = image.GetHeight();
    wxImage moved(width, height, true); // black
    moved.InitAlpha();
    std::memset(moved.GetAlpha(), 0, static_cast<size_t>(width) * height);

    // The planes are copied directly rather than with the toolkit's paste,
    // which would skip mask-coloured pixels and leave the alpha of an image
    // without alpha at 0; moved pixels keep their colour and alpha exactly.
    const unsigned char* srcRgb = image.GetData();
    const unsigned char* srcAlpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    unsigned char* dstRgb = moved.GetData();
    unsigned char* dstAlpha = moved.GetAlpha();
    // Moves of a whole frame or more leave nothing (and keep the arithmetic
    // below clear of overflow).
    const bool inside = dx > -width && dx < width && dy > -height && dy < height;
    if (inside) {
        const int x0 = dx < 0 ? -dx : 0;
        const int x1 = dx > 0 ? width - dx : width;
        for (int y = 0; y < height; ++y) {
            const int ty = y + dy;
            if (ty < 0 || ty >= height)
                continue;
            const size_t from = static_cast<size_t>(y) * width + x0;
            const size_t to = static_cast<size_t>(ty) * width + x0 + dx;
            const size_t n = static_cast<size_t>(x1 - x0);
            std::memcpy(dstRgb + 3 * to, srcRgb + 3 * from, 3 * n);
            if (srcAlpha)
                std::memcpy(dstAlpha + to, srcAlpha + from, n);
            else
                std::memset(dstAlpha + to, 255, n);
        }
    }
    image = moved;
}

wxImage DibExtractFromFilmstrip32(const wxImage& image, int columns, int rows, int index)
{
    if (columns == 0 || rows == 0 || !image.IsOk())
        return image;
    if (columns < 0 || rows < 0 || index < 0)
        return wxImage();
    const int w = image.GetWidth() / columns;
    const int h = image.GetHeight() / rows;
    const int column = index % columns;
    const int row = index / columns;
    if (w == 0 || h == 0 || row >= rows)
        return wxImage();
    return image.GetSubImage(wxRect(w * column, h * row, w, h));
}
