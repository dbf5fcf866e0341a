/*
 * Turns icon file paths and the current customisation into icon-list text, hands that text for the
 * selection to the current collection, and paints the grid's backdrop with the notice of an empty
 * search. The customisation is fetched through a callback for every text, so a text carries the
 * settings in force when it is made. Whether a set has a background option comes from the global
 * gIconSetInfo, read at the same moment.
 */
#include "collections/IconThumbnailCtrl.h"

#include <wx/dc.h>

#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "collections/BrowserDragTexts.h"
#include "collections/CurrentCollection.h"
#include "collections/IconCollectionView.h"
#include "library/IconsetInfo.h"
#include "render/ImageResampling.h"
#include "ui/InterfaceFonts.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"

wxIMPLEMENT_CLASS(vxIconThumbnailCtrl, vxBrowserThumbnailCtrl);

wxBEGIN_EVENT_TABLE(vxIconThumbnailCtrl, vxBrowserThumbnailCtrl)
    EVT_CHAR(vxIconThumbnailCtrl::OnChar)
    EVT_SET_FOCUS(vxIconThumbnailCtrl::OnSetFocus)
wxEND_EVENT_TABLE()

vxIconThumbnailCtrl::vxIconThumbnailCtrl() = default;

vxIconThumbnailCtrl::vxIconThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : vxBrowserThumbnailCtrl(parent, id, pos, size, style,
                             wxSize(gIconDisplaySize, gIconDisplaySize))
{
}

vxIconCustomization vxIconThumbnailCtrl::CurrentCustomization() const
{
    vxIconCustomization customization;
    // The callback fills the default record in place, so a value it does not touch keeps its
    // default.
    if (m_customization)
        m_customization(customization);
    return customization;
}

wxString vxIconThumbnailCtrl::SaveItemsToXmlString(const wxArrayInt& indexes) const
{
    return VxIconListXmlString(GetFileList(), indexes, CurrentCustomization(),
                               gIconSetInfo.HasBackgroundOption);
}

bool vxIconThumbnailCtrl::AddToXml(const wxString& path, wxXmlNode* parent) const
{
    VxAddIconListElement(path, parent, CurrentCustomization(), gIconSetInfo.HasBackgroundOption);
    return true;
}

void vxIconThumbnailCtrl::ApplySelectionToCollection()
{
    VxIconCollectionView* collection = VxGetCurrentCollection();
    if (!collection)
        return;
    // Sorted, so the icons arrive in grid order and not in the order they were clicked.
    const wxArrayInt selection = GetSortedSelections();
    if (selection.empty())
        return;
    const wxString text = SaveItemsToXmlString(selection);
    if (!text.empty())
        collection->AddIcons(text);
}

void vxIconThumbnailCtrl::PaintBackground(wxDC& dc)
{
    const bool dark = gbIconPanelDarkMode || gInterfaceColorMode == 2;
    const wxColour background = dark ? wxColour(45, 45, 45) : wxColour(252, 252, 252);
    const wxColour text = dark ? wxColour(120, 120, 120) : wxColour(140, 140, 140);

    // Made once per run; a missing resource is sought again at the next paint.
    static wxBitmap picture;
    const int side = ScreenScale(100);
    if (!picture.IsOk()) {
        const wxBitmap source = VxLoadPngResource("find_grey");
        if (source.IsOk())
            picture = wxBitmap(ResampleRgbaImage(source.ConvertToImage(), side, side));
    }

    dc.SetBrush(wxBrush(background));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The dc draws in scrolled coordinates, so the window corner is converted first. Two spare
    // pixels on every side cover the edges: a 400 by 300 client area gets a 404 by 304 rectangle.
    const wxPoint topLeft = CalcUnscrolledPosition(wxPoint(-2, -2));
    const wxSize client = GetClientSize();
    dc.DrawRectangle(topLeft.x, topLeft.y, client.x + 4, client.y + 4);

    if (!m_bIsSearchResults || GetCount() != 0)
        return;
    dc.SetPen(wxPen(background, 1));
    dc.DrawRectangle(0, 0, client.x, client.y);
    // Unscaled, in a client 600 high, the picture starts at 300 - 50 - 20 = 230 and the label at
    // 230 + 100 + 10 = 340.
    const int pictureY = client.y / 2 - side / 2 - ScreenScale(20);
    if (picture.IsOk())
        dc.DrawBitmap(picture, client.x / 2 - side / 2, pictureY, false);
    if (gBoldFont.IsOk())
        dc.SetFont(gBoldFont);
    dc.SetTextForeground(text);
    dc.DrawLabel(_("No icon found!"),
                 wxRect(client.x / 2 - ScreenScale(150), pictureY + side + ScreenScale(10),
                        ScreenScale(300), ScreenScale(30)),
                 wxALIGN_CENTER);
}

void vxIconThumbnailCtrl::OnChar(wxKeyEvent& event)
{
    // Names the grid class outright, so a key handler of vxBrowserThumbnailCtrl is not called from
    // here.
    wxThumbnailCtrl::OnChar(event);
}

// The event is not skipped, which keeps it from the handlers in the base classes' event tables.
void vxIconThumbnailCtrl::OnSetFocus(wxFocusEvent&)
{
    // Unlike the other views, the icon view is not repainted on gaining focus.
}
