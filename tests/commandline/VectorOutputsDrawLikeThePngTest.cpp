// A user's drawing as Inkscape leaves it (no view box, a hidden layer) with
// a dashed stroke, a reflected gradient and a group made invisible but for
// one part, written by the command line as SVG, PDF and PNG: the SVG drawn by
// librsvg and the PDF drawn by pdftoppm look like the program's own PNG.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include <wx/image.h>
#include <wx/log.h>

#include "support/CollectionDocumentText.h"
#include "support/ProgramRun.h"
#include "support/ReferenceRendering.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 48;

// Each part that the SVG output once dropped or changed alone changes at
// least a twelfth of the picture: the dash gaps, the invisible band, the
// reflected gradient's second half, the hidden layer, and the whole 48 pixel
// drawing given a 32 pixel box.
const char* const kDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" width="48" height="48">
  <defs>
    <linearGradient id="wave" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="12" y2="0" spreadMethod="reflect">
      <stop offset="0" stop-color="#FF0000"/>
      <stop offset="1" stop-color="#0000FF"/>
    </linearGradient>
  </defs>
  <g inkscape:groupmode="layer" inkscape:label="draft" style="display:none">
    <rect width="48" height="48" fill="#00C000"/>
  </g>
  <g inkscape:groupmode="layer" inkscape:label="icon">
    <rect width="36" height="20" fill="url(#wave)"/>
    <path d="M0 32H48" fill="none" stroke="#000000" stroke-width="8" stroke-dasharray="8 8"/>
    <g visibility="hidden">
      <rect y="40" width="48" height="8" fill="#00C000"/>
      <rect x="36" width="12" height="20" fill="#FF8000" visibility="visible"/>
    </g>
    <rect x="40" y="40" width="8" height="8" fill="#8000FF"/>
  </g>
</svg>
)svg";

// Renderers differ on edges and gradient steps; far below any of the parts.
constexpr double kLikeShare = 0.03;

bool Installed(const char* program)
{
    return reference::RunQuietly({program, "-v"}) >= 0;
}

wxImage LoadPng(const std::string& path)
{
    wxLogNull quiet;
    wxImage image;
    if (!fs::is_regular_file(path) || !image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        return wxImage();
    return image;
}

// The PDF's first page drawn by pdftoppm, its longer side size pixels.
wxImage DrawPdf(const std::string& pdf, int size, const TempDir& scratch)
{
    const std::string prefix = scratch.File("pdftoppm-out");
    if (reference::RunQuietly({"pdftoppm", "-png", "-singlefile", "-scale-to", std::to_string(size), pdf,
                               prefix}) != 0)
        return wxImage();
    return LoadPng(prefix + ".png");
}

TEST(VectorOutputsDrawLikeThePng, HiddenLayerDashesReflectedGradientAndNoViewBox)
{
    const std::string program = EmblemistProgramPath();
    if (program.empty())
        GTEST_SKIP() << "the program is not built";
    if (!reference::LibrsvgAvailable() || !Installed("pdftoppm") || ::access("/usr/bin/inkscape", X_OK) != 0)
        GTEST_SKIP() << "rsvg-convert, pdftoppm or Inkscape is not installed";

    TempDir root;
    std::map<std::string, std::string> environment = PrivateUserEnvironment(root.Path());
    root.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + root.File("library") +
                                           "\nCustomIconsRootPathname=" + root.File("custom") + "\n");
    // A user's drawings belong to a set of a family of the library.
    fs::create_directories(root.File("library/F/S/large"));
    fs::create_directories(root.File("library/F/Overlays/large"));
    root.Write("custom/F/S/large/drawn.svg", kDrawing);
    const std::string collection =
        root.Write("c.vxicp", CollectionDocumentText("c", CollectionItemText("Drawn", "drawn.svg", "F", "S")));
    const std::string out = root.File("out");
    const ProgramRunResult run = RunProgram(
        program, {"-g", collection, "-d", out, "-svg", "-pdf", "-png", "-s" + std::to_string(kSize) + "p", "-hp"},
        environment);
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;

    const wxImage png = LoadPng(out + "/png/Drawn@" + std::to_string(kSize) + "px.png");
    ASSERT_TRUE(png.IsOk()) << "no PNG";
    ASSERT_EQ(png.GetWidth(), kSize);
    const wxImage svg = reference::DrawWithLibrsvg(TempDir::Read(out + "/svg/Drawn.svg"), kSize, root);
    ASSERT_TRUE(svg.IsOk()) << "the SVG output cannot be drawn";
    const wxImage pdf = DrawPdf(out + "/pdf/Drawn.pdf", kSize, root);
    ASSERT_TRUE(pdf.IsOk()) << "the PDF output cannot be drawn";

    EXPECT_LT(reference::DifferingShareOnWhite(svg, png), kLikeShare) << TempDir::Read(out + "/svg/Drawn.svg");
    EXPECT_LT(reference::DifferingShareOnWhite(pdf, png), kLikeShare);
}

} // namespace
