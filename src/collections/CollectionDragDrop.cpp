// Dragging the selected items of a collection view and dropping drag texts on
// it: collection items moved or copied, icons from the icon browser inserted,
// overlays from the overlay browser applied.

#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <vector>

#include "ui/EMDataObject.h"
#include "app/StringLists.h"
#include "collections/BrowserDragTexts.h"
#include "collections/CollectionDocument.h"
#include "collections/IconCollectionView.h"

namespace {

// The view whose drag is under way, so that a drop on the same view moves
// its items; null otherwise. The drop source runs the drag loop, so the drop
// happens while this is set.
VxIconCollectionView* pFromCollection = nullptr;

// The dropped text as the reader takes it: what comes before a NUL, without a
// trailing "@@", trimmed at both ends.
wxString CleanDropText(const wxString& text)
{
    wxString clean = text;
    const size_t nul = clean.find(wxUniChar(0));
    if (nul != wxString::npos)
        clean.erase(nul);
    if (clean.EndsWith(kVxDragTextEnd))
        clean.RemoveLast(wxStrlen(kVxDragTextEnd));
    return clean.Trim(true).Trim(false);
}

} // namespace

wxDragResult VxIconCollectionView::DragSelection()
{
    const wxArrayInt selection = GetSortedSelections();
    if (selection.empty())
        return wxDragError;
    wxString text = SaveItemsToXmlString(selection);
    if (text.empty())
        return wxDragError;
    text += kVxDragTextEnd;
    pFromCollection = this;
    // The source leaves its items alone whatever the result: a move within
    // this view is carried out by the drop.
    const wxDragResult result = VxDoDragDrop(this, text, true);
    pFromCollection = nullptr;
    return result;
}

bool VxIconCollectionView::DropIcons(int x, int y, const wxString& text)
{
    int index = -1;
    if (!HitTest(wxPoint(x, y), index))
        index = -1;
    const bool move = pFromCollection == this && !VxIsOptionKeyDown();
    pFromCollection = nullptr;

    if (text.empty() || !text.StartsWith(kVxXmlDeclaration))
        return false;
    const wxString clean = CleanDropText(text);
    wxXmlDocument document;
    if (!VxParseXmlText(clean, document))
        return false;
    const wxString root = document.GetRoot()->GetName();

    if (root == kVxOverlayCollectionRootName)
        return DropOverlays(index, clean);
    if (root == kVxCollectionRootName) {
        // Dropped on the dragged items themselves (or other selected ones).
        if (index != -1 && IsSelected(index))
            return false;
        return DropItems(index, move, clean);
    }
    if (root == kVxIconListRootName)
        return DropItems(index, false, clean);
    // No text of ours: refused, not an insertion of nothing.
    return false;
}

bool VxIconCollectionView::DropOverlays(int index, const wxString& text)
{
    if (index == -1)
        return false;
    // An unselected item alone receives the overlays; a selected one brings
    // the whole selection.
    if (!IsSelected(index)) {
        ClearSelections();
        Select(index, true);
    }
    return AddOverlays(text);
}

bool VxIconCollectionView::DropItems(int index, bool move, const wxString& text)
{
    std::vector<int> selection = Selection();
    wxBusyCursor busy;
    Freeze();
    // A move takes the dragged items, which are the selection, from the
    // document itself; other drops insert the text's items.
    bool changed = true;
    if (move)
        changed = m_editor.Move(index, selection);
    else
        m_editor.Insert(text, index, selection);
    if (changed)
        ShowSelection(selection);
    Thaw();
    if (changed)
        SetModified(true);
    return changed;
}

// ---- the drop target

DnDEMText::DnDEMText(VxIconCollectionView* view) : m_view(view)
{
    SetDataObject(new wxEMDataObject(wxString()));
}

wxDragResult DnDEMText::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    if (!GetData())
        return wxDragNone;
    const auto* data = static_cast<const wxEMDataObject*>(GetDataObject());
    const wxString text = vxTrimAtString(data->GetText(), kVxDragTextEnd);
    return OnDropText(x, y, text) ? suggested : wxDragNone;
}

bool DnDEMText::OnDropText(wxCoord x, wxCoord y, const wxString& text)
{
    return m_view && m_view->DropIcons(x, y, text);
}
