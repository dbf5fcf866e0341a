/*
 * Builds the property sheet in two steps and fills its single page from a list of rows. The
 * constructor creates the dialog, whose Create call makes the notebook through CreateBookCtrl,
 * then sets colours and adds the page. CreatePropertiesPage turns the rows of VxIconsetInfoRows
 * into static texts, spacers and links, so the choice and wording of the rows lie outside the
 * window code.
 */
#include "dialogs/IconsetInfoPropertySheet.h"

#include <wx/aui/auibook.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/InterfaceOptions.h"
#include "dialogs/DialogLook.h"
#include "dialogs/IconsetInfoRows.h"
#include "ui/CustomTabArt.h"

wxIMPLEMENT_CLASS(IconsetInfoPropertySheet, wxPropertySheetDialog);

wxBEGIN_EVENT_TABLE(IconsetInfoPropertySheet, wxPropertySheetDialog)
    EVT_BUTTON(wxID_OK, IconsetInfoPropertySheet::OnOK)
wxEND_EVENT_TABLE()

IconsetInfoPropertySheet::IconsetInfoPropertySheet(wxWindow* parent, int page, vxIconsetInfo info)
    : m_iconsetInfo(std::move(info))
{
    // Clears the extra styles, among them wxWS_EX_BLOCK_EVENTS, which a wxDialog has by default to
    // keep command events from reaching its parent.
    SetExtraStyle(0);
    // Create calls the virtual CreateBookCtrl. It has to run in this body: from the base
    // constructor the call would reach the base version, and the cast to wxAuiNotebook below would
    // be wrong.
    Create(parent, wxID_ANY, _("Icon Set Properties"));
    CreateButtons(wxOK | wxCANCEL);

    const bool dark = gInterfaceColorMode == 2;
    auto* book = static_cast<wxAuiNotebook*>(GetBookCtrl());
    // The notebook takes ownership of the art provider.
    book->SetArtProvider(new vxCustomTabArt());
    // Set before the page is made, because CreatePropertiesPage copies the notebook's background
    // to the panel.
    book->SetBackgroundColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
    SetBackgroundColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));

    book->AddPage(CreatePropertiesPage(), _("Properties") + "  ", page == 0);
    LayoutDialog();
}

IconsetInfoPropertySheet::~IconsetInfoPropertySheet() = default;

wxBookCtrlBase* IconsetInfoPropertySheet::CreateBookCtrl()
{
    auto* book = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS);
    book->SetFitToCurrentPage(true);
    return book;
}

wxPanel* IconsetInfoPropertySheet::CreatePropertiesPage()
{
    wxBookCtrlBase* book = GetBookCtrl();
    auto* panel = new wxPanel(book, wxID_ANY);
    panel->SetBackgroundColour(book->GetBackgroundColour());

    static wxFont valueFont;
    if (!valueFont.IsOk())
        valueFont = GetFont();
    const wxColour grey = gInterfaceColorMode == 2 ? wxColour(200, 200, 200) : wxColour(80, 80, 80);

    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const vxIconsetInfoRow& row : VxIconsetInfoRows(m_iconsetInfo, gsCurrentStockIconsIsSearch)) {
        switch (row.kind) {
        case vxIconsetInfoRow::kGap:
            column->Add(1, VxDialogScale(this, row.gap));
            break;
        case vxIconsetInfoRow::kText: {
            auto* line = new wxBoxSizer(wxHORIZONTAL);
            // The same label width of 130 in each text row lines the values up in a column, also
            // where the label is empty.
            line->Add(new wxStaticText(panel, wxID_ANY, row.label, wxDefaultPosition,
                                       VxDialogSize(this, 130, 20), 0, "rowLabel"));
            // wxST_NO_AUTORESIZE keeps the given size; without it SetFont would shrink or grow the
            // control to its text.
            auto* value = new wxStaticText(panel, wxID_ANY, row.value, wxDefaultPosition,
                                           VxDialogSize(this, 200, 20), wxST_NO_AUTORESIZE,
                                           "rowValue");
            value->SetFont(valueFont);
            if (row.grey)
                value->SetForegroundColour(grey);
            line->Add(value, 1, wxEXPAND);
            column->Add(line, 0, wxEXPAND);
            break;
        }
        case vxIconsetInfoRow::kLink:
            // An address of another kind stays plain text, so that a
            // downloaded description cannot make the sheet open it.
            if (row.address.empty())
                column->Add(new wxStaticText(panel, wxID_ANY, row.value, wxDefaultPosition,
                                             wxDefaultSize, 0, "linkText"));
            else
                column->Add(new wxHyperlinkCtrl(panel, wxID_ANY, row.value, row.address,
                                                wxDefaultPosition, wxDefaultSize,
                                                wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxNO_BORDER));
            break;
        }
    }

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->SetMinSize(VxDialogSize(this, 450, 300));
    outer->Add(column, 1, wxEXPAND | wxALL, VxDialogScale(this, 15));
    panel->SetSizer(outer);
    return panel;
}

void IconsetInfoPropertySheet::OnOK(wxCommandEvent&)
{
    // No edits are read back, as the sheet only shows its copy. Cancel has no entry in the event
    // table and gets wxDialog's own handling.
    EndModal(wxOK);
}
