/*
 * Checks that gradient elements are read from a parsed SVG document into an array of records, and
 * that such records are written back as XML. Read does the first half for most tests: it parses a
 * body, passes it to LoadSvgGradients and returns the filled array. The writing tests hand that
 * array to AddSvgGradientsToXml and look at the markup below a defs node, so they depend on the
 * reading being right. The tests share only the constant text kLinear; each builds its own
 * document and array.
 */
#include <gtest/gtest.h>

#include "SvgTestDocuments.h"
#include "library/SvgGradients.h"

namespace {

// A null rectangle leaves the coordinates in the units of the document; a rectangle turns user
// space coordinates into fractions of its size. The suffix is appended to every id read.
ArrayOfGradients Read(const std::string& body, const wxString& suffix = wxString(),
                      wxRect* rectangle = nullptr)
{
    auto document = svgtest::Svg(body);
    // The ASSERT macros return without a value and so cannot be used in a function that returns an
    // array.
    EXPECT_TRUE(document);
    ArrayOfGradients gradients;
    LoadSvgGradients(document.get(), gradients, suffix, rectangle);
    // The document goes away here while callers go on reading the records, so a record must hold
    // its own values and not point into the nodes.
    return gradients;
}

// The stops cover three ways to give an offset: a number, a percentage and none at all. Only the
// second has an opacity.
const char* kLinear =
    "<linearGradient id=\"grad1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"5\" x2=\"100%\" y2=\"40\">"
    "<stop offset=\"0\" stop-color=\"#FF0000\"/>"
    "<stop offset=\"50%\" stop-color=\"#00FF00\" stop-opacity=\"0.5\"/>"
    "<stop stop-color=\"#0000FF\"/>"
    "</linearGradient>";

TEST(SvgGradientReading, ReadsLinearRecordWithStops)
{
    ArrayOfGradients gradients = Read(kLinear);
    ASSERT_EQ(gradients.GetCount(), 1u);
    const vxVectorGradient& g = gradients[0];
    // Kind 1 is a linear gradient; the radial one further down is read as kind 2.
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.id, "grad1");
    EXPECT_EQ(g.gradientUnits, "userSpaceOnUse");
    EXPECT_EQ(g.gradientTransform, "");
    EXPECT_DOUBLE_EQ(g.x1, 0);
    EXPECT_DOUBLE_EQ(g.y1, 5);
    // In user space "100%" is read as 100, while the same notation in a stop offset becomes a
    // fraction: "50%" is 0.5.
    EXPECT_DOUBLE_EQ(g.x2, 100);
    EXPECT_DOUBLE_EQ(g.y2, 40);
    ASSERT_EQ(g.stops.GetCount(), 3u);
    EXPECT_EQ(g.stops[0].colour, "#FF0000");
    EXPECT_DOUBLE_EQ(g.stops[0].offset, 0);
    // A stop without an opacity counts as fully opaque.
    EXPECT_DOUBLE_EQ(g.stops[0].opacity, 1);
    EXPECT_DOUBLE_EQ(g.stops[1].offset, 0.5);
    EXPECT_DOUBLE_EQ(g.stops[1].opacity, 0.5);
    // An offset below the one before it is raised to it.
    EXPECT_DOUBLE_EQ(g.stops[2].offset, 0.5);
}

// Groups and defs are searched at any depth tried here and element names match without regard to
// case, but a gradient inside a clipPath is not picked up. A gradient is kept only if it ends up
// with a stop that has a colour.
TEST(SvgGradientReading, FindsGradientsInGroupsAndDefsInAnyCase)
{
    struct Case {
        const char* body;
        size_t count;
    };
    const Case cases[] = {
        {"<g><g><linearGradient id=\"a\"><stop stop-color=\"#000000\"/></linearGradient></g></g>", 1},
        {"<defs><linearGradient id=\"a\"><stop stop-color=\"#000000\"/></linearGradient></defs>", 1},
        {"<G><LinearGradient id=\"a\"><stop stop-color=\"#000000\"/></LinearGradient></G>", 1},
        {"<clipPath><linearGradient id=\"a\"><stop stop-color=\"#000000\"/></linearGradient></clipPath>", 0},
        // No stop with a colour: only a reference to another gradient's stops.
        {"<linearGradient id=\"a\" href=\"#b\"/><radialGradient id=\"c\"><stop offset=\"1\"/></radialGradient>", 0},
        {"<path d=\"M0 0\"/>", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.body).GetCount(), c.count) << c.body;
}

