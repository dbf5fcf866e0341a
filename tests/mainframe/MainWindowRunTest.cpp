// A window run as the user sees it: the shown main window with its panes,
// menus and toolbar (saved as a screenshot under the build folder), the
// documents given at start, saving, and the question on close.

#include "MainFrameFixture.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include <cstdio>
#include <cstdlib>

#include "app/ApplicationGlobals.h"
#include "app/CommandLineGlobals.h"
#include "app/InterfaceOptions.h"
#include "collections/IconCollectionView.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"
#include "support/CollectionDocumentText.h"

namespace {

const std::string kDocument = HandWrittenCollectionText();

class MainWindowRunTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        gsaFilesToOpen.Clear();
        // As the application measures the screen before it makes the window.
        gScreenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
        gScreenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    }

    void TearDown() override
    {
        gsaFilesToOpen.Clear();
        MainFrameFixture::TearDown();
    }

    wxAuiNotebook* Notebook() { return frame->m_pNotebook; }
    void CheckShownWindow(int mode, const wxString& file);
};

// Pixels of the area that stand out from the colour.
int PixelsApartFrom(const wxImage& image, const wxRect& area, const wxColour& colour)
{
    int count = 0;
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x) {
            const int d = std::abs(image.GetRed(x, y) - colour.Red()) +
                          std::abs(image.GetGreen(x, y) - colour.Green()) +
                          std::abs(image.GetBlue(x, y) - colour.Blue());
            if (d > 90)
                ++count;
        }
    return count;
}

} // namespace

// Shows the window in an interface mode, checks its panes, menus and tools,
// and saves what it draws under the build folder.
void MainWindowRunTest::CheckShownWindow(int mode, const wxString& file)
{
    gInterfaceColorMode = mode;
    MakeFrame();
    frame->Show();
    ASSERT_TRUE(RunEventsUntil([&] { return frame->IsShownOnScreen(); }));
    // Some time for the layout and the first paint.
    RunEventsUntil([] { return false; }, 700);

    for (const char* name : {kVxPaneToolbar, kVxPaneIconSets, kVxPaneIcons, kVxPaneOverlays,
                             kVxPaneGeneration, kVxPaneDocuments}) {
        const wxAuiPaneInfo& pane = frame->m_mgr.GetPane(name);
        ASSERT_TRUE(pane.IsOk()) << name;
        EXPECT_TRUE(pane.IsShown()) << name;
        EXPECT_TRUE(pane.window->IsShownOnScreen()) << name;
        // Laid out: no pane keeps the size it was made with.
        EXPECT_GT(pane.window->GetSize().x, 100) << name;
        EXPECT_GT(pane.window->GetSize().y, 30) << name;
    }
    wxMenuBar* menus = frame->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    ASSERT_EQ(menus->GetMenuCount(), 5u);
    const char* const titles[] = {"File", "Edit", "Collection", "View", "Help"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(menus->GetMenuLabelText(i), titles[i]);

    auto* toolbar = wxDynamicCast(frame->m_mgr.GetPane(kVxPaneToolbar).window, wxAuiToolBar);
    ASSERT_NE(toolbar, nullptr);
    int tools = 0;
    for (size_t i = 0; i < toolbar->GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = toolbar->FindToolByIndex(static_cast<int>(i));
        if (tool->GetKind() != wxITEM_SEPARATOR) {
            ++tools;
            EXPECT_TRUE(tool->GetBitmapFor(toolbar).IsOk()) << tool->GetId();
        }
    }
    EXPECT_EQ(tools, 18);

    // Each tool without a label shows its image: drawn by the toolbar's art
    // on the interface's background, nothing else of it stands out there.
    for (size_t i = 0; i < toolbar->GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = toolbar->FindToolByIndex(static_cast<int>(i));
        if (tool->GetKind() == wxITEM_SEPARATOR || !tool->GetLabel().empty())
            continue;
        const wxRect rect = toolbar->GetToolRect(tool->GetId());
        wxBitmap drawn(rect.width, rect.height, 24);
        {
            wxMemoryDC dc(drawn);
            const wxRect area(rect.GetSize());
            toolbar->GetArtProvider()->DrawPlainBackground(dc, toolbar, area);
            toolbar->GetArtProvider()->DrawButton(dc, toolbar, *tool, area);
        }
        EXPECT_GT(PixelsApartFrom(drawn.ConvertToImage(), wxRect(rect.GetSize()),
                                  gAppBackgroundColor),
                  15)
            << "tool " << tool->GetId();
    }

    // The same tools in what the whole window draws, saved for a person to
    // look at.
    const wxPoint origin = toolbar->GetScreenPosition() - frame->GetScreenPosition();
    const wxImage shot = WidgetImage(frame);
    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile(folder + "/" + file, wxBITMAP_TYPE_PNG));
    for (size_t i = 0; i < toolbar->GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = toolbar->FindToolByIndex(static_cast<int>(i));
        if (tool->GetKind() == wxITEM_SEPARATOR || !tool->GetLabel().empty())
            continue;
        const wxRect rect = toolbar->GetToolRect(tool->GetId());
        EXPECT_GT(PixelsApartFrom(shot, wxRect(origin + rect.GetPosition(), rect.GetSize()),
                                  gAppBackgroundColor),
                  15)
            << "tool " << tool->GetId();
    }
}

