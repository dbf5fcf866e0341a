/*
 * Takes a generation from its source of icons to the final message. Both public entry points go
 * through GenerateFrom, which settles missing programs with the host, freezes the options in a
 * request, builds the job list and hands it to VxPerformGenerationRun. That function runs the
 * format drivers under the host's progress and turns their outcome and report into host calls and
 * a result. The writer and font driver are shared state of the process, so they have to be
 * registered before the first run that should write files.
 */
#include "export/GenerationRun.h"

#include <wx/config.h>
#include <wx/intl.h>

#include "app/ConfigStore.h"
#include "app/FilePaths.h"
#include "app/GenerationOptions.h"
#include "app/OutsideProgramOptions.h"
#include "export/ExportOptions.h"
#include "export/GenerationRequestOptions.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "export/JobListBuilders.h"
#include "export/JobNames.h"
#include "export/JobWriter.h"
#include "export/OutputFormats.h"
#include "library/IconsetInfoCache.h"
#include "platform/OutsidePrograms.h"

namespace {

// Both are borrowed and never freed here, so a registered writer must outlive every run that uses
// it.
vxJobWriter* gpGenerationWriter = nullptr;
vxFontDriver gGenerationFontDriver = nullptr;

// Writes nothing: the run still makes its folders and counts its steps.
class vxNoWriter : public vxJobWriter {
public:
    // The failure carries no error code, so it adds a problem line to the report without changing
    // the report's error.
    vxJobResult WriteJob(const vxGenerationRequest&, vxIconGenerationJob&, const vxFormatRun& run,
                         vxJobOutput&) override
    {
        return vxJobResult::Failure(run.folder, "no writer");
    }
};

const char* const kInkscapeSite = "https://inkscape.org";
const char* const kFontForgeSite = "https://fontforge.org";

} // namespace

void VxSetGenerationWriters(vxJobWriter* writer, vxFontDriver fontDriver)
{
    gpGenerationWriter = writer;
    gGenerationFontDriver = fontDriver;
}

// Each flag is derived from its path, an empty path meaning not found. A request copies paths and
// flags, so a refresh does not reach one that is already built.
void VxRefreshOutsidePrograms()
{
    FindInkscape(gsInkscapeExePathname);
    bInkscapeInstalled = !gsInkscapeExePathname.empty();
    gsFontForgeExePathname = GetFontForgeProgram();
    bFontForgeInstalled = !gsFontForgeExePathname.empty();
}

wxString VxMissingInkscapeQuestion()
{
    // The address stays outside the translated texts. The first text opens the parenthesis and the
    // second closes it, so a translation has to keep both halves fitting together.
    return _("Inkscape must be installed on your computer to generate PS, EPS and PDF icons\n(free download from") +
           " " + kInkscapeSite +
           _("). These formats won't be generated.\n\nContinue with the other selected formats?");
}

wxString VxMissingInkscapeCaption()
{
    return _("Inkscape not found");
}

wxString VxMissingFontForgeQuestion()
{
    return _("FontForge must be installed on your computer to generate font icons\n(free download from") +
           " " + kFontForgeSite +
           _("). These formats won't be generated.\n\nContinue with the other selected formats?");
}

wxString VxMissingFontForgeCaption()
{
    return _("FontForge not found");
}

// Works on the globals because no request exists yet at this point. PS, EPS and PDF share one
// question, and a program that is missing but not needed by a chosen format raises none. Going on
// deselects nothing.
bool VxConfirmMissingOutsidePrograms(vxGenerationHost& host)
{
    const bool vectorConverted = gbVectorPsIcons || gbVectorEpsIcons || gbVectorPdfIcons;
    if (!bInkscapeInstalled && vectorConverted &&
        !host.ContinueWithoutProgram(VxMissingInkscapeQuestion(), VxMissingInkscapeCaption()))
        return false;
    if (!bFontForgeInstalled && gbVectorFontIcons &&
        !host.ContinueWithoutProgram(VxMissingFontForgeQuestion(), VxMissingFontForgeCaption()))
        return false;
    return true;
}

wxArrayString VxGenerationProblemLines(const std::vector<vxSkippedItem>& skipped,
                                       const vxGenerationReport& report, const ArrayOfJobs* jobs)
{
    // Joins only the parts that are there: label "home" in quotes, file a.svg and reason disk full
    // give "home" a.svg: disk full, while an empty label and file leave the reason alone.
    const auto line = [](const wxString& label, const wxString& file, const wxString& reason) {
        const wxString where = file.empty() ? wxString() : file + ": ";
        return label.empty() ? where + reason : label + " " + where + reason;
    };
    const auto quoted = [](const wxString& name) { return name.empty() ? name : "\"" + name + "\""; };
    wxArrayString lines;
    for (const vxSkippedItem& item : skipped)
        lines.Add(line(quoted(item.name), item.file, item.reason));
    for (const vxJobFailure& failure : report.failures) {
        wxString label;
        // The label stays empty for a failure of a whole format, whose index is -1, and when there
        // is no job list to look the index up in.
        if (jobs != nullptr && failure.jobIndex >= 0 &&
            static_cast<size_t>(failure.jobIndex) < jobs->GetCount()) {
            const vxIconGenerationJob& job = jobs->Item(failure.jobIndex);
            // A file named after another job: this one is told by its icon
            // and overlay where it has no name.
            label = failure.result.earlierJobsFile ? VxJobItemLabel(job) : quoted(job.name);
        }
        lines.Add(line(label, failure.result.file, failure.result.reason));
    }
    return lines;
}

