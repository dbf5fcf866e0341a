#include "platform/StandardFolders.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

const char* const kVxVendorName = "Vendrum";
const char* const kVxApplicationName = "Emblemist";

namespace {

wxString WithoutTrailingSlash(wxString folder)
{
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    return folder;
}

// An XDG base folder: the variable when it holds an absolute path (XDG
// ignores relative values), else the default below the home folder.
wxString XdgBaseFolder(const char* variable, const char* homeRelativeDefault)
{
    wxString value;
    if (wxGetEnv(variable, &value) && value.StartsWith("/"))
        return WithoutTrailingSlash(value);
    return VxGetHomeFolder() + "/" + homeRelativeDefault;
}

wxString AppSubfolder(const wxString& base)
{
    return base + "/" + kVxVendorName + "/" + kVxApplicationName;
}

// Reads one entry of the user-dirs.dirs file (lines such as
// XDG_DOCUMENTS_DIR="$HOME/Documents"); empty when absent or malformed.
wxString ReadUserDirsEntry(const wxString& name)
{
    wxFFile file(VxGetUserConfigFolder() + "/user-dirs.dirs", "r");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
        return wxString();

    wxStringTokenizer lines(text, "\n");
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken().Trim(false).Trim(true);
        if (line.StartsWith("#") || !line.StartsWith(name + "="))
            continue;
        wxString value = line.Mid(name.length() + 1);
        if (value.length() < 2 || !value.StartsWith("\"") || !value.EndsWith("\""))
            return wxString();
        value = value.Mid(1, value.length() - 2);
        value.Replace("\\\"", "\"");
        if (value.StartsWith("$HOME"))
            value = VxGetHomeFolder() + value.Mid(5);
        if (!value.StartsWith("/"))
            return wxString();
        return WithoutTrailingSlash(value);
    }
    return wxString();
}

} // namespace

void VxSetupStandardPaths()
{
    // The window run's application object and the command-line run's share
    // the console base, which holds the names; the window class is not the
    // command-line run's, so the object is reached through that base.
    if (wxAppConsole* app = wxAppConsole::GetInstance()) {
        app->SetAppName(kVxApplicationName);
        app->SetVendorName(kVxVendorName);
    }
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    paths.UseAppInfo(wxStandardPaths::AppInfo_AppName | wxStandardPaths::AppInfo_VendorName);
}

wxString VxGetHomeFolder()
{
    return WithoutTrailingSlash(wxGetHomeDir());
}

wxString VxGetUserConfigFolder()
{
    return XdgBaseFolder("XDG_CONFIG_HOME", ".config");
}

wxString VxGetConfigFilePath()
{
    return VxGetUserConfigFolder() + "/" + kVxApplicationName + ".ini";
}

wxString VxGetUserDataFolder()
{
    return AppSubfolder(XdgBaseFolder("XDG_DATA_HOME", ".local/share"));
}

wxString VxGetUserLocalDataFolder()
{
    return VxGetUserDataFolder();
}

wxString VxGetUserCacheFolder()
{
    return AppSubfolder(XdgBaseFolder("XDG_CACHE_HOME", ".cache"));
}

wxString VxGetDocumentsFolder()
{
    const wxString configured = ReadUserDirsEntry("XDG_DOCUMENTS_DIR");
    if (!configured.empty())
        return configured;
    return VxGetHomeFolder() + "/Documents";
}
