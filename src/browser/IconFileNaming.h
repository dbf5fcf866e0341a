#pragma once

// The file-name rules of the icon file commands: numbered copies for edition
// and new names typed for icons. No window is needed.

#include <wx/string.h>

// The name a numbered copy counts from: the text before the last "-" when a
// digit follows it or it ends the name (arrow-2, arrow-2b and arrow- give
// arrow), else the whole name (arrow-left).
wxString VxDuplicateBaseName(const wxString& name);

// The next free copy of the icon file source: base name, "-" and the first N
// of 2 to 255 for which neither the SVG nor the compressed file of that name
// exists (the SVG in the user's folder, the compressed one in the stock
// library, whichever side the source is on). Outputs the candidate name (no
// extension) and the new SVG path; false when all are taken.
bool VxNextFreeCopyName(const wxString& source, wxString& candidate, wxString& newSvgPath);

// Writes the copy of source to target, creating its folder: a compressed
// stock icon is written out as plain SVG at its nominal size, an SVG icon is
// copied byte for byte. False when nothing usable was written.
bool VxWriteIconCopy(const wxString& source, const wxString& target);

// A typed icon name as it is kept: trimmed and lower-cased (blanks kept).
wxString VxTypedIconName(const wxString& typed);
// A name with every blank turned into "-" (the file name without ".svg").
wxString VxDashedIconName(const wxString& name);
// A file name without extension as the rename dialog shows it: every "-" a
// blank.
wxString VxIconDisplayName(const wxString& name);
// Whether a name typed for an icon can name a file (not empty and none of
// the characters isValidRootFileName refuses).
bool VxIsValidIconName(const wxString& name);
// A name is taken in a folder when any of <name>.svg, <dashed>.svg,
// <name>.vxvi or <dashed>.vxvi exists there.
bool VxIconNameTaken(const wxString& folder, const wxString& name);
// The numbering of several renamed icons by their count: "%s-%d" below 10,
// then "%s-%02d", "%s-%03d" and from 1000 on "%s-%04d".
wxString VxRenameNumberFormat(size_t count);
