/*
 * Moves the program's options between the configuration object gAppConfig and the global variables
 * that hold them at run time. VxCreateAppConfig makes such an object, LoadAppConfig fills the
 * globals from gAppConfig with a default for most absent keys, and SaveAppConfig puts them back.
 * The proxy password takes a separate way through the credential store, and the paths of outside
 * programs are checked and searched for during the load. Recent colours are loaded by a separate
 * call, though SaveAppConfig writes them with the rest. Both load and save do nothing while
 * gAppConfig is null.
 */
#include "app/AppConfig.h"

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>

#include "app/ConfigStore.h"
#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "app/GenerationOptions.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceOptions.h"
#include "app/OutsideProgramOptions.h"
#include "app/SettingsFileCheck.h"
#include "app/ThumbnailCacheOptions.h"
#include "app/UpdateOptions.h"
#include "platform/CredentialStore.h"
#include "platform/OutsidePrograms.h"
#include "platform/ProgramFinder.h"
#include "platform/StandardFolders.h"

// The same name serves as the entry in an older configuration file and as the key in the
// credential store. Changing it would lose touch with passwords already saved under it.
const char* const kVxProxyPasswordKey = "Options/ProxyAuthenticationPassword";

namespace {

// The proxy password as the credential store last held it, so that exit
// touches the store only when the password changed during the run.
wxString gsStoredProxyPassword;

// Read leaves the variable untouched when the key is absent, so the default has to be assigned
// first. ReadInt and ReadString rely on the same order.
void ReadBool(const char* key, bool& value, bool defaultValue)
{
    value = defaultValue;
    gAppConfig->Read(key, &value);
}

void ReadInt(const char* key, int& value, int defaultValue)
{
    value = defaultValue;
    gAppConfig->Read(key, &value);
}

void ReadString(const char* key, wxString& value, const wxString& defaultValue)
{
    value = defaultValue;
    gAppConfig->Read(key, &value);
}

// A colour is stored as one number R + 256 G + 65536 B; only its three low
// bytes count.
void ReadColour(const char* key, wxColour& colour, const wxColour& defaultValue)
{
    // Only the colour channels are stored, so a colour read back is opaque. The default 60, 60, 60
    // corresponds to 60 + 15360 + 3932160 = 3947580.
    colour = defaultValue;
    long packed = 0;
    if (gAppConfig->Read(key, &packed)) {
        // Made unsigned so that the shifts are well defined for a negative entry too: -1 gives 255
        // in all three channels.
        const unsigned long bits = static_cast<unsigned long>(packed);
        colour.Set(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF, wxALPHA_OPAQUE);
    }
}

void WriteColour(const char* key, const wxColour& colour)
{
    // An invalid colour writes nothing, and an earlier entry under the key stays as it was.
    if (colour.IsOk())
        gAppConfig->Write(key, static_cast<long>(colour.Red()) + 256L * colour.Green() +
                                   65536L * colour.Blue());
}

// The presence of the old file entry decides the way, even if it is empty: an empty one clears the
// stored secret. Without the entry the password comes from the credential store.
void LoadProxyPassword()
{
    vxCredentialStore& store = VxGetCredentialStore();
    wxString legacy;
    if (gAppConfig->Read(kVxProxyPasswordKey, &legacy)) {
        // An older file kept the password in the clear: move it into the
        // store and rewrite the file without it at once.
        gsProxyAuthenticationPassword = legacy;
        // The remembered value changes only when the store reports success. If storing a new
        // password fails, the two variables still differ and SaveProxyPassword tries again.
        if (legacy.empty() ? store.DeleteSecret(kVxProxyPasswordKey)
                           : store.StoreSecret(kVxProxyPasswordKey, legacy))
            gsStoredProxyPassword = legacy;
        // The false keeps the Options group even if this was its last entry.
        gAppConfig->DeleteEntry(kVxProxyPasswordKey, false);
        gAppConfig->Flush();
    } else {
        store.LookupSecret(kVxProxyPasswordKey, gsProxyAuthenticationPassword);
        gsStoredProxyPassword = gsProxyAuthenticationPassword;
    }
}

// An emptied password removes the secret rather than storing an empty one. The remembered value
// follows only on success, so a repeated save is skipped after a success and tried again after a
// failure.
void SaveProxyPassword()
{
    if (gsProxyAuthenticationPassword == gsStoredProxyPassword)
        return;
    vxCredentialStore& store = VxGetCredentialStore();
    const bool saved = gsProxyAuthenticationPassword.empty()
                           ? store.DeleteSecret(kVxProxyPasswordKey)
                           : store.StoreSecret(kVxProxyPasswordKey, gsProxyAuthenticationPassword);
    if (saved)
        gsStoredProxyPassword = gsProxyAuthenticationPassword;
}

// One outside program: the stored path stays when it names an executable
// file, otherwise the finder's result (possibly empty) replaces it.
template <typename Finder>
void ResolveProgram(const char* key, wxString& path, bool& installed, Finder find)
{
    // Read would leave an earlier value in place when the key is absent, so a second load could
    // otherwise keep a path that is no longer configured.
    path.clear();
    gAppConfig->Read(key, &path);
    if (!VxIsExecutableFile(path))
        find(path);
    // The finder's return value is not used; whether the path is empty decides alone.
    installed = !path.empty();
}

// Names and paths go into two parallel arrays, where equal indexes belong to the same editor. Both
// are added together, and only for an editor that was found, to keep them in step.
void ResolveEditor(const char* key, wxString& path, bool& installed, bool (*find)(wxString&),
                   const char* displayName)
{
    ResolveProgram(key, path, installed, find);
    if (installed) {
        gsaKnownVectorEditorNames.Add(displayName);
        gsaKnownVectorEditorPathnames.Add(path);
    }
}

void FindOutsidePrograms()
{
    // Emptied first so that loading again does not list the editors twice. The order of the calls
    // below is the order of the list.
    gsaKnownVectorEditorNames.Clear();
    gsaKnownVectorEditorPathnames.Clear();
    ResolveEditor("Options/PathquillExePathname", gsPathquillExePathname, bPathquillInstalled,
                  FindVendrumPathquill, "Vendrum Pathquill");
    ResolveEditor("Options/IllustratorExePathname", gsIllustratorExePathname, bIllustratorInstalled,
                  FindAdobeIllustrator, "Adobe Illustrator");
    ResolveEditor("Options/AffinityExePathname", gsAffinityExePathname, bAffinityInstalled,
                  FindAffinityDesigner, "Affinity Designer");
    ResolveEditor("Options/InkscapeExePathname", gsInkscapeExePathname, bInkscapeInstalled,
                  FindInkscape, "Inkscape");
    if (bInkscapeInstalled)
        bInkscapeV1OrMore = true;

    // A stored choice is taken as it stands. Only without one does the first editor found become
    // the choice.
    gVectorEditorPathname.clear();
    gAppConfig->Read("Options/VectorEditorPathnameNew", &gVectorEditorPathname);
    if (gVectorEditorPathname.empty()) {
        // The order is the priority: with only Affinity and Inkscape found, the Affinity path is
        // taken. The pointers avoid copying the strings.
        for (const wxString* editor : {&gsPathquillExePathname, &gsIllustratorExePathname,
                                       &gsAffinityExePathname, &gsInkscapeExePathname}) {
            if (!editor->empty()) {
                gVectorEditorPathname = *editor;
                break;
            }
        }
    }

    // The lambda adapts a function that returns the path to the by-reference form ResolveProgram
    // expects. This program is not added to the list of vector editors.
    ResolveProgram("Options/FontForgeExePathname", gsFontForgeExePathname, bFontForgeInstalled,
                   [](wxString& path) { path = GetFontForgeProgram(); });
}

} // namespace

