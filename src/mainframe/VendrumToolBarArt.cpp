/*
 * Draws flat toolbar tools with a state-dependent highlight. DrawButton and DrawDropDownButton
 * take the same path: measure the label, ask a free layout function for the two positions, paint
 * the highlight, then the image, then the label. The layout and colour functions work only from
 * their arguments and the shared interface colours, so they need no window or device context.
 * LabelExtent must run before DrawLabelText, as it selects the font the label is drawn with.
 */
#include "mainframe/VendrumToolBarArt.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "app/InterfaceOptions.h"
#include "platform/DarkAppearance.h"

namespace {

constexpr int kHighlightRadius = 5;

} // namespace

vxToolLayout VxLayoutToolButton(const wxRect& rect, const wxSize& bitmap, const wxSize& text,
                                int orientation)
{
    vxToolLayout layout;
    if (orientation == wxAUI_TBTOOL_TEXT_RIGHT) {
        layout.bitmap = wxPoint(rect.x + 3, rect.y + rect.height / 2 - bitmap.y / 2);
        layout.text = wxPoint(rect.x + bitmap.x + 6, rect.y + rect.height / 2 - text.y / 2);
    } else if (orientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        // In a 40 x 40 rectangle at 0,0 with a 16 x 16 image and a 30 x 12 label, the image goes
        // to 12,6, centred in the 28 pixels above the label, and the label to 6,27. With a label
        // height of 0 the image is centred in the whole rectangle.
        layout.bitmap = wxPoint(rect.x + rect.width / 2 - bitmap.x / 2,
                                rect.y + (rect.height - text.y) / 2 - bitmap.y / 2);
        layout.text = wxPoint(rect.x + rect.width / 2 - text.x / 2 + 1,
                              rect.y + rect.height - text.y - 1);
    }
    return layout;
}

vxToolLayout VxLayoutDropDownToolButton(const wxRect& rect, double bitmapWidth, double bitmapHeight,
                                        const wxSize& text, int orientation, int dropDownWidth)
{
    vxToolLayout layout;
    if (orientation == wxAUI_TBTOOL_TEXT_RIGHT) {
        // Halving the image height as a double keeps its fraction until the cast cuts it off: a
        // tool 25 high at y 0 with an image 16.5 high gives 12 - 8.25 = 3.75, so 3.
        layout.bitmap = wxPoint(rect.x + 3,
                                static_cast<int>(rect.y + rect.height / 2 - bitmapHeight * 0.5));
        layout.text = wxPoint(static_cast<int>(rect.x + 6 + bitmapWidth),
                              rect.y + rect.height / 2 - text.y / 2);
    } else if (orientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        // The image is centred in the part left of the arrow, but the label across the full width.
        // In a tool 60 wide at x 0 with a dropDownWidth of 11, a 16 wide image starts at 24 - 8 =
        // 16.
        layout.bitmap = wxPoint(
            static_cast<int>(rect.x + (rect.width - dropDownWidth - 1) / 2 - bitmapWidth * 0.5),
            static_cast<int>(rect.y + (rect.height - text.y) / 2 - bitmapHeight * 0.5));
        layout.text = wxPoint(rect.x + rect.width / 2 - text.x / 2 + 1,
                              rect.y + rect.height - text.y - 1);
    }
    return layout;
}

wxRect VxDropDownArea(const wxRect& rect, int dropDownWidth)
{
    // For a tool 60 wide at x 0 and a dropDownWidth of 11, the area starts at 50 and is 12 wide.
    return wxRect(rect.x + rect.width - dropDownWidth + 1, rect.y, dropDownWidth + 1, rect.height);
}

// The order of the tests is the precedence: disabled beats pressed, pressed beats hover and
// sticky, and those beat plain checked. When the result is false, colour is left as it was.
bool VxToolHighlightColour(int state, bool sticky, bool darkAppearance,
                           const wxColour& artHighlight, wxColour& colour)
{
    if (state & wxAUI_BUTTON_STATE_DISABLED)
        return false;
    if (state & wxAUI_BUTTON_STATE_PRESSED) {
        // ChangeLightness takes 100 as no change, so a pressed tool turns lighter in the dark
        // interface and darker in the light one.
        colour = gPaneDarkerBackgroundColor.ChangeLightness(darkAppearance ? 110 : 90);
        return true;
    }
    if ((state & wxAUI_BUTTON_STATE_HOVER) || sticky) {
        colour = (state & wxAUI_BUTTON_STATE_CHECKED)
                     ? artHighlight.ChangeLightness(darkAppearance ? 50 : 180)
                     : gPaneDarkerBackgroundColor;
        return true;
    }
    if (state & wxAUI_BUTTON_STATE_CHECKED) {
        colour = gPaneDarkerBackgroundColor.ChangeLightness(darkAppearance ? 105 : 95);
        return true;
    }
    return false;
}

