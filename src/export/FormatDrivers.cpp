// The standard run: the driver loop bound to the job's own writer operations
// (see JobWriter.h for why this file stands apart).

#include "export/FormatDrivers.h"

#include "export/IconFontGeneration.h"
#include "export/JobWriter.h"

vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                       const wxString& folder, vxGenerationProgress* progress,
                                       vxGenerationReport* report)
{
    return vxRunFormatDrivers(jobs, request, folder, progress, vxGetJobOperationsWriter(),
                              VxGenerateFontIcons, report);
}