// Created on first use, which C++ guarantees to happen once even with several threads. The
// functions below do not lock it themselves.
std::mutex& VxAppConfigMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The caller owns the returned object. The problem pointer may be null; otherwise it receives the
// message, or an empty string when the file can be used, so an old text does not remain.
wxFileConfig* VxCreateAppConfig(wxString* problem)
{
    const wxString file = VxGetConfigFilePath();
    const wxString found = VxSettingsFileProblem(file);
    if (problem)
        *problem = found.empty() ? wxString() : VxSettingsFileMessage(file, found);
    wxFileConfig* config;
    if (found.empty()) {
        config = new wxFileConfig(kVxApplicationName, wxEmptyString, file, file, wxCONFIG_USE_LOCAL_FILE,
                                  wxConvAuto());
    } else {
        // Built-in values, kept in memory: the file stays as the user left it.
        wxStringInputStream nothing(wxEmptyString);
        // This object has no file name, so neither Flush nor its deletion writes anything, even
        // after SaveAppConfig has put values into it.
        config = new wxFileConfig(nothing);
    }
    // Otherwise a value containing something like $HOME, which a path may do, would be replaced on
    // reading.
    config->SetExpandEnvVars(false);
    return config;
}

void LoadAppConfig()
{
    if (gAppConfig == nullptr)
        return;

    VxLoadInterfaceLanguage(wxLocale::GetSystemLanguage());

    ReadBool("Options/ShowInfoEndOfGeneration", gbShowInfoEndOfGeneration, true);
    ReadBool("Options/ApplyOverlaysWithoutMasks", gbApplyOverlaysWithoutMasks, true);
    ReadBool("Options/CreateTransparentAreasWhenColorizing", gbCreateTransparentAreasWhenColorizing, true);
    ReadBool("Options/UseVendrumColorPicker", gUseVendrumColorPicker, true);
    ReadString("Options/IconFormatSeparatorChar", gsIconFormatSeparatorChar, "@");
    ReadBool("Options/ShowDialogEditOriginalIconCopy", gbShowDialogEditOriginalIconCopy, true);
    ReadInt("Options/InterfaceColorRequestedMode", gInterfaceColorModeRequested, 0);
    ReadBool("Options/ProxyWithAuthentication", gbProxyWithAuthentication, false);
    ReadString("Options/ProxyAuthenticationUsername", gsProxyAuthenticationUsername, wxString());
    // Cleared before the lookup so that a password from an earlier load does not remain as the
    // starting value.
    gsProxyAuthenticationPassword.clear();
    LoadProxyPassword();
    ReadBool("Options/ShowGenerationPanelGrid", gbShowGenerationPanelGrid, true);
    ReadBool("Options/ShowGenerationPanelAnchorPoints", gbShowGenerationPanelAnchorPoints, false);
    ReadBool("Options/ShowGenerationPanelControlPoints", gbShowGenerationPanelControlPoints, false);
    ReadInt("Options/gGenerationPaneOverlayPos", gGenerationPaneOverlayPos, 4);
    ReadInt("Options/IconDisplaySize", gIconDisplaySize, 72);
    ReadBool("Options/UpdateAutoApplication", gbUpdateAutoApplication, true);
    ReadBool("Options/UpdateAutoStockIcons", gbUpdateAutoStockIcons, true);
    ReadBool("Options/UseImageCache", gbUseImageCache, true);
    ReadInt("Options/ImageCacheSpace", gImageCacheSpace, 250);
    ReadBool("Options/IconPanelDarkMode", gbIconPanelDarkMode, false);
    ReadBool("Options/IconPanelFilled", gbIconPanelFilled, false);
    ReadBool("Options/IconPanelBackground", gbIconPanelBackground, false);
    // The colorize switches keep their value when their key is absent.
    gAppConfig->Read("Options/ColorizeIcons", &gbGenerationPanelColorizeIcons);
    ReadColour("Options/ColorColorizeIcons", gGenerationPanelColorColorizeIcons, wxColour(60, 60, 60));
    gAppConfig->Read("Options/ColorizeIconsLinked", &gbGenerationPanelColorizeLinked);
    gAppConfig->Read("Options/ColorizeOverlays", &gbGenerationPanelColorizeOverlays);
    ReadColour("Options/ColorColorizeOverlays", gGenerationPanelColorColorizeOverlays, wxColour(60, 60, 60));
    gAppConfig->Read("Options/ColorizeBackground", &gbGenerationPanelColorizeBackground);
    ReadColour("Options/ColorColorizeBackground", gGenerationPanelColorColorizeBackground,
               wxColour(255, 255, 255));
    ReadInt("Options/OpacityIcons", giGenerationPanelOpacityIcons, 255);

    // This switch has no key, so each load sets it back to false.
    bDeleteCacheNow = false;
    FindOutsidePrograms();
}

