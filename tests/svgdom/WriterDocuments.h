// Documents shared by the writer tests.
#pragma once

namespace svgdomtest {

// The worked example of the minified SVG writer: svg 1, defs 2,
// linearGradient 3, stop 4, g 5, rect 6, circle 7, path 8 when the counter
// starts at 1.
inline const char* kWorkedExample =
    "<svg xmlns='http://www.w3.org/2000/svg' id='root' width='24.4' height='24'>\n"
    "<defs><linearGradient id='lg' x2='1'><stop offset='0.5' stop-color='#FFFFFF' stop-opacity='0.750'/>"
    "</linearGradient></defs>\n"
    "<g fill='#FF0000' opacity='0.5'><rect width='10.00' height='5' rx='2.50'/><circle cx='12' cy='12' r='10'/>"
    "<path d='M 10,20 L 30.500 , -0.250 Z'/></g>\n"
    "</svg>";

inline const char* kWorkedMinified =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">\n"
    "<defs>\n"
    "<linearGradient id=\"lg\" x1=\"0%\" y1=\"0%\" x2=\"1\" y2=\"0%\">\n"
    "<stop offset=\"0.5\" stop-color=\"#fff\" stop-opacity=\".75\"/>\n"
    "</linearGradient>\n"
    "</defs>\n"
    "<g opacity=\".5\" fill=\"#f00\">\n"
    "<rect width=\"10\" height=\"5\" rx=\"2.5\"/>\n"
    "<circle cx=\"12\" cy=\"12\" r=\"10\"/>\n"
    "<path d=\"M10 20 L30.5-.25 Z\"/>\n"
    "</g>\n"
    "</svg>\n";

} // namespace svgdomtest
