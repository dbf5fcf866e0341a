/*
 * Tries the candidate folders in turn on each call and caches nothing, so a changed environment
 * variable takes effect at the next call.
 */
#include "platform/ResourcesFolder.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

const char* const kVxResourcesEnvironmentVariable = "EMBLEMIST_RESOURCES_DIR";

wxString VxGetResourcesFolder()
{
    wxString folder;
    if (!wxGetEnv(kVxResourcesEnvironmentVariable, &folder) || folder.empty()) {
        wxFileName beside(wxStandardPaths::Get().GetExecutablePath());
        // For /opt/x/bin/emblemist, bin is dropped and share/emblemist appended, giving
        // /opt/x/share/emblemist.
        beside.RemoveLastDir();
        beside.AppendDir("share");
        beside.AppendDir("emblemist");
        beside.SetFullName(wxString());
        beside.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        folder = beside.GetPath();
        if (!wxDirExists(folder))
            folder = wxStandardPaths::Get().GetResourcesDir();
    }
    // Stops at one character, so the root folder stays "/".
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    return folder;
}
