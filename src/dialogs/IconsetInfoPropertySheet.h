#pragma once

// Icon Set Properties: a read-only sheet over a copy of an icon set's
// description (family, set, sizes, icon count, copyright, author, version,
// release date and web link). The Properties command opens it for the icon
// pane and the icon-set tree.

#include <wx/propdlg.h>

#include "library/IconsetInfo.h"

class wxPanel;

class IconsetInfoPropertySheet : public wxPropertySheetDialog {
public:
    // page 0 selects the Properties page.
    IconsetInfoPropertySheet(wxWindow* parent, int page, vxIconsetInfo info);
    ~IconsetInfoPropertySheet() override;

    const vxIconsetInfo& GetIconsetInfo() const { return m_iconsetInfo; }

protected:
    wxBookCtrlBase* CreateBookCtrl() override;

private:
    wxPanel* CreatePropertiesPage();
    void OnOK(wxCommandEvent& event);

    vxIconsetInfo m_iconsetInfo;

    wxDECLARE_CLASS(IconsetInfoPropertySheet);
    wxDECLARE_EVENT_TABLE();
};
