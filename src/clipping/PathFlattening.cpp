// Flattening of a Path's commands into its polyline.
#include <algorithm>
#include <cmath>

#include "clipping/Path.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using Geom::Point;
using Geom::X;
using Geom::Y;

namespace {

// Halvings allowed for one cubic stretch: at most 2^8 = 256 pieces, so 255 inner points.
constexpr int kSubdivisionDepth = 8;
// The square of kShortChord, 0.01 * 0.01. The RecCubicTo variants agree on what a short chord is
// only while the two values match.
constexpr double kShortChordSquared = 1e-4;
constexpr double kShortChord = 0.01;
// At or below these two limits DoArc adds no inner points, and the arc becomes one straight
// segment to its end.
constexpr double kSmallestArcRadius = 1e-4;
constexpr double kSmallestArcTolerance = 1e-8;
// A quarter turn at most per step, however large the tolerance, so a half circle does not collapse
// to its chord.
constexpr double kLargestArcStep = M_PI / 2;
constexpr double kEvenLinesMoveThreshold = 1e-5;
// Bounds for degenerate input only (a step that underflows to 0, enormous
// coordinates): they keep a single command from producing unbounded points.
constexpr double kMostArcSteps = 65536;
constexpr double kMostEvenLinePieces = 1 << 20;

// Points ConvertEvenLines writes for its commands, about: exact for lines
// and closes, the subdivision's most for cubics, a guess for arcs. The
// polyline is reserved at this size once, in place of growing by copies;
// the pages of an over-estimate are never written.
size_t EvenLinePointEstimate(std::vector<std::unique_ptr<PathDescr>> const& commands, double spacing)
{
    // A length of 10 at spacing 3 gives 3 + 1 = 4: inner points at 3, 6 and 9 and the end point.
    // The minimum is taken before the cast, as a double beyond the range of size_t cannot be
    // converted.
    auto pieces = [spacing](Point const& from, Point const& to) -> size_t {
        const double length = Geom::L2(to - from);
        if (!(spacing > 0) || !(length > spacing) || !std::isfinite(length))
            return 1;
        return static_cast<size_t>(std::min(length / spacing, kMostEvenLinePieces)) + 1;
    };
    size_t estimate = 1;
    Point current(0, 0);
    Point subpathStart(0, 0);
    for (auto const& command : commands) {
        switch (command->kind()) {
        case CmdMoveTo:
            current = subpathStart = static_cast<PathDescrMoveTo const*>(command.get())->point;
            estimate += 1;
            break;
        case CmdLineTo: {
            const Point next = static_cast<PathDescrLineTo const*>(command.get())->point;
            estimate += pieces(current, next);
            current = next;
            break;
        }
        case CmdCubicTo:
            current = static_cast<PathDescrCubicTo const*>(command.get())->point;
            // At the deepest subdivision, 255 inner points and the end point.
            estimate += 1 << kSubdivisionDepth;
            break;
        case CmdArcTo:
            current = static_cast<PathDescrArcTo const*>(command.get())->point;
            estimate += 64;
            break;
        case CmdClose:
            estimate += pieces(current, subpathStart);
            current = subpathStart;
            break;
        default:
            estimate += 1;
            break;
        }
    }
    return estimate;
}

// The absolute value divided by the length of b is the distance of a's tip from the line along b,
// which is what the flatness tests compare.
double Cross(Point const& a, Point const& b)
{
    return a[X] * b[Y] - a[Y] * b[X];
}

double MaxNorm(Point const& p)
{
    return std::max(std::fabs(p[X]), std::fabs(p[Y]));
}

// 2 acos(1 - tolerance / radius), the angle whose chord stays within the
// tolerance; the argument is clamped so that large tolerances give π.
double ChordStep(double tolerance, double radius)
{
    // A tolerance of 0.5 on radius 1 gives acos(0.5), 60 degrees, and so a step of 120 degrees.
    const double c = std::clamp(1 - tolerance / radius, -1.0, 1.0);
    return 2 * std::acos(c);
}

// Number of steps for a span: floor(span / step) + 1, or 0 when the input is
// not usable.
int StepCount(double span, double step, bool ceiling)
{
    if (!std::isfinite(span) || !(step > 0))
        return 0;
    // For a span of exactly two steps the ceiling gives 2 and the other form 3, which keeps the
    // resulting pieces shorter than step.
    double n = ceiling ? std::ceil(span / step) : std::floor(span / step) + 1;
    // The cap comes before the cast, because a double beyond the range of int cannot be converted.
    if (!std::isfinite(n) || n > kMostArcSteps)
        n = kMostArcSteps;
    return n < 0 ? 0 : static_cast<int>(n);
}

// c and s are the cosine and sine of the angle on the unrotated ellipse. The point is scaled by
// the radii, turned by the rotation and moved to the center, in that order.
Point ArcPoint(Point const& center, double rx, double ry, double cosPhi, double sinPhi, double c, double s)
{
    const double x = rx * c;
    const double y = ry * s;
    return Point(center[X] + cosPhi * x - sinPhi * y, center[Y] + sinPhi * x + cosPhi * y);
}

// Full-circle angle from a cosine and the sign of the sine: cosine 0 with a negative sine term
// gives 2π - π/2 = 3π/2. Cosines that rounding pushes past 1 or -1 are caught first, as acos would
// give NaN for them.
double AngleFromCosine(double c, double sineTerm)
{
    double a;
    if (c <= -1)
        a = M_PI;
    else if (c >= 1)
        a = 0;
    else
        a = std::acos(c);
    if (sineTerm < 0)
        a = 2 * M_PI - a;
    return a;
}

// Centre and angles of an SVG endpoint arc (rotation in radians). False when
// the arc has no defined centre (coinciding end points, non-finite input).
bool ArcAnglesAndCenter(Point const& start, Point const& end, double radiusX, double radiusY, double rotation,
                        bool largeArc, bool negativeSweep, double& startAngle, double& endAngle, Point& center)
{
    const double cosPhi = std::cos(rotation);
    const double sinPhi = std::sin(rotation);
    const Point d = end - start;
    // Turning the chord back by the rotation and dividing by the radii makes the ellipse a unit
    // circle, with (ux, uy) the chord on it.
    const double dx = cosPhi * d[X] + sinPhi * d[Y];
    const double dy = cosPhi * d[Y] - sinPhi * d[X];
    const double ux = dx / radiusX;
    const double uy = dy / radiusY;
    const double q = ux * ux + uy * uy;
    if (!(q > 0) || !std::isfinite(q))
        return false;
    // h times the chord length is the distance from the chord to the center on the unit circle.
    // From q = 4 on, the chord is at least a diameter long and the center is its midpoint.
    const double h = q < 4 ? std::sqrt(1 / q - 0.25) : 0;
    const double ox = h * uy;
    const double oy = -h * ux;

    // Directions from the center to the end points. From (0,0) to (1,1) with radii 1 and no
    // rotation, the offset is (0.5,-0.5), the center (1,0), and the angles are π and π/2.
    startAngle = AngleFromCosine(-ox - ux / 2, -oy - uy / 2);
    endAngle = AngleFromCosine(ux / 2 - ox, uy / 2 - oy);

    Point offset(cosPhi * ox * radiusX - sinPhi * oy * radiusY, sinPhi * ox * radiusX + cosPhi * oy * radiusY);
    // Takes the other circle through both end points. With the center mirrored, the start
    // direction is the opposite of the old end direction and the reverse, hence the swap and the
    // half turn. In the example above the center becomes (0,1) and the angles 3π/2 and 0.
    if (largeArc == negativeSweep) {
        offset = -offset;
        std::swap(startAngle, endAngle);
        startAngle += M_PI;
        endAngle += M_PI;
        if (startAngle >= 2 * M_PI)
            startAngle -= 2 * M_PI;
        if (endAngle >= 2 * M_PI)
            endAngle -= 2 * M_PI;
    }
    center = offset + (start + end) / 2;
    return std::isfinite(startAngle) && std::isfinite(endAngle) && std::isfinite(center[X]) &&
           std::isfinite(center[Y]);
}

} // namespace

