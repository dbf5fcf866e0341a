#include "library/IconImageLoading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "library/DarkModeColours.h"
#include "library/IconsetInfo.h"
#include "library/SvgLoadFailure.h"
#include "library/SvgLoading.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgRecolouring.h"
#include "render/CanvasLimits.h"
#include "render/IconFileTypes.h"
#include "render/ImageResampling.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace {

struct ImageDeleter {
    void operator()(VXSVGimage* image) const { vxsvgDelete(image); }
};
struct RasterizerDeleter {
    void operator()(VXSVGrasterizer* rasterizer) const { vxsvgDeleteRasterizer(rasterizer); }
};
using ParsedImage = std::unique_ptr<VXSVGimage, ImageDeleter>;
using Rasterizer = std::unique_ptr<VXSVGrasterizer, RasterizerDeleter>;

const char* const kUnits = "px";
constexpr float kDpi = 96.0f;

// The parser writes into its input, so it always gets a private copy.
ParsedImage ParseText(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return ParsedImage(vxsvgParse(buffer.data(), kUnits, kDpi));
}

// Splits count RGBA pixels into colour and alpha planes.
void SplitPixels(const unsigned char* rgba, unsigned char* rgb, unsigned char* alpha, size_t count)
{
    size_t i = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Four pixels at a time: sixteen bytes r g b a become twelve and four.
    for (; i + 4 <= count; i += 4) {
        uint64_t first, second;
        std::memcpy(&first, rgba + 4 * i, 8);
        std::memcpy(&second, rgba + 4 * i + 8, 8);
        const uint64_t colours = (first & 0xFFFFFFu) | ((first >> 8) & 0xFFFFFF000000u) | (second << 48);
        const uint32_t rest = uint32_t((second >> 16) & 0xFFu) | uint32_t(((second >> 32) & 0xFFFFFFu) << 8);
        std::memcpy(rgb + 3 * i, &colours, 8);
        std::memcpy(rgb + 3 * i + 8, &rest, 4);
        alpha[i] = (unsigned char)(first >> 24);
        alpha[i + 1] = (unsigned char)(first >> 56);
        alpha[i + 2] = (unsigned char)(second >> 24);
        alpha[i + 3] = (unsigned char)(second >> 56);
    }
#endif
    for (; i < count; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
        alpha[i] = rgba[i * 4 + 3];
    }
}

// Clears rows y0 .. y1 - 1 of the drawn box (box: x0, y0, x1, y1 inclusive).
void ClearBoxRows(unsigned char* rgba, int width, const int box[4], int y0, int y1)
{
    if (box[0] > box[2])
        return;
    y0 = std::max(y0, box[1]);
    y1 = std::min(y1, box[3] + 1);
    for (int y = y0; y < y1; ++y)
        std::memset(rgba + (size_t(y) * width + box[0]) * 4, 0, size_t(box[2] - box[0] + 1) * 4);
}

// Rows of a shrunk render that is not kept: the last rows of its planes.
constexpr int kRingRows = 64;
constexpr int kBandRows = 16;
static_assert(kBandRows <= kRingRows - 17, "the shrink reads 17 rows behind a band");

