// Helpers of the XAML Canvas writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace svgdom {

// A percentage or plain number divided by 100, with at most 3 decimals
// ("50%" gives "0.5", "25" gives "0.25"); none when the text holds no
// number (std::stod would throw).
std::optional<std::string> percent_to_ratio(std::string_view text);

// A fraction with at most 3 decimals, trailing zeros and point removed.
std::string ratioText(double value);

// "url(#id)" (any case, optional quotes and white space) as
// "{StaticResource id}"; any other text unchanged.
std::string svgUrlToXamlStaticResource(std::string_view text);

} // namespace svgdom
