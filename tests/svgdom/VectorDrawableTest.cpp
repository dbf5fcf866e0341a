// The Android VectorDrawable writer: document and groups, shape path data,
// paint, colours and gradients, and the references that must end.
#include "SvgDomTestSupport.h"
#include "ToolRun.h"
#include "library/CommaLocale.h"
#include "svgdom/VectorDrawable.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// Builds the opening tag that the writer is expected to print. The same text serves for the dp
// size and for the viewport, so this only fits documents where the two agree;
// ViewBoxScaledToTheSize, with 48dp over a viewport of 24, has to spell its attributes out. The
// result ends in a newline, so expected body lines can be appended directly.
std::string Header(const std::string& width, const std::string& height)
{
    return "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"\n"
           "        xmlns:aapt=\"http://schemas.android.com/aapt\"\n"
           "        android:width=\"" + width + "dp\"\n        android:height=\"" + height + "dp\"\n" +
           "        android:viewportWidth=\"" + width + "\"\n        android:viewportHeight=\"" + height + "\">\n";
}

// Square form: one value serves as width and height.
std::string Header(const std::string& size)
{
    return Header(size, size);
}

// Shared by the plain and the minified test, so a change here has to be carried into both expected
// texts. The comma and the double space in the points are deliberate input for the separator
// clean-up.
const char* kWorked = "<svg width='24' height='24'><g transform='translate(2,3)'>"
                      "<rect x='1' y='1' width='10' height='6' rx='2' ry='2'/><circle cx='12' cy='12' r='4'/></g>"
                      "<polyline points='1,1  5,5'/></svg>";

TEST(VectorDrawable, WorkedExample)
{
    // Load can give back nothing, so the tests assert on the result before they dereference it.
    const auto doc = Load(kWorked);
    ASSERT_TRUE(doc);
    // The rect data follows from x=1, y=1, 10 by 6, radius 2: it starts at 1+2=3, the top edge
    // runs to 11-2=9, the right side goes down to 7-2=5, and the arcs join the edges. The circle
    // starts at 12-4=8 and closes with two half arcs 8 wide. Paths inside a group get no deeper
    // indent, and an unset fill comes out as opaque black.
    const std::string expected =
        Header("24") +
        "  <group android:translateX=\"2\" android:translateY=\"3\">\n"
        "  <path android:pathData=\"M3,1H9A2,2 0 0 1 11,3V5A2,2 0 0 1 9,7H3A2,2 0 0 1 1,5V3A2,2 0 0 1 3,1z\" "
        "android:fillColor=\"#FF000000\">\n"
        "  </path>\n"
        "  <path android:pathData=\"M8,12a4,4 0 1,0 8,0a4,4 0 1,0 -8,0z\" android:fillColor=\"#FF000000\">\n"
        "  </path>\n"
        "  </group>\n"
        "  <path android:pathData=\"M1 1 5 5\" android:fillColor=\"#FF000000\">\n"
        "  </path>\n"
        "</vector>\n";
    EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3), expected);
    // The object lives to the end of the test, so the second write runs with it in place and must
    // give the same bytes. The document was loaded before it, so this checks the writer and not
    // the loading.
    CommaLocale comma;
    EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3), expected);
}

TEST(VectorDrawable, MinifiedRectData)
{
    const auto doc = Load(kWorked);
    ASSERT_TRUE(doc);
    // With the second argument true, the coordinate pairs of the rect are parted by spaces instead
    // of commas. The numbers and the commands stay those of the worked example.
    EXPECT_NE(doc->toVectorDrawable(nullptr, true, 3)
                  .find("android:pathData=\"M3 1H9A2 2 0 0 1 11 3V5A2 2 0 0 1 9 7H3A2 2 0 0 1 1 5V3A2 2 0 0 1 3 1z\""),
              std::string::npos);
}

TEST(VectorDrawable, EmptyOrdinalListWritesNoGroupButEveryShape)
{
    // Has to run before Load: the list below names elements by ordinal, and the numbers hold only
    // when the root svg gets 1.
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load("<svg width='24' height='24'><g transform='translate(2,3)'><g id='in' transform='scale(2)'>"
                          "<rect width='1' height='1'/></g></g><rect id='a' width='2' height='2'/>"
                          "<use href='#a' x='4'/></svg>"); // svg 1, g 2, g 3, rect 4
    ASSERT_TRUE(doc);
    // A null list writes the groups, as the other tests show, while an empty list filters out the
    // document's own. The value 3 picks the inner group, the one with the scale.
    const std::vector<uint32_t> none, inner{3};
    const std::string flat = doc->toVectorDrawable(&none, false, 3);
    // The value is part of the needle because the use further on does write a translateX, with 4.
    EXPECT_EQ(flat.find("<group android:translateX=\"2\""), std::string::npos);
    EXPECT_EQ(flat.find("scaleX"), std::string::npos);
    EXPECT_NE(flat.find("  <group android:translateX=\"4\">\n"), std::string::npos); // uses still wrap
    EXPECT_NE(flat.find("M0,0h1v1h-1z"), std::string::npos);
    // Leaving the outer group out also leaves out its translation: the inner group's line carries
    // nothing but its own scale, and the parent's transform is not folded into it.
    const std::string innerOnly = doc->toVectorDrawable(&inner, false, 3);
    EXPECT_EQ(innerOnly.find("translateX=\"2\""), std::string::npos);
    EXPECT_NE(innerOnly.find("  <group android:scaleX=\"2\" android:scaleY=\"2\">\n"), std::string::npos);
}