// Rasterizes into a new image with a separate alpha plane; the empty image
// when the canvas is not allowed or memory runs out. The drawing is moved by
// (tx, ty) pixels. A shrink is handed the rows as they are finished; with
// shrinkOnly it alone gets them, from a ring of rows, and the image returned
// is a valid 1 x 1 stand-in for the render.
wxImage Rasterize(VXSVGimage* parsed, float scale, int width, int height, float tx = 0, float ty = 0,
                  vxRowShrink* shrink = nullptr, bool shrinkOnly = false)
{
    if (!VxIsCanvasSizeAllowed(width, height))
        return wxImage();
    // Each thread keeps its rasterizer and its pixel buffer from icon to icon,
    // so fresh pages are not faulted in for every render; a buffer beyond a
    // few large renders is let go. Between renders the buffer is all
    // transparent black: a render clears what it drew while its rows are
    // still in the cache, in place of clearing the whole canvas first.
    thread_local Rasterizer rasterizer(vxsvgCreateRasterizer());
    thread_local std::vector<unsigned char> scratch;
    constexpr size_t kKeptScratchBytes = size_t(32) << 20;
    if (!rasterizer)
        return wxImage();
    const size_t pixels = size_t(width) * size_t(height);
    if (scratch.size() < pixels * 4)
        scratch.resize(pixels * 4);
    unsigned char* rgba = scratch.data();
    int box[4];
    vxsvgRasterizeOnClearCanvas(rasterizer.get(), parsed, tx, ty, scale, rgba, width, height, width * 4,
                                box);
    struct Release {
        std::vector<unsigned char>& buffer;
        ~Release()
        {
            if (buffer.size() > kKeptScratchBytes)
                std::vector<unsigned char>().swap(buffer);
        }
    } release{scratch};

    // The image takes both planes and frees them with free(); a ring stays
    // with the thread.
    thread_local std::vector<unsigned char> ring;
    const bool ringed = shrink && shrinkOnly;
    if (ringed && ring.size() < size_t(width) * 4 * kRingRows)
        ring.resize(size_t(width) * 4 * kRingRows);
    unsigned char* rgb = ringed ? ring.data() : static_cast<unsigned char*>(std::malloc(pixels * 3));
    unsigned char* alpha =
        ringed ? ring.data() + size_t(width) * 3 * kRingRows : static_cast<unsigned char*>(std::malloc(pixels));
    if (!rgb || !alpha) {
        std::free(rgb);
        std::free(alpha);
        ClearBoxRows(rgba, width, box, 0, height);
        return wxImage();
    }

    // Band by band: straight alpha within the drawn box, the planes, the
    // shrink, and the cleared rows no later row looks back at. Rows only
    // shrunk are finished as they are split, for the pixels the shrink takes
    // colour from.
    const bool drawn = box[0] <= box[2];
    const int boxWidth = box[2] - box[0] + 1;
    const int boxHeight = box[3] - box[1] + 1;
    unsigned char* boxPixels = drawn ? rgba + (size_t(box[1]) * width + box[0]) * 4 : nullptr;
    int cleared = 0;
    for (int y = 0; y < height; y += kBandRows) {
        const int end = std::min(height, y + kBandRows);
        if (ringed) {
            for (int row = y; row < end; ++row) {
                const size_t slot = size_t(row & (kRingRows - 1)) * width;
                VxSplitPremultipliedForShrink(rgba + size_t(row) * width * 4, size_t(width), rgb + slot * 3,
                                              alpha + slot);
            }
        } else {
            if (drawn)
                vxsvgUnpremultiplyRows(boxPixels, boxWidth, boxHeight, width * 4, std::clamp(y - box[1], 0, boxHeight),
                                       std::clamp(end - box[1], 0, boxHeight));
            SplitPixels(rgba + size_t(y) * width * 4, rgb + size_t(y) * width * 3, alpha + size_t(y) * width,
                        size_t(end - y) * width);
        }
        // The band's last row is the upper neighbour of the next band's first.
        ClearBoxRows(rgba, width, box, cleared, end - 1);
        cleared = end - 1;
        if (shrink)
            shrink->RowsReady(rgb, alpha, end, ringed ? kRingRows : 0);
    }
    ClearBoxRows(rgba, width, box, cleared, height);
    if (ringed) {
        if (ring.size() > kKeptScratchBytes)
            std::vector<unsigned char>().swap(ring);
        return wxImage(1, 1, true);
    }
    return wxImage(width, height, rgb, alpha, false);
}

