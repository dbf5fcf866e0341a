// Shortest texts of numbers, colours and path data, XML escaping and UTF-8
// repair, shared by the SVG, XAML and VectorDrawable writers. Numbers follow
// the printf and strtof rules of the C locale, whatever the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace svgdom {

// "%.*f" of the value (a negative precision acts as 0), at most 63
// characters, then trailing zeros and a bare point removed and a leading
// "0." shortened to "." ("-0." to "-.").
std::string floatToStringMinified(float value, int precision);

// "#rrggbb" and "#rrggbbaa" lower-cased and shortened to three or four
// digits where every pair repeats; any other text unchanged.
std::string minifyColor(std::string color);

// Path data with commas and runs of white space reduced, spaces after
// command letters and before signs removed, and every number rewritten by
// floatToStringMinified, with a space wherever a shortened number would
// otherwise run into the one before ("2.9995.5" at 3 decimals is "3 .5").
// Arc flags stay single characters and an exponent stays with its number.
// None when a number is beyond the float range (std::stof would throw).
std::optional<std::string> minifyPathData(std::string_view pathData, int precision);

// The five XML special characters as entities; every other byte unchanged.
std::string xml_escape(std::string_view text);

// The text unchanged when it is UTF-8 (by a byte check that lets overlong
// forms and surrogates pass); else every byte read as Windows-1252.
std::string to_utf8_best_effort(std::string_view text);

// Windows-1252 byte to its code point; the five undefined bytes map to
// themselves.
uint16_t cp1252_to_unicode(unsigned char byte);

} // namespace svgdom
