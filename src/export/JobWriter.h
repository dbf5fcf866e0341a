#pragma once

// The writer the format drivers hand each job to. The real one calls the
// job's own writer operations (vectorout/ and rasterout/); it is reached only
// through FormatDrivers.cpp, so a program that never calls the named drivers
// (the export tests, with a writer of their own) links without the writers.

#include <wx/string.h>

#include "export/OutputFormats.h"

class vxIconGenerationJob;

class vxJobWriter {
public:
    virtual ~vxJobWriter() = default;

    // Writes one job in the format into the folder; jobIndex and jobCount
    // (from 0) matter to the XAML resource dictionaries. The drivers do not
    // look at the result.
    virtual bool WriteJob(vxIconGenerationJob& job, vxOutputFormat format, const wxString& folder,
                          int jobIndex, int jobCount) = 0;
    // Raster formats: saves the image strips gathered by the jobs of the run.
    virtual bool SaveImageStrips(vxOutputFormat format, const wxString& folder) = 0;
};

// The writer that calls the job's CreateSVG, CreateXAML, CreatePS, ... and
// vxSaveImageStrips.
vxJobWriter& vxGetJobOperationsWriter();