// The image resampled to fit the canvas with its shape kept, centred on an
// otherwise transparent canvas.
wxImage FittedOnCanvas(const wxImage& image, int width, int height)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    if (static_cast<long long>(w) * height == static_cast<long long>(h) * width)
        return ResampleRgbaImage(image, width, height);
    const double k = std::min(double(width) / w, double(height) / h);
    const int fittedWidth = std::max(1, std::min(width, int(std::lround(w * k))));
    const int fittedHeight = std::max(1, std::min(height, int(std::lround(h * k))));
    wxImage fitted = ResampleRgbaImage(image, fittedWidth, fittedHeight);
    if (!fitted.IsOk())
        return wxImage();
    wxImage canvas(width, height, true);
    canvas.SetAlpha();
    std::memset(canvas.GetAlpha(), 0, size_t(width) * height);
    const int x0 = (width - fittedWidth) / 2;
    const int y0 = (height - fittedHeight) / 2;
    const bool hasAlpha = fitted.HasAlpha();
    for (int y = 0; y < fittedHeight; ++y) {
        std::memcpy(canvas.GetData() + (size_t(y + y0) * width + x0) * 3,
                    fitted.GetData() + size_t(y) * fittedWidth * 3, size_t(fittedWidth) * 3);
        if (hasAlpha)
            std::memcpy(canvas.GetAlpha() + size_t(y + y0) * width + x0,
                        fitted.GetAlpha() + size_t(y) * fittedWidth, size_t(fittedWidth));
        else
            std::memset(canvas.GetAlpha() + size_t(y + y0) * width + x0, 255, size_t(fittedWidth));
    }
    return canvas;
}

void ApplyCustomization(wxXmlDocument& document, const vxIconCustomization& customization,
                        double strokeFactor, bool colorize, const wxColour& colour)
{
    if (customization.DarkMode != 0 && !customization.DarkModeColorsFrom.IsEmpty()) {
        if (customization.ColorizeMode == 0 || customization.ColorizeMode == 2)
            TransformSvgRemoveWhiteFill(&document);
        ArrayOfColour from = customization.DarkModeColorsFrom;
        ArrayOfColour to = customization.DarkModeColorsTo;
        TransformSvgColors(&document, from, to);
    }
    if (customization.LineStroke != 0)
        TransformSvgStroke(&document, customization.LineStroke * strokeFactor);
    if (colorize)
        TransformSvgColorize(&document, colour, customization.ColorizeMode, customization.TransparentAreas);
    if (customization.ColorizeMode == 3)
        TransformSvgBackground(&document, customization.BackgroundShow,
                               customization.BackgroundColorize, customization.BackgroundColor);
}

// A drawing's own size (in its file's units, after the unit conversion) a
// render can use: a pixel at least, at most the largest canvas sixteen times.
bool DrawingSizeInRange(double width, double height)
{
    const double most = gnMaxCanvasSide * 16.0;
    return width >= 1 && height >= 1 && width <= most && height <= most;
}

// How many times the size asked a shrink renders at when the drawing's own
// size is beyond the canvas: enough for thin lines to average out.
constexpr double kShrinkOversampling = 4.0;

// The scale (below 1) at which a drawing of that declared size, too large
// for a canvas, is rendered before it is shrunk by the ratio: the largest a
// canvas holds, but no more than kShrinkOversampling times the size asked.
double ShrinkRenderScale(double nativeWidth, double nativeHeight, double ratio)
{
    double scale = std::min({kShrinkOversampling * ratio, gnMaxCanvasSide / nativeWidth,
                             gnMaxCanvasSide / nativeHeight,
                             std::sqrt(double(gnMaxCanvasBytes) / 4 / nativeWidth / nativeHeight)});
    // Truncated sizes may still round past the limits by a pixel.
    while (!VxIsCanvasSizeAllowed(std::max(1, int(nativeWidth * scale)), std::max(1, int(nativeHeight * scale))))
        scale *= 0.999;
    return scale;
}

// Names the drawing and its size as the reason it cannot be used.
void NoteDrawingSizeOutOfRange(const wxString& path, double width, double height)
{
    VxNoteSvgLoadFailure(path, "drawing size " + SvgFormatG(width) + " x " + SvgFormatG(height) +
                                   " is out of range");
}

} // namespace

