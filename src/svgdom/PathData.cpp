/*
 * Builds vector paths from drawing calls or SVG path data and measures them. A path is two lists,
 * commands and points: a move or line owns one point, a cubic three, a close none, and a reader
 * must step through the points at exactly that rate. Quadratics, arcs, ellipses and rounded
 * corners are all turned into cubics, so only four commands are ever stored here. parse() tracks
 * the current point and feeds the same drawing calls, and the two box methods read the lists back.
 */
#include "svgdom/PathData.h"

#include "render/SvgParserInternal.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace svgdom {

void Path::moveTo(float x, float y)
{
    m_commands.push_back(PathCommand::MoveTo);
    m_points.push_back({x, y});
}

void Path::lineTo(float x, float y)
{
    m_commands.push_back(PathCommand::LineTo);
    m_points.push_back({x, y});
}

void Path::cubicTo(float x1, float y1, float x2, float y2, float x3, float y3)
{
    m_commands.push_back(PathCommand::CubicTo);
    m_points.push_back({x1, y1});
    m_points.push_back({x2, y2});
    m_points.push_back({x3, y3});
}

// The start point is passed in because the cubic stores only what follows it; it must equal the
// path's current point. From (0,0) over (3,3) to (6,0) the control points become (2,2) and (4,2).
void Path::quadTo(float x0, float y0, float x1, float y1, float x2, float y2)
{
    // The cubic with the same curve: control points two thirds of the way to
    // the quadratic's control point.
    cubicTo(x0 + 2.0f / 3.0f * (x1 - x0), y0 + 2.0f / 3.0f * (y1 - y0), x2 + 2.0f / 3.0f * (x1 - x2),
            y2 + 2.0f / 3.0f * (y1 - y2), x2, y2);
}

void Path::close()
{
    m_commands.push_back(PathCommand::Close);
}

void Path::clear()
{
    m_commands.clear();
    m_points.clear();
}