// A transform and the group line it must produce. The transform is pasted between single quotes,
// so it must not hold one itself. The line carries no newline; the test adds it.
struct GroupCase
{
    const char* transform;
    const char* line;
};

TEST(VectorDrawable, GroupAttributesFromTheTransform)
{
    // The matrix is split into translation, rotation and scale, and parts at their default are not
    // written. For rotate(90 5 5) the origin moves to (-5,-5), turns to (5,-5) and lands on
    // (10,0), hence translateX 10 and no translateY. For scale(-1,1) the x axis points backwards,
    // which reads as a turn of 180 with scaleY -1. Tiny values such as 0.0000005 count as zero,
    // and 1.23456 rounds to 1.235 at precision 3.
    const GroupCase cases[] = {
        // The rotation turns about the origin, as the matrix does.
        {"rotate(30)", "  <group android:rotation=\"30\">"},
        {"rotate(90 5 5)", "  <group android:translateX=\"10\" android:rotation=\"90\">"},
        {"scale(-1,1)", "  <group android:rotation=\"180\" android:scaleY=\"-1\">"},
        {"scale(2)", "  <group android:scaleX=\"2\" android:scaleY=\"2\">"},
        {"matrix(1,0,0,1,0.0000005,0)", "  <group>"},
        {"rotate(0.000005)", "  <group>"},
        {"", "  <group>"},
        {"translate(1.23456 -2)", "  <group android:translateX=\"1.235\" android:translateY=\"-2\">"},
    };
    for (const GroupCase& c : cases) {
        const auto doc = Load(std::string("<svg width='10' height='10'><g transform='") + c.transform +
                              "'><rect width='10' height='10'/></g></svg>");
        ASSERT_TRUE(doc);
        const std::string vd = doc->toVectorDrawable(nullptr, false, 3);
        // The needle runs from the indent to the newline, so an extra or missing attribute in the
        // group line fails the case.
        EXPECT_NE(vd.find(std::string(c.line) + "\n"), std::string::npos) << c.transform << "\n" << vd;
    }
}

TEST(VectorDrawable, RotationKeepsADecimalAtPrecisionZero)
{
    const auto doc = Load("<svg width='10' height='10'><g transform='rotate(30.5)'><rect width='10' height='10'/>"
                          "</g></svg>");
    ASSERT_TRUE(doc);
    // Precision 0 would leave no room for the half degree in a plain coordinate; the rotation must
    // still come out as 30.5.
    EXPECT_NE(doc->toVectorDrawable(nullptr, false, 0).find("android:rotation=\"30.5\""), std::string::npos);
}

TEST(VectorDrawable, SizeFallsBackToTheContentOrTo24)
{
    // A viewBox gives the size when width and height are absent, and without one the bounds of the
    // content do, here 5 from the rect. An empty document ends at 24, and so does a percentage
    // size around an empty group.
    const struct
    {
        const char* svg;
        const char* size;
    } cases[] = {
        {"<svg/>", "24"},
        {"<svg><rect width='5' height='5'/></svg>", "5"},
        {"<svg viewBox='0 0 30 30'/>", "30"},
        {"<svg width='50%' height='50%'><g/></svg>", "24"},
    };
    for (const auto& c : cases) {
        const auto doc = Load(c.svg);
        ASSERT_TRUE(doc);
        // Compares just as many characters as the expected header has, so the body that follows
        // does not matter here.
        EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3).substr(0, Header(c.size).size()), Header(c.size)) << c.svg;
    }
}

// One shape and its complete path line at a given precision.
struct ShapeCase
{
    // Also becomes part of the test's name, so it has to be unique within the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    const char* shape;
    int precision;
    const char* line; // the path line
};

