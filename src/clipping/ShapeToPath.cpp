// Walking the rings of an uncrossed shape back into a Path: as polylines, or
// with the lines, arcs and cubics of the source paths restored from the back
// data of the edges.
#include <cmath>
#include <cstdlib>

#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;

namespace {

// Parameters of two back-data records continue each other within this.
constexpr double kParamContinuity = 1e-4;
// At a former crossing, pieces whose parameters differ by less are smooth.
constexpr double kSmoothJoin = 0.05;

// The arc's start and end angles, ordered the way the flattener runs them.
void OrientedArcAngles(Point const& from, PathDescrArcTo const& arc, double& startAngle, double& endAngle)
{
    // The descriptor keeps its rotation in degrees, while ArcAngles is given radians.
    Path::ArcAngles(from, arc.point, arc.radiusX, arc.radiusY, arc.rotation * M_PI / 180.0, arc.largeArc,
                    arc.negativeSweep, startAngle, endAngle);
    // A negative sweep has to run down from start to end and a positive one up, so the start is
    // moved by a full turn where it lies on the wrong side. A positive sweep from 5.5 to 0.5 gets
    // the start -0.78, and the difference becomes about 1.28 instead of -5.
    if (arc.negativeSweep) {
        if (startAngle < endAngle)
            startAngle += 2 * M_PI;
    } else {
        if (startAngle > endAngle)
            startAngle -= 2 * M_PI;
    }
}

// The two arrays of the nested form, grown one entry per contour with the C
// allocator because they are handed to the caller.
class ContourRecords {
public:
    // Outputs may be null. Those given are emptied at once, so the caller sees a zero count and
    // null arrays even when no contour is written.
    ContourRecords(int* count, int** parents, int** starts) : count(count), parents(parents), starts(starts)
    {
        if (count)
            *count = 0;
        if (parents)
            *parents = nullptr;
        if (starts)
            *starts = nullptr;
    }

    // Recording needs all three outputs; the forms without nesting pass nulls, which makes add()
    // do nothing.
    bool active() const { return count && parents && starts; }

    void add(int parent, int start)
    {
        if (!active())
            return;
        const size_t n = static_cast<size_t>(*count) + 1;
        // realloc may free the old block, so each success is stored at once; otherwise the cleanup
        // below would free a stale pointer. On the first call the arrays are null and realloc
        // simply allocates.
        int* p = static_cast<int*>(std::realloc(*parents, n * sizeof(int)));
        if (p)
            *parents = p;
        int* s = p ? static_cast<int*>(std::realloc(*starts, n * sizeof(int))) : nullptr;
        if (s)
            *starts = s;
        if (!p || !s) {
            // Out of memory: report nothing rather than a partial list.
            std::free(*parents);
            std::free(*starts);
            *parents = nullptr;
            *starts = nullptr;
            *count = 0;
            // With the member cleared active() is false, so later contours cannot start a new list
            // whose entries would no longer match the contour numbers.
            count = nullptr;
            return;
        }
        (*parents)[n - 1] = parent;
        (*starts)[n - 1] = start;
        *count = static_cast<int>(n);
    }

private:
    int* count;
    int** parents;
    int** starts;
};

} // namespace

// ---------------------------------------------------------------------------
// Entry points

void Shape::ConvertToForme(Path* dest)
{
    // Too small a shape leaves dest as it was, because the Reset happens inside the walk.
    if (!dest || numberOfPoints() < 2 || numberOfEdges() < 2)
        return;
    walkIntoPath(dest, 0, nullptr, false, false, nullptr, nullptr, nullptr, false);
}

void Shape::ConvertToForme(Path* dest, int sourceCount, Path* const* sources, bool mergeAcrossCrossings)
{
    if (!hasBackData) {
        ConvertToForme(dest);
        return;
    }
    if (!dest || numberOfPoints() < 2 || numberOfEdges() < 2)
        return;
    walkIntoPath(dest, sourceCount, sources, true, false, nullptr, nullptr, nullptr, mergeAcrossCrossings);
}

