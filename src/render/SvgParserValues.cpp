// SVG parser values: keywords, opacities, references, dash lists, transform
// lists, matrix arithmetic and the exact bounds of a cubic segment.
#include "render/SvgParserInternal.h"
#include "app/AsciiCase.h"

#include <cmath>
#include <cstring>

// --- Simple values ----------------------------------------------------------------

// Numbers are read as CSS reads them, without the white space in front
// (" 0.5" is one half, not 0).
static const char* vxsvg__skipCssSpace(const char* str)
{
    while (VxIsCssSpace(*str))
        ++str;
    return str;
}

// Reads the number at the start of the text and ignores what follows it, since the position
// returned by vxsvg__parseNumber is not used.
static float vxsvg__parseFloat(const char* str)
{
    char buf[VXSVG_ITEM_SIZE];
    str = vxsvg__skipCssSpace(str);
    vxsvg__parseNumber(str, buf, VXSVG_ITEM_SIZE);
    return static_cast<float>(vxsvg__atof(buf));
}

// Returns an opacity from 0 to 1, given as a plain number or as a percentage with the sign
// directly after the number.
float vxsvg__parseOpacity(const char* str)
{
    char buf[VXSVG_ITEM_SIZE];
    str = vxsvg__skipCssSpace(str);
    const char* rest = vxsvg__parseNumber(str, buf, VXSVG_ITEM_SIZE);
    float val = static_cast<float>(vxsvg__atof(buf));
    // "50%" is one half.
    if (*rest == '%')
        val /= 100.0f;
    // The limits apply after the division: "150%" becomes 1.5 and then 1. Applied before it, they
    // would turn "50%" into 0.01.
    if (val < 0.0f)
        val = 0.0f;
    if (val > 1.0f)
        val = 1.0f;
    return val;
}

// Negative limits are raised to 0; there is no upper bound.
float vxsvg__parseMiterLimit(const char* str)
{
    float val = vxsvg__parseFloat(str);
    if (val < 0.0f)
        val = 0.0f;
    return val;
}

// An unknown keyword gives the same result as "butt", the initial value in SVG, so callers cannot
// tell the two apart.
int vxsvg__parseLineCap(const char* str)
{
    if (VxIsKeyword(str, "butt"))
        return VXSVG_CAP_BUTT;
    if (VxIsKeyword(str, "round"))
        return VXSVG_CAP_ROUND;
    if (VxIsKeyword(str, "square"))
        return VXSVG_CAP_SQUARE;
    return VXSVG_CAP_BUTT;
}

int vxsvg__parseLineJoin(const char* str)
{
    if (VxIsKeyword(str, "miter"))
        return VXSVG_JOIN_MITER;
    if (VxIsKeyword(str, "round"))
        return VXSVG_JOIN_ROUND;
    if (VxIsKeyword(str, "bevel"))
        return VXSVG_JOIN_BEVEL;
    return VXSVG_JOIN_MITER;
}

int vxsvg__parseFillRule(const char* str)
{
    if (VxIsKeyword(str, "nonzero"))
        return VXSVG_FILLRULE_NONZERO;
    if (VxIsKeyword(str, "evenodd"))
        return VXSVG_FILLRULE_EVENODD;
    return VXSVG_FILLRULE_NONZERO;
}

// Copies the name out of "url(#name)" and returns its length, 0 for an empty one: "url(#grad) red"
// gives "grad" and 4. The id buffer must hold 64 bytes; a longer name is cut to 63 characters.
int vxsvg__parseUrl(char* id, const char* str)
{
    int i = 0;
    // Skipped unseen: the caller must have made sure that the text starts with these four
    // characters.
    str += 4; // "url("
    if (*str == '#')
        ++str;
    while (i < 63 && *str && *str != ')')
        id[i++] = *str++;
    id[i] = '\0';
    return i;
}

// --- Dash lists -------------------------------------------------------------------

