#pragma once

// What the icon browser view and the overlay browser view share: item i
// stands for entry i of a file list kept by the window layer; a press selects,
// refreshes the window's selection state and arms a drag that offers a copy
// of the selection's text (the press, drag and right click as every dragging
// view has them, DraggableThumbnailCtrl.h); a double click hands the
// selection's text to the current collection; idle time loads thumbnails.

#include <functional>

#include <wx/arrstr.h>

#include "collections/DraggableThumbnailCtrl.h"

class vxBrowserThumbnailCtrl : public vxDraggableThumbnailCtrl {
public:
    vxBrowserThumbnailCtrl() = default;
    vxBrowserThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style, const wxSize& imageSize);

    // The list whose entry i item i stands for; not owned, may be null.
    void SetFileList(const wxArrayString* files) { m_files = files; }
    const wxArrayString& GetFileList() const;

    // Run by a press on an item once the selection is made: the window
    // refills the other pane's selection list, recounts and refreshes the
    // generation pane.
    void SetPressFunction(std::function<void()> function) { m_onPress = std::move(function); }

    // The drag text of the items at the indexes (without "@@"); "" for none.
    virtual wxString SaveItemsToXmlString(const wxArrayInt& indexes) const = 0;

    // Drops every item's thumbnail; idle loading renders them again.
    void ResetCachedBitmaps();

    // Event handlers (public so that tests can drive them directly).
    void OnLeftDClick(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);

protected:
    // The double click's action on the current collection.
    virtual void ApplySelectionToCollection() = 0;
    // A press that left a selection runs the press function; one that left
    // none arms no drag.
    bool OnItemPressed() override;
    // The selection's text, offered as a copy only.
    wxDragResult DragSelection() override;

private:
    // The item's thumbnail when it lacks one or no longer fits the picture
    // area; true when it was rendered. Items that rendered nothing are
    // marked failed and left alone until the thumbnails are reset.
    bool LoadIfNecessary(int index);
    bool LoadNextThumbnail(bool visibleOnly);

    const wxArrayString* m_files = nullptr;
    std::function<void()> m_onPress;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_ABSTRACT_CLASS(vxBrowserThumbnailCtrl);
};
