#include "propsheets/SheetLook.h"

#include <wx/aui/auibook.h>
#include <wx/propdlg.h>

#include "app/OptionGlobals.h"
#include "ui/CustomTabArt.h"

wxAuiNotebook* VxCreateSheetBook(wxPropertySheetDialog* sheet)
{
    auto* book = new wxAuiNotebook(sheet, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS);
    book->SetAutoLayout(true);
    sheet->SetBookCtrl(book);
    book->SetFitToCurrentPage(true);
    return book;
}

void VxApplySheetLook(wxPropertySheetDialog* sheet)
{
    const bool dark = gInterfaceColorMode == 2;
    if (auto* book = wxDynamicCast(sheet->GetBookCtrl(), wxAuiNotebook)) {
        book->SetArtProvider(new vxCustomTabArt);
        book->SetBackgroundColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
    }
    sheet->SetBackgroundColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));
}

const wxFont& VxSheetBoldFont(const wxWindow* window)
{
    static wxFont font;
    if (!font.IsOk()) {
        font = window->GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
    }
    return font;
}