// rotation is in radians here, while PathDescrArcTo stores degrees. An arc without a defined
// center gives two zero angles, so callers see an empty span.
void Path::ArcAngles(Point const& start, Point const& end, double radiusX, double radiusY, double rotation,
                     bool largeArc, bool negativeSweep, double& startAngle, double& endAngle)
{
    Point center;
    if (!ArcAnglesAndCenter(start, end, radiusX, radiusY, rotation, largeArc, negativeSweep, startAngle, endAngle,
                            center)) {
        startAngle = 0;
        endAngle = 0;
    }
}

// Shifts the start by a full turn where needed, so that going from start to end runs in the sweep
// direction: 3π/2 to 0 with a positive sweep becomes -π/2 to 0. The end angle is not changed, and
// equal angles stay an empty span.
void Path::OrderArcAngles(bool negativeSweep, double& startAngle, double endAngle)
{
    if (negativeSweep) {
        if (startAngle < endAngle)
            startAngle += 2 * M_PI;
    } else {
        if (startAngle > endAngle)
            startAngle -= 2 * M_PI;
    }
}

// An index of -1 or one past the list gives the origin, the same start the flatteners use for a
// path without a leading moveto.
Point Path::PrevPoint(int i) const
{
    // Closes and forced points end where the command before them ended.
    while (i >= 0 && i < static_cast<int>(commands.size())) {
        const int kind = commands[i]->kind();
        if (kind != CmdClose && kind != CmdForced)
            return CommandEndPoint(commands[i].get());
        --i;
    }
    return Point(0, 0);
}

