// SVG path data straight from the rings of a shape.
#include "clipping/Path.h"
#include "clipping/SVGOStringStream.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"

wxString VxLivrotCreateSvgPathStringFromShape(Shape* shape)
{
    // A null shape and a shape whose conversion leaves no commands both give the empty text,
    // without the closing "z".
    if (!shape)
        return wxString();
    Path path;
    shape->ConvertToForme(&path);
    if (path.commands.empty())
        return wxString();
    wxString text;
    for (size_t i = 0; i < path.commands.size(); i++) {
        Inkscape::SVGOStringStream stream;
        // The first command has no predecessor and gets the origin; command 2, for instance, is
        // dumped with PrevPoint(1).
        const Geom::Point previous = i == 0 ? Geom::Point(0, 0) : path.PrevPoint(static_cast<int>(i) - 1);
        path.commands[i]->dumpSVG(stream, previous);
        text += wxString::FromUTF8(stream.str());
    }
    text += "z";
    return text;
}
