#pragma once

// A file's size and the time it was made, in one query. Linux records the
// making of a file as its birth time where the file system keeps one; where
// it does not, the time of the last status change stands in for it.

#include <cstdint>
#include <ctime>

#include <wx/string.h>

struct vxFileSizeAndBirth {
    std::uint64_t size = 0;
    std::time_t birth = 0;   // seconds since the epoch
};

// False when the path cannot be queried (missing, no access).
bool VxGetFileSizeAndBirth(const wxString& path, vxFileSizeAndBirth& info);
