#include "platform/ProgramLauncher.h"

#include <wx/utils.h>

#include "platform/ProgramFinder.h"

namespace {

// A relative path that begins with "-" would be read as an option by the
// program; "./" keeps it a path to the same file.
wxString AsPathArgument(const wxString& path)
{
    if (path.StartsWith("-"))
        return "./" + path;
    return path;
}

} // namespace

long VxStartProgram(const std::vector<wxString>& arguments)
{
    if (arguments.empty() || arguments[0].empty())
        return 0;

    wxString program = arguments[0];
    if (program.Find('/') == wxNOT_FOUND)
        program = VxFindProgramOnPath(program);
    if (!VxIsExecutableFile(program))
        return 0;

    // The UTF-8 bytes must outlive the call; the vector of pointers ends in null.
    std::vector<wxScopedCharBuffer> bytes;
    bytes.reserve(arguments.size());
    bytes.push_back(program.utf8_str());
    for (size_t i = 1; i < arguments.size(); ++i)
        bytes.push_back(arguments[i].utf8_str());
    std::vector<const char*> argv;
    argv.reserve(bytes.size() + 1);
    for (const wxScopedCharBuffer& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC);
    return pid > 0 ? pid : 0;
}

bool EditSvgInExternalApplication(wxString app, wxString file)
{
    std::vector<wxString> arguments{app};
    if (!file.empty())
        arguments.push_back(AsPathArgument(file));
    return VxStartProgram(arguments) != 0;
}

bool VxShowFolderInFileManager(const wxString& folder)
{
    return VxStartProgram({"xdg-open", AsPathArgument(folder)}) != 0;
}
