#pragma once

// File names of the vector outputs of a generation job: the base name every
// vector file of a job variant carries, the size-variant folders, and the
// check that keeps a written file inside its output folder.

#include <wx/string.h>

// The base name of one variant's files: the job's name when it is not empty;
// otherwise the icon's file name without its last extension (an overlay
// variant ".o.vxvi" or ".o.svg" named as the plain icon), followed by "-"
// and the name (without extension) of the overlay positioned at the corner
// (0 none, 1 to 4) when that file exists, so the corner digit stays in it.
wxString VxVectorOutputBaseName(const wxString& name, const wxString& iconFile,
                                const wxString& overlayFile, int corner);

// True when the base name is one plain entry of a folder: not empty, not "."
// or "..", and without "/", "\", NUL or control characters. A file named
// with anything else could land outside the output folder.
bool VxIsSafeOutputBaseName(const wxString& base);

// folder + "/" + base + extension, or "" when the base is not safe.
wxString VxVectorOutputPath(const wxString& folder, const wxString& base, const wxString& extension);

// The sub-folder of a format folder for one size variant: folder + "/" +
// "large" or "small", the separator always added.
wxString VxVariantFolder(const wxString& folder, bool large);
