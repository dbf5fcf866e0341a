/*
 * Converts text to float, double and int, and doubles to text, whatever the process locale. The
 * parsers share one C locale object, judge the result by the end pointer and errno, and write the
 * output only on Ok, so the caller's variable survives a failure.
 */
#include "svgdom/NumberText.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace svgdom {

namespace {

locale_t cLocale()
{
    // Made on the first call and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

NumberStatus toFloatC(const char* text, float& value)
{
    char* end = nullptr;
    const int saved = errno;
    // strtof_l sets errno on a range error but does not reset it on success, so a stale ERANGE
    // would look like a failure.
    errno = 0;
    const float v = strtof_l(text, &end, cLocale());
    const int err = errno;
    errno = saved;
    if (end == text)
        return NumberStatus::Invalid;
    if (err == ERANGE)
        return NumberStatus::OutOfRange;
    value = v;
    return NumberStatus::Ok;
}

NumberStatus toFloatC(std::string_view text, float& value)
{
    return toFloatC(std::string(text), value);
}

NumberStatus toDoubleC(const char* text, double& value)
{
    char* end = nullptr;
    const int saved = errno;
    errno = 0;
    const double v = strtod_l(text, &end, cLocale());
    const int err = errno;
    errno = saved;
    if (end == text)
        return NumberStatus::Invalid;
    if (err == ERANGE)
        return NumberStatus::OutOfRange;
    value = v;
    return NumberStatus::Ok;
}

NumberStatus toIntC(std::string_view text, int base, int& value)
{
    // A view need not end in a null character, which strtol_l relies on.
    const std::string copy(text);
    char* end = nullptr;
    const int saved = errno;
    errno = 0;
    const long v = strtol_l(copy.c_str(), &end, base, cLocale());
    const int err = errno;
    errno = saved;
    if (end == copy.c_str())
        return NumberStatus::Invalid;
    // Where long is wider than int, 3000000000 raises no ERANGE and is caught by the INT_MAX test.
    if (err == ERANGE || v < INT_MIN || v > INT_MAX)
        return NumberStatus::OutOfRange;
    value = static_cast<int>(v);
    return NumberStatus::Ok;
}

float leadingFloat(const std::string& text, float fallback)
{
    float v = 0.0f;
    return toFloatC(text, v) == NumberStatus::Ok ? v : fallback;
}

std::string formatGeneral(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

} // namespace svgdom
