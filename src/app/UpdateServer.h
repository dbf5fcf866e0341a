#pragma once

// The update server: where the version files, the icon-set list, the
// icon-set archives and the download page are. Its address is a build
// setting, EMBLEMIST_UPDATE_SERVER ("host[:port]", reached over https, or
// "https://host[:port]" / "http://host[:port]"); the environment variable of
// the same name overrides it (tests point it at a local server).

#include <wx/string.h>

struct vxUpdateServer {
    wxString host;      // "host[:port]"
    bool https = true;
};

// The setting read as above; a value without a host (or with a path after
// it) is not taken, and the build setting applies.
vxUpdateServer VxUpdateServer();
// Reads one address text; false when it names no host.
bool VxParseUpdateServer(const wxString& text, vxUpdateServer& server);

// "https://host[:port]" (or "http://" for a plain server) + "/download/em-mac.html".
wxString VxDownloadPageAddress();

// The files of the update protocol.
extern const char* const kVxApplicationVersionPath;   // "/emblemist/updates/application_version_mac.txt"
extern const char* const kVxIconsetVersionsPath;      // "/emblemist/updates/iconset_versions.txt"
extern const char* const kVxIconsetArchiveFolderPath; // "/emblemist/updates/"
