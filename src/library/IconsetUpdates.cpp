/*
 * Turns semicolon-separated version texts into numbers and icon-set entries, and an address text
 * into a host and a flag. The entries made by VxParseIconsetVersions are meant as input for
 * VxOutdatedIconsets, which keeps their order and copies those that the stock check reports. No
 * state is kept between calls.
 */
#include "library/IconsetUpdates.h"

#include "library/IconsetInfo.h"

#include <cstdio>

#include <wx/arrstr.h>

namespace {

// Text after the digits is ignored, so a carriage return left at the end of a line does not spoil
// the last field.
int ScanInteger(const wxString& field)
{
    int value = 0;
    if (std::sscanf(field.utf8_string().c_str(), "%d", &value) != 1)
        return 0;
    return value;
}

}  // namespace

int VxReadVersionNumber(const wxString& text, int* major, int* minor)
{
    const wxArrayString fields = wxSplit(text, ';');
    const int first = fields.size() > 0 ? ScanInteger(fields[0]) : 0;
    const int second = fields.size() > 1 ? ScanInteger(fields[1]) : 0;
    if (major != nullptr)
        *major = first;
    if (minor != nullptr)
        *minor = second;
    // Wide enough that no number from the server overflows.
    const long long number = static_cast<long long>(first) * 100 + second;
    // The cap of 1000000000 fits an int, so the narrowing below cannot change the value. major and
    // minor have already been handed out uncapped.
    if (number > 1000000000LL)
        return 1000000000;
    if (number < -1000000000LL)
        return -1000000000;
    return static_cast<int>(number);
}

bool VxIsSinglePathComponent(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (wxUniChar c : name) {
        if (c == '/' || c == '\\' || c.GetValue() == 0)
            return false;
    }
    return true;
}

std::vector<vxIconsetVersion> VxParseIconsetVersions(const wxString& text)
{
    std::vector<vxIconsetVersion> list;
    for (const wxString& line : wxSplit(text, '\n')) {
        const wxArrayString fields = wxSplit(line, ';');
        if (fields.size() != 5)
            continue;
        vxIconsetVersion entry;
        entry.family = fields[0];
        entry.set = fields[1];
        entry.zip = fields[2];
        if (!VxIsSinglePathComponent(entry.family) || !VxIsSinglePathComponent(entry.set) ||
            !VxIsSinglePathComponent(entry.zip))
            continue;
        // The numbers are read only after the three names passed; a field without a number gives 0
        // and keeps the entry.
        entry.major = ScanInteger(fields[3]);
        entry.minor = ScanInteger(fields[4]);
        list.push_back(entry);
    }
    return list;
}

std::vector<vxIconsetVersion> VxOutdatedIconsets(const std::vector<vxIconsetVersion>& list)
{
    std::vector<vxIconsetVersion> outdated;
    for (const vxIconsetVersion& entry : list) {
        if (StockIconSetMustBeUpdated(entry.family, entry.set, entry.major, entry.minor))
            outdated.push_back(entry);
    }
    return outdated;
}

bool VxParseUpdateServer(const wxString& text, wxString& host, bool& https)
{
    wxString rest;
    bool secure = false;
    if (text.StartsWith("https://", &rest))
        secure = true;
    else if (!text.StartsWith("http://", &rest))
        return false;
    while (rest.EndsWith("/"))
        rest.RemoveLast();
    if (rest.empty() || rest.find_first_of("/\\?#@ \t\r\n") != wxString::npos)
        return false;
    host = rest;
    https = secure;
    return true;
}
