// Renders the interface artwork at build time: one SVG source drawn by the
// project, rasterized by the program's own rasterizer into a PNG: a square
// of <size> pixels, or <width>x<height> for pictures that are not square
// (the drawing is scaled to the width).
//
//   vxartwork <source.svg> <output.png> <size>|<width>x<height>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/image.h>
#include <wx/init.h>

#include "render/PngWriter.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: vxartwork <source.svg> <output.png> <size>|<width>x<height>\n");
        return 2;
    }
    char* rest = nullptr;
    const long width = std::strtol(argv[3], &rest, 10);
    const long height = *rest == 'x' ? std::strtol(rest + 1, &rest, 10) : width;
    if (*rest != '\0' || width < 1 || width > 4096 || height < 1 || height > 4096) {
        std::fprintf(stderr, "vxartwork: bad size %s\n", argv[3]);
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    VXSVGimage* drawing = vxsvgParseFromFile(argv[1], "px", 96.0f);
    if (drawing == nullptr || drawing->width <= 0 || drawing->height <= 0) {
        std::fprintf(stderr, "vxartwork: cannot read %s\n", argv[1]);
        vxsvgDelete(drawing);
        return 1;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    if (rasterizer == nullptr) {
        vxsvgDelete(drawing);
        return 1;
    }
    vxsvgRasterize(rasterizer, drawing, 0, 0, w / drawing->width, rgba.data(), w, h, w * 4);
    vxsvgDeleteRasterizer(rasterizer);
    vxsvgDelete(drawing);

    wxImage image(w, h);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
        rgb[i * 3 + 0] = rgba[i * 4 + 0];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
        alpha[i] = rgba[i * 4 + 3];
    }
    if (!SaveAsPng(image, wxString::FromUTF8(argv[2]), 72, nullptr)) {
        std::fprintf(stderr, "vxartwork: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
