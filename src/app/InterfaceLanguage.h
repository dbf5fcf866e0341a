#pragma once

// The interface language: chosen once at start from the stored choice or the
// system's language, set up through the locale object gLocale and the
// message catalogues in the "languages" folder of the resources. A language
// chosen later takes effect at the next start.

#include <wx/arrstr.h>
#include <wx/dynarray.h>

// The language of `language` without its region ("fr_FR" gives "fr"), as a
// toolkit language id; wxLANGUAGE_UNKNOWN when either has no entry in the
// toolkit's language table.
int GetBaseLanguage(int language);

// The languages the user can pick: "English (default)" and every sub-folder of
// the resources' "languages" folder that is a locale name of the toolkit's
// language table and holds "emblemist.mo", by English description. Both
// arrays are emptied first and filled index for index, sorted by name
// (character codes, case-sensitive).
void GetInstalledLanguages(wxArrayString& names, wxArrayLong& ids);

// The language part of the configuration loader: gApplicationLanguage from the
// base of `systemLanguage`, then the stored choice; for a language other than
// English, gLocale is initialised and the catalogues "emblemist" and "wxstd"
// are added. Every failure falls back to English without a message. Ends by
// setting the C library's numeric locale to "C".
void VxLoadInterfaceLanguage(int systemLanguage);