const char* vxsvg__getNextDashItem(const char* s, char* it)
{
    // White space and commas separate alike, in any number, so "5, 3" and "5,,3" both give 5 and
    // 3. An empty item means that the end of the text was reached.
    int n = 0;
    it[0] = '\0';
    while (*s && (vxsvg__isspace(*s) || *s == ','))
        ++s;
    while (*s && !vxsvg__isspace(*s) && *s != ',') {
        // An over-long item is cut but still consumed whole; otherwise its tail would be read as
        // the next length.
        if (n < VXSVG_ITEM_SIZE - 1)
            it[n++] = *s;
        ++s;
    }
    it[n] = '\0';
    return s;
}

// Fills strokeDashArray, which must have room for VXSVG_MAX_DASHES values, and returns how many
// are in use; 0 stands for a solid stroke. An odd count is returned as it is, without repeating
// the list.
int vxsvg__parseStrokeDashArray(VXSVGparser* p, const char* str, float* strokeDashArray)
{
    char item[VXSVG_ITEM_SIZE];
    int count = 0;

    // Catches "none"; no number starts with this letter.
    if (str[0] == 'n')
        return 0;

    bool negative = false;
    while (*str) {
        str = vxsvg__getNextDashItem(str, item);
        if (!*item)
            break;
        const float length = vxsvg__parseCoordinate(p, item, 0.0f, vxsvg__actualLength(p));
        // A negative length makes the whole list invalid: the stroke is solid.
        negative = negative || length < 0.0f;
        // Lengths beyond the limit are dropped, but they have been parsed by now, so a negative
        // one among them still voids the list.
        if (count < VXSVG_MAX_DASHES)
            strokeDashArray[count++] = length;
    }
    if (negative)
        return 0;

    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
        sum += strokeDashArray[i];
    // A pattern without length, such as "0,0", has nothing to repeat and counts as solid.
    if (sum <= 1e-6f)
        count = 0;
    return count;
}

// --- Matrices ---------------------------------------------------------------------

void vxsvg__xformIdentity(float* t)
{
    // All matrices here are six floats laid out so that x' = x * t[0] + y * t[2] + t[4] and y' = x
    // * t[1] + y * t[3] + t[5].
    t[0] = 1.0f;
    t[1] = 0.0f;
    t[2] = 0.0f;
    t[3] = 1.0f;
    t[4] = 0.0f;
    t[5] = 0.0f;
}

void vxsvg__xformSetTranslation(float* t, float tx, float ty)
{
    t[0] = 1.0f;
    t[1] = 0.0f;
    t[2] = 0.0f;
    t[3] = 1.0f;
    t[4] = tx;
    t[5] = ty;
}

void vxsvg__xformSetScale(float* t, float sx, float sy)
{
    t[0] = sx;
    t[1] = 0.0f;
    t[2] = 0.0f;
    t[3] = sy;
    t[4] = 0.0f;
    t[5] = 0.0f;
}

// The angle is in radians; x moves by y * tan(a) and y stays.
void vxsvg__xformSetSkewX(float* t, float a)
{
    t[0] = 1.0f;
    t[1] = 0.0f;
    t[2] = std::tan(a);
    t[3] = 1.0f;
    t[4] = 0.0f;
    t[5] = 0.0f;
}

void vxsvg__xformSetSkewY(float* t, float a)
{
    t[0] = 1.0f;
    t[1] = std::tan(a);
    t[2] = 0.0f;
    t[3] = 1.0f;
    t[4] = 0.0f;
    t[5] = 0.0f;
}

// The angle is in radians. A positive one turns (1, 0) towards (0, 1), which is clockwise on
// screen where y points down.
void vxsvg__xformSetRotation(float* t, float a)
{
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    t[0] = cs;
    t[1] = sn;
    t[2] = -sn;
    t[3] = cs;
    t[4] = 0.0f;
    t[5] = 0.0f;
}

