#pragma once

// The texts of the update server: the application's version file ("2;11")
// and the icon-set list (one line per set: family, set, zip file, major,
// minor, separated by ";"), and the encoding of request paths.

#include <vector>

#include <wx/string.h>

// Every character but A-Z, a-z, 0-9 and & - . / = ? _ replaced: a blank by
// "+", any other by "%" and its code in at least two upper-case hexadecimal
// digits.
wxString URLEncode(const wxString& text);

// A version as major x 100 + minor.
struct vxServerVersion {
    int major = 0;
    int minor = 0;
    int Number() const { return major * 100 + minor; }
};

// The first two ";"-separated fields as numbers, each read as a decimal
// number after leading blanks up to its first other character (0 when it
// does not start with one); a missing field reads as 0.
vxServerVersion VxParseVersionText(const wxString& text);

// True when the version is above this build's.
bool VxIsNewerThanThisBuild(const vxServerVersion& version);

// One icon set the server offers.
struct vxIconsetUpdateLine {
    wxString family;
    wxString set;
    wxString zip;
    vxServerVersion version;
};

// The lines with exactly five fields whose family, set and zip names are
// each one path component (see below); every other line is ignored.
std::vector<vxIconsetUpdateLine> VxParseIconsetVersions(const wxString& text);

// Not empty, not "." or "..", and without "/", "\" or a NUL character: a
// name from the server that cannot leave the folder it is put in.
bool VxIsSinglePathComponent(const wxString& name);
