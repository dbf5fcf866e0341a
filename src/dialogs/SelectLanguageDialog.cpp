/*
 * Shows the installed languages in a small modal dialog and hands the chosen id back in
 * iSelectedLanguage, without changing the application language itself. The constructor fills the
 * list and the parallel m_languageIds. The OK button, a double click and the Enter keys all end in
 * Confirm, which turns the selected row into an id.
 */
#include "dialogs/SelectLanguageDialog.h"

#include <cstdint>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/InterfaceLanguage.h"
#include "app/InterfaceOptions.h"
#include "dialogs/DialogLook.h"
#include "ui/ResourceBitmaps.h"

// clang-format off
wxBEGIN_EVENT_TABLE(vxSelectLanguageDialog, wxDialog)
    EVT_INIT_DIALOG(vxSelectLanguageDialog::OnInitDialog)
    EVT_BUTTON(wxID_OK, vxSelectLanguageDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, vxSelectLanguageDialog::OnCancel)
    EVT_LISTBOX_DCLICK(1001, vxSelectLanguageDialog::OnListBoxDoubleClick)
wxEND_EVENT_TABLE()
// clang-format on

vxSelectLanguageDialog::vxSelectLanguageDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Application Language"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticBitmap(this, wxID_ANY,
                                 LoadBitmapBundleFromPNGResource("language_icon", 72),
                                 wxDefaultPosition, VxDialogSize(this, 72, 72)),
              0, wxLEFT | wxRIGHT | wxTOP, VxDialogScale(this, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 300, 120));
    right->Add(1, VxDialogScale(this, 15));
    right->Add(new wxStaticText(this, wxID_ANY, _("Please select the application language:")));
    right->Add(1, VxDialogScale(this, 15));

    // The panel draws the border and the borderless list sits inside it with a margin of 5, so the
    // panel, not the list, goes into the column.
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    m_pList = new wxListBox(panel, 1001, wxDefaultPosition, VxDialogSize(this, 270, 100), 0,
                            nullptr, wxLB_SINGLE | wxBORDER_NONE);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(m_pList, 1, wxEXPAND | wxALL, VxDialogScale(this, 5));
    panel->SetSizer(panelSizer);
    right->Add(panel, 0);
    right->Add(1, VxDialogScale(this, 10));

    wxArrayString names;
    // Row i of the list belongs to m_languageIds[i], so the rows have to stay in the order they
    // are appended.
    GetInstalledLanguages(names, m_languageIds);
    m_pList->Append(names);
    for (size_t i = 0; i < m_languageIds.GetCount(); ++i) {
        // The array holds long values, whose width differs between platforms; both sides are
        // compared as 32-bit numbers.
        if (static_cast<std::int32_t>(m_languageIds[i]) ==
            static_cast<std::int32_t>(gApplicationLanguage)) {
            m_pList->SetSelection(static_cast<int>(i));
            break;
        }
    }
    // Bound to the list directly because character events do not travel up to the dialog, so an
    // entry in its event table would not see them.
    m_pList->Bind(wxEVT_CHAR, &vxSelectLanguageDialog::OnListBoxChar, this);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(VxDialogScale(this, 90), 1);
    buttons->Add(new wxButton(this, wxID_OK, VxPaddedButtonLabel(_("Ok"))));
    buttons->Add(VxDialogScale(this, 10), 1);
    buttons->Add(new wxButton(this, wxID_CANCEL, VxPaddedButtonLabel(_("Cancel"))));
    buttons->Add(VxDialogScale(this, 10), 1);
    right->Add(buttons, 0, wxALL, 5);
    right->Add(1, VxDialogScale(this, 5));

    row->Add(left, 1, wxEXPAND | wxALL, 1);
    row->Add(right, 1, wxEXPAND | wxALL, 1);

    m_pList->SetFocus();
    SetSizerAndFit(row);
    // The fitted size becomes the minimum, so this has to follow SetSizerAndFit.
    SetMinSize(GetSize());
    SetEscapeId(wxID_CANCEL);
    // 0 means no language was chosen. It stays that way after Cancel.
    iSelectedLanguage = 0;
}

void vxSelectLanguageDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
}

// Closes with wxOK even if no row is selected; iSelectedLanguage then keeps its 0, so a caller has
// to look at both.
void vxSelectLanguageDialog::Confirm()
{
    const int row = m_pList->GetSelection();
    if (row != wxNOT_FOUND && static_cast<size_t>(row) < m_languageIds.GetCount())
        iSelectedLanguage = static_cast<int>(m_languageIds[row]);
    EndModal(wxOK);
}

void vxSelectLanguageDialog::OnOk(wxCommandEvent&)
{
    Confirm();
}

void vxSelectLanguageDialog::OnCancel(wxCommandEvent&)
{
    // Escape arrives here as well, through the escape id set in the constructor. The result is
    // wxCANCEL, not wxID_CANCEL.
    EndModal(wxCANCEL);
}

void vxSelectLanguageDialog::OnListBoxDoubleClick(wxCommandEvent&)
{
    Confirm();
}

void vxSelectLanguageDialog::OnListBoxChar(wxKeyEvent& event)
{
    // Enter is handled without Skip, so the list does not process it as well. Other keys are
    // skipped on, which keeps arrow keys and type-ahead working in the list.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        Confirm();
        return;
    }
    event.Skip();
}
