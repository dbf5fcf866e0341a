/*
 * Pins down how a Path records commands and polyline points and what state each operation touches.
 * Building calls return the index of the new entry or -1 when nothing was added, and whether a
 * subpath is open decides what a call turns into. Commands and polyline are kept separately, so
 * copying, resetting and switching back data each clear a different part.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "clipping/Path.h"

using Geom::Point;

namespace {

std::vector<int> Kinds(Path const& path)
{
    std::vector<int> kinds;
    for (auto const& command : path.commands)
        kinds.push_back(command->kind());
    return kinds;
}

} // namespace

// Without a current point there is nothing to draw from, so the end point becomes the start of a
// subpath and the tangents or radii are dropped.
TEST(PathBuilding, DrawingCommandOnEmptyPathIsMoveTo)
{
    struct Case {
        const char* name;
        int (*build)(Path&);
    };
    const Case cases[] = {
        {"LineTo", [](Path& p) { return p.LineTo(Point(3, 4)); }},
        {"CubicTo", [](Path& p) { return p.CubicTo(Point(3, 4), Point(1, 0), Point(0, 1)); }},
        {"ArcTo", [](Path& p) { return p.ArcTo(Point(3, 4), 5, 5, 0, false, false); }},
    };
    for (auto const& c : cases) {
        Path path;
        EXPECT_EQ(c.build(path), 0) << c.name;
        ASSERT_EQ(path.commands.size(), 1u) << c.name;
        EXPECT_EQ(path.commands[0]->kind(), CmdMoveTo) << c.name;
        EXPECT_EQ(static_cast<PathDescrMoveTo*>(path.commands[0].get())->point, Point(3, 4)) << c.name;
        EXPECT_TRUE(path.flags & SubpathOpen) << c.name;
    }
}

// Close and ForcePoint need an open subpath and return -1 without one. After a close, the next
// drawing call has to open a new subpath.
TEST(PathBuilding, SubpathStateRules)
{
    Path path;
    EXPECT_EQ(path.Close(), -1);
    EXPECT_EQ(path.ForcePoint(), -1);
    EXPECT_EQ(path.MoveTo(Point(0, 0)), 0);
    EXPECT_EQ(path.MoveTo(Point(1, 1)), 1); // both movetos stay
    EXPECT_EQ(path.LineTo(Point(2, 1)), 2);
    EXPECT_EQ(path.ForcePoint(), 3);
    EXPECT_EQ(path.Close(), 4);
    EXPECT_EQ(path.Close(), -1);
    EXPECT_EQ(path.ForcePoint(), -1);
    EXPECT_EQ(path.LineTo(Point(5, 5)), 5); // a moveto, not a lineto
    // Ends the subpath in the flags only; no command is added, as the six kinds below show.
    path.CloseSubpath();
    EXPECT_FALSE(path.flags & SubpathOpen);
    EXPECT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdMoveTo, CmdLineTo, CmdForced, CmdClose, CmdMoveTo}));
    for (auto const& command : path.commands) {
        EXPECT_EQ(command->pointIndex, -1);
        EXPECT_EQ(command->startParam, 0.0);
        EXPECT_EQ(command->endParam, 1.0);
    }
}

// Inserting places a command at an index without consulting or changing the subpath state. Only an
// insertion at the very end, which includes an empty path, goes through the ordinary builder and
// its rules.
TEST(PathBuilding, InsertOperations)
{
    {
        Path path;
        path.InsertLineTo(Point(1, 2), 0); // on an empty path: the builder
        EXPECT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo}));
        path.InsertLineTo(Point(9, 9), 5); // past the end: nothing
        path.InsertLineTo(Point(9, 9), -1);
        EXPECT_EQ(path.commands.size(), 1u);
    }
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.Close();
    const int32_t flags = path.flags;
    // From M L Z, with each index counted in the list as it then stands: the cubic at 1 gives M C
    // L Z, the arc at 0 gives A M C L Z, the forced point at 2 gives A M F C L Z, and the moveto
    // at 1 gives A M M F C L Z.
    path.InsertCubicTo(Point(5, 5), Point(1, 1), Point(1, 1), 1);
    path.InsertArcTo(Point(6, 6), 2, 3, 4, true, false, 0);
    path.InsertForcePoint(2);
    path.InsertMoveTo(Point(7, 7), 1);
    EXPECT_EQ(path.flags, flags);
    EXPECT_EQ(Kinds(path), (std::vector<int>{CmdArcTo, CmdMoveTo, CmdMoveTo, CmdForced, CmdCubicTo, CmdLineTo,
                                             CmdClose}));
    path.InsertLineTo(Point(3, 3), static_cast<int>(path.commands.size())); // at the end, closed: a moveto
    EXPECT_EQ(path.commands.back()->kind(), CmdMoveTo);
}

TEST(PathBuilding, MaintenanceAndCopy)
{
    Path source;
    source.MoveTo(Point(0, 0));
    source.LineTo(Point(4, 0));
    source.ForcePoint();
    source.CubicTo(Point(4, 4), Point(1, 2), Point(3, 4));
    source.ArcTo(Point(0, 4), 2, 3, 30, true, true);
    source.Close();
    source.forcedSubdivisions.push_back({3, 0.25});

    Path copy;
    // The target starts with a polyline, back data and an open subpath, to tell what Copy replaces
    // from what it keeps. The source is closed, so the open flag seen afterwards can only be the
    // target's own.
    copy.SetBackData(true);
    copy.AddPoint(Point(1, 1), 0, 0.0, true);
    copy.MoveTo(Point(9, 9)); // replaced; the subpath state stays open
    copy.Copy(&source);
    EXPECT_TRUE(copy.polyline.empty());
    EXPECT_TRUE(copy.withBackData);
    EXPECT_TRUE(copy.flags & SubpathOpen);
    ASSERT_EQ(copy.commands.size(), source.commands.size());
    EXPECT_EQ(copy.svg_dump_path(), source.svg_dump_path());
    EXPECT_EQ(copy.commands[2]->kind(), CmdForced);
    // The commands are cloned, not shared, so changing one path cannot alter the other.
    EXPECT_NE(copy.commands[2].get(), source.commands[2].get());
    ASSERT_EQ(copy.forcedSubdivisions.size(), 1u);
    EXPECT_EQ(copy.forcedSubdivisions[0].pieceParam, 0.25);
    auto const* arc = static_cast<PathDescrArcTo const*>(copy.commands[4].get());
    EXPECT_EQ(arc->radiusY, 3);
    EXPECT_TRUE(arc->largeArc);
    EXPECT_TRUE(arc->negativeSweep);

    // Copying a path onto itself keeps its commands.
    copy.Convert(1.0);
    // Clearing the target before reading the source would lose everything here. The polyline is
    // still dropped, as in any other copy.
    copy.Copy(&copy);
    EXPECT_EQ(copy.svg_dump_path(), source.svg_dump_path());
    EXPECT_TRUE(copy.polyline.empty());

    // Reset keeps the polyline and the back-data switch.
    Path path;
    path.SetBackData(true);
    path.MoveTo(Point(0, 0));
    path.AddPoint(Point(0, 0), 0, 0.0, true);
    path.forcedSubdivisions.push_back({0, 0.5});
    path.Reset();
    EXPECT_TRUE(path.commands.empty());
    EXPECT_EQ(path.flags, 0);
    EXPECT_TRUE(path.forcedSubdivisions.empty());
    EXPECT_EQ(path.polyline.size(), 1u);
    EXPECT_TRUE(path.withBackData);

    path.SetBackData(true); // unchanged: polyline kept
    EXPECT_EQ(path.polyline.size(), 1u);
    // Only a real change of the switch empties the polyline, since its points were stored under
    // the other setting.
    path.SetBackData(false);
    path.SetBackData(true);
    EXPECT_TRUE(path.polyline.empty());
}

// A point equal to the previous one is refused with -1 unless it is a moveto. A forced point
// repeats the last point, and so needs one that is not a moveto.
TEST(PathBuilding, PolylinePoints)
{
    Path path;
    EXPECT_EQ(path.AddForcedPoint(), -1);
    EXPECT_EQ(path.AddPoint(Point(1, 1), true), 0);
    EXPECT_EQ(path.AddForcedPoint(), -1); // after a moveto point
    EXPECT_EQ(path.AddPoint(Point(1, 1), true), 1); // movetos are always added
    EXPECT_EQ(path.AddPoint(Point(1, 1)), -1);      // repeated line point
    // Piece 7 and parameter 0.5 are ignored while back data is off; the point gets the defaults -1
    // and 0.
    EXPECT_EQ(path.AddPoint(Point(2, 1), 7, 0.5), 2); // back data dropped
    EXPECT_EQ(path.polyline[2].pieceIndex, -1);
    EXPECT_EQ(path.polyline[2].pieceParam, 0.0);
    EXPECT_EQ(path.AddForcedPoint(), 3);
    EXPECT_EQ(path.polyline[3].pointKind, PointForced);
    EXPECT_EQ(path.polyline[3].point, Point(2, 1));

    Path back;
    back.SetBackData(true);
    EXPECT_EQ(back.AddPoint(Point(0, 0), true), 0);
    // Back data is on, but this call names no piece, so the index stays -1.
    EXPECT_EQ(back.polyline[0].pieceIndex, -1);
    EXPECT_EQ(back.AddPoint(Point(3, 0), 4, 0.75), 1);
    // The forced point takes over the piece and parameter of the point it repeats, here 4 and
    // 0.75.
    EXPECT_EQ(back.AddForcedPoint(), 2);
    EXPECT_EQ(back.polyline[2].pieceIndex, 4);
    EXPECT_EQ(back.polyline[2].pieceParam, 0.75);
    EXPECT_FALSE(back.polyline[2].closesSubpath);
}

// The arc prints its sweep flag before its large-arc flag, the reverse of the ArcTo arguments:
// true, false comes out as 0 1. A cubic prints its end point first, then the two tangents, and a
// close prints nothing, hence the two bars at the end.
TEST(PathBuilding, DebugDumpTexts)
{
    Path path;
    path.MoveTo(Point(1, 2));
    path.LineTo(Point(3.5, 4));
    path.CubicTo(Point(5, 6), Point(1, 0), Point(0, 1));
    path.ArcTo(Point(7, 8), 2, 3, 45, true, false);
    path.Close();
    std::ostringstream text;
    for (auto const& command : path.commands) {
        command->dump(text);
        text << "|";
    }
    EXPECT_EQ(text.str(), "  m 1 2|  l 3.5 4|  c 5 6 1 0 0 1 |  a 7 8 2 3 45 0 1||");
}
