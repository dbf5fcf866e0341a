/*
 * Checks how icon SVG text is reduced to glyph sources, in which filled paths are the only shapes
 * left. Glyph passes a fragment through VxGlyphSvgText, and SummariseText parses the result into a
 * flat Summary that the tests compare with what should remain. Later tests go through
 * CreateFontIcons on a job, which writes the glyph files, records their paths in the job and has
 * to leave the job's colour settings as they were.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VectorTestLibrary.h"
#include "support/TempDir.h"
#include "vectorout/GlyphSvgSources.h"

namespace {

using vectortest::Entries;
using vectortest::Library;

struct Summary {
    std::vector<std::string> elements;  // element names below the root, document order
    std::vector<std::string> pathData;  // "d" of every path
    std::set<std::string> fills;        // every "fill" value of a path
    bool strokeAttributes = false;      // any attribute or style naming a stroke
    bool clipping = false;              // any clipPath, mask, clip-path or mask attribute
};

// The loop takes the siblings and the recursion their children, so an element is listed before its
// content: a path inside a group gives "g", "path". A null node, as for an element without
// children, ends at once.
void Summarise(const wxXmlNode* node, Summary& s)
{
    for (; node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const std::string name = node->GetName().utf8_string();
        s.elements.push_back(name);
        if (name == "path")
            s.pathData.push_back(node->GetAttribute("d").utf8_string());
        if (name == "clipPath" || name == "mask")
            s.clipping = true;
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            const std::string key = a->GetName().utf8_string();
            // The name test finds stroke and everything that starts with it, such as stroke-width.
            // The value test finds strokes given inside a style attribute.
            if (key.rfind("stroke", 0) == 0 || a->GetValue().Contains("stroke"))
                s.strokeAttributes = true;
            if (key == "clip-path" || key == "mask")
                s.clipping = true;
            // A path without a fill attribute adds nothing here, so the set shows only fills that
            // are written out.
            if (key == "fill" && name == "path")
                s.fills.insert(a->GetValue().utf8_string());
        }
        Summarise(node->GetChildren(), s);
    }
}

// The walk starts below the root, so the svg element itself is not listed. EXPECT_NE does not end
// the function, hence the second test for null, which returns an empty summary for text that does
// not parse.
Summary SummariseText(const std::string& text)
{
    Summary s;
    auto document = vectortest::Parse(text);
    EXPECT_NE(document, nullptr) << text;
    if (document)
        Summarise(document->GetRoot()->GetChildren(), s);
    return s;
}

// Wraps the fragment in a complete document with a 24 by 24 view box, so the table rows hold only
// the shapes they are about.
std::string Glyph(const std::string& content)
{
    const std::string composed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">" +
                                 content + "</svg>\n";
    return VxGlyphSvgText(wxString::FromUTF8(composed)).utf8_string();
}

TEST(GlyphSvgSources, OnlyFilledPathsOfVisibleGeometryRemain)
{
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> elements;
    };
    // An empty list means that the shape vanishes altogether, and a hidden group goes together
    // with its g element. A shape without any fill attribute counts as unfilled, although plain
    // SVG would paint it black. A stroke becomes a filled outline of its own, so the circle with
    // fill and stroke gives two paths. Clip paths are dropped while the groups around the shape
    // stay, which leaves "g", "g", "path".
    const Case cases[] = {
        {"transparent placeholder", "<path d=\"M0 0h24v24H0z\" fill=\"none\"/>", {}},
        {"placeholder with stroke none", "<path d=\"M0 0h24v24H0z\" fill=\"none\" stroke=\"none\"/>", {}},
        {"missing fill and no stroke", "<rect width=\"24\" height=\"24\"/>", {}},
        {"transparent fill", "<rect width=\"24\" height=\"24\" fill=\"#000\" fill-opacity=\"0\"/>", {}},
        {"zero stroke width", "<path d=\"M2 2L9 9\" fill=\"none\" stroke=\"#000\" stroke-width=\"0\"/>", {}},
        {"opacity 0", "<rect width=\"4\" height=\"4\" fill=\"#000\" opacity=\"0\"/>", {}},
        {"hidden group", "<g display=\"none\"><rect width=\"4\" height=\"4\" fill=\"#000\"/></g>", {}},
        {"line without stroke", "<line x1=\"0\" y1=\"0\" x2=\"9\" y2=\"9\" fill=\"#000\"/>", {}},
        {"filled rectangle", "<rect x=\"2\" y=\"2\" width=\"8\" height=\"8\" fill=\"#000000\"/>", {"path"}},
        {"filled and stroked circle",
         "<circle cx=\"12\" cy=\"12\" r=\"5\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"2\"/>",
         {"path", "path"}},
        {"stroked line", "<line x1=\"2\" y1=\"2\" x2=\"20\" y2=\"20\" stroke=\"#000000\" stroke-width=\"2\"/>",
         {"path"}},
        {"stroke given in style",
         "<polyline points=\"2,2 20,2 20,20\" style=\"fill:none; stroke:#000000; stroke-width:2\"/>",
         {"path"}},
        {"stroke inherited from a group",
         "<g stroke=\"#000000\" stroke-width=\"2\" fill=\"none\"><path d=\"M2 2L20 20\"/></g>",
         {"g", "path"}},
        {"clipped group",
         "<g id=\"main\"><clipPath id=\"c\"><rect width=\"12\" height=\"24\"/></clipPath>"
         "<g clip-path=\"url(#c)\"><ellipse cx=\"12\" cy=\"12\" rx=\"9\" ry=\"5\" fill=\"#000000\"/></g></g>",
         {"g", "g", "path"}},
        {"gradients are kept", "<defs><linearGradient id=\"l\"/></defs><polygon points=\"0,0 9,0 9,9\" fill=\"#000000\"/>",
         {"defs", "linearGradient", "path"}},
    };
    for (const Case& c : cases) {
        const std::string text = Glyph(c.content);
        const Summary s = SummariseText(text);
        EXPECT_EQ(s.elements, c.elements) << c.what << "\n" << text;
        EXPECT_FALSE(s.strokeAttributes) << c.what << "\n" << text;
        EXPECT_FALSE(s.clipping) << c.what << "\n" << text;
        // An empty path would still pass the comparison of element names, so the data is checked
        // separately.
        for (const std::string& d : s.pathData)
            EXPECT_FALSE(d.empty()) << c.what;
        EXPECT_EQ(s.fills.count("none"), 0u) << c.what << "\n" << text;
    }
}

TEST(GlyphSvgSources, ShapeTransformsAreAppliedToTheCoordinates)
{
    const std::string text =
        Glyph("<rect x=\"0\" y=\"0\" width=\"2\" height=\"2\" fill=\"#000000\" transform=\"translate(10 20)\"/>");
    const Summary s = SummariseText(text);
    ASSERT_EQ(s.pathData.size(), 1u) << text;
    // The square from 0 to 2 moved by 10 and 20 has its corner at 10, 20, so both numbers must
    // occur in the path data. The transform must be gone as well, or the shift would apply twice.
    EXPECT_NE(s.pathData[0].find("10"), std::string::npos) << s.pathData[0];
    EXPECT_NE(s.pathData[0].find("20"), std::string::npos) << s.pathData[0];
    EXPECT_EQ(text.find("transform"), std::string::npos) << text;
}

TEST(GlyphSvgSources, UnreadableTextGivesNothing)
{
    EXPECT_TRUE(VxGlyphSvgText("<svg><unclosed></svg>").empty());
    EXPECT_TRUE(VxGlyphSvgText("").empty());
}

TEST(GlyphSvgSources, GlyphIsBlackMonochromeAndTheJobKeepsItsColours)
{
    Library lib;
    // The icon has a transparent placeholder, a green ring that is only a stroke, and a red square
    // that is only a fill. The placeholder goes and the other two become one path each, which
    // makes two.
    lib.WriteIcon("large/ring.vxvi",
                  "<path d=\"M0 0h320v320H0z\" fill=\"none\"/>"
                  "<circle cx=\"160\" cy=\"160\" r=\"100\" fill=\"none\" stroke=\"#00FF00\" stroke-width=\"20\"/>"
                  "<rect x=\"120\" y=\"120\" width=\"80\" height=\"80\" fill=\"#FF0000\"/>");
    TempDir out;
    auto job = lib.Job("ring", 0, false);
    job->iconFile = lib.Icon("large/ring.vxvi");
    // These settings would colour a normal output. The glyph must come out black all the same, and
    // the job must equal its earlier copy afterwards, so later outputs keep their colours.
    job->customization.Colorize = true;
    job->customization.ColorizeColor = wxColour(255, 0, 0);
    job->customization.ColorizeMode = 1;
    job->customization.DarkMode = 1;
    const vxIconCustomization before = job->customization;

    ASSERT_TRUE(job->CreateFontIcons(wxString::FromUTF8(out.Path())));
    EXPECT_TRUE(job->customization == before);
    EXPECT_EQ(job->largeGlyphFile.utf8_string(), out.File("ring.svg"));
    const std::string text = TempDir::Read(out.File("ring.svg"));
    const Summary s = SummariseText(text);
    EXPECT_EQ(s.pathData.size(), 2u) << text; // ring outline and square; placeholder gone
    // A set with one member shows that the green of the ring and the red of the square have both
    // turned black.
    EXPECT_EQ(s.fills, std::set<std::string>{"#000000"}) << text;
    EXPECT_FALSE(s.strokeAttributes) << text;
    for (const char* shape : {"<rect", "<circle", "<ellipse", "<line", "<polyline", "<polygon"})
        EXPECT_EQ(text.find(shape), std::string::npos) << shape;
    EXPECT_EQ(vectortest::Run("xmllint --noout " + vectortest::Quoted(out.File("ring.svg"))), 0);
}

TEST(GlyphSvgSources, NoClippingEvenWhenMasksWouldBeUsed)
{
    Library lib;
    TempDir out;
    // Corner 4 brings in the overlay, the case in which an icon could be cut out with a mask. The
    // path data must not be empty, since a blank glyph would pass the clipping check too.
    auto job = lib.Job("locked", 4, false);
    ASSERT_TRUE(job->CreateFontIcons(wxString::FromUTF8(out.Path())));
    const Summary s = SummariseText(TempDir::Read(out.File("locked.svg")));
    EXPECT_FALSE(s.clipping);
    EXPECT_FALSE(s.pathData.empty());
}

TEST(GlyphSvgSources, VariantFoldersAndSeparators)
{
    Library lib;
    TempDir out;
    auto job = lib.Job("mine", 0, true);
    // The folder is given with a slash at its end. The recorded large path then has one slash and
    // the small one two, which names the same place to the file system but matters to code that
    // compares the strings.
    ASSERT_TRUE(job->CreateFontIcons(wxString::FromUTF8(out.Path()) + "/"));
    EXPECT_EQ(job->largeGlyphFile.utf8_string(), out.Path() + "/large/mine.svg");
    EXPECT_EQ(job->smallGlyphFile.utf8_string(), out.Path() + "//small/mine.svg");
    EXPECT_EQ(Entries(out.File("large")), std::vector<std::string>{"mine.svg"});
    EXPECT_EQ(Entries(out.File("small")), std::vector<std::string>{"mine.svg"});
}

TEST(GlyphSvgSources, FailedGlyphStepNeverNamesAnEarlierFile)
{
    Library lib;
    TempDir out;
    auto job = lib.Job("mine", 0, true);
    // Both fields start with paths such as an earlier SVG step leaves. A failed glyph step must
    // empty them, or the ordinary SVG files would pass for glyph sources.
    job->largeGlyphFile = wxString::FromUTF8(out.File("svg/large/mine.svg"));
    job->smallGlyphFile = wxString::FromUTF8(out.File("svg/small/mine.svg"));
    job->iconFile = lib.Icon("large/missing.vxvi");
    job->customization.ColorizeMode = 2;
    const vxIconCustomization before = job->customization;
    EXPECT_FALSE(job->CreateFontIcons(wxString::FromUTF8(out.File("font"))));
    EXPECT_TRUE(job->largeGlyphFile.empty());
    EXPECT_TRUE(job->smallGlyphFile.empty());
    // The settings have to be put back on the failing way out too, not only after success.
    EXPECT_TRUE(job->customization == before);
    // The large folder is made before the icon is composed, so it remains after the failure. The
    // small variant is never reached and leaves no folder.
    EXPECT_EQ(Entries(out.File("font")), std::vector<std::string>{"large/"});
}

} // namespace
