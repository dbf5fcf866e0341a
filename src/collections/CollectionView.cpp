/*
 * Shows a document as a panel of item names with at most one selected row. Loading and saving pass
 * straight to the document the panel holds, and loading and selecting request a repaint, which
 * reads the names from the document again. Setting the modified flag also calls one function
 * shared by all views, if one has been installed.
 */
#include "collections/CollectionView.h"

#include <utility>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

vxCollectionChangedFunction& ChangedFunction()
{
    // Being local, the function object is built on first use, so it can be installed at any point
    // during start-up.
    static vxCollectionChangedFunction function;
    return function;
}

} // namespace

void VxSetCollectionChangedFunction(vxCollectionChangedFunction function)
{
    ChangedFunction() = std::move(function);
}

VxIconCollectionView::VxIconCollectionView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    // wxAutoBufferedPaintDC requires this style; it also stops the system from erasing the
    // background before OnPaint fills it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &VxIconCollectionView::OnPaint, this);
}

bool VxIconCollectionView::LoadFromFile(const wxString& path)
{
    const bool loaded = m_document.LoadFromFile(path);
    Refresh();
    return loaded;
}

bool VxIconCollectionView::SaveToFile(const wxString& path)
{
    return m_document.SaveToFile(path);
}

void VxIconCollectionView::SetModified(bool modified)
{
    // The flag is stored first, because the function called next may read it through the view.
    m_document.modified = modified;
    if (ChangedFunction())
        ChangedFunction()(this);
}

const vxCollectionItem* VxIconCollectionView::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // The pointer goes into the document's vector, so adding or removing items can invalidate it.
    return &m_document.items[static_cast<size_t>(index)];
}

void VxIconCollectionView::Select(int index, bool select)
{
    if (index < 0 || index >= GetCount())
        return;
    // Deselecting an index other than the selected one changes nothing.
    if (select)
        m_selection = index;
    else if (m_selection == index)
        m_selection = -1;
    Refresh();
}

void VxIconCollectionView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    // The item names in rows, until the thumbnails are drawn here.
    const int line = dc.GetCharHeight() + m_margin / 2;
    // Half the margin sits above the first row and between rows: with margin 16 and a character
    // height of 15, rows start at 8, 31 and 54.
    int y = m_margin / 2;
    for (int i = 0; i < GetCount(); ++i, y += line) {
        const wxString& name = m_document.items[static_cast<size_t>(i)].name;
        if (i == m_selection) {
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, y, GetClientSize().x, dc.GetCharHeight());
        }
        dc.DrawText(name, m_margin, y);
    }
}
