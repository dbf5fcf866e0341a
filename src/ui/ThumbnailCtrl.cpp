/*
 * A scrolling grid of thumbnails that owns its items and identifies them by their position in the
 * list. The selection and the tags store such positions, so inserting, deleting and sorting must
 * adjust them along with the items. Mouse and key handlers find an index, pass it to DoSelection,
 * which repaints the affected cells and sends events, and then report the click itself. Cell
 * geometry is computed in coordinates of the whole grid and shifted by the scroll offset where
 * window coordinates are needed. While the freeze count is above zero, scrollbar updates and
 * repaints are held back until the matching Thaw.
 */
#include "ui/ThumbnailCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "app/InterfaceOptions.h"
#include "render/ImageResampling.h"
#include "ui/InterfaceFonts.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"
#include "ui/ThumbnailItem.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxThumbnailEvent, wxNotifyEvent);

// Made in this order at start-up.
const wxEventType wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED = wxNewEventType();
const wxEventType wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED = wxNewEventType();
const wxEventType wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK = wxNewEventType();
const wxEventType wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK = wxNewEventType();
const wxEventType wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK = wxNewEventType();
const wxEventType wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK = wxNewEventType();
const wxEventType wxEVT_COMMAND_THUMBNAIL_RETURN = wxNewEventType();

namespace {

// Shared by every grid: made by the first one created.
wxFont thumbnailFont;

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Remove(std::vector<int>& list, int value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

wxIMPLEMENT_CLASS(wxThumbnailCtrl, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wxThumbnailCtrl, wxScrolled<wxPanel>)
    EVT_PAINT(wxThumbnailCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(wxThumbnailCtrl::OnEraseBackground)
    EVT_LEFT_DOWN(wxThumbnailCtrl::OnLeftClick)
    EVT_RIGHT_DOWN(wxThumbnailCtrl::OnRightClick)
    EVT_MIDDLE_DOWN(wxThumbnailCtrl::OnMiddleClick)
    EVT_LEFT_DCLICK(wxThumbnailCtrl::OnLeftDClick)
    EVT_CHAR(wxThumbnailCtrl::OnChar)
    EVT_SIZE(wxThumbnailCtrl::OnSize)
    EVT_SET_FOCUS(wxThumbnailCtrl::OnSetFocus)
    EVT_KILL_FOCUS(wxThumbnailCtrl::OnKillFocus)
    EVT_MENU(wxID_SELECTALL, wxThumbnailCtrl::OnSelectAll)
    EVT_UPDATE_UI(wxID_SELECTALL, wxThumbnailCtrl::OnUpdateSelectAll)
wxEND_EVENT_TABLE()

int wxThumbnailModifierFlags(const wxKeyboardState& state)
{
    int flags = 0;
    if (state.ShiftDown())
        flags |= wxTHUMBNAIL_SHIFT_DOWN;
    // On macOS ControlDown reports the Command key, which is why the flag is named after it.
    if (state.ControlDown())
        flags |= wxTHUMBNAIL_CMD_DOWN;
    if (state.AltDown())
        flags |= wxTHUMBNAIL_ALT_DOWN;
    return flags;
}

wxThumbnailCtrl::wxThumbnailCtrl()
{
    // Sets up the fields without making a window; Create has to follow before the grid can be
    // used.
    Init();
}

wxThumbnailCtrl::wxThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style, const wxSize& imageSize)
{
    // Init goes first because Create derives the cell size from the image size and margin set
    // there.
    Init(imageSize);
    Create(parent, id, pos, size, style);
}

wxThumbnailCtrl::~wxThumbnailCtrl() = default;

void wxThumbnailCtrl::Init(const wxSize& imageSize)
{
    m_thumbnailOverallSize = wxSize(-1, -1);
    // The minimum of 40 applies before scaling, so it grows with the screen scale too.
    m_thumbnailImageSize = wxSize(ScreenScale(std::max(40, imageSize.x)), ScreenScale(std::max(40, imageSize.y)));
    m_freezeCount = 0;
    m_spacing = ScreenScale(3);
    m_thumbnailMargin = ScreenScale(16);
    m_selection.ForgetPlaces();
    m_sortMode = 1;
    m_bDarkView = false;
    m_bShowBackground = false;
}

bool wxThumbnailCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // A style that names neither scroll direction gets both.
    if (!(style & (wxHSCROLL | wxVSCROLL)))
        style |= wxHSCROLL | wxVSCROLL;
    // Arrow keys and Return must reach the character handler.
    if (!wxScrolled<wxPanel>::Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS))
        return false;

