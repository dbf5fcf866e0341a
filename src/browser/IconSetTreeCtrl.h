#pragma once

// The control of the icon-set tree: the toolkit's owner-drawn tree with
// selection colours of its own, so that the selected row is one full-width
// bar of the program's colour whether or not the tree has the focus.

#include <wx/colour.h>
#include <wx/treectrl.h>

class VxTreeCtrl : public wxGenericTreeCtrl {
public:
    VxTreeCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
               const wxValidator& validator = wxDefaultValidator,
               const wxString& name = wxTreeCtrlNameStr);
    ~VxTreeCtrl() override;

    // Stores the two selection colours; ApplyHighlightBrushes puts them to use.
    void SetHighlightColours(const wxColour& focused, const wxColour& unfocused);
    // Replaces the selection brushes (focused and unfocused) by solid brushes
    // of the stored colours and repaints; nothing before colours were stored.
    void ApplyHighlightBrushes();

    bool HasHighlightColours() const { return m_bHighlightColoursSet; }
    const wxColour& GetFocusedHighlightColour() const { return m_focusedHighlightColour; }
    const wxColour& GetUnfocusedHighlightColour() const { return m_unfocusedHighlightColour; }
    const wxBrush& GetFocusedHighlightBrush() const { return m_hilightBrush; }
    const wxBrush& GetUnfocusedHighlightBrush() const { return m_hilightUnfocusedBrush; }

private:
    bool m_bHighlightColoursSet = false;
    wxColour m_focusedHighlightColour;
    wxColour m_unfocusedHighlightColour;
};
