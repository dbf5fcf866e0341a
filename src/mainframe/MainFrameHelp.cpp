// The Help menu and tool, Preferences and Change Application Language, and
// the View commands that show or hide the generation and documents panes or
// restore the default layout.

#include <wx/aui/auibar.h>
#include <wx/fileconf.h>
#include <wx/menu.h>

#include "app/ApplicationGlobals.h"
#include "app/MessageBox.h"
#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/UpdateOptions.h"
#include "ui/SharedBitmaps.h"
#include "app/WebPages.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CmdLineUsageDialog.h"
#include "dialogs/PreferencesPropertySheet.h"
#include "dialogs/SelectLanguageDialog.h"
#include "dialogs/WhatsNewDialog.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PaneNames.h"
#include "ui/ContextMenuPopup.h"
#include "ui/MenuItems.h"

namespace {

void ShowNotice(const wxString& message)
{
    vxMessageBox(message, wxOK | wxICON_INFORMATION, wxString(), wxString(), nullptr, nullptr);
}

} // namespace

// Searches the docks for a shown pane of that name and returns the dock's index, or -1. A hidden
// pane is not found even while a dock still lists it. Update() rebuilds the docks, so an index
// must be looked up again after each call of it.
int wxMyAuiManager::FindPaneDock(const wxString& name) const
{
    for (size_t d = 0; d < m_docks.GetCount(); ++d)
        for (const wxAuiPaneInfo* pane : m_docks[d].panes)
            if (pane->name == name && pane->IsShown())
                return static_cast<int>(d);
    return -1;
}

// The index is not checked: callers must rule out -1 first. The size is the dock's thickness,
// which is its height at the top or bottom and its width at the sides.
int wxMyAuiManager::GetDockSize(int index) const
{
    return m_docks[index].size;
}

// Only stores the number; the panes move at the next Update().
void wxMyAuiManager::SetDockSize(int index, int size)
{
    m_docks[index].size = size;
}

// Runs the sheet and, when it is accepted, writes the options from their globals to the config.
// The sheet must therefore have put its values into the globals before it closes.
void MainFrame::OnEditPreferences(wxCommandEvent&)
{
    PreferencesPropertySheet sheet(this);
    // The result is compared with wxOK, not with the usual wxID_OK, so the sheet has to end with
    // that value for anything to be saved.
    if (sheet.ShowModal() != wxOK)
        return;
    if (gAppConfig) {
        gAppConfig->Write("Options/UpdateAutoApplication", gbUpdateAutoApplication);
        gAppConfig->Write("Options/UpdateAutoStockIcons", gbUpdateAutoStockIcons);
        gAppConfig->Write("Options/ShowInfoEndOfGeneration", gbShowInfoEndOfGeneration);
        gAppConfig->Write("Options/CreateTransparentAreasWhenColorizing",
                          gbCreateTransparentAreasWhenColorizing);
        gAppConfig->Write("Options/UseVendrumColorPicker", gUseVendrumColorPicker);
        gAppConfig->Write("Options/ApplyOverlaysWithoutMasks", gbApplyOverlaysWithoutMasks);
        gAppConfig->Write("Options/IconFormatSeparatorChar", gsIconFormatSeparatorChar);
        gAppConfig->Write("Options/ShowDialogEditOriginalIconCopy",
                          gbShowDialogEditOriginalIconCopy);
        gAppConfig->Write("Options/InterfaceColorRequestedMode",
                          static_cast<long>(gInterfaceColorModeRequested));
    }
    // The two notices are independent: changing both language and colour mode shows one after the
    // other. They appear even when there is no config object to write to.
    if (sheet.bLanguageChanged)
        ShowNotice(_("Please restart the application to apply the language settings."));
    if (sheet.bColorModeChanged)
        ShowNotice(_("Please restart the application to apply the interface settings."));
}

