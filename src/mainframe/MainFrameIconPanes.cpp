// The icon pane (icon view, family introduction page and the row of view
// options) and the overlay pane: built once, refilled from the file lists by
// the timer, with their captions, selections and the introduction page.

#include <wx/aui/aui.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconPaneCaptions.h"
#include "browser/IntroPage.h"
#include "collections/IconPanel.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "generation/CurrentSelection.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PaneNames.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"
#include "ui/TextRoutines.h"
#include "ui/ThumbnailItem.h"
#include "ui/ToggleButton.h"

namespace {

// Both browser views: multiple selection, the views' label bits, both scroll
// bars, no border.
constexpr long kBrowserViewStyle =
    wxTH_MULTIPLE_SELECT | wxTH_EXTENSION_LABEL | wxTH_IMAGE_LABEL | wxHSCROLL | wxVSCROLL |
    wxBORDER_NONE;

// A switch of the row of view options, bound to its option and sized to its
// label.
vxToggleButton* MakeToggle(wxWindow* parent, wxWindowID id, const char* label, bool& option)
{
    // The width follows the translated label measured in the toggle's own font, plus a scaled 42,
    // so a longer translation widens its button instead of being cut off.
    const int width =
        VxGetTranslatedTextWidth(label, parent, GetVxToggleButtonFont()) + ScreenScale(42);
    auto* toggle = new vxToggleButton(parent, id, wxGetTranslation(label), wxDefaultPosition,
                                      wxSize(width, ScreenScale(32)));
    // The toggle keeps the address of the option, so the option has to outlive it; the callers
    // below pass globals. Its own value is a separate copy and is set here too, so that the button
    // starts in the option's state.
    toggle->pValue = &option;
    toggle->value = option;
    toggle->SetBackgroundColour(gPaneBackgroundColor);
    return toggle;
}

// Icon item names are file names without folder and extension.
wxString BaseName(const wxString& path)
{
    // For "set/arrow.left.svg" this gives "arrow.left": just the last dot ends the name. A name
    // without a dot is returned whole, because BeforeLast would give an empty string for it.
    wxString name = path.AfterLast('/');
    return name.Find('.') == wxNOT_FOUND ? name : name.BeforeLast('.');
}

} // namespace

