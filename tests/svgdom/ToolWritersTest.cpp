// vxsvgdom svg, old and xaml: exactly the writers' text on standard output.
#include "ToolRun.h"
#include "WriterDocuments.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace svgdomtest;

namespace {

// Compares standard output byte for byte, so the tool may add nothing to the writers' text, not
// even a final line break.
TEST(ToolWriters, WrittenTextsExactly)
{
    TempDir dir;
    const std::string file = dir.Write("worked.svg", kWorkedExample);
    // In the worked file the rect is 6, the ellipse 7 and the path 8. Starting at 10 instead of 1
    // shifts each by nine, which makes the rect 15. In the minified path the minus sign alone
    // separates 30.5 from -.25. The XAML rect takes its missing vertical radius from rx and its
    // fill from the group around it.
    const struct
    {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"svg", "--minify", "--precision", "2"}, kWorkedMinified},
        {{"svg", "--minify", "--precision", "2", "--ordinals", "6"},
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">\n"
         "<linearGradient id=\"lg\" x1=\"0%\" y1=\"0%\" x2=\"1\" y2=\"0%\">\n"
         "<stop offset=\"0.5\" stop-color=\"#fff\" stop-opacity=\".75\"/>\n"
         "</linearGradient>\n"
         "<rect width=\"10\" height=\"5\" rx=\"2.5\"/>\n"
         "</svg>\n"},
        // The default precision is 3; an element by its ordinal.
        {{"svg", "--minify", "--element", "8"}, "<path d=\"M10 20 L30.5-.25 Z\"/>\n"},
        {{"old", "--minify", "--precision", "2", "--element", "7"},
         "<ellipse cx=\"12\" cy=\"12\" rx=\"10\" ry=\"10\"/>\n"},
        {{"xaml", "--ordinals", ""}, ""},
        {{"xaml", "--first-ordinal", "10", "--ordinals", "15", "--element", "15"},
         "<Rectangle Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"10.00\" Height=\"5\" RadiusX=\"2.50\" RadiusY=\"2.50\" "
         "Fill=\"#FF0000\"/>\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(file);
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0) << args[0] << " " << r.err;
        EXPECT_EQ(r.out, c.expected) << args[0];
    }
}

// An ellipse with an empty cx makes the XAML writer give no text at all, and the tool still
// reports success with no message. A caller has to look at the output, not the status, to notice.
TEST(ToolWriters, EmptyCentreGivesEmptyOutputAndStatusZero)
{
    TempDir dir;
    const ToolResult r = RunTool({"xaml", dir.Write("e.svg", "<svg><ellipse cx='' rx='1'/></svg>")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

// Runs the svg command once minified and once as written, on a document where one gradient refers
// to another through xlink:href.
TEST(ToolWriters, OutputsAreWellFormed)
{
    if (!XmllintAvailable())
        GTEST_SKIP() << "xmllint not installed";
    TempDir dir;
    const std::string file = dir.Write("in.svg", "<svg xmlns:xlink='http://www.w3.org/1999/xlink'>"
                                                 "<linearGradient id='a'/><linearGradient id='b' xlink:href='#a'/>"
                                                 "<rect fill='url(#b)' width='1' height='1'/></svg>");
    for (const char* mode : {"--minify", "--precision"}) {
        std::vector<std::string> args{"svg", mode};
        // This option takes a number, so one has to follow it before the file name is added.
        if (std::string(mode) == "--precision")
            args.push_back("1");
        args.push_back(file);
        const ToolResult r = RunTool(args);
        // Stops at the first failed run, as there would be no proper text to give to xmllint.
        ASSERT_EQ(r.exitCode, 0);
        EXPECT_TRUE(XmllintAccepts(r.out)) << r.out;
    }
}

// The document has a single node, so 99 matches nothing. That is status 1 with a message and empty
// standard output, not the status 2 of a wrong command line.
TEST(ToolWriters, UnknownOrdinalIsAnError)
{
    TempDir dir;
    const ToolResult r = RunTool({"svg", "--element", "99", dir.Write("in.svg", "<svg/>")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
}

} // namespace
