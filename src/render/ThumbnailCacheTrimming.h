#pragma once

// Keeping the thumbnail cache folder within its size limit: files of the
// earlier formats (".v01" to ".v04") always go; files of the current format
// (".v05") go oldest first, once they reach 110 % of the limit, until at most
// 90 % remain. Byte counts are 64-bit. The run touches only the files of one
// folder and runs on any thread; nothing here reads a global.

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

// The creation minute of a file as one sortable number, in local time: year
// from bit 20, month 0..11 from bit 16, day from bit 11, hour from bit 6,
// minute in the low 6 bits.
std::uint32_t MakeCompareSetDate(const wxDateTime& date);

// The ordering key of one cache file: the date key and the low 32 bits of the
// size as 8 upper-case hexadecimal digits each, then the file name. Keys sort
// oldest minute first, then smaller file first, then by name.
wxString VxCacheTrimKey(const wxDateTime& created, std::uint64_t size, const wxString& name);

// The limit in bytes (megabytes x 1,048,576 while the cache is on, else 0),
// and the totals that start a trim (limit + limit / 10) and that it trims to
// (limit - limit / 10).
struct vxCacheTrimLimits {
    std::uint64_t limit = 0;
    std::uint64_t trigger = 0;
    std::uint64_t target = 0;
};
vxCacheTrimLimits VxCacheTrimLimits(bool useCache, int megabytes);

// One current-format cache file.
struct vxCacheFileInfo {
    wxString name;   // without folder
    std::uint64_t size = 0;
    wxDateTime created;
};

// The names of the files a run deletes, in the order it deletes them: none
// while the total is below the trigger, else by key until the total is at
// most the target.
std::vector<wxString> VxChooseCacheFilesToTrim(const std::vector<vxCacheFileInfo>& files,
                                               const vxCacheTrimLimits& limits);

// What one run over a folder did.
struct vxCacheTrimOutcome {
    std::size_t oldFormatDeleted = 0;
    std::size_t currentFormatDeleted = 0;
    bool stopped = false;   // a stop request ended the run early
};

// One run over the folder's plain, not hidden files. `limits` is asked once,
// after the current-format files were measured; `stopRequested` after every
// file listed, measured, keyed or deleted, and a true answer ends the run at
// once. Files that cannot be measured or deleted are passed over. A missing
// folder deletes nothing.
vxCacheTrimOutcome VxTrimThumbnailCacheFolder(const wxString& folder,
                                              const std::function<vxCacheTrimLimits()>& limits,
                                              const std::function<bool()>& stopRequested);
