/*
 * Reads a file's modification time through stat, skipping the call for an empty path.
 */
#include "generation/FileTime.h"

#include <sys/stat.h>

wxDateTime VxFileModificationTime(const wxString& path)
{
    struct stat info;
    if (path.empty() || ::stat(path.utf8_str(), &info) != 0)
        return wxDateTime();
    return wxDateTime(static_cast<time_t>(info.st_mtime));
}