    // The first grid builds the shared font from its own default font; later grids take it over
    // unchanged.
    if (!thumbnailFont.IsOk()) {
        thumbnailFont = GetFont();
        VxSetFontFaceName(thumbnailFont);
        thumbnailFont.SetPixelSize(wxSize(0, ScreenScale(12)));
        thumbnailFont.SetNumericWeight(300);
    }
    SetFont(thumbnailFont);
    // Measures with the window's font, so it has to come after SetFont.
    CalculateOverallThumbnailSize();
    SetBackgroundColour(wxColour(252, 252, 252));
    // Tells the toolkit that OnPaint covers the whole area, so the background is not erased first,
    // which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(size);
    // With a default size the buffer takes the client size instead.
    RecreateBuffer(size);
    return true;
}

wxSize wxThumbnailCtrl::DoGetBestSize() const
{
    // The best size of a plain window, not the scrolled virtual size.
    return wxWindow::DoGetBestSize();
}

void wxThumbnailCtrl::CalculateOverallThumbnailSize()
{
    wxCoord w = 0, h = 0;
    {
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        dc.GetTextExtent("X", &w, &h);
    }
    // Room for two lines of text under the picture. At scale 1, a 100-pixel image, a margin of 16
    // and a line height of 15 give a cell of 100 + 32 = 132 by 100 + 16 + 30 = 146.
    m_thumbnailTextHeight = 2 * h;
    m_thumbnailOverallSize.x = m_thumbnailImageSize.x + 2 * m_thumbnailMargin;
    m_thumbnailOverallSize.y = m_thumbnailImageSize.y + m_thumbnailMargin + m_thumbnailTextHeight;
}

void wxThumbnailCtrl::SetThumbnailImageSize(const wxSize& size)
{
    m_thumbnailImageSize = wxSize(ScreenScale(std::max(40, size.x)), ScreenScale(std::max(40, size.y)));
    CalculateOverallThumbnailSize();
    // The cell size is already updated even when frozen; the scrollbars and the repaint then wait
    // for Thaw.
    if (GetCount() > 0 && m_freezeCount == 0) {
        SetupScrollbars();
        Refresh();
    }
}

// Calls nest, so each one needs its own Thaw; the selection loops below rely on this to repaint
// once.
void wxThumbnailCtrl::Freeze()
{
    ++m_freezeCount;
}

void wxThumbnailCtrl::Thaw()
{
    // A Thaw without a Freeze is ignored, which keeps the count from going negative.
    if (m_freezeCount == 0)
        return;
    if (--m_freezeCount == 0) {
        SetupScrollbars();
        Refresh();
    }
}

// Ends each change to the item list. When frozen it does nothing, since the last Thaw performs the
// same two steps.
void wxThumbnailCtrl::RefreshAllIfLive()
{
    if (m_freezeCount == 0) {
        SetupScrollbars();
        Refresh();
    }
}

// ---- items

int wxThumbnailCtrl::Append(wxThumbnailItem* item)
{
    // The old count is the new item's index. The grid takes ownership of the pointer, and as no
    // existing item moves, the tags stay valid. Unlike Insert, this does not load the item.
    const int index = GetCount();
    m_items.emplace_back(item);
    m_selection.ForgetPlaces();
    RefreshAllIfLive();
    return index;
}

int wxThumbnailCtrl::Insert(wxThumbnailItem* item, int pos)
{
    // Outside 0..count the item goes to the nearest end.
    pos = std::max(0, std::min(pos, GetCount()));
    // The grid owns the item from here on.
    m_items.emplace(m_items.begin() + pos, item);
    // Positions from pos upwards have moved by one, so selection and tags follow: inserting at 2
    // turns tags 1, 2, 5 into 1, 3, 6.
    m_selection.ItemInserted(pos);
    for (int& index : m_tags)
        if (index >= pos)
            ++index;
    item->Load(this, false);
    RefreshAllIfLive();
    return pos;
}

