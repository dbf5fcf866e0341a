// The generation pane with every row showing, in the light and the dark
// interface, as the screen shows it; written to <build>/screenshots for a
// person to look at.

#include "MainFrameFixture.h"

#include <wx/filename.h>
#include <wx/settings.h>

#include <memory>

#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "generation/GenerationTestLibrary.h"
#include "app/ApplicationGlobals.h"
#include "platform/DarkAppearance.h"
#include "support/WidgetImage.h"
#include "ui/VxSpinCtrlDouble.h"
#include "app/GenerationPaneOptions.h"
#include "app/InterfaceOptions.h"

namespace {

// The parameter is the interface colour mode, 2 for dark and 1 for light. The test fills the pane,
// waits until it is drawn, and saves one picture per mode.
class GenerationPaneScreenshot : public MainFrameFixture, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        library.reset();
        MainFrameFixture::TearDown();
        // Mode and appearance belong to the whole process, so they go back to light for the tests
        // that follow, after the frame has been taken down.
        gInterfaceColorMode = 1;
        VxApplyDarkAppearance(false);
    }

    std::unique_ptr<GenerationTestLibrary> library;
};

TEST_P(GenerationPaneScreenshot, EveryRowShowing)
{
    const int mode = GetParam();
    gInterfaceColorMode = mode;
    // The appearance and the colour options are set before MakeFrame, so the controls are created
    // with them already in place.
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
    // A set with both an adjustable stroke and a background option, so that the rows for these
    // have something to offer.
    gIconSetInfo.AdjustableLineStroke = true;
    gIconSetInfo.LineStroke = 1.5;
    gIconSetInfo.HasBackgroundOption = true;
    gpGenerationPanelLineStrokeCtl->SetValue(1.5);
    GenerationTestLibrary::Select({library->Icon("home"), library->Icon("star")},
                                  {library->SmallIcon("home"), library->SmallIcon("star")},
                                  {library->Overlay("add")}, {library->SmallOverlay("add")});
    frame->SetSize(20, 20, 1200, 900);
    frame->Show();
    frame->RefreshGenerationWnd();
    ASSERT_TRUE(RunEventsUntil([&] { return gpGenerationPanel->IsShownOnScreen(); }));
    // Being on screen is not enough: the picture is taken only after the preview has composed at
    // least one icon.
    ASSERT_TRUE(RunEventsUntil([&] { return gpGenerationWnd->GetCompositionCount() > 0; }));
    // The condition is never true, so this simply keeps handling events for the whole time and
    // lets late repaints finish. Its result is of no interest.
    RunEventsUntil([] { return false; }, 500);

    // No row is squeezed: the pane is as wide as its widest row needs.
    EXPECT_GE(gpGenerationPanel->GetSize().x, gpGenerationPanel->GetSizer()->CalcMin().x);
    const wxImage shot = WidgetImage(gpGenerationPanel);
    ASSERT_TRUE(shot.IsOk());
    // A point near the lower left corner, where only background is expected; for a picture 600
    // high it is (2, 597). Another colour there means that something else was captured.
    const wxPoint corner(2, shot.GetHeight() - 3);
    EXPECT_EQ(wxColour(shot.GetRed(corner.x, corner.y), shot.GetGreen(corner.x, corner.y),
                       shot.GetBlue(corner.x, corner.y)),
              gPaneBackgroundColor)
        << "the picture does not show the pane";
    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    // With wxPATH_MKDIR_FULL missing parent folders are made too, and a folder that already exists
    // is no error.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile(folder + (mode == 2 ? "/generation-pane-dark.png" : "/generation-pane-light.png"),
                              wxBITMAP_TYPE_PNG));
}

// Runs the dark mode first, then the light one; the file names differ, so neither picture
// overwrites the other.
INSTANTIATE_TEST_SUITE_P(Interfaces, GenerationPaneScreenshot, ::testing::Values(2, 1));

} // namespace
