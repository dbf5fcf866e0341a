/*
 * Composes a job's icon and stores it as SVG, once or in a large and a small variant.
 * VxCreateSVGIcon does one variant: compose, filter if asked, name, then write through
 * VxWriteJobFile. CreateSVG calls it without a filter and records the paths in largeGlyphFile and
 * smallGlyphFile.
 */
#include "vectorout/SvgIconFiles.h"

#include <string>

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"
#include "export/IconGenerationJob.h"
#include "library/SvgIconComposition.h"
#include "vectorout/OutputNames.h"

vxJobResult VxCreateSVGIcon(vxIconGenerationJob& job, wxString name, wxString iconFile,
                            wxString overlayFile, wxString folder, wxString* outPath,
                            bool cutGeometrically, VxSvgTextFilter filter, vxJobOutput* output)
{
    // Without a filter the composed bytes are written as they come.
    std::string bytes;
    wxString text;
    if (filter) {
        text = CreateSVGIconString(iconFile, overlayFile, job.customization, cutGeometrically);
        if (!text.empty())
            text = filter(text);
    } else {
        VxComposeSvgIconBytes(iconFile, overlayFile, job.customization, cutGeometrically, bytes);
    }
    // Only one of the two is ever filled, depending on the filter, so both being empty means that
    // composing or filtering gave nothing.
    if (text.empty() && bytes.empty())
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be composed");

    const wxString base =
        VxVectorOutputBaseName(name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString path = VxVectorOutputPath(folder, base, ".svg");
    if (path.empty())
        return vxJobResult::Failure(base, "the name would leave the output folder");
    if (outPath)
        *outPath = path;
    // The choice between text and bytes follows the filter again, matching the branch that filled
    // them.
    const auto write = [&] {
        if (filter ? !VxWriteUtf8TextFile(path, text) : !VxWriteBytesFile(path, bytes.data(), bytes.size()))
            return vxJobResult::WriteFailure(path);
        return vxJobResult::Success();
    };
    return VxWriteJobFile(output, path, write);
}

vxJobResult vxIconGenerationJob::CreateSVG(const vxGenerationRequest& request,
                                           const wxString& folder, vxJobOutput* output)
{
    // Without a small drawing the file goes directly into the folder, with no size sub-folder.
    const bool cut = request.cutGeometrically;
    if (smallIconFile.empty())
        return VxCreateSVGIcon(*this, name, iconFile, overlayFile, folder, &largeGlyphFile, cut,
                               nullptr, output);

    // The small file is written also when the large one was not: each file
    // not written is named. A drawing that cannot be used stops the job.
    vxJobOutput dropped;
    vxJobOutput& kept = output ? *output : dropped;
    vxJobResult result = vxJobResult::Success();
    // Both variants can have the same base name, so separate folders keep them apart:
    // "out/large/home.svg" and "out/small/home.svg".
    const wxString largeFolder = VxVariantFolder(folder, true);
    kept.KeepFailure(result, VxEnsureFolderExists(largeFolder)
                                 ? VxCreateSVGIcon(*this, name, iconFile, overlayFile, largeFolder,
                                                   &largeGlyphFile, cut, nullptr, output)
                                 : vxJobResult::FolderFailure(largeFolder));
    // This comes before the small folder is created, so a drawing failure leaves no empty folder
    // behind.
    if (result.drawing)
        return result;

    const wxString smallFolder = VxVariantFolder(folder, false);
    kept.KeepFailure(result, VxEnsureFolderExists(smallFolder)
                                 ? VxCreateSVGIcon(*this, name, smallIconFile, smallOverlayFile,
                                                   smallFolder, &smallGlyphFile, cut, nullptr, output)
                                 : vxJobResult::FolderFailure(smallFolder));
    return result;
}
