#include "export/CommandLineGeneration.h"

#include <unistd.h>

#include <cstdio>

#include <wx/defs.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/OptionGlobals.h"
#include "app/StartupChecks.h"
#include "export/GenerationState.h"
#include "export/JobListBuilders.h"

namespace {

// The question's lines joined into one.
wxString OneLine(wxString text)
{
    text.Replace("\n\n", " ");
    text.Replace("\n", " ");
    return text;
}

void WriteToStandardError(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace

vxConsoleProgress::vxConsoleProgress(int total, Writer write)
    : m_total(total), m_write(std::move(write))
{
}

vxConsoleProgress::~vxConsoleProgress()
{
    if (m_shownLength > 0)
        m_write("\r" + std::string(m_shownLength, ' ') + "\r");
}

bool vxConsoleProgress::Update(int value, const wxString& message)
{
    // The message is "Icon Generation In Progress, Please Wait...\n" and the
    // format's label: the label is what changes.
    const wxString label = message.AfterLast('\n');
    Show(std::string(wxString::Format("%s %d/%d", label, value, m_total).utf8_str()));
    return true;
}

int vxConsoleProgress::Ask(const wxString&, long)
{
    return wxNO;
}

void vxConsoleProgress::Show(const std::string& line)
{
    if (line == m_shownLine)
        return;
    std::string text = "\r" + line;
    // A shorter line must cover what the longer one before it left.
    if (line.size() < m_shownLength)
        text += std::string(m_shownLength - line.size(), ' ');
    m_shownLength = line.size();
    m_shownLine = line;
    m_write(text);
}

vxCommandLineGenerationHost::vxCommandLineGenerationHost(bool showProgress)
    : m_showProgress(showProgress)
{
}

bool vxCommandLineGenerationHost::ContinueWithoutProgram(const wxString& question, const wxString&)
{
    VxPrintCommandLineMessage(OneLine(question));
    m_leftFormatsOut = true;
    return true;
}

std::unique_ptr<vxGenerationProgress> vxCommandLineGenerationHost::OpenProgress(int total)
{
    if (!m_showProgress)
        return nullptr;
    return std::make_unique<vxConsoleProgress>(total, WriteToStandardError);
}

void vxCommandLineGenerationHost::ReportNoFormat()
{
    VxPrintCommandLineMessage("No output format specified. No icon generated.");
}

void vxCommandLineGenerationHost::ReportFailure(const wxString& message)
{
    VxPrintCommandLineMessage(message);
}

void vxCommandLineGenerationHost::ReportProblems(const wxArrayString& lines)
{
    for (const wxString& line : lines)
        VxPrintCommandLineMessage("Error: " + line);
    const int count = static_cast<int>(lines.size());
    VxPrintCommandLineMessage(count == 1 ? wxString("Error: 1 item or file was not generated.")
                                         : wxString::Format(
                                               "Error: %d items or files were not generated.",
                                               count));
}

int VxGenerateForCommandLine(const vxJobItemSource& items, const wxString& destination,
                             bool showProgress)
{
    vxLastErrorCode = 0;
    if (items.GetJobItemCount() == 0)
        return 0;

    VxRefreshOutsidePrograms();
    gsExportFolder = destination;
    if (!wxDirExists(gsExportFolder) &&
        !wxFileName::Mkdir(gsExportFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        VxPrintCommandLineMessage(wxString::Format(
            "Error: Unable to create destination folder (\"%s\"). Do you have the required permissions?",
            gsExportFolder));
        return 1;
    }

    vxCommandLineGenerationHost host(showProgress);
    const vxGenerationResult result = VxGenerateJobItems(items, gsExportFolder, host);
    return VxCommandLineExitStatus(result, host.LeftFormatsOut());
}

int VxCommandLineExitStatus(vxGenerationResult result, bool leftFormatsOut)
{
    switch (result) {
    case vxGenerationResult::NoFormat:
    case vxGenerationResult::Failed:
    case vxGenerationResult::Declined:
    case vxGenerationResult::Incomplete:
        return 1;
    case vxGenerationResult::NoJob:
    case vxGenerationResult::Completed:
    case vxGenerationResult::Cancelled:
        break;
    }
    return leftFormatsOut ? 1 : 0;
}

bool VxStandardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}
