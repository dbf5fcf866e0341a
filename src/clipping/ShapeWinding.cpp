// After a sweep: merging edges that join the same two points, and the winding
// numbers of the regions on both sides of every edge.
#include <algorithm>
#include <cstdlib>

#include "clipping/Shape.h"

namespace {

// Order of the back data used by keep-one merging.
bool backDataNotAfter(Shape::back_data const& a, Shape::back_data const& b)
{
    if (a.pathIndex != b.pathIndex)
        return a.pathIndex < b.pathIndex;
    if (a.pieceIndex != b.pieceIndex)
        return a.pieceIndex < b.pieceIndex;
    return a.tStart <= b.tStart;
}

} // namespace

void Shape::mergeEdgeInto(int kept, int dropped)
{
    int& keptWeight = edgeData[kept].weight;
    if (edges[kept].st == edges[dropped].st)
        keptWeight += edgeData[dropped].weight;
    else
        keptWeight -= edgeData[dropped].weight;
    edgeData[dropped].weight = 0;

    // Points waiting on the dropped edge now wait on the kept one.
    // A point waits on one list only, so no list is longer than the points.
    const int waitLimit = numberOfPoints();
    int head = sweepSrcData[dropped].firstWaiting;
    if (head >= 0) {
        int steps = waitLimit;
        for (int p = head; p >= 0 && steps-- >= 0; p = pointData[p].nextWaiting)
            pointData[p].windingEdge = kept;
        int keptHead = sweepSrcData[kept].firstWaiting;
        if (keptHead < 0) {
            sweepSrcData[kept].firstWaiting = head;
        } else {
            int p = keptHead;
            steps = waitLimit;
            while (pointData[p].nextWaiting >= 0 && steps-- >= 0)
                p = pointData[p].nextWaiting;
            if (p != head)
                pointData[p].nextWaiting = head;
        }
        sweepSrcData[dropped].firstWaiting = -1;
    }

    DisconnectStart(dropped);
    DisconnectEnd(dropped);
    int last = numberOfEdges() - 1;
    if (dropped != last) {
        int steps = waitLimit;
        for (int p = sweepSrcData[last].firstWaiting; p >= 0 && steps-- >= 0; p = pointData[p].nextWaiting)
            pointData[p].windingEdge = dropped;
        SwapEdges(last, dropped);
    }
    edges.pop_back();
}

void Shape::AssembleAretes(FillRule rule)
{
    bool keepOne = rule == FillNone && hasBackData;
    for (int i = 0; i < numberOfPoints(); i++) {
        dg_point const& point = points[i];
        if (point.dI + point.dO == 2) {
            int e1 = point.firstEdge;
            int e2 = point.lastEdge;
            if (!validEdge(e1) || !validEdge(e2) || e1 == e2)
                continue;
            bool same = (edges[e1].st == edges[e2].st && edges[e1].en == edges[e2].en) ||
                        (edges[e1].st == edges[e2].en && edges[e1].en == edges[e2].st);
            if (!same)
                continue;
            if (!keepOne) {
                mergeEdgeInto(e1, e2);
            } else if (backDataNotAfter(backData[e1], backData[e2])) {
                edgeData[e2].weight = 0;
                mergeEdgeInto(e1, e2);
            } else {
                edgeData[e1].weight = 0;
                mergeEdgeInto(e2, e1);
            }
            continue;
        }
        // Incidence lists are never longer than the edge array.
        int c = points[i].firstEdge;
        int outerLimit = numberOfEdges();
        while (validEdge(c) && outerLimit-- >= 0) {
            int farC = otherEnd(c, i);
            int d = points[i].firstEdge;
            int innerLimit = numberOfEdges();
            while (validEdge(d) && innerLimit-- >= 0) {
                int nextD = nextAt(d, i);
                if (d != c && otherEnd(d, i) == farC) {
                    bool merge = !keepOne || backDataNotAfter(backData[c], backData[d]);
                    if (merge) {
                        if (keepOne)
                            edgeData[d].weight = 0;
                        int last = numberOfEdges() - 1;
                        mergeEdgeInto(c, d);
                        // The former last edge now sits in d's slot.
                        if (c == last)
                            c = d;
                        if (nextD == last)
                            nextD = d;
                    }
                }
                d = nextD;
            }
            c = nextAt(c, i);
        }
    }
    for (int e = 0; e < numberOfEdges(); e++)
        if (edgeData[e].weight < 0)
            Inverse(e);
}

bool Shape::requestSpansRow(int point) const
{
    // The winding request names the edge left of the point when it entered
    // the sweep. An edge with an end on the point's row may since have been
    // passed by crossings that rounded onto the row, so the region beside
    // the point is then counted afresh; an edge crossing the row strictly
    // still bounds it.
    if (!hasPointData)
        return true; // no requests and no rounded positions to count with
    int e = pointData[point].windingEdge;
    if (!validEdge(e) || edges[e].st < 0 || edges[e].en < 0)
        return true;
    double y = points[point].x[Geom::Y];
    double y1 = points[edges[e].st].x[Geom::Y];
    double y2 = points[edges[e].en].x[Geom::Y];
    return std::min(y1, y2) < y && std::max(y1, y2) > y;
}

