#include "app/ZipExtraction.h"

#include <functional>
#include <memory>

#include <sys/stat.h>

#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"

namespace {

// False for a name that could lead outside the destination: empty, or with a
// ".." component. (The toolkit's reader already drops a leading "/".)
bool IsSafeEntryName(const wxString& name)
{
    if (name.empty() || name.StartsWith("/") || name.Find(wxUniChar(0)) != wxNOT_FOUND)
        return false;
    wxStringTokenizer parts(name, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        if (parts.GetNextToken() == "..")
            return false;
    }
    return true;
}

// False when a folder on the way from the destination to the entry is a
// symbolic link, which could point anywhere.
bool PathStaysInside(const wxString& destination, const wxString& name)
{
    wxString path = destination;
    wxStringTokenizer parts(name, "/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (!parts.HasMoreTokens())
            break; // the last component is replaced, never followed
        path += "/" + part;
        struct stat st;
        if (::lstat(path.fn_str(), &st) != 0)
            return true; // missing from here on: created as real folders
        if (S_ISLNK(st.st_mode))
            return false;
    }
    return true;
}

bool MakeFolder(const wxString& folder, int storedMode)
{
    if (!VxEnsureFolderExists(VxGetDir(folder)))
        return false;
    // Keep the owner able to fill the folder with the entries that follow.
    const mode_t mode = (static_cast<mode_t>(storedMode) & 0777) | 0700;
    if (::mkdir(folder.fn_str(), mode) == 0)
        return true;
    return VxFolderExists(folder);
}

enum class CopyResult { Done, ReadFailed, CreateFailed };

CopyResult CopyEntry(wxZipInputStream& zip, const wxString& target)
{
    VxEnsureFolderExists(VxGetDir(target));
    vxReplacingFile out(target);
    if (!out.Open())
        return CopyResult::CreateFailed;
    char chunk[64 * 1024];
    for (;;) {
        zip.Read(chunk, sizeof chunk);
        const size_t got = zip.LastRead();
        if (got > 0 && !out.Write(chunk, got))
            return CopyResult::CreateFailed;
        if (zip.GetLastError() == wxSTREAM_EOF)
            break;
        if (zip.GetLastError() != wxSTREAM_NO_ERROR)
            return CopyResult::ReadFailed;
    }
    return out.Commit() ? CopyResult::Done : CopyResult::CreateFailed;
}

std::unique_ptr<wxFFileInputStream> OpenArchive(const wxString& zipPath)
{
    std::unique_ptr<wxFFileInputStream> file;
    {
        wxLogNull quiet; // our own message below says it
        if (VxFileExists(zipPath))
            file = std::make_unique<wxFFileInputStream>(zipPath);
    }
    if (!file || !file->IsOk()) {
        wxLogError("Can not open file '%s'.", zipPath);
        return nullptr;
    }
    return file;
}

enum class WalkEnd { AllVisited, Damaged, Stopped };

// Visits the archive's entries in order, each with its name checked against
// the folder first, until one is refused or the visit says stop (false).
// Damaged: the entries ran out before the archive's end.
WalkEnd WalkEntries(const wxString& zipPath, const wxString& destination,
                    const std::function<bool(wxZipInputStream&, wxZipEntry&)>& visit)
{
    std::unique_ptr<wxFFileInputStream> file = OpenArchive(zipPath);
    if (!file)
        return WalkEnd::Stopped;
    wxZipInputStream zip(*file, wxConvUTF8);
    for (;;) {
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry)
            break;
        const wxString name = entry->GetInternalName();
        if (!IsSafeEntryName(name) || !PathStaysInside(destination, name))
            return WalkEnd::Stopped;
        if (!visit(zip, *entry))
            return WalkEnd::Stopped;
    }
    const bool ended = zip.GetLastError() == wxSTREAM_EOF || zip.GetLastError() == wxSTREAM_NO_ERROR;
    return ended ? WalkEnd::AllVisited : WalkEnd::Damaged;
}

// Writes one entry under the folder; false, said in the log, when it cannot.
bool WriteEntry(wxZipInputStream& zip, wxZipEntry& entry, const wxString& destination)
{
    const wxString target = destination + "/" + entry.GetInternalName();
    if (entry.IsDir()) {
        MakeFolder(target, entry.GetMode());
        return true;
    }
    if (!zip.OpenEntry(entry)) {
        wxLogError("Can not read zip entry '%s'.", entry.GetName());
        return false;
    }
    switch (CopyEntry(zip, target)) {
    case CopyResult::Done:
        return true;
    case CopyResult::ReadFailed:
        wxLogError("Can not read zip entry '%s'.", entry.GetName());
        return false;
    case CopyResult::CreateFailed:
        wxLogError("Can not create file '%s'.", target);
        return false;
    }
    return false;
}

} // namespace

bool ExtractZipFiles(const wxString& zipPath, const wxString& destination)
{
    // An archive with one entry leading out is refused before anything is
    // written, so that the folder stays as it was; the names are checked
    // again as they are written, since the folder may have changed since.
    const auto any = [](wxZipInputStream&, wxZipEntry&) { return true; };
    if (WalkEntries(zipPath, destination, any) == WalkEnd::Stopped)
        return false;
    return WalkEntries(zipPath, destination, [&destination](wxZipInputStream& zip, wxZipEntry& entry) {
               return WriteEntry(zip, entry, destination);
           }) == WalkEnd::AllVisited;
}
