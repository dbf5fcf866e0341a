#include "export/GenerationRun.h"

#include <wx/intl.h>

#include "app/OptionGlobals.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "export/JobListBuilders.h"
#include "export/JobWriter.h"
#include "export/OutputFormats.h"
#include "platform/OutsidePrograms.h"

namespace {

vxJobWriter* gpGenerationWriter = nullptr;
vxFormatDriver gGenerationFontDriver = nullptr;

// Writes nothing: the run still makes its folders and counts its steps.
class vxNoWriter : public vxJobWriter {
public:
    bool WriteJob(vxIconGenerationJob&, vxOutputFormat, const wxString&, int, int) override
    {
        return false;
    }
    bool SaveImageStrips(vxOutputFormat, const wxString&) override { return false; }
};

const char* const kInkscapeSite = "https://inkscape.org";
const char* const kFontForgeSite = "https://fontforge.org";

} // namespace

void VxSetGenerationWriters(vxJobWriter* writer, vxFormatDriver fontDriver)
{
    gpGenerationWriter = writer;
    gGenerationFontDriver = fontDriver;
}

void VxRefreshOutsidePrograms()
{
    FindInkscape(gsInkscapeExePathname);
    bInkscapeInstalled = !gsInkscapeExePathname.empty();
    gsFontForgeExePathname = GetFontForgeProgram();
    bFontForgeInstalled = !gsFontForgeExePathname.empty();
}

wxString VxMissingInkscapeQuestion()
{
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

vxGenerationResult VxPerformGenerationRun(ArrayOfJobs* jobs, const wxString& folder,
                                          vxGenerationHost& host)
{
    if (CalcNumOperationsGeneration() == 0) {
        host.ReportNoFormat();
        return vxGenerationResult::NoFormat;
    }
    const int total = CalcTotalIconsToGenerate(jobs ? static_cast<int>(jobs->GetCount()) : 0);
    if (total == 0)
        return vxGenerationResult::NoJob;

    vxNoWriter noWriter;
    vxJobWriter& writer = gpGenerationWriter ? *gpGenerationWriter : noWriter;
    vxGenerationOutcome outcome;
    {
        // The drivers always get a progress to report to.
        std::unique_ptr<vxGenerationProgress> progress = host.OpenProgress(total);
        if (!progress)
            progress = std::make_unique<vxSilentProgress>();
        outcome = vxRunFormatDrivers(jobs, folder, progress.get(), writer, gGenerationFontDriver);
    }

    switch (outcome) {
    case vxGenerationOutcome::Completed:
        host.ReportCompleted();
        return vxGenerationResult::Completed;
    case vxGenerationOutcome::Failed:
        host.ReportFailure(wxString::Format(
            _("Error while generating icons (code %d). Please check configuration and try again."),
            vxLastErrorCode));
        return vxGenerationResult::Failed;
    case vxGenerationOutcome::Cancelled:
        break;
    }
    return vxGenerationResult::Cancelled;
}

namespace {

// The questions, the job list from either builder and the run.
template <typename Source>
vxGenerationResult GenerateFrom(const Source& source, const wxString& folder,
                                vxGenerationHost& host)
{
    if (!VxConfirmMissingOutsidePrograms(host))
        return vxGenerationResult::Declined;

    gbIsInBatchProcessing = true;
    ArrayOfJobs jobs;
    vxGenerationResult result = vxGenerationResult::NoJob;
    if (CreateExportJobList(source, &jobs))
        result = VxPerformGenerationRun(&jobs, folder, host);
    gbIsInBatchProcessing = false;
    jobs.Clear();
    return result;
}

} // namespace

vxGenerationResult VxGenerateJobItems(const vxJobItemSource& items, const wxString& folder,
                                      vxGenerationHost& host)
{
    return GenerateFrom(items, folder, host);
}

vxGenerationResult VxGenerateSelection(const vxGenerationSelection& selection,
                                       const wxString& folder, vxGenerationHost& host)
{
    return GenerateFrom(selection, folder, host);
}
