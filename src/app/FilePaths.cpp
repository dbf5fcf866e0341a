/*
 * Splits path texts and tests, creates, copies and removes files and folders through POSIX calls.
 * Both the single-file copy and the folder copy write through CopyOneFile. Removal comes in two
 * forms: vxRemoveFolder deletes a folder the caller names and logs what it could not remove, while
 * the leftover sweep deletes only entries whose names carry the number of an ended process, and
 * returns a count.
 */
#include "app/FilePaths.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

#include "app/ReplacingFile.h"

namespace {

// Splits at the last occurrence of a separator; shared by the path and the
// label|link rules.
void SplitAtLast(const wxString& text, wxUniChar separator, wxString& before, wxString& after)
{
    // Searches from the end: "a/b/c.png" gives "a/b" and "c.png". Without a separator `before` is
    // not touched, so VxGetDir returns its fresh, empty string for "c.png".
    const int at = text.Find(separator, true);
    if (at == wxNOT_FOUND) {
        after = text;
        return;
    }
    before = text.Left(static_cast<size_t>(at));
    after = text.Mid(static_cast<size_t>(at) + 1);
}

// Without followLinks a link is described as itself, which is how the copy and removal loops tell
// a linked folder from a real one. A followed link whose target is gone counts as a failure.
bool StatPath(const wxString& path, struct stat& st, bool followLinks)
{
    if (path.empty())
        return false;
    const wxCharBuffer bytes = path.fn_str();
    if (!bytes.data() || bytes.length() == 0)
        return false;
    return (followLinks ? ::stat(bytes.data(), &st) : ::lstat(bytes.data(), &st)) == 0;
}

bool MakeFolderWithParents(const wxString& folder)
{
    const wxCharBuffer bytes = folder.fn_str();
    if (!bytes.data() || bytes.length() == 0)
        return false;
    std::string path(bytes.data(), bytes.length());
    // Create each component in turn; one that already exists must be a folder.
    for (size_t pos = 0; pos <= path.size();) {
        // "/a/b" skips the empty part before the first slash, then makes "/a" and "/a/b". A
        // doubled or trailing slash only repeats a folder that already exists, which is accepted.
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > 0) {
            const std::string part = path.substr(0, slash);
            if (::mkdir(part.c_str(), 0777) != 0) {
                struct stat st;
                // errno has to be tested before stat(), which may change it. EEXIST is also
                // reported for a plain file, hence the second test; a link to a folder passes it.
                if (errno != EEXIST || ::stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                    return false;
            }
        }
        pos = slash + 1;
    }
    return true;
}

// Lists the names of a folder's entries (hidden ones too, never "." and "..").
bool ListFolder(const wxString& folder, wxArrayString& names)
{
    const wxCharBuffer bytes = folder.fn_str();
    if (!bytes.data())
        return false;
    DIR* dir = ::opendir(bytes.data());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        wxString name(entry->d_name, *wxConvFileName);
        if (!name.empty())
            names.Add(name);
    }
    ::closedir(dir);
    return true;
}

