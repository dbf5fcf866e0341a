// A Path's command list as SVG path data.
#include "clipping/Path.h"
#include "clipping/SVGOStringStream.h"

std::string Path::svg_dump_path() const
{
    Inkscape::SVGOStringStream stream;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Geom::Point previous = i == 0 ? Geom::Point(0, 0) : PrevPoint(static_cast<int>(i) - 1);
        commands[i]->dumpSVG(stream, previous);
    }
    return stream.str();
}
