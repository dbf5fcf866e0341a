#include "platform/FileBirthTime.h"

#include <fcntl.h>
#include <sys/stat.h>

bool VxGetFileSizeAndBirth(const wxString& path, vxFileSizeAndBirth& info)
{
    const wxScopedCharBuffer name = path.utf8_str();
    struct statx sx {};
    if (statx(AT_FDCWD, name.data(), AT_SYMLINK_NOFOLLOW, STATX_SIZE | STATX_BTIME | STATX_CTIME,
              &sx) != 0)
        return false;
    info.size = sx.stx_size;
    info.birth = (sx.stx_mask & STATX_BTIME) ? static_cast<std::time_t>(sx.stx_btime.tv_sec)
                                             : static_cast<std::time_t>(sx.stx_ctime.tv_sec);
    return true;
}