void wxThumbnailCtrl::Clear()
{
    m_selection.Clear();
    m_items.clear();
    m_tags.clear();
    RefreshAllIfLive();
}

void wxThumbnailCtrl::Delete(int index)
{
    m_selection.ItemDeleted(index);
    // The deleted item's tag goes before the others are shifted; otherwise a tag on the next item
    // would move to this index and be removed with it. Deleting 2 turns tags 2, 5 into 4.
    Remove(m_tags, index);
    if (index >= 0 && index < GetCount())
        m_items.erase(m_items.begin() + index);
    for (int& i : m_tags)
        if (i > index)
            --i;
    RefreshAllIfLive();
}

int wxThumbnailCtrl::GetCount() const
{
    return static_cast<int>(m_items.size());
}

wxThumbnailItem* wxThumbnailCtrl::GetItem(int index)
{
    // An index out of range gives null, which Reload and the drawing functions test for.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[index].get();
}

void wxThumbnailCtrl::Reload(int index)
{
    // Passes true where Insert passes false to the same Load.
    if (wxThumbnailItem* item = GetItem(index))
        item->Load(this, true);
}

int wxThumbnailCtrl::FindItemForFilename(const wxString& filename)
{
    // Compares the names exactly, including case, and returns the first match or -1.
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[i] && m_items[i]->GetFilename() == filename)
            return i;
    return -1;
}

namespace {

// The first run of digits in the base name, without folder and extension: "img12_3.png" gives 12,
// and a name without digits gives 0.
long NumberInName(const wxString& filename)
{
    const wxString name = wxFileName(filename).GetName();
    wxString digits;
    for (wxUniChar c : name) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!digits.empty())
            break;
    }
    long value = 0;
    digits.ToLong(&value);
    return value;
}

} // namespace

void wxThumbnailCtrl::Sort(int sortMode)
{
    m_sortMode = sortMode;
    // Selection and tags travel with their items through the state flags.
    for (int i = 0; i < GetCount(); ++i)
        m_items[i]->SetState((IsSelected(i) ? 1 : 0) | (IsTagged(i) ? 2 : 0));

    // The UP orders swap the operands rather than negate the result, so equal items still compare
    // as equal and the stable sort keeps their order in both directions.
    auto before = [sortMode](const std::unique_ptr<wxThumbnailItem>& a, const std::unique_ptr<wxThumbnailItem>& b) {
        const wxFileName fa(a->GetFilename()), fb(b->GetFilename());
        switch (sortMode) {
        case wxTHUMBNAIL_SORT_NAME_UP: return fb.GetFullName().CmpNoCase(fa.GetFullName()) < 0;
        case wxTHUMBNAIL_SORT_TIMESTAMP_DOWN:
        case wxTHUMBNAIL_SORT_TIMESTAMP_UP: {
            const wxDateTime ta = a->GetFileTime(), tb = b->GetFileTime();
            if (!ta.IsValid() || !tb.IsValid())
                return false;
            return sortMode == wxTHUMBNAIL_SORT_TIMESTAMP_DOWN ? ta.IsEarlierThan(tb) : tb.IsEarlierThan(ta);
        }
        case wxTHUMBNAIL_SORT_NUMERICALLY_DOWN: return NumberInName(fa.GetFullPath()) < NumberInName(fb.GetFullPath());
        case wxTHUMBNAIL_SORT_NUMERICALLY_UP: return NumberInName(fb.GetFullPath()) < NumberInName(fa.GetFullPath());
        case wxTHUMBNAIL_SORT_TYPE_DOWN: return fa.GetExt().CmpNoCase(fb.GetExt()) < 0;
        case wxTHUMBNAIL_SORT_TYPE_UP: return fb.GetExt().CmpNoCase(fa.GetExt()) < 0;
        default: return fa.GetFullName().CmpNoCase(fb.GetFullName()) < 0;
        }
    };
    std::stable_sort(m_items.begin(), m_items.end(), before);

    // Reads the flags back at the new positions: bit 1 is selected, bit 2 tagged. Both lists come
    // out in grid order, so the order in which items were picked is not kept. The item states end
    // at 0.
    std::vector<int> selections;
    m_tags.clear();
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[i]->GetState() & 1)
            selections.push_back(i);
        if (m_items[i]->GetState() & 2)
            m_tags.push_back(i);
        m_items[i]->SetState(0);
    }
    m_selection.Reset(std::move(selections));
    RefreshAllIfLive();
}

