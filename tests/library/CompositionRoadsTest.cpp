// The two forms of a composed icon must show the same picture: the composed
// SVG text, drawn by our own rasterizer, against the raster composition.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CompositionFixtures.h"
#include "SvgTestDocuments.h"
#include "library/RasterIconComposition.h"
#include "library/SvgIconComposition.h"
#include "render/ImageCompositing.h"
#include "render/ImageMasks.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace {

using compose::Library;

wxImage RasterizeText(const std::string& text, int size)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    VXSVGimage* parsed = vxsvgParse(buffer.data(), "px", 96);
    if (!parsed)
        return wxImage();
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    std::vector<unsigned char> rgba(size_t(size) * size * 4);
    vxsvgRasterize(rasterizer, parsed, 0, 0, float(size / parsed->width), rgba.data(), size, size, size * 4);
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

// A copy of the composed document keeping, below the root, only the "defs"
// and the element with the id (found at any depth), whose clip-path is
// dropped; a clip path's content is kept as plain shapes.
std::string Layer(const std::string& composed, const std::string& id)
{
    auto document = svgtest::Parse(composed);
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
    wxString text;
    wxStringOutputStream stream(&text, wxConvUTF8);
    document->Save(stream);
    return text.utf8_string();
}

// The composed text drawn at size x size. A clip path is drawn as a mask on
// the icon layer: our rasterizer draws shapes, clipping is the composition's.
wxImage RenderComposed(const std::string& composed, int size)
{
    if (composed.find("id=\"main\"") == std::string::npos)
        return RasterizeText(composed, size);
    wxImage icon = RasterizeText(Layer(composed, "icon"), size);
    const std::string mask = Layer(composed, "clip_mask");
    if (!mask.empty())
        ApplyImageMask(icon, RasterizeText(mask, size));
    ApplyImageInImage(icon, RasterizeText(Layer(composed, "overlay"), size));
    return icon;
}

// Pixels whose alpha, or colour where both are mostly opaque, differ by more
// than a quarter of the range.
int DifferingPixels(const wxImage& a, const wxImage& b)
{
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            const int alphaA = a.GetAlpha(x, y), alphaB = b.GetAlpha(x, y);
            bool differs = std::abs(alphaA - alphaB) > 64;
            if (alphaA > 192 && alphaB > 192)
                differs = differs || std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > 64 ||
                          std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) > 64 ||
                          std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > 64;
            count += differs ? 1 : 0;
        }
    }
    return count;
}

TEST(CompositionRoads, SvgTextDrawsLikeTheRasterComposition)
{
    Library lib;
    lib.WriteIcon("var.vxvi", compose::kIconShape);
    lib.WriteIcon("var.o.vxvi", compose::kVariantShape);
    lib.folder.Write("stock/F/S/large/p.svg",
                     compose::Svg(32, "<circle cx=\"16\" cy=\"16\" r=\"11\" fill=\"#FF8000\"/>"));
    lib.WriteIcon("stroke.vxvi", "<path d=\"M40 160 L280 160\" stroke=\"#00A000\" stroke-width=\"40\" fill=\"none\"/>");

    struct Case {
        std::string what;
        std::string icon;
        std::string overlay; // "" for none
        int corner;
        int offset;
        bool colorize;
    };
    std::vector<Case> cases = {
        {"icon alone", "home.vxvi", "", 0, 0, false},
        {"no mask", "home.vxvi", "dot", 1, 1, false},
        {"variant", "var.vxvi", "star", 1, 2, false},
        {"plain SVG icon", "p.svg", "star", 2, 1, false},
        {"colorized", "home.vxvi", "star", 3, 1, true},
        {"stroked", "stroke.vxvi", "star", 4, 1, false},
    };
    for (int corner = 1; corner <= 4; ++corner)
        cases.push_back({"mask at corner " + std::to_string(corner), "home.vxvi", "star", corner, 1, false});

    for (const Case& c : cases) {
        for (int size : {32, 64}) {
            SCOPED_TRACE(c.what + " at " + std::to_string(size));
            vxIconCustomization custom;
            custom.StockOverlayPos = c.corner;
            custom.OverlayOffset = c.offset;
            custom.Colorize = c.colorize;
            custom.ColorizeColor = wxColour(0, 128, 255);
            custom.ColorizeOverlay = c.colorize;
            custom.ColorizeOverlayColor = wxColour(255, 255, 0);
            custom.LineStroke = c.icon == "stroke.vxvi" ? 2 : 0;
            const wxString overlay = c.overlay.empty() ? wxString() : lib.Overlay(c.overlay);
            const std::string text = CreateSVGIconString(lib.Icon(c.icon), overlay, custom, false).utf8_string();
            ASSERT_FALSE(text.empty());
            const wxImage vector = RenderComposed(text, size);
            const wxImage raster =
                LoadAndMakeComposedIcon(lib.Icon(c.icon), overlay, size, custom, nullptr, nullptr, nullptr);
            ASSERT_TRUE(vector.IsOk());
            ASSERT_TRUE(raster.IsOk());
            ASSERT_EQ(raster.GetSize(), vector.GetSize());
            EXPECT_LE(DifferingPixels(vector, raster), size * size / 100) << text;
        }
    }
}

} // namespace
