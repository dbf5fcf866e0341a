/*
 * Checks the SVG text that CreateSVGIconString builds from an icon drawing, an optional overlay
 * drawing and a set of customizations. A test first writes the drawings into a library folder,
 * then calls Compose with their paths, and mostly parses the text again to look at one group by
 * its id or at the whole body. Corner sets where the overlay sits, and the same number is part of
 * the overlay's file name, so a test that writes its own overlay must use the matching corner.
 * With an overlay the result is a "main" group holding "icon" and "overlay"; without one "icon"
 * stands alone. The icon reaches its group copied, clipped by a mask, cut geometrically or
 * flattened to paths, and the tests cover each of these roads.
 */
#include <string>

#include <gtest/gtest.h>

#include "CompositionFixtures.h"
#include "SvgTestDocuments.h"
#include "library/GeometricCut.h"
#include "library/SvgIconComposition.h"

namespace {

using compose::Library;

// The cut flag defaults to false, which selects clipping when the overlay has a mask.
std::string Compose(const wxString& icon, const wxString& overlay, const vxIconCustomization& c,
                    bool cut = false)
{
    return CreateSVGIconString(icon, overlay, c, cut).utf8_string();
}

// Corners run 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right; 0 means no position. The
// offset is how far the icon is moved, in units of the composed drawing.
vxIconCustomization Corner(int corner, int offset = 0)
{
    vxIconCustomization c;
    c.StockOverlayPos = corner;
    c.OverlayOffset = offset;
    return c;
}

// The markup of the element with the id, "" when there is none.
std::string ElementWithId(const wxXmlNode* node, const std::string& id)
{
    // Walks the node and its following siblings, and goes into the children of each before the
    // next sibling, so the first match in document order is returned. A null node, as from an
    // element without children, ends the search with "".
    for (; node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // A missing attribute also reads as "", so the id searched for must not be empty or the
        // first element without one would match.
        if (node->GetAttribute("id").utf8_string() == id)
            return svgtest::Markup(node);
        const std::string inner = ElementWithId(node->GetChildren(), id);
        if (!inner.empty())
            return inner;
    }
    return "";
}

// Text that does not parse gives "" just like a missing id. A test that expects something to be
// absent therefore needs a second check that expects something to be present.
std::string ElementWithId(const std::string& text, const std::string& id)
{
    auto document = svgtest::Parse(text);
    return document ? ElementWithId(document->GetRoot(), id) : "";
}

TEST(SvgIconComposition, IconAloneIsWrittenAtItsNominalSize)
{
    LibraryFolder lib;
    // The drawing is 320 units wide and the composed icon 32, so a .vxvi drawing is scaled by a
    // tenth: "M10 20 L30,40 Z" becomes "M1,2L3,4Z".
    const std::string icon = lib.Write(
        "stock/F/S/large/a.vxvi",
        fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" "
                           "viewBox=\"0 0 320 320\"><path d=\"M10 20 L30,40 Z\" fill=\"#FF0000\"/></svg>"));
    const std::string text = Compose(wxString::FromUTF8(icon), "", vxIconCustomization());
    // The one test that compares the text byte for byte, with header, indentation and line ends;
    // the others look at parsed parts.
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
              "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
              "<svg version=\"1.1\" id=\"Layer_1\" xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\" width=\"32px\" "
              "height=\"32px\" viewBox=\"0 0 32 32\" enable-background=\"new 0 0 32 32\" "
              "xml:space=\"preserve\">\n"
              "  <g id=\"icon\">\n"
              "    <path d=\"M1,2L3,4Z\" fill=\"#FF0000\"/>\n"
              "  </g>\n"
              "</svg>\n");
}