void Shape::ConvertToFormeNested(Path* dest, int sourceCount, Path* const* sources, int& contourCount,
                                 int*& parents, int*& starts, bool mergeAcrossCrossings)
{
    // Set before the early returns, so the outputs are defined on each way out. Without back data
    // the path is still written as polylines, but no nesting is reported.
    contourCount = 0;
    parents = nullptr;
    starts = nullptr;
    if (!hasBackData) {
        ConvertToForme(dest);
        return;
    }
    if (!dest || numberOfPoints() < 2 || numberOfEdges() < 2)
        return;
    walkIntoPath(dest, sourceCount, sources, true, true, &contourCount, &parents, &starts, mergeAcrossCrossings);
}

// ---------------------------------------------------------------------------
// The walk

void Shape::walkIntoPath(Path* dest, int sourceCount, Path* const* sources, bool curves, bool nested,
                         int* contourCount, int** parents, int** starts, bool mergeAcrossCrossings)
{
    // The nested form reads the per-point records the sweep left; a block
    // made here would name edge 0 everywhere.
    if (!nested)
        MakePointData(true);
    MakeEdgeData(true);
    MakeSweepDestData(true);
    // The walk picks the next edge by its place in a point's edge list, so the lists must be in
    // order before it starts.
    SortEdges();
    // visited is 0 for an edge not yet taken and holds mark() afterwards; -1 in a link ends the
    // chain.
    for (int e = 0; e < numberOfEdges(); e++) {
        sweepDestData[e].visited = 0;
        sweepDestData[e].nextInWalk = -1;
        sweepDestData[e].prevInWalk = -1;
    }
    dest->Reset();

    ContourRecords records(contourCount, parents, starts);
    const int edgeCount = numberOfEdges();
    int walkOrder = 0;
    int contourNumber = 0; // number the contour being collected will get
    // Nested numbers are stored one higher so that 0 keeps meaning untaken: edges of contour 0 are
    // marked 1. Reading a parent back as visited - 1 then gives 0 for that contour, and -1, no
    // parent, for an edge the walk has not reached.
    auto mark = [&]() { return nested ? contourNumber + 1 : 1; };

    // Nesting: the candidate parent of the last start point, handed to the
    // first contour written once the walk has taken that point's first edge.
    int candidate = -1;
    int parentPoint = -1;
    bool parentPending = false;

    int contourFirst = -1;
    int contourStart = -1;
    // At most one contour per start point receives the candidate. One written before the point's
    // first edge is taken gets -1 and leaves the candidate pending; this can happen because the
    // walk may leave by a later edge of the list.
    auto writeContour = [&](int first) {
        if (nested) {
            int parent = -1;
            if (parentPending && parentPoint >= 0) {
                int fe = points[parentPoint].firstEdge;
                if (validEdge(fe) && sweepDestData[fe].visited != 0) {
                    parent = candidate;
                    parentPending = false;
                }
            }
            // Recorded before AddContour appends anything, so the start is the index of the
            // contour's MoveTo.
            records.add(parent, static_cast<int>(dest->commands.size()));
        }
        AddContour(dest, sourceCount, sources, first, mergeAcrossCrossings);
        contourNumber++;
    };

    int searchFrom = 0;
    while (searchFrom < numberOfPoints()) {
        // A start: the first point whose first edge is not yet taken, leaving
        // by the first edge of its list that starts there.
        int startPoint = -1;
        int startEdge = -1;
        while (searchFrom < numberOfPoints() && startEdge < 0) {
            int p = searchFrom++;
            int fe = points[p].firstEdge;
            if (!validEdge(fe) || sweepDestData[fe].visited != 0)
                continue;
            int e = fe;
            // The first edge may end at p, so the list is searched for one that leaves it. A point
            // without a leaving edge is passed over.
            for (int guard = 0; validEdge(e) && edges[e].st != p && guard <= edgeCount; guard++)
                e = nextAt(e, p);
            if (validEdge(e) && edges[e].st == p) {
                startPoint = p;
                startEdge = e;
            }
        }
        if (startEdge < 0)
            break;

        if (nested) {
            int w = -1;
            bool known = hasPointData && startPoint < static_cast<int>(pointData.size());
            if (known)
                w = pointData[startPoint].windingEdge;
            if (!known || !validEdge(w))
                candidate = -1;
            else if (edges[w].prevAtStart >= 0)
                candidate = sweepDestData[w].visited - 1;
            // else: the previous start point's candidate stays
            parentPoint = startPoint;
            parentPending = true;
        }

        sweep_dest_data& startData = sweepDestData[startEdge];
        startData.visited = mark();
        startData.prevInWalk = -1;
        startData.walkOrder = walkOrder++;
        if (curves) {
            contourFirst = startEdge;
            contourStart = startPoint;
        } else {
            // A polyline opens at the end of its first edge. For a triangle ABC entered by AB this
            // gives MoveTo B, LineTo C, LineTo A, and Close supplies the side AB.
            dest->MoveTo(points[edges[startEdge].en].x);
        }

        // cur goes forward along untaken edges and, at a dead end, back through prevInWalk to look
        // for other exits. forwardSinceDeadEnd says that a contour is being collected, steppedBack
        // that the next edge taken must open a new one.
        int cur = startEdge;
        bool forwardSinceDeadEnd = false;
        bool steppedBack = false;
        // Every edge is taken once and stepped back over at most once.
        for (int guard = 0; cur >= 0 && guard <= 2 * edgeCount + 2; guard++) {
            const int c = edges[cur].en;
            int next = -1;
            // The search goes round the list of c from the edge just taken, wrapping at the end,
            // and stops at the first untaken edge leaving c. Coming back to cur means there is no
            // exit.
            int e = nextAt(cur, c);
            for (int cycle = 0; cycle <= edgeCount; cycle++) {
                if (e < 0)
                    e = points[c].firstEdge;
                if (e < 0 || e == cur)
                    break;
                if (edges[e].st == c && sweepDestData[e].visited == 0) {
                    next = e;
                    break;
                }
                e = nextAt(e, c);
            }

            if (next < 0) {
                // Just the first dead end after a forward step closes a contour; further steps
                // back find the flag cleared and write nothing.
                if (forwardSinceDeadEnd) {
                    if (curves) {
                        // A single edge encloses nothing and is not written as a contour.
                        if (cur != contourFirst) {
                            // AddContour follows nextInWalk until -1, so the chain is cut before
                            // it is read.
                            sweepDestData[cur].nextInWalk = -1;
                            writeContour(contourFirst);
                        }
                    } else {
                        dest->Close();
                    }
                    forwardSinceDeadEnd = false;
                }
                // The start edge has no predecessor, so stepping back over it gives -1 and ends
                // this walk.
                cur = sweepDestData[cur].prevInWalk;
                steppedBack = true;
                continue;
            }

            if (curves) {
                if (steppedBack) {
                    sweepDestData[cur].nextInWalk = next;
                    contourFirst = next;
                    contourStart = edges[next].st;
                } else if (c == contourStart) {
                    // The contour has come back to its start.
                    sweepDestData[cur].nextInWalk = -1;
                    // A walk that passes its start point again is split there: with AB, BC and CA
                    // taken and AD still free, ABC is written and AD opens the next contour.
                    writeContour(contourFirst);
                    contourFirst = next;
                    contourStart = edges[next].st;
                } else {
                    sweepDestData[cur].nextInWalk = next;
                }
            } else {
                if (steppedBack)
                    dest->MoveTo(points[c].x);
                sweepDestData[cur].nextInWalk = next;
                dest->LineTo(points[edges[next].en].x);
            }
            sweep_dest_data& nd = sweepDestData[next];
            // Marked after any writeContour above has raised contourNumber, so the edge carries
            // the number of the contour it opens or continues.
            nd.visited = mark();
            nd.walkOrder = walkOrder++;
            nd.prevInWalk = cur;
            forwardSinceDeadEnd = true;
            steppedBack = false;
            cur = next;
        }
    }

    MakeEdgeData(false);
    MakeSweepDestData(false);
}