// ---- selection

void wxThumbnailCtrl::Select(int index, bool select)
{
    // Read before the change because selecting may move the focus; then both the old focus cell
    // and this one are repainted. No event is sent here, unlike in DoSelection.
    const int oldFocus = m_selection.Focus();
    m_selection.Select(index, select);
    if (m_freezeCount == 0) {
        RefreshItem(index);
        if (oldFocus != -1 && oldFocus != index)
            RefreshItem(oldFocus);
    }
}

void wxThumbnailCtrl::SelectRange(int from, int to, bool select)
{
    Freeze();
    // Works in either direction with both ends included: 5 to 2 visits 5, 4, 3, 2. The end is
    // tested after selecting, so equal ends select one item.
    const int step = from <= to ? 1 : -1;
    for (int i = from;; i += step) {
        Select(i, select);
        if (i == to)
            break;
    }
    Thaw();
}

void wxThumbnailCtrl::SelectAll()
{
    Freeze();
    for (int i = 0; i < GetCount(); ++i)
        Select(i, true);
    // The focus ends on the last item; in an empty grid this is -1, meaning no focus.
    m_selection.SetFocusOnly(GetCount() - 1);
    Thaw();
}

void wxThumbnailCtrl::SelectNone()
{
    // Freezing turns the repaint per item into a single one at the end.
    Freeze();
    for (int i = 0; i < GetCount(); ++i)
        Select(i, false);
    Thaw();
}

void wxThumbnailCtrl::ClearSelections()
{
    m_selection.Clear();
    if (GetCount() > 0 && m_freezeCount == 0)
        Refresh();
}

bool wxThumbnailCtrl::IsSelected(int index) const
{
    return m_selection.IsSelected(index);
}

int wxThumbnailCtrl::GetSelection() const
{
    // The first entry of the selection list, which need not be the lowest index; -1 when nothing
    // is selected.
    return m_selection.Selections().empty() ? -1 : m_selection.Selections().front();
}

wxArrayInt wxThumbnailCtrl::GetSortedSelections() const
{
    wxArrayInt result;
    for (int index : m_selection.SortedSelections())
        result.Add(index);
    return result;
}

// The path shared by mouse and keys. An index of -1 stands for a click beside the items.
void wxThumbnailCtrl::DoSelection(int index, int flags)
{
    // The old selection and focus are noted before the click changes them; with the touched items
    // and the new focus added, each cell whose look may have changed is covered. RefreshItems
    // drops duplicates and -1.
    std::vector<int> repaint = m_selection.Selections();
    repaint.push_back(m_selection.Focus());
    const std::vector<int> touched =
        m_selection.Click(index, (flags & wxTHUMBNAIL_CMD_DOWN) != 0, (flags & wxTHUMBNAIL_SHIFT_DOWN) != 0,
                          (GetWindowStyle() & wxTH_MULTIPLE_SELECT) != 0, GetCount());
    repaint.insert(repaint.end(), touched.begin(), touched.end());
    repaint.push_back(m_selection.Focus());
    RefreshItems(repaint);

    // Events go out after the whole change is made, so a handler sees the finished selection. The
    // kind of event follows from the item's state at that moment.
    for (int i : touched)
        SendThumbnailEvent(IsSelected(i) ? wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED
                                         : wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED,
                           i, 0);
}

void wxThumbnailCtrl::Tag(int index, bool tag)
{
    if (tag) {
        // Keeps each index in the list once.
        if (!Contains(m_tags, index))
            m_tags.push_back(index);
    } else {
        Remove(m_tags, index);
    }
    if (m_freezeCount == 0)
        RefreshItem(index);
}

bool wxThumbnailCtrl::IsTagged(int index) const
{
    return Contains(m_tags, index);
}

void wxThumbnailCtrl::ClearTags()
{
    m_tags.clear();
    if (GetCount() > 0 && m_freezeCount == 0)
        Refresh();
}

void wxThumbnailCtrl::SetFocusItem(int index)
{
    // Both the cell losing the focus and the one gaining it need a repaint; -1 stands for none on
    // either side.
    const int old = m_selection.Focus();
    m_selection.SetFocus(index);
    if (m_freezeCount == 0) {
        if (old != -1)
            RefreshItem(old);
        if (index != -1)
            RefreshItem(index);
    }
}

