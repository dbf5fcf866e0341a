#pragma once

// A collection view for window tests, in a window of the test's own.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "app/FolderOptions.h"
#include "app/OptionGlobals.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconCollectionView.h"
#include "support/TempDir.h"

// The options at their defaults, with no image cache and the library folders
// inside the temporary folder, where no icon exists: every thumbnail load
// fails at once without touching a cache.
inline void UseEmptyLibrary(const TempDir& dir)
{
    ResetOptionGlobals();
    gbUseImageCache = false;
    gsStockIconsRootPathname = wxString(dir.File("stock"));
    gsCustomIconsRootPathname = wxString(dir.File("custom"));
}

// A collection view of that size with the main window's thumbnail margin,
// laid out at once.
inline VxIconCollectionView* NewCollectionView(wxWindow* parent, const wxPoint& pos,
                                               const wxSize& size)
{
    auto* view = new VxIconCollectionView(parent, 1002, pos, size,
                                          wxTH_MULTIPLE_SELECT | wxVSCROLL);
    view->SetSize(size);
    view->SetThumbnailMargin(15);
    view->CalculateOverallThumbnailSize();
    return view;
}
