#pragma once

// Drawings of SVG texts by the program's own parser and rasterizer, to set
// beside the reference renderer's (ReferenceRendering.h) or each other. Only
// test programs that link the rasterizer include it; it needs no toolkit.

#include <string>
#include <vector>

#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"
#include "support/RgbaPixels.h"

namespace reference {

// The SVG text drawn on a size x size canvas, scaled by the canvas width over
// the document's width (1 when it has none). No pixels when the text cannot
// be parsed.
inline RgbaPixels DrawWithOwnRasterizer(const std::string& svgText, int size)
{
    std::vector<char> buffer(svgText.begin(), svgText.end());
    buffer.push_back('\0');
    VXSVGimage* parsed = vxsvgParse(buffer.data(), "px", 96);
    if (!parsed)
        return RgbaPixels();
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    RgbaPixels drawing;
    drawing.width = drawing.height = size;
    drawing.rgba.resize(std::size_t(size) * size * 4);
    const float scale = parsed->width > 0 ? float(size) / parsed->width : 1.0f;
    vxsvgRasterize(rasterizer, parsed, 0, 0, scale, drawing.rgba.data(), size, size, size * 4);
    vxsvgDeleteRasterizer(rasterizer);
    vxsvgDelete(parsed);
    return drawing;
}

} // namespace reference