Point Path::CubicTangent(double t, Point& derivative, Point const& start, Point const& startTangent,
                         Point const& end, Point const& endTangent)
{
    // Derivative of the Hermite form: t = 0 gives the start tangent, t = 1 the end tangent, and t
    // = 0.5 gives 1.5 * (end - start) - (startTangent + endTangent) / 4.
    derivative = startTangent * (1 - 4 * t + 3 * t * t) + endTangent * (3 * t * t - 2 * t) +
                 (end - start) * (6 * t - 6 * t * t);
    return derivative;
}

// --- cubic subdivision ---

void Path::RecCubicTo(Point const& start, Point const& startTangent, Point const& end, Point const& endTangent,
                      double tolerance, int depth, double lengthBound)
{
    // Adds inner points only, in curve order; the caller adds the end point. When the depth runs
    // out, the stretch is left as one segment.
    if (depth <= 0)
        return;
    const Point chord = end - start;
    const double length = Geom::L2(chord);
    bool flat;
    // A chord near zero length gives no usable direction, so the tangents themselves must be
    // small. A loop that returns to its start is split because of this.
    if (length < kShortChord) {
        flat = Geom::dot(startTangent, startTangent) < tolerance && Geom::dot(endTangent, endTangent) < tolerance;
    } else {
        // Flat when the tips of both tangents lie within tolerance of the chord's direction. A
        // positive lengthBound also splits straight stretches longer than itself; Convert passes
        // -1 to turn that off.
        flat = std::fabs(Cross(startTangent, chord)) / length < tolerance &&
               std::fabs(Cross(chord, endTangent)) / length < tolerance &&
               !(lengthBound > 0 && length > lengthBound);
    }
    if (flat)
        return;
    // The Hermite form at t = 0.5: from (0,0) to (8,0) with tangents (0,8) and (0,-8) the middle
    // is (4,0) + (0,16) / 8 = (4,2).
    const Point middle = (start + end) / 2 + (startTangent - endTangent) / 8;
    // Half of what CubicTangent gives at 0.5, because each half of the curve spans half the
    // parameter range. The outer tangents are halved below for the same reason.
    const Point middleTangent = chord * 0.75 - (startTangent + endTangent) / 8;
    RecCubicTo(start, startTangent / 2, middle, middleTangent, tolerance, depth - 1, lengthBound);
    AddPoint(middle);
    RecCubicTo(middle, middleTangent, end, endTangent / 2, tolerance, depth - 1, lengthBound);
}

