/*
 * Reads an output file whole and picks the way to its colour from the path's ending: SVG and XAML
 * are searched as text, ICNS is walked for an embedded PNG, and anything else goes to the
 * toolkit's image decoder. A failure on the way travels on as an invalid image or colour, and
 * NearColours counts an invalid colour as near to nothing. The image handlers must be registered
 * before pictures can be read.
 */
#include "support/OutputColours.h"

#include <cstdlib>

#include <wx/image.h>
#include <wx/mstream.h>

#include "support/TempDir.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first fill="#RRGGBB" of a text, the attribute's name in any case.
wxColour FirstFill(const std::string& text)
{
    const std::string mark = "ill=\"#";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        // The mark leaves out the first letter so that fill and Fill both match; the letter is
        // checked here, and all six digits must lie inside the text.
        if (at == 0 || (text[at - 1] != 'f' && text[at - 1] != 'F') || at + mark.size() + 6 > text.size())
            continue;
        wxColour colour;
        if (colour.Set("#" + text.substr(at + mark.size(), 6)))
            return colour;
    }
    return wxColour();
}

wxColour MiddlePixel(const wxImage& image)
{
    if (!image.IsOk())
        return wxColour();
    const int x = image.GetWidth() / 2;
    const int y = image.GetHeight() / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The caller ensures that four bytes exist at the offset. Bytes 00 00 01 10 give 272; the unsigned
// cast keeps bytes above 7F from being sign-extended.
unsigned long BigEndian32(const std::string& bytes, size_t at)
{
    unsigned long value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The first element of an ICNS file that holds a PNG image.
wxImage FirstIcnsPng(const std::string& bytes)
{
    const std::string png = "\x89PNG";
    if (bytes.size() < 8 || bytes.compare(0, 4, "icns") != 0)
        return wxImage();
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const unsigned long length = BigEndian32(bytes, at + 4);
        // An element's length counts its own 8-byte header, so a smaller one would stall the walk
        // or make length - 8 wrap around.
        if (length < 8 || at + length > bytes.size())
            break;
        if (bytes.compare(at + 8, png.size(), png) == 0) {
            wxMemoryInputStream stream(bytes.data() + at + 8, length - 8);
            return wxImage(stream, wxBITMAP_TYPE_PNG);
        }
        at += length;
    }
    return wxImage();
}

} // namespace

wxColour OutputIconColour(const std::string& path)
{
    const std::string bytes = TempDir::Read(path);
    if (EndsWith(path, ".svg") || EndsWith(path, ".xaml"))
        return FirstFill(bytes);
    if (EndsWith(path, ".icns"))
        return MiddlePixel(FirstIcnsPng(bytes));
    if (bytes.empty())
        return wxColour();
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return MiddlePixel(wxImage(stream, wxBITMAP_TYPE_ANY));
}

bool NearColours(const wxColour& a, const wxColour& b, int tolerance)
{
    return a.IsOk() && b.IsOk() && std::abs(int(a.Red()) - int(b.Red())) <= tolerance &&
           std::abs(int(a.Green()) - int(b.Green())) <= tolerance &&
           std::abs(int(a.Blue()) - int(b.Blue())) <= tolerance;
}

std::string ColourText(const wxColour& colour)
{
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "none";
}
