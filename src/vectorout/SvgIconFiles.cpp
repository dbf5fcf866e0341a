#include "vectorout/SvgIconFiles.h"

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "app/ReplacingFile.h"
#include "export/IconGenerationJob.h"
#include "library/SvgIconComposition.h"
#include "vectorout/OutputNames.h"

bool VxCreateSVGIcon(vxIconGenerationJob& job, wxString name, wxString iconFile, wxString overlayFile,
                     wxString folder, wxString* outPath, bool cutGeometrically, VxSvgTextFilter filter)
{
    wxString text = CreateSVGIconString(iconFile, overlayFile, job.customization, cutGeometrically);
    if (!text.empty() && filter)
        text = filter(text);
    if (text.empty())
        return false;

    const wxString base =
        VxVectorOutputBaseName(name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString path = VxVectorOutputPath(folder, base, ".svg");
    if (path.empty())
        return false;
    if (outPath)
        *outPath = path;
    return VxWriteUtf8TextFile(path, text);
}

bool vxIconGenerationJob::CreateSVG(const wxString& folder)
{
    if (smallIconFile.empty())
        return VxCreateSVGIcon(*this, name, iconFile, overlayFile, folder, &largeGlyphFile,
                               gbApplyOverlaysWithoutMasks);

    const wxString largeFolder = VxVariantFolder(folder, true);
    if (!VxEnsureFolderExists(largeFolder)) {
        vxLastErrorCode = 1;
        return false;
    }
    if (!VxCreateSVGIcon(*this, name, iconFile, overlayFile, largeFolder, &largeGlyphFile,
                         gbApplyOverlaysWithoutMasks))
        return false;

    const wxString smallFolder = VxVariantFolder(folder, false);
    if (!VxEnsureFolderExists(smallFolder)) {
        vxLastErrorCode = 1;
        return false;
    }
    return VxCreateSVGIcon(*this, name, smallIconFile, smallOverlayFile, smallFolder, &smallGlyphFile,
                           gbApplyOverlaysWithoutMasks);
}