void Path::RecCubicTo(Point const& start, Point const& startTangent, Point const& end, Point const& endTangent,
                      double tolerance, int depth, double paramStart, double paramEnd, int piece, bool relative)
{
    if (depth <= 0)
        return;
    const Point chord = end - start;
    const double lengthSquared = Geom::dot(chord, chord);
    bool flat;
    if (relative) {
        // The cross product is distance times chord length, so this allows a distance of tolerance
        // times the chord: 1 on a chord of 100 with tolerance 0.01. The absolute test below would
        // allow 0.01 there.
        flat = std::fabs(Cross(startTangent, chord)) < tolerance * lengthSquared &&
               std::fabs(Cross(chord, endTangent)) < tolerance * lengthSquared;
    } else if (lengthSquared < kShortChordSquared) {
        flat = Geom::dot(startTangent, startTangent) < tolerance && Geom::dot(endTangent, endTangent) < tolerance;
    } else {
        const double length = std::sqrt(lengthSquared);
        flat = std::fabs(Cross(startTangent, chord)) < tolerance * length &&
               std::fabs(Cross(chord, endTangent)) < tolerance * length;
    }
    if (flat)
        return;
    const Point middle = (start + end) / 2 + (startTangent - endTangent) / 8;
    const Point middleTangent = chord * 0.75 - (startTangent + endTangent) / 8;
    // The curve is split at its parameter middle, so this is the exact parameter of the new point
    // on the whole curve, as the back data needs.
    const double paramMiddle = (paramStart + paramEnd) / 2;
    RecCubicTo(start, startTangent / 2, middle, middleTangent, tolerance, depth - 1, paramStart, paramMiddle, piece,
               relative);
    AddPoint(middle, piece, paramMiddle);
    RecCubicTo(middle, middleTangent, end, endTangent / 2, tolerance, depth - 1, paramMiddle, paramEnd, piece,
               relative);
}

void Path::RecCubicTo(Point const& start, Point const& startTangent, Point const& end, Point const& endTangent,
                      double tolerance, int depth, double paramStart, double paramEnd, int piece, bool relative,
                      std::vector<double> const& forced)
{
    if (forced.empty()) {
        RecCubicTo(start, startTangent, end, endTangent, tolerance, depth, paramStart, paramEnd, piece, relative);
        return;
    }
    // forced must be sorted: splitting at the middle entry leaves the smaller ones to the first
    // part and the larger ones to the second. {0.25, 0.5, 0.75} splits at 0.5 first, then each
    // part at its own entry.
    const size_t mid = forced.size() / 2;
    const double h = forced[mid];
    const double span = paramEnd - paramStart;
    // h counts on the whole curve, v on this stretch: 0.25 on the stretch from 0 to 0.5 is v =
    // 0.5.
    const double v = span != 0 ? (h - paramStart) / span : 0;

    // de Casteljau on the control points.
    const Point p0 = start;
    const Point p1 = start + startTangent / 3;
    const Point p2 = end - endTangent / 3;
    const Point p3 = end;
    const Point a = Geom::lerp(v, p0, p1);
    const Point b = Geom::lerp(v, p1, p2);
    const Point c = Geom::lerp(v, p2, p3);
    const Point d = Geom::lerp(v, a, b);
    const Point e = Geom::lerp(v, b, c);
    const Point m = Geom::lerp(v, d, e);

    const std::vector<double> before(forced.begin(), forced.begin() + mid);
    const std::vector<double> after(forced.begin() + mid + 1, forced.end());
    // Control point differences times 3 are tangents again. Both parts start with the full depth,
    // and m is passed to AddPoint even where the curve is flat, as a forced parameter must get its
    // point.
    RecCubicTo(p0, (a - p0) * 3, m, (m - d) * 3, tolerance, depth, paramStart, h, piece, relative, before);
    AddPoint(m, piece, h);
    RecCubicTo(m, (e - m) * 3, p3, (p3 - c) * 3, tolerance, depth, h, paramEnd, piece, relative, after);
}

// --- arc stepping ---

void Path::DoArc(Point const& start, Point const& end, double radiusX, double radiusY, double rotation,
                 bool largeArc, bool negativeSweep, double tolerance)
{
    if (radiusX <= kSmallestArcRadius || radiusY <= kSmallestArcRadius || tolerance <= kSmallestArcTolerance)
        return;
    const double phi = rotation * M_PI / 180;
    double startAngle, endAngle;
    Point center;
    if (!ArcAnglesAndCenter(start, end, radiusX, radiusY, phi, largeArc, negativeSweep, startAngle, endAngle,
                            center))
        return;
    OrderArcAngles(negativeSweep, startAngle, endAngle);

    // The larger radius bends furthest from a chord of the same angle, so it sets the step for the
    // whole ellipse.
    const double step = std::min(ChordStep(tolerance, std::max(radiusX, radiusY)), kLargestArcStep);
    const double span = std::fabs(startAngle - endAngle);
    // A quarter turn with step 0.5 gives floor(3.14) + 1 = 4 steps and three inner points.
    const int count = StepCount(span, step, false);
    if (count <= 1)
        return;
    const double increment = (negativeSweep ? -span : span) / count;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double cosStep = std::cos(increment);
    const double sinStep = std::sin(increment);
    double c = std::cos(startAngle);
    double s = std::sin(startAngle);
    for (int k = 1; k < count; ++k) {
        const double angle = startAngle + k * increment;
        // Stops if rounding brings a step to the end angle early, because the caller adds the end
        // point itself.
        if (negativeSweep ? angle <= endAngle : angle >= endAngle)
            break;
        // Turns (c, s) by one increment with the angle addition formulas, which saves a sine and
        // cosine call per point. The line for s still needs the old c, hence nc.
        const double nc = c * cosStep - s * sinStep;
        s = c * sinStep + s * cosStep;
        c = nc;
        AddPoint(ArcPoint(center, radiusX, radiusY, cosPhi, sinPhi, c, s));
    }
}