// Edge cases of the path data. A radius of 20 on a 10 by 10 rect is cut to half the side, 5, which
// leaves edges of no length such as M5,0H5. An ellipse lacking ry takes r if that is given, else
// rx. The minus sign of h-0 is written even for zero. At precision 0 an empty polygon keeps the
// raw form with both spaces, "M  Z". An entity in d is escaped again on output.
const ShapeCase kShapes[] = {
    {"RectWithoutSize", "<rect/>", 3, "<path android:pathData=\"M0,0h0v0h-0z\" android:fillColor=\"#FF000000\">"},
    // A radius that is not given takes the other's value.
    {"RectOneRadius", "<rect width='10' height='6' rx='3'/>", 3,
     "<path android:pathData=\"M3,0H7A3,3 0 0 1 10,3V3A3,3 0 0 1 7,6H3A3,3 0 0 1 0,3V3A3,3 0 0 1 3,0z\" "
     "android:fillColor=\"#FF000000\">"},
    {"RectOnlyRy", "<rect width='10' height='6' ry='1'/>", 3,
     "<path android:pathData=\"M1,0H9A1,1 0 0 1 10,1V5A1,1 0 0 1 9,6H1A1,1 0 0 1 0,5V1A1,1 0 0 1 1,0z\" "
     "android:fillColor=\"#FF000000\">"},
    {"RectRadiusClamped", "<rect width='10' height='10' rx='20' ry='20'/>", 3,
     "<path android:pathData=\"M5,0H5A5,5 0 0 1 10,5V5A5,5 0 0 1 5,10H5A5,5 0 0 1 0,5V5A5,5 0 0 1 5,0z\" "
     "android:fillColor=\"#FF000000\">"},
    {"EllipseOnlyRx", "<ellipse rx='2'/>", 3,
     "<path android:pathData=\"M-2,0a2,2 0 1,0 4,0a2,2 0 1,0 -4,0z\" android:fillColor=\"#FF000000\">"},
    {"EllipseRxAndR", "<ellipse rx='2' r='3'/>", 3,
     "<path android:pathData=\"M-2,0a2,3 0 1,0 4,0a2,3 0 1,0 -4,0z\" android:fillColor=\"#FF000000\">"},
    {"Line", "<line x1='1.5' y1='2' x2='3' y2='4px'/>", 3,
     "<path android:pathData=\"M1.5,2L3,4\" android:fillColor=\"#FF000000\">"},
    {"PolygonWithoutPoints", "<polygon/>", 3, "<path android:pathData=\"MZ\" android:fillColor=\"#FF000000\">"},
    {"PolygonAtPrecisionZero", "<polygon/>", 0, "<path android:pathData=\"M  Z\" android:fillColor=\"#FF000000\">"},
    {"PathDataEscaped", "<path d='M0 0&quot;'/>", 3,
     "<path android:pathData=\"M0 0&quot;\" android:fillColor=\"#FF000000\">"},
};

// The case as the test listing names it.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class VectorDrawableShapes : public ::testing::TestWithParam<ShapeCase> {};

// Each shape stands alone in a 24 by 24 document, and the precision comes from the case.
TEST_P(VectorDrawableShapes, PathData)
{
    const auto doc = Load(std::string("<svg width='24' height='24'>") + GetParam().shape + "</svg>");
    ASSERT_TRUE(doc);
    const std::string vd = doc->toVectorDrawable(nullptr, false, GetParam().precision);
    // The closing tag is part of the needle, so the path must hold no child element such as a
    // gradient.
    EXPECT_NE(vd.find(std::string("  ") + GetParam().line + "\n  </path>\n"), std::string::npos) << vd;
}

// Names the tests after the case instead of its index, so a failure or a filter can refer to the
// shape directly.
INSTANTIATE_TEST_SUITE_P(Kinds, VectorDrawableShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VectorDrawable, ShapesThatWriteNothing)
{
    // Each child fails to draw for its own reason: a path without data, display none in mixed
    // case, a use whose href lacks the '#', a use whose target does not exist, and text and style
    // elements. Comparing the whole output proves that no empty wrapper is left behind either.
    const auto doc = Load("<svg width='24' height='24'><path/><rect display='None' width='1' height='1'/>"
                          "<use href='a'/><use href='#missing'/><text>t</text><style>rect{}</style></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3), Header("24") + "</vector>\n");
}

// Paint attributes put on a rect and the text expected straight after its path data.
struct PaintCase
{
    const char* name;
    const char* attributes; // on a 10 x 10 rect
    int precision;
    // Starts with a space because it is joined directly to the closing quote of the path data. The
    // order of the attributes is part of the expectation.
    const char* attributesOut;
};

// Colour alpha and opacity travel separately: rgba alpha 0.5 goes into the colour as 7F (127.5 cut
// to 127), while opacity 0.5 becomes fillAlpha and strokeAlpha. Values at their default are left
// out, such as an alpha of 1 or a miter limit of 4.0, so fill-opacity 7, clamped to 1, writes
// nothing, while -1 is clamped to 0 and does appear. A fill of none stays as a transparent colour
// and gets no fillAlpha, even under an opacity.
const PaintCase kPaint[] = {
    {"WorkedExample",
     "x='0' y='0' fill='rgba(255,0,0,0.5)' stroke='#00f' stroke-width='2' stroke-linecap='Round' opacity='0.5'", 3,
     " android:fillColor=\"#7FFF0000\" android:strokeColor=\"#FF0000FF\" android:strokeWidth=\"2\" "
     "android:strokeLineCap=\"round\" android:fillAlpha=\".5\" android:strokeAlpha=\".5\""},
    {"NoPaint", "", 3, " android:fillColor=\"#FF000000\""},
    {"FillNoneUnderAStroke", "fill='none' stroke='#000' opacity='0.5'", 3,
     " android:fillColor=\"#00000000\" android:strokeColor=\"#FF000000\" android:strokeWidth=\"1\" "
     "android:strokeAlpha=\".5\""},
    {"ColourNamesAreRead", "fill='red' stroke='Blue'", 3,
     " android:fillColor=\"#FFFF0000\" android:strokeColor=\"#FF0000FF\" android:strokeWidth=\"1\""},
    {"StrokeWithoutWidthIsOneWide", "stroke='#00f' stroke-opacity='0.5'", 3,
     " android:fillColor=\"#FF000000\" android:strokeColor=\"#FF0000FF\" android:strokeWidth=\"1\" "
     "android:strokeAlpha=\".5\""},
    {"WidthWithoutStroke", "stroke-width='2px'", 3, " android:fillColor=\"#FF000000\""},
    {"FillRules", "fill-rule='EvenOdd'", 3, " android:fillType=\"evenOdd\" android:fillColor=\"#FF000000\""},
    {"OtherFillRule", "fill-rule='inherit'", 3, " android:fillColor=\"#FF000000\""},
    {"JoinAndCap", "stroke='#000' stroke-linejoin='bevel' stroke-linecap='square'", 3,
     " android:fillColor=\"#FF000000\" android:strokeColor=\"#FF000000\" android:strokeWidth=\"1\" "
     "android:strokeLineCap=\"square\" android:strokeLineJoin=\"bevel\""},
    {"DefaultMiterLimit", "stroke='#000' stroke-miterlimit='4.0'", 3,
     " android:fillColor=\"#FF000000\" android:strokeColor=\"#FF000000\" android:strokeWidth=\"1\""},
    {"MiterLimit", "stroke='#000' stroke-miterlimit='4.5'", 3,
     " android:fillColor=\"#FF000000\" android:strokeColor=\"#FF000000\" android:strokeWidth=\"1\" "
     "android:strokeMiterLimit=\"4.5\""},
    {"OpacitiesMultiply", "opacity='0.5' fill-opacity='0.5'", 3,
     " android:fillColor=\"#FF000000\" android:fillAlpha=\".25\""},
    {"AlphaKeepsTwoDecimalsAtPrecisionZero", "opacity='0.5' fill-opacity='0.5'", 0,
     " android:fillColor=\"#FF000000\" android:fillAlpha=\".25\""},
    {"OpacityClamped", "fill-opacity='7' stroke-opacity='-1' stroke='#000' stroke-width='1'", 3,
     " android:fillColor=\"#FF000000\" android:strokeColor=\"#FF000000\" android:strokeWidth=\"1\" "
     "android:strokeAlpha=\"0\""},
    {"MissingGradientLeavesTransparent", "fill='url(#nowhere)'", 3, " android:fillColor=\"#00000000\""},
};

// The case as the test listing names it.
void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.name;
}

class VectorDrawablePaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(VectorDrawablePaint, Attributes)
{
    const auto doc =
        Load(std::string("<svg width='24' height='24'><rect width='10' height='10' ") + GetParam().attributes +
             "/></svg>");
    ASSERT_TRUE(doc);
    const std::string vd = doc->toVectorDrawable(nullptr, false, GetParam().precision);
    // The rect has no x, y or radius, so its data is constant, and the closing bracket in the
    // needle rules out attributes beyond those listed.
    const std::string line = std::string("  <path android:pathData=\"M0,0h10v10h-10z\"") + GetParam().attributesOut +
                             ">\n  </path>\n";
    EXPECT_NE(vd.find(line), std::string::npos) << vd;
}

INSTANTIATE_TEST_SUITE_P(Paints, VectorDrawablePaint, ::testing::ValuesIn(kPaint),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VectorDrawable, LinearGradientWorkedExample)
{
    // The svg has no size, so the rect gives 10 by 20. The gradient's coordinates are fractions of
    // the rect's box: y2=1 becomes 20, and x2 is set to 0 because its default would tilt the line.
    // Stop opacity .5 rounds 127.5 up to 128, hex 80, unlike the rgba alpha in the paint table,
    // which is cut to 7F.
    const auto doc = Load("<svg><linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#fff'/>"
                          "<stop offset='100%' stop-color='#000' stop-opacity='.5'/></linearGradient>"
                          "<rect width='10' height='20' fill='url(#g)'/></svg>");
    ASSERT_TRUE(doc);
    // A gradient cannot stand in an attribute, so fillColor holds a transparent placeholder and
    // the gradient follows as an aapt:attr child of the path.
    EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3),
              Header("10", "20") +
                  "  <path android:pathData=\"M0,0h10v20h-10z\" android:fillColor=\"#00000000\">\n"
                  "    <aapt:attr name=\"android:fillColor\">\n"
                  "      <gradient\n"
                  "        android:type=\"linear\"\n"
                  "        android:startX=\"0\"\n"
                  "        android:startY=\"0\"\n"
                  "        android:endX=\"0\"\n"
                  "        android:endY=\"20\">\n"
                  "        <item android:offset=\"0\" android:color=\"#FFFFFFFF\"/>\n"
                  "        <item android:offset=\"1\" android:color=\"#80000000\"/>\n"
                  "      </gradient>\n"
                  "    </aapt:attr>\n"
                  "  </path>\n"
                  "</vector>\n");
}

// The gradient resource of the first path of a document.
std::string GradientOf(const std::string& body, int precision = 3)
{
    const auto doc = Load("<svg width='24' height='24'>" + body + "</svg>");
    // A function that returns a string cannot use the ASSERT macros, which return without a value.
    // This text matches no expected gradient, so the caller's comparison fails and shows the
    // cause.
    if (!doc)
        return "no document";
    const std::string vd = doc->toVectorDrawable(nullptr, false, precision);
    // Both searches find the first match. The piece returned keeps its indents and the item lines
    // but stops before the closing tag, which is why the expected texts end after the last item or
    // the opening tag.
    const size_t a = vd.find("      <gradient"), b = vd.find("      </gradient>");
    return a == std::string::npos ? "" : vd.substr(a, b - a);
}

