/*
 * Drives the create-icons command: it counts the selection, looks for the outside programs, reads
 * the options, asks the dialog for a folder, then stores the answers and passes the selection on
 * to the generator.
 */
#include "export/SelectionGeneration.h"

#include <wx/fileconf.h>
#include <wx/intl.h>

#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"
#include "export/ExportOptions.h"
#include "export/GenerationRun.h"
#include "export/GenerationState.h"
#include "export/JobListBuilders.h"

wxString VxSelectionGenerationTitle(int composedIcons)
{
    return wxString::Format(_("Create Generated Icon Files - %d icons"), composedIcons);
}

void CreateGeneratedIconsFiles(const vxGenerationSelection& selection,
                               const vxSelectionExportDialog& dialog, vxGenerationHost& host)
{
    vxLastErrorCode = 0;
    const int icons = static_cast<int>(selection.iconFiles.GetCount());
    if (icons == 0)
        return;
    const int overlays = static_cast<int>(selection.overlayFiles.GetCount());

    VxRefreshOutsidePrograms();
    // The dark-mode choice belongs to the collection command alone.
    VxReadExportOptions(gAppConfig, false);

    // Kept apart from gsExportFolder so a cancelled dialog leaves the stored folder as it was.
    wxString chosen;
    // 3 icons with 2 overlays announce 6; without overlays, 3.
    const wxString title = VxSelectionGenerationTitle(icons * (overlays > 0 ? overlays : 1));
    if (!dialog || !dialog(title, gsExportFolder, chosen))
        return;
    gsExportFolder = chosen;
    VxWriteExportOptions(gAppConfig, false);

    VxGenerateSelection(selection, gsExportFolder, host);
}
