// The VectorDrawable writer: the vector root and its size, groups from the
// transforms of g and a elements and the offsets of use elements, and one
// path per shape.
#include "svgdom/VectorDrawableWriter.h"

#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"
#include "svgdom/VectorDrawable.h"
#include "svgdom/WriterSupport.h"

#include <algorithm>
#include <cmath>

namespace svgdom {

namespace {

// The attribute's number: 0 when absent, empty or without a leading number.
float number(const SVGElement& e, PropertyID id)
{
    return e.hasAttribute(id) ? leadingFloat(e.getAttribute(id), 0.0f) : 0.0f;
}

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

} // namespace

std::string VdWriter::fmt(float v) const
{
    return floatToStringMinified(v, m_precision);
}

std::string VdWriter::run(const Element& root, const std::vector<uint32_t>* ordinals)
{
    if (root.isNull())
        return std::string();
    float w = m_document->width(), h = m_document->height();
    if (w <= 0.0f || h <= 0.0f) {
        const Box box = root.getLocalTransform().mapRect(root.paintBoundingBox());
        w = box.w > 0.0f ? box.w : 24.0f;
        h = box.h > 0.0f ? box.h : 24.0f;
    }
    std::string out = "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"\n"
                      "        xmlns:aapt=\"http://schemas.android.com/aapt\"\n";
    out += "        android:width=\"" + fmt(w) + "dp\"\n";
    out += "        android:height=\"" + fmt(h) + "dp\"\n";
    out += "        android:viewportWidth=\"" + fmt(w) + "\"\n";
    out += "        android:viewportHeight=\"" + fmt(h) + "\">\n";
    out += children(root, ordinals);
    out += "</vector>\n";
    return out;
}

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
    if (el->hasAttribute(PropertyID::Display) && lower(el->getAttribute(PropertyID::Display)) == "none")
        return std::string();
    switch (el->id()) {
    case ElementID::G: return serializeGroup(e, ordinals);
    case ElementID::Use: return serializeUse(e, ordinals);
    case ElementID::Svg: return serializeSvgChildren(e, ordinals);
    case ElementID::Defs: return serializeDefs(e, ordinals);
    case ElementID::Path: return serializePath(e);
    case ElementID::Rect: return serializeRect(e);
    case ElementID::Ellipse: return serializeEllipse(e);
    case ElementID::Circle: return serializeCircle(e);
    case ElementID::Line: return serializeLine(e);
    case ElementID::Polygon: return serializePolygon(e);
    case ElementID::Polyline: return serializePolyline(e);
    default: return serializeChildrenOnly(e, ordinals);
    }
}

std::string VdWriter::serializeSvgChildren(const Element& e, const std::vector<uint32_t>* ordinals)
{
    return children(e, ordinals);
}

std::string VdWriter::serializeDefs(const Element& e, const std::vector<uint32_t>* ordinals)
{
    return children(e, ordinals);
}

std::string VdWriter::serializeChildrenOnly(const Element& e, const std::vector<uint32_t>* ordinals)
{
    return children(e, ordinals);
}

std::string VdWriter::groupAttributes(const Element& e) const
{
    const Transform t = e.getLocalTransform();
    const float a = t.a, b = t.b, c = t.c, d = t.d;
    float sx = std::sqrt(a * a + b * b);
    float sy = std::sqrt(c * c + d * d);
    float rotation = 0.0f;
    if (sx != 0.0f && sy != 0.0f) {
        const float theta = std::atan2(b, a);
        if (!(d * std::cos(theta) - c * std::sin(theta) > 0.0f))
            sy = -sy; // a mirrored matrix
        rotation = theta * 57.2957763671875f;
    }
    std::string out;
    if (std::fabs(t.e) > 0.000001f)
        out += attribute("android:translateX", fmt(t.e));
    if (std::fabs(t.f) > 0.000001f)
        out += attribute("android:translateY", fmt(t.f));
    if (std::fabs(rotation) > 0.00001f) {
        out += attribute("android:rotation", floatToStringMinified(rotation, std::max(m_precision, 1)));
        const Box box = e.paintBoundingBox();
        out += attribute("android:pivotX", fmt(box.x + 0.5f * box.w));
        out += attribute("android:pivotY", fmt(box.y + 0.5f * box.h));
    }
    if (std::fabs(sx - 1.0f) > 0.000001f)
        out += attribute("android:scaleX", fmt(sx));
    if (std::fabs(sy - 1.0f) > 0.000001f)
        out += attribute("android:scaleY", fmt(sy));
    return out;
}