// Builds the panel from the inside out and publishes its parts in globals that the rest of the
// frame tests for null before use. The panel itself is returned without setting gpIconPanel,
// although the destroy handler below clears that pointer as well.
vxIconPanel* MainFrame::CreateIconPanel()
{
    auto* panel = new vxIconPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL, "panel");
    if (gPaneBackgroundColor.IsOk())
        panel->SetBackgroundColour(gPaneBackgroundColor);
    auto* vertical = new wxBoxSizer(wxVERTICAL);
    auto* views = new wxBoxSizer(wxHORIZONTAL);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);

    auto* iconView = new vxIconThumbnailCtrl(panel, ID_ICONS_THUMBNAIL, wxDefaultPosition,
                                             wxDefaultSize, kBrowserViewStyle);
    // The margin is set before the overall size is calculated, so the calculation can take it into
    // account; the overlay view follows the same order.
    iconView->SetThumbnailMargin(ScreenScale(25));
    iconView->CalculateOverallThumbnailSize();
    iconView->SetDarkView(gbIconPanelDarkMode);
    iconView->SetShowBackground(gbIconPanelBackground);
    // The view gets the address of the global list, and PopulateIconListCtrl appends one item per
    // entry in list order. An index in the view is therefore also an index in gsaIconFiles, and
    // code that removes or inserts an entry has to change both.
    iconView->SetFileList(&gsaIconFiles);
    iconView->SetCustomizationFunction(GetCurrentIconCustomization);
    // A press in this view refills the selected files of the other one, the overlays;
    // OnIconsSelChanged refills the icons' own. CreateOverlayView does the same the other way
    // round.
    iconView->SetPressFunction([this] {
        FillSelectedOverlayFileList();
        RecountSelection();
    });
    gpStockIconsThumbnail = iconView;
    views->Add(iconView, 1, wxEXPAND);

    // The result may be null, and the pane then works with the icon view alone. When it exists, it
    // shares the row with the icon view at equal proportion; a hidden window takes no room in a
    // sizer, so whichever of the two is shown fills the row.
    gpIconSetWebviewWnd = VxCreateIntroPageView(panel);
    if (gpIconSetWebviewWnd) {
        gpIconSetWebviewWnd->Hide();
        views->Add(gpIconSetWebviewWnd, 1, wxEXPAND);
    }

    // Items 0 to 4: the views, the separator strip, a spacer, the row of view
    // options, a spacer.
    vertical->Add(views, 1, wxEXPAND);
    spanelIconPanelSeparator0 = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(-1, 1),
                                            wxBORDER_NONE);
    spanelIconPanelSeparator0->SetBackgroundColour(gPaneDarkerBackgroundColor);
    spanelIconPanelSeparator0->Hide();
    vertical->Add(spanelIconPanelSeparator0, 0, wxEXPAND);
    vertical->AddSpacer(ScreenScale(8));
    vertical->Add(bar, 0, wxEXPAND);
    vertical->AddSpacer(ScreenScale(10));

    bar->AddStretchSpacer(1);
    gpIconPanelBackgroundBtn =
        MakeToggle(panel, ID_ICON_VIEW_BACKGROUND, wxTRANSLATE("Background"), gbIconPanelBackground);
    gpIconPanelFilledBtn = MakeToggle(panel, ID_ICON_VIEW_FILLED, wxTRANSLATE("Filled"), gbIconPanelFilled);
    gpIconPanelDarkModeBtn =
        MakeToggle(panel, ID_ICON_VIEW_DARK_MODE, wxTRANSLATE("Dark Mode Icons"), gbIconPanelDarkMode);
    for (vxToggleButton* toggle : {gpIconPanelBackgroundBtn, gpIconPanelFilledBtn, gpIconPanelDarkModeBtn}) {
        bar->Add(toggle, 0, wxALIGN_CENTER_VERTICAL);
        bar->AddSpacer(ScreenScale(5));
    }
    bar->Add(new wxStaticBitmap(panel, wxID_ANY, GetResDPIAwarePngBitmap("icon_size_small", true)), 0,
             wxALIGN_CENTER_VERTICAL);
    // The slider runs from 40 to 256 and starts at gIconDisplaySize, the size PopulateIconListCtrl
    // gives each icon item.
    gpIconPaneSizeSlider = new wxSlider(panel, ID_ICON_SIZE_SLIDER, gIconDisplaySize, 40, 256,
                                        wxDefaultPosition, wxSize(ScreenScale(100), ScreenScale(32)),
                                        wxSL_HORIZONTAL);
    bar->Add(gpIconPaneSizeSlider, 0, wxALIGN_CENTER_VERTICAL);
    bar->Add(new wxStaticBitmap(panel, wxID_ANY, GetResDPIAwarePngBitmap("icon_size_large", true)), 0,
             wxALIGN_CENTER_VERTICAL);
    bar->AddSpacer(ScreenScale(10));

    panel->SetSizer(vertical);
    // The panel gets this sizer through SetParts as well. The item numbers 0 to 4 given above hold
    // only while the calls that add to it keep their order.
    gpIconPanelVSizer = vertical;
    panel->SetParts(iconView, gpIconSetWebviewWnd, vertical, gpIconPanelFilledBtn,
                    gpIconPanelBackgroundBtn);
    // The globals are read at the moment of the call, not copied now, so the panel learns the node
    // and list that are current when it asks.
    panel->SetNodeFunction([] {
        vxIconPaneNode node;
        node.isSearch = gsCurrentStockIconsIsSearch;
        node.isFamily = gsCurrentStockIconsIsFamilyRoot;
        node.hasIcons = !gsaIconFiles.empty();
        return node;
    });
    panel->SetOverlayPaneFunction([this](bool visible) { SetOverlayPaneVisible(visible); });
    // The globals never name a part that is gone.
    panel->Bind(wxEVT_DESTROY, [panel](wxWindowDestroyEvent& event) {
        // Destroy events travel up from child windows, so without this test the end of a single
        // button would clear the pointers to parts that are still alive.
        if (event.GetEventObject() == panel) {
            gpIconPanel = nullptr;
            gpStockIconsThumbnail = nullptr;
            gpIconSetWebviewWnd = nullptr;
            gpIconPanelVSizer = nullptr;
            spanelIconPanelSeparator0 = nullptr;
            gpIconPaneSizeSlider = nullptr;
            gpIconPanelDarkModeBtn = gpIconPanelFilledBtn = gpIconPanelBackgroundBtn = nullptr;
        }
        event.Skip();
    });
    // Comes last, once the parts and both callbacks are in place for the panel to use.
    panel->RefreshInfoPane();
    return panel;
}

