/*
 * Builds a modal sheet over one composed icon and answers the image pages and their commands from
 * it. The constructor does all the work in a fixed order: copy the record, create the window, find
 * the native sizes, compose the code texts, then build the pages that read them. The code texts
 * are kept for later copies and saves, while bitmaps are composed again from the files at each
 * click. HasSmallImage decides throughout whether a small variant is shown or handed out.
 */
#include "propsheets/IconPropertySheet.h"

#include <wx/aui/auibook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "library/IconCode.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "propsheets/GridPreview.h"
#include "propsheets/ImageCommands.h"
#include "propsheets/ImagePage.h"
#include "propsheets/NativeSizes.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/SheetLook.h"
#include "ui/CompositionPreferences.h"
#include "ui/ScreenScale.h"

namespace {

// Only the last extension goes, so "a.b.svg" gives "a.b". The test for a dot is needed because
// BeforeLast returns an empty string when the character is missing.
wxString WithoutExtension(const wxString& name)
{
    return name.Find('.') == wxNOT_FOUND ? name : name.BeforeLast('.');
}

// The blanks are added after translation, so the lookup key stays the plain caption.
wxString TabCaption(const wxString& translated)
{
    return translated + "  ";
}

} // namespace

wxIMPLEMENT_CLASS(IconPropertySheet, vxIconImageSheet);

// This table is searched before those of the base classes, so OnOK replaces the dialog's standard
// handling of OK.
wxBEGIN_EVENT_TABLE(IconPropertySheet, vxIconImageSheet)
    EVT_BUTTON(wxID_OK, IconPropertySheet::OnOK)
wxEND_EVENT_TABLE()

