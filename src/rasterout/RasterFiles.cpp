/*
 * Produces one raster image of a job at a single size, as a file or as a strip cell, with hot and
 * disabled variants on request. The icon is measured to choose a source render, composed once, and
 * then sent to a target record that holds folder, name and size suffix for the normal image and
 * its variants alike. Conversion to 24 bits comes last, on a copy, because each variant starts
 * again from the composed image. A failure before the normal image is written ends the work, while
 * later ones do not stop the remaining variants.
 */
#include "app/FilePaths.h"
#include "export/IconGenerationJob.h"
#include "rasterout/ImageStrips.h"
#include "rasterout/JobRenders.h"
#include "rasterout/RasterOutputNames.h"
#include "rasterout/RasterSizePlan.h"
#include "library/IconImageLoading.h"
#include "render/IconFileTypes.h"
#include "render/ImageCompositing.h"
#include "render/ImageSaving.h"
#include "render/ImageVariants.h"

namespace {

// The 24-bit forms; the RGBA image passed in is not touched.
wxImage ConvertedForFormat(const wxImage& image, vxRasterKind kind,
                           const vxRasterFileDetails& details, const wxColour& matte,
                           int threshold)
{
    if (kind != vxRasterKind::BMP24 && kind != vxRasterKind::JPEG)
        return image;
    // Plain wxImage assignment shares the pixel data by reference count, so a deep copy is
    // converted; the composed image is still needed for the variants.
    wxImage converted = image.Copy();
    if (kind == vxRasterKind::BMP24)
        ConvertTo24bppTransparentImage(converted, details.bmp24Transparency, matte, threshold);
    else
        ConvertTo24bppImage(converted, details.jpegBackground);
    return converted;
}

// Settled once for each size. The variants reuse everything but the folder, which they extend by
// their own subfolder.
struct OutputTarget {
    wxString fileFolder; // folder of the file, no trailing "/"
    wxString fileName;   // with extension
    wxString sizeSuffix; // empty with size folders
    vxRasterKind kind;
    int stripSlot;
};

// With the separator "_", a 32 pixel PNG strip is named image_strip_32px.png. With size folders
// the suffix is empty and the folder alone tells the sizes apart.
wxString StripPath(const OutputTarget& target, const wxString& folder)
{
    return wxString::Format("%s%simage_strip%s.%s", folder, "/", target.sizeSuffix,
                            vxRasterExtension(target.kind));
}

// The file, or with image strips the job's cell handed back to the run.
vxJobResult WriteOutput(const vxGenerationRequest& request, const wxImage& image,
                        const OutputTarget& target, const wxString& folder,
                        vxStripVariant variant, vxJobOutput& output)
{
    if (request.imageStrips) {
        // Nothing is saved at this point. Each cell carries the strip's path, although only the
        // first one to reach a slot names the file.
        output.stripCells.push_back({variant, target.stripSlot, image, StripPath(target, folder)});
        return vxJobResult::Success();
    }
    const wxString path = folder + "/" + target.fileName;
    return output.WriteFile(path, [&] {
        if (!SaveImage(image, path, vxRasterBitmapType(target.kind), request.fileDetails.ppi,
                       request.fileDetails.bmpHeaderV4))
            return vxJobResult::WriteFailure(path);
        return vxJobResult::Success();
    });
}

// A hot or disabled variant in its folder beside the file.
vxJobResult WriteVariant(const vxGenerationRequest& request, const wxImage& composed,
                         const OutputTarget& target, const char* subFolder,
                         bool (*change)(wxImage&), vxStripVariant variant, vxJobOutput& output)
{
    // The subfolder goes below any size folder, as in "32px/large/hot", and is made in strip mode
    // too.
    const wxString folder = target.fileFolder + "/" + subFolder;
    if (!VxEnsureFolderExists(folder))
        return vxJobResult::FolderFailure(folder);
    // The change works in place, so it gets its own copy; otherwise the disabled variant would be
    // made from the hot one.
    wxImage image = composed.Copy();
    change(image);
    // The variants are made for light interface backgrounds: a fixed matte
    // and threshold, whatever the settings of the normal image say.
    image = ConvertedForFormat(image, target.kind, request.fileDetails, wxColour(225, 225, 225), 64);
    return WriteOutput(request, image, target, folder, variant, output);
}

} // namespace

