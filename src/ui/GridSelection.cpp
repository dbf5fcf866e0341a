/*
 * Keeps a grid's selection as a list of indexes in the order of selecting, beside three places
 * (anchor, last selected and focus) that are -1 when unset. Select changes the list and moves all
 * three places to the item, and Click is built on it. Two free functions work out key targets and
 * scroll positions from plain numbers, without using the selection.
 */
#include "ui/GridSelection.h"

#include <algorithm>

#include <wx/defs.h>

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value)
{
    if (!Contains(list, value))
        list.push_back(value);
}

} // namespace

std::vector<int> vxGridSelection::SortedSelections() const
{
    std::vector<int> sorted = m_selections;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool vxGridSelection::IsSelected(int index) const
{
    return Contains(m_selections, index);
}

void vxGridSelection::Select(int index, bool select)
{
    if (select)
        AddOnce(m_selections, index);
    else
        m_selections.erase(std::remove(m_selections.begin(), m_selections.end(), index), m_selections.end());
    // Deselecting moves the places too, so a command click that removes an item still sets the
    // anchor for the next shift click.
    m_anchor = m_lastSelected = m_focus = index;
}

void vxGridSelection::Clear()
{
    m_selections.clear();
    ForgetPlaces();
}

void vxGridSelection::ForgetPlaces()
{
    m_anchor = m_lastSelected = m_focus = -1;
}

void vxGridSelection::SetFocus(int index)
{
    m_focus = m_lastSelected = index;
}

void vxGridSelection::Reset(std::vector<int> selections)
{
    m_selections = std::move(selections);
    ForgetPlaces();
}

std::vector<int> vxGridSelection::Click(int index, bool command, bool shift, bool multiple, int count)
{
    std::vector<int> touched;
    // Unlike Clear, this keeps the places, so a later shift click still extends from the old
    // anchor.
    if (index == -1) {
        touched = m_selections;
        m_selections.clear();
        return touched;
    }
    if (multiple && command) {
        Select(index, !IsSelected(index));
        touched.push_back(index);
        return touched;
    }
    if (!multiple || !shift) {
        // Copied before the list is emptied, so the items losing their selection are reported
        // ahead of the clicked one.
        touched = m_selections;
        m_selections.clear();
        Select(index, true);
        AddOnce(touched, index);
        return touched;
    }
    // Shift: the run from the anchor to the item replaces the selection; the
    // anchor stays where it was so further shift clicks extend from it.
    const int anchor = m_anchor;
    m_selections.clear();
    // Without a usable anchor (unset, or past the end of the grid) the item is selected alone and
    // becomes the new anchor.
    const bool walk = anchor != -1 && anchor < count && anchor != index;
    if (walk) {
        const int step = anchor < index ? 1 : -1;
        // Stops short of the clicked item, which Select adds last: anchor 2 and index 5 give 2, 3,
        // 4, then 5.
        for (int k = anchor; k != index; k += step) {
            AddOnce(m_selections, k);
            AddOnce(touched, k);
        }
    }
    Select(index, true);
    AddOnce(touched, index);
    // Select has just moved the anchor to the clicked item, so it is put back.
    if (walk)
        m_anchor = anchor;
    return touched;
}

void vxGridSelection::ItemInserted(int pos)
{
    ForgetPlaces();
    // An insertion at 3 turns the selection 2, 3, 5 into 2, 4, 6; the new item is not selected.
    for (int& index : m_selections)
        if (index >= pos)
            ++index;
}

void vxGridSelection::ItemDeleted(int index)
{
    if (m_anchor == index)
        m_anchor = -1;
    if (m_lastSelected == index)
        m_lastSelected = -1;
    if (m_focus == index)
        m_focus = -1;
    // The erase must come before the shift. Deleting 3 from 3, 4 leaves 4, which becomes 3; the
    // other way round, the moved item would be erased as well.
    m_selections.erase(std::remove(m_selections.begin(), m_selections.end(), index), m_selections.end());
    for (int& i : m_selections)
        if (i > index)
            --i;
}

int vxGridKeyTarget(int keyCode, int current, int count, int perRow, int rowsPerPage)
{
    switch (keyCode) {
    case WXK_END: return count - 1;
    case WXK_HOME: return 0;
    case WXK_LEFT: return current > 0 ? current - 1 : -1;
    case WXK_RIGHT: return current + 1 < count ? current + 1 : -1;
    case WXK_UP: return current - perRow >= 0 ? current - perRow : -1;
    // With 10 items, 4 to a row, Down goes from 5 to 9, but from 6 it would reach 10 and gives -1.
    // The page keys clamp instead: Page Down from 6 with 2 rows showing stops at 9.
    case WXK_DOWN: return current + perRow < count ? current + perRow : -1;
    case WXK_PAGEUP: return std::max(0, current - perRow * rowsPerPage);
    case WXK_PAGEDOWN: return std::min(count - 1, current + perRow * rowsPerPage);
    default: return -1;
    }
}

int vxGridScrollPosition(const vxGridScrollView& view, bool preferTop)
{
    if (view.pixelsPerUnit <= 0)
        return -1;
    const bool below = view.itemTop + view.itemHeight > view.viewTop + view.clientHeight;
    const bool above = view.itemTop < view.viewTop;
    // Brings the end of the item's row step to the bottom of the view: top 500, step 110, height
    // 300 and unit 10 give 31, which shows pixels 310 to 610.
    const int bottomPosition = (view.itemTop + view.rowStep - view.clientHeight) / view.pixelsPerUnit;
    const int topPosition = view.itemTop / view.pixelsPerUnit;
    if (preferTop && above)
        return topPosition;
    if (below)
        return bottomPosition;
    if (above)
        return topPosition;
    return -1;
}