std::string VdWriter::serializeGroup(const Element& e, const std::vector<uint32_t>* ordinals)
{
    const bool selected = !ordinals || ordinalListed(ordinals, e.getOrdinal());
    if (!selected)
        return children(e, ordinals);
    return "  <group" + groupAttributes(e) + ">\n" + children(e, nullptr) + "  </group>\n";
}

std::string VdWriter::serializeUse(const Element& e, const std::vector<uint32_t>* ordinals)
{
    const std::string& ref = e.get()->getAttribute(PropertyID::Href);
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
    ++m_useWrites;
    const float x = number(*e.get(), PropertyID::X), y = number(*e.get(), PropertyID::Y);
    std::string out = "  <group";
    if (std::fabs(x) > 0.000001f)
        out += attribute("android:translateX", fmt(x));
    if (std::fabs(y) > 0.000001f)
        out += attribute("android:translateY", fmt(y));
    out += ">\n";
    m_useChain.push_back(target.get());
    out += serializeElementVD(target, ordinals);
    m_useChain.pop_back();
    out += "  </group>\n";
    return out;
}

// --- Shapes ---------------------------------------------------------------------------

std::string VdWriter::serializePath(const Element& e)
{
    if (!e.get()->hasAttribute(PropertyID::D))
        return std::string();
    return emitVectorPath(e, e.get()->getAttribute(PropertyID::D));
}

std::string VdWriter::serializeRect(const Element& e)
{
    const SVGElement& r = *e.get();
    const float x = number(r, PropertyID::X), y = number(r, PropertyID::Y);
    const float w = number(r, PropertyID::Width), h = number(r, PropertyID::Height);
    const float rx = number(r, PropertyID::Rx), ry = number(r, PropertyID::Ry);
    const float crx = 0.5f * w < rx ? 0.5f * w : rx;
    const float cry = 0.5f * h < ry ? 0.5f * h : ry;
    std::string d;
    if (crx <= 0.00001f && cry <= 0.00001f) {
        d = "M" + fmt(x) + "," + fmt(y) + "h" + fmt(w) + "v" + fmt(h) + "h" + fmt(-w) + "z";
    } else {
        const std::string arc = "A" + fmt(crx) + "," + fmt(cry) + " 0 0 1 ";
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
    return emitVectorPath(e, d);
}

namespace {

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
    auto radius = [&](PropertyID id) {
        if (el.hasAttribute(id))
            return number(el, id);
        return el.hasAttribute(PropertyID::R) ? number(el, PropertyID::R) : 0.0f;
    };
    return emitVectorPath(e, ellipseData(number(el, PropertyID::Cx), number(el, PropertyID::Cy), radius(PropertyID::Rx),
                                         radius(PropertyID::Ry), m_precision));
}

std::string VdWriter::serializeCircle(const Element& e)
{
    const SVGElement& el = *e.get();
    const float r = number(el, PropertyID::R);
    return emitVectorPath(e, ellipseData(number(el, PropertyID::Cx), number(el, PropertyID::Cy), r, r, m_precision));
}

std::string VdWriter::serializeLine(const Element& e)
{
    const SVGElement& l = *e.get();
    return emitVectorPath(e, "M" + fmt(number(l, PropertyID::X1)) + "," + fmt(number(l, PropertyID::Y1)) + "L" +
                                 fmt(number(l, PropertyID::X2)) + "," + fmt(number(l, PropertyID::Y2)));
}

std::string VdWriter::serializePolygon(const Element& e)
{
    const std::optional<std::string> d = pathFromPoints(e.get()->getAttribute(PropertyID::Points), true, m_precision);
    if (!d) {
        m_failed = true;
        return std::string();
    }
    return emitVectorPath(e, *d);
}

std::string VdWriter::serializePolyline(const Element& e)
{
    const std::optional<std::string> d = pathFromPoints(e.get()->getAttribute(PropertyID::Points), false, m_precision);
    if (!d) {
        m_failed = true;
        return std::string();
    }
    return emitVectorPath(e, *d);
}

std::optional<std::string> pathFromPoints(const std::string& points, bool close, int precision)
{
    std::string d = "M ";
    bool space = false;
    for (char c : points) {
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
    VdWriter writer(this, precision, minify);
    std::string out = writer.run(documentElement(), ordinals);
    return writer.failed() ? std::string() : out;
}

} // namespace svgdom
