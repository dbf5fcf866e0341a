#pragma once

// Drawings of SVG texts by the program's own parser and rasterizer, to set
// beside the reference renderer's (ReferenceRendering.h) or each other. Only
// test programs that link the render layer include it.

#include <string>
#include <vector>

#include <wx/image.h>

#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace reference {

// The SVG text drawn on a size x size canvas, scaled by the canvas width over
// the document's width (1 when it has none), with its alpha. The empty image
// when the text cannot be parsed.
inline wxImage DrawWithOwnRasterizer(const std::string& svgText, int size)
{
    std::vector<char> buffer(svgText.begin(), svgText.end());
    buffer.push_back('\0');
    VXSVGimage* parsed = vxsvgParse(buffer.data(), "px", 96);
    if (!parsed)
        return wxImage();
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    std::vector<unsigned char> rgba(std::size_t(size) * size * 4);
    const float scale = parsed->width > 0 ? float(size) / parsed->width : 1.0f;
    vxsvgRasterize(rasterizer, parsed, 0, 0, scale, rgba.data(), size, size, size * 4);
    vxsvgDeleteRasterizer(rasterizer);
    vxsvgDelete(parsed);
    wxImage image(size, size);
    image.SetAlpha();
    for (int i = 0; i < size * size; ++i) {
        image.GetData()[i * 3] = rgba[i * 4];
        image.GetData()[i * 3 + 1] = rgba[i * 4 + 1];
        image.GetData()[i * 3 + 2] = rgba[i * 4 + 2];
        image.GetAlpha()[i] = rgba[i * 4 + 3];
    }
    return image;
}

} // namespace reference
