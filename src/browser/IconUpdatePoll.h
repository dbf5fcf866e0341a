#pragma once

// The once-a-second check that keeps the icon view and its lists in line with
// the disk: one vanished icon removed, or changed thumbnails rendered again,
// or one new SVG icon of the user's folder inserted, per poll.

#include <wx/arrstr.h>
#include <wx/string.h>

class wxThumbnailCtrl;

enum class vxIconPollChange {
    None,       // nothing to do
    Removed,    // one item whose file vanished left the view and the lists
    Reloaded,   // at least one loaded thumbnail was rendered again
    Inserted,   // one new icon of the user's folder joined the view and the lists
};

// One poll over view, whose item i stands for icons[i]. A vanished file's
// twin entry leaves smallIcons by its path. New icons are looked for in
// customFolder (its "large" folder when there is one) only when nothing
// else changed; with a "small" folder an icon waits for its twin. A new item
// is made at displaySize. The caller repaints and refreshes the selection.
vxIconPollChange VxPollIconFiles(wxThumbnailCtrl& view, wxArrayString& icons,
                                 wxArrayString& smallIcons, const wxString& customFolder,
                                 int displaySize);
