/*
 * Lets the user pick a colour through HSV, RGB, CMYK and HTML fields, a saturation/value box, a
 * hue bar and recent swatches, all kept showing the same colour. Every change ends in ApplyBoth,
 * which updates the other views and stores the result in m_colour. Its source argument names the
 * group the user is editing, which is left as typed. While it writes the fields, m_bUpdating makes
 * the change handlers return at once, so one edit does not set off another. Accepting with Enter
 * or OK first requires a valid HTML field.
 */
#include "ui/VxColorPickerDialog.h"

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "ui/ColourPickerPanels.h"
#include "ui/DarkExplorerTheme.h"
#include "ui/HueBar.h"
#include "ui/InterfaceFonts.h"
#include "ui/SatValBox.h"
#include "ui/ScreenScale.h"
#include "ui/VxSpinCtrlDouble.h"

namespace {

// An invalid colour counts as black, and alpha is dropped.
detail::RGB ChannelsOf(const wxColour& colour)
{
    if (!colour.IsOk())
        return {0, 0, 0};
    return {colour.Red(), colour.Green(), colour.Blue()};
}

wxSize Scaled(int width, int height)
{
    return wxSize(ScreenScale(width), ScreenScale(height));
}

} // namespace

// The order matters: the controls must exist before BindEventHandlers reads their ids and before
// ApplyRGB writes into them.
VxColorPickerDialog::VxColorPickerDialog(wxWindow* parent, const wxColour& colour, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "VxColorPickerDialog"),
      m_initialColour(colour), m_colour(colour)
{
    m_pSatVal = new SatValBox(this);
    m_pHueBar = new HueBar(this);
    m_pPreview = new PreviewPanel(this, this, Scaled(95, 80));

    // The three arrays run in parallel: entries 0 to 5 become the rows of the third column, 6 to 9
    // those of the fourth. The label "B:" occurs twice, at 2 for m_pSpinB and at 5 for
    // m_pSpinBlue.
    const char* const labels[10] = {"H:", "S:", "B:", "R:", "G:", "B:", "C:", "M:", "Y:", "K:"};
    const int maxima[10] = {359, 100, 100, 255, 255, 255, 100, 100, 100, 100};
    // Holds the addresses of the member pointers, so the loop below fills the members themselves.
    wxVxSpinCtrlDouble** spins[10] = {&m_pSpinH, &m_pSpinS, &m_pSpinB,    &m_pSpinR, &m_pSpinG,
                                      &m_pSpinBlue, &m_pSpinC, &m_pSpinM, &m_pSpinY, &m_pSpinK};
    for (int i = 0; i < 10; ++i)
        *spins[i] = MakeSpin(this, 0, maxima[i], labels[i], m_apSpinLabels[i]);

    m_pHtmlText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, Scaled(55, 24));
    // This platform's entry padding and digit widths can be wider than the
    // design allows for: the field grows until six digits fit.
    int digitWidth = 0;
    for (const char digit : wxString("0123456789ABCDEF"))
        digitWidth = std::max(digitWidth, m_pHtmlText->GetTextExtent(wxString(digit)).x);
    // Seven characters is the length of #RRGGBB. If the widest digit takes 8 pixels, the text
    // needs 56, and GetSizeFromTextSize adds the borders, so at a scale of 1 the field grows
    // beyond 55.
    const int htmlWidth = std::max(ScreenScale(55), m_pHtmlText->GetSizeFromTextSize(7 * digitWidth).x);
    m_pHtmlText->SetMinSize(wxSize(htmlWidth, ScreenScale(24)));
    m_pHtmlText->SetSize(m_pHtmlText->GetMinSize());

    const wxColour headingColour = gInterfaceColorMode == 2 ? wxColour(255, 255, 255) : wxColour(20, 20, 20);
    // The dialog also works before the interface fonts are set, with a bold form of its own font.
    const wxFont boldFont = gBoldFont.IsOk() ? gBoldFont : GetFont().Bold();
    auto heading = [&](const wxString& text, int width, bool bold) {
        auto* label = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, Scaled(width, 16));
        if (bold)
            label->SetFont(boldFont);
        label->SetForegroundColour(headingColour);
        ExcludeFromDarkExplorerTheme(label);
        return label;
    };

    auto* column1 = new wxBoxSizer(wxVERTICAL);
    column1->Add(heading(_("Select Color"), 120, true), 0, wxLEFT, ScreenScale(10));
    column1->AddSpacer(ScreenScale(5));
    column1->Add(m_pSatVal, 0, wxLEFT, ScreenScale(10));

    auto* column2 = new wxBoxSizer(wxVERTICAL);
    // 21 is the heading height of 16 plus the gap of 5 used in the first column, so the hue bar
    // starts level with the box beside it.
    column2->AddSpacer(ScreenScale(21));
    column2->Add(m_pHueBar, 0, wxLEFT, 0);

    auto* column3 = new wxBoxSizer(wxVERTICAL);
    column3->Add(heading(_("Preview"), 90, true), 0, 0, 0);
    column3->AddSpacer(ScreenScale(5));
    column3->Add(m_pPreview, 0, wxLEFT, 0);
    column3->AddSpacer(ScreenScale(10));
    // The wider gap of 12 after the third row separates the HSV rows from the RGB rows.
    const int rowGaps[6] = {5, 5, 12, 5, 5, 10};
    for (int i = 0; i < 6; ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddSpacer(ScreenScale(15));
        row->Add(m_apSpinLabels[i], 0, wxTOP, ScreenScale(3));
        row->Add(*spins[i], 0, 0, 0);
        column3->Add(row, 0, wxBOTTOM, ScreenScale(rowGaps[i]));
    }
    auto* htmlRow = new wxBoxSizer(wxHORIZONTAL);
    htmlRow->Add(heading(_("HTML:"), 44, false), 0, wxTOP, ScreenScale(7));
    htmlRow->Add(m_pHtmlText, 0, wxTOP, ScreenScale(4));
    column3->Add(htmlRow, 0, wxBOTTOM, ScreenScale(10));

    auto* column4 = new wxBoxSizer(wxVERTICAL);
    column4->AddSpacer(ScreenScale(21));
    column4->Add(new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, Scaled(90, 24)), 0, wxRIGHT,
                 ScreenScale(10));
    column4->AddSpacer(ScreenScale(10));
    column4->Add(new wxButton(this, wxID_CANCEL, _("Cancel"), wxDefaultPosition, Scaled(90, 24)), 0, wxBOTTOM,
                 ScreenScale(10));
    column4->AddSpacer(ScreenScale(108));
    for (int i = 6; i < 10; ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_apSpinLabels[i], 0, wxTOP | wxLEFT, ScreenScale(3));
        row->Add(*spins[i], 0, 0, 0);
        column4->Add(row, 0, wxBOTTOM, ScreenScale(5));
    }

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (wxBoxSizer* column : {column1, column2, column3, column4}) {
        columns->Add(column, 0, wxALL, ScreenScale(5));
        columns->AddSpacer(ScreenScale(10));
    }

    m_pRecentSizer = new wxBoxSizer(wxVERTICAL);
    // Has to come before SetSizerAndFit so that the swatches count towards the dialog's size.
    BuildRecentSwatches();

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->AddSpacer(ScreenScale(5));
    main->Add(columns, 0, wxALL, 0);
    main->AddSpacer(ScreenScale(2));
    main->Add(heading(_("Recently Used"), 120, true), 0, wxLEFT, ScreenScale(15));
    main->AddSpacer(ScreenScale(5));
    main->Add(m_pRecentSizer, 0, wxLEFT, ScreenScale(15));
    main->AddSpacer(ScreenScale(15));
    SetSizerAndFit(main);

    BindEventHandlers();
    // FromPanel matches none of the field groups, so every field is filled. This also replaces
    // m_colour with an opaque colour, black if the given one was invalid.
    ApplyRGB(ChannelsOf(colour), FromPanel);
    m_pHtmlText->SetFocus();
    // With the text selected, typing or pasting replaces the whole value.
    m_pHtmlText->SelectAll();
}

