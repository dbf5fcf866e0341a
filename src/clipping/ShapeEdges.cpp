// Polylines into shape edges: every run of a flattened path becomes a chain
// of edges, closed into a ring so that a fill rule can apply.
#include "clipping/Path.h"
#include "clipping/Shape.h"

#include <algorithm>
#include <cmath>

namespace {

// Points closer than this (max-norm) are treated as one.
constexpr double JoinDistance = 1e-5;

double maxNorm(Geom::Point const& a, Geom::Point const& b)
{
    return std::max(std::fabs(a[Geom::X] - b[Geom::X]), std::fabs(a[Geom::Y] - b[Geom::Y]));
}

} // namespace

// Adds one edge per kept step of the polyline. With reverseEdges the ends and the parameters of
// each edge are exchanged.
void Path::Fill(Shape* dest, int pathIndex, bool keepExisting, bool closeOpenRuns, bool reverseEdges) const
{
    if (dest == nullptr)
        return;
    const int count = static_cast<int>(polyline.size());
    if (!keepExisting)
        dest->Reset(count, count);
    if (count < 2)
        return;

    const int base = dest->numberOfPoints();
    if (withBackData)
        dest->MakeBackData(true);
    // Points that get no edge are added too, so that polyline index i stays point base + i.
    for (path_lineto const& pt : polyline)
        dest->AddPoint(pt.point);

    int runStart = 0;
    int lastKept = 0;
    int lastEdge = -1;
    bool returned = false;

    auto closeRun = [&]() {
        if (!closeOpenRuns)
            return;
        // The run already ends on its start, so the last edge is moved onto the start point
        // instead of adding a tiny closing edge.
        if (returned && lastEdge >= 0) {
            if (reverseEdges) {
                dest->DisconnectStart(lastEdge);
                dest->ConnectStart(base + runStart, lastEdge);
            } else {
                dest->DisconnectEnd(lastEdge);
                dest->ConnectEnd(base + runStart, lastEdge);
            }
            return;
        }
        // A run of a single kept point has equal ends here; AddEdge then returns -1 and adds
        // nothing.
        int e = reverseEdges ? dest->AddEdge(base + runStart, base + lastKept)
                             : dest->AddEdge(base + lastKept, base + runStart);
        if (e >= 0 && withBackData)
            dest->setBackData(e, Shape::back_data{pathIndex, polyline[runStart].pieceIndex, reverseEdges ? 1.0 : 0.0,
                                                  reverseEdges ? 0.0 : 1.0});
    };

    for (int i = 1; i < count; i++) {
        path_lineto const& pt = polyline[i];
        if (pt.pointKind == PointMoveTo) {
            closeRun();
            runStart = i;
            lastKept = i;
            lastEdge = -1;
            returned = false;
            continue;
        }
        // lastKept stays put, so short steps add up: with steps of 0.4e-5 along one axis, the
        // third gets an edge.
        if (maxNorm(pt.point, polyline[lastKept].point) < JoinDistance)
            continue;
        int e = reverseEdges ? dest->AddEdge(base + i, base + lastKept) : dest->AddEdge(base + lastKept, base + i);
        if (e >= 0 && withBackData) {
            path_lineto const& prev = polyline[lastKept];
            // On a change of piece the new one starts at 0: from piece 3 to piece 4 at 0.25, the
            // edge covers 0 to 0.25.
            double startParam = prev.pieceIndex == pt.pieceIndex ? prev.pieceParam : 0.0;
            double endParam = pt.pieceParam;
            dest->setBackData(e, Shape::back_data{pathIndex, pt.pieceIndex, reverseEdges ? endParam : startParam,
                                                  reverseEdges ? startParam : endParam});
        }
        lastEdge = e;
        returned = maxNorm(pt.point, polyline[runStart].point) < JoinDistance;
        lastKept = i;
    }
    // No move follows the last run, so it is closed here.
    closeRun();
}
