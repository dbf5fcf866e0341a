// The generation pane's colorize rows: the three boxes, the same-colour link,
// the colour buttons with their palette menus and the colour picker. Every
// change marks the preview's composition stale; nothing here writes the
// configuration (the flags and colours are saved at exit).

#include "generation/GenerationPanel.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/tglbtn.h>

#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "library/IconsetInfo.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPalette.h"
#include "ui/ColourSwatchBitmaps.h"
#include "ui/ContextMenuPopup.h"
#include "ui/MenuItems.h"
#include "ui/RecentColours.h"
#include "ui/ScreenScale.h"

namespace {

constexpr int kIconTarget = 0;
constexpr int kOverlayTarget = 1;
constexpr int kBackgroundTarget = 2;

// Each palette has a block of 100 ids below the end of the menu range.
constexpr int kEntriesPerPalette = 100;
// Works out as (9001 - 7001) / 100 = 20, so the last id that belongs to a palette is 9000. The end
// of the range, 9001, would already be entry 0 of a palette 20.
constexpr int kPalettesOffered = (vxID_PALETTE_COLOR_LAST - vxID_PALETTE_COLOR_FIRST) / kEntriesPerPalette;

// Inverse of VxDecodePaletteColorId, so the two must change together. Palette 3, entry 5 gives
// 7001 + 300 + 5 = 7306. The caller keeps entry below 100, since a larger one would run into the
// next palette's block.
int PaletteColorId(int palette, int entry)
{
    return vxID_PALETTE_COLOR_FIRST + kEntriesPerPalette * palette + entry;
}

// The swatch a chosen colour shows on its button, shown at once.
void ShowChosenSwatch(wxBitmapButton* button, const wxColour& colour)
{
    if (!button)
        return;
    button->SetBitmap(BitmapBundleFromBitmap(CreateColorBitmap(colour, 50, 14), 50, 14));
    button->Refresh();
    button->Update();
}

// A box that does not exist counts as unchecked, so callers need no null test of their own.
bool Checked(const wxCheckBox* box)
{
    return box && box->GetValue();
}

void EnableControl(wxWindow* window, bool enable)
{
    if (window)
        window->Enable(enable);
}

} // namespace

bool VxDecodePaletteColorId(int id, int& palette, int& entry)
{
    // The id of "Choose Color..." lies inside the palette range: 8000 - 7001 = 999 would decode as
    // palette 9, entry 99, so it has to be excluded by name. On every false return palette and
    // entry keep the values the caller gave them.
    if (id < vxID_PALETTE_COLOR_FIRST || id > vxID_PALETTE_COLOR_LAST || id == vxID_CHOOSE_COLOR)
        return false;
    const int k = id - vxID_PALETTE_COLOR_FIRST;
    if (k / kEntriesPerPalette >= kPalettesOffered)
        return false;
    palette = k / kEntriesPerPalette;
    entry = k % kEntriesPerPalette;
    return true;
}

// Reads the check boxes and not the option flags, so a handler that changes a flag in code must
// set the matching box before it calls this.
void vxGenerationPanel::UpdateButtons()
{
    EnableControl(gpGenationPanelColorizeColorBtn, Checked(gpGenationPanelColorizeCheckbox));
    EnableControl(gpGenationPanelColorizeOverlayColorBtn,
           Checked(gpGenationPanelColorizeOverlaySeparatelyCheckbox));
    // Without the option the background row is hidden and left as it is.
    if (!gIconSetInfo.HasBackgroundOption)
        return;
    if (gbIconPanelBackground) {
        EnableControl(gpGenationPanelColorizeBackgroundCheckbox, true);
        EnableControl(gpGenationPanelColorizeBackgroundColorBtn,
               Checked(gpGenationPanelColorizeBackgroundCheckbox));
    } else {
        // Only the controls are greyed: the box keeps its tick and the colorize flag its value, so
        // both apply again once the background is switched on.
        EnableControl(gpGenationPanelColorizeBackgroundCheckbox, false);
        EnableControl(gpGenationPanelColorizeBackgroundColorBtn, false);
    }
}

void vxGenerationPanel::OnCheckColorize(wxCommandEvent& event)
{
    gbGenerationPanelColorizeIcons = event.IsChecked();
    // While linked, the two boxes act as one. SetValue sends no check box event, so the overlay's
    // handler does not run in turn and the flag has to be copied here as well.
    if (gbGenerationPanelColorizeLinked) {
        gbGenerationPanelColorizeOverlays = gbGenerationPanelColorizeIcons;
        if (gpGenationPanelColorizeOverlaySeparatelyCheckbox)
            gpGenationPanelColorizeOverlaySeparatelyCheckbox->SetValue(gbGenerationPanelColorizeOverlays);
    }
    UpdateButtons();
    VxInvalidateGenerationPreview();
}

