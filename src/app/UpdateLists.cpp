/*
 * Reads the update server's semicolon-separated texts into version and icon-set records, compares
 * versions with this build, and encodes request text. VxParseIconsetVersions passes the three
 * names through VxIsSinglePathComponent before keeping a line, and both parsers read numbers with
 * LeadingNumber, so malformed input gives zeros or fewer entries, not an error.
 */
#include "app/UpdateLists.h"

#include <wx/arrstr.h>

#include "app/ProgramVersion.h"

namespace {

// A field as the C library's "%d" reads it, without its locale or overflow.
int LeadingNumber(const wxString& field)
{
    size_t i = 0;
    while (i < field.length() && (field[i] == ' ' || field[i] == '\t' || field[i] == '\n' ||
                                  field[i] == '\r' || field[i] == '\v' || field[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < field.length() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    // Reading stops at the first character that is no digit: "11" followed by a carriage return
    // gives 11, so a list with CR LF line ends still reads.
    long long value = 0;
    for (; i < field.length() && field[i] >= '0' && field[i] <= '9'; ++i)
        if (value < 1000000000)
            value = value * 10 + (field[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

} // namespace

wxString URLEncode(const wxString& text)
{
    wxString encoded;
    for (wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        // The plus and percent signs are not kept, so encoding twice changes the text: "a b"
        // becomes "a+b" and then "a%2Bb".
        if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
            (code >= '0' && code <= '9') || wxString("&-./=?_").Find(c) != wxNOT_FOUND)
            encoded += c;
        else if (code == ' ')
            encoded += '+';
        else
            encoded += wxString::Format("%%%02X", static_cast<unsigned>(code));
    }
    return encoded;
}

vxServerVersion VxParseVersionText(const wxString& text)
{
    const wxArrayString fields = wxSplit(text, ';', '\\');
    vxServerVersion version;
    if (fields.size() > 0)
        version.major = LeadingNumber(fields[0]);
    if (fields.size() > 1)
        version.minor = LeadingNumber(fields[1]);
    return version;
}

bool VxIsNewerThanThisBuild(const vxServerVersion& version)
{
    // For "2;11" the left side is 2 * 100 + 11 = 211. An equal version is not newer, and the order
    // holds only while minor numbers stay below 100.
    return version.Number() > kVxVersionMajor * 100 + kVxVersionMinor;
}

bool VxIsSinglePathComponent(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (wxUniChar c : name)
        if (c == '/' || c == '\\' || c == wxUniChar(0))
            return false;
    return true;
}

std::vector<vxIconsetUpdateLine> VxParseIconsetVersions(const wxString& text)
{
    std::vector<vxIconsetUpdateLine> lines;
    for (const wxString& line : wxSplit(text, '\n', '\\')) {
        // A backslash before a separator makes it part of the field, so only unescaped ones count
        // towards the five.
        const wxArrayString fields = wxSplit(line, ';', '\\');
        if (fields.size() != 5)
            continue;
        if (!VxIsSinglePathComponent(fields[0]) || !VxIsSinglePathComponent(fields[1]) ||
            !VxIsSinglePathComponent(fields[2]))
            continue;
        vxIconsetUpdateLine entry;
        entry.family = fields[0];
        entry.set = fields[1];
        entry.zip = fields[2];
        entry.version.major = LeadingNumber(fields[3]);
        entry.version.minor = LeadingNumber(fields[4]);
        lines.push_back(entry);
    }
    return lines;
}
