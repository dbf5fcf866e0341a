/*
 * Turns single path commands into text, as SVG path data or as a debug line, and reads the end
 * point of a command. Each command writes itself through a virtual call, with absolute coordinates
 * and a trailing space in the SVG form, so the pieces can be joined in list order. Here only a
 * cubic uses the end point of the command before it, because it is stored by tangents while SVG
 * wants control points. Kinds that do not override a writer fall back on the empty base versions
 * and print nothing.
 */
#include "clipping/PathCommands.h"

#include "clipping/SVGOStringStream.h"

using Geom::X;
using Geom::Y;

Geom::Point CommandEndPoint(PathDescr const* command)
{
    switch (command->kind()) {
    case CmdMoveTo:
        return static_cast<PathDescrMoveTo const*>(command)->point;
    case CmdLineTo:
        return static_cast<PathDescrLineTo const*>(command)->point;
    case CmdCubicTo:
        return static_cast<PathDescrCubicTo const*>(command)->point;
    case CmdArcTo:
        return static_cast<PathDescrArcTo const*>(command)->point;
    default:
        return Geom::Point(0, 0);
    }
}

void PathDescr::dumpSVG(Inkscape::SVGOStringStream&, Geom::Point const&) const {}

void PathDescr::dump(std::ostream&) const {}

void PathDescrMoveTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "M " << point[X] << " " << point[Y] << " ";
}

void PathDescrMoveTo::dump(std::ostream& s) const
{
    s << "  m " << point[X] << " " << point[Y];
}

void PathDescrLineTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "L " << point[X] << " " << point[Y] << " ";
}

void PathDescrLineTo::dump(std::ostream& s) const
{
    s << "  l " << point[X] << " " << point[Y];
}

void PathDescrCubicTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const
{
    // Control points lie a third of a tangent from the ends: from (0,0) to (9,0) with tangents
    // (3,6) and (3,-6) they are (1,2) and (8,2).
    s << "C " << previous[X] + startTangent[X] / 3 << " " << previous[Y] + startTangent[Y] / 3 << " "
      << point[X] - endTangent[X] / 3 << " " << point[Y] - endTangent[Y] / 3 << " " << point[X] << " "
      << point[Y] << " ";
}

void PathDescrCubicTo::dump(std::ostream& s) const
{
    s << "  c " << point[X] << " " << point[Y] << " " << startTangent[X] << " " << startTangent[Y] << " "
      << endTangent[X] << " " << endTangent[Y] << " ";
}

void PathDescrArcTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "A " << radiusX << " " << radiusY << " " << rotation << " " << (largeArc ? "1" : "0") << " "
      << (negativeSweep ? "0" : "1") << " " << point[X] << " " << point[Y] << " ";
}

void PathDescrArcTo::dump(std::ostream& s) const
{
    s << "  a " << point[X] << " " << point[Y] << " " << radiusX << " " << radiusY << " " << rotation << " "
      << (negativeSweep ? 1 : 0) << " " << (largeArc ? 1 : 0);
}

void PathDescrClose::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "z ";
}
