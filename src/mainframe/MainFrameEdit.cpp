// The Edit menu's commands on the collection pages and the panes, and the
// Collection menu's sort commands.

#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/fileconf.h>

#include "app/ApplicationGlobals.h"
#include "ui/EMDataObject.h"
#include "app/FilePaths.h"
#include "app/MessageBox.h"
#include "app/ConfigStore.h"
#include "app/InterfaceOptions.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailItem.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "dialogs/IconsetInfoPropertySheet.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationReportCtrl.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "propsheets/IconCollectionPropertySheet.h"
#include "propsheets/IconPropertySheet.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/SheetShowing.h"

namespace {

// Collection XML starts with exactly this declaration (38 characters).
const char* const kXmlDeclarationText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Accepts a null view, which counts as nothing to act on. GetSelection gives -1 when no item is
// selected.
bool HasItemsAndSelection(const VxIconCollectionView* view)
{
    return view && view->GetCount() > 0 && view->GetSelection() != -1;
}

// The collection XML of the items on the clipboard, kept after the program
// ends; nothing when the clipboard cannot be opened.
void CopyItemsToClipboard(const VxIconCollectionView& view, const wxArrayInt& indexes)
{
    // The XML is built before the clipboard is opened, so the clipboard is held only for handing
    // the data over.
    const wxString xml = view.SaveItemsToXmlString(indexes);
    if (!wxTheClipboard->Open())
        return;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxEMDataObject(xml));
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
}

} // namespace

// Returns 1 for the icon pane, 2 for the overlay pane, 3 for the generation preview, 4 for the
// current collection page, 5 for the icon-set tree and 0 for none of them. The view is written
// only when the first three tests fail and a page is open, so callers must set it to null first.
int MainFrame::GetFocusLocation(VxIconCollectionView** view)
{
    wxWindow* focus = wxWindow::FindFocus();
    // The test of focus keeps a null focus from matching a pane pointer that is null too.
    if (focus && focus == gpStockIconsThumbnail)
        return 1;
    if (focus && focus == gpStockOverlaysThumbnail)
        return 2;
    if (focus && focus == gpGenerationWnd)
        return 3;
    if (VxIconCollectionView* current = GetCurrentDocumentCollection()) {
        // Filled even when the page itself has no focus: with the tree focused and a page open,
        // the result is 5 and the view is that page. OnEditProperties and the sort commands depend
        // on this.
        if (view)
            *view = current;
        if (focus == current)
            return 4;
    }
    if (focus && focus == gpIconSetsTreeCtrl)
        return 5;
    return 0;
}

int MainFrame::GetEffectiveFocusLocation(VxIconCollectionView** view)
{
    // Called even when a remembered location will win, because it also fills the view. The two can
    // then differ: with 4 remembered and the focus now in the icon pane, the result is 4 while the
    // view stays null, so callers test both.
    const int location = GetFocusLocation(view);
    return gLastFocusLocation != 0 ? gLastFocusLocation : location;
}

void MainFrame::DeleteSelectedItems(VxIconCollectionView* view, const wxArrayInt& selected)
{
    // Each Freeze needs its Thaw, or the notebook stops repainting; a return added between them
    // would break the pair.
    m_pNotebook->Freeze();
    view->DeleteItems(selected);
    m_pNotebook->Thaw();
    m_mgr.Update();
}

void MainFrame::OnEditUndo(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    m_pNotebook->Freeze();
    view->Undo();
    m_pNotebook->Thaw();
    m_mgr.Update();
}

void MainFrame::OnEditRedo(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    m_pNotebook->Freeze();
    view->Redo();
    m_pNotebook->Thaw();
    m_mgr.Update();
}

void MainFrame::OnEditCopy(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view || view->GetCount() == 0)
        return;
    const wxArrayInt selected = view->GetSortedSelections();
    // With nothing selected the clipboard keeps what it had.
    if (!selected.empty())
        CopyItemsToClipboard(*view, selected);
}

void MainFrame::OnEditCut(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view || view->GetCount() == 0)
        return;
    const wxArrayInt selected = view->GetSortedSelections();
    if (selected.empty())
        return;
    // The copy has to come first: the XML is made from the view's items by index, and the deletion
    // removes them.
    CopyItemsToClipboard(*view, selected);
    DeleteSelectedItems(view, selected);
}

void MainFrame::OnEditPaste(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    // Stays empty when the clipboard cannot be opened or holds no Unicode text, and the test below
    // then ends the command.
    wxString text;
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            wxEMDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText();
        }
        wxTheClipboard->Close();
    }
    // The text must begin with the exact declaration, so ordinary text such as a copied sentence
    // is ignored without a message.
    if (text.empty() || !text.StartsWith(kXmlDeclarationText))
        return;

    m_pNotebook->Freeze();
    view->PasteItems(text);
    m_pNotebook->Thaw();
    m_mgr.Update();
}

