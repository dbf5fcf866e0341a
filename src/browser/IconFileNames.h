#pragma once

// The file names the icon file commands give: numbered copies for editing
// ("arrow-2.svg") and the names typed for a rename ("Home Page" is stored as
// "home-page.svg"). Only existence tests are made; no window is needed.

#include <wx/string.h>

// A stock icon: its extension is "vxvi".
bool VxIsStockIconFile(const wxString& path);
// An icon the user may edit, rename or delete: its file exists and is not a
// compressed vector icon.
bool VxIsEditableIcon(const wxString& path);

// The name the numbered copies of an icon start from: the name up to its
// last "-" when a digit follows that "-" or nothing does ("arrow-2",
// "arrow-2b" and "arrow-" give "arrow"), else the whole name.
wxString VxDuplicateBaseName(const wxString& name);

// The first free name "<base>-N" (N from 2 to 255) for a copy of the icon
// file source: free when neither the SVG nor the compressed icon of that
// name exists beside the source, the SVG looked for below customRoot for a
// stock (".vxvi") source and the compressed icon below stockRoot for one of
// the user's icons. Empty when all are taken.
wxString VxFreeDuplicateName(const wxString& source, const wxString& stockRoot,
                             const wxString& customRoot);

// Where a copy of source named candidate goes: beside it, moved below
// customRoot for a stock source.
wxString VxDuplicatePath(const wxString& source, const wxString& candidate,
                         const wxString& stockRoot, const wxString& customRoot);

// A typed icon name as stored: blanks become "-" (the caller trims and
// lower-cases first).
wxString VxDashedIconName(const wxString& typed);
// A stored name as the rename dialog shows it: "-" become blanks.
wxString VxDisplayedIconName(const wxString& name);

// Not empty and free of * ? \ / : " < > | and "." (so never a path).
bool VxIsValidIconName(const wxString& typed);

// Whether folder holds the typed name, or its dashed form, as ".svg" or
// ".vxvi".
bool VxIsIconNameTaken(const wxString& folder, const wxString& typed);

// The numbering of several renamed icons by their count: "%s-%d" below 10,
// then "%s-%02d", "%s-%03d" and from 1000 on "%s-%04d".
wxString VxRenameNumberFormat(size_t count);
