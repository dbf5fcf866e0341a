// The icon and overlay panes in the real main window over a small stock
// library: fills and captions, the family page, the row of view options, the
// context menus, the commands that hand the selections to a collection, and
// Select All and None on the panes.

#include "MainFrameFixture.h"
#include "IconSetNodes.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/webview.h>

#include "app/ApplicationGlobals.h"
#include "app/LibraryProblems.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconSetTree.h"
#include "browser/IntroPage.h"
#include "collections/IconCollectionView.h"
#include "collections/IconPanel.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "library/IconsetInfo.h"
#include "browser/TreeDirData.h"
#include "mainframe/CommandIds.h"
#include "support/ClipboardLock.h"
#include "ui/ContextMenuPopup.h"
#include "ui/EMDataObject.h"
#include "ui/ScreenScale.h"
#include "ui/ThumbnailItem.h"
#include "ui/ToggleButton.h"
#include "app/ConfigStore.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/OutsideProgramOptions.h"

namespace {

// Setting that holds the folder of the set the window opens on; it must be written before the
// frame is made.
const char* const kKey = "Folders/CurrentStockIcons";
// The captions compared below begin with a no-break space, so a comparison with an ordinary space
// in front would fail.
const wxString kNbsp(wxUniChar(0xA0));

// Every icon and overlay file gets this same drawing, a 240 square centred on a 320 canvas (40 +
// 240 + 40). Tests can therefore tell files apart by name only, never by content.
std::string Drawing()
{
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                              "height=\"320\"><rect x=\"40\" y=\"40\" width=\"240\" "
                              "height=\"240\"/></svg>");
}

// The extra text goes in unescaped before the closing tag, so it must be complete elements such as
// <HasFilledVersion>1</HasFilledVersion>. The size of 32 is the one the overlay items report as
// their display size.
std::string Description(const std::string& name, const std::string& family,
                        const std::string& extra = std::string())
{
    return fixtures::MakeIconset("<IconSet><Name>" + name + "</Name><Family>" + family +
                                 "</Family><Size>32</Size><SizeSmall>16</SizeSmall>" + extra +
                                 "</IconSet>");
}

// A menu as (id, label) rows; separators are id 0.
using MenuRows = std::vector<std::pair<int, wxString>>;

// Labels keep their shortcut text, so a row reads "Create Icon Files...\tF3" and a changed
// shortcut fails the comparison. A submenu appears only as its own row; its items need a second
// call on GetSubMenu(). The rows are copies and stay valid after the menu is deleted.
MenuRows Rows(const wxMenu& menu)
{
    MenuRows rows;
    for (const wxMenuItem* item : menu.GetMenuItems())
        rows.emplace_back(item->IsSeparator() ? 0 : item->GetId(), item->GetItemLabel());
    return rows;
}

// Compares the text without shortcut or mnemonic marks, looks at the top level only and returns
// the first match, or null when there is none. The item still belongs to the menu.
const wxMenuItem* ItemLabelled(const wxMenu& menu, const wxString& label)
{
    for (const wxMenuItem* item : menu.GetMenuItems())
        if (item->GetItemLabelText() == label)
            return item;
    return nullptr;
}

