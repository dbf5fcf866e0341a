// The icon-set tree in the real main window over a small stock library:
// the node reopened at start, what a selection change asks of the timer, and
// the tree's context menu.

#include "MainFrameFixture.h"
#include "IconSetNodes.h"

#include <ctime>

#include <utime.h>

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/renderer.h>

#include "app/ApplicationGlobals.h"
#include "app/FilePaths.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconSetTree.h"
#include "fixtures/LibraryFixtures.h"
#include "library/IconsetInfo.h"
#include "browser/TreeDirData.h"
#include "mainframe/CommandIds.h"
#include "ui/ContextMenuPopup.h"
#include "ui/ScreenScale.h"
#include "app/ConfigStore.h"

namespace {

// Starts the main window over a small library of two families and checks what selecting a tree
// node sets off. A selection, at start or later, updates the current folders and the stored key
// and raises request flags on the frame; RunTick() then carries the requests out and fills the
// lists and the set's description. The tests therefore read the flags before the tick and the
// lists after it. The stored key has to be written before MakeFrame(), because the node to open is
// chosen from it while the window is made.
const char* const kKey = "Folders/CurrentStockIcons";

std::string Icon()
{
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                              "height=\"320\"><rect width=\"320\" height=\"320\"/></svg>");
}

std::string Description(const std::string& name, const std::string& family,
                        const std::string& extra = std::string())
{
    // `extra` goes into the XML as it is, so it has to consist of whole elements.
    return fixtures::MakeIconset("<IconSet><Name>" + name + "</Name><Family>" + family +
                                 "</Family><Size>32</Size><SizeSmall>16</SizeSmall>" + extra +
                                 "</IconSet>");
}

// SetUp() prepares only files and settings; each test calls MakeFrame() itself, so that it can
// store a remembered folder or change the library first.
class IconSetTreeTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The browser's globals outlive a test, so each one starts from cleared values.
        VxResetBrowserGlobals();
        // Families Alpha (sets Line and Solid) and Beta (the new set Round),
        // each with an overlay.
        for (const char* family : {"Alpha", "Beta"}) {
            const std::string f = family;
            dir.Write("stock/" + f + "/Overlays/_iconset",
                      Description("Overlays", f, "<FamilyDisplayName>" + f +
                                                     " Icons</FamilyDisplayName>"));
            // The tick lists this overlay as star.vxvi, without the ".4" of the file on disk.
            dir.Write("stock/" + f + "/Overlays/large/star.4.vxvi", Icon());
        }
        for (const char* set : {"Alpha/Line", "Alpha/Solid", "Beta/Round"}) {
            const std::string s = set;
            // Write() gives back the path, which the time change below needs. "Alpha/Line" is
            // split at the slash into the name Line and the family Alpha.
            const std::string iconset =
                dir.Write("stock/" + s + "/_iconset",
                          Description(s.substr(s.find('/') + 1), s.substr(0, s.find('/'))));
            // Only Round is new.
            if (s != "Beta/Round") {
                struct utimbuf times;
                // A set counts as new by the age of its description file. Ten days back makes Line
                // and Solid old, while Round keeps the present time.
                times.actime = times.modtime = std::time(nullptr) - 10 * 24 * 60 * 60;
                ::utime(iconset.c_str(), &times);
            }
            for (const char* icon : {"a.vxvi", "b.vxvi"}) {
                dir.Write("stock/" + s + "/large/" + icon, Icon());
                dir.Write("stock/" + s + "/small/" + icon, Icon());
            }
        }
        gAppConfig->Write("Folders/StockIconsRootPathname", Path("stock"));
        gAppConfig->Write("Folders/CustomIconsRootPathname", Path("custom"));
    }

    void TearDown() override
    {
        // The responder may hold references to a test's local variables, which are gone by now.
        VxSetContextMenuResponder({});
        MainFrameFixture::TearDown();
        // Cleared once more after the base class has finished, so that nothing of this window
        // reaches the next test.
        VxResetBrowserGlobals();
    }

    wxString Path(const std::string& relative) const
    {
        return wxString::FromUTF8(dir.File(relative));
    }

    static VxTreeCtrl& Tree() { return *gpIconSetsTreeCtrl; }

    // The node whose icons folder is the path (search nodes excluded).
    static wxTreeItemId Node(const wxString& folder) { return IconSetNode(folder); }

    // The default tells a key that was never written from one that is empty.
    wxString StoredKey() const { return gAppConfig->Read(kKey, wxString("<none>")); }

    // Lets the timer carry out what the tree asked for.
    void ClearRequests()
    {
        frame->m_bRefreshIconList = frame->m_bRefreshOverlayList = frame->m_bShowIntroPage = false;
    }
};

} // namespace

