/*
 * Reads file facts through statx, for a path or for names inside an open folder. The size query
 * describes a symbolic link itself, while the folder listing follows links to their targets.
 */
#include "platform/FileBirthTime.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool QueryAt(int folderFd, const char* name, int flags, unsigned mask, struct statx& sx)
{
    return statx(folderFd, name, flags, mask, &sx) == 0;
}

} // namespace

bool VxGetFileSizeAndBirth(const wxString& path, vxFileSizeAndBirth& info)
{
    return VxGetFileSizeAndBirth(path.utf8_str().data(), info);
}

bool VxGetFileSizeAndBirth(const char* utf8Path, vxFileSizeAndBirth& info)
{
    struct statx sx {};
    if (!QueryAt(AT_FDCWD, utf8Path, AT_SYMLINK_NOFOLLOW,
                 STATX_SIZE | STATX_BTIME | STATX_CTIME, sx))
        return false;
    info.size = sx.stx_size;
    // The returned mask tells whether the file system supplied a birth time; asking for it is no
    // guarantee.
    info.birth = (sx.stx_mask & STATX_BTIME) ? static_cast<std::time_t>(sx.stx_btime.tv_sec)
                                             : static_cast<std::time_t>(sx.stx_ctime.tv_sec);
    return true;
}

bool VxForEachPlainFile(const wxString& folder, const std::function<bool(const char*)>& visit)
{
    DIR* dir = opendir(folder.utf8_str().data());
    if (!dir)
        return false;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        bool plain = entry->d_type == DT_REG;
        // The listing gives no final answer for links and for file systems that report no type, so
        // these are queried relative to the open folder. A dangling link fails the query and is
        // passed over.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct statx sx {};
            plain = QueryAt(fd, entry->d_name, 0, STATX_TYPE, sx) && S_ISREG(sx.stx_mode);
        }
        if (plain && !visit(entry->d_name))
            break;
    }
    closedir(dir);
    return true;
}
