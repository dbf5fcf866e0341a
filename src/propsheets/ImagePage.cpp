/*
 * Lays out one image page from top to bottom: SVG code, XAML code, then the preview beside three
 * bitmap scales. The source is read only while the page is built, so a sheet whose data changes
 * later must update the returned controls itself. No events are bound here; each button merely
 * gets an id counted from the variant's first one, and the sheet's event table relies on that
 * numbering. The helpers take unscaled pixel measures and apply ScreenScale themselves.
 */
#include "propsheets/ImagePage.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "propsheets/GridPreview.h"
#include "propsheets/IconImageSource.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/SheetLook.h"
#include "ui/ScreenScale.h"
#include "ui/TextRoutines.h"

namespace {

wxButton* AddButton(wxWindow* page, wxSizer* row, int id, const wxString& label, int flags,
                    int border)
{
    auto* button = new wxButton(page, id, label);
    row->Add(button, 0, flags, ScreenScale(border));
    return button;
}

// A captioned group whose column the caller fills.
wxBoxSizer* AddGroup(wxWindow* page, wxSizer* content, const wxString& title)
{
    // The box is created before the controls that will lie inside it, because they are its
    // siblings on the page and the stacking order depends on creation order.
    auto* box = new wxStaticBox(page, wxID_ANY, title);
    box->SetFont(VxSheetBoldFont(page->GetParent()));
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    boxSizer->Add(column, 0, wxEXPAND | wxALL, ScreenScale(1));
    content->Add(boxSizer, 0, wxEXPAND | wxALL, ScreenScale(1));
    return column;
}

// A code box with its copy and save buttons.
wxTextCtrl* AddCodeGroup(wxWindow* page, wxSizer* content, const wxString& title,
                         const wxString& code, int boxId, const wxSize& minSize, int copyId,
                         const wxString& copyLabel, const wxString& saveLabel, int spacerHeight)
{
    wxBoxSizer* column = AddGroup(page, content, title);
    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    // Without wrapping, long code lines keep their shape and are reached by scrolling sideways.
    auto* box = new wxTextCtrl(page, boxId, code, wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    box->SetMinSize(wxSize(ScreenScale(minSize.x), ScreenScale(minSize.y)));
    codeRow->Add(box, 1, wxEXPAND | wxALL, ScreenScale(1));
    column->Add(codeRow, 0, wxEXPAND | wxALL, ScreenScale(5));

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    AddButton(page, buttonRow, copyId, copyLabel, wxALL, 3);
    buttonRow->Add(1, ScreenScale(spacerHeight));
    // A save id is always its copy id plus one, such as 1006 and 1007; the decoder tells the two
    // apart by the odd offset.
    AddButton(page, buttonRow, copyId + 1, saveLabel, wxALL, 3);
    column->Add(buttonRow, 0, wxEXPAND | wxALL, ScreenScale(3));
    return box;
}

} // namespace

wxBitmap VxMakeImagePagePreview(const vxIconImageSource& source, bool large)
{
    wxString iconPath, overlayPath;
    vxIconCustomization customization;
    source.GetImageInputs(large, iconPath, overlayPath, customization);
    // The factor comes from the variant's own size, so small and large previews both aim at about
    // 128 pixels, unlike the General page, where both share the large one's factor.
    const int size = source.GetImageNativeSize(large);
    return VxMakeGridPreview(iconPath, overlayPath, size, VxPreviewFactor(128, size),
                             customization);
}

vxImagePageControls VxCreateImagePage(wxWindow* book, const vxIconImageSource& source, bool large,
                                      const vxImagePageLook& look)
{
    vxImagePageControls controls;
    // Every button id below is an offset from this number, which makes the same layout code serve
    // both variants.
    const int first = large ? vxID_SHEET_IMAGE_FIRST : vxID_SHEET_SMALL_IMAGE_FIRST;
    const wxString copyCode = VxAddBtnSpaces(_("Copy SVG Code to Clipboard"), 3);
    const wxString save = VxAddBtnSpaces(_("Save to File..."), 3);
    wxString svgSave = _("Save to File...");
    // Each pass adds one step of three blanks, so the count is rounded up to a multiple of three:
    // 3 takes one pass, 4 or 6 take two, and 0 leaves the label as it is.
    for (int spaces = look.svgSaveSpaces; spaces > 0; spaces -= 3)
        svgSave = VxAddBtnSpaces(svgSave, 3);

    auto* page = new wxPanel(book, wxID_ANY);
    controls.page = page;
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->SetMinSize(wxSize(ScreenScale(360), ScreenScale(240)));
    auto* content = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxEXPAND | wxALL, ScreenScale(5));

