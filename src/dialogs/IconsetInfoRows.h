#pragma once

// What the Icon Set Properties page shows of a description, row by row,
// apart from the window that shows it.

#include <vector>

#include <wx/string.h>

class vxIconsetInfo;

struct vxIconsetInfoRow {
    enum Kind { kText, kGap, kLink };
    Kind kind = kText;
    wxString label;     // kText (may be empty)
    wxString value;     // kText; for kLink the text shown
    wxString address;   // kLink: the address opened, empty when it is shown as plain text
    bool grey = false;  // kText: the value in the muted colour
    int gap = 0;        // kGap: the height in design pixels
};

// The rows of the page in order. For a "Search Results" node only Family,
// Copyright (and Copyright2), Author and the link are shown.
std::vector<vxIconsetInfoRow> VxIconsetInfoRows(const vxIconsetInfo& info, bool searchNode);

// Whether an address from a description may become a link: only http,
// https and mailto addresses (the scheme in any case).
bool VxIsOpenableIconsetLink(const wxString& address);
