#pragma once

// The writer the format drivers hand each job to. The real one calls the
// job's own writer operations (vectorout/ and rasterout/); it is reached only
// through FormatDrivers.cpp, so a program that never calls the named drivers
// (the export tests, with a writer of their own) links without the writers.

#include <vector>

#include "export/FormatRun.h"
#include "export/GenerationRequest.h"
#include "export/GenerationResult.h"

class vxIconGenerationJob;

class vxJobWriter {
public:
    virtual ~vxJobWriter() = default;

    // True when WriteJob may run for several jobs at once, on worker threads;
    // the other calls stay on the driver's thread.
    virtual bool WritesJobsInParallel() const { return false; }

    // Writes the job's own files in the run's format into the run's folder;
    // what belongs to files of the whole run (strip cells, dictionary
    // entries) comes back in output. Reads the run, changes nothing of it.
    virtual vxJobResult WriteJob(const vxGenerationRequest& request, vxIconGenerationJob& job,
                                 const vxFormatRun& run, vxJobOutput& output) = 0;
    // In job order, after the job was written: adds its output to the run's
    // shared files.
    virtual vxJobResult CommitJob(const vxGenerationRequest& /*request*/, vxFormatRun& /*run*/,
                                  int /*jobIndex*/, vxJobOutput& /*output*/)
    {
        return vxJobResult::Success();
    }
    // Once after the run's last job or a cancel, with the results of the jobs
    // handed out: finishes what the run does once for all of them (the
    // vector converter), failing the jobs it could not finish.
    virtual void FinishJobs(const vxGenerationRequest& /*request*/, vxFormatRun& /*run*/,
                            std::vector<vxJobResult>& /*results*/)
    {
    }
    // Once after the run's last job or a cancel; complete when every job was
    // written: saves the image strips (complete runs only) and ends the
    // resource dictionaries.
    virtual vxJobResult FinishRun(const vxGenerationRequest& /*request*/, vxFormatRun& /*run*/,
                                  bool /*complete*/)
    {
        return vxJobResult::Success();
    }
};

// The writer that calls the job's CreateSVG, CreateXAML, CreatePS, ... and
// the runs' strip and dictionary operations. It keeps no state: a run's
// state lives in its vxFormatRun.
vxJobWriter& vxGetJobOperationsWriter();