    controls.svgCode = AddCodeGroup(page, content, _("SVG Code"), source.GetImageCode(large, false),
                                    vxID_SHEET_SVG_CODE, wxSize(400, 120), first, copyCode,
                                    svgSave, look.spacerHeight);
    content->Add(1, ScreenScale(10));
    // The XAML pair starts two ids after the SVG pair: 1008 and 1009 on the large page, 1018 and
    // 1019 on the small one.
    controls.xamlCode = AddCodeGroup(
        page, content, _("XAML Code"), source.GetImageCode(large, true), vxID_SHEET_XAML_CODE,
        wxSize(500, 120), first + 2, VxAddBtnSpaces(_("Copy XAML Code to Clipboard"), 3), save,
        look.spacerHeight);

    wxBoxSizer* bitmapColumn = AddGroup(page, content, _("Bitmap Image"));
    auto* bitmapRow = new wxBoxSizer(wxHORIZONTAL);
    controls.preview = new wxStaticBitmap(page, wxID_ANY,
                                          wxBitmapBundle(VxMakeImagePagePreview(source, large)),
                                          wxDefaultPosition, wxDefaultSize, 0);
    bitmapRow->Add(controls.preview, 0, wxALL, ScreenScale(look.previewBorder));

    auto* scales = new wxBoxSizer(wxVERTICAL);
    const int size = source.GetImageNativeSize(large);
    // The formats are stored untranslated and looked up in the loop. A translation must keep both
    // %d fields, since two numbers are passed. The factors must agree with VxSheetImageScale, or a
    // label would announce another size than the command delivers.
    const struct {
        const char* format;
        int factor;
    } blocks[] = {{"Scale 1:1 (%dx%d): ", 1}, {"Scale 2:1 (%dx%d): ", 2}, {"Scale 10:1 (%dx%d): ", 10}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            scales->Add(1, ScreenScale(8));
        // A native size of 24 is announced as 24, 48 and 240 pixels.
        const int pixels = blocks[i].factor * size;
        scales->Add(new wxStaticText(page, wxID_ANY,
                                     wxString::Format(wxGetTranslation(blocks[i].format), pixels,
                                                      pixels)),
                    0, wxLEFT | wxRIGHT, ScreenScale(10));
        scales->Add(1, ScreenScale(2));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The first four ids belong to the two code groups. For 10:1 on the large page this gives
        // 1006 + 4 + 4 = 1014 for copy and 1015 for save.
        const int id = first + 4 + 2 * i;
        AddButton(page, row, id, VxAddBtnSpaces(_("Copy Image to Clipboard"), 3),
                  wxLEFT | wxRIGHT, 10);
        AddButton(page, row, id + 1, save, wxLEFT | wxRIGHT, 10);
        scales->Add(row, 0, wxEXPAND | wxALL, ScreenScale(1));
    }
    bitmapRow->Add(scales, 0, wxEXPAND | wxALL, ScreenScale(1));
    bitmapColumn->Add(bitmapRow, 0, wxEXPAND | wxALL, ScreenScale(1));

    // The page now owns its sizers, but it is not yet in the book; the caller adds it under its
    // own caption.
    page->SetSizer(top);
    return controls;
}
