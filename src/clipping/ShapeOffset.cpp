// Growing or shrinking a polygon by a distance, and the tweaks built the same
// way: a join at every corner, then one edge per source edge between the
// joins. The result still needs an uncrossing sweep.
#include <cmath>
#include <cstdlib>

#include <2geom/affine.h>

#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;

namespace {

// A corner's amount scaled down smoothly with its distance from the centre:
// r is that distance over the radius.
double profiled(double amount, double r)
{
    if (r > 1)
        return 0;
    // Beyond the radius the amount is zero and at the centre it is whole. The cosine between meets
    // both ends without a step: r = 0.5 gives cos(pi/2) = 0 and so half the amount.
    if (r <= 0)
        return amount;
    return (std::cos(r * M_PI) * 0.5 + 0.5) * amount;
}

// Takes the vector's own length from the caller. A near-zero edge yields no direction instead of a
// huge or undefined one.
Point unitOrZero(Point const& v, double length)
{
    return length < 1e-7 ? Point(0, 0) : v / length;
}

} // namespace

// Capacities only grow here, and the blocks are resized after the edges are in place so that the
// back data copy below has room for one record per edge.
bool Shape::copyGraphOf(Shape const* source)
{
    points = source->points;
    edges = source->edges;
    if (pointCapacity < numberOfPoints()) {
        pointCapacity = numberOfPoints();
        pointDataReady = false;
        boxValid = false;
    }
    resizePointBlocks();
    if (edgeCapacity < numberOfEdges())
        edgeCapacity = numberOfEdges();
    resizeEdgeBlocks();
    if (hasBackData && source->hasBackData)
        std::copy(source->backData.begin(), source->backData.begin() + numberOfEdges(), backData.begin());
    kind = source->kind;
    return true;
}

int Shape::MakeOffset(Shape* source, double distance, JoinType join, double miter, bool profile, double cx,
                      double cy, double radius, Geom::Affine* toDocument)
{
    return offsetCorners(source, 0, distance, join, miter, profile, Point(cx, cy), Point(0, 0), radius,
                         toDocument, false);
}

int Shape::MakeTweak(int mode, Shape* source, double amount, JoinType join, double miter, bool profile,
                     Point center, Point push, double radius, Geom::Affine* toDocument)
{
    if (toDocument == nullptr)
        return SweepInputRejected;
    return offsetCorners(source, mode, amount, join, miter, profile, center, push, radius, toDocument, true);
}

