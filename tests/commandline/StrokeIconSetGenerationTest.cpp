// A user's own icons drawn with strokes, in the manner of the open stroke icon
// sets, generated from the command line: the PNG files look as librsvg draws
// the same SVG files, and the icon font made of them has a glyph of the
// drawing's shape for every icon.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "support/CollectionDocumentText.h"
#include "support/ProgramRun.h"
#include "fixtures/StrokeIconSet.h"
#include "support/ReferenceRendering.h"
#include "support/TempDir.h"

namespace {

// An icon passes when at most this share of its pixels differ by more than
// 32 in a channel (composited on white).
constexpr double kMostDiffering = 0.005;

class StrokeIconSetGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        if (m_program.empty())
            GTEST_SKIP() << "the program is not built";
        if (!reference::LibrsvgAvailable())
            GTEST_SKIP() << "rsvg-convert is not installed";
        m_environment = PrivateUserEnvironment(m_root.Path());
        m_root.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + m_root.File("library") + "\n");

        std::string items;
        for (const fixtures::StrokeIcon& icon : m_icons) {
            m_root.Write("library/Strokes/Line/large/" + icon.name + ".svg", icon.svg);
            items += CollectionItemText(icon.name, icon.name + ".svg", "Strokes", "Line");
        }
        m_root.Write("library/Strokes/Overlays/large/.keep", "");
        m_collection = m_root.Write("strokes.vxicp", CollectionDocumentText("strokes", items));
    }

    void Generate(const std::vector<std::string>& formats, const std::string& out)
    {
        std::vector<std::string> arguments{"-g", m_collection, "-d", out};
        arguments.insert(arguments.end(), formats.begin(), formats.end());
        arguments.push_back("-hp");
        const ProgramRunResult run = RunProgram(m_program, arguments, m_environment, 300000);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    }

    TempDir m_root;
    std::string m_program;
    std::string m_collection;
    std::map<std::string, std::string> m_environment;
    const std::vector<fixtures::StrokeIcon> m_icons = fixtures::StrokeIconSet();
};

TEST_F(StrokeIconSetGeneration, PngFilesLookAsLibrsvgDrawsTheIcons)
{
    const std::string out = m_root.File("out");
    Generate({"-png", "-s48p", "-s256p"}, out);
    int passing[2] = {0, 0};
    const int sizes[2] = {48, 256};
    for (const fixtures::StrokeIcon& icon : m_icons) {
        for (int s = 0; s < 2; ++s) {
            const int size = sizes[s];
            SCOPED_TRACE(icon.name + " at " + std::to_string(size) + " px");
            wxImage ours;
            ASSERT_TRUE(ours.LoadFile(wxString::FromUTF8(out + "/" + icon.name + "@" + std::to_string(size) + "px.png"),
                                      wxBITMAP_TYPE_PNG));
            const wxImage theirs = reference::DrawWithLibrsvg(icon.svg, size, m_root);
            ASSERT_TRUE(theirs.IsOk());
            const double share = reference::DifferingShareOnWhite(ours, theirs);
            EXPECT_LE(share, kMostDiffering);
            if (share <= kMostDiffering)
                ++passing[s];
        }
    }
    std::printf("[ stroke set ] %d of %zu icons match librsvg at 48 px, %d at 256 px\n", passing[0], m_icons.size(),
                passing[1]);
}

// The glyph's outline as the font holds it (exported by FontForge in font
// units, y downward from the ascent), drawn by librsvg like the source.
std::string GlyphDrawing(const std::string& exported, double width, double height)
{
    wxXmlDocument document;
    wxStringInputStream input(wxString::FromUTF8(exported.c_str()));
    if (!document.Load(input) || !document.GetRoot())
        return std::string();
    std::string data;
    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetName() == "path")
            data += node->GetAttribute("d").utf8_string() + " ";
    if (data.find_first_not_of(' ') == std::string::npos)
        return std::string();
    char box[64];
    std::snprintf(box, sizeof box, "0 0 %g %g", width, height);
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + box + "\"><path d=\"" + data +
           "\" fill=\"#000000\"/></svg>";
}

