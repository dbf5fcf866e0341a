// The generation pane: its controls and layout, stepping through the composed
// icons, the overlay corner buttons, the line stroke and the two labelled
// buttons. The colorize controls are in GenerationPanelColours.cpp.

#include "generation/GenerationPanel.h"

#include <cmath>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "app/GenerationPaneOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MainWindowHost.h"
#include "export/GenerationState.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationCommandIds.h"
#include "generation/GenerationReportCtrl.h"
#include "library/IconsetInfo.h"
#include "ui/ColourSwatchBitmaps.h"
#include "ui/OwnerDrawnButtons.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"
#include "ui/TextRoutines.h"
#include "ui/VxSpinCtrlDouble.h"

// These pointers are null until VxCreateGenerationPanel fills them and null again once the pane is
// destroyed. They do not own the controls: each one is a child of the pane, which deletes it. Code
// that can run without a pane must test them before use.
vxCircleButton* gpGenerationPanelPreviousIconBtn = nullptr;
wxStaticText* stextGenerationPanelIconIndex = nullptr;
vxCircleButton* gpGenerationPanelNextIconBtn = nullptr;
wxWindow* spanelGenationPanelSeparator1 = nullptr;
wxWindow* spanelGenationPanelSeparator2 = nullptr;
wxWindow* spanelGenationPanelSeparator3 = nullptr;
wxStaticText* stextGenerationPanelLineStroke = nullptr;
wxVxSpinCtrlDouble* gpGenerationPanelLineStrokeCtl = nullptr;
wxStaticText* stextGenerationPanelOvPos = nullptr;
wxBitmapToggleButton* gpToggleBtnOv1 = nullptr;
wxBitmapToggleButton* gpToggleBtnOv2 = nullptr;
wxBitmapToggleButton* gpToggleBtnOv3 = nullptr;
wxBitmapToggleButton* gpToggleBtnOv4 = nullptr;
wxBitmapButton* gpBtnOvNone = nullptr;
wxCheckBox* gpGenationPanelColorizeCheckbox = nullptr;
wxBitmapButton* gpGenationPanelColorizeColorBtn = nullptr;
wxBitmapToggleButton* gpBtnColorizeLinked = nullptr;
wxCheckBox* gpGenationPanelColorizeOverlaySeparatelyCheckbox = nullptr;
wxBitmapButton* gpGenationPanelColorizeOverlayColorBtn = nullptr;
wxCheckBox* gpGenationPanelColorizeBackgroundCheckbox = nullptr;
wxBitmapButton* gpGenationPanelColorizeBackgroundColorBtn = nullptr;
vxBitmapButton* gpGenerationPanelAddToCollectionBtn = nullptr;
vxBitmapButton* gpGenerationPanelCreateIconsBtn = nullptr;

namespace {

// Lower limit for a typed stroke; the spin control is created with the same 0.5 as its minimum, so
// the two must change together.
constexpr double kSmallestLineStroke = 0.5;

// The main window's font in bold, built once per run.
wxFont& BoldFont(wxWindow* window)
{
    // Taken from the first window that asks and then shared by reference, so a later change of
    // that window's font does not reach it.
    static wxFont font;
    if (!font.IsOk()) {
        font = window->GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
    }
    return font;
}

// The widest row with a margin on either side, so no control touches the
// pane's edge.
int RowsWidth(wxSizer* rows)
{
    // A sizer leaves hidden windows out of its minimum, so the result depends on which controls
    // are showing at the time of the call.
    return rows->CalcMin().x + 2 * ScreenScale(6);
}

// Takes the untranslated text, since both the measuring and the label translate it here; callers
// therefore mark it with wxTRANSLATE and do not pass it through _(). The width is measured in the
// bold font the label gets afterwards, as a width taken in the normal font could cut the text. The
// label starts hidden, like the other row controls, until RefreshIconIndexText shows it.
wxStaticText* RowLabel(wxWindow* parent, const wxString& text)
{
    wxFont& font = BoldFont(parent);
    const int width = VxGetTranslatedTextWidth(text, parent, &font);
    auto* label = new wxStaticText(parent, wxID_ANY, wxGetTranslation(text), wxDefaultPosition,
                                   wxSize(width + ScreenScale(15), ScreenScale(20)));
    label->SetFont(font);
    label->SetForegroundColour(gAppTextColor);
    label->Hide();
    return label;
}

// A rule is an empty panel one unit high; its width is left open because the sizer stretches it
// across the pane with wxEXPAND.
wxWindow* Separator(wxWindow* parent)
{
    auto* rule = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, ScreenScale(1)),
                             wxBORDER_NONE);
    rule->SetBackgroundColour(gPaneDarkerBackgroundColor);
    rule->Hide();
    return rule;
}

