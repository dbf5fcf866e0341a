#pragma once

// The regular files of one folder read in one pass. Icon folders hold
// thousands of files; asking the file system about each name on its own costs
// a path walk per name, and the toolkit's folder listing asks once per entry.

#include <deque>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class vxFolderFiles {
public:
    // Reads the folder's regular files (symbolic links followed, hidden files
    // included); a folder that cannot be read gives none.
    explicit vxFolderFiles(const wxString& folder);

    // Whether <folder>/<name> is a regular file; the name is one folder entry.
    bool Has(const wxString& name) const;

    // Every regular file's name, in the order the system gives.
    const std::deque<wxString>& Names() const { return m_names; }

    // The files whose names end in the suffix (the pattern "*<suffix>",
    // case-sensitive), hidden files excluded, in the order the system gives.
    wxArrayString Matching(const wxString& suffix) const;

private:
    // A deque never copies its strings as it grows (the toolkit's strings
    // have no move); the lookup, the names sorted by pointer, is built at
    // the first question.
    std::deque<wxString> m_names;
    mutable std::vector<const wxString*> m_sorted;
    mutable bool m_sortedBuilt = false;
};

// Sorts ascending by character code (capitals before small letters). The
// strings are swapped into place, never copied.
void VxSortByCharacterCode(wxArrayString& strings);
