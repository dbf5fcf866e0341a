// Find, the "Search Results" node and "Locate Icon In Set" in the real main
// window, and the once-a-second poll's selection refresh.

#include <algorithm>
#include <optional>

#include "IconLibraryFixture.h"
#include "dialogs/FindDialog.h"
#include "mainframe/PaneNames.h"

// Runs searches over a family with stock and custom icons and follows their results through the
// tree, the lists and the pane caption. Find() scripts the dialog's answer and gives the command,
// which selects a results node below the family and fills the lists at once. Locating goes the
// other way: the command selects the icon's set and leaves the name in gsIconToLocate, and the
// next tick selects the icon and clears the name. The last test calls the poll directly to see the
// selection shrink when a file vanishes.
class IconSearchCommandsTest : public IconLibraryFixture {
protected:
    void SetUp() override
    {
        IconLibraryFixture::SetUp();
        // Chosen for a search of "arrow": a match at the start, one in the middle, a double in
        // other capitals, a name with a dot, and one that does not match.
        for (const char* name : {"arrow-left", "big-arrow", "Arrow-Left", "arrow.o", "home"}) {
            Icon(std::string("stock/Alpha/Line/large/") + name + ".vxvi");
            Icon(std::string("stock/Alpha/Line/small/") + name + ".vxvi");
        }
        Icon("custom/Alpha/Line/large/arrow-custom.svg");
        Icon("custom/Alpha/Line/small/arrow-custom.svg");
        // Lies in another family, so a search in Alpha must not list it.
        Icon("stock/Beta/Round/large/arrow-beta.vxvi");
    }
    void TearDown() override
    {
        VxSetFindResponder({});
        IconLibraryFixture::TearDown();
    }

    void Find(const wxString& typed)
    {
        // The text is captured by value because the responder stays installed after this call
        // returns.
        VxSetFindResponder([typed](const wxArrayString&) { return std::optional<wxString>(typed); });
        Command(ID_EDIT_FIND);
    }

    wxTreeItemId FamilyNode(const wxString& folder) const
    {
        wxTreeItemIdValue cookie;
        const VxTreeCtrl& tree = *gpIconSetsTreeCtrl;
        // Families are direct children of the root, so one level is enough; an invalid id means
        // the folder has no node.
        for (wxTreeItemId child = tree.GetFirstChild(tree.GetRootItem(), cookie); child.IsOk();
             child = tree.GetNextChild(tree.GetRootItem(), cookie))
            if (VxGetTreeDirData(&tree, child)->IconsFolder == folder)
                return child;
        return wxTreeItemId();
    }
};

TEST_F(IconSearchCommandsTest, FindListsTheFamilysMatchesUnderASearchResultsNode)
{
    OpenOnIconSet("stock/Alpha/Line");
    EXPECT_TRUE(Enabled(ID_EDIT_FIND));
    EXPECT_FALSE(Enabled(ID_LOCATE_ICON));
    // The trailing blank is trimmed: the node and the caption show "arrow".
    Find("arrow ");

    const std::vector<std::string> found = Relative(gsaIconFiles);
    // arrow-left, big-arrow and arrow-custom; the double in other capitals and arrow.o are left
    // out.
    ASSERT_EQ(found.size(), 3u);
    // The order among stock matches is left open, hence the sort, but the custom match has to come
    // after them.
    std::vector<std::string> stock(found.begin(), found.begin() + 2);
    std::sort(stock.begin(), stock.end());
    EXPECT_EQ(stock, (std::vector<std::string>{"stock/Alpha/Line/large/arrow-left.vxvi",
                                               "stock/Alpha/Line/large/big-arrow.vxvi"}));
    EXPECT_EQ(found[2], "custom/Alpha/Line/large/arrow-custom.svg");
    EXPECT_EQ(gsaSmallIconFiles.size(), 3u);
    EXPECT_EQ(ViewFiles(), found);
    EXPECT_TRUE(gsCurrentStockIconsIsSearch);
    // The results belong to the family, so its folder is the current one, not that of the set the
    // search began in.
    EXPECT_EQ(gsCurrentStockIconsPathname, Path("stock/Alpha"));
    EXPECT_EQ(frame->m_mgr.GetPane(kVxPaneIcons).caption,
              wxString(wxUniChar(0xA0)) + "Alpha Icons - Search Results for \"arrow\" (3 icons)");

    VxTreeCtrl& tree = *gpIconSetsTreeCtrl;
    const wxTreeItemId family = FamilyNode(Path("stock/Alpha"));
    wxTreeItemIdValue cookie;
    const wxTreeItemId node = tree.GetFirstChild(family, cookie);
    const vxTreeDirData* data = VxGetTreeDirData(&tree, node);
    ASSERT_TRUE(data && data->IsSearchResults);
    EXPECT_EQ(tree.GetSelection(), node);
    EXPECT_EQ(tree.GetItemText(node), "Search Results");
    EXPECT_EQ(data->SearchText, "arrow");
    EXPECT_EQ(Relative(data->SearchResultFiles), found);
    EXPECT_TRUE(Enabled(ID_LOCATE_ICON));

    // The next tick shows the same results; a second search reuses the node.
    ASSERT_TRUE(RunTick());
    EXPECT_EQ(Relative(gsaIconFiles), found);
    // False counts direct children only, enough to notice a second results node.
    const size_t children = tree.GetChildrenCount(family, false);
    Find("home");
    EXPECT_EQ(tree.GetFirstChild(family, cookie), node);
    EXPECT_EQ(tree.GetChildrenCount(family, false), children);
    EXPECT_EQ(Relative(gsaIconFiles), std::vector<std::string>{"stock/Alpha/Line/large/home.vxvi"});
    // The caption uses the singular for one icon.
    EXPECT_EQ(frame->m_mgr.GetPane(kVxPaneIcons).caption,
              wxString(wxUniChar(0xA0)) + "Alpha Icons - Search Results for \"home\" (1 icon)");

    // Cancelled or blank: nothing changes.
    VxSetFindResponder([](const wxArrayString&) { return std::optional<wxString>(); });
    Command(ID_EDIT_FIND);
    Find("   ");
    // `data` can still be read because the second search kept the node and its data.
    EXPECT_EQ(data->SearchText, "home");
}

