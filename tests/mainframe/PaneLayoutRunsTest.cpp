// The pane layout between runs of the window program: what the window leaves
// at close (panes and window size) is what the next start lays out, unless
// the screen resolution changed in between. Each run is one main window over the configuration file
// read from disk at its start and written at its end, as a process has it.

#include "MainFrameFixture.h"

#include <wx/ffile.h>

#include "app/ConfigStore.h"
#include "app/StartupSteps.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"

namespace {

class PaneLayoutRunsTest : public MainFrameFixture {
protected:
    // The start of a run: a fresh process has seen no resolution change yet.
    void StartRun()
    {
        gScreenPPIChanged = false;
        MakeFrame();
        frame->Show();
        ASSERT_TRUE(RunEventsUntil([this] { return frame->IsShownOnScreen(); }));
    }

    // The end of a run: the Exit command, then the configuration is written.
    void EndRun()
    {
        wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
        frame->GetEventHandler()->AddPendingEvent(exit);
        ASSERT_TRUE(RunEventsUntil([] { return pAppFrame == nullptr; }));
        frame = nullptr;
        // What the program's exit does with the configuration, and the
        // next start's reading of the file.
        VxCloseConfiguration();
        gAppConfig = VxCreateAppConfig();
    }

    bool Shown(const char* pane) { return frame->m_mgr.GetPane(pane).IsShown(); }
    int DocumentsDockSize()
    {
        const int dock = frame->m_mgr.FindPaneDock(kVxPaneDocuments);
        return dock == -1 ? -1 : frame->m_mgr.GetDockSize(dock);
    }

    // The user's own layout: the generated-icons pane closed, the documents
    // pane made taller.
    void ChangeLayout()
    {
        Command(ID_VIEW_GENARATED_ICONS_WINDOW);
        const int dock = frame->m_mgr.FindPaneDock(kVxPaneDocuments);
        ASSERT_NE(dock, -1);
        frame->m_mgr.SetDockSize(dock, frame->m_mgr.GetDockSize(dock) + 60);
        frame->m_mgr.Update();
    }

    std::string Ini() const { return TempDir::Read(dir.File("config/Emblemist.ini")); }

    void TearDown() override
    {
        MainFrameFixture::TearDown();
        gScreenPPIChanged = false;
    }
};

} // namespace

TEST_F(PaneLayoutRunsTest, TheLayoutLeftAtCloseIsTheOneTheNextStartShows)
{
    StartRun();
    const int builtIn = DocumentsDockSize();
    ASSERT_GT(builtIn, 0);
    EXPECT_TRUE(Shown(kVxPaneGeneration));
    // The window's own size comes back too.
    const wxSize size(1010, 770);
    frame->SetSize(size);
    ASSERT_TRUE(RunEventsUntil([&] { return frame->GetSize() == size; }));
    ChangeLayout();
    const int changed = DocumentsDockSize();
    EXPECT_EQ(changed, builtIn + 60);
    const wxString layout = frame->m_mgr.SavePerspective();
    EndRun();
    EXPECT_NE(Ini().find("perspective4="), std::string::npos);
    EXPECT_EQ(gAppConfig->Read("UI/perspective4", wxString()), layout);

    StartRun();
    EXPECT_EQ(frame->GetSize(), size);
    EXPECT_FALSE(Shown(kVxPaneGeneration));
    EXPECT_TRUE(Shown(kVxPaneDocuments));
    EXPECT_EQ(DocumentsDockSize(), changed);
    // The built-in layout is kept beside it for Restore Default Windows
    // Positions, and what that gives is what the run after shows.
    Command(ID_RESTORE_DEFAULT_POSITIONS);
    EXPECT_TRUE(Shown(kVxPaneGeneration));
    const int restored = DocumentsDockSize();
    EXPECT_NE(restored, changed);
    EndRun();

    StartRun();
    EXPECT_TRUE(Shown(kVxPaneGeneration));
    EXPECT_EQ(DocumentsDockSize(), restored);
}

TEST_F(PaneLayoutRunsTest, AfterAResolutionChangeTheBuiltInLayoutShowsAndItsCloseIsKept)
{
    StartRun();
    ChangeLayout();
    const int changed = DocumentsDockSize();
    EndRun();

    // Another screen resolution at the next start: the saved layout is not
    // used there.
    gAppConfig->Write("UI/ScreenPPI", 1L);
    StartRun();
    EXPECT_TRUE(Shown(kVxPaneGeneration));
    EXPECT_NE(DocumentsDockSize(), changed);
    long ppi = 0;
    EXPECT_TRUE(gAppConfig->Read("UI/ScreenPPI", &ppi));
    EXPECT_EQ(ppi, gScreenPPI);
    // This run's own layout is stored at its close and shown by the next.
    Command(ID_VIEW_ICON_COLLECTIONS_WINDOW);
    EXPECT_FALSE(Shown(kVxPaneDocuments));
    EndRun();

    StartRun();
    EXPECT_FALSE(Shown(kVxPaneDocuments));
    EXPECT_TRUE(Shown(kVxPaneGeneration));
}