// Unlike RowLabel, this expects the tooltip already translated.
wxBitmapToggleButton* ImageToggle(wxWindow* parent, int id, const char* image,
                                   const wxString& tooltip)
{
    auto* toggle = new wxBitmapToggleButton(parent, id, GetResDPIAwarePngBitmap(image, true),
                                            wxDefaultPosition,
                                            wxSize(ScreenScale(28), ScreenScale(28)), wxBORDER_SIMPLE);
    toggle->SetBitmapMargins(0, 2);
    toggle->SetToolTip(tooltip);
    toggle->Hide();
    return toggle;
}

// The label arrives translated, and the starting tick comes from the stored pane option, so the
// box agrees with the option before its first event.
wxCheckBox* ColorizeBox(wxWindow* parent, int id, const wxString& label, bool value)
{
    auto* box = new wxCheckBox(parent, id, label);
    box->SetFont(BoldFont(parent));
    box->SetForegroundColour(gAppTextColor);
    box->SetValue(value);
    box->Hide();
    return box;
}

// The 56 x 14 swatch sits in a 66 x 22 button, which leaves 10 units of width and 8 of height
// around it for border and margins.
wxBitmapButton* ColourButton(wxWindow* parent, int id, const wxColour& colour, bool enabled)
{
    const wxBitmap swatch = CreateColorBitmap(colour, ScreenScale(56), ScreenScale(14));
    auto* button = new wxBitmapButton(parent, id,
                                      BitmapBundleFromBitmap(swatch, ScreenScale(56), ScreenScale(14)),
                                      wxDefaultPosition, wxSize(ScreenScale(66), ScreenScale(22)),
                                      wxBORDER_SIMPLE);
    button->SetBitmapMargins(0, 2);
    // A disabled button shows this neutral grey in place of its colour, darker in interface mode
    // 2, so an unticked box does not seem to have an active colour beside it.
    const wxColour grey = gInterfaceColorMode == 2 ? wxColour(60, 60, 60) : wxColour(210, 210, 210);
    button->SetBitmapDisabled(wxBitmapBundle(CreateColorBitmap(grey, 50, 14)));
    button->Enable(enabled);
    button->Hide();
    return button;
}

// Like RowLabel it takes untranslated text and sizes itself from the translation, adding 63 units
// beside the text, where the icon also has to fit. When the buttons' font is not valid yet, null
// is passed and the measuring gets no font of its own.
vxBitmapButton* LabelledButton(wxWindow* parent, int id, const char* label, const char* image)
{
    wxFont* font = GetVxBitmapButtonFont();
    const int width = VxGetTranslatedTextWidth(label, parent, font->IsOk() ? font : nullptr);
    auto* button = new vxBitmapButton(parent, id, wxGetTranslation(label), wxDefaultPosition,
                                      wxSize(width + ScreenScale(63), ScreenScale(32)));
    button->SetIcon(wxString(image));
    button->backgroundColour = gPaneBackgroundColor;
    button->Hide();
    return button;
}

vxCircleButton* RoundButton(wxWindow* parent, int id, const char* image)
{
    auto* button = new vxCircleButton(parent, id, wxDefaultPosition,
                                      wxSize(ScreenScale(32), ScreenScale(32)));
    button->SetIcon(wxString(image));
    button->backgroundColour = gPaneBackgroundColor;
    button->Hide();
    return button;
}

// The pane lives in the main window: its commands go to the window that holds it.
void PostToMainWindow(wxWindow* pane, int id)
{
    // The event is queued, not handled on the spot: AddPendingEvent stores a copy, so the local
    // event may go out of scope, and the button's handler has returned before the command runs.
    wxWindow* window = wxGetTopLevelParent(pane);
    if (!window)
        return;
    wxCommandEvent event(wxEVT_MENU, id);
    window->GetEventHandler()->AddPendingEvent(event);
}

