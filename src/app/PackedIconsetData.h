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

// Unpacks the archive at the path into its own folder. Names are lower-cased,
// "\" becomes "/"; a name that is absolute, has an empty, "." or ".."
// component or a NUL byte stops the unpacking, so nothing is written outside
// the folder. Each file replaces an existing one only once it is complete and
// never writes through a symbolic link. True when the archive was read to its
// terminating zero byte and every entry written.
//
// *writeFailed (when given) tells a failure to write (a full disk, say),
// after which the archive should be kept and tried again, from a damaged
// archive, which will never unpack better.
bool vxUnpack(wxString path, bool* writeFailed = nullptr);

// What every folder listing does first: when "<folder>/_data" exists, unpack
// it, then delete it unless a write failed. True when an archive was found
// and unpacked completely.
bool VxUnpackPendingData(const wxString& folder);