TEST(SvgGradientReading, KeepsDocumentOrderAndAppends)
{
    // The radial gradient comes first and the linear one is nested in a group, so the expected
    // order is that of the document, not one sorted by kind or depth.
    auto document = svgtest::Svg(
        "<radialGradient id=\"r\" cx=\"10\" cy=\"20\" r=\"5\" fx=\"11\" fy=\"21\"><stop stop-color=\"#111111\"/></radialGradient>"
        "<g><linearGradient id=\"l\"><stop stop-color=\"#222222\"/></linearGradient></g>");
    ArrayOfGradients gradients;
    vxVectorGradient existing;
    existing.kind = 1;
    existing.id = "first";
    gradients.Add(existing);
    // Loading appends to what the array holds. The suffix goes to the new ids alone: "first" stays
    // as it is while "r" becomes "r_OV".
    LoadSvgGradients(document.get(), gradients, "_OV", nullptr);
    ASSERT_EQ(gradients.GetCount(), 3u);
    EXPECT_EQ(gradients[0].id, "first");
    EXPECT_EQ(gradients[1].id, "r_OV");
    EXPECT_EQ(gradients[1].kind, 2);
    EXPECT_DOUBLE_EQ(gradients[1].cx, 10);
    EXPECT_DOUBLE_EQ(gradients[1].r, 5);
    EXPECT_DOUBLE_EQ(gradients[1].fy, 21);
    EXPECT_EQ(gradients[2].id, "l_OV");
}

// The style attribute of a stop supplies colour and opacity just as the attributes do, with "50%"
// read as 0.5. The colour stays as written: "red" is not turned into a hex value.
TEST(SvgGradientReading, StopStyleGivesColourAndOpacity)
{
    ArrayOfGradients gradients = Read(
        "<linearGradient id=\"a\">"
        "<stop offset=\"0.25\" style=\"stop-color:#FF8000;stop-opacity:50%\"/>"
        "<stop offset=\"1\" style=\"stop-color:red;stop-opacity:1\"/>"
        "</linearGradient>");
    ASSERT_EQ(gradients.GetCount(), 1u);
    ASSERT_EQ(gradients[0].stops.GetCount(), 2u);
    EXPECT_EQ(gradients[0].stops[0].colour, "#FF8000");
    EXPECT_DOUBLE_EQ(gradients[0].stops[0].opacity, 0.5);
    EXPECT_DOUBLE_EQ(gradients[0].stops[0].offset, 0.25);
    EXPECT_EQ(gradients[0].stops[1].colour, "red");
}

TEST(SvgGradientReading, RectangleMakesCoordinatesFractions)
{
    // The position 7, 9 is there to show that it plays no part: only the size 48 x 24 divides the
    // coordinates.
    wxRect rectangle(7, 9, 48, 24);
    ArrayOfGradients gradients = Read(
        "<linearGradient id=\"a\" gradientUnits=\"userSpaceOnUse\" x1=\"24\" y1=\"12\" x2=\"48\" y2=\"6\">"
        "<stop stop-color=\"#000000\"/></linearGradient>"
        "<radialGradient id=\"b\" gradientUnits=\"userSpaceOnUse\" cx=\"12\" cy=\"12\" r=\"12\">"
        "<stop stop-color=\"#000000\"/></radialGradient>"
        "<linearGradient id=\"box\" x2=\"0.5\"><stop stop-color=\"#000000\"/></linearGradient>",
        "", &rectangle);
    ASSERT_EQ(gradients.GetCount(), 3u);
    // Box fractions are fractions already.
    EXPECT_DOUBLE_EQ(gradients[2].x2, 0.5);
    // Horizontal values are divided by the width and vertical ones by the height: x1 is 24 / 48 =
    // 0.5, y2 is 6 / 24 = 0.25. Subtracting the left edge first would give 17 / 48 for x1.
    EXPECT_DOUBLE_EQ(gradients[0].x1, 0.5);
    EXPECT_DOUBLE_EQ(gradients[0].y1, 0.5);
    EXPECT_DOUBLE_EQ(gradients[0].x2, 1);
    EXPECT_DOUBLE_EQ(gradients[0].y2, 0.25);
    EXPECT_DOUBLE_EQ(gradients[1].cx, 0.25);
    EXPECT_DOUBLE_EQ(gradients[1].cy, 0.5);
    // The radius is divided by the width, 12 / 48 = 0.25; the height would give 0.5.
    EXPECT_DOUBLE_EQ(gradients[1].r, 0.25);

    // A rectangle without a size cannot divide anything, so the coordinates stay in user units.
    wxRect empty(0, 0, 0, 0);
    ArrayOfGradients kept = Read(
        "<linearGradient id=\"a\" gradientUnits=\"userSpaceOnUse\" x1=\"24\"><stop stop-color=\"#000000\"/>"
        "</linearGradient>",
        "", &empty);
    ASSERT_EQ(kept.GetCount(), 1u);
    EXPECT_DOUBLE_EQ(kept[0].x1, 24);
}

