#include <wx/filename.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "export/IconGenerationJob.h"
#include "library/IconFileNames.h"
#include "rasterout/ImageStrips.h"
#include "rasterout/JobRenders.h"
#include "rasterout/RasterSizePlan.h"
#include "library/IconImageLoading.h"
#include "render/IconFileTypes.h"
#include "render/ImageCompositing.h"
#include "render/ImageSaving.h"
#include "render/ImageVariants.h"

namespace {

wxString NamePart(const wxString& path)
{
    wxString name;
    wxFileName::SplitPath(path, nullptr, &name, nullptr);
    return name;
}

// The 24-bit forms; the RGBA image passed in is not touched.
wxImage ConvertedForFormat(const wxImage& image, int format, const wxColour& matte,
                           int threshold)
{
    if (format != 3 && format != 4)
        return image;
    wxImage converted = image.Copy();
    if (format == 3)
        ConvertTo24bppTransparentImage(converted, gBmp24bppTransparencyColor, matte, threshold);
    else
        ConvertTo24bppImage(converted, gJpgBackgroundColor);
    return converted;
}

struct OutputTarget {
    wxString fileFolder; // folder of the file, no trailing "/"
    wxString fileName;   // with extension
    wxString sizeSuffix; // empty with size folders
    int format;
    int stripSlot;
};

wxString StripPath(const OutputTarget& target, const wxString& folder)
{
    return wxString::Format("%s%simage_strip%s.%s", folder, "/", target.sizeSuffix,
                            vxRasterExtension(target.format));
}

bool WriteOutput(const wxImage& image, const OutputTarget& target, const wxString& folder,
                 vxStripVariant variant)
{
    if (gbSaveAsImageStrips)
        return vxPutStripCell(variant, target.stripSlot, image, StripPath(target, folder));
    return SaveImage(image, folder + "/" + target.fileName, vxRasterBitmapType(target.format),
                     gDefaultSaveBitmapPPI);
}

// A hot or disabled variant in its folder beside the file.
bool WriteVariant(const wxImage& composed, const OutputTarget& target, const char* subFolder,
                  bool (*change)(wxImage&), vxStripVariant variant)
{
    const wxString folder = target.fileFolder + "/" + subFolder;
    if (!VxEnsureFolderExists(folder)) {
        vxLastErrorCode = 1;
        return false;
    }
    wxImage image = composed.Copy();
    change(image);
    // The variants are made for light interface backgrounds: a fixed matte
    // and threshold, whatever the settings of the normal image say.
    image = ConvertedForFormat(image, target.format, wxColour(225, 225, 225), 64);
    return WriteOutput(image, target, folder, variant);
}

} // namespace

bool CreateRasterIcon(vxIconGenerationJob& job, wxString name, wxString icon, wxString overlay,
                      wxString smallIcon, wxString smallOverlay, int position, wxString folder,
                      int size, int format, bool smallPass, int stripSlot, int scalePercent,
                      int overlayOffset)
{
    const bool vxvi = DetermineImageType(icon) == vxIMAGE_TYPE_VXVI;
    const int measuredLarge = GetSvgSize(icon);
    const int large10 = vxvi ? measuredLarge : measuredLarge * 10;
    const int measuredSmall = smallIcon.empty() ? 0 : GetSvgSize(smallIcon);
    const int small10 = vxvi ? measuredSmall : measuredSmall * 10;
    const bool hasSmall = !smallIcon.empty();
    // A small icon that cannot be measured has no source of its own.
    const vxRenderSource source = vxRasterIconSource(hasSmall && small10 > 0, smallPass,
                                                     scalePercent, size, large10);
    const wxImage composed = vxComposeJobImage(job, icon, overlay, smallIcon, smallOverlay,
                                               position, overlayOffset, source, size, small10,
                                               large10);
    if (!composed.IsOk())
        return false;

    const bool fromSmall = source == vxRenderSource::SmallSource && hasSmall;
    const wxString iconBase = NamePart(fromSmall ? smallIcon : icon);

    const wxString sizeLabel = scalePercent != 0 ? vxScaleText(scalePercent)
                                                 : wxString::Format("%dpx", size);
    OutputTarget target;
    target.format = format;
    target.stripSlot = stripSlot;
    target.fileFolder = folder;
    if (gbBitmapCreateSubdirs) {
        target.fileFolder += "/" + sizeLabel;
        if (hasSmall)
            target.fileFolder += smallPass ? "/small" : "/large";
    }
    if (!VxEnsureFolderExists(target.fileFolder)) {
        vxLastErrorCode = 1;
        return false;
    }

    wxString baseName = name;
    if (baseName.empty()) {
        baseName = iconBase;
        wxString positioned = overlay;
        SetOverlayNameFromPos(positioned, position);
        const bool hadOverlay = !(fromSmall ? smallOverlay : overlay).empty();
        if (hadOverlay && !positioned.empty())
            baseName += "-" + NamePart(positioned);
    }
    if (!gbBitmapCreateSubdirs) {
        if (scalePercent != 0) {
            if (hasSmall)
                target.sizeSuffix = smallPass ? "_small" : "_large";
            target.sizeSuffix += gsIconFormatSeparatorChar + sizeLabel;
        } else {
            target.sizeSuffix = gsIconFormatSeparatorChar + sizeLabel;
        }
    }
    const wxString extension = vxRasterExtension(format);
    target.fileName = baseName + target.sizeSuffix + (extension.empty() ? "" : "." + extension);

    const wxImage image =
        ConvertedForFormat(composed, format, gBmp24bppMatteColor, gBmp24bppThreshold);
    if (!WriteOutput(image, target, target.fileFolder, vxStripNormal))
        return false;

    if (gbBitmapHotAndDisabled) {
        const bool dark = job.customization.DarkMode != 0;
        if (!WriteVariant(composed, target, "hot", dark ? SetHotImageDark : SetHotImage,
                          vxStripHot))
            return false;
        if (!WriteVariant(composed, target, "disabled",
                          dark ? SetDisabledImageDark : SetDisabledImage, vxStripDisabled))
            return false;
    }
    return true;
}
