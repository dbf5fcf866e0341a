// Whole-document fixtures for the clipping tests: every drawable element of an
// SVG text read as a placed Path, and the stroke outline of stroked ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/xml/xml.h>

#include "clipping/Path.h"

namespace clipfixtures {

struct ElementPath {
    std::string name;               // element name
    std::string id;                 // its "id" attribute
    std::unique_ptr<Path> path;     // placed by its transform and the offset
    std::unique_ptr<Path> outline;  // stroke outline, when the element has a stroke
};

// Parses the SVG text; false when it is not well-formed XML.
bool LoadSvg(const std::string& text, wxXmlDocument& document);

// Every element at any depth (groups entered, their transforms not applied,
// as the clipping does) whose path can be read, in document order.
std::vector<ElementPath> ReadElementPaths(const std::string& svgText, wxPoint offset = wxPoint(0, 0));

// The same for an SVG file on disk; empty when it cannot be read.
std::vector<ElementPath> ReadElementPathsFromFile(const std::string& fileName, wxPoint offset = wxPoint(0, 0));

// Twice the signed area of the path's closed runs after flattening.
double FlattenedSurface(Path& path, double tolerance);

// Small whole documents exercising every element kind.
extern const char* const kAllElementsSvg;
extern const char* const kStrokedIconSvg;

} // namespace clipfixtures