TEST(VectorDrawable, Gradients)
{
    // Without units the coordinates are relative to the shape's box: on a rect with x 10 and width
    // 100, both 10% and 0.1 give 10+0.1*100=20. A bare radial on a circle of radius 10 centred at
    // 10 gets centre 10 and radius 10. Offsets are clamped, 1.5 to 1, but not sorted, so .8 may
    // stand before .2. Stop opacity multiplies the colour's own alpha: hex 80 is 128, halved to
    // 64, hex 40.
    const struct
    {
        const char* name;
        const char* body;
        const char* gradient;
    } cases[] = {
        {"RadialAroundACircle", "<radialGradient id='r'/><circle cx='10' cy='10' r='10' fill='url(#r)'/>",
         "      <gradient\n        android:type=\"radial\"\n        android:centerX=\"10\"\n"
         "        android:centerY=\"10\"\n        android:gradientRadius=\"10\">\n"},
        {"ReflectIsMirror", "<linearGradient id='g' spreadMethod='reflect'/><rect width='1' height='1' fill='url(#g)'/>",
         "      <gradient\n        android:type=\"linear\"\n        android:startX=\"0\"\n        android:startY=\"0\"\n"
         "        android:endX=\"1\"\n        android:endY=\"0\"\n        android:tileMode=\"mirror\">\n"},
        {"UserSpacePercentIsTheNumber",
         "<linearGradient id='g' gradientUnits='USERSPACEONUSE' x1='10%' x2='7'/><rect width='1' height='1' "
         "fill='url(#g)'/>",
         "      <gradient\n        android:type=\"linear\"\n        android:startX=\"10\"\n        android:startY=\"0\"\n"
         "        android:endX=\"7\"\n        android:endY=\"0\">\n"},
        {"ObjectUnitsPercentAndFraction",
         "<linearGradient id='g' x1='10%' x2='0.1'/><rect x='10' width='100' height='1' fill='url(#g)'/>",
         "      <gradient\n        android:type=\"linear\"\n        android:startX=\"20\"\n        android:startY=\"0\"\n"
         "        android:endX=\"20\"\n        android:endY=\"0\">\n"},
        {"StopsKeepTheirOrder",
         "<linearGradient id='g'><stop offset='0.8' stop-color='#f00'/><stop offset='0.2' stop-color='#0f0'/>"
         "<stop offset='1.5'/></linearGradient><rect width='1' height='1' fill='url(#g)'/>",
         "      <gradient\n        android:type=\"linear\"\n        android:startX=\"0\"\n        android:startY=\"0\"\n"
         "        android:endX=\"1\"\n        android:endY=\"0\">\n"
         "        <item android:offset=\".8\" android:color=\"#FFFF0000\"/>\n"
         "        <item android:offset=\".2\" android:color=\"#FF00FF00\"/>\n"
         "        <item android:offset=\"1\" android:color=\"#FF000000\"/>\n"},
        {"HrefInheritsStopsUnitsSpreadAndCoordinates",
         "<linearGradient id='g1' gradientUnits='userSpaceOnUse' spreadMethod='repeat' x1='3'><stop offset='.5'/>"
         "</linearGradient><linearGradient id='g2' href='#g1' y2='9'/><rect width='1' height='1' fill='url(#g2)'/>",
         "      <gradient\n        android:type=\"linear\"\n        android:startX=\"3\"\n        android:startY=\"0\"\n"
         "        android:endX=\"1\"\n        android:endY=\"9\"\n        android:tileMode=\"repeat\">\n"
         "        <item android:offset=\".5\" android:color=\"#FF000000\"/>\n"},
        {"RadialThroughALinearStaysRadial",
         "<linearGradient id='l'><stop offset='0' stop-color='#123456'/></linearGradient>"
         "<radialGradient id='r' href='#l' r='0.25'/><rect width='4' height='2' fill='url(#r)'/>",
         "      <gradient\n        android:type=\"radial\"\n        android:centerX=\"0\"\n        android:centerY=\"0\"\n"
         "        android:gradientRadius=\"1\">\n        <item android:offset=\"0\" android:color=\"#FF123456\"/>\n"},
        {"StopAlphaRoundsHalfAwayFromZero",
         "<linearGradient id='g'><stop stop-color='#80FF0000' stop-opacity='0.5'/><stop stop-color='rgba(0,0,0,0.5)'/>"
         "</linearGradient><rect width='1' height='1' fill='url(#g)'/>",
         "      <gradient\n        android:type=\"linear\"\n        android:startX=\"0\"\n        android:startY=\"0\"\n"
         "        android:endX=\"1\"\n        android:endY=\"0\">\n"
         "        <item android:offset=\"0\" android:color=\"#40FF0000\"/>\n"
         "        <item android:offset=\"0\" android:color=\"#7F000000\"/>\n"},
        {"NoStopsNoItems", "<radialGradient id='r' cx='1' cy='1' r='1' gradientUnits='userSpaceOnUse'/>"
                           "<rect width='1' height='1' stroke='url(#r)'/>",
         "      <gradient\n        android:type=\"radial\"\n        android:centerX=\"1\"\n        android:centerY=\"1\"\n"
         "        android:gradientRadius=\"1\">\n"},
    };
    // EXPECT rather than ASSERT, so one failing case does not hide the rest; the name tells which
    // one failed.
    for (const auto& c : cases)
        EXPECT_EQ(GradientOf(c.body), c.gradient) << c.name;
}

