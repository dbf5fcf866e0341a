/*
 * Carries the sheet from the view's selection to a property edit. The constructor copies a single
 * selected item into m_pItem and builds the pages from that copy; otherwise m_pItem stays null,
 * and that null is what the methods test to tell the two modes apart. General page handlers change
 * the copy, and UpdateIconPreviews then recomposes pictures and code texts from it. On OK,
 * TakeResults gathers the controls and the copy into the public members, which GetPropertyEdit
 * packs for the caller, so it must be called after that step.
 */
#include "propsheets/IconCollectionPropertySheet.h"

#include <wx/aui/auibook.h>
#include <wx/bmpbndl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "app/InterfaceOptions.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailItem.h"
#include "library/IconsetInfo.h"
#include "propsheets/GridPreview.h"
#include "propsheets/ImageCommands.h"
#include "propsheets/ImagePage.h"
#include "propsheets/NativeSizes.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/ResourceIdValue.h"
#include "propsheets/SheetLook.h"

namespace {

// The spaces are added after translation, so the catalogue is searched for the bare caption.
wxString TabCaption(const wxString& translated)
{
    return translated + "  ";
}

// The collection sheet's image pages set their code buttons a little
// further apart than the generated sheet's.
vxImagePageLook CollectionPageLook(bool large)
{
    vxImagePageLook look;
    look.spacerHeight = 22;
    look.previewBorder = 22;
    look.svgSaveSpaces = large ? 6 : 3;
    return look;
}

// A box that the page did not create counts as cleared.
int CheckValue(const wxCheckBox* box)
{
    return box && box->GetValue() ? 1 : 0;
}

} // namespace

wxIMPLEMENT_CLASS(IconCollectionPropertySheet, vxIconImageSheet);

// The four check boxes share one handler, which reads all their states again instead of asking
// which box was clicked.
wxBEGIN_EVENT_TABLE(IconCollectionPropertySheet, vxIconImageSheet)
    EVT_BUTTON(wxID_OK, IconCollectionPropertySheet::OnOK)
    EVT_CHOICE(vxID_SHEET_OVERLAY_POS, IconCollectionPropertySheet::OnChangeOverlayPos)
    EVT_CHECKBOX(vxID_SHEET_COLORIZE_ICON, IconCollectionPropertySheet::OnClickColorize)
    EVT_CHECKBOX(vxID_SHEET_COLORIZE_OVERLAY, IconCollectionPropertySheet::OnClickColorize)
    EVT_CHECKBOX(vxID_SHEET_SHOW_BACKGROUND, IconCollectionPropertySheet::OnClickColorize)
    EVT_CHECKBOX(vxID_SHEET_COLORIZE_BACKGROUND, IconCollectionPropertySheet::OnClickColorize)
    EVT_BUTTON(vxID_SHEET_ICON_COLOUR, IconCollectionPropertySheet::OnClickColorizeColorBtn)
    EVT_BUTTON(vxID_SHEET_OVERLAY_COLOUR,
               IconCollectionPropertySheet::OnClickColorizeOverlaysColorBtn)
    EVT_BUTTON(vxID_SHEET_BACKGROUND_COLOUR,
               IconCollectionPropertySheet::OnClickColorizeBackgroundColorBtn)
    // "Choose Color..." lies inside the palette range: its row comes first.
    EVT_MENU(vxID_SHEET_CHOOSE_COLOUR, IconCollectionPropertySheet::OnChooseColor)
    EVT_MENU_RANGE(vxID_SHEET_PALETTE_FIRST, vxID_SHEET_PALETTE_LAST,
                   IconCollectionPropertySheet::OnChooseColorInPalette)
wxEND_EVENT_TABLE()

