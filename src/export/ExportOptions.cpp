/*
 * Moves the export options between global variables and the settings store. A table ties each key
 * to the address of its global, the type behind that address and, for some, a function that stores
 * the built-in value; reading and writing walk the same table, so both use the same keys in the
 * same order. The image options are read separately, key by key, and have no built-in values here.
 */
#include "export/ExportOptions.h"

#include <algorithm>

#include <wx/colour.h>
#include <wx/confbase.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/RasterOptions.h"
#include "app/StringLists.h"

namespace {

// Names the type behind Row::global: bool, wxString, wxColour or wxArrayInt. ReadRow and WriteRow
// cast by it.
enum class Kind { Bool, Text, Colour, IntList };

// The address carries no type, so `kind` must agree with the global's real type: the compiler
// cannot catch a wrong pair, and the cast would then reach the object as something it is not.
struct Row {
    const char* key;
    Kind kind;
    void* global;
    // Stores the built-in value before the key is read; null for options
    // that keep their value when the key is absent.
    void (*preset)();
};

// A null preset means an absent key leaves the global as it was, for example CreateCss, while
// Bitmap100 returns to true. The presets run at each read, not at startup, so the default FontName
// is translated with the locale in use at that moment. A new row also needs the count in
// kVxExportOptionKeyCount raised.
const Row kRows[] = {
    {"ExportFolder", Kind::Text, &gsExportFolder, [] { gsExportFolder = wxGetHomeDir(); }},
    {"ShowHidden", Kind::Bool, &gbExportDlgShowHidden, nullptr},
    {"VectorSvgIcons", Kind::Bool, &gbVectorSvgIcons, [] { gbVectorSvgIcons = true; }},
    {"VectorXamlIcons", Kind::Bool, &gbVectorXamlIcons, nullptr},
    {"VectorXamlDictionary", Kind::Bool, &gbVectorXamlDictionary, nullptr},
    {"VectorXamlGeometry", Kind::Bool, &gbVectorXamlGeometry, nullptr},
    {"VectorPsIcons", Kind::Bool, &gbVectorPsIcons, nullptr},
    {"VectorEpsIcons", Kind::Bool, &gbVectorEpsIcons, nullptr},
    {"VectorPdfIcons", Kind::Bool, &gbVectorPdfIcons, nullptr},
    {"VectorFontIcons", Kind::Bool, &gbVectorFontIcons, nullptr},
    {"CreateCss", Kind::Bool, &gbCreateCss, nullptr},
    {"FontName", Kind::Text, &gsFontName, [] { gsFontName = _("Icons"); }},
    {"FontCharStartIndex", Kind::Text, &gsFontCharStartIndex,
     [] { gsFontCharStartIndex = "xE000"; }},
    {"BitmapPngIcons", Kind::Bool, &gbBitmapPngIcons, [] { gbBitmapPngIcons = true; }},
    {"BitmapBmpIcons", Kind::Bool, &gbBitmapBmpIcons, nullptr},
    {"BitmapBmp24Icons", Kind::Bool, &gbBitmapBmp24Icons, nullptr},
    {"BitmapJpgIcons", Kind::Bool, &gbBitmapJpgIcons, nullptr},
    {"BitmapIcoIcons", Kind::Bool, &gbBitmapIcoIcons, nullptr},
    {"BitmapIcnsIcons", Kind::Bool, &gbBitmapIcnsIcons, nullptr},
    {"Bitmap100", Kind::Bool, &gbBitmap100, [] { gbBitmap100 = true; }},
    {"Bitmap125", Kind::Bool, &gbBitmap125, [] { gbBitmap125 = true; }},
    {"Bitmap150", Kind::Bool, &gbBitmap150, [] { gbBitmap150 = true; }},
    {"Bitmap200", Kind::Bool, &gbBitmap200, [] { gbBitmap200 = true; }},
    {"Bitmap300", Kind::Bool, &gbBitmap300, nullptr},
    {"Bitmap400", Kind::Bool, &gbBitmap400, nullptr},
    {"Bitmap500", Kind::Bool, &gbBitmap500, nullptr},
    {"Bitmap1000", Kind::Bool, &gbBitmap1000, nullptr},
    {"Bitmap16x16", Kind::Bool, &gbBitmap16x16, nullptr},
    {"Bitmap20x20", Kind::Bool, &gbBitmap20x20, nullptr},
    {"Bitmap24x24", Kind::Bool, &gbBitmap24x24, nullptr},
    {"Bitmap32x32", Kind::Bool, &gbBitmap32x32, nullptr},
    {"Bitmap40x40", Kind::Bool, &gbBitmap40x40, nullptr},
    {"Bitmap48x48", Kind::Bool, &gbBitmap48x48, nullptr},
    {"Bitmap60x60", Kind::Bool, &gbBitmap60x60, nullptr},
    {"Bitmap64x64", Kind::Bool, &gbBitmap64x64, nullptr},
    {"Bitmap80x80", Kind::Bool, &gbBitmap80x80, nullptr},
    {"Bitmap96x96", Kind::Bool, &gbBitmap96x96, nullptr},
    {"Bitmap128x128", Kind::Bool, &gbBitmap128x128, nullptr},
    {"Bitmap256x256", Kind::Bool, &gbBitmap256x256, nullptr},
    {"Bitmap512x512", Kind::Bool, &gbBitmap512x512, nullptr},
    {"Bitmap768x768", Kind::Bool, &gbBitmap768x768, nullptr},
    {"Bitmap1024x1024", Kind::Bool, &gbBitmap1024x1024, nullptr},
    {"Bitmap2048x2048", Kind::Bool, &gbBitmap2048x2048, nullptr},
    {"BitmapCustom", Kind::Bool, &gbBitmapCustom, nullptr},
    {"BitmapCustomSizes", Kind::IntList, &giaCustomSizes, [] { giaCustomSizes.clear(); }},
    {"BitmapCreateSubdirs", Kind::Bool, &gbBitmapCreateSubdirs,
     [] { gbBitmapCreateSubdirs = true; }},
    {"BitmapHotAndDisabled", Kind::Bool, &gbBitmapHotAndDisabled, nullptr},
    {"SaveAsImageStrips", Kind::Bool, &gbSaveAsImageStrips, nullptr},
    {"SaveAsMonochromeIcons", Kind::Bool, &gbBatchColorizeIcons, nullptr},
    {"ColorMonochromeIcons", Kind::Colour, &gBatchColorColorizeIcons,
     [] { gBatchColorColorizeIcons = wxColour(60, 60, 60); }},
    {"SaveAsMonochromeColorizeOverlays", Kind::Bool, &gbBatchColorizeOverlays, nullptr},
    {"ColorMonochromeColorizeOverlays", Kind::Colour, &gBatchColorColorizeOverlays,
     [] { gBatchColorColorizeOverlays = wxColour(60, 60, 60); }},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kVxExportOptionKeyCount,
              "the export options have 52 keys");

// Kept out of the table, and so out of its count of 52, because the key is read and written only
// when the caller asks for it.
const Row kDarkModeRow = {"DarkModeIcons", Kind::Bool, &gbBatchDarkModeIcons, nullptr};
// "DarkModeIcons" goes right after this key.
const char* const kDarkModeAfter = "SaveAsImageStrips";

const char* const kExportGroup = "Options/Export/";
const char* const kImageGroup = "Options/Image/";

// Colours are kept as the toolkit's colour text in CSS form; an empty text
// stands for no colour where no colour is allowed. A text the toolkit cannot
// parse leaves the colour.
void ReadColour(wxConfigBase* config, const wxString& key, wxColour& colour,
                bool emptyMeansNone = true)
{
    wxString text;
    // An absent key leaves the colour alone, unlike a key with an empty text.
    if (!config->Read(key, &text))
        return;
    if (text.empty()) {
        if (emptyMeansNone)
            colour = wxColour();
        return;
    }
    // Parsed into a separate colour, so that a failed parse cannot disturb the caller's.
    wxColour parsed;
    if (parsed.Set(text))
        colour = parsed;
}

// wxColour(60, 60, 60) is written as "rgb(60, 60, 60)"; an invalid colour becomes an empty text,
// which ReadColour by default turns back into no colour.
void WriteColour(wxConfigBase* config, const wxString& key, const wxColour& colour)
{
    // Only the CSS flag: with the name flag the toolkit would write "red".
    config->Write(key, colour.IsOk() ? colour.GetAsString(wxC2S_CSS_SYNTAX) : wxString());
}

// Custom sizes are square pixel sizes: a piece of a hand-edited text that is
// not a positive whole number is left out rather than read as size 0.
void ReadSizes(wxConfigBase* config, const wxString& key, wxArrayInt& sizes)
{
    wxString text;
    // An absent key leaves the text empty, so the list ends up empty too, whatever it held.
    config->Read(key, &text);
    sizes.clear();
    StringToIntArray(text, sizes);
    // remove_if only moves the kept sizes to the front; erase then cuts off the rest. 16, 0, -5,
    // 32 becomes 16, 32, in the same order.
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](int size) { return size <= 0; }),
                sizes.end());
}