void wxThumbnailCtrl::SendThumbnailEvent(wxEventType type, int index, int flags)
{
    wxThumbnailEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetIndex(index);
    event.SetFlags(flags);
    // The handlers run before this returns, so they may already have changed the grid when the
    // caller goes on.
    GetEventHandler()->ProcessEvent(event);
}

// ---- geometry

int wxThumbnailCtrl::GetColumnCount() const
{
    // A column takes the cell and one gap: with 132 + 3 = 135, a client width of 500 holds 3
    // columns. The result is at least 1, so callers can divide by it.
    const int step = m_spacing + m_thumbnailOverallSize.x;
    if (step <= 0)
        return 1;
    return std::max(1, GetClientSize().x / step);
}

int wxThumbnailCtrl::VerticalScrollOffset() const
{
    int ppuX = 0, ppuY = 0, startX = 0, startY = 0;
    GetScrollPixelsPerUnit(&ppuX, &ppuY);
    GetViewStart(&startX, &startY);
    // The distance in pixels by which the grid is scrolled down; 0 without scrollbars.
    return ppuY * startY;
}

bool wxThumbnailCtrl::GetRowCol(int index, const wxSize& clientSize, int& row, int& col)
{
    // Uses the client size passed in, not the current one. With 3 columns, index 7 is in row 2,
    // column 1. The index is not checked against the count.
    const int step = m_spacing + m_thumbnailOverallSize.x;
    const int columns = step > 0 ? std::max(1, clientSize.x / step) : 1;
    row = index / columns;
    col = index % columns;
    return true;
}

// With transform the rectangle is in window coordinates, as needed for hit tests and repaints;
// without it, in coordinates of the whole grid, as needed for scrolling and drawing. An index out
// of range returns false and leaves rect untouched.
bool wxThumbnailCtrl::GetItemRect(int index, wxRect& rect, bool transform)
{
    if (index < 0 || index >= GetCount())
        return false;
    const int columns = GetColumnCount();
    const int row = index / columns, col = index % columns;
    // With 3 columns, cells of 132 x 146 and a gap of 3, index 4 lies at x = 3 + 135 = 138 and y =
    // 3 + 149 = 152.
    rect.x = m_spacing + col * (m_thumbnailOverallSize.x + m_spacing);
    rect.y = m_spacing + row * (m_thumbnailOverallSize.y + m_spacing);
    rect.width = m_thumbnailOverallSize.x;
    rect.height = m_thumbnailOverallSize.y;
    if (transform) {
        const wxPoint client = CalcScrolledPosition(rect.GetPosition());
        rect.x = client.x;
        rect.y = client.y;
    }
    return true;
}

bool wxThumbnailCtrl::GetItemRectImage(int index, wxRect& rect, bool transform)
{
    wxRect cell;
    if (!GetItemRect(index, cell, transform))
        return false;
    // The image is centred across the cell and sits half a margin below its top; the text gets the
    // space beneath.
    rect.x = cell.x + (m_thumbnailOverallSize.x - m_thumbnailImageSize.x) / 2;
    rect.y = cell.y + m_thumbnailMargin / 2;
    rect.width = m_thumbnailImageSize.x;
    rect.height = m_thumbnailImageSize.y;
    return true;
}

bool wxThumbnailCtrl::HitTest(const wxPoint& pt, int& index)
{
    const int stepX = m_spacing + m_thumbnailOverallSize.x;
    const int stepY = m_spacing + m_thumbnailOverallSize.y;
    if (stepX <= 0 || stepY <= 0 || pt.x < 0)
        return false;
    const int y = pt.y + VerticalScrollOffset();
    if (y < 0)
        return false;
    // Finds the one cell that could hold the point; the rectangle test then decides. It rejects
    // points in the gaps, and also points right of the last column, whose computed index belongs
    // to the next row.
    const int i = (y / stepY) * GetColumnCount() + pt.x / stepX;
    if (i >= GetCount())
        return false;
    wxRect cell;
    GetItemRect(i, cell, true);
    if (!cell.Contains(pt))
        return false;
    // Written on a hit only, so a caller's starting value of -1 survives a miss.
    index = i;
    return true;
}

