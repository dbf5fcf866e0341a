// Each writer's output, drawn again, draws like its source: real-style
// icons (stroke or currentColor on the root, one-radius rects, transformed
// shapes), the written SVG drawn by the program's own renderer, and the
// VectorDrawable and XAML outputs turned back into SVG as their readers draw
// them. At most 0.5% of the pixels may differ by more than 32.
#include "SvgDomTestSupport.h"
#include "WrittenDrawings.h"

#include <gtest/gtest.h>

using namespace svgdomtest;

namespace {

// A share of the pixels, so 0.005 is the 0.5% above. DrawingDifference returns 1.0 when either
// drawing gives no pixels, so output that can't be drawn exceeds this limit too.
constexpr double kShare = 0.005;

TEST(WriterDrawings, MinifiedSvgDrawsLikeItsSource)
{
    // Each icon is written both ways, because minifying rewrites numbers, colours and attributes
    // while the plain form keeps the source's text. The written SVG is put in the failure message,
    // since the share alone doesn't tell which shape went wrong.
    for (const RealStyleIcon& icon : RealStyleIcons()) {
        const auto doc = Load(icon.svg);
        ASSERT_TRUE(doc) << icon.name;
        for (const bool minify : {true, false}) {
            const std::string svg = doc->toSVG(nullptr, minify, 3);
            EXPECT_LE(DrawingDifference(icon.svg, svg), kShare) << icon.name << "\n"
                                                                << svg;
        }
    }
}

// Under minify what draws nothing goes: classes, ids nothing refers to,
// shapes without paint, empty groups, coordinates of 0; circles stay circles;
// the root keeps what it passes down.
TEST(WriterDrawings, MinifiedSvgLeavesOutWhatDrawsNothing)
{
    // Icon 0 is the outline icon with its stroke on the root. The expected text below belongs to
    // it, so the list in RealStyleIcons must keep it first.
    const auto doc = Load(RealStyleIcons()[0].svg);
    ASSERT_TRUE(doc);
    // The 24 by 24 path goes because it has neither stroke nor fill, and the class goes with it.
    // In the arc "0 -14 0" becomes "0-14 0", as the minus sign already separates the numbers. The
    // root's paint has to stay, because the remaining shapes inherit it and would otherwise be
    // filled black without a stroke.
    EXPECT_EQ(doc->toSVG(nullptr, true, 3),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" fill=\"none\" "
              "stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
              "<path d=\"M5 13a7 7 0 1 0 14 0a7 7 0 1 0-14 0\"/>\n<circle cx=\"12\" cy=\"12\" r=\"3\"/>\n"
              "<line x1=\"2\" y1=\"21\" x2=\"22\" y2=\"21\"/>\n<polyline points=\"3 3 8 8 13 3\"/>\n</svg>\n");
    // The first group holds a single rect of opacity 0: once that is dropped the group is empty
    // and goes too, with its id and class. The second group stays because its rect draws, though
    // that rect loses its unused id and its font. The gradient keeps its id although nothing
    // refers to it.
    const auto other = Load("<svg width='8' height='8' fill='#FF0000' stroke-width='2.50'><g id='a' class='c'>"
                            "<rect width='1' height='1' id='r' opacity='0'/></g><g><rect width='2' height='2' "
                            "id='s' font-family='x'/></g><linearGradient id='l'/></svg>");
    ASSERT_TRUE(other);
    // The gradient is written with its four coordinates filled in, and with x2 at 100% where the
    // source gave none.
    EXPECT_EQ(other->toSVG(nullptr, true, 3),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\" fill=\"#f00\" "
              "stroke-width=\"2.5\">\n<g>\n<rect width=\"2\" height=\"2\"/>\n</g>\n"
              "<linearGradient id=\"l\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n</linearGradient>\n</svg>\n");
    // Without minify the root's attributes are kept too, and nothing else goes.
    EXPECT_NE(other->toSVG(nullptr, false, 3).find("fill=\"#FF0000\" stroke-width=\"2.50\">"), std::string::npos);
}

// Stroke icons that set their paint on the root, and groups that take it
// from there or set their own.
const RealStyleIcon kRootPaintIcons[] = {
    {"CurrentColorStrokeOnRoot",
     "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' fill='none' "
     "stroke='currentColor' stroke-width='2'><path d='M4 4h16v16H4z'/><path d='M4 12h16M12 4v16'/></svg>"},
    {"RedDashedStrokeOnRoot",
     "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' fill='none' stroke='#f00' "
     "stroke-width='3' stroke-linecap='square' stroke-dasharray='4 2'><path d='M3 3h18v18H3z'/></svg>"},
    {"ColourOnRootCurrentColorOnGroup",
     "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' color='#0a0'>"
     "<g fill='none' stroke='currentColor' stroke-width='2'><circle cx='12' cy='12' r='8'/>"
     "<path d='M8 12h8'/></g></svg>"},
    {"GroupPaintBesideRootPaint",
     "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' fill='none' stroke='#00f' "
     "stroke-width='4' stroke-opacity='.75' stroke-linejoin='round'><path d='M3 3l9 9 9-9'/>"
     "<g stroke='#f80'><path d='M3 21h18'/></g></svg>"},
    {"EvenOddFillOnRoot",
     "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' fill='#c00' fill-rule='evenodd'>"
     "<path d='M1 1h14v14H1zM5 5h6v6H5z'/></svg>"},
};

TEST(WriterDrawings, OlderSvgDrawsLikeItsSource)
{
    // A copy, since RealStyleIcons hands out a constant list shared by the tests; the icons with
    // paint on the root are added to this copy alone.
    std::vector<RealStyleIcon> icons = RealStyleIcons();
    icons.insert(icons.end(), std::begin(kRootPaintIcons), std::end(kRootPaintIcons));
    for (const RealStyleIcon& icon : icons) {
        const auto doc = Load(icon.svg);
        ASSERT_TRUE(doc) << icon.name;
        for (const bool minify : {true, false}) {
            // Serializing from the document element gives a complete svg with its root attributes,
            // which can be drawn by itself. Starting at a child would lose the size and the
            // inherited paint.
            const std::string svg = doc->serializeElement_Old(doc->documentElement(), nullptr, minify, 3);
            EXPECT_LE(DrawingDifference(icon.svg, svg), kShare) << icon.name << "\n"
                                                                << svg;
        }
    }
}

TEST(WriterDrawings, VectorDrawableDrawsLikeItsSource)
{
    for (const RealStyleIcon& icon : RealStyleIcons()) {
        const auto doc = Load(icon.svg);
        ASSERT_TRUE(doc) << icon.name;
        for (const bool minify : {true, false}) {
            const std::string vd = doc->toVectorDrawable(nullptr, minify, 3);
            // The conversion gives an empty string when the output isn't well-formed XML. Stopping
            // there shows the faulty text, where the comparison would just report a difference of
            // 1.
            const std::string svg = VectorDrawableAsSvg(vd);
            ASSERT_FALSE(svg.empty()) << icon.name << "\n"
                                      << vd;
            EXPECT_LE(DrawingDifference(icon.svg, svg), kShare) << icon.name << "\n"
                                                                << vd;
        }
    }
}

TEST(WriterDrawings, XamlDrawsLikeItsSource)
{
    for (const RealStyleIcon& icon : RealStyleIcons()) {
        const auto doc = Load(icon.svg);
        ASSERT_TRUE(doc) << icon.name;
        // XamlAsSvg doesn't read a size from the Canvas, so it is taken from the source document.
        // The cast drops a fraction, so an icon added here should have whole numbers for its size.
        const int width = int(doc->width()), height = int(doc->height());
        for (const bool minify : {true, false}) {
            const std::string xaml = doc->toXAML(nullptr, minify, 3);
            const std::string svg = XamlAsSvg(xaml, width, height);
            ASSERT_FALSE(svg.empty()) << icon.name << "\n"
                                      << xaml;
            EXPECT_LE(DrawingDifference(icon.svg, svg), kShare) << icon.name << "\n"
                                                                << xaml;
            // Drawing alike isn't enough: the conversion back to SVG ignores attributes it doesn't
            // know, whereas a WPF reader would refuse them. Hence the second check on the same
            // text.
            EXPECT_EQ(XamlFaults(xaml), std::vector<std::string>()) << icon.name << "\n"
                                                                    << xaml;
        }
    }
}

// What a WPF reader refuses, over every element kind the writer knows.
TEST(WriterDrawings, XamlUsesOnlyNamesWpfAccepts)
{
    // The ids are awkward on purpose: "g-1" and "a b" hold characters a XAML name can't have, "2r"
    // starts with a digit, and "a b" and "t" occur twice. Both currentColor and paint on the root
    // and a group are there to tempt the writer into copying them where XAML has no place for
    // them.
    const auto doc = Load(
        "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' fill='currentColor' stroke='#000' "
        "stroke-dasharray='1 2' id='root'><defs id='d-1'><linearGradient id='g-1'><stop offset='0' "
        "stop-color='currentColor'/><stop offset='1' stop-color='red' stop-opacity='.5'/></linearGradient>"
        "<radialGradient id='2r'/><clipPath id='c'><path d='M0 0h4v4z'/></clipPath></defs>"
        "<g id='a b' opacity='.5' transform='translate(1 2)' visibility='hidden'><rect id='a b' width='4' height='4' "
        "fill='url(#g-1)'/><circle r='2' display='none'/></g><mask id='m'><rect width='1' height='1'/></mask>"
        "<text id='t'>x<tspan id='t'>y</tspan></text><image href='a.png'/>"
        "<polygon points='0 0 1 1 1 0' fill-rule='evenodd'/><line x2='3'/></svg>");
    ASSERT_TRUE(doc);
    for (const bool minify : {true, false}) {
        const std::string xaml = doc->toXAML(nullptr, minify, 3);
        EXPECT_EQ(XamlFaults(xaml), std::vector<std::string>()) << xaml;
    }
    // The names are made valid and unique.
    const std::string xaml = doc->toXAML(nullptr, false, 3);
    // A character that isn't allowed becomes an underscore, a leading digit gets one put before
    // it, and a name already used gets a number: the second "a b" turns into "a_b_2". The names
    // are looked up in the output that isn't minified.
    for (const char* name : {"x:Name=\"g_1\"", "x:Name=\"_2r\"", "x:Name=\"a_b\"",
                             "x:Name=\"a_b_2\"", "x:Name=\"t\"", "x:Name=\"t_2\""})
        EXPECT_NE(xaml.find(name), std::string::npos) << name << "\n"
                                                      << xaml;
    // A stop's currentColor is the colour in force; its opacity in the alpha.
    EXPECT_NE(xaml.find("<GradientStop Offset=\"0\" Color=\"#000000\" />"), std::string::npos) << xaml;
    // Half opacity is 0.5 * 255 = 127.5, rounded to 128 or hexadecimal 80, and it stands before
    // the red. The first stop is opaque and has no alpha digits; with no color set in the
    // document, its currentColor is black.
    EXPECT_NE(xaml.find("<GradientStop Offset=\"1\" Color=\"#80FF0000\" />"), std::string::npos) << xaml;
}

// The checks themselves catch what they are for.
TEST(WriterDrawings, XamlFaultsAreFound)
{
    // One Fill on the Canvas breaks three rules at once: the name isn't in its list, it is paint,
    // and its value is currentColor. The comparison depends on order: attributes as they stand in
    // the text, and an element before the one after it.
    const std::vector<std::string> faults =
        XamlFaults("<Canvas Fill=\"currentColor\"><Path x:Name=\"a-b\" FillRule=\"EvenOdd\"/><Paths/></Canvas>");
    const std::vector<std::string> expected = {"Fill on Canvas", "paint on Canvas", "currentColor in Fill",
                                               "name a-b", "FillRule on Path", "element Paths"};
    EXPECT_EQ(faults, expected);
    // The black square covers 16 * 16 of 24 * 24 units, about 44% of the picture, so a drawing
    // without it must lie far above the limit.
    const std::string square = "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                               "<rect x='4' y='4' width='16' height='16' fill='#000'/></svg>";
    EXPECT_GT(DrawingDifference(square, "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'/>"), kShare);
}

} // namespace