void Shape::GetWindings(bool brutal)
{
    for (int e = 0; e < numberOfEdges(); e++) {
        sweepDestData[e].visited = 0;
        sweepDestData[e].nextInWalk = -1;
        sweepDestData[e].prevInWalk = -1;
    }
    SortEdges();

    int walkOrder = 0;
    for (int f = 0; f < numberOfPoints(); f++) {
        int e = points[f].firstEdge;
        if (!validEdge(e) || sweepDestData[e].visited)
            continue;
        int w0 = 0;
        if (f > 0)
            w0 = brutal || !requestSpansRow(f) ? Winding(points[f].x) : Winding(f);

        if (points[f].dI + points[f].dO == 1 && edges[e].en == f) {
            if (edgeData[e].weight == 0)
                Inverse(e);
            else if (hasPointData)
                pointData[edges[e].st].windingEdge = pointData[f].windingEdge;
        }

        int w = edgeData[e].weight;
        sweepDestData[e].visited = 1;
        if (edges[e].en == f) {
            sweepDestData[e].leftWinding = w0 + w;
            sweepDestData[e].rightWinding = w0;
        } else {
            sweepDestData[e].leftWinding = w0;
            sweepDestData[e].rightWinding = w0 - w;
        }

        int head = e;
        int at = edges[e].en;
        // Each edge is taken once and left once by stepping back.
        long long walkLimit = 2LL * numberOfEdges() + 2;
        bool turnedAround = false;
        while (head >= 0 && walkLimit-- >= 0) {
            // Turn around point `at` from the head edge, backwards through
            // its angular list, to the first edge not yet taken.
            int found = -1;
            int sector = 0;
            if (at >= 0 && points[at].dI + points[at].dO > 1) {
                int u = head;
                for (int turnLimit = numberOfEdges(); turnLimit >= 0; turnLimit--) {
                    sector = edges[u].en == at ? sweepDestData[u].rightWinding : sweepDestData[u].leftWinding;
                    int prev = prevAt(u, at);
                    if (!validEdge(prev))
                        prev = points[at].lastEdge;
                    u = prev;
                    if (u == head || !validEdge(u))
                        break;
                    if (!sweepDestData[u].visited) {
                        found = u;
                        break;
                    }
                }
            }
            if (found >= 0) {
                int wn = edgeData[found].weight;
                if (edges[found].st == at) {
                    sweepDestData[found].leftWinding = sector + wn;
                    sweepDestData[found].rightWinding = sector;
                } else {
                    sweepDestData[found].leftWinding = sector;
                    sweepDestData[found].rightWinding = sector - wn;
                }
                sweepDestData[found].visited = 1;
                sweepDestData[found].walkOrder = walkOrder++;
                sweepDestData[found].prevInWalk = head;
                sweepDestData[head].nextInWalk = found;
                head = found;
                at = otherEnd(found, at);
            } else {
                int back = sweepDestData[head].prevInWalk;
                if (back < 0) {
                    // Back at the walk's first edge: turn around its other
                    // end as well, or a component whose first edge leads to
                    // a dead end would be left to walks started inside it,
                    // without the winding of the region around it.
                    if (turnedAround)
                        break;
                    turnedAround = true;
                    at = otherEnd(head, at);
                    continue;
                }
                at = otherEnd(head, at);
                head = back;
            }
        }
    }
}

int Shape::Winding(Geom::Point const& p) const
{
    int full = 0;
    int half = 0;
    double px = p[Geom::X];
    double py = p[Geom::Y];
    for (int e = 0; e < numberOfEdges(); e++) {
        dg_arete const& edge = edges[e];
        if (edge.st < 0 || edge.en < 0)
            continue;
        Geom::Point a = pointData[edge.st].roundedPos;
        Geom::Point b = pointData[edge.en].roundedPos;
        int w = edgeData[e].weight;
        double ax = a[Geom::X], ay = a[Geom::Y], bx = b[Geom::X], by = b[Geom::Y];
        double minX = ax < bx ? ax : bx;
        double maxX = ax < bx ? bx : ax;
        if (px < minX || px > maxX)
            continue;
        if (ax != px && bx != px) {
            if ((ay < by ? ay : by) < py) {
                Geom::Point d = edgeData[e].roundedDx;
                double c = d[Geom::X] * (py - ay) - d[Geom::Y] * (px - ax);
                if (c > 0 && ax < px)
                    full -= w;
                else if (c < 0 && ax > px)
                    full += w;
            }
        } else if (ax == px && bx != px) {
            if (ay < py)
                half += bx >= px ? -w : w;
        } else if (bx == px && ax != px) {
            if (by < py)
                half += ax < px ? -w : w;
        }
    }
    return full + half / 2;
}

int Shape::Winding(int point) const
{
    if (point < 0 || point >= numberOfPoints() || !hasPointData)
        return 0;
    int e = pointData[point].windingEdge;
    if (!validEdge(e) || !hasSweepDestData)
        return 0;
    return edges[e].st < edges[e].en ? sweepDestData[e].leftWinding : sweepDestData[e].rightWinding;
}
