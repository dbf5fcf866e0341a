#pragma once

// The program's own colour chooser: a saturation and brightness square, a hue
// bar, spin fields for HSB, RGB and CMYK, a hexadecimal field, a preview over
// the opening colour and swatches of the recent colours. Changing any view
// updates all the others. The caller runs it modally and reads m_colour
// after OK.

#include <wx/dialog.h>
#include <wx/spinctrl.h>

#include "ui/ColourConversions.h"

class wxBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxVxSpinCtrlDouble;
class HueBar;
class PreviewPanel;
class SatValBox;

// Window id of the first recent swatch; swatch i has this id plus i.
constexpr int kRecentSwatchFirstId = 6100;
// Swatches per row, and the most shown.
constexpr int kRecentSwatchesPerRow = 22;
constexpr int kMaxRecentSwatches = 2 * kRecentSwatchesPerRow;

class VxColorPickerDialog : public wxDialog {
public:
    // The view that caused an update; the update leaves that view as it is.
    enum FromSource { FromPanel = 0, FromHSV = 1, FromRGB = 2, FromCMYK = 3, FromHTML = 4 };

    VxColorPickerDialog(wxWindow* parent, const wxColour& colour, const wxString& title);

    SatValBox* m_pSatVal = nullptr;
    HueBar* m_pHueBar = nullptr;
    PreviewPanel* m_pPreview = nullptr;
    wxVxSpinCtrlDouble* m_pSpinH = nullptr;
    wxVxSpinCtrlDouble* m_pSpinS = nullptr;
    wxVxSpinCtrlDouble* m_pSpinB = nullptr;
    wxVxSpinCtrlDouble* m_pSpinR = nullptr;
    wxVxSpinCtrlDouble* m_pSpinG = nullptr;
    wxVxSpinCtrlDouble* m_pSpinBlue = nullptr;
    wxVxSpinCtrlDouble* m_pSpinC = nullptr;
    wxVxSpinCtrlDouble* m_pSpinM = nullptr;
    wxVxSpinCtrlDouble* m_pSpinY = nullptr;
    wxVxSpinCtrlDouble* m_pSpinK = nullptr;
    wxTextCtrl* m_pHtmlText = nullptr;
    wxBoxSizer* m_pRecentSizer = nullptr;
    wxStaticText* m_apSpinLabels[10] = {};
    const wxColour m_initialColour;   // the colour the dialog opened with
    wxColour m_colour;                // the current colour, opaque

private:
    friend class PreviewPanel;

    wxVxSpinCtrlDouble* MakeSpin(wxWindow* parent, int minimum, int maximum, const wxString& label,
                                 wxStaticText*& labelWindow);
    void BuildRecentSwatches();
    void BindEventHandlers();
    void ApplyHSV(const detail::HSV& hsv, FromSource source);
    void ApplyRGB(const detail::RGB& rgb, FromSource source);
    void ApplyBoth(const detail::HSV& hsv, const detail::RGB& rgb, FromSource source);
    void RevertToInitial();
    // Normalises a valid hexadecimal field in place; otherwise says so and
    // gives the field the focus. True when the field was valid.
    bool AcceptHtmlField();
    // Ends the dialog once the current event has been handled.
    void EndLater(int buttonId);

    void OnKeyDown(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnHtmlEdited(wxCommandEvent& event);
    void OnOkPressed(wxCommandEvent& event);
    void OnSpinHSV(wxSpinDoubleEvent& event);
    void OnSpinRGB(wxSpinDoubleEvent& event);
    void OnSpinCMYK(wxSpinDoubleEvent& event);
    void OnFromSatVal(wxCommandEvent& event);
    void OnFromHue(wxCommandEvent& event);
    void OnRecentClicked(wxCommandEvent& event);

    bool m_bUpdating = false;
};