// The width and height of a drawing's view box.
void ViewBoxSize(const std::string& svg, double& width, double& height)
{
    const size_t at = svg.find("viewBox=\"");
    double x = 0, y = 0;
    width = height = 0;
    if (at != std::string::npos)
        std::sscanf(svg.c_str() + at + 9, "%lf %lf %lf %lf", &x, &y, &width, &height);
}

TEST_F(StrokeIconSetGeneration, IconFontHasTheShapeOfEveryIcon)
{
    if (reference::RunQuietly({"/usr/bin/python3", "-c", "import fontforge"}) != 0)
        GTEST_SKIP() << "FontForge is not installed";
    const std::string out = m_root.File("font");
    Generate({"-font", "-fn", "Icons", "-fi", "xE000"}, out);

    // Every glyph in font units, one SVG file per position, and the em size.
    const std::string glyphs = m_root.File("glyphs");
    const std::string script = m_root.Write(
        "export.py", "import sys, fontforge\n"
                     "f = fontforge.open(sys.argv[1])\n"
                     "open(sys.argv[2] + '/em', 'w').write(str(f.em))\n"
                     "for i in range(int(sys.argv[3])):\n"
                     "    if 0xE000 + i in f:\n"
                     "        f[0xE000 + i].export(sys.argv[2] + '/%d.svg' % i)\n");
    m_root.Write("glyphs/.keep", "");
    ASSERT_EQ(reference::RunQuietly({"/usr/bin/python3", script, out + "/Icons.ttf", glyphs,
                                     std::to_string(m_icons.size())}),
              0);
    const double em = std::atof(TempDir::Read(glyphs + "/em").c_str());
    ASSERT_GT(em, 0);
    double firstWidth = 0, firstHeight = 0;
    ViewBoxSize(m_icons.front().svg, firstWidth, firstHeight);
    const double unitsPerDrawingUnit = em / firstWidth; // the em is the first icon's width

    // A glyph is opaque, and its outline is made and kept to one font unit:
    // the geometric road outlines and fits to a tolerance of one unit and the
    // font rounds to whole units. An edge may thus lie up to one unit off,
    // which at 64 pixels is a quarter pixel of coverage (for an em of 240).
    constexpr int kSize = 64;
    const int kCoverageTolerance = int(255.0 * kSize / em + 0.5);
    int passing = 0;
    int compared = 0;
    for (size_t i = 0; i < m_icons.size(); ++i) {
        const fixtures::StrokeIcon& icon = m_icons[i];
        SCOPED_TRACE(icon.name);
        double width = 0, height = 0;
        ViewBoxSize(icon.svg, width, height);
        const std::string glyph =
            GlyphDrawing(TempDir::Read(glyphs + "/" + std::to_string(i) + ".svg"), width * unitsPerDrawingUnit,
                         height * unitsPerDrawingUnit);
        ASSERT_FALSE(glyph.empty()) << "empty glyph";
        // The geometric road leaves dash patterns out: such a glyph is drawn solid.
        if (icon.dashed)
            continue;
        ++compared;
        const wxImage drawn = reference::DrawWithLibrsvg(glyph, kSize, m_root);
        const wxImage source = reference::DrawWithLibrsvg(icon.svg, kSize, m_root);
        ASSERT_TRUE(drawn.IsOk());
        ASSERT_TRUE(source.IsOk());
        const double share = reference::DifferingAlphaShare(drawn, source, kCoverageTolerance);
        EXPECT_LE(share, kMostDiffering);
        if (share <= kMostDiffering)
            ++passing;
        std::printf("[ glyph ] %-10s %.4f of the pixels differ by more than 32, %.4f by more than %d\n",
                    icon.name.c_str(), reference::DifferingAlphaShare(drawn, source, 32), share, kCoverageTolerance);
    }
    std::printf("[ stroke set ] %d of %d glyphs match the icons' shapes\n", passing, compared);
}

} // namespace