// Returns the spin control and hands its label back through labelWindow. Both are children of
// parent, which destroys them.
wxVxSpinCtrlDouble* VxColorPickerDialog::MakeSpin(wxWindow* parent, int minimum, int maximum,
                                                   const wxString& label, wxStaticText*& labelWindow)
{
    auto* spin = new wxVxSpinCtrlDouble(parent, wxID_ANY, wxString(), wxDefaultPosition, Scaled(55, 24),
                                        wxSP_ARROW_KEYS, minimum, maximum, 0, 1, "wxVxSpinCtrlDouble");
    spin->SetDigits(0);
    labelWindow = new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, Scaled(25, 16));
    ExcludeFromDarkExplorerTheme(labelWindow);
    return spin;
}

void VxColorPickerDialog::BuildRecentSwatches()
{
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    // Held by a smart pointer because a sizer is freed by its parent sizer only once it has been
    // added; an unused second row is freed here instead.
    auto second = std::make_unique<wxBoxSizer>(wxHORIZONTAL);
    // Two rows at most; a longer list keeps its entries but shows no more.
    const int shown = static_cast<int>(std::min<size_t>(gRecentColors.size(), kMaxRecentSwatches));
    for (int i = 0; i < shown; ++i) {
        const wxColour& colour = gRecentColors[i];
        // The id carries the list index, which OnRecentClicked gets back by subtracting
        // kRecentSwatchFirstId. An invalid entry shows as white but does not react to a click.
        auto* swatch = new ColourSwatch(this, kRecentSwatchFirstId + i, colour.IsOk() ? colour : *wxWHITE);
        ExcludeFromDarkExplorerTheme(swatch);
        (i < kRecentSwatchesPerRow ? first : second.get())->Add(swatch, 0, wxRIGHT, 2);
    }
    m_pRecentSizer->Add(first, 0, 0, 0);
    // release passes the ownership to m_pRecentSizer. Skipping an empty row also avoids its top
    // border of 2.
    if (!second->IsEmpty())
        m_pRecentSizer->Add(second.release(), 0, wxTOP, 2);
}

