// vxsvgdom nodes: one line per node with its ordinal, kind and attributes.
#include "ToolRun.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace svgdomtest;

namespace {

// One run of the nodes command: its extra options, the document and the exact listing.
struct NodesCase
{
    const char* name;
    std::vector<std::string> options;
    const char* svg;
    const char* expected;
};

// The listing shows the tree after loading, not the source. A circle appears as an ellipse. An
// unknown tag vanishes with its children and uses up no ordinal, so the g after foo is number 2.
// Canvas sizes are rounded with halves going away from zero: 2.5 gives 3 and -0.5 gives -1. With
// clear, width and height become empty and only the viewBox holds the size.
const NodesCase kCases[] = {
    {"GroupAndCircle", {}, "<svg><g><circle r='5'/></g></svg>", "1 svg\n  2 g\n    3 ellipse r=\"5\"\n"},
    {"TextAndTspan", {}, "<svg><text>Hi<tspan>there</tspan></text></svg>",
     "1 svg\n  2 text\n    3 #text \"Hi\"\n    4 tspan\n      5 #text \"there\"\n"},
    {"UnknownTag", {}, "<svg><foo><rect/></foo><g/></svg>", "1 svg\n  2 g\n"},
    {"FirstOrdinal", {"--first-ordinal", "100"}, "<svg><g/></svg>", "100 svg\n  101 g\n"},
    {"StyleFolded", {}, "<svg><rect style='fill: red; stroke:blue'/></svg>",
     "1 svg\n  2 rect fill=\"red\" stroke=\"blue\"\n"},
    {"QuotesAndLineBreaksEscaped", {}, "<svg><text font-family='\"A\"'>a\nb</text></svg>",
     "1 svg\n  2 text font-family=\"\\\"A\\\"\"\n    3 #text \"a\\nb\"\n"},
    {"Canvas", {"--canvas", "23.6,16.2"}, "<svg><g/></svg>",
     "1 svg width=\"24px\" height=\"16px\" viewBox=\"0 0 24 16\"\n  2 g\n"},
    {"CanvasCleared", {"--canvas", "2.5,-0.5,clear"}, "<svg width='5'/>",
     "1 svg width=\"\" height=\"\" viewBox=\"0 0 3 -1\"\n"},
};

// The case as the test listing names it.
void PrintTo(const NodesCase& c, std::ostream* os)
{
    *os << c.name;
}

class ToolNodes : public ::testing::TestWithParam<NodesCase> {};

// Builds the command as nodes, then the options, then the file. Each run is a process of its own,
// so numbering starts afresh without a reset between cases.
TEST_P(ToolNodes, PrintsTheTree)
{
    TempDir dir;
    std::vector<std::string> args{"nodes"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    args.push_back(dir.Write("in.svg", GetParam().svg));
    const ToolResult r = RunTool(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().expected);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Documents, ToolNodes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers a missing file, a root that is not svg, XML that is not well formed, and a directory
// given as the file. Each fails with status 1 and leaves standard output empty.
TEST(ToolErrors, UnreadableOrUnloadableFileGivesOneLineAndStatusOne)
{
    TempDir dir;
    for (const std::string& path : {dir.File("missing.svg"), dir.Write("page.html", "<html/>"),
                                    dir.Write("broken.svg", "<svg><g></svg>"), dir.Path()}) {
        const ToolResult r = RunTool({"nodes", path});
        EXPECT_EQ(r.exitCode, 1) << path;
        EXPECT_EQ(r.out, "") << path;
        // Has to stop the test here: for an empty string both sides of the next comparison would
        // be npos, and it would pass.
        ASSERT_FALSE(r.err.empty()) << path;
        // The first line break is also the last character, so the message is exactly one finished
        // line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// Errors in the command line give status 2, apart from the 1 of a file that cannot be loaded. The
// cases are no file, an unknown command, a third canvas word other than clear, a negative ordinal
// and two files.
TEST(ToolErrors, BadOptionsGiveUsageAndStatusTwo)
{
    TempDir dir;
    const std::string file = dir.Write("in.svg", "<svg/>");
    const std::vector<std::vector<std::string>> bad = {
        {"nodes"}, {"frobnicate", file}, {"nodes", "--canvas", "1,2,keep", file},
        {"nodes", "--first-ordinal", "-1", file}, {"nodes", file, file},
    };
    for (const auto& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

} // namespace