void vxGenerationPanel::OnCheckColorizeOverlaySeparately(wxCommandEvent& event)
{
    gbGenerationPanelColorizeOverlays = event.IsChecked();
    if (gbGenerationPanelColorizeLinked) {
        gbGenerationPanelColorizeIcons = gbGenerationPanelColorizeOverlays;
        if (gpGenationPanelColorizeCheckbox)
            gpGenationPanelColorizeCheckbox->SetValue(gbGenerationPanelColorizeIcons);
    }
    UpdateButtons();
    VxInvalidateGenerationPreview();
}

void vxGenerationPanel::OnCheckColorizeBackground(wxCommandEvent& event)
{
    gbGenerationPanelColorizeBackground = event.IsChecked();
    UpdateButtons();
    VxInvalidateGenerationPreview();
}

// Linking copies in one direction, icon to overlay, for both the flag and the colour. Unlinking
// returns early: both sides keep what they have and drift apart only with later changes, so the
// preview needs no repaint.
void vxGenerationPanel::OnClickColorizeSameColor(wxCommandEvent& /*event*/)
{
    gbGenerationPanelColorizeLinked = gpBtnColorizeLinked && gpBtnColorizeLinked->GetValue();
    if (!gbGenerationPanelColorizeLinked)
        return;
    // The overlay takes the icon's setting.
    gbGenerationPanelColorizeOverlays = gbGenerationPanelColorizeIcons;
    gGenerationPanelColorColorizeOverlays = gGenerationPanelColorColorizeIcons;
    if (gpGenationPanelColorizeOverlaySeparatelyCheckbox)
        gpGenationPanelColorizeOverlaySeparatelyCheckbox->SetValue(gbGenerationPanelColorizeOverlays);
    if (gpGenationPanelColorizeOverlayColorBtn) {
        gpGenationPanelColorizeOverlayColorBtn->SetBitmap(wxBitmapBundle(CreateColorBitmap(
            gGenerationPanelColorColorizeOverlays, ScreenScale(60), ScreenScale(14))));
        gpGenationPanelColorizeOverlayColorBtn->Refresh();
        gpGenationPanelColorizeOverlayColorBtn->Update();
    }
    // Has to follow the SetValue above, because the overlay's colour button is enabled from that
    // box.
    UpdateButtons();
    VxInvalidateGenerationPreview();
}

void vxGenerationPanel::OnClickColorizeIconColorBtn(wxCommandEvent& /*event*/)
{
    ShowColorMenu(kIconTarget, gpGenationPanelColorizeColorBtn);
}

void vxGenerationPanel::OnClickColorizeOverlayColorBtn(wxCommandEvent& /*event*/)
{
    ShowColorMenu(kOverlayTarget, gpGenationPanelColorizeOverlayColorBtn);
}

void vxGenerationPanel::OnClickColorizeBackgroundColorBtn(wxCommandEvent& /*event*/)
{
    ShowColorMenu(kBackgroundTarget, gpGenationPanelColorizeBackgroundColorBtn);
}

// The target is stored before anything opens, because the menu commands carry only an id;
// OnChooseColor and ApplyColor read m_nColorMenuTarget to learn which colour is meant.
void vxGenerationPanel::ShowColorMenu(int target, wxWindow* button)
{
    LoadPalettes();
    m_nColorMenuTarget = target;
    // Calls the handler directly, as if "Choose Color..." had been picked from a menu.
    if (gaAcoPalettes.IsEmpty()) {
        wxCommandEvent choose(wxEVT_MENU, vxID_CHOOSE_COLOR);
        OnChooseColor(choose);
        return;
    }

    // Only entries whose id decodes back to them are offered: 100 per
    // palette, 20 palettes, and not the one id that "Choose Color..." has.
    wxMenu menu;
    const size_t palettes = std::min<size_t>(gaAcoPalettes.GetCount(), kPalettesOffered);
    for (size_t p = 0; p < palettes; ++p) {
        const vxAcoPalette& palette = gaAcoPalettes[p];
        auto* submenu = new wxMenu;
        // Without the limit, entry 100 of palette 0 would get id 7101, which decodes as palette 1,
        // entry 0, and the wrong colour would be applied.
        const size_t entries = std::min<size_t>(palette.m_saColorNames.GetCount(), kEntriesPerPalette);
        for (size_t e = 0; e < entries; ++e) {
            const int id = PaletteColorId(static_cast<int>(p), static_cast<int>(e));
            if (id == vxID_CHOOSE_COLOR)
                continue;
            const wxString& name = palette.m_saColorNames[e];
            // An unnamed entry becomes a separator but still uses up its index. The ids therefore
            // stay equal to positions in m_saColorNames, which OnChooseColorInPalette relies on.
            if (name.empty()) {
                submenu->AppendSeparator();
                continue;
            }
            // The colour list may be shorter than the name list or hold null entries; such an
            // entry is still offered, with an invalid wxColour passed on.
            const wxColour* colour = e < palette.m_aColors.size() ? palette.m_aColors[e].get() : nullptr;
            AppendMenuItemWithPaletteColor(submenu, id, name, colour ? *colour : wxColour());
        }
        menu.AppendSubMenu(submenu, palette.m_sName);
        // Sets the first palette apart from the others, and is left out when it is the only one.
        if (p == 0 && palettes > 1)
            menu.AppendSeparator();
    }
    menu.AppendSeparator();
    AppendMenuItem(&menu, vxID_CHOOSE_COLOR, _("Choose Color..."));

    wxPoint at;
    // Places the menu at the button's lower left, overlapping its last pixel row: a button at y
    // 100 with height 20 gives y 119. Without a button the point stays at 0, 0.
    if (button) {
        const wxRect rect = button->GetRect();
        at = wxPoint(rect.x, rect.y + rect.height - 1);
    }
    VxPopupMenuAt(this, menu, at);
}

