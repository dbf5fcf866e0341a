#pragma once

// The configuration file "Emblemist.ini" and the option globals it backs
// (OptionGlobals.h). The start-up creates the file configuration object with
// VxCreateAppConfig and calls LoadAppConfig once; the shutdown calls
// SaveAppConfig once before deleting the object, which writes the file.

#include <wx/string.h>

#include <mutex>

class wxConfigBase;
class wxFileConfig;

// The file configuration over "Emblemist.ini" in the user's configuration
// folder (StandardFolders.h), local file only. Environment variables in
// values are not expanded: a stored path holding "$" must read back as it was
// written. The caller owns the object (normally gAppConfig). A file that
// cannot be used (SettingsFileCheck.h) is neither read nor written: the
// object then holds the built-in values in memory, and *problem the line
// that names the file and what is wrong with it (else it is emptied).
wxFileConfig* VxCreateAppConfig(wxString* problem = nullptr);

// The configuration object is not safe to use from two threads at once.
// Code that generation workers reach (settling an icon set's line stroke)
// holds this lock around its reads and writes of gAppConfig.
std::mutex& VxAppConfigMutex();

// Reads the interface language (InterfaceLanguage.h), the general options and
// the proxy settings into the option globals, moves a proxy password found in
// the file into the credential store, and finds the outside programs. Does
// nothing when gAppConfig does not exist.
void LoadAppConfig();

// Writes the options back into gAppConfig, in a fixed order, and the proxy
// password into the credential store (never into the file). Does nothing when
// gAppConfig does not exist. Makes sure the configuration folder exists, so
// that deleting the object can write the file.
void SaveAppConfig();

// Appends the recent colours stored under "Persistent_Options/RecentColors/"
// to gRecentColors (a colour that cannot be read stays not valid, keeping
// its place). Read once per run where the main window or the command-line
// run sets itself up, so that SaveAppConfig writes them back unchanged.
// Nothing happens with a null configuration.
void VxLoadRecentColors(wxConfigBase* config);

// Key of the credential-store item holding the proxy password, and the key
// under which older files kept it in the clear.
extern const char* const kVxProxyPasswordKey;

// One component of a configuration key made from outside data (such as the
// family of "IconSets/" + family + "/LineStroke"): "%", "/" and "\" are
// written as "%25", "%2F" and "%5C", every ".." as "%2E%2E" and a lone "."
// as "%2E", so the text can neither leave its group nor name another key.
// Ordinary names come back unchanged.
wxString VxEscapeConfigKeyComponent(const wxString& component);
