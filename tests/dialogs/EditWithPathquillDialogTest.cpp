// The editor offer driven through its buttons, keys and close box, and its
// picture whatever the resource holds.

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/statbmp.h>

#include "DialogDriving.h"
#include "dialogs/DialogLook.h"
#include "dialogs/EditWithPathquillDialog.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace dialogs_test;

namespace {

// Looks only at direct children and returns the first static bitmap among them, or null when there
// is none, so callers check the result before using it.
wxStaticBitmap* Picture(const wxWindow& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* picture = wxDynamicCast(child, wxStaticBitmap))
            return picture;
    return nullptr;
}

TEST(EditWithPathquillDialog, DownloadGives1000AndEveryOtherWayOutGivesClose)
{
    // Each row names one way out and the code the modal loop must return; wxID_OK is 5100, so
    // Escape and the close box count as the Close button.
    struct Case {
        const char* name;
        std::function<void(wxDialog&)> act;
        int answer;
    };
    const Case cases[] = {
        {"download", [](wxDialog& d) { Press(d, kEditorOfferDownload); }, 1000},
        {"Close", [](wxDialog& d) { Press(d, wxID_OK); }, 5100},
        {"Escape", [](wxDialog& d) { PressEscape(d); }, 5100},
        {"close box", [](wxDialog& d) { CloseBox(d); }, 5100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxEditWithPathquillDialog dialog(nullptr);
        EXPECT_EQ(ShowAndAct(dialog, [&] { c.act(dialog); }), c.answer);
    }
}

TEST(EditWithPathquillDialog, TheDownloadButtonHasTheFocus)
{
    vxEditWithPathquillDialog dialog(nullptr);
    wxWindow* focus = nullptr;
    // The focus is read while the modal loop runs, and Close then ends that loop. The pointer
    // stays usable below because the dialog itself lives until the end of the test.
    ShowAndAct(dialog, [&] {
        focus = wxWindow::FindFocus();
        Press(dialog, wxID_OK);
    });
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->GetId(), kEditorOfferDownload);
}

TEST(EditWithPathquillDialog, ThePictureIsShownAtItsDesignSizeWhateverTheResourceHolds)
{
    TempDir dir;
    // 120x90 is smaller than the 300x360 design size and has another aspect ratio, so a picture
    // shown unscaled would fail the size checks.
    wxImage small(120, 90);
    ASSERT_TRUE(small.SaveFile(wxString(dir.File("ad-pathquill.png")), wxBITMAP_TYPE_PNG));
    TempDir empty;
    struct Case {
        const char* name;
        const char* resources;   // null: the program's own resources
    };
    const Case cases[] = {
        {"the drawn picture", nullptr},
        {"a small stand-in", dir.Path().c_str()},
        {"no picture at all", empty.Path().c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv env;
        // Set before the dialog is built, because the picture is examined straight after
        // construction.
        if (c.resources)
            env.Set("EMBLEMIST_RESOURCES_DIR", c.resources);
        vxEditWithPathquillDialog dialog(nullptr);
        wxStaticBitmap* picture = Picture(dialog);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetSize(), VxDialogSize(&dialog, 300, 360));
        EXPECT_EQ(picture->GetPosition(), wxPoint(0, 0));
        const bool drawn = c.resources != empty.Path().c_str();
        // With an empty resource folder only the control's size and position are checked, not its
        // bitmap.
        if (drawn) {
            EXPECT_EQ(picture->GetBitmap().GetSize(), VxDialogSize(&dialog, 300, 360));
        }
    }
}

TEST(EditWithPathquillDialog, TheResponderAnswersInPlaceOfTheWindow)
{
    int asked = 0;
    VxSetEditorOfferResponder([&](wxWindow*) {
        ++asked;
        return kEditorOfferDownload;
    });
    EXPECT_EQ(VxShowEditWithPathquillDialog(nullptr), 1000);
    EXPECT_EQ(asked, 1);
    // The responder refers to the local counter, so it must be removed before this test returns.
    VxSetEditorOfferResponder({});
}

} // namespace
