#pragma once

// Interface pictures drawn from SVG text, and the conversion of a rendered
// SVG bitmap (premultiplied blue, green, red, alpha bytes) into a toolkit
// bitmap. The SVG document and bitmap types are a small layer over the
// program's own parser and rasterizer.

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/string.h>

struct VXSVGimage;

// A rendered picture: rows of `stride` bytes, 4 bytes per pixel holding
// blue, green, red and alpha in memory order, colours premultiplied by alpha.
class vxSvgBitmap {
public:
    vxSvgBitmap() = default;
    vxSvgBitmap(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_width * 4; }
    uint8_t* data() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const uint8_t* data() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    bool valid() const { return data() != nullptr; }
    // Divides the colours back by their alpha (rounded) and stores the
    // pixels as straight red, green, blue, alpha in memory order.
    void convertToRGBA();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

// A parsed SVG document.
class vxSvgDocument {
public:
    ~vxSvgDocument();
    vxSvgDocument(const vxSvgDocument&) = delete;
    vxSvgDocument& operator=(const vxSvgDocument&) = delete;

    // Null when the text does not parse.
    static std::unique_ptr<vxSvgDocument> loadFromData(const wxString& svgText);

    double width() const;
    double height() const;

    // The drawing scaled to fit width x height (keeping its proportions,
    // centred) over the background colour; a bitmap of the drawing's own
    // size for 0 x 0. An empty bitmap when a side is below 1.
    vxSvgBitmap renderToBitmap(int width = 0, int height = 0, uint32_t backgroundArgb = 0) const;

private:
    explicit vxSvgDocument(VXSVGimage* image) : m_image(image) {}
    VXSVGimage* m_image;
};

// The reciprocal table of the conversion: entry a is 65280 / a, entry 0 is 0.
const uint16_t* VxSvgReciprocalTable();

// The toolkit bitmap of a rendered SVG bitmap, colours divided back by their
// alpha; the null bitmap for an empty input.
wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap(const vxSvgBitmap& bitmap);

// The same picture by an exact rounded division per channel: the reference
// the table conversion above stays within one step of.
wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap_slow(const vxSvgBitmap& bitmap);

// The toolkit bitmap of a bitmap already in straight red, green, blue, alpha
// (see convertToRGBA); a pixel of alpha 0 comes out black. The null bitmap
// for an empty input.
wxBitmap ConvertLunaSVGBitmapToWxBitmap(const vxSvgBitmap& bitmap);

// Width of the drop-down mark's area beside a picture of that height.
int VxDropDownArrowWidth(int height);

// As ConvertLunaSVGBitmapToWxBitmap, with the drop-down mark's area added on
// the right: transparent, with a downward triangle in the interface's text
// colour (black, light grey in the dark interface) at its middle.
wxBitmap ConvertLunaSVGBitmapToWxBitmapDropDown(const vxSvgBitmap& bitmap);

// A bitmap of width x height drawn from SVG text (transparent around the
// drawing); the null bitmap when the text does not parse.
wxBitmap CreateBitmapFromSvgResource(const wxString& svgText, int width, int height);

// The same picture with the drop-down mark beside it: the bitmap is
// width + VxDropDownArrowWidth(height) wide.
wxBitmap CreateBitmapFromSvgResourceDropDown(const wxString& svgText, int width, int height);

// That picture drawn for 100, 125, 150 and 200 per cent (sides rounded half
// away from zero), each with its mark; an empty bundle when the text does
// not parse.
wxBitmapBundle CreateBitmapBundleFromSvgResourceDropDown(const wxString& svgText, int width, int height);

// The bitmap composited over a solid colour, without alpha.
wxBitmap FlattenBitmap(const wxBitmap& bitmap, const wxColour& background);

// The dark interface's colours in an SVG picture's text; nothing in the
// light interface.
void colorizeSvgIconsDarkMode(wxString& svg);

// Replaces black ("#000000", then "#000") by the colour text.
void colorizeSvgIcons(wxString& svg, const wxString& colour);

// Turns every opacity of "1" into "0.3".
void disableSvgIcons(wxString& svg);