TEST(SvgIconComposition, ViewBoxComesFromTheBoxOrTheSize)
{
    LibraryFolder lib;
    struct Case {
        const char* what;
        std::string svg;
        std::string expected;
    };
    // A view box needs four numbers; with three it is ignored and the size is used, 200 x 100
    // giving "0 0 20 10". If there is no size either, the box is 32 x 32. A valid box is scaled
    // with its origin, so "-10 20 480 480" becomes "-1 2 48 48".
    const Case cases[] = {
        {"no view box", compose::Svg(640, compose::kIconShape, false), "0 0 64 64"},
        {"three numbers and a size",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 480\" width=\"200\" height=\"100\">" +
             compose::kIconShape + "</svg>",
         "0 0 20 10"},
        {"neither", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 480\">" + compose::kIconShape + "</svg>",
         "0 0 32 32"},
        {"offset box", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-10 20 480 480\">" +
                           compose::kIconShape + "</svg>",
         "-1 2 48 48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string icon = lib.Write("stock/F/S/large/v.vxvi", fixtures::MakeVxvi(c.svg));
        auto document = svgtest::Parse(Compose(wxString::FromUTF8(icon), "", vxIconCustomization()));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->GetRoot()->GetAttribute("viewBox").utf8_string(), c.expected);
    }
}

TEST(SvgIconComposition, OverlayWithMaskTakesTheClipRoad)
{
    Library lib;
    const std::string text = Compose(lib.Icon("home.vxvi"), lib.Overlay(), Corner(4, 1));
    auto document = svgtest::Parse(text);
    ASSERT_TRUE(document);
    // The two rectangles of the mask form an L that leaves out the square from 18 to 32 in the
    // bottom-right corner. The overlay starts at 20, so a gap of 2 units remains around it. The
    // clip path sits on the outer group and the translation on the inner one; on a single element
    // the clip would move along with the icon.
    EXPECT_EQ(svgtest::Body(*document),
              "<g id=\"main\">"
              "<clipPath id=\"clip_mask\">"
              "<rect x=\"0\" y=\"0\" width=\"18\" height=\"32\" fill=\"#000000\"/>"
              "<rect x=\"0\" y=\"0\" width=\"32\" height=\"18\" fill=\"#000000\"/></clipPath>"
              "<g id=\"icon\" clip-path=\"url(#clip_mask)\">"
              "<g id=\"transformed_icon\" transform=\"translate(-1 -1)\">"
              "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#FF0000\"/></g></g>"
              "<g id=\"overlay\"><rect x=\"20\" y=\"20\" width=\"12\" height=\"12\" fill=\"#0000FF\"/></g>"
              "</g>");
}