// ---------------------------------------------------------------------------
// One contour and its stretches

int Shape::AddContour(Path* dest, int sourceCount, Path* const* sources, int firstEdge, bool mergeAcrossCrossings)
{
    if (!dest || !validEdge(firstEdge))
        return -1;
    auto walkNext = [this](int e) { return hasSweepDestData ? sweepDestData[e].nextInWalk : -1; };

    dest->MoveTo(points[edges[firstEdge].st].x);
    int e = firstEdge;
    // A restored command may cover several edges; next is the first edge it did not cover, or -1
    // at the end of the chain.
    for (int guard = 0; validEdge(e) && guard <= numberOfEdges(); guard++) {
        if (e != firstEdge && !mergeAcrossCrossings) {
            // Keep a point where rings met in the sweep, unless the two
            // pieces there continue one source curve smoothly.
            const int s = edges[e].st;
            dg_point const& sp = points[s];
            bool force = sp.dI + sp.dO >= 3;
            // Two edges left under a higher totalDegree means that others met here and were
            // dropped later.
            if (!force && sp.dI + sp.dO == 2 && sp.totalDegree >= 3) {
                if (!hasBackData) {
                    force = true;
                } else {
                    int in = -1;
                    int out = -1;
                    // With two edges at the point, two steps through its list see both. Unless one
                    // comes in and one goes out, no point is forced.
                    for (int k = sp.firstEdge, g = 0; validEdge(k) && g < 2; k = nextAt(k, s), g++) {
                        if (edges[k].en == s)
                            in = k;
                        else if (edges[k].st == s)
                            out = k;
                    }
                    if (in >= 0 && out >= 0) {
                        back_data const& a = backData[in];
                        back_data const& b = backData[out];
                        // Pieces of one source command with close parameters stay smooth: 0.40
                        // followed by 0.42 forces nothing, 0.40 followed by 0.50 forces a point.
                        force = a.pieceIndex != b.pieceIndex || a.pathIndex != b.pathIndex ||
                                std::fabs(a.tEnd - b.tStart) >= kSmoothJoin;
                    }
                }
            }
            if (force)
                dest->ForcePoint();
        }

        Path* source = nullptr;
        PathDescr const* command = nullptr;
        // A path or piece index out of range leaves command null, and the edge is then written as
        // a plain line of its own.
        if (hasBackData) {
            back_data const& b = backData[e];
            if (sources && b.pathIndex >= 0 && b.pathIndex < sourceCount)
                source = sources[b.pathIndex];
            if (source && b.pieceIndex >= 0 && b.pieceIndex < static_cast<int>(source->commands.size()))
                command = source->commands[b.pieceIndex].get();
        }
        int next;
        switch (command ? command->kind() : -1) {
        case CmdLineTo:
            next = ReFormeLineTo(e, dest, mergeAcrossCrossings);
            break;
        case CmdArcTo:
            next = ReFormeArcTo(e, dest, source, mergeAcrossCrossings);
            break;
        case CmdCubicTo:
            next = ReFormeCubicTo(e, dest, source, mergeAcrossCrossings);
            break;
        default:
            dest->LineTo(points[edges[e].en].x);
            next = walkNext(e);
            break;
        }
        e = next;
    }
    return dest->Close();
}

