/*
 * Gives an SVG a new root size through the XML library, hands it to rsvg-convert in a scratch file
 * and loads the PNG that comes back. The image comparisons convert both sides to RgbaPixels and
 * use the versions for plain pixels. A failed step yields an empty image, which those comparisons
 * count as differing everywhere. The scratch file names are fixed, so draws that overlap in time
 * need separate directories, and the PNG handler must be registered.
 */
#include "support/ReferenceRendering.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "support/TempDir.h"

extern char** environ;

namespace reference {

// The list must not be empty, as its first entry is the program, looked up in PATH. A program
// ended by a signal also gives -1, so 0 means that it ran and succeeded.
int RunQuietly(const std::vector<std::string>& arguments)
{
    std::vector<std::string> copy = arguments;
    std::vector<char*> argv;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool LibrsvgAvailable()
{
    // Probed once per process; later calls reuse the answer without starting a program.
    static const bool available = RunQuietly({"rsvg-convert", "--version"}) == 0;
    return available;
}

wxImage DrawWithLibrsvg(const std::string& svgText, int size, const TempDir& scratch)
{
    wxXmlDocument document;
    {
        wxLogNull quiet;
        wxStringInputStream input(wxString::FromUTF8(svgText.c_str()));
        if (!document.Load(input) || !document.GetRoot())
            return wxImage();
    }
    wxXmlNode* root = document.GetRoot();
    for (const char* name : {"width", "height"}) {
        // AddAttribute appends without looking for the same name, so the old attribute goes first;
        // a duplicate would make the XML malformed.
        root->DeleteAttribute(name);
        root->AddAttribute(name, wxString::Format("%d", size));
    }
    wxString text;
    wxStringOutputStream output(&text, wxConvUTF8);
    if (!document.Save(output))
        return wxImage();
    const std::string source = scratch.Write("librsvg-in.svg", text.utf8_string());
    const std::string picture = scratch.File("librsvg-out.png");
    if (RunQuietly({"rsvg-convert", source, "-o", picture}) != 0)
        return wxImage();
    wxImage image;
    wxLogNull quiet;
    if (!image.LoadFile(wxString::FromUTF8(picture), wxBITMAP_TYPE_PNG))
        return wxImage();
    return image;
}

RgbaPixels ToPixels(const wxImage& image)
{
    RgbaPixels drawing;
    if (!image.IsOk())
        return drawing;
    drawing.width = image.GetWidth();
    drawing.height = image.GetHeight();
    const std::size_t count = std::size_t(drawing.width) * drawing.height;
    drawing.rgba.resize(count * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    // The source steps by three bytes and the target by four: pixel 2 is read from bytes 6 to 8
    // and written to bytes 8 to 11, with its alpha in 11.
    for (std::size_t i = 0; i < count; ++i) {
        drawing.rgba[i * 4] = rgb[i * 3];
        drawing.rgba[i * 4 + 1] = rgb[i * 3 + 1];
        drawing.rgba[i * 4 + 2] = rgb[i * 3 + 2];
        drawing.rgba[i * 4 + 3] = alpha ? alpha[i] : 255;
    }
    return drawing;
}

wxImage ToImage(const RgbaPixels& drawing)
{
    if (drawing.rgba.empty())
        return wxImage();
    wxImage image(drawing.width, drawing.height);
    // Allocates the alpha plane; until then GetAlpha returns null and the loop could not write to
    // it.
    image.SetAlpha();
    const std::size_t count = std::size_t(drawing.width) * drawing.height;
    for (std::size_t i = 0; i < count; ++i) {
        image.GetData()[i * 3] = drawing.rgba[i * 4];
        image.GetData()[i * 3 + 1] = drawing.rgba[i * 4 + 1];
        image.GetData()[i * 3 + 2] = drawing.rgba[i * 4 + 2];
        image.GetAlpha()[i] = drawing.rgba[i * 4 + 3];
    }
    return image;
}

double DifferingShareOnWhite(const wxImage& a, const wxImage& b, int threshold)
{
    // The arguments are now RgbaPixels, so this picks the other overload and does not recurse.
    return DifferingShareOnWhite(ToPixels(a), ToPixels(b), threshold);
}

double DifferingAlphaShare(const wxImage& a, const wxImage& b, int threshold)
{
    return DifferingAlphaShare(ToPixels(a), ToPixels(b), threshold);
}

} // namespace reference
