/*
 * Runs a generation without windows: checks come first, then the folder is made, and the items are
 * generated with a host object that answers the generator's questions and prints its reports as
 * text. The host remembers whether a format was left out, and the exit status combines that with
 * the generator's result. The progress line rewrites itself with carriage returns and wipes itself
 * when destroyed. Two separate checks turn unusable sizes or separators into a message, with an
 * empty text meaning no problem.
 */
#include "export/CommandLineGeneration.h"

#include <unistd.h>

#include <cstdio>

#include <wx/defs.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/GenerationOptions.h"
#include "app/StartupChecks.h"
#include "export/GenerationRequest.h"
#include "export/GenerationRequestOptions.h"
#include "export/GenerationState.h"
#include "export/JobListBuilders.h"

namespace {

// The question's lines joined into one.
wxString OneLine(wxString text)
{
    // Double breaks go first; otherwise a blank line would become two spaces.
    text.Replace("\n\n", " ");
    text.Replace("\n", " ");
    return text;
}

// The raster formats with their switches, in the command line's order.
const struct {
    vxOutputFormat format;
    const char* switchName;
} kRasterSwitches[] = {
    {vxOutputFormat::PNG, "-png"},   {vxOutputFormat::BMP32, "-bmp"}, {vxOutputFormat::BMP24, "-bmp24"},
    {vxOutputFormat::JPEG, "-jpg"}, {vxOutputFormat::ICO, "-ico"},   {vxOutputFormat::ICNS, "-icns"},
};

// "a", "a and b", "a, b and c".
wxString Listed(const wxArrayString& names)
{
    wxString text;
    for (size_t i = 0; i < names.size(); ++i) {
        // Of three names, the second gets ", " before it and the third, where i + 1 equals the
        // size, gets " and ".
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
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
    // Covers the last line with blanks and returns to the start of the row, so the next message
    // begins on an empty row; nothing is written if nothing was shown.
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
    // The question is not printed; the run gets No at once.
    return wxNO;
}

void vxConsoleProgress::Show(const std::string& line)
{
    if (line == m_shownLine)
        return;
    // A carriage return without a line feed puts the text over the line before it; after 20
    // characters, a line of 17 is followed by 3 blanks.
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
    // Lets the run go on, but VxCommandLineExitStatus later turns even a completed run into status
    // 1.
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
                             bool showProgress, const std::vector<vxSkippedItem>& refused)
{
    vxLastErrorCode = 0;
    // Refused items alone are enough to go on, since the run still has to name them.
    if (items.GetJobItemCount() == 0 && refused.empty())
        return 0;

    // Files that cannot be named are not begun: nothing is made.
    const wxString settingProblem = VxCommandLineFileNameSettingProblem(VxGenerationRequestFromOptions());
    if (!settingProblem.empty()) {
        VxPrintCommandLineMessage(settingProblem);
        return 1;
    }

    VxRefreshOutsidePrograms();
    // The global option is overwritten and keeps the destination after the run.
    gsExportFolder = destination;
    if (!wxDirExists(gsExportFolder) &&
        !wxFileName::Mkdir(gsExportFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        VxPrintCommandLineMessage(wxString::Format(
            "Error: Unable to create destination folder (\"%s\"). Do you have the required permissions?",
            gsExportFolder));
        return 1;
    }

    vxCommandLineGenerationHost host(showProgress);
    const vxGenerationResult result = VxGenerateJobItems(items, gsExportFolder, host, refused);
    return VxCommandLineExitStatus(result, host.LeftFormatsOut());
}

wxString VxCommandLineRasterSizeProblem(const vxGenerationRequest& request)
{
    bool anyScale = false;
    for (bool on : request.scales)
        anyScale = anyScale || on;
    bool anySize = anyScale;
    for (bool on : request.fixedSizes)
        anySize = anySize || on;
    // ICNS is judged apart because it holds fewer sizes: -icns with only -s24p passes the general
    // test, as some size is chosen, but fails this one.
    bool icnsSize = anyScale;
    for (int size : kVxIcnsFixedSizes)
        icnsSize = icnsSize || request.SizeChosen(size);

    wxArrayString withoutSize;
    for (const auto& entry : kRasterSwitches)
        if (request.Chosen(entry.format) && !anySize)
            withoutSize.Add(entry.switchName);
    // -png and -ico without a size give "-png and -ico need a size switch". ICNS with no size at
    // all is also caught here, so the test below meets only sizes that ICNS cannot hold.
    if (!withoutSize.empty())
        return wxString::Format("Command Line Error: %s %s a size switch: a scale (-s1x to -s10x) or a "
                                "size in pixels (-s16p to -s2048p).",
                                Listed(withoutSize), withoutSize.size() == 1 ? "needs" : "need");
    if (request.Chosen(vxOutputFormat::ICNS) && !icnsSize)
        return "Command Line Error: -icns needs a size switch it holds: a scale (-s1x to -s10x) or -s16p, "
               "-s32p, -s48p, -s64p, -s128p, -s256p, -s512p or -s1024p.";
    return wxString();
}

wxString VxCommandLineFileNameSettingProblem(const vxGenerationRequest& request)
{
    // The size separator stands between an image's name and its size, unless
    // each size has a folder of its own.
    bool separated = false;
    // ICO and ICNS do not count here, so a separator with "/" is let through when they are the
    // only raster formats chosen.
    for (vxOutputFormat format :
         {vxOutputFormat::PNG, vxOutputFormat::BMP32, vxOutputFormat::BMP24, vxOutputFormat::JPEG})
        separated = separated || request.Chosen(format);
    if (!separated || request.sizeFolders || !request.sizeSeparator.Contains("/"))
        return wxString();
    return wxString::Format(
        "Error: Setting \"Options/IconFormatSeparatorChar\" (\"%s\") cannot be used in a file name: it "
        "holds a \"/\".",
        request.sizeSeparator);
}

int VxCommandLineExitStatus(vxGenerationResult result, bool leftFormatsOut)
{
    // There is no default case: a result added to the enumeration but not here would reach the
    // last line and count as success unless a format was left out. Cancelled also ends there, with
    // 0 when no format was left out.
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