vxJobResult CreateRasterIcon(const vxGenerationRequest& request, vxIconGenerationJob& job,
                             wxString name, wxString icon, wxString overlay, wxString smallIcon,
                             wxString smallOverlay, int position, wxString folder, int size,
                             vxRasterKind kind, bool smallPass, int stripSlot, int scalePercent,
                             int overlayOffset, int largestSize, bool renderUsedAgain,
                             vxJobOutput& output)
{
    // Sizes are carried at ten times nominal. A VXVI drawing already measures that much, while
    // others are multiplied: an icon measuring 32 gives 320.
    const bool vxvi = DetermineImageType(icon) == vxIMAGE_TYPE_VXVI;
    const int measuredLarge = GetSvgSize(icon);
    const int large10 = vxvi ? measuredLarge : measuredLarge * 10;
    const int measuredSmall = smallIcon.empty() ? 0 : GetSvgSize(smallIcon);
    const int small10 = vxvi ? measuredSmall : measuredSmall * 10;
    const bool hasSmall = !smallIcon.empty();
    // Refused before anything is drawn or any folder is made, and reported against the icon this
    // pass is for.
    if (!vxRasterSizeDrawable(size))
        return vxJobResult::Failure(smallPass && hasSmall ? smallIcon : icon, vxRasterSizeRefusal(size));
    // A small icon that cannot be measured has no source of its own.
    const vxRenderSource source =
        vxRasterIconSource(hasSmall && small10 > 0, smallPass, scalePercent, size,
                           vxKeptSourceSize(large10, largestSize));
    // The uncapped sizes are passed on purpose: the composition caps them itself and derives the
    // nominal size from them to scale the icon's shift under an overlay.
    const wxImage composed = vxComposeJobImage(job, icon, overlay, smallIcon, smallOverlay,
                                               position, overlayOffset, source, size, small10,
                                               large10, largestSize, renderUsedAgain);
    if (!composed.IsOk())
        return vxJobResult::DrawingFailure(icon, "the icon cannot be drawn");

    // The source, not the pass, decides whose file name and overlay count below. With a measurable
    // small icon, a fixed size of 16 is drawn from it even when smallPass is false, because sizes
    // under 32 prefer it.
    const bool fromSmall = source == vxRenderSource::SmallSource && hasSmall;

    const wxString sizeLabel = scalePercent != 0 ? vxScaleText(scalePercent)
                                                 : wxString::Format("%dpx", size);
    OutputTarget target;
    target.kind = kind;
    target.stripSlot = stripSlot;
    target.fileFolder = folder;
    if (request.sizeFolders) {
        target.fileFolder += "/" + sizeLabel;
        if (hasSmall)
            target.fileFolder += smallPass ? "/small" : "/large";
    }
    if (!VxEnsureFolderExists(target.fileFolder))
        return vxJobResult::FolderFailure(target.fileFolder);

    // The overlay that belongs to the drawn source decides whether one is passed to the naming;
    // the path passed is the large icon's overlay in either case.
    const bool hadOverlay = !(fromSmall ? smallOverlay : overlay).empty();
    const wxString baseName = VxRasterOutputBaseName(name, fromSmall ? smallIcon : icon,
                                                     hadOverlay ? overlay : wxString(), position);
    if (!request.sizeFolders) {
        // With the separator "-", a fixed size of 48 gets "-48px". A scale of an icon with a small
        // variant is first marked by its pass, so the small pass gives "_small-" followed by the
        // scale text. Fixed sizes carry no such mark.
        if (scalePercent != 0) {
            if (hasSmall)
                target.sizeSuffix = smallPass ? "_small" : "_large";
            target.sizeSuffix += request.sizeSeparator + sizeLabel;
        } else {
            target.sizeSuffix = request.sizeSeparator + sizeLabel;
        }
    }
    const wxString extension = vxRasterExtension(kind);
    target.fileName = baseName + target.sizeSuffix + (extension.empty() ? "" : "." + extension);

    const vxRasterFileDetails& details = request.fileDetails;
    const wxImage image =
        ConvertedForFormat(composed, kind, details, details.bmp24Matte, details.bmp24Threshold);
    // A failure here is held rather than returned at once, since the variants below are still
    // attempted.
    vxJobResult result =
        WriteOutput(request, image, target, target.fileFolder, vxStripNormal, output);
    if (!request.hotAndDisabled)
        return result;

    // The variants are written also when the file beside them was not: each
    // file not written is named.
    const bool dark = job.customization.DarkMode != 0;
    output.KeepFailure(result, WriteVariant(request, composed, target, "hot",
                                            dark ? SetHotImageDark : SetHotImage, vxStripHot, output));
    output.KeepFailure(result, WriteVariant(request, composed, target, "disabled",
                                            dark ? SetDisabledImageDark : SetDisabledImage,
                                            vxStripDisabled, output));
    return result;
}
