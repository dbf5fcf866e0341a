#pragma once

// Draws a composed SVG icon text with our own rasterizer, the icon layer
// masked by the composed clip path when there is one (our rasterizer draws
// shapes; clipping is the composition's), and compares two drawings.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/sstream.h>

#include "SvgTestDocuments.h"
#include "render/ImageCompositing.h"
#include "render/ImageMasks.h"
#include "support/OwnRasterizer.h"
#include "support/ReferenceRendering.h"

namespace composed {

// The SVG text drawn by our own rasterizer, as an image.
inline wxImage RasterizeText(const std::string& text, int size)
{
    return reference::ToImage(reference::DrawWithOwnRasterizer(text, size));
}

// A copy of the composed document keeping, below the root, only the "defs"
// and the child of "main" with the id, its clip-path dropped and its name
// made "g" (a clip path's content is drawn as plain shapes). Empty when
// there is no such child.
inline std::string Layer(const std::string& text, const std::string& id)
{
    auto document = svgtest::Parse(text);
    if (!document || !document->GetRoot())
        return "";
    wxXmlNode* root = document->GetRoot();
    wxXmlNode* main = nullptr;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
        if (child->GetAttribute("id") == "main")
            main = child;
    wxXmlNode* keep = nullptr;
    for (wxXmlNode* child = main ? main->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetAttribute("id").utf8_string() == id)
            keep = child;
    if (!keep)
        return "";
    main->RemoveChild(keep);
    root->RemoveChild(main);
    delete main;
    keep->DeleteAttribute("clip-path");
    keep->SetName("g");
    root->AddChild(keep);
    wxString out;
    wxStringOutputStream stream(&out, wxConvUTF8);
    document->Save(stream);
    return out.utf8_string();
}

inline wxImage Render(const std::string& text, int size)
{
    if (text.find("id=\"main\"") == std::string::npos)
        return RasterizeText(text, size);
    const std::string iconLayer = Layer(text, "icon");
    wxImage icon;
    if (iconLayer.empty()) {
        icon.Create(size, size);
        icon.SetAlpha();
        std::fill(icon.GetAlpha(), icon.GetAlpha() + size * size, 0);
    } else {
        icon = RasterizeText(iconLayer, size);
    }
    const std::string mask = Layer(text, "clip_mask");
    if (!mask.empty())
        ApplyImageMask(icon, RasterizeText(mask, size));
    ApplyImageInImage(icon, RasterizeText(Layer(text, "overlay"), size));
    return icon;
}

struct Difference {
    int pixels = 0;      // alpha, or colour where both are mostly opaque, off by more than a quarter
    double mean = 0;     // mean absolute difference of premultiplied channels, 0..255
};

inline Difference Compare(const wxImage& a, const wxImage& b)
{
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            const int alphaA = a.GetAlpha(x, y), alphaB = b.GetAlpha(x, y);
            bool differs = std::abs(alphaA - alphaB) > 64;
            if (alphaA > 192 && alphaB > 192)
                differs = differs || std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > 64 ||
                          std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) > 64 ||
                          std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > 64;
            d.pixels += differs ? 1 : 0;
            sum += std::abs(alphaA - alphaB);
            sum += std::abs(a.GetRed(x, y) * alphaA - b.GetRed(x, y) * alphaB) / 255.0;
            sum += std::abs(a.GetGreen(x, y) * alphaA - b.GetGreen(x, y) * alphaB) / 255.0;
            sum += std::abs(a.GetBlue(x, y) * alphaA - b.GetBlue(x, y) * alphaB) / 255.0;
        }
    }
    d.mean = sum / (4.0 * a.GetWidth() * a.GetHeight());
    return d;
}

} // namespace composed
