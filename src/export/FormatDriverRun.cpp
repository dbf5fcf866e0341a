// The driver loop shared by every format and the run over the formats in
// their fixed order; both take the writer from the caller.

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/defs.h>
#include <wx/image.h>
#include <wx/intl.h>

#include "app/FilePaths.h"
#include "export/FormatDrivers.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "export/JobNames.h"
#include "export/JobPool.h"
#include "export/JobWriter.h"
#include "platform/TerminationSignals.h"
#include "rasterout/RenderCache.h"

namespace {

bool IsRasterFormat(vxOutputFormat format)
{
    return vxGetOutputFormatInfo(format).rasterKind != 0;
}

// One progress step after a job: false when the user confirmed cancelling.
bool ProgressStep(vxGenerationProgress* progress, int counter, const wxString& message,
                  bool* continueGeneration)
{
    // A run asked to end by a signal stops as a cancelled one, without asking.
    if (VxTerminationSignal() != 0) {
        *continueGeneration = false;
        return false;
    }
    if (progress == nullptr)
        return true;
    *continueGeneration = progress->Update(counter, message);
    if (*continueGeneration)
        return true;
    const int answer = progress->Ask(_("Do you really want to cancel icon generation?"),
                                     wxYES_NO | wxICON_EXCLAMATION);
    if (answer == wxYES)
        return false;
    *continueGeneration = true;
    progress->Resume();
    return true;
}

// A copy of the request for one worker, with colours of its own: the
// toolkit's colours count their users without a lock.
vxGenerationRequest WorkerRequest(const vxGenerationRequest& request)
{
    vxGenerationRequest copy = request;
    vxRasterFileDetails& details = copy.fileDetails;
    for (wxColour* colour : {&details.jpegBackground, &details.bmp24Matte, &details.bmp24Transparency})
        if (colour->IsOk())
            *colour = wxColour(colour->Red(), colour->Green(), colour->Blue(), colour->Alpha());
    return copy;
}

void Report(vxGenerationReport* report, vxOutputFormat format, int jobIndex,
            const vxJobResult& result)
{
    if (report != nullptr)
        report->Add(format, jobIndex, result);
}

// The job's files that an earlier job of the run writes, each a failure
// naming that job; the drawings the converter would make of them are
// dropped. Asked when every earlier job has ended.
std::vector<vxJobResult> TakeFilesOfEarlierJobs(vxFileClaims& claims, int jobIndex,
                                                const ArrayOfJobs& jobs,
                                                std::vector<vxConverterDrawing>& drawings)
{
    std::vector<vxJobResult> failures;
    for (const auto& [path, earlier] : claims.TakeLost(jobIndex)) {
        failures.push_back(VxReplacedFileFailure(path, jobs.Item(size_t(earlier))));
        drawings.erase(std::remove_if(drawings.begin(), drawings.end(),
                                      [&path = path](const vxConverterDrawing& drawing) {
                                          return drawing.target == path;
                                      }),
                       drawings.end());
    }
    return failures;
}

} // namespace