// Walks the source edges, builds a join in this shape at each edge's start corner, and notes in
// the source's sweep data which new points each edge must connect; a last pass adds those edges.
// The source is changed on the way: its edges are sorted and its sweep blocks are released at the
// end.
int Shape::offsetCorners(Shape* source, int mode, double amount, JoinType join, double miter, bool profile,
                         Point const& center, Point const& push, double radius, Geom::Affine* toDocument,
                         bool tweak)
{
    if (source == this) {
        // Resetting would empty the source before it is read.
        Shape copy(*this);
        return offsetCorners(&copy, mode, amount, join, miter, profile, center, push, radius, toDocument, tweak);
    }
    Reset(0, 0);
    MakeBackData(source != nullptr && source->hasBackData);
    if (source == nullptr)
        return SweepInputRejected;
    // A plain zero offset is a copy and reports success, while a zero tweak goes through the
    // corners and reports nothing to do.
    if (!tweak && amount == 0) {
        copyGraphOf(source);
        return SweepOk;
    }
    if (source->numberOfPoints() < 2 || source->numberOfEdges() < 2 || source->kind != ShapeKindPolygon)
        return SweepInputRejected;

    source->SortEdges();
    source->MakeSweepDestData(true);
    source->MakeSweepSrcData(true);

    const bool moves = tweak && (mode == 1 || mode == 2 || mode == 3);
    const bool previousNeighbour = tweak ? (amount <= 0 || moves) : amount < 0;
    const bool reversed = tweak ? (amount < 0 || moves) : amount < 0;
    double scale = 1;
    // The root of the determinant is the length factor of the transform, so this turns document
    // lengths into shape lengths: a uniform doubling has determinant 4, scale 0.5, and an amount
    // of 10 becomes 5.
    if (tweak)
        scale = 1 / std::sqrt(std::fabs(toDocument->det()));

    bool offsetSomething = false;
    for (int i = 0; i < source->numberOfEdges(); i++) {
        const int p = source->edges[i].st;
        if (p < 0)
            continue;
        int h = previousNeighbour ? source->prevAt(i, p) : source->nextAt(i, p);
        // The edge list at a point is treated as a ring: past one end, the search resumes at the
        // other.
        if (h < 0)
            h = previousNeighbour ? source->points[p].lastEdge : source->points[p].firstEdge;
        if (h < 0)
            continue;
        const Point at = source->points[p].x;

        // Attraction needs the fall-off around its centre: without one, or at
        // the centre itself where it has no direction, it moves nothing.
        const bool attracts = tweak && mode == 2;
        double local = attracts ? 0.0 : amount;
        if (profile && toDocument != nullptr) {
            // Distance is measured in document coordinates, so center and radius must be in them
            // too.
            const double r = Geom::L2(at * (*toDocument) - center) / radius;
            local = attracts && r <= 0 ? 0.0 : profiled(amount, r);
        }
        if (local != 0)
            offsetSomething = true;

        // The join inherits a curve position only if both edges meet at the same parameter of the
        // same piece, say one ending and the other starting at 0.5. Otherwise piece and parameter
        // stay 0.
        int pathID = -1, pieceID = 0;
        double tID = 0;
        if (source->hasBackData) {
            back_data const& bi = source->backData[i];
            back_data const& bh = source->backData[h];
            pathID = bi.pathIndex;
            if (bh.pathIndex == bi.pathIndex && bh.pieceIndex == bi.pieceIndex && bh.tEnd == bi.tStart) {
                pieceID = bi.pieceIndex;
                tID = bi.tStart;
            }
        }

        const Point hDx = source->edges[h].dx;
        const Point iDx = source->edges[i].dx;
        const double hLength = Geom::L2(hDx);
        const double iLength = Geom::L2(iDx);
        Point incoming = unitOrZero(hDx, hLength);
        Point outgoing = unitOrZero(iDx, iLength);
        int stNo = -1, enNo = -1;
        if (moves) {
            Point shift(0, 0);
            if (mode == 1) {
                // A push is a direction in document space, so the translation is dropped. The
                // inverse already converts its length, hence no scale.
                shift = local * (push * toDocument->withoutTranslation().inverse());
            } else if (mode == 2) {
                // This vector runs from the centre out to the corner, so a positive amount points
                // outwards.
                const Point towards = at * (*toDocument) - center;
                const double l = Geom::L2(towards);
                shift = l > 0 ? local * scale * towards / l : Point(0, 0);
            } else {
                const double fraction = static_cast<double>(std::rand()) / 2147483648.0;
                const double angle = static_cast<double>(std::rand()) / 2147483648.0 * 2 * M_PI;
                shift = fraction * local * scale * Point(std::cos(angle), std::sin(angle));
            }
            Path::DoLeftJoin(this, 0, join, at + shift, incoming + shift, outgoing + shift, miter, hLength,
                             iLength, stNo, enNo, pathID, pieceID, tID);
        } else if (amount > 0) {
            // The branch follows the sign of the whole amount, not the local one. A corner the
            // profile leaves at zero still gets its join, because its edges need end points.
            Path::DoRightJoin(this, local * scale, join, at, incoming, outgoing, miter, hLength, iLength, stNo,
                              enNo, pathID, pieceID, tID);
        } else {
            Path::DoLeftJoin(this, -local * scale, join, at, incoming, outgoing, miter, hLength, iLength, stNo,
                             enNo, pathID, pieceID, tID);
        }
        // Each join supplies the end of one source edge and the start of the next, so an edge has
        // both its points only after the whole loop.
        source->sweepSrcData[h].endPoint = stNo;
        source->sweepSrcData[i].startPoint = enNo;
    }

    // Only join edges exist yet, so only they are turned round. Run after the next loop, this
    // would flip the connecting edges too.
    if (reversed) {
        for (int e = 0; e < numberOfEdges(); e++)
            Inverse(e);
    }
    for (int i = 0; i < source->numberOfEdges(); i++) {
        const int e = AddEdge(source->sweepSrcData[i].startPoint, source->sweepSrcData[i].endPoint);
        if (e >= 0 && hasBackData && source->hasBackData)
            backData[e] = source->backData[i];
    }
    source->MakeSweepSrcData(false);
    source->MakeSweepDestData(false);
    return offsetSomething ? SweepOk : SweepNothingToDo;
}