TEST(SvgIconComposition, IconMovesAwayFromTheOverlayCorner)
{
    Library lib;
    // A plain SVG beside the .vxvi icons, for the last case: it is not moved even with an offset
    // of 1.
    lib.folder.Write("stock/F/S/large/plain.svg", compose::Svg(32, "<rect width=\"8\" height=\"8\"/>"));
    struct Case {
        const char* what;
        int corner;
        int offset;
        bool variant;
        std::string icon;
        std::string translate;
    };
    // Without a variant the icon moves by the offset on both axes, away from the overlay's corner.
    // With a variant only moves to the right and down remain and the others become 0: for offset 2
    // at the top-right, -2 2 turns into 0 2, and at the bottom-right both parts vanish.
    const Case cases[] = {
        {"bottom-right, no variant", 4, 1, false, "home.vxvi", "translate(-1 -1)"},
        {"top-left, no variant", 1, 1, false, "home.vxvi", "translate(1 1)"},
        {"top-right, no variant", 2, 3, false, "home.vxvi", "translate(-1 1)"},
        {"bottom-left, no variant", 3, 1, false, "home.vxvi", "translate(1 -1)"},
        {"offset 0 without variant", 1, 0, false, "home.vxvi", "translate(0 0)"},
        {"offset 0 without variant, corner 4", 4, 0, false, "home.vxvi", "translate(0 0)"},
        {"variant, top-left", 1, 2, true, "home.vxvi", "translate(2 2)"},
        {"variant, top-right", 2, 2, true, "home.vxvi", "translate(0 2)"},
        {"variant, bottom-left", 3, 2, true, "home.vxvi", "translate(2 0)"},
        {"variant, bottom-right", 4, 2, true, "home.vxvi", "translate(0 0)"},
        {"plain SVG icon", 1, 1, false, "plain.svg", "translate(0 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string variant = "stock/F/S/large/home.o.vxvi";
        // The variant is found by its file name next to the icon, with ".o" before the extension;
        // the icon passed to Compose stays "home.vxvi".
        if (c.variant)
            lib.WriteIcon("home.o.vxvi", compose::kVariantShape);
        const std::string group =
            ElementWithId(Compose(lib.Icon(c.icon), lib.Overlay(), Corner(c.corner, c.offset)),
                          "transformed_icon");
        EXPECT_NE(group.find("transform=\"" + c.translate + "\""), std::string::npos) << group;
        if (c.variant) {
            EXPECT_NE(group.find("#00FF00"), std::string::npos) << "the variant is drawn";
            // The mere presence of the file selects the variant, so it has to go before the next
            // case or that case would no longer run without one.
            wxRemoveFile(lib.folder.Path(variant));
        }
    }
}

TEST(SvgIconComposition, MissingOverlayFileComposesTheIconAlone)
{
    Library lib;
    // The corner and offset are set here too, which makes the texts comparable: without an overlay
    // they must have no effect of their own.
    const std::string alone = Compose(lib.Icon("home.vxvi"), "", Corner(2, 1));
    EXPECT_EQ(Compose(lib.Icon("home.vxvi"), lib.Overlay("nothing"), Corner(2, 1)), alone);
    // Corner 0 names the unpositioned file, which does not exist.
    EXPECT_EQ(Compose(lib.Icon("home.vxvi"), lib.Overlay(), Corner(0, 1)),
              Compose(lib.Icon("home.vxvi"), "", Corner(0, 1)));
    // The exact tag also shows that the group has no clip-path attribute.
    EXPECT_NE(alone.find("<g id=\"icon\">"), std::string::npos);
    EXPECT_EQ(alone.find("main"), std::string::npos);
}

TEST(SvgIconComposition, OverlayWithoutMaskIsNotClipped)
{
    Library lib;
    // The "dot" overlay has no mask file for this corner. The icon is still moved by the offset,
    // but no clipPath is written and nothing refers to one.
    auto document = svgtest::Parse(Compose(lib.Icon("home.vxvi"), lib.Overlay("dot"), Corner(1, 1)));
    ASSERT_TRUE(document);
    EXPECT_EQ(svgtest::Body(*document),
              "<g id=\"main\"><g id=\"icon\"><g id=\"transformed_icon\" transform=\"translate(1 1)\">"
              "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#FF0000\"/></g></g>"
              "<g id=\"overlay\"><rect x=\"0\" y=\"0\" width=\"12\" height=\"12\" fill=\"#0000FF\"/></g></g>");
}

TEST(SvgIconComposition, IconWithoutShapesGivesNoIconGroup)
{
    Library lib;
    // A valid drawing with nothing in it is not a failure: the overlay is still composed, unlike
    // the unloadable files further down that empty the whole text.
    lib.folder.Write("stock/F/S/large/empty.vxvi", fixtures::MakeVxvi(compose::Svg(320, "")));
    const std::string main = ElementWithId(
        Compose(lib.Icon("empty.vxvi"), lib.Overlay(), Corner(1, 1)), "main");
    EXPECT_EQ(main.find("id=\"icon\""), std::string::npos) << main;
    // The mask is written although no icon group uses it, and these two checks also prove that
    // "main" was found at all.
    EXPECT_NE(main.find("clip_mask"), std::string::npos);
    EXPECT_NE(main.find("id=\"overlay\""), std::string::npos);
}

// With the cut flag the icon is cut geometrically where the cut exists, and
// clipped where it does not; either way the picture is the same.
TEST(SvgIconComposition, CutFlagRoads)
{
    Library lib;
    const std::string clipped = Compose(lib.Icon("home.vxvi"), lib.Overlay(), Corner(4, 1), false);
    const std::string cut = Compose(lib.Icon("home.vxvi"), lib.Overlay(), Corner(4, 1), true);
    // Where the geometric cut is not built in, the flag must change nothing, down to the same
    // text.
    if (!VxIsGeometricCutAvailable()) {
        EXPECT_EQ(cut, clipped);
        return;
    }
    // The cut works the mask and the move into the outline itself, so the clip, the reference to
    // it and the group with the translation are all gone. The red square is then written as a
    // path.
    EXPECT_EQ(cut.find("clipPath"), std::string::npos);
    EXPECT_EQ(cut.find("clip-path"), std::string::npos);
    EXPECT_EQ(cut.find("transformed_icon"), std::string::npos);
    EXPECT_NE(ElementWithId(cut, "icon").find("<path"), std::string::npos);
}

TEST(SvgIconComposition, FlattenToPathsWithoutOverlay)
{
    Library lib;
    vxIconCustomization c;
    c.FlattenToPaths = true;
    const std::string icon = ElementWithId(Compose(lib.Icon("home.vxvi"), "", c), "icon");
    // Flattening needs the same geometry support as the cut. Without it the rectangle is kept as a
    // rectangle instead of being lost.
    if (VxIsGeometricCutAvailable())
        EXPECT_NE(icon.find("<path"), std::string::npos) << icon;
    else
        EXPECT_NE(icon.find("<rect"), std::string::npos) << icon;
}

// A layer that exists but cannot be read makes the whole result empty, be it icon, overlay or
// mask. This differs from an overlay file that is not there, which is simply left out; a missing
// icon does give empty text.
TEST(SvgIconComposition, UnloadableLayersGiveEmptyText)
{
    Library lib;
    lib.folder.Write("stock/F/S/large/broken.vxvi", "VXVI garbage");
    EXPECT_EQ(Compose(lib.Icon("broken.vxvi"), "", vxIconCustomization()), "");
    EXPECT_EQ(Compose(lib.Icon("missing.vxvi"), "", vxIconCustomization()), "");

    lib.folder.Write("stock/F/Overlays/large/bad.2.vxvi", "VXVI garbage");
    EXPECT_EQ(Compose(lib.Icon("home.vxvi"), lib.Overlay("bad"), Corner(2)), "");

    // The mask belongs to the overlay of the same corner and is named after it, with ".mask"
    // before the extension. The overlay "dot" itself is fine, so the mask alone causes the
    // failure.
    lib.folder.Write("stock/F/Overlays/large/dot.3.mask.vxvi", "not a drawing");
    EXPECT_EQ(Compose(lib.Icon("home.vxvi"), lib.Overlay("dot"), Corner(3)), "");
}

TEST(SvgIconComposition, GradientsOfBothDrawingsComeFirst)
{
    Library lib;
    const std::string gradient =
        "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"320\" y2=\"0\">"
        "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>"
        "</linearGradient></defs>";
    // Icon and overlay both use the id "g" on purpose. In one document the ids would clash and one
    // drawing would be painted with the other's gradient, so the overlay's ids and references get
    // the suffix "_OV".
    lib.WriteIcon("grad.vxvi", gradient + "<rect width=\"320\" height=\"320\" fill=\"url(#g)\"/>");
    lib.folder.Write("stock/F/Overlays/large/gov.1.vxvi",
                     compose::Vxvi320(gradient + "<rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>"));
    auto document = svgtest::Parse(Compose(lib.Icon("grad.vxvi"), lib.Overlay("gov"), Corner(1)));
    ASSERT_TRUE(document);
    const wxXmlNode* defs = document->GetRoot()->GetChildren();
    ASSERT_TRUE(defs);
    EXPECT_EQ(defs->GetName(), "defs");
    const std::string markup = svgtest::Markup(defs);
    // The closing quote keeps this from matching "g_OV".
    EXPECT_NE(markup.find("id=\"g\""), std::string::npos) << markup;
    EXPECT_NE(markup.find("id=\"g_OV\""), std::string::npos) << markup;
    // The coordinates are scaled together with the shapes, 320 to 32; otherwise the rectangle
    // would show only the first tenth of the gradient.
    EXPECT_NE(markup.find("x2=\"32\""), std::string::npos) << markup;
    EXPECT_NE(ElementWithId(document->GetRoot(), "overlay")
                  .find("url(#g_OV)"),
              std::string::npos);
}

TEST(SvgIconComposition, PlainSvgGradientsKeepTheirPlace)
{
    LibraryFolder lib;
    const std::string icon = lib.Write(
        "custom/F/S/large/g.svg",
        compose::Svg(32, "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                         "y1=\"0\" x2=\"32\" y2=\"0\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
                         "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient></defs>"
                         "<rect width=\"32\" height=\"32\" fill=\"url(#g)\"/>"));
    const std::string text = Compose(wxString::FromUTF8(icon), "", vxIconCustomization());
    // A plain SVG is taken in its own units, so neither the gradient nor the rectangle shrinks to
    // a tenth. The root says "32px", so the quote after 32 in the second check makes it match the
    // rectangle and not the root.
    EXPECT_NE(text.find("x2=\"32\""), std::string::npos) << text;
    EXPECT_NE(text.find("width=\"32\""), std::string::npos) << text;
}

TEST(SvgIconComposition, LineStrokeFollowsEachDrawingsScale)
{
    Library lib;
    lib.WriteIcon("line.vxvi", "<path d=\"M0 160 L320 160\" stroke=\"#000000\" stroke-width=\"40\" fill=\"none\"/>");
    lib.folder.Write("stock/F/S/large/line.svg",
                     compose::Svg(32, "<path d=\"M0 16 L32 16\" stroke=\"#000000\" stroke-width=\"4\" fill=\"none\"/>"));
    lib.folder.Write("stock/F/Overlays/large/ring.1.vxvi",
                     compose::Vxvi320("<circle cx=\"60\" cy=\"60\" r=\"40\" stroke=\"#000000\" "
                                      "stroke-width=\"30\" fill=\"none\"/>"));
    vxIconCustomization c = Corner(1);
    // The width counts in units of the composed icon. A drawing of 320 units needs 15 to end up at
    // 1.5, a plain one of 32 units needs 1.5, so one unscaled number for both would be wrong by a
    // factor of ten.
    c.LineStroke = 1.5;
    for (const char* icon : {"line.vxvi", "line.svg"}) {
        SCOPED_TRACE(icon);
        const std::string text = Compose(lib.Icon(icon), lib.Overlay("ring"), c);
        EXPECT_NE(ElementWithId(text, "icon").find("stroke-width=\"1.5\""), std::string::npos) << text;
        EXPECT_NE(ElementWithId(text, "overlay").find("stroke-width=\"1.5\""), std::string::npos) << text;
    }
}

TEST(SvgIconComposition, IconSetModeResolvesColorizeModeMinusOne)
{
    Library lib;
    // The mode in this set file is the one that applies when the customization says -1. The icon
    // must lie inside the folder of the set for that.
    lib.folder.WriteIconset("stock/F/M", "<IconSet><Name>M</Name><Family>F</Family><Size>32</Size>"
                                         "<Colorization>3</Colorization></IconSet>");
    // The yellow rectangle with the id "b" serves as the background and the red one as the rest.
    // The two colours let the checks tell a kept part from a repainted one.
    const std::string icon = lib.folder.Write(
        "stock/F/M/large/bg.vxvi",
        compose::Vxvi320("<rect id=\"b\" width=\"320\" height=\"320\" fill=\"#FFFF00\"/>"
                         "<rect x=\"80\" y=\"80\" width=\"160\" height=\"160\" fill=\"#FF0000\"/>"));
    vxIconCustomization c;
    c.Colorize = true;
    c.ColorizeColor = wxColour(0, 0, 255);
    c.ColorizeMode = -1;
    c.BackgroundShow = false; // would hide the background if the step ran
    const std::string group = ElementWithId(Compose(wxString::FromUTF8(icon), "", c), "icon");
    EXPECT_NE(group.find("id=\"b\""), std::string::npos) << group;
    EXPECT_NE(group.find("#FFFF00"), std::string::npos) << "the background is kept: " << group;
    EXPECT_NE(group.find("#0000FF"), std::string::npos) << "the rest is repainted: " << group;
    EXPECT_EQ(group.find("#FF0000"), std::string::npos) << group;
}

// The icon turns green and the overlay magenta, each with its own setting. Looking inside the two
// groups separately shows that neither colour has reached the other drawing.
TEST(SvgIconComposition, OverlayIsColorizedWithItsOwnColour)
{
    Library lib;
    vxIconCustomization c = Corner(2);
    c.Colorize = true;
    c.ColorizeColor = wxColour(0, 255, 0);
    c.ColorizeOverlay = true;
    c.ColorizeOverlayColor = wxColour(255, 0, 255);
    const std::string text = Compose(lib.Icon("home.vxvi"), lib.Overlay(), c);
    EXPECT_NE(ElementWithId(text, "icon").find("#00FF00"), std::string::npos) << text;
    EXPECT_NE(ElementWithId(text, "overlay").find("#FF00FF"), std::string::npos) << text;
}

TEST(SvgIconComposition, DarkModeMapsBothDrawings)
{
    Library lib;
    vxIconCustomization c = Corner(3);
    c.DarkMode = 1;
    // Both drawings use the same list of colour pairs. The icon is red and the overlay blue, so
    // each pair can show up in one group only: 10, 20, 30 is written as "#0A141E" and 40, 50, 60
    // as "#28323C".
    c.AddDarkModeColorTransformation(wxColour(255, 0, 0), wxColour(10, 20, 30));
    c.AddDarkModeColorTransformation(wxColour(0, 0, 255), wxColour(40, 50, 60));
    const std::string text = Compose(lib.Icon("home.vxvi"), lib.Overlay(), c);
    EXPECT_NE(ElementWithId(text, "icon").find("#0A141E"), std::string::npos) << text;
    EXPECT_NE(ElementWithId(text, "overlay").find("#28323C"), std::string::npos) << text;
}

// A plain drawing without a view box is composed in the box its size gives,
// as its PNG is drawn, not shrunk into or cropped by a 32 pixel box.
TEST(SvgIconComposition, PlainDrawingWithoutViewBoxTakesItsSize)
{
    LibraryFolder lib;
    struct Case {
        int side;
        const char* box;
        const char* size;
    };
    // One side is below the default of 32 and one above it, so falling back to 32 would fail in
    // both directions.
    for (const Case& c : {Case{20, "0 0 20 20", "20px"}, Case{48, "0 0 48 48", "48px"}}) {
        SCOPED_TRACE(c.side);
        const std::string half = std::to_string(c.side / 2);
        const std::string icon = lib.Write(
            "custom/F/S/large/plain" + std::to_string(c.side) + ".svg",
            compose::Svg(c.side, "<circle cx=\"" + half + "\" cy=\"" + half + "\" r=\"" + half + "\"/>", false));
        auto document = svgtest::Parse(Compose(wxString::FromUTF8(icon), "", vxIconCustomization()));
        ASSERT_TRUE(document);
        const wxXmlNode* root = document->GetRoot();
        EXPECT_EQ(root->GetAttribute("viewBox"), c.box);
        EXPECT_EQ(root->GetAttribute("width"), c.size);
        EXPECT_EQ(root->GetAttribute("height"), c.size);
        // The coordinates stay as they are, 10 for a side of 20. The circle names no fill, and the
        // SVG default, black, is written out.
        EXPECT_EQ(svgtest::Body(*document), "<g id=\"icon\"><circle cx=\"" + half + "\" cy=\"" + half +
                                                "\" r=\"" + half + "\" fill=\"#000000\"/></g>");
    }
}

// Hidden parts stay hidden on every road of the icon: copied, clipped under
// the mask, cut under it, or flattened to paths (as for font glyphs).
TEST(SvgIconComposition, HiddenPartsAreLeftOutOnEveryRoad)
{
    Library lib;
    // A hidden group takes its whole content along when display is "none", but visibility is
    // inherited and a child can set it back: in the last entry the red square inside the collapsed
    // group must stay. The trailing space in "none " must not make the value unknown.
    const std::string hidden[] = {
        "<g style=\"display:none\"><rect width=\"320\" height=\"320\" fill=\"#00FF00\"/></g>",
        "<rect width=\"320\" height=\"320\" fill=\"#00FF00\" display=\"none \"/>",
        "<rect width=\"320\" height=\"320\" fill=\"#00FF00\" visibility=\"hidden\"/>",
        "<g visibility=\"collapse\"><rect width=\"320\" height=\"320\" fill=\"#00FF00\"/>"
        "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#FF0000\" visibility=\"visible\"/></g>",
    };
    struct Road {
        const char* what;
        int corner;
        bool cut;
        bool flatten;
    };
    // Corner 0 stands for no overlay at all in this table. The cut and the flattening are tried
    // separately because they are selected by different switches.
    const Road roads[] = {
        {"alone", 0, false, false},
        {"clipped", 4, false, false},
        {"cut", 4, true, false},
        {"flattened", 0, false, true},
    };
    for (const std::string& layer : hidden) {
        // The hidden layer is green and covers the full 320 units, while the icon shape behind it
        // in the file is red. One search for each colour is then enough on every road, whatever
        // element the shapes end up as.
        lib.WriteIcon("layered.vxvi", layer + compose::kIconShape);
        for (const Road& road : roads) {
            SCOPED_TRACE(layer + " " + road.what);
            vxIconCustomization c = Corner(road.corner, 1);
            c.FlattenToPaths = road.flatten;
            const std::string text =
                Compose(lib.Icon("layered.vxvi"), road.corner ? lib.Overlay() : wxString(), c, road.cut);
            const std::string icon = ElementWithId(text, "icon");
            EXPECT_NE(icon.find("#FF0000"), std::string::npos) << text;
            // The search covers the whole text and not just the icon group, so a hidden shape left
            // over in a clip path or in defs would be noticed as well.
            EXPECT_EQ(text.find("#00FF00"), std::string::npos) << text;
        }
    }
}

// A gradient keeps its spread method through the composition, the icon's and
// the overlay's alike, and one defined inside a hidden group still paints.
TEST(SvgIconComposition, GradientsKeepTheirSpreadMethod)
{
    Library lib;
    // The end at 40 lies well inside the painted shapes, where the spread method decides what is
    // drawn beyond it. In the composed text it becomes 4.
    const auto gradient = [](const std::string& spread) {
        return "<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"40\" y2=\"0\" "
               "spreadMethod=\"" + spread + "\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
               "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient>";
    };
    // Hiding a group removes its shapes but not the gradients defined in it, because the visible
    // rectangle still refers to "g". Dropping them would leave it without its paint.
    lib.WriteIcon("spread.vxvi", "<g display=\"none\">" + gradient("reflect") + "</g>" +
                                     "<rect width=\"320\" height=\"320\" fill=\"url(#g)\"/>");
    lib.folder.Write("stock/F/Overlays/large/spread.2.vxvi",
                     compose::Vxvi320("<defs>" + gradient("Repeat ") + "</defs>"
                                      "<rect x=\"200\" width=\"120\" height=\"120\" fill=\"url(#g)\"/>"));
    auto document = svgtest::Parse(Compose(lib.Icon("spread.vxvi"), lib.Overlay("spread"), Corner(2)));
    ASSERT_TRUE(document);
    // The icon's gradients come before the overlay's within a single defs element. "Repeat " with
    // its capital and trailing space is written as the plain keyword "repeat".
    EXPECT_EQ(svgtest::Markup(document->GetRoot()->GetChildren()),
              "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" spreadMethod=\"reflect\" "
              "x1=\"0\" y1=\"0\" x2=\"4\" y2=\"0\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
              "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient>"
              "<linearGradient id=\"g_OV\" gradientUnits=\"userSpaceOnUse\" spreadMethod=\"repeat\" "
              "x1=\"0\" y1=\"0\" x2=\"4\" y2=\"0\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
              "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient></defs>");
    // Each drawing must still point to its own gradient, as the two now differ in their spread
    // method.
    EXPECT_NE(ElementWithId(document->GetRoot(), "icon").find("url(#g)"), std::string::npos);
    EXPECT_NE(ElementWithId(document->GetRoot(), "overlay").find("url(#g_OV)"), std::string::npos);
}

} // namespace