void MainFrame::OnUpdateEditPreferences(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnSelectLanguage(wxCommandEvent&)
{
    vxSelectLanguageDialog dialog(this);
    dialog.CentreOnScreen(wxBOTH);
    // Zero stands for no language chosen and is treated like a cancelled dialog, so it never
    // reaches gApplicationLanguage.
    if (dialog.ShowModal() != wxOK || dialog.iSelectedLanguage == 0)
        return;
    // The language takes effect at the next start; it is saved at exit.
    if (dialog.iSelectedLanguage != gApplicationLanguage)
        ShowNotice(_("To apply the language settings, please restart the application."));
    // Must follow the comparison above: assigned earlier, the two values would be equal and the
    // notice would not appear.
    gApplicationLanguage = dialog.iSelectedLanguage;
}

// Loads the layout stored under the key that FitIconPanesToContent writes once it has fitted the
// panes. With no config or no stored entry the string stays empty and the present layout is kept.
void MainFrame::OnRestoreDefaultPositions(wxCommandEvent&)
{
    wxString layout;
    if (gAppConfig)
        gAppConfig->Read("UI/perspective4_default", &layout);
    if (!layout.empty())
        m_mgr.LoadPerspective(layout, true);
    m_mgr.Update();
}

// Shows or hides a pane while keeping the size of its dock across the two. Hiding a pane whose
// dock measures 300 stores 300; showing it later creates a dock, sets that back to 300 and lays
// out again. A remembered size of -1 means that none has been stored, and the dock then keeps the
// size the manager gave it.
void MainFrame::TogglePane(const wxString& name, int& rememberedDockSize)
{
    wxAuiPaneInfo& pane = m_mgr.GetPane(name);
    // GetPane returns an invalid pane info for an unknown name, not a null pointer.
    if (!pane.IsOk())
        return;
    if (!pane.IsShown()) {
        pane.Show();
        // This first Update creates the dock; before it FindPaneDock could not find the pane in
        // one.
        m_mgr.Update();
        // The pane comes back in a dock of its best size; give that dock
        // the size it had when the pane was hidden.
        const int dock = m_mgr.FindPaneDock(name);
        if (dock != -1 && rememberedDockSize != -1)
            m_mgr.SetDockSize(dock, rememberedDockSize);
    } else {
        // Measured before Hide(), because FindPaneDock passes over panes that are not shown.
        const int dock = m_mgr.FindPaneDock(name);
        if (dock != -1)
            rememberedDockSize = m_mgr.GetDockSize(dock);
        pane.Hide();
    }
    // Applies whichever change was made above, the restored dock size or the hiding.
    m_mgr.Update();
}

// Each of the two panes has its own remembered size, so hiding one does not overwrite the other's.
void MainFrame::OnViewGenaratedIconsWindow(wxCommandEvent&)
{
    TogglePane(kVxPaneGeneration, m_generationDockSize);
}

void MainFrame::OnViewIconCollectionsWindow(wxCommandEvent&)
{
    TogglePane(kVxPaneDocuments, m_documentsDockSize);
}

// Asks the manager instead of keeping a flag, so the mark is also right when the pane was hidden
// by other means than TogglePane.
void MainFrame::OnUpdateViewGenaratedIconsWindow(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane(kVxPaneGeneration).IsShown());
}

void MainFrame::OnUpdateViewIconCollectionsWindow(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane(kVxPaneDocuments).IsShown());
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    VxOpenWebPage(VxHelpPageAddress());
}

void MainFrame::OnSuggestFeature(wxCommandEvent&)
{
    VxOpenWebPage(VxSuggestPageAddress());
}

void MainFrame::OnCmdLineUsage(wxCommandEvent&)
{
    // The application frame is preferred as parent, with this window as the fallback; the cast
    // makes the conditional yield a plain wxWindow pointer.
    vxCmdLineUsageDialog dialog(pAppFrame ? static_cast<wxWindow*>(pAppFrame) : this);
    dialog.CentreOnScreen(wxBOTH);
    dialog.ShowModal();
}

void MainFrame::OnWhatsNew(wxCommandEvent&)
{
    {
        vxWhatsNewDialog dialog(pAppFrame ? static_cast<wxWindow*>(pAppFrame) : this);
        dialog.CentreOnScreen(wxBOTH);
        dialog.ShowModal();
    }
    // Cleared only once the dialog has closed and the inner block has destroyed it, and regardless
    // of how it was closed.
    gbDisplayWhatsNewUpdate = false;
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    vxAboutDialog dialog(this);
    dialog.CentreOnScreen(wxBOTH);
    dialog.ShowModal();
}

// A click on the button itself opens the help page, and a click on its arrow opens a menu below
// it. The menu pops up on this window, so its commands arrive at the frame's handlers.
void MainFrame::OnDropDownHelp(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked()) {
        VxOpenWebPage(VxHelpPageAddress());
        return;
    }
    auto* toolbar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar);
    if (!toolbar)
        return;
    // Sticky keeps the button drawn as active while the menu is open. It has to be released after
    // the popup call, so no return may be added in between.
    toolbar->SetToolSticky(event.GetId(), true);
    wxMenu menu;
    AppendMenuItemWithIcon(&menu, wxID_HELP, _("Help\tF1"), gSmBitmap_help);
    AppendMenuItemWithIcon(&menu, ID_CMD_LINE_USAGE, _("Command Line Usage..."),
                           gSmBitmap_command_line);
    AppendMenuItemWithIcon(&menu, ID_WHATS_NEW, _("What's New..."), gSmBitmap_info);
    const wxRect rect = toolbar->GetToolRect(event.GetId());
    // The tool's rectangle is in toolbar coordinates and the popup wants this window's, so the
    // point goes by way of the screen. With a tool at y 2 and 30 high the menu starts at y 31, the
    // button's last pixel row, and so touches it.
    const wxPoint screen = toolbar->ClientToScreen(wxPoint(rect.x, rect.y + rect.height - 1));
    VxPopupMenuAt(this, menu, ScreenToClient(screen));
    toolbar->SetToolSticky(event.GetId(), false);
}
