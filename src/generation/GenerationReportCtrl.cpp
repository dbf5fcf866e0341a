/*
 * Holds the parsed SVG images the preview is composed from, an icon and an overlay each in a
 * normal and a small variant, and handles the preview's window events. The setters free the old
 * image and load the new one, but neither clear m_nCachedSize nor ask for a repaint.
 * ForceRedrawNow and CheckForIconUpdates do both, the latter when a file's time has changed. Right
 * click and double click set gLastFocusLocation to 3 before any command can run, because the main
 * window's properties command depends on it.
 */
#include "generation/GenerationReportCtrl.h"

#include <memory>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "app/ApplicationGlobals.h"
#include "app/MainWindowHost.h"
#include "generation/CurrentSelection.h"
#include "generation/FileTime.h"
#include "library/IconFileNames.h"
#include "library/NanoSvgLoading.h"

vxGenerationReportCtrl* gpGenerationWnd = nullptr;

namespace {

// The Properties command of the main window.
constexpr int kPropertiesCommand = 6018;

// The static is created on first use, so a presenter can be set at any point during start-up. It
// is empty until then, and OnRightClick falls back on PopupMenu.
vxPreviewMenuPresenter& MenuPresenter()
{
    static vxPreviewMenuPresenter presenter;
    return presenter;
}

// The member owns its image, so the old one is freed here. Passing the pointer the member already
// holds would leave it dangling.
void Replace(VXSVGimage*& member, VXSVGimage* image)
{
    vxsvgDelete(member);
    member = image;
}

// Takes the path by value, so that adapting the name to the overlay position leaves the caller's
// string alone.
VXSVGimage* LoadOverlay(wxString path, const vxIconCustomization& customization)
{
    if (path.empty())
        return nullptr;
    SetOverlayNameFromPos(path, customization.StockOverlayPos);
    return loadNanoSVGImage(path);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(vxGenerationReportCtrl, wxControl)
    EVT_PAINT(vxGenerationReportCtrl::OnPaint)
    EVT_SIZE(vxGenerationReportCtrl::OnSize)
    EVT_ERASE_BACKGROUND(vxGenerationReportCtrl::OnEraseBackground)
    EVT_RIGHT_DOWN(vxGenerationReportCtrl::OnRightClick)
    EVT_LEFT_DCLICK(vxGenerationReportCtrl::OnLeftDClick)
wxEND_EVENT_TABLE()
// clang-format on

vxGenerationReportCtrl::vxGenerationReportCtrl(wxWindow* parent, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size,
                                               wxAuiManager* manager)
    : wxControl(parent, id, pos, size, wxBORDER_NONE, wxDefaultValidator, "control"),
      m_pAuiManager(manager)
{
    // The paint covers every pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

// The global is cleared only if it still points to this control, so destroying an older control
// does not drop a newer one.
vxGenerationReportCtrl::~vxGenerationReportCtrl()
{
    deleteSVGImageIcon();
    deleteSVGImageOverlay();
    deleteSmallSVGImageIcon();
    deleteSmallSVGImageOverlay();
    if (gpGenerationWnd == this)
        gpGenerationWnd = nullptr;
}

// The old image goes first, so an empty path simply clears the member.
void vxGenerationReportCtrl::setSVGImageIcon(const wxString& path)
{
    Replace(m_pSvgImageIcon, nullptr);
    if (!path.empty())
        m_pSvgImageIcon = loadNanoSVGImage(path);
}

void vxGenerationReportCtrl::setSmallSVGImageIcon(const wxString& path)
{
    Replace(m_pSvgImageSmallIcon, nullptr);
    if (!path.empty())
        m_pSvgImageSmallIcon = loadNanoSVGImage(path);
}

// The position is applied when the file is loaded, so a change of StockOverlayPos needs another
// call even for the same path.
void vxGenerationReportCtrl::setSVGImageOverlay(const wxString& path,
                                                const vxIconCustomization& customization)
{
    Replace(m_pSvgImageOverlay, nullptr);
    m_pSvgImageOverlay = LoadOverlay(path, customization);
}

void vxGenerationReportCtrl::setSmallSVGImageOverlay(const wxString& path,
                                                     const vxIconCustomization& customization)
{
    Replace(m_pSvgImageSmallOverlay, nullptr);
    m_pSvgImageSmallOverlay = LoadOverlay(path, customization);
}

void vxGenerationReportCtrl::deleteSVGImageIcon()
{
    Replace(m_pSvgImageIcon, nullptr);
}

void vxGenerationReportCtrl::deleteSVGImageOverlay()
{
    Replace(m_pSvgImageOverlay, nullptr);
}

void vxGenerationReportCtrl::deleteSmallSVGImageIcon()
{
    Replace(m_pSvgImageSmallIcon, nullptr);
}

void vxGenerationReportCtrl::deleteSmallSVGImageOverlay()
{
    Replace(m_pSvgImageSmallOverlay, nullptr);
}

// Refresh only queues the repaint; the drawing happens in a later paint event, not before this
// returns.
void vxGenerationReportCtrl::ForceRedrawNow()
{
    m_nCachedSize = 0;
    Refresh(true);
}

void vxGenerationReportCtrl::CheckForIconUpdates()
{
    if (gsaSelectedIconFiles.empty())
        return;
    int iconEntry = 0, overlayEntry = -1;
    VxComposedIconEntries(VxClampDisplayIconIndex(),
                          static_cast<int>(gsaSelectedOverlayFiles.GetCount()), iconEntry,
                          overlayEntry);

    // Tests for a different time, not a later one, so a file replaced by an older copy is noticed
    // too. The new time is not stored here.
    if (VxFileModificationTime(gsaSelectedIconFiles[iconEntry]) != m_dtIconFileTime) {
        m_nCachedSize = 0;
        Refresh(true);
        return;
    }
    // A small list without an entry for the icon has no small file to watch.
    if ((!gsaSelectedSmallIconFiles.empty() || !gsaSelectedSmallOverlayFiles.empty()) &&
        static_cast<size_t>(iconEntry) < gsaSelectedSmallIconFiles.GetCount() &&
        VxFileModificationTime(gsaSelectedSmallIconFiles[iconEntry]) != m_dtSmallIconFileTime) {
        m_nCachedSize = 0;
        Refresh(true);
    }
}

void vxGenerationReportCtrl::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC even if it draws nothing, or the system may keep
    // sending paint events.
    wxPaintDC dc(this);
    PaintPreview(dc, GetClientSize());
}

void vxGenerationReportCtrl::OnSize(wxSizeEvent& event)
{
    Refresh(true);
    event.Skip();
}

// Left empty and without Skip, so the default erase does not run and cause flicker before the
// paint.
void vxGenerationReportCtrl::OnEraseBackground(wxEraseEvent&) {}

void vxGenerationReportCtrl::OnRightClick(wxMouseEvent&)
{
    if (gsaSelectedIconFiles.empty())
        return;
    SetFocus();
    // The menu is destroyed when this handler returns, so a presenter must be finished with the
    // reference by then.
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    if (!menu)
        return;
    gLastFocusLocation = 3;
    if (MenuPresenter())
        MenuPresenter()(this, *menu);
    else
        PopupMenu(menu.get());
}

void vxGenerationReportCtrl::OnLeftDClick(wxMouseEvent&)
{
    SetFocus();
    // The properties command decides by the pane of the last context menu:
    // it must be this one, whatever another pane's dismissed menu left.
    gLastFocusLocation = 3;
    if (!gpAppMainWindow || !gpAppMainWindow->GetFrame())
        return;
    wxCommandEvent event(wxEVT_MENU, kPropertiesCommand);
    event.SetClientData(this);
    // The event is copied into the queue, so the local may go out of scope; the command runs after
    // this mouse handler has ended.
    gpAppMainWindow->GetFrame()->GetEventHandler()->AddPendingEvent(event);
}

// Replaces any earlier presenter; an empty one brings back the plain PopupMenu.
void VxSetPreviewMenuPresenter(vxPreviewMenuPresenter presenter)
{
    MenuPresenter() = std::move(presenter);
}
