#include "vectorout/SvgIconFiles.h"

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"
#include "export/IconGenerationJob.h"
#include "library/SvgIconComposition.h"
#include "vectorout/OutputNames.h"

vxJobResult VxCreateSVGIcon(vxIconGenerationJob& job, wxString name, wxString iconFile,
                            wxString overlayFile, wxString folder, wxString* outPath,
                            bool cutGeometrically, VxSvgTextFilter filter)
{
    wxString text = CreateSVGIconString(iconFile, overlayFile, job.customization, cutGeometrically);
    if (!text.empty() && filter)
        text = filter(text);
    if (text.empty())
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be composed");

    const wxString base =
        VxVectorOutputBaseName(name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString path = VxVectorOutputPath(folder, base, ".svg");
    if (path.empty())
        return vxJobResult::Failure(base, "the name would leave the output folder");
    if (outPath)
        *outPath = path;
    if (!VxWriteUtf8TextFile(path, text))
        return vxJobResult::WriteFailure(path);
    return vxJobResult::Success();
}

vxJobResult vxIconGenerationJob::CreateSVG(const vxGenerationRequest& request,
                                           const wxString& folder)
{
    const bool cut = request.cutGeometrically;
    if (smallIconFile.empty())
        return VxCreateSVGIcon(*this, name, iconFile, overlayFile, folder, &largeGlyphFile, cut);

    const wxString largeFolder = VxVariantFolder(folder, true);
    if (!VxEnsureFolderExists(largeFolder))
        return vxJobResult::FolderFailure(largeFolder);
    const vxJobResult large =
        VxCreateSVGIcon(*this, name, iconFile, overlayFile, largeFolder, &largeGlyphFile, cut);
    if (!large)
        return large;

    const wxString smallFolder = VxVariantFolder(folder, false);
    if (!VxEnsureFolderExists(smallFolder))
        return vxJobResult::FolderFailure(smallFolder);
    return VxCreateSVGIcon(*this, name, smallIconFile, smallOverlayFile, smallFolder,
                           &smallGlyphFile, cut);
}