// Returns the view without storing it in gpStockOverlaysThumbnail. The destroy handler clears that
// global only if it names this very view, so a newer view's pointer survives the end of an older
// one.
vxOverlayThumbnailCtrl* MainFrame::CreateOverlayView()
{
    auto* view = new vxOverlayThumbnailCtrl(this, ID_OVERLAYS_THUMBNAIL, wxDefaultPosition,
                                            wxDefaultSize, kBrowserViewStyle);
    view->SetDarkView(gbIconPanelDarkMode);
    view->SetShowBackground(gbIconPanelBackground);
    view->SetThumbnailMargin(ScreenScale(20));
    view->CalculateOverallThumbnailSize();
    view->SetFileList(&gsaOverlayFiles);
    view->SetPressFunction([this] {
        FillSelectedIconFileList();
        RecountSelection();
    });
    view->Bind(wxEVT_DESTROY, [view](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == view && gpStockOverlaysThumbnail == view)
            gpStockOverlaysThumbnail = nullptr;
        event.Skip();
    });
    return view;
}

// Rebuilds the icon view from gsaIconFiles, which has to be filled before the call, and then
// brings everything that depends on it up to date: the selected files, the count, the info pane
// and the captions.
void MainFrame::PopulateIconListCtrl()
{
    vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    if (!view)
        return;
    wxBusyCursor busy;
    view->Freeze();
    // Items move down as one is deleted, so removing index 0 until the count is zero empties the
    // view.
    while (view->GetCount() > 0)
        view->Delete(0);
    view->Scroll(0, 0);

    int located = -1;
    for (const wxString& file : gsaIconFiles) {
        const int index = view->Append(new wxImageThumbnailItem(file, wxString(), false, gIconDisplaySize));
        // OnLocateIcon leaves the wanted name here. The first match uses it up, so neither a later
        // file of the same name nor the next refill selects again; without a match the name waits
        // for a later fill.
        if (!gsIconToLocate.empty() && gsIconToLocate == BaseName(file)) {
            gsIconToLocate.clear();
            located = index;
        }
    }
    // Records what the view holds now. The global changes as soon as a tree node is selected,
    // before the view is refilled, so IconViewShowsSearchResults relies on this copy.
    view->m_bIsSearchResults = gsCurrentStockIconsIsSearch;
    view->Thaw();
    if (located != -1) {
        // Done before the selected files are refilled below, so that the located icon can be among
        // them.
        view->Select(located, true);
        view->EnsureVisible(located);
    }

    // Emptying the view dropped the old selection, so the list and count drawn from it have to be
    // renewed even when nothing was located.
    FillSelectedIconFileList();
    RecountSelection();
    if (gpIconPanel)
        gpIconPanel->RefreshInfoPane();

    const vxTreeDirData* node = GetCurrentDirTreeData();
    m_mgr.GetPane(kVxPaneIcons).Caption(VxIconPaneCaption(node, gsaIconFiles.GetCount()));
    m_mgr.GetPane(kVxPaneOverlays).Caption(VxOverlayPaneCaption(gsaOverlayFiles.GetCount()));
    m_mgr.GetPane(kVxPaneIconSets).Caption(VxIconSetsPaneCaption());
    // While the page shows, the layout stays as it is and only the window
    // is repainted.
    if (gpIconSetWebviewWnd && gpIconSetWebviewWnd->IsShownOnScreen()) {
        if (wxWindow* managed = m_mgr.GetManagedWindow()) {
            managed->Refresh();
            managed->Update();
        }
    } else {
        m_mgr.Update();
    }
}

