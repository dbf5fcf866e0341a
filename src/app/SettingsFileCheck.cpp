/*
 * Decides whether a settings file can be read as configuration text and words the reason when it
 * cannot. The checks run from the outside in: the path and what lies at it, then opening and
 * reading, then single bytes, then the form of each line. The first check that fails supplies the
 * answer, and an empty string means no problem was found. Nothing here changes the file.
 */
#include "app/SettingsFileCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <wx/file.h>
#include <wx/log.h>

namespace {

wxString ParentOf(const wxString& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == wxString::npos)
        return ".";
    return slash == 0 ? wxString("/") : path.Left(slash);
}

bool StatPath(const wxString& path, struct stat& info)
{
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() != nullptr && ::stat(bytes.data(), &info) == 0;
}

// The nearest folder above the path that exists as something other than a
// folder; empty when there is none.
wxString NotAFolderAbove(const wxString& path)
{
    // ParentOf never returns an empty string, so the walk ends at "/" or "." through the break.
    // For "/a/b/c" where "/a" is a plain file, "/a/b" cannot be examined and the next step returns
    // "/a".
    for (wxString folder = ParentOf(path); !folder.empty(); folder = ParentOf(folder)) {
        struct stat info;
        if (StatPath(folder, info))
            return S_ISDIR(info.st_mode) ? wxString() : folder;
        if (folder == "/" || folder == ".")
            break;
    }
    return wxString();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The first line the file configuration cannot hold, as "line N: <what>";
// empty when every line is a group header, an entry, a comment or blank.
wxString LineProblem(const std::string& text)
{
    int number = 0;
    size_t start = 0;
    // A byte-order mark is the converter's business.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++number;
        size_t i = start;
        while (i < end && IsBlank(text[i]))
            ++i;
        if (i < end && text[i] != ';' && text[i] != '#') {
            if (text[i] == '[') {
                size_t j = i + 1;
                // A backslash takes the next character with it, so "\]" does not close the group.
                // The step of two can pass the line's end, hence >= below.
                while (j < end && text[j] != ']')
                    j += text[j] == '\\' ? 2 : 1;
                if (j >= end)
                    return wxString::Format("line %d: a group name without \"]\"", number);
            } else {
                size_t j = i;
                // An escaped "=" belongs to the name: in "a\=b=1" the scan stops at the second
                // "=".
                while (j < end && !IsBlank(text[j]) && text[j] != '=')
                    j += text[j] == '\\' ? 2 : 1;
                if (j == i)
                    return wxString::Format("line %d: a value without a name", number);
                // Blanks may stand before "=", but a second word may not: "two words=1" stops at
                // "w" and is refused.
                while (j < end && IsBlank(text[j]))
                    ++j;
                if (j >= end || text[j] != '=')
                    return wxString::Format("line %d: \"=\" expected", number);
            }
        }
        start = end + 1;
    }
    return wxString();
}

} // namespace

wxString VxSettingsFileProblem(const wxString& path)
{
    struct stat info;
    if (!StatPath(path, info)) {
        // Saved at once, since later calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            const wxString blocking = NotAFolderAbove(path);
            return blocking.empty() ? wxString() : wxString::Format("\"%s\" is not a folder", blocking);
        }
        return wxString::FromUTF8(std::strerror(error));
    }
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    // Opening a named pipe could block until a writer appears, so this comes before the open.
    if (!S_ISREG(info.st_mode))
        return "it is not a file";

    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return ::access(path.fn_str(), R_OK) != 0 ? "permission denied" : "it cannot be opened";
    std::string text(static_cast<size_t>(info.st_size), '\0');
    if (!text.empty() && file.Read(&text[0], text.size()) != static_cast<ssize_t>(text.size()))
        return "it cannot be read";

    // Text of another encoding starts with its byte-order mark; the
    // converter reads it.
    const bool wide = text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0 ||
                      text.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0;
    // Such text can hold zero bytes, which the loop below would refuse.
    if (wide)
        return wxString();
    int line = 1;
    // Bytes from 0x80 up pass, so UTF-8 text is accepted.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n')
            ++line;
        else if ((byte < 0x20 && !IsBlank(c)) || byte == 0x7F)
            return wxString::Format("not a text file (byte 0x%02X at line %d)", byte, line);
    }
    return LineProblem(text);
}

wxString VxSettingsFileMessage(const wxString& path, const wxString& problem)
{
    return wxString::Format("Settings file \"%s\" cannot be read: %s.", path, problem);
}
