// The update check (Help > Check For Updates, and once at start-up), the
// update command that installs icon-set archives into the stock library,
// the new-version notice and the handler of the web requests' state events.

#include <wx/aui/auibook.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "app/HttpDownloads.h"
#include "app/MessageBox.h"
#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "app/UpdateOptions.h"
#include "app/UpdateLists.h"
#include "app/UpdateServer.h"
#include "app/WebPages.h"
#include "app/ZipExtraction.h"
#include "app/FilePaths.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "dialogs/CheckForUpdateProgressDialog.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "mainframe/Updates.h"
#include "platform/WebRequest.h"

// These variables carry the outcome of OnCheckForUpdates to OnUpdateNow, which runs later from a
// queued event. Each check clears them first, so nothing accepted in an earlier check is carried
// over.
bool gbUpdateEmblemist = false;
static bool gbUpdateStockIcons = false;  // icon-set updates are to be installed
static int giIconsetsToUpdate = 0;
// "family/set" below the stock library root, and the set's archive name,
// index for index.
static wxArrayString gsaIconsetNameToUpdate;
static wxArrayString gsaIconsetZipToUpdate;

namespace {

// The function is held in a local static, so it is created on first use and doesn't depend on the
// order in which globals are initialised.
std::function<bool(int)>& ProgressObserver()
{
    static std::function<bool(int)> observer;
    return observer;
}

// Messages of the update go over its progress window (parent), which
// would otherwise hide them.
int Ask(const wxString& message, int style, wxWindow* parent = nullptr)
{
    return vxMessageBox(message, style, wxString(), wxString(), parent, nullptr);
}

const wxString ProxyHint()
{
    return _("If you access Internet via a Proxy server, please check settings in the "
             "Preferences window (press F2).");
}

// The set's folder below the stock library root.
wxString StockFolder(const wxString& relative)
{
    // The slash is added only when the root lacks one, so "/lib" and "/lib/" both give
    // "/lib/family/set".
    wxString root = gsStockIconsRootPathname;
    if (!root.EndsWith("/"))
        root += "/";
    return root + relative;
}

// The outermost folder that making `folder` would create below the stock
// library root; empty when it exists already.
wxString FirstMissingFolder(const wxString& folder)
{
    wxString missing;
    wxString path = folder;
    // Walks upwards until a folder exists or the root is passed. With only "/lib" present,
    // "/lib/fam/set" is missing, then "/lib/fam" is missing, then "/lib" exists, so the result is
    // "/lib/fam". Removing that one folder undoes everything that creating the set's folder made.
    while (!path.empty() && path.StartsWith(gsStockIconsRootPathname) && !VxFolderExists(path)) {
        missing = path;
        if (path == gsStockIconsRootPathname)
            break;
        const int slash = path.Find('/', true);
        if (slash == wxNOT_FOUND)
            break;
        path = path.Left(static_cast<size_t>(slash));
    }
    return missing;
}

// Moves the update's progress on; false when the user pressed Cancel and
// confirmed it.
bool StepProgress(wxProgressDialog& dialog, int value)
{
    // The observer sees the value even when the dialog has already reported Cancel, and either of
    // them can stop the update.
    bool goOn = dialog.Update(value);
    if (ProgressObserver() && !ProgressObserver()(value))
        goOn = false;
    if (goOn)
        return true;
    if (Ask(_("Do you really want to cancel update?"), wxYES_NO | wxICON_EXCLAMATION, &dialog) ==
        wxYES)
        return false;
    // After Cancel the dialog stays in its cancelled state until it is resumed; without this call
    // every later Update would return false again.
    dialog.Resume();
    return true;
}

void CloseCheckWindow(wxWeakRef<CheckForUpdateProgressDialog>& window)
{
    // The reference turns null when the window is destroyed, which can happen while a request is
    // waited for, so it is tested before use.
    if (window)
        window->Close();
}

} // namespace

void VxSetUpdateProgressObserver(std::function<bool(int)> observer)
{
    ProgressObserver() = std::move(observer);
}

