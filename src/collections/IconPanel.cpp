/*
 * Shows or hides the parts of the pane to match the current tree node, which it asks for anew
 * through a callback at every refresh. Parts and callbacks are optional, so every one is tested
 * before use.
 */
#include "collections/IconPanel.h"

#include <wx/sizer.h>

#include "library/IconsetInfo.h"

vxIconPanel::vxIconPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void vxIconPanel::SetParts(wxWindow* iconView, wxWindow* webView, wxSizer* sizer,
                           wxWindow* filledToggle, wxWindow* backgroundToggle)
{
    m_iconView = iconView;
    m_webView = webView;
    m_sizer = sizer;
    m_filledToggle = filledToggle;
    m_backgroundToggle = backgroundToggle;
}

void vxIconPanel::RefreshInfoPane()
{
    const vxIconPaneNode node = m_node ? m_node() : vxIconPaneNode();
    // An empty search still shows its view, with the "No icon found!" notice.
    const bool showsIcons = node.isSearch || (!node.isFamily && node.hasIcons);

    if (m_showOverlayPane)
        m_showOverlayPane(showsIcons);
    if (m_iconView)
        m_iconView->Show(showsIcons);
    if (showsIcons) {
        if (m_webView)
            m_webView->Hide();
    } else if (node.isFamily && m_webView) {
        // An icon set without icons leaves the page as it was.
        m_webView->Show();
    }
    if (m_sizer) {
        // Item 0 stays untouched, and the item count keeps a shorter sizer from being indexed past
        // its end.
        for (size_t item = 1; item <= 4 && item < m_sizer->GetItemCount(); ++item)
            m_sizer->Show(item, showsIcons);
    }
    if (showsIcons) {
        // Must follow the sizer loop: showing a nested row shows its children too, which would
        // undo a toggle hidden here.
        if (m_filledToggle)
            m_filledToggle->Show(gIconSetInfo.HasFilledVersion);
        if (m_backgroundToggle)
            m_backgroundToggle->Show(gIconSetInfo.HasBackgroundOption);
    }
    Layout();
}
