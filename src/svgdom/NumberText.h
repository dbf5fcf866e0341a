// Number conversions of the standard library's string-to-number functions,
// always under the rules of the C locale, whatever the process locale. They
// report what std::stof and friends would throw as a status instead.
#pragma once

#include <string>
#include <string_view>

namespace svgdom {

enum class NumberStatus
{
    Ok,
    Invalid,    // no number at the start of the text
    OutOfRange, // the conversion reported ERANGE
};

// strtof: leading white space skipped, the longest number prefix read, the
// rest ignored.
NumberStatus toFloatC(const char* text, float& value);
inline NumberStatus toFloatC(const std::string& text, float& value) { return toFloatC(text.c_str(), value); }
NumberStatus toFloatC(std::string_view text, float& value);

// strtod, with the same rules.
NumberStatus toDoubleC(const char* text, double& value);
inline NumberStatus toDoubleC(const std::string& text, double& value) { return toDoubleC(text.c_str(), value); }

// strtol in the given base (std::stoi reports out-of-int values as out of range).
NumberStatus toIntC(std::string_view text, int base, int& value);

// The leading number of a text as strtof reads it; fallback when the text
// has no leading number or its value lies outside the float range.
float leadingFloat(const std::string& text, float fallback);

// "%g" of a value in the C locale.
std::string formatGeneral(double value);

} // namespace svgdom
