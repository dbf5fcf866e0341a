/*
 * Turns a parsed command line into global option values. Each table row pairs a switch with the
 * flag it sets, so declaring, applying and listing walk the same rows. Declaring comes first, then
 * the parse, then applying, which settles whether this is a command-line run before the font
 * defaults and the document list, since both depend on it. The font check reads the globals that
 * applying has filled. The same declarations serve a silent trial parse that picks the kind of run
 * and changes no option global.
 */
#include "app/CommandLine.h"

#include <iterator>

#include <wx/cmdline.h>
#include <wx/colour.h>
#include <wx/msgout.h>

#include "app/CommandLineGlobals.h"
#include "app/FontOptionRules.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/StartupChecks.h"

namespace {

// The switches in declaration order, from "hp" to the size family. The
// options "fn" and "fi" sit between "css" and "png"; the tail ("sf" to "dm")
// follows the sizes.
const vxCommandLineSwitch kFormatSwitches[] = {
    {"hp", "hide-progress", "Hide the progress window", &gbHideProgress},
    {"svg", "format-svg", "Output format: Scalable Vector Graphics (*.SVG)", &gbVectorSvgIcons},
    {"xaml", "format-xaml", "Output format: Microsoft XAML (*.XAML)", &gbVectorXamlIcons},
    {"resdir", "resource-directory", "Generate XAML in resource directory", &gbVectorXamlDictionary},
    {"wpf", "wpf-geometry", "Generate XAML in resource directory using WPF geometry", &gbVectorXamlGeometry},
    {"ps", "format-ps", "Output format: PostScript vector (*.PS)", &gbVectorPsIcons},
    {"eps", "format-eps", "Output format: Encapsulated PostScript vector (*.EPS)", &gbVectorEpsIcons},
    {"pdf", "format-pdf", "Output format: Adobe PDF vector (*.PDF)", &gbVectorPdfIcons},
    {"font", "format-font", "Output format: Font vector (*.EOT,*.TTF,*.WOFF,*.OTF...)", &gbVectorFontIcons},
    {"css", "format-font-css", "Create CSS with font icons", &gbCreateCss},
};

// A row added here is declared, applied and listed without further code. Switches combine: "-png
// -s2x" sets gbBitmapPngIcons and gbBitmap200 and leaves the other flags as they were.
const vxCommandLineSwitch kRasterSwitches[] = {
    {"png", "format-png", "Output format: PNG raster (*.PNG) 32BPP alpha channel", &gbBitmapPngIcons},
    {"bmp", "format-bmp", "Output format: Windows BMP raster (*.BMP) 32BPP alpha channel", &gbBitmapBmpIcons},
    {"bmp24", "format-bmp24", "Output format: Windows BMP raster (*.BMP) 24BPP no transparency", &gbBitmapBmp24Icons},
    {"jpg", "format-jpeg", "Output format: JPEG raster (*.JPG) 24BPP no transparency", &gbBitmapJpgIcons},
    {"ico", "format-ico", "Output format: Windows ICO raster (*.ICO)", &gbBitmapIcoIcons},
    {"icns", "format-icns", "Output format: Mac OS-X icon raster (*.ICNS)", &gbBitmapIcnsIcons},
    {"s1x", "size-1x", "Generate raster images at scale 1:1", &gbBitmap100},
    {"s125x", "size-125x", "Generate raster images at scale 1.25:1", &gbBitmap125},
    {"s15x", "size-15x", "Generate raster images at scale 1.5:1", &gbBitmap150},
    {"s2x", "size-2x", "Generate raster images at scale 2:1", &gbBitmap200},
    {"s3x", "size-3x", "Generate raster images at scale 3:1", &gbBitmap300},
    {"s4x", "size-4x", "Generate raster images at scale 4:1", &gbBitmap400},
    {"s5x", "size-5x", "Generate raster images at scale 5:1", &gbBitmap500},
    {"s10x", "size-10x", "Generate raster images at scale 10:1", &gbBitmap1000},
    {"s16p", "size-16p", "Generate raster images at size 16x16 pixels", &gbBitmap16x16},
    {"s20p", "size-20p", "Generate raster images at size 20x20 pixels", &gbBitmap20x20},
    {"s24p", "size-24p", "Generate raster images at size 24x24 pixels", &gbBitmap24x24},
    {"s32p", "size-32p", "Generate raster images at size 32x32 pixels", &gbBitmap32x32},
    {"s40p", "size-40p", "Generate raster images at size 40x40 pixels", &gbBitmap40x40},
    {"s48p", "size-48p", "Generate raster images at size 48x48 pixels", &gbBitmap48x48},
    {"s60p", "size-60p", "Generate raster images at size 60x60 pixels", &gbBitmap60x60},
    {"s64p", "size-64p", "Generate raster images at size 64x64 pixels", &gbBitmap64x64},
    {"s80p", "size-80p", "Generate raster images at size 80x80 pixels", &gbBitmap80x80},
    {"s96p", "size-96p", "Generate raster images at size 96x96 pixels", &gbBitmap96x96},
    {"s128p", "size-128p", "Generate raster images at size 128x128 pixels", &gbBitmap128x128},
    {"s256p", "size-256p", "Generate raster images at size 256x256 pixels", &gbBitmap256x256},
    {"s512p", "size-512p", "Generate raster images at size 512x512 pixels", &gbBitmap512x512},
    {"s768p", "size-768p", "Generate raster images at size 768x768 pixels", &gbBitmap768x768},
    {"s1024p", "size-1024p", "Generate raster images at size 1024x1024 pixels", &gbBitmap1024x1024},
    {"s2048p", "size-2048p", "Generate raster images at size 2048x2048 pixels", &gbBitmap2048x2048},
    {"sf", "raster-subfolders", "Create sub-folder for each raster image size", &gbBitmapCreateSubdirs},
    {"ghd", "raster-hot-disabled", "Generate hot and disabled raster images", &gbBitmapHotAndDisabled},
    {"gis", "raster-image-strip", "Generate raster image strips (PNG, JPG, BMP)", &gbSaveAsImageStrips},
    {"dm", "dark-mode", "Force dark mode generation of icons (vector and raster)", &gbBatchDarkModeIcons},
};

const char* const kIconColourHelp =
    "specify icon colorization value (vector and raster). use #HTML color syntax.";
const char* const kOverlayColourHelp =
    "specify overlay colorization value (vector and raster). use #HTML color syntax.";

template <size_t N>
void AddSwitches(wxCmdLineParser& parser, const vxCommandLineSwitch (&entries)[N])
{
    for (const vxCommandLineSwitch& entry : entries)
        parser.AddSwitch(entry.shortName, entry.longName, entry.help);
}

// A flag is only ever set to true here: an absent switch leaves the global at whatever value it
// held before. The lookup uses the short name that AddSwitches declared.
template <size_t N>
void ApplySwitches(const wxCmdLineParser& parser, const vxCommandLineSwitch (&entries)[N])
{
    for (const vxCommandLineSwitch& entry : entries)
        if (parser.Found(entry.shortName))
            *entry.flag = true;
}

// "#RRGGBB" (or any other text the toolkit reads as a colour).
bool ApplyColour(const wxCmdLineParser& parser, const char* name, bool& flag, wxColour& colour,
                 wxString& invalidColour)
{
    wxString value;
    if (!parser.Found(name, &value))
        return true;
    // Flag and colour are written before the text is judged, so after a false return the flag is
    // on with an unusable colour and the caller must not go on to generate. "-ic #FF8000" turns
    // the flag on with red 255, green 128, blue 0.
    flag = true;
    colour = wxColour(value);
    if (!colour.IsOk()) {
        invalidColour = value;
        return false;
    }
    return true;
}

} // namespace

