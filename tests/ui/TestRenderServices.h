/*
 * Parse turns a file into a vector drawing, Render turns that into a square image, and Installed
 * routes the global table of render services through both. Code that asks the table for an image
 * thus runs the local functions for as long as an Installed object lives, and its counter shows
 * how often a render was asked for. Two of the callbacks hold a pointer to that object, so it must
 * stay in place until its destructor puts the saved table back.
 */
#pragma once

// Stand-ins for the icon library's rendering in the item tests: plain
// rasterization of ".svg" and ".vxvi" files with the program's own parser and
// rasterizer, counting every render.

#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>

#include "library/IconCustomization.h"
#include "render/IconFileTypes.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"
#include "ui/ThumbnailItem.h"

namespace testrender {

// The caller owns the drawing and must delete it. A .vxvi file whose text cannot be read gives
// null.
inline VXSVGimage* Parse(const wxString& path)
{
    if (DetermineImageType(path) == vxIMAGE_TYPE_VXVI) {
        std::string text;
        if (!VxReadVxviText(path, text))
            return nullptr;
        // The parser gets a writable buffer that belongs to a local string, so the drawing must
        // not keep pointers into it.
        return vxsvgParse(&text[0], "px", 96.0f);
    }
    return vxsvgParseFromFile(path.utf8_str(), "px", 96.0f);
}

inline wxImage Render(const wxString& path, int size)
{
    VXSVGimage* drawing = Parse(path);
    // The width check also protects the division in the scale below. A null drawing reaches
    // vxsvgDelete as well, so that function has to accept null.
    if (drawing == nullptr || drawing->width <= 0 || size < 1) {
        vxsvgDelete(drawing);
        return wxImage();
    }
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    // The scale comes from the width alone: a drawing 48 wide at size 24 is drawn at 0.5. One that
    // is taller than wide runs off the bottom of the square.
    vxsvgRasterize(rasterizer, drawing, 0, 0, size / drawing->width, rgba.data(), size, size, size * 4);
    vxsvgDeleteRasterizer(rasterizer);
    vxsvgDelete(drawing);
    wxImage image(size, size);
    image.InitAlpha();
    // wxImage keeps colour and alpha in separate planes, so the interleaved RGBA bytes are split.
    // InitAlpha has to come first, or there would be no alpha plane to write to.
    for (int i = 0; i < size * size; ++i) {
        image.GetData()[i * 3 + 0] = rgba[i * 4 + 0];
        image.GetData()[i * 3 + 1] = rgba[i * 4 + 1];
        image.GetData()[i * 3 + 2] = rgba[i * 4 + 2];
        image.GetAlpha()[i] = rgba[i * 4 + 3];
    }
    return image;
}

// Installs the stand-ins for the lifetime of the object.
class Installed {
public:
    Installed()
    {
        // The copy must be taken before the reference below starts overwriting the live table.
        m_saved = VxThumbnailRenderServices();
        vxThumbnailRenderServices& services = VxThumbnailRenderServices();
        // The fraction of the width is cut off, and a drawing that cannot be parsed reports 0.
        services.GetSvgSize = [](const wxString& path) {
            VXSVGimage* drawing = Parse(path);
            const int width = drawing ? static_cast<int>(drawing->width) : 0;
            vxsvgDelete(drawing);
            return width;
        };
        services.LoadSvgAsImage = [this](const wxString& path, int width, int, double, bool, bool, const wxColour&,
                                         vxIconCustomization*) {
            // Counted before rendering, so a failed render counts too.
            ++renders;
            return Render(path, width);
        };
        services.LoadAndMakeComposedIcon = [this](const wxString& path, const wxString&, int size,
                                                  vxIconCustomization&) {
            ++renders;
            return Render(path, size);
        };
        services.GetIconCustomPropertyString = [](int width, int height, const wxString& path, const wxString&,
                                                  vxIconCustomization& customization) {
            const wxFileName file(path);
            // File size and modification time are part of the string, so an edited file gets a new
            // one even under the same path. Of the customization, only the dark mode flag takes
            // part.
            return wxString::Format("%d,%d,%s,%s,%s,%d", width, height, path,
                                    file.GetSize().ToString(), file.GetModificationTime().FormatISOCombined(),
                                    customization.DarkMode);
        };
    }
    ~Installed() { VxThumbnailRenderServices() = m_saved; }

    int renders = 0;

private:
    vxThumbnailRenderServices m_saved;
};

} // namespace testrender
