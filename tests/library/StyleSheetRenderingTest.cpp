// Drawings whose paint comes from their style sheets, loaded and drawn as the
// program draws icon files, compared with librsvg's drawing of the same file.
#include <gtest/gtest.h>

#include <string>

#include "LibraryTestSupport.h"
#include "library/IconImageLoading.h"
#include "support/ReferenceRendering.h"

namespace {

constexpr int kSize = 100;

struct Drawing {
    const char* name;
    const char* body; // inside a 100 x 100 root
    // Qualified name of the root element. When it carries a prefix, the elements in body need the
    // same one, because only that prefix is bound to the SVG namespace.
    const char* root = "svg";
};

// GoogleTest finds this through argument-dependent lookup, so a failure shows the drawing's name
// instead of the raw bytes of the struct.
void PrintTo(const Drawing& d, std::ostream* os)
{
    *os << d.name;
}

std::string Document(const Drawing& d)
{
    const std::string root = d.root;
    // Without a colon find gives npos and substr would return the whole name, hence the separate
    // case for "svg". "svg:svg" gives the prefix "svg" and the declaration "xmlns:svg".
    const std::string prefix = root == "svg" ? "" : root.substr(0, root.find(':'));
    const std::string xmlns = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    return "<" + root + " " + xmlns + "=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
           "viewBox=\"0 0 100 100\">" + d.body + "</" + root + ">";
}

class StyleSheetDrawing : public ::testing::TestWithParam<Drawing> {};

TEST_P(StyleSheetDrawing, DrawsAsLibrsvgDoes)
{
    if (!reference::LibrsvgAvailable())
        GTEST_SKIP() << "rsvg-convert is not installed";
    LibraryFolder lib;
    const std::string text = Document(GetParam());
    const wxString path = wxString::FromUTF8(lib.Write("drawing.svg", text));
    // The root measures 100 units and kSize is 100, so one user unit covers one pixel in both
    // pictures.
    const wxImage ours = LoadSvgAsImage(path, kSize, kSize, 1.0, false, false, *wxBLACK, nullptr);
    ASSERT_TRUE(ours.IsOk());
    TempDir scratch;
    const wxImage theirs = reference::DrawWithLibrsvg(text, kSize, scratch);
    ASSERT_TRUE(theirs.IsOk());
    // Two renderers smooth edges differently, so the pictures may differ by up to half a percent.
    EXPECT_LE(reference::DifferingShareOnWhite(ours, theirs), 0.005);
}

// In the first drawing the id rule beats the class rule, which beats the type rule: the fills come
// out green, red and blue. All three keep the black stroke, since only the type rule sets one.
const Drawing kDrawings[] = {
    {"id, class and type selectors by specificity",
     "<style>#a{fill:#008000} .c{fill:#FF0000} rect{fill:#0000FF;stroke:#000000;stroke-width:4}</style>"
     "<rect id=\"a\" class=\"c\" x=\"5\" y=\"5\" width=\"40\" height=\"40\"/>"
     "<rect class=\"c\" x=\"55\" y=\"5\" width=\"40\" height=\"40\"/>"
     "<rect x=\"5\" y=\"55\" width=\"40\" height=\"40\"/>"},
    {"universal and attribute selectors",
     "<style>*{stroke:#800080;stroke-width:3} [fill]{fill:#FFA500} [fill=none]{stroke:#008000}</style>"
     "<rect x=\"5\" y=\"5\" width=\"40\" height=\"40\" fill=\"#000000\"/>"
     "<rect x=\"55\" y=\"5\" width=\"40\" height=\"40\" fill=\"none\"/><circle cx=\"50\" cy=\"70\" r=\"20\"/>"},
    {"child and descendant selectors",
     "<style>g > rect{fill:#008000} svg circle{fill:#0000FF}</style><g><rect width=\"50\" height=\"50\"/>"
     "<g><rect x=\"50\" width=\"50\" height=\"50\"/><circle cx=\"50\" cy=\"75\" r=\"20\"/></g></g>"},
    {"important declarations and the style attribute",
     "<style>#a{fill:#008000 !important} rect{fill:#FF0000}</style>"
     "<rect id=\"a\" width=\"50\" height=\"100\" style=\"fill:#0000FF\"/>"
     "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#000000\" style=\"fill:#FFFF00\"/>"},
    {"presentation attributes stay below style rules",
     "<style>rect{fill:#008000}</style><rect width=\"100\" height=\"100\" fill=\"#FF0000\"/>"},
    {"root with a namespace prefix",
     "<svg:rect x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"#008000\"/>", "svg:svg"},
};

INSTANTIATE_TEST_SUITE_P(Table, StyleSheetDrawing, ::testing::ValuesIn(kDrawings));

} // namespace