// Makes t the transform that applies the old t first and s second. With t a shift by (10, 0) and s
// a scale by 2, t[4] becomes 20, so x = 1 lands at 22.
void vxsvg__xformMultiply(float* t, const float* s)
{
    const float t0 = t[0] * s[0] + t[1] * s[2];
    const float t2 = t[2] * s[0] + t[3] * s[2];
    const float t4 = t[4] * s[0] + t[5] * s[2] + s[4];
    // The old t[0], t[2] and t[4] are still needed in these three lines, which is why their new
    // values wait in locals. s must not be the same array as t, as t[1] is overwritten before s[1]
    // is read again.
    t[1] = t[0] * s[1] + t[1] * s[3];
    t[3] = t[2] * s[1] + t[3] * s[3];
    t[5] = t[4] * s[1] + t[5] * s[3] + s[5];
    t[0] = t0;
    t[2] = t2;
    t[4] = t4;
}

// The reverse order of vxsvg__xformMultiply: s is applied first, then the old t. The work is done
// on a copy, so s stays unchanged.
void vxsvg__xformPremultiply(float* t, const float* s)
{
    float s2[6];
    std::memcpy(s2, s, sizeof(float) * 6);
    vxsvg__xformMultiply(s2, t);
    std::memcpy(t, s2, sizeof(float) * 6);
}

void vxsvg__xformInverse(float* inv, const float* t)
{
    const double det = static_cast<double>(t[0]) * t[3] - static_cast<double>(t[2]) * t[1];
    // A matrix that flattens the plane, or nearly does, has no usable inverse; the caller gets the
    // identity and no other sign of it.
    if (det > -1e-6 && det < 1e-6) {
        vxsvg__xformIdentity(inv);
        return;
    }
    const double invdet = 1.0 / det;
    // Results are collected here first, so inv and t may be the same array.
    float r[6];
    r[0] = static_cast<float>(t[3] * invdet);
    r[2] = static_cast<float>(-t[2] * invdet);
    r[4] = static_cast<float>((static_cast<double>(t[2]) * t[5] - static_cast<double>(t[3]) * t[4]) * invdet);
    r[1] = static_cast<float>(-t[1] * invdet);
    r[3] = static_cast<float>(t[0] * invdet);
    r[5] = static_cast<float>((static_cast<double>(t[1]) * t[4] - static_cast<double>(t[0]) * t[5]) * invdet);
    std::memcpy(inv, r, sizeof(r));
}

void vxsvg__xformPoint(float* dx, float* dy, float x, float y, const float* t)
{
    *dx = x * t[0] + y * t[2] + t[4];
    *dy = x * t[1] + y * t[3] + t[5];
}

// Transforms a direction: unlike in vxsvg__xformPoint, the translation is left out.
void vxsvg__xformVec(float* dx, float* dy, float x, float y, const float* t)
{
    *dx = x * t[0] + y * t[2];
    *dy = x * t[1] + y * t[3];
}

// --- Transform lists --------------------------------------------------------------

int vxsvg__parseTransformArgs(const char* str, float* args, int maxNa, int* na)
{
    char it[VXSVG_ITEM_SIZE];
    *na = 0;

    const char* ptr = str;
    while (*ptr && *ptr != '(')
        ++ptr;
    if (!*ptr)
        return 1;
    // The closing parenthesis is found before any number is read, so an unfinished item yields no
    // arguments and the number scan has a limit.
    const char* end = ptr;
    while (*end && *end != ')')
        ++end;
    if (!*end)
        return 1;

    while (ptr < end) {
        // Whatever cannot start a number is passed over as a separator, so commas and spaces are
        // optional: "(10-5)" holds 10 and -5.
        if (*ptr == '-' || *ptr == '+' || *ptr == '.' || vxsvg__isdigit(*ptr)) {
            // Keeps args from overflowing. *na is then full and the item reader still fills its
            // matrix, but the returned 0 makes vxsvg__parseTransform drop it.
            if (*na >= maxNa)
                return 0;
            ptr = vxsvg__parseNumber(ptr, it, VXSVG_ITEM_SIZE);
            args[(*na)++] = static_cast<float>(vxsvg__atof(it));
        } else {
            ++ptr;
        }
    }
    return static_cast<int>(end - str);
}

// Each item reader returns the distance from the item's name to its ")"
// (1 without parentheses, 0 with too many numbers) and leaves xform as the
// identity when the item brings too few numbers, so such an item is left out.