// Turns the SVG end point form of an arc into a centre, a start angle and a sweep, then into
// cubics. The angle is in degrees. No move is added, so (x0, y0) must already be the current
// point. The work is done in double and narrowed to float only for the stored points.
void Path::arcTo(float x0, float y0, float rxIn, float ryIn, float angle, bool largeArc, bool sweep, float x, float y)
{
    // With equal end points the centre is undetermined, and SVG draws nothing; a full ellipse
    // takes two arcs.
    if (x0 == x && y0 == y)
        return;
    double rx = std::fabs(static_cast<double>(rxIn));
    double ry = std::fabs(static_cast<double>(ryIn));
    if (rx == 0.0 || ry == 0.0) {
        lineTo(x, y);
        return;
    }
    const double phi = static_cast<double>(angle) * M_PI / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx2 = (static_cast<double>(x0) - x) / 2.0;
    const double dy2 = (static_cast<double>(y0) - y) / 2.0;
    // The start point relative to the middle of the chord, turned into the ellipse's own axes. The
    // end point is its negative, which is why only one is computed.
    const double x1p = cosPhi * dx2 + sinPhi * dy2;
    const double y1p = -sinPhi * dx2 + cosPhi * dy2;

    // Radii too small to reach the end point are scaled up.
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // From (0,0) to (10,0) with both radii 1, lambda is 25, so the radii grow by 5 to 5, just
    // enough to span the chord.
    if (lambda > 1.0) {
        const double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double num = rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p;
    const double den = rx2 * y1p * y1p + ry2 * x1p * x1p;
    // After scaling, num should be zero but may round to slightly below it; without the clamp the
    // square root would be NaN and spoil every point.
    double coef = den > 0.0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
    // Two ellipses pass through both end points, with centres on opposite sides of the chord. The
    // flags pick one: equal flags take the negative root.
    if (largeArc == sweep)
        coef = -coef;
    const double cxp = coef * rx * y1p / ry;
    const double cyp = -coef * ry * x1p / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (static_cast<double>(x0) + x) / 2.0;
    const double cy = sinPhi * cxp + cosPhi * cyp + (static_cast<double>(y0) + y) / 2.0;

    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const double theta1 = std::atan2(uy, ux);
    // The signed angle from the start to the end vector, between -pi and pi. The next step adds or
    // removes a full turn when its sign disagrees with the sweep: -pi/2 with sweep set becomes
    // 3pi/2.
    double dtheta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    if (!sweep && dtheta > 0.0)
        dtheta -= 2.0 * M_PI;
    else if (sweep && dtheta < 0.0)
        dtheta += 2.0 * M_PI;

    // Each cubic covers at most a quarter turn, where the approximation is close. The 1e-9 keeps a
    // half turn that rounds slightly high at 2 segments instead of 3, and the minimum of 1
    // prevents a division by zero for a vanishing angle.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(dtheta) / (M_PI / 2.0) - 1e-9)));
    const double delta = dtheta / segments;
    // Handle length on the unit circle for one segment; a quarter turn gives about 0.5523.
    const double t = 4.0 / 3.0 * std::tan(delta / 4.0);
    // Takes a point on the unit circle to the path: scale by the radii, rotate, then shift to the
    // centre.
    auto mapPoint = [&](double px, double py, float& ox, float& oy) {
        px *= rx;
        py *= ry;
        ox = static_cast<float>(cosPhi * px - sinPhi * py + cx);
        oy = static_cast<float>(sinPhi * px + cosPhi * py + cy);
    };
    double a1 = theta1;
    for (int i = 0; i < segments; ++i) {
        const double a2 = a1 + delta;
        const double c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
        float p1x, p1y, p2x, p2y, p3x, p3y;
        mapPoint(c1 - t * s1, s1 + t * c1, p1x, p1y);
        mapPoint(c2 + t * s2, s2 - t * c2, p2x, p2y);
        // The last point is the requested one, not the computed one, so rounding leaves no gap
        // before the next command.
        if (i == segments - 1) {
            p3x = x;
            p3y = y;
        } else {
            mapPoint(c2, s2, p3x, p3y);
        }
        cubicTo(p1x, p1y, p2x, p2y, p3x, p3y);
        a1 = a2;
    }
}

// Starts at the right-hand point and goes through increasing y first, which is clockwise with y
// pointing down. The close adds no length, as the last cubic already ends at the start.
void Path::addEllipse(float cx, float cy, float rx, float ry)
{
    // Four quarter arcs, each a cubic with the usual circle constant.
    const float k = 0.5522847498f;
    const float kx = rx * k, ky = ry * k;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    close();
}

// One radius at or below zero is enough for square corners. Radii are used as given and should not
// exceed half the side: with w 10 and rx 6 the top edge would run backwards, from 6 to 4.
void Path::addRect(float x, float y, float w, float h, float rx, float ry)
{
    if (rx <= 0.0f || ry <= 0.0f) {
        moveTo(x, y);
        lineTo(x + w, y);
        lineTo(x + w, y + h);
        lineTo(x, y + h);
        close();
        return;
    }
    const float k = 0.5522847498f;
    const float kx = rx * k, ky = ry * k;
    const float r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    close();
}

// Takes in the control points as well, so the box may be larger than the drawn curve. For a cubic
// with y values 0, 4, 4, 0 it reaches 4, while exactBoundingBox() finds 3.
Rect Path::boundingBox() const
{
    if (m_points.empty())
        return Rect::Empty();
    float l = m_points[0].x, t = m_points[0].y, r = l, b = t;
    for (const Point& p : m_points) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

// --- Path data ----------------------------------------------------------------------

namespace {

// A cursor over text it does not own, so the text must outlive it. peek() and advance() do not
// check the end; callers test atEnd() first. number() and flag() move the cursor only when they
// succeed.
class PathScanner {
public:
    explicit PathScanner(std::string_view s) : m_s(s) {}

    bool atEnd() const { return m_i >= m_s.size(); }
    char peek() const { return m_s[m_i]; }
    void advance() { ++m_i; }

    void skipSpace()
    {
        while (m_i < m_s.size() && isSpace(m_s[m_i]))
            ++m_i;
    }
    // White space with at most one comma, between two arguments.
    void skipCommaSpace()
    {
        // In "10,,20" the second comma stays in place, and the number() call that follows fails on
        // it.
        skipSpace();
        if (m_i < m_s.size() && m_s[m_i] == ',') {
            ++m_i;
            skipSpace();
        }
    }
    bool startsNumber() const
    {
        if (atEnd())
            return false;
        const char c = m_s[m_i];
        return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
    }

    // sign? (digits ("." digits?)? | "." digits) (exponent)?
    bool number(float& value)
    {
        // The end is found by hand because path data may run numbers together: "10-5" is 10 and
        // -5, and "1.5.5" is 1.5 and .5.
        const size_t start = m_i;
        size_t i = m_i;
        if (i < m_s.size() && (m_s[i] == '+' || m_s[i] == '-'))
            ++i;
        size_t digits = 0;
        while (i < m_s.size() && isDigit(m_s[i])) {
            ++i;
            ++digits;
        }
        if (i < m_s.size() && m_s[i] == '.') {
            ++i;
            while (i < m_s.size() && isDigit(m_s[i])) {
                ++i;
                ++digits;
            }
        }
        if (digits == 0)
            return false;
        // An "e" belongs to the number only when digits follow, after an optional sign; otherwise
        // it is left for the caller.
        if (i < m_s.size() && (m_s[i] == 'e' || m_s[i] == 'E')) {
            size_t j = i + 1;
            if (j < m_s.size() && (m_s[j] == '+' || m_s[j] == '-'))
                ++j;
            if (j < m_s.size() && isDigit(m_s[j])) {
                while (j < m_s.size() && isDigit(m_s[j]))
                    ++j;
                i = j;
            }
        }
        const std::string text(m_s.substr(start, i - start));
        const double v = vxsvg__atof(text.c_str());
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
            return false;
        value = static_cast<float>(v);
        m_i = i;
        return true;
    }

    // Reads exactly one character, since flags need no separator: "0110" after the arc's angle is
    // flag 0, flag 1 and the number 10.
    bool flag(bool& value)
    {
        if (atEnd() || (m_s[m_i] != '0' && m_s[m_i] != '1'))
            return false;
        value = m_s[m_i] == '1';
        ++m_i;
        return true;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

private:
    std::string_view m_s;
    size_t m_i = 0;
};

// Zero is a real answer, for Z, so an unknown letter needs -1 and callers test for >= 0.
int argumentCount(char cmd)
{
    switch (cmd) {
    case 'M': case 'm': case 'L': case 'l': case 'T': case 't': return 2;
    case 'H': case 'h': case 'V': case 'v': return 1;
    case 'C': case 'c': return 6;
    case 'S': case 's': case 'Q': case 'q': return 4;
    case 'A': case 'a': return 7;
    case 'Z': case 'z': return 0;
    default: return -1;
    }
}

} // namespace

// All or nothing: malformed data returns false and leaves the path empty, not with the part read
// so far. Data that is empty or does not begin with a moveto fails too.
bool Path::parse(std::string_view data)
{
    clear();
    PathScanner s(data);
    s.skipSpace();
    if (s.atEnd() || (s.peek() != 'M' && s.peek() != 'm'))
        return false;

    float cx = 0.0f, cy = 0.0f;         // current point
    float sx = 0.0f, sy = 0.0f;         // start of the subpath
    float lcx = 0.0f, lcy = 0.0f;       // last control point, for S and T
    char last = 0;                      // last command carried out
    char cmd = 0;
    float args[7];

    while (true) {
        s.skipSpace();
        if (s.atEnd())
            break;
        const char c = s.peek();
        if (argumentCount(c) >= 0) {
            cmd = c;
            s.advance();
            s.skipSpace();
        } else if (s.startsNumber() && cmd != 0 && cmd != 'Z' && cmd != 'z') {
            // Repeated arguments; after a moveto they are linetos.
            if (cmd == 'M')
                cmd = 'L';
            else if (cmd == 'm')
                cmd = 'l';
            s.skipCommaSpace();
        } else {
            clear();
            return false;
        }

        const int n = argumentCount(cmd);
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                s.skipCommaSpace();
            bool ok;
            // Arguments 3 and 4 of an arc are its two flags and go through flag(); number() would
            // swallow "01" as one value.
            if ((cmd == 'A' || cmd == 'a') && (i == 3 || i == 4)) {
                bool f = false;
                ok = s.flag(f);
                args[i] = f ? 1.0f : 0.0f;
            } else {
                ok = s.number(args[i]);
            }
            if (!ok) {
                clear();
                return false;
            }
        }
        // A comma may separate this group from the next repeated one.
        s.skipSpace();
        // "M0 0,5 5" goes on with another pair, but "M0 0,L5 5" and a comma after Z are rejected.
        if (!s.atEnd() && s.peek() == ',') {
            s.advance();
            s.skipSpace();
            if (!s.startsNumber() || n == 0) {
                clear();
                return false;
            }
        }

        const bool rel = cmd >= 'a' && cmd <= 'z';
        // The offset is fixed before the current point moves, so every pair of a relative curve
        // counts from the start of the segment. At (10,10), "c1 1 2 2 3 3" ends at (13,13). A
        // leading "m" counts from (0,0) and so acts like "M".
        const float ox = rel ? cx : 0.0f, oy = rel ? cy : 0.0f;
        switch (cmd) {
        case 'M': case 'm':
            cx = ox + args[0];
            cy = oy + args[1];
            moveTo(cx, cy);
            sx = cx;
            sy = cy;
            break;
        case 'L': case 'l':
            cx = ox + args[0];
            cy = oy + args[1];
            lineTo(cx, cy);
            break;
        case 'H': case 'h':
            cx = ox + args[0];
            lineTo(cx, cy);
            break;
        case 'V': case 'v':
            cy = oy + args[0];
            lineTo(cx, cy);
            break;
        case 'C': case 'c':
            cubicTo(ox + args[0], oy + args[1], ox + args[2], oy + args[3], ox + args[4], oy + args[5]);
            lcx = ox + args[2];
            lcy = oy + args[3];
            cx = ox + args[4];
            cy = oy + args[5];
            break;
        case 'S': case 's': {
            float x1 = cx, y1 = cy;
            // The first control point mirrors the previous cubic's last one: at (10,0) with (8,3)
            // before, it is (12,-3). After any other command it is the current point itself.
            if (last == 'C' || last == 'c' || last == 'S' || last == 's') {
                x1 = 2.0f * cx - lcx;
                y1 = 2.0f * cy - lcy;
            }
            cubicTo(x1, y1, ox + args[0], oy + args[1], ox + args[2], oy + args[3]);
            lcx = ox + args[0];
            lcy = oy + args[1];
            cx = ox + args[2];
            cy = oy + args[3];
            break;
        }
        case 'Q': case 'q':
            quadTo(cx, cy, ox + args[0], oy + args[1], ox + args[2], oy + args[3]);
            // Keeps the quadratic's own control point, not those of the stored cubic, because T
            // mirrors that one.
            lcx = ox + args[0];
            lcy = oy + args[1];
            cx = ox + args[2];
            cy = oy + args[3];
            break;
        case 'T': case 't': {
            float x1 = cx, y1 = cy;
            if (last == 'Q' || last == 'q' || last == 'T' || last == 't') {
                x1 = 2.0f * cx - lcx;
                y1 = 2.0f * cy - lcy;
            }
            quadTo(cx, cy, x1, y1, ox + args[0], oy + args[1]);
            // The mirrored point becomes the control point in turn, so a run of T commands keeps
            // reflecting.
            lcx = x1;
            lcy = y1;
            cx = ox + args[0];
            cy = oy + args[1];
            break;
        }
        case 'A': case 'a':
            arcTo(cx, cy, args[0], args[1], args[2], args[3] != 0.0f, args[4] != 0.0f, ox + args[5], oy + args[6]);
            cx = ox + args[5];
            cy = oy + args[6];
            break;
        case 'Z': case 'z':
            close();
            // Drawing may go on after a close without a new move: "M5 5L9 5Zl1 0" draws its last
            // line from (5,5) to (6,5).
            cx = sx;
            cy = sy;
            break;
        default:
            break;
        }
        // A repeated moveto is recorded as the lineto it became. Any command between two curves
        // breaks the reflection, since S and T look only at this one.
        last = cmd;
    }
    return true;
}


// --- Exact box ------------------------------------------------------------------------

namespace {

// Starts inside out, so the first point added sets both ends of each axis.
struct Extent
{
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    void add(Point p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
};

Point cubicPoint(float t, Point p0, Point p1, Point p2, Point p3)
{
    const float mt = 1.0f - t;
    const float k0 = mt * mt * mt, k1 = 3.0f * mt * mt * t, k2 = 3.0f * mt * t * t, k3 = t * t * t;
    return {k0 * p0.x + k1 * p1.x + k2 * p2.x + k3 * p3.x, k0 * p0.y + k1 * p1.y + k2 * p2.y + k3 * p3.y};
}

// Adds the curve's points where one coordinate's derivative vanishes.
void addExtremes(Extent& e, float q0, float q1, float q2, float q3, Point p0, Point p1, Point p2, Point p3)
{
    // Coefficients of a*t*t + b*t + c, the derivative divided by 3, which leaves the roots
    // unchanged. For 0, 4, 4, 0 they are 0, -8 and 4, giving the root 0.5, where the curve reaches
    // 3.
    const float a = 3.0f * q1 - q0 - 3.0f * q2 + q3;
    const float b = 2.0f * (q0 - 2.0f * q1 + q2);
    const float c = q1 - q0;
    float roots[2];
    int n = 0;
    // With a close to zero the quadratic formula would divide by almost nothing, so the equation
    // is solved as linear; if b is tiny as well, there is no turning point to add.
    if (std::fabs(a) < 0.000001f) {
        if (std::fabs(b) > 0.000001f)
            roots[n++] = -c / b;
    } else {
        const float d = b * b - 4.0f * a * c;
        if (d >= 0.0f) {
            const float s = std::sqrt(d);
            roots[n++] = (s - b) / (2.0f * a);
            roots[n++] = (-b - s) / (2.0f * a);
        }
    }
    // Roots outside the open interval lie off the drawn piece, and the caller adds both end points
    // itself.
    for (int i = 0; i < n; ++i)
        if (roots[i] > 0.0f && roots[i] < 1.0f)
            e.add(cubicPoint(roots[i], p0, p1, p2, p3));
}

} // namespace

// Replays the commands with a running point index, which must advance as the drawing calls filled
// the list. Lines need only their ends; cubics also need their turning points in x and y. A lone
// move still counts as a point.
Rect Path::exactBoundingBox() const
{
    if (m_commands.empty())
        return Rect::Empty();
    Extent e;
    Point current, start;
    size_t p = 0;
    for (PathCommand c : m_commands) {
        switch (c) {
        case PathCommand::MoveTo:
            current = start = m_points[p++];
            e.add(current);
            break;
        case PathCommand::LineTo:
            e.add(current);
            current = m_points[p++];
            e.add(current);
            break;
        case PathCommand::Close:
            e.add(current);
            e.add(start);
            // Matches parse(): a command that follows a close without a move starts from the
            // subpath's first point.
            current = start;
            break;
        case PathCommand::CubicTo: {
            const Point p0 = current, p1 = m_points[p], p2 = m_points[p + 1], p3 = m_points[p + 2];
            p += 3;
            e.add(p0);
            e.add(p3);
            // One pass per axis. Each adds whole points of the curve, so the coordinate that was
            // not solved for cannot widen the box beyond it.
            addExtremes(e, p0.x, p1.x, p2.x, p3.x, p0, p1, p2, p3);
            addExtremes(e, p0.y, p1.y, p2.y, p3.y, p0, p1, p2, p3);
            current = p3;
            break;
        }
        }
    }
    // A side still at its starting value got no usable coordinate, as when all are NaN, which the
    // comparisons in Extent pass over.
    if (e.minX == FLT_MAX || e.minY == FLT_MAX || e.maxX == -FLT_MAX || e.maxY == -FLT_MAX)
        return Rect::Empty();
    return {e.minX, e.minY, e.maxX - e.minX, e.maxY - e.minY};
}

} // namespace svgdom
