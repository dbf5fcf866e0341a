#include <algorithm>

#include <wx/filename.h>

#include "app/FilePaths.h"
#include "export/IconGenerationJob.h"
#include "rasterout/JobRenders.h"
#include "rasterout/RasterOutputNames.h"
#include "rasterout/RasterSizePlan.h"
#include "render/ArrayOfImages.h"
#include "render/IcnsWriter.h"
#include "render/IcoWriter.h"
#include "render/ImageVariants.h"

namespace {

struct PlanEntry {
    int size;
    bool fromSmall;
};

// The ICNS container knows only some widths: the scales, then its fixed
// sizes, with the small icon drawn at 32 pixels right after the large one.
std::vector<PlanEntry> IcnsPlan(const vxGenerationRequest& request, int nominal,
                                int smallNominal, bool hasSmallFile)
{
    std::vector<PlanEntry> plan;
    for (const vxRasterSizeRow& row : vxRasterSizePlan(request, nominal, smallNominal)) {
        // A scale no canvas holds is none of the container's widths either:
        // it is left out, not refused.
        if (row.scalePercent != 0 && vxRasterSizeDrawable(row.size))
            plan.push_back({row.size, row.smallPass});
    }
    for (int size : kVxIcnsFixedSizes) {
        if (!request.SizeChosen(size))
            continue;
        plan.push_back({size, false});
        if (size == 32 && hasSmallFile)
            plan.push_back({32, true});
    }
    return plan;
}

std::vector<PlanEntry> IcoPlan(const vxGenerationRequest& request, int nominal, int smallNominal)
{
    std::vector<PlanEntry> plan;
    for (const vxRasterSizeRow& row : vxRasterSizePlan(request, nominal, smallNominal))
        plan.push_back({row.size, row.smallPass});
    return plan;
}

// Every image of the plan, or a failure (and an empty list) at the first
// that cannot be drawn.
vxJobResult GatherImages(vxIconGenerationJob& job, const std::vector<PlanEntry>& plan,
                         ArrayOfImages& images)
{
    int largest = 0;
    for (const PlanEntry& entry : plan)
        largest = std::max(largest, entry.size);
    for (const PlanEntry& entry : plan) {
        const wxString& file = entry.fromSmall && !job.smallIconFile.empty() ? job.smallIconFile : job.iconFile;
        if (!vxRasterSizeDrawable(entry.size)) {
            images.Clear();
            return vxJobResult::Failure(file, vxRasterSizeRefusal(entry.size));
        }
        wxImage* image = CreateRasterImage(job, job.iconFile, job.overlayFile, job.smallIconFile,
                                           job.smallOverlayFile,
                                           job.customization.StockOverlayPos, entry.size,
                                           entry.fromSmall, job.customization.OverlayOffset,
                                           largest);
        if (image == nullptr) {
            images.Clear();
            return vxJobResult::DrawingFailure(file, "the icon cannot be drawn");
        }
        images.Add(image);
    }
    return vxJobResult::Success();
}

wxString ContainerPath(const vxIconGenerationJob& job, const wxString& folder,
                       const char* extension)
{
    return folder + "/" + VxContainerOutputBaseName(job) + extension;
}

// The images saved as one container file, through the run's claims when the
// job's output of a run is given.
vxJobResult SaveContainer(const ArrayOfImages& images, const wxString& path,
                          bool (*save)(const ArrayOfImages&, const wxString&), vxJobOutput* output)
{
    const auto write = [&] {
        return save(images, path) ? vxJobResult::Success() : vxJobResult::WriteFailure(path);
    };
    return VxWriteJobFile(output, path, write);
}

// Full copies of the images changed by the variant routine.
void MakeVariantList(const ArrayOfImages& images, bool (*change)(wxImage&),
                     ArrayOfImages& variants)
{
    for (size_t i = 0; i < images.GetCount(); ++i) {
        wxImage* copy = new wxImage(images[i].Copy());
        change(*copy);
        variants.Add(copy);
    }
}

vxJobResult WriteVariant(const ArrayOfImages& images, const wxString& mainPath,
                         const char* subFolder, bool (*change)(wxImage&),
                         bool (*save)(const ArrayOfImages&, const wxString&), vxJobOutput* output)
{
    ArrayOfImages variants;
    MakeVariantList(images, change, variants);
    wxString folder, name, extension;
    wxFileName::SplitPath(mainPath, &folder, &name, &extension);
    folder += wxString("/") + subFolder;
    if (!VxEnsureFolderExists(folder))
        return vxJobResult::FolderFailure(folder);
    return SaveContainer(variants, folder + "/" + name + "." + extension, save, output);
}

} // namespace

vxJobResult vxIconGenerationJob::CreateICO(const vxGenerationRequest& request,
                                           const wxString& folder, vxJobOutput* output)
{
    const vxNominalSizes sizes = vxMeasureJobIcons(iconFile, smallIconFile);
    if (sizes.large <= 0)
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be read");
    ArrayOfImages images;
    const vxJobResult gathered = GatherImages(*this, IcoPlan(request, sizes.large, sizes.small), images);
    if (!gathered)
        return gathered;
    const wxString path = ContainerPath(*this, folder, ".ico");
    vxJobResult result = SaveContainer(images, path, SaveICO, output);
    // No image at all: nothing was written, and no variant can be.
    if (!request.hotAndDisabled || images.IsEmpty())
        return result;
    // The variants are written also when the main file was not: each file
    // not written is named.
    vxJobOutput dropped;
    vxJobOutput& kept = output ? *output : dropped;
    const bool dark = customization.DarkMode != 0;
    kept.KeepFailure(result, WriteVariant(images, path, "hot", dark ? SetHotImageDark : SetHotImage, SaveICO, output));
    kept.KeepFailure(result, WriteVariant(images, path, "disabled",
                                          dark ? SetDisabledImageDark : SetDisabledImage, SaveICO, output));
    return result;
}

vxJobResult vxIconGenerationJob::CreateICNS(const vxGenerationRequest& request,
                                            const wxString& folder, vxJobOutput* output)
{
    const vxNominalSizes sizes = vxMeasureJobIcons(iconFile, smallIconFile);
    if (sizes.large <= 0)
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be read");
    ArrayOfImages images;
    const vxJobResult gathered = GatherImages(
        *this, IcnsPlan(request, sizes.large, sizes.small, !smallIconFile.empty()), images);
    if (!gathered)
        return gathered;
    if (images.IsEmpty())
        return vxJobResult::Success();
    const wxString path = ContainerPath(*this, folder, ".icns");
    vxJobResult result = SaveContainer(images, path, SaveICNS, output);
    if (!request.hotAndDisabled)
        return result;
    // The variants are written also when the main file was not: each file
    // not written is named.
    vxJobOutput dropped;
    vxJobOutput& kept = output ? *output : dropped;
    const bool dark = customization.DarkMode != 0;
    kept.KeepFailure(result, WriteVariant(images, path, "hot", dark ? SetHotImageDark : SetHotImage, SaveICNS, output));
    kept.KeepFailure(result, WriteVariant(images, path, "disabled",
                                          dark ? SetDisabledImageDark : SetDisabledImage, SaveICNS, output));
    return result;
}
