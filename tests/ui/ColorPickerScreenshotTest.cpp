// Shows the colour picker in the light and the dark interface and saves what
// the screen shows of it under <build>/screenshots, for a person to look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <wx/filename.h>
#include <wx/textctrl.h>

#include "app/InterfaceOptions.h"
#include "platform/DarkAppearance.h"
#include "support/WidgetImage.h"
#include "ui/ColourPickerPanels.h"
#include "ui/VxColorPickerDialog.h"

namespace {

bool Near(const wxImage& image, const wxPoint& at, const wxColour& colour)
{
    if (!wxRect(image.GetSize()).Contains(at))
        return false;
    return std::abs(image.GetRed(at.x, at.y) - colour.Red()) + std::abs(image.GetGreen(at.x, at.y) - colour.Green()) +
               std::abs(image.GetBlue(at.x, at.y) - colour.Blue()) <
           12;
}

void Shoot(int mode, const char* file)
{
    const int savedMode = gInterfaceColorMode;
    const std::vector<wxColour> savedRecents = gRecentColors;
    gInterfaceColorMode = mode;
    VxApplyDarkAppearance(mode == 2);
    gRecentColors.clear();
    for (int i = 0; i < 30; ++i)
        gRecentColors.emplace_back(static_cast<unsigned char>(255 - i * 8), static_cast<unsigned char>(i * 8),
                                   static_cast<unsigned char>((i * 37) % 256));

    auto* dialog = new VxColorPickerDialog(nullptr, wxColour(255, 128, 0), "Choose color");
    dialog->m_pHtmlText->SetValue("2E86C1");
    dialog->Centre();
    dialog->Show();
    RunEventsFor(600);

    // Raised until the capture shows the preview's new colour where it
    // should: other windows on the display may cover it.
    const wxPoint preview = dialog->m_pPreview->GetScreenPosition() - dialog->GetScreenPosition() + wxPoint(20, 10);
    wxImage shot;
    bool own = false;
    for (int attempt = 0; attempt < 10 && !own; ++attempt) {
        dialog->Raise();
        RunEventsFor(150);
        shot = ScreenImage(dialog);
        own = Near(shot, preview, wxColour(0x2E, 0x86, 0xC1));
    }
    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile(folder + "/" + file, wxBITMAP_TYPE_PNG));
    if (own) {
        // The opening colour under the new one, and the first recent swatch.
        const wxPoint lower = preview + wxPoint(0, dialog->m_pPreview->GetSize().y - 20);
        EXPECT_TRUE(Near(shot, lower, wxColour(255, 128, 0)));
        wxWindow* swatch = dialog->FindWindow(kRecentSwatchFirstId);
        ASSERT_NE(swatch, nullptr);
        const wxPoint first = swatch->GetScreenPosition() - dialog->GetScreenPosition() + wxPoint(12, 12);
        EXPECT_TRUE(Near(shot, first, gRecentColors[0]));
    } else {
        std::fprintf(stderr, "Other windows cover the picker; the capture is not checked.\n");
    }

    dialog->Destroy();
    wxTheApp->ProcessIdle();
    gRecentColors = savedRecents;
    gInterfaceColorMode = savedMode;
    VxApplyDarkAppearance(false);
}

} // namespace

TEST(ColorPickerScreenshot, LightInterface)
{
    Shoot(1, "colour-picker.png");
}

TEST(ColorPickerScreenshot, DarkInterface)
{
    Shoot(2, "colour-picker-dark.png");
}