TEST(VectorDrawable, StrokeGradientComesAfterTheFill)
{
    const auto doc = Load("<svg width='2' height='2'><linearGradient id='g'/><rect width='1' height='1' "
                          "fill='url(#g)' stroke='url(#g)' stroke-width='1'/></svg>");
    ASSERT_TRUE(doc);
    const std::string vd = doc->toVectorDrawable(nullptr, false, 3);
    // Both placeholders and the stroke width must be in the path's opening tag, since the
    // gradients come as children after it.
    EXPECT_NE(vd.find("android:fillColor=\"#00000000\" android:strokeColor=\"#00000000\" android:strokeWidth=\"1\">"),
              std::string::npos);
    // Positions are compared to fix the order of the two children: fill first, then stroke.
    EXPECT_LT(vd.find("<aapt:attr name=\"android:fillColor\">"), vd.find("<aapt:attr name=\"android:strokeColor\">"));
}

TEST(ParseColor, Table)
{
    // Eight digits are read with alpha first, and four digits give no colour. Components are
    // clamped and cut, so 300, -5 and 12.9 become FF, 00 and 0C, and 50% becomes 7F. Hex pairs are
    // read as small numbers that may carry a blank or a sign: " f" is 0F, "+1" is 01 and "-1"
    // comes out as FF. Colour names and currentColor are not this function's work, although the
    // writer's paint tests show them resolved.
    const struct
    {
        const char* text;
        const char* hex; // nullptr: no colour
    } cases[] = {
        {"rgb(300,-5,12.9)", "#FFFF000C"}, {"#abcd", nullptr},         {"#80FF0000", "#80FF0000"},
        {"#FF000080", "#FF000080"},        {"#abc", "#FFAABBCC"},      {"rgba(0,0,0,50%)", "#7F000000"},
        {"rgb(0,0)", nullptr},             {"none", "#00000000"},      {" NONE\t", "#00000000"},
        {"red", nullptr},                  {"rgb(50%,0,0)", "#FF7F0000"}, {"rgba(255,0,0,0.5)", "#7FFF0000"},
        {"RGB( 1 , 2 , 3 )", "#FF010203"}, {"rgb(1,2,3,)", "#FF010203"}, {"rgba(1,2,3,4,5)", "#FF010203"},
        {"rgb(a,b,c,)", "#FF000000"},      {"#-1ffff", "#FFFFFFFF"},   {"#0f", nullptr},
        {"", nullptr},                     {"currentColor", nullptr},  {"# f+1ff", "#FF0F01FF"},
    };
    for (const auto& c : cases) {
        const ParsedColor p = parseColor(c.text);
        if (c.hex) {
            // The colour value is read only after the kind is confirmed, so a mismatch ends the
            // table here.
            ASSERT_EQ(p.kind, ParsedColor::Kind::Colour) << c.text;
            EXPECT_EQ(toAndroidHex(p.argb), c.hex) << c.text;
        } else {
            EXPECT_EQ(p.kind, ParsedColor::Kind::NoColour) << c.text;
        }
    }
    // These have an accepted length but digits that cannot be read, which is a result of its own.
    // It is kept apart from NoColour, which stands for text that is not a colour in a known form.
    for (const char* bad : {"#ggg", "#xyzxyz", "#gg000000", "#1g2"})
        EXPECT_EQ(parseColor(bad).kind, ParsedColor::Kind::Invalid) << bad;
}

TEST(UrlToId, Table)
{
    // The text must be a url() in any letter case with a '#' inside and, blanks at the ends aside,
    // nothing after the bracket. Just the first '#' is taken off, so "a#b" survives, and a blank
    // before the bracket stays in the id. Failure is reported as an empty id, the same result as
    // for "url(#)".
    const struct
    {
        const char* text;
        const char* id;
    } cases[] = {
        {"url(#g1)", "g1"}, {"URL( #g1)", "g1"}, {" url(#g1 ) ", "g1 "}, {"#g1", ""},
        {"url(#g1) red", ""}, {"url(#)", ""},    {"url(g1)", ""},        {"url(#a#b)", "a#b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(urlToId(c.text), c.id) << c.text;
}

TEST(PathFromPoints, WhiteSpaceRunsThenMinifiedAbovePrecisionZero)
{
    // Above precision 0 the points are parsed and rewritten, which drops the comma and the extra
    // blank.
    EXPECT_EQ(pathFromPoints("1,1  5,5", false, 3), std::optional<std::string>("M1 1 5 5"));
    // At precision 0 the numbers are left as text: each run of white space shrinks to one blank
    // and commas stay. The outer blanks remain too, which together with those around M and Z makes
    // the double spaces.
    EXPECT_EQ(pathFromPoints(" 1,1\n\t5,5 ", true, 0), std::optional<std::string>("M  1,1 5,5  Z"));
    // Fifty nines lie far beyond the range of a 32-bit float, so parsing them gives no path. The
    // same text passes at precision 0, where nothing is parsed.
    EXPECT_EQ(pathFromPoints("1 " + std::string(50, '9'), false, 3), std::nullopt);
    EXPECT_EQ(pathFromPoints("1 " + std::string(50, '9'), false, 0),
              std::optional<std::string>("M 1 " + std::string(50, '9')));
}

TEST(VectorDrawable, UnreadableColourOrPathDataGivesNoText)
{
    // One bad value voids the whole document: the writer returns an empty string instead of
    // leaving the shape out. The first body reaches the bad stop through the rect's fill, the
    // second through the polygon's points.
    for (const char* body :
         {"<linearGradient id='g'><stop stop-color='#qqq'/></linearGradient><rect fill='url(#g)'/>",
          "<polygon points='1 99999999999999999999999999999999999999999'/>"}) {
        const auto doc = Load(std::string("<svg>") + body + "</svg>");
        ASSERT_TRUE(doc) << body;
        EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3), "") << body;
    }
    const auto path = Load("<svg><path d='M1 99999999999999999999999999999999999999999'/></svg>");
    ASSERT_TRUE(path);
    // The number is met only when the path data is minified. Without minifying, the data is copied
    // as it stands, so the same document gives text.
    EXPECT_EQ(path->toVectorDrawable(nullptr, true, 3), "");
    EXPECT_NE(path->toVectorDrawable(nullptr, false, 3), "");
}