void ReadRow(wxConfigBase* config, const Row& row)
{
    // The preset runs before the null test, so a read without a settings store still resets the
    // options that have one; the others stay untouched.
    if (row.preset != nullptr)
        row.preset();
    if (config == nullptr)
        return;
    const wxString key = wxString(kExportGroup) + row.key;
    // wxConfigBase::Read leaves its target alone when the key is absent, so the preset or the
    // earlier value stands.
    switch (row.kind) {
    case Kind::Bool:
        config->Read(key, static_cast<bool*>(row.global));
        break;
    case Kind::Text:
        config->Read(key, static_cast<wxString*>(row.global));
        break;
    case Kind::Colour:
        ReadColour(config, key, *static_cast<wxColour*>(row.global));
        break;
    case Kind::IntList:
        ReadSizes(config, key, *static_cast<wxArrayInt*>(row.global));
        break;
    }
}

void WriteRow(wxConfigBase* config, const Row& row)
{
    const wxString key = wxString(kExportGroup) + row.key;
    switch (row.kind) {
    case Kind::Bool:
        config->Write(key, *static_cast<bool*>(row.global));
        break;
    case Kind::Text:
        config->Write(key, *static_cast<wxString*>(row.global));
        break;
    case Kind::Colour:
        WriteColour(config, key, *static_cast<wxColour*>(row.global));
        break;
    case Kind::IntList: {
        wxString text;
        IntArrayToString(*static_cast<wxArrayInt*>(row.global), text);
        config->Write(key, text);
        break;
    }
    }
}

