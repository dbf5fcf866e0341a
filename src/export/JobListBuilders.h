#pragma once

// The two builders of a generation job list: one job per item of a collection
// document, or one job per icon and overlay selected for the generation pane.
// The collection view and the pane sit above this folder; they hand their
// items and selection over through the small types below.

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "library/IconCustomization.h"

class ArrayOfJobs;

// What the job builder reads of one collection item.
struct vxJobItem {
    wxString family;       // family folder name
    wxString iconSet;      // icon-set folder name
    wxString iconFile;     // icon file name with extension, no folder
    wxString overlayFile;  // unpositioned overlay file name; empty without overlay
    wxString name;         // item name: the base name of the job's files
    vxIconCustomization customization;
};

// The items of a collection document, in document order.
class vxJobItemSource {
public:
    virtual ~vxJobItemSource() = default;
    virtual size_t GetJobItemCount() const = 0;
    // Fills the item at the index (0 .. count - 1).
    virtual void GetJobItem(size_t index, vxJobItem& item) const = 0;
};

// Items held in a plain list.
class vxJobItemArray : public vxJobItemSource {
public:
    std::vector<vxJobItem> items;

    size_t GetJobItemCount() const override { return items.size(); }
    void GetJobItem(size_t index, vxJobItem& item) const override { item = items[index]; }
};

// What the job builder reads of the generation pane: the selected icon and
// overlay files (full paths, view order; the small lists empty when the
// small variants do not match the large ones) and the pane's customisation.
struct vxGenerationSelection {
    wxArrayString iconFiles;
    wxArrayString smallIconFiles;
    wxArrayString overlayFiles;
    wxArrayString smallOverlayFiles;
    vxIconCustomization customization;
};

// Both builders give a job with an overlay a small variant only where the
// overlay's small drawing is found for the job's corner
// (VxSmallOverlayFound); otherwise its small files stay empty and every
// output is drawn from the large drawings.
//
// Both builders apply the forced colours and dark mode of the export options
// to each job's customisation while gbIsInBatchProcessing is set; the
// dark-mode pairs come from the description of the set that holds the job's
// icon file (none when it cannot be read).
//
// An item a job list leaves out: its name, the file or folder concerned and
// the reason ("not found", "name refused", "not in the library"...).
struct vxSkippedItem {
    wxString name;
    wxString file;
    wxString reason;
};

// The reason of an item whose family, set, icon or overlay name is not one
// plain entry of its folder (absolute, or climbing out): "not in the library".
extern const char* const kVxNotInLibraryReason;
// The reason of an item whose overlay has a position outside 0 to 4.
wxString VxOverlayPositionReason(int position);

// Empties the list, then adds one job per item whose files are found in the
// stock library (or, for the icon, at the same place under the custom icons
// root); items that are not found, whose family, set or file names are not
// single folder entries, whose overlay has no position from 0 to 4 or whose
// name leaves no file name are left out, each added to *skipped when given.
// Job names are made safe and unique in the list over the names the files
// carry (vxUniqueJobNames::Take): an item without a name gives a job without
// a name, whose files the writers name after its icon and overlay, unless
// an earlier job's files carry one of those names; a named item takes the
// next free name after those of the earlier jobs' files. False only for a
// null list.
bool CreateExportJobList(const vxJobItemSource& items, ArrayOfJobs* jobs,
                         std::vector<vxSkippedItem>* skipped = nullptr);

// Empties the list, then adds one job per selected icon, or per selected icon
// and overlay (icon-major, overlays in order), named "<icon>" or
// "<icon>-<overlay>" without folders and extensions. False for a null list or
// when no icon is selected.
bool CreateExportJobList(const vxGenerationSelection& selection, ArrayOfJobs* jobs);
