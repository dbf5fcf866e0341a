#include "app/StartupSteps.h"

#include <utility>

#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <wx/stdpaths.h>

#include "app/AppConfig.h"
#include "app/ApplicationGlobals.h"
#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "platform/StandardFolders.h"

namespace {

std::function<void()>& BeforeSaveConfig()
{
    static std::function<void()> function;
    return function;
}

} // namespace

void VxSetBeforeSaveConfigFunction(std::function<void()> function)
{
    BeforeSaveConfig() = std::move(function);
}

void VxQuietToolkitOutput()
{
    wxLog::EnableLogging(false);
    delete wxMessageOutput::Set(new wxMessageOutputStderr(stderr, wxConvUTF8));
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
    gAppConfig = VxCreateAppConfig();
    delete gLocale;
    gLocale = new wxLocale;
    LoadAppConfig();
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
