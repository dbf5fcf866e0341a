#pragma once

// The updates' and downloads' options: automatic checks and the proxy
// account.
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/string.h>

extern bool gbUpdateAutoApplication;
extern bool gbUpdateAutoStockIcons;
extern bool gbProxyWithAuthentication;
extern wxString gsProxyAuthenticationUsername;
extern wxString gsProxyAuthenticationPassword;   // kept in the credential store, never in the file
