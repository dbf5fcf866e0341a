// vxsvgdom vd and bbox.
#include "ToolRun.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace svgdomtest;

namespace {

// The group's translation stays an attribute of the group, so path coordinates are not shifted.
// The rect runs from x 1 to 11; with a radius of 2 its top edge goes from 3 to 9 and arcs join the
// sides. The circle at 12 with radius 4 starts at 8 and is drawn as two half circles, 8 across.
// Shapes without a fill come out opaque black.
TEST(ToolVectorDrawable, WorkedExample)
{
    TempDir dir;
    const ToolResult r = RunTool({"vd", "--precision", "3",
                                  dir.Write("in.svg", "<svg width='24' height='24'><g transform='translate(2,3)'>"
                                                      "<rect x='1' y='1' width='10' height='6' rx='2' ry='2'/>"
                                                      "<circle cx='12' cy='12' r='4'/></g>"
                                                      "<polyline points='1,1  5,5'/></svg>")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"\n"
              "        xmlns:aapt=\"http://schemas.android.com/aapt\"\n"
              "        android:width=\"24dp\"\n"
              "        android:height=\"24dp\"\n"
              "        android:viewportWidth=\"24\"\n"
              "        android:viewportHeight=\"24\">\n"
              "  <group android:translateX=\"2\" android:translateY=\"3\">\n"
              "  <path android:pathData=\"M3,1H9A2,2 0 0 1 11,3V5A2,2 0 0 1 9,7H3A2,2 0 0 1 1,5V3A2,2 0 0 1 3,1z\" "
              "android:fillColor=\"#FF000000\">\n"
              "  </path>\n"
              "  <path android:pathData=\"M8,12a4,4 0 1,0 8,0a4,4 0 1,0 -8,0z\" android:fillColor=\"#FF000000\">\n"
              "  </path>\n"
              "  </group>\n"
              "  <path android:pathData=\"M1 1 5 5\" android:fillColor=\"#FF000000\">\n"
              "  </path>\n"
              "</vector>\n");
}

// Ten levels of ten uses each would lead to ten thousand million rects if every use were followed.
// The run still has to finish with status 0 and a complete document.
TEST(ToolVectorDrawable, FanOutEndsWithWellFormedOutput)
{
    std::string s = "<svg width='9' height='9'><defs>";
    for (int i = 0; i < 10; ++i) {
        s += "<g id='l" + std::to_string(i) + "'>";
        // skip
        for (int k = 0; k < 10; ++k)
            s += "<use href='#l" + std::to_string(i + 1) + "'/>";
        s += "</g>";
    }
    s += "<rect id='l10' width='1' height='1'/></defs><use href='#l0'/></svg>";
    TempDir dir;
    const ToolResult r = RunTool({"vd", dir.Write("fan.svg", s)});
    EXPECT_EQ(r.exitCode, 0);
    // Guards the next line, which counts back ten characters, the length of the closing tag with
    // its line break.
    ASSERT_GT(r.out.size(), 10u);
    EXPECT_EQ(r.out.substr(r.out.size() - 10), "</vector>\n");
    // Only this extra check depends on xmllint; the ones above run without it.
    if (XmllintAvailable()) {
        EXPECT_TRUE(XmllintAccepts(r.out));
    }
}

// Without --element the box of the whole document is printed; with it, the box of one node, where
// 2 is the root's first child.
TEST(ToolBoundingBox, PrintsTheExactBox)
{
    TempDir dir;
    // A path that only moves has a box of no size at its translated point, 5+3 and 5+4. A rect of
    // negative width prints -1 for both sides. The curve's highest y is three quarters of its
    // control points' 10, so 7.5, and the viewBox scale of 2 makes that 15; a box around the
    // control points would have given 20.
    const struct
    {
        const char* svg;
        std::vector<std::string> options;
        const char* out;
    } cases[] = {
        {"<svg><path d='M5 5' transform='translate(3,4)'/></svg>", {"--element", "2"}, "8 9 0 0\n"},
        {"<svg><rect width='-5'/></svg>", {"--element", "2"}, "0 0 -1 -1\n"},
        {"<svg width='20' height='20' viewBox='0 0 10 10'><path d='M0 0 C0 10 10 10 10 0'/></svg>", {}, "0 0 20 15\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"bbox"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir.Write("b.svg", c.svg));
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0) << c.svg;
        EXPECT_EQ(r.out, c.out) << c.svg;
    }
}

} // namespace