void MainFrame::OnEditDelete(wxCommandEvent&)
{
    VxIconCollectionView* pointer = nullptr;
    const int location = GetEffectiveFocusLocation(&pointer);
    if (location == 4) {
        if (!pointer)
            return;
        VxIconCollectionView* view = GetCurrentDocumentCollection();
        if (!view || view->GetCount() == 0)
            return;
        // The remembered location serves one command; once used it is cleared, so that the next
        // command goes by the real focus.
        gLastFocusLocation = 0;
        const wxArrayInt selected = view->GetSortedSelections();
        if (!selected.empty())
            DeleteSelectedItems(view, selected);
    } else if (location == 1) {
        gLastFocusLocation = 0;
        // Deleting icon files belongs to the ID_DELETE_ICON command. It is queued, not called, so
        // it runs through the event table after this handler has returned.
        wxCommandEvent event(wxEVT_MENU, ID_DELETE_ICON);
        GetEventHandler()->AddPendingEvent(event);
    } else if (location != 0) {
        gLastFocusLocation = 0;
    }
}

void MainFrame::OnEditProperties(wxCommandEvent&)
{
    VxIconCollectionView* view = nullptr;
    int location = GetEffectiveFocusLocation(&view);
    if (location == 0) {
        // No pane has the focus, but a collection page is selected.
        if (!view)
            return;
        // Reached only when nothing is remembered and no known pane has the focus. The page takes
        // the focus and the command goes on as if it had been there from the start.
        view->SetFocus();
        location = 4;
    }
    switch (location) {
    case 1:   // icon pane
    case 5:   // icon-set tree
        // When no sheet could be shown, the command ends here and the remembered location is kept.
        if (!ShowIconSetProperties())
            return;
        break;
    case 2:   // overlay pane
    case 3:   // generation preview
        if (!ShowGeneratedIconProperties())
            return;
        break;
    case 4:   // collection view
        ShowCollectionItemProperties(view);
        break;
    default:
        break;
    }
    gLastFocusLocation = 0;
    m_mgr.Update();
}

bool MainFrame::ShowIconSetProperties()
{
    // An empty name means that there is no icon set to describe. The result tells whether the
    // sheet was shown, not how it was closed.
    if (gIconSetInfo.Name.empty())
        return false;
    IconsetInfoPropertySheet sheet(this, 0, gIconSetInfo);
    sheet.ShowModal();
    return true;
}

bool MainFrame::ShowGeneratedIconProperties()
{
    wxString icon, overlay, family, set;
    if (!GetCurrentComposedIcon(icon, overlay, family, set))
        return false;
    vxIconCustomization customization;
    GetCurrentIconCustomization(customization);
    // Overlays are looked up in the icon's family.
    IconPropertySheet sheet(this, icon, overlay, family, family, set, customization);
    VxShowPropertySheet(sheet);
    return true;
}

void MainFrame::ShowCollectionItemProperties(VxIconCollectionView* view)
{
    if (!view)
        return;
    // Set before the read, so the option is on when there is no configuration to read it from.
    gbIndexProperties = true;
    if (gAppConfig)
        gAppConfig->Read("Options/IndexProperties", &gbIndexProperties);
    const wxArrayInt selection = view->GetSortedSelections();
    if (selection.empty())
        return;
    // The source file is checked only for a single item; with two or more selected the sheet opens
    // without this test.
    if (selection.size() == 1) {
        const vxIconThumbnailItem* item = view->GetItem(selection[0]);
        if (!item)
            return;
        if (!VxFileExists(item->GetIconFullFileName(true))) {
            vxMessageBox(wxString::Format(_("Can't find source icon named \"%s\" in set \"%s\"."),
                                          item->iconFile, item->iconSet),
                         wxOK | wxICON_ERROR);
            return;
        }
    }
    IconCollectionPropertySheet sheet(this, view);
    // Leaving the sheet in any way but OK changes no item and does not store the option.
    if (VxShowPropertySheet(sheet) != vxSHEET_RETURN_OK)
        return;
    // The collection is marked as modified only when ModifyProperties reports a change, so OK
    // alone does not mark it.
    if (view->ModifyProperties(sheet.GetPropertyEdit()))
        view->SetModified(true);
    if (gAppConfig)
        gAppConfig->Write("Options/IndexProperties", gbIndexProperties);
}

namespace {

// Takes the base class, so that both panes and the collection page can share it.
void SelectAllOrNone(wxThumbnailCtrl* view, bool all)
{
    if (all)
        view->SelectAll();
    else
        view->SelectNone();
}

} // namespace