TEST_F(MainWindowRunTest, OpensWithSixPanesMenusAndAToolbarShowingImages)
{
    CheckShownWindow(1, "main-window.png");
}

TEST_F(MainWindowRunTest, OpensInTheDarkInterfaceWithDarkenedToolImages)
{
    CheckShownWindow(2, "main-window-dark.png");
}

TEST_F(MainWindowRunTest, DocumentsGivenAtStartOpenOnTheFirstTicks)
{
    const wxString good = wxString(dir.Write("Doc.vxicp", kDocument));
    struct Case {
        wxArrayString files;
        int messages;
        wxArrayString pages;
    };
    wxArrayString missingThenGood, onlyMissing, docPage, emptyPage;
    missingThenGood.Add(wxString(dir.File("missing.vxicp")));
    missingThenGood.Add(good);
    onlyMissing.Add(wxString(dir.File("missing.vxicp")));
    onlyMissing.Add(wxString(dir.File("gone.vxicp")));
    docPage.Add("Doc.vxicp ");
    emptyPage.Add("Collection");
    const Case cases[] = {{missingThenGood, 1, docPage}, {onlyMissing, 2, emptyPage}};

    for (const Case& c : cases) {
        wxArrayString messages;
        VxSetMessageBoxResponder([&](const vxMessageBoxRequest& request, bool&) {
            messages.Add(request.message);
            return wxOK;
        });
        gsaFilesToOpen = c.files;
        MakeFrame();
        // Nothing opens before the timer runs, and no empty collection is
        // made; a failure is said over the window, so the documents wait for
        // the window on the screen.
        EXPECT_EQ(Notebook()->GetPageCount(), 0u);
        RunEventsUntil([] { return false; }, 300);
        EXPECT_EQ(gsaFilesToOpen.GetCount(), c.files.GetCount());
        frame->Show();
        ASSERT_TRUE(RunEventsUntil([] { return gsaFilesToOpen.IsEmpty(); }));
        ASSERT_EQ(messages.GetCount(), static_cast<size_t>(c.messages));
        for (const wxString& message : messages)
            EXPECT_EQ(message, "File not found or Error while parsing the document.");
        ASSERT_EQ(Notebook()->GetPageCount(), c.pages.GetCount());
        EXPECT_TRUE(Notebook()->GetPageText(0).StartsWith(c.pages[0]));

        VxSetMessageBoxResponder({});
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

TEST_F(MainWindowRunTest, OpensItsDocumentSavesItAndAsksAboutChangesOnClose)
{
    const wxString path = wxString(dir.Write("Doc.vxicp", kDocument));
    gsaFilesToOpen.Add(path);
    MakeFrame();
    frame->Show();
    ASSERT_TRUE(RunEventsUntil([&] { return Notebook()->GetPageCount() == 1; }));
    VxIconCollectionView* view = frame->GetCurrentDocumentCollection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetFilePath(), path);

    // Save through the File menu's command: the document is written again.
    view->SetModified(true);
    wxCommandEvent save(wxEVT_MENU, ID_FILE_SAVE);
    frame->GetEventHandler()->AddPendingEvent(save);
    ASSERT_TRUE(RunEventsUntil([&] { return !view->IsModified(); }));
    wxString written;
    ASSERT_TRUE(wxFFile(path).ReadAll(&written));
    EXPECT_EQ(written.Find("written by hand"), wxNOT_FOUND);
    EXPECT_NE(written.Find("<Name>Home</Name>"), wxNOT_FOUND);

    // Closing with changes asks; Yes saves and the window goes.
    view->SetModified(true);
    wxArrayString questions;
    VxSetMessageBoxResponder([&](const vxMessageBoxRequest& request, bool&) {
        questions.Add(request.message);
        return wxYES;
    });
    ASSERT_TRUE(wxRemoveFile(path));
    wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
    frame->GetEventHandler()->AddPendingEvent(exit);
    ASSERT_TRUE(RunEventsUntil([] { return pAppFrame == nullptr; }));
    frame = nullptr;
    ASSERT_EQ(questions.GetCount(), 1u);
    EXPECT_EQ(questions[0], "Want to save your changes to \"Doc.vxicp\"?");
    EXPECT_TRUE(wxFileExists(path));
}