void VxColorPickerDialog::BindEventHandlers()
{
    // The char hook reaches the dialog before the focused control sees the key, so Enter and
    // Escape work from any field.
    Bind(wxEVT_CHAR_HOOK, &VxColorPickerDialog::OnKeyDown, this);
    Bind(wxEVT_CLOSE_WINDOW, &VxColorPickerDialog::OnCloseWindow, this);
    m_pHtmlText->Bind(wxEVT_TEXT, &VxColorPickerDialog::OnHtmlEdited, this);
    Bind(wxEVT_BUTTON, &VxColorPickerDialog::OnOkPressed, this, wxID_OK);
    // Spin, slider and button events travel up from the child to the dialog, where the id tells
    // which group they belong to.
    for (wxVxSpinCtrlDouble* spin : {m_pSpinH, m_pSpinS, m_pSpinB})
        Bind(wxEVT_SPINCTRLDOUBLE, &VxColorPickerDialog::OnSpinHSV, this, spin->GetId());
    for (wxVxSpinCtrlDouble* spin : {m_pSpinR, m_pSpinG, m_pSpinBlue})
        Bind(wxEVT_SPINCTRLDOUBLE, &VxColorPickerDialog::OnSpinRGB, this, spin->GetId());
    for (wxVxSpinCtrlDouble* spin : {m_pSpinC, m_pSpinM, m_pSpinY, m_pSpinK})
        Bind(wxEVT_SPINCTRLDOUBLE, &VxColorPickerDialog::OnSpinCMYK, this, spin->GetId());
    Bind(wxEVT_SLIDER, &VxColorPickerDialog::OnFromSatVal, this, m_pSatVal->GetId());
    Bind(wxEVT_SLIDER, &VxColorPickerDialog::OnFromHue, this, m_pHueBar->GetId());
    // The id range is fixed and does not follow the length of the list; OnRecentClicked rejects an
    // id without an entry.
    Bind(wxEVT_BUTTON, &VxColorPickerDialog::OnRecentClicked, this, kRecentSwatchFirstId,
         kRecentSwatchFirstId + 64);
}