bool CopyOneFile(const wxString& source, const wxString& destination)
{
    const wxCharBuffer bytes = source.fn_str();
    if (!bytes.data())
        return false;
    const int in = ::open(bytes.data(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    vxReplacingFile out(destination);
    bool ok = out.Open();
    char chunk[64 * 1024];
    while (ok) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        // A read interrupted by a signal is repeated. Otherwise 0 means the end of the source, and
        // a negative result fails the copy.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = out.Write(chunk, static_cast<size_t>(got));
    }
    ::close(in);
    // Commit is reached only after the whole source was read and written.
    return ok && out.Commit();
}

// Whether a name ends in a process number (digits up to the end or to
// `stop`) of a process that is no longer running.
bool NamesAnEndedProcess(const std::string& digits)
{
    // Nine digits at most keep the value within the range of a 32-bit process number.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    // Signal 0 only asks whether the process exists. Just ESRCH counts as ended: a refusal for
    // lack of permission means that it runs under another user. errno is valid here because kill()
    // was the last call.
    return pid > 0 && pid != static_cast<long>(::getpid()) && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
           errno == ESRCH;
}

// ".vxtmp<pid>_<n>" (earlier "<name>.vxtmp<pid>_<n>") or
// ".emblemist-<pid>-XXXXXX[.<ext>]" of an ended process.
bool IsLeftoverTemporary(const std::string& name)
{
    // "icon.png.vxtmp1234_7" leaves "1234_7" after the six characters of the mark; "7" must be all
    // digits, and 1234 is the process asked about.
    const size_t mark = name.rfind(".vxtmp");
    if (mark != std::string::npos) {
        const std::string rest = name.substr(mark + 6);
        const size_t underscore = rest.find('_');
        if (underscore != std::string::npos && underscore + 1 < rest.size() &&
            rest.find_first_not_of("0123456789", underscore + 1) == std::string::npos)
            return NamesAnEndedProcess(rest.substr(0, underscore));
    }
    const std::string prefix = ".emblemist-";
    if (name.compare(0, prefix.size(), prefix) == 0) {
        // In ".emblemist-1234-AbCdEf.svg" the number runs from the end of the prefix to this dash,
        // giving 1234.
        const size_t dash = name.find('-', prefix.size());
        if (dash != std::string::npos)
            return NamesAnEndedProcess(name.substr(prefix.size(), dash - prefix.size()));
    }
    return false;
}

// A work folder ".emblemist-<pid>-XXXXXX" of an ended process (the vector
// converter's drawings and outputs of a run that was killed).
bool IsLeftoverWorkFolder(const std::string& name)
{
    // 11 is the length of the prefix. The search for a dot starts behind the leading one, so a
    // name with an extension is not taken for a work folder.
    return name.compare(0, 11, ".emblemist-") == 0 && name.find('.', 1) == std::string::npos &&
           IsLeftoverTemporary(name);
}

// The walk visits a folder after its contents, so it is empty by the time remove() gets it.
// Returning 0 keeps the walk going past an entry that could not be removed.
int RemoveTreeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}

// Removes a folder with everything in it; links are removed, never followed,
// and the walk stays on the folder's file system.
bool RemoveTree(const std::string& folder)
{
    ::nftw(folder.c_str(), RemoveTreeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    struct stat info;
    // Success is judged by the folder being gone, as single failures during the walk are not
    // reported.
    return ::lstat(folder.c_str(), &info) != 0;
}

int RemoveLeftovers(const std::string& folder, int levels)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    // Paths are gathered first and handled after the folder is closed, so nothing is deleted under
    // a running listing and the recursion holds no open folder per level.
    std::vector<std::string> files;
    std::vector<std::string> workFolders;
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        // The listing says what most entries are: a folder of thousands of
        // outputs is not asked about each one again.
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info;
            if (::lstat(path.c_str(), &info) != 0)
                continue;
            // Whatever is neither a regular file nor a folder is filed as a link, a type that the
            // tests below pass over.
            type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_LNK;
        }
        // Work folders are tested before the descent, so they are removed whole, even on the last
        // level where other folders are no longer entered.
        if (type == DT_REG && IsLeftoverTemporary(name))
            files.push_back(path);
        else if (type == DT_DIR && IsLeftoverWorkFolder(name))
            workFolders.push_back(path);
        else if (type == DT_DIR && levels > 0)
            folders.push_back(path);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& path : files)
        removed += ::unlink(path.c_str()) == 0;
    for (const std::string& path : workFolders)
        removed += RemoveTree(path) ? 1 : 0;
    for (const std::string& path : folders)
        removed += RemoveLeftovers(path, levels - 1);
    return removed;
}

bool EndsWithSeparator(const wxString& path)
{
    return !path.empty() && (path.Last() == '/' || path.Last() == '\\');
}

} // namespace

wxString VxGetDir(wxString path)
{
    wxString folder, name;
    VxSplitPathName(path, folder, name);
    return folder;
}

void VxSplitPathName(wxString path, wxString& folder, wxString& name)
{
    SplitAtLast(path, '/', folder, name);
}

void VxSplitLabelLink(wxString text, wxString& label, wxString& link)
{
    SplitAtLast(text, '|', label, link);
}

