/*
 * Turns SVG text into toolkit bitmaps in three steps: the text is parsed into a document that owns
 * the parser's image, the document is rendered into premultiplied blue, green, red, alpha bytes,
 * and those are split into the toolkit's separate colour and alpha planes. Plain pictures go from
 * the rendered bytes through a reciprocal table. Pictures with a drop-down mark are first
 * rewritten in place as straight red, green, blue, alpha and then widened on the right. A bitmap
 * does not record which of the two forms it holds, so each caller must pick the matching
 * converter. The recolouring functions at the end edit the SVG text itself and therefore have to
 * run before parsing.
 */
#include "ui/SvgInterfaceImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <wx/image.h>

#include "app/InterfaceOptions.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

vxSvgBitmap::vxSvgBitmap(int width, int height)
{
    // A side below 1 leaves width, height and pixels at their empty defaults, so valid() is false
    // and the converters return a null bitmap.
    if (width < 1 || height < 1)
        return;
    m_width = width;
    m_height = height;
    // Zero bytes mean transparent black. The sides are widened before multiplying so that a large
    // picture does not overflow int.
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

// Works in place and leaves no trace of the new form: a second call would divide and swap the
// channels again. Afterwards the pixels suit ConvertLunaSVGBitmapToWxBitmap and its drop-down
// variant, not the ARGB converters.
void vxSvgBitmap::convertToRGBA()
{
    for (size_t i = 0; i + 3 < m_pixels.size(); i += 4) {
        uint8_t* p = &m_pixels[i];
        const unsigned A = p[3];
        // The colours are copied out first because red and blue change places, and writing p[0]
        // directly would lose blue.
        unsigned straight[3] = {p[2], p[1], p[0]};
        // Adding A / 2 rounds to the nearest value: a premultiplied 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128. The cap covers a colour larger than its alpha, and alpha 0
        // skips the division.
        for (unsigned& c : straight)
            c = A == 0 ? 0 : std::min(255u, (c * 255 + A / 2) / A);
        p[0] = static_cast<uint8_t>(straight[0]);
        p[1] = static_cast<uint8_t>(straight[1]);
        p[2] = static_cast<uint8_t>(straight[2]);
    }
}

// The document is the sole owner of the parsed image; copying is deleted so that it is released
// once.
vxSvgDocument::~vxSvgDocument()
{
    vxsvgDelete(m_image);
}

std::unique_ptr<vxSvgDocument> vxSvgDocument::loadFromData(const wxString& svgText)
{
    const wxScopedCharBuffer utf8 = svgText.utf8_str();
    // The parser receives a writable pointer, so it works on this private copy and the caller's
    // string stays as it was.
    std::string text(utf8.data(), utf8.length());
    VXSVGimage* image = vxsvgParse(&text[0], "px", 96.0f);
    if (image == nullptr)
        return nullptr;
    // renderToBitmap divides by both sides, so a drawing without a positive size is turned away
    // here, and its image is released because no document takes it over.
    if (image->width <= 0 || image->height <= 0) {
        vxsvgDelete(image);
        return nullptr;
    }
    return std::unique_ptr<vxSvgDocument>(new vxSvgDocument(image));
}

double vxSvgDocument::width() const
{
    return m_image->width;
}

double vxSvgDocument::height() const
{
    return m_image->height;
}

vxSvgBitmap vxSvgDocument::renderToBitmap(int width, int height, uint32_t backgroundArgb) const
{
    // The drawing's own size is used when both sides are 0, rounded by adding a half: 16.5 becomes
    // 17. With just one side at 0, such as 0 x 20, the result is an empty bitmap.
    if (width == 0 && height == 0) {
        width = static_cast<int>(m_image->width + 0.5f);
        height = static_cast<int>(m_image->height + 0.5f);
    }
    vxSvgBitmap out(width, height);
    if (!out.valid())
        return out;

    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    // A fresh empty bitmap is returned here, since `out` already counts as valid and would pass
    // for a blank picture.
    if (rasterizer == nullptr)
        return vxSvgBitmap();
    // The smaller ratio lets both sides fit, and the offsets share out the rest. A 20 x 10 drawing
    // in 32 x 32 gets scale min(1.6, 3.2) = 1.6, so it covers 32 x 16 with tx = 0 and ty = 8.
    const float scale = std::min(width / m_image->width, height / m_image->height);
    const float tx = (width - m_image->width * scale) / 2;
    const float ty = (height - m_image->height * scale) / 2;
    vxsvgRasterize(rasterizer, m_image, tx, ty, scale, rgba.data(), width, height, width * 4);
    vxsvgDeleteRasterizer(rasterizer);

    // Straight RGBA drawn over the background, stored premultiplied BGRA.
    const unsigned bgA = (backgroundArgb >> 24) & 0xff;
    const unsigned bg[3] = {(backgroundArgb >> 16) & 0xff, (backgroundArgb >> 8) & 0xff, backgroundArgb & 0xff};
    uint8_t* dst = out.data();
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        unsigned premul[3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 before dividing by 255 rounds to nearest. Full red at alpha 128 over
            // opaque white gives src 128 and back 255, so red becomes 128 + 127 = 255, and the
            // resulting alpha is 255 too.
            const unsigned src = (rgba[i + c] * a + 127) / 255;
            const unsigned back = (bg[c] * bgA + 127) / 255;
            premul[c] = src + (back * (255 - a) + 127) / 255;
        }
        const unsigned outA = a + (bgA * (255 - a) + 127) / 255;
        // Holds the rule of premultiplied pixels that no colour exceeds its alpha; the table
        // conversion has no cap of its own and depends on it.
        dst[i + 0] = static_cast<uint8_t>(std::min(premul[2], outA));
        dst[i + 1] = static_cast<uint8_t>(std::min(premul[1], outA));
        dst[i + 2] = static_cast<uint8_t>(std::min(premul[0], outA));
        dst[i + 3] = static_cast<uint8_t>(outA);
    }
    return out;
}

