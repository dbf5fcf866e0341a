#include <gtest/gtest.h>

#include <wx/sstream.h>

#include "CommaLocale.h"
#include "SvgTestDocuments.h"
#include "library/SvgRescaling.h"

namespace {

std::string Copy(const std::string& body, double scale, const wxString& suffix = wxString())
{
    auto document = svgtest::Svg(body);
    EXPECT_TRUE(document);
    wxXmlNode destination(wxXML_ELEMENT_NODE, "g");
    AddSvgChildrenToSvg(document->GetRoot(), &destination, scale, suffix);
    std::string text;
    for (const wxXmlNode* child = destination.GetChildren(); child; child = child->GetNext())
        text += svgtest::Markup(child);
    return text;
}

struct CopyCase {
    const char* body;
    double scale;
    const char* suffix;
    const char* expected;
};

// The case as the test listing names it: the element copied and the scale.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.body << " x " << c.scale;
}

class SvgChildCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SvgChildCopy, KeepsShapesAndPresentation)
{
    const CopyCase& c = GetParam();
    EXPECT_EQ(Copy(c.body, c.scale, c.suffix), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SvgChildCopy,
    ::testing::Values(
        CopyCase{"<path d=\"M10 20 L30,40 Z\" fill=\"#FF0000\"/>", 0.1, "",
                 "<path d=\"M1,2L3,4Z\" fill=\"#FF0000\"/>"},
        // Scale 1 still reprints numbers; only the transform keeps its text.
        CopyCase{"<rect x=\"1.0\" y=\"2\" width=\"3\" height=\"4\" stroke-width=\"1.0\" transform=\"translate(1.0, 2)\"/>",
                 1, "", "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" stroke-width=\"1\" transform=\"translate(1.0, 2)\"/>"},
        // Rounded rectangles keep their corner radii, scaled like the sides.
        CopyCase{"<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\" rx=\"5\" ry=\"5\" transform=\"translate(10 20)\"/>",
                 0.1, "",
                 "<rect x=\"1\" y=\"1\" width=\"3\" height=\"3\" rx=\"0.5\" ry=\"0.5\" transform=\"translate(1 2)\"/>"},
        CopyCase{"<rect ry=\"2px\" width=\"8\" height=\"6\" rx=\"3\"/>", 10, "",
                 "<rect width=\"80\" height=\"60\" rx=\"30\" ry=\"20\"/>"},
        CopyCase{"<rect width=\"8\" height=\"6\" rx=\"1.5\"/><rect width=\"8\" height=\"6\" rx=\"\" ry=\"4\"/>", 10, "",
                 "<rect width=\"80\" height=\"60\" rx=\"15\"/><rect width=\"80\" height=\"60\" ry=\"40\"/>"},
        CopyCase{"<line x1=\"10\" y1=\"20\" x2=\"30\" y2=\"40px\"/>", 2, "",
                 "<line x1=\"20\" y1=\"40\" x2=\"60\" y2=\"80\"/>"},
        CopyCase{"<circle cx=\"10\" cy=\"20\" r=\"5\"/><ellipse cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\"/>", 10, "",
                 "<circle cx=\"100\" cy=\"200\" r=\"50\"/><ellipse cx=\"10\" cy=\"20\" rx=\"30\" ry=\"40\"/>"},
        CopyCase{"<polygon points=\"10,20 30,40\"/><polyline points=\"1 2 3 4\" stroke-linejoin=\"round\"/>", 0.1, "",
                 "<polygon points=\"1,2 3,4\" stroke-linejoin=\"miter\"/>"
                 "<polyline points=\"0.1,0.2 0.3,0.4\" stroke-linejoin=\"round\"/>"},
        CopyCase{"<path d=\"M0 0\"/>", 1, "", "<path d=\"M0,0\"/>"},
        // Tags: plain white is background, #212121 the first colour.
        CopyCase{"<path fill=\"#212121\"/><path fill=\"#FFFFFF\"/><path fill=\"#ffffff\"/>"
                 "<path style=\"fill:#FFFFFF\"/><path id=\"x\" fill=\"#FFFFFF\"/>",
                 1, "",
                 "<path id=\"c1\" fill=\"#212121\"/><path id=\"b\" fill=\"#FFFFFF\"/><path fill=\"#ffffff\"/>"
                 "<path fill=\"#ffffff\"/><path id=\"x\" fill=\"#FFFFFF\"/>"},
        CopyCase{"<path id=\"c1_2_\"/><path id=\"b_1_\"/><path id=\"Layer_1\"/><path id=\"a_b_c\"/>", 1, "",
                 "<path id=\"c1\"/><path id=\"b\"/><path id=\"Layer_1\"/><path id=\"a_b_c\"/>"},
        CopyCase{"<path id=\"SVGID_2_\" fill=\"url(#SVGID_1_)\" stroke=\"url(#s)\"/>", 1, "_OV",
                 "<path id=\"SVGID\" fill=\"url(#SVGID_1__OV)\" stroke=\"url(#s_OV)\"/>"},
        CopyCase{"<path id=\"p\" fill=\"url(#g)\"/>", 1, "", "<path id=\"p\" fill=\"url(#g)\"/>"},
        // The style scan ends at the first empty declaration.
        CopyCase{"<path fill=\"#00FF00\" stroke=\"#000000\" style=\"fill:#FF0000;;stroke:#0000FF\"/>", 1, "",
                 "<path fill=\"#ff0000\" stroke=\"#000000\"/>"},
        CopyCase{"<path fill=\"#00FF00\" stroke=\"#000000\" style=\"fill:;stroke-width:20\"/>", 0.1, "",
                 "<path stroke=\"#000000\" stroke-width=\"2\"/>"},
        // Attribute order of the copy is fixed; everything else is dropped.
        CopyCase{"<path transform=\"scale(2)\" stroke-opacity=\"0.1\" fill-opacity=\"0.2\" opacity=\"0.3\" "
                 "stroke-linejoin=\"bevel\" stroke-miterlimit=\"4\" stroke-linecap=\"round\" stroke-width=\"2\" "
                 "stroke=\"#000000\" fill=\"#FF0000\" fill-rule=\"evenodd\" id=\"z\" class=\"st0\" "
                 "clip-path=\"url(#c)\" stroke-dasharray=\"1 2\" display=\"none\" d=\"M1 1\"/>",
                 10, "",
                 "<path d=\"M10,10\" id=\"z\" fill-rule=\"evenodd\" fill=\"#FF0000\" stroke=\"#000000\" "
                 "stroke-width=\"20\" stroke-linecap=\"round\" stroke-miterlimit=\"4\" stroke-linejoin=\"bevel\" "
                 "opacity=\"0.3\" fill-opacity=\"0.2\" stroke-opacity=\"0.1\" transform=\"scale(20)\"/>"},
        // Groups keep their supported children only; other elements vanish.
        CopyCase{"<g id=\"grp\" fill=\"#FF0000\"><use href=\"#a\"/><path d=\"M1 2\"/><text>t</text></g>"
                 "<defs><path d=\"M5 5\"/></defs><clipPath><rect/></clipPath><use/><image/>",
                 1, "", "<g id=\"grp\" fill=\"#FF0000\"><path d=\"M1,2\"/></g>"},
        // Element names are compared exactly.
        CopyCase{"<Path d=\"M1 1\"/><RECT/>", 1, "", ""}));

std::string Saved(const wxXmlDocument& document)
{
    wxStringOutputStream stream(nullptr, wxConvUTF8);
    document.Save(stream, 2);
    return stream.GetString().utf8_string();
}

TEST(SvgResizeXml, RebuildsDocumentWithDefsAndIconGroup)
{
    auto document = svgtest::Parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- editor -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 240 240\" fill=\"#FF0000\" transform=\"scale(2)\">"
        "<defs><linearGradient id=\"g1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"240\"><stop offset=\"0\" stop-color=\"#000000\"/></linearGradient></defs>"
        "<path d=\"M10 20 L30,40 Z\" fill=\"url(#g1)\"/>"
        "</svg>");
    ASSERT_TRUE(document);
    EXPECT_TRUE(ResizeSvgXml(document.get(), 0.1));
    EXPECT_EQ(svgtest::Markup(document->GetRoot()),
              "<svg version=\"1.1\" id=\"Layer_1\" xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\" width=\"24px\" height=\"24px\" "
              "viewBox=\"0 0 24 24\" enable-background=\"new 0 0 24 24\" xml:space=\"preserve\">"
              "<defs><linearGradient id=\"g1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"24\">"
              "<stop offset=\"0\" stop-color=\"#000000\"/></linearGradient></defs>"
              "<g id=\"icon\"><path d=\"M1,2L3,4Z\" fill=\"url(#g1)\"/></g></svg>");
    const std::string text = Saved(*document);
    EXPECT_NE(text.find("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("editor"), std::string::npos);
}

TEST(SvgResizeXml, ViewBoxFallbacks)
{
    struct Case {
        const char* root;
        double scale;
        bool resizeXml;
        const char* viewBox;
        const char* width;
    };
    const Case cases[] = {
        {"<svg>", 0.1, true, "0 0 32 32", "32px"},
        {"<svg>", 10, true, "0 0 32 32", "32px"},
        {"<svg>", 10, false, "0 0 320 320", "320px"},
        {"<svg viewBox=\"0 0 32 32\">", 10, false, "0 0 320 320", "320px"},
        {"<svg viewBox=\"-1.5 2 24.5 24.5\">", 10, false, "-15 20 245 245", "245px"},
        // Commas between the numbers read too; an incomplete box counts as none.
        {"<svg viewBox=\"0,0,16,16\">", 10, true, "0 0 160 160", "160px"},
        {"<svg viewBox=\"0 0 16\">", 10, true, "0 0 32 32", "32px"},
    };
    for (const Case& c : cases) {
        auto document = svgtest::Parse(std::string(c.root) + "<rect width=\"1\"/></svg>");
        ASSERT_TRUE(document);
        if (c.resizeXml)
            ResizeSvgXml(document.get(), c.scale);
        else
            TransformSvgResize(document.get(), c.scale);
        const wxXmlNode* root = document->GetRoot();
        EXPECT_EQ(root->GetAttribute("viewBox"), c.viewBox) << c.root;
        EXPECT_EQ(root->GetAttribute("width"), c.width) << c.root;
        EXPECT_EQ(root->GetAttribute("height"), c.width) << c.root;
        EXPECT_EQ(root->GetAttribute("enable-background"), wxString("new ") + c.viewBox) << c.root;
    }
}

TEST(SvgResizeXml, NoDefsWithoutGradientStops)
{
    auto document = svgtest::Svg("<linearGradient id=\"a\"/><path d=\"M1 1\"/>");
    ResizeSvgXml(document.get(), 1);
    EXPECT_EQ(svgtest::Body(*document), "<g id=\"icon\"><path d=\"M1,1\"/></g>");
}

TEST(SvgTransformResize, CopiesShapesIntoRootWithoutGradients)
{
    auto document = svgtest::Parse(
        "<svg viewBox=\"0 0 32 32\" fill=\"#FF0000\"><defs><linearGradient id=\"a\"><stop stop-color=\"#000000\"/>"
        "</linearGradient></defs><g transform=\"rotate(45 16 16)\"><circle cx=\"16\" cy=\"16\" r=\"8\"/></g></svg>");
    TransformSvgResize(document.get(), 10);
    EXPECT_EQ(document->GetRoot()->GetAttribute("fill", "none"), "none");
    EXPECT_EQ(svgtest::Body(*document),
              "<g transform=\"rotate(45 160 160)\"><circle cx=\"160\" cy=\"160\" r=\"80\"/></g>");
    EXPECT_NE(Saved(*document).find("<!DOCTYPE svg"), std::string::npos);
}

TEST(SvgResizeXml, NumbersKeepThePointUnderAnotherLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma available";
    auto document = svgtest::Parse("<svg viewBox=\"0 0 25 25\"><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x2=\"25\">"
                                   "<stop offset=\"0.5\" stop-color=\"#000000\"/></linearGradient>"
                                   "<circle r=\"2.5\"/></svg>");
    ResizeSvgXml(document.get(), 0.1);
    EXPECT_EQ(svgtest::Markup(document->GetRoot()),
              "<svg version=\"1.1\" id=\"Layer_1\" xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\" width=\"2.5px\" "
              "height=\"2.5px\" viewBox=\"0 0 2.5 2.5\" enable-background=\"new 0 0 2.5 2.5\" "
              "xml:space=\"preserve\"><defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x2=\"2.5\">"
              "<stop offset=\"0.5\" stop-color=\"#000000\"/></linearGradient></defs>"
              "<g id=\"icon\"><circle r=\"0.25\"/></g></svg>");
}

} // namespace