TEST(SvgGradientRecords, CopiesOwnTheirStops)
{
    ArrayOfGradients gradients = Read(kLinear);
    ArrayOfGradients copy = gradients;
    // Copying an array must copy the stops of each record too. Shared stops would let this change
    // reach the original, and clearing the original would take the stops from the copy.
    copy[0].stops[0].colour = "#123456";
    EXPECT_EQ(gradients[0].stops[0].colour, "#FF0000");
    gradients.Clear();
    EXPECT_EQ(copy[0].stops.GetCount(), 3u);
}

TEST(SvgGradientWriting, WritesScaledElementsInOrder)
{
    ArrayOfGradients gradients = Read(
        std::string(kLinear)
        + "<radialGradient id=\"r\" gradientUnits=\"userSpaceOnUse\" gradientTransform=\"matrix(1 0 0 1 5 5)\" "
          "cx=\"100\" cy=\"50\" r=\"40\" fx=\"90\" fy=\"60\">"
          "<stop offset=\"1\" stop-color=\"#ABCDEF\" stop-opacity=\"0.3\"/></radialGradient>"
          "<radialGradient id=\"nofocus\" gradientUnits=\"userSpaceOnUse\" cx=\"10\" cy=\"10\" r=\"10\">"
          "<stop stop-color=\"#000000\"/></radialGradient>"
          "<linearGradient id=\"box\" x2=\"50%\" y2=\".5\"><stop stop-color=\"#000000\"/></linearGradient>"
          "<radialGradient id=\"boxr\" gradientUnits=\"objectBoundingBox\" r=\"0.4\"><stop stop-color=\"#000000\"/>"
          "</radialGradient>"
          "<linearGradient id=\"user\" gradientUnits=\"userSpaceOnUse\" x2=\"20\"><stop stop-color=\"#000000\"/>"
          "</linearGradient>");
    wxXmlNode defs(wxXML_ELEMENT_NODE, "defs");
    // The parent node owns and deletes its children, so the new node needs no delete. It stands
    // there first to show that gradients are added behind existing children.
    defs.AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "existing"));
    // The factor applies to user space coordinates: 5 becomes 0.5, 100 becomes 10 and the radius
    // 40 becomes 4.
    AddSvgGradientsToXml(&defs, gradients, 0.1);
    // Stop offsets are fractions and are not scaled. The third stop is written with the raised
    // offset 0.5, not the missing one of the source. An opacity of 1 is left out, and "nofocus"
    // gets no fx or fy because its source gave none in user space.
    EXPECT_EQ(svgtest::Markup(&defs),
              "<defs><existing/>"
              "<linearGradient id=\"grad1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0.5\" x2=\"10\" y2=\"4\">"
              "<stop offset=\"0\" stop-color=\"#FF0000\"/>"
              "<stop offset=\"0.5\" stop-color=\"#00FF00\" stop-opacity=\"0.5\"/>"
              "<stop offset=\"0.5\" stop-color=\"#0000FF\"/>"
              "</linearGradient>"
              "<radialGradient id=\"r\" gradientUnits=\"userSpaceOnUse\" gradientTransform=\"matrix(1 0 0 1 5 5)\" "
              "cx=\"10\" cy=\"5\" r=\"4\" fx=\"9\" fy=\"6\">"
              "<stop offset=\"1\" stop-color=\"#ABCDEF\" stop-opacity=\"0.3\"/>"
              "</radialGradient>"
              "<radialGradient id=\"nofocus\" gradientUnits=\"userSpaceOnUse\" cx=\"1\" cy=\"1\" r=\"1\">"
              "<stop offset=\"0\" stop-color=\"#000000\"/>"
              "</radialGradient>"
              // Box fractions are not scaled; what the source leaves out is
              // written as the default of box units.
              "<linearGradient id=\"box\" x1=\"0\" y1=\"0\" x2=\"0.5\" y2=\"0.5\">"
              "<stop offset=\"0\" stop-color=\"#000000\"/>"
              "</linearGradient>"
              "<radialGradient id=\"boxr\" gradientUnits=\"objectBoundingBox\" cx=\"0.5\" cy=\"0.5\" r=\"0.4\" "
              "fx=\"0.5\" fy=\"0.5\">"
              "<stop offset=\"0\" stop-color=\"#000000\"/>"
              "</radialGradient>"
              // In user space, what the source leaves out stays out.
              "<linearGradient id=\"user\" gradientUnits=\"userSpaceOnUse\" x2=\"2\">"
              "<stop offset=\"0\" stop-color=\"#000000\"/>"
              "</linearGradient>"
              "</defs>");
}

