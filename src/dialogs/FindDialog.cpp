/*
 * Asks for an icon search term and keeps the history of earlier ones. GetFindParameters reads the
 * stored history, gets an answer from the modal dialog or from an installed responder, and writes
 * the history back only after a term was accepted. Both routes pass the text through
 * VxAcceptFindTerm, so they normalise and reorder in the same way. The dialog works on its own
 * copy of the history, which is read back after ShowModal returns wxOK.
 */
#include "dialogs/FindDialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/ConfigStore.h"
#include "app/MainWindowHost.h"
#include "app/StringLists.h"
#include "dialogs/DialogLook.h"
#include "ui/InterfaceFonts.h"
#include "ui/ResourceBitmaps.h"

namespace {

const int kComboBoxId = 1001;
const char* const kHistoryKey = "Options/FindHistory";

// A static inside the function is built on first use, so a responder can be set whatever the order
// in which other files' globals are initialised.
vxFindResponder& Responder()
{
    static vxFindResponder responder;
    return responder;
}

} // namespace

wxBEGIN_EVENT_TABLE(vxFindDialog, wxDialog)
    EVT_INIT_DIALOG(vxFindDialog::OnInitDialog)
    EVT_BUTTON(wxID_OK, vxFindDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, vxFindDialog::OnCancel)
    EVT_TEXT_ENTER(kComboBoxId, vxFindDialog::handlerComboEnter)
wxEND_EVENT_TABLE()

vxFindDialog::vxFindDialog(wxWindow* parent, wxArrayString history)
    : wxDialog(parent, wxID_ANY, _("Find Icons")), m_history(std::move(history))
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticBitmap(this, wxID_ANY, LoadBitmapBundleFromPNGResource("find", 72),
                                 wxDefaultPosition, VxDialogSize(this, 72, 72)),
              0, wxTOP | wxBOTTOM | wxLEFT, VxDialogScale(this, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 400, 120));
    right->AddSpacer(VxDialogScale(this, 15));
    right->Add(new wxStaticText(this, wxID_ANY, _("Find icons in all sets of the current family:")),
               0, wxTOP, VxDialogScale(this, 5));
    right->AddSpacer(VxDialogScale(this, 10));
    // The theme decides the height: a fixed one would cut the entry's text.
    m_pComboBox = new wxComboBox(this, kComboBoxId, wxString(), wxDefaultPosition,
                                 wxSize(VxDialogScale(this, 350), -1), m_history,
                                 wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    right->Add(m_pComboBox, 0, wxTOP, VxDialogScale(this, 5));
    right->AddSpacer(VxDialogScale(this, 15));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(VxDialogScale(this, 180));
    auto* ok = new wxButton(this, wxID_OK, VxPaddedButtonLabel(_("Ok")));
    buttons->Add(ok, 0, wxALL, VxDialogScale(this, 5));
    buttons->AddSpacer(VxDialogScale(this, 20));
    buttons->Add(new wxButton(this, wxID_CANCEL, VxPaddedButtonLabel(_("Cancel"))), 0, wxALL,
                 VxDialogScale(this, 5));
    right->Add(buttons, 0, wxEXPAND | wxALL, VxDialogScale(this, 5));
    right->AddSpacer(VxDialogScale(this, 5));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 1);
    top->Add(right, 0, wxEXPAND | wxALL, 1);

    // The most recent term is shown, ready to be typed over.
    if (!m_history.empty())
        m_pComboBox->SetSelection(0);
    m_pComboBox->SetFocus();
    SetSizer(top);
    top->SetSizeHints(this);
    Fit();
    // Escape and the window's close button act as Cancel, so OnCancel ends the dialog with
    // wxCANCEL.
    SetEscapeId(wxID_CANCEL);
    SetAffirmativeId(wxID_OK);
    ok->SetDefault();
}

void vxFindDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // Built from the first dialog's font and scale, then shared by later dialogs while the program
    // runs.
    static wxFont entryFont;
    if (!entryFont.IsOk()) {
        entryFont = GetFont();
        VxSetFontFaceName(entryFont);
        // Width 0 lets the toolkit choose the width that suits the height.
        entryFont.SetPixelSize(wxSize(0, VxDialogScale(this, 14)));
        entryFont.SetNumericWeight(300);
    }
    m_pComboBox->SetFont(entryFont);
    event.Skip();
}

void vxFindDialog::OnOk(wxCommandEvent&)
{
    // The result is wxOK or wxCANCEL, not the button ids, because GetFindParameters compares with
    // wxOK. A blank text closes the dialog as a cancel does.
    EndModal(VxAcceptFindTerm(m_pComboBox->GetValue(), m_history, m_searchTerm) ? wxOK : wxCANCEL);
}

void vxFindDialog::handlerComboEnter(wxCommandEvent& event)
{
    OnOk(event);
}

void vxFindDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxCANCEL);
}

bool VxAcceptFindTerm(const wxString& typed, wxArrayString& history, wxString& term)
{
    wxString candidate = typed;
    candidate.Trim(true).Trim(false);
    candidate.MakeLower();
    if (candidate.empty())
        return false;
    // The comparison is case-sensitive, which suits a candidate already in lower case. With the
    // history "save", "open", typing " Open " removes index 1 and inserts "open" at 0, giving
    // "open", "save".
    const int existing = history.Index(candidate, true);
    if (existing != wxNOT_FOUND)
        history.RemoveAt(existing);
    history.Insert(candidate, 0);
    // One call adds at most one entry, so dropping the last is enough for a list that held 30: it
    // grows to 31 and returns to 30.
    if (history.size() > kFindHistoryLength)
        history.RemoveAt(history.size() - 1);
    term = candidate;
    return true;
}

bool GetFindParameters(wxWindow* parent, wxString& term)
{
    if (!parent && gpAppMainWindow)
        parent = gpAppMainWindow->GetFrame();
    wxString stored;
    if (gAppConfig)
        gAppConfig->Read(kHistoryKey, &stored);
    wxArrayString history;
    StringToStringArray(stored, history);

    wxString accepted;
    wxArrayString updated;
    if (Responder()) {
        const std::optional<wxString> typed = Responder()(history);
        updated = history;
        if (!typed || !VxAcceptFindTerm(*typed, updated, accepted))
            return false;
    } else {
        vxFindDialog dialog(parent, history);
        dialog.CentreOnScreen(wxBOTH);
        if (dialog.ShowModal() != wxOK)
            return false;
        accepted = dialog.GetSearchTerm();
        updated = dialog.GetHistory();
    }
    // Reached only with an accepted term, so a cancel leaves the caller's string alone. Without a
    // configuration object the term is still returned, but the history is not stored.
    term = accepted;
    wxString text;
    StringArrayToString(updated, text);
    if (gAppConfig)
        gAppConfig->Write(kHistoryKey, text);
    return true;
}

void VxSetFindResponder(vxFindResponder responder)
{
    Responder() = std::move(responder);
}
