#pragma once

// Names of generation jobs. A job's name becomes the base name of every file
// it writes, so it must be one plain file-name component and, for jobs built
// from a collection, unique in its list.

#include <map>
#include <set>

#include <wx/string.h>

class ArrayOfJobs;

// The name itself when no job of the list bears it (ignoring case), else the
// name followed by "_" and the smallest n from 2 up that no job bears; the
// result keeps the case of the name. A null or empty list gives the name, and
// the empty name stays empty: the writers name such a job's files after its
// icon and overlay.
wxString MakeUniqueJobName(ArrayOfJobs* jobs, wxString name);

// The same rule over the names taken so far, for a list built at once: each
// name costs log n instead of a scan of the whole list.
class vxUniqueJobNames {
public:
    wxString Take(const wxString& name);

private:
    std::set<wxString> m_used;          // lower-cased
    std::map<wxString, int> m_nextSuffix; // by lower-cased name
};

// The name reduced to one safe file-name component: "/", "\", NUL and the
// control characters become "_". Empty when nothing usable is left: an empty
// name, "." and "..".
wxString vxSafeJobName(const wxString& name);

// True when the text can be used as one entry of a folder: not empty, not
// "." or "..", and without "/", "\" or NUL.
bool vxIsSinglePathComponent(const wxString& text);
