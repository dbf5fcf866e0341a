// The generation preview in the main window's pane "generation": its paint
// and context menu on the shown window, the once-a-second file poll of the
// timer, the view commands, the double click, the focus location and the copy
// and save commands through the command table.

#include "MainFrameFixture.h"

#include <wx/aui/dockart.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include <cstdlib>
#include <memory>

#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "app/GenerationPaneOptions.h"
#include "app/MainWindowHost.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailCtrl.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "generation/GenerationTestLibrary.h"
#include "generation/PreviewLayoutChecks.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"
#include "support/ClipboardLock.h"
#include "support/LaptopScreen.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

class GenerationPaneTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        gLastFocusLocation = 0;
        gScreenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
        gScreenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
        MakeFrame();
        // After the window settled the library roots.
        library = std::make_unique<GenerationTestLibrary>();
        preview = gpGenerationWnd;
        ASSERT_NE(preview, nullptr);
    }

    void TearDown() override
    {
        VxSetPreviewMenuPresenter({});
        library.reset();
        gsaIconFiles.Clear();
        gsaSmallIconFiles.Clear();
        gLastFocusLocation = 0;
        MainFrameFixture::TearDown();
    }

    bool Checked(int id) { return UpdateUI(id).GetChecked(); }

    void ShowFrame()
    {
        frame->Show();
        ASSERT_TRUE(RunEventsUntil([&] { return preview->IsShownOnScreen(); }));
        ASSERT_TRUE(RunEventsUntil([&] { return preview->GetClientSize().y > 200; }));
    }

    void SelectHome()
    {
        GenerationTestLibrary::Select({library->Icon("home")}, {library->SmallIcon("home")},
                                      {library->Overlay("add")}, {library->SmallOverlay("add")});
        frame->RefreshGenerationWnd();
    }

    // The pane lays its controls out again once the toolkit has sized them,
    // so the first selection may compose once per size: the count once the
    // preview has kept its size and composed.
    int SettledCompositionCount()
    {
        wxSize size;
        int stable = 0;
        RunEventsUntil([&] {
            const wxSize now = preview->GetClientSize();
            stable = now == size ? stable + 1 : 0;
            size = now;
            return stable > 20 && preview->GetCompositionCount() > 0;
        });
        return preview->GetCompositionCount();
    }

    // Drags the sash on the generation pane's left edge to x (in the
    // window's client area) as the mouse would; the pane manager stops it
    // where the panes' least sizes allow.
    void DragGenerationSash(int x)
    {
        const wxRect pane = frame->m_mgr.GetPane(kVxPaneGeneration).rect;
        const int sash = frame->m_mgr.GetArtProvider()->GetMetric(wxAUI_DOCKART_SASH_SIZE);
        const wxPoint grip(pane.x - sash + 1, pane.y + pane.height / 2);
        for (const auto& step : {std::make_pair(wxEVT_LEFT_DOWN, grip.x), std::make_pair(wxEVT_MOTION, x),
                                 std::make_pair(wxEVT_LEFT_UP, x)}) {
            wxMouseEvent event(step.first);
            event.m_x = step.second;
            event.m_y = grip.y;
            event.m_leftDown = step.first != wxEVT_LEFT_UP;
            event.SetEventObject(frame);
            frame->GetEventHandler()->ProcessEvent(event);
        }
    }

    std::unique_ptr<GenerationTestLibrary> library;
    vxGenerationReportCtrl* preview = nullptr;
};

void Touch(const wxString& path, int seconds)
{
    const wxDateTime when = wxDateTime::Now() + wxTimeSpan::Seconds(seconds);
    ASSERT_TRUE(wxFileName(path).SetTimes(nullptr, &when, nullptr)) << path;
}

} // namespace

TEST_F(GenerationPaneTest, PreviewFillsThePaneAndGoesWithTheWindow)
{
    EXPECT_EQ(preview->GetParent(), gpGenerationPanel);
    EXPECT_EQ(frame->m_mgr.GetPane("generation").window, gpGenerationPanel);
    frame->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(gpGenerationWnd, nullptr);
}