void Path::DoArc(Point const& start, Point const& end, double radiusX, double radiusY, double rotation,
                 bool largeArc, bool negativeSweep, double tolerance, int piece, bool relative,
                 std::vector<double> const& forced)
{
    if (radiusX <= kSmallestArcRadius || radiusY <= kSmallestArcRadius || tolerance <= kSmallestArcTolerance)
        return;
    const double phi = rotation * M_PI / 180;
    double startAngle, endAngle;
    Point center;
    if (!ArcAnglesAndCenter(start, end, radiusX, radiusY, phi, largeArc, negativeSweep, startAngle, endAngle,
                            center))
        return;
    OrderArcAngles(negativeSweep, startAngle, endAngle);

    // Relative mode takes the same angle for any radius: tolerance 0.01 gives 0.05 radians.
    double step = relative ? std::sqrt(tolerance) / 2 : ChordStep(tolerance, std::max(radiusX, radiusY));
    step = std::min(step, kLargestArcStep);
    const double span = std::fabs(startAngle - endAngle);
    const double sweep = endAngle - startAngle;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);

    // Divides one stretch of the arc, given as fractions, into equal steps. A forced end gets its
    // point here, while the arc's own end is left to the caller. For a quarter turn with step 0.5
    // and a forced 0.5, each half takes ceil(1.57) = 2 steps, so the points lie at 0.25, 0.5 and
    // 0.75.
    auto emitStretch = [&](double from, double to, bool toForcedPoint) {
        const int count = StepCount(span * (to - from), step, true);
        const int last = toForcedPoint ? count : count - 1;
        for (int k = 1; k <= last; ++k) {
            const double fraction = from + k * (to - from) / count;
            const double angle = startAngle + fraction * sweep;
            AddPoint(ArcPoint(center, radiusX, radiusY, cosPhi, sinPhi, std::cos(angle), std::sin(angle)), piece,
                     fraction);
        }
    };
    double from = 0;
    for (double f : forced) {
        if (!(f > from) || f > 1)
            continue; // out of order or out of range: no stretch to cut
        emitStretch(from, f, true);
        from = f;
    }
    emitStretch(from, 1, false);
}

// --- the three flatteners ---

void Path::Convert(double tolerance)
{
    if (flags & SubpathOpen)
        CloseSubpath();
    SetBackData(false);
    ResetPoints();
    if (commands.empty())
        return;

    // A path without a leading moveto starts at the origin, and its first command then goes
    // through the loop as well.
    Point current(0, 0);
    size_t first = 0;
    if (commands[0]->kind() == CmdMoveTo) {
        current = static_cast<PathDescrMoveTo const*>(commands[0].get())->point;
        first = 1;
    }
    int subpathStart = AddPoint(current, true);
    commands[0]->pointIndex = subpathStart;

    for (size_t i = first; i < commands.size(); ++i) {
        PathDescr* command = commands[i].get();
        const int previousIndex = i > 0 ? commands[i - 1]->pointIndex : 0;
        Point next = current;
        int index = -1;
        switch (command->kind()) {
        case CmdMoveTo:
            next = static_cast<PathDescrMoveTo*>(command)->point;
            index = AddPoint(next, true);
            subpathStart = index;
            break;
        case CmdLineTo:
            next = static_cast<PathDescrLineTo*>(command)->point;
            index = AddPoint(next);
            break;
        case CmdCubicTo: {
            auto* cubic = static_cast<PathDescrCubicTo*>(command);
            next = cubic->point;
            // Inner points have to come before the command's own end point to keep the polyline in
            // path order.
            RecCubicTo(current, cubic->startTangent, next, cubic->endTangent, tolerance, kSubdivisionDepth, -1.0);
            index = AddPoint(next);
            break;
        }
        case CmdArcTo: {
            auto* arc = static_cast<PathDescrArcTo*>(command);
            next = arc->point;
            DoArc(current, next, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc, arc->negativeSweep,
                  tolerance);
            index = AddPoint(next);
            break;
        }
        case CmdClose:
            next = polyline[subpathStart].point;
            index = AddPoint(next);
            // A negative index means that the close has no point of its own, so the mark goes to
            // the point of the command before it. Index 0 is the start of the polyline and ends no
            // segment, so it is not marked.
            if (index < 0)
                index = previousIndex;
            if (index > 0)
                polyline[index].closesSubpath = true;
            break;
        case CmdForced:
            command->pointIndex = AddForcedPoint();
            continue; // the current point stays
        default:
            continue;
        }
        command->pointIndex = index >= 0 ? index : previousIndex;
        current = next;
    }
}

