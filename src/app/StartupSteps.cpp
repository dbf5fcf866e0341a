#include "app/StartupSteps.h"

#include <cstdio>
#include <utility>

#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <wx/stdpaths.h>

#include "app/AppConfig.h"
#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "app/FilePaths.h"
#include "app/InterfaceOptions.h"
#include "app/TerminalText.h"
#include "platform/StandardFolders.h"

namespace {

// The line naming a settings file that could not be used, from the last
// VxOpenConfiguration.
wxString gsSettingsFileProblem;

std::function<void()>& BeforeSaveConfig()
{
    static std::function<void()> function;
    return function;
}

// The toolkit's own lines (its usage text, a refused word of the command
// line) on standard error in UTF-8, their control characters escaped: a
// refused word is echoed as the user typed it.
class EscapingMessageOutput : public wxMessageOutput {
public:
    void Output(const wxString& text) override
    {
        wxString line = VxEscapeControlCharacters(text, true);
        if (!line.EndsWith("\n"))
            line += "\n";
        const wxScopedCharBuffer utf8 = line.utf8_str();
        std::fwrite(utf8.data(), 1, utf8.length(), stderr);
        std::fflush(stderr);
    }
};

} // namespace

void VxSetBeforeSaveConfigFunction(std::function<void()> function)
{
    BeforeSaveConfig() = std::move(function);
}

void VxQuietToolkitOutput()
{
    wxLog::EnableLogging(false);
    // The toolkit's assertions are for its developers: a user never sees one.
    wxSetAssertHandler(nullptr);
    delete wxMessageOutput::Set(new EscapingMessageOutput);
}

void VxSetExecutablePaths()
{
    gsAppPathname = wxStandardPaths::Get().GetExecutablePath();
    wxString name;
    VxSplitPathName(gsAppPathname, gsAppDirPathname, name);
}

void VxOpenConfiguration()
{
    // Application and vendor names, and the per-user folders under them.
    VxSetupStandardPaths();
    wxInitAllImageHandlers();
    gAppConfig = VxCreateAppConfig(&gsSettingsFileProblem);
    delete gLocale;
    gLocale = new wxLocale;
    LoadAppConfig();
}

const wxString& VxSettingsFileProblemLine()
{
    return gsSettingsFileProblem;
}

void VxCloseConfiguration()
{
    delete gLocale;
    gLocale = nullptr;
    if (BeforeSaveConfig())
        BeforeSaveConfig()();
    if (gAppConfig) {
        SaveAppConfig();
        delete gAppConfig;
        gAppConfig = nullptr;
    }
}
