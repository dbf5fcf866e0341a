#include "export/JobListBuilders.h"

#include <map>

#include <wx/filename.h>

#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "app/GenerationOptions.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "export/JobNames.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"

namespace {

// The file name of a path without its folder and extension.
wxString BaseNameOf(const wxString& path)
{
    wxString folder;
    wxString name;
    VxSplitPathName(path, folder, name);
    return wxFileName::StripExtension(name);
}

// The files of one collection item in the library, or false when the item
// cannot be generated and is left out.
struct ItemFiles {
    wxString iconFile;
    wxString overlayFile;
    wxString smallIconFile;
    wxString smallOverlayFile;
};

// Why an item cannot be generated: the file or folder concerned and the
// reason; empty when its files were found.
struct ItemProblem {
    wxString file;
    wxString reason;
    explicit operator bool() const { return !reason.empty(); }
};

ItemProblem Missing(const wxString& path)
{
    return {path, VxFileExists(path) || VxFolderExists(path) ? "cannot be read" : "not found"};
}

// The folder checks of one list: a collection holds many items of few sets,
// and each item asked the file system again about the same folders.
class FolderChecks {
public:
    bool Exists(const wxString& folder)
    {
        auto found = m_exists.find(folder);
        if (found == m_exists.end())
            found = m_exists.emplace(folder, VxFolderExists(folder)).first;
        return found->second;
    }

    const wxString& OverlaysOf(const wxString& familyFolder)
    {
        auto found = m_overlays.find(familyFolder);
        if (found == m_overlays.end())
            found = m_overlays.emplace(familyFolder, VxFamilyOverlaysFolder(familyFolder)).first;
        return found->second;
    }

private:
    std::map<wxString, bool> m_exists;
    std::map<wxString, wxString> m_overlays;
};

ItemProblem FindItemFiles(const vxJobItem& item, ItemFiles& files, FolderChecks& folders)
{
    // The names become read paths: each must stay one entry of its folder.
    for (const wxString* part : {&item.family, &item.iconSet, &item.iconFile})
        if (!vxIsSinglePathComponent(*part))
            return {*part, kVxNotInLibraryReason};
    const bool hasOverlay = !item.overlayFile.empty();
    if (hasOverlay && !vxIsSinglePathComponent(item.overlayFile))
        return {item.overlayFile, kVxNotInLibraryReason};
    // An overlay at no corner would silently drop from the icon.
    const int corner = item.customization.StockOverlayPos;
    if (hasOverlay && (corner < 0 || corner > 4))
        return {item.overlayFile, VxOverlayPositionReason(corner)};

    // Folders are always looked up in the stock library, also for an icon
    // that is later taken from the custom icons root.
    const wxString& root = gsStockIconsRootPathname;
    const wxString familyFolder = root + wxS("/") + item.family;
    const wxString setFolder = familyFolder + wxS("/") + item.iconSet;
    const wxString& overlaysFolder = folders.OverlaysOf(familyFolder);

    wxString largeFolder = setFolder + wxS("/large");
    wxString overlayFolder;
    if (folders.Exists(largeFolder)) {
        overlayFolder = overlaysFolder + wxS("/large");
    } else {
        largeFolder = setFolder;
        if (!folders.Exists(largeFolder))
            return {setFolder, "folder not found"};
        overlayFolder = overlaysFolder;
    }
    if (!folders.Exists(overlayFolder))
        return {overlayFolder, "folder not found"};

    const wxString smallFolder = setFolder + wxS("/small");
    bool hasSmall = folders.Exists(smallFolder);
    const wxString smallOverlayFolder = overlaysFolder + wxS("/small");

    files.iconFile = largeFolder + wxS("/") + item.iconFile;
    files.overlayFile = hasOverlay ? overlayFolder + wxS("/") + item.overlayFile : wxString();
    // Only an overlay needs the family's small overlays; an overlay without
    // its small drawing leaves the item without a small variant, so that
    // every file is drawn from the large drawings and keeps the badge.
    if (hasSmall && hasOverlay) {
        const wxString smallOverlay = smallOverlayFolder + wxS("/") + item.overlayFile;
        if (VxSmallOverlayFound(files.overlayFile, smallOverlay, corner))
            files.smallOverlayFile = smallOverlay;
        else
            hasSmall = false;
    }
    files.smallIconFile = hasSmall ? smallFolder + wxS("/") + item.iconFile : wxString();

    // An icon missing from the stock library may be one of the user's own,
    // kept at the same place under the custom icons root.
    if (!VxFileExists(files.iconFile)) {
        const wxString custom =
            VxRedirectRelativePathname(files.iconFile, root, gsCustomIconsRootPathname);
        if (!VxFileExists(custom))
            return Missing(files.iconFile);
        files.iconFile = custom;
        if (hasSmall) {
            const wxString customSmall =
                VxRedirectRelativePathname(files.smallIconFile, root, gsCustomIconsRootPathname);
            if (!VxFileExists(customSmall))
                return Missing(customSmall);
            files.smallIconFile = customSmall;
        }
    }
    // A named overlay that is not there would silently drop from the icon.
    if (hasOverlay && corner >= 1 && corner <= 4) {
        wxString placed = files.overlayFile;
        SetOverlayNameFromPos(placed, corner);
        if (!VxFileExists(placed))
            return Missing(placed);
    }
    return {};
}

// The dark-mode pairs of the icon sets met while one list is built, by icon
// folder: every icon of a folder belongs to the same set, and a collection
// holds many icons of few sets.
class DarkModePairs {
public:
    const vxIconsetInfo& ForIcon(const wxString& iconFile)
    {
        wxString folder;
        wxString name;
        VxSplitPathName(iconFile, folder, name);
        auto found = m_sets.find(folder);
        if (found == m_sets.end()) {
            found = m_sets.emplace(folder, vxIconsetInfo()).first;
            found->second.LoadInfoFromIcon(iconFile); // on failure the lists stay empty
        }
        return found->second;
    }

private:
    std::map<wxString, vxIconsetInfo> m_sets;
};

void ApplyOverrides(vxIconCustomization& customization, const wxString& iconFile,
                    DarkModePairs& darkModePairs)
{
    if (!gbIsInBatchProcessing)
        return;
    if (gbBatchColorizeIcons) {
        customization.Colorize = true;
        customization.ColorizeColor = gBatchColorColorizeIcons;
        // Overlays follow the forced icon colour unless they are forced
        // separately; a separate overlay colour alone changes nothing.
        customization.ColorizeOverlay = gbBatchColorizeOverlays;
        customization.ColorizeOverlayColor = gBatchColorColorizeOverlays;
    }
    if (gbBatchDarkModeIcons) {
        customization.DarkMode = 1;
        const vxIconsetInfo& set = darkModePairs.ForIcon(iconFile);
        customization.SetDarkModeColorTransformation(set.DarkModeColorsFrom, set.DarkModeColorsTo);
    }
}

} // namespace