TEST_F(IconSearchCommandsTest, LocateSelectsTheIconsSetThenTheIcon)
{
    OpenOnIconSet("stock/Alpha/Line");
    Find("arrow");
    SelectIcons({"custom/Alpha/Line/large/arrow-custom.svg"});
    Command(ID_LOCATE_ICON);

    const vxTreeDirData* data = VxGetTreeDirData(gpIconSetsTreeCtrl, gpIconSetsTreeCtrl->GetSelection());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->IconsFolder, Path("stock/Alpha/Line"));
    // The bare name is kept, without folder or extension, until the set's lists are filled.
    EXPECT_EQ(gsIconToLocate, "arrow-custom");
    // Only the tick loads the set's icons, so the icon cannot be selected before it.
    ASSERT_TRUE(RunTick());
    EXPECT_TRUE(gsIconToLocate.empty());
    EXPECT_FALSE(gsCurrentStockIconsIsSearch);
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>{"custom/Alpha/Line/large/arrow-custom.svg"});
    // Locating is offered in search results only, and the set is now shown.
    EXPECT_FALSE(Enabled(ID_LOCATE_ICON));

    // With several selected, the one at the lowest position is located.
    Find("arrow");
    // The custom icon is named first here, but big-arrow stands before it in the view, as stock
    // matches lead.
    SelectIcons({"custom/Alpha/Line/large/arrow-custom.svg", "stock/Alpha/Line/large/big-arrow.vxvi"});
    Command(ID_LOCATE_ICON);
    EXPECT_EQ(gsIconToLocate, "big-arrow");
}

TEST_F(IconSearchCommandsTest, SearchFromAFamilyNodeAndAFamilyWithoutSets)
{
    // Gamma has overlays but no icon set, so there is nothing to search.
    dir.Write("stock/Gamma/Overlays/_iconset",
              Description("Overlays", "Gamma", "<FamilyDisplayName>Gamma</FamilyDisplayName>"));
    OpenOnIconSet("stock/Gamma");
    Find("arrow");
    const wxTreeItemId family = FamilyNode(Path("stock/Gamma"));
    wxTreeItemIdValue cookie;
    const vxTreeDirData* data =
        VxGetTreeDirData(gpIconSetsTreeCtrl, gpIconSetsTreeCtrl->GetFirstChild(family, cookie));
    // The results node appears even when nothing was found, with empty lists and an empty view.
    ASSERT_TRUE(data && data->IsSearchResults);
    EXPECT_TRUE(gsaIconFiles.empty());
    EXPECT_EQ(gpStockIconsThumbnail->GetCount(), 0);
}

TEST_F(IconSearchCommandsTest, PollDropsAVanishedSelectedIconFromTheSelection)
{
    Icon("custom/Alpha/Line/large/zzz.svg");
    Icon("custom/Alpha/Line/small/zzz.svg");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons({"custom/Alpha/Line/large/zzz.svg", "stock/Alpha/Line/large/home.vxvi"});
    ASSERT_EQ(gsaSelectedIconFiles.size(), 2u);
    // Only the large file goes; the small one stays on disk.
    wxRemoveFile(Path("custom/Alpha/Line/large/zzz.svg"));
    frame->CheckForIconUpdates();
    EXPECT_EQ(Relative(gsaSelectedIconFiles), std::vector<std::string>{"stock/Alpha/Line/large/home.vxvi"});
    // The small list must drop its entry too, or the two lists would no longer match by index.
    EXPECT_EQ(gsaIconFiles.size(), gsaSmallIconFiles.size());
    const std::vector<std::string> shown = ViewFiles();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "custom/Alpha/Line/large/zzz.svg"), 0);
}
