#include "rasterout/JobRenders.h"

#include <algorithm>
#include <cmath>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/FilePaths.h"
#include "library/CompositionPlan.h"
#include "library/IconImageLoading.h"
#include "library/ThumbnailIdentity.h"
#include "rasterout/RenderCache.h"
#include "render/CanvasLimits.h"
#include "render/IconFileTypes.h"
#include "render/ImageCompositing.h"
#include "render/ImageMasks.h"
#include "render/ImageResampling.h"

namespace {

const char* SourceTag(vxRenderSource source)
{
    switch (source) {
    case vxRenderSource::SmallSource: return "small";
    case vxRenderSource::LargeSource: return "large";
    case vxRenderSource::Render1024: return "1024";
    case vxRenderSource::Direct: break;
    }
    return "direct";
}

} // namespace

vxNominalSizes vxMeasureJobIcons(const wxString& iconFile, const wxString& smallIconFile)
{
    const int divisor = DetermineImageType(iconFile) == vxIMAGE_TYPE_VXVI ? 10 : 1;
    vxNominalSizes sizes;
    sizes.large = GetSvgSize(iconFile) / divisor;
    if (!smallIconFile.empty())
        sizes.small = GetSvgSize(smallIconFile) / divisor;
    return sizes;
}

int vxKeptSourceSize(int source10, int largestSize)
{
    const long long cap = std::min<long long>(std::max<long long>(1024, 4LL * std::max(0, largestSize)),
                                              VxLargestSquareCanvasSide());
    return int(std::min<long long>(source10, cap));
}

bool vxRasterSizeDrawable(int size)
{
    return VxIsCanvasSizeAllowed(size, size);
}

wxString vxRasterSizeRefusal(int size)
{
    return wxString::Format("the icon cannot be drawn at %d x %d pixels", size, size);
}

vxRenderSource vxRasterIconSource(bool hasSmall, bool smallPass, int scalePercent, int size,
                                  int largeSource10)
{
    if (scalePercent != 0)
        return smallPass && hasSmall ? vxRenderSource::SmallSource : vxRenderSource::LargeSource;
    if (hasSmall && (smallPass || size < 32))
        return vxRenderSource::SmallSource;
    if (size <= largeSource10)
        return vxRenderSource::LargeSource;
    if (size <= 1024)
        return vxRenderSource::Render1024;
    return vxRenderSource::Direct;
}

vxRenderSource vxRasterImageSource(bool hasSmall, bool fromSmall, int size)
{
    if (hasSmall && (fromSmall || size < 32))
        return vxRenderSource::SmallSource;
    if (size <= 80)
        return vxRenderSource::LargeSource;
    if (size <= 1024)
        return vxRenderSource::Render1024;
    return vxRenderSource::Direct;
}

