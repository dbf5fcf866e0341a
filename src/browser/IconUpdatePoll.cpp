#include "browser/IconUpdatePoll.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/FilePaths.h"
#include "browser/SmallTwins.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

// One stat call gives both answers the poll needs of a file.
bool StatFile(const wxString& path, time_t& modified)
{
    const wxCharBuffer bytes = path.fn_str();
    struct stat st;
    if (!bytes.data() || ::stat(bytes.data(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    modified = st.st_mtime;
    return true;
}

// The same answers for files that mostly share one folder: the folder is
// opened once and each file looked up by its name in it, so the system walks
// one path component per file, not the whole path. A folder that cannot be
// opened falls back to the whole path.
class vxFolderStat {
public:
    vxFolderStat() = default;
    vxFolderStat(const vxFolderStat&) = delete;
    vxFolderStat& operator=(const vxFolderStat&) = delete;
    ~vxFolderStat() { Close(); }

    bool Stat(const wxString& path, time_t& modified)
    {
        const size_t slash = path.find_last_of('/');
        if (slash == wxString::npos || slash == 0 || slash + 1 == path.length())
            return StatFile(path, modified);
        if (m_fd < 0 || m_folder.length() != slash || path.compare(0, slash, m_folder) != 0) {
            Close();
            m_folder = path.substr(0, slash);
            const wxCharBuffer folder = m_folder.fn_str();
            if (folder.data())
                m_fd = ::open(folder.data(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        if (m_fd < 0)
            return StatFile(path, modified);
        if (!NameBytes(path, slash + 1))
            return StatFile(path, modified);
        struct stat st;
        if (::fstatat(m_fd, m_name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode))
            return false;
        modified = st.st_mtime;
        return true;
    }

private:
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    // The file name from start on as bytes: ASCII directly, anything else as
    // the system's file name encoding.
    bool NameBytes(const wxString& path, size_t start)
    {
        m_name.clear();
        for (size_t i = start; i < path.length(); ++i) {
            const wxUniChar c = path[i];
            if (!c.IsAscii() || c == 0) {
                const wxCharBuffer bytes = path.substr(start).fn_str();
                if (!bytes.data())
                    return false;
                m_name.assign(bytes.data());
                return !m_name.empty();
            }
            m_name.push_back(static_cast<char>(c.GetValue()));
        }
        return true;
    }

    wxString m_folder;
    int m_fd = -1;
    std::string m_name;
};

// The name without folder and last extension, as VxIconBaseName gives it,
// seen in place.
std::wstring_view BaseNameView(const wxString& path)
{
    const std::wstring_view text(path.wc_str(), path.length());
    const size_t slash = text.find_last_of(L'/');
    const size_t start = slash == std::wstring_view::npos ? 0 : slash + 1;
    const size_t dot = text.find_last_of(L'.');
    if (dot == std::wstring_view::npos || dot < start)
        return text.substr(start);
    return text.substr(start, dot - start);
}

// The regular files of a folder (symbolic links followed, as vxFolderFiles
// reads them) whose names end in ".svg", not hidden, without ".o."; each
// name is handed to visit as bytes and as text, made without allocating for
// plain ASCII names. Stops when visit returns true.
template <class Visit>
void ForEachSvgName(const wxString& folder, Visit visit)
{
    const wxCharBuffer path = folder.fn_str();
    DIR* dir = path.data() ? ::opendir(path.data()) : nullptr;
    if (!dir)
        return;
    std::wstring wide;
    while (const dirent* entry = ::readdir(dir)) {
        const char* bytes = entry->d_name;
        const size_t length = std::strlen(bytes);
        if (length < 4 || bytes[0] == '.' || std::strcmp(bytes + length - 4, ".svg") != 0 ||
            std::strstr(bytes, ".o.") != nullptr)
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(::dirfd(dir), bytes, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        bool ascii = true;
        for (size_t i = 0; i < length && ascii; ++i)
            ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
        if (ascii) {
            wide.assign(bytes, bytes + length);
        } else {
            const wxString converted(bytes, *wxConvFileName);
            if (converted.empty())
                continue;
            wide = converted.ToStdWstring();
        }
        if (visit(std::wstring_view(wide)))
            break;
    }
    ::closedir(dir);
}

bool InsertNewCustomIcon(wxThumbnailCtrl& view, wxArrayString& icons, wxArrayString& smallIcons,
                         const wxString& customFolder, int displaySize)
{
    if (!VxFolderExists(customFolder))
        return false;
    const wxString smallFolder = customFolder + "/small";
    const bool hasSmall = VxFolderExists(smallFolder);
    const wxString listed =
        VxFolderExists(customFolder + "/large") ? customFolder + "/large" : customFolder;

    // Views into the items' own names, sorted: nothing is copied or
    // allocated per name for the thousands of names every poll compares.
    std::vector<std::wstring_view> shown;
    shown.reserve(static_cast<size_t>(view.GetCount()));
    for (int i = 0; i < view.GetCount(); ++i)
        if (const wxThumbnailItem* item = view.GetItem(i))
            shown.push_back(BaseNameView(item->GetFilename()));
    std::sort(shown.begin(), shown.end());

    bool inserted = false;
    ForEachSvgName(listed, [&](std::wstring_view text) {
        const std::wstring_view baseView = text.substr(0, text.size() - 4);
        if (std::binary_search(shown.begin(), shown.end(), baseView))
            return false;
        const wxString base(baseView.data(), baseView.size());
        const wxString smallPath = smallFolder + "/" + base + ".svg";
        if (hasSmall && !VxFileExists(smallPath))
            return false;

        wxString key = base;
        key.Replace(" ", "-");
        const size_t index = VxSortedInsertIndex(icons, key);
        const wxString path = listed + "/" + base + ".svg";
        auto* item = new wxImageThumbnailItem(path, wxString(), false, displaySize);
        if (index < icons.size()) {
            icons.Insert(path, index);
            view.Insert(item, static_cast<int>(index));
        } else {
            icons.Add(path);
            view.Append(item);
        }
        if (hasSmall) {
            if (index < smallIcons.size())
                smallIcons.Insert(smallPath, index);
            else
                smallIcons.Add(smallPath);
        }
        inserted = true;
        return true;
    });
    return inserted;
}

} // namespace

vxIconPollChange VxPollIconFiles(wxThumbnailCtrl& view, wxArrayString& icons,
                                 wxArrayString& smallIcons, const wxString& customFolder,
                                 int displaySize)
{
    if (view.GetCount() == 0)
        return vxIconPollChange::None;

    int reloaded = 0;
    vxFolderStat files;
    for (int i = 0; i < view.GetCount(); ++i) {
        wxThumbnailItem* item = view.GetItem(i);
        if (!item)
            continue;
        const wxString path = item->GetFilename();
        time_t modified = 0;
        if (!files.Stat(path, modified)) {
            view.Delete(i);
            if (static_cast<size_t>(i) < icons.size())
                icons.RemoveAt(static_cast<size_t>(i));
            VxRemoveListedPath(smallIcons, VxSmallTwinPath(path));
            return vxIconPollChange::Removed;
        }
        auto* image = wxDynamicCast(item, wxImageThumbnailItem);
        if (!image || !image->GetBitmap().IsOk())
            continue;
        // Whole seconds on both sides: the item may have recorded a finer time.
        const wxDateTime& recorded = item->GetFileTime();
        if (!recorded.IsValid() || recorded.GetTicks() != modified) {
            view.Reload(i);
            ++reloaded;
        }
    }
    if (reloaded > 0)
        return vxIconPollChange::Reloaded;
    if (InsertNewCustomIcon(view, icons, smallIcons, customFolder, displaySize))
        return vxIconPollChange::Inserted;
    return vxIconPollChange::None;
}