int GetSvgSize(wxString path)
{
    // The limits of every drawing read: the text's size before it is read,
    // its points before it is parsed.
    std::string text;
    if (DetermineImageType(path) == vxIMAGE_TYPE_VXVI) {
        if (!VxReadVxviText(path, text))
            return 0;
    } else {
        wxString reason;
        if (!VxReadSvgFileBytes(path, text, reason))
            return 0;
    }
    if (VxSvgTextHasTooManyPoints(text)) {
        VxNoteSvgLoadFailure(path, kVxTooManyPointsReason);
        return 0;
    }
    const ParsedImage parsed = ParseText(text);
    if (!parsed)
        return 0;
    // A width below a pixel measures 0 as well.
    if (!(parsed->width >= 1) || parsed->width > float(gnMaxCanvasSide) * 16) {
        // The parser reads any bytes: a file that is no SVG drawing at all
        // (empty, a PNG) is refused as such, not for the size it gave.
        wxXmlDocument document;
        if (VxLoadSvgSource(path, &document))
            NoteDrawingSizeOutOfRange(path, parsed->width, parsed->height);
        return 0;
    }
    return int(parsed->width);
}

namespace {

// LoadSvgAsImage; a shrink of the canvas's size is handed the rows of a
// render at that size (with shrinkOnly, see Rasterize).
wxImage LoadSvg(wxString path, int width, int height, double rasterScale, bool trim, bool colorize,
                wxColour colour, const vxIconCustomization* customization, vxRowShrink* shrink,
                bool shrinkOnly = false)
{
    const double strokeFactor = DetermineImageType(path) == vxIMAGE_TYPE_VXVI ? 10.0 : 1.0;
    wxXmlDocument document;
    if (!VxLoadSvgSource(path, &document))
        return wxImage();

    if (customization) {
        ApplyCustomization(document, *customization, strokeFactor, colorize, colour);
    } else if (colorize) {
        // Without a customisation the built-in preference holds.
        TransformSvgColorize(&document, colour, GetColorizationModeFromIconFilename(path),
                             vxIconCustomization().TransparentAreas);
    }

    wxString text;
    {
        wxStringOutputStream stream(&text, wxConvUTF8);
        if (!document.Save(stream, 2))
            return wxImage();
    }
    ParsedImage parsed = ParseText(text.utf8_string());
    if (!parsed)
        return wxImage();

    const double nativeWidth = parsed->width;
    const double nativeHeight = parsed->height;
    // A drawing without a size cannot be scaled to a request.
    if (!DrawingSizeInRange(nativeWidth, nativeHeight)) {
        NoteDrawingSizeOutOfRange(path, nativeWidth, nativeHeight);
        return wxImage();
    }
    if (width == 0)
        width = int(nativeWidth);
    if (height == 0)
        height = int(nativeHeight);
    if (width <= 0 || height <= 0)
        return wxImage();

    // The drawing is scaled uniformly to fit the canvas and centred in it, so
    // a drawing that is not square keeps its shape in a square icon.
    const double ratio = std::min(width / nativeWidth, height / nativeHeight);
    if (ratio >= 1.0)
        return Rasterize(parsed.get(), float(ratio * rasterScale), width, height,
                         float((width - nativeWidth * ratio) / 2), float((height - nativeHeight * ratio) / 2),
                         shrink, shrinkOnly);

    // Shrinking: render at the drawing's own size and resample, so thin
    // lines average out instead of dropping out. A drawing that declares
    // more than a canvas holds is rendered as large as one holds, a few
    // times the size asked at most, and resampled the same way.
    int renderWidth = int(nativeWidth);
    int renderHeight = int(nativeHeight);
    double renderScale = 1.0;
    if (!VxIsCanvasSizeAllowed(renderWidth, renderHeight)) {
        renderScale = ShrinkRenderScale(nativeWidth, nativeHeight, ratio);
        renderWidth = std::max(1, int(nativeWidth * renderScale));
        renderHeight = std::max(1, int(nativeHeight * renderScale));
    }
    wxImage native =
        Rasterize(parsed.get(), float(rasterScale * renderScale), renderWidth, renderHeight);
    parsed.reset();
    if (!native.IsOk())
        return wxImage();
    if (!trim)
        return FittedOnCanvas(native, width, height);

    wxImage trimmed = TrimDibDib32BppAlpha(native, 0, nullptr);
    const double aspect = double(trimmed.GetWidth()) / trimmed.GetHeight();
    if (aspect < 1.0)
        width = int(aspect * width);
    else
        height = int(height / aspect);
    return ResampleRgbaImage(trimmed, width, height);
}

} // namespace

