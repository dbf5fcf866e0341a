#pragma once

// The main toolbar's art: flat tools on the application background with a
// rounded highlight for hovered, pressed and checked tools.

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

// Where a tool's image and label go inside the tool's rectangle.
struct vxToolLayout {
    wxPoint bitmap;
    wxPoint text;
};

// Layout of a plain tool for the art's text orientation; both at 0,0 for an
// orientation other than right or bottom.
vxToolLayout VxLayoutToolButton(const wxRect& rect, const wxSize& bitmap, const wxSize& text,
                                int orientation);

// Layout of a tool with a drop-down arrow whose area is dropDownWidth wide;
// the image's logical size may be fractional.
vxToolLayout VxLayoutDropDownToolButton(const wxRect& rect, double bitmapWidth, double bitmapHeight,
                                        const wxSize& text, int orientation, int dropDownWidth);

// The drop-down area at the right of a tool; it reaches 2 pixels past the
// tool's rectangle.
wxRect VxDropDownArea(const wxRect& rect, int dropDownWidth);

// The highlight colour for a tool state (the wxAUI_BUTTON_STATE_ flags);
// false when the tool gets no highlight.
bool VxToolHighlightColour(int state, bool sticky, bool darkAppearance,
                           const wxColour& artHighlight, wxColour& colour);

class VendrumToolBarArtProvider : public wxAuiGenericToolBarArt {
public:
    wxAuiToolBarArt* Clone() override;
    void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                    const wxRect& rect) override;
    void DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                            const wxRect& rect) override;

private:
    // Height of a line of the art's font and width of the label; 0 and 0
    // without the text flag.
    wxSize LabelExtent(wxDC& dc, const wxAuiToolBarItem& item);
    // The highlight of the item's state over rect, if it has one.
    void DrawHighlight(wxDC& dc, const wxAuiToolBarItem& item, const wxRect& rect);
    void DrawLabelText(wxDC& dc, const wxAuiToolBarItem& item, const wxPoint& at);
};
