// Colour swatch files (".aco"): big-endian 16-bit words; a version-1 section
// of bare colour records, optionally followed by a version-2 section whose
// records carry UTF-16 names.

#include <algorithm>
#include <cmath>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "render/IcnsWriter.h"
#include "ui/ColourPalette.h"

namespace {

// Longest colour name kept; the rest of a longer name is read and dropped.
const size_t kMaxColorNameLength = 259;

unsigned char Channel(double value)
{
    const double scaled = std::trunc(255 * value);
    return static_cast<unsigned char>(std::clamp(scaled, 0.0, 255.0));
}

// HSB with every component in 0..1 (a hue of 1 counts as 0).
wxColour FromHsb(double h, double s, double v)
{
    if (h >= 1)
        h = 0;
    const double i = std::floor(6 * h);
    const double f = 6 * h - i;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (static_cast<int>(i)) {
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    case 5: r = v; g = p; b = q; break;
    default: break;
    }
    return wxColour(Channel(r), Channel(g), Channel(b));
}

// Ink fractions where 0 in the file means full ink.
wxColour FromCmyk(wxUint16 w1, wxUint16 w2, wxUint16 w3, wxUint16 w4)
{
    auto ink = [](wxUint16 w) { return std::clamp(1.0 - w / 65535.0, 0.0, 1.0); };
    const double k = ink(w4);
    auto channel = [k](double c) { return Channel(1 - (k + (1 - k) * c)); };
    return wxColour(channel(ink(w1)), channel(ink(w2)), channel(ink(w3)));
}

// One colour record; false for a short file or an unsupported colour space.
bool ReadColour(wxFile& file, wxColour& colour)
{
    wxUint16 space = 0, w1 = 0, w2 = 0, w3 = 0, w4 = 0;
    if (!ReadAppleWord(file, &space) || !ReadAppleWord(file, &w1) || !ReadAppleWord(file, &w2) ||
        !ReadAppleWord(file, &w3) || !ReadAppleWord(file, &w4))
        return false;
    switch (space) {
    case 0:   // RGB
        colour = wxColour(w1 >> 8, w2 >> 8, w3 >> 8);
        return true;
    case 1:   // HSB
        colour = FromHsb(w1 / 65535.0, w2 / 65535.0, w3 / 65535.0);
        return true;
    case 2:   // CMYK
        colour = FromCmyk(w1, w2, w3, w4);
        return true;
    case 8: {   // greyscale, 0 white to 10000 black
        const unsigned char grey = Channel(1 - w1 / 10000.0);
        colour = wxColour(grey, grey, grey);
        return true;
    }
    default:
        return false;
    }
}

// A stored name: the high length word, the length in code units counting the
// terminating zero, then the units. Every unit is consumed so the next record
// starts in the right place.
bool ReadName(wxFile& file, wxString& name)
{
    wxUint16 high = 0, length = 0;
    if (!ReadAppleWord(file, &high) || !ReadAppleWord(file, &length))
        return false;
    name.clear();
    bool ended = false;
    for (wxUint16 i = 0; i < length; ++i) {
        wxUint16 unit = 0;
        if (!ReadAppleWord(file, &unit))
            return false;
        if (unit == 0)
            ended = true;
        if (!ended && name.length() < kMaxColorNameLength)
            name += wxUniChar(static_cast<wxUint32>(unit));
    }
    return true;
}

} // namespace

bool vxAcoPalette::LoadPaletteACO(const wxString& path)
{
    wxLogNull quiet;
    wxFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxFile::read))
        return false;
    m_sName = wxFileName(path).GetName();

    wxUint16 version = 0, count = 0;
    if (!ReadAppleWord(file, &version) || !ReadAppleWord(file, &count) || count == 0)
        return false;
    const wxFileOffset size = file.Length();
    const wxFileOffset second = 4 + 10 * static_cast<wxFileOffset>(count);
    int recordVersion = version;
    int records = count;
    bool seekBack = true;
    if (second < size) {
        wxUint16 mark = 0;
        if (file.Seek(second) != second || !ReadAppleWord(file, &mark))
            return false;
        if (mark == 2) {
            wxUint16 count2 = 0;
            if (!ReadAppleWord(file, &count2) || count2 == 0)
                return false;
            recordVersion = 2;
            records = count2;
            seekBack = false;
        }
    }
    if (seekBack) {
        if (version != 1 && version != 2)
            return false;
        if (file.Seek(4) != 4)
            return false;
    }

    for (int i = 0; i < records; ++i) {
        wxColour colour;
        if (!ReadColour(file, colour))
            return false;
        wxString name;
        if (recordVersion == 2) {
            if (!ReadName(file, name))
                return false;
        } else {
            name = wxString::Format(_("Color %d"), i + 1);
        }
        AddColor(colour, name);
    }
    return true;
}