// The ranges are written by hand, so a size row added to or removed from kRasterSwitches may need
// a matching change here.
const char* const kVxRasterSizeUsage =
    "Each raster format (-png, -bmp, -bmp24, -jpg, -ico, -icns) needs a size switch: a scale\n"
    "(-s1x to -s10x) or a size in pixels (-s16p to -s2048p); -icns holds the scales and 16, 32,\n"
    "48, 64, 128, 256, 512 and 1024 pixels. A raster format without one is refused.";

// The rows are copied, but their flag pointers still refer to the globals, so writing through a
// returned entry changes the real option. Options that carry a value, such as "fn" and "ic", have
// no row here.
std::vector<vxCommandLineSwitch> VxCommandLineSwitches()
{
    std::vector<vxCommandLineSwitch> switches(std::begin(kFormatSwitches), std::end(kFormatSwitches));
    switches.insert(switches.end(), std::begin(kRasterSwitches), std::end(kRasterSwitches));
    return switches;
}

void VxDeclareCommandLine(wxCmdLineParser& parser)
{
    parser.AddOption("g", "generate-collection", "Collection to generate");
    parser.AddOption("d", "destination-folder", "Specify destination folder");
    AddSwitches(parser, kFormatSwitches);
    parser.AddOption("fn", "font-name", "Specify font name");
    parser.AddOption("fi", "font-index", "Specify font first icon index");
    AddSwitches(parser, kRasterSwitches);
    parser.AddOption("ic", "icon-colorization", kIconColourHelp);
    parser.AddOption("oc", "overlay-colorization", kOverlayColourHelp);
    // Optional and multiple together accept no document, one or several; without the optional flag
    // the parser would refuse a run that names none.
    parser.AddParam("document-file", wxCMD_LINE_VAL_STRING,
                    wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

// The order matters, because "g" and "d" decide gbCommandLineMode and later steps read it. Call it
// once per run: documents are appended to gsaFilesToOpen, so a second call would list them twice.
bool VxApplyCommandLine(const wxCmdLineParser& parser, wxString& invalidColour)
{
    wxString value;
    // Either "g" or "d" alone makes this a command-line run; the global of the absent one keeps
    // its earlier text. VxIsCommandLineRun tests the same two options and must stay in agreement.
    if (parser.Found("g", &value)) {
        gbCommandLineMode = true;
        gsCommandLineCollection = value;
    }
    if (parser.Found("d", &value)) {
        gbCommandLineMode = true;
        gsCommandLineDestinationFolder = value;
    }
    ApplySwitches(parser, kFormatSwitches);
    // A command-line run reads no export keys: without "fn"/"fi" the font
    // gets the export dialog's defaults. Given values lose their trailing
    // white space, as in the dialog; an empty one stays empty and is refused.
    if (parser.Found("fn", &value))
        gsFontName = value.Strip(wxString::trailing);
    else if (gbCommandLineMode)
        gsFontName = "Icons";
    // The index is kept as text and checked later. "-g Set -fn Arrows" gives the name "Arrows" and
    // the index "xE000", while a window run without "fi" leaves the index untouched.
    if (parser.Found("fi", &value))
        gsFontCharStartIndex = value.Strip(wxString::trailing);
    else if (gbCommandLineMode)
        gsFontCharStartIndex = "xE000";
    ApplySwitches(parser, kRasterSwitches);

    bool coloursRead = ApplyColour(parser, "ic", gbBatchColorizeIcons, gBatchColorColorizeIcons,
                                   invalidColour);
    // The overlay colour is skipped once the icon colour has failed, so invalidColour names the
    // first bad value: if both texts are unreadable, it holds the one given to "ic".
    if (coloursRead)
        coloursRead = ApplyColour(parser, "oc", gbBatchColorizeOverlays,
                                  gBatchColorColorizeOverlays, invalidColour);

    // Documents are opened only in a window run; a command-line run drops them.
    if (!gbCommandLineMode)
        for (size_t i = 0; i < parser.GetParamCount(); ++i)
            gsaFilesToOpen.Add(parser.GetParam(i));
    return coloursRead;
}

void VxApplyCommandLineHelp()
{
    gbCommandLineMode = true;
    gbShowCommandLineHelp = true;
}

wxString VxInvalidColourMessage(const wxString& value)
{
    return wxString::Format("Command Line Error: invalid color (\"%s\").", value);
}

// Reads the globals, so it must follow VxApplyCommandLine. The name is tested before the index,
// and only the first fault is reported.
wxString VxCheckCommandLineFontOptions()
{
    // As in the export dialog, the values matter only when a font is made.
    if (!gbCommandLineMode || !gbVectorFontIcons)
        return wxString();
    if (!VxIsValidFontName(gsFontName))
        return wxString::Format("Command Line Error: invalid font name (\"%s\").", gsFontName);
    if (!VxIsValidFontCharStartIndex(gsFontCharStartIndex))
        return wxString::Format("Command Line Error: invalid font first icon index (\"%s\").",
                                gsFontCharStartIndex);
    return wxString();
}

// The colour check covers window runs too, so an unreadable colour ends them here, while the font
// check lets them through. Colours come first, so a line with both faults prints only the colour
// message.
bool VxApplyParsedCommandLine(const wxCmdLineParser& parser)
{
    wxString invalidColour;
    if (!VxApplyCommandLine(parser, invalidColour)) {
        VxPrintCommandLineMessage(VxInvalidColourMessage(invalidColour));
        return false;
    }
    const wxString fontError = VxCheckCommandLineFontOptions();
    if (!fontError.empty()) {
        VxPrintCommandLineMessage(fontError);
        return false;
    }
    return true;
}

void VxDeclareFullCommandLine(wxCmdLineParser& parser)
{
    parser.AddSwitch("h", "help", "show this help message", wxCMD_LINE_OPTION_HELP);
    parser.AddLongSwitch("verbose", "generate verbose log messages");
    VxDeclareCommandLine(parser);
}

bool VxIsCommandLineRun(int argc, char** argv)
{
    // The parser reports refused words itself; the run that follows parses
    // again and reports them once.
    struct Silent : wxMessageOutput {
        void Output(const wxString&) override {}
    };
    wxMessageOutput* previous = wxMessageOutput::Set(new Silent);
    // Nor does it assert at a user before the run starts.
    const wxAssertHandler_t previousAssert = wxSetAssertHandler(nullptr);
    // A guard, so that each return below restores both handlers. It is declared before the parser
    // and therefore destroyed after it, which keeps messages and asserts silent for the parser's
    // whole life.
    struct Restore {
        wxMessageOutput* previous;
        wxAssertHandler_t previousAssert;
        ~Restore()
        {
            // Set returns the output being replaced, here the Silent object, and that is what
            // delete frees; the previous output is back in place by then.
            delete wxMessageOutput::Set(previous);
            wxSetAssertHandler(previousAssert);
        }
    } restore{previous, previousAssert};

    wxCmdLineParser parser(argc, argv);
    VxDeclareFullCommandLine(parser);
    // Parse gives -1 for help, 0 for success and a positive number for a syntax error. The false
    // argument keeps it from giving the usage after an error.
    switch (parser.Parse(false)) {
    case -1:
        // The usage is text on standard output, display or not: a modal page
        // would wait for a user that a script or a terminal does not have.
        return true;
    case 0:
        // Formats, sizes or documents alone do not count: "-png -s2x" without "g" or "d" is a
        // window run.
        return parser.Found("g") || parser.Found("d");
    default:
        return true;
    }
}
