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

namespace {

int AlphaAt(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}

// A channel composited on white.
int OnWhite(int channel, int alpha)
{
    return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
}

template <typename Differ> double Share(const wxImage& a, const wxImage& b, Differ differ)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return 1.0;
    const int width = a.GetWidth();
    const int height = a.GetHeight();
    long differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (differ(x, y))
                ++differing;
    return double(differing) / (double(width) * height);
}

} // namespace

double DifferingShareOnWhite(const wxImage& a, const wxImage& b, int threshold)
{
    return Share(a, b, [&](int x, int y) {
        const int aa = AlphaAt(a, x, y);
        const int ba = AlphaAt(b, x, y);
        const int ac[3] = {a.GetRed(x, y), a.GetGreen(x, y), a.GetBlue(x, y)};
        const int bc[3] = {b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(OnWhite(ac[i], aa) - OnWhite(bc[i], ba)) > threshold)
                return true;
        return false;
    });
}

double DifferingAlphaShare(const wxImage& a, const wxImage& b, int threshold)
{
    return Share(a, b, [&](int x, int y) { return std::abs(AlphaAt(a, x, y) - AlphaAt(b, x, y)) > threshold; });
}

} // namespace reference