// Gathers the item's place and the current view for vxGridScrollPosition, which chooses the new
// position in scroll units; -1 leaves the view alone.
void wxThumbnailCtrl::ScrollToShow(int index, bool preferTop)
{
    vxGridScrollView view;
    wxRect cell;
    if (GetItemRect(index, cell, false)) {
        view.itemTop = cell.y;
        view.itemHeight = cell.height;
    }
    int ppuX = 0;
    GetScrollPixelsPerUnit(&ppuX, &view.pixelsPerUnit);
    // Without scroll units there is nothing to scroll, and the division below would be by zero.
    if (view.pixelsPerUnit == 0)
        return;
    view.viewTop = view.pixelsPerUnit * GetViewStart().y;
    view.clientHeight = GetClientSize().y;
    view.rowStep = m_thumbnailOverallSize.y + m_spacing;
    const int position = vxGridScrollPosition(view, preferTop);
    // The range is taken from the present virtual size, so that just the position changes.
    if (position != -1)
        SetScrollbars(ppuX, view.pixelsPerUnit, 0, GetVirtualSize().y / view.pixelsPerUnit, 0, position);
}

void wxThumbnailCtrl::EnsureVisible(int index)
{
    ScrollToShow(index, false);
}

void wxThumbnailCtrl::ScrollIntoView(int index, int keyCode)
{
    // Keys that move backwards prefer the item at the top of the view; forward keys do not. Other
    // keys scroll nothing.
    switch (keyCode) {
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_PAGEUP:
        ScrollToShow(index, true);
        break;
    case WXK_END:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEDOWN:
        ScrollToShow(index, false);
        break;
    default:
        break;
    }
}

bool wxThumbnailCtrl::IsVisible(int index)
{
    wxRect cell;
    int y = 0, h = 0;
    if (GetItemRect(index, cell, false)) {
        y = cell.y;
        h = cell.height;
    }
    int ppuX = 0, ppuY = 0;
    GetScrollPixelsPerUnit(&ppuX, &ppuY);
    if (ppuY == 0)
        return false;
    const int top = ppuY * GetViewStart().y;
    // A partly shown cell counts as visible, and so does one that merely touches the view's edge.
    return y <= top + GetClientSize().y && y + h >= top;
}

bool wxThumbnailCtrl::Navigate(int keyCode, int flags)
{
    const int n = GetCount();
    if (n == 0)
        return false;
    const int stepY = m_spacing + m_thumbnailOverallSize.y;
    // Whole rows in the view, at least one so that the page keys still move: 600 pixels with a
    // step of 149 give 4.
    const int rowsPerPage = std::max(1, stepY > 0 ? GetClientSize().y / stepY : 1);

    // Movement starts from the focus, or from the last selected item when there is none. If
    // neither gives a valid index, the first item is chosen whichever key was pressed.
    int current = m_selection.Focus();
    if (current == -1)
        current = m_selection.LastSelected();
    if (current == -1 || current >= n) {
        DoSelection(0, flags);
        ScrollIntoView(0, keyCode);
        return true;
    }

    const int target = vxGridKeyTarget(keyCode, current, n, GetColumnCount(), rowsPerPage);
    // At -1 the selection stays as it is, yet the key still counts as handled.
    if (target != -1) {
        DoSelection(target, flags);
        ScrollIntoView(target, keyCode);
    }
    return true;
}

void wxThumbnailCtrl::SetupScrollbars()
{
    if (m_freezeCount != 0)
        return;
    if (GetCount() == 0) {
        SetScrollbars(0, 0, 0, 0, 0, 0);
        return;
    }
    // Rounds up to whole rows. Seven items in 3 columns need 3 rows, so with a row step of 149 the
    // height is 3 * 149 + 3 = 450. In a client area 300 high the last position is 150 / 10 = 15
    // units of 10 pixels.
    const int rows = (GetCount() - 1) / GetColumnCount() + 1;
    const int totalHeight = rows * (m_thumbnailOverallSize.y + m_spacing) + m_spacing;
    const int maxPosition = std::max(0, totalHeight - GetClientSize().y) / 10;
    // Keeps the current position where possible, but pulls it back when the content has become
    // shorter.
    const int position = std::min(GetViewStart().y, maxPosition);
    SetScrollbars(0, 10, 0, totalHeight / 10, 0, position);
}

