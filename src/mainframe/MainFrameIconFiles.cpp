// The commands on the icon files of the icon pane: edit in an outside
// editor (a stock icon first gets an SVG copy), duplicate, show the folder,
// delete, and the maker's editor button. Renaming is in
// MainFrameIconRename.cpp.

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include "app/FileDialogs.h"
#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "app/OutsideProgramOptions.h"
#include "app/WebPages.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconFileLists.h"
#include "browser/IconFileNames.h"
#include "browser/IconSearch.h"
#include "browser/SmallTwins.h"
#include "collections/IconThumbnailCtrl.h"
#include "dialogs/EditWithPathquillDialog.h"
#include "generation/CurrentSelection.h"
#include "library/IconsetInfo.h"
#include "library/SvgLoading.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "platform/ProgramLauncher.h"
#include "ui/ThumbnailItem.h"

namespace {

// A compressed stock icon is written as plain SVG, the user's SVG copied;
// either way a failure leaves no file behind.
bool WriteIconCopy(const wxString& source, const wxString& target, bool stock)
{
    // The target folder may not exist yet, for example at the first copy, and it has to be there
    // before either way of writing. A failure here returns before any file is written.
    if (!VxEnsureFolderExists(VxGetDir(target)))
        return false;
    if (stock)
        return ExtractVxviToSvg(source, target);
    if (wxCopyFile(source, target, true))
        return true;
    // A copy that broke off can leave part of the file, which must not pass for an icon later.
    wxRemoveFile(target);
    return false;
}

} // namespace

// Without a view this gives an empty array, so loops over it need no null test. OnDeleteIcon
// relies on the indices rising.
wxArrayInt MainFrame::IconSelection() const
{
    return gpStockIconsThumbnail ? gpStockIconsThumbnail->GetSortedSelections() : wxArrayInt();
}

// Translates a view index into a path. This works only while the view and gsaIconFiles hold the
// same icons in the same order, which InsertIconFile and OnDeleteIcon keep up. An index outside
// the list gives an empty string.
wxString MainFrame::IconFileAt(int index) const
{
    // The negative test comes first, since -1 cast to size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= gsaIconFiles.size())
        return wxString();
    return gsaIconFiles[static_cast<size_t>(index)];
}

bool MainFrame::HasEditableIconSelected() const
{
    for (int index : IconSelection())
        if (VxIsEditableIcon(IconFileAt(index)))
            return true;
    return false;
}

// Drops from the selection the files that exist but are not editable; an entry whose file is
// missing stays selected. The loop runs over the array returned at its start, so deselecting does
// not disturb it.
void MainFrame::DeselectStockIcons()
{
    bool changed = false;
    for (int index : IconSelection()) {
        const wxString path = IconFileAt(index);
        if (VxFileExists(path) && !VxIsEditableIcon(path)) {
            gpStockIconsThumbnail->Select(index, false);
            changed = true;
        }
    }
    // One refresh after the loop is enough for all the changes, and none is made when nothing
    // changed.
    if (changed)
        RefreshIconSelection();
}

// Adds a file to the list and to the view at the same sorted place, so that their indices keep
// matching, and returns that index. The place is found from the key, for which DuplicateIcon
// passes the candidate name and not the final path. The view must exist.
int MainFrame::InsertIconFile(const wxString& file, const wxString& key, const wxString& smallFile)
{
    const size_t index = VxSortedInsertIndex(gsaIconFiles, key);
    auto* item = new wxImageThumbnailItem(file, wxString(), false, gIconDisplaySize);
    // An index equal to the list's size means the new icon sorts last. In a list of 10, index 3
    // inserts before the fourth entry and index 10 appends.
    if (index < gsaIconFiles.size()) {
        gsaIconFiles.Insert(file, index);
        gpStockIconsThumbnail->Insert(item, static_cast<int>(index));
    } else {
        gsaIconFiles.Add(file);
        gpStockIconsThumbnail->Append(item);
    }
    if (!smallFile.empty()) {
        // The small list may be shorter than the large one, so its own size decides between
        // inserting and appending.
        if (index < gsaSmallIconFiles.size())
            gsaSmallIconFiles.Insert(smallFile, index);
        else
            gsaSmallIconFiles.Add(smallFile);
    }
    return static_cast<int>(index);
}