IconPropertySheet::IconPropertySheet(wxWindow* parent, wxString iconFile, wxString overlayFile,
                                     wxString family, wxString /*overlayFamily*/,
                                     wxString iconSet, vxIconCustomization& customization)
    : m_sIconFile(iconFile), m_sOverlayFile(overlayFile), m_sFamily(family), m_sIconSet(iconSet)
{
    // Copied first because HasSmallImage, the composed code and the previews below all read the
    // member.
    m_Customization = customization;

    SetExtraStyle(0);
    // Create calls the virtual CreateBookCtrl. The override is reached because the call is made
    // from this class's constructor; from a base constructor it would not be.
    Create(parent, wxID_ANY, _("Generated Icon Properties"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE);
    CreateButtons(wxOK | wxCANCEL);
    VxApplySheetLook(this);

    // The sizes must be known before any page is built: the General page scales its previews by
    // them and the image pages print them in their labels.
    const wxString largePath = GetFullIconFileName(m_sIconFile, m_sFamily, m_sIconSet, true);
    VxSheetNativeSizes(GetIconSetInfo(m_sFamily, m_sIconSet), largePath, m_iLargeSize,
                       m_iSmallSize);

    wxBookCtrlBase* book = GetBookCtrl();
    book->AddPage(CreateGeneralPage(book), TabCaption(_("General")), true);

    const bool hasSmall = HasSmallImage();
    // Composed before the page is created, because the page copies the texts into its boxes while
    // it is being built.
    m_sSvgCodeLarge = GetIconSvgCode(m_sIconFile, m_sOverlayFile, m_sFamily, m_sIconSet, true,
                                     VxPreferredCustomization(m_Customization),
                                     VxPreferredCutGeometrically());
    m_sXamlCodeLarge = GetIconXamlCode(m_sIconFile, m_sOverlayFile, m_sFamily, m_sIconSet, true,
                                       VxPreferredCustomization(m_Customization),
                                       VxPreferredCutGeometrically());
    wxPanel* largePage = CreateLargeImagePage(book);
    // The caption says "Large Image" only when there is a small page to tell it from. Without one
    // the small code texts stay empty, and a copy or save of them does nothing.
    if (hasSmall) {
        book->AddPage(largePage, TabCaption(_("Large Image")), false);
        m_sSvgCodeSmall = GetIconSvgCode(m_sIconFile, m_sOverlayFile, m_sFamily, m_sIconSet,
                                         false, VxPreferredCustomization(m_Customization),
                                         VxPreferredCutGeometrically());
        m_sXamlCodeSmall = GetIconXamlCode(m_sIconFile, m_sOverlayFile, m_sFamily, m_sIconSet,
                                           false, VxPreferredCustomization(m_Customization),
                                           VxPreferredCutGeometrically());
        book->AddPage(CreateSmallImagePage(book), TabCaption(_("Small Image")), false);
    } else {
        book->AddPage(largePage, TabCaption(_("Image")), false);
    }

    // Comes after the last AddPage so that the dialog is fitted to the contents of the pages.
    LayoutDialog(wxBOTH);
}

wxBookCtrlBase* IconPropertySheet::CreateBookCtrl()
{
    return VxCreateSheetBook(this);
}

wxString IconPropertySheet::GetName() const
{
    return MakeGeneratedIconName(m_sIconFile, m_sOverlayFile);
}

wxString IconPropertySheet::GetImageCode(bool large, bool xaml) const
{
    if (large)
        return xaml ? m_sXamlCodeLarge : m_sSvgCodeLarge;
    return xaml ? m_sXamlCodeSmall : m_sSvgCodeSmall;
}

// The small size is filled in even when no small variant exists, so a nonzero value does not prove
// that there is one; GetImageInputs tells that.
int IconPropertySheet::GetImageNativeSize(bool large) const
{
    return large ? m_iLargeSize : m_iSmallSize;
}

bool IconPropertySheet::GetImageInputs(bool large, wxString& iconPath, wxString& overlayPath,
                                       vxIconCustomization& customization) const
{
    // On false the caller's arguments are left untouched.
    if (!large && !HasSmallImage())
        return false;
    iconPath = GetFullIconFileName(m_sIconFile, m_sFamily, m_sIconSet, large);
    // The overlay's file depends on the corner as well as on the family and size, so the corner
    // comes from the same record that is handed out below.
    overlayPath =
        GetFullOverlayFileName(m_sOverlayFile, m_sFamily, m_Customization.StockOverlayPos, large);
    // The record goes out as stored; the command runner applies the composition preferences to it
    // itself.
    customization = m_Customization;
    return true;
}

bool IconPropertySheet::HasSmallImage() const
{
    return VxHasSmallComposition(m_sIconFile, m_sOverlayFile, m_sFamily, m_sIconSet,
                                 m_Customization.StockOverlayPos);
}

void IconPropertySheet::OnOK(wxCommandEvent&)
{
    // Callers of ShowModal must compare with vxSHEET_RETURN_OK, since wxID_OK is not what comes
    // back.
    EndModal(vxSHEET_RETURN_OK);
}

wxBitmap IconPropertySheet::MakeGeneralPreview(bool large) const
{
    // Both variants at the large one's magnification, so the small preview
    // comes out smaller.
    wxString iconPath, overlayPath;
    vxIconCustomization customization;
    // The result needs no check: the General page asks for the small preview only after
    // HasSmallImage, which is the same test GetImageInputs makes.
    GetImageInputs(large, iconPath, overlayPath, customization);
    return VxMakeGridPreview(iconPath, overlayPath, GetImageNativeSize(large),
                             VxPreviewFactor(320, m_iLargeSize), customization);
}

wxPanel* IconPropertySheet::CreateGeneralPage(wxWindow* book)
{
    auto* page = new wxPanel(book, wxID_ANY);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, ScreenScale(5));
    inner->Add(1, ScreenScale(10));

    // The lambda holds references to the locals of this method, so it may be used only while the
    // page is being built.
    const auto addRow = [&](const wxString& label, int id, const wxString& value) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(page, wxID_ANY, label, wxDefaultPosition,
                                  wxSize(ScreenScale(110), ScreenScale(20)), wxALIGN_LEFT),
                 0, wxTOP | wxLEFT, ScreenScale(10));
        row->Add(new wxTextCtrl(page, id, value, wxDefaultPosition, wxDefaultSize, wxTE_READONLY),
                 1, wxEXPAND | wxALL, ScreenScale(5));
        inner->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, ScreenScale(5));
    };
    addRow(_("Icon Name:"), vxID_SHEET_NAME, WithoutExtension(m_sIconFile));
    // Without an overlay the row is left out, so a search for this id can find no control.
    if (!m_sOverlayFile.empty())
        addRow(_("Overlay Name:"), vxID_SHEET_OVERLAY_OR_ID, WithoutExtension(m_sOverlayFile));
    addRow(_("Family:"), vxID_SHEET_FAMILY_OR_VALUE, m_sFamily);
    addRow(_("Icon Set:"), vxID_SHEET_SET_OR_INDEX, m_sIconSet);
    inner->Add(1, ScreenScale(10));

    const wxFont& bold = VxSheetBoldFont(this);
    auto* box = new wxStaticBox(page, wxID_ANY, _("Preview"));
    box->SetFont(bold);
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    auto* preview = new wxBoxSizer(wxVERTICAL);
    boxSizer->Add(preview, 0, wxEXPAND | wxALL, 5);
    inner->Add(boxSizer, 0, wxEXPAND | wxALL, 5);

    const bool hasSmall = HasSmallImage();
    auto* images = new wxBoxSizer(wxHORIZONTAL);
    // Bottom alignment lets the two previews of different height stand on one line.
    images->Add(new wxStaticBitmap(page, wxID_ANY, MakeGeneralPreview(true)), 0,
                wxALIGN_BOTTOM | wxTOP | wxLEFT | wxRIGHT, ScreenScale(20));
    if (hasSmall)
        images->Add(new wxStaticBitmap(page, wxID_ANY, MakeGeneralPreview(false)), 0,
                    wxALIGN_BOTTOM | wxTOP | wxLEFT | wxRIGHT, ScreenScale(20));
    preview->Add(images, 0, wxEXPAND, 0);
    preview->Add(1, ScreenScale(10));

    VxAddPreviewCaptions(page, preview, hasSmall, m_iLargeSize, m_iSmallSize, 20, 20);

    // The page takes over the whole sizer tree here, and the book owns the page as its child
    // window.
    page->SetSizer(outer);
    return page;
}

wxPanel* IconPropertySheet::CreateLargeImagePage(wxWindow* book)
{
    // Only the page pointer is kept, because this sheet never changes the controls after they are
    // built.
    return VxCreateImagePage(book, *this, true, vxImagePageLook()).page;
}

wxPanel* IconPropertySheet::CreateSmallImagePage(wxWindow* book)
{
    return VxCreateImagePage(book, *this, false, vxImagePageLook()).page;
}
