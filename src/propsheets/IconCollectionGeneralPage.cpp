// The General page of the collection icon properties and its handlers: the
// texts, the overlay corner, the colorize and background options, and the
// colour menu and picker behind the three colour buttons.

#include "propsheets/IconCollectionPropertySheet.h"

#include <algorithm>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/bmpbndl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/GenerationPaneOptions.h"
#include "app/InterfaceOptions.h"
#include "collections/IconThumbnailItem.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/SheetLook.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPalette.h"
#include "ui/ColourSwatchBitmaps.h"
#include "ui/ContextMenuPopup.h"
#include "ui/PaletteColourMenu.h"
#include "ui/RecentColours.h"
#include "ui/ScreenScale.h"

namespace {

// The sheet's palette entries and "Choose Color...": ten palettes.
constexpr vxPaletteMenuIds kPaletteIds = {vxID_SHEET_PALETTE_FIRST, vxID_SHEET_PALETTE_LAST,
                                          vxID_SHEET_CHOOSE_COLOUR};

// Swatches are plain pixels, not scaled with the screen.
constexpr int kSwatchWidth = 50;
constexpr int kSwatchHeight = 14;

wxBitmapBundle Swatch(const wxColour& colour)
{
    return BitmapBundleFromBitmap(CreateColorBitmap(colour, kSwatchWidth, kSwatchHeight),
                                  kSwatchWidth, kSwatchHeight);
}

// 1 checked, 0 cleared, -1 undetermined.
int ThreeStateValue(const wxCheckBox* box)
{
    switch (box->Get3StateValue()) {
    case wxCHK_CHECKED: return 1;
    case wxCHK_UNCHECKED: return 0;
    default: return -1;
    }
}

// Tolerates a control that the page did not create, whose pointer stays null.
void EnableIf(wxWindow* window, bool enable)
{
    if (window)
        window->Enable(enable);
}

} // namespace

wxBitmapButton* IconCollectionPropertySheet::CreateColourButton(wxWindow* page, int id,
                                                                const wxColour& colour)
{
    auto* button = new wxBitmapButton(page, id, Swatch(colour), wxDefaultPosition,
                                      wxSize(ScreenScale(66), ScreenScale(26)), 0,
                                      wxDefaultValidator, "button");
    // SetBitmapDisabled gives the button a second, gray swatch, so a disabled button does not show
    // its colour. The gray is dark (60) when gInterfaceColorMode is 2 and light (210) otherwise.
    const wxColour disabled =
        gInterfaceColorMode == 2 ? wxColour(60, 60, 60) : wxColour(210, 210, 210);
    button->SetBitmapDisabled(Swatch(disabled));
    button->SetBitmapMargins(0, 2);
    return button;
}

