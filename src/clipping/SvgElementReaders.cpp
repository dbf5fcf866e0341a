// SVG element geometry into Paths. Numbers are read in the C locale
// whatever the process's locale, and carried in single precision until they
// enter a Path.
#include "clipping/SvgElementReaders.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <2geom/transforms.h>

using Geom::Point;

namespace {

// The widening is exact. Rounding has already happened by then, since sums such as x + width
// become floats when passed as arguments.
Point P(float x, float y)
{
    return Point(static_cast<double>(x), static_cast<double>(y));
}

// A comma counts as plain white space here, so "1,,2" reads as two numbers. Vertical tab is not in
// the set, though IsWhite has it: in path data it ends the reading.
bool IsPathSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == ',';
}

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the SVG number at p: sign, digits with at most one point, and an
// exponent when digits follow it. 0 when no number starts there.
size_t ScanNumber(const char* p, const char* end)
{
    // Only q moves, and the caller advances by the returned length. A failed scan therefore
    // consumes nothing, not even the sign.
    const char* q = p;
    if (q < end && (*q == '+' || *q == '-'))
        ++q;
    bool digits = false;
    while (q < end && IsDigit(*q)) {
        ++q;
        digits = true;
    }
    if (q < end && *q == '.') {
        ++q;
        while (q < end && IsDigit(*q)) {
            ++q;
            digits = true;
        }
    }
    // A sign or a point alone is no number, while ".5" and "5." both are.
    if (!digits)
        return 0;
    if (q < end && (*q == 'e' || *q == 'E')) {
        // The exponent is tried with a second pointer, and q follows only once a digit is found.
        // "1e5" has length 3, but "2em" has length 1 and leaves "em" unread.
        const char* r = q + 1;
        if (r < end && (*r == '+' || *r == '-'))
            ++r;
        if (r < end && IsDigit(*r)) {
            while (r < end && IsDigit(*r))
                ++r;
            q = r;
        }
    }
    return static_cast<size_t>(q - p);
}