void MainFrame::SelectInPanes(bool all)
{
    VxIconCollectionView* view = nullptr;
    const int location = GetEffectiveFocusLocation(&view);
    // The grid sends no selection events here: the lists are refilled.
    if (location == 1 && gpStockIconsThumbnail) {
        SelectAllOrNone(gpStockIconsThumbnail, all);
        FillSelectedIconFileList();
        RecountSelection();
    } else if (location == 2 && gpStockOverlaysThumbnail) {
        SelectAllOrNone(gpStockOverlaysThumbnail, all);
        FillSelectedOverlayFileList();
        RecountSelection();
    } else if (location == 4 && view) {
        SelectAllOrNone(view, all);
    }
    // Locations 3 and 5 have no selection to change here, but a remembered one is still used up.
    if (location != 0)
        gLastFocusLocation = 0;
}

void MainFrame::OnEditSelectAll(wxCommandEvent&)
{
    SelectInPanes(true);
}

void MainFrame::OnEditSelectNone(wxCommandEvent&)
{
    SelectInPanes(false);
}

void MainFrame::OnEditSortAscending(wxCommandEvent&)
{
    VxIconCollectionView* view = nullptr;
    // Called for the view it fills, not for its result: the page need not have the focus, but with
    // the focus in the icon, overlay or preview pane the view stays null and nothing is sorted. A
    // remembered location plays no part.
    GetFocusLocation(&view);
    if (view)
        view->SortAscending();
}

void MainFrame::OnEditSortDescending(wxCommandEvent&)
{
    VxIconCollectionView* view = nullptr;
    GetFocusLocation(&view);
    if (view)
        view->SortDescending();
}

void MainFrame::OnUpdateEditUndo(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    // The cursor counts the records that can be undone. With 3 records and the cursor at 2, both
    // Undo and Redo are enabled; at 3 only Undo is, at 0 only Redo.
    event.Enable(view && view->GetUndoCursor() > 0);
}

void MainFrame::OnUpdateEditRedo(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    event.Enable(view && view->GetUndoCursor() < view->GetUndoRecordCount());
}

void MainFrame::OnUpdateEditCut(wxUpdateUIEvent& event)
{
    event.Enable(HasItemsAndSelection(GetCurrentDocumentCollection()));
}

void MainFrame::OnUpdateEditCopy(wxUpdateUIEvent& event)
{
    OnUpdateEditCut(event);
}

void MainFrame::OnUpdateEditPaste(wxUpdateUIEvent& event)
{
    // Looks at the clipboard's format only. Whether the text is collection XML is tested in
    // OnEditPaste, so the command can be enabled for text that it then ignores.
    event.Enable(m_pNotebook && m_pNotebook->GetPageCount() > 0 &&
                 wxTheClipboard->IsSupported(wxDF_UNICODETEXT));
}

void MainFrame::OnUpdateEditDelete(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = nullptr;
    const int location = GetEffectiveFocusLocation(&view);
    // The icon pane's rule is the delete-icon-files command's.
    if (location == 1)
        event.Enable(HasEditableIconSelected());
    else
        event.Enable(location == 4 && HasItemsAndSelection(GetCurrentDocumentCollection()));
}

void MainFrame::OnUpdateEditProperties(wxUpdateUIEvent& event)
{
    // Left enabled in every state, as OnEditProperties returns quietly when there is nothing to
    // show.
    event.Enable(true);
}

void MainFrame::OnUpdateEditSelectAll(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = nullptr;
    const int location = GetEffectiveFocusLocation(&view);
    // The panes are not asked whether they hold items; only a collection page must have at least
    // one.
    if (location >= 1 && location <= 3)
        event.Enable(true);
    else
        event.Enable(location == 4 && view && view->GetCount() > 0);
}

void MainFrame::OnUpdateEditSelectNone(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = nullptr;
    switch (GetEffectiveFocusLocation(&view)) {
    case 1:
        event.Enable(!gsaSelectedIconFiles.empty());
        break;
    case 2:
    case 3:
        // The generation preview goes by the overlay selection, the same list as the overlay pane.
        event.Enable(!gsaSelectedOverlayFiles.empty());
        break;
    case 4:
        event.Enable(HasItemsAndSelection(view));
        break;
    default:
        event.Enable(false);
        break;
    }
}

void MainFrame::OnUpdateEditSortAscending(wxUpdateUIEvent& event)
{
    VxIconCollectionView* view = nullptr;
    GetFocusLocation(&view);
    // Uses the same lookup as the sort handlers, so the commands are enabled exactly when those
    // would find a view.
    event.Enable(view != nullptr);
}

void MainFrame::OnUpdateEditSortDescending(wxUpdateUIEvent& event)
{
    OnUpdateEditSortAscending(event);
}