TEST_F(GenerationPaneTest, WithoutIconThePaneComposesNothingAndOffersNoMenu)
{
    ShowFrame();
    RunEventsUntil([] { return false; }, 300);
    EXPECT_EQ(preview->GetCompositionCount(), 0);
    int menus = 0;
    VxSetPreviewMenuPresenter([&](wxWindow*, wxMenu&) { ++menus; });
    wxMouseEvent click(wxEVT_RIGHT_DOWN);
    click.SetEventObject(preview);
    preview->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(gLastFocusLocation, 0);
}

TEST_F(GenerationPaneTest, ShownWindowComposesOnceAndAgainOnlyWhenStale)
{
    ShowFrame();
    SelectHome();
    const int composed = SettledCompositionCount();
    ASSERT_GE(composed, 1);
    // Repaints of the same composed icon draw the stored bitmaps.
    for (int i = 0; i < 3; ++i) {
        frame->RefreshGenerationWnd();
        RunEventsUntil([] { return false; }, 100);
    }
    EXPECT_EQ(preview->GetCompositionCount(), composed);
    // A colour control marks it stale.
    preview->m_nCachedOverlayPos = -1;
    preview->Refresh(true);
    EXPECT_TRUE(RunEventsUntil([&] { return preview->GetCompositionCount() == composed + 1; }));
    EXPECT_TRUE(preview->m_bmpLarge.IsOk());
    EXPECT_TRUE(preview->m_bmpSmall.IsOk());

    // The screen, for a person to look at.
    const wxRect rect = preview->GetScreenRect();
    wxBitmap shot(rect.width, rect.height, 24);
    {
        wxMemoryDC memory(shot);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    shot.SaveFile(folder + "/main-window-generation-pane.png", wxBITMAP_TYPE_PNG);
}

TEST_F(GenerationPaneTest, TimerRecomposesWhenTheShownIconFileChanges)
{
    ShowFrame();
    SelectHome();
    // The poll looks at the files only while the icon pane shows icons.
    gsaIconFiles.Add(library->Icon("home"));
    gpStockIconsThumbnail->Append(new wxImageThumbnailItem(library->Icon("home")));
    const int composed = SettledCompositionCount();
    ASSERT_GE(composed, 1);
    int ticks = 0;
    // The tick at whose start the preview was first seen marked for
    // recomposing (or already recomposed): when it repaints is up to the
    // toolkit and the machine's load, the poll itself is not.
    int staleSeenAt = -1;
    bool watching = false;
    frame->Bind(wxEVT_TIMER, [&](wxTimerEvent& event) {
        ++ticks;
        if (watching && staleSeenAt < 0
            && (preview->m_nCachedSize == 0 || preview->GetCompositionCount() > composed))
            staleSeenAt = ticks;
        event.Skip();
    });

    // The overlay file is not watched: a full poll later nothing changed.
    Touch(library->Stock("Fam/Overlays/large/add.4.vxvi"), 10);
    ASSERT_TRUE(RunEventsUntil([&] { return ticks > 11; }));
    EXPECT_EQ(preview->GetCompositionCount(), composed);

    // The icon file is: recomposed at the next poll (every 10th tick).
    Touch(library->Icon("home"), 20);
    const int touchedAt = ticks;
    watching = true;
    ASSERT_TRUE(RunEventsUntil([&] { return staleSeenAt >= 0; }));
    EXPECT_LE(staleSeenAt - touchedAt, 11);
    ASSERT_TRUE(RunEventsUntil([&] { return preview->GetCompositionCount() == composed + 1; }));
}

TEST_F(GenerationPaneTest, ViewCommandsToggleAndWriteTheirKeys)
{
    struct Step {
        int id;
        bool grid, anchors, controls;
    };
    // Built in: grid on, anchors and control points off.
    const Step steps[] = {
        {ID_VIEW_SHOW_GRID, false, false, false},
        {ID_VIEW_SHOW_CONTROL_POINTS, false, true, true},   // control points bring anchors
        {ID_VIEW_SHOW_ANCHOR_POINTS, false, false, true},   // anchors off keep control points
        {ID_VIEW_SHOW_CONTROL_POINTS, false, false, false},
        {ID_VIEW_SHOW_ANCHOR_POINTS, false, true, false},
        {ID_VIEW_SHOW_GRID, true, true, false},
    };
    for (const Step& step : steps) {
        preview->m_nCachedSize = 100;
        Command(step.id);
        SCOPED_TRACE(testing::Message() << "command " << step.id);
        EXPECT_EQ(gbShowGenerationPanelGrid, step.grid);
        EXPECT_EQ(gbShowGenerationPanelAnchorPoints, step.anchors);
        EXPECT_EQ(gbShowGenerationPanelControlPoints, step.controls);
        EXPECT_EQ(Checked(ID_VIEW_SHOW_GRID), step.grid);
        EXPECT_EQ(Checked(ID_VIEW_SHOW_ANCHOR_POINTS), step.anchors);
        EXPECT_EQ(Checked(ID_VIEW_SHOW_CONTROL_POINTS), step.controls);
        // Every view command makes the composition again.
        EXPECT_EQ(preview->m_nCachedSize, 0);
        bool value = !step.grid;
        EXPECT_TRUE(gAppConfig->Read("Options/ShowGenerationPanelGrid", &value));
        EXPECT_EQ(value, step.grid);
        if (step.id != ID_VIEW_SHOW_GRID) {
            EXPECT_TRUE(gAppConfig->Read("Options/ShowGenerationPanelAnchorPoints", &value));
            EXPECT_EQ(value, step.anchors);
            EXPECT_TRUE(gAppConfig->Read("Options/ShowGenerationPanelControlPoints", &value));
            EXPECT_EQ(value, step.controls);
        }
    }
}

TEST_F(GenerationPaneTest, DoubleClickAsksForThePreviewsProperties)
{
    VxSetMainWindow(frame);
    SelectHome();
    wxWindow* sender = nullptr;
    int location = -1;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        sender = static_cast<wxWindow*>(event.GetClientData());
        location = gLastFocusLocation;
    }, ID_EDIT_PROPERTIES);
    // A menu of another pane was dismissed last.
    gLastFocusLocation = 2;
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetEventObject(preview);
    preview->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(sender, nullptr);   // queued, not handled at once
    ASSERT_TRUE(RunEventsUntil([&] { return sender != nullptr; }));
    EXPECT_EQ(sender, preview);
    EXPECT_EQ(location, 3);
}

