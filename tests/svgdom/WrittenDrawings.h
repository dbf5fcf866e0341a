// Drawings of the writers' outputs beside their sources: real-style icons,
// and the VectorDrawable and XAML outputs turned back into SVG as their
// readers draw them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace svgdomtest {

struct RealStyleIcon {
    const char* name;
    const char* svg;
};

// Icons written the way the common icon sets write them.
const std::vector<RealStyleIcon>& RealStyleIcons();

// Share of the pixels that differ by more than 32 in some channel at 48
// and at 96 px, composited on white: the larger of the two.
double DrawingDifference(const std::string& source, const std::string& written);

// A VectorDrawable as the SVG that draws as an Android reader draws it:
// groups as their transforms, paths with their colours and alphas.
std::string VectorDrawableAsSvg(const std::string& vd);

// A XAML Canvas fragment as the SVG that draws as a WPF reader draws it
// (a Rectangle or Ellipse holds its stroke inside its box, path markup
// fills even-odd unless it says F1, dashes count in stroke thicknesses).
// The root Canvas takes the size given.
std::string XamlAsSvg(const std::string& xaml, int width, int height);

// The element and property names a WPF reader accepts in these fragments.
const std::map<std::string, std::set<std::string>>& WpfNames();

// Every element or attribute of the fragment outside WpfNames, every
// x:Name that is no valid XAML name or repeats, every paint on a Canvas
// and every currentColor value; empty when there is none.
std::vector<std::string> XamlFaults(const std::string& xaml);

} // namespace svgdomtest
