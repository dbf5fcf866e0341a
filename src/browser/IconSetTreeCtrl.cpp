#include "browser/IconSetTreeCtrl.h"

VxTreeCtrl::VxTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxValidator& validator, const wxString& name)
    : wxGenericTreeCtrl(parent, id, pos, size, style, validator, name)
{
    if (GetHandle() != nullptr)
        ApplyHighlightBrushes();
}

VxTreeCtrl::~VxTreeCtrl() = default;

void VxTreeCtrl::SetHighlightColours(const wxColour& focused, const wxColour& unfocused)
{
    m_focusedHighlightColour = focused;
    m_unfocusedHighlightColour = unfocused;
    m_bHighlightColoursSet = true;
}

void VxTreeCtrl::ApplyHighlightBrushes()
{
    if (!m_bHighlightColoursSet)
        return;
    m_hilightBrush = wxBrush(m_focusedHighlightColour, wxBRUSHSTYLE_SOLID);
    m_hilightUnfocusedBrush = wxBrush(m_unfocusedHighlightColour, wxBRUSHSTYLE_SOLID);
    Refresh();
}
