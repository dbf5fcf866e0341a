// "Create Collection Icon Files": every item of the current collection
// written in the chosen formats; also the whole command-line run.

#include "mainframe/CollectionGeneration.h"

#include <memory>
#include <utility>

#include <wx/aui/auibook.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include "app/CommandLineGlobals.h"
#include "app/MessageBox.h"
#include "app/OptionGlobals.h"
#include "app/StartupChecks.h"
#include "collections/IconCollectionView.h"
#include "export/ExportOptions.h"
#include "export/GenerationRequestOptions.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "export/JobListBuilders.h"
#include "export/JobWriter.h"
#include "export/OutputFormats.h"
#include "mainframe/MainFrame.h"
#include "mainframe/ProgressDialogAdapter.h"
#include "platform/OutsidePrograms.h"

namespace {

vxJobWriter* gpGenerationWriter = nullptr;
vxFontDriver gGenerationFontDriver = nullptr;

vxExportDialogFunction& ExportDialog()
{
    static vxExportDialogFunction function;
    return function;
}

std::function<void(wxWindow*)>& EndOfGeneration()
{
    static std::function<void(wxWindow*)> function;
    return function;
}

// Writes nothing: the run still makes its folders and counts its steps.
class vxNoWriter : public vxJobWriter {
public:
    vxJobResult WriteJob(const vxGenerationRequest&, vxIconGenerationJob&, const vxFormatRun& run,
                         vxJobOutput&) override
    {
        return vxJobResult::Failure(run.folder, "no writer");
    }
};

const char* const kInkscapeSite = "https://inkscape.org";
const char* const kFontForgeSite = "https://fontforge.org";

wxString MissingInkscapeQuestion()
{
    return _("Inkscape must be installed on your computer to generate PS, EPS and PDF icons\n(free download from") +
           " " + kInkscapeSite +
           _("). These formats won't be generated.\n\nContinue with the other selected formats?");
}

wxString MissingFontForgeQuestion()
{
    return _("FontForge must be installed on your computer to generate font icons\n(free download from") +
           " " + kFontForgeSite +
           _("). These formats won't be generated.\n\nContinue with the other selected formats?");
}

wxString OneLine(wxString text)
{
    text.Replace("\n\n", " ");
    text.Replace("\n", " ");
    return text;
}

void PostExit()
{
    if (pAppFrame) {
        wxCommandEvent event(wxEVT_MENU, wxID_EXIT);
        pAppFrame->GetEventHandler()->AddPendingEvent(event);
    }
}

} // namespace

void VxSetGenerationWriters(vxJobWriter* writer, vxFontDriver fontDriver)
{
    gpGenerationWriter = writer;
    gGenerationFontDriver = fontDriver;
}

void VxSetExportDialogFunction(vxExportDialogFunction function)
{
    ExportDialog() = std::move(function);
}

void VxSetEndOfGenerationFunction(std::function<void(wxWindow*)> function)
{
    EndOfGeneration() = std::move(function);
}

bool VxPerformGenerationRun(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                            const wxString& folder, const vxGenerationRunSettings& settings)
{
    const int formats = CalcNumOperationsGeneration(request);
    if (formats == 0) {
        if (settings.commandLine)
            VxPrintCommandLineMessage("No output format specified. No icon generated.");
        return false;
    }
    const int total =
        CalcTotalIconsToGenerate(request, jobs ? static_cast<int>(jobs->GetCount()) : 0);
    if (total == 0)
        return false;

    const wxString prefix = _("Icon Generation In Progress, Please Wait...\n");
    auto dialog = std::make_unique<wxProgressDialog>(
        "Icon generation", prefix + _("Inititalizing..."), total, settings.progressParent,
        wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_ELAPSED_TIME | wxPD_ESTIMATED_TIME | wxPD_SMOOTH |
            wxPD_REMAINING_TIME);
    if (settings.hideProgress)
        dialog->Hide();
    vxProgressDialogAdapter progress(dialog.get(), [](const wxString& message, long style) {
        return vxMessageBox(message, static_cast<int>(style), wxString(), wxString(), nullptr,
                            nullptr);
    });

    vxNoWriter noWriter;
    vxJobWriter& writer = gpGenerationWriter ? *gpGenerationWriter : noWriter;
    const vxGenerationOutcome outcome =
        vxRunFormatDrivers(jobs, request, folder, &progress, writer, gGenerationFontDriver);

    if (outcome == vxGenerationOutcome::Completed) {
        dialog->Close();
        dialog.reset();
        if (!settings.commandLine && gbShowInfoEndOfGeneration && EndOfGeneration())
            EndOfGeneration()(settings.progressParent);
        return true;
    }
    dialog.reset();
    if (outcome == vxGenerationOutcome::Failed) {
        const wxString message = wxString::Format(
            _("Error while generating icons (code %d). Please check configuration and try again."),
            vxLastErrorCode);
        if (settings.commandLine)
            VxPrintCommandLineMessage(message);
        else
            vxMessageBox(message, wxOK | wxICON_ERROR, wxString(), wxString(), nullptr, nullptr);
    }
    return false;
}