// Makes an editable copy of an icon, and of its small twin when the set has one, then selects it
// as the only icon. It is all or nothing: the lists and the view are touched only once every file
// is written, and on failure both output strings stay empty. The caller must call
// RefreshIconSelection after success, as the selection has moved.
bool MainFrame::DuplicateIcon(const wxString& iconFile, wxString& newFile, wxString& newSmallFile)
{
    newFile.clear();
    newSmallFile.clear();
    if (!gpStockIconsThumbnail)
        return false;
    // Decided by the current set's folder, not by the single icon: when the set has small icons, a
    // twin that cannot be written makes the whole duplicate fail.
    const bool setHasSmall = VxFolderExists(gsCurrentStockIconsPathname + "/small");
    const bool stock = VxIsStockIconFile(iconFile);

    const wxString candidate =
        VxFreeDuplicateName(iconFile, gsStockIconsRootPathname, gsCustomIconsRootPathname);
    if (candidate.empty())
        return false;
    const wxString large =
        VxDuplicatePath(iconFile, candidate, gsStockIconsRootPathname, gsCustomIconsRootPathname);
    if (!WriteIconCopy(iconFile, large, stock))
        return false;
    wxString small;
    if (setHasSmall) {
        small = VxLargeToSmallPath(large);
        if (!WriteIconCopy(VxLargeToSmallPath(iconFile), small, stock)) {
            // The large copy is already on disk; without its twin it is taken back, so no half
            // pair remains.
            wxRemoveFile(large);
            return false;
        }
    }

    const int index = InsertIconFile(large, candidate, small);
    gpStockIconsThumbnail->ClearSelections();
    gpStockIconsThumbnail->Select(index, true);
    newFile = large;
    newSmallFile = small;
    return true;
}

// Opens the first selected icon, and its small twin if there is one, in the given editor. A stock
// icon is duplicated first and the copy is opened, while the user's own icon is opened in place.
// False means that no editor was started.
bool MainFrame::EditIcon(wxArrayInt& selection, wxString editor)
{
    if (selection.empty())
        return false;
    const wxString path = IconFileAt(selection[0]);
    if (!VxFileExists(path))
        return false;

    wxString large, small;
    if (VxIsStockIconFile(path)) {
        if (gbShowDialogEditOriginalIconCopy) {
            bool dontShowAgain = false;
            const int answer = vxMessageBox(
                _("Original Vendrum icons cannot be edited directly.\nDo you want to make an editable copy?"),
                wxYES_NO | wxICON_INFORMATION | vxDONT_SHOW_AGAIN, wxString(), wxString(), nullptr,
                &dontShowAgain);
            if (answer != wxYES)
                return false;
            // Reached only after Yes, so ticking the box and answering No does not silence the
            // question; later edits then make the copy without asking.
            gbShowDialogEditOriginalIconCopy = !dontShowAgain;
        }
        if (!DuplicateIcon(path, large, small))
            return false;
        // DuplicateIcon has selected the new copy, and the rest of the window has to follow before
        // the editor starts.
        RefreshIconSelection();
    } else {
        large = path;
        const wxString smallFolder = gsCurrentCustomIconsPathname + "/small";
        // The twin has the same file name in the small folder: star.svg pairs with small/star.svg.
        // It may not exist, which is tested before the editor is started.
        if (VxFolderExists(smallFolder))
            small = smallFolder + "/" + path.AfterLast('/');
    }

    // Large first, then its twin: two editor starts.
    if (VxFileExists(large))
        EditSvgInExternalApplication(editor, large);
    if (VxFileExists(small))
        EditSvgInExternalApplication(editor, small);
    return true;
}

