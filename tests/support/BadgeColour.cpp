/*
 * Decides whether a colour can be seen in an output file, choosing the reader by the file's
 * ending. Containers and PDF pages are first turned into PNG files by an external program, in a
 * scratch folder of their own, and then every image goes through the same pixel count. Faults
 * travel upwards as text: an empty string means the colour was found, and the first fault ends the
 * search.
 */
#include "support/BadgeColour.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "support/ReferenceRendering.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Pixels closer than this in each channel count as the colour.
constexpr int kTolerance = 40;
// A badge at the smallest sizes still covers a few pixels inside its edge.
constexpr int kLeastPixels = 4;

bool EndsWith(const std::string& text, const std::string& end)
{
    // The length test comes first because the subtraction is unsigned: for a shorter text it would
    // wrap and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Counts pixels near the colour in all three channels; a channel of 200 accepts 160 to 240. Mostly
// transparent pixels are passed over, since their stored colour is hardly visible.
int PixelsOf(const wxImage& image, const wxColour& colour)
{
    int count = 0;
    const bool alpha = image.HasAlpha();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if ((!alpha || image.GetAlpha(x, y) > 200) &&
                std::abs(image.GetRed(x, y) - colour.Red()) <= kTolerance &&
                std::abs(image.GetGreen(x, y) - colour.Green()) <= kTolerance &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) <= kTolerance)
                ++count;
    return count;
}

std::string Check(const wxImage& image, const wxColour& colour, const std::string& what)
{
    if (!image.IsOk())
        return what + " cannot be read";
    if (PixelsOf(image, colour) < kLeastPixels)
        return what + " (" + std::to_string(image.GetWidth()) + " x " + std::to_string(image.GetHeight()) +
               ") lacks the colour";
    return std::string();
}

wxImage LoadImage(const std::string& path)
{
    // Silences the toolkit's log for this scope; a failed load shows as an image that is not Ok,
    // which Check reports.
    wxLogNull quiet;
    wxImage image;
    image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ANY);
    return image;
}

// The PNG files a reader extracted into a fresh folder, each checked.
std::string CheckExtracted(const std::vector<std::string>& command, const std::string& folder,
                           const wxColour& colour, const std::string& path)
{
    if (reference::RunQuietly(command) != 0)
        return path + " cannot be read by " + command[0];
    std::vector<std::string> images;
    // Whatever PNG lies in the folder is taken as output of the command, so the folder must be
    // fresh or images of an earlier file would be checked too.
    for (const auto& entry : fs::directory_iterator(folder))
        if (EndsWith(entry.path().string(), ".png"))
            images.push_back(entry.path().string());
    if (images.empty())
        return path + " holds no image";
    for (const std::string& image : images)
        if (std::string fault = Check(LoadImage(image), colour, path + ": " + fs::path(image).filename().string());
            !fault.empty())
            return fault;
    return std::string();
}

unsigned long BigEndian32(const std::string& bytes, size_t at)
{
    unsigned long value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher ones. The bytes
    // 00 00 01 08 give 264.
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The elements of an ICNS file that hold PNG images, which icns2png passes
// over: each is checked as an image.
std::string CheckIcnsPngs(const std::string& path, const wxColour& colour)
{
    const std::string bytes = TempDir::Read(path);
    const std::string png = "\x89PNG";
    // Elements start after the 8-byte file header. Each has a 4-byte type and a 4-byte length that
    // includes these 8 bytes, so a length of 264 means 256 bytes of data.
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const unsigned long length = BigEndian32(bytes, at + 4);
        // A length below 8 would make the data size wrap, and zero would keep the loop in place
        // for ever.
        if (length < 8 || at + length > bytes.size())
            return path + " has a damaged element";
        if (bytes.compare(at + 8, png.size(), png) == 0) {
            wxLogNull quiet;
            wxMemoryInputStream stream(bytes.data() + at + 8, length - 8);
            if (std::string fault = Check(wxImage(stream, wxBITMAP_TYPE_PNG), colour,
                                          path + ": element " + bytes.substr(at, 4));
                !fault.empty())
                return fault;
        }
        at += length;
    }
    return std::string();
}

} // namespace

std::string MissingColourIn(const std::string& path, const wxColour& colour, const TempDir& scratch)
{
    // Numbers the folders across all calls in the process, so checking the same file twice does
    // not mix the results.
    static int extraction = 0;
    const std::string folder = scratch.File("colour-" + std::to_string(++extraction));
    fs::create_directories(folder);
    if (EndsWith(path, ".svg"))
        return Check(reference::DrawWithLibrsvg(TempDir::Read(path), 64, scratch), colour, path);
    if (EndsWith(path, ".xaml")) {
        const wxString text = wxString::FromUTF8(TempDir::Read(path)).Upper();
        // Drops the leading # so that the six digits also match inside a brush written with alpha,
        // as FF0000 does in #FFFF0000.
        const wxString hex = colour.GetAsString(wxC2S_HTML_SYNTAX).Mid(1).Upper();
        return text.Contains(hex) ? std::string() : path + " names no brush of the colour";
    }
    if (EndsWith(path, ".pdf"))
        return CheckExtracted({"pdftoppm", "-png", "-scale-to", "64", path, folder + "/page"}, folder, colour, path);
    if (EndsWith(path, ".ico"))
        return CheckExtracted({"icotool", "-x", "-o", folder, path}, folder, colour, path);
    if (EndsWith(path, ".icns")) {
        const std::string fault = CheckExtracted({"icns2png", "-x", "-o", folder, path}, folder, colour, path);
        return fault.empty() ? CheckIcnsPngs(path, colour) : fault;
    }
    return Check(LoadImage(path), colour, path);
}