void MainFrame::OnUpdateFileGenerateIconFiles(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    event.Enable(view != nullptr && view->GetCount() > 0);
}

void MainFrame::OnFileGenerateIconFiles(wxCommandEvent&)
{
    vxLastErrorCode = 0;
    const bool commandLine = gbCommandLineMode;
    // Every way out of a command-line run ends the program.
    struct ExitAtEnd {
        bool active;
        ~ExitAtEnd()
        {
            if (active)
                PostExit();
        }
    } exitAtEnd{commandLine};

    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view || view->GetCount() == 0)
        return;

    FindInkscape(gsInkscapeExePathname);
    bInkscapeInstalled = !gsInkscapeExePathname.empty();
    gsFontForgeExePathname = GetFontForgeProgram();
    bFontForgeInstalled = !gsFontForgeExePathname.empty();

    const wxString homeFolder = wxGetHomeDir();

    if (commandLine) {
        gsExportFolder = gsCommandLineDestinationFolder;
        if (!wxDirExists(gsExportFolder) &&
            !wxFileName::Mkdir(gsExportFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
            VxPrintCommandLineMessage(wxString::Format(
                "Error: Unable to create destination folder (\"%s\"). Do you have the required permissions?",
                gsExportFolder));
            gCommandLineExitStatus = 1;
            return;
        }
    } else {
        gsExportFolder = homeFolder;
        VxReadExportOptions(gAppConfig, true);
        if (gsExportFolder.empty())
            gsExportFolder = homeFolder;
        const wxString title =
            wxString::Format(_("Create Collection Icon Files (%s) - %d icons"),
                             view->GetCollectionName(), view->GetCount());
        wxString chosen;
        if (!ExportDialog() || !ExportDialog()(this, title, gsExportFolder, chosen))
            return;
        gsExportFolder = chosen;
        gsExportFolder.Trim(true);
        VxWriteExportOptions(gAppConfig, true);
    }

    // A format whose outside program is missing is left out. A command-line
    // run never shows a window: the question becomes one line on standard
    // error, the run goes on without that format and ends with a failure.
    const bool vectorConverted = gbVectorPsIcons || gbVectorEpsIcons || gbVectorPdfIcons;
    if (!bInkscapeInstalled && vectorConverted) {
        if (commandLine) {
            VxPrintCommandLineMessage(OneLine(MissingInkscapeQuestion()));
            gCommandLineExitStatus = 1;
        } else if (vxMessageBox(MissingInkscapeQuestion(), wxYES_NO | wxICON_WARNING,
                                _("Inkscape not found"), wxString(), nullptr, nullptr) != wxYES) {
            return;
        }
    }
    if (!bFontForgeInstalled && gbVectorFontIcons) {
        if (commandLine) {
            VxPrintCommandLineMessage(OneLine(MissingFontForgeQuestion()));
            gCommandLineExitStatus = 1;
        } else if (vxMessageBox(MissingFontForgeQuestion(), wxYES_NO | wxICON_WARNING,
                                _("FontForge not found"), wxString(), nullptr, nullptr) != wxYES) {
            return;
        }
    }

    // Every option of the generation is settled: the run works from this.
    const vxGenerationRequest request = VxGenerationRequestFromOptions();
    gbIsInBatchProcessing = true;
    ArrayOfJobs jobs;
    if (!CreateExportJobList(*view, &jobs)) {
        gbIsInBatchProcessing = false;
        return;
    }

    vxGenerationRunSettings settings;
    settings.progressParent = this;
    settings.hideProgress = gbHideProgress;
    settings.commandLine = commandLine;
    const bool completed = VxPerformGenerationRun(&jobs, request, gsExportFolder, settings);
    gbIsInBatchProcessing = false;
    jobs.Clear();

    // No format chosen, or a failing format, is a failed command-line run;
    // an empty job list is not.
    if (commandLine && !completed &&
        (CalcNumOperationsGeneration(request) == 0 || vxLastErrorCode != 0))
        gCommandLineExitStatus = 1;
}