const char* const kVxNotInLibraryReason = "not in the library";

wxString VxOverlayPositionReason(int position)
{
    return wxString::Format("overlay position %d is not 0 to 4", position);
}

bool CreateExportJobList(const vxJobItemSource& items, ArrayOfJobs* jobs,
                         std::vector<vxSkippedItem>* skipped)
{
    if (jobs == nullptr)
        return false;
    jobs->Clear();
    DarkModePairs darkModePairs;
    FolderChecks folders;
    vxUniqueJobNames names;
    const auto skip = [skipped](const vxJobItem& item, const wxString& file, const wxString& reason) {
        if (skipped)
            skipped->push_back({item.name, file, reason});
    };
    const size_t count = items.GetJobItemCount();
    for (size_t i = 0; i < count; ++i) {
        vxJobItem item;
        items.GetJobItem(i, item);
        // An item without a name is written under its icon's name (the
        // writers name a job without a name so) unless another item's files
        // have that name; a name that leaves no file name is refused.
        const wxString safeName = vxSafeJobName(item.name);
        if (safeName.empty() && !item.name.empty()) {
            skip(item, item.iconFile, "name refused");
            continue;
        }
        ItemFiles files;
        if (const ItemProblem problem = FindItemFiles(item, files, folders)) {
            skip(item, problem.file, problem.reason);
            continue;
        }
        vxIconCustomization customization(item.customization);
        ApplyOverrides(customization, files.iconFile, darkModePairs);
        jobs->Add(new vxIconGenerationJob(safeName, files.iconFile, files.overlayFile,
                                          files.smallIconFile, files.smallOverlayFile,
                                          customization));
        // The names the job's files would carry are known once its files are.
        vxIconGenerationJob& job = jobs->Item(jobs->GetCount() - 1);
        job.name = names.Take(job);
    }
    return true;
}

bool CreateExportJobList(const vxGenerationSelection& selection, ArrayOfJobs* jobs)
{
    if (jobs == nullptr)
        return false;
    jobs->Clear();
    const size_t icons = selection.iconFiles.size();
    const size_t overlays = selection.overlayFiles.size();
    if (icons == 0)
        return false;
    const bool smallIcons = !selection.smallIconFiles.empty();
    DarkModePairs darkModePairs;

    auto addJob = [&](const wxString& name, const wxString& iconFile, const wxString& overlayFile,
                      const wxString& smallIconFile, const wxString& smallOverlayFile) {
        const wxString safeName = vxSafeJobName(name);
        if (safeName.empty())
            return;
        vxIconCustomization customization(selection.customization);
        ApplyOverrides(customization, iconFile, darkModePairs);
        jobs->Add(new vxIconGenerationJob(safeName, iconFile, overlayFile, smallIconFile,
                                          smallOverlayFile, customization));
    };

    for (size_t i = 0; i < icons; ++i) {
        const wxString& iconFile = selection.iconFiles[i];
        // The pane fills the small lists only when they match the large ones
        // one for one; a shorter list leaves the small file empty.
        const wxString smallIconFile =
            smallIcons && i < selection.smallIconFiles.size() ? selection.smallIconFiles[i]
                                                              : wxString();
        const wxString iconName = BaseNameOf(iconFile);
        if (overlays == 0) {
            addJob(iconName, iconFile, wxString(), smallIconFile, wxString());
            continue;
        }
        for (size_t j = 0; j < overlays; ++j) {
            const wxString& overlayFile = selection.overlayFiles[j];
            wxString smallOverlayFile = smallIcons && j < selection.smallOverlayFiles.size()
                                            ? selection.smallOverlayFiles[j]
                                            : wxString();
            // As for a collection item: a small variant without the overlay's
            // small drawing is left out, not drawn without the badge.
            const bool small = !smallIconFile.empty() &&
                               VxSmallOverlayFound(overlayFile, smallOverlayFile,
                                                   selection.customization.StockOverlayPos);
            if (!small)
                smallOverlayFile.clear();
            addJob(iconName + "-" + BaseNameOf(overlayFile), iconFile, overlayFile,
                   small ? smallIconFile : wxString(), smallOverlayFile);
        }
    }
    return true;
}