TEST(VectorDrawable, ReferenceCyclesEnd)
{
    // Each document would recurse without end if references were followed blindly, so the first
    // thing this test shows is that the writer returns at all.
    const char* docs[] = {
        // A use inside its own target.
        "<svg width='9' height='9'><g id='a'><rect width='1' height='1'/><use href='#a' x='2'/></g></svg>",
        // Two gradients whose hrefs name each other.
        "<svg width='9' height='9'><linearGradient id='p' href='#q' x1='0.5'/>"
        "<radialGradient id='q' href='#p'><stop/></radialGradient><rect width='1' height='1' fill='url(#p)'/>"
        "<rect width='1' height='1' fill='url(#q)'/></svg>",
        // A gradient naming itself.
        "<svg width='9' height='9'><linearGradient id='s' href='#s'/><rect width='1' height='1' fill='url(#s)'/></svg>",
    };
    for (const char* d : docs) {
        const auto doc = Load(d);
        ASSERT_TRUE(doc);
        const std::string vd = doc->toVectorDrawable(nullptr, false, 3);
        EXPECT_NE(vd, "") << d;
        // The check needs an outside tool, so it is passed over where xmllint is not installed;
        // the test for non-empty text runs regardless.
        if (XmllintAvailable()) {
            EXPECT_TRUE(XmllintAccepts(vd)) << vd;
        }
    }
    const auto self = Load(docs[0]);
    // When the first and the last find agree there is no second wrapper, so the use inside the
    // repeated group has written nothing.
    const std::string vd = self->toVectorDrawable(nullptr, false, 3);
    // The group once as itself and once through the use; the inner use
    // writes nothing.
    EXPECT_EQ(vd.find("<group android:translateX=\"2\">"), vd.rfind("<group android:translateX=\"2\">"));
}

TEST(VectorDrawable, UseFanOutStaysWithinTheWriteBudget)
{
    // Ten levels of groups each use the next level ten times, so full expansion would draw the
    // rect 10^10 times from a small input. No reference forms a cycle, so a cycle check alone
    // would not stop it.
    std::string s = "<svg width='9' height='9'><defs>";
    for (int i = 0; i < 10; ++i) {
        s += "<g id='l" + std::to_string(i) + "'>";
        for (int k = 0; k < 10; ++k)
            s += "<use href='#l" + std::to_string(i + 1) + "'/>";
        s += "</g>";
    }
    // The chain ends in a rect called l10, the target of the uses in l9. Everything sits in defs,
    // so drawing starts only with the single use of l0.
    s += "<rect id='l10' width='1' height='1'/></defs><use href='#l0'/></svg>";
    const auto doc = Load(s);
    ASSERT_TRUE(doc);
    const std::string vd = doc->toVectorDrawable(nullptr, false, 3);
    size_t groups = 0;
    // Closing tags do not count, since "</group" does not contain "<group".
    for (size_t at = vd.find("<group"); at != std::string::npos; at = vd.find("<group", at + 1))
        ++groups;
    // Running out of budget must cut the output short, not empty it.
    EXPECT_GT(groups, 0u);
    EXPECT_LE(groups, 2u * 100000u); // use wrappers plus the defs' own groups
    // The closing tag with its newline is 10 characters long, so this checks that the document is
    // still closed after the cut.
    EXPECT_EQ(vd.substr(vd.size() - 10), "</vector>\n");
}

} // namespace

