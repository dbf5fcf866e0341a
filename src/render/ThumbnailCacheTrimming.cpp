/*
 * Decides which thumbnail files to delete and deletes them. VxChooseCacheFilesToTrim works on a
 * list in memory; VxTrimThumbnailCacheFolder lists a real folder, removes old formats, measures
 * the rest and trims it. Both sort by a date, size and name key and take files from the front
 * until the total is down to the target. The folder run builds its key itself, in UTF-8, so its
 * layout must stay the same as that of VxCacheTrimKey.
 */
#include "render/ThumbnailCacheTrimming.h"

#include <cstdio>

#include <algorithm>
#include <string>
#include <utility>


#include "platform/FileBirthTime.h"

namespace {

const char* const kOldFormats[] = {".v01", ".v02", ".v03", ".v04"};
const char* const kCurrentFormat = ".v05";

wxString WithSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

struct KeyedFile {
    wxString key;
    wxString name;
    std::uint64_t size;
};

std::vector<KeyedFile> SortedKeys(const std::vector<vxCacheFileInfo>& files)
{
    std::vector<KeyedFile> keyed;
    keyed.reserve(files.size());
    for (const vxCacheFileInfo& file : files)
        keyed.push_back({VxCacheTrimKey(file.created, file.size, file.name), file.name, file.size});
    std::sort(keyed.begin(), keyed.end(),
              [](const KeyedFile& a, const KeyedFile& b) { return a.key.Cmp(b.key) < 0; });
    return keyed;
}

} // namespace

// The bit fields do not overlap, so comparing two numbers compares the times. Day 5 of month 2
// (counted from 0) at 14:30 gives 0x20000 + 0x2800 + 0x380 + 0x1E = 0x22B9E below the year. An
// invalid date gives 0 and so sorts as the oldest.
std::uint32_t MakeCompareSetDate(const wxDateTime& date)
{
    if (!date.IsValid())
        return 0;
    const wxDateTime::Tm tm = date.GetTm(wxDateTime::Local);
    return (static_cast<std::uint32_t>(tm.year) << 20) | (static_cast<std::uint32_t>(tm.mon) << 16) |
           (static_cast<std::uint32_t>(tm.mday) << 11) | (static_cast<std::uint32_t>(tm.hour) << 6) |
           static_cast<std::uint32_t>(tm.min);
}

wxString VxCacheTrimKey(const wxDateTime& created, std::uint64_t size, const wxString& name)
{
    // Zero padding to a fixed width makes text order equal to numeric order. Cutting the size to
    // 32 bits affects the order only; totals use the full size.
    return wxString::Format("%08X%08X", static_cast<unsigned>(MakeCompareSetDate(created)),
                            static_cast<unsigned>(size & 0xFFFFFFFFu)) +
           name;
}

// For 100 megabytes the limit is 104,857,600, the trigger 115,343,360 and the target 94,371,840.
// With the cache off, or megabytes not above 0, the three values stay 0, so a trim starts at any
// total and goes on until no bytes remain.
vxCacheTrimLimits VxCacheTrimLimits(bool useCache, int megabytes)
{
    vxCacheTrimLimits limits;
    if (useCache && megabytes > 0)
        limits.limit = static_cast<std::uint64_t>(megabytes) * 1048576u;
    limits.trigger = limits.limit + limits.limit / 10;
    limits.target = limits.limit - limits.limit / 10;
    return limits;
}

std::vector<wxString> VxChooseCacheFilesToTrim(const std::vector<vxCacheFileInfo>& files,
                                               const vxCacheTrimLimits& limits)
{
    std::uint64_t total = 0;
    for (const vxCacheFileInfo& file : files)
        total += file.size;
    std::vector<wxString> chosen;
    if (total < limits.trigger)
        return chosen;
    for (const KeyedFile& file : SortedKeys(files)) {
        // Tested before a file is taken: with a target of 90 and three files of 40, the total of
        // 120 drops to 80 after the first and the other two stay.
        if (total <= limits.target)
            break;
        total -= std::min(total, file.size);
        chosen.push_back(file.name);
    }
    return chosen;
}