// Follows the walk from edge while the edges continue the same command of the same path, and
// returns the first one outside the stretch, or -1. The back data is read unchecked, so callers
// must make sure that it exists and that edge is valid.
int Shape::stretchEnd(int edge, bool mergeAcrossCrossings, Point& endPoint, double& endParam) const
{
    auto walkNext = [this](int e) { return hasSweepDestData ? sweepDestData[e].nextInWalk : -1; };
    back_data const& b = backData[edge];
    endPoint = points[edges[edge].en].x;
    endParam = b.tEnd;
    int n = walkNext(edge);
    for (int guard = 0; validEdge(n) && guard <= numberOfEdges(); guard++) {
        back_data const& nb = backData[n];
        // Each start is compared with the end reached so far: 0 to 0.25, 0.25 to 0.5 and 0.5 to 1
        // join, while an edge starting at 0.6 after 0.5 ends the stretch. Reversed runs such as 1
        // to 0.5 and 0.5 to 0 join as well.
        if (nb.pieceIndex != b.pieceIndex || nb.pathIndex != b.pathIndex ||
            std::fabs(nb.tStart - endParam) > kParamContinuity)
            break;
        if (!mergeAcrossCrossings) {
            dg_point const& s = points[edges[n].st];
            // The stretch stops where other edges meet or once met, which lets AddContour decide
            // whether to force a point there.
            if (s.dI + s.dO > 2 || s.totalDegree > 2)
                break;
        }
        endPoint = points[edges[n].en].x;
        endParam = nb.tEnd;
        n = walkNext(n);
    }
    return n;
}

