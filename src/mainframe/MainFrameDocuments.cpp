// Collection documents as pages of the documents notebook, the File commands
// and the main window's close.

#include <wx/aui/auibook.h>
#include <wx/artprov.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/ConfigStore.h"
#include "app/FileDialogs.h"
#include "app/FolderOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "collections/IconCollectionView.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PaneNames.h"
#include "ui/ScreenScale.h"

// Manages collection documents, each one a view on a page of the documents notebook. New and Open
// both build the view through NewCollectionView and then add it as the selected page; all saving
// ends in SaveViewAs, which brings path, name, modified flag, tab and file history into line.
// Closing a page or the window asks about unsaved changes first, and a cancelled or failed save
// counts as a refusal to close. The counter below numbers new collections through the run, so a
// number is not used again after its page is closed.
static int gDocumentIndex = 1;

namespace {

wxString FileTypes()
{
    return wxString::Format(_("Vendrum Icon Collection Projects (*.vxicp)|*.vxicp|All files (%s)|%s"),
                            wxFileSelectorDefaultWildcardStr, wxFileSelectorDefaultWildcardStr);
}

// The name proposed by the save dialogs.
wxString ProposedFileName(const wxString& collectionName)
{
    // A collection read from or saved to a file already has the extension in its name; a new one
    // such as "Collection 1" gets it appended here.
    if (collectionName.Find(kVxCollectionExtension) != wxNOT_FOUND)
        return collectionName;
    return collectionName + kVxCollectionExtension;
}

// "name.ext" of a path, as the tab shows a document read from a file.
wxString FileNameWithExtension(const wxString& path)
{
    wxFileName file(path);
    return file.GetName() + "." + file.GetExt();
}

} // namespace

// Looks the notebook up by pane name on each call. The result is null if the pane is missing, has
// no window or holds another kind of window, so callers test it or first make sure that a page
// exists.
wxAuiNotebook* MainFrame::GetDocumentsNotebook()
{
    wxAuiPaneInfo& pane = m_mgr.GetPane(kVxPaneDocuments);
    if (!pane.IsOk() || !pane.window)
        return nullptr;
    return wxDynamicCast(pane.window, wxAuiNotebook);
}

// Accepts any index, including the -1 that GetSelection gives when no page is selected, and
// answers null for one out of range or for a page that is not a collection. The sign is tested
// before the cast, since -1 would turn into a huge size_t.
VxIconCollectionView* MainFrame::GetPageView(int index)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook || index < 0 || static_cast<size_t>(index) >= notebook->GetPageCount())
        return nullptr;
    return dynamic_cast<VxIconCollectionView*>(notebook->GetPage(static_cast<size_t>(index)));
}

// The view is a child of the notebook but not yet a page. The caller must either add it with
// AddPage or destroy it.
VxIconCollectionView* MainFrame::NewCollectionView(wxAuiNotebook* notebook)
{
    auto* view = new VxIconCollectionView(notebook, ID_COLLECTION_VIEW, wxDefaultPosition,
                                          wxDefaultSize,
                                          wxTH_MULTIPLE_SELECT | wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
    view->SetThumbnailMargin(ScreenScale(15));
    // Comes after the margin is set, so that the overall size is worked out with the new margin.
    view->CalculateOverallThumbnailSize();
    if (gInterfaceColorMode == 2)
        view->SetDarkView(true);
    // Icons, overlays and other collections' items are dropped on it.
    view->SetDropTarget(new DnDEMText(view));
    // The window takes ownership of its drop target and deletes it.
    return view;
}

void MainFrame::CreateNewDocumentCollection()
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook)
        return;
    notebook->Freeze();
    const wxString name = wxString::Format(_("Collection %d"), gDocumentIndex++);
    const wxBitmapBundle tab = wxArtProvider::GetBitmapBundle(
        wxART_NORMAL_FILE, wxART_OTHER, wxSize(gSmallIconSize, gSmallIconSize));
    VxIconCollectionView* view = NewCollectionView(notebook);
    view->SetCollectionName(name);
    // The third argument selects the new page, so GetCurrentDocumentCollection finds this view
    // straight after the call; GetOrCreateDocumentCollection depends on that.
    notebook->AddPage(view, name + " ", true, tab);
    notebook->SetPageToolTip(notebook->GetPageCount() - 1, name);
    notebook->Thaw();
}

// Returns false without any message, leaving it to the callers to report the failure.
bool MainFrame::DoFileOpen(const wxString& path)
{
    if (path.empty())
        return false;
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook)
        return false;
    const wxString pageName = FileNameWithExtension(path);

    VxIconCollectionView* view = NewCollectionView(notebook);
    wxBusyCursor busy;
    // The file is loaded before the view becomes a page, so a file that cannot be read never shows
    // up as a tab. The view has no page to own it at this point and is destroyed by hand.
    if (!view->LoadFromFile(path)) {
        view->Destroy();
        return false;
    }
    // With the path stored, a later Save writes to this file without asking; an empty path is what
    // marks a document never saved.
    view->SetFilePath(path);
    view->SetCollectionName(pageName);
    view->Select(0, true);
    notebook->Freeze();
    notebook->AddPage(view, pageName + " ", true);
    notebook->SetPageToolTip(notebook->GetPageCount() - 1, path);
    notebook->Thaw();
    m_mgr.Update();
    view->SetFocus();
    if (m_pFileHistory)
        m_pFileHistory->AddFileToHistory(path);
    return true;
}