vxCacheTrimOutcome VxTrimThumbnailCacheFolder(const wxString& folderPath,
                                              const std::function<vxCacheTrimLimits()>& limits,
                                              const std::function<bool()>& stopRequested)
{
    vxCacheTrimOutcome outcome;
    // Once a stop was requested the answer sticks, and the callback is not asked again.
    auto stop = [&] {
        if (!outcome.stopped && stopRequested && stopRequested())
            outcome.stopped = true;
        return outcome.stopped;
    };

    // Names stay UTF-8 bytes here: tens of thousands of files are listed,
    // measured and keyed per run.
    const std::string folder = WithSlash(folderPath).utf8_string();
    std::vector<std::string> oldFiles[4];
    std::vector<std::string> currentFiles;
    auto endsWith = [](const std::string& name, const char* suffix) {
        // The length test comes first because size() - 4 would wrap around for a shorter name.
        return name.size() >= 4 && name.compare(name.size() - 4, 4, suffix) == 0;
    };
    // Names are only collected here; deleting starts after the listing has ended, so the folder is
    // not changed by this run while it is being read.
    const bool listed = VxForEachPlainFile(folderPath, [&](const char* entry) {
        const std::string name(entry);
        for (int i = 0; i < 4; ++i)
            if (endsWith(name, kOldFormats[i]))
                oldFiles[i].push_back(name);
        if (endsWith(name, kCurrentFormat))
            currentFiles.push_back(name);
        return !stop();
    });
    if (!listed || outcome.stopped)
        return outcome;

    for (const std::vector<std::string>& format : oldFiles) {
        for (const std::string& name : format) {
            if (std::remove((folder + name).c_str()) == 0)
                ++outcome.oldFormatDeleted;
            if (stop())
                return outcome;
        }
    }

    struct Measured {
        std::string name;
        vxFileSizeAndBirth info;
    };
    std::vector<Measured> measured;
    measured.reserve(currentFiles.size());
    for (std::string& name : currentFiles) {
        vxFileSizeAndBirth info;
        if (VxGetFileSizeAndBirth((folder + name).c_str(), info))
            measured.push_back({std::move(name), info});
        if (stop())
            return outcome;
    }

    // Without a function the limits are zero, which trims down to 0 bytes.
    const vxCacheTrimLimits now = limits ? limits() : vxCacheTrimLimits();
    std::uint64_t total = 0;
    for (const Measured& file : measured)
        total += file.info.size;
    if (total < now.trigger)
        return outcome;

    // The key's text sorts as the toolkit's strings would: the hexadecimal
    // prefix is ASCII and UTF-8 keeps the order of the characters.
    std::vector<std::pair<std::string, std::uint64_t>> keyed;
    keyed.reserve(measured.size());
    for (const Measured& file : measured) {
        // Sixteen hexadecimal digits and the terminating null.
        char prefix[17];
        std::snprintf(prefix, sizeof prefix, "%08X%08X",
                      static_cast<unsigned>(MakeCompareSetDate(wxDateTime(file.info.birth))),
                      static_cast<unsigned>(file.info.size & 0xFFFFFFFFu));
        keyed.emplace_back(prefix + file.name, file.info.size);
        if (stop())
            return outcome;
    }
    std::sort(keyed.begin(), keyed.end());

    // A file that cannot be deleted still counts as gone: the run does not
    // make up for it with another.
    for (std::size_t i = 0; i < keyed.size() && total > now.target; ++i) {
        total -= std::min(total, keyed[i].second);
        // Skipping the 16 prefix characters gives back the file name.
        if (std::remove((folder + keyed[i].first.substr(16)).c_str()) == 0)
            ++outcome.currentFormatDeleted;
        // No question after the last file: a run that has finished its work is not reported as
        // stopped.
        if (i + 1 < keyed.size() && stop())
            return outcome;
    }
    return outcome;
}