int Shape::ReFormeLineTo(int edge, Path* dest, bool mergeAcrossCrossings)
{
    if (!validEdge(edge) || !dest)
        return -1;
    // Without records nothing tells which edges belong together, so each edge gives its own line.
    if (!hasBackData) {
        dest->LineTo(points[edges[edge].en].x);
        return hasSweepDestData ? sweepDestData[edge].nextInWalk : -1;
    }
    Point end;
    double t1;
    int next = stretchEnd(edge, mergeAcrossCrossings, end, t1);
    dest->LineTo(end);
    return next;
}

int Shape::ReFormeArcTo(int edge, Path* dest, Path* source, bool mergeAcrossCrossings)
{
    if (!validEdge(edge) || !dest)
        return -1;
    const int k = hasBackData ? backData[edge].pieceIndex : -1;
    // This check is what makes the cast below valid; whatever is not an arc is restored as a line.
    if (!source || k < 0 || k >= static_cast<int>(source->commands.size()) ||
        source->commands[k]->kind() != CmdArcTo)
        return ReFormeLineTo(edge, dest, mergeAcrossCrossings);

    auto const& arc = static_cast<PathDescrArcTo const&>(*source->commands[k]);
    const double t0 = backData[edge].tStart;
    Point end;
    double t1;
    int next = stretchEnd(edge, mergeAcrossCrossings, end, t1);
    double startAngle, endAngle;
    OrientedArcAngles(source->PrevPoint(k - 1), arc, startAngle, endAngle);
    // The angle grows evenly with the parameter. An arc of 1.5 pi cut to 0.25 to 0.75 covers 0.75
    // pi, so the large-arc flag is worked out anew rather than copied.
    const double sweep = (endAngle - startAngle) * (t1 - t0);
    // A stretch with t0 above t1 runs against the source arc, which turns the sweep direction
    // over.
    dest->ArcTo(end, arc.radiusX, arc.radiusY, arc.rotation, std::fabs(sweep) > M_PI,
                t0 < t1 ? arc.negativeSweep : !arc.negativeSweep);
    return next;
}

int Shape::ReFormeCubicTo(int edge, Path* dest, Path* source, bool mergeAcrossCrossings)
{
    if (!validEdge(edge) || !dest)
        return -1;
    const int k = hasBackData ? backData[edge].pieceIndex : -1;
    if (!source || k < 0 || k >= static_cast<int>(source->commands.size()) ||
        source->commands[k]->kind() != CmdCubicTo)
        return ReFormeLineTo(edge, dest, mergeAcrossCrossings);

    auto const& cubic = static_cast<PathDescrCubicTo const&>(*source->commands[k]);
    const double t0 = backData[edge].tStart;
    Point end;
    double t1;
    int next = stretchEnd(edge, mergeAcrossCrossings, end, t1);
    // A command starts where the one before it ends, hence k - 1.
    const Point from = source->PrevPoint(k - 1);
    Point d0, d1;
    Path::CubicTangent(t0, d0, from, cubic.startTangent, cubic.point, cubic.endTangent);
    Path::CubicTangent(t1, d1, from, cubic.startTangent, cubic.point, cubic.endTangent);
    // The tangents are derivatives by the source parameter, so a part of it needs them scaled by
    // its length. From 0.25 to 0.75 they are halved; from 0.75 to 0.25 the factor -0.5 also turns
    // them round.
    dest->CubicTo(end, d0 * (t1 - t0), d1 * (t1 - t0));
    return next;
}