void MainFrame::OnCheckForUpdates(wxCommandEvent&)
{
    // The wait lets the menus work: a second check chosen meanwhile would
    // share the one request's state with the running one.
    static bool running = false;
    if (running)
        return;
    // The destructor clears the flag on every way out, including the early returns below; a flag
    // left set would block all later checks.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } guard(running);

    gbUpdateStockIcons = false;
    gbUpdateEmblemist = false;
    gsaIconsetNameToUpdate.Clear();
    gsaIconsetZipToUpdate.Clear();
    giIconsetsToUpdate = 0;
    // Copied now, because gbIsInAutoUpdate is cleared on the paths that end the check. An
    // automatic check keeps quiet about failures and about having found nothing.
    const bool automatic = gbIsInAutoUpdate;

    wxWeakRef<CheckForUpdateProgressDialog> window(new CheckForUpdateProgressDialog(this));
    window->CentreOnParent(wxBOTH);
    window->Show();

    const vxUpdateServer server = VxUpdateServer();
    const wxString versionText =
        vxGetHttpUrlString(server.host, kVxApplicationVersionPath, server.https);
    // An empty version text can only be a failure, so the text itself is the test. The list below
    // may rightly be empty and therefore reports success separately.
    if (versionText.empty()) {
        CloseCheckWindow(window);
        if (!automatic)
            Ask(_("Can't access application information file on server. Please check your "
                  "Internet connection and try again.") + "\n" + ProxyHint(),
                wxOK | wxICON_ERROR);
        // The automatic state ends here because no update command follows. Only a queued command
        // keeps it set, for OnUpdateNow to read and clear.
        gbIsInAutoUpdate = false;
        return;
    }
    const vxServerVersion version = VxParseVersionText(versionText);
    const bool newer = VxIsNewerThanThisBuild(version);

    // An empty list is an answer: no icon set is offered.
    wxString listText;
    if (!vxGetHttpUrlText(server.host, kVxIconsetVersionsPath, server.https, listText)) {
        CloseCheckWindow(window);
        if (!automatic)
            Ask(_("Can't access icon sets information file on server. Please check your "
                  "Internet connection and try again.") + "\n" + ProxyHint(),
                wxOK | wxICON_ERROR);
        gbIsInAutoUpdate = false;
        return;
    }
    // Only lines whose names are single folder names: an archive is never
    // unpacked outside the set's own folder.
    for (const vxIconsetUpdateLine& line : VxParseIconsetVersions(listText)) {
        if (StockIconSetMustBeUpdated(line.family, line.set, line.version.major,
                                      line.version.minor)) {
            // Both arrays grow together, which keeps name and archive at the same index for
            // InstallIconSetUpdates.
            gsaIconsetNameToUpdate.Add(line.family + "/" + line.set);
            gsaIconsetZipToUpdate.Add(line.zip);
        }
    }
    const int count = static_cast<int>(gsaIconsetNameToUpdate.size());
    // While any icon set needs an update, a newer application waits for a
    // later check.
    const bool offerApplication = newer && count == 0;
    CloseCheckWindow(window);

    // The minor number is padded to two digits: major 2 and minor 5 read as "2.05".
    const auto askApplication = [&version] {
        return Ask(wxString::Format(_("Vendrum Emblemist version %d.%02d is available.\n\nDo "
                                      "you want to download it now?"),
                                    version.major, version.minor),
                   wxYES_NO | wxICON_QUESTION) == wxYES;
    };

    bool queue = false;
    // In this branch waiting icon sets are queued without a question, while a new application is
    // still asked about. Since offerApplication needs a count of zero, the two are never queued
    // together: with three sets waiting, accepted stays false and only the sets are updated.
    if (automatic && (gbUpdateAutoApplication || gbUpdateAutoStockIcons)) {
        bool accepted = false;
        if (offerApplication && gbUpdateAutoApplication)
            accepted = askApplication();
        if (accepted || count > 0) {
            gbUpdateEmblemist = accepted;
            gbUpdateStockIcons = count > 0;
            giIconsetsToUpdate = count;
            queue = true;
        }
    } else {
        // Reached by a check from the menu, and by an automatic one when both automatic options
        // are off. Icon sets are then asked about in either case, but the application only in a
        // check from the menu.
        if (count > 0) {
            const wxString question =
                count == 1
                    ? wxString::Format(_("%d icon set update is available.\n\nDo you want to "
                                         "update now?"),
                                       count)
                    : wxString::Format(_("%d icon set updates are available.\n\nDo you want to "
                                         "update now?"),
                                       count);
            gbUpdateStockIcons = Ask(question, wxYES_NO | wxICON_QUESTION) == wxYES;
            // The count is stored even when the answer is no; gbUpdateStockIcons alone decides
            // whether anything is installed.
            giIconsetsToUpdate = count;
        } else if (offerApplication) {
            if (!automatic)
                gbUpdateEmblemist = askApplication();
        } else if (!automatic) {
            Ask(_("Emblemist and all icon sets are up to date. "), wxOK | wxICON_INFORMATION);
        }
        queue = gbUpdateStockIcons || gbUpdateEmblemist;
    }

    // The command is queued rather than called, so it starts after this handler has returned and
    // its guard has been released.
    if (queue) {
        wxCommandEvent event(wxEVT_MENU, ID_UPDATE_NOW);
        AddPendingEvent(event);
    } else {
        gbIsInAutoUpdate = false;
    }
}