void wxThumbnailCtrl::RecreateBuffer(const wxSize& size)
{
    const wxSize wanted = size == wxDefaultSize ? GetClientSize() : size;
    // A window without client area keeps its old buffer, as a bitmap needs sides of at least 1.
    if (wanted.x < 1 || wanted.y < 1)
        return;
    // The buffer grows but does not shrink, so making the window smaller costs no new bitmap.
    if (!m_bufferBitmap.IsOk() || m_bufferBitmap.GetWidth() < wanted.x || m_bufferBitmap.GetHeight() < wanted.y)
        m_bufferBitmap = wxBitmap(wanted.x, wanted.y);
}

// ---- drawing

void wxThumbnailCtrl::RefreshItems(const std::vector<int>& indexes)
{
    if (m_freezeCount != 0)
        return;
    // Sorted so that duplicates become neighbours and each cell is invalidated once.
    std::vector<int> unique = indexes;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (int index : unique)
        if (index != -1)
            RefreshItem(index);
}

void wxThumbnailCtrl::RefreshItem(int index)
{
    wxRect cell;
    // Window coordinates are needed here; false skips erasing, as OnPaint redraws the background
    // itself.
    if (GetItemRect(index, cell, true))
        RefreshRect(cell, false);
}

void wxThumbnailCtrl::PaintBackground(wxDC& dc)
{
    const wxColour colour = (m_bDarkView || gInterfaceColorMode == 2) ? wxColour(45, 45, 45) : wxColour(252, 252, 252);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // PrepareDC has shifted the DC's origin, so the window's corner is converted to grid
    // coordinates. Starting 2 pixels outside and adding 4 to each side covers the edges.
    const wxPoint topLeft = CalcUnscrolledPosition(wxPoint(-2, -2));
    const wxSize client = GetClientSize();
    dc.DrawRectangle(topLeft.x, topLeft.y, client.x + 4, client.y + 4);
}

bool wxThumbnailCtrl::DrawItem(int index, wxDC& dc, const wxRect& rect, int style)
{
    wxThumbnailItem* item = GetItem(index);
    if (item == nullptr)
        return false;
    return item->Draw(dc, this, rect, style);
}

bool wxThumbnailCtrl::DrawItemBackground(int index, wxDC& dc, const wxRect& rect, const wxRect& imageRect, int style)
{
    wxThumbnailItem* item = GetItem(index);
    if (item == nullptr)
        return false;
    return item->DrawBackground(dc, this, rect, imageRect, style, index, m_bDarkView);
}

void wxThumbnailCtrl::OnPaint(wxPaintEvent& /*event*/)
{
    // The buffer must cover the client area before the paint DC is attached to it.
    RecreateBuffer();
    wxBufferedPaintDC dc(this, m_bufferBitmap);
    PrepareDC(dc);
    // Tested after the DC exists, because a paint handler has to create one even when it draws
    // nothing.
    if (m_freezeCount > 0)
        return;
    PaintBackground(dc);
    if (GetCount() == 0)
        return;

    const wxRegion update = GetUpdateRegion();
    const bool focused = wxWindow::FindFocus() == this;
    for (int i = 0; i < GetCount(); ++i) {
        wxRect client;
        // The update region is in window coordinates, so this rectangle is too; cells outside it
        // are skipped. The drawing below uses grid coordinates instead, because the DC is already
        // shifted.
        GetItemRect(i, client, true);
        if (update.Contains(client) == wxOutRegion)
            continue;
        int style = 0;
        if (IsSelected(i))
            style |= wxTHUMBNAIL_SELECTED;
        if (IsTagged(i))
            style |= wxTHUMBNAIL_TAGGED;
        // Given to each drawn item while the grid has the keyboard focus; wxTHUMBNAIL_IS_FOCUS
        // marks the single focus item.
        if (focused)
            style |= wxTHUMBNAIL_FOCUSSED;
        if (focused && i == m_selection.Focus())
            style |= wxTHUMBNAIL_IS_FOCUS;
        wxRect cell, image;
        GetItemRect(i, cell, false);
        GetItemRectImage(i, image, false);
        // The background goes first, as the item is drawn on top of it.
        DrawItemBackground(i, dc, cell, image, style);
        DrawItem(i, dc, image, style);
    }
}