// The library is written to disk in SetUp and each test then opens its own window over it, so
// extra files have to be written before OpenOnIconSet. Menus and message boxes are answered by
// responders that record them in shown and messages, and the tests check those records.
class IconPanesTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // These globals outlive a single test, so they are reset at both ends: here against what
        // ran before, and in TearDown for what runs next.
        VxResetBrowserGlobals();
        gLastFocusLocation = 0;
        // The introduction page test switches the colour mode, so the value found here is put back
        // in TearDown.
        savedMode = gInterfaceColorMode;
        // Alpha: overlays star and arrow, an introduction page in both
        // variants, sets Line (12 icons), Solid (filled variants and the
        // background option) and Many (40 icons). Beta: overlay ring, only a
        // light page, set Round.
        WriteFamily("Alpha", {"star", "arrow"});
        dir.Write("stock/Alpha/Overlays/intro/main.html", "<html><body>light</body></html>");
        dir.Write("stock/Alpha/Overlays/intro/main-dark.html", "<html><body>dark</body></html>");
        WriteFamily("Beta", {"ring"});
        dir.Write("stock/Beta/Overlays/intro/main.html", "<html><body>beta</body></html>");
        WriteSet("Alpha/Line", "", 12);
        WriteSet("Alpha/Many", "", 40);
        WriteSet("Alpha/Solid",
                 "<HasFilledVersion>1</HasFilledVersion><HasBackgroundOption>1</HasBackgroundOption>",
                 0);
        // WriteSet was asked for no icons, so these four names are the whole set. Each plain icon
        // has a "_filled" partner, which is why the set lists two icons and not four.
        for (const char* icon : {"a", "a_filled", "b", "b_filled"}) {
            dir.Write(std::string("stock/Alpha/Solid/large/") + icon + ".vxvi", Drawing());
            dir.Write(std::string("stock/Alpha/Solid/small/") + icon + ".vxvi", Drawing());
        }
        WriteSet("Beta/Round", "", 3);
        gAppConfig->Write("Folders/StockIconsRootPathname", Path("stock"));
        gAppConfig->Write("Folders/CustomIconsRootPathname", Path("custom"));
        // The rows are copied while the menu exists, as the tests compare them after the press has
        // returned.
        VxSetContextMenuResponder([this](wxWindow* owner, wxMenu& menu) {
            menuOwner = owner;
            shown.push_back(Rows(menu));
        });
        // Answers at once with OK, so a command that shows a message runs on without a user. The
        // number of entries is how the tests prove that something was said once.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message);
            return wxOK;
        });
    }

    void TearDown() override
    {
        // The menu responder captures this fixture, so it has to go before the fixture does; a
        // later menu would otherwise call into a destroyed object. The browser opener of one test
        // refers to a local vector and is dropped here too, even if that test stopped early.
        VxSetContextMenuResponder({});
        VxSetWebBrowserOpener({});
        MainFrameFixture::TearDown();
        VxResetBrowserGlobals();
        gLastFocusLocation = 0;
        gInterfaceColorMode = savedMode;
    }

    // Writes the family's description, with the display name the captions show, and four corner
    // files for each overlay: "star" becomes star.1.vxvi to star.4.vxvi. Alpha's two overlays are
    // thus eight files but two entries in the pane.
    void WriteFamily(const std::string& family, const std::vector<std::string>& overlays)
    {
        dir.Write("stock/" + family + "/Overlays/_iconset",
                  Description("Overlays", family,
                              "<FamilyDisplayName>" + family + " Icons</FamilyDisplayName>"));
        for (const std::string& overlay : overlays)
            for (int corner = 1; corner <= 4; ++corner)
                dir.Write("stock/" + family + "/Overlays/large/" + overlay + "." +
                              std::to_string(corner) + ".vxvi",
                          Drawing());
    }

    // Takes the set as "Family/Set": for "Alpha/Line" the slash is at 5, giving family "Alpha" and
    // name "Line". The slash is required; without it npos + 1 wraps to 0 and both would become the
    // whole string.
    void WriteSet(const std::string& set, const std::string& extra, int icons)
    {
        const size_t slash = set.find('/');
        dir.Write("stock/" + set + "/_iconset",
                  Description(set.substr(slash + 1), set.substr(0, slash), extra));
        for (int i = 0; i < icons; ++i) {
            char name[32];
            // Two digits keep name order and number order the same (icon02 before icon10), so
            // tests can take index 29 for icon29. That holds up to 100 icons.
            std::snprintf(name, sizeof name, "icon%02d.vxvi", i);
            dir.Write("stock/" + set + "/large/" + name, Drawing());
            dir.Write("stock/" + set + "/small/" + name, Drawing());
        }
    }

    wxString Path(const std::string& relative) const
    {
        return wxString::FromUTF8(dir.File(relative));
    }

    static wxTreeItemId Node(const wxString& folder) { return IconSetNode(folder); }

    // Selecting the node does not finish the work: the lists are filled in the tick that follows,
    // so checks may only come after it. A failed ASSERT here leaves this helper but not the
    // calling test.
    void Select(const std::string& folder)
    {
        gpIconSetsTreeCtrl->SelectItem(Node(Path(folder)));
        ASSERT_TRUE(RunTick());
    }

    // A "Search Results" node under Alpha with the given hits, selected.
    void SelectSearch(const wxArrayString& hits)
    {
        // The tree control owns the data once the item is inserted and deletes it with the item,
        // so it is not freed here. The last argument is the searched text that the caption quotes.
        auto* data = new vxTreeDirData(Path("stock/Alpha"), Path("stock/Alpha/Overlays"), false,
                                       true, false, "icon");
        // The hits must be in the data before the node is selected, because the fill in the next
        // tick reads them from there.
        data->SearchResultFiles = hits;
        data->FamilyDisplayNameOfFamily = "Alpha Icons";
        const wxTreeItemId search =
            gpIconSetsTreeCtrl->InsertItem(Node(Path("stock/Alpha")), 0, "Search Results", 2, 2, data);
        gpIconSetsTreeCtrl->SelectItem(search);
        ASSERT_TRUE(RunTick());
    }

    // Hands the event straight to the window's handlers, which have run by the time this returns,
    // so the result can be checked at once. The real pointer is not moved. The position is
    // relative to the window; the default corner is enough for the toggle buttons.
    static void Press(wxWindow* window, wxEventType type, const wxPoint& at = wxPoint())
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // Gives a point that Press can use: a thumbnail at (10, 20) measuring 100 by 60 gives (60,
    // 50). The result of GetItemRect is not looked at, so the index has to exist.
    static wxPoint Centre(wxThumbnailCtrl* view, int index)
    {
        wxRect rect;
        view->GetItemRect(index, rect, true);
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    // The AUI manager answers an unknown name with an empty pane description instead of failing,
    // so a misspelt pane name shows up as an empty caption.
    wxString Caption(const char* pane) { return frame->m_mgr.GetPane(pane).caption; }
    bool PaneShown(const char* pane) { return frame->m_mgr.GetPane(pane).IsShown(); }

    // The row of view options is items 1 to 4 of the panel's sizer, which makes their order there
    // part of what is tested; item 0 is left out.
    static bool RowShown()
    {
        for (size_t item = 1; item <= 4; ++item)
            if (!gpIconPanelVSizer->IsShown(item))
                return false;
        return true;
    }

    // Not the opposite of RowShown: if item 1 is shown and item 3 hidden, both return false. A row
    // that is only half switched therefore fails whichever of the two a test expects.
    static bool RowHidden()
    {
        for (size_t item = 1; item <= 4; ++item)
            if (gpIconPanelVSizer->IsShown(item))
                return false;
        return true;
    }

    // A damaged file of the set Beta/Round, written with the bytes, is said in
    // a message once, when its set is shown after the window is on the screen,
    // with the text after the file's path; the set is listed with its three
    // icons, and showing it again says nothing.
    void ExpectSaidOnceWhenItsSetIsShown(const std::string& file, const std::string& bytes,
                                         const std::string& said)
    {
        // Problems noted earlier are taken out first, so the single message expected below can
        // name this file alone.
        VxTakeLibraryProblems();
        // For "_iconset" this replaces the good description from SetUp; for "_data" it adds a file
        // that was not there.
        dir.Write("stock/Beta/Round/" + file, bytes);
        // Opens on a different set, so that the damaged one is first shown by the Select below,
        // with the window already on the screen.
        OpenOnIconSet("stock/Alpha/Line");
        // The message opens over the window: it waits for the window on screen.
        frame->Show();
        ASSERT_TRUE(RunEventsUntil([this] { return frame->IsShownOnScreen(); }));
        EXPECT_TRUE(messages.empty());

        Select("stock/Beta/Round");
        // Has to be an ASSERT, as the next line reads the first message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Some files of the icon library could not be used:\n\n" +
                                   Path("stock/Beta/Round/" + file) + said);
        EXPECT_EQ(gpStockIconsThumbnail->GetCount(), 3);

        // Leaving the set and coming back lists it a second time; the count staying at one shows
        // that the message is not repeated.
        Select("stock/Alpha/Line");
        Select("stock/Beta/Round");
        EXPECT_EQ(messages.size(), 1u);
    }

    int savedMode = 1;
    // Window and rows from the menu responder: menuOwner is that of the latest menu, while shown
    // gains one entry for each menu in the order they opened.
    wxWindow* menuOwner = nullptr;
    std::vector<MenuRows> shown;
    std::vector<wxString> messages;
};

} // namespace

