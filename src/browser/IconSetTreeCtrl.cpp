#include "browser/IconSetTreeCtrl.h"

#include <wx/dc.h>
#include <wx/renderer.h>

namespace {

// The toolkit's tree paints a selected full-width row through the native
// renderer, in the theme's colour, not with the tree's selection brushes.
// This renderer paints the rows of trees that have colours of their own with
// those brushes and leaves everything else to the native one.
class vxTreeSelectionRenderer : public wxDelegateRendererNative {
public:
    vxTreeSelectionRenderer() : wxDelegateRendererNative(wxRendererNative::GetDefault()) {}

    void DrawItemSelectionRect(wxWindow* win, wxDC& dc, const wxRect& rect, int flags) override
    {
        const auto* tree = dynamic_cast<const VxTreeCtrl*>(win);
        if (!tree || !tree->HasHighlightColours()) {
            wxDelegateRendererNative::DrawItemSelectionRect(win, dc, rect, flags);
            return;
        }
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush((flags & wxCONTROL_FOCUSED) ? tree->GetFocusedHighlightBrush()
                                                : tree->GetUnfocusedHighlightBrush());
        dc.DrawRectangle(rect);
    }
};

void InstallSelectionRenderer()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The toolkit owns the renderer from here on; there was none before.
    delete wxRendererNative::Set(new vxTreeSelectionRenderer);
}

} // namespace

VxTreeCtrl::VxTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxValidator& validator, const wxString& name)
    : wxGenericTreeCtrl(parent, id, pos, size, style, validator, name)
{
    InstallSelectionRenderer();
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
