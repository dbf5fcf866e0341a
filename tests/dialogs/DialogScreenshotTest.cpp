// Shows the find dialog, the editor offer and the icon set sheet in the light
// and the dark interface, saves what the screen shows of each under
// <build>/screenshots for a person to look at, and checks that no text is
// cut by the size its control was given.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include "app/InterfaceOptions.h"
#include "dialogs/EditWithPathquillDialog.h"
#include "dialogs/FindDialog.h"
#include "dialogs/IconsetInfoPropertySheet.h"
#include "library/IconsetInfo.h"
#include "platform/DarkAppearance.h"
#include "platform/ResourcesFolder.h"
#include "support/ScopedEnv.h"
#include "support/WidgetImage.h"

namespace {

// Every text of the window and its children that needs more room than its
// control has.
void FindClippedTexts(wxWindow* window, std::string& clipped)
{
    for (wxWindow* child : window->GetChildren()) {
        if (wxDynamicCast(child, wxStaticText) || wxDynamicCast(child, wxHyperlinkCtrl)) {
            const wxSize need = child->GetBestSize();
            const wxSize have = child->GetSize();
            if (need.x > have.x || need.y > have.y)
                clipped += "\"" + child->GetLabel().ToStdString(wxConvUTF8) + "\" needs " +
                           std::to_string(need.x) + "x" + std::to_string(need.y) + ", has " +
                           std::to_string(have.x) + "x" + std::to_string(have.y) + "\n";
        }
        FindClippedTexts(child, clipped);
    }
}

vxIconsetInfo Record()
{
    vxIconsetInfo info;
    info.Family = "Essentials";
    info.Name = "Line Icons";
    info.Size = 256;
    info.SizeSmall = 128;
    info.IconCount = 1250;
    info.Copyright = "Vendrum Software";
    info.Copyright2 = "Some Other Contributors";
    info.Author = "Ada Lovelace";
    info.Version = 12;
    info.Subversion = 25;
    info.Date = "28 9 2025";
    info.UrlLink = "https://example.org/line-icons";
    info.UrlLabel = "Line icons on the web";
    return info;
}

void Shoot(int mode, const std::string& file, const std::function<wxDialog*()>& make)
{
    SCOPED_TRACE(file);
    ScopedEnv env;
    env.Set(kVxResourcesEnvironmentVariable, EMBLEMIST_BINARY_DIR "/share/emblemist");
    const int savedMode = gInterfaceColorMode;
    const wxColour savedCaption = gPaneCaptionTextColor;
    gInterfaceColorMode = mode;
    // The heading colour the main window sets for the appearance.
    gPaneCaptionTextColor = mode == 2 ? wxColour(150, 150, 150) : wxColour(70, 65, 72);
    VxApplyDarkAppearance(mode == 2);

    wxDialog* dialog = make();
    dialog->InitDialog();
    dialog->Centre();
    dialog->Show();
    RunEventsFor(300);
    dialog->Raise();
    RunEventsFor(200);

    std::string clipped;
    FindClippedTexts(dialog, clipped);
    EXPECT_EQ(clipped, "");

    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(ScreenImage(dialog).SaveFile(folder + "/" + file, wxBITMAP_TYPE_PNG));

    dialog->Destroy();
    wxTheApp->ProcessIdle();
    gInterfaceColorMode = savedMode;
    gPaneCaptionTextColor = savedCaption;
    VxApplyDarkAppearance(false);
}

const int kLight = 1;
const int kDark = 2;

wxDialog* MakeFind()
{
    wxArrayString history;
    history.Add("arrow");
    history.Add("star");
    return new vxFindDialog(nullptr, history);
}

wxDialog* MakeEditorOffer()
{
    return new vxEditWithPathquillDialog(nullptr);
}

wxDialog* MakeIconSetProperties()
{
    return new IconsetInfoPropertySheet(nullptr, 0, Record());
}

// One dialog per test: each test runs in a process of its own, where the
// appearance is set before the first window is made.
TEST(DialogScreenshot, FindDialogLight) { Shoot(kLight, "find-dialog.png", MakeFind); }
TEST(DialogScreenshot, FindDialogDark) { Shoot(kDark, "find-dialog-dark.png", MakeFind); }
TEST(DialogScreenshot, EditorOfferLight) { Shoot(kLight, "editor-offer.png", MakeEditorOffer); }
TEST(DialogScreenshot, EditorOfferDark) { Shoot(kDark, "editor-offer-dark.png", MakeEditorOffer); }
TEST(DialogScreenshot, IconSetPropertiesLight)
{
    Shoot(kLight, "iconset-properties.png", MakeIconSetProperties);
}
TEST(DialogScreenshot, IconSetPropertiesDark)
{
    Shoot(kDark, "iconset-properties-dark.png", MakeIconSetProperties);
}

} // namespace
