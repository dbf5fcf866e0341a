#pragma once

// The generation pane: the preview of the current composed icon and under it
// the controls that step through the composed icons, set the icon set's line
// stroke, choose the overlay corner, colorize icon, overlay and background,
// add the composed icons to a collection and write their files. The corner
// buttons go through the main window's commands (6047 to 6051), so that the
// buttons, the preview's menu and F5 to F8 share one path; the colorize
// state lives in the option globals the customisation is built from.

#include <functional>

#include <wx/panel.h>

class vxBitmapButton;
class vxCircleButton;
class vxGenerationReportCtrl;
class wxAuiManager;
class wxBitmapButton;
class wxBitmapToggleButton;
class wxCheckBox;
class wxColour;
class wxSpinDoubleEvent;
class wxStaticText;
class wxVxSpinCtrlDouble;

// The pane's control ids.
enum : int {
    vxID_GENERATION_ADD_TO_COLLECTION = 1004,
    vxID_GENERATION_CREATE_ICONS = 1005,
    vxID_GENERATION_NEXT_ICON = 1006,
    vxID_GENERATION_PREVIOUS_ICON = 1007,
    vxID_GENERATION_OV1 = 1008,         // top-left
    vxID_GENERATION_OV2 = 1009,         // top-right
    vxID_GENERATION_OV3 = 1010,         // bottom-right, position 4
    vxID_GENERATION_OV4 = 1011,         // bottom-left, position 3
    vxID_GENERATION_COLORIZE = 1014,
    vxID_GENERATION_COLORIZE_COLOR = 1015,
    vxID_GENERATION_OVERLAY_NONE = 1018,
    vxID_GENERATION_COLORIZE_OVERLAY = 1019,
    vxID_GENERATION_COLORIZE_OVERLAY_COLOR = 1020,
    vxID_GENERATION_COLORIZE_LINKED = 1021,
    vxID_GENERATION_COLORIZE_BACKGROUND = 1026,
    vxID_GENERATION_COLORIZE_BACKGROUND_COLOR = 1027,
    vxID_GENERATION_LINE_STROKE = 1028,
};

// The colour menus: palette p, entry e (both from 0) is 7001 + 100 p + e;
// "Choose Color..." is 8000.
enum : int {
    vxID_PALETTE_COLOR_FIRST = 7001,
    vxID_PALETTE_COLOR_LAST = 9001,
    vxID_CHOOSE_COLOR = 8000,
};

// The palette and entry a colour-menu id stands for; false for an id that no
// offered entry has (palette 20 or more, or the id of "Choose Color...").
bool VxDecodePaletteColorId(int id, int& palette, int& entry);

class vxGenerationPanel : public wxPanel {
public:
    vxGenerationPanel(wxWindow* parent, wxWindowID id);
    ~vxGenerationPanel() override;

    // Shows or hides the controls for the selection, writes the index text
    // and the pane's caption, and lays the pane out.
    void RefreshIconIndexText();
    // Enables the colour buttons (and the background box) from the boxes.
    void UpdateButtons();
    // The width the widest row needs with every control shown; the
    // toolkit's fonts and check boxes may make it wider than the pane's
    // minimum.
    int GetRowsMinWidth() const;

    // What the pane asks of the main window, given when the window builds
    // it: the pane's caption, and "Create Generated Icon Files". Without
    // them the pane goes without.
    std::function<void(const wxString& caption)> setCaption;
    std::function<void()> createIconFiles;

    // The colour the open colour menu is for: 0 icon, 1 overlay, 2 background.
    int m_nColorMenuTarget = 0;
    // Set when the pane is built, from its sizer with every control shown.
    int m_nRowsMinWidth = 0;

private:
    // Raises the pane's minimum width when its rows need more than it had.
    void KeepRowsWhole();
    void OnClickAddToCollection(wxCommandEvent& event);
    void OnClickExportTo(wxCommandEvent& event);
    void OnClickPreviousIcon(wxCommandEvent& event);
    void OnClickNextIcon(wxCommandEvent& event);
    void OnClickOv1(wxCommandEvent& event);
    void OnClickOv2(wxCommandEvent& event);
    void OnClickOv3(wxCommandEvent& event);
    void OnClickOv4(wxCommandEvent& event);
    void OnClickOverlayNone(wxCommandEvent& event);
    void OnSpinCtrlStrokeChange(wxSpinDoubleEvent& event);
    void OnSpinCtrlTextChanged(wxCommandEvent& event);

    // Colorize controls and colour choice.
    void OnCheckColorize(wxCommandEvent& event);
    void OnCheckColorizeOverlaySeparately(wxCommandEvent& event);
    void OnCheckColorizeBackground(wxCommandEvent& event);
    void OnClickColorizeSameColor(wxCommandEvent& event);
    void OnClickColorizeIconColorBtn(wxCommandEvent& event);
    void OnClickColorizeOverlayColorBtn(wxCommandEvent& event);
    void OnClickColorizeBackgroundColorBtn(wxCommandEvent& event);
    void OnChooseColor(wxCommandEvent& event);
    void OnChooseColorInPalette(wxCommandEvent& event);
    // Opens the colour menu for a target under its button, or the picker at
    // once when no palette is loaded.
    void ShowColorMenu(int target, wxWindow* button);
    void ApplyColor(const wxColour& colour);

    wxDECLARE_EVENT_TABLE();
};

// Builds the pane with all its controls under parent (the preview width x
// height design pixels at first) and sets the control globals below.
vxGenerationPanel* VxCreateGenerationPanel(wxWindow* parent, int width, int height,
                                           wxAuiManager* manager);

// Marks the preview's stored composition stale and repaints it.
void VxInvalidateGenerationPreview();

// The pane's controls, or null before the pane is built and after it is gone.
extern vxCircleButton* gpGenerationPanelPreviousIconBtn;
extern wxStaticText* stextGenerationPanelIconIndex;
extern vxCircleButton* gpGenerationPanelNextIconBtn;
extern wxWindow* spanelGenationPanelSeparator1;
extern wxWindow* spanelGenationPanelSeparator2;
extern wxWindow* spanelGenationPanelSeparator3;
extern wxStaticText* stextGenerationPanelLineStroke;
extern wxVxSpinCtrlDouble* gpGenerationPanelLineStrokeCtl;
extern wxStaticText* stextGenerationPanelOvPos;
extern wxBitmapToggleButton* gpToggleBtnOv1;
extern wxBitmapToggleButton* gpToggleBtnOv2;
extern wxBitmapToggleButton* gpToggleBtnOv3;   // bottom-right, position 4
extern wxBitmapToggleButton* gpToggleBtnOv4;   // bottom-left, position 3
extern wxBitmapButton* gpBtnOvNone;
extern wxCheckBox* gpGenationPanelColorizeCheckbox;
extern wxBitmapButton* gpGenationPanelColorizeColorBtn;
extern wxBitmapToggleButton* gpBtnColorizeLinked;
extern wxCheckBox* gpGenationPanelColorizeOverlaySeparatelyCheckbox;
extern wxBitmapButton* gpGenationPanelColorizeOverlayColorBtn;
extern wxCheckBox* gpGenationPanelColorizeBackgroundCheckbox;
extern wxBitmapButton* gpGenationPanelColorizeBackgroundColorBtn;
extern vxBitmapButton* gpGenerationPanelAddToCollectionBtn;
extern vxBitmapButton* gpGenerationPanelCreateIconsBtn;
