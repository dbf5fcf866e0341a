// Rename of the user's SVG icons in the icon pane: one icon takes the typed
// name, several take it with a running number; each small twin follows its
// icon.

#include <vector>

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/FilePaths.h"
#include "app/MessageBox.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconFileNames.h"
#include "browser/SmallTwins.h"
#include "collections/IconThumbnailCtrl.h"
#include "dialogs/TextEntry.h"
#include "library/IconsetInfo.h"
#include "mainframe/MainFrame.h"

namespace {

void ShowRenameError(const wxString& message)
{
    vxMessageBox(message, wxOK | wxICON_ERROR);
}

bool MoveFile(const wxString& from, const wxString& to)
{
    wxLogNull quiet;
    return VxFileExists(from) && wxRenameFile(from, to, true);
}

// An icon moved to its new name, with the path its small twin is listed
// under afterwards (empty when the twin was not listed).
struct vxRenamedIcon {
    wxString oldFile;
    wxString newFile;
    wxString key;
    wxString listedTwin;
};

// Gives the icon's small twin (the file of the same name in the "small"
// folder of its set) the new name, replacing a file of that name there. A
// twin that cannot be moved keeps its old path in the small list.
wxString MoveSmallTwin(const wxString& oldFile, const wxString& newName)
{
    const wxString twin = VxSmallTwinPath(oldFile);
    const bool listed = gsaSmallIconFiles.Index(twin, true) != wxNOT_FOUND;
    if (!VxIsEditableIcon(twin))
        return listed ? twin : wxString();
    const wxString moved = VxGetDir(twin) + "/" + newName + ".svg";
    if (VxFileExists(moved))
        wxRemoveFile(moved);
    const bool done = MoveFile(twin, moved);
    if (!listed)
        return wxString();
    return done ? moved : twin;
}

} // namespace

void MainFrame::RemoveIconEntry(int index)
{
    const wxString path = IconFileAt(index);
    gsaIconFiles.RemoveAt(static_cast<size_t>(index));
    VxRemoveListedPath(gsaSmallIconFiles, VxSmallTwinPath(path));
    gpStockIconsThumbnail->Delete(index);
}

void MainFrame::OnRenameIcon(wxCommandEvent&)
{
    vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    if (gsCurrentStockIconsIsSearch || !view || !HasEditableIconSelected())
        return;
    DeselectStockIcons();
    const wxArrayInt selection = IconSelection();
    if (selection.empty())
        return;

    const wxString first = IconFileAt(selection[0]);
    const wxString folder = VxGetDir(first);
    const wxString initial = VxDisplayedIconName(VxIconBaseName(first));
    vxTextEntry entry(this,
                      _("Please enter new name for the icon below. Only editable icons can be deleted.\n"
                        "If several icons are selected, numbering will occur."),
                      selection.size() == 1 ? _("Rename Icon") : _("Rename Icons"), initial);

    while (entry.Show()) {
        wxString typed = entry.GetValue();
        typed.Trim(true).Trim(false);
        if (!VxIsValidIconName(typed)) {
            ShowRenameError(_("Please specify a valid icon name."));
            continue;
        }
        const wxString lower = typed.Lower();

        if (selection.size() > 1) {
            RenameIcons(selection, folder, lower);
            return;
        }

        if (lower == initial.Lower())
            return;
        if (VxIsIconNameTaken(folder, lower)) {
            const wxString shown = VxDisplayedIconName(lower);
            ShowRenameError(wxString::Format(
                _("Icon file \"%s\" already exists, please specify a different name."), shown));
            entry.SetValue(shown);
            continue;
        }
        const int index = selection[0];
        const wxString dashed = VxDashedIconName(lower);
        const wxString target = folder + "/" + dashed + ".svg";
        if (!MoveFile(IconFileAt(index), target)) {
            ShowRenameError(_("Unable to rename icon file (system RenameFile failed). Please try again."));
            continue;
        }
        const wxString twin = MoveSmallTwin(first, dashed);
        RemoveIconEntry(index);
        const int placed = InsertIconFile(target, dashed, twin);
        view->ClearSelections();
        view->Select(placed, true);
        view->EnsureVisible(placed);
        RefreshIconSelection();
        return;
    }
}

void MainFrame::RenameIcons(const wxArrayInt& selection, const wxString& folder,
                            const wxString& typed)
{
    vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    const wxString format = VxRenameNumberFormat(selection.size());
    std::vector<vxRenamedIcon> renamed;
    int last = 0;
    for (int index : selection) {
        const wxString oldFile = IconFileAt(index);
        int number = last + 1;
        wxString name = wxString::Format(format, typed, number);
        while (VxIsIconNameTaken(folder, name))
            name = wxString::Format(format, typed, ++number);
        const wxString dashed = VxDashedIconName(name);
        const wxString target = folder + "/" + dashed + ".svg";
        if (!MoveFile(oldFile, target)) {
            ShowRenameError(_("Unable to rename icon file (system RenameFile failed)."));
            break;
        }
        last = number;
        renamed.push_back({oldFile, target, dashed, MoveSmallTwin(oldFile, dashed)});
    }

    // The moved icons are the first ones of the selection; their entries
    // go from the highest index down, so the lower ones stay where they are.
    for (size_t i = renamed.size(); i-- > 0;)
        RemoveIconEntry(selection[i]);
    view->ClearSelections();
    for (const vxRenamedIcon& icon : renamed) {
        const int placed = InsertIconFile(icon.newFile, icon.key, icon.listedTwin);
        view->Select(placed, true);
        view->EnsureVisible(placed);
    }
    RefreshIconSelection();
}

void MainFrame::OnUpdateRenameIcon(wxUpdateUIEvent& event)
{
    event.Enable(!gsCurrentStockIconsIsSearch && HasEditableIconSelected());
}
