#pragma once

// The command-line run's side of a generation: everything the window shows
// in dialogs becomes text on standard error, and the outcome becomes the
// process's exit status.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "export/GenerationProgress.h"
#include "export/GenerationRun.h"

class vxJobItemSource;
struct vxGenerationRequest;

// A progress line that rewrites itself: the format being written and the
// progress counter against the total ("PNG Icons... 12/40"). It is removed
// again when the progress ends, so only messages stay on the terminal.
// Nothing is ever cancelled. The text goes to the given writer.
class vxConsoleProgress : public vxGenerationProgress {
public:
    using Writer = std::function<void(const std::string& text)>;

    vxConsoleProgress(int total, Writer write);
    ~vxConsoleProgress() override;

    bool Update(int value, const wxString& message) override;
    void Resume() override {}
    int Ask(const wxString& message, long style) override;

private:
    void Show(const std::string& line);

    int m_total;
    Writer m_write;
    size_t m_shownLength = 0;
    std::string m_shownLine;
};

// Lines on standard error in place of the window's dialogs: a missing
// outside program prints its question as one line and the run goes on
// without that format (and ends as failed); no format and a failing driver
// print their messages; a completed run prints nothing. The progress line
// is shown only when asked for (standard error a terminal, no "-hp").
class vxCommandLineGenerationHost : public vxGenerationHost {
public:
    explicit vxCommandLineGenerationHost(bool showProgress);

    bool ContinueWithoutProgram(const wxString& question, const wxString& caption) override;
    std::unique_ptr<vxGenerationProgress> OpenProgress(int total) override;
    void ReportNoFormat() override;
    void ReportCompleted() override {}
    void ReportFailure(const wxString& message) override;
    // "Error: <line>" for each, then one line with their number.
    void ReportProblems(const wxArrayString& lines) override;

    // A format was left out because its outside program is missing.
    bool LeftFormatsOut() const { return m_leftFormatsOut; }

private:
    bool m_showProgress;
    bool m_leftFormatsOut = false;
};

// The command-line run's generation of a collection's items into the
// destination folder, with the options the command line set; `refused` are
// the items the document left out, named with the run's other problems. A
// collection without items ends at once (nothing printed, nothing made);
// otherwise a setting the files would be named with is checked
// (VxCommandLineFileNameSettingProblem), the outside programs are looked
// for, the folder is made with all missing parents (or "Error: Unable to
// create destination folder ("%s"). Do you have the required
// permissions?") and the items are generated. Returns the exit status: 0
// when every requested file was written, else 1 (a setting cannot name the
// files, the folder could not be made, no format was given, a format was
// left out, an item was left out or a file not written).
int VxGenerateForCommandLine(const vxJobItemSource& items, const wxString& destination,
                             bool showProgress, const std::vector<vxSkippedItem>& refused = {});

// The line a command-line run ends with, before anything is made, when a
// setting of the settings file that the request's files would be named with
// cannot be part of a file name: the size separator of PNG, BMP and JPEG
// images without size folders holding a "/". Empty when none.
wxString VxCommandLineFileNameSettingProblem(const vxGenerationRequest& request);

// The exit status of a command-line generation that ended so: 1 when no
// format was given, the run declined, failed or was incomplete, or a format
// was left out for a missing outside program; else 0 (also when there was
// no job).
int VxCommandLineExitStatus(vxGenerationResult result, bool leftFormatsOut);

// The line a command line is refused with when a chosen raster format would
// get no image: PNG, BMP, JPEG and ICO need a scale or a size in pixels, ICNS
// a scale or one of the sizes it holds (a command line has no custom sizes).
// Empty when every chosen raster format gets one.
wxString VxCommandLineRasterSizeProblem(const vxGenerationRequest& request);

// True when standard error is a terminal, where a progress line can rewrite
// itself.
bool VxStandardErrorIsTerminal();
