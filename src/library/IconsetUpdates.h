#pragma once

// What the update server's version files say, read defensively: the
// application's version and the list of icon sets with their archives.
// Names from the server become folder and file names, so each must be one
// plain path component.

#include <vector>

#include <wx/string.h>

// This build's version as major x 100 + minor (2.10).
constexpr int kVxApplicationVersionNumber = 210;

// "major;minor" as major x 100 + minor. Each field is read like scanf's
// "%d" (leading blanks skipped, 0 when it does not start with a number); a
// missing minor number counts as 0, so "2" reads as 200.
int VxReadVersionNumber(const wxString& text, int* major = nullptr, int* minor = nullptr);

// Not empty, not "." or "..", and free of "/", "\" and NUL.
bool VxIsSinglePathComponent(const wxString& name);

struct vxIconsetVersion {
    wxString family;
    wxString set;
    wxString zip;
    int major = 0;
    int minor = 0;
};

// One entry per line of exactly five ";"-separated fields (family, set, zip
// file, major, minor) whose three names are plain path components; every
// other line is ignored.
std::vector<vxIconsetVersion> VxParseIconsetVersions(const wxString& text);

// The entries whose local stock set is missing or older.
std::vector<vxIconsetVersion> VxOutdatedIconsets(const std::vector<vxIconsetVersion>& list);

// Reads an update-server override, "https://host[:port]" or
// "http://host[:port]", into the host and the https flag; false (outputs
// untouched) for anything else.
bool VxParseUpdateServer(const wxString& text, wxString& host, bool& https);
