/*
 * Turns an SVG transform list into one affine matrix and prints such a matrix as text for XAML.
 * VxReadSvgTransform walks the text with a single pointer that the helpers move on: a name, its
 * numbers in parentheses, then that function's matrix, multiplied onto the product so far. The
 * caller's matrix is assigned only when the entire list has parsed and the result is finite, so a
 * failed read leaves it as it was. VxXamlTransformAtScale reads the list as written first and, for
 * a factor other than 1, reads it again after rescaling its text.
 */
#include "vectorout/XamlTransforms.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"

namespace {

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Digits do not count, so a name like "matrix3d" ends before the "3", where no "(" follows, and
// the list is refused.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void SkipWhite(const char*& p)
{
    while (IsWhite(*p))
        ++p;
}

// (M N): N applied first, then M.
vxXamlMatrix Multiply(const vxXamlMatrix& m, const vxXamlMatrix& n)
{
    vxXamlMatrix r;
    r.a = m.a * n.a + m.c * n.b;
    r.b = m.b * n.a + m.d * n.b;
    r.c = m.a * n.c + m.c * n.d;
    r.d = m.b * n.c + m.d * n.d;
    // N's offset passes through M before M's own is added: scale(2) times translate(5) gives e = 2
    // * 5 = 10, the other order gives 5.
    r.e = m.a * n.e + m.c * n.f + m.e;
    r.f = m.b * n.e + m.d * n.f + m.f;
    return r;
}

vxXamlMatrix Translation(double x, double y)
{
    vxXamlMatrix m;
    m.e = x;
    m.f = y;
    return m;
}

double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// The arguments between "(" and ")": numbers separated by white space and at
// most one comma. p stands on "(" and is left after ")". False on anything
// else, a comma with no number behind it included.
bool ReadArguments(const char*& p, std::vector<double>& numbers)
{
    ++p;
    SkipWhite(p);
    bool needNumber = false;
    for (;;) {
        // "()" passes here with no numbers; FunctionMatrix then refuses it by its count.
        if (*p == ')' && !needNumber) {
            ++p;
            return true;
        }
        const size_t length = SvgNumberLength(p);
        if (length == 0)
            return false;
        numbers.push_back(SvgStrtod(std::string(p, length).c_str(), nullptr));
        p += length;
        SkipWhite(p);
        needNumber = *p == ',';
        if (needNumber) {
            ++p;
            SkipWhite(p);
        }
    }
}

// One transform function as a matrix; false for an unknown name or a count
// of arguments the function does not take.
bool FunctionMatrix(const std::string& name, const std::vector<double>& n, vxXamlMatrix& m)
{
    const size_t count = n.size();
    // Starts from the identity, so each branch sets only the entries its function changes.
    m = vxXamlMatrix();
    if (name == "matrix") {
        if (count != 6)
            return false;
        m.a = n[0];
        m.b = n[1];
        m.c = n[2];
        m.d = n[3];
        m.e = n[4];
        m.f = n[5];
    } else if (name == "translate") {
        if (count != 1 && count != 2)
            return false;
        m = Translation(n[0], count == 2 ? n[1] : 0.0);
    } else if (name == "scale") {
        if (count != 1 && count != 2)
            return false;
        m.a = n[0];
        m.d = count == 2 ? n[1] : n[0];
    } else if (name == "rotate") {
        if (count != 1 && count != 3)
            return false;
        const double angle = Radians(n[0]);
        vxXamlMatrix rotation;
        rotation.a = std::cos(angle);
        rotation.b = std::sin(angle);
        rotation.c = -rotation.b;
        rotation.d = rotation.a;
        // Read from the right: the centre moves to the origin, the turn is made, the centre moves
        // back. rotate(90 10 0) gives 0 1 -1 0 10 -10, which leaves (10, 0) in place.
        m = count == 3 ? Multiply(Multiply(Translation(n[1], n[2]), rotation), Translation(-n[1], -n[2]))
                       : rotation;
    } else if (name == "skewX") {
        if (count != 1)
            return false;
        m.c = std::tan(Radians(n[0]));
    } else if (name == "skewY") {
        if (count != 1)
            return false;
        m.b = std::tan(Radians(n[0]));
    } else {
        return false;
    }
    return true;
}

// Rounding noise of sines and products ("6.12323e-17" for cos 90°) is written
// as the 0 it stands for.
double Cleaned(double value)
{
    // NaN fails the comparison and passes through, so the finite check in VxReadSvgTransform still
    // sees it.
    return std::fabs(value) < 1e-12 ? 0.0 : value;
}

} // namespace

bool VxReadSvgTransform(const wxString& text, vxXamlMatrix& matrix)
{
    if (!text.IsAscii())
        return false;
    const std::string ascii = text.ToStdString();
    const char* p = ascii.c_str();
    vxXamlMatrix product;
    size_t functions = 0;
    bool onlyMatrix = true;
    SkipWhite(p);
    while (*p) {
        const char* start = p;
        while (IsLetter(*p))
            ++p;
        const std::string name(start, size_t(p - start));
        SkipWhite(p);
        if (name.empty() || *p != '(')
            return false;
        std::vector<double> numbers;
        vxXamlMatrix item;
        if (!ReadArguments(p, numbers) || !FunctionMatrix(name, numbers, item))
            return false;
        // The last function of the list is applied to a point first: "translate(5) scale(2)" gives
        // a = 2 and e = 5, so x = 1 lands on 7.
        product = functions == 0 ? item : Multiply(product, item);
        ++functions;
        onlyMatrix = onlyMatrix && name == "matrix";
        SkipWhite(p);
        // A comma must have another function behind it; a second comma fails as an empty name on
        // the next pass.
        if (*p == ',') {
            ++p;
            SkipWhite(p);
            if (!*p)
                return false;
        }
    }
    if (functions == 0)
        return false;
    // A lone matrix() was not computed, so its numbers stay exactly as given, tiny ones included.
    if (!(functions == 1 && onlyMatrix)) {
        for (double* value : {&product.a, &product.b, &product.c, &product.d, &product.e, &product.f})
            *value = Cleaned(*value);
    }
    // Products can overflow: scale(1e200) twice gives infinity, which is no usable matrix entry.
    for (double value : {product.a, product.b, product.c, product.d, product.e, product.f}) {
        if (!std::isfinite(value))
            return false;
    }
    matrix = product;
    return true;
}

bool VxXamlTransformAtScale(const wxString& transform, double factor, vxXamlMatrix& matrix)
{
    vxXamlMatrix asWritten;
    if (!VxReadSvgTransform(transform, asWritten))
        return false;
    // At factor 1 the matrix already read is the answer, with no detour through rescaled text.
    if (factor == 1.0) {
        matrix = asWritten;
        return true;
    }
    return VxReadSvgTransform(RescaleTransformData(transform, factor), matrix);
}

wxString VxXamlMatrixText(const vxXamlMatrix& matrix, char separator)
{
    wxString text;
    for (double value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f}) {
        if (!text.empty())
            text += separator;
        text += SvgFormatG(value);
    }
    return text;
}
