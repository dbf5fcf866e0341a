// The paint of the generation preview: the layout, the composition on a cache
// miss (grid and outlines included) and the drawing of the stored bitmaps
// with their captions and the composed icon's name.

#include "generation/GenerationReportCtrl.h"

#include <wx/dc.h>

#include "app/FilePaths.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "generation/CurrentSelection.h"
#include "generation/FileTime.h"
#include "generation/PreviewLayout.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/RasterIconComposition.h"
#include "render/GridImage.h"
#include "render/ImageCompositing.h"
#include "render/SvgImageHelpers.h"
#include "ui/CompositionPreferences.h"
#include "ui/InterfaceFonts.h"
#include "ui/ScreenScale.h"

namespace {

wxString NameWithoutExtension(const wxString& path)
{
    wxString folder, name;
    VxSplitPathName(path, folder, name);
    const int dot = name.Find('.', true);
    return dot == wxNOT_FOUND ? name : name.Left(dot);
}

void SetFontIfOk(wxDC& dc, const wxFont& font)
{
    if (font.IsOk())
        dc.SetFont(font);
}

wxBitmap BitmapOf(const wxImage& image)
{
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// One composition as the composer made it, with where it drew the icon.
struct Composed {
    wxImage image;
    wxSize iconSize;
    wxPoint iconOffset;
    wxString usedIconPath;
    bool badgeUndrawn = false; // the overlay or its mask could not be drawn
};

Composed Compose(const wxString& icon, const wxString& overlay, int size,
                 const vxIconCustomization& customization)
{
    Composed composed;
    composed.usedIconPath = icon;
    composed.image = LoadAndMakeComposedIcon(icon, overlay, size, VxPreferredCustomization(customization),
                                             &composed.iconSize, &composed.iconOffset,
                                             &composed.usedIconPath, &composed.badgeUndrawn);
    return composed;
}

// The outline drawing of the vector image, scaled to layer x layer pixels and
// moved by offset inside that layer, composited onto the image with the
// layer centred in it (the composer centres its layers the same way).
void AddOutline(wxImage& image, VXSVGimage* drawing, int layer, const wxPoint& offset, int size)
{
    if (!drawing || layer <= 0 || layer > size)
        return;
    VXSVGimage* copy = duplicateNanoSVGImage(drawing);
    if (!copy)
        return;
    ScaleNanoSVGImage(copy, layer, layer);
    OffsetNanoSVGImage(copy, static_cast<float>(offset.x), static_cast<float>(offset.y));
    ConvertToWireframe(copy, wxColour(255, 0, 255), true, true,
                       gbShowGenerationPanelControlPoints);
    wxImage render = renderNanoSVGAsImage(copy, layer, layer);
    vxsvgDelete(copy);
    if (!render.IsOk())
        return;
    if (layer < size) {
        wxImage centred(size, size, true);
        centred.InitAlpha();
        for (int i = 0; i < size * size; ++i)
            centred.GetAlpha()[i] = 0;
        centred.Paste(render, (size - layer) / 2, (size - layer) / 2);
        render = centred;
    }
    ApplyImageInImage(image, render);
}

// The composition laid over the pixel grid of cells x cells design pixels,
// with the outlines of the icon and the overlay on top when anchor points
// are shown.
wxBitmap OverGrid(const Composed& composed, int cells, int factor, int size, VXSVGimage* icon,
                  VXSVGimage* overlay)
{
    wxImage image = MakeGridImage(cells, factor, gbIconPanelDarkMode);
    if (!image.IsOk())
        return wxBitmap();
    if (!image.HasAlpha())
        image.InitAlpha();
    if (composed.image.IsOk()) {
        ApplyImageInImage(image, composed.image);
        if (gbShowGenerationPanelAnchorPoints) {
            const int layer = composed.iconSize.x;
            AddOutline(image, icon, layer, composed.iconOffset, size);
            AddOutline(image, overlay, layer, wxPoint(0, 0), size);
        }
    }
    image.ClearAlpha();
    return wxBitmap(image);
}

void DrawCentred(wxDC& dc, const wxString& text, const wxRect& rect)
{
    dc.DrawLabel(text, rect, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL);
}

int TextWidth(wxDC& dc, const wxString& text, const wxFont& font)
{
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, font.IsOk() ? &font : nullptr);
    return width;
}

wxRect RectOf(const vxPreviewRect& rect)
{
    return wxRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

void vxGenerationReportCtrl::PaintPreview(wxDC& dc, const wxSize& client)
{
    const int W = client.x, H = client.y;
    m_paintedLayout = vxPreviewLayout();
    const bool smallLists = !gsaSelectedSmallIconFiles.empty() || !gsaSelectedSmallOverlayFiles.empty();
    dc.SetBrush(wxBrush(gPaneBackgroundColor));
    // Mitred, so that the rectangle's outline covers its corner pixels too.
    wxPen pen(gPaneBackgroundColor, 1);
    pen.SetJoin(wxJOIN_MITER);
    dc.SetPen(pen);
    vxIconCustomization customization;
    GetCurrentIconCustomization(customization);
    const bool darkInterface = gInterfaceColorMode == 2;

    if (gsaSelectedIconFiles.empty()) {
        dc.DrawRectangle(0, 0, W, H);
        // The context's own text colour is black, which the dark pane would hide.
        if (darkInterface)
            dc.SetTextForeground(gAppTextColor);
        SetFontIfOk(dc, gBoldFont);
        DrawCentred(dc, _("No icon selected"), wxRect(0, H / 2 - ScreenScale(15), W, ScreenScale(30)));
        SetFontIfOk(dc, gNormalFont);
        dc.SetTextForeground(darkInterface ? wxColour(150, 150, 150) : wxColour(96, 96, 96));
        DrawCentred(dc, _("Please select one or several icons and overlays\nto generate composed icons."),
                    wxRect(W / 2 - ScreenScale(100), H / 2 + ScreenScale(15), ScreenScale(200),
                           ScreenScale(30)));
        return;
    }

    m_nLargeIconSize = gIconSetInfo.Size;
    m_nSmallIconSize = gIconSetInfo.SizeSmall;
    vxPreviewLayoutInput input;
    input.width = W;
    input.height = H;
    input.largeSize = m_nLargeIconSize;
    input.smallSize = m_nSmallIconSize;
    input.smallLists = smallLists;
    input.grid = gbShowGenerationPanelGrid;

    // The shown composed icon, its index clamped and kept.
    int iconEntry = 0, overlayEntry = -1;
    VxComposedIconEntries(VxClampDisplayIconIndex(),
                          static_cast<int>(gsaSelectedOverlayFiles.GetCount()), iconEntry,
                          overlayEntry);
    const wxString icon = gsaSelectedIconFiles[iconEntry];
    const wxString overlay = overlayEntry >= 0 ? gsaSelectedOverlayFiles[overlayEntry] : wxString();
    wxString smallIcon, smallOverlay;
    bool smallEntries = false;
    if (smallLists && static_cast<size_t>(iconEntry) < gsaSelectedSmallIconFiles.GetCount()) {
        smallIcon = gsaSelectedSmallIconFiles[iconEntry];
        smallEntries = true;
        if (overlayEntry >= 0) {
            if (static_cast<size_t>(overlayEntry) < gsaSelectedSmallOverlayFiles.GetCount())
                smallOverlay = gsaSelectedSmallOverlayFiles[overlayEntry];
            // Without the overlay's small drawing the generated files have no
            // small variant either: one image.
            smallEntries = VxSmallOverlayFound(overlay, smallOverlay, customization.StockOverlayPos);
        }
    }
    input.hasSmall = smallEntries && VxFileExists(smallIcon);
    // The margins depend on the images shown. A set without a large size has
    // nothing to show either: the background at least keeps the last
    // picture from standing.
    if (VxComputePreviewLayout(input).backgroundOnly) {
        dc.DrawRectangle(0, 0, W, H);
        return;
    }

    setSVGImageIcon(icon);
    setSVGImageOverlay(overlay, customization);
    setSmallSVGImageIcon(smallIcon);
    setSmallSVGImageOverlay(smallOverlay, customization);

    // The captions are laid out with the images, at their drawn widths.
    const wxString iconTitle = _("Icon Image"), largeTitle = _("Large Image"),
                   smallTitle = _("Small Image");
    const wxString largeGridText =
        wxString::Format(_("(aligned on %dx%d grid)"), m_nLargeIconSize, m_nLargeIconSize);
    const wxString smallGridText =
        wxString::Format(_("(aligned on %dx%d grid)"), m_nSmallIconSize, m_nSmallIconSize);
    input.captions.iconTitle = TextWidth(dc, iconTitle, gBoldFont);
    input.captions.largeTitle = TextWidth(dc, largeTitle, gBoldFont);
    input.captions.smallTitle = TextWidth(dc, smallTitle, gBoldFont);
    input.captions.largeGridText = TextWidth(dc, largeGridText, gNormalFont);
    input.captions.smallGridText = TextWidth(dc, smallGridText, gNormalFont);
    const vxPreviewLayout layout = VxComputePreviewLayout(input);
    m_paintedLayout = layout;
    const int L = m_nLargeIconSize, S = m_nSmallIconSize;
    const int T = layout.total;
    const bool grid = gbShowGenerationPanelGrid;

    // Composition, on a cache miss only.
    const bool hit = icon == m_sCachedIconFile && overlay == m_sCachedOverlayFile &&
                     T == m_nCachedSize && gGenerationPaneOverlayPos == m_nCachedOverlayPos;
    if (!hit && !layout.captionsOnly && VxFileExists(icon)) {
        const int q = layout.gridFactor;
        if (layout.twoImages) {
            const int LD = layout.largeDrawing, SD = layout.smallDrawing;
            Composed large = Compose(icon, overlay, LD, customization);
            Composed small = Compose(smallIcon, smallOverlay, SD, customization);
            m_bLargeBadgeUndrawn = large.badgeUndrawn;
            m_bSmallBadgeUndrawn = small.badgeUndrawn;
            if (grid) {
                if (large.usedIconPath != icon)
                    setSVGImageIcon(large.usedIconPath);
                setSmallSVGImageIcon(small.usedIconPath);
                m_bmpLarge = OverGrid(large, L, q, LD, m_pSvgImageIcon, m_pSvgImageOverlay);
                m_bmpSmall = OverGrid(small, S, q, SD, m_pSvgImageSmallIcon, m_pSvgImageSmallOverlay);
            } else {
                m_bmpLarge = BitmapOf(large.image);
                m_bmpSmall = BitmapOf(small.image);
            }
        } else {
            Composed single = Compose(icon, overlay, T, customization);
            m_bLargeBadgeUndrawn = single.badgeUndrawn;
            m_bSmallBadgeUndrawn = false;
            if (grid) {
                if (single.usedIconPath != icon)
                    setSVGImageIcon(single.usedIconPath);
                m_bmpLarge = OverGrid(single, L, q, T, m_pSvgImageIcon, m_pSvgImageOverlay);
            } else {
                m_bmpLarge = BitmapOf(single.image);
            }
        }
        ++m_nCompositions;
        m_nCachedSize = T;
        m_sCachedIconFile = icon;
        m_sCachedOverlayFile = overlay;
        m_nCachedOverlayPos = gGenerationPaneOverlayPos;
        m_dtIconFileTime = VxFileModificationTime(icon);
        if (layout.twoImages)
            m_dtSmallIconFileTime = VxFileModificationTime(smallIcon);
    }

    // Drawing.
    dc.SetTextForeground(darkInterface ? wxColour(200, 200, 200) : wxColour(90, 90, 90));
    dc.DrawRectangle(0, 0, W, H);
    const auto captions = [&](const vxPreviewImagePlace& place, const wxString& title,
                              const wxString& gridText) {
        SetFontIfOk(dc, gBoldFont);
        DrawCentred(dc, title, RectOf(place.title));
        SetFontIfOk(dc, gNormalFont);
        DrawCentred(dc, gridText, RectOf(place.gridText));
    };
    // A badge that could not be drawn is said so where the image would be:
    // the icon alone is no picture of the composition.
    const auto image = [&](const wxBitmap& bitmap, bool badgeUndrawn, const vxPreviewImagePlace& place) {
        if (badgeUndrawn) {
            SetFontIfOk(dc, gBoldFont);
            DrawCentred(dc, _("The overlay cannot be drawn"), wxRect(place.x, place.y, place.size, place.size));
        } else if (bitmap.IsOk()) {
            dc.DrawBitmap(bitmap, place.x, place.y, false);
        }
    };
    if (layout.twoImages) {
        if (!layout.captionsOnly) {
            image(m_bmpLarge, m_bLargeBadgeUndrawn, layout.large);
            image(m_bmpSmall, m_bSmallBadgeUndrawn, layout.small);
        }
        captions(layout.large, largeTitle, largeGridText);
        captions(layout.small, smallTitle, smallGridText);
    } else {
        if (!layout.captionsOnly)
            image(m_bmpLarge, m_bLargeBadgeUndrawn, layout.large);
        captions(layout.large, iconTitle, largeGridText);
    }
    if (layout.captionsOnly)
        return;

    static wxFont nameFont;
    if (!nameFont.IsOk()) {
        nameFont = dc.GetFont();
        nameFont.SetPixelSize(wxSize(0, ScreenScale(20)));
        nameFont.SetWeight(wxFONTWEIGHT_BOLD);
    }
    wxString name = NameWithoutExtension(icon);
    if (!overlay.empty())
        name += "-" + NameWithoutExtension(overlay);
    SetFontIfOk(dc, nameFont);
    DrawCentred(dc, name, wxRect(0, layout.nameY, W, ScreenScale(30)));
}