// Writes the view and, only on success, adopts the new path. After a failed write the old path,
// name and modified flag are all still in place. The pageIndex must be the page of this view, as
// it is used for the tab without a check.
bool MainFrame::SaveViewAs(VxIconCollectionView* view, int pageIndex, const wxString& path)
{
    bool saved;
    {
        // The inner block ends the busy cursor as soon as the file is written.
        wxBusyCursor busy;
        saved = view->SaveToFile(path);
    }
    if (!saved)
        return false;
    view->SetFilePath(path);
    view->SetCollectionName(FileNameWithExtension(path));
    view->SetModified(false);
    if (wxAuiNotebook* notebook = GetDocumentsNotebook()) {
        notebook->SetPageText(static_cast<size_t>(pageIndex), view->GetCollectionName());
        notebook->SetPageToolTip(static_cast<size_t>(pageIndex), path);
    }
    if (m_pFileHistory)
        m_pFileHistory->AddFileToHistory(path);
    return true;
}

// An index of -1 means the selected page. The result is false if there is no such document, the
// dialog is cancelled or the write fails, and the closing handlers rely on this to keep the
// document open.
bool MainFrame::DoSaveCurrentDoc(int pageIndex)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook)
        return false;
    if (pageIndex == -1)
        pageIndex = notebook->GetSelection();
    VxIconCollectionView* view = GetPageView(pageIndex);
    if (!view)
        return false;

    wxString path = view->GetFilePath();
    if (path.empty()) {
        path = VxChooseFile(_("Save Vendrum Icon Collection Project..."), gsOpenSaveDir,
                            ProposedFileName(view->GetCollectionName()), FileTypes(),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR | wxFD_PREVIEW,
                            this);
        if (path.empty())
            return false;
        gsOpenSaveDir = wxFileName(path).GetPath();
    }
    return SaveViewAs(view, pageIndex, path);
}

VxIconCollectionView* MainFrame::GetCurrentDocumentCollection()
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook || notebook->GetPageCount() == 0)
        return nullptr;
    return GetPageView(notebook->GetSelection());
}

// Compares the paths as plain text, so another spelling of the same file is not found.
int MainFrame::GetPageIndex(const wxString& path)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook)
        return -1;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        VxIconCollectionView* view = GetPageView(static_cast<int>(i));
        if (view && view->GetFilePath() == path)
            return static_cast<int>(i);
    }
    return -1;
}

void MainFrame::BringToFront()
{
    if (IsIconized())
        Iconize(false);
    Raise();
}

bool MainFrame::ActivateDocument(const wxString& path)
{
    const int index = GetPageIndex(path);
    if (index < 0)
        return false;
    // Needs no null test: an index of 0 or more can only come from an existing notebook.
    GetDocumentsNotebook()->SetSelection(static_cast<size_t>(index));
    return true;
}

// Finds the page by comparing window pointers, as the view does not know its index, and adds a
// star while there are unsaved changes: "icons.vxicp" becomes "icons.vxicp*".
void MainFrame::UpdateNotebookPageText(VxIconCollectionView* view)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook || !view)
        return;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        if (notebook->GetPage(i) == view)
            notebook->SetPageText(i, view->GetCollectionName() + (view->IsModified() ? "*" : ""));
}

// Callers go on only after wxYES or wxNO and treat every other answer as a cancel.
int MainFrame::AskSaveChanges(const wxString& name)
{
    return vxMessageBox(wxString::Format(_("Want to save your changes to \"%s\"?"), name),
                        wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, wxString(), wxString(),
                        nullptr, nullptr);
}

void MainFrame::OnFileNew(wxCommandEvent&)
{
    CreateNewDocumentCollection();
    m_mgr.Update();
}

void MainFrame::OnFileOpen(wxCommandEvent&)
{
    const wxString path = VxChooseFile(_("Open Vendrum Icon Collection Project..."),
                                       gsOpenSaveDir, wxString(), FileTypes(),
                                       wxFD_OPEN | wxFD_CHANGE_DIR | wxFD_PREVIEW, this);
    if (path.empty())
        return;
    m_lastOpenExtension = wxFileName(path).GetExt();
    gsOpenSaveDir = wxFileName(path).GetPath();
    if (!DoFileOpen(path))
        vxMessageBox(_("File not found or Error while parsing the document."), wxOK | wxICON_ERROR,
                     wxString(), wxString(), nullptr, nullptr);
}