// The folders and recent colours are written here but not read by LoadAppConfig. They must have
// been loaded before a save, or the stored ones are replaced by whatever the globals hold.
void SaveAppConfig()
{
    if (gAppConfig == nullptr)
        return;

    gAppConfig->Write("Options/ApplicationLanguage", gApplicationLanguage);
    gAppConfig->Write("Options/ShowInfoEndOfGeneration", gbShowInfoEndOfGeneration);
    gAppConfig->Write("Options/CreateTransparentAreasWhenColorizing", gbCreateTransparentAreasWhenColorizing);
    gAppConfig->Write("Options/UseVendrumColorPicker", gUseVendrumColorPicker);
    gAppConfig->Write("Options/ApplyOverlaysWithoutMasks", gbApplyOverlaysWithoutMasks);
    gAppConfig->Write("Options/IconFormatSeparatorChar", gsIconFormatSeparatorChar);
    gAppConfig->Write("Options/ShowDialogEditOriginalIconCopy", gbShowDialogEditOriginalIconCopy);
    gAppConfig->Write("Options/InterfaceColorRequestedMode", gInterfaceColorModeRequested);
    gAppConfig->Write("Options/ProxyWithAuthentication", gbProxyWithAuthentication);
    gAppConfig->Write("Options/ProxyAuthenticationUsername", gsProxyAuthenticationUsername);
    SaveProxyPassword();
    gAppConfig->Write("Options/UseImageCache", gbUseImageCache);
    gAppConfig->Write("Options/ImageCacheSpace", gImageCacheSpace);
    gAppConfig->Write("Options/IconPanelFilled", gbIconPanelFilled);
    gAppConfig->Write("Options/IconPanelBackground", gbIconPanelBackground);
    gAppConfig->Write("Options/IconPanelDarkMode", gbIconPanelDarkMode);
    gAppConfig->Write("Options/ShowGenerationPanelGrid", gbShowGenerationPanelGrid);
    gAppConfig->Write("Options/ShowGenerationPanelAnchorPoints", gbShowGenerationPanelAnchorPoints);
    gAppConfig->Write("Options/ShowGenerationPanelControlPoints", gbShowGenerationPanelControlPoints);
    gAppConfig->Write("Options/gGenerationPaneOverlayPos", gGenerationPaneOverlayPos);
    gAppConfig->Write("Options/IconDisplaySize", gIconDisplaySize);
    gAppConfig->Write("Options/ColorizeIcons", gbGenerationPanelColorizeIcons);
    WriteColour("Options/ColorColorizeIcons", gGenerationPanelColorColorizeIcons);
    gAppConfig->Write("Options/ColorizeIconsLinked", gbGenerationPanelColorizeLinked);
    gAppConfig->Write("Options/ColorizeOverlays", gbGenerationPanelColorizeOverlays);
    WriteColour("Options/ColorColorizeOverlays", gGenerationPanelColorColorizeOverlays);
    gAppConfig->Write("Options/ColorizeBackground", gbGenerationPanelColorizeBackground);
    WriteColour("Options/ColorColorizeBackground", gGenerationPanelColorColorizeBackground);
    gAppConfig->Write("Options/OpacityIcons", giGenerationPanelOpacityIcons);
    // These are the paths as the load resolved them, so a program found by searching is stored and
    // the next start can use it without another search, as long as it is still executable.
    gAppConfig->Write("Options/VectorEditorPathnameNew", gVectorEditorPathname);
    gAppConfig->Write("Options/IllustratorExePathname", gsIllustratorExePathname);
    gAppConfig->Write("Options/PathquillExePathname", gsPathquillExePathname);
    gAppConfig->Write("Options/AffinityExePathname", gsAffinityExePathname);
    gAppConfig->Write("Options/InkscapeExePathname", gsInkscapeExePathname);
    gAppConfig->Write("Options/FontForgeExePathname", gsFontForgeExePathname);
    gAppConfig->Write("Folders/CurrentOpenSaveDir", gsOpenSaveDir);
    gAppConfig->Write("Folders/StockIconsRootPathname", gsStockIconsRootPathname);
    gAppConfig->Write("Folders/CustomIconsRootPathname", gsCustomIconsRootPathname);
    // The count decides how many entries are read back. When the list shrinks from 5 to 3, Color4
    // and Color5 may remain in the file but are ignored.
    gAppConfig->Write("Persistent_Options/RecentColors/Count", static_cast<long>(gRecentColors.size()));
    for (size_t i = 0; i < gRecentColors.size(); ++i) {
        const wxColour& colour = gRecentColors[i];
        // Entries are numbered from 1. An invalid colour is written as an empty text, which keeps
        // the later ones in their places.
        gAppConfig->Write(wxString::Format("Persistent_Options/RecentColors/Color%zu", i + 1),
                          colour.IsOk() ? colour.GetAsString(wxC2S_CSS_SYNTAX) : wxString());
    }

    // Deleting the configuration object writes the file; its folder may not
    // exist yet on a first start.
    VxEnsureFolderExists(VxGetUserConfigFolder());
}