// With no stored folder the first family is selected and expanded, and this default choice is
// stored like any other.
TEST_F(IconSetTreeTest, FirstStartOpensTheFirstFamily)
{
    MakeFrame();
    ASSERT_NE(gpIconSetsTreeCtrl, nullptr);
    EXPECT_EQ(Tree().GetId(), ID_ICON_SETS_TREE);
    EXPECT_EQ(Tree().GetFocusedHighlightBrush().GetColour(), wxColour(60, 60, 60));
    EXPECT_EQ(Tree().GetUnfocusedHighlightBrush().GetColour(), wxColour(60, 60, 60));
    // The selected row is painted with those colours, not the theme's.
    for (int flags : {int(wxCONTROL_SELECTED), int(wxCONTROL_SELECTED | wxCONTROL_FOCUSED)}) {
        wxBitmap row(40, 10, 24);
        {
            // The inner block ends the device context before the bitmap is read; until then the
            // bitmap is still selected into it.
            wxMemoryDC dc(row);
            // White ground makes a row that was not painted differ from the expected grey.
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wxRendererNative::Get().DrawItemSelectionRect(&Tree(), dc, wxRect(0, 0, 40, 10), flags);
        }
        const wxImage painted = row.ConvertToImage();
        // The middle of the 40 by 10 row, away from any border.
        EXPECT_EQ(wxColour(painted.GetRed(20, 5), painted.GetGreen(20, 5), painted.GetBlue(20, 5)),
                  wxColour(60, 60, 60))
            << flags;
    }
    ASSERT_NE(Tree().GetImageList(), nullptr);
    EXPECT_EQ(Tree().GetImageList()->GetImageCount(), 9);
    EXPECT_EQ(Tree().GetImageList()->GetSize(), wxSize(ScreenScale(24), ScreenScale(24)));

    const wxTreeItemId alpha = Node(Path("stock/Alpha"));
    // The calls below need a valid item, so the test stops here if the node is missing.
    ASSERT_TRUE(alpha.IsOk());
    EXPECT_EQ(Tree().GetSelection(), alpha);
    EXPECT_TRUE(Tree().IsExpanded(alpha));
    EXPECT_EQ(Tree().GetItemText(alpha), "Alpha Icons");
    EXPECT_TRUE(Tree().IsBold(alpha));
    EXPECT_EQ(Tree().GetItemText(Node(Path("stock/Alpha/Line"))), "Line");
    EXPECT_FALSE(Tree().IsBold(Node(Path("stock/Alpha/Line"))));
    // Round is not selected; being new is enough to make it bold and green, while Line stays
    // plain.
    EXPECT_TRUE(Tree().IsBold(Node(Path("stock/Beta/Round"))));
    EXPECT_EQ(Tree().GetItemTextColour(Node(Path("stock/Beta/Round"))), wxColour(50, 120, 50));
    EXPECT_EQ(Tree().GetItemTextColour(alpha), wxColour(90, 90, 90));
    // Beta holds a new set: the new-folder images while it is collapsed.
    const wxTreeItemId beta = Node(Path("stock/Beta"));
    // Image 1 marks the collapsed family with something new inside, and 8 the same while selected.
    // Once expanded it falls back to 0, the plain image Alpha has, since the new set is then
    // visible itself.
    EXPECT_EQ(Tree().GetItemImage(beta, wxTreeItemIcon_Normal), 1);
    EXPECT_EQ(Tree().GetItemImage(beta, wxTreeItemIcon_Selected), 8);
    EXPECT_EQ(Tree().GetItemImage(beta, wxTreeItemIcon_Expanded), 0);
    EXPECT_EQ(Tree().GetItemImage(alpha, wxTreeItemIcon_Normal), 0);
    EXPECT_TRUE(frame->m_bShowIntroPage);
    EXPECT_TRUE(frame->m_bRefreshIconList);
    EXPECT_TRUE(frame->m_bRefreshOverlayList);
    EXPECT_EQ(StoredKey(), Path("stock/Alpha"));
    // One node settles all three folders: the overlays lie inside the family, and the custom
    // folder has the same relative path below its own root.
    EXPECT_EQ(gsCurrentStockIconsPathname, Path("stock/Alpha"));
    EXPECT_EQ(gsCurrentStockOverlaysPathname, Path("stock/Alpha/Overlays"));
    EXPECT_EQ(gsCurrentCustomIconsPathname, Path("custom/Alpha"));
    EXPECT_TRUE(gsCurrentStockIconsIsFamilyRoot);

    // Three sets for five description files: the Overlays folders are not counted. The order is by
    // family, then by set.
    ASSERT_EQ(gaIconsetsInfo.GetCount(), 3u);
    EXPECT_EQ(gaIconsetsInfo[0].Name, "Line");
    EXPECT_EQ(gaIconsetsInfo[1].Name, "Solid");
    EXPECT_EQ(gaIconsetsInfo[2].Name, "Round");

    // Until the tick runs, only the requests exist; the lists are filled here.
    ASSERT_TRUE(RunTick());
    EXPECT_TRUE(gsaIconFiles.empty()); // a family folder holds no icons
    EXPECT_EQ(gsaOverlayFiles, wxArrayString(1, Path("stock/Alpha/Overlays/large/star.vxvi")));
}

