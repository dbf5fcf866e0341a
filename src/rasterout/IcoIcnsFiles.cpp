#include <wx/filename.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "export/IconGenerationJob.h"
#include "rasterout/JobRenders.h"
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
std::vector<PlanEntry> IcnsPlan(int nominal, int smallNominal, bool hasSmallFile)
{
    std::vector<PlanEntry> plan;
    for (const vxRasterSizeRow& row : vxRasterSizePlan(nominal, smallNominal)) {
        if (row.scalePercent != 0)
            plan.push_back({row.size, row.smallPass});
    }
    const struct {
        const bool* setting;
        int size;
    } fixed[] = {{&gbBitmap16x16, 16},   {&gbBitmap32x32, 32},   {&gbBitmap48x48, 48},
                 {&gbBitmap64x64, 64},   {&gbBitmap128x128, 128}, {&gbBitmap256x256, 256},
                 {&gbBitmap512x512, 512}, {&gbBitmap1024x1024, 1024}};
    for (const auto& entry : fixed) {
        if (!*entry.setting)
            continue;
        plan.push_back({entry.size, false});
        if (entry.size == 32 && hasSmallFile)
            plan.push_back({32, true});
    }
    return plan;
}

std::vector<PlanEntry> IcoPlan(int nominal, int smallNominal)
{
    std::vector<PlanEntry> plan;
    for (const vxRasterSizeRow& row : vxRasterSizePlan(nominal, smallNominal))
        plan.push_back({row.size, row.smallPass});
    return plan;
}

// Every image of the plan, or false (and an empty list) at the first failure.
bool GatherImages(vxIconGenerationJob& job, const std::vector<PlanEntry>& plan,
                  ArrayOfImages& images)
{
    for (const PlanEntry& entry : plan) {
        wxImage* image = CreateRasterImage(job, job.iconFile, job.overlayFile, job.smallIconFile,
                                           job.smallOverlayFile,
                                           job.customization.StockOverlayPos, entry.size,
                                           entry.fromSmall, job.customization.OverlayOffset);
        if (image == nullptr) {
            images.Clear();
            return false;
        }
        images.Add(image);
    }
    return true;
}

wxString ContainerPath(const vxIconGenerationJob& job, const wxString& folder,
                       const char* extension)
{
    wxString base = job.name;
    if (base.empty()) {
        wxFileName::SplitPath(job.iconFile, nullptr, &base, nullptr);
        if (!job.overlayFile.empty() && VxFileExists(job.overlayFile)) {
            wxString overlayName;
            wxFileName::SplitPath(job.overlayFile, nullptr, &overlayName, nullptr);
            base += "-" + overlayName;
        }
    }
    return folder + "/" + base + extension;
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

enum class VariantOutcome { Written, FolderFailed, SaveFailed };

VariantOutcome WriteVariant(const ArrayOfImages& images, const wxString& mainPath,
                            const char* subFolder, bool (*change)(wxImage&),
                            bool (*save)(const ArrayOfImages&, const wxString&))
{
    ArrayOfImages variants;
    MakeVariantList(images, change, variants);
    wxString folder, name, extension;
    wxFileName::SplitPath(mainPath, &folder, &name, &extension);
    folder += wxString("/") + subFolder;
    if (!VxEnsureFolderExists(folder)) {
        vxLastErrorCode = 1;
        return VariantOutcome::FolderFailed;
    }
    return save(variants, folder + "/" + name + "." + extension) ? VariantOutcome::Written
                                                                 : VariantOutcome::SaveFailed;
}

} // namespace

bool vxIconGenerationJob::CreateICO(const wxString& folder)
{
    const vxNominalSizes sizes = vxMeasureJobIcons(iconFile, smallIconFile);
    if (sizes.large <= 0)
        return false;
    ArrayOfImages images;
    if (!GatherImages(*this, IcoPlan(sizes.large, sizes.small), images))
        return false;
    const wxString path = ContainerPath(*this, folder, ".ico");
    if (!SaveICO(images, path))
        return false;
    if (!gbBitmapHotAndDisabled)
        return true;
    const bool dark = customization.DarkMode != 0;
    if (WriteVariant(images, path, "hot", dark ? SetHotImageDark : SetHotImage, SaveICO) !=
        VariantOutcome::Written)
        return false;
    return WriteVariant(images, path, "disabled", dark ? SetDisabledImageDark : SetDisabledImage,
                        SaveICO) == VariantOutcome::Written;
}

bool vxIconGenerationJob::CreateICNS(const wxString& folder)
{
    const vxNominalSizes sizes = vxMeasureJobIcons(iconFile, smallIconFile);
    if (sizes.large <= 0)
        return false;
    ArrayOfImages images;
    if (!GatherImages(*this, IcnsPlan(sizes.large, sizes.small, !smallIconFile.empty()), images))
        return false;
    if (images.IsEmpty())
        return true;
    const wxString path = ContainerPath(*this, folder, ".icns");
    // A main file that cannot be written fails the job; its variants would
    // only stand beside a missing icon.
    if (!SaveICNS(images, path))
        return false;
    if (!gbBitmapHotAndDisabled)
        return true;
    const bool dark = customization.DarkMode != 0;
    const VariantOutcome hot =
        WriteVariant(images, path, "hot", dark ? SetHotImageDark : SetHotImage, SaveICNS);
    if (hot == VariantOutcome::FolderFailed)
        return false;
    const VariantOutcome disabled = WriteVariant(
        images, path, "disabled", dark ? SetDisabledImageDark : SetDisabledImage, SaveICNS);
    return hot == VariantOutcome::Written && disabled == VariantOutcome::Written;
}