wxString VxRedirectRelativePathname(wxString path, wxString oldRoot, wxString newRoot)
{
    // The old root is measured, not compared, so the path is expected to begin with it:
    // "/old/x.png" from "/old" to "/new" gives "/new/x.png". A path shorter than the old root is
    // appended whole.
    if (oldRoot.length() > path.length())
        return newRoot + path;
    return newRoot + path.Mid(oldRoot.length());
}

bool VxFileExists(wxString path)
{
    struct stat st;
    return StatPath(path, st, true) && S_ISREG(st.st_mode);
}

bool VxFolderExists(wxString path)
{
    struct stat st;
    return StatPath(path, st, true) && S_ISDIR(st.st_mode);
}

bool VxEnsureFolderExists(wxString folder)
{
    if (VxFolderExists(folder))
        return true;
    return MakeFolderWithParents(folder);
}

bool vxCopyFolder(wxString source, wxString destination, bool overwrite)
{
    if (!EndsWithSeparator(source))
        source += "/";
    if (!EndsWithSeparator(destination))
        destination += "/";
    if (!VxFolderExists(source))
        return false;
    if (!VxFolderExists(destination) && !MakeFolderWithParents(destination))
        return false;

    wxArrayString names;
    if (!ListFolder(source, names))
        return false;
    for (const wxString& name : names) {
        const wxString from = source + name;
        const wxString to = destination + name;
        struct stat st;
        if (!StatPath(from, st, false))
            return false;
        if (S_ISDIR(st.st_mode)) {
            vxCopyFolder(from, to, overwrite);
            continue;
        }
        // A link to a folder is not descended into: a link back up the tree
        // would otherwise never end.
        if (S_ISLNK(st.st_mode) && VxFolderExists(from))
            continue;
        // Looks at the entry itself, so even a link with no target counts as present and is kept
        // when not overwriting.
        if (!overwrite && StatPath(to, st, false))
            continue;
        // A link to a file gets here too and is copied as the content it points to, because open()
        // follows it.
        if (!CopyOneFile(from, to))
            return false;
    }
    return true;
}

bool vxRemoveFolder(wxString folder)
{
    // Refuses very short paths such as "/", while "/tmp" with its four characters passes. The
    // recursive calls only lengthen the path, so they always get past this.
    if (folder.length() < 4)
        return false;
    struct stat st;
    // A link to a folder is refused here, since the link itself is what gets examined.
    if (!StatPath(folder, st, false) || !S_ISDIR(st.st_mode))
        return false;
    if (folder.Last() != '/')
        folder += "/";

    wxArrayString names;
    ListFolder(folder, names);
    for (const wxString& name : names) {
        const wxString path = folder + name;
        // Only real folders are entered; a link falls through to unlink(), which leaves its target
        // alone.
        if (StatPath(path, st, false) && S_ISDIR(st.st_mode)) {
            vxRemoveFolder(path);
            continue;
        }
        // A file that stays does not stop the loop, but the folder is then not empty, so rmdir()
        // fails below and the result is false.
        if (::unlink(path.fn_str()) != 0)
            wxLogError("Could not remove file \"%s\"", path);
    }
    if (::rmdir(folder.fn_str()) != 0) {
        wxLogError("Could not remove directory %s", folder);
        return false;
    }
    return true;
}

bool isValidRootFileName(wxString name)
{
    // The dot is in the list, so a name with an extension such as "icon.png" is refused. An empty
    // name passes.
    static const wxString forbidden = "*?\\/:\"<>|.";
    for (const wxUniChar c : name) {
        if (forbidden.Find(c) != wxNOT_FOUND)
            return false;
    }
    return true;
}

bool VxCopyFileReplacing(const wxString& source, const wxString& destination)
{
    return CopyOneFile(source, destination);
}

int VxRemoveLeftoverTemporaries(const wxString& folder)
{
    const wxCharBuffer bytes = folder.fn_str();
    if (!bytes.data() || !*bytes.data())
        return 0;
    // Two levels below the folder are searched as well: for "/a" also "/a/b" and "/a/b/c", but not
    // "/a/b/c/d".
    return RemoveLeftovers(bytes.data(), 2);
}