TEST_F(IconSetTreeTest, RememberedSetIsReopenedAndItsUpdateApplied)
{
    // A line with a leading minus removes the named file from the folder.
    dir.Write("stock/Alpha/Solid/large/_update", "-a.vxvi\n");
    gAppConfig->Write(kKey, Path("stock/Alpha/Solid"));
    MakeFrame();
    const wxTreeItemId solid = Node(Path("stock/Alpha/Solid"));
    EXPECT_EQ(Tree().GetSelection(), solid);
    // The parent has to be open for the remembered set to be seen; the other family stays closed.
    EXPECT_TRUE(Tree().IsExpanded(Node(Path("stock/Alpha"))));
    EXPECT_FALSE(Tree().IsExpanded(Node(Path("stock/Beta"))));
    EXPECT_FALSE(frame->m_bShowIntroPage);
    EXPECT_FALSE(gsCurrentStockIconsIsFamilyRoot);

    ASSERT_TRUE(RunTick());
    EXPECT_FALSE(VxFileExists(Path("stock/Alpha/Solid/large/a.vxvi")));
    // The update file is used up, so it is not applied again on the next tick.
    EXPECT_FALSE(VxFileExists(Path("stock/Alpha/Solid/large/_update")));
    EXPECT_EQ(gsaIconFiles, wxArrayString(1, Path("stock/Alpha/Solid/large/b.vxvi")));
    // The small list loses a.vxvi as well, though the update was written for the large folder
    // only.
    EXPECT_EQ(gsaSmallIconFiles, wxArrayString(1, Path("stock/Alpha/Solid/small/b.vxvi")));
    // The overlay list came last and left the set's description current.
    EXPECT_EQ(gIconSetInfo.Name, "Solid");
}