void MainFrame::OnEditIcon(wxCommandEvent&)
{
    // Search results and a set without a name offer no editing.
    if (gsCurrentStockIconsIsSearch || gIconSetInfo.Name.empty())
        return;
    wxArrayInt selection = IconSelection();
    if (selection.empty())
        return;
    // On first use the user is asked to choose a program. Declining the question or cancelling the
    // file dialog leaves the setting empty, so the question comes again next time.
    if (gVectorEditorPathname.empty()) {
        if (vxMessageBox(_("No SVG vector editor defined. Do you want to specify one now?"),
                         wxYES_NO | wxICON_QUESTION, _("SVG vector editor")) != wxYES)
            return;
        const wxString chosen = VxChooseFile(
            _("Select SVG Vector Editor Application..."), wxString(), wxString(),
            wxString::Format(_("All files (%s)|%s"), wxFileSelectorDefaultWildcardStr,
                             wxFileSelectorDefaultWildcardStr),
            wxFD_OPEN | wxFD_CHANGE_DIR | wxFD_PREVIEW, this);
        if (chosen.empty())
            return;
        // Kept in the global, so the next edit goes straight to the editor.
        gVectorEditorPathname = chosen;
    }
    EditIcon(selection, gVectorEditorPathname);
}

void MainFrame::OnUpdateEditIcon(wxUpdateUIEvent& event)
{
    event.Enable(!gsCurrentStockIconsIsSearch && !gsaSelectedIconFiles.empty());
}

void MainFrame::OnEditIconWith(wxCommandEvent& event)
{
    if (gsCurrentStockIconsIsSearch || gIconSetInfo.Name.empty())
        return;
    const int id = event.GetId();
    // The menu ids form a range whose offset is the index into the known editors:
    // ID_EDIT_ICON_WITH + 2 means entry 2. The bounds are checked before the subtraction, as a
    // lower id would wrap round in size_t.
    if (id < ID_EDIT_ICON_WITH || id > ID_EDIT_ICON_WITH_LAST)
        return;
    const size_t index = static_cast<size_t>(id - ID_EDIT_ICON_WITH);
    // The id range can be longer than the list, and an entry may be empty.
    if (index >= gsaKnownVectorEditorPathnames.size() || gsaKnownVectorEditorPathnames[index].empty())
        return;
    wxArrayInt selection = IconSelection();
    if (!selection.empty())
        EditIcon(selection, gsaKnownVectorEditorPathnames[index]);
}

void MainFrame::OnDuplicateIcon(wxCommandEvent&)
{
    if (gsCurrentStockIconsIsSearch || gIconSetInfo.Name.empty())
        return;
    const wxArrayInt selection = IconSelection();
    if (selection.empty())
        return;
    // Only the first selected icon is duplicated, however many are selected.
    const wxString path = IconFileAt(selection[0]);
    if (!VxFileExists(path))
        return;
    wxString large, small;
    if (DuplicateIcon(path, large, small))
        RefreshIconSelection();
}

void MainFrame::OnUpdateDuplicateIcon(wxUpdateUIEvent& event)
{
    event.Enable(!gsCurrentStockIconsIsSearch && !gsaSelectedIconFiles.empty());
}

void MainFrame::OnViewIconInFolder(wxCommandEvent&)
{
    for (int index : IconSelection()) {
        const wxString path = IconFileAt(index);
        // Stock icons in a mixed selection are passed over.
        if (VxIsEditableIcon(path))
            VxShowFolderInFileManager(VxGetDir(path));
    }
}

void MainFrame::OnUpdateViewIconInFolder(wxUpdateUIEvent& event)
{
    event.Enable(HasEditableIconSelected());
}