TEST_F(IconPanesTest, ASetListsItsIconsAndTheFamilysOverlaysWithCounts)
{
    OpenOnIconSet("stock/Alpha/Line");
    vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
    vxOverlayThumbnailCtrl* overlays = gpStockOverlaysThumbnail;
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(overlays, nullptr);
    EXPECT_EQ(icons->GetId(), ID_ICONS_THUMBNAIL);
    EXPECT_EQ(icons->GetParent(), gpIconPanel);
    EXPECT_EQ(overlays->GetId(), ID_OVERLAYS_THUMBNAIL);
    EXPECT_EQ(frame->m_mgr.GetPane("thumbnails_icons").window, gpIconPanel);
    EXPECT_EQ(frame->m_mgr.GetPane("thumbnails_overlays").window, overlays);
    EXPECT_EQ(icons->GetThumbnailMargin(), ScreenScale(25));
    EXPECT_EQ(overlays->GetThumbnailMargin(), ScreenScale(20));

    ASSERT_EQ(icons->GetCount(), 12);
    // The view's items stand in the order of gsaIconFiles. Other tests depend on this when they
    // use one index for both the view and the list.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(icons->GetItem(i)->GetFilename(), gsaIconFiles[i]);
    EXPECT_FALSE(icons->m_bIsSearchResults);
    EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + "Alpha Icons - Line (12)");

    // Overlays sorted, each drawn from its bottom-right variant at 32.
    ASSERT_EQ(overlays->GetCount(), 2);
    const char* const names[] = {"arrow", "star"};
    for (int i = 0; i < 2; ++i) {
        auto* item = static_cast<wxImageThumbnailItem*>(overlays->GetItem(i));
        // The item's file name leaves out the corner number, so it names a file that is not on
        // disk: only star.1.vxvi to star.4.vxvi were written. The drawing comes from the preview
        // file checked next.
        EXPECT_EQ(item->GetFilename(), Path(std::string("stock/Alpha/Overlays/large/") + names[i] + ".vxvi"));
        EXPECT_EQ(item->GetPreviewImageFile(),
                  Path(std::string("stock/Alpha/Overlays/large/") + names[i] + ".4.vxvi"));
        EXPECT_TRUE(item->IsOverlay());
        EXPECT_EQ(item->GetDisplaySize(), 32);
    }
    EXPECT_EQ(Caption("thumbnails_overlays"), kNbsp + "Overlays (2)");
    EXPECT_EQ(Caption("icon_sets"), kNbsp + "Icon Sets");

    // The icons face: view, overlay pane and the row; no filled or
    // background option for this set.
    EXPECT_TRUE(icons->IsShown());
    // The page view exists even though no family has been selected yet; it is merely hidden.
    ASSERT_NE(gpIconSetWebviewWnd, nullptr);
    EXPECT_FALSE(gpIconSetWebviewWnd->IsShown());
    EXPECT_TRUE(PaneShown("thumbnails_overlays"));
    EXPECT_TRUE(RowShown());
    EXPECT_TRUE(gpIconPanelDarkModeBtn->IsShown());
    // The row as a whole counts as shown while single toggles in it are hidden, so both need their
    // own check.
    EXPECT_FALSE(gpIconPanelFilledBtn->IsShown());
    EXPECT_FALSE(gpIconPanelBackgroundBtn->IsShown());
    EXPECT_TRUE(gpIconPaneSizeSlider->IsShown());

    // A set with both options shows both toggles.
    Select("stock/Alpha/Solid");
    // Two of four files: a_filled and b_filled are left out while the filled option is off.
    EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + "Alpha Icons - Solid (2)");
    EXPECT_TRUE(gpIconPanelFilledBtn->IsShown());
    EXPECT_TRUE(gpIconPanelBackgroundBtn->IsShown());
}

// A family whose "Overlays" folder holds no description (one the program
// makes itself, or a new family an update brought) is named by its folder in
// the tree and in the pane's caption.
TEST_F(IconPanesTest, AFamilyWithoutADescriptionIsNamedByItsFolder)
{
    // WriteFamily is not called for Gamma, so the test writes no Overlays folder. The DirExists
    // check below holds only because opening the library creates it.
    WriteSet("Gamma/Plain", "", 2);
    OpenOnIconSet("stock/Gamma/Plain");
    const wxTreeItemId gamma = Node(Path("stock/Gamma"));
    ASSERT_TRUE(gamma.IsOk());
    EXPECT_EQ(gpIconSetsTreeCtrl->GetItemText(gamma), "Gamma");
    EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + "Gamma - Plain (2)");
    EXPECT_TRUE(wxFileName::DirExists(Path("stock/Gamma/Overlays")));

    // With the family itself selected, the caption has neither a set name nor a count.
    Select("stock/Gamma");
    EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + "Gamma");
}

// A damaged packed data file is kept beside itself, with nothing unpacked.
TEST_F(IconPanesTest, ADamagedPackedDataFileIsKeptAndSaidOnce)
{
    // std::string(1, 6) is one byte with the value 6, not the character "6". The bytes are kept in
    // a variable because the set-aside file must equal them exactly.
    const std::string damaged = "VXPK" + std::string(1, 6) + "../bad";
    ExpectSaidOnceWhenItsSetIsShown(
        "_data", damaged,
        ": damaged (cut off); nothing was unpacked, the file was kept as \"_data.damaged\"");
    // The file is moved and not copied, so the next listing of the set finds no "_data" to
    // complain about.
    EXPECT_FALSE(wxFileName::FileExists(Path("stock/Beta/Round/_data")));
    EXPECT_EQ(TempDir::Read(dir.File("stock/Beta/Round/_data.damaged")), damaged);
}

