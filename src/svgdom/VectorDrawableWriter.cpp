// The VectorDrawable writer: the vector root and its size, groups from the
// transforms of g and a elements and the offsets of use elements, and one
// path per shape.
#include "svgdom/VectorDrawableWriter.h"

#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"
#include "svgdom/VectorDrawable.h"
#include "svgdom/WriterSupport.h"
#include "app/AsciiCase.h"

#include <algorithm>
#include <cmath>

namespace svgdom {

namespace {

// The attribute's number: 0 when absent, empty or without a leading number.
float number(const SVGElement& e, PropertyID id)
{
    return e.hasAttribute(id) ? leadingFloat(e.getAttribute(id), 0.0f) : 0.0f;
}

std::string attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

} // namespace

// Path coordinates, sizes and scales all take m_precision through here; the rotation in
// groupAttributes does not, since it needs at least one decimal.
std::string VdWriter::fmt(float v) const
{
    return floatToStringMinified(v, m_precision);
}

// Settles the size and viewport and builds the content first, then writes the header, because the
// branch taken decides vw and vh. A null root gives an empty string. The ordinals are passed down
// untouched; only serializeGroup looks at them.
std::string VdWriter::run(const Element& root, const std::vector<uint32_t>* ordinals)
{
    if (root.isNull())
        return std::string();
    float w = m_document->width(), h = m_document->height();
    // The content keeps the view box's coordinates: the viewport is the view
    // box, and the root's mapping of it into the size is applied.
    float vw = w, vh = h;
    const Transform view = root.getLocalTransform();
    std::string content;
    // Without a usable size, the extent of the painted content as the root maps it stands in. Each
    // axis falls back to 24 by itself, so a box 0 wide and 10 high gives 24 by 10.
    if (w <= 0.0f || h <= 0.0f) {
        const Box box = view.mapRect(root.paintBoundingBox());
        vw = w = box.w > 0.0f ? box.w : 24.0f;
        vh = h = box.h > 0.0f ? box.h : 24.0f;
        content = children(root, ordinals);
    } else if (view.isIdentity()) {
        // The size and the content's coordinates agree already, so the viewport equals the size
        // and no group is needed.
        content = children(root, ordinals);
    } else if (view.b == 0.0f && view.c == 0.0f && view.a > 0.0f && view.d > 0.0f) {
        // A pure scale and shift is expressed by the viewport. With a size of 48 and a scale of 2
        // the viewport is 24 wide. The offset is divided by the scale because the group stands
        // inside that viewport: an e of -20 becomes a shift of -10.
        vw = w / view.a;
        vh = h / view.d;
        const Transform shift = Transform::translated(view.e / view.a, view.f / view.d);
        content = children(root, ordinals);
        if (!shift.isIdentity())
            content = "  <group" + groupAttributes(shift) + ">\n" + content + "  </group>\n";
    } else {
        // A viewport cannot express a rotated, skewed or mirrored mapping, so it goes into the
        // path data instead, and the viewport stays equal to the size.
        content = flattened(view, root, ordinals);
    }
    std::string out = "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"\n"
                      "        xmlns:aapt=\"http://schemas.android.com/aapt\"\n";
    // Width and height are the drawn size in dp; the viewport values are the units in which the
    // path data is written. The two differ only in the scaled branch above.
    out += "        android:width=\"" + fmt(w) + "dp\"\n";
    out += "        android:height=\"" + fmt(h) + "dp\"\n";
    out += "        android:viewportWidth=\"" + fmt(vw) + "\"\n";
    out += "        android:viewportHeight=\"" + fmt(vh) + "\">\n";
    out += content;
    out += "</vector>\n";
    return out;
}

// Children that are not elements are skipped, and that check is also what makes the downcast to
// SVGElement valid. Output follows document order, which is the painting order.
std::string VdWriter::children(const Element& e, const std::vector<uint32_t>* ordinals)
{
    std::string out;
    if (const SVGElement* el = e.get())
        for (const auto& c : el->children())
            if (c->isElement())
                out += serializeElementVD(Element(static_cast<SVGElement*>(c.get())), ordinals);
    return out;
}

std::string VdWriter::serializeElementVD(const Element& e, const std::vector<uint32_t>* ordinals)
{
    const SVGElement* el = e.get();
    if (!el)
        return std::string();
    // This test comes before the choice by type, so display "none" drops an element with its whole
    // subtree, also when a use refers to it.
    if (el->hasAttribute(PropertyID::Display) && VxIsKeyword(el->getAttribute(PropertyID::Display), "none"))
        return std::string();
    switch (el->id()) {
    case ElementID::G: return serializeGroup(e, ordinals);
    case ElementID::Use: return serializeUse(e, ordinals);
    case ElementID::Svg: return serializeSvgChildren(e, ordinals);
    case ElementID::Defs: return serializeDefs(e, ordinals);
    // Never drawn where they stand: drawn (if at all) where referred to.
    case ElementID::ClipPath:
    case ElementID::Mask:
    case ElementID::Pattern:
    case ElementID::Marker:
    case ElementID::Symbol: return std::string();
    case ElementID::Path: return serializePath(e);
    case ElementID::Rect: return serializeRect(e);
    case ElementID::Ellipse: return serializeEllipse(e);
    case ElementID::Circle: return serializeCircle(e);
    case ElementID::Line: return serializeLine(e);
    case ElementID::Polygon: return serializePolygon(e);
    case ElementID::Polyline: return serializePolyline(e);
    // Any other element draws nothing itself, but shapes nested in it are still reached.
    default: return serializeChildrenOnly(e, ordinals);
    }
}

std::string VdWriter::serializeSvgChildren(const Element& e, const std::vector<uint32_t>* ordinals)
{
    return children(e, ordinals);
}

std::string VdWriter::serializeDefs(const Element&, const std::vector<uint32_t>*)
{
    // Definitions draw only where a use or a paint refers to them.
    return std::string();
}

std::string VdWriter::serializeChildrenOnly(const Element& e, const std::vector<uint32_t>* ordinals)
{
    return children(e, ordinals);
}

namespace {

// A plain translation, rotation and scaling (a mirror included): the two
// columns of the matrix stand at right angles.
bool groupCanCarry(const Transform& t)
{
    // Squared lengths of the two columns. The dot product is measured against those lengths, so
    // the tolerance does not depend on the scale. A skew by 45 degrees has columns (1, 0) and (1,
    // 1): the dot product is 1 against about 0.000014, and the matrix is refused. A column of
    // length zero is refused too, as it has no direction.
    const float ax = t.a * t.a + t.b * t.b, cy = t.c * t.c + t.d * t.d;
    return ax > 0.0f && cy > 0.0f && std::fabs(t.a * t.c + t.b * t.d) <= 1e-5f * std::sqrt(ax * cy);
}

} // namespace

// Splits the matrix into translation, rotation and scales. The columns must stand at right angles,
// as groupCanCarry tests; a skew would be lost without notice. For (0, 2, -2, 0, 5, 0) both scales
// are 2 and the angle is 90, so translateX 5, rotation 90, scaleX 2 and scaleY 2 are written.
std::string VdWriter::groupAttributes(const Transform& t) const
{
    const float a = t.a, b = t.b, c = t.c, d = t.d;
    float sx = std::sqrt(a * a + b * b);
    float sy = std::sqrt(c * c + d * d);
    float rotation = 0.0f;
    if (sx != 0.0f && sy != 0.0f) {
        // The angle comes from the first column alone, so a mirror always ends up in the sign of
        // sy. The test projects the second column on the rotated y axis: scale(-1, 1) gives an
        // angle of 180 degrees and a projection of -1, hence rotation 180 with scaleY -1, which is
        // the same matrix.
        const float theta = std::atan2(b, a);
        if (!(d * std::cos(theta) - c * std::sin(theta) > 0.0f))
            sy = -sy; // a mirrored matrix
        rotation = theta * 57.2957763671875f;
    }
    // A group scales, then rotates about its pivot, then translates: with
    // the pivot at the origin that is the matrix itself.
    std::string out;
    // Values equal to the defaults of a group (0 for offsets and rotation, 1 for scales) are left
    // out, with a small tolerance for rounding in the matrix.
    if (std::fabs(t.e) > 0.000001f)
        out += attribute("android:translateX", fmt(t.e));
    if (std::fabs(t.f) > 0.000001f)
        out += attribute("android:translateY", fmt(t.f));
    // Keeps at least one decimal, so that a precision of 0 does not turn the angle into whole
    // degrees, which would visibly move points far from the origin.
    if (std::fabs(rotation) > 0.00001f)
        out += attribute("android:rotation", floatToStringMinified(rotation, std::max(m_precision, 1)));
    if (std::fabs(sx - 1.0f) > 0.000001f)
        out += attribute("android:scaleX", fmt(sx));
    if (std::fabs(sy - 1.0f) > 0.000001f)
        out += attribute("android:scaleY", fmt(sy));
    return out;
}

// Writes no group: the transform is kept in m_flatten until emitShape multiplies it into each
// path. The new transform goes on the right, so it acts on points before those of the ancestors.
// Both members are put back afterwards, or following siblings would inherit the transform.
std::string VdWriter::flattened(const Transform& t, const Element& e, const std::vector<uint32_t>* ordinals)
{
    const Transform saved = m_flatten;
    const bool wasFlattening = m_flattening;
    m_flatten = m_flattening ? m_flatten * t : t;
    m_flattening = true;
    std::string out = children(e, ordinals);
    m_flatten = saved;
    m_flattening = wasFlattening;
    return out;
}

std::string VdWriter::serializeGroup(const Element& e, const std::vector<uint32_t>* ordinals)
{
    // A null list selects every group. A group that is not listed loses its own transform, but its
    // children are still walked with the same list. A listed group passes null down, so all groups
    // below it count as selected.
    const bool selected = !ordinals || ordinalListed(ordinals, e.getOrdinal());
    if (!selected)
        return children(e, ordinals);
    const Transform t = e.getLocalTransform();
    // Once flattening has begun, no group may be written below it: the ancestors' transform is
    // already in the path data, so a group would act after it instead of before it.
    if (m_flattening || !groupCanCarry(t))
        return flattened(t, e, nullptr);
    return "  <group" + groupAttributes(t) + ">\n" + children(e, nullptr) + "  </group>\n";
}

std::string VdWriter::serializeUse(const Element& e, const std::vector<uint32_t>* ordinals)
{
    const std::string& ref = e.get()->getAttribute(PropertyID::Href);
    // Accepts "#name" as well as the form that urlToId reads. An empty id, like an unknown one,
    // makes the use write nothing.
    const std::string id = !ref.empty() && ref[0] == '#' ? ref.substr(1) : urlToId(ref);
    if (id.empty())
        return std::string();
    const Element target = m_document->getElementById(id);
    if (target.isNull())
        return std::string();
    // A target already being written on this chain would repeat without
    // end; past the write budget or the nesting limit uses write nothing.
    if (std::find(m_useChain.begin(), m_useChain.end(), target.get()) != m_useChain.end() ||
        m_useWrites >= kMaxUseWrites || static_cast<int>(m_useChain.size()) >= Document::kMaxDepth)
        return std::string();
    // Counted over the whole run and not given back, because the chain limits depth only: ten
    // nested levels of ten uses each would make ten billion writes with a chain of just ten.
    ++m_useWrites;
    const float x = number(*e.get(), PropertyID::X), y = number(*e.get(), PropertyID::Y);
    // The early returns all stand above this push, so each push meets the pop at the end and the
    // chain holds exactly the targets still being written.
    m_useChain.push_back(target.get());
    // A symbol draws its content where it is used.
    const bool symbol = target.id() == ElementID::Symbol;
    std::string out;
    if (m_flattening) {
        const Transform saved = m_flatten;
        // The offset goes on the right, next to the target's own transform, just as the
        // translating group of the other branch stands directly around the target.
        m_flatten = m_flatten * Transform::translated(x, y);
        out = symbol ? children(target, ordinals) : serializeElementVD(target, ordinals);
        m_flatten = saved;
    } else {
        out = "  <group";
        if (std::fabs(x) > 0.000001f)
            out += attribute("android:translateX", fmt(x));
        if (std::fabs(y) > 0.000001f)
            out += attribute("android:translateY", fmt(y));
        out += ">\n";
        // A symbol has to go through children, since serializeElementVD writes nothing for one.
        out += symbol ? children(target, ordinals) : serializeElementVD(target, ordinals);
        out += "  </group>\n";
    }
    m_useChain.pop_back();
    return out;
}

// --- Shapes ---------------------------------------------------------------------------

std::string VdWriter::transformedData(const std::string& pathData, const Transform& t) const
{
    // Rewrites the data with absolute M, L, C and z commands only, each point mapped by the
    // transform. Data that does not parse gives an empty string, and emitShape then leaves the
    // shape out.
    Path path;
    if (!path.parse(pathData))
        return std::string();
    std::string d;
    const std::vector<Point>& points = path.points();
    // Index of the next unread point. The commands hold no points themselves, so each case below
    // must take exactly as many as its command owns: one for a move or a line, three for a cubic,
    // none for a close.
    size_t k = 0;
    // A command of 0 continues the current one and writes a space, so a cubic reads like "C1,2 3,4
    // 5,6".
    auto point = [&](char command) {
        const Point p = t.map(points[k++]);
        if (command)
            d += command;
        else
            d += ' ';
        d += fmt(p.x) + "," + fmt(p.y);
    };
    for (PathCommand c : path.commands()) {
        switch (c) {
        case PathCommand::MoveTo: point('M'); break;
        case PathCommand::LineTo: point('L'); break;
        case PathCommand::CubicTo:
            point('C');
            point(0);
            point(0);
            break;
        case PathCommand::Close: d += 'z'; break;
        }
    }
    return d;
}

std::string VdWriter::emitShape(const Element& e, const std::string& pathData)
{
    // Three routes: no transform at all writes the path directly, one that a group can carry gets
    // a group, and the rest, like everything under flattening, is multiplied into the data.
    const Transform own = e.getLocalTransform();
    if (!m_flattening && own.isIdentity())
        return emitVectorPath(e, pathData);
    if (!m_flattening && groupCanCarry(own))
        return "  <group" + groupAttributes(own) + ">\n" + emitVectorPath(e, pathData) + "  </group>\n";
    const Transform t = m_flattening ? m_flatten * own : own;
    const std::string d = transformedData(pathData, t);
    if (d.empty())
        return std::string();
    // Strokes widen by the transform's mean scale, as the renderer draws them.
    const float scale = 0.5f * (std::sqrt(t.a * t.a + t.c * t.c) + std::sqrt(t.b * t.b + t.d * t.d));
    // For scale(2, 4) the factor is 0.5 * (2 + 4) = 3. The other two routes leave it at 1, since
    // their data is not transformed.
    return emitVectorPath(e, d, scale);
}

std::string VdWriter::serializePath(const Element& e)
{
    if (!e.get()->hasAttribute(PropertyID::D))
        return std::string();
    return emitShape(e, e.get()->getAttribute(PropertyID::D));
}

std::string VdWriter::serializeRect(const Element& e)
{
    const SVGElement& r = *e.get();
    const float x = number(r, PropertyID::X), y = number(r, PropertyID::Y);
    const float w = number(r, PropertyID::Width), h = number(r, PropertyID::Height);
    // A radius that is not given (or not a number, or negative) takes the
    // other's value, as SVG draws it.
    auto given = [&](PropertyID id, float& v) {
        // The default of -1 makes a missing or unreadable radius look like a negative one, so a
        // single test covers all three cases. An explicit 0 still counts as given.
        v = r.hasAttribute(id) ? leadingFloat(r.getAttribute(id), -1.0f) : -1.0f;
        return v >= 0.0f;
    };
    float rx = 0.0f, ry = 0.0f;
    const bool hasRx = given(PropertyID::Rx, rx), hasRy = given(PropertyID::Ry, ry);
    if (!hasRx)
        rx = hasRy ? ry : 0.0f;
    if (!hasRy)
        ry = hasRx ? rx : 0.0f;
    // The limit of half a side comes after the copying above, so a copied radius is cut by its own
    // side only: 10 by 40 with rx 8 and no ry gives radii 5 and 8.
    const float crx = 0.5f * w < rx ? 0.5f * w : rx;
    const float cry = 0.5f * h < ry ? 0.5f * h : ry;
    std::string d;
    if (crx <= 0.00001f && cry <= 0.00001f) {
        d = "M" + fmt(x) + "," + fmt(y) + "h" + fmt(w) + "v" + fmt(h) + "h" + fmt(-w) + "z";
    } else {
        const std::string arc = "A" + fmt(crx) + "," + fmt(cry) + " 0 0 1 ";
        // Runs clockwise from the end of the top left corner; the arcs' last flag, 1, turns the
        // same way. A 10 by 20 rect at the origin with radius 2 passes 2,0 then 8,0 then 10,2 then
        // 10,18 then 8,20 then 2,20 then 0,18 then 0,2 and returns to 2,0.
        d = "M" + fmt(x + crx) + "," + fmt(y);
        d += "H" + fmt(x + w - crx);
        d += arc + fmt(x + w) + "," + fmt(y + cry);
        d += "V" + fmt(y + h - cry);
        d += arc + fmt(x + w - crx) + "," + fmt(y + h);
        d += "H" + fmt(x + crx);
        d += arc + fmt(x) + "," + fmt(y + h - cry);
        d += "V" + fmt(y + cry);
        d += arc + fmt(x + crx) + "," + fmt(y);
        d += "z";
    }
    return emitShape(e, d);
}

namespace {

// Two half ellipses, starting at the leftmost point, because a single arc whose ends coincide
// draws nothing. With centre 10,10 and radius 5 the path starts at 5,10, and the relative arcs go
// 10 to the right and 10 back.
std::string ellipseData(float cx, float cy, float rx, float ry, int precision)
{
    auto f = [&](float v) { return floatToStringMinified(v, precision); };
    const std::string arc = "a" + f(rx) + "," + f(ry) + " 0 1,0 ";
    return "M" + f(cx - rx) + "," + f(cy) + arc + f(rx + rx) + ",0" + arc + f(rx * -2.0f) + ",0z";
}

} // namespace

std::string VdWriter::serializeEllipse(const Element& e)
{
    const SVGElement& el = *e.get();
    // A radius missing from "rx" or "ry" is read from "r", else it takes the
    // other radius.
    auto radius = [&](PropertyID id, PropertyID other) {
        // Presence decides, not the value: an attribute that is there but unreadable gives 0 and
        // does not fall through to the next source.
        if (el.hasAttribute(id))
            return number(el, id);
        if (el.hasAttribute(PropertyID::R))
            return number(el, PropertyID::R);
        return number(el, other);
    };
    return emitShape(e, ellipseData(number(el, PropertyID::Cx), number(el, PropertyID::Cy),
                                    radius(PropertyID::Rx, PropertyID::Ry), radius(PropertyID::Ry, PropertyID::Rx),
                                    m_precision));
}

std::string VdWriter::serializeCircle(const Element& e)
{
    const SVGElement& el = *e.get();
    const float r = number(el, PropertyID::R);
    return emitShape(e, ellipseData(number(el, PropertyID::Cx), number(el, PropertyID::Cy), r, r, m_precision));
}

std::string VdWriter::serializeLine(const Element& e)
{
    const SVGElement& l = *e.get();
    return emitShape(e, "M" + fmt(number(l, PropertyID::X1)) + "," + fmt(number(l, PropertyID::Y1)) + "L" +
                            fmt(number(l, PropertyID::X2)) + "," + fmt(number(l, PropertyID::Y2)));
}

std::string VdWriter::serializePolygon(const Element& e)
{
    const std::optional<std::string> d = pathFromPoints(e.get()->getAttribute(PropertyID::Points), true, m_precision);
    // Unreadable points fail the whole export, not just this shape: toVectorDrawable returns an
    // empty string once m_failed is set.
    if (!d) {
        m_failed = true;
        return std::string();
    }
    return emitShape(e, *d);
}

std::string VdWriter::serializePolyline(const Element& e)
{
    const std::optional<std::string> d = pathFromPoints(e.get()->getAttribute(PropertyID::Points), false, m_precision);
    // Fails the whole export, as for a polygon; the only difference between the two is that this
    // path is left open.
    if (!d) {
        m_failed = true;
        return std::string();
    }
    return emitShape(e, *d);
}

// Relies on the path grammar, where further pairs after a move are lines: "0,0 10,0 10,10" becomes
// "M 0,0 10,0 10,10", plus " Z" when closed. An empty result is possible only with a precision
// above 0, since otherwise the text is returned without being parsed.
std::optional<std::string> pathFromPoints(const std::string& points, bool close, int precision)
{
    std::string d = "M ";
    bool space = false;
    for (char c : points) {
        // Each run of white space, line breaks included, shrinks to one space; commas are kept.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            if (!space)
                d += ' ';
            space = true;
        } else {
            d += c;
            space = false;
        }
    }
    if (close)
        d += " Z";
    if (precision > 0)
        return minifyPathData(d, precision);
    return d;
}

std::string Document::toVectorDrawable(const std::vector<uint32_t>* ordinals, bool minify, int precision) const
{
    if (!m_root)
        return std::string();
    // Each call has its own writer, so the use budget, the use chain and the failure flag start
    // fresh. The flag is read after run, and a failure discards the text already built.
    VdWriter writer(this, precision, minify);
    std::string out = writer.run(documentElement(), ordinals);
    return writer.failed() ? std::string() : out;
}

} // namespace svgdom