void wxThumbnailCtrl::OnEraseBackground(wxEraseEvent& /*event*/)
{
    // Everything is painted through the buffer.
}

void wxThumbnailCtrl::LoadDefaultThumbnailImage(int size)
{
    // Gives an empty bitmap when the resource is missing or the side is below 1. The badges are
    // half as large as the images: 50 for a size of 100.
    auto resampled = [](const wxString& name, int side) {
        const wxBitmap source = VxLoadPngResource(name);
        if (!source.IsOk() || side < 1)
            return wxBitmap();
        return wxBitmap(ResampleRgbaImage(source.ConvertToImage(), side, side));
    };
    m_defaultImage = resampled("default_thumbnail", size);
    m_defaultImageDark = resampled("default_thumbnail_dark", size);
    m_errorBadge = resampled("circle_error", size / 2);
    m_errorBadgeDark = resampled("circle_error_dark", size / 2);
}

// ---- input

void wxThumbnailCtrl::OnLeftClick(wxMouseEvent& event)
{
    SetFocus();
    int index = -1;
    if (!HitTest(event.GetPosition(), index)) {
        // A click beside the items passes no flags, so held modifier keys make no difference.
        DoSelection(-1, 0);
        return;
    }
    const int flags = wxThumbnailModifierFlags(event);
    // The index is fixed before scrolling, which may move another cell under the pointer.
    // Selection events are sent before the click event.
    EnsureVisible(index);
    DoSelection(index, flags);
    SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK, index, flags);
}

void wxThumbnailCtrl::OnRightClick(wxMouseEvent& event)
{
    SetFocus();
    int index = -1;
    if (!HitTest(event.GetPosition(), index))
        return;
    // A right click moves the focus without going through DoSelection, so it sends no selection
    // events.
    if (index != m_selection.Focus() && index < GetCount()) {
        const int old = m_selection.Focus();
        m_selection.SetFocusOnly(index);
        if (m_freezeCount == 0) {
            if (old != -1)
                RefreshItem(old);
            RefreshItem(index);
        }
    }
    SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, index, wxThumbnailModifierFlags(event));
}

void wxThumbnailCtrl::OnMiddleClick(wxMouseEvent& event)
{
    // Reports the click and leaves keyboard focus and selection alone.
    int index = -1;
    if (HitTest(event.GetPosition(), index))
        SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK, index, wxThumbnailModifierFlags(event));
}

void wxThumbnailCtrl::OnLeftDClick(wxMouseEvent& event)
{
    int index = -1;
    // The first press of the double click has already passed through OnLeftClick, so the selection
    // needs no work here.
    if (HitTest(event.GetPosition(), index))
        SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK, index, wxThumbnailModifierFlags(event));
}

void wxThumbnailCtrl::OnChar(wxKeyEvent& event)
{
    const int flags = wxThumbnailModifierFlags(event);
    switch (event.GetKeyCode()) {
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        Navigate(event.GetKeyCode(), flags);
        break;
    case WXK_RETURN:
        // Sent with index -1, so a handler has to ask the grid for the focus or selection.
        SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_RETURN, -1, flags);
        break;
    default:
        // Passes other keys on, so that they can still be handled elsewhere.
        event.Skip();
        break;
    }
}

void wxThumbnailCtrl::OnSize(wxSizeEvent& event)
{
    // The column count depends on the width, so the scroll range is worked out again. This comes
    // before the buffer because showing or hiding a scrollbar changes the client size.
    SetupScrollbars();
    RecreateBuffer();
    event.Skip();
}

void wxThumbnailCtrl::OnSetFocus(wxFocusEvent& event)
{
    // The focus flag is part of the style of each drawn cell, so the whole grid is repainted, here
    // and when the focus is lost.
    if (GetCount() > 0)
        Refresh();
    event.Skip();
}

void wxThumbnailCtrl::OnKillFocus(wxFocusEvent& event)
{
    if (GetCount() > 0)
        Refresh();
    event.Skip();
}

void wxThumbnailCtrl::OnSelectAll(wxCommandEvent& /*event*/)
{
    SelectAll();
}

void wxThumbnailCtrl::OnUpdateSelectAll(wxUpdateUIEvent& event)
{
    event.Enable(GetCount() > 0);
}
