#pragma once

// The packed icon-set data file "_data": an archive that can lie in an icon
// set's folder (or a family's "Overlays" folder) and is unpacked into that
// folder before the folder is listed.
//
//   "VXPK", then entries: u8 name length (1..255; 0 ends the archive),
//   name (UTF-8, "\" or "/" separated, relative to the archive's folder),
//   u32 little-endian data length (at least 1), data.

#include <wx/string.h>

// Name of the archive inside a folder.
extern const char* const VX_PACKED_DATA_FILENAME; // "_data"

enum class vxUnpackOutcome {
    Unpacked,   // every entry was written
    Damaged,    // the archive is not whole or names a file outside its folder
    NotWritten, // the archive is whole, but its files could not all be written
};

struct vxUnpackResult {
    vxUnpackOutcome outcome = vxUnpackOutcome::Damaged;
    wxString detail; // why it is damaged or was not written ("" when unpacked)
};

// Unpacks the archive at the path into its own folder. The whole archive is
// read first: a damaged one (wrong magic, cut off, an entry running past
// the end or empty, a name that is absolute, has an empty, "." or ".."
// component, holds a NUL byte or is not UTF-8) writes nothing. Names are
// lower-cased, "\" becomes "/". Folders are made and files written relative
// to the archive's folder without ever following a symbolic link below it;
// a link or file where an entry needs a folder, or a folder where it needs a
// file, is found before anything is written. Each file replaces an existing
// one only once it is complete.
vxUnpackResult VxUnpackArchive(const wxString& path);

// The same as a flag: true when every entry was written. *writeFailed (when
// given) tells a failure to write (a full disk, a link in the way), after
// which the archive should be kept and tried again, from a damaged archive,
// which will never unpack better.
bool vxUnpack(wxString path, bool* writeFailed = nullptr);

// What every folder listing does first: when "<folder>/_data" exists,
// unpack it. An unpacked archive is deleted; a damaged one is kept beside
// itself as "_data.damaged" (numbered when that name is taken), so that it
// is not tried again on every listing; one that could not be written stays
// to be tried again. Both are reported as library problems
// (app/LibraryProblems.h). True when an archive was found and unpacked.
bool VxUnpackPendingData(const wxString& folder);