bool vxRunFormatDriver(vxOutputFormat format, vxJobWriter& writer,
                       const vxGenerationRequest& request, ArrayOfJobs* jobs, wxString folder,
                       bool subFolder, vxGenerationProgress* progress, wxString* message,
                       int* counter, bool* continueGeneration, vxGenerationReport* report)
{
    // Callers always pass the progress state; stand-ins keep a careless call
    // from touching null.
    wxString localMessage;
    int localCounter = 0;
    bool localContinue = true;
    if (message == nullptr)
        message = &localMessage;
    if (counter == nullptr)
        counter = &localCounter;
    if (continueGeneration == nullptr)
        continueGeneration = &localContinue;

    const vxOutputFormatInfo& info = vxGetOutputFormatInfo(format);
    vxFormatRun run;
    run.format = format;
    run.folder = folder;
    if (subFolder)
        run.folder += wxString("/") + info.subFolder;
    if (!VxEnsureFolderExists(run.folder)) {
        Report(report, format, -1, vxJobResult::FolderFailure(run.folder));
        return false;
    }

    run.jobCount = jobs != nullptr ? static_cast<int>(jobs->GetCount()) : 0;
    if (IsRasterFormat(format) && request.imageStrips)
        run.strips.Start(run.jobCount, request.StripSlotCount());

    // The jobs run on the workers; their results are taken in job order here,
    // on the caller's thread, which alone touches the run's shared files, the
    // report and the progress. A cancel hands out no further job; the ones
    // already running end first.
    run.workers = writer.WritesJobsInParallel() ? VxGenerationWorkerCount() : 1;
    // Renders are kept for the jobs in flight, not for the whole collection.
    vxRenderCacheSetBudget(vxRenderCacheBudgetFor(run.workers), run.jobCount);
    if (run.workers > 1)
        for (int i = 0; i < run.jobCount; ++i)
            jobs->Item(size_t(i)).UnshareColours();
    // The workers read a copy of the run (this thread changes the run's
    // shared files while they write) and each its own copy of the request.
    const vxFormatRun jobRun = run;
    std::vector<vxGenerationRequest> requests;
    if (run.workers > 1)
        for (int w = 0; w < run.workers; ++w)
            requests.push_back(WorkerRequest(request));
    std::vector<vxJobResult> results(size_t(run.jobCount));
    std::vector<vxJobOutput> outputs(size_t(run.jobCount));
    // Two jobs that would write one file: the earlier one's is written,
    // however the workers meet it.
    vxFileClaims claims(run.jobCount);
    run.laterFailures.assign(size_t(run.jobCount), {});
    // Strip cells hold their images until taken here, so a strip run keeps
    // few jobs ahead; other jobs hand back little, and jobs of a fraction of a
    // millisecond need a wide window for the workers to go on while this
    // thread waits for a processor on a busy machine.
    const int ahead = run.strips.IsOn() ? 0 : 32 * run.workers;
    vxOrderedJobs pool(run.workers, run.jobCount, [&](int i, int worker) {
        const vxGenerationRequest& own = requests.empty() ? request : requests[size_t(worker)];
        // A failure names the drawing this job could not load, never one of
        // an earlier job on this worker.
        VxClearSvgLoadFailure();
        vxJobOutput& output = outputs[size_t(i)];
        output.claims = &claims;
        output.jobIndex = i;
        results[size_t(i)] = writer.WriteJob(own, jobs->Item(size_t(i)), jobRun, output);
    }, ahead);
    int written = 0;
    for (int i = 0; i < run.jobCount; ++i) {
        pool.WaitFor(i);
        std::vector<vxJobResult> replaced =
            TakeFilesOfEarlierJobs(claims, i, *jobs, outputs[size_t(i)].drawings);
        const vxJobResult committed = writer.CommitJob(request, run, i, outputs[size_t(i)]);
        run.laterFailures[size_t(i)] = std::move(outputs[size_t(i)].failures);
        for (vxJobResult& failure : replaced)
            run.laterFailures[size_t(i)].push_back(std::move(failure));
        outputs[size_t(i)] = vxJobOutput();
        if (results[size_t(i)])
            results[size_t(i)] = committed;
        ++written;
        if (!ProgressStep(progress, *counter, *message, continueGeneration))
            break;
        ++*counter;
    }
    pool.Stop();
    // What the run does once for all its jobs (the vector converter) may
    // still fail some; a job that fails does not stop the driver.
    results.resize(size_t(written));
    writer.FinishJobs(request, run, results);
    for (int i = 0; i < written; ++i) {
        Report(report, format, i, results[size_t(i)]);
        for (const vxJobResult& failure : run.laterFailures[size_t(i)])
            Report(report, format, i, failure);
    }

    // The strips are complete once the last job was written, also when the
    // user cancelled right after it.
    Report(report, format, -1,
           writer.FinishRun(request, run, run.jobCount > 0 && written == run.jobCount));
    for (const vxJobResult& failure : run.laterRunFailures)
        Report(report, format, -1, failure);
    return true;
}

vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                       const wxString& folder, vxGenerationProgress* progress,
                                       vxJobWriter& writer, vxFontDriver fontDriver,
                                       vxGenerationReport* report)
{
    vxGenerationReport localReport;
    if (report == nullptr)
        report = &localReport;
    const bool subFolders = CalcNumOperationsGeneration(request) >= 2;
    const wxString prefix = _("Icon Generation In Progress, Please Wait...\n");
    wxString message;
    int counter = 0;
    bool continueGeneration = true;

    vxGenerationOutcome outcome = vxGenerationOutcome::Completed;
    for (size_t i = 0; i < kVxOutputFormatCount; ++i) {
        const vxOutputFormatInfo& info = vxGetOutputFormatInfo(i);
        if (!vxFormatWillRun(request, info.format))
            continue;
        message = prefix + wxGetTranslation(info.label);
        if (progress != nullptr)
            progress->Update(counter, message);
        bool ok;
        if (info.format == vxOutputFormat::FONT)
            ok = fontDriver != nullptr && fontDriver(request, jobs, folder, subFolders, progress,
                                                     &message, &counter, &continueGeneration,
                                                     report);
        else
            ok = vxRunFormatDriver(info.format, writer, request, jobs, folder, subFolders,
                                   progress, &message, &counter, &continueGeneration, report);
        if (!ok) {
            outcome = vxGenerationOutcome::Failed;
            break;
        }
        // A run asked to end by a signal while a driver ran ends cancelled:
        // what the stop cost is no failure to report.
        if (!continueGeneration || VxTerminationSignal() != 0) {
            outcome = vxGenerationOutcome::Cancelled;
            break;
        }
    }
    // The one place a run leaves its code for the callers that read it.
    if (report->error != vxGenerationError::None)
        vxLastErrorCode = static_cast<int>(report->error);
    return outcome;
}