void MainFrame::OnDeleteIcon(wxCommandEvent&)
{
    vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    if (!view || !HasEditableIconSelected())
        return;
    // Taken before stock icons are deselected, as its first index later decides which icon is
    // selected when the deleting is done.
    const wxArrayInt before = IconSelection();
    int editable = 0;
    for (int index : before)
        if (VxIsEditableIcon(IconFileAt(index)))
            ++editable;
    // A mixed selection is reduced before the question, so the user sees highlighted only what can
    // be deleted. Answering No does not bring the stock icons back into the selection.
    if (static_cast<size_t>(editable) < before.size())
        DeselectStockIcons();

    const int answer = vxMessageBox(
        _("The selected icons will be removed from the list and related files deleted on disk.\n"
          "Only editable icons can be deleted. This action can't be undone!\n\n"
          "Proceed and permanently delete icon files?"),
        wxYES_NO | wxICON_WARNING, editable == 1 ? _("Delete Icon?") : _("Delete Icons?"));
    if (answer != wxYES)
        return;

    const int first = before[0];
    // Read again, because DeselectStockIcons may have shortened it.
    const wxArrayInt selection = IconSelection();
    wxString failed;
    // Runs from the last index to the first, since each removal moves the later entries down. With
    // 2 and 5 selected, 5 goes first and 2 is still right; the other way round, 5 would then mean
    // the former 6. The test happens before the decrement, so i reaches 0 without wrapping and an
    // empty array gives no pass.
    for (size_t i = selection.size(); i-- > 0;) {
        const int index = selection[i];
        const wxString path = IconFileAt(index);
        if (!VxIsEditableIcon(path))
            continue;
        // A file that stays on disk keeps its place in the list and the
        // view; the user is told below.
        if (!wxRemoveFile(path)) {
            // A further failure overwrites this, so the message names one file, the last that
            // failed.
            failed = path;
            continue;
        }
        // The list entry and the view item are removed at the same index in one pass, or every
        // later lookup by index would be off by one.
        gsaIconFiles.RemoveAt(static_cast<size_t>(index));
        const wxString twin = VxSmallTwinPath(path);
        if (VxIsEditableIcon(twin))
            wxRemoveFile(twin);
        // Removed by path, not by index, as the small list need not run parallel to the large one.
        VxRemoveListedPath(gsaSmallIconFiles, twin);
        view->Delete(index);
    }

    if (view->GetCount() > 0) {
        // Selects the icon that moved into the place of the first one selected, or the last icon
        // when that place is gone: with first 4 and four icons left, index 3 is taken.
        const int target = first < view->GetCount() ? first : view->GetCount() - 1;
        view->Select(target, true);
        view->EnsureVisible(target);
    }
    RefreshIconSelection();
    if (!failed.empty())
        vxMessageBox(wxString::Format(_("Unable to delete icon file \"%s\"."), failed),
                     wxOK | wxICON_ERROR);
}

void MainFrame::OnUpdateDeleteIcon(wxUpdateUIEvent& event)
{
    event.Enable(HasEditableIconSelected());
}

void MainFrame::OnPathquill(wxCommandEvent&)
{
    // Read again as the panes read it, family-wide values included.
    VxLoadNodeIconSetInfo(gsCurrentStockIconsPathname, gsCurrentStockIconsIsSearch, gIconSetInfo);
    // Without the program there is nothing to start; the dialog may lead to the download page, and
    // the selection is left alone.
    if (!bPathquillInstalled) {
        if (VxShowEditWithPathquillDialog(nullptr) == kEditorOfferDownload)
            VxOpenWebPage(VxPathquillPageAddress());
        return;
    }
    wxArrayInt selection = IconSelection();
    // The selected icon is opened only from a named set that is neither a search nor the overlays;
    // in all other cases the editor is started without a file.
    if (!gsCurrentStockIconsIsSearch && !gIconSetInfo.Name.empty() &&
        gIconSetInfo.Name != "Overlays" && !selection.empty())
        EditIcon(selection, gsPathquillExePathname);
    else
        EditSvgInExternalApplication(gsPathquillExePathname, wxString());
}