// The picker starts from the target's current colour and works on a local copy, so a false return
// leaves the option global, the recent colours and the preview untouched.
void vxGenerationPanel::OnChooseColor(wxCommandEvent& /*event*/)
{
    wxColour colour = m_nColorMenuTarget == kOverlayTarget      ? gGenerationPanelColorColorizeOverlays
                      : m_nColorMenuTarget == kBackgroundTarget ? gGenerationPanelColorColorizeBackground
                                                                : gGenerationPanelColorColorizeIcons;
    if (!colorPickerDialog(colour, _("Colorize Icons - Choose Color"), nullptr))
        return;
    AddColorToRecents(colour);
    ApplyColor(colour);
}

// Repeats the limits ShowColorMenu applied, since an id in range need not stand for a real entry.
// Id 7306 gives 305, hence palette 3, entry 5; it is dropped if fewer than four palettes are
// loaded, or if that entry is missing or a separator.
void vxGenerationPanel::OnChooseColorInPalette(wxCommandEvent& event)
{
    int p = 0, e = 0;
    if (!VxDecodePaletteColorId(event.GetId(), p, e))
        return;
    if (static_cast<size_t>(p) >= gaAcoPalettes.GetCount())
        return;
    const vxAcoPalette& palette = gaAcoPalettes[p];
    if (static_cast<size_t>(e) >= palette.m_saColorNames.GetCount() ||
        palette.m_saColorNames[e].empty())
        return;
    const wxColour* stored = static_cast<size_t>(e) < palette.m_aColors.size() ? palette.m_aColors[e].get() : nullptr;
    // An entry without a colour is offered (and drawn) black.
    const wxColour colour = stored && stored->IsOk() ? *stored : wxColour(0, 0, 0);
    AddColorToRecents(colour);
    ApplyColor(colour);
}

// The single place where a chosen colour takes effect, whether it came from a palette or the
// picker. While linked, icon and overlay update each other in both directions; the background
// never takes part. The colorize flags are not touched.
void vxGenerationPanel::ApplyColor(const wxColour& colour)
{
    switch (m_nColorMenuTarget) {
    case kIconTarget:
        gGenerationPanelColorColorizeIcons = colour;
        ShowChosenSwatch(gpGenationPanelColorizeColorBtn, colour);
        if (gbGenerationPanelColorizeLinked) {
            gGenerationPanelColorColorizeOverlays = colour;
            ShowChosenSwatch(gpGenationPanelColorizeOverlayColorBtn, colour);
        }
        break;
    case kOverlayTarget:
        gGenerationPanelColorColorizeOverlays = colour;
        ShowChosenSwatch(gpGenationPanelColorizeOverlayColorBtn, colour);
        if (gbGenerationPanelColorizeLinked) {
            gGenerationPanelColorColorizeIcons = colour;
            ShowChosenSwatch(gpGenationPanelColorizeColorBtn, colour);
        }
        break;
    case kBackgroundTarget:
        gGenerationPanelColorColorizeBackground = colour;
        ShowChosenSwatch(gpGenationPanelColorizeBackgroundColorBtn, colour);
        break;
    default:
        // An unknown target has changed nothing, so the repaint below is skipped.
        return;
    }
    VxInvalidateGenerationPreview();
}
