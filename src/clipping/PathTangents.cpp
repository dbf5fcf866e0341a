// Point, unit tangent, speed and curvature radius on the line, cubic and arc
// commands of a Path, and the test for pieces that draw nothing; shared by
// the outline and the cutting operations.
#include <algorithm>
#include <cmath>

#include "clipping/Path.h"

using Geom::Point;
using Geom::X;
using Geom::Y;

namespace {

constexpr double kNulLine = 0.00001;
constexpr double kNulCubic = 0.0001;
constexpr double kDegenerateTangent = 0.0001;
constexpr double kStraightRadius = 100000000;
constexpr double kSmallestRadius = 0.0001;

double Cross(Point const& a, Point const& b)
{
    return a[X] * b[Y] - a[Y] * b[X];
}

double MaxNorm(Point const& p)
{
    return std::max(std::fabs(p[X]), std::fabs(p[Y]));
}

} // namespace

// Tells whether command curD, drawn from curX, stays on one spot. An index outside the list and
// any command other than a line, arc or cubic count as drawing nothing.
bool Path::IsNulCurve(std::vector<std::unique_ptr<PathDescr>> const& cmd, int curD, Point const& curX)
{
    if (curD < 0 || curD >= static_cast<int>(cmd.size()))
        return true;
    PathDescr const* command = cmd[curD].get();
    switch (command->kind()) {
    case CmdLineTo:
        return MaxNorm(static_cast<PathDescrLineTo const*>(command)->point - curX) < kNulLine;
    case CmdArcTo: {
        auto const* arc = static_cast<PathDescrArcTo const*>(command);
        if (MaxNorm(arc->point - curX) >= kNulLine)
            return false;
        if (!arc->largeArc || std::fabs(arc->radiusX) < kNulLine)
            return true;
        return std::fabs(arc->radiusY) < kNulLine;
    }
    case CmdCubicTo: {
        auto const* cubic = static_cast<PathDescrCubicTo const*>(command);
        // The cubic is start + startTangent u + b u^2 + a u^3. It stays on its start point only
        // when these three coefficients vanish, so coinciding ends are not enough: a loop has
        // equal ends but non-zero tangents.
        const Point a = 2 * (curX - cubic->point) + cubic->startTangent + cubic->endTangent;
        const Point b = 3 * (cubic->point - curX) - 2 * cubic->startTangent - cubic->endTangent;
        return MaxNorm(a) < kNulCubic && MaxNorm(b) < kNulCubic && MaxNorm(cubic->startTangent) < kNulCubic;
    }
    default:
        return true;
    }
}

// len is the speed over at, which for a line is its length. From (0,0) to (3,4) at 0.5 this gives
// pos (1.5,2), tgt (0.6,0.8) and len 5; a line no longer than 1e-6 gives its start, a zero tangent
// and len 0.
void Path::TangentOnSegAt(double at, Point const& start, PathDescrLineTo const& fin, Point& pos, Point& tgt,
                          double& len)
{
    pos = start;
    tgt = Point(0, 0);
    const Point d = fin.point - start;
    const double l = Geom::L2(d);
    if (l <= 1e-6) {
        len = 0;
        return;
    }
    tgt = d / l;
    pos = (1 - at) * start + at * fin.point;
    len = l;
}

