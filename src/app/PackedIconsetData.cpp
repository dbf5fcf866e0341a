#include "app/PackedIconsetData.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/tokenzr.h>

#include "app/Compression.h"
#include "app/FilePaths.h"
#include "app/LibraryProblems.h"
#include "app/ReplacingFile.h"

const char* const VX_PACKED_DATA_FILENAME = "_data";

namespace {

// An open descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void Reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// One entry as the archive lays it out: where its data lies.
struct Entry {
    std::vector<std::string> folders; // the components before the file's name
    std::string fileName;
    std::string shownName; // as it is reported
    off_t offset = 0;
    size_t length = 0;
};

vxUnpackResult Damaged(const char* detail)
{
    return {vxUnpackOutcome::Damaged, detail};
}

vxUnpackResult NotWritten(const wxString& detail)
{
    return {vxUnpackOutcome::NotWritten, detail};
}

bool ReadAt(int fd, off_t offset, void* into, size_t length)
{
    char* at = static_cast<char*>(into);
    while (length > 0) {
        const ssize_t got = ::pread(fd, at, length, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        offset += got;
        length -= static_cast<size_t>(got);
    }
    return true;
}

// The entry's components, lower-cased, or the reason the name is refused.
const char* SplitEntryName(const char* bytes, size_t length, Entry& entry)
{
    if (std::memchr(bytes, '\0', length))
        return "an entry's name holds a NUL byte";
    wxString name = wxString::FromUTF8(bytes, length);
    if (name.empty())
        return "an entry's name is not UTF-8 text";
    name.MakeLower();
    name.Replace("\\", "/");
    if (name.StartsWith("/"))
        return "an entry's name leads outside its folder";
    std::vector<std::string> parts;
    wxStringTokenizer tokens(name, "/", wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens()) {
        const wxString part = tokens.GetNextToken();
        if (part.empty() || part == "." || part == "..")
            return "an entry's name leads outside its folder";
        parts.emplace_back(part.utf8_str().data());
    }
    entry.fileName = parts.back();
    parts.pop_back();
    entry.folders = std::move(parts);
    entry.shownName = name.utf8_string();
    return nullptr;
}

// Reads the archive's whole layout; nothing is written.
vxUnpackResult ReadLayout(int fd, off_t size, std::vector<Entry>& entries)
{
    char magic[4];
    if (size < 4 || !ReadAt(fd, 0, magic, 4) || std::memcmp(magic, "VXPK", 4) != 0)
        return Damaged("not a packed icon-set data file");
    off_t at = 4;
    for (;;) {
        unsigned char nameLength = 0;
        if (!ReadAt(fd, at, &nameLength, 1))
            return Damaged("cut off");
        ++at;
        if (nameLength == 0)
            return {vxUnpackOutcome::Unpacked, wxString()};
        char name[255];
        unsigned char lengthBytes[4];
        if (size - at < off_t(nameLength) + 4 || !ReadAt(fd, at, name, nameLength) ||
            !ReadAt(fd, at + nameLength, lengthBytes, 4))
            return Damaged("cut off");
        Entry entry;
        if (const char* refused = SplitEntryName(name, nameLength, entry))
            return Damaged(refused);
        at += nameLength + 4;
        entry.offset = at;
        entry.length = vxReadLE32(lengthBytes);
        if (entry.length == 0)
            return Damaged("an entry is empty");
        if (off_t(entry.length) > size - at)
            return Damaged("an entry runs past the end of the file");
        at += off_t(entry.length);
        entries.push_back(std::move(entry));
    }
}

// Whether one entry's file is another entry's folder: such an archive could
// only be written in part.
bool FileIsAlsoAFolder(const std::vector<Entry>& entries)
{
    std::set<std::string> files;
    std::set<std::string> folders;
    for (const Entry& entry : entries) {
        std::string path;
        for (const std::string& folder : entry.folders) {
            path += path.empty() ? folder : "/" + folder;
            folders.insert(path);
        }
        files.insert(path.empty() ? entry.fileName : path + "/" + entry.fileName);
    }
    for (const std::string& file : files)
        if (folders.count(file))
            return true;
    return false;
}

// What lies in the way of an entry in the folder as it is now: a link or a
// file where a folder is needed, or a folder where the file goes. Looked at
// without following any link; a missing folder is made later.
wxString InTheWay(int folderFd, const Entry& entry)
{
    std::string path;
    for (const std::string& folder : entry.folders) {
        path += path.empty() ? folder : "/" + folder;
        struct stat info;
        if (::fstatat(folderFd, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return wxString();
        if (S_ISLNK(info.st_mode))
            return wxString::FromUTF8(path) + " is a symbolic link";
        if (!S_ISDIR(info.st_mode))
            return wxString::FromUTF8(path) + " is not a folder";
    }
    path += path.empty() ? entry.fileName : "/" + entry.fileName;
    struct stat info;
    if (::fstatat(folderFd, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode))
        return wxString::FromUTF8(path) + " is a folder";
    return wxString();
}

// Opens the entry's folder below the archive's folder, making what is
// missing (mode 0777 before the umask), one component at a time and never
// through a link. -1 when a component cannot be made or is no folder.
int OpenEntryFolder(int folderFd, const Entry& entry)
{
    Descriptor current(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const std::string& folder : entry.folders) {
        if (current.Get() < 0)
            return -1;
        if (::mkdirat(current.Get(), folder.c_str(), 0777) != 0 && errno != EEXIST)
            return -1;
        current.Reset(::openat(current.Get(), folder.c_str(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return current.Release();
}

wxString ErrorText(int error)
{
    if (error == ELOOP)
        return "a symbolic link is in the way";
    if (error == ENOTDIR)
        return "a file is in the way";
    return VxWriteErrorReason(error);
}

// Copies the entry's bytes from the archive into its file.
bool WriteEntry(int archiveFd, int folderFd, const Entry& entry, wxString& reason)
{
    const wxString name = wxString::FromUTF8(entry.shownName);
    Descriptor folder(OpenEntryFolder(folderFd, entry));
    if (folder.Get() < 0) {
        reason = name + ": " + ErrorText(errno);
        return false;
    }
    vxReplacingFile out(folder.Get(), entry.fileName);
    bool ok = out.Open();
    char chunk[64 * 1024];
    size_t left = entry.length;
    off_t at = entry.offset;
    while (ok && left > 0) {
        const size_t part = left < sizeof chunk ? left : sizeof chunk;
        if (!ReadAt(archiveFd, at, chunk, part)) {
            reason = name + ": the archive cannot be read";
            return false;
        }
        ok = out.Write(chunk, part);
        at += off_t(part);
        left -= part;
    }
    if (ok && out.Commit())
        return true;
    reason = name + ": " + VxLastWriteErrorReason();
    return false;
}

} // namespace

vxUnpackResult VxUnpackArchive(const wxString& path)
{
    const wxCharBuffer pathBytes = path.fn_str();
    if (!pathBytes.data() || !*pathBytes.data())
        return NotWritten("not found");
    const std::string archivePath(pathBytes.data(), pathBytes.length());
    // A bare file name lies in the current folder.
    const size_t slash = archivePath.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "."
                                   : slash == 0                ? "/"
                                                               : archivePath.substr(0, slash);

    Descriptor archive(::open(archivePath.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    if (archive.Get() < 0 || ::fstat(archive.Get(), &info) != 0)
        return NotWritten(errno == ENOENT ? wxString("not found") : VxWriteErrorReason(errno));
    if (!S_ISREG(info.st_mode))
        return NotWritten("not a file");

    std::vector<Entry> entries;
    const vxUnpackResult layout = ReadLayout(archive.Get(), info.st_size, entries);
    if (layout.outcome != vxUnpackOutcome::Unpacked)
        return layout;
    if (FileIsAlsoAFolder(entries))
        return Damaged("an entry's name is also another entry's folder");

    // The archive's own folder may be reached through a link; nothing below
    // it ever is.
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0)
        return NotWritten(VxWriteErrorReason(errno));
    for (const Entry& entry : entries) {
        const wxString blocked = InTheWay(folder.Get(), entry);
        if (!blocked.empty())
            return NotWritten(blocked);
    }
    for (const Entry& entry : entries) {
        wxString reason;
        if (!WriteEntry(archive.Get(), folder.Get(), entry, reason))
            return NotWritten(reason);
    }
    return {vxUnpackOutcome::Unpacked, wxString()};
}

bool vxUnpack(wxString path, bool* writeFailed)
{
    const vxUnpackResult result = VxUnpackArchive(path);
    if (writeFailed)
        *writeFailed = result.outcome == vxUnpackOutcome::NotWritten;
    return result.outcome == vxUnpackOutcome::Unpacked;
}

namespace {

// Moves a damaged archive aside under a name no listing looks for, never
// over an earlier one. The new name, or "" when it could not be moved.
wxString KeepAside(const std::string& archivePath)
{
    for (int number = 1; number <= 100; ++number) {
        std::string kept = archivePath + ".damaged";
        if (number > 1)
            kept += "." + std::to_string(number);
        if (::renameat2(AT_FDCWD, archivePath.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return wxString::FromUTF8(kept.substr(kept.rfind('/') + 1));
        if (errno == EEXIST)
            continue;
        // A file system that cannot refuse to replace: look first.
        struct stat info;
        if (errno == EINVAL && ::lstat(kept.c_str(), &info) != 0 &&
            ::rename(archivePath.c_str(), kept.c_str()) == 0)
            return wxString::FromUTF8(kept.substr(kept.rfind('/') + 1));
        if (errno != EINVAL)
            break;
    }
    return wxString();
}

} // namespace

bool VxUnpackPendingData(const wxString& folder)
{
    const wxString path = folder + "/" + VX_PACKED_DATA_FILENAME;
    if (!VxFileExists(path))
        return false;
    const vxUnpackResult result = VxUnpackArchive(path);
    const wxCharBuffer bytes = path.fn_str();
    const std::string archivePath = bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
    switch (result.outcome) {
    case vxUnpackOutcome::Unpacked:
        ::unlink(archivePath.c_str());
        return true;
    case vxUnpackOutcome::Damaged: {
        const wxString kept = KeepAside(archivePath);
        VxReportLibraryProblem(
            path + ": damaged (" + result.detail + "); nothing was unpacked" +
            (kept.empty() ? wxString(", the file was left as it is")
                          : ", the file was kept as \"" + kept + "\""));
        return false;
    }
    case vxUnpackOutcome::NotWritten:
        VxReportLibraryProblem(path + ": cannot be unpacked (" + result.detail +
                               "); the file was kept to be unpacked again");
        return false;
    }
    return false;
}
