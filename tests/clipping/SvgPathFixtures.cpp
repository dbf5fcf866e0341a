/*
 * Parses an SVG text and walks its tree in document order, turning each element that can be read
 * into a path placed by its own transform and the offset. For stroked elements the walk also
 * builds the outline, with cap, join and miter settings taken from the attributes. The file reader
 * feeds the same route from disk, and input that can't be read or parsed ends in an empty list.
 */
#include "SvgPathFixtures.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <wx/mstream.h>

#include "clipping/SvgElementReaders.h"

namespace clipfixtures {

// The group's translation by 1000 shows whether group transforms are ignored: the circle must then
// stay at (130, 30). The ellipse's matrix doubles y and subtracts 90, so the centre stays at y 90
// and the radius of 10 becomes 20, which makes it a circle. The XML declaration must be the very
// first text, so it follows the opening bracket directly.
const char* const kAllElementsSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160">
  <path id="p" d="M 10 10 L 50 10 L 50 50 Z"/>
  <line id="l" x1="0" y1="100" x2="40" y2="100" stroke="#000" stroke-width="4"/>
  <polygon id="pg" points="60,60 100,60 100,100"/>
  <polyline id="pl" points="60 120 100 120 100 150" stroke="red" stroke-width="2" fill="none"/>
  <g transform="translate(1000 1000)">
    <circle id="c" cx="130" cy="30" r="20"/>
    <ellipse id="e" cx="130" cy="90" rx="20" ry="10" transform="matrix(1,0,0,2,0,-90)"/>
  </g>
  <rect id="r" x="110" y="120" width="40" height="30" rx="5"/>
  <text id="t">not a shape</text>
</svg>
)svg";

// The arrow's data uses relative commands without separators. It draws (40,160) to (240,160), then
// moves to (180,100), and the further number pairs are implied lines to (240,160) and (180,220).
const char* const kStrokedIconSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 320">
  <path id="arrow" d="m40 160h200m-60-60 60 60-60 60" fill="none" stroke="#333" stroke-width="20"
        stroke-linecap="round" stroke-linejoin="round"/>
  <rect id="frame" x="20" y="20" width="280" height="280" rx="30" fill="none" stroke="#333" stroke-width="10"/>
  <circle id="dot" cx="160" cy="60" r="15" stroke="#f00" stroke-width="6"/>
</svg>
)svg";

bool LoadSvg(const std::string& text, wxXmlDocument& document)
{
    // The stream reads the string's own memory, so the text has to stay alive until Load returns.
    wxMemoryInputStream stream(text.data(), text.size());
    return document.Load(stream) && document.GetRoot() != nullptr;
}

namespace {

// Appends to out while recursing, which keeps elements inside groups at their place in document
// order.
void Walk(const wxXmlNode* parent, wxPoint offset, std::vector<ElementPath>& out)
{
    for (const wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "g") {
            // The offset is passed on unchanged and the group's transform isn't read.
            Walk(child, offset, out);
            continue;
        }
        const wxString transform = child->GetAttribute("transform", wxString());
        // Stays null for an element without transform, and the null is passed on as such.
        std::unique_ptr<vxMatrix> matrix;
        if (!transform.empty())
            matrix = std::make_unique<vxMatrix>(transform);
        auto path = VxNewLivarotPathFromSvgElement(child, matrix.get(), offset);
        if (!path)
            continue;
        ElementPath record;
        record.name = child->GetName().ToStdString();
        record.id = child->GetAttribute("id", wxString()).ToStdString();
        const wxString stroke = child->GetAttribute("stroke", wxString());
        if (!stroke.empty() && stroke != "none") {
            // Widths below 1 are raised to 1, so a stroke of 0.2 still gives an outline with a
            // measurable area.
            const float width = std::max(1.0f, VxReadSvgNumber(child->GetAttribute("stroke-width", wxString())));
            const wxString cap = child->GetAttribute("stroke-linecap", wxString()).Lower();
            const wxString join = child->GetAttribute("stroke-linejoin", wxString()).Lower();
            const wxString limit = child->GetAttribute("stroke-miterlimit", wxString());
            const float miter = limit.empty() ? 50.0f : VxReadSvgNumber(limit);
            record.outline = std::make_unique<Path>();
            // Outline takes the distance to one side, hence half the width, and a miter limit in
            // drawing units, hence the factor. Width 4 without a limit gives 2 and 200. Unknown
            // join and cap names fall back to miter and butt.
            path->Outline(record.outline.get(), width / 2,
                          join == "round" ? JoinRound : join == "bevel" ? JoinBevel : JoinMiter,
                          cap == "round" ? CapRound : cap == "square" ? CapSquare : CapButt, miter * width);
        }
        // Must come after the outlining, which still reads the path.
        record.path = std::move(path);
        out.push_back(std::move(record));
    }
}

} // namespace

std::vector<ElementPath> ReadElementPaths(const std::string& svgText, wxPoint offset)
{
    std::vector<ElementPath> out;
    wxXmlDocument document;
    if (LoadSvg(svgText, document))
        Walk(document.GetRoot(), offset, out);
    return out;
}

std::vector<ElementPath> ReadElementPathsFromFile(const std::string& fileName, wxPoint offset)
{
    // Binary mode passes the bytes to the XML parser unchanged.
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return ReadElementPaths(text.str(), offset);
}

double FlattenedSurface(Path& path, double tolerance)
{
    // Replaces the path's flattened points, so the caller's path is changed; the surface is then
    // measured on them.
    path.Convert(tolerance);
    return path.Surface();
}

} // namespace clipfixtures