int vxsvg__parseMatrix(float* xform, const char* str)
{
    float t[6];
    int na = 0;
    const int len = vxsvg__parseTransformArgs(str, t, 6, &na);
    vxsvg__xformIdentity(xform);
    // The arguments come in the order in which the matrix is stored, so they can be copied as they
    // are.
    if (na == 6)
        std::memcpy(xform, t, sizeof(float) * 6);
    return len;
}

int vxsvg__parseTranslate(float* xform, const char* str)
{
    float args[2];
    int na = 0;
    const int len = vxsvg__parseTransformArgs(str, args, 2, &na);
    vxsvg__xformIdentity(xform);
    // A missing second number means no vertical shift.
    if (na >= 1)
        vxsvg__xformSetTranslation(xform, args[0], na == 1 ? 0.0f : args[1]);
    return len;
}

int vxsvg__parseScale(float* xform, const char* str)
{
    float args[2];
    int na = 0;
    const int len = vxsvg__parseTransformArgs(str, args, 2, &na);
    vxsvg__xformIdentity(xform);
    // A missing second number repeats the first: "scale(2)" doubles both axes.
    if (na >= 1)
        vxsvg__xformSetScale(xform, args[0], na == 1 ? args[0] : args[1]);
    return len;
}

int vxsvg__parseSkewX(float* xform, const char* str)
{
    float args[1];
    int na = 0;
    const int len = vxsvg__parseTransformArgs(str, args, 1, &na);
    vxsvg__xformIdentity(xform);
    // Degrees become radians: 45 gives a tangent of 1, so the point (0, 10) moves to (10, 10).
    if (na == 1)
        vxsvg__xformSetSkewX(xform, args[0] / 180.0f * VXSVG_PI);
    return len;
}

int vxsvg__parseSkewY(float* xform, const char* str)
{
    float args[1];
    int na = 0;
    const int len = vxsvg__parseTransformArgs(str, args, 1, &na);
    vxsvg__xformIdentity(xform);
    if (na == 1)
        vxsvg__xformSetSkewY(xform, args[0] / 180.0f * VXSVG_PI);
    return len;
}

int vxsvg__parseRotate(float* xform, const char* str)
{
    float args[3];
    int na = 0;
    float m[6];
    float t[6];
    const int len = vxsvg__parseTransformArgs(str, args, 3, &na);
    vxsvg__xformIdentity(xform);
    // Only an angle alone or an angle with a full centre is valid; two numbers leave the identity.
    if (na != 1 && na != 3)
        return len;

    // With a centre the steps are: shift it to the origin, turn, shift back. For "rotate(90, 10,
    // 0)" the point (20, 0) goes to (10, 0), then (0, 10), then (10, 10).
    vxsvg__xformIdentity(m);
    if (na == 3) {
        vxsvg__xformSetTranslation(t, -args[1], -args[2]);
        vxsvg__xformMultiply(m, t);
    }
    vxsvg__xformSetRotation(t, args[0] / 180.0f * VXSVG_PI);
    vxsvg__xformMultiply(m, t);
    if (na == 3) {
        vxsvg__xformSetTranslation(t, args[1], args[2]);
        vxsvg__xformMultiply(m, t);
    }
    std::memcpy(xform, m, sizeof(float) * 6);
    return len;
}

// Combines a transform list into one matrix, starting from the identity. The scan tests for an
// item name at each position and moves one character on where none fits, which also takes it over
// separators and unknown words.
void vxsvg__parseTransform(float* xform, const char* str)
{
    float t[6];
    vxsvg__xformIdentity(xform);
    while (*str) {
        int len;
        if (std::strncmp(str, "matrix", 6) == 0)
            len = vxsvg__parseMatrix(t, str);
        else if (std::strncmp(str, "translate", 9) == 0)
            len = vxsvg__parseTranslate(t, str);
        else if (std::strncmp(str, "scale", 5) == 0)
            len = vxsvg__parseScale(t, str);
        else if (std::strncmp(str, "rotate", 6) == 0)
            len = vxsvg__parseRotate(t, str);
        else if (std::strncmp(str, "skewX", 5) == 0)
            len = vxsvg__parseSkewX(t, str);
        else if (std::strncmp(str, "skewY", 5) == 0)
            len = vxsvg__parseSkewY(t, str);
        else {
            ++str;
            continue;
        }
        if (len == 0) {
            // Too many numbers: the item is dropped and the scan goes on
            // inside its name.
            ++str;
            continue;
        }
        // This stops on the closing parenthesis, which the next round skips as an unknown
        // character.
        str += len;
        // Premultiplying lets the last item act on a point first, as SVG asks: "translate(10,0)
        // scale(2)" takes x = 1 to 2 and then to 12.
        vxsvg__xformPremultiply(xform, t);
    }
}

