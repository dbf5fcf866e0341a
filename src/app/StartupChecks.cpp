/*
 * Words the failures of a command-line generation run and decides which one to report.
 * VxCheckCommandLineRun stops at the first failing check and returns its message, or an empty
 * string when the run may go on. The messages hold paths as received; escaping happens later, in
 * VxPrintCommandLineMessage, so a message should reach the terminal through it. The interface mode
 * and display rules at the end stand apart from these checks.
 */
#include "app/StartupChecks.h"

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "app/FilePaths.h"
#include "app/TerminalText.h"

const char* const kVxMainWindowTitle = "Vendrum Emblemist";

namespace {

wxString CollectionNotAFileMessage(const wxString& path, const wxString& kind)
{
    return wxString::Format("Command Line Error: Icon collection file is %s (\"%s\").", kind, path);
}

// What an existing path names when it is not a plain file; empty for a
// plain file and where nothing is found.
wxString PathKindNotAFile(const wxString& path)
{
    // A link is followed, so a link to a folder counts as a folder. Any failure of stat, such as a
    // missing file or a parent that cannot be searched, gives an empty result, which the caller
    // words as not found.
    struct stat info;
    const wxCharBuffer bytes = path.fn_str();
    // Only looked at, never opened: opening a FIFO waits for a writer.
    if (!bytes.data() || ::stat(bytes.data(), &info) != 0)
        return wxString();
    if (S_ISDIR(info.st_mode))
        return "a folder";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "a device";
    if (S_ISFIFO(info.st_mode))
        return "a named pipe";
    if (S_ISSOCK(info.st_mode))
        return "a socket";
    return wxString();
}

} // namespace

void VxPrintCommandLineMessage(const wxString& line)
{
    // The line feed is added after the escaping, otherwise it would come out as \x0A like one
    // inside a path.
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
    if (!VxFileExists(collection)) {
        // The kind is looked up only after the existence test has failed, to choose between the
        // two messages.
        const wxString kind = PathKindNotAFile(collection);
        return kind.empty() ? VxCollectionNotFoundMessage(collection)
                            : CollectionNotAFileMessage(collection, kind);
    }
    if (destination.empty())
        return VxNoDestinationMessage();
    if (VxHasBytesNotUtf8(destination))
        return VxNotUtf8Message("Destination folder name", destination);
    return wxString();
}

int VxResolveInterfaceColorMode(int requested, bool systemDark)
{
    // Request 0 with a dark system gives 2; request 1 stays 1 even then.
    if (requested == 0)
        return systemDark ? 2 : 1;
    return requested;
}


bool VxHasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty names no display.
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
