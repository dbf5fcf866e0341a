#pragma once

// A file's size and the time it was made, in one query, and a quick listing
// of a folder's plain files. Linux records the
// making of a file as its birth time where the file system keeps one; where
// it does not, the time of the last status change stands in for it.

#include <cstdint>
#include <ctime>
#include <functional>

#include <wx/string.h>

struct vxFileSizeAndBirth {
    std::uint64_t size = 0;
    std::time_t birth = 0;   // seconds since the epoch
};

// False when the path cannot be queried (missing, no access).
bool VxGetFileSizeAndBirth(const wxString& path, vxFileSizeAndBirth& info);
bool VxGetFileSizeAndBirth(const char* utf8Path, vxFileSizeAndBirth& info);

// Calls visit with the name (UTF-8, no folder) of every plain file of the
// folder that is not hidden, in the order the system lists them, until visit
// returns false. Sub-folders and other special files are passed over; a link
// counts by what it points to. False when the folder cannot be opened.
bool VxForEachPlainFile(const wxString& folder, const std::function<bool(const char* name)>& visit);

