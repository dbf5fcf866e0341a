#include "ui/WaitingSpinnerSvg.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kFrames = 12;
constexpr double kFrameWidth = 80.0;
constexpr double kCentre = 40.0;
constexpr double kTurnDegrees = 30.0;

// Frame 0: the ring, as two circles (the inner one cuts it out), and the arc
// pointing straight up.
const char* const kTrack =
    "M40 78.6C18.7 78.6 1.4 61.3 1.4 40S18.7 1.4 40 1.4 S78.6 18.7 78.6 40S61.3 78.6 40 78.6z"
    "M40 5.9C21.2 5.9 5.9 21.2 5.9 40S21.2 74.1 40 74.1S74.1 58.8 74.1 40 S58.8 5.9 40 5.9z";
const char* const kArc =
    "M59.4 12.4C53.7 8.3 47 6.2 40 6.2C33 6.2 26.3 8.4 20.6 12.4L19.9 12.9L16.7 8.4L17.4 7.9"
    "C24 3.2 31.8 .7 40 .7C48.2 .7 56 3.2 62.6 7.9L63.3 8.4L60.1 12.9L59.4 12.4z";

// One decimal at most, no leading zero before the point (".7"), no ".0".
std::string FormatTenths(double value)
{
    long tenths = std::lround(value * 10.0);
    std::string text;
    if (tenths < 0) {
        text = "-";
        tenths = -tenths;
    }
    const long whole = tenths / 10;
    const long fraction = tenths % 10;
    if (fraction == 0)
        return text + std::to_string(whole);
    if (whole != 0)
        text += std::to_string(whole);
    return text + "." + std::to_string(fraction);
}

bool StartsNumber(const std::string& path, size_t i)
{
    const char c = path[i];
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// The path with every coordinate pair (all commands used are absolute and
// take pairs) turned clockwise by degrees about the frame's centre and moved
// right by dx; everything between the numbers is kept as it stands.
std::string TransformPath(const std::string& path, double degrees, double dx)
{
    const double radians = degrees * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    std::string out;
    double pending = 0;
    bool haveX = false;
    std::string between;
    size_t i = 0;
    while (i < path.size()) {
        if (!StartsNumber(path, i)) {
            between += path[i++];
            continue;
        }
        char* end = nullptr;
        const double number = std::strtod(path.c_str() + i, &end);
        const size_t next = static_cast<size_t>(end - path.c_str());
        if (!haveX) {
            out += between;
            between.clear();
            pending = number;
            haveX = true;
        } else {
            const double x = kCentre + (pending - kCentre) * c - (number - kCentre) * s + dx;
            const double y = kCentre + (pending - kCentre) * s + (number - kCentre) * c;
            out += FormatTenths(x) + between + FormatTenths(y);
            between.clear();
            haveX = false;
        }
        i = next;
    }
    return out + between;
}

} // namespace

wxString VxBuildWaitingCircleStrip()
{
    std::string svg = "\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 960 80\" "
                      "xml:space=\"preserve\">\n";
    for (int frame = 0; frame < kFrames; ++frame) {
        const double dx = kFrameWidth * frame;
        svg += "<path opacity=\".15\" fill=\"#000000\" d=\"" + TransformPath(kTrack, 0, dx) + "\"/>\n";
        svg += "<path fill=\"#238bcb\" d=\"" + TransformPath(kArc, kTurnDegrees * frame, dx) +
               "\"/>\n";
    }
    svg += "</svg>";
    return wxString::FromAscii(svg.c_str());
}

wxString resSvgAnimWaitingCircle = VxBuildWaitingCircleStrip();
