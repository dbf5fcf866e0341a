#include "library/ThumbnailIdentity.h"

#include <sys/stat.h>

#include <wx/datetime.h>

#include "app/FilePaths.h"
#include "library/IconFileNames.h"
#include "library/OverlayLayers.h"
#include "library/SvgNumberFormat.h"

namespace {

// "%08X" of a colour as red + 256 x green + 65536 x blue.
wxString ColourPiece(const wxColour& colour)
{
    const wxColour c = colour.IsOk() ? colour : wxColour(0, 0, 0);
    const unsigned long value = c.Red() + 256UL * c.Green() + 65536UL * c.Blue();
    return wxString::Format("%08lX ", value);
}

// "<path> <size> <time> ": the low 32 bits of the size and the modification
// time in MS-DOS form (local time); both 0 for a file that cannot be read.
wxString FilePiece(const wxString& path)
{
    unsigned long size = 0;
    unsigned long time = 0;
    struct stat info;
    if (!path.empty() && ::stat(path.utf8_str(), &info) == 0) {
        size = static_cast<unsigned long>(static_cast<unsigned long long>(info.st_size) & 0xFFFFFFFFULL);
        time = wxDateTime(static_cast<time_t>(info.st_mtime)).GetAsDOS() & 0xFFFFFFFFUL;
    }
    return path + wxString::Format(" %08lX %08lX ", size, time);
}

} // namespace

wxString GetIconCustomPropertyString(int width, int height, wxString iconPath,
                                     wxString overlayPath,
                                     const vxIconCustomization& customization)
{
    const vxIconCustomization& c = customization;
    wxString text = wxString::Format("%d %d ", width, height);
    text += FilePiece(iconPath);
    if (c.Colorize)
        text += ColourPiece(c.ColorizeColor);
    if (!overlayPath.empty()) {
        // The file drawn is the overlay positioned for the corner, whichever
        // form of its name the caller holds.
        wxString positioned = overlayPath;
        SetOverlayNameFromPos(positioned, c.StockOverlayPos);
        text += FilePiece(positioned) + wxString::Format("%d ", c.StockOverlayPos);
        if (c.ColorizeOverlay)
            text += ColourPiece(c.ColorizeOverlayColor);
        const wxString maskPath = VxOverlayMaskFileName(positioned, true);
        if (maskPath != positioned && VxFileExists(maskPath))
            text += FilePiece(maskPath);
    }
    text += wxString::Format("%d %d %d %d ", c.ColorizeMode, c.Opacity, c.OverlayOffset, c.DarkMode);
    if (c.ColorizeMode == 3) {
        text += wxString::Format("%d %d ", c.BackgroundShow ? 1 : 0, c.BackgroundColorize ? 1 : 0);
        text += c.BackgroundColorize ? ColourPiece(c.BackgroundColor) : wxString("00000000 ");
    }
    if (c.DarkMode != 0 && !c.DarkModeColorsFrom.IsEmpty()) {
        for (size_t i = 0; i < c.DarkModeColorsFrom.GetCount(); ++i) {
            text += ColourPiece(c.DarkModeColorsFrom[i]);
            text += i < c.DarkModeColorsTo.GetCount() ? ColourPiece(c.DarkModeColorsTo[i])
                                                       : wxString("00000000 ");
        }
    }
    text += SvgFormatNumbers("%.2f ", c.LineStroke);
    return text;
}