// 65280 is 255 * 256, so multiplying a premultiplied colour by entry a and shifting right by 8
// gives about colour * 255 / a without a division per channel. The largest entry, 65280 for a = 1,
// still fits 16 bits. The table is filled on the first call and shared afterwards.
const uint16_t* VxSvgReciprocalTable()
{
    static uint16_t recipTable[256];
    static bool built = false;
    if (!built) {
        recipTable[0] = 0;
        for (unsigned a = 1; a < 256; ++a)
            recipTable[a] = static_cast<uint16_t>(65280u / a);
        built = true;
    }
    return recipTable;
}

wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap(const vxSvgBitmap& bitmap)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    const uint8_t* source = bitmap.data();
    if (w <= 0 || h <= 0 || source == nullptr)
        return wxNullBitmap;

    // The toolkit's image takes malloc'ed planes and frees them itself.
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Zeroed memory matters: the loop writes no colour for a pixel of alpha 0, which thus stays
    // black.
    unsigned char* rgb = static_cast<unsigned char*>(calloc(pixels, 3));
    unsigned char* alpha = static_cast<unsigned char*>(calloc(pixels, 1));
    if (rgb == nullptr || alpha == nullptr) {
        free(rgb);
        free(alpha);
        return wxNullBitmap;
    }
    const uint16_t* recipTable = VxSvgReciprocalTable();
    unsigned char* rgbOut = rgb;
    unsigned char* alphaOut = alpha;
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = source + static_cast<size_t>(y) * bitmap.stride();
        for (int x = 0; x < w; ++x, p += 4, rgbOut += 3, ++alphaOut) {
            const unsigned B = p[0], G = p[1], R = p[2], A = p[3];
            *alphaOut = static_cast<unsigned char>(A);
            // Opaque colours are already straight, so they are copied as they are.
            if (A == 255) {
                rgbOut[0] = static_cast<unsigned char>(R);
                rgbOut[1] = static_cast<unsigned char>(G);
                rgbOut[2] = static_cast<unsigned char>(B);
            } else if (A != 0) {
                // For alpha 128 the factor is 510, and a colour of 64 gives (32640 + 128) >> 8 =
                // 128. As the colour is at most A, the sum stays within 65408 and the result
                // within 255.
                const unsigned f = recipTable[A];
                rgbOut[0] = static_cast<unsigned char>((R * f + 128) >> 8);
                rgbOut[1] = static_cast<unsigned char>((G * f + 128) >> 8);
                rgbOut[2] = static_cast<unsigned char>((B * f + 128) >> 8);
            }
        }
    }
    wxImage image(w, h, rgb, alpha, false);
    return wxBitmap(image);
}