// A damaged description has the defaults in its place.
TEST_F(IconPanesTest, ADamagedDescriptionIsSaidOnceWhenItsSetIsShown)
{
    // The helper also expects the three icons to be listed, so a set whose description cannot be
    // read still shows its files.
    ExpectSaidOnceWhenItsSetIsShown(
        "_iconset", "INFX",
        ": damaged (not an icon-set description file); the defaults are used in its place");
}

TEST_F(IconPanesTest, PressingAnIconSelectsItForTheGenerationPane)
{
    OpenOnIconSet("stock/Alpha/Line");
    vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
    // A click brings the lists of selected files up to date by itself; tests that call Select from
    // code follow it with FillSelectedIconFileList.
    Press(icons, wxEVT_LEFT_DOWN, Centre(icons, 3));
    Press(icons, wxEVT_LEFT_UP, Centre(icons, 3));
    // wxArrayString(1, &x) is an array of one string. The large and small lists run in parallel,
    // so index 3 is the same icon in both.
    EXPECT_EQ(gsaSelectedIconFiles, wxArrayString(1, &gsaIconFiles[3]));
    EXPECT_EQ(gsaSelectedSmallIconFiles, wxArrayString(1, &gsaSmallIconFiles[3]));
    EXPECT_EQ(gGeneratedIconCount, 1);
    // Both overlays are selected first, so the plain click on the second has to drop the first.
    // One icon with one overlay makes 1 generated icon; with both overlays left selected it would
    // be 2.
    gpStockOverlaysThumbnail->Select(0, true);
    gpStockOverlaysThumbnail->Select(1, true);
    Press(gpStockOverlaysThumbnail, wxEVT_LEFT_DOWN, Centre(gpStockOverlaysThumbnail, 1));
    Press(gpStockOverlaysThumbnail, wxEVT_LEFT_UP, Centre(gpStockOverlaysThumbnail, 1));
    EXPECT_EQ(gsaSelectedOverlayFiles, wxArrayString(1, &gsaOverlayFiles[1]));
    EXPECT_EQ(gGeneratedIconCount, 1);
}

TEST_F(IconPanesTest, AFamilyShowsItsIntroductionPageInPlaceOfTheIcons)
{
    struct Case {
        const char* family;
        int mode;
        const char* page;
    };
    const Case cases[] = {
        {"Alpha", 1, "stock/Alpha/Overlays/intro/main.html"},
        {"Alpha", 2, "stock/Alpha/Overlays/intro/main-dark.html"},
        // Without a dark variant the light page shows in the dark too.
        {"Beta", 2, "stock/Beta/Overlays/intro/main.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Set before the window opens, because the choice between the light and the dark page is
        // made when the family is shown.
        gInterfaceColorMode = c.mode;
        OpenOnIconSet(std::string("stock/") + c.family);
        ASSERT_NE(gpIconSetWebviewWnd, nullptr);
        EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + c.family + " Icons");
        EXPECT_FALSE(gpStockIconsThumbnail->IsShown());
        EXPECT_TRUE(gpIconSetWebviewWnd->IsShown());
        EXPECT_FALSE(PaneShown("thumbnails_overlays"));
        EXPECT_TRUE(RowHidden());
        const wxString address = wxFileName::FileNameToURL(wxFileName(Path(c.page)));
        // The web view loads in the background, so the address is waited for and not read straight
        // away.
        EXPECT_TRUE(RunEventsUntil([&] { return gpIconSetWebviewWnd->GetCurrentURL() == address; }))
            << gpIconSetWebviewWnd->GetCurrentURL();

        // A set of the family brings the icons back, with the overlay pane.
        Select(std::string("stock/") + c.family + (c.family == std::string("Alpha") ? "/Line" : "/Round"));
        EXPECT_TRUE(gpStockIconsThumbnail->IsShown());
        EXPECT_FALSE(gpIconSetWebviewWnd->IsShown());
        EXPECT_TRUE(PaneShown("thumbnails_overlays"));
        EXPECT_TRUE(RowShown());
        // Destroy only queues a top-level window for deletion and the idle pass carries it out.
        // Without that pass the old window's global pointers would still be set when the next case
        // opens its own.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(gpIconSetWebviewWnd, nullptr);
        EXPECT_EQ(gpStockIconsThumbnail, nullptr);
    }
}

TEST_F(IconPanesTest, ThePageGoesOnlyToItsFamilysIntroFolder)
{
    OpenOnIconSet("stock/Alpha");
    ASSERT_NE(gpIconSetWebviewWnd, nullptr);
    std::vector<wxString> opened;
    VxSetWebBrowserOpener([&opened](const wxString& url) { opened.push_back(url); });
    // Sends the event a web view raises before it follows a link, without loading anything. The
    // result is false when the handler vetoed it.
    auto navigate = [](const wxString& url) {
        wxWebViewEvent event(wxEVT_WEBVIEW_NAVIGATING, gpIconSetWebviewWnd->GetId(), url, "");
        event.SetEventObject(gpIconSetWebviewWnd);
        gpIconSetWebviewWnd->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    };
    const wxString intro = Path("stock/Alpha/Overlays/intro");
    EXPECT_TRUE(navigate("about:blank"));
    EXPECT_TRUE(navigate(wxFileName::FileNameToURL(wxFileName(intro + "/main.html"))));
    // Subfolders of the intro folder and an anchor after the file name are both accepted.
    EXPECT_TRUE(navigate(wxFileName::FileNameToURL(wxFileName(intro + "/more/page.html")) + "#top"));
    EXPECT_FALSE(navigate(wxFileName::FileNameToURL(wxFileName(Path("stock/Beta/Overlays/intro/main.html")))));
    // The address starts with the intro folder's path, yet the two steps up lead to Alpha and so
    // to Alpha/Line/_iconset. A mere comparison of the beginning would let it through.
    EXPECT_FALSE(navigate("file://" + intro + "/../../Line/_iconset"));
    EXPECT_FALSE(navigate("javascript:alert(1)"));
    // Refused file and script addresses are simply dropped. Only the web addresses that follow are
    // passed on to the browser, and they are still refused in the pane.
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(navigate("https://example.org/icons"));
    EXPECT_FALSE(navigate("http://example.org/"));
    EXPECT_EQ(opened, (std::vector<wxString>{"https://example.org/icons", "http://example.org/"}));
}