// Null entries are skipped, so a list may name controls that have not been created yet.
void ShowAll(std::initializer_list<wxWindow*> windows, bool show)
{
    for (wxWindow* window : windows)
        if (window)
            window->Show(show);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(vxGenerationPanel, wxPanel)
    EVT_BUTTON(vxID_GENERATION_ADD_TO_COLLECTION, vxGenerationPanel::OnClickAddToCollection)
    EVT_BUTTON(vxID_GENERATION_CREATE_ICONS, vxGenerationPanel::OnClickExportTo)
    EVT_BUTTON(vxID_GENERATION_PREVIOUS_ICON, vxGenerationPanel::OnClickPreviousIcon)
    EVT_BUTTON(vxID_GENERATION_NEXT_ICON, vxGenerationPanel::OnClickNextIcon)
    EVT_TOGGLEBUTTON(vxID_GENERATION_OV1, vxGenerationPanel::OnClickOv1)
    EVT_TOGGLEBUTTON(vxID_GENERATION_OV2, vxGenerationPanel::OnClickOv2)
    EVT_TOGGLEBUTTON(vxID_GENERATION_OV3, vxGenerationPanel::OnClickOv3)
    EVT_TOGGLEBUTTON(vxID_GENERATION_OV4, vxGenerationPanel::OnClickOv4)
    EVT_TOGGLEBUTTON(vxID_GENERATION_COLORIZE_LINKED, vxGenerationPanel::OnClickColorizeSameColor)
    EVT_BUTTON(vxID_GENERATION_OVERLAY_NONE, vxGenerationPanel::OnClickOverlayNone)
    EVT_CHECKBOX(vxID_GENERATION_COLORIZE, vxGenerationPanel::OnCheckColorize)
    EVT_BUTTON(vxID_GENERATION_COLORIZE_COLOR, vxGenerationPanel::OnClickColorizeIconColorBtn)
    EVT_CHECKBOX(vxID_GENERATION_COLORIZE_OVERLAY, vxGenerationPanel::OnCheckColorizeOverlaySeparately)
    EVT_BUTTON(vxID_GENERATION_COLORIZE_OVERLAY_COLOR, vxGenerationPanel::OnClickColorizeOverlayColorBtn)
    EVT_CHECKBOX(vxID_GENERATION_COLORIZE_BACKGROUND, vxGenerationPanel::OnCheckColorizeBackground)
    EVT_BUTTON(vxID_GENERATION_COLORIZE_BACKGROUND_COLOR, vxGenerationPanel::OnClickColorizeBackgroundColorBtn)
    EVT_MENU(vxID_CHOOSE_COLOR, vxGenerationPanel::OnChooseColor)
    EVT_MENU_RANGE(vxID_PALETTE_COLOR_FIRST, vxID_PALETTE_COLOR_LAST, vxGenerationPanel::OnChooseColorInPalette)
    EVT_SPINCTRLDOUBLE(vxID_GENERATION_LINE_STROKE, vxGenerationPanel::OnSpinCtrlStrokeChange)
    EVT_TEXT(vxID_GENERATION_LINE_STROKE, vxGenerationPanel::OnSpinCtrlTextChanged)
wxEND_EVENT_TABLE()
// clang-format on

vxGenerationPanel::vxGenerationPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    // The toolkit gives a check box the width of its bold label only once
    // the window is on screen, and tells the pane by resizing it.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Without Skip the default size handling would not run and the sizer would not lay the
        // rows out again.
        event.Skip();
        // Deferred until the current event is done, because KeepRowsWhole may update the docking
        // layout and so resize this same pane.
        CallAfter([this] { KeepRowsWhole(); });
    });
}