namespace {

// Tells ImageOfPixels how to read the bytes, since the bitmap itself cannot.
enum class PixelForm {
    Premultiplied, // blue, green, red, alpha; colours times alpha
    Straight,      // red, green, blue, alpha
};

// The image of a rendered bitmap with `extraWidth` transparent columns on
// its right; a null image for an empty bitmap. Colours under alpha 0 are
// black whatever the bytes hold.
wxImage ImageOfPixels(const vxSvgBitmap& bitmap, PixelForm form, int extraWidth)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    if (w <= 0 || h <= 0 || bitmap.data() == nullptr)
        return wxImage();
    // The image starts out black, but InitAlpha makes it opaque, so the alpha plane is zeroed to
    // leave the extra columns transparent.
    wxImage image(w + extraWidth, h, true);
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    std::memset(alpha, 0, static_cast<size_t>(w + extraWidth) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = bitmap.data() + static_cast<size_t>(y) * bitmap.stride();
        // Rows are counted in the widened image, whereas the source pointer advances by the
        // bitmap's own stride.
        const size_t row = static_cast<size_t>(y) * (w + extraWidth);
        unsigned char* rgb = image.GetData() + row * 3;
        for (int x = 0; x < w; ++x, p += 4, rgb += 3) {
            const unsigned A = p[3];
            alpha[row + x] = static_cast<unsigned char>(A);
            // Leaves the cleared black in place and keeps alpha 0 out of the division below.
            if (A == 0)
                continue;
            if (form == PixelForm::Straight) {
                rgb[0] = p[0];
                rgb[1] = p[1];
                rgb[2] = p[2];
                continue;
            }
            const unsigned premultiplied[3] = {p[2], p[1], p[0]};
            for (int c = 0; c < 3; ++c)
                rgb[c] = static_cast<unsigned char>(std::min(255u, (premultiplied[c] * 255 + A / 2) / A));
        }
    }
    return image;
}

// A downward triangle, opaque, centred in the columns from `left` to the
// image's right edge.
void DrawDropDownArrow(wxImage& image, int left)
{
    // For a picture 16 high the area is 8 wide: side goes from 6 to 5, rows is 3, top is 6 and x0
    // is left + 1. The rows are then 5, 3 and 1 pixels wide, because each one starts a pixel later
    // and ends a pixel earlier.
    const int areaWidth = image.GetWidth() - left;
    int side = areaWidth - 2; // a pixel clear on either side
    if (side % 2 == 0)
        --side; // an odd base ends in a one-pixel tip
    if (side < 1)
        return;
    const int rows = (side + 1) / 2;
    const int top = (image.GetHeight() - rows) / 2;
    const int x0 = left + (areaWidth - side) / 2;
    // The dark shade equals the #E0E0E0 that colorizeSvgIconsDarkMode puts in place of black, so
    // the mark matches the recoloured drawing.
    const unsigned char shade = gInterfaceColorMode == 2 ? 0xE0 : 0x00;
    for (int r = 0; r < rows; ++r) {
        const int y = top + r;
        if (y < 0 || y >= image.GetHeight())
            continue;
        for (int x = x0 + r; x < x0 + side - r; ++x) {
            image.SetRGB(x, y, shade, shade, shade);
            image.SetAlpha(x, y, 255);
        }
    }
}

wxBitmap DropDownBitmapOf(const vxSvgDocument& document, int width, int height)
{
    vxSvgBitmap bitmap = document.renderToBitmap(width, height, 0);
    // The drop-down converter reads straight colours, so this has to come first.
    bitmap.convertToRGBA();
    return ConvertLunaSVGBitmapToWxBitmapDropDown(bitmap);
}

} // namespace

wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap_slow(const vxSvgBitmap& bitmap)
{
    const wxImage image = ImageOfPixels(bitmap, PixelForm::Premultiplied, 0);
    return image.IsOk() ? wxBitmap(image) : wxNullBitmap;
}

wxBitmap ConvertLunaSVGBitmapToWxBitmap(const vxSvgBitmap& bitmap)
{
    const wxImage image = ImageOfPixels(bitmap, PixelForm::Straight, 0);
    return image.IsOk() ? wxBitmap(image) : wxNullBitmap;
}