TEST_F(IconPanesTest, TheSliderSizesBothViewsAndStoresTheSize)
{
    OpenOnIconSet("stock/Alpha/Line");
    struct Case {
        int value;
        int overlay;
    };
    // Overlays are shown at half the icon size, 256 giving 128, but not at the small end: half of
    // 40 would be 20 and 40 is expected.
    for (const Case& c : {Case{80, 40}, Case{100, 50}, Case{256, 128}, Case{40, 40}}) {
        SCOPED_TRACE(c.value);
        // Setting the value from code raises no scroll event, so the event is sent by hand after
        // it.
        gpIconPaneSizeSlider->SetValue(c.value);
        wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, ID_ICON_SIZE_SLIDER, c.value);
        event.SetEventObject(gpIconPaneSizeSlider);
        gpIconPaneSizeSlider->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(gIconDisplaySize, c.value);
        EXPECT_EQ(gAppConfig->ReadLong("Options/IconDisplaySize", 0), c.value);
        // The stored size is the plain slider value; only the views multiply it by the screen's
        // scale.
        EXPECT_EQ(gpStockIconsThumbnail->GetThumbnailImageSize(),
                  wxSize(ScreenScale(c.value), ScreenScale(c.value)));
        EXPECT_EQ(gpStockOverlaysThumbnail->GetThumbnailImageSize(),
                  wxSize(ScreenScale(c.overlay), ScreenScale(c.overlay)));
    }
}

