/*
 * Builds a modal message box from a set of style bits, which choose the icon, the buttons, the
 * check box and the bell. The constructor lays everything out and picks the buttons for focus,
 * Escape and the default; a click or a Y or N key then goes through EndWith, which stores the
 * check box state and ends the modal loop with a style bit such as wxYES, not a window id.
 * VxShowMessageBoxDialog runs the whole course and reads the flag while its local dialog still
 * exists.
 */
#include "dialogs/VxMessageDialog.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/InterfaceOptions.h"
#include "app/MainWindowHost.h"
#include "dialogs/DialogLook.h"

wxBEGIN_EVENT_TABLE(vxMessageBoxDialog, wxDialog)
    EVT_BUTTON(wxID_OK, vxMessageBoxDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, vxMessageBoxDialog::OnCancel)
    EVT_BUTTON(wxID_YES, vxMessageBoxDialog::OnYes)
    EVT_BUTTON(wxID_NO, vxMessageBoxDialog::OnNo)
    EVT_BUTTON(wxID_CLOSE, vxMessageBoxDialog::OnClose)
    EVT_CHAR_HOOK(vxMessageBoxDialog::OnChar)
wxEND_EVENT_TABLE()

namespace {

const int kDontShowAgainId = 1000;

} // namespace

wxString VxMessageBoxIconName(int style)
{
    // The first match wins: a style with both the warning and the error bit gets "warning", and
    // one with no icon bit gets "button_info".
    if (style & wxICON_WARNING)
        return "warning";
    if (style & wxICON_ERROR)
        return "button_cancel";
    if (style & wxICON_QUESTION)
        return "button_question";
    if (style & vxICON_SUCCESS)
        return "button_ok";
    return "button_info";
}

vxMessageBoxDialog::vxMessageBoxDialog(const wxString& message, const wxString& title,
                                       const wxString& caption, int style, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title.empty() ? wxString("Vendrum Emblemist") : title,
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_message(message), m_caption(caption), m_style(style)
{
    const wxString iconName = VxMessageBoxIconName(style);
    m_iconArtId = VxDialogArtId(iconName);
    auto* icon = new wxStaticBitmap(this, wxID_ANY, VxLoadDialogPicture(iconName, 56),
                                    wxDefaultPosition, VxDialogSize(this, 56, 56), 0,
                                    "staticBitmap");

    auto* left = new wxBoxSizer(wxVERTICAL);
    // With a heading the icon starts 20 units down (5 + 15, before scaling), without one 15.
    if (!caption.empty())
        left->AddSpacer(VxDialogScale(this, 5));
    left->AddSpacer(VxDialogScale(this, 15));
    left->Add(icon, 0, wxLEFT | wxRIGHT, VxDialogScale(this, 20));

    int textWidth = 0;
    int textHeight = 0;
    {
        // Measured in the dialog's own font before the text control exists: the width sizes the
        // heading, the height centres a message that has no heading.
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        dc.GetMultiLineTextExtent(message, &textWidth, &textHeight);
    }

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 360, 100));
    const bool withCheckBox = (style & vxDONT_SHOW_AGAIN) != 0;
    if (!caption.empty()) {
        right->AddSpacer(VxDialogScale(this, 15));
        auto* heading = new wxStaticText(this, wxID_ANY, caption, wxDefaultPosition,
                                         wxSize(textWidth, VxDialogScale(this, 35)), 0,
                                         "staticText");
        heading->SetFont(VxDialogTitleFont(this));
        heading->SetForegroundColour(gPaneCaptionTextColor);
        right->Add(heading, 0, wxRIGHT, VxDialogScale(this, 20));
        right->AddSpacer(VxDialogScale(this, 5));
    } else {
        right->AddSpacer(VxDialogScale(this, 12));
        // Centres a short message against the 56-pixel icon.
        const int height = textHeight + (withCheckBox ? 30 : 0);
        // At a scale of 1, a text 16 high gives (54 - 16) / 2 = 19 above it; with the check box
        // the height counts as 46, the half is 4 and the minimum of 5 applies.
        right->AddSpacer(VxDialogScale(this, std::max(5, (54 - height) / 2)));
    }
    right->Add(new wxStaticText(this, wxID_ANY, message, wxDefaultPosition, wxDefaultSize, 0,
                                "staticText"),
               0, wxRIGHT, VxDialogScale(this, 20));
    right->AddSpacer(VxDialogScale(this, 15));
    if (withCheckBox) {
        m_pCheckBox = new wxCheckBox(this, kDontShowAgainId, _("&Don't show this message again"));
        right->Add(m_pCheckBox, 0, wxRIGHT, VxDialogScale(this, 20));
        right->AddSpacer(VxDialogScale(this, 10));
    } else {
        right->AddSpacer(VxDialogScale(this, 5));
    }

    struct ButtonSpec {
        int bit;
        const char* label;
        int id;
        bool focus;
        bool escape;
        bool affirmative;
    };
    // The order is both the order on screen and a priority, since a later button takes over a role
    // from an earlier one. With Yes, No and Cancel the focus and the affirmative id stay with Yes,
    // while Escape goes first to No and then to Cancel; with Yes and No alone it stays with No.
    const ButtonSpec buttons[] = {
        {wxOK, "Ok", wxID_OK, true, true, true},
        {wxYES, "Yes", wxID_YES, true, false, true},
        {wxNO, "No", wxID_NO, false, true, false},
        {wxCANCEL, "Cancel", wxID_CANCEL, false, true, false},
        {wxCLOSE, "Close", wxID_CLOSE, true, true, true},
    };
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    wxButton* focused = nullptr;
    for (const ButtonSpec& spec : buttons) {
        if (!(style & spec.bit))
            continue;
        auto* button = new wxButton(this, spec.id, VxPaddedButtonLabel(wxGetTranslation(spec.label)),
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                    "button");
        row->Add(button, 0, wxALL, VxDialogScale(this, 10));
        if (spec.focus)
            focused = button;
        if (spec.escape)
            SetEscapeId(spec.id);
        if (spec.affirmative)
            SetAffirmativeId(spec.id);
    }
    right->Add(row, 0, wxEXPAND | wxALL, VxDialogScale(this, 8));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 1);
    top->Add(right, 0, wxEXPAND | wxALL, 1);
    SetSizerAndFit(top);
    if (focused)
        focused->SetFocus();

    if (style & (wxICON_WARNING | wxICON_ERROR))
        wxBell();
}

