// The program a user starts. It decides from the arguments alone whether
// the run needs the window system: a command-line generation runs here,
// without it and without loading its libraries; a window run is handed to
// the window program beside this one (WindowMain.cpp).

#include <cerrno>
#include <cstring>

#include "app/CommandLine.h"
#include "app/StartupChecks.h"
#include "app/Utf8Text.h"
#include "mainframe/CommandLineRun.h"
#include "platform/WindowProgram.h"

int main(int argc, char** argv)
{
    // Before anything reads the arguments.
    VxUseUtf8Text();
    if (VxIsCommandLineRun(argc, argv))
        return VxRunCommandLineProgram(argc, argv);
    // Without a display the toolkit would abort with its own message.
    if (!VxHasDisplay()) {
        VxPrintCommandLineMessage(VxNoDisplayMessage());
        return 1;
    }
    VxExecWindowProgram(argv);
    VxPrintCommandLineMessage(wxString::Format("Emblemist: the window program could not be started (%s).",
                                               std::strerror(errno)));
    return 1;
}
