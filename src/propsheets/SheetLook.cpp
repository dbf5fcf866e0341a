/*
 * Gives the icon property sheets their common look. The book is made first and recorded in the
 * dialog, and the colouring step later fetches it from there, so a sheet coloured before it has a
 * book gets only its own background. The preview captions are two rows of fixed-width labels that
 * share one bold font and scale with the screen.
 */
#include "propsheets/SheetLook.h"

#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/propdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/InterfaceOptions.h"
#include "ui/CustomTabArt.h"
#include "ui/ScreenScale.h"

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
        // The notebook takes ownership of its art provider, so a new one is made on each call and
        // is not deleted here.
        book->SetArtProvider(new vxCustomTabArt);
        book->SetBackgroundColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
    }
    sheet->SetBackgroundColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));
}

const wxFont& VxSheetBoldFont(const wxWindow* window)
{
    // The first caller's window settles face and size; later windows get the same font whatever
    // their own is.
    static wxFont font;
    if (!font.IsOk()) {
        font = window->GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
    }
    return font;
}

void VxAddPreviewCaptions(wxWindow* page, wxSizer* sizer, bool hasSmall, int largeSize,
                          int smallSize, int border, int gridHeight)
{
    const auto addCentred = [&](wxSizer* row, const wxString& text, int width, int height,
                                const wxFont* font) {
        // Centring works only while the label keeps its column width; without wxST_NO_AUTORESIZE
        // it would shrink to its text.
        auto* label = new wxStaticText(page, wxID_ANY, text, wxDefaultPosition,
                                       wxSize(ScreenScale(width), ScreenScale(height)),
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        if (font)
            label->SetFont(*font);
        row->Add(label, 0, wxLEFT | wxRIGHT, ScreenScale(border));
    };
    const wxFont& bold = VxSheetBoldFont(page);
    auto* captions = new wxBoxSizer(wxHORIZONTAL);
    addCentred(captions, hasSmall ? _("Large Image") : _("Image"), 320, 16, &bold);
    if (hasSmall)
        addCentred(captions, _("Small Image"), 160, 16, &bold);
    sizer->Add(captions, 0, wxEXPAND, 0);

    auto* grids = new wxBoxSizer(wxHORIZONTAL);
    // A translation must keep both %d, since two integers are passed: 32 gives "aligned on 32x32
    // grid".
    const wxString gridFormat = _("aligned on %dx%d grid");
    addCentred(grids, wxString::Format(gridFormat, largeSize, largeSize), 320, gridHeight, nullptr);
    if (hasSmall)
        addCentred(grids, wxString::Format(gridFormat, smallSize, smallSize), 160, gridHeight,
                   nullptr);
    sizer->Add(grids, 0, wxEXPAND, 0);
}
