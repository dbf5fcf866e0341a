#pragma once

// The scrolled grid of thumbnails every picture list is built on: equal cells
// that flow with the client width, vertical scrolling, painting through an
// off-screen buffer, a selection kept in click order with an anchor and a
// focus item, keyboard navigation, and wxThumbnailEvent notifications.

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dynarray.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

#include "ui/GridSelection.h"
#include "ui/ThumbnailEvent.h"

class wxThumbnailItem;

// Owning list of the grid's items in display order.
typedef std::vector<std::unique_ptr<wxThumbnailItem>> wxThumbnailItemArray;

// Style bit: several items may be selected.
#define wxTH_MULTIPLE_SELECT 0x0010
// Style bits the views set; they mean nothing to the grid itself.
#define wxTH_EXTENSION_LABEL 0x0020
#define wxTH_IMAGE_LABEL 0x0040

// Paint flags handed to the items.
enum {
    wxTHUMBNAIL_SELECTED = 0x01,
    wxTHUMBNAIL_TAGGED = 0x02,
    wxTHUMBNAIL_FOCUSSED = 0x04,  // the grid has the keyboard focus
    wxTHUMBNAIL_IS_FOCUS = 0x08,  // the item is the focus item
};

// Sort orders of Sort.
enum {
    wxTHUMBNAIL_SORT_NAME_DOWN = 1,
    wxTHUMBNAIL_SORT_NAME_UP,
    wxTHUMBNAIL_SORT_TIMESTAMP_DOWN,
    wxTHUMBNAIL_SORT_TIMESTAMP_UP,
    wxTHUMBNAIL_SORT_NUMERICALLY_DOWN,
    wxTHUMBNAIL_SORT_NUMERICALLY_UP,
    wxTHUMBNAIL_SORT_TYPE_DOWN,
    wxTHUMBNAIL_SORT_TYPE_UP,
};