TEST_F(IconSetTreeTest, RememberedSetThatIsGoneLeavesNoSelection)
{
    gAppConfig->Write(kKey, Path("stock/Alpha/Removed"));
    // A value left from before has to be cleared, not merely left unset.
    gsCurrentStockIconsPathname = "before";
    MakeFrame();
    // The toolkit's tree keeps its hidden root as the current item.
    EXPECT_EQ(VxGetTreeDirData(&Tree(), Tree().GetSelection()), nullptr);
    EXPECT_TRUE(gsCurrentStockIconsPathname.empty());
    EXPECT_TRUE(gsCurrentStockOverlaysPathname.empty());
    EXPECT_FALSE(frame->m_bRefreshIconList);
    // Nor does the toolkit pick a node for it when idle.
    wxTheApp->ProcessIdle();
    // Idle handling is run directly too, because a tree without a selection might choose an item
    // at that point.
    Tree().OnInternalIdle();
    EXPECT_EQ(VxGetTreeDirData(&Tree(), Tree().GetSelection()), nullptr);
    // The missing set does not overwrite the key; the remembered folder stays stored.
    EXPECT_EQ(StoredKey(), Path("stock/Alpha/Removed"));
}

TEST_F(IconSetTreeTest, SelectionChangesAskOnlyForWhatChanged)
{
    gAppConfig->Write(kKey, Path("stock/Alpha/Line"));
    MakeFrame();
    ASSERT_TRUE(RunTick());
    const wxTreeItemId line = Node(Path("stock/Alpha/Line"));
    const wxTreeItemId solid = Node(Path("stock/Alpha/Solid"));
    EXPECT_TRUE(Tree().IsBold(line));

    // One selection and what it should ask for. Each row starts from the node the row before it
    // selected, so the order of the rows matters.
    struct Step {
        const char* what;
        const char* folder;
        bool icons, overlays, intro;
        const char* description; // gIconSetInfo's name after the tick
    };
    // Overlays belong to a family, so they are asked for only when the family changes: Line to
    // Solid keeps them, Solid to Round does not. The introduction is asked for only by a family
    // folder.
    const Step steps[] = {
        {"a second set of the same family", "stock/Alpha/Solid", true, false, false, "Solid"},
        {"a set of another family", "stock/Beta/Round", true, true, false, "Round"},
        // A family folder holds no description of its own.
        {"that set's family", "stock/Beta", true, false, true, ""},
        {"a set of the first family again", "stock/Alpha/Line", true, true, false, "Line"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const wxTreeItemId node = Node(Path(step.folder));
        ASSERT_TRUE(node.IsOk());
        Tree().SelectItem(node);
        // Read before the tick, which carries out the requests and lowers the flags. A flag left
        // up by Round would fail the row for its family, where no overlays are expected.
        EXPECT_EQ(frame->m_bRefreshIconList, step.icons);
        EXPECT_EQ(frame->m_bRefreshOverlayList, step.overlays);
        EXPECT_EQ(frame->m_bShowIntroPage, step.intro);
        EXPECT_EQ(StoredKey(), Path(step.folder));
        EXPECT_EQ(gsCurrentStockIconsPathname, Path(step.folder));
        ASSERT_TRUE(RunTick());
        // The empty name for the family shows that the description of the set before it is not
        // kept.
        EXPECT_EQ(gIconSetInfo.Name, step.description);
    }
    // Set nodes are bold only while selected, new ones always.
    EXPECT_FALSE(Tree().IsBold(solid));
    EXPECT_TRUE(Tree().IsBold(line));
    EXPECT_TRUE(Tree().IsBold(Node(Path("stock/Beta/Round"))));
    EXPECT_TRUE(Tree().IsBold(Node(Path("stock/Beta"))));
}

TEST_F(IconSetTreeTest, FamilyAfterItsSearchResultsRaisesNoIntroduction)
{
    gAppConfig->Write(kKey, Path("stock/Alpha/Line"));
    MakeFrame();
    ASSERT_TRUE(RunTick());
    const wxTreeItemId alpha = Node(Path("stock/Alpha"));
    // A results node made by hand, so the test needs no search. The tree owns the data once the
    // node is inserted and frees it with the node.
    auto* data = new vxTreeDirData(Path("stock/Alpha"), Path("stock/Alpha/Overlays"), false, true,
                                   false, "a");
    data->SearchResultFiles.Add(Path("stock/Alpha/Line/large/a.vxvi"));
    const wxTreeItemId search = Tree().InsertItem(alpha, 0, "Search Results", 2, 2, data);

    Tree().SelectItem(search);
    EXPECT_TRUE(frame->m_bRefreshIconList);
    EXPECT_FALSE(frame->m_bShowIntroPage);
    EXPECT_TRUE(gsCurrentStockIconsIsSearch);
    EXPECT_TRUE(Tree().IsBold(search));
    ASSERT_TRUE(RunTick());
    // The tick takes the files stored in the node instead of reading a folder.
    EXPECT_EQ(gsaIconFiles, data->SearchResultFiles);

    Tree().SelectItem(alpha);
    EXPECT_TRUE(frame->m_bRefreshIconList);
    EXPECT_FALSE(frame->m_bRefreshOverlayList);
    // Going from a set to its family raises the introduction; coming back from the family's own
    // results must not. The overlays stay too, as the family is the same.
    EXPECT_FALSE(frame->m_bShowIntroPage);
    EXPECT_FALSE(gsCurrentStockIconsIsSearch);
    EXPECT_FALSE(Tree().IsBold(search));
    EXPECT_EQ(Tree().GetItemTextColour(search), VxIconSetTreeFamilyColour());

    // Deleting the node that was selected last leaves nothing dangling.
    Tree().SelectItem(search);
    // This frees `data` as well, so it must not be used below.
    Tree().Delete(search);
    // The global remembers the last selected node so that its look can be put back on the next
    // change; it must not keep the id of a deleted one.
    EXPECT_FALSE(gpIconSetsTreeSelItemId.IsOk());
    // One more selection runs the change handling with no earlier node to restore.
    Tree().SelectItem(alpha);
}

TEST_F(IconSetTreeTest, RightClickSelectsTheNodeAndOffersFindAndProperties)
{
    gAppConfig->Write(kKey, Path("stock/Alpha/Line"));
    MakeFrame();
    ASSERT_TRUE(RunTick());
    // Declared ahead of the responder, which fills both by reference.
    std::vector<std::pair<int, wxString>> shown; // item id (0 separator) and label
    wxWindow* owner = nullptr;
    // Receives the finished menu, so the test can read its items without a user choosing one.
    VxSetContextMenuResponder([&](wxWindow* window, wxMenu& menu) {
        owner = window;
        shown.clear();
        // Separators are entered as id 0, so the expected list does not depend on the toolkit's
        // own id for them.
        for (const wxMenuItem* item : menu.GetMenuItems())
            shown.emplace_back(item->IsSeparator() ? 0 : item->GetId(), item->GetItemLabel());
    });

    const wxTreeItemId round = Node(Path("stock/Beta/Round"));
    wxTreeEvent click(wxEVT_TREE_ITEM_RIGHT_CLICK, &Tree(), round);
    // Set to another value first, so the 5 below has to come from the click.
    gLastFocusLocation = 0;
    // Processed directly, so its effects can be checked on the next line.
    Tree().GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(Tree().GetSelection(), round);
    // No tick has run since the click: the description is read at once, ready for the properties
    // item.
    EXPECT_EQ(gIconSetInfo.Name, "Round");
    EXPECT_EQ(gLastFocusLocation, 5);
    EXPECT_EQ(owner, frame);
    const std::vector<std::pair<int, wxString>> expected = {
        {ID_EDIT_FIND, "Find\tCtrl+F"}, {0, ""}, {ID_EDIT_PROPERTIES, "Icon Set Properties"}};
    EXPECT_EQ(shown, expected);

    // A family folder holds no description: the record is left empty.
    wxTreeEvent family(wxEVT_TREE_ITEM_RIGHT_CLICK, &Tree(), Node(Path("stock/Alpha")));
    Tree().GetEventHandler()->ProcessEvent(family);
    EXPECT_EQ(Tree().GetSelection(), Node(Path("stock/Alpha")));
    // Round's description from the first click must be gone, not shown for the family.
    EXPECT_TRUE(gIconSetInfo.Name.empty());
}