void vxMessageBoxDialog::EndWith(int answer)
{
    // Without a check box the flag stays false.
    if (m_pCheckBox)
        m_bDontShowAgain = m_pCheckBox->GetValue();
    EndModal(answer);
}

void vxMessageBoxDialog::OnOk(wxCommandEvent&)
{
    EndWith(wxOK);
}

void vxMessageBoxDialog::OnCancel(wxCommandEvent&)
{
    EndWith(wxCANCEL);
}

void vxMessageBoxDialog::OnYes(wxCommandEvent&)
{
    EndWith(wxYES);
}

void vxMessageBoxDialog::OnNo(wxCommandEvent&)
{
    EndWith(wxNO);
}

void vxMessageBoxDialog::OnClose(wxCommandEvent&)
{
    // Close answers like OK, so callers need no case for wxCLOSE.
    EndWith(wxOK);
}

void vxMessageBoxDialog::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // A char hook reports letters in upper case, so this also takes a plain y. The style test
    // keeps a key from giving an answer that has no button; keys not used here are skipped, which
    // leaves Enter and Escape to the toolkit.
    if (key == 'Y' && (m_style & wxYES))
        EndWith(wxYES);
    else if (key == 'N' && (m_style & wxNO))
        EndWith(wxNO);
    else
        event.Skip();
}

int VxShowMessageBoxDialog(const vxMessageBoxRequest& request, bool& dontShowAgain)
{
    wxWindow* parent = request.parent;
    if (!parent && gpAppMainWindow)
        parent = gpAppMainWindow->GetFrame();
    vxMessageBoxDialog dialog(request.message, request.title, request.caption, request.style,
                              parent);
    dialog.CentreOnScreen(wxBOTH);
    const int answer = dialog.ShowModal();
    dontShowAgain = dialog.GetDontShowAgain();
    return answer;
}