// --- Exact bounds of a cubic segment ------------------------------------------------

bool vxsvg__ptInBounds(const float* pt, const float* bounds)
{
    // The box is ordered min x, min y, max x, max y, and its border counts as inside.
    return pt[0] >= bounds[0] && pt[0] <= bounds[2] && pt[1] >= bounds[1] && pt[1] <= bounds[3];
}

double vxsvg__evalBezier(double t, double p0, double p1, double p2, double p3)
{
    const double it = 1.0 - t;
    return it * it * it * p0 + 3.0 * it * it * t * p1 + 3.0 * it * t * t * p2 + t * t * t * p3;
}

// Computes the tight box of a cubic given as four x, y pairs. It starts from the end points and
// widens the box by the extremes of each axis, found where the derivative is zero.
void vxsvg__curveBounds(float* bounds, const float* curve)
{
    constexpr double kEps = 1e-12;
    const float* v0 = &curve[0];
    const float* v1 = &curve[2];
    const float* v2 = &curve[4];
    const float* v3 = &curve[6];

    bounds[0] = std::fmin(v0[0], v3[0]);
    bounds[1] = std::fmin(v0[1], v3[1]);
    bounds[2] = std::fmax(v0[0], v3[0]);
    bounds[3] = std::fmax(v0[1], v3[1]);

    // Control points inside the end points' box cannot widen it.
    if (vxsvg__ptInBounds(v1, bounds) && vxsvg__ptInBounds(v2, bounds))
        return;

    for (int i = 0; i < 2; ++i) {
        // The derivative on this axis is a * t * t + b * t + c.
        const double a = -3.0 * v0[i] + 9.0 * v1[i] - 9.0 * v2[i] + 3.0 * v3[i];
        const double b = 6.0 * v0[i] - 12.0 * v1[i] + 6.0 * v2[i];
        const double c = 3.0 * v1[i] - 3.0 * v0[i];
        double roots[2];
        int count = 0;
        // Without a square term there is at most one root. For the values 0, 10, 10, 0 this gives
        // a = 0, b = -60, c = 30 and t = 0.5, where the curve reaches 7.5 rather than the control
        // points' 10.
        if (std::fabs(a) < kEps) {
            if (std::fabs(b) > kEps) {
                const double t = -c / b;
                if (t > kEps && t < 1.0 - kEps)
                    roots[count++] = t;
            }
        } else {
            const double b2ac = b * b - 4.0 * c * a;
            // With no root, or two that coincide, the derivative does not change sign, so the end
            // points already bound this axis.
            if (b2ac > kEps) {
                double t = (-b + std::sqrt(b2ac)) / (2.0 * a);
                // Roots at or outside the ends add nothing: the end points are in the box already,
                // and the segment does not go beyond them.
                if (t > kEps && t < 1.0 - kEps)
                    roots[count++] = t;
                t = (-b - std::sqrt(b2ac)) / (2.0 * a);
                if (t > kEps && t < 1.0 - kEps)
                    roots[count++] = t;
            }
        }
        for (int j = 0; j < count; ++j) {
            const float v = static_cast<float>(vxsvg__evalBezier(roots[j], v0[i], v1[i], v2[i], v3[i]));
            bounds[0 + i] = std::fmin(bounds[0 + i], v);
            bounds[2 + i] = std::fmax(bounds[2 + i], v);
        }
    }
}
