/*
 * Tests how SVG drawings and packed .vxvi files are read from real files in a temporary folder,
 * and how a packed drawing is extracted to an SVG file. The loading tests write a file, load, read
 * or measure it, and compare the resulting tree, size or reason text. Small generators build
 * drawings just inside and just beyond the limits on depth, points and bytes, so that both sides
 * of a limit are held. A table checks the paint pass on its own, on documents built in memory. The
 * record of the last failure outlives a call, so tests that look at it clear it first.
 */
#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "SvgTestDocuments.h"
#include "fixtures/LibraryFixtures.h"
#include "app/XmlLoading.h"
#include "library/IconImageLoading.h"
#include "library/SvgLoadFailure.h"
#include "library/SvgLoading.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program. RunProgram hands it on so that the child runs with
// the environment of the test.
extern char** environ;

namespace {

// Covers three sources of paint: a class rule, a fill inherited from a group, and a stroke with no
// fill at all. Its lengths are ten times those expected from extraction: 320 becomes 32, "M10 20
// L30,40 Z" becomes "M1,2L3,4Z" and the stroke width 20 becomes 2.
const char* kDrawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
    "<style>.st0{fill:#FF0000;}</style>"
    "<path class=\"st0\" d=\"M10 20 L30,40 Z\"/>"
    "<g fill=\"#00FF00\"><rect x=\"100\" y=\"100\" width=\"50\" height=\"50\"/></g>"
    "<circle cx=\"200\" cy=\"200\" r=\"20\" stroke=\"#0000FF\" stroke-width=\"20\"/>"
    "</svg>";

// Exit status of a program run from an argument vector; -1 when it cannot run.
int RunProgram(std::vector<std::string> arguments)
{
    // The pointers lead into the strings of the by-value parameter, which are writable and live
    // until the function returns. The strings must not be changed or moved once their pointers are
    // taken.
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Looks the program up on the PATH and returns an error number rather than setting errno. A
    // program that cannot be started may also show up later, as a child that exits with 127.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // Waiting also reaps the child. One ended by a signal has no exit status and counts as -1, so
    // a crash cannot pass for a status of 0.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(SvgLoading, VxviLoadsLikeItsSvgText)
{
    TempDir dir;
    const std::string svg = dir.Write("icon.svg", kDrawing);
    const std::string vxvi = dir.Write("icon.vxvi", fixtures::MakeVxvi(kDrawing));
    // The same packed bytes under a name in capitals: the result must not depend on the case of
    // the extension.
    const std::string capitals = dir.Write("ICON.VXVI", fixtures::MakeVxvi(kDrawing));
    wxXmlDocument fromSvg, fromVxvi, fromCapitals;
    ASSERT_TRUE(VxLoadSvgSource(svg, &fromSvg));
    ASSERT_TRUE(VxLoadSvgSource(vxvi, &fromVxvi));
    ASSERT_TRUE(VxLoadSvgSource(capitals, &fromCapitals));
    // The plain SVG gives the text that both packed files must match. That text is then compared
    // with a literal, so a fault of unpacking and a fault of the paint pass fail on different
    // lines.
    const std::string expected = svgtest::Markup(fromSvg.GetRoot());
    EXPECT_EQ(svgtest::Markup(fromVxvi.GetRoot()), expected);
    EXPECT_EQ(svgtest::Markup(fromCapitals.GetRoot()), expected);
    // Style sheet applied, inherited paint made explicit, root untouched.
    EXPECT_EQ(expected,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
              "<style>.st0{fill:#FF0000;}</style>"
              "<path d=\"M10 20 L30,40 Z\" fill=\"#FF0000\"/>"
              "<g fill=\"#00FF00\"><rect x=\"100\" y=\"100\" width=\"50\" height=\"50\" fill=\"#00FF00\"/></g>"
              "<circle cx=\"200\" cy=\"200\" r=\"20\" stroke=\"#0000FF\" stroke-width=\"20\"/>"
              "</svg>");
}

// The drawing has depth + 2 levels: the root, the groups and one path. The path has no paint of
// its own, so its fill has to come down through the groups. Each element has a single child, which
// lets a test walk to the path by first children.
std::string NestedGroups(int depth)
{
    std::string text = "<svg>";
    for (int i = 0; i < depth; ++i)
        text += "<g style=\"fill:#FF0000\">";
    text += "<path d=\"M0 0L1 1\"/>";
    for (int i = 0; i < depth; ++i)
        text += "</g>";
    return text + "</svg>";
}

// "M0 0" is the first point and the loop adds the others, so 3 gives "M0 0 L1 1 L2 1". The
// remainder by 100 keeps each added point within six characters, as in " L99 1", so the reserved
// length suffices without growing.
std::string PathOfPoints(int points)
{
    std::string d = "M0 0";
    d.reserve(static_cast<size_t>(points) * 6);
    for (int i = 1; i < points; ++i)
        d += " L" + std::to_string(i % 100) + " 1";
    return "<svg><path d=\"" + d + "\"/></svg>";
}

// Each file is refused at a particular stage, and the reason has to name that stage rather than a
// general failure.
TEST(SvgLoading, FailuresGiveFalseAndSayWhy)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The packed cases fail in turn on the opening bytes, the packed block, the XML and the
    // limits. 33 << 20 puts 34,603,008 spaces inside the root, a length that must be refused once
    // unpacked. NestedGroups(1000) has 1,002 levels, two more than the deepest drawing accepted
    // below, and PathOfPoints(1000001) has one point too many. The upper-case and the prefixed
    // root are well-formed XML, yet neither counts as an SVG root.
    const Case cases[] = {
        {"magic.vxvi", "VXVX" + fixtures::PackBlock(kDrawing), "not a vector icon file"},
        {"empty.vxvi", fixtures::MakeVxvi(""), "damaged"},
        {"short.vxvi", "VXV", "not a vector icon file"},
        {"truncated.vxvi", fixtures::MakeVxvi(kDrawing).substr(0, 20), "damaged"},
        {"notxml.vxvi", fixtures::MakeVxvi("<svg><path></svg>"), "not an SVG drawing"},
        {"inflates-too-far.vxvi", fixtures::MakeVxvi("<svg>" + std::string(33 << 20, ' ') + "</svg>"),
         "too large"},
        {"deep.vxvi", fixtures::MakeVxvi(NestedGroups(10000)), "too deeply nested"},
        {"upper.svg", "<SVG><path d=\"M0 0\"/></SVG>", "not an SVG drawing"},
        {"prefixed.svg", "<svg:svg xmlns:svg=\"http://www.example.org/other\"/>", "not an SVG drawing"},
        {"notxml.svg", "not xml at all", "not an SVG drawing"},
        {"deep.svg", NestedGroups(1000), "too deeply nested"},
        {"points.svg", PathOfPoints(1000001), "too many path points"},
    };
    for (const Case& c : cases) {
        // The name is part of the case, since its extension has to suit the form of the bytes.
        const std::string path = dir.Write(c.name, c.bytes);
        wxXmlDocument document;
        // A new reason for each case, so that text left by the case before cannot satisfy the
        // comparison.
        wxString reason;
        EXPECT_FALSE(VxLoadSvgSource(path, &document, reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
    wxXmlDocument document;
    wxString reason;
    // No file of this name was written, so the failure comes from the lookup and not from any
    // content.
    EXPECT_FALSE(VxLoadSvgSource(dir.File("missing.svg"), &document, reason));
    EXPECT_EQ(reason, "not found");
}

// The accepting side of the limits: one level or one point more would be refused.
TEST(SvgLoading, ReadsTheDeepestAndLargestAllowedDrawings)
{
    TempDir dir;
    // The root and 998 groups: 1,000 levels with the path.
    const std::string deep = dir.Write("deep.svg", NestedGroups(998));
    // Exactly 1,000,000 points, and packed, so the limit is also met by text that had to be
    // unpacked first.
    const std::string points = dir.Write("points.vxvi", fixtures::MakeVxvi(PathOfPoints(1000000)));
    wxXmlDocument document;
    wxString reason;
    ASSERT_TRUE(VxLoadSvgSource(deep, &document, reason)) << reason;
    const wxXmlNode* node = document.GetRoot();
    int depth = 0;
    // Counts steps and not levels: 998 groups and the path make 999 steps below the root. A
    // drawing cut short on the way would give a smaller number.
    while (node->GetChildren()) {
        node = node->GetChildren();
        ++depth;
    }
    EXPECT_EQ(depth, 999);
    // The path was written without a fill, so this value shows that inheritance reaches the last
    // level allowed.
    EXPECT_EQ(node->GetAttribute("fill"), "#FF0000");
    EXPECT_TRUE(VxLoadSvgSource(points, &document, reason)) << reason;
}

// A file whose text beyond its opening is a hole of the file system.
std::string SparseDrawing(const TempDir& dir, const std::string& name, off_t size)
{
    // The root is left open on purpose. These files serve tests of length, and none of them holds
    // a complete drawing.
    const std::string path =
        dir.Write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">");
    // Extending a file with truncate fills it with zero bytes that need no writing, which keeps
    // even the gigabyte file quick to make. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_EQ(::truncate(path.c_str(), size), 0);
    return path;
}

TEST(SvgLoading, ATextBeyondTheLimitIsRefusedBeforeItIsRead)
{
    TempDir dir;
    // A text of exactly the limit is accepted and one byte more is refused, which pins the
    // comparison down to the byte.
    const std::string atLimit = SparseDrawing(dir, "at.svg", off_t(kVxMaxXmlBytes));
    const std::string beyond = SparseDrawing(dir, "beyond.svg", off_t(kVxMaxXmlBytes) + 1);
    // The cast comes before the shift, so 1,073,741,824 is computed in the type of file sizes.
    const std::string gigabyte = SparseDrawing(dir, "gigabyte.svg", off_t(1) << 30);
    std::string bytes;
    wxString reason;
    EXPECT_TRUE(VxReadSvgFileBytes(atLimit, bytes, reason)) << reason;
    // The zero bytes after the opening tag count as well: the reader returns the whole file and
    // does not stop at the first of them.
    EXPECT_EQ(bytes.size(), kVxMaxXmlBytes);
    // On entry the buffer still holds the text read at the limit, so the check for emptiness below
    // proves that a refused read clears it.
    for (const std::string& path : {beyond, gigabyte}) {
        // Without this the second file could pass on the reason recorded for the first.
        VxClearSvgLoadFailure();
        EXPECT_FALSE(VxReadSvgFileBytes(path, bytes, reason)) << path;
        EXPECT_EQ(reason, "too large");
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(VxLastSvgLoadFailure().file, wxString(path));
        EXPECT_EQ(VxLastSvgLoadFailure().reason, "too large");
    }
    EXPECT_FALSE(VxReadSvgFileBytes(dir.File("missing.svg"), bytes, reason));
    EXPECT_EQ(reason, "not found");
    // A folder exists but cannot be read as a file, and its reason must differ from that of a
    // missing name.
    EXPECT_FALSE(VxReadSvgFileBytes(dir.Path(), bytes, reason));
    EXPECT_EQ(reason, "cannot be read");
}

// Measuring a drawing (its native width) refuses what loading it refuses,
// before parsing it, and names the reason; what loading accepts it measures.
TEST(SvgLoading, MeasuringAppliesTheLimitsOfLoading)
{
    TempDir dir;
    std::string manyNumbers;
    // 2,100,000 numbers make 1,050,000 pairs, beyond the million allowed. The same text serves
    // twice: as the points of a polygon, where it is refused, and in a data attribute, where it
    // must not be counted.
    for (int i = 0; i < 2100000; ++i)
        manyNumbers += "1 ";
    // The files are written while this table is initialised, so the temporary folder has to be
    // created before it and outlive it.
    const struct {
        const char* what;
        std::string path;
        const char* reason; // nullptr when both accept the drawing
    } cases[] = {
        {"64 MB", SparseDrawing(dir, "big.svg", off_t(64) << 20), "too large"},
        {"a million and one points", dir.Write("dense.svg", PathOfPoints(1000001)), "too many path points"},
        {"a million and one points, packed",
         dir.Write("dense.vxvi", fixtures::MakeVxvi(PathOfPoints(1000001))), "too many path points"},
        {"a polygon of a million and one points",
         dir.Write("polygon.svg", "<svg width=\"32\" height=\"32\"><polygon points=\"" + manyNumbers +
                                      "\"/></svg>"),
         "too many path points"},
        {"a million points", dir.Write("limit.svg", PathOfPoints(1000000)), nullptr},
        {"numbers outside the geometry",
         dir.Write("text.svg", "<svg width=\"32\" height=\"32\"><g data-n=\"" + manyNumbers +
                                   "\"><path d=\"M0 0L9 9\"/></g></svg>"),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxXmlDocument document;
        wxString reason;
        // Both branches rely on this: a refusal must leave its own record, and an accepted drawing
        // must leave the reason empty.
        VxClearSvgLoadFailure();
        const int width = GetSvgSize(c.path);
        if (c.reason) {
            EXPECT_EQ(width, 0);
            // Looked at before the load below, so that the record is the one left by measuring.
            EXPECT_EQ(VxLastSvgLoadFailure().file, wxString(c.path));
            EXPECT_EQ(VxLastSvgLoadFailure().reason, c.reason);
            // The same file and the same reason text again, now from loading, which ties the two
            // paths together.
            EXPECT_FALSE(VxLoadSvgSource(c.path, &document, reason));
            EXPECT_EQ(reason, c.reason);
        } else {
            EXPECT_GT(width, 0);
            EXPECT_EQ(VxLastSvgLoadFailure().reason, "");
            EXPECT_TRUE(VxLoadSvgSource(c.path, &document, reason)) << reason;
        }
    }
}

TEST(SvgLoading, MissingFileLeavesDocumentUntouched)
{
    TempDir dir;
    // The document already holds a drawing, so a load that cleared or replaced it before finding
    // the file would show in the last comparison.
    auto document = svgtest::Svg("<path fill=\"#123456\"/>");
    EXPECT_FALSE(VxLoadSvgSource(dir.File("missing.svg"), document.get()));
    EXPECT_FALSE(VxLoadSvgSource(dir.File("missing.vxvi"), document.get()));
    EXPECT_EQ(svgtest::Body(*document), "<path fill=\"#123456\"/>");
}

// One row of the paint table. Both members point to string literals, so a row can be copied
// freely.
struct PaintCase {
    // Elements placed in a document by svgtest::Svg, before the paint pass.
    const char* body;
    // The exact text afterwards. The order of attributes counts: a fill that is added, or that
    // replaces an empty one, stands after those already there.
    const char* expected;
};

// The case as the test listing names it: the element without paint.
void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.body;
}

// Adds nothing of its own; it ties the type of the rows to the parameterised test.
class SvgDefaultPaint : public ::testing::TestWithParam<PaintCase> {};

// The pass changes the document in place, so the test builds one for each row, runs the pass once
// and compares the markup it leaves.
TEST_P(SvgDefaultPaint, ShapesWithoutPaintTurnBlack)
{
    auto document = svgtest::Svg(GetParam().body);
    ASSERT_TRUE(document);
    VxEnsureSvgDefaultColors(document.get());
    EXPECT_EQ(svgtest::Body(*document), GetParam().expected);
}

// The default black fill is added only where neither fill nor a visible stroke is in force: a red
// stroke alone adds nothing, stroke "none" does. Names match in any case, so "CIRCLE" is painted,
// while an empty g or use stays as it is. An alpha is multiplied into the opacity given: 0.5 with
// 50% gives 0.25, and #f008 has alpha 136/255, which with 50% gives 0.266667. An opacity on the
// group is not copied when the shape's own colour has alpha 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgDefaultPaint,
    ::testing::Values(
        PaintCase{"<path d=\"M0 0\"/>", "<path d=\"M0 0\" fill=\"#000000\"/>"},
        PaintCase{"<path stroke=\"#FF0000\"/>", "<path stroke=\"#FF0000\"/>"},
        PaintCase{"<path style=\"fill:none\"/>", "<path style=\"fill:none\"/>"},
        PaintCase{"<path stroke=\"none\"/>", "<path stroke=\"none\" fill=\"#000000\"/>"},
        PaintCase{"<circle style=\"stroke-width:2\"/>", "<circle style=\"stroke-width:2\" fill=\"#000000\"/>"},
        PaintCase{"<CIRCLE/><Text>t</Text><image/>",
                  "<CIRCLE fill=\"#000000\"/><Text fill=\"#000000\">t</Text><image fill=\"#000000\"/>"},
        // A shape draws with the paint it inherits, which is written on it.
        PaintCase{"<g fill=\"#FF0000\"><rect/></g>", "<g fill=\"#FF0000\"><rect fill=\"#FF0000\"/></g>"},
        PaintCase{"<g fill=\"#FF0000\"><g style=\"fill:#0000FF\"><rect/></g></g>",
                  "<g fill=\"#FF0000\"><g style=\"fill:#0000FF\"><rect fill=\"#0000FF\"/></g></g>"},
        PaintCase{"<g fill=\"#00FF00\"><path fill=\"inherit\"/><path fill=\"\"/></g>",
                  "<g fill=\"#00FF00\"><path fill=\"#00FF00\"/><path fill=\"#00FF00\"/></g>"},
        PaintCase{"<g fill=\"none\"><path/></g><g fill=\"url(#g)\"><path/></g>",
                  "<g fill=\"none\"><path fill=\"none\"/></g><g fill=\"url(#g)\"><path fill=\"url(#g)\"/></g>"},
        PaintCase{"<g fill=\"none\" stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" "
                  "stroke-linejoin=\"round\"><path d=\"M0 0\"/><circle r=\"1\" stroke-width=\"3\"/></g>",
                  "<g fill=\"none\" stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" "
                  "stroke-linejoin=\"round\"><path d=\"M0 0\" stroke-width=\"2\" stroke-linecap=\"round\" "
                  "stroke-linejoin=\"round\" fill=\"none\" stroke=\"#000000\"/><circle r=\"1\" stroke-width=\"3\" "
                  "stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\" stroke=\"#000000\"/></g>"},
        // The nearest declaration wins; a stroke without any fill up the tree
        // keeps the renderers' default fill.
        PaintCase{"<g stroke=\"#FF0000\" fill-rule=\"evenodd\"><g stroke=\"#0000FF\"><line/></g></g>",
                  "<g stroke=\"#FF0000\" fill-rule=\"evenodd\"><g stroke=\"#0000FF\"><line fill-rule=\"evenodd\" "
                  "stroke=\"#0000FF\"/></g></g>"},
        // "currentColor" is the colour in force, black when none is given;
        // every colour is written "#RRGGBB", its alpha as opacity.
        PaintCase{"<g color=\"#00F\" fill=\"currentColor\"><circle/><circle color=\"lime\"/></g><path "
                  "stroke=\"currentColor\"/>",
                  "<g color=\"#00F\" fill=\"currentColor\"><circle fill=\"#0000FF\"/><circle color=\"lime\" "
                  "fill=\"#00FF00\"/></g><path stroke=\"#000000\"/>"},
        PaintCase{"<path fill=\"Red\"/><path fill=\"rgba(255,0,0,0.5)\" fill-opacity=\"50%\"/>"
                  "<path fill=\"hsl(120,100%,50%)\" stroke=\"#ff000080\"/>",
                  "<path fill=\"#FF0000\"/><path fill=\"#FF0000\" fill-opacity=\"0.25\"/>"
                  "<path fill=\"#00FF00\" stroke=\"#FF0000\" stroke-opacity=\"0.501961\"/>"},
        PaintCase{"<g fill-opacity=\"0.5\"><path fill=\"transparent\"/></g>",
                  "<g fill-opacity=\"0.5\"><path fill=\"#000000\" fill-opacity=\"0\"/></g>"},
        PaintCase{"<linearGradient color=\"lime\"><stop stop-color=\"currentColor\"/><stop stop-color=\"#f008\" "
                  "stop-opacity=\"50%\"/><stop stop-color=\"#123456\"/></linearGradient>",
                  "<linearGradient color=\"lime\"><stop stop-color=\"#00FF00\"/><stop stop-color=\"#FF0000\" "
                  "stop-opacity=\"0.266667\"/><stop stop-color=\"#123456\"/></linearGradient>"},
        PaintCase{"<defs><clipPath><rect/></clipPath></defs>",
                  "<defs><clipPath><rect fill=\"#000000\"/></clipPath></defs>"},
        PaintCase{"<g/><use/><linearGradient><stop/></linearGradient>",
                  "<g/><use/><linearGradient><stop/></linearGradient>"},
        // Never a second fill attribute: "none" stays unpainted, an empty
        // fill (which draws black) is replaced.
        PaintCase{"<path fill=\"none\"/>", "<path fill=\"none\"/>"},
        PaintCase{"<path fill=\"NONE\"/>", "<path fill=\"NONE\"/>"},
        PaintCase{"<path fill=\"\" d=\"M0 0\"/>", "<path d=\"M0 0\" fill=\"#000000\"/>"}));

std::string ReadFile(const std::string& path)
{
    return TempDir::Read(path);
}

TEST(SvgExtraction, WritesNominalSizeFile)
{
    TempDir dir;
    const std::string source = dir.Write("icon.vxvi", fixtures::MakeVxvi(kDrawing));
    const std::string target = dir.File("icon.svg");
    ASSERT_TRUE(ExtractVxviToSvg(source, target));
    const std::string text = ReadFile(target);
    // Searching backwards from position 0 can match only at the very start, so this requires the
    // declaration to be the first text of the file.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\""), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 32 32\""), std::string::npos);
    // The search text includes line breaks and indentation, so the layout is checked along with
    // the group and the path scaled to a tenth.
    EXPECT_NE(text.find("\n  <g id=\"icon\">\n    <path d=\"M1,2L3,4Z\"/>"), std::string::npos) << text;
    // The drawing is taken as stored: no style sheet or default paint pass.
    EXPECT_NE(text.find("<rect x=\"10\" y=\"10\" width=\"5\" height=\"5\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("stroke-width=\"2\""), std::string::npos);
    // A reader other than the loader has to accept the file. This needs xmllint on the PATH; where
    // it is absent the test fails rather than skips.
    EXPECT_EQ(RunProgram({"xmllint", "--noout", target}), 0);
}

TEST(SvgExtraction, NeverReplacesAnExistingFile)
{
    TempDir dir;
    // The source is a good one, which leaves the existing target as the only ground for refusal.
    const std::string source = dir.Write("icon.vxvi", fixtures::MakeVxvi(kDrawing));
    const std::string target = dir.Write("icon.svg", "mine");
    EXPECT_FALSE(ExtractVxviToSvg(source, target));
    EXPECT_EQ(ReadFile(target), "mine");
}

TEST(SvgExtraction, BadSourceOrFolderLeavesNoFile)
{
    TempDir dir;
    // The opening letters are followed by bytes that are no packed block, so the extraction fails
    // after it has begun to look at the content.
    const std::string bad = dir.Write("bad.vxvi", "VXVI garbage");
    EXPECT_FALSE(ExtractVxviToSvg(bad, dir.File("out.svg")));
    EXPECT_FALSE(wxFileExists(dir.File("out.svg")));
    // From here the source is good and only the target folder is missing; the last call turns this
    // round, with a missing source and a usable folder.
    const std::string source = dir.Write("icon.vxvi", fixtures::MakeVxvi(kDrawing));
    EXPECT_FALSE(ExtractVxviToSvg(source, dir.File("no/such/folder/out.svg")));
    EXPECT_FALSE(ExtractVxviToSvg(dir.File("missing.vxvi"), dir.File("out.svg")));
    EXPECT_FALSE(wxFileExists(dir.File("out.svg")));
}

TEST(SvgExtraction, FailedWriteIsReportedAndRemoved)
{
    TempDir dir;
    // Written before the limit is lowered, since the limit holds for the whole process and would
    // cut this file short too.
    const std::string source = dir.Write("icon.vxvi", fixtures::MakeVxvi(kDrawing));
    const std::string target = dir.File("out.svg");
    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Sixteen bytes end inside the XML declaration. Only the soft limit is lowered, because a
    // process without privileges could not raise the hard limit again.
    small.rlim_cur = 16;
    // By default this signal ends the process. Ignored, it lets the write return an error that the
    // extraction can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after limit and signal handling are restored, so that
    // the test's own output is not written under the limit.
    const bool result = ExtractVxviToSvg(source, target);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(result);
    EXPECT_FALSE(wxFileExists(target));
}

} // namespace