// Carries out what the check accepted. A manual update is refused while any open collection has
// unsaved changes, and an automatic one skips that test. Pages that hold no collection view are
// passed over.
void MainFrame::OnUpdateNow(wxCommandEvent&)
{
    const bool automatic = gbIsInAutoUpdate;
    if (!automatic) {
        wxAuiNotebook* notebook = GetDocumentsNotebook();
        if (!notebook)
            return;
        for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
            VxIconCollectionView* view = GetPageView(static_cast<int>(i));
            if (view && view->IsModified()) {
                Ask(_("At least one document is unsaved.\nPlease save all your modified "
                      "documents before updating."),
                    wxOK | wxICON_ERROR);
                return;
            }
        }
    }

    // False means that the user cancelled. The application step is then dropped too, and
    // InstallIconSetUpdates has already cleared gbIsInAutoUpdate.
    if (gbUpdateStockIcons && !InstallIconSetUpdates(automatic))
        return;
    if (gbUpdateEmblemist)
        bNewEmblemist = true;
    gbIsInAutoUpdate = false;
}

bool MainFrame::InstallIconSetUpdates(bool automatic)
{
    // The smallest of the three sizes keeps every index below valid in both arrays. Nothing to
    // install counts as success, so the caller goes on to the application.
    const int count = std::min<int>(giIconsetsToUpdate,
                                    std::min(gsaIconsetNameToUpdate.size(),
                                             gsaIconsetZipToUpdate.size()));
    if (count <= 0)
        return true;
    const wxString message =
        automatic ? _("Icon set updates are available.\nPlease wait while the updates are being "
                      "downloaded and installed...")
                  : _("Please wait while icon set updates are being downloaded...");
    // Each set takes two steps, one after its download and one after unpacking. Three sets give a
    // range of 6: the first moves the dialog to 1 and 2, the second to 3 and 4, the third to 5.
    wxProgressDialog dialog(_("Updating Icon Sets..."), message, 2 * count, this,
                            wxPD_CAN_ABORT | wxPD_APP_MODAL);
    const vxUpdateServer server = VxUpdateServer();

    for (int i = 0; i < count; ++i) {
        const wxString folder = StockFolder(gsaIconsetNameToUpdate[i]);
        const wxString archive = folder + "/" + gsaIconsetZipToUpdate[i];
        // A set that is not installed after all leaves no folder behind.
        const wxString created = FirstMissingFolder(folder);
        // Undoes a failed or cancelled set. For a set that was there before, created is empty, so
        // only the archive is deleted and the installed files stay.
        const auto forget = [&] {
            if (wxFileExists(archive))
                wxRemoveFile(archive);
            if (!created.empty())
                wxFileName::Rmdir(created, wxPATH_RMDIR_RECURSIVE);
        };
        VxEnsureFolderExists(folder);
        // Downloaded archives are only unpacked, never run.
        const bool downloaded =
            vxGetHttpUrlFile(server.host, kVxIconsetArchiveFolderPath + gsaIconsetZipToUpdate[i],
                             archive, wxString(), wxString(), server.https);
        // A failed download doesn't end the update: the progress moves on and the next set is
        // tried. Only a manual update shows a message.
        if (!downloaded) {
            if (!automatic)
                Ask(_("Can't connect to server."), wxOK | wxICON_ERROR, &dialog);
            forget();
        }
        if (!StepProgress(dialog, 2 * i + 1)) {
            forget();
            gbIsInAutoUpdate = false;
            return false;
        }
        // Unpacking is tried only after a successful download. Its failure is reported in
        // automatic updates as well, unlike a failed download.
        if (downloaded && !ExtractZipFiles(archive, folder)) {
            Ask(wxString::Format(_("ERROR! Can't install \"%s\"."), gsaIconsetZipToUpdate[i]),
                wxOK | wxICON_ERROR, &dialog);
            forget();
        }
        // The archive lies inside the set's own folder, so it is removed once unpacked. After
        // forget it is already gone, hence the test.
        if (wxFileExists(archive))
            wxRemoveFile(archive);
        // The last set hides the dialog instead of moving it to its maximum, where a
        // wxProgressDialog without wxPD_AUTO_HIDE would wait for the user to close it.
        if (i == count - 1) {
            dialog.Hide();
        } else if (!StepProgress(dialog, 2 * i + 2)) {
            gbIsInAutoUpdate = false;
            return false;
        }
    }

    // The first set in the list is stored as the current stock folder, unless its path contains
    // "Overlay". This comes before the tree is filled again.
    const wxString first = StockFolder(gsaIconsetNameToUpdate[0]);
    if (!first.Contains("Overlay") && gAppConfig)
        gAppConfig->Write("Folders/CurrentStockIcons", first);
    wxMilliSleep(1000);
    PopulateTreeCtrl(gpIconSetsTreeCtrl);
    return true;
}

void MainFrame::OnNewVersionAvailable(wxCommandEvent&)
{
    VxOpenWebPage(VxDownloadPageAddress());
}

// Left empty on purpose of the event table's entry: the handler changes nothing, so the command
// keeps the state it has.
void MainFrame::OnUpdateNewVersionAvailable(wxUpdateUIEvent&)
{
}

void MainFrame::OnWebRequestState(vxWebRequestEvent& event)
{
    VxHandleWebRequestState(event);
}