TEST_F(IconPanesTest, TheDarkModeToggleAndTheMenuItemStayInStep)
{
    OpenOnIconSet("stock/Alpha/Line");
    vxToggleButton* toggle = gpIconPanelDarkModeBtn;
    EXPECT_FALSE(toggle->value);
    EXPECT_FALSE(UpdateUI(ID_DARK_MODE).GetChecked());

    // The toggles act on the press itself, so no button-up event is needed.
    Press(toggle, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(gbIconPanelDarkMode);
    // The default passed in is the opposite of the expected value here and below, so a setting
    // that was never written fails the check.
    EXPECT_TRUE(gAppConfig->ReadBool("Options/IconPanelDarkMode", false));
    EXPECT_TRUE(gpStockIconsThumbnail->IsDarkView());
    EXPECT_TRUE(gpStockOverlaysThumbnail->IsDarkView());
    EXPECT_TRUE(UpdateUI(ID_DARK_MODE).GetChecked());

    Command(ID_DARK_MODE);
    EXPECT_FALSE(gbIconPanelDarkMode);
    EXPECT_FALSE(toggle->value);
    EXPECT_FALSE(gAppConfig->ReadBool("Options/IconPanelDarkMode", true));
    EXPECT_FALSE(gpStockIconsThumbnail->IsDarkView());
    EXPECT_FALSE(UpdateUI(ID_DARK_MODE).GetChecked());

    // Thumbnails are rendered again in the new mode.
    auto* item = static_cast<wxImageThumbnailItem*>(gpStockIconsThumbnail->GetItem(0));
    // The small bitmap stands for a thumbnail already rendered. Switching the mode has to discard
    // it, which is seen by the bitmap no longer being valid, so that the item is drawn anew.
    item->SetBitmap(wxBitmap(8, 8));
    Command(ID_DARK_MODE);
    EXPECT_FALSE(item->GetBitmap().IsOk());
    EXPECT_TRUE(toggle->value);

    // The background toggle likewise, and only writes its own key.
    Select("stock/Alpha/Solid");
    // Fetched again because selecting another set fills the view with new items; the earlier
    // pointer must not be used after that.
    item = static_cast<wxImageThumbnailItem*>(gpStockIconsThumbnail->GetItem(0));
    item->SetBitmap(wxBitmap(8, 8));
    Press(gpIconPanelBackgroundBtn, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(gbIconPanelBackground);
    EXPECT_TRUE(gAppConfig->ReadBool("Options/IconPanelBackground", false));
    EXPECT_TRUE(gpStockOverlaysThumbnail->GetShowBackground());
    EXPECT_FALSE(item->GetBitmap().IsOk());
}

TEST_F(IconPanesTest, FilledTwiceBeforeATickListsOnceWithTheFinalState)
{
    OpenOnIconSet("stock/Alpha/Solid");
    // Reduces the listed paths to bare names, so "a_filled" and "a" can be compared without folder
    // or extension.
    auto names = [] {
        wxArrayString names;
        for (const wxString& file : gsaIconFiles)
            names.Add(wxFileName(file).GetName());
        return names;
    };
    EXPECT_EQ(names(), wxSplit("a,b", ','));
    // Off to on and back to off. The presses only store the state and raise the refresh flag; the
    // list itself is rebuilt in the next tick, from the state found then.
    Press(gpIconPanelFilledBtn, wxEVT_LEFT_DOWN);
    Press(gpIconPanelFilledBtn, wxEVT_LEFT_DOWN);
    EXPECT_FALSE(gbIconPanelFilled);
    EXPECT_FALSE(gAppConfig->ReadBool("Options/IconPanelFilled", true));
    EXPECT_TRUE(frame->m_bRefreshIconList);
    ASSERT_TRUE(RunTick());
    EXPECT_EQ(names(), wxSplit("a,b", ','));

    Press(gpIconPanelFilledBtn, wxEVT_LEFT_DOWN);
    ASSERT_TRUE(RunTick());
    // The filled drawings take the place of the plain ones and are not added to them, so the count
    // stays at two.
    EXPECT_EQ(names(), wxSplit("a_filled,b_filled", ','));
    EXPECT_EQ(gpStockIconsThumbnail->GetCount(), 2);
    EXPECT_EQ(gpStockIconsThumbnail->GetItem(0)->GetFilename(), gsaIconFiles[0]);
}

TEST_F(IconPanesTest, IconMenuOffersTheSetsCommandsOrTheSearchsOnes)
{
    OpenOnIconSet("stock/Alpha/Line");
    vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
    // A right press on an unselected icon selects it, records pane 1 as the last one used and
    // opens the menu, with the frame as its owner.
    Press(icons, wxEVT_RIGHT_DOWN, Centre(icons, 2));
    EXPECT_EQ(gLastFocusLocation, 1);
    EXPECT_EQ(menuOwner, frame);
    EXPECT_EQ(icons->GetSortedSelections(), wxArrayInt(1, 2));
    ASSERT_EQ(shown.size(), 1u);
    // The "Edit Icon With" row opens a submenu and has no command id of its own to compare with,
    // so its id is copied from the recorded menu. Only its place and label are tested.
    const MenuRows set = {
        {ID_ADD_ICONS_TO_COLLECTION, "Add To Collection"},
        {ID_CREATE_GENERATED_ICON_FILES, "Create Icon Files...\tF3"},
        {0, ""},
        {ID_EDIT_ICON, "Edit Icon"},
        {shown[0][4].first, "Edit Icon With"},
        {ID_DUPLICATE_ICON, "Duplicate For Edition\tCtrl+D"},
        {ID_VIEW_ICON_IN_FOLDER, "View In Folder..."},
        {ID_DARK_MODE, "Dark Mode Icons"},
        {0, ""},
        {ID_RENAME_ICON, "Rename..."},
        {ID_DELETE_ICON, "Delete"},
        {0, ""},
        {ID_EDIT_FIND, "Find..."},
        {ID_EDIT_SELECT_ALL, "Select All"},
        {ID_EDIT_SELECT_NONE, "Select None"},
        {0, ""},
        {ID_EDIT_PROPERTIES, "Icon Set Properties"},
    };
    EXPECT_EQ(shown[0], set);

    // Search results: "Locate Icon In Set" first, no icon file commands.
    wxArrayString hits;
    // A hit is the full path of the icon's large file.
    hits.Add(Path("stock/Alpha/Line/large/icon01.vxvi"));
    SelectSearch(hits);
    EXPECT_TRUE(gpStockIconsThumbnail->m_bIsSearchResults);
    EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + "Alpha Icons - Search Results for \"icon\" (1 icon)");
    Press(icons, wxEVT_RIGHT_DOWN, Centre(icons, 0));
    ASSERT_EQ(shown.size(), 2u);
    const MenuRows search = {
        {ID_LOCATE_ICON, "Locate Icon In Set"},
        {0, ""},
        {ID_ADD_ICONS_TO_COLLECTION, "Add To Collection"},
        {ID_CREATE_GENERATED_ICON_FILES, "Create Icon Files...\tF3"},
        {0, ""},
        {ID_EDIT_FIND, "Find..."},
        {ID_EDIT_SELECT_ALL, "Select All"},
        {ID_EDIT_SELECT_NONE, "Select None"},
        {0, ""},
        {ID_EDIT_PROPERTIES, "Icon Set Properties"},
    };
    EXPECT_EQ(shown[1], search);

    // An empty search offers nothing, and the last menu's pane stays. (A
    // search fills its node's lists and the pane itself.)
    frame->GetCurrentDirTreeData()->SearchResultFiles.Clear();
    // The order matters: the first call rebuilds the file list from the node's hits and the second
    // fills the view from that list. With no hits the caption loses its count.
    frame->FillIconFileList();
    frame->PopulateIconListCtrl();
    EXPECT_EQ(Caption("thumbnails_icons"), kNbsp + "Alpha Icons - Search Results for \"icon\"");
    EXPECT_TRUE(gpStockIconsThumbnail->IsShown());
    EXPECT_TRUE(RowShown());
    // Cleared beforehand, so the check below can show that a press which opens no menu leaves it
    // untouched.
    gLastFocusLocation = 0;
    Press(icons, wxEVT_RIGHT_DOWN, wxPoint(5, 5));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(gLastFocusLocation, 0);
    EXPECT_EQ(frame->CreateIconContextMenu(), nullptr);
}

TEST_F(IconPanesTest, OverlayMenuOpensEvenOnAnEmptyView)
{
    OpenOnIconSet("stock/Alpha/Line");
    // Emptying the list and filling the view again gives an empty pane without leaving the set,
    // since the view is filled from this list and not from the folder.
    gsaOverlayFiles.Clear();
    frame->PopulateOverlayListCtrl();
    EXPECT_EQ(Caption("thumbnails_overlays"), kNbsp + "Overlays (0)");
    Press(gpStockOverlaysThumbnail, wxEVT_RIGHT_DOWN, wxPoint(5, 5));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (MenuRows{{ID_ADD_OVERLAYS_TO_COLLECTION, "Apply To Collection"},
                                  {0, ""},
                                  {ID_EDIT_SELECT_ALL, "Select All"},
                                  {ID_EDIT_SELECT_NONE, "Select None"}}));
    EXPECT_EQ(gLastFocusLocation, 2);
}