IconCollectionPropertySheet::IconCollectionPropertySheet(wxWindow* parent,
                                                         VxIconCollectionView* view)
    : m_pView(view)
{
    // Without a view the selection stays empty, and the sheet opens as it does for several items.
    if (m_pView)
        for (int index : m_pView->GetSortedSelections())
            m_aSelection.push_back(index);
    // A size of 1 implies that m_pView is set, as the list is filled only from it. If GetItem
    // returns null, m_pItem stays null too.
    if (m_aSelection.size() == 1)
        if (const vxIconThumbnailItem* item = m_pView->GetItem(m_aSelection[0]))
            m_pItem = std::make_unique<vxIconThumbnailItem>(item);

    if (m_pItem) {
        const vxIconCustomization& custom = m_pItem->customization;
        m_sName = m_pItem->name;
        m_sResourceID = m_pItem->resourceId;
        m_iResourceIDValue = m_pItem->resourceIdValue;
        m_iColorizeIcon = custom.Colorize ? 1 : 0;
        m_IconColor = custom.ColorizeColor;
        m_iColorizeOverlay = custom.ColorizeOverlay ? 1 : 0;
        m_OverlayColor = custom.ColorizeOverlayColor;
        m_iShowBackground = custom.BackgroundShow ? 1 : 0;
        m_iColorizeBackground = custom.BackgroundColorize ? 1 : 0;
        m_BackgroundColor = custom.BackgroundColor;
        // The General page has no control for the opacity, and TakeResults leaves it alone: the
        // value read here is handed back on OK.
        m_iOpacity = custom.Opacity;
        m_pIconSetInfo = GetIconSetInfo(m_pItem->family, m_pItem->iconSet);
        // A custom icon's set has no description: its sizes come from the
        // drawing, as the generated icon's sheet takes them.
        VxSheetNativeSizes(m_pIconSetInfo, m_pItem->GetIconFullFileName(true), m_iLargeSize,
                           m_iSmallSize);
    }

    // The window is made only now, with the members already filled. wxPropertySheetDialog creates
    // its book inside Create through the virtual CreateBookCtrl, which reaches this class's
    // version because its constructor is already running.
    SetExtraStyle(0);
    Create(parent, wxID_ANY, _("Collection Icon Properties"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE);
    CreateButtons(wxOK | wxCANCEL);
    SetSheetStyle(wxPROPSHEET_SHRINKTOFIT);
    VxApplySheetLook(this);

    wxBookCtrlBase* book = GetBookCtrl();
    m_pGeneralPage = CreateGeneralPage(book);
    book->AddPage(m_pGeneralPage, TabCaption(_("General")), true);

    if (m_pItem) {
        m_bHasSmall = !m_pItem->GetIconFullFileName(false).empty();
        // The code texts are stored before the page is created, because the page builder is given
        // this sheet and can ask for them through GetImageCode.
        m_sSvgCodeLarge = m_pItem->GetSvgCode(true);
        m_sXamlCodeLarge = m_pItem->GetXamlCode(true);
        m_pLargeImagePage = CreateLargeImagePage(book);
        if (m_bHasSmall) {
            book->AddPage(m_pLargeImagePage, TabCaption(_("Large Image")), false);
            m_sSvgCodeSmall = m_pItem->GetSvgCode(false);
            m_sXamlCodeSmall = m_pItem->GetXamlCode(false);
            m_pSmallImagePage = CreateSmallImagePage(book);
            book->AddPage(m_pSmallImagePage, TabCaption(_("Small Image")), false);
        } else {
            book->AddPage(m_pLargeImagePage, TabCaption(_("Image")), false);
        }
    }

    // Sizes the dialog to its contents, so it has to follow the last AddPage.
    LayoutDialog(wxBOTH);
    m_pNameText->SetFocus();
    m_pNameText->SelectAll();
    m_iColorTarget = 0;
}

IconCollectionPropertySheet::~IconCollectionPropertySheet() = default;

wxBookCtrlBase* IconCollectionPropertySheet::CreateBookCtrl()
{
    return VxCreateSheetBook(this);
}

// Returns the stored texts without composing them; they are as fresh as the last
// UpdateIconPreviews or, before any change, the constructor.
wxString IconCollectionPropertySheet::GetImageCode(bool large, bool xaml) const
{
    if (large)
        return xaml ? m_sXamlCodeLarge : m_sSvgCodeLarge;
    return xaml ? m_sXamlCodeSmall : m_sSvgCodeSmall;
}

int IconCollectionPropertySheet::GetImageNativeSize(bool large) const
{
    return large ? m_iLargeSize : m_iSmallSize;
}

wxString IconCollectionPropertySheet::GetImageFileName() const
{
    // The name the item had when the sheet opened: the name box is read
    // only on OK.
    return m_pItem ? m_pItem->name : wxString();
}

// Returns false with several items and then leaves all the output parameters as they were.
bool IconCollectionPropertySheet::GetImageInputs(bool large, wxString& iconPath,
                                                 wxString& overlayPath,
                                                 vxIconCustomization& customization) const
{
    if (!m_pItem)
        return false;
    iconPath = m_pItem->GetIconFullFileName(large);
    overlayPath = m_pItem->GetOverlayFullFileName(large);
    m_pItem->GetIconCustomization(customization);
    return true;
}

bool IconCollectionPropertySheet::HasBackgroundOption() const
{
    return m_pItem && m_pItem->hasBackground;
}

void IconCollectionPropertySheet::OnOK(wxCommandEvent&)
{
    // The results are taken before the modal loop ends, since the caller reads them once ShowModal
    // has returned.
    TakeResults();
    EndModal(vxSHEET_RETURN_OK);
}

// Reads the members and gbIndexProperties, not the controls, so text typed but not yet taken by
// TakeResults is missing from the edit.
vxPropertyEdit IconCollectionPropertySheet::GetPropertyEdit() const
{
    vxPropertyEdit edit;
    edit.name = m_sName;
    edit.resourceId = m_sResourceID;
    edit.resourceIdValue = m_iResourceIDValue;
    edit.overlayPosition = m_iOverlayPos;
    edit.colorize = m_iColorizeIcon;
    edit.colour = m_IconColor;
    edit.colorizeOverlay = m_iColorizeOverlay;
    edit.overlayColour = m_OverlayColor;
    edit.backgroundShow = m_iShowBackground;
    edit.backgroundColorize = m_iColorizeBackground;
    edit.backgroundColour = m_BackgroundColor;
    edit.opacity = m_iOpacity;
    edit.indexProperties = gbIndexProperties;
    return edit;
}

void IconCollectionPropertySheet::TakeResults()
{
    m_sName = m_pNameText->GetValue();
    m_sResourceID = m_pResourceIDText->GetValue();
    // Starts from 0, so that a missing choice or an empty selection is reported as 0, not as an
    // earlier value.
    m_iOverlayPos = 0;
    if (m_pOverlayPosChoice && m_pOverlayPosChoice->GetSelection() != wxNOT_FOUND)
        m_iOverlayPos = m_pOverlayPosChoice->GetSelection() + 1;
    // With several items these members are already up to date: OnClickColorize stores the states
    // and ApplyChosenColour the colours.
    if (m_pItem) {
        m_iColorizeIcon = CheckValue(m_pColorizeIconCheck);
        m_iColorizeOverlay = CheckValue(m_pColorizeOverlayCheck);
        m_IconColor = m_pItem->customization.ColorizeColor;
        m_OverlayColor = m_pItem->customization.ColorizeOverlayColor;
        // Without a background option the three background members keep what they were given while
        // the sheet was built.
        if (HasBackgroundOption()) {
            m_iShowBackground = CheckValue(m_pShowBackgroundCheck);
            m_iColorizeBackground = CheckValue(m_pColorizeBackgroundCheck);
            m_BackgroundColor = m_pItem->customization.BackgroundColor;
        }
    }
    // The second argument is true with several items, the mode in which -2 marks the value as
    // unchanged.
    m_iResourceIDValue = VxResourceIdValueFromText(m_pResourceIDValueText->GetValue(), !m_pItem);
    if (!m_pItem && m_pIndexCheck)
        gbIndexProperties = m_pIndexCheck->GetValue();
}

wxBitmap IconCollectionPropertySheet::MakeGeneralPreview(bool large) const
{
    // Both variants at the large one's magnification, so the small preview
    // comes out smaller.
    wxString iconPath, overlayPath;
    vxIconCustomization customization;
    GetImageInputs(large, iconPath, overlayPath, customization);
    // With sizes 32 and 16 the factor is 320 / 32 = 10 for both, so the icons are composed at 320
    // and 160 pixels.
    return VxMakeGridPreview(iconPath, overlayPath, GetImageNativeSize(large),
                             VxPreviewFactor(320, m_iLargeSize), customization);
}

wxPanel* IconCollectionPropertySheet::CreateLargeImagePage(wxWindow* book)
{
    const vxImagePageControls controls = VxCreateImagePage(book, *this, true, CollectionPageLook(true));
    // The page owns these controls; the pointers are kept so that UpdateIconPreviews can refresh
    // them.
    m_pLargeSvgCode = controls.svgCode;
    m_pLargeXamlCode = controls.xamlCode;
    m_pLargeImagePreview = controls.preview;
    return controls.page;
}

wxPanel* IconCollectionPropertySheet::CreateSmallImagePage(wxWindow* book)
{
    const vxImagePageControls controls =
        VxCreateImagePage(book, *this, false, CollectionPageLook(false));
    m_pSmallSvgCode = controls.svgCode;
    m_pSmallXamlCode = controls.xamlCode;
    m_pSmallImagePreview = controls.preview;
    return controls.page;
}

void IconCollectionPropertySheet::UpdateIconPreviews()
{
    if (!m_pItem)
        return;
    // Skips a preview whose control was not created.
    const auto show = [](wxStaticBitmap* control, const wxBitmap& bitmap) {
        if (!control)
            return;
        control->SetBitmap(wxBitmapBundle(bitmap));
        control->Refresh(true);
    };
    const auto showCode = [](wxTextCtrl* box, const wxString& code) {
        if (box)
            box->SetValue(code);
    };

    show(m_pLargePreview, MakeGeneralPreview(true));
    if (m_bHasSmall)
        show(m_pSmallPreview, MakeGeneralPreview(false));

    // The stored texts are renewed before the boxes show them, so GetImageCode and the visible
    // code agree.
    m_sSvgCodeLarge = m_pItem->GetSvgCode(true);
    m_sXamlCodeLarge = m_pItem->GetXamlCode(true);
    showCode(m_pLargeSvgCode, m_sSvgCodeLarge);
    showCode(m_pLargeXamlCode, m_sXamlCodeLarge);
    show(m_pLargeImagePreview, VxMakeImagePagePreview(*this, true));

    // Without a small variant the small page was never built, and its texts stay empty.
    if (m_bHasSmall) {
        m_sSvgCodeSmall = m_pItem->GetSvgCode(false);
        m_sXamlCodeSmall = m_pItem->GetXamlCode(false);
        showCode(m_pSmallSvgCode, m_sSvgCodeSmall);
        showCode(m_pSmallXamlCode, m_sXamlCodeSmall);
        show(m_pSmallImagePreview, VxMakeImagePagePreview(*this, false));
    }
}
