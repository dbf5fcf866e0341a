// Command list building, maintenance and polyline building of Path.
#include "clipping/Path.h"

#include <iostream>

// Builds and edits a path's command list under one state bit, SubpathOpen. MoveTo sets the bit,
// Close and CloseSubpath clear it, and a drawing call that finds it clear records a moveto
// instead. The Insert methods go through these builders at the end of the list and place the
// command directly elsewhere. The polyline is derived data: Copy and a change of back data mode
// drop it, while Reset leaves it to ResetPoints.
Path::~Path() = default;

int Path::AppendCommand(PathDescr* command)
{
    // The list takes ownership through unique_ptr, so the caller must not delete the command.
    commands.emplace_back(command);
    return static_cast<int>(commands.size()) - 1;
}

int Path::MoveTo(Geom::Point const& p)
{
    // An open subpath simply ends here, without a close command.
    flags |= SubpathOpen;
    return AppendCommand(new PathDescrMoveTo(p));
}

int Path::LineTo(Geom::Point const& p)
{
    // Without an open subpath p becomes the start: on an empty path, LineTo(a) then LineTo(b)
    // gives a moveto to a and a lineto to b.
    if (!(flags & SubpathOpen))
        return MoveTo(p);
    return AppendCommand(new PathDescrLineTo(p));
}

int Path::CubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent)
{
    if (!(flags & SubpathOpen))
        return MoveTo(p);
    return AppendCommand(new PathDescrCubicTo(p, startTangent, endTangent));
}

int Path::ArcTo(Geom::Point const& p, double radiusX, double radiusY, double rotation, bool largeArc,
                bool negativeSweep)
{
    if (!(flags & SubpathOpen))
        return MoveTo(p);
    return AppendCommand(new PathDescrArcTo(p, radiusX, radiusY, rotation, largeArc, negativeSweep));
}

int Path::Close()
{
    if (!(flags & SubpathOpen))
        return -1;
    flags &= ~SubpathOpen;
    return AppendCommand(new PathDescrClose());
}

int Path::ForcePoint()
{
    if (!(flags & SubpathOpen) || commands.empty())
        return -1;
    return AppendCommand(new PathDescrForced());
}

void Path::CloseSubpath()
{
    // No command is recorded, yet the next drawing call will start with a moveto.
    flags &= ~SubpathOpen;
}

// -1 when the insert does nothing, the command count when it appends through
// the builder, else the index to insert before.
int Path::ForcedInsertIndex(int at) const
{
    // With 3 commands, 0 to 3 pass, while -1 and 4 give -1.
    if (at < 0 || at > static_cast<int>(commands.size()))
        return -1;
    return at;
}

void Path::InsertMoveTo(Geom::Point const& p, int at)
{
    if (ForcedInsertIndex(at) < 0)
        return;
    // Appending must go through the builder so that the open bit follows; the direct insert leaves
    // flags alone.
    if (at == static_cast<int>(commands.size()))
        MoveTo(p);
    else
        commands.emplace(commands.begin() + at, new PathDescrMoveTo(p));
}

void Path::InsertLineTo(Geom::Point const& p, int at)
{
    if (ForcedInsertIndex(at) < 0)
        return;
    if (at == static_cast<int>(commands.size()))
        LineTo(p);
    else
        commands.emplace(commands.begin() + at, new PathDescrLineTo(p));
}

void Path::InsertCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent,
                         int at)
{
    if (ForcedInsertIndex(at) < 0)
        return;
    if (at == static_cast<int>(commands.size()))
        CubicTo(p, startTangent, endTangent);
    else
        commands.emplace(commands.begin() + at, new PathDescrCubicTo(p, startTangent, endTangent));
}

void Path::InsertArcTo(Geom::Point const& p, double radiusX, double radiusY, double rotation, bool largeArc,
                       bool negativeSweep, int at)
{
    if (ForcedInsertIndex(at) < 0)
        return;
    if (at == static_cast<int>(commands.size()))
        ArcTo(p, radiusX, radiusY, rotation, largeArc, negativeSweep);
    else
        commands.emplace(commands.begin() + at,
                         new PathDescrArcTo(p, radiusX, radiusY, rotation, largeArc, negativeSweep));
}

void Path::InsertForcePoint(int at)
{
    if (ForcedInsertIndex(at) < 0)
        return;
    // The append can still add nothing, as ForcePoint refuses when no subpath is open.
    if (at == static_cast<int>(commands.size()))
        ForcePoint();
    else
        commands.emplace(commands.begin() + at, new PathDescrForced());
}

void Path::Reset()
{
    commands.clear();
    flags = 0;
    forcedSubdivisions.clear();
}

void Path::ResetPoints()
{
    polyline.clear();
}

void Path::SetBackData(bool on)
{
    if (on == withBackData)
        return;
    withBackData = on;
    // Points made under the other mode carry the wrong piece data, so the path must be flattened
    // again.
    ResetPoints();
}

void Path::Copy(Path const* source)
{
    // This precedes the self test, so copying a path onto itself still drops its polyline.
    ResetPoints();
    // Copying a path onto itself keeps its commands rather than deleting the
    // very commands it was to copy.
    if (source == this)
        return;
    commands.clear();
    if (source == nullptr)
        return;
    commands.reserve(source->commands.size());
    // Both paths own their commands, hence the clones. The open bit is not carried over; Coalesce
    // sets flags itself after its Copy.
    for (auto const& command : source->commands)
        commands.emplace_back(command->clone());
    forcedSubdivisions = source->forcedSubdivisions;
}

int Path::AddForcedPoint()
{
    // Only a line point can be doubled: after a moveto point or another forced point nothing is
    // added.
    if (polyline.empty() || polyline.back().pointKind != PointLine)
        return -1;
    path_lineto const last = polyline.back();
    if (withBackData)
        polyline.push_back({PointForced, last.point, last.pieceIndex, last.pieceParam, false});
    else
        polyline.push_back({PointForced, last.point, -1, 0.0, false});
    return static_cast<int>(polyline.size()) - 1;
}

void Path::Affiche() const
{
    std::cout << "path: " << commands.size() << " commands." << std::endl;
    for (auto const& command : commands) {
        command->dump(std::cout);
        std::cout << std::endl;
    }
    std::cout << std::endl;
}