// Builds the page in one of two shapes, chosen by whether m_pItem is set. With one item the boxes
// have two states and are filled from the working copy, and grid previews close the page; with
// several they start undetermined or empty and a text takes the previews' place. The constructor
// must have set m_pItem and the native sizes before calling this, because the previews are
// composed here.
wxPanel* IconCollectionPropertySheet::CreateGeneralPage(wxWindow* book)
{
    const bool one = m_pItem != nullptr;
    vxIconCustomization* custom = one ? &m_pItem->customization : nullptr;

    // The colours offered where an item does not colorize: the generation
    // pane's, which then become the working copy's so that OK hands them
    // back.
    if (one) {
        if (!custom->Colorize)
            custom->ColorizeColor = gGenerationPanelColorColorizeIcons;
        if (!custom->ColorizeOverlay)
            custom->ColorizeOverlayColor = gGenerationPanelColorColorizeOverlays;
        // The background colour counts as in use only with both flags on: a background that is
        // shown but not colorized still gets the pane's colour.
        if (!(custom->BackgroundShow && custom->BackgroundColorize))
            custom->BackgroundColor = gGenerationPanelColorColorizeBackground;
        // The constructor filled these members before it built this page; they are set again
        // because the lines above may have replaced the working copy's colours.
        m_IconColor = custom->ColorizeColor;
        m_OverlayColor = custom->ColorizeOverlayColor;
        m_BackgroundColor = custom->BackgroundColor;
    } else {
        m_IconColor = gGenerationPanelColorColorizeIcons;
        m_OverlayColor = gGenerationPanelColorColorizeOverlays;
        m_BackgroundColor = gGenerationPanelColorColorizeBackground;
        // -1 stands for "leave as it is". With several items TakeResults does not read these
        // boxes, so the -1 lasts until OnClickColorize stores a real state.
        m_iColorizeIcon = m_iColorizeOverlay = m_iShowBackground = m_iColorizeBackground = -1;
    }

    auto* page = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->SetMinSize(wxSize(ScreenScale(360), ScreenScale(240)));
    auto* column = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 1, wxEXPAND | wxALL, ScreenScale(5));
    column->Add(1, 10);

    // Every row's label is kept here, so that one common width can be set once all the rows exist.
    std::vector<wxStaticText*> labels;
    // Adds a row that starts with its label and returns the row's sizer, to which the caller adds
    // the controls. With expand the row takes the full width of the column, which a text box with
    // proportion 1 needs in order to stretch.
    const auto addRow = [&](const wxString& label, bool expand) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        labels.push_back(new wxStaticText(page, wxID_ANY, label, wxDefaultPosition,
                                          wxDefaultSize, 0, "staticText"));
        row->Add(labels.back(), 0, wxLEFT | wxTOP, ScreenScale(10));
        column->Add(row, 0, (expand ? wxEXPAND : 0) | wxLEFT | wxRIGHT, ScreenScale(5));
        return row;
    };
    // A proportion of 1 lets the box fill the rest of its row; 0 keeps the size passed in.
    const auto addTextBox = [&](wxSizer* row, int id, const wxString& value, const wxSize& size,
                                int proportion) {
        auto* box = new wxTextCtrl(page, id, value, wxDefaultPosition, size, 0);
        row->Add(box, proportion, (proportion ? wxEXPAND : 0) | wxALL, ScreenScale(5));
        return box;
    };
    // With several items the box has a third state that only code can set, as
    // wxCHK_ALLOW_3RD_STATE_FOR_USER is not given. Once clicked, a box is checked or cleared and
    // cannot be put back to undetermined by the user.
    const auto addCheck = [&](wxSizer* row, int id, const wxString& label) {
        auto* box = new wxCheckBox(page, id, label, wxDefaultPosition, wxDefaultSize,
                                   one ? wxCHK_2STATE : wxCHK_3STATE);
        if (!one)
            box->Set3StateValue(wxCHK_UNDETERMINED);
        row->Add(box, 0, wxTOP, ScreenScale(10));
        return box;
    };

    // With several items the three text boxes start empty, since the items may differ. A name or
    // resource ID left empty comes back from TakeResults as an empty string, the marker for
    // "unchanged".
    m_pNameText = addTextBox(addRow(_("Name:"), true), vxID_SHEET_NAME,
                             one ? m_pItem->name : wxString(), wxDefaultSize, 1);
    m_pResourceIDText = addTextBox(addRow(_("Resource ID:"), true), vxID_SHEET_OVERLAY_OR_ID,
                                   one ? m_pItem->resourceId : wxString(), wxDefaultSize, 1);
    m_pResourceIDValueText = addTextBox(
        addRow(_("Resource ID Value:"), false), vxID_SHEET_FAMILY_OR_VALUE,
        one ? wxString::Format("%d", m_pItem->resourceIdValue) : wxString(),
        wxSize(ScreenScale(60), ScreenScale(22)), 0);

    // Numbering makes sense only for several items, so m_pIndexCheck stays null with one. The box
    // starts from gbIndexProperties, and TakeResults writes it back on OK. The blank label keeps
    // the box in line with the controls of the other rows.
    if (!one) {
        wxBoxSizer* row = addRow(" ", false);
        m_pIndexCheck = new wxCheckBox(page, vxID_SHEET_SET_OR_INDEX, _("Index Names && IDs"));
        m_pIndexCheck->SetValue(gbIndexProperties);
        row->Add(m_pIndexCheck, 0, wxALL, ScreenScale(5));
    }

    // One item without an overlay file gets no corner choice. m_pOverlayPosChoice then stays null,
    // and TakeResults reports position 0.
    if (!one || !m_pItem->overlayFile.empty()) {
        wxBoxSizer* row = addRow(_("Overlay Position:"), false);
        const wxString choices[] = {_("Top-Left"), _("Top-Right"), _("Bottom-Left"),
                                    _("Bottom-Right")};
        // The height is the toolkit's: this platform's choice is taller
        // than 23 and would be cut.
        m_pOverlayPosChoice = new wxChoice(page, vxID_SHEET_OVERLAY_POS, wxDefaultPosition,
                                           wxSize(ScreenScale(150), wxDefaultCoord), 4, choices);
        // Stored positions count from 1 in the order of the choices, list entries from 0: position
        // 3 selects entry 2, Bottom-Left. A position outside 1 to 4, such as the 0 used for
        // several items, selects nothing, and TakeResults turns that back into 0.
        const int position = one ? custom->StockOverlayPos : 0;
        m_pOverlayPosChoice->SetSelection(position >= 1 && position <= 4 ? position - 1
                                                                         : wxNOT_FOUND);
        row->Add(m_pOverlayPosChoice, 1, wxALL, ScreenScale(5));
    }

    {
        wxBoxSizer* row = addRow(_("Colorization:"), false);
        row->Add(5, 1);
        m_pColorizeIconCheck =
            addCheck(row, vxID_SHEET_COLORIZE_ICON, one ? _("Colorize Icon:") : _("Icon"));
        m_pIconColorButton = CreateColourButton(page, vxID_SHEET_ICON_COLOUR, m_IconColor);
        row->Add(m_pIconColorButton, 0, wxALL, ScreenScale(5));
        if (one) {
            row->Add(10, 1);
            row->Add(5, 1);
        } else {
            row->Add(2, 1);
        }
        m_pColorizeOverlayCheck = addCheck(row, vxID_SHEET_COLORIZE_OVERLAY,
                                           one ? _("Colorize Overlay:") : _("Overlay"));
        m_pOverlayColorButton =
            CreateColourButton(page, vxID_SHEET_OVERLAY_COLOUR, m_OverlayColor);
        row->Add(m_pOverlayColorButton, 0, wxALL, ScreenScale(5));
        if (one) {
            m_pColorizeIconCheck->SetValue(custom->Colorize);
            m_pColorizeOverlayCheck->SetValue(custom->ColorizeOverlay);
        }
        // With several items both colour buttons start disabled, because no box is checked yet;
        // OnClickColorize enables each one when its box is checked.
        m_pIconColorButton->Enable(one && custom->Colorize);
        m_pOverlayColorButton->Enable(one && custom->ColorizeOverlay);
    }

    // One item without a background option gets no background row, and the pointers of its three
    // controls stay null. Code that reads them has to test for that, as OnClickColorize and
    // TakeResults do.
    if (!one || m_pItem->hasBackground) {
        wxBoxSizer* row = addRow(_("Icon Background:"), false);
        row->Add(5, 1);
        m_pShowBackgroundCheck = addCheck(row, vxID_SHEET_SHOW_BACKGROUND, _("Show Background"));
        row->Add(15, 1);
        m_pColorizeBackgroundCheck =
            addCheck(row, vxID_SHEET_COLORIZE_BACKGROUND, _("Colorize Background:"));
        m_pBackgroundColorButton =
            CreateColourButton(page, vxID_SHEET_BACKGROUND_COLOUR, m_BackgroundColor);
        row->Add(m_pBackgroundColorButton, 0, wxALL, ScreenScale(5));
        if (one) {
            m_pShowBackgroundCheck->SetValue(custom->BackgroundShow);
            m_pColorizeBackgroundCheck->SetValue(custom->BackgroundColorize);
            // The colorize box depends on the show box, and the colour button on both.
            // OnClickColorize applies the same rule after each click, so a change to it belongs in
            // both places.
            m_pColorizeBackgroundCheck->Enable(custom->BackgroundShow);
        }
        m_pBackgroundColorButton->Enable(one && custom->BackgroundShow &&
                                         custom->BackgroundColorize);
    }
    column->Add(1, 10);

    // One label column, 110 wide unless a label needs more in this font:
    // a cut label would hide what its row is for.
    int labelWidth = ScreenScale(110);
    // Two passes, because the widest label must be known before the first one is sized. If the
    // scaled minimum is 110 and the widest label needs 140, all of them get 140 and the controls
    // beside them line up.
    for (wxStaticText* label : labels)
        labelWidth = std::max(labelWidth, label->GetBestSize().x);
    for (wxStaticText* label : labels)
        label->SetMinSize(wxSize(labelWidth, ScreenScale(22)));

    const wxFont& bold = VxSheetBoldFont(this);
    auto* box = new wxStaticBox(page, wxID_ANY,
                                one ? _("Preview") : _("Information - Multiple Selection"));
    box->SetFont(bold);
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    auto* inside = new wxBoxSizer(wxVERTICAL);
    boxSizer->Add(inside, 0, wxEXPAND | wxALL, 5);
    column->Add(boxSizer, 0, wxEXPAND | wxALL, 5);

    // Several items have no single icon to show, so the page ends with the text and the preview
    // pointers stay null.
    if (!one) {
        const wxString text = _("Several icons are selected in the current collection. ") + "\n" +
                              _("Information entered above, if any, will modify the entire selection.") +
                              "\n" +
                              _("Indexes will be added to avoid identical names && IDs (if option checked).");
        inside->Add(new wxStaticText(page, wxID_ANY, text), 0, wxLEFT | wxRIGHT,
                    ScreenScale(15));
        page->SetSizer(outer);
        return page;
    }

    // The item is asked directly because the constructor sets m_bHasSmall only after this page has
    // been built.
    const bool hasSmall = !m_pItem->GetIconFullFileName(false).empty();
    auto* images = new wxBoxSizer(wxHORIZONTAL);
    const auto addPreview = [&](bool large) {
        auto* preview = new wxStaticBitmap(page, wxID_ANY, wxBitmapBundle(MakeGeneralPreview(large)),
                                           wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
        images->Add(preview, 0, wxALIGN_BOTTOM | wxLEFT | wxRIGHT | wxTOP, ScreenScale(22));
        return preview;
    };
    m_pLargePreview = addPreview(true);
    if (hasSmall)
        m_pSmallPreview = addPreview(false);
    inside->Add(images, 0, wxEXPAND, 0);
    inside->Add(1, 10);

    VxAddPreviewCaptions(page, inside, hasSmall, m_iLargeSize, m_iSmallSize, 22, 22);

    page->SetSizer(outer);
    return page;
}