void Path::ConvertEvenLines(double spacing)
{
    if (flags & SubpathOpen)
        CloseSubpath();
    SetBackData(false);
    ResetPoints();
    if (commands.empty())
        return;
    polyline.reserve(EvenLinePointEstimate(commands, spacing));

    Point current(0, 0);
    size_t first = 0;
    if (commands[0]->kind() == CmdMoveTo) {
        current = static_cast<PathDescrMoveTo const*>(commands[0].get())->point;
        first = 1;
    }
    int subpathStart = AddPoint(current, true);
    commands[0]->pointIndex = subpathStart;

    // Inner points every spacing along a straight stretch.
    auto evenLine = [&](Point const& from, Point const& to) {
        const double length = Geom::L2(to - from);
        // Stretches no longer than the spacing get no inner points, and an infinite or NaN length
        // has no usable steps.
        if (!(spacing > 0) || !(length > spacing) || !std::isfinite(length))
            return;
        double step = spacing;
        if (length / step > kMostEvenLinePieces)
            step = length / kMostEvenLinePieces;
#if defined(__SSE2__)
        // Both coordinates in one two-lane step, each as the point
        // arithmetic below computes it.
        const __m128d fromV = _mm_set_pd(from[Geom::Y], from[Geom::X]);
        const __m128d toV = _mm_set_pd(to[Geom::Y], to[Geom::X]);
        const __m128d lengthV = _mm_set1_pd(length);
        for (double k = 1;; ++k) {
            // Multiplying, in place of adding step over and over, keeps rounding errors from
            // piling up. d stays below length because the caller adds the end point: length 10 at
            // spacing 3 gives 3, 6 and 9.
            const double d = k * step;
            if (!(d < length))
                break;
            // Multiplies, adds and divides in the same order as the scalar branch; another
            // grouping could round differently.
            const __m128d p = _mm_div_pd(
                _mm_add_pd(_mm_mul_pd(_mm_set1_pd(length - d), fromV), _mm_mul_pd(_mm_set1_pd(d), toV)), lengthV);
            // _mm_set_pd takes the high lane first, so X is read from the low lane and unpackhi
            // brings Y down.
            AddPoint(Point(_mm_cvtsd_f64(p), _mm_cvtsd_f64(_mm_unpackhi_pd(p, p))));
        }
#else
        for (double k = 1;; ++k) {
            const double d = k * step;
            if (!(d < length))
                break;
            AddPoint(((length - d) * from + d * to) / length);
        }
#endif
    };

    for (size_t i = first; i < commands.size(); ++i) {
        PathDescr* command = commands[i].get();
        const int previousIndex = i > 0 ? commands[i - 1]->pointIndex : 0;
        Point next = current;
        int index = -1;
        switch (command->kind()) {
        case CmdMoveTo:
            next = static_cast<PathDescrMoveTo*>(command)->point;
            index = AddPoint(next, true);
            subpathStart = index;
            break;
        case CmdLineTo:
            next = static_cast<PathDescrLineTo*>(command)->point;
            evenLine(current, next);
            index = AddPoint(next);
            break;
        case CmdCubicTo: {
            auto* cubic = static_cast<PathDescrCubicTo*>(command);
            next = cubic->point;
            // spacing serves as the flatness tolerance and, times four, as the chord length above
            // which even straight stretches are split.
            RecCubicTo(current, cubic->startTangent, next, cubic->endTangent, spacing, kSubdivisionDepth,
                       4 * spacing);
            index = AddPoint(next);
            break;
        }
        case CmdArcTo: {
            auto* arc = static_cast<PathDescrArcTo*>(command);
            next = arc->point;
            DoArc(current, next, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc, arc->negativeSweep,
                  spacing);
            index = AddPoint(next);
            break;
        }
        case CmdClose:
            next = polyline[subpathStart].point;
            // The closing line is drawn as well, so it gets even points like a lineto.
            evenLine(current, next);
            index = AddPoint(next);
            if (index < 0)
                index = previousIndex;
            if (index > 0)
                polyline[index].closesSubpath = true;
            break;
        case CmdForced:
            command->pointIndex = AddForcedPoint();
            continue;
        default:
            continue;
        }
        command->pointIndex = index >= 0 ? index : previousIndex;
        // A smaller move keeps the old current, so tiny moves add up: with lines of 0.000004 each
        // along X, the third lies 0.000012 away and moves it.
        if (MaxNorm(next - current) > kEvenLinesMoveThreshold)
            current = next;
    }
}