wxImage LoadSvgAsImage(wxString path, int width, int height, double rasterScale, bool trim,
                       bool colorize, wxColour colour, const vxIconCustomization* customization)
{
    return LoadSvg(path, width, height, rasterScale, trim, colorize, colour, customization, nullptr);
}

wxImage VxLoadImageShrinking(wxString path, int size, double rasterScale, bool colorize,
                             wxColour colour, const vxIconCustomization* customization,
                             int shrunkSize, wxImage* shrunk)
{
    *shrunk = wxImage();
    if (!VxIsVectorImageType(DetermineImageType(path)) || size <= 0)
        return VxLoadImage(path, size, rasterScale, colorize, colour, customization);
    vxRowShrink shrink(size, size, shrunkSize, shrunkSize);
    wxImage image = LoadSvg(path, size, size, rasterScale, false, colorize, colour, customization,
                            shrink.Streams() ? &shrink : nullptr);
    if (image.IsOk())
        *shrunk = shrink.Finish();
    return image;
}

wxImage VxLoadImageShrunk(wxString path, int size, double rasterScale, bool colorize, wxColour colour,
                          const vxIconCustomization* customization, int shrunkSize)
{
    if (VxIsVectorImageType(DetermineImageType(path)) && size > 0) {
        vxRowShrink shrink(size, size, shrunkSize, shrunkSize);
        if (shrink.Streams()) {
            const wxImage stand = LoadSvg(path, size, size, rasterScale, false, colorize, colour,
                                          customization, &shrink, true);
            if (!stand.IsOk())
                return wxImage();
            wxImage shrunk = shrink.Finish();
            if (shrunk.IsOk())
                return shrunk;
            // Not drawn at the canvas size: the render itself comes back.
            return ResampleRgbaImage(stand, shrunkSize, shrunkSize);
        }
    }
    return ResampleRgbaImage(VxLoadImage(path, size, rasterScale, colorize, colour, customization),
                             shrunkSize, shrunkSize);
}

wxImage VxLoadImage(wxString path, int size, double rasterScale, bool colorize, wxColour colour,
                    const vxIconCustomization* customization)
{
    if (VxIsVectorImageType(DetermineImageType(path)))
        return LoadSvgAsImage(path, size, size, rasterScale, false, colorize, colour, customization);

    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
            return wxImage();
    }
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > size || height > size) {
        const double k = std::min(double(size) / width, double(size) / height);
        const int newWidth = int(width * k);
        const int newHeight = int(height * k);
        if (newWidth <= 0 || newHeight <= 0)
            return wxImage();
        image.Rescale(newWidth, newHeight, wxIMAGE_QUALITY_NORMAL);
    }
    return image;
}

wxImage TrimDibDib32BppAlpha(wxImage image, int threshold, wxRect* bounds)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (bounds)
        *bounds = wxRect(0, 0, width, height);
    if (!image.IsOk() || !image.HasAlpha())
        return image;

    const unsigned char* alpha = image.GetAlpha();
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = alpha + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            if (row[x] > threshold) {
                if (y < top)
                    top = y;
                bottom = y;
                if (x < left)
                    left = x;
                if (x > right)
                    right = x;
            }
        }
    }
    if (bottom < 0)
        return image;

    const wxRect rect(left, top, right - left + 1, bottom - top + 1);
    if (bounds) {
        *bounds = rect;
        return image;
    }
    wxImage content = image.GetSubImage(rect);
    if (rect.width == rect.height)
        return content;

    const int side = std::max(rect.width, rect.height);
    wxImage square(side, side, true); // black
    square.SetAlpha();
    std::memset(square.GetAlpha(), 0, size_t(side) * side);
    const int offsetX = (side - rect.width) / 2;
    const int offsetY = (side - rect.height) / 2;
    for (int y = 0; y < rect.height; ++y) {
        std::memcpy(square.GetData() + (size_t(y + offsetY) * side + offsetX) * 3,
                    content.GetData() + size_t(y) * rect.width * 3, size_t(rect.width) * 3);
        std::memcpy(square.GetAlpha() + size_t(y + offsetY) * side + offsetX,
                    content.GetAlpha() + size_t(y) * rect.width, size_t(rect.width));
    }
    return square;
}
