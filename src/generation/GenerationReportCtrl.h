#pragma once

// The generation preview: the composed icon the generation pane points at
// (icon, overlay at the pane's corner, the pane's customisation), large and
// small side by side or one above the other, or one image when the set has
// no small icons; on request over a pixel grid with the drawing's outlines,
// anchor points and control points. The last composition is kept and made
// again only when the icon, overlay, drawing size or corner changed, when
// another part marked it stale, or when the icon file changed on disk.

#include <functional>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/datetime.h>

#include "generation/PreviewLayout.h"
#include "library/IconCustomization.h"
#include "render/SvgImage.h"

class wxAuiManager;
class wxMenu;

class vxGenerationReportCtrl : public wxControl {
public:
    vxGenerationReportCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, wxAuiManager* manager);
    ~vxGenerationReportCtrl() override;

    void setSVGImageIcon(const wxString& path);
    void setSmallSVGImageIcon(const wxString& path);
    // The overlay's file at the customisation's corner.
    void setSVGImageOverlay(const wxString& path, const vxIconCustomization& customization);
    void setSmallSVGImageOverlay(const wxString& path, const vxIconCustomization& customization);
    void deleteSVGImageIcon();
    void deleteSVGImageOverlay();
    void deleteSmallSVGImageIcon();
    void deleteSmallSVGImageOverlay();

    // Composes again at the next paint and repaints.
    void ForceRedrawNow();
    // Recomposes when the shown icon file (or its small twin) changed on disk
    // since it was composed; overlay files are not looked at.
    void CheckForIconUpdates();

    // The whole paint of a client area of that size onto a device context.
    void PaintPreview(wxDC& dc, const wxSize& client);
    // The context menu for the current selection; null without a selected
    // icon. The caller owns it.
    wxMenu* CreateContextMenu();
    // How many compositions were made since the control was created.
    int GetCompositionCount() const { return m_nCompositions; }
    // Where the last paint drew the images and their captions; empty when
    // it drew no image (no selection, or an area too small).
    const vxPreviewLayout& GetPaintedLayout() const { return m_paintedLayout; }

    // The cached composition's key. Other parts mark it stale by setting the
    // corner to -1 (colours, stroke) or the size to 0, and repainting.
    int m_nCachedOverlayPos = 0;
    wxAuiManager* m_pAuiManager = nullptr;   // kept, not used
    wxString m_sCachedIconFile;
    wxString m_sCachedOverlayFile;
    int m_nCachedSize = 0;
    wxBitmap m_bmpLarge;
    VXSVGimage* m_pSvgImageIcon = nullptr;
    VXSVGimage* m_pSvgImageOverlay = nullptr;
    wxBitmap m_bmpSmall;
    VXSVGimage* m_pSvgImageSmallIcon = nullptr;
    VXSVGimage* m_pSvgImageSmallOverlay = nullptr;
    int m_nSmallIconSize = 0;
    int m_nLargeIconSize = 0;
    wxDateTime m_dtIconFileTime;
    wxDateTime m_dtSmallIconFileTime;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnRightClick(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);

    int m_nCompositions = 0;
    vxPreviewLayout m_paintedLayout;
    // The stored composition's badge could not be drawn: a text stands in
    // for the image.
    bool m_bLargeBadgeUndrawn = false;
    bool m_bSmallBadgeUndrawn = false;

    wxDECLARE_EVENT_TABLE();
};

// The preview in the generation pane, or null before the main window built it
// and after it was destroyed. Not owning.
extern vxGenerationReportCtrl* gpGenerationWnd;

// Shows a context menu at the mouse; a test installs its own (an empty
// function restores the real pop-up).
using vxPreviewMenuPresenter = std::function<void(wxWindow* window, wxMenu& menu)>;
void VxSetPreviewMenuPresenter(vxPreviewMenuPresenter presenter);