TEST(SvgGradientReading, ReferencesLendAttributesAndStops)
{
    ArrayOfGradients gradients = Read(
        "<defs><linearGradient id=\"base\" gradientUnits=\"userSpaceOnUse\" x1=\"1\" x2=\"30\" "
        "gradientTransform=\"rotate(90)\"><stop offset=\"0.2\" stop-color=\"#FF0000\"/></linearGradient>"
        "<radialGradient id=\"round\" r=\"0.3\"><stop stop-color=\"#00FF00\"/></radialGradient></defs>"
        "<linearGradient id=\"derived\" xlink:href=\"#base\" x2=\"40\"/>"
        "<linearGradient id=\"second\" href=\"#derived\"/>"
        "<linearGradient id=\"fromRadial\" xlink:href=\"#round\"/>"
        "<linearGradient id=\"loop\" xlink:href=\"#loop\"/>"
        "<linearGradient id=\"nowhere\" xlink:href=\"#missing\"/>");
    // The five are "base", "round", "derived", "second" and "fromRadial". "loop" refers to itself
    // and "nowhere" to an id that does not exist, so neither gets a stop and both are dropped; the
    // loop must also not keep the reader running.
    ASSERT_EQ(gradients.GetCount(), 5u);
    const vxVectorGradient& derived = gradients[2];
    EXPECT_EQ(derived.id, "derived");
    EXPECT_EQ(derived.gradientUnits, "userSpaceOnUse");
    EXPECT_EQ(derived.gradientTransform, "rotate(90)");
    EXPECT_DOUBLE_EQ(derived.x1, 1);
    EXPECT_DOUBLE_EQ(derived.x2, 40);
    // The bits tell which coordinates were given, whether by the gradient or by the one it refers
    // to: x1 comes from "base", x2 from "derived". y1 and y2 appear in neither, so their bits stay
    // clear.
    EXPECT_EQ(derived.given, unsigned(vxVectorGradient::kX1 | vxVectorGradient::kX2));
    ASSERT_EQ(derived.stops.GetCount(), 1u);
    EXPECT_EQ(derived.stops[0].colour, "#FF0000");
    // Along a chain of two references.
    EXPECT_EQ(gradients[3].id, "second");
    // The nearest value wins: 40 from "derived" hides the 30 of "base".
    EXPECT_DOUBLE_EQ(gradients[3].x2, 40);
    EXPECT_EQ(gradients[3].stops[0].colour, "#FF0000");
    // A radial gradient lends its stops but no coordinates to a linear one.
    EXPECT_EQ(gradients[4].id, "fromRadial");
    // 1 is the default end of a linear gradient in box units.
    EXPECT_DOUBLE_EQ(gradients[4].x2, 1);
    EXPECT_EQ(gradients[4].stops[0].colour, "#00FF00");
}

// The keyword is trimmed and put in lower case. "pad", the default in SVG, and unknown words are
// both stored as empty and written as no attribute.
TEST(SvgGradientSpread, IsKeptAsTheKeywordTheWritersName)
{
    struct Case {
        const char* attributes;
        const char* spread; // read and written; empty: none written
    } const cases[] = {
        {"", ""},
        {" spreadMethod=\"pad\"", ""},
        {" spreadMethod=\"reflect\"", "reflect"},
        {" spreadMethod=\"Repeat \"", "repeat"},
        {" spreadMethod=\"mirror\"", ""},
        {" xlink:href=\"#base\"", "reflect"},
        {" xlink:href=\"#base\" spreadMethod=\"repeat\"", "repeat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // "base" has no stops, so it yields no record itself, yet it still lends its spread method
        // to a gradient that refers to it. A method given by "g" itself goes first.
        ArrayOfGradients gradients =
            Read(std::string("<defs><linearGradient id=\"base\" spreadMethod=\"reflect\"/></defs>"
                             "<linearGradient id=\"g\"") +
                 c.attributes + "><stop stop-color=\"#FF0000\"/></linearGradient>");
        ASSERT_EQ(gradients.GetCount(), 1u);
        EXPECT_EQ(gradients[0].spreadMethod, c.spread);
        wxXmlNode defs(wxXML_ELEMENT_NODE, "defs");
        AddSvgGradientsToXml(&defs, gradients, 1);
        const wxString written = svgtest::Markup(&defs);
        // The attribute has to appear exactly when a keyword is expected, so an empty expectation
        // also rules out an empty attribute.
        EXPECT_EQ(written.Contains("spreadMethod"), *c.spread != '\0') << written;
        if (*c.spread) {
            EXPECT_TRUE(written.Contains(wxString("spreadMethod=\"") + c.spread + "\"")) << written;
        }
    }
}

TEST(SvgGradientWriting, EmptyArrayAddsNothing)
{
    ArrayOfGradients gradients;
    wxXmlNode defs(wxXML_ELEMENT_NODE, "defs");
    AddSvgGradientsToXml(&defs, gradients, 10);
    // Nothing is added, not even an empty child that would make defs look used.
    EXPECT_EQ(defs.GetChildren(), nullptr);
}

} // namespace