void IconCollectionPropertySheet::OnChangeOverlayPos(wxCommandEvent&)
{
    // With several items there is no working copy to update, and TakeResults reads the choice
    // itself on OK.
    if (!m_pItem || !m_pOverlayPosChoice || m_pOverlayPosChoice->GetSelection() == wxNOT_FOUND)
        return;
    // Back from list entry to stored position: entry 1, Top-Right, becomes 2.
    m_iOverlayPos = m_pOverlayPosChoice->GetSelection() + 1;
    // The working copy must hold the new corner before UpdateIconPreviews runs, since the previews
    // and code texts are made from it.
    m_pItem->customization.StockOverlayPos = m_iOverlayPos;
    UpdateIconPreviews();
}

void IconCollectionPropertySheet::OnClickColorize(wxCommandEvent&)
{
    // With several items the states go only into the result members. All four boxes are read at
    // each click, so those not yet touched keep giving -1.
    if (!m_pItem) {
        m_iColorizeIcon = ThreeStateValue(m_pColorizeIconCheck);
        m_iColorizeOverlay = ThreeStateValue(m_pColorizeOverlayCheck);
        m_iShowBackground = ThreeStateValue(m_pShowBackgroundCheck);
        m_iColorizeBackground = ThreeStateValue(m_pColorizeBackgroundCheck);
        EnableIf(m_pIconColorButton, m_iColorizeIcon == 1);
        EnableIf(m_pOverlayColorButton, m_iColorizeOverlay == 1);
        // Only a cleared show box (0) disables the colorize box. Undetermined (-1) leaves it
        // usable, so colorizing can be set without deciding for the whole selection whether
        // backgrounds are shown.
        EnableIf(m_pColorizeBackgroundCheck, m_iShowBackground != 0);
        // Colorize checked with show undetermined (1 and -1) enables the colour button; colorize
        // checked with show cleared (1 and 0) does not.
        EnableIf(m_pBackgroundColorButton, m_iColorizeBackground == 1 && m_iShowBackground != 0);
        return;
    }

    // A reference into the working copy, not into the collection: these changes reach the document
    // only through the results taken on OK.
    vxIconCustomization& custom = m_pItem->customization;
    m_iColorizeIcon = m_pColorizeIconCheck->GetValue() ? 1 : 0;
    m_iColorizeOverlay = m_pColorizeOverlayCheck->GetValue() ? 1 : 0;
    m_pIconColorButton->Enable(m_iColorizeIcon == 1);
    m_pOverlayColorButton->Enable(m_iColorizeOverlay == 1);
    // Refresh marks the box for repainting and Update repaints it at once, so its new look does
    // not wait for the previews to be composed below.
    m_pColorizeOverlayCheck->Refresh();
    m_pColorizeOverlayCheck->Update();
    custom.Colorize = m_iColorizeIcon == 1;
    custom.ColorizeOverlay = m_iColorizeOverlay == 1;

    if (HasBackgroundOption() && m_pShowBackgroundCheck) {
        m_iShowBackground = m_pShowBackgroundCheck->GetValue() ? 1 : 0;
        m_iColorizeBackground = m_pColorizeBackgroundCheck->GetValue() ? 1 : 0;
        custom.BackgroundShow = m_iShowBackground == 1;
        custom.BackgroundColorize = m_iColorizeBackground == 1;
        // Clearing the show box disables the colorize box but leaves its check mark, so
        // BackgroundColorize can stay on while BackgroundShow is off. Showing the background again
        // brings the earlier choice back.
        m_pColorizeBackgroundCheck->Enable(m_iShowBackground == 1);
        m_pColorizeBackgroundCheck->Refresh();
        m_pColorizeBackgroundCheck->Update();
        m_pBackgroundColorButton->Enable(m_iShowBackground == 1 && m_iColorizeBackground == 1);
    }
    UpdateIconPreviews();
}

