// Geometric queries on a whole shape: bounding box, winding number of a
// point and distance from a point, on the exact positions.
#include <cmath>
#include <cstdio>
#include <limits>

#include "clipping/Shape.h"

// Works only while boxValid is unset, so whatever moves, adds or removes points must clear that
// flag before the box is computed again. An empty shape gets a valid box of all zeros.
void Shape::CalcBBox(bool onlyConnected)
{
    if (boxValid)
        return;
    if (points.empty()) {
        boxMinX = boxMinY = boxMaxX = boxMaxY = 0;
        boxValid = true;
        return;
    }
    auto startAt = [this](Geom::Point const& p) {
        boxMinX = boxMaxX = p[Geom::X];
        boxMinY = boxMaxY = p[Geom::Y];
    };
    // Gives the box finite bounds before the loop; if onlyConnected is set and no point has an
    // edge, this single-point box is the result.
    startAt(points[0].x);
    bool connectedSeen = false;
    for (dg_point const& point : points) {
        if (onlyConnected && point.dI == 0 && point.dO == 0)
            continue;
        Geom::Point const& p = point.x;
        // Restarts the box at the first connected point, so an isolated points[0] cannot stretch
        // it: with (0,0) isolated and (5,5), (7,6) connected, x runs from 5 to 7, not from 0.
        if (onlyConnected && !connectedSeen) {
            connectedSeen = true;
            startAt(p);
        }
        boxMinX = std::min(boxMinX, p[Geom::X]);
        boxMaxX = std::max(boxMaxX, p[Geom::X]);
        boxMinY = std::min(boxMinY, p[Geom::Y]);
        boxMaxY = std::max(boxMaxY, p[Geom::Y]);
    }
    boxValid = true;
}

int Shape::PtWinding(Geom::Point const& p) const
{
    // Signed crossings of the vertical ray from p towards smaller y; an edge
    // ending on the ray counts half from each side.
    int full = 0;
    int halfLeft = 0;
    int halfRight = 0;
    const double px = p[Geom::X];
    const double py = p[Geom::Y];
    for (dg_arete const& edge : edges) {
        if (edge.st < 0 || edge.en < 0)
            continue;
        Geom::Point const& a = points[edge.st].x;
        Geom::Point const& b = points[edge.en].x;
        const double ax = a[Geom::X], ay = a[Geom::Y], bx = b[Geom::X], by = b[Geom::Y];
        if (px < std::min(ax, bx) || px > std::max(ax, bx))
            continue;
        if (ax != px && bx != px) {
            if (std::min(ay, by) < py) {
                // With c positive for a rightward edge, or negative for a leftward one, the edge
                // passes p on the smaller-y side and the ray crosses it. For p (1,1) and the edge
                // (0,0) to (2,0), c is 2 and full drops by one. A point exactly on the edge gives
                // c = 0 and counts nothing.
                double c = edge.dx[Geom::X] * (py - ay) - edge.dx[Geom::Y] * (px - ax);
                if (c > 0 && ax < px)
                    full--;
                else if (c < 0 && ax > px)
                    full++;
            }
        } else if (ax == px && bx != px) {
            if (ay < py)
                halfLeft += bx >= px ? -1 : 1;
        } else if (bx == px && ax != px) {
            if (by < py)
                halfRight += ax >= px ? 1 : -1;
        }
    }
    // A path running on through a vertex on the ray adds two halves of the same sign, making one
    // crossing; one that turns back there adds opposite halves, which cancel. Vertical edges on
    // the ray add nothing.
    return full + (halfLeft + halfRight) / 2;
}

void Shape::Affiche() const
{
    std::printf("sh=%p nbPt=%i nbAr=%i\n", static_cast<void const*>(this), numberOfPoints(), numberOfEdges());
    for (int i = 0; i < numberOfPoints(); i++)
        std::printf("pt %u : x=(%f %f) dI=%i dO=%i\n", static_cast<unsigned>(i), points[i].x[Geom::X],
                    points[i].x[Geom::Y], points[i].dI, points[i].dO);
    for (int i = 0; i < numberOfEdges(); i++)
        std::printf("ar %u : dx=(%f %f) st=%i en=%i\n", static_cast<unsigned>(i), edges[i].dx[Geom::X],
                    edges[i].dx[Geom::Y], edges[i].st, edges[i].en);
}

namespace {

// Guards the getPoint calls of both distance functions against edges with an unset or out-of-range
// end.
bool endsPresent(Shape const* s, Shape::dg_arete const& e)
{
    return e.st >= 0 && e.en >= 0 && e.st < s->numberOfPoints() && e.en < s->numberOfPoints();
}

} // namespace

// Keeps the smallest squared distance and takes one root at the end. The 0 for a null or pointless
// shape is indistinguishable from a real contact, whereas distanceLessThanOrEqual answers false
// there.
double distance(Shape const* s, Geom::Point const& p)
{
    if (s == nullptr || s->numberOfPoints() == 0)
        return 0;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < s->numberOfPoints(); i++)
        best = std::min(best, Geom::L2sq(s->getPoint(i).x - p));
    for (int i = 0; i < s->numberOfEdges(); i++) {
        Shape::dg_arete const& e = s->getEdge(i);
        if (!endsPresent(s, e))
            continue;
        Geom::Point const a = s->getPoint(e.st).x;
        Geom::Point const d = s->getPoint(e.en).x - a;
        double lengthSq = Geom::L2sq(d);
        // Compares the squared length, so edges up to about 0.032 long are represented by their
        // end points alone, which also keeps the divisions below away from zero.
        if (lengthSq <= 0.001)
            continue;
        // Only a foot strictly inside the edge; the ends count as points.
        double t = Geom::dot(p - a, d) / lengthSq;
        if (t <= 0 || t >= 1)
            continue;
        // For a = (0,0), d = (4,0) and p = (1,3), t is 0.25 and the squared distance is 144 / 16 =
        // 9.
        double cross = Geom::cross(p - a, d);
        best = std::min(best, cross * cross / lengthSq);
    }
    return std::sqrt(best);
}

bool distanceLessThanOrEqual(Shape const* s, Geom::Point const& p, double limit)
{
    if (s == nullptr || s->numberOfPoints() == 0)
        return false;
    const double limitSq = limit * limit;
    for (int i = 0; i < s->numberOfPoints(); i++) {
        Geom::Point d = s->getPoint(i).x - p;
        double manhattan = std::abs(d[Geom::X]) + std::abs(d[Geom::Y]);
        // The Manhattan length is never below the straight one, so this accepts without squaring.
        if (manhattan <= limit)
            return true;
        // The Manhattan length is at most √2 times the straight one, so anything beyond that is
        // rejected cheaply. With limit 5 and d = (3,4), 7 passes the 7.07 bound and 25 <= 25
        // decides.
        if (manhattan <= M_SQRT2 * limit && Geom::L2sq(d) <= limitSq)
            return true;
    }
    for (int i = 0; i < s->numberOfEdges(); i++) {
        Shape::dg_arete const& e = s->getEdge(i);
        if (!endsPresent(s, e))
            continue;
        Geom::Point const a = s->getPoint(e.st).x;
        Geom::Point const d = s->getPoint(e.en).x - a;
        double length = Geom::L2(d);
        if (length <= 0.001)
            continue;
        double t = Geom::dot(p - a, d) / (length * length);
        if (t <= 0 || t >= 1)
            continue;
        if (std::abs(Geom::cross(p - a, d)) / length <= limit)
            return true;
    }
    return false;
}