// Appends to gRecentColors without clearing it, so a second call would double the list. Without a
// stored count nothing is added.
void VxLoadRecentColors(wxConfigBase* config)
{
    if (config == nullptr)
        return;
    long count = 0;
    config->Read("Persistent_Options/RecentColors/Count", &count, 0L);
    for (long n = 1; n <= count; ++n) {
        wxColour colour;
        wxString text;
        if (config->Read(wxString::Format("Persistent_Options/RecentColors/Color%ld", n), &text))
            colour.Set(text);
        // A missing or unreadable entry still adds an invalid colour, which keeps each colour at
        // its stored position.
        gRecentColors.push_back(colour);
    }
}

// Makes any text usable as one part of a configuration path, where a slash separates groups and
// dots can stand for the current or parent group. The percent sign is escaped too, so different
// inputs stay different: a/b gives a%2Fb, while a literal a%2Fb gives a%252Fb.
wxString VxEscapeConfigKeyComponent(const wxString& component)
{
    // A lone dot would mean the current group. Single dots inside a longer name, as in icon.svg,
    // are harmless and stay.
    if (component == ".")
        return "%2E";
    wxString escaped;
    escaped.reserve(component.length());
    for (size_t i = 0; i < component.length(); ++i) {
        const wxUniChar c = component[i];
        if (c == '%')
            escaped += "%25";
        else if (c == '/')
            escaped += "%2F";
        else if (c == '\\')
            escaped += "%5C";
        else if (c == '.' && i + 1 < component.length() && component[i + 1] == '.') {
            // Dots are escaped in pairs: a..b gives a%2E%2Eb, and three dots give %2E%2E followed
            // by a plain dot.
            escaped += "%2E%2E";
            // Skips the second dot of the pair, which has just been written.
            ++i;
        } else
            escaped += c;
    }
    return escaped;
}