// Keeps the given HSV values instead of deriving them again from RGB. At saturation 0 every hue
// gives the same grey, so a way back through RGB would lose a hue of 200.
void VxColorPickerDialog::ApplyHSV(const detail::HSV& hsv, FromSource source)
{
    ApplyBoth(hsv, detail::HSVtoRGB(hsv), source);
}

void VxColorPickerDialog::ApplyRGB(const detail::RGB& rgb, FromSource source)
{
    ApplyBoth(detail::RGBtoHSV(rgb), rgb, source);
}

// Expects hsv and rgb to describe the same colour; it does not check this. The group named by
// source is skipped, so that values and cursor do not change under the user's hands.
void VxColorPickerDialog::ApplyBoth(const detail::HSV& hsv, const detail::RGB& rgb, FromSource source)
{
    // Setting the text field sends its text event during the call. Without the flag, a change to R
    // would write the HTML text, and OnHtmlEdited would then enter this method again with
    // FromHTML.
    m_bUpdating = true;
    if (source != FromHSV) {
        m_pSpinH->SetValue(hsv.hue);
        m_pSpinS->SetValue(hsv.sat);
        m_pSpinB->SetValue(hsv.val);
    }
    if (source != FromRGB) {
        m_pSpinR->SetValue(rgb.red);
        m_pSpinG->SetValue(rgb.green);
        m_pSpinBlue->SetValue(rgb.blue);
    }
    // Several CMYK mixes can give the same RGB colour, so writing recomputed values back could
    // change what the user just entered.
    if (source != FromCMYK) {
        const detail::CMYK cmyk = detail::RGBtoCMYK(rgb);
        m_pSpinC->SetValue(cmyk.cyan);
        m_pSpinM->SetValue(cmyk.magenta);
        m_pSpinY->SetValue(cmyk.yellow);
        m_pSpinK->SetValue(cmyk.black);
    }
    m_colour = wxColour(rgb.red, rgb.green, rgb.blue, wxALPHA_OPAQUE);
    m_pPreview->Refresh();
    if (source != FromHTML)
        m_pHtmlText->SetValue(VxFormatHtmlColor(rgb));

    // Limits the hue for the bar and the box only, for example 360 to 359; saturation and value
    // are passed on as they are.
    const int hue = std::clamp(hsv.hue, 0, 359);
    // Assigning the members and refreshing sends no slider event, so OnFromHue and OnFromSatVal do
    // not run from here.
    m_pHueBar->m_hue = hue;
    m_pHueBar->Refresh();
    m_pSatVal->m_hue = hue;
    m_pSatVal->m_sat = hsv.sat;
    m_pSatVal->m_val = hsv.val;
    m_pSatVal->Refresh();
    m_bUpdating = false;
}

// Goes through HSV, so the RGB, CMYK and HTML fields are computed from the converted values and
// not copied from the initial colour.
void VxColorPickerDialog::RevertToInitial()
{
    ApplyHSV(detail::RGBtoHSV(ChannelsOf(m_initialColour)), FromPanel);
}

// Returns true once the field holds a valid colour in normalized form. Otherwise it tells the
// user, puts the focus back into the field and returns false, with m_colour still at the last
// colour applied.
bool VxColorPickerDialog::AcceptHtmlField()
{
    const wxString normalized = VxNormalizeHtmlColor(m_pHtmlText->GetValue());
    if (!normalized.empty()) {
        // Its text event applies the colour.
        m_pHtmlText->SetValue(normalized);
        return true;
    }
    vxMessageBox(_("Please enter a valid HTML color:\n#RGB or #RRGGBB (hex digits only)."),
                 wxOK | wxICON_EXCLAMATION, wxString(), wxString(), nullptr, nullptr);
    m_pHtmlText->SetFocus();
    return false;
}

// Ends the dialog with buttonId as its result, but only after the current event has been handled,
// so a key or close handler does not end the dialog from within itself.
void VxColorPickerDialog::EndLater(int buttonId)
{
    CallAfter([this, buttonId] {
        // Moves the focus off the field being edited before the dialog ends.
        if (wxWindow* button = FindWindow(buttonId))
            button->SetFocus();
        if (IsModal()) {
            EndModal(buttonId);
        } else {
            // EndModal is valid only in a modal loop. A modeless dialog is hidden with its return
            // code set, and it is not destroyed here.
            SetReturnCode(buttonId);
            Hide();
        }
    });
}

