/*
 * Number text is written and parsed under one shared "C" numeric locale, so the decimal separator
 * stays a point whatever the process locale is. Formatting switches the calling thread to that
 * locale just around vsnprintf, while parsing hands the locale object straight to strtod_l.
 * Reading a number from free text first measures it by the SVG grammar and then converts only that
 * stretch.
 */
#include "library/SvgNumberFormat.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "app/AsciiText.h"

namespace {

// One "C" numeric locale object for the whole process; newlocale is
// thread-safe and the object is never freed (it lives as long as the program).
locale_t CNumericLocale()
{
    static locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// Switches the calling thread to the "C" numeric locale for one scope.
class ScopedCNumeric {
public:
    ScopedCNumeric()
    {
        locale_t loc = CNumericLocale();
        // uselocale returns the locale it replaces, which the destructor puts back; null means
        // nothing was switched, so nothing is restored.
        m_previous = loc ? uselocale(loc) : static_cast<locale_t>(0);
    }
    ~ScopedCNumeric()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    ScopedCNumeric(const ScopedCNumeric&) = delete;
    ScopedCNumeric& operator=(const ScopedCNumeric&) = delete;

private:
    locale_t m_previous;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

wxString SvgFormatNumbers(const char* format, ...)
{
    char buffer[256];
    int length;
    {
        ScopedCNumeric cLocale;
        va_list args;
        va_start(args, format);
        length = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
    }
    if (length < 0)
        return wxString();
    // vsnprintf returns the length the full text would have had, so a longer result is cut to the
    // 255 characters that were stored.
    if (static_cast<size_t>(length) >= sizeof buffer)
        length = sizeof buffer - 1;
    return VxAsciiString(buffer, static_cast<size_t>(length));
}

wxString SvgFormatG(double value)
{
    return SvgFormatNumbers("%g", value);
}

double SvgStrtod(const char* text, const char** end)
{
    char* stop = nullptr;
    double value = 0;
    locale_t loc = CNumericLocale();
    if (loc) {
        value = strtod_l(text, &stop, loc);
    } else {
        ScopedCNumeric cLocale;
        value = std::strtod(text, &stop);
    }
    if (end)
        *end = stop;
    return value;
}

size_t SvgNumberLength(const char* text)
{
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    size_t digits = 0;
    while (IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (text[i] == '.' && IsDigit(text[i + 1])) {
        ++i;
        while (IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    } else if (text[i] == '.' && digits > 0) {
        ++i; // "5." is a number too
    }
    if (digits == 0)
        return 0;
    // The exponent is taken only when a digit follows: "2e-3" measures 4, but "5em" measures 1 and
    // leaves the unit alone.
    if (text[i] == 'e' || text[i] == 'E') {
        size_t j = i + 1;
        if (text[j] == '+' || text[j] == '-')
            ++j;
        if (IsDigit(text[j])) {
            while (IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

bool SvgReadLeadingNumber(const wxString& text, double& value)
{
    const wxScopedCharBuffer ascii = text.utf8_str();
    const char* p = ascii.data();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    const size_t length = SvgNumberLength(p);
    if (length == 0)
        return false;
    // Converting a copy cut to the measured length keeps strtod from accepting more than the SVG
    // grammar does: "0x10" gives 0 here, not 16.
    value = SvgStrtod(std::string(p, length).c_str(), nullptr);
    return true;
}
