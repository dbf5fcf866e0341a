/*
 * Builds base names without folder or extension. Both functions return a job's own name unchanged
 * when it has one, and otherwise join the names NamePart cuts from the icon and overlay paths.
 */
#include "rasterout/RasterOutputNames.h"

#include <wx/filename.h>

#include "app/FilePaths.h"
#include "export/IconGenerationJob.h"
#include "library/IconFileNames.h"

namespace {

wxString NamePart(const wxString& path)
{
    wxString name;
    wxFileName::SplitPath(path, nullptr, &name, nullptr);
    return name;
}

} // namespace

wxString VxRasterOutputBaseName(const wxString& name, const wxString& iconFile,
                                const wxString& overlayFile, int corner)
{
    if (!name.empty())
        return name;
    wxString base = NamePart(iconFile);
    if (!overlayFile.empty()) {
        // SetOverlayNameFromPos changes its argument in place, hence the copy of the const path.
        wxString positioned = overlayFile;
        SetOverlayNameFromPos(positioned, corner);
        base += "-" + NamePart(positioned);
    }
    return base;
}

wxString VxContainerOutputBaseName(const vxIconGenerationJob& job)
{
    if (!job.name.empty())
        return job.name;
    wxString base = NamePart(job.iconFile);
    // With icon a/save.png and an existing overlay b/add.png the result is "save-add".
    if (!job.overlayFile.empty() && VxFileExists(job.overlayFile))
        base += "-" + NamePart(job.overlayFile);
    return base;
}
