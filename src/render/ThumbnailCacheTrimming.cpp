#include "render/ThumbnailCacheTrimming.h"

#include <cstdio>

#include <algorithm>
#include <utility>

#include <wx/dir.h>
#include <wx/log.h>

#include "platform/FileBirthTime.h"

namespace {

const char* const kOldFormats[] = {".v01", ".v02", ".v03", ".v04"};
const char* const kCurrentFormat = ".v05";

wxString WithSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

bool RemovePath(const wxString& path)
{
    // No toolkit call: it would log from this thread.
    return std::remove(path.utf8_str().data()) == 0;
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
    return wxString::Format("%08X%08X", static_cast<unsigned>(MakeCompareSetDate(created)),
                            static_cast<unsigned>(size & 0xFFFFFFFFu)) +
           name;
}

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
    auto stop = [&] {
        if (!outcome.stopped && stopRequested && stopRequested())
            outcome.stopped = true;
        return outcome.stopped;
    };

    const wxString folder = WithSlash(folderPath);
    std::vector<wxString> oldFiles[4];
    std::vector<wxString> currentFiles;
    {
        wxLogNull quiet;
        if (!wxDir::Exists(folder))
            return outcome;
        wxDir dir(folder);
        if (!dir.IsOpened())
            return outcome;
        wxString name;
        // Plain files only: no sub-folders, no hidden files.
        for (bool found = dir.GetFirst(&name, wxString(), wxDIR_FILES); found;
             found = dir.GetNext(&name)) {
            for (int i = 0; i < 4; ++i)
                if (name.EndsWith(kOldFormats[i]))
                    oldFiles[i].push_back(name);
            if (name.EndsWith(kCurrentFormat))
                currentFiles.push_back(name);
            if (stop())
                return outcome;
        }
    }

    for (const std::vector<wxString>& format : oldFiles) {
        for (const wxString& name : format) {
            if (RemovePath(folder + name))
                ++outcome.oldFormatDeleted;
            if (stop())
                return outcome;
        }
    }

    std::vector<vxCacheFileInfo> measured;
    measured.reserve(currentFiles.size());
    for (const wxString& name : currentFiles) {
        vxFileSizeAndBirth info;
        if (VxGetFileSizeAndBirth(folder + name, info))
            measured.push_back({name, info.size, wxDateTime(info.birth)});
        if (stop())
            return outcome;
    }

    const vxCacheTrimLimits now = limits ? limits() : vxCacheTrimLimits();
    std::uint64_t total = 0;
    for (const vxCacheFileInfo& file : measured)
        total += file.size;
    if (total < now.trigger)
        return outcome;

    std::vector<KeyedFile> keyed;
    keyed.reserve(measured.size());
    for (const vxCacheFileInfo& file : measured) {
        keyed.push_back({VxCacheTrimKey(file.created, file.size, file.name), file.name, file.size});
        if (stop())
            return outcome;
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const KeyedFile& a, const KeyedFile& b) { return a.key.Cmp(b.key) < 0; });

    // A file that cannot be deleted still counts as gone: the run does not
    // make up for it with another.
    for (std::size_t i = 0; i < keyed.size() && total > now.target; ++i) {
        total -= std::min(total, keyed[i].size);
        if (RemovePath(folder + keyed[i].name))
            ++outcome.currentFormatDeleted;
        if (i + 1 < keyed.size() && stop())
            return outcome;
    }
    return outcome;
}