TEST_F(GenerationPaneTest, FocusedPreviewIsLocationThree)
{
    ShowFrame();
    preview->SetFocus();
    if (!RunEventsUntil([&] { return wxWindow::FindFocus() == preview; }, 2000))
        GTEST_SKIP() << "the display gives no keyboard focus";
    EXPECT_EQ(frame->GetFocusLocation(nullptr), 3);
}

TEST_F(GenerationPaneTest, SelectionFilledFromTheIconView)
{
    vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    ASSERT_NE(view, nullptr);
    // The lists are the program's globals: start from none, whatever an
    // earlier case in this process left in them.
    view->Clear();
    gsaIconFiles.Clear();
    gsaSmallIconFiles.Clear();
    gsaOverlayFiles.Clear();
    gsaSmallOverlayFiles.Clear();
    for (int i = 0; i < 40; ++i) {
        gsaIconFiles.Add(library->Icon(wxString::Format("i%d", i).ToStdString()));
        gsaSmallIconFiles.Add(library->SmallIcon(wxString::Format("i%d", i).ToStdString()));
        view->Append(new wxThumbnailItem(gsaIconFiles.Last()));
    }
    gsaSmallIconFiles.RemoveAt(39);
    view->Select(6);
    view->Select(1);
    frame->FillSelectedIconFileList();
    frame->CalculateGeneratedIconCount();
    ASSERT_EQ(gsaSelectedIconFiles.GetCount(), 2u);
    EXPECT_EQ(gsaSelectedIconFiles[0], gsaIconFiles[1]);
    EXPECT_EQ(gsaSelectedIconFiles[1], gsaIconFiles[6]);
    EXPECT_TRUE(gsaSelectedSmallIconFiles.empty());
    EXPECT_EQ(gGeneratedIconCount, 2);
    EXPECT_TRUE(frame->HasSmallIconVersions());
    gsaSmallIconFiles.Clear();
    EXPECT_FALSE(frame->HasSmallIconVersions());
}

