#pragma once

// The icon pane: the icon browser view and the family introduction page side
// by side, with a row of view options below. RefreshInfoPane switches it
// between showing icons (a set's or a search's, with the overlay pane and the
// row) and showing a family's page (or nothing) without them. It keeps no
// state: every call derives what shows from the current tree node, which the
// window layer reports.

#include <functional>

#include <wx/panel.h>

class wxSizer;

// What the current tree node is, as far as the pane cares.
struct vxIconPaneNode {
    bool isSearch = false;   // a "Search Results" node
    bool isFamily = false;   // a family node
    bool hasIcons = false;   // the icon list is not empty
};

class vxIconPanel : public wxPanel {
public:
    vxIconPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "panel");

    // The children the pane switches: the icon view, the web view (may be
    // null), the vertical sizer whose items 1 to 4 are the separator strip,
    // a spacer, the row of view options and a last spacer, and the "Filled"
    // and "Background" toggles.
    void SetParts(wxWindow* iconView, wxWindow* webView, wxSizer* sizer, wxWindow* filledToggle,
                  wxWindow* backgroundToggle);
    // The current node, and how to show or hide the overlay pane.
    void SetNodeFunction(std::function<vxIconPaneNode()> function) { m_node = std::move(function); }
    void SetOverlayPaneFunction(std::function<void(bool)> function)
    {
        m_showOverlayPane = std::move(function);
    }

    void RefreshInfoPane();

private:
    std::function<vxIconPaneNode()> m_node;
    std::function<void(bool)> m_showOverlayPane;
    wxWindow* m_iconView = nullptr;
    wxWindow* m_webView = nullptr;
    wxSizer* m_sizer = nullptr;
    wxWindow* m_filledToggle = nullptr;
    wxWindow* m_backgroundToggle = nullptr;
};
