#pragma once

// Names of generation jobs. A job's name becomes the base name of every file
// it writes, so it must be one plain file-name component and, for jobs built
// from a collection, unique in its list over the names its files carry.

#include <map>
#include <set>
#include <vector>

#include <wx/string.h>

#include "export/GenerationResult.h"

class ArrayOfJobs;
class vxIconGenerationJob;

// The base names a job's files carry: its name; without one, the names its
// writers give it: after its icon, or icon and positioned overlay (vector
// and raster files, each size variant), and after its icon alone, or icon
// and unpositioned overlay where that file exists (ICO and ICNS). Each name
// once, ignoring case.
std::vector<wxString> VxJobFileBaseNames(const vxIconGenerationJob& job);

// The name itself when no job of the list bears it (ignoring case), else the
// name followed by "_" and the smallest n from 2 up that no job bears; the
// result keeps the case of the name. A job without a name bears the names
// its files carry (VxJobFileBaseNames). A null or empty list gives the name,
// and the empty name stays empty.
wxString MakeUniqueJobName(ArrayOfJobs* jobs, wxString name);

// The same rule over the names taken so far, for a list built at once: each
// name costs log n instead of a scan of the whole list.
class vxUniqueJobNames {
public:
    wxString Take(const wxString& name);
    // The name of a job added to the list: a named job's name made unique.
    // A job without a name keeps none when no name its files carry is
    // taken, and takes them all; otherwise it is named after its icon and
    // positioned overlay as its vector files are, made unique.
    wxString Take(const vxIconGenerationJob& job);

private:
    bool IsTaken(const wxString& name) const;

    std::set<wxString> m_used;          // lower-cased
    std::map<wxString, int> m_nextSuffix; // by lower-cased name
};

// How a line names a job: ""<name>"", or without a name "the item of
// "<icon file>"", followed by " with "<overlay file>"" when it has an overlay.
wxString VxJobItemLabel(const vxIconGenerationJob& job);

// Why a job's file is not written: an earlier job of its run writes that
// file. "not written: it would replace the file of " and the earlier job's
// label.
wxString VxReplacedFileReason(const vxIconGenerationJob& earlier);
// The failure of such a file, whose line names the job left out also when
// it has no name.
vxJobResult VxReplacedFileFailure(const wxString& path, const vxIconGenerationJob& earlier);

// The name reduced to one safe file-name component: "/", "\", NUL and the
// control characters become "_". Empty when nothing usable is left: an empty
// name, "." and "..".
wxString vxSafeJobName(const wxString& name);

// True when the text can be used as one entry of a folder: not empty, not
// "." or "..", and without "/", "\" or NUL.
bool vxIsSinglePathComponent(const wxString& text);
