/*
 * Tests the XAML text returned for an icon, alone or under an overlay, as a Canvas tree and as a
 * DrawingImage. Each test fills a temporary library folder, calls one of the two writers through
 * the helpers Canvas and Geometry, and compares the whole text or looks for a fragment of it.
 * Compressed icons are drawn on 320 units and come out on 32, so expected numbers are a tenth of
 * those in the source. An overlay acts on the icon twice, through the clip taken from its mask and
 * through a shift by the offset. Empty text is the sign of failure.
 */
#include <string>

#include <gtest/gtest.h>

#include "VectorTestLibrary.h"
#include "vectorout/XamlIconText.h"

namespace {

using vectortest::Library;
using vectortest::Svg;

// Both forms of the text begin with this line.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Converts to UTF-8 so that the expected text can be written as plain string literals. The tests
// here leave cutting off.
std::string Canvas(const wxString& icon, const wxString& overlay, const vxIconCustomization& c,
                   bool cut = false)
{
    return CreateXAMLIconString(icon, overlay, c, cut).utf8_string();
}

// The counterpart for the DrawingImage form, with the same arguments, so that a test can put one
// icon through both writers.
std::string Geometry(const wxString& icon, const wxString& overlay, const vxIconCustomization& c,
                     bool cut = false)
{
    return CreateXAMLGeometryIconString(icon, overlay, c, cut).utf8_string();
}

TEST(XamlIconText, CanvasWithoutOverlay)
{
    Library lib;
    const vxIconCustomization c;
    // With an empty overlay path there is neither a clip nor a transform around the icon's own
    // Canvas, which the exact comparison confirms.
    const std::string text = Canvas(lib.Icon("large/open.vxvi"), "", c);
    EXPECT_EQ(text,
              kDeclaration +
                  "<Viewbox xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
                  "Stretch=\"Uniform\">\n"
                  "  <Canvas Width=\"32\" Height=\"32\" Canvas.Left=\"0\" Canvas.Top=\"0\">\n"
                  "    <Canvas>\n"
                  "      <Rectangle Canvas.Left=\"4\" Canvas.Top=\"4\" Width=\"24\" Height=\"24\" "
                  "Fill=\"#FF0000\"/>\n"
                  "    </Canvas>\n"
                  "  </Canvas>\n"
                  "</Viewbox>\n");
}

TEST(XamlIconText, CanvasUnderAnOverlayIsClippedAndMovedAwayFromTheCorner)
{
    Library lib;
    // An overlay at corner 2 whose mask has a path.
    lib.folder.Write("stock/F/Overlays/large/star.2.vxvi",
                     fixtures::MakeVxvi(Svg(vectortest::kBadge)));
    // The empty rect adds nothing to the clip: only the path's data does, scaled from 100 to 10.
    // The file is found as star.2.mask although the caller passes star.vxvi, because the corner is
    // put into the name.
    lib.folder.Write("stock/F/Overlays/large/star.2.mask.vxvi",
                     fixtures::MakeVxvi(Svg("<rect/><path d=\"M0 0L100 0L100 100Z\"/>")));
    vxIconCustomization c;
    c.StockOverlayPos = 2;
    // One unit away from corner 2, the upper right, is one to the left and one down, which gives X
    // = -1 and Y = 1 below.
    c.OverlayOffset = 1;
    const wxString star = lib.folder.Path("stock/F/Overlays/large/star.vxvi");
    const std::string text = Canvas(lib.Icon("large/open.vxvi"), star, c);
    EXPECT_NE(text.find("  <Canvas Width=\"32\" Height=\"32\" Canvas.Left=\"0\" Canvas.Top=\"0\">\n"
                        "    <Canvas Clip=\"M0,0L10,0L10,10Z\">\n"
                        "      <Canvas>\n"
                        "        <Canvas.RenderTransform>\n"
                        "          <TransformGroup>\n"
                        "            <TranslateTransform X=\"-1\" Y=\"1\"/>\n"
                        "          </TransformGroup>\n"
                        "        </Canvas.RenderTransform>\n"
                        "        <Rectangle "),
              std::string::npos)
        << text;
    // The overlay canvas follows the icon holder.
    EXPECT_NE(text.find("    <Canvas>\n      <Rectangle Canvas.Left=\"20\""), std::string::npos) << text;

    // With an overlay variant of the icon the offset follows the variant rule.
    lib.WriteIcon("large/open.o.vxvi", vectortest::kIcon);
    // The same call as before still names open.vxvi; the new open.o.vxvi beside it is what turns X
    // from -1 into 0. The checks above therefore have to run before that file is written.
    EXPECT_NE(Canvas(lib.Icon("large/open.vxvi"), star, c).find("<TranslateTransform X=\"0\" Y=\"1\"/>"),
              std::string::npos);

    // A mask without a path still clips, with an empty clip.
    c.StockOverlayPos = 4;
    // The lock's mask holds only a rect. The Clip attribute is written all the same, and an empty
    // geometry hides the icon instead of leaving it whole.
    EXPECT_NE(Canvas(lib.Icon("large/open.vxvi"), lib.Overlay(), c).find("<Canvas Clip=\"\">"),
              std::string::npos);
}

TEST(XamlIconText, PlainSvgIconsAndMissingViewBoxes)
{
    Library lib;
    // The view box is written with commas to show that these separate its numbers as well as
    // spaces do.
    const std::string plain = lib.folder.Write(
        "stock/F/S/large/plain.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0,16,16\"><circle cx=\"8\" cy=\"8\" "
        "r=\"4\"/></svg>");
    const std::string bare = lib.folder.Write(
        "stock/F/S/large/bare.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0\"/></svg>");
    vxIconCustomization c;
    c.StockOverlayPos = 4;
    // With these settings a compressed icon would move by -1 in both directions, so the zeros
    // expected below come from the file being plain SVG.
    c.OverlayOffset = 1;
    // A plain SVG keeps its own size and is never moved.
    const std::string text = Canvas(wxString::FromUTF8(plain), lib.Overlay(), c);
    // The 16 units are kept and not divided by ten.
    EXPECT_NE(text.find("<Canvas Width=\"16\" Height=\"16\""), std::string::npos) << text;
    EXPECT_NE(text.find("<TranslateTransform X=\"0\" Y=\"0\"/>"), std::string::npos) << text;
    // The circle becomes the box around it: left and top 8 - 4 = 4, width and height 2 * 4 = 8.
    EXPECT_NE(text.find("<Ellipse Canvas.Left=\"4\" Canvas.Top=\"4\" Width=\"8\" Height=\"8\""),
              std::string::npos)
        << text;

    // The drawing has neither a view box nor a size, so 32 by 32 is assumed, in both forms of the
    // text.
    EXPECT_NE(Canvas(wxString::FromUTF8(bare), "", c).find("<Canvas Width=\"32\" Height=\"32\""),
              std::string::npos);
    EXPECT_NE(Geometry(wxString::FromUTF8(bare), "", c).find("Rect=\"0,0,32,32\""), std::string::npos);

    // Without a view box the drawing's size gives the box, as for its PNG.
    const std::string sized = lib.folder.Write(
        "stock/F/S/large/sized.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10px\"><path d=\"M0 0\"/></svg>");
    // Width and height differ, so exchanged values would be noticed, and one carries "px" to show
    // that the unit is accepted.
    EXPECT_NE(Canvas(wxString::FromUTF8(sized), "", c).find("<Canvas Width=\"20\" Height=\"10\""),
              std::string::npos);
    EXPECT_NE(Geometry(wxString::FromUTF8(sized), "", c).find("Rect=\"0,0,20,10\""), std::string::npos);
}

TEST(XamlIconText, GeometryImage)
{
    Library lib;
    const vxIconCustomization plain;
    // The first rectangle is fully transparent and spans the whole 32 units. A DrawingImage takes
    // its size from the bounds of its content; without this rectangle the icon would shrink to the
    // 24 units of the red square and lose its margin.
    EXPECT_EQ(Geometry(lib.Icon("large/open.vxvi"), "", plain),
              kDeclaration +
                  "<DrawingImage x:Key=\"icon\">\n"
                  "  <DrawingImage.Drawing>\n"
                  "    <DrawingGroup>\n"
                  "      <DrawingGroup>\n"
                  "        <GeometryDrawing Brush=\"#00FFFFFF\">\n"
                  "          <GeometryDrawing.Geometry>\n"
                  "            <GeometryGroup>\n"
                  "              <RectangleGeometry Rect=\"0,0,32,32\"/>\n"
                  "            </GeometryGroup>\n"
                  "          </GeometryDrawing.Geometry>\n"
                  "        </GeometryDrawing>\n"
                  "      </DrawingGroup>\n"
                  "      <DrawingGroup>\n"
                  "        <GeometryDrawing Brush=\"#FF0000\">\n"
                  "          <GeometryDrawing.Geometry>\n"
                  "            <GeometryGroup>\n"
                  "              <RectangleGeometry Rect=\"4,4,24,24\"/>\n"
                  "            </GeometryGroup>\n"
                  "          </GeometryDrawing.Geometry>\n"
                  "        </GeometryDrawing>\n"
                  "      </DrawingGroup>\n"
                  "    </DrawingGroup>\n"
                  "  </DrawingImage.Drawing>\n"
                  "</DrawingImage>\n");

    // Under an overlay whose mask has no path: no clip, the icon group moved.
    vxIconCustomization c;
    c.StockOverlayPos = 4;
    c.OverlayOffset = 1;
    const std::string text = Geometry(lib.Icon("large/open.vxvi"), lib.Overlay(), c);
    // The two forms differ here: for a mask without a path the Canvas text gets an empty clip, the
    // geometry text none at all.
    EXPECT_EQ(text.find("ClipGeometry"), std::string::npos) << text;
    EXPECT_NE(text.find("        <DrawingGroup>\n"
                        "          <DrawingGroup.Transform>\n"
                        "            <TranslateTransform X=\"-1\" Y=\"-1\"/>\n"),
              std::string::npos)
        << text;

    // Replaces the mask the library came with by one that has a path, after which the same call
    // must produce a clip. 320 becomes 32 in its figures.
    lib.folder.Write("stock/F/Overlays/large/lock.4.mask.vxvi",
                     fixtures::MakeVxvi(Svg("<path d=\"M0 0L320 0\"/>")));
    EXPECT_NE(Geometry(lib.Icon("large/open.vxvi"), lib.Overlay(), c)
                  .find("<DrawingGroup.ClipGeometry>\n"
                        "          <PathGeometry Figures=\"M0,0L32,0\"/>"),
              std::string::npos);
}

TEST(XamlIconText, GradientBrushesInUserSpaceAreAbsolute)
{
    Library lib;
    // The gradient's end at 320,160 must become 32,16, on the same scale as the path. Unequal
    // numbers keep x and y from being mistaken for each other.
    const std::string gradient =
        "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"320\" y2=\"160\">"
        "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>"
        "</linearGradient></defs><path d=\"M0 0L320 320\" fill=\"url(#g)\"/>";
    lib.WriteIcon("large/shaded.vxvi", gradient);
    lib.folder.Write("stock/F/Overlays/large/shade.4.vxvi", fixtures::MakeVxvi(Svg(gradient)));
    vxIconCustomization c;
    c.StockOverlayPos = 4;
    const std::string text =
        Canvas(lib.Icon("large/shaded.vxvi"), lib.folder.Path("stock/F/Overlays/large/shade.vxvi"), c);
    // Icon and overlay, the overlay's found under its own suffix: both in
    // the XAML text's units, which WPF would otherwise map to the path's box.
    const std::string brush = "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"32,16\" MappingMode=\"Absolute\">";
    // The brush has to occur twice, once for the icon and once for the overlay. The second search
    // starts one character after the first match so that it cannot find the same one again.
    const size_t first = text.find(brush);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(brush, first + 1), std::string::npos) << text;
    EXPECT_EQ(vectortest::Parse(text) != nullptr, true);
}

TEST(XamlIconText, UnloadableDocumentsGiveNoText)
{
    Library lib;
    const vxIconCustomization plain;
    EXPECT_EQ(Canvas(lib.Icon("large/missing.vxvi"), "", plain), "");
    EXPECT_EQ(Geometry(lib.Icon("large/missing.vxvi"), "", plain), "");
    // Only the mask is broken while icon and overlay can be loaded; even so the whole text is
    // withheld instead of an icon without its clip being returned.
    lib.folder.Write("stock/F/Overlays/large/lock.4.mask.vxvi", "VXVI broken");
    vxIconCustomization c;
    c.StockOverlayPos = 4;
    EXPECT_EQ(Canvas(lib.Icon("large/open.vxvi"), lib.Overlay(), c), "");
    // A missing overlay file is no failure: the icon is composed alone.
    c.StockOverlayPos = 1;
    // There is no lock file for corner 1. The broken mask is still in the folder, but it belongs
    // to corner 4 and does not make this call fail.
    EXPECT_NE(Canvas(lib.Icon("large/open.vxvi"), lib.Overlay(), c), "");
}

} // namespace