TEST_F(GenerationPaneTest, EveryCopyAndSaveCommandIsBound)
{
    for (int id = ID_COPY_GENERATED_LARGE_SVG; id <= ID_SAVE_COLLECTION_SMALL10X; ++id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        EXPECT_TRUE(frame->ProcessWindowEvent(event)) << id;
    }
}

TEST_F(GenerationPaneTest, CopyAndSaveThroughTheCommandTable)
{
    ClipboardLock clipboard;
    SelectHome();
    Command(ID_COPY_GENERATED_LARGE1X);
    wxImage copied;
    if (wxTheClipboard->Open()) {
        wxBitmapDataObject data;
        if (wxTheClipboard->GetData(data))
            copied = data.GetBitmap().ConvertToImage();
        wxTheClipboard->Close();
    }
    EXPECT_EQ(copied.GetSize(), wxSize(32, 32));

    // The collection's single item, through the main window's current page.
    VxRegisterSingleIconSaveDialogs();
    VxIconCollectionView* view = frame->GetCurrentDocumentCollection();
    ASSERT_NE(view, nullptr);
    view->AddIconToCollection("Only", "home.vxvi", "", "Fam", "Set", false, vxIconCustomization(), -1);
    view->Select(0, true);
    wxString proposed;
    VxSetFileDialogResponder([&](const vxFileDialogRequest& request) {
        proposed = request.defaultFile;
        return wxString();   // cancelled
    });
    Command(ID_SAVE_COLLECTION_SMALL2X);
    EXPECT_EQ(proposed, "Only");
}

TEST_F(GenerationPaneTest, CaptionsAndImagesKeepApartAtTheNarrowestAndWidestPane)
{
    // The window as the program opens it on a 1366 x 768 laptop screen, an
    // icon with its small twin and an overlay shown over their grids.
    frame->SetSize(30, 20, kVxLaptopScreenWidth - 60, kVxLaptopScreenHeight - 80);
    ShowFrame();
    ASSERT_TRUE(gbShowGenerationPanelGrid);
    SelectHome();
    SettledCompositionCount();
    const int least = frame->m_mgr.GetPane(kVxPaneGeneration).min_size.x;

    struct Case {
        const char* name;
        int sashTo;
    };
    const Case cases[] = {{"narrowest", frame->GetClientSize().x}, {"widest", 0}};
    int widths[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        DragGenerationSash(cases[i].sashTo);
        SettledCompositionCount();
        preview->Refresh();
        preview->Update();
        widths[i] = gpGenerationPanel->GetSize().x;
        const vxPreviewLayout& layout = preview->GetPaintedLayout();
        ASSERT_TRUE(layout.twoImages) << cases[i].name;
        EXPECT_FALSE(layout.captionsOnly) << cases[i].name;
        EXPECT_EQ(preview_checks::PreviewLayoutFault(layout, preview->GetClientSize().x, true), "")
            << "the " << cases[i].name << " pane, " << widths[i] << " pixels wide";
    }
    EXPECT_EQ(widths[0], least);
    EXPECT_GT(widths[1], least + 200);
}
