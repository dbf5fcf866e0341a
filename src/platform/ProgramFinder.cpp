/*
 * Walks the search folders in order and returns the first candidate that passes the executable
 * check.
 */
#include "platform/ProgramFinder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <wx/tokenzr.h>
#include <wx/utils.h>

bool VxIsExecutableFile(const wxString& path)
{
    if (path.empty())
        return false;
    const wxScopedCharBuffer bytes = path.utf8_str();
    struct stat info;
    // Folders usually carry execute permission too, so the regular-file test is what keeps them
    // out.
    if (::stat(bytes.data(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return ::access(bytes.data(), X_OK) == 0;
}

wxString VxFindProgramOnPath(const wxString& name)
{
    if (name.empty() || name.Find('/') != wxNOT_FOUND)
        return wxString();

    wxString searchPath;
    wxGetEnv("PATH", &searchPath);
    // Appended rather than put first, so the user's PATH wins. With PATH unset the text starts
    // with ":", and the empty entry this gives is skipped below.
    searchPath += ":/usr/bin:/usr/local/bin";

    wxStringTokenizer folders(searchPath, ":", wxTOKEN_RET_EMPTY_ALL);
    while (folders.HasMoreTokens()) {
        wxString folder = folders.GetNextToken();
        if (!folder.StartsWith("/"))
            continue;
        if (!folder.EndsWith("/"))
            folder += "/";
        const wxString candidate = folder + name;
        if (VxIsExecutableFile(candidate))
            return candidate;
    }
    return wxString();
}