wxAuiToolBarArt* VendrumToolBarArtProvider::Clone()
{
    // The copy keeps the flags, font and colours set on this art, and the caller owns it. Without
    // this override the base class would hand back its own type and the drawing here would be
    // lost.
    return new VendrumToolBarArtProvider(*this);
}

void VendrumToolBarArtProvider::DrawPlainBackground(wxDC& dc, wxWindow* /*wnd*/,
                                                    const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(gAppBackgroundColor));
    dc.DrawRectangle(rect);
}

wxSize VendrumToolBarArtProvider::LabelExtent(wxDC& dc, const wxAuiToolBarItem& item)
{
    if (!(m_flags & wxAUI_TB_TEXT))
        return wxSize(0, 0);
    dc.SetFont(m_font);
    int width = 0, height = 0, unused = 0;
    // The height comes from a fixed sample with tall and hanging letters, so it does not depend on
    // the label's own text.
    dc.GetTextExtent("ABCDHgj", &unused, &height);
    dc.GetTextExtent(item.GetLabel(), &width, &unused);
    return wxSize(width, height);
}

void VendrumToolBarArtProvider::DrawHighlight(wxDC& dc, const wxAuiToolBarItem& item,
                                              const wxRect& rect)
{
    wxColour colour;
    if (!VxToolHighlightColour(item.GetState(), item.IsSticky(), vxIsSystemDarkThemeEnabled(),
                               m_highlightColour, colour))
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRoundedRectangle(rect, kHighlightRadius);
}

void VendrumToolBarArtProvider::DrawLabelText(wxDC& dc, const wxAuiToolBarItem& item,
                                              const wxPoint& at)
{
    dc.SetTextForeground(wxSystemSettings::GetColour(
        (item.GetState() & wxAUI_BUTTON_STATE_DISABLED) ? wxSYS_COLOUR_GRAYTEXT
                                                         : wxSYS_COLOUR_BTNTEXT));
    if ((m_flags & wxAUI_TB_TEXT) && !item.GetLabel().empty())
        dc.DrawText(item.GetLabel(), at);
}

void VendrumToolBarArtProvider::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                                           const wxRect& rect)
{
    const wxSize text = LabelExtent(dc, item);
    const wxBitmap bitmap = item.GetCurrentBitmapFor(wnd);
    const wxSize bitmapSize = bitmap.IsOk() ? bitmap.GetLogicalSize() : wxSize(0, 0);
    const vxToolLayout layout = VxLayoutToolButton(rect, bitmapSize, text, m_textOrientation);

    // The highlight is a filled shape and would cover the image and label if it were drawn after
    // them.
    DrawHighlight(dc, item, rect);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, layout.bitmap, true);
    DrawLabelText(dc, item, layout.text);
}

void VendrumToolBarArtProvider::DrawDropDownButton(wxDC& dc, wxWindow* wnd,
                                                   const wxAuiToolBarItem& item,
                                                   const wxRect& rect)
{
    const int dropDownWidth = GetElementSize(wxAUI_TBART_DROPDOWN_SIZE);
    const wxRect dropDown = VxDropDownArea(rect, dropDownWidth);
    const wxSize text = LabelExtent(dc, item);
    const wxBitmap bitmap = item.GetCurrentBitmapFor(wnd);
    const double bitmapWidth = bitmap.IsOk() ? bitmap.GetLogicalWidth() : 0.0;
    const double bitmapHeight = bitmap.IsOk() ? bitmap.GetLogicalHeight() : 0.0;
    const vxToolLayout layout = VxLayoutDropDownToolButton(rect, bitmapWidth, bitmapHeight, text,
                                                           m_textOrientation, dropDownWidth);

    DrawHighlight(dc, item, rect);
    DrawHighlight(dc, item, dropDown);
    if (!bitmap.IsOk())
        return;
    dc.DrawBitmap(bitmap, layout.bitmap, true);
    const bool disabled = (item.GetState() & wxAUI_BUTTON_STATE_DISABLED) != 0;
    const wxBitmap arrow =
        (disabled ? m_disabledButtonDropDownBmp : m_buttonDropDownBmp).GetBitmapFor(wnd);
    const wxSize arrowSize = m_buttonDropDownBmp.GetPreferredLogicalSizeFor(wnd);
    // The arrow is centred in the drop-down area, whose full width is dropDownWidth + 1.
    if (arrow.IsOk())
        dc.DrawBitmap(arrow, dropDown.x + (dropDownWidth + 1) / 2 - arrowSize.x / 2,
                      rect.y + rect.height / 2 - arrowSize.y / 2, true);
    DrawLabelText(dc, item, layout.text);
}
