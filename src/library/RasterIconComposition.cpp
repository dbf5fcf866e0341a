#include "library/RasterIconComposition.h"

#include <cstring>

#include "app/FilePaths.h"
#include "library/CompositionPlan.h"
#include "library/IconImageLoading.h"
#include "render/IconFileTypes.h"
#include "render/ImageCompositing.h"
#include "render/ImageMasks.h"

namespace {

// A fully transparent black canvas.
wxImage TransparentCanvas(int width, int height)
{
    wxImage canvas(width, height, true);
    canvas.SetAlpha();
    std::memset(canvas.GetAlpha(), 0, size_t(width) * height);
    return canvas;
}

// Copies the source's pixels (colour and alpha; no alpha counts as opaque)
// into the canvas at (x, y); what falls outside the canvas is lost.
void CopyInto(wxImage& canvas, const wxImage& source, int x, int y)
{
    const int cw = canvas.GetWidth(), ch = canvas.GetHeight();
    const int sw = source.GetWidth(), sh = source.GetHeight();
    const unsigned char* sourceAlpha = source.HasAlpha() ? source.GetAlpha() : nullptr;
    for (int sy = 0; sy < sh; ++sy) {
        const int cy = sy + y;
        if (cy < 0 || cy >= ch)
            continue;
        for (int sx = 0; sx < sw; ++sx) {
            const int cx = sx + x;
            if (cx < 0 || cx >= cw)
                continue;
            const size_t from = size_t(sy) * sw + sx;
            const size_t to = size_t(cy) * cw + cx;
            std::memcpy(canvas.GetData() + to * 3, source.GetData() + from * 3, 3);
            canvas.GetAlpha()[to] = sourceAlpha ? sourceAlpha[from] : 255;
        }
    }
}

// The image placed at ((n - s) / 2, (n - s) / 2) on a transparent n x n
// canvas, when the layer size s differs from n.
wxImage CentreLayer(const wxImage& image, int layerSize, int n)
{
    if (layerSize == n || !image.IsOk())
        return image;
    wxImage canvas = TransparentCanvas(n, n);
    CopyInto(canvas, image, (n - layerSize) / 2, (n - layerSize) / 2);
    return canvas;
}

// The image moved to (x, y) on a transparent s x s canvas.
wxImage PlaceOnLayer(const wxImage& image, int layerSize, int x, int y)
{
    wxImage canvas = TransparentCanvas(layerSize, layerSize);
    CopyInto(canvas, image, x, y);
    return canvas;
}

} // namespace

wxImage LoadAndMakeComposedIcon(wxString iconPath, wxString overlayPath, int size,
                                const vxIconCustomization& customization, wxSize* outIconSize,
                                wxPoint* outIconOffset, wxString* outIconPath, bool* outBadgeUndrawn)
{
    if (outBadgeUndrawn)
        *outBadgeUndrawn = false;
    if (!VxFileExists(iconPath) || size <= 0)
        return wxImage();
    const int n = size;
    int native = GetSvgSize(iconPath);
    if (DetermineImageType(iconPath) == vxIMAGE_TYPE_VXVI)
        native /= 10;
    if (native <= 0)
        native = 32;
    // Below the native size the layers are drawn straight at the request;
    // a whole multiple of nothing would give no picture at all.
    const int k = n / native;
    const int s = k > 0 ? native * k : n;

    const vxCompositionFiles files =
        VxPlanCompositionFiles(iconPath, overlayPath, customization.StockOverlayPos,
                               customization.OverlayOffset, true);
    wxImage overlay;
    wxImage mask;
    if (!files.overlay.empty()) {
        overlay = CentreLayer(VxLoadImage(files.overlay, s, 1.0, customization.ColorizeOverlay,
                                          customization.ColorizeOverlayColor, &customization),
                              s, n);
        if (overlay.IsOk() && !files.mask.empty())
            mask = CentreLayer(VxLoadImage(files.mask, s, 1.0, false, wxColour(0, 0, 0), nullptr),
                               s, n);
        // A badge (or its cut) that cannot be drawn gives no picture: the
        // icon alone would pass for the composition asked for.
        if (!overlay.IsOk() || (!files.mask.empty() && !mask.IsOk())) {
            if (outBadgeUndrawn)
                *outBadgeUndrawn = true;
            return wxImage();
        }
    }

    if (!overlay.IsOk()) {
        wxImage icon = VxLoadImage(iconPath, s, 1.0, customization.Colorize,
                                   customization.ColorizeColor, &customization);
        if (!icon.IsOk())
            return wxImage();
        if (outIconSize)
            *outIconSize = icon.GetSize();
        if (outIconOffset)
            *outIconOffset = wxPoint(0, 0);
        return CentreLayer(icon, s, n);
    }

    wxImage icon = VxLoadImage(files.icon, s, 1.0, customization.Colorize,
                               customization.ColorizeColor, &customization);
    if (!icon.IsOk())
        return wxImage();
    if (outIconSize)
        *outIconSize = icon.GetSize();
    if (files.variantUsed && outIconPath)
        *outIconPath = files.icon;

    // One nominal pixel of the offset is k layer pixels wide.
    const wxPoint offset(files.offset.x * k, files.offset.y * k);
    if (outIconOffset)
        *outIconOffset = offset;

    // Any other corner keeps the icon still, as the SVG composition does.
    wxImage layer = PlaceOnLayer(icon, s, offset.x, offset.y);
    layer = CentreLayer(layer, s, n);
    if (mask.IsOk())
        ApplyImageMask(layer, mask);
    ApplyImageInImage(layer, overlay);
    return layer;
}
