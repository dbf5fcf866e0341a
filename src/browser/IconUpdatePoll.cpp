#include "browser/IconUpdatePoll.h"

#include <sys/stat.h>

#include <unordered_set>

#include <wx/hashmap.h>

#include "app/FilePaths.h"
#include "app/FolderFiles.h"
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

bool InsertNewCustomIcon(wxThumbnailCtrl& view, wxArrayString& icons, wxArrayString& smallIcons,
                         const wxString& customFolder, int displaySize)
{
    if (!VxFolderExists(customFolder))
        return false;
    const wxString smallFolder = customFolder + "/small";
    const bool hasSmall = VxFolderExists(smallFolder);
    const wxString listed =
        VxFolderExists(customFolder + "/large") ? customFolder + "/large" : customFolder;
    const wxArrayString names = vxFolderFiles(listed).Matching(".svg");
    if (names.empty())
        return false;

    std::unordered_set<wxString, wxStringHash, wxStringEqual> shown;
    for (int i = 0; i < view.GetCount(); ++i)
        if (const wxThumbnailItem* item = view.GetItem(i))
            shown.insert(VxIconBaseName(item->GetFilename()));

    for (const wxString& name : names) {
        if (name.Contains(".o."))
            continue;
        const wxString base = VxIconBaseName(name);
        if (shown.count(base) != 0)
            continue;
        const wxString smallPath = smallFolder + "/" + base + ".svg";
        if (hasSmall && !VxFileExists(smallPath))
            continue;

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
        return true;
    }
    return false;
}

} // namespace

vxIconPollChange VxPollIconFiles(wxThumbnailCtrl& view, wxArrayString& icons,
                                 wxArrayString& smallIcons, const wxString& customFolder,
                                 int displaySize)
{
    if (view.GetCount() == 0)
        return vxIconPollChange::None;

    int reloaded = 0;
    for (int i = 0; i < view.GetCount(); ++i) {
        wxThumbnailItem* item = view.GetItem(i);
        if (!item)
            continue;
        const wxString path = item->GetFilename();
        time_t modified = 0;
        if (!StatFile(path, modified)) {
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
