#pragma once

// The job list of the generation benchmarks: one job per icon file, no
// overlay, no customisation.

#include <vector>

#include <wx/string.h>

#include "export/IconGenerationJob.h"

inline void VxAddIconJobs(const std::vector<wxString>& icons, ArrayOfJobs& jobs)
{
    for (const wxString& icon : icons)
        jobs.Add(new vxIconGenerationJob(wxString(), icon, wxString(), wxString(), wxString(),
                                         vxIconCustomization()));
}