void MainFrame::OnMRUFile(wxCommandEvent& event)
{
    if (!m_pFileHistory)
        return;
    // The history menu numbers its entries from wxID_FILE1, so wxID_FILE3 gives index 2. An ID
    // below wxID_FILE1 wraps to a huge value, which the range test below turns away.
    const size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (index >= m_pFileHistory->GetCount())
        return;
    const wxString path = m_pFileHistory->GetHistoryFile(index);
    if (path.empty())
        return;
    if (!DoFileOpen(path))
        vxMessageBox(_("File not found or Error while parsing the document."), wxOK | wxICON_ERROR,
                     wxString(), wxString(), nullptr, nullptr);
}

void MainFrame::OnFileSave(wxCommandEvent&)
{
    DoSaveCurrentDoc(-1);
    m_mgr.Update();
}

void MainFrame::OnFileSaveAs(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    const wxString path = VxChooseFile(
        _("Save Vendrum Icon Collection Project..."), wxString(),
        ProposedFileName(view->GetCollectionName()), FileTypes(),
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR | wxFD_PREVIEW, this);
    if (path.empty())
        return;
    // The notebook and its selection are valid here, because GetCurrentDocumentCollection has just
    // returned a view from them.
    SaveViewAs(view, GetDocumentsNotebook()->GetSelection(), path);
    m_mgr.Update();
}

void MainFrame::OnFileClose(wxCommandEvent&)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!notebook || !view)
        return;
    const size_t page = static_cast<size_t>(notebook->GetSelection());
    if (view->IsModified()) {
        const int answer = AskSaveChanges(notebook->GetPageText(page));
        // Yes followed by a cancelled file dialog or a failed write also keeps the page, so no
        // changes are lost.
        if (answer == wxCANCEL || (answer == wxYES && !DoSaveCurrentDoc(-1)))
            return;
        if (answer != wxYES && answer != wxNO)
            return;
    }
    // DeletePage destroys the view as well, so it must not be used after this. It does not raise
    // the page-close event, which is why the question is asked in this handler too.
    notebook->DeletePage(page);
    m_mgr.Update();
}

// Looks only at whether a page exists, not at unsaved changes, and so also fits Save As and Close.
void MainFrame::OnUpdateFileSave(wxUpdateUIEvent& event)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    event.Enable(notebook && notebook->GetPageCount() > 0);
}

void MainFrame::OnUpdateFileSaveAs(wxUpdateUIEvent& event)
{
    OnUpdateFileSave(event);
}

void MainFrame::OnUpdateFileClose(wxUpdateUIEvent& event)
{
    OnUpdateFileSave(event);
}

// Called before the notebook closes the tab. Returning without a veto lets the notebook remove the
// page itself, so nothing is deleted here.
void MainFrame::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook)
        return;
    // The tab that was clicked, which a middle click may make another than
    // the selected one; its own document is the one asked about.
    int page = event.GetSelection();
    if (page < 0)
        page = notebook->GetSelection();
    VxIconCollectionView* view = GetPageView(page);
    if (!view || !view->IsModified())
        return;
    const int answer = AskSaveChanges(notebook->GetPageText(static_cast<size_t>(page)));
    if (answer == wxYES) {
        // Saves the page being closed, passed by index, rather than the selected one.
        if (!DoSaveCurrentDoc(page))
            event.Veto();
    } else if (answer != wxNO) {
        event.Veto();
    }
}

void MainFrame::OnNotebookPageClosed(wxAuiNotebookEvent& event)
{
    event.Skip();
}

// Asks about each modified document in turn and goes on to shut down only when every one is saved
// or given up. A cancel at the third document stops the closing, but the first two stay saved.
void MainFrame::OnClose(wxCloseEvent& event)
{
    wxAuiNotebook* notebook = GetDocumentsNotebook();
    if (!notebook)
        return;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        VxIconCollectionView* view = GetPageView(static_cast<int>(i));
        if (!view || !view->IsModified())
            continue;
        const int answer = AskSaveChanges(view->GetCollectionName());
        if (answer == wxNO)
            continue;
        if (answer == wxYES && DoSaveCurrentDoc(static_cast<int>(i)))
            continue;
        if (event.CanVeto())
            event.Veto();
        return;
    }

    // The history is written while the configuration still exists, and its pointer is cleared so
    // that later tests for it fail cleanly.
    if (m_pFileHistory) {
        if (gAppConfig)
            m_pFileHistory->Save(*gAppConfig);
        delete m_pFileHistory;
        m_pFileHistory = nullptr;
    }
    // Ask the cache-trimming thread to stop and wait until it has cleared
    // its pointer.
    {
        wxCriticalSectionLocker lock(m_threadLock);
        if (m_pThread) {
            wxFputs("MYFRAME: deleting thread\n", stderr);
            if (m_pThread->Delete() != wxTHREAD_NO_ERROR)
                wxLogError("Can't delete the thread!");
        }
    }
    for (;;) {
        {
            // The lock is held just for the look at the pointer and released before the sleep;
            // otherwise the thread could not enter it to clear m_pThread, and this loop would
            // never end.
            wxCriticalSectionLocker lock(m_threadLock);
            if (!m_pThread)
                break;
        }
        wxThread::Sleep(1);
    }
    // Comes last, since the thread may use this window until it has cleared its pointer.
    Destroy();
}