void IconCollectionPropertySheet::ChooseColourFor(int target, wxBitmapButton* button)
{
    LoadPalettes();
    // The target is stored before either path starts: the picker and the palette menu share their
    // handlers among the three buttons, and m_iColorTarget is how those handlers know which colour
    // is meant.
    m_iColorTarget = target;
    // With no palette there is nothing to list in a menu. The picker's handler is called directly
    // with an event made here, which it does not read.
    if (gaAcoPalettes.IsEmpty()) {
        wxCommandEvent choose(wxEVT_MENU, vxID_SHEET_CHOOSE_COLOUR);
        OnChooseColor(choose);
        return;
    }
    wxMenu menu;
    VxFillPaletteColourMenu(menu, kPaletteIds);
    // Under the button, one pixel over its bottom edge; the choice rises
    // from the page to the sheet as a menu event.
    const wxRect rect = button->GetRect();
    // GetRect is relative to the button's parent, so the menu is placed in the parent's
    // coordinates. A button at y 100 with height 26 opens it at y 125.
    VxPopupMenuAt(button->GetParent(), menu, wxPoint(rect.x, rect.y + rect.height - 1));
}

void IconCollectionPropertySheet::OnClickColorizeColorBtn(wxCommandEvent&)
{
    // The targets 0, 1 and 2 must match the cases in OnChooseColor and ApplyChosenColour, where 0
    // falls under the default case.
    ChooseColourFor(0, m_pIconColorButton);
}

