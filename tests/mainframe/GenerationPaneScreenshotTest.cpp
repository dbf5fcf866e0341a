// The generation pane with every row showing, in the light and the dark
// interface, as the screen shows it; written to <build>/screenshots for a
// person to look at.

#include "MainFrameFixture.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include <memory>

#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "generation/GenerationTestLibrary.h"
#include "app/ApplicationGlobals.h"
#include "platform/DarkAppearance.h"
#include "ui/VxSpinCtrlDouble.h"

namespace {

wxImage Screenshot(wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

class GenerationPaneScreenshot : public MainFrameFixture, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        library.reset();
        MainFrameFixture::TearDown();
        gInterfaceColorMode = 1;
        VxApplyDarkAppearance(false);
    }

    std::unique_ptr<GenerationTestLibrary> library;
};

TEST_P(GenerationPaneScreenshot, EveryRowShowing)
{
    const int mode = GetParam();
    gInterfaceColorMode = mode;
    VxApplyDarkAppearance(mode == 2);
    gScreenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    gScreenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    gbGenerationPanelColorizeIcons = true;
    gGenerationPanelColorColorizeIcons = wxColour(200, 60, 40);
    gGenerationPanelColorColorizeOverlays = wxColour(40, 120, 200);
    gGenerationPanelColorColorizeBackground = wxColour(250, 220, 120);
    MakeFrame();
    library = std::make_unique<GenerationTestLibrary>();
    gIconSetInfo.Family = "Fam";
    gIconSetInfo.AdjustableLineStroke = true;
    gIconSetInfo.LineStroke = 1.5;
    gIconSetInfo.HasBackgroundOption = true;
    gpGenerationPanelLineStrokeCtl->SetValue(1.5);
    GenerationTestLibrary::Select({library->Icon("home"), library->Icon("star")},
                                  {library->SmallIcon("home"), library->SmallIcon("star")},
                                  {library->Overlay("add")}, {library->SmallOverlay("add")});
    // Each interface at its own place: a window the display has not yet
    // repainted may linger where the last one stood.
    frame->SetSize(mode == 2 ? 60 : 20, 20, 1200, 900);
    frame->Show();
    frame->RefreshGenerationWnd();
    ASSERT_TRUE(RunEventsUntil([&] { return gpGenerationPanel->IsShownOnScreen(); }));
    ASSERT_TRUE(RunEventsUntil([&] { return gpGenerationWnd->GetCompositionCount() > 0; }));
    RunEventsUntil([] { return false; }, 500);

    // Raised until the capture shows the pane's own background where
    // nothing else is drawn: an earlier window may still cover it.
    wxImage shot;
    bool own = false;
    for (int attempt = 0; attempt < 10 && !own; ++attempt) {
        frame->Raise();
        RunEventsUntil([] { return false; }, 150);
        shot = Screenshot(gpGenerationPanel);
        const wxPoint corner(2, shot.GetHeight() - 3);
        own = wxColour(shot.GetRed(corner.x, corner.y), shot.GetGreen(corner.x, corner.y),
                       shot.GetBlue(corner.x, corner.y)) == gPaneBackgroundColor;
    }
    EXPECT_TRUE(own) << "the capture does not show the pane";
    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile(folder + (mode == 2 ? "/generation-pane-dark.png" : "/generation-pane-light.png"),
                              wxBITMAP_TYPE_PNG));
}

INSTANTIATE_TEST_SUITE_P(Interfaces, GenerationPaneScreenshot, ::testing::Values(2, 1));

} // namespace