void Path::ConvertWithBackData(double tolerance, bool relative)
{
    if (flags & SubpathOpen)
        CloseSubpath();
    SetBackData(true);
    ResetPoints();
    if (commands.empty())
        return;

    Point current(0, 0);
    size_t first = 0;
    if (commands[0]->kind() == CmdMoveTo) {
        current = static_cast<PathDescrMoveTo const*>(commands[0].get())->point;
        first = 1;
    }
    // Points carry the index of their command and the parameter on it, the same numbering that
    // ConvertPositionsToForced uses for its cuts.
    int subpathStart = AddPoint(current, 0, 0.0, true);

    size_t forcedPos = 0;
    std::vector<double> forced;
    for (size_t i = first; i < commands.size(); ++i) {
        const int piece = static_cast<int>(i);
        forced.clear();
        // The cursor only moves forward, so forcedSubdivisions must be ordered by pieceIndex. The
        // parameters of one command may come in any order, as they are sorted below for the cubic
        // and arc code.
        while (forcedPos < forcedSubdivisions.size() && forcedSubdivisions[forcedPos].pieceIndex < piece)
            ++forcedPos;
        while (forcedPos < forcedSubdivisions.size() && forcedSubdivisions[forcedPos].pieceIndex == piece)
            forced.push_back(forcedSubdivisions[forcedPos++].pieceParam);
        std::sort(forced.begin(), forced.end());

        PathDescr* command = commands[i].get();
        Point next = current;
        switch (command->kind()) {
        case CmdMoveTo:
            next = static_cast<PathDescrMoveTo*>(command)->point;
            subpathStart = AddPoint(next, piece, 0.0, true);
            break;
        case CmdLineTo:
            next = static_cast<PathDescrLineTo*>(command)->point;
            // A line needs no inner points: the point before it belongs to another command and
            // counts as parameter 0, and values between are interpolated.
            AddPoint(next, piece, 1.0);
            break;
        case CmdCubicTo: {
            auto* cubic = static_cast<PathDescrCubicTo*>(command);
            next = cubic->point;
            RecCubicTo(current, cubic->startTangent, next, cubic->endTangent, tolerance, kSubdivisionDepth, 0.0,
                       1.0, piece, relative, forced);
            AddPoint(next, piece, 1.0);
            break;
        }
        case CmdArcTo: {
            auto* arc = static_cast<PathDescrArcTo*>(command);
            next = arc->point;
            DoArc(current, next, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc, arc->negativeSweep,
                  tolerance, piece, relative, forced);
            AddPoint(next, piece, 1.0);
            break;
        }
        case CmdClose: {
            next = polyline[subpathStart].point;
            // The close keeps its own command index, so a position found on the closing line
            // refers to the close.
            const int index = AddPoint(next, piece, 1.0);
            if (index > 0)
                polyline[index].closesSubpath = true;
            break;
        }
        case CmdForced:
            AddForcedPoint();
            continue;
        default:
            continue;
        }
        current = next;
    }
}
