// Properties (6018) on the generation preview and the overlay pane: the
// generated icon's sheet over the composed icon the pane shows, or nothing
// without one.

#include "MainFrameFixture.h"

#include <memory>

#include "app/ApplicationGlobals.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationTestLibrary.h"
#include "mainframe/CommandIds.h"
#include "propsheets/IconPropertySheet.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/SheetShowing.h"

namespace {

// Replaces the function that shows property sheets with one that records the sheet's name and
// large size and returns OK at once. No sheet waits for a user, and `shown` counts how many would
// have opened.
class GeneratedIconPropertiesTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        gLastFocusLocation = 0;
        MakeFrame();
        library = std::make_unique<GenerationTestLibrary>();
        VxSetPropertySheetShower([this](wxDialog& dialog) {
            auto* sheet = wxDynamicCast(&dialog, IconPropertySheet);
            // Any other kind of dialog is recorded as "?", so it fails the name check instead of
            // going unnoticed.
            shown.push_back(sheet ? sheet->GetName() : wxString("?"));
            if (sheet)
                large = sheet->GetLargeSize();
            return vxSHEET_RETURN_OK;
        });
    }

    void TearDown() override
    {
        VxSetPropertySheetShower({});
        library.reset();
        gLastFocusLocation = 0;
        MainFrameFixture::TearDown();
    }

    void Properties()
    {
        wxCommandEvent event(wxEVT_MENU, ID_EDIT_PROPERTIES);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    std::unique_ptr<GenerationTestLibrary> library;
    std::vector<wxString> shown;
    int large = 0;
};

} // namespace

TEST_F(GeneratedIconPropertiesTest, PreviewAndOverlayPaneOpenTheComposedIconsSheet)
{
    // Both locations must lead to the same sheet. The selection is made anew and `shown` emptied
    // in each pass, so a size of 1 counts this pass alone.
    for (int location : {2, 3}) {
        GenerationTestLibrary::Select({library->Icon("home")}, {library->SmallIcon("home")},
                                      {library->Overlay("add")}, {library->SmallOverlay("add")});
        shown.clear();
        gLastFocusLocation = location;
        Properties();
        ASSERT_EQ(shown.size(), 1u) << location;
        // The name joins icon and overlay: "home" with "add" gives "home-add".
        EXPECT_EQ(shown[0], "home-add") << location;
        EXPECT_EQ(large, 32) << location;
        EXPECT_EQ(gLastFocusLocation, 0) << location;
    }
}

TEST_F(GeneratedIconPropertiesTest, WithoutComposedIconNothingOpens)
{
    GenerationTestLibrary::ClearSelection();
    gLastFocusLocation = 3;
    Properties();
    EXPECT_TRUE(shown.empty());
    // The location stays at 3 when there is no icon to show, whereas opening a sheet puts it back
    // to 0. TearDown clears it for the next test.
    EXPECT_EQ(gLastFocusLocation, 3);
}