// This body runs before the base class destroys the child windows, so code reached while they go
// already finds null. A control added to the globals above needs its reset here too.
vxGenerationPanel::~vxGenerationPanel()
{
    // The globals must never name a control that is gone.
    gpGenerationPanelPreviousIconBtn = nullptr;
    stextGenerationPanelIconIndex = nullptr;
    gpGenerationPanelNextIconBtn = nullptr;
    spanelGenationPanelSeparator1 = nullptr;
    spanelGenationPanelSeparator2 = nullptr;
    spanelGenationPanelSeparator3 = nullptr;
    stextGenerationPanelLineStroke = nullptr;
    gpGenerationPanelLineStrokeCtl = nullptr;
    stextGenerationPanelOvPos = nullptr;
    gpToggleBtnOv1 = nullptr;
    gpToggleBtnOv2 = nullptr;
    gpToggleBtnOv3 = nullptr;
    gpToggleBtnOv4 = nullptr;
    gpBtnOvNone = nullptr;
    gpGenationPanelColorizeCheckbox = nullptr;
    gpGenationPanelColorizeColorBtn = nullptr;
    gpBtnColorizeLinked = nullptr;
    gpGenationPanelColorizeOverlaySeparatelyCheckbox = nullptr;
    gpGenationPanelColorizeOverlayColorBtn = nullptr;
    gpGenationPanelColorizeBackgroundCheckbox = nullptr;
    gpGenationPanelColorizeBackgroundColorBtn = nullptr;
    gpGenerationPanelAddToCollectionBtn = nullptr;
    gpGenerationPanelCreateIconsBtn = nullptr;
}