class wxThumbnailCtrl : public wxScrolled<wxPanel> {
public:
    wxThumbnailCtrl();
    wxThumbnailCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTH_MULTIPLE_SELECT,
                    const wxSize& imageSize = wxSize(80, 80));
    ~wxThumbnailCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTH_MULTIPLE_SELECT);
    void Init(const wxSize& imageSize = wxSize(80, 80));

    // Cell geometry.
    void CalculateOverallThumbnailSize();
    void SetThumbnailImageSize(const wxSize& size);
    const wxSize& GetThumbnailImageSize() const { return m_thumbnailImageSize; }
    const wxSize& GetThumbnailOverallSize() const { return m_thumbnailOverallSize; }
    int GetThumbnailMargin() const { return m_thumbnailMargin; }
    void SetThumbnailMargin(int margin) { m_thumbnailMargin = margin; }
    int GetThumbnailTextHeight() const { return m_thumbnailTextHeight; }
    int GetSpacing() const { return m_spacing; }

    // The grid's own freeze count (not the toolkit's window freeze).
    void Freeze();
    void Thaw();
    bool IsFrozen() const { return m_freezeCount > 0; }

    // Items; the grid owns them.
    virtual int Append(wxThumbnailItem* item);
    virtual int Insert(wxThumbnailItem* item, int pos = 0);
    virtual void Clear();
    virtual void Delete(int index);
    virtual int GetCount() const;
    bool IsEmpty() const { return GetCount() == 0; }
    wxThumbnailItem* GetItem(int index);
    void Reload(int index);
    int FindItemForFilename(const wxString& filename);
    void Sort(int sortMode);

    // Selection; none of these send events.
    void Select(int index, bool select = true);
    void SelectRange(int from, int to, bool select = true);
    void SelectAll();
    void SelectNone();
    void ClearSelections();
    bool IsSelected(int index) const;
    int GetSelection() const;
    wxArrayInt GetSortedSelections() const;
    const std::vector<int>& GetSelections() const { return m_selection.Selections(); }
    // The click rule, with ITEM_SELECTED and ITEM_DESELECTED events.
    void DoSelection(int index, int flags);

    void Tag(int index, bool tag = true);
    bool IsTagged(int index) const;
    void ClearTags();

    void SetFocusItem(int index);
    int GetFocusItem() const { return m_selection.Focus(); }
    int GetAnchor() const { return m_selection.Anchor(); }
    int GetLastSelected() const { return m_selection.LastSelected(); }

    // Geometry and scrolling.
    bool GetItemRect(int index, wxRect& rect, bool transform = true);
    bool GetItemRectImage(int index, wxRect& rect, bool transform = true);
    bool GetRowCol(int index, const wxSize& clientSize, int& row, int& col);
    bool HitTest(const wxPoint& pt, int& index);
    void EnsureVisible(int index);
    void ScrollIntoView(int index, int keyCode);
    bool IsVisible(int index);
    virtual bool Navigate(int keyCode, int flags);

    // Drawing.
    virtual void PaintBackground(wxDC& dc);
    virtual bool DrawItem(int index, wxDC& dc, const wxRect& rect, int style);
    virtual bool DrawItemBackground(int index, wxDC& dc, const wxRect& rect, const wxRect& imageRect, int style);

    // The placeholder and error pictures for a picture area of that width.
    void LoadDefaultThumbnailImage(int size);
    const wxBitmap& GetDefaultImage() const { return m_defaultImage; }
    const wxBitmap& GetDefaultImageDark() const { return m_defaultImageDark; }
    const wxBitmap& GetErrorBadge() const { return m_errorBadge; }
    const wxBitmap& GetErrorBadgeDark() const { return m_errorBadgeDark; }
    const wxBitmap& GetTagBitmap() const { return m_tagBitmap; }
    void SetTagBitmap(const wxBitmap& bitmap) { m_tagBitmap = bitmap; }

    bool IsDarkView() const { return m_bDarkView; }
    void SetDarkView(bool dark) { m_bDarkView = dark; }
    bool GetShowBackground() const { return m_bShowBackground; }
    void SetShowBackground(bool show) { m_bShowBackground = show; }

    // Columns of the current client width (at least one).
    int GetColumnCount() const;

    void SetupScrollbars();
    void RecreateBuffer(const wxSize& size = wxDefaultSize);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftClick(wxMouseEvent& event);
    void OnRightClick(wxMouseEvent& event);
    void OnMiddleClick(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnUpdateSelectAll(wxUpdateUIEvent& event);

    wxSize DoGetBestSize() const override;

    // Sends one thumbnail event and lets it run to the end.
    void SendThumbnailEvent(wxEventType type, int index, int flags);
    void RefreshItem(int index);
    // Repaints the items whose selection may have changed, unless frozen.
    void RefreshItems(const std::vector<int>& indexes);
    // Scrolls to the position vxGridScrollPosition gives for the item.
    void ScrollToShow(int index, bool preferTop);
    void RefreshAllIfLive();
    int VerticalScrollOffset() const;

    wxBitmap m_defaultImage;
    wxBitmap m_defaultImageDark;
    wxBitmap m_errorBadge;
    wxBitmap m_errorBadgeDark;
    wxThumbnailItemArray m_items;
    vxGridSelection m_selection;
    std::vector<int> m_tags;
    wxSize m_thumbnailOverallSize;
    wxSize m_thumbnailImageSize;
    int m_spacing = 0;
    int m_thumbnailMargin = 0;
    int m_thumbnailTextHeight = 0;
    int m_freezeCount = 0;
    wxBitmap m_tagBitmap;
    int m_sortMode = 1;
    wxBitmap m_bufferBitmap;
    bool m_bDarkView = false;
    bool m_bShowBackground = false;

private:
    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(wxThumbnailCtrl);
};

// Modifier flags of a mouse or key event.
int wxThumbnailModifierFlags(const wxKeyboardState& state);
