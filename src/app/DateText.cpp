#include "app/DateText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace {

// One integer as "%d" reads it (leading white space, optional sign); values
// beyond int are clamped instead of being undefined.
bool ScanInt(const char*& at, int& value)
{
    char* end = nullptr;
    const long long read = std::strtoll(at, &end, 10);
    if (end == at)
        return false;
    value = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : static_cast<int>(read);
    at = end;
    return true;
}

bool FormatDate(int day, int month, int year, wxString& out)
{
    // Noon and an unknown daylight-saving flag: normalisation then never
    // moves the date across a daylight-saving change.
    std::tm when{};
    when.tm_mday = day;
    when.tm_mon = month > INT_MIN ? month - 1 : month;
    when.tm_year = year > INT_MIN + 1900 ? year - 1900 : year;
    when.tm_hour = 12;
    when.tm_isdst = -1;
    errno = 0;
    if (std::mktime(&when) == static_cast<std::time_t>(-1) && errno != 0)
        return false;
    char text[80];
    const size_t length = std::strftime(text, sizeof text, "%B %d, %Y", &when);
    if (length == 0)
        return false;
    out = wxString::FromUTF8(text, length);
    if (out.empty())
        out = wxString(text, wxConvLibc, length);
    return !out.empty();
}

} // namespace

wxString vxDateAsString(const wxString& date)
{
    const wxScopedCharBuffer bytes = date.utf8_str();
    const char* at = bytes.data();
    int day = 0, month = 0, year = 0;
    if (!at || !ScanInt(at, day) || !ScanInt(at, month) || !ScanInt(at, year))
        return date;
    wxString out;
    return FormatDate(day, month, year, out) ? out : date;
}

wxString vxDateAsString(int day, int month, int year)
{
    wxString out;
    FormatDate(day, month, year, out);
    return out;
}