void MainFrame::PopulateOverlayListCtrl()
{
    vxOverlayThumbnailCtrl* view = gpStockOverlaysThumbnail;
    if (!view)
        return;
    wxBusyCursor busy;
    view->Freeze();
    while (view->GetCount() > 0)
        view->Delete(0);
    view->Scroll(0, 0);
    for (const wxString& file : gsaOverlayFiles) {
        // Overlays are shown in the bottom-right corner's drawing.
        wxString preview = file;
        // "star.vxvi" is previewed from "star.4.vxvi"; 5 is the length of the extension cut off.
        // The item still carries the original path as its file, and files with another ending are
        // their own preview.
        if (preview.EndsWith(".vxvi"))
            preview = preview.Left(preview.length() - 5) + ".4.vxvi";
        view->Append(new wxImageThumbnailItem(file, preview, true, 32));
    }
    view->Thaw();
    m_mgr.GetPane(kVxPaneOverlays).Caption(VxOverlayPaneCaption(gsaOverlayFiles.GetCount()));

    FillSelectedOverlayFileList();
    RecountSelection();
}

void MainFrame::SetOverlayPaneVisible(bool visible)
{
    // Before the manager's first update the request is dropped. An unknown pane name gives a pane
    // that is not IsOk, and a pane already in the wanted state returns early, which spares a full
    // new layout.
    if (!bAuiManagerUpdated)
        return;
    wxAuiPaneInfo& pane = m_mgr.GetPane(kVxPaneOverlays);
    if (!pane.IsOk() || !pane.window || pane.IsShown() == visible)
        return;
    pane.Show(visible);
    m_mgr.Update();
}

void MainFrame::ShowIntroPage()
{
    // The overlay pane is hidden before the page loads, and the layout is renewed only if it was
    // showing. The page is chosen by gsCurrentStockIconsPathname, so the selection handler must
    // have set that first.
    if (gpIconSetWebviewWnd) {
        wxAuiPaneInfo& pane = m_mgr.GetPane(kVxPaneOverlays);
        if (pane.IsOk() && pane.window && pane.IsShown()) {
            pane.Hide();
            m_mgr.Update();
        }
        VxLoadIntroPage(gpIconSetWebviewWnd, gsCurrentStockIconsPathname, gInterfaceColorMode == 2);
    }
    // Cleared even when there is no web view, so the request raised by OnDirTreeSelChanged does
    // not stay pending.
    m_bShowIntroPage = false;
}

void MainFrame::RecountSelection()
{
    // Callers refill the list of selected files first; the count comes next, and the generation
    // window is refreshed last so that it can show the new number.
    CalculateGeneratedIconCount();
    RefreshGenerationWnd();
}

void MainFrame::OnIconsSelChanged(wxThumbnailEvent&)
{
    FillSelectedIconFileList();
    RecountSelection();
}

void MainFrame::OnOverlaysSelChanged(wxThumbnailEvent&)
{
    FillSelectedOverlayFileList();
    RecountSelection();
}

// The views add and apply on a double click themselves.
void MainFrame::OnIconsDblClick(wxThumbnailEvent&) {}

void MainFrame::OnOverlaysDblClick(wxThumbnailEvent&) {}