int VxDropDownArrowWidth(int height)
{
    // Half the height rounded up: 15 and 16 both give 8. The minimum of 4 still leaves
    // DrawDropDownArrow a triangle of one pixel.
    return std::max(4, (height + 1) / 2);
}

wxBitmap ConvertLunaSVGBitmapToWxBitmapDropDown(const vxSvgBitmap& bitmap)
{
    wxImage image = ImageOfPixels(bitmap, PixelForm::Straight, VxDropDownArrowWidth(bitmap.height()));
    if (!image.IsOk())
        return wxNullBitmap;
    // The picture's width is also the first column of the added area.
    DrawDropDownArrow(image, bitmap.width());
    return wxBitmap(image);
}

wxBitmap CreateBitmapFromSvgResourceDropDown(const wxString& svgText, int width, int height)
{
    const std::unique_ptr<vxSvgDocument> document = vxSvgDocument::loadFromData(svgText);
    return document ? DropDownBitmapOf(*document, width, height) : wxNullBitmap;
}

wxBitmapBundle CreateBitmapBundleFromSvgResourceDropDown(const wxString& svgText, int width, int height)
{
    wxVector<wxBitmap> bitmaps;
    const std::unique_ptr<vxSvgDocument> document = vxSvgDocument::loadFromData(svgText);
    if (document) {
        // One parsed document serves the four sizes. A width of 18 gives 18, 23 (from 22.5), 27
        // and 36; a size that renders to nothing is left out of the bundle.
        for (double factor : {1.0, 1.25, 1.5, 2.0}) {
            const wxBitmap bitmap = DropDownBitmapOf(*document, static_cast<int>(std::lround(width * factor)),
                                                     static_cast<int>(std::lround(height * factor)));
            if (bitmap.IsOk())
                bitmaps.push_back(bitmap);
        }
    }
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

wxBitmap CreateBitmapFromSvgResource(const wxString& svgText, int width, int height)
{
    const std::unique_ptr<vxSvgDocument> document = vxSvgDocument::loadFromData(svgText);
    if (!document)
        return wxNullBitmap;
    // The rendered bytes are still premultiplied, so they go to the ARGB converter without
    // convertToRGBA.
    return ConvertLunaSVGARGBBitmapToWxBitmap(document->renderToBitmap(width, height, 0));
}

wxBitmap FlattenBitmap(const wxBitmap& bitmap, const wxColour& background)
{
    // A null bitmap and one without alpha are returned unchanged, as there is nothing to blend.
    if (!bitmap.IsOk())
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        return bitmap;
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const unsigned char back[3] = {background.Red(), background.Green(), background.Blue()};
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    // A rounded mix weighted by alpha: black at alpha 128 over white gives (0 + 255 * 127 + 127) /
    // 255 = 127.
    for (size_t i = 0; i < pixels; ++i)
        for (int k = 0; k < 3; ++k)
            rgb[i * 3 + k] = static_cast<unsigned char>((rgb[i * 3 + k] * alpha[i] + back[k] * (255 - alpha[i]) + 127) / 255);
    // The colours now include the background; keeping the alpha would blend them a second time
    // when drawn.
    image.ClearAlpha();
    return wxBitmap(image);
}

void colorizeSvgIconsDarkMode(wxString& svg)
{
    if (gInterfaceColorMode != 2)
        return;
    // The rows are applied in order, long forms before short ones. With "#000" first, "#000000"
    // would turn into "#E0E0E0000". Matching is case-sensitive, and white becomes "none", which
    // leaves those shapes unpainted.
    static const char* const kRows[][2] = {
        {"#000000", "#E0E0E0"}, {"#000", "#E0E0E0"}, {"#FCD0F9", "#80508A"}, {"#FFFFFF", "none"}, {"#FFF", "none"},
    };
    for (const auto& row : kRows)
        svg.Replace(row[0], row[1]);
}

void colorizeSvgIcons(wxString& svg, const wxString& colour)
{
    // The six-digit form goes first, or its first half would be replaced and "000" left behind the
    // colour.
    svg.Replace("#000000", colour);
    svg.Replace("#000", colour);
}

void disableSvgIcons(wxString& svg)
{
    // A plain text match, so fill-opacity="1" and stroke-opacity="1" change too, while "1.0" does
    // not. A picture without such an attribute looks the same as before.
    svg.Replace("opacity=\"1\"", "opacity=\"0.3\"");
}