void Path::TangentOnCubAt(double at, Point const& start, PathDescrCubicTo const& fin, bool before, Point& pos,
                          Point& tgt, double& len, double& rad)
{
    pos = start;
    tgt = Point(0, 0);
    len = 0;
    rad = 0;
    const Point a = fin.startTangent;
    const Point b = fin.endTangent;
    const Point chord = fin.point - start;
    const double u = at;
    const double u2 = u * u;
    const double u3 = u2 * u;
    pos = (2 * u3 - 3 * u2 + 1) * start + (u3 - 2 * u2 + u) * a + (-2 * u3 + 3 * u2) * fin.point +
          (u3 - u2) * b;
    const Point d1 = (1 - 4 * u + 3 * u2) * a + (3 * u2 - 2 * u) * b + (6 * u - 6 * u2) * chord;
    const Point d2 = (6 * u - 4) * a + (6 * u - 2) * b + (6 - 12 * u) * chord;
    const Point d3 = 6 * a + 6 * b - 12 * chord;

    const double l1 = Geom::L2(d1);
    if (l1 > kDegenerateTangent) {
        len = l1;
        tgt = d1 / l1;
        // The sign tells the side of the bend: negative where the cross product is positive. On a
        // straight stretch the cross product is zero and the radius becomes infinite.
        rad = -l1 * l1 * l1 / Cross(d1, d2);
        return;
    }
    // The velocity vanishes here, so len stays 0. Just after such a point the curve moves along
    // its second derivative and just before it against it, which is why before flips the tangent.
    const double l2 = Geom::L2(d2);
    const double l3 = Geom::L2(d3);
    if (l2 > kDegenerateTangent) {
        tgt = d2 / l2;
        rad = -l2 * l2 * l2 / Cross(d2, d3);
    } else if (l3 > kDegenerateTangent) {
        tgt = d3 / l3;
        rad = kStraightRadius;
    } else {
        return;
    }
    if (before)
        tgt = -tgt;
}

void Path::TangentOnArcAt(double at, Point const& start, PathDescrArcTo const& fin, Point& pos, Point& tgt,
                          double& len, double& rad)
{
    pos = start;
    tgt = Point(0, 0);
    const double rx = fin.radiusX;
    const double ry = fin.radiusY;
    if (rx <= kSmallestRadius || ry <= kSmallestRadius)
        return;
    const double phi = fin.rotation * M_PI / 180;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const Point d = fin.point - start;
    // Turning by -phi and dividing by the radii maps the ellipse to a unit circle, on which q is
    // the chord from the start point.
    const Point q((cosPhi * d[X] + sinPhi * d[Y]) / rx, (-sinPhi * d[X] + cosPhi * d[Y]) / ry);
    const double l = Geom::L2(q);
    // Coinciding end points leave the ellipse undefined: no tangent.
    if (!(l > 0) || !std::isfinite(l))
        return;
    const double s = std::sqrt(std::max(0.0, 1 - l * l / 4));
    // o runs from the middle of the chord to a centre, at right angles to the chord. For q =
    // (1,1), s is 0.707 and o is (0.5,-0.5), so the candidate centres are (1,0) and (0,1).
    const Point o = s * Point(q[Y], -q[X]) / l;
    const bool flip = fin.largeArc == fin.negativeSweep;
    const Point unitCenter = flip ? q / 2 - o : q / 2 + o;
    const Point worldOffset(cosPhi * rx * o[X] - sinPhi * ry * o[Y], sinPhi * rx * o[X] + cosPhi * ry * o[Y]);
    const Point center = (start + fin.point) / 2 + (flip ? -worldOffset : worldOffset);

    auto angleOf = [](Point const& p) {
        double a = p[X] <= -1 ? M_PI : p[X] >= 1 ? 0 : std::acos(p[X]);
        if (p[Y] < 0)
            a = 2 * M_PI - a;
        return a;
    };
    double startAngle = angleOf(-unitCenter);
    const double endAngle = angleOf(q - unitCenter);
    // The end angle is fixed and the start angle moves by a full turn where needed, so that the
    // interpolation runs the demanded way: with 270 and 0 degrees and no negativeSweep, the start
    // becomes -90.
    if (fin.negativeSweep) {
        if (startAngle < endAngle)
            startAngle += 2 * M_PI;
    } else if (startAngle > endAngle) {
        startAngle -= 2 * M_PI;
    }
    const double theta = startAngle * (1 - at) + endAngle * at;
    const double c = std::cos(theta);
    const double sn = std::sin(theta);
    auto rotate = [&](double x, double y) { return Point(cosPhi * x - sinPhi * y, sinPhi * x + cosPhi * y); };
    pos = center + rotate(rx * c, ry * sn);
    const double direction = endAngle < startAngle ? -1 : 1;
    // Derivative over the angle, not over at, so len is the speed per radian; the radius does not
    // depend on that choice.
    const Point velocity = direction * rotate(-rx * sn, ry * c);
    const Point acceleration = rotate(-rx * c, -ry * sn);
    len = Geom::L2(velocity);
    if (!(len > 0))
        return;
    tgt = velocity / len;
    rad = -len * len * len / Cross(velocity, acceleration);
}