template <typename Visit>
void ForEachRow(bool darkModeKey, Visit visit)
{
    for (const Row& row : kRows) {
        visit(row);
        // Compares the text, not the pointers. If the key named in kDarkModeAfter were to leave
        // the table, the dark mode row would never be visited and no error would show.
        if (darkModeKey && wxStrcmp(row.key, kDarkModeAfter) == 0)
            visit(kDarkModeRow);
    }
}

} // namespace

void VxReadExportOptions(wxConfigBase* config, bool darkModeKey)
{
    ForEachRow(darkModeKey, [config](const Row& row) { ReadRow(config, row); });
}

void VxWriteExportOptions(wxConfigBase* config, bool darkModeKey)
{
    // Unlike reading, writing has nothing to do without a store.
    if (config == nullptr)
        return;
    ForEachRow(darkModeKey, [config](const Row& row) { WriteRow(config, row); });
}

void VxReadImageOptions(wxConfigBase* config)
{
    // No built-in values are set here: a null store or an absent key leaves each global as it was.
    if (config == nullptr)
        return;
    // The raster writers paint with these colours, so an empty (hand-edited)
    // text keeps the colour instead of leaving none.
    const wxString group = kImageGroup;
    ReadColour(config, group + "JpgBackgroundColor", gJpgBackgroundColor, false);
    ReadColour(config, group + "Bmp24bppMatteColor", gBmp24bppMatteColor, false);
    config->Read(group + "Bmp24bppThreshold", &gBmp24bppThreshold);
    ReadColour(config, group + "Bmp24bppTransparencyColor", gBmp24bppTransparencyColor, false);
    config->Read(group + "BmpSaveHeaderV4", &gBmpSaveHeaderV4);
    config->Read(group + "DefaultSaveBitmapPPI", &gDefaultSaveBitmapPPI);
}