TEST_F(IconPanesTest, EditIconWithIsDisabledWithoutEditors)
{
    for (bool withEditors : {false, true}) {
        SCOPED_TRACE(withEditors);
        // The editor names have to be in place before the window is made, because its Edit menu is
        // checked here too.
        gsaKnownVectorEditorNames.Clear();
        if (withEditors) {
            gsaKnownVectorEditorNames.Add("Inkscape");
            gsaKnownVectorEditorNames.Add("Pathquill");
        }
        OpenOnIconSet("stock/Alpha/Line");
        // The caller owns the context menu it asked for. The main Edit menu in the loop below
        // belongs to the window and must not be freed here.
        std::unique_ptr<wxMenu> menu(frame->CreateIconContextMenu());
        ASSERT_NE(menu, nullptr);
        for (const wxMenu* where : {static_cast<const wxMenu*>(menu.get()),
                                    static_cast<const wxMenu*>(gMainMenuEdit)}) {
            const wxMenuItem* item = ItemLabelled(*where, "Edit Icon With");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->IsEnabled(), withEditors);
            ASSERT_NE(item->GetSubMenu(), nullptr);
            // The submenu's ids count up from ID_EDIT_ICON_WITH in the order of the names, so the
            // second editor has that id plus 1.
            EXPECT_EQ(Rows(*item->GetSubMenu()),
                      withEditors ? (MenuRows{{ID_EDIT_ICON_WITH, "Inkscape"},
                                              {ID_EDIT_ICON_WITH + 1, "Pathquill"}})
                                  : MenuRows());
        }
        // The window is fully gone before the next round builds its menus from the other list.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // The list is global, so the names are removed again for the tests that follow.
    gsaKnownVectorEditorNames.Clear();
}