vxGenerationResult VxPerformGenerationRun(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                          const wxString& folder, vxGenerationHost& host,
                                          const std::vector<vxSkippedItem>& skipped)
{
    // Checked before the total, so that a request without a format that will run is reported as
    // such and not mistaken for an empty job list.
    if (CalcNumOperationsGeneration(request) == 0) {
        host.ReportNoFormat();
        return vxGenerationResult::NoFormat;
    }
    const int total =
        CalcTotalIconsToGenerate(request, jobs ? static_cast<int>(jobs->GetCount()) : 0);
    if (total == 0) {
        // Nothing ran, so an empty report is passed and the lines name only the items left out.
        if (skipped.empty())
            return vxGenerationResult::NoJob;
        host.ReportProblems(VxGenerationProblemLines(skipped, vxGenerationReport(), jobs));
        return vxGenerationResult::Incomplete;
    }

    // What a killed run left in this folder goes before this run writes.
    VxRemoveLeftoverTemporaries(folder);

    vxNoWriter noWriter;
    vxJobWriter& writer = gpGenerationWriter ? *gpGenerationWriter : noWriter;
    vxGenerationReport report;
    // Declared outside the block because it is needed after it. The end of the block destroys the
    // progress before any report is made, which ReportCompleted counts on.
    vxGenerationOutcome outcome;
    {
        // Each set's description is read once for all the run's jobs.
        vxIconsetInfoRun setDescriptions;
        // The drivers always get a progress to report to.
        std::unique_ptr<vxGenerationProgress> progress = host.OpenProgress(total);
        if (!progress)
            progress = std::make_unique<vxSilentProgress>();
        outcome = vxRunFormatDrivers(jobs, request, folder, progress.get(), writer,
                                     gGenerationFontDriver, &report);
    }

    // Needs the job list still filled, since the labels are read from the jobs by index.
    const wxArrayString problems = VxGenerationProblemLines(skipped, report, jobs);
    switch (outcome) {
    case vxGenerationOutcome::Completed:
        // A driver run that reached its end can still have failed jobs or items left out before
        // it, so completion is reported only when there is no line at all.
        if (!problems.empty()) {
            host.ReportProblems(problems);
            return vxGenerationResult::Incomplete;
        }
        host.ReportCompleted();
        return vxGenerationResult::Completed;
    case vxGenerationOutcome::Failed:
        host.ReportFailure(wxString::Format(
            _("Error while generating icons (code %d). Please check configuration and try again."),
            vxLastErrorCode));
        if (!problems.empty())
            host.ReportProblems(problems);
        return vxGenerationResult::Failed;
    // The lines gathered so far are dropped: a cancelled run reports nothing to the host.
    case vxGenerationOutcome::Cancelled:
        break;
    }
    return vxGenerationResult::Cancelled;
}

namespace {

// The type of the source picks between this overload and the next, which lets GenerateFrom serve
// both with one body.
bool CreateJobList(const vxJobItemSource& items, ArrayOfJobs* jobs,
                   std::vector<vxSkippedItem>* skipped)
{
    return CreateExportJobList(items, jobs, skipped);
}

// The selected drawings are there to be seen: none is left out.
bool CreateJobList(const vxGenerationSelection& selection, ArrayOfJobs* jobs,
                   std::vector<vxSkippedItem>*)
{
    return CreateExportJobList(selection, jobs);
}

// The questions, the job list from either builder and the run.
template <typename Source>
vxGenerationResult GenerateFrom(const Source& source, const wxString& folder,
                                vxGenerationHost& host, const std::vector<vxSkippedItem>& refused)
{
    // Asked before the batch flag is set or a job is made, so declining has nothing to undo.
    if (!VxConfirmMissingOutsidePrograms(host))
        return vxGenerationResult::Declined;

    // Every option of the generation stands, the raster file details read
    // from the configuration with them: the run works from this.
    VxReadImageOptions(gAppConfig);
    const vxGenerationRequest request = VxGenerationRequestFromOptions();
    gbIsInBatchProcessing = true;
    ArrayOfJobs jobs;
    vxGenerationResult result = vxGenerationResult::NoJob;
    // Starts as a copy of the refused items so that those the builder leaves out come after them
    // in the problem lines.
    std::vector<vxSkippedItem> skipped = refused;
    // When the builder returns false the run is not entered, and the result stays NoJob.
    if (CreateJobList(source, &jobs, &skipped))
        result = VxPerformGenerationRun(&jobs, request, folder, host, skipped);
    gbIsInBatchProcessing = false;
    jobs.Clear();
    return result;
}

} // namespace

vxGenerationResult VxGenerateJobItems(const vxJobItemSource& items, const wxString& folder,
                                      vxGenerationHost& host, const std::vector<vxSkippedItem>& refused)
{
    return GenerateFrom(items, folder, host, refused);
}

vxGenerationResult VxGenerateSelection(const vxGenerationSelection& selection,
                                       const wxString& folder, vxGenerationHost& host)
{
    // No items are refused beforehand and the selection's builder passes none on, so problem lines
    // can only come from failures of the run itself.
    return GenerateFrom(selection, folder, host, {});
}