void VxColorPickerDialog::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        // An invalid HTML field keeps the dialog open.
        if (AcceptHtmlField())
            EndLater(wxID_OK);
    } else if (code == WXK_ESCAPE) {
        EndLater(wxID_CANCEL);
    } else {
        // Other keys must be skipped, or the focused field would never receive them.
        event.Skip();
    }
}

void VxColorPickerDialog::OnCloseWindow(wxCloseEvent& /*event*/)
{
    // Closing the window counts as Cancel. The event is not skipped, so the default close handling
    // does not run as well.
    EndLater(wxID_CANCEL);
}

void VxColorPickerDialog::OnHtmlEdited(wxCommandEvent& /*event*/)
{
    if (m_bUpdating)
        return;
    detail::RGB rgb;
    // Text that does not parse, such as a half-typed value, changes nothing, and the last colour
    // stays.
    if (VxParseHtmlColor(m_pHtmlText->GetValue(), rgb))
        ApplyRGB(rgb, FromHTML);
}

void VxColorPickerDialog::OnOkPressed(wxCommandEvent& event)
{
    // Skip lets the standard OK handling of wxDialog close the dialog; without it the dialog stays
    // open for a correction.
    if (AcceptHtmlField())
        event.Skip();
}

void VxColorPickerDialog::OnSpinHSV(wxSpinDoubleEvent& /*event*/)
{
    if (m_bUpdating)
        return;
    // Reads all three fields, since the event reports only the one that changed.
    ApplyHSV({static_cast<int>(m_pSpinH->GetValue()), static_cast<int>(m_pSpinS->GetValue()),
              static_cast<int>(m_pSpinB->GetValue())},
             FromHSV);
}

void VxColorPickerDialog::OnSpinRGB(wxSpinDoubleEvent& /*event*/)
{
    if (m_bUpdating)
        return;
    ApplyRGB({static_cast<int>(m_pSpinR->GetValue()), static_cast<int>(m_pSpinG->GetValue()),
              static_cast<int>(m_pSpinBlue->GetValue())},
             FromRGB);
}

void VxColorPickerDialog::OnSpinCMYK(wxSpinDoubleEvent& /*event*/)
{
    if (m_bUpdating)
        return;
    const detail::RGB rgb = detail::CMYKtoRGB({static_cast<int>(m_pSpinC->GetValue()),
                                               static_cast<int>(m_pSpinM->GetValue()),
                                               static_cast<int>(m_pSpinY->GetValue()),
                                               static_cast<int>(m_pSpinK->GetValue())});
    // Converts to RGB first and on to HSV, the form ApplyHSV takes; FromCMYK keeps the four fields
    // as entered.
    ApplyHSV(detail::RGBtoHSV(rgb), FromCMYK);
}

void VxColorPickerDialog::OnFromSatVal(wxCommandEvent& event)
{
    if (m_bUpdating)
        return;
    // The box packs two values into one integer, saturation in bits 8 to 15 and value in bits 0 to
    // 7: 20530 is 80 * 256 + 50, so saturation 80 and value 50. The hue comes from the bar.
    ApplyHSV({m_pHueBar->m_hue, (event.GetInt() >> 8) & 255, event.GetInt() & 255}, FromPanel);
}

void VxColorPickerDialog::OnFromHue(wxCommandEvent& event)
{
    if (m_bUpdating)
        return;
    // The event carries only the hue; saturation and value are those the box last showed.
    ApplyHSV({event.GetInt(), m_pSatVal->m_sat, m_pSatVal->m_val}, FromPanel);
}

void VxColorPickerDialog::OnRecentClicked(wxCommandEvent& event)
{
    if (m_bUpdating)
        return;
    const int index = event.GetId() - kRecentSwatchFirstId;
    // The negative test has to come before the cast to size_t, and the size test before the list
    // is read.
    if (index < 0 || static_cast<size_t>(index) >= gRecentColors.size() || !gRecentColors[index].IsOk())
        return;
    ApplyHSV(detail::RGBtoHSV(ChannelsOf(gRecentColors[index])), FromPanel);
}
