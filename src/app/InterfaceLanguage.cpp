/*
 * Settles the interface language and loads its translations. VxLoadInterfaceLanguage reduces the
 * system language to its base, lets the stored choice replace it, and accepts a language other
 * than English only if GetInstalledLanguages lists it. gLocale must exist by then, or such a
 * language falls back to English. The C numeric locale is set last because initialising gLocale
 * can change it.
 */
#include "app/InterfaceLanguage.h"

#include <clocale>

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "app/ConfigStore.h"
#include "app/FilePaths.h"
#include "app/InterfaceOptions.h"
#include "platform/ResourcesFolder.h"

namespace {

wxString LanguagesFolder()
{
    return VxGetResourcesFolder() + "/languages";
}

} // namespace

int GetBaseLanguage(int language)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    if (info == nullptr)
        return wxLANGUAGE_UNKNOWN;
    // BeforeFirst gives the whole string when it holds no '_', so "en_US" and "en" both look up
    // "en".
    const wxLanguageInfo* base = wxLocale::FindLanguageInfo(info->CanonicalName.BeforeFirst('_'));
    if (base == nullptr)
        return wxLANGUAGE_UNKNOWN;
    return base->Language;
}

void GetInstalledLanguages(wxArrayString& names, wxArrayLong& ids)
{
    names.Clear();
    ids.Clear();
    names.Add("English (default)");
    ids.Add(wxLANGUAGE_ENGLISH);

    const wxString folder = LanguagesFolder();
    wxLogNull quiet;
    if (!VxFolderExists(folder))
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;

    wxString entry;
    for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&entry)) {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(entry);
        if (info == nullptr)
            continue;
        if (!VxFileExists(folder + "/" + entry + "/emblemist.mo"))
            continue;
        size_t at = 0;
        // Stops at the first name not less than the new one, the English row included: "Dutch"
        // lands at 0 ahead of "English (default)", "French" after it. One index for both arrays
        // keeps name and id paired.
        while (at < names.size() && names[at] < info->Description)
            ++at;
        names.Insert(info->Description, at);
        ids.Insert(info->Language, at);
    }
}

void VxLoadInterfaceLanguage(int systemLanguage)
{
    gApplicationLanguage = GetBaseLanguage(systemLanguage);
    // An absent key leaves the system's base language in place.
    if (gAppConfig)
        gAppConfig->Read("Options/ApplicationLanguage", &gApplicationLanguage);

    if (gApplicationLanguage != wxLANGUAGE_ENGLISH) {
        wxArrayString names;
        wxArrayLong ids;
        GetInstalledLanguages(names, ids);
        wxLogNull quiet;
        if (ids.Index(gApplicationLanguage) == wxNOT_FOUND) {
            gApplicationLanguage = wxLANGUAGE_ENGLISH;
        } else if (gLocale == nullptr || !gLocale->Init(gApplicationLanguage, wxLOCALE_LOAD_DEFAULT)) {
            gApplicationLanguage = wxLANGUAGE_ENGLISH;
        } else {
            // The folder must be registered before AddCatalog, which searches it for the catalogue
            // files.
            wxFileTranslationsLoader::AddCatalogLookupPathPrefix(LanguagesFolder());
            // The locale stays set up when the program's catalogue is
            // missing, so the toolkit's own texts may still be translated.
            if (!gLocale->AddCatalog("emblemist"))
                gApplicationLanguage = wxLANGUAGE_ENGLISH;
            gLocale->AddCatalog("wxstd");
        }
    }

    // Numbers in every file the program writes and reads use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
}