// Converts a scanned number; out-of-range and non-finite values read as 0,
// as unreadable values do everywhere in the clipping.
template <typename T>
T ConvertNumber(const char* p, size_t length)
{
    // std::from_chars takes a leading minus but not a plus. ScanNumber allows one sign only, so a
    // digit or a point follows here.
    if (length > 0 && *p == '+') {
        ++p;
        --length;
    }
    T value = 0;
    // The range is that of T: "1e39" is too large for a float and becomes 0, but is kept as a
    // double. Callers still step over the whole text of the number, so the arguments after it keep
    // their places.
    const auto result = std::from_chars(p, p + length, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

// Looks at one character only. A lone "-" passes here and is turned down later by ReadNumber.
bool StartsNumber(char c)
{
    return IsDigit(c) || c == '.' || c == '-' || c == '+';
}

// A cursor over text it does not own: the buffer must outlive the reader, and p never passes end.
struct PathDataReader {
    const char* p;
    const char* end;

    void SkipSeparators()
    {
        while (p < end && IsPathSeparator(*p))
            ++p;
    }

    // On failure value is left alone and p has moved past separators only. Numbers need no
    // separator between them: "1.5.5" gives 1.5 and .5, and "10-20" gives 10 and -20.
    bool ReadNumber(float& value)
    {
        SkipSeparators();
        const size_t length = ScanNumber(p, end);
        if (length == 0)
            return false;
        value = ConvertNumber<float>(p, length);
        p += length;
        return true;
    }

    // Arc flags are single digits, so "01" is two flags; other numbers
    // are truncated towards zero.
    bool ReadFlag(float& value)
    {
        SkipSeparators();
        // Taking just one character lets packed arcs work: in "0110" the flags are 0 and 1, and
        // "10" is left for the x coordinate.
        if (p < end && (*p == '0' || *p == '1')) {
            value = *p == '1' ? 1.0f : 0.0f;
            ++p;
            return true;
        }
        if (!ReadNumber(value))
            return false;
        // The parser only compares flags with 0, so "2" counts as set and ".9" as clear.
        value = std::trunc(value);
        return true;
    }
};

// -1 means the character is no command, which must stay distinct from the 0 of a close. The
// largest count, 7, sets the size of the argument array in VxLivarotParsePathData.
int ArgumentCount(char command)
{
    switch (command) {
    case 'M': case 'm': case 'L': case 'l': case 'T': case 't':
        return 2;
    case 'H': case 'h': case 'V': case 'v':
        return 1;
    case 'C': case 'c':
        return 6;
    case 'S': case 's': case 'Q': case 'q':
        return 4;
    case 'A': case 'a':
        return 7;
    case 'Z': case 'z':
        return 0;
    default:
        return -1;
    }
}

bool IsOneOf(char c, const char* set)
{
    // strchr also finds the terminating null of the set, so '\0' has to be excluded first.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

void AddRectangle(Path& path, float x, float y, float width, float height)
{
    path.MoveTo(P(x, y));
    path.LineTo(P(x + width, y));
    path.LineTo(P(x + width, y + height));
    path.LineTo(P(x, y + height));
    path.Close();
}

// Without a full pair the result is a Path with nothing added, not null. The coordinates arrive as
// doubles and skip P, so they are not rounded to float.
std::unique_ptr<Path> PathFromPoints(const wxString& points, bool closed)
{
    auto path = std::make_unique<Path>();
    const std::vector<double> list = VxGetArrayPointsFromSvgPoints(points);
    if (list.size() < 2)
        return path;
    path->MoveTo(Point(list[0], list[1]));
    // The list has an even length, so each x has its y. "0,0 10,0 10" arrives as four numbers and
    // gives one MoveTo and one LineTo.
    for (size_t i = 2; i + 1 < list.size(); i += 2)
        path->LineTo(Point(list[i], list[i + 1]));
    if (closed)
        path->Close();
    return path;
}

} // namespace

float VxReadSvgNumber(const wxString& text)
{
    // The buffer must be held in a variable, because p and end point into it. Its length is in
    // bytes, as the scan needs.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* p = utf8.data();
    const char* end = p + utf8.length();
    while (p < end && IsWhite(*p))
        ++p;
    // Text after the number is ignored, so "12px" reads as 12 and a percentage as its bare number.
    // Empty text reads as 0.
    const size_t length = ScanNumber(p, end);
    return length == 0 ? 0.0f : ConvertNumber<float>(p, length);
}

// --- transforms ---

vxMatrix::vxMatrix(wxString transform)
{
    const wxScopedCharBuffer utf8 = transform.utf8_str();
    const char* p = utf8.data();
    const char* end = p + utf8.length();
    // Starting from the identity makes an empty transform valid: the loop ends at once and ok is
    // set. Each early return below leaves a to f and ok as they were before the body ran.
    Geom::Affine total = Geom::identity();
    auto skip = [&]() {
        while (p < end && (IsWhite(*p) || *p == ','))
            ++p;
    };
    for (;;) {
        skip();
        if (p >= end)
            break;
        const char* nameStart = p;
        while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            ++p;
        const std::string name(nameStart, p);
        while (p < end && IsWhite(*p))
            ++p;
        if (name.empty() || p >= end || *p != '(')
            return;
        ++p;
        double v[6];
        int count = 0;
        for (;;) {
            skip();
            if (p >= end)
                return;
            if (*p == ')') {
                ++p;
                break;
            }
            const size_t length = ScanNumber(p, end);
            // The count is tested before the store, so a seventh number rejects the transform
            // instead of writing past v.
            if (length == 0 || count == 6)
                return;
            v[count++] = ConvertNumber<double>(p, length);
            p += length;
        }
        // Each step is put in front of total, and 2Geom applies the left factor first. With
        // "translate(10) scale(2)" the x value 1 is doubled to 2 and then moved to 12.
        Geom::Affine step;
        if (name == "matrix" && count == 6) {
            step = Geom::Affine(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (name == "translate" && (count == 1 || count == 2)) {
            // A missing second number means no vertical shift here, whereas a scale with one
            // number uses it for both axes.
            step = Geom::Affine(1, 0, 0, 1, v[0], count == 2 ? v[1] : 0);
        } else if (name == "scale" && (count == 1 || count == 2)) {
            step = Geom::Affine(v[0], 0, 0, count == 2 ? v[1] : v[0], 0, 0);
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            const double angle = v[0] * M_PI / 180;
            // Points are row vectors in 2Geom, so the sine goes in the second place: rotate(90)
            // takes (1, 0) to (0, 1).
            step = Geom::Affine(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0);
            // Moves the centre to the origin, turns, and moves back. For rotate(90 10 10) the
            // point (20, 10) goes to (10, 0), then (0, 10), and ends at (10, 20).
            if (count == 3)
                step = Geom::Affine(1, 0, 0, 1, -v[1], -v[2]) * step * Geom::Affine(1, 0, 0, 1, v[1], v[2]);
        } else {
            // An unlisted name or a wrong count of numbers rejects the whole list; functions
            // already read are not kept.
            return;
        }
        // The functions of a list apply right to left.
        total = step * total;
    }
    // The products are doubles and can be finite yet too large for a float, such as 1e39. All six
    // are tested before the first is stored, so the matrix is never half set.
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(static_cast<float>(total[i])))
            return;
    }
    a = static_cast<float>(total[0]);
    b = static_cast<float>(total[1]);
    c = static_cast<float>(total[2]);
    d = static_cast<float>(total[3]);
    e = static_cast<float>(total[4]);
    f = static_cast<float>(total[5]);
    ok = true;
}

// Does not look at ok, so callers must ask IsOk first, as VxLivarotApplyMatrixToPath does.
Geom::Affine vxMatrix::ToAffine() const
{
    return Geom::Affine(a, b, c, d, e, f);
}

// --- path data ---

void VxLivarotParsePathData(Path* path, const char* data)
{
    // Commands are appended to whatever the Path already holds. Reading stops at the first thing
    // not understood, and the commands before it stay.
    if (path == nullptr || data == nullptr)
        return;
    PathDataReader reader{data, data + std::strlen(data)};
    float cx = 0, cy = 0;           // current point
    float sx = 0, sy = 0;           // start of the subpath
    float c2x = 0, c2y = 0;         // second control point of the last cubic
    float qx = 0, qy = 0;           // control point of the last quadratic
    char last = ' ';                // the command carried out last
    char repeat = ' ';              // what a bare number repeats

    for (;;) {
        reader.SkipSeparators();
        if (reader.p >= reader.end)
            break;
        const char ch = *reader.p;
        if (ch == ')')
            break;
        char command;
        if (ArgumentCount(ch) >= 0) {
            command = ch;
            ++reader.p;
        } else {
            // At the start and after a close there is nothing to repeat, so a bare number there
            // ends the reading.
            if (!StartsNumber(ch) || repeat == ' ')
                break;
            command = repeat;
        }

        if (command == 'Z' || command == 'z') {
            path->Close();
            // The current point returns to the start of the subpath: in "M5 5 h10 z l1 1" the last
            // line runs from (5, 5) to (6, 6).
            cx = sx;
            cy = sy;
            last = command;
            repeat = ' ';
            continue;
        }

        float v[7];
        const int count = ArgumentCount(command);
        bool complete = true;
        for (int i = 0; i < count && complete; ++i) {
            // Arguments 3 and 4 of an arc are its large-arc and sweep flags, which may be written
            // without separators.
            if ((command == 'A' || command == 'a') && (i == 3 || i == 4))
                complete = reader.ReadFlag(v[i]);
            else
                complete = reader.ReadNumber(v[i]);
        }
        if (!complete)
            break; // the text ended inside the command: it is dropped

        // After a close the next subpath starts where the closed one did.
        if ((last == 'Z' || last == 'z') && command != 'M' && command != 'm' && !(path->flags & SubpathOpen))
            path->MoveTo(P(cx, cy));

        // Adding an origin of either the current point or zero lets one formula serve both letter
        // cases. It is copied before the switch, because the cases change cx and cy. A leading "m"
        // acts as absolute, since both start at 0.
        const bool relative = command >= 'a' && command <= 'z';
        const float ox = relative ? cx : 0.0f;
        const float oy = relative ? cy : 0.0f;
        switch (command) {
        case 'M':
        case 'm':
            cx = ox + v[0];
            cy = oy + v[1];
            path->MoveTo(P(cx, cy));
            sx = cx;
            sy = cy;
            break;
        case 'L':
        case 'l':
            cx = ox + v[0];
            cy = oy + v[1];
            path->LineTo(P(cx, cy));
            break;
        case 'H':
        case 'h':
            cx = ox + v[0];
            path->LineTo(P(cx, cy));
            break;
        case 'V':
        case 'v':
            cy = oy + v[0];
            path->LineTo(P(cx, cy));
            break;
        case 'C':
        case 'c':
        case 'S':
        case 's': {
            float x1, y1;
            int k = 0;
            // k is where the second control point starts in v: 2 after an explicit first control
            // point, 0 for the smooth form, which has none.
            if (command == 'C' || command == 'c') {
                x1 = ox + v[0];
                y1 = oy + v[1];
                k = 2;
            } else if (IsOneOf(last, "CcSs")) {
                // The first control point mirrors the previous second one about the current point:
                // at (10, 10) with the last control at (8, 6) it is (12, 14).
                x1 = 2 * cx - c2x;
                y1 = 2 * cy - c2y;
            } else {
                // With no cubic just before, c2x and c2y are stale. The control point falls on the
                // current point and the start tangent is zero.
                x1 = cx;
                y1 = cy;
            }
            const float x2 = ox + v[k];
            const float y2 = oy + v[k + 1];
            const float x = ox + v[k + 2];
            const float y = oy + v[k + 3];
            // CubicTo takes the end point and the tangents at both ends, which are three times the
            // distance to the nearby control point. From (0, 0) by (0, 10) and (20, 10) to (20, 0)
            // they are (0, 30) and (0, -30). cx and cy must still hold the start here.
            path->CubicTo(P(x, y), P(3 * (x1 - cx), 3 * (y1 - cy)), P(3 * (x - x2), 3 * (y - y2)));
            c2x = x2;
            c2y = y2;
            cx = x;
            cy = y;
            break;
        }
        case 'Q':
        case 'q':
        case 'T':
        case 't': {
            // A quadratic is the cubic with control points two thirds of
            // the way to its one control point.
            float x1, y1;
            int k = 0;
            if (command == 'Q' || command == 'q') {
                x1 = ox + v[0];
                y1 = oy + v[1];
                k = 2;
            } else if (IsOneOf(last, "QqTt")) {
                x1 = 2 * cx - qx;
                y1 = 2 * cy - qy;
            } else {
                x1 = cx;
                y1 = cy;
            }
            const float x = ox + v[k];
            const float y = oy + v[k + 1];
            // Three times two thirds gives the factor 2. From (0, 0) by (10, 10) to (20, 0) the
            // tangents are (20, 20) and (20, -20).
            path->CubicTo(P(x, y), P(2 * (x1 - cx), 2 * (y1 - cy)), P(2 * (x - x1), 2 * (y - y1)));
            // The quadratic's own control point is kept, even when it was itself mirrored, so that
            // a run of T commands can go on reflecting it.
            qx = x1;
            qy = y1;
            cx = x;
            cy = y;
            break;
        }
        case 'A':
        case 'a':
            cx = ox + v[5];
            cy = oy + v[6];
            // The sweep flag is inverted because the last parameter of ArcTo asks for a negative
            // sweep: flag 1 passes false.
            path->ArcTo(P(cx, cy), v[0], v[1], v[2], v[3] != 0, v[4] == 0);
            break;
        default:
            break;
        }
        // Further pairs after a move are lines: "M1 1 5 5" moves to (1, 1) and draws to (5, 5).
        // The case is kept, so they stay relative after "m".
        last = command == 'M' ? 'L' : command == 'm' ? 'l' : command;
        repeat = last;
    }
}

std::unique_ptr<Path> VxNewLivarotPathFromSvgPath(const wxString& data)
{
    auto path = std::make_unique<Path>();
    // The temporary UTF-8 buffer lives until the end of this full expression, so the pointer holds
    // for the whole call.
    VxLivarotParsePathData(path.get(), data.utf8_str().data());
    return path;
}

// Returns the place just after the number, so calls can be chained through a text, and null when
// there is no number. value is then 0, except that a null position leaves it untouched.
char* VxReadOneFloat(char* position, float& value)
{
    if (position == nullptr)
        return nullptr;
    PathDataReader reader{position, position + std::strlen(position)};
    reader.SkipSeparators();
    value = 0;
    if (reader.p >= reader.end)
        return nullptr;
    if (!reader.ReadNumber(value))
        return nullptr;
    // Rebuilt from position because the reader's own pointer is const.
    return position + (reader.p - position);
}

// --- points lists ---

std::vector<double> VxGetArrayPointsFromSvgPoints(const wxString& points)
{
    std::vector<double> list;
    const wxScopedCharBuffer utf8 = points.utf8_str();
    const char* p = utf8.data();
    const char* end = p + utf8.length();
    for (;;) {
        while (p < end && (IsWhite(*p) || *p == ','))
            ++p;
        const size_t length = ScanNumber(p, end);
        // Ends the list at the first text that is no number as well as at the end; pairs read so
        // far are kept.
        if (length == 0)
            break;
        list.push_back(ConvertNumber<double>(p, length));
        p += length;
    }
    // Points come in pairs; a lone last number is no point.
    if (list.size() % 2 != 0)
        list.pop_back();
    return list;
}

std::unique_ptr<Path> VxNewLivarotPathFromSvgPolygon(const wxString& points)
{
    return PathFromPoints(points, true);
}

std::unique_ptr<Path> VxNewLivarotPathFromSvgPolyline(const wxString& points)
{
    return PathFromPoints(points, false);
}

// --- shapes ---

std::unique_ptr<Path> VxNewLivarotShapeFromSvgEllipse(float cx, float cy, float rx, float ry)
{
    // Sets how far each control point lies from the axis point, as a fraction of the radius.
    const float k = 0.5522848f;
    auto path = std::make_unique<Path>();
    // Takes the start, both control points and the end, and turns them into the tangents CubicTo
    // expects. The start is passed in, so it must repeat the end of the previous quarter.
    auto cubic = [&](float sx, float sy, float x1, float y1, float x2, float y2, float x, float y) {
        path->CubicTo(P(x, y), P(3 * (x1 - sx), 3 * (y1 - sy)), P(3 * (x - x2), 3 * (y - y2)));
    };
    // Begins at the leftmost point and goes by the smallest y, the rightmost point and the largest
    // y back to the start, one cubic for each quarter.
    path->MoveTo(P(cx - rx, cy));
    cubic(cx - rx, cy, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cubic(cx, cy - ry, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    cubic(cx + rx, cy, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cubic(cx, cy + ry, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    path->Close();
    return path;
}

std::unique_ptr<Path> VxNewLivarotShapeFromSvgLine(float x1, float y1, float x2, float y2)
{
    auto path = std::make_unique<Path>();
    path->MoveTo(P(x1, y1));
    path->LineTo(P(x2, y2));
    return path;
}

std::unique_ptr<Path> VxNewLivarotShapeFromSvgRect(float x, float y, float width, float height)
{
    auto path = std::make_unique<Path>();
    AddRectangle(*path, x, y, width, height);
    return path;
}

std::unique_ptr<Path> VxNewLivarotShapeFromSvgRoundedRect(float x, float y, float width, float height, float rx,
                                                          float ry)
{
    // Written as a negated test so that a NaN also falls back to the plain rectangle. The radii of
    // -1 passed for a rect without rx and ry end up here too.
    if (!(rx > 0 && ry > 0 && width > 0 && height > 0))
        return VxNewLivarotShapeFromSvgRect(x, y, width, height);
    // Opposite corners may meet but not overlap: a width of 10 with rx 8 uses 5, and the straight
    // top edge shrinks to zero length.
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    auto path = std::make_unique<Path>();
    const float right = x + width;
    const float bottom = y + height;
    // Corners turn with SVG's sweep flag 1, so negativeSweep is false.
    path->MoveTo(P(x + rx, y));
    path->LineTo(P(right - rx, y));
    path->ArcTo(P(right, y + ry), rx, ry, 0, false, false);
    path->LineTo(P(right, bottom - ry));
    path->ArcTo(P(right - rx, bottom), rx, ry, 0, false, false);
    path->LineTo(P(x + rx, bottom));
    path->ArcTo(P(x, bottom - ry), rx, ry, 0, false, false);
    path->LineTo(P(x, y + ry));
    path->ArcTo(P(x + rx, y), rx, ry, 0, false, false);
    path->Close();
    return path;
}

// A null path or matrix counts as nothing to do and succeeds. A matrix whose text could not be
// read fails and leaves the path unchanged.
bool VxLivarotApplyMatrixToPath(Path* path, const vxMatrix* matrix)
{
    if (path == nullptr || matrix == nullptr)
        return true;
    if (!matrix->IsOk())
        return false;
    return path->Transform(matrix->ToAffine());
}

bool VxLivarotApplyOffsetToPath(Path* path, wxPoint offset)
{
    if (path == nullptr)
        return true;
    return path->Transform(Geom::Affine(1, 0, 0, 1, offset.x, offset.y));
}

// currentX and currentY carry the start of the curve in and its end out, so successive calls join
// up. The tangent is worked out before they are overwritten.
void VxLivarotAddCubicBezierCurveToPath(Path* path, float x1, float y1, float x2, float y2, float x, float y,
                                        float* currentX, float* currentY)
{
    if (path == nullptr || currentX == nullptr || currentY == nullptr)
        return;
    path->CubicTo(P(x, y), P(3 * (x1 - *currentX), 3 * (y1 - *currentY)), P(3 * (x - x2), 3 * (y - y2)));
    *currentX = x;
    *currentY = y;
}

// --- elements ---

std::unique_ptr<Path> VxNewLivarotPathFromSvgElement(const wxXmlNode* element, const vxMatrix* matrix,
                                                     wxPoint offset)
{
    if (element == nullptr || element->GetType() != wxXML_ELEMENT_NODE)
        return nullptr;
    // A missing attribute goes through as an empty string and reads as 0.
    auto number = [element](const char* name) { return VxReadSvgNumber(element->GetAttribute(name, wxString())); };
    const wxString name = element->GetName();
    std::unique_ptr<Path> path;
    if (name == "path") {
        const wxString data = element->GetAttribute("d", wxString());
        if (data.empty())
            return nullptr;
        path = VxNewLivarotPathFromSvgPath(data);
    } else if (name == "line") {
        path = VxNewLivarotShapeFromSvgLine(number("x1"), number("y1"), number("x2"), number("y2"));
    } else if (name == "polygon") {
        path = VxNewLivarotPathFromSvgPolygon(element->GetAttribute("points", wxString()));
    } else if (name == "polyline") {
        path = VxNewLivarotPathFromSvgPolyline(element->GetAttribute("points", wxString()));
    } else if (name == "circle") {
        const float r = number("r");
        path = VxNewLivarotShapeFromSvgEllipse(number("cx"), number("cy"), r, r);
    } else if (name == "ellipse") {
        path = VxNewLivarotShapeFromSvgEllipse(number("cx"), number("cy"), number("rx"), number("ry"));
    } else if (name == "rect") {
        // A missing or negative radius takes the other one.
        float rx = element->HasAttribute("rx") ? number("rx") : -1.0f;
        float ry = element->HasAttribute("ry") ? number("ry") : -1.0f;
        // With only ry="5" both become 5. With neither given both stay at -1 and the corners are
        // square. An explicit rx="0" is not negative, so it is kept and also gives square corners.
        if (rx < 0)
            rx = ry;
        if (ry < 0)
            ry = rx;
        path = VxNewLivarotShapeFromSvgRoundedRect(number("x"), number("y"), number("width"), number("height"), rx,
                                                   ry);
    } else {
        return nullptr;
    }
    // Catches data that held no usable command and points lists without a full pair.
    if (!path || path->commands.empty())
        return nullptr;
    // The matrix comes before the offset, so the offset is not scaled by it: with scale(2) and an
    // offset of 10, an x of 3 becomes 16. A null matrix is skipped, but an unreadable one means no
    // path.
    if (matrix != nullptr && !VxLivarotApplyMatrixToPath(path.get(), matrix))
        return nullptr;
    if (!VxLivarotApplyOffsetToPath(path.get(), offset))
        return nullptr;
    return path;
}