wxImage vxComposeJobImage(const vxIconGenerationJob& job, wxString icon, wxString overlay,
                          wxString smallIcon, wxString smallOverlay, int position,
                          int overlayOffset, vxRenderSource source, int size,
                          int smallSource10, int largeSource10, int largestSize,
                          bool renderUsedAgain)
{
    if (size <= 0)
        return wxImage();
    const bool useSmall = source == vxRenderSource::SmallSource && !smallIcon.empty();
    const wxString iconPath = useSmall ? smallIcon : icon;
    // Under an overlay the icon's ".o" variant (drawn to make room for it)
    // replaces the icon, or the icon moves away from the overlay's corner.
    const vxCompositionFiles files =
        VxPlanCompositionFiles(iconPath, useSmall ? smallOverlay : overlay, position,
                               overlayOffset, true, vxOverlayPresence::Named);

    int renderSize = size;
    int nominal = largeSource10 / 10;
    switch (source) {
    case vxRenderSource::SmallSource:
        renderSize = vxKeptSourceSize(smallSource10, largestSize);
        nominal = smallSource10 / 10;
        break;
    case vxRenderSource::LargeSource: renderSize = vxKeptSourceSize(largeSource10, largestSize); break;
    case vxRenderSource::Render1024: renderSize = 1024; break;
    case vxRenderSource::Direct: break;
    }
    if (renderSize <= 0)
        return wxImage();

    const vxIconCustomization& custom = job.customization;
    wxString key;
    if (source != vxRenderSource::Direct) {
        // The identity text covers the files (with their sizes and times) and
        // the customisation; the source, corner and offset complete it.
        key = wxString::Format("%s|%d|%d|%d|", SourceTag(source), position, overlayOffset,
                               renderSize) +
              GetIconCustomPropertyString(renderSize, renderSize, iconPath, files.overlay, custom);
        wxImage kept = vxRenderCacheFind(key);
        if (kept.IsOk())
            return ResampleRgbaImage(kept, size, size);
    }

    // One nominal pixel of the shift is as many render pixels wide as the
    // render is larger than the icon.
    wxPoint shift(0, 0);
    if (nominal > 0) {
        const int factor = renderSize / nominal;
        if (factor >= 1) {
            shift = wxPoint(files.offset.x * factor, files.offset.y * factor);
        } else {
            // A capped source smaller than the icon's own size.
            const double k = double(renderSize) / nominal;
            shift = wxPoint(int(std::lround(files.offset.x * k)), int(std::lround(files.offset.y * k)));
        }
    }

    wxImage overlayImage;
    wxImage maskImage;
    if (!files.overlay.empty()) {
        // An overlay or mask that cannot be drawn (missing, damaged, beyond
        // the limits) fails the job, as in the vector formats: an icon
        // written without its badge would pass for the one asked for.
        overlayImage = VxLoadImage(files.overlay, renderSize, 1.0, custom.ColorizeOverlay,
                                   custom.ColorizeOverlayColor, &custom);
        if (!overlayImage.IsOk())
            return wxImage();
        if (!files.mask.empty()) {
            maskImage = VxLoadImage(files.mask, renderSize, 1.0, false, wxColour(0, 0, 0), nullptr);
            if (!maskImage.IsOk())
                return wxImage();
        }
    }
    // A render that goes straight to the resampler is shrunk while it is
    // drawn, band by band; one that no later size or format will ask for
    // again is not kept at all.
    const bool plain = files.overlay.empty() && shift == wxPoint(0, 0) && source != vxRenderSource::Direct;
    const bool keep = source != vxRenderSource::Direct
        && (renderUsedAgain || vxRenderCacheHoldsRun(size_t(renderSize) * size_t(renderSize) * 4));
    if (plain && !keep) {
        vxRenderCacheCountComposition();
        return VxLoadImageShrunk(files.icon, renderSize, 1.0, custom.Colorize, custom.ColorizeColor,
                                 &custom, size);
    }
    wxImage shrunk;
    wxImage image = plain ? VxLoadImageShrinking(files.icon, renderSize, 1.0, custom.Colorize,
                                                 custom.ColorizeColor, &custom, size, &shrunk)
                          : VxLoadImage(files.icon, renderSize, 1.0, custom.Colorize,
                                        custom.ColorizeColor, &custom);
    vxRenderCacheCountComposition();
    if (!image.IsOk())
        return wxImage();
    if (shift.x != 0 || shift.y != 0)
        OffsetImage(image, shift.x, shift.y);
    if (overlayImage.IsOk()) {
        if (maskImage.IsOk())
            ApplyImageMask(image, maskImage);
        ApplyImageInImage(image, overlayImage);
    }
    if (source == vxRenderSource::Direct)
        return image;
    wxImage result = shrunk.IsOk() ? shrunk : ResampleRgbaImage(image, size, size);
    if (!keep)
        return result;
    // The cache takes the render itself unless the result shares its pixels.
    if (result.IsSameAs(image))
        vxRenderCacheStore(key, image);
    else
        vxRenderCacheKeep(key, image);
    return result;
}

wxImage* CreateRasterImage(vxIconGenerationJob& job, wxString icon, wxString overlay,
                           wxString smallIcon, wxString smallOverlay, int position, int size,
                           bool fromSmall, int overlayOffset, int largestSize)
{
    // The small icon is not measured here: half the large icon serves.
    const bool vxvi = DetermineImageType(icon) == vxIMAGE_TYPE_VXVI;
    const int measured = GetSvgSize(icon);
    const int large10 = vxvi ? measured : measured * 10;
    const int small10 = vxvi ? measured / 2 : 10 * (measured / 2);
    const bool hasSmall = !smallIcon.empty() && small10 > 0;
    const vxRenderSource source = vxRasterImageSource(hasSmall, fromSmall, size);
    wxImage image = vxComposeJobImage(job, icon, overlay, smallIcon, smallOverlay, position,
                                      overlayOffset, source, size, small10, large10, largestSize, true);
    if (!image.IsOk())
        return nullptr;
    return new wxImage(image);
}
