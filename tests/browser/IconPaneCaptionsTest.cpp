// The captions of the icon pane by the kind of node selected, and of the
// overlay and icon-set panes.

#include <gtest/gtest.h>

#include "browser/IconPaneCaptions.h"
#include "browser/TreeDirData.h"

namespace {

// Built from the code point, so the comparison does not depend on the encoding of this source
// file.
const wxString kNbsp(wxUniChar(0xA0));

} // namespace

// A set shows its count even when it is 0, whereas a search without hits drops the bracket
// altogether. Search counts carry a unit, singular for 1.
TEST(IconPaneCaptions, IconCaptionFollowsTheNodeKindAndCount)
{
    struct Case {
        const char* what;
        bool family;
        bool search;
        size_t count;
        const char* caption;   // after the no-break space
    };
    const Case cases[] = {
        {"a set of 12", false, false, 12, "Office Icons - Line (12)"},
        {"an empty set", false, false, 0, "Office Icons - Line (0)"},
        {"a family", true, false, 0, "Office Icons"},
        {"a search with one hit", false, true, 1, "Office Icons - Search Results for \"arrow\" (1 icon)"},
        {"a search with two hits", false, true, 2, "Office Icons - Search Results for \"arrow\" (2 icons)"},
        {"a search without hits", false, true, 0, "Office Icons - Search Results for \"arrow\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxTreeDirData node("/lib/Office/Line", "/lib/Office/Overlays", c.family, c.search, false, "arrow");
        node.FamilyDisplayNameOfFamily = "Office Icons";
        // Family and search nodes stand for no single set, so their set name is empty and the
        // caption has no " - Line" part.
        node.SetFolderName = c.family || c.search ? "" : "Line";
        EXPECT_EQ(VxIconPaneCaption(&node, c.count), kNbsp + c.caption);
    }
    // With no node selected the caption falls back to a plain "Icons", and the count of 5 is not
    // shown.
    EXPECT_EQ(VxIconPaneCaption(nullptr, 5), kNbsp + "Icons");
}

TEST(IconPaneCaptions, OverlayAndTreeCaptions)
{
    EXPECT_EQ(VxOverlayPaneCaption(2), kNbsp + "Overlays (2)");
    EXPECT_EQ(VxOverlayPaneCaption(0), kNbsp + "Overlays (0)");
    EXPECT_EQ(VxIconSetsPaneCaption(), kNbsp + "Icon Sets");
}
