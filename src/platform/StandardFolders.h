#pragma once

// Per-user folders of the program on a freedesktop system, after the XDG base
// directory layout. Every folder comes back as an absolute path without a
// trailing "/"; none is created here. Tests isolate themselves by setting HOME
// and the XDG_* variables, which are read at every call.

#include <wx/string.h>

// Names the per-user data folders are made of ("Vendrum/Emblemist").
extern const char* const kVxVendorName;
extern const char* const kVxApplicationName;

// Tells the toolkit the application and vendor names and its XDG file layout,
// so that what is asked of the toolkit's standard paths agrees with the
// folders below. Call once, after the toolkit has started.
void VxSetupStandardPaths();

// The user's home folder ($HOME, else the password database).
wxString VxGetHomeFolder();

// $XDG_CONFIG_HOME, else ~/.config.
wxString VxGetUserConfigFolder();

// The configuration file: "Emblemist.ini" directly in the config folder.
wxString VxGetConfigFilePath();

// Per-user data: $XDG_DATA_HOME (else ~/.local/share) + "/Vendrum/Emblemist".
wxString VxGetUserDataFolder();

// Per-user local (not roaming) data. A freedesktop system makes no such
// distinction: the same folder as VxGetUserDataFolder.
wxString VxGetUserLocalDataFolder();

// Per-user cache: $XDG_CACHE_HOME (else ~/.cache) + "/Vendrum/Emblemist".
wxString VxGetUserCacheFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR of the user-dirs.dirs file
// in the config folder, else ~/Documents.
wxString VxGetDocumentsFolder();
