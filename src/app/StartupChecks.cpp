#include "app/StartupChecks.h"

#include <cstdio>
#include <cstdlib>

#include "app/FilePaths.h"
#include "app/TerminalText.h"

const char* const kVxMainWindowTitle = "Vendrum Emblemist";

void VxPrintCommandLineMessage(const wxString& line)
{
    const wxString text = VxEscapeControlCharacters(line) + "\n";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::fwrite(utf8.data(), 1, utf8.length(), stderr);
    std::fflush(stderr);
}

wxString VxNoCollectionMessage()
{
    return "Command Line Error: You must specify an icon collection file (*.VXICP).";
}

wxString VxCollectionNotFoundMessage(const wxString& path)
{
    return wxString::Format("Command Line Error: Icon collection file not found (\"%s\").", path);
}

wxString VxNoDestinationMessage()
{
    return "Command Line Error: You must specify a destination folder to generate icons in a "
           "collection.";
}

wxString VxNotUtf8Message(const wxString& what, const wxString& path)
{
    return wxString::Format("Command Line Error: %s is not valid UTF-8 (\"%s\").", what,
                            path);
}

wxString VxCheckCommandLineRun(const wxString& collection, const wxString& destination)
{
    if (collection.empty())
        return VxNoCollectionMessage();
    // Such a name cannot be told to the file system as it was given.
    if (VxHasBytesNotUtf8(collection))
        return VxNotUtf8Message("Icon collection file name", collection);
    if (!VxFileExists(collection))
        return VxCollectionNotFoundMessage(collection);
    if (destination.empty())
        return VxNoDestinationMessage();
    if (VxHasBytesNotUtf8(destination))
        return VxNotUtf8Message("Destination folder name", destination);
    return wxString();
}

int VxResolveInterfaceColorMode(int requested, bool systemDark)
{
    if (requested == 0)
        return systemDark ? 2 : 1;
    return requested;
}


bool VxHasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

wxString VxNoDisplayMessage()
{
    return "Emblemist needs a display for its window (a command-line generation with -g and -d "
           "runs without one).";
}