void IconCollectionPropertySheet::OnClickColorizeOverlaysColorBtn(wxCommandEvent&)
{
    ChooseColourFor(1, m_pOverlayColorButton);
}

void IconCollectionPropertySheet::OnClickColorizeBackgroundColorBtn(wxCommandEvent&)
{
    ChooseColourFor(2, m_pBackgroundColorButton);
}

void IconCollectionPropertySheet::OnChooseColor(wxCommandEvent&)
{
    wxColour colour;
    // The picker opens on the target's current colour, taken from the working copy with one item
    // and from the result member with several.
    switch (m_iColorTarget) {
    case 1: colour = m_pItem ? m_pItem->customization.ColorizeOverlayColor : m_OverlayColor; break;
    case 2: colour = m_pItem ? m_pItem->customization.BackgroundColor : m_BackgroundColor; break;
    default: colour = m_pItem ? m_pItem->customization.ColorizeColor : m_IconColor; break;
    }
    // The same variable carries the starting colour in and the choice out. When the picker returns
    // false, neither the recent colours nor the target change.
    if (!colorPickerDialog(colour, _("Colorize Icon"), nullptr))
        return;
    AddColorToRecents(colour);
    ApplyChosenColour(colour);
}

void IconCollectionPropertySheet::OnChooseColorInPalette(wxCommandEvent& event)
{
    // Palette colours do not enter the recent colours.
    wxColour colour;
    // An ID that yields no palette colour is ignored and leaves the target as it was.
    if (VxPaletteColourOfMenuId(event.GetId(), kPaletteIds, colour))
        ApplyChosenColour(colour);
}

// Both ways of choosing a colour end here. The member and, if there is one, the working copy are
// both written: previews are composed from the copy and TakeResults takes the colours from it,
// while with several items the member alone carries the result.
void IconCollectionPropertySheet::ApplyChosenColour(const wxColour& colour)
{
    wxBitmapButton* button = nullptr;
    switch (m_iColorTarget) {
    case 1:
        m_OverlayColor = colour;
        if (m_pItem)
            m_pItem->customization.ColorizeOverlayColor = colour;
        button = m_pOverlayColorButton;
        break;
    case 2:
        m_BackgroundColor = colour;
        if (m_pItem)
            m_pItem->customization.BackgroundColor = colour;
        button = m_pBackgroundColorButton;
        break;
    default:
        m_IconColor = colour;
        if (m_pItem)
            m_pItem->customization.ColorizeColor = colour;
        button = m_pIconColorButton;
        break;
    }
    if (button) {
        // Only the normal swatch is replaced; the gray one for the disabled state was set when the
        // button was created and stays.
        button->SetBitmap(Swatch(colour));
        button->Refresh();
        button->Update();
    }
    // Returns at once with several items, so this call needs no test here.
    UpdateIconPreviews();
}
