#pragma once

// The current selection: the icons and overlays selected in the icon and
// overlay panes, the composed icons they make (every icon with every overlay)
// and the one the generation pane shows, turned into file names and a
// customisation record on demand. Main thread only; nothing here is cached,
// so callers ask again whenever they need the current composed icon.
//
// Whoever changes a selection fills the changed list(s), then recounts
// (VxCalculateGeneratedIconCount), then refreshes the generation pane.

#include <wx/arrstr.h>
#include <wx/string.h>

#include "collections/CurrentCollection.h"
#include "library/IconCustomization.h"
#include "library/IconFileNames.h"

class VxIconCollectionView;
class wxThumbnailCtrl;

// Full paths in ascending view order. The small lists are either empty or
// parallel to their large lists.
extern wxArrayString gsaSelectedIconFiles;
extern wxArrayString gsaSelectedSmallIconFiles;
extern wxArrayString gsaSelectedOverlayFiles;       // without corner number
extern wxArrayString gsaSelectedSmallOverlayFiles;
extern int gSelectedIconCount;
extern int gSelectedOverlayCount;
// Selected icons x max(1, selected overlays); 0 without icons.
extern int gGeneratedIconCount;
// The composed icon the generation pane shows: 0 <= index < count, 0 for none.
extern int gGenationPanelDisplayIconIndex;

// Refills a selected list and its small twin from a pane's view: the entries
// of files (and smallFiles) at the view's selected indexes, ascending. The
// small list stays empty unless files and smallFiles are equally long; both
// stay empty without a view. Indexes beyond the lists are skipped.
void VxFillSelectedFileList(const wxThumbnailCtrl* view, const wxArrayString& files,
                            const wxArrayString& smallFiles, wxArrayString& selected,
                            wxArrayString& selectedSmall);

// Recounts from the selected lists and clamps the shown index into range (an
// index still in range is kept).
void VxCalculateGeneratedIconCount();

// Clamps gGenationPanelDisplayIconIndex into the composed icons of the
// current lists (0 without any), stores and returns it.
int VxClampDisplayIconIndex();

// The icon and overlay entries of composed icon index for that many selected
// overlays: the overlay varies fastest. overlayEntry is -1 without overlays.
void VxComposedIconEntries(int index, int overlayCount, int& iconEntry, int& overlayEntry);

// The composed icon at gGenationPanelDisplayIconIndex: icon and overlay file
// names, family and set. False, the outputs untouched, without a selected
// icon; without a selected overlay the overlay output is untouched.
bool GetCurrentComposedIcon(wxString& icon, wxString& overlay, wxString& family, wxString& set);

// The customisation of the generation pane's composed icons, from the pane's
// options and the set shown in the icon pane (gIconSetInfo).
void GetCurrentIconCustomization(vxIconCustomization& customization);

// The single selected item of the current collection document (the one the
// main window installs with VxSetCurrentCollectionFunction). False, the
// outputs untouched, without a document or unless exactly one item is
// selected.
bool GetCurrentCollectionIcon(wxString& name, wxString& icon, wxString& overlay,
                              wxString& family, wxString& set,
                              vxIconCustomization& customization);