// Creates every control as a child of the pane, stacks them in one vertical sizer of rows,
// measures that sizer with all rows showing and finally lets RefreshIconIndexText decide what is
// visible. The options must be loaded beforehand, as the controls take their first values and
// colours from them. The returned pane belongs to parent.
vxGenerationPanel* VxCreateGenerationPanel(wxWindow* parent, int width, int height,
                                           wxAuiManager* manager)
{
    auto* panel = new vxGenerationPanel(parent, wxID_ANY);
    wxFont& bold = BoldFont(parent);

    gpGenerationWnd = new vxGenerationReportCtrl(panel, wxID_ANY, wxDefaultPosition,
                                                 wxSize(ScreenScale(width), ScreenScale(height)),
                                                 manager);
    gpGenerationPanelPreviousIconBtn = RoundButton(panel, vxID_GENERATION_PREVIOUS_ICON, "arrow_left");
    // wxST_NO_AUTORESIZE keeps the width fixed when the text changes, so going from "9 of 10" to
    // "10 of 10" does not shift the arrow beside it.
    stextGenerationPanelIconIndex =
        new wxStaticText(panel, wxID_ANY, wxString(), wxDefaultPosition,
                         wxSize(ScreenScale(80), ScreenScale(28)),
                         wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    stextGenerationPanelIconIndex->SetFont(bold);
    stextGenerationPanelIconIndex->SetForegroundColour(
        gInterfaceColorMode == 2 ? wxColour(220, 220, 220) : wxColour(60, 60, 60));
    gpGenerationPanelNextIconBtn = RoundButton(panel, vxID_GENERATION_NEXT_ICON, "arrow_right");
    spanelGenationPanelSeparator1 = Separator(panel);
    spanelGenationPanelSeparator2 = Separator(panel);
    spanelGenationPanelSeparator3 = Separator(panel);

    stextGenerationPanelLineStroke = RowLabel(panel, wxTRANSLATE("Line Stroke:"));
    // GTK's spin field needs more than 50 design pixels for two decimals and
    // its arrows: it takes its own width.
    gpGenerationPanelLineStrokeCtl = new wxVxSpinCtrlDouble(
        panel, vxID_GENERATION_LINE_STROKE, wxString(), wxDefaultPosition,
        wxSize(wxDefaultCoord, ScreenScale(22)), wxSP_ARROW_KEYS, 0.5, 9.5,
        gIconSetInfo.LineStroke, 0.25, "wxVxSpinCtrlDouble");
    // Two decimals are needed to show the 0.25 steps; with one, 1.25 could not be displayed.
    gpGenerationPanelLineStrokeCtl->SetDigits(2);

    stextGenerationPanelOvPos = RowLabel(panel, wxTRANSLATE("Overlay Position:"));
    gpToggleBtnOv1 = ImageToggle(panel, vxID_GENERATION_OV1, "ov1", _("Upper-Left Overlay"));
    gpToggleBtnOv2 = ImageToggle(panel, vxID_GENERATION_OV2, "ov2", _("Upper-Right Overlay"));
    // The fourth toggle is created before the third because keyboard tabbing follows creation
    // order, and the row shows bottom-left before bottom-right.
    gpToggleBtnOv4 = ImageToggle(panel, vxID_GENERATION_OV4, "ov4", _("Bottom-Left Overlay"));
    gpToggleBtnOv3 = ImageToggle(panel, vxID_GENERATION_OV3, "ov3", _("Bottom-Right Overlay"));
    gpBtnOvNone = new wxBitmapButton(panel, vxID_GENERATION_OVERLAY_NONE,
                                     GetResDPIAwarePngBitmap("ov_no", true), wxDefaultPosition,
                                     wxSize(ScreenScale(28), ScreenScale(28)), wxBORDER_SIMPLE);
    gpBtnOvNone->SetBitmapMargins(0, 2);
    gpBtnOvNone->SetToolTip(_("No Overlay"));
    gpBtnOvNone->Hide();

    gpGenationPanelColorizeCheckbox = ColorizeBox(panel, vxID_GENERATION_COLORIZE, _("Colorize: "),
                                                  gbGenerationPanelColorizeIcons);
    // Enabled by the same option that ticks the box to its left, so the pair starts in agreement;
    // the overlay and background pairs below follow the same pattern.
    gpGenationPanelColorizeColorBtn =
        ColourButton(panel, vxID_GENERATION_COLORIZE_COLOR, gGenerationPanelColorColorizeIcons,
                     gbGenerationPanelColorizeIcons);
    gpBtnColorizeLinked = ImageToggle(panel, vxID_GENERATION_COLORIZE_LINKED, "linked", _("Same Color"));
    gpGenationPanelColorizeOverlaySeparatelyCheckbox =
        ColorizeBox(panel, vxID_GENERATION_COLORIZE_OVERLAY, _("Overlay: "),
                    gbGenerationPanelColorizeOverlays);
    gpGenationPanelColorizeOverlayColorBtn =
        ColourButton(panel, vxID_GENERATION_COLORIZE_OVERLAY_COLOR,
                     gGenerationPanelColorColorizeOverlays, gbGenerationPanelColorizeOverlays);
    gpGenationPanelColorizeBackgroundCheckbox =
        ColorizeBox(panel, vxID_GENERATION_COLORIZE_BACKGROUND, _("Background: "),
                    gbGenerationPanelColorizeBackground);
    gpGenationPanelColorizeBackgroundColorBtn =
        ColourButton(panel, vxID_GENERATION_COLORIZE_BACKGROUND_COLOR,
                     gGenerationPanelColorColorizeBackground, gbGenerationPanelColorizeBackground);

    gpGenerationPanelAddToCollectionBtn =
        LabelledButton(panel, vxID_GENERATION_ADD_TO_COLLECTION, wxTRANSLATE("Add To Collection"),
                       "add_to_collection");
    gpGenerationPanelCreateIconsBtn =
        LabelledButton(panel, vxID_GENERATION_CREATE_ICONS, wxTRANSLATE("Create Icons..."), "create_icons");

    const auto s = [](int n) { return ScreenScale(n); };
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The preview is the one item with a proportion, so it takes all spare height while the rows
    // beneath keep their own.
    top->Add(gpGenerationWnd, 1, wxEXPAND);
    top->AddSpacer(s(8));

    auto* navigation = new wxBoxSizer(wxHORIZONTAL);
    // A fixed spacer on the left and a stretching one on the right hold the arrows at the left
    // edge; the rows below have a stretch on both sides and are centred.
    navigation->Add(1, 1, 0, wxALL, s(10));
    navigation->Add(gpGenerationPanelPreviousIconBtn, 0, wxTOP, s(1));
    navigation->Add(stextGenerationPanelIconIndex, 0, wxTOP, s(10));
    navigation->Add(gpGenerationPanelNextIconBtn, 0, wxTOP, s(1));
    navigation->AddStretchSpacer();
    navigation->AddSpacer(s(20));
    top->Add(navigation, 0, wxEXPAND);

    top->AddSpacer(s(5));
    top->Add(spanelGenationPanelSeparator1, 0, wxEXPAND);
    top->AddSpacer(s(8));

    auto* stroke = new wxBoxSizer(wxHORIZONTAL);
    stroke->AddStretchSpacer();
    stroke->Add(stextGenerationPanelLineStroke, 0, wxTOP, s(3));
    stroke->Add(gpGenerationPanelLineStrokeCtl, 0, wxRIGHT | wxBOTTOM, s(10));
    stroke->AddStretchSpacer();
    top->Add(stroke, 0, wxEXPAND);

    auto* corners = new wxBoxSizer(wxHORIZONTAL);
    corners->AddStretchSpacer();
    corners->Add(stextGenerationPanelOvPos, 0, wxTOP, s(5));
    // Same order as the creation above, 1, 2, 4, 3; changing one without the other would make
    // tabbing jump about in the row.
    for (wxWindow* toggle : {gpToggleBtnOv1, gpToggleBtnOv2, gpToggleBtnOv4, gpToggleBtnOv3})
        corners->Add(toggle, 0, wxLEFT, s(5));
    corners->AddSpacer(s(5));
    corners->Add(gpBtnOvNone, 0, wxLEFT, s(5));
    corners->AddStretchSpacer();
    top->Add(corners, 0, wxEXPAND);

    top->AddSpacer(s(8));
    top->Add(spanelGenationPanelSeparator2, 0, wxEXPAND);
    top->AddSpacer(s(8));

    auto* colorize = new wxBoxSizer(wxHORIZONTAL);
    colorize->AddStretchSpacer();
    colorize->Add(gpGenationPanelColorizeCheckbox, 0, wxTOP, s(4));
    colorize->Add(gpGenationPanelColorizeColorBtn, 0, wxTOP, s(4));
    colorize->AddSpacer(s(10));
    colorize->Add(gpBtnColorizeLinked, 0, wxLEFT, s(5));
    colorize->AddSpacer(s(10));
    colorize->Add(gpGenationPanelColorizeOverlaySeparatelyCheckbox, 0, wxTOP, s(4));
    colorize->Add(gpGenationPanelColorizeOverlayColorBtn, 0, wxTOP, s(4));
    colorize->AddStretchSpacer();
    top->Add(colorize, 0, wxEXPAND);

    auto* background = new wxBoxSizer(wxHORIZONTAL);
    background->AddStretchSpacer();
    background->Add(gpGenationPanelColorizeBackgroundCheckbox, 0, wxTOP, s(6));
    background->Add(gpGenationPanelColorizeBackgroundColorBtn, 0, wxTOP, s(4));
    background->AddStretchSpacer();
    top->Add(background, 0, wxEXPAND);

    top->AddSpacer(s(8));
    top->Add(spanelGenationPanelSeparator3, 0, wxEXPAND);
    top->AddSpacer(s(8));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(gpGenerationPanelAddToCollectionBtn, 0, wxTOP, s(5));
    // The 1 x 1 spacer with a border of 10 on each side parts the two buttons by one pixel plus
    // twice the scaled border.
    buttons->Add(1, 1, 0, wxALL, s(10));
    buttons->Add(gpGenerationPanelCreateIconsBtn, 0, wxTOP, s(5));
    buttons->AddStretchSpacer();
    top->Add(buttons, 0, wxEXPAND);
    top->AddSpacer(s(13));

    // From here the pane owns the sizer and deletes it with itself.
    panel->SetSizer(top);
    // Measured with every control showing: the rows hidden for now must
    // fit when a selection brings them back.
    std::vector<wxWindow*> hidden;
    // Remembers just the children that were hidden, so that the preview and the index text, which
    // were created visible, are not hidden by the loop that undoes this.
    for (wxWindow* child : panel->GetChildren())
        if (!child->IsShown()) {
            hidden.push_back(child);
            child->Show();
        }
    // Has to stand between showing and hiding the children, since hidden rows would not count and
    // the width would come out too small.
    panel->m_nRowsMinWidth = RowsWidth(top);
    for (wxWindow* child : hidden)
        child->Hide();
    // Until a selection exists the pane shows its preview alone.
    panel->RefreshIconIndexText();
    return panel;
}

// The width is not final: KeepRowsWhole raises it when the rows later turn out wider, so a stored
// copy can fall behind.
int vxGenerationPanel::GetRowsMinWidth() const
{
    return m_nRowsMinWidth;
}

// Resets the preview's remembered overlay position to -1 as well as asking for a repaint. The line
// stroke handlers use it because their change leaves the shown index alone, while the arrows,
// which do move the index, call Refresh by themselves.
void VxInvalidateGenerationPreview()
{
    if (!gpGenerationWnd)
        return;
    gpGenerationWnd->m_nCachedOverlayPos = -1;
    gpGenerationWnd->Refresh(true);
}

// Brings the pane in line with gGeneratedIconCount and the shown index: which rows are visible,
// the position text and the caption. Call it after VxCalculateGeneratedIconCount, or it shows the
// old count and perhaps an index outside the new one. The test of the index text stands for the
// whole pane, as its controls are created and cleared together.
void vxGenerationPanel::RefreshIconIndexText()
{
    if (!stextGenerationPanelIconIndex)
        return;
    const wxString space(wxUniChar(0xA0));
    const bool any = gGeneratedIconCount > 0;
    ShowAll({gpGenerationPanelPreviousIconBtn, gpGenerationPanelNextIconBtn, gpBtnOvNone,
             gpToggleBtnOv1, gpToggleBtnOv2, gpToggleBtnOv3, gpToggleBtnOv4,
             gpGenationPanelColorizeCheckbox, gpGenationPanelColorizeColorBtn,
             gpGenationPanelColorizeOverlaySeparatelyCheckbox,
             gpGenationPanelColorizeOverlayColorBtn, gpBtnColorizeLinked,
             stextGenerationPanelOvPos, spanelGenationPanelSeparator1,
             spanelGenationPanelSeparator2, spanelGenationPanelSeparator3,
             gpGenerationPanelAddToCollectionBtn, gpGenerationPanelCreateIconsBtn},
            any);
    // These two rows also depend on the icon set, so a change of gIconSetInfo needs a refresh even
    // when the number of icons stays the same.
    ShowAll({gpGenationPanelColorizeBackgroundCheckbox, gpGenationPanelColorizeBackgroundColorBtn},
            any && gIconSetInfo.HasBackgroundOption);
    ShowAll({stextGenerationPanelLineStroke, gpGenerationPanelLineStrokeCtl},
            any && gIconSetInfo.AdjustableLineStroke);

    wxString caption;
    if (!any) {
        stextGenerationPanelIconIndex->SetLabelText(wxString());
        stextGenerationPanelIconIndex->Hide();
        caption = space + _("Generated Icons");
    } else {
        // The index counts from 0 and the text from 1: index 0 of 6 icons reads "1 of 6".
        stextGenerationPanelIconIndex->SetLabelText(
            wxString::Format(_("%d of %d"), gGenationPanelDisplayIconIndex + 1, gGeneratedIconCount));
        stextGenerationPanelIconIndex->Show();
        // One icon has its own full sentence, so translators can word the singular freely.
        caption = gGeneratedIconCount == 1
                      ? space + _("Generated Icons - 1 Icon")
                      : wxString::Format(_("%sGenerated Icons - %d Icons"), space, gGeneratedIconCount);
    }
    // The callback is optional; without one the caption is simply not reported.
    if (setCaption)
        setCaption(caption);
    // Done before Layout so the rows are placed after any widening. Without icons they are hidden
    // and there is nothing to protect.
    if (any)
        KeepRowsWhole();
    Layout();
}

// Widens the pane's docking minimum when the visible rows need more than was measured so far, and
// never narrows it. With 300 stored and 320 needed it stores 320 and raises the minimum to 320; a
// later need of 310 returns at once.
void vxGenerationPanel::KeepRowsWhole()
{
    const int need = GetSizer() ? RowsWidth(GetSizer()) : 0;
    if (need <= m_nRowsMinWidth)
        return;
    // Stored before Update, which can resize the pane and queue another call of this method; that
    // call then finds need equal to the stored width and stops, so the two do not chase each
    // other.
    m_nRowsMinWidth = need;
    wxAuiManager* manager = wxAuiManager::GetManager(this);
    if (!manager)
        return;
    wxAuiPaneInfo& pane = manager->GetPane(this);
    // A pane the manager does not know yields an entry that is not IsOk. A minimum that is already
    // wide enough is left alone, and the height is passed back unchanged.
    if (pane.IsOk() && pane.min_size.x < need) {
        pane.MinSize(need, pane.min_size.y);
        manager->Update();
    }
}

// Stops at the first icon without wrapping round. The text is refreshed along with the preview, so
// both show the same index.
void vxGenerationPanel::OnClickPreviousIcon(wxCommandEvent& /*event*/)
{
    if (gGenationPanelDisplayIconIndex <= 0)
        return;
    --gGenationPanelDisplayIconIndex;
    RefreshIconIndexText();
    if (gpGenerationWnd)
        gpGenerationWnd->Refresh(true);
}

void vxGenerationPanel::OnClickNextIcon(wxCommandEvent& /*event*/)
{
    // With 6 icons this stops at index 5. With none the limit is -1, so index 0 already meets it
    // and nothing moves.
    if (gGenationPanelDisplayIconIndex >= gGeneratedIconCount - 1)
        return;
    ++gGenationPanelDisplayIconIndex;
    RefreshIconIndexText();
    if (gpGenerationWnd)
        gpGenerationWnd->Refresh(true);
}

// The toggles' own state is not read: the command sets the corner and the
// refresh sets every toggle from it.
void vxGenerationPanel::OnClickOv1(wxCommandEvent& /*event*/)
{
    PostToMainWindow(this, vxID_GENERATED_OVERLAY_POS1);
}

void vxGenerationPanel::OnClickOv2(wxCommandEvent& /*event*/)
{
    PostToMainWindow(this, vxID_GENERATED_OVERLAY_POS2);
}

void vxGenerationPanel::OnClickOv3(wxCommandEvent& /*event*/)
{
    // Button and command are both numbered 3, but the corner is overlay position 4; button 4
    // likewise leads to position 3. The number of a button must not be used as the position.
    PostToMainWindow(this, vxID_GENERATED_OVERLAY_POS3);
}

void vxGenerationPanel::OnClickOv4(wxCommandEvent& /*event*/)
{
    PostToMainWindow(this, vxID_GENERATED_OVERLAY_POS4);
}

void vxGenerationPanel::OnClickOverlayNone(wxCommandEvent& /*event*/)
{
    PostToMainWindow(this, vxID_GENERATED_OVERLAY_NONE);
}

void vxGenerationPanel::OnClickAddToCollection(wxCommandEvent& /*event*/)
{
    // Posted to the main window, while the button for creating icons calls its callback directly
    // and waits for it.
    PostToMainWindow(this, vxID_ADD_TO_COLLECTION);
}

void vxGenerationPanel::OnClickExportTo(wxCommandEvent& /*event*/)
{
    if (createIconFiles)
        createIconFiles();
    // Cleared once the callback has returned, and also when none is set, so the pane does not
    // leave the batch flag standing.
    gbIsInBatchProcessing = false;
}

void vxGenerationPanel::OnSpinCtrlStrokeChange(wxSpinDoubleEvent& event)
{
    // The event carries the control's numeric value, so no parsing is needed here, unlike for
    // typed text below.
    gIconSetInfo.SetLineStroke(event.GetValue());
    VxInvalidateGenerationPreview();
}

// Follows the field while the user types, so the preview changes before the entry is confirmed.
// The field's text is not rewritten, which would disturb the typing.
void vxGenerationPanel::OnSpinCtrlTextChanged(wxCommandEvent& /*event*/)
{
    // The global is assigned after the control's constructor returns, so a text event sent during
    // construction finds null here and is dropped.
    if (!gpGenerationPanelLineStrokeCtl)
        return;
    wxString text = gpGenerationPanelLineStrokeCtl->GetTextValue();
    text.Trim(true).Trim(false);
    // An empty field, or one such as "1,5", fails the conversion and the last good stroke stays in
    // force. The isfinite test also turns away texts like "nan" and "inf", which number parsing
    // can accept.
    double stroke = 0;
    // The field's own number format, whatever the locale.
    if (!text.ToCDouble(&stroke) || !std::isfinite(stroke))
        return;
    // Typing 0.75 passes through "0" and "0.", which both read as 0 and are raised to 0.5; then
    // 0.7 and 0.75 are taken as they are.
    if (stroke < kSmallestLineStroke)
        stroke = kSmallestLineStroke;
    gIconSetInfo.SetLineStroke(stroke);
    VxInvalidateGenerationPreview();
}