TEST_F(IconPanesTest, SelectedIconsGoToTheCollectionAsOneStep)
{
    OpenOnIconSet("stock/Alpha/Line");
    VxIconCollectionView* collection = frame->GetCurrentDocumentCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_NE(dynamic_cast<DnDEMText*>(collection->GetDropTarget()), nullptr);
    EXPECT_FALSE(UpdateUI(ID_ADD_ICONS_TO_COLLECTION).GetEnabled());

    vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
    // Selected as 5 then 2 but expected as icon02 then icon05: the icons are added in the order of
    // the view, not of the selecting.
    icons->Select(5, true);
    icons->Select(2, true);
    // Needed after selecting from code: the command and its enabled state go by the list of
    // selected files, which this call fills.
    frame->FillSelectedIconFileList();
    EXPECT_TRUE(UpdateUI(ID_ADD_ICONS_TO_COLLECTION).GetEnabled());
    Command(ID_ADD_ICONS_TO_COLLECTION);
    ASSERT_EQ(collection->GetCount(), 2);
    EXPECT_EQ(collection->GetItem(0)->name, "icon02");
    EXPECT_EQ(collection->GetItem(1)->name, "icon05");
    EXPECT_EQ(collection->GetItem(0)->family, "Alpha");
    EXPECT_EQ(collection->GetItem(0)->iconSet, "Line");
    // Both icons share one undo record, so a single Undo takes back the whole command.
    EXPECT_EQ(collection->GetUndoRecordCount(), 1);

    // A double click does the same.
    Press(icons, wxEVT_LEFT_DCLICK, Centre(icons, 2));
    EXPECT_EQ(collection->GetCount(), 4);
    EXPECT_EQ(collection->GetUndoRecordCount(), 2);
    collection->Undo();
    EXPECT_EQ(collection->GetCount(), 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(IconPanesTest, ComposedIconsOfThePanesGoToTheCollectionAndCopyIconMajor)
{
    // The desktop has a single clipboard, so the lock is held from before the copy until the text
    // has been read.
    ClipboardLock clipboard;
    OpenOnIconSet("stock/Alpha/Line");
    VxIconCollectionView* collection = frame->GetCurrentDocumentCollection();
    ASSERT_NE(collection, nullptr);
    gpStockIconsThumbnail->Select(1, true);
    gpStockIconsThumbnail->Select(0, true);
    frame->FillSelectedIconFileList();
    gpStockOverlaysThumbnail->Select(0, true);
    gpStockOverlaysThumbnail->Select(1, true);
    frame->FillSelectedOverlayFileList();
    // Comes after both selection lists are filled, as the count is made from them: 2 icons with 2
    // overlays each give 4.
    VxCalculateGeneratedIconCount();
    ASSERT_EQ(gGeneratedIconCount, 4);

    Command(ID_ADD_TO_COLLECTION);   // Ctrl+W
    ASSERT_EQ(collection->GetCount(), 4);
    Command(ID_EDIT_COPY);           // Ctrl+C
    wxString text;
    // If the clipboard cannot be opened the text stays empty, and the comparison of names below
    // fails.
    if (wxTheClipboard->Open()) {
        wxEMDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    std::vector<wxString> names;
    // Takes the first name after each "<Icon>" mark. The 6 is the length of "<Name>", so a tag
    // found at 100 has its name starting at 106; searching on from at + 1 keeps the same mark from
    // being found twice.
    for (size_t at = text.find("<Icon>"); at != wxString::npos; at = text.find("<Icon>", at + 1)) {
        const size_t from = text.find("<Name>", at) + 6;
        names.push_back(text.Mid(from, text.find("</Name>", from) - from));
    }
    // Each icon is paired with all overlays before the next icon begins, whatever the order of
    // selecting was.
    EXPECT_EQ(names, (std::vector<wxString>{"icon00-arrow", "icon00-star", "icon01-arrow",
                                            "icon01-star"}))
        << text;
}

TEST_F(IconPanesTest, OverlaysOfAnotherFamilyAreRefusedOnceAndChangeNothing)
{
    OpenOnIconSet("stock/Alpha/Line");
    VxIconCollectionView* collection = frame->GetCurrentDocumentCollection();
    vxIconCustomization custom;
    collection->AddIconToCollection("ring", "icon00.vxvi", "", "Beta", "Round", false, custom, -1);
    collection->Select(0, true);
    // Clears any mark left by adding the icon, so that the later check speaks only of the refused
    // command.
    collection->SetModified(false);
    // An icon is selected in the collection, but the command also needs a selected overlay.
    EXPECT_FALSE(UpdateUI(ID_ADD_OVERLAYS_TO_COLLECTION).GetEnabled());

    gpStockOverlaysThumbnail->Select(1, true);
    frame->FillSelectedOverlayFileList();
    EXPECT_TRUE(UpdateUI(ID_ADD_OVERLAYS_TO_COLLECTION).GetEnabled());
    Command(ID_ADD_OVERLAYS_TO_COLLECTION);
    EXPECT_EQ(messages, std::vector<wxString>{"Can't apply overlays from another icon family."});
    Press(gpStockOverlaysThumbnail, wxEVT_LEFT_DCLICK, Centre(gpStockOverlaysThumbnail, 1));
    // The double click is refused in its turn with a message of its own: one for each attempt, two
    // in total.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(collection->GetItem(0)->overlayFile, "");
    EXPECT_EQ(collection->GetUndoRecordCount(), 0);
    EXPECT_FALSE(collection->IsModified());

    // Of the same family they are applied, with the pane's corner.
    collection->AddIconToCollection("mine", "icon01.vxvi", "", "Alpha", "Line", false, custom, -1);
    // Takes the Beta icon out of the selection, so that the command now meets only an icon of the
    // pane's own family.
    collection->ClearSelections();
    collection->Select(1, true);
    gGenerationPaneOverlayPos = 1;
    Command(ID_ADD_OVERLAYS_TO_COLLECTION);
    // Index 1 in the sorted pane is "star". The collection keeps the bare file name and holds the
    // corner separately, so no "star.1.vxvi" appears.
    EXPECT_EQ(collection->GetItem(1)->overlayFile, "star.vxvi");
    EXPECT_EQ(collection->GetItem(1)->customization.StockOverlayPos, 1);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(IconPanesTest, ALocatedIconIsSelectedAndShown)
{
    gAppConfig->Write(kKey, Path("stock/Alpha/Line"));
    MakeFrame();
    frame->Show();
    ASSERT_TRUE(RunTick());
    // Scrolling to an icon means something only once the view has a real height, so the layout is
    // waited for before anything is located.
    ASSERT_TRUE(RunEventsUntil([] { return gpStockIconsThumbnail->GetClientSize().y > 100; }));
    // Set before the set is selected, because the fill looks for it; a name that was found is
    // cleared again.
    gsIconToLocate = "icon29";
    Select("stock/Alpha/Many");
    EXPECT_TRUE(gsIconToLocate.empty());
    // wxArrayInt(1, 29) is one entry with the value 29. The names count from icon00, so icon29 is
    // at index 29, beyond the set's first rows.
    EXPECT_EQ(gpStockIconsThumbnail->GetSortedSelections(), wxArrayInt(1, 29));
    EXPECT_TRUE(gpStockIconsThumbnail->IsVisible(29));
    EXPECT_EQ(gsaSelectedIconFiles, wxArrayString(1, &gsaIconFiles[29]));

    // A name that is not there stays for the next fill.
    gsIconToLocate = "nowhere";
    Select("stock/Alpha/Line");
    EXPECT_EQ(gsIconToLocate, "nowhere");
    EXPECT_TRUE(gpStockIconsThumbnail->GetSortedSelections().empty());
}

TEST_F(IconPanesTest, SelectAllAndNoneWorkOnThePaneOfTheLastMenu)
{
    OpenOnIconSet("stock/Alpha/Line");
    // Set by hand in place of a right press on the icons.
    gLastFocusLocation = 1;
    EXPECT_TRUE(UpdateUI(ID_EDIT_SELECT_ALL).GetEnabled());
    EXPECT_FALSE(UpdateUI(ID_EDIT_SELECT_NONE).GetEnabled());
    Command(ID_EDIT_SELECT_ALL);
    // The command sets the location back to 0, so it has to be given again before each later step.
    EXPECT_EQ(gLastFocusLocation, 0);
    EXPECT_EQ(gpStockIconsThumbnail->GetSortedSelections().size(), 12u);
    EXPECT_EQ(gsaSelectedIconFiles, gsaIconFiles);
    EXPECT_EQ(gGeneratedIconCount, 12);

    gLastFocusLocation = 2;
    // All twelve icons are selected, yet None is off here: for location 2 only the overlays count,
    // and none is selected.
    EXPECT_FALSE(UpdateUI(ID_EDIT_SELECT_NONE).GetEnabled());
    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(gsaSelectedOverlayFiles, gsaOverlayFiles);
    // 12 icons with 2 overlays each.
    EXPECT_EQ(gGeneratedIconCount, 24);
    gLastFocusLocation = 2;
    EXPECT_TRUE(UpdateUI(ID_EDIT_SELECT_NONE).GetEnabled());
    gLastFocusLocation = 3;
    EXPECT_TRUE(UpdateUI(ID_EDIT_SELECT_NONE).GetEnabled());

    gLastFocusLocation = 1;
    EXPECT_TRUE(UpdateUI(ID_EDIT_SELECT_NONE).GetEnabled());
    Command(ID_EDIT_SELECT_NONE);
    EXPECT_TRUE(gsaSelectedIconFiles.empty());
    // Without icons nothing is generated, even though both overlays stay selected in the other
    // pane.
    EXPECT_EQ(gGeneratedIconCount, 0);
    EXPECT_EQ(gsaSelectedOverlayFiles.GetCount(), 2u);
}

TEST_F(IconPanesTest, FocusedViewsAreLocationsOneAndTwo)
{
    OpenOnIconSet("stock/Alpha/Line");
    frame->Show();
    for (int location : {1, 2}) {
        wxWindow* view = location == 1 ? static_cast<wxWindow*>(gpStockIconsThumbnail)
                                       : static_cast<wxWindow*>(gpStockOverlaysThumbnail);
        view->SetFocus();
        // Some displays never give a window the keyboard focus, so after the time limit the test
        // is skipped instead of failed.
        if (!RunEventsUntil([view] { return wxWindow::FindFocus() == view; }, 2000))
            GTEST_SKIP() << "the display gives no keyboard focus";
        // The numbers are those the menus leave in gLastFocusLocation: 1 for the icons and 2 for
        // the overlays.
        EXPECT_EQ(frame->GetFocusLocation(nullptr), location);
    }
}