namespace {

// What each path inherits, and where transforms and view boxes go.
TEST(VectorDrawable, PathsCarryWhatTheyInherit)
{
    // A group cannot express a skew, so it is worked into the points: under skewX(45) x grows by
    // y, and (0,4) becomes (4,4). With a translate(1 0) inside, (0,4) first moves to (1,4) and
    // then to (5,4). Other transforms become a group, even for a single shape. Opacities multiply
    // down the tree, .5*.5*.5=.125. A viewBox size goes into the viewport attributes, while an
    // origin of 2,3 needs a group moved by -2,-3.
    const struct
    {
        const char* name;
        const char* svg;
        const char* expected; // a piece of the output
    } cases[] = {
        {"StrokeFromTheRoot",
         "<svg width='24' height='24' stroke='#00f' stroke-width='2' fill='none'><g stroke-linecap='round'>"
         "<path d='M0 0h4'/></g></svg>",
         "  <group>\n  <path android:pathData=\"M0 0h4\" android:fillColor=\"#00000000\" android:strokeColor=\"#FF0000FF\" "
         "android:strokeWidth=\"2\" android:strokeLineCap=\"round\">\n  </path>\n  </group>\n"},
        {"CurrentColorIsTheColourInForce",
         "<svg width='24' height='24' color='#123456' fill='currentColor'><path d='M0 0h4v4z'/></svg>",
         "<path android:pathData=\"M0 0h4v4z\" android:fillColor=\"#FF123456\">"},
        {"CurrentColorWithoutColourIsBlack", "<svg width='24' height='24' stroke='currentColor'><line x2='4'/></svg>",
         "android:strokeColor=\"#FF000000\" android:strokeWidth=\"1\">"},
        {"OpacitiesMultiplyDownTheTree",
         "<svg width='24' height='24'><g opacity='.5'><path d='M0 0h4v4z' opacity='.5' fill-opacity='.5'/></g></svg>",
         "android:fillColor=\"#FF000000\" android:fillAlpha=\".125\">"},
        {"ShapeTransformOnAGroup", "<svg width='24' height='24'><rect width='4' height='2' transform='rotate(90 5 5)'/></svg>",
         "  <group android:translateX=\"10\" android:rotation=\"90\">\n  <path android:pathData=\"M0,0h4v2h-4z\" "},
        {"SkewIntoTheData", "<svg width='24' height='24'><path d='M0 0L0 4' stroke='#000' transform='skewX(45)'/></svg>",
         "<path android:pathData=\"M0,0L4,4\" "},
        {"SkewedGroupIntoItsPaths",
         "<svg width='24' height='24'><g transform='skewX(45)'><g transform='translate(1 0)'><path d='M0 4h1'/></g></g>"
         "</svg>",
         "  <path android:pathData=\"M5,4L6,4\" "},
        {"ViewBoxScaledToTheSize", "<svg width='48' height='48' viewBox='0 0 24 24'/>",
         "android:width=\"48dp\"\n        android:height=\"48dp\"\n        android:viewportWidth=\"24\"\n"
         "        android:viewportHeight=\"24\">\n</vector>"},
        {"ViewBoxOrigin", "<svg width='24' height='24' viewBox='2 3 24 24'><path d='M2 3h4v4z'/></svg>",
         "  <group android:translateX=\"-2\" android:translateY=\"-3\">\n  <path android:pathData=\"M2 3h4v4z\""},
    };
    for (const auto& c : cases) {
        const auto doc = Load(c.svg);
        ASSERT_TRUE(doc) << c.name;
        const std::string vd = doc->toVectorDrawable(nullptr, false, 3);
        // The expected texts are pieces, and some stop right after the path data, so such cases
        // say nothing about the paint that follows.
        EXPECT_NE(vd.find(c.expected), std::string::npos) << c.name << "\n" << vd;
    }
}

TEST(VectorDrawable, WhatDrawsNothingWhereItStandsIsLeftOut)
{
    // Two kinds of silence are mixed here: content of defs, clipPath, mask and symbol, which is
    // not drawn in place, and paths with nothing to paint. A fill of none is dropped only for want
    // of a visible stroke, and a stroke of width 0 does not count as one.
    const auto doc = Load("<svg width='24' height='24'><defs><path id='p' d='M0 0h1v1z'/></defs>"
                          "<clipPath><path d='M0 0h2v2z'/></clipPath><mask><rect width='1' height='1'/></mask>"
                          "<symbol id='s'><path d='M0 0h3v3z'/></symbol><path d='M0 0h4v4z' fill='none'/>"
                          "<path d='M0 0h5v5z' visibility='hidden'/><path d='M0 0h6v6z' stroke='#000' "
                          "stroke-width='0' fill='none'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->toVectorDrawable(nullptr, false, 3), Header("24") + "</vector>\n");
    // Used, a definition and a symbol's content are drawn.
    const auto used = Load("<svg width='24' height='24'><defs><path id='p' d='M0 0h1v1z'/></defs>"
                           "<symbol id='s'><path d='M0 0h3v3z'/></symbol><use href='#p'/><use href='#s' x='2'/></svg>");
    ASSERT_TRUE(used);
    // A use writes its group even without an offset, as the plain group around the first path
    // shows; x=2 turns into the translation of the second.
    const std::string vd = used->toVectorDrawable(nullptr, false, 3);
    EXPECT_NE(vd.find("  <group>\n  <path android:pathData=\"M0 0h1v1z\""), std::string::npos) << vd;
    EXPECT_NE(vd.find("  <group android:translateX=\"2\">\n  <path android:pathData=\"M0 0h3v3z\""), std::string::npos)
        << vd;
}

} // namespace
