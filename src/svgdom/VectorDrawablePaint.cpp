// The VectorDrawable path element: colours, stroke attributes, alphas and
// gradients as inline aapt:attr resources.
#include "svgdom/VectorDrawable.h"

#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"
#include "svgdom/VectorDrawableWriter.h"

#include <algorithm>
#include <cmath>

namespace svgdom {

namespace {

// Builds the path element of an Android VectorDrawable from a shape's resolved style. Solid paints
// become hex colour attributes, while gradient paints are written as transparent there and then
// added as nested aapt:attr resources. For those, resolveGradient folds a gradient and its href
// chain into one record, reading stop colours with parseColor, and emitAndroidGradient maps that
// record onto the shape's bounding box. Numbers that cannot be read mostly fall back to defaults,
// whereas unusable path data or an invalid stop colour sets the writer's failure flag and lets the
// output run on.
bool isTrimSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Vertical tab and form feed count here too, as in C's isspace. It serves url references, colour
// components, offsets and coordinates, while colour texts as a whole are trimmed with the narrower
// set above.
bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the argument, so the text behind it must outlive it. A text of nothing
// but spaces gives an empty view, which callers test before they look at its last character.
std::string_view trim(std::string_view s, bool (*space)(char) = isTrimSpace)
{
    size_t b = 0, e = s.size();
    while (b < e && space(s[b]))
        ++b;
    while (e > b && space(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Only ASCII letters change, independent of the locale; other bytes, such as those of UTF-8
// sequences, pass through.
std::string lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The number of a text, or the fallback when it has none (or it is out of
// range).
float numberOr(std::string_view text, float fallback)
{
    float v = 0.0f;
    return toFloatC(text, v) == NumberStatus::Ok ? v : fallback;
}

float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// A channel from 0 to 255, its fraction dropped.
int32_t channel(float v)
{
    // Written as a negated comparison so that NaN also ends up as 0; converting NaN to an integer
    // would be undefined. A value of 127.5 gives 127.
    if (!(v > 0.0f))
        return 0;
    return v > 255.0f ? 255 : static_cast<int32_t>(v);
}

// Absent, empty or unreadable texts take the fallback.
float attributeNumber(const SVGElement& e, PropertyID id, float fallback)
{
    if (!e.hasAttribute(id))
        return fallback;
    const std::string& t = e.getAttribute(id);
    return t.empty() ? fallback : numberOr(t, fallback);
}

} // namespace

// The division by 100 happens with or without the sign: "50%" and "50" both give 0.5. The callers
// here therefore check for "%" first and read plain numbers with numberOr. A text without a number
// gives 0.
float percentToRatio(std::string_view text)
{
    std::string_view t = trim(text);
    if (!t.empty() && t.back() == '%')
        t.remove_suffix(1);
    return numberOr(t, 0.0f) / 100.0f;
}

std::string urlToId(std::string_view text)
{
    // ^\s*url\(\s*#([^)]+)\)\s*$ without case: the group runs to the first
    // ")", after which only white space may follow.
    std::string_view t = text;
    size_t i = 0;
    while (i < t.size() && isCSpace(t[i]))
        ++i;
    // The length is tested first, so substr always has four characters to compare. Quotes are not
    // accepted after the bracket: "URL( #g1)" gives "g1", but a quoted reference gives an empty
    // id.
    if (t.size() - i < 4 || lower(t.substr(i, 4)) != "url(")
        return std::string();
    i += 4;
    while (i < t.size() && isCSpace(t[i]))
        ++i;
    if (i >= t.size() || t[i] != '#')
        return std::string();
    const size_t start = ++i;
    const size_t close = t.find(')', start);
    if (close == std::string_view::npos || close == start)
        return std::string();
    for (size_t k = close + 1; k < t.size(); ++k)
        if (!isCSpace(t[k]))
            return std::string();
    return std::string(t.substr(start, close - start));
}

ParsedColor parseColor(std::string_view text)
{
    ParsedColor result;
    const std::string_view t = trim(text);
    if (t.empty())
        return result;
    // "none" counts as a colour, with all four channels 0. That keeps it apart from unknown text,
    // for which resolveGradient puts in opaque black.
    if (lower(t) == "none") {
        result.kind = ParsedColor::Kind::Colour;
        return result;
    }
    if (t[0] == '#') {
        // Each group goes through the base-16 string-to-integer conversion.
        auto group = [&](size_t at, size_t length, int32_t& out) {
            int v = 0;
            if (toIntC(t.substr(at, length), 16, v) != NumberStatus::Ok)
                return false;
            out = v;
            return true;
        };
        ARGB c;
        c.a = 255;
        bool ok;
        // The size includes the "#". Lengths other than 4, 7 and 9 give no colour instead of an
        // invalid one, so "#ff00" does not make a gradient fail.
        switch (t.size()) {
        case 4:
            ok = group(1, 1, c.r) && group(2, 1, c.g) && group(3, 1, c.b);
            // Multiplying by 17 doubles a hex digit: 8 becomes 136, which is 0x88, and f becomes
            // 255.
            c.r *= 17;
            c.g *= 17;
            c.b *= 17;
            break;
        case 7: ok = group(1, 2, c.r) && group(3, 2, c.g) && group(5, 2, c.b); break;
        case 9: ok = group(1, 2, c.a) && group(3, 2, c.r) && group(5, 2, c.g) && group(7, 2, c.b); break;
        default: return result;
        }
        if (!ok) {
            result.kind = ParsedColor::Kind::Invalid;
            return result;
        }
        result.kind = ParsedColor::Kind::Colour;
        result.argb = c;
        return result;
    }
    const std::string l = lower(t);
    // The test uses the lowered copy, but the parts are cut from the original view. Lowering keeps
    // the length, and the first "(" is the one just matched.
    if (l.compare(0, 4, "rgb(") != 0 && l.compare(0, 5, "rgba(") != 0)
        return result;
    std::string_view rest = t.substr(t.find('(') + 1);
    if (!rest.empty() && rest.back() == ')')
        rest.remove_suffix(1);
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Only commas separate parts, and a trailing comma adds no empty part. So "rgb(255 0 0)"
    // yields one part and "rgb(1,2,)" two, and both give no colour.
    while (start < rest.size()) {
        const size_t comma = rest.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(rest.substr(start));
            break;
        }
        parts.push_back(rest.substr(start, comma - start));
        start = comma + 1;
    }
    if (parts.size() < 3)
        return result;
    ARGB c;
    int32_t* channels[3] = {&c.r, &c.g, &c.b};
    for (int k = 0; k < 3; ++k) {
        const std::string_view p = trim(parts[k], isCSpace);
        // Percentages scale to 255 and then lose their fraction: "50%" is 127.5 and becomes 127.
        // An unreadable channel counts as 0.
        const float v = !p.empty() && p.back() == '%' ? percentToRatio(p) * 255.0f : numberOr(p, 0.0f);
        *channels[k] = channel(v);
    }
    c.a = 255;
    // The number of parts decides about alpha, not the function name: rgb with four parts has one,
    // and rgba with three is opaque. An empty or unreadable fourth part also means opaque.
    if (parts.size() >= 4) {
        const std::string_view p = trim(parts[3], isCSpace);
        float alpha = 1.0f;
        if (!p.empty())
            alpha = p.back() == '%' ? percentToRatio(p) : numberOr(p, 1.0f);
        c.a = channel(alpha * 255.0f);
    }
    result.kind = ParsedColor::Kind::Colour;
    result.argb = c;
    return result;
}

std::string toAndroidHex(const ARGB& c)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int32_t v : {c.a, c.r, c.g, c.b}) {
        // The conversion to unsigned gives negative values a defined low byte, and the mask keeps
        // both table indices below 16.
        const unsigned byte = static_cast<unsigned>(v) & 0xFFu;
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out;
}

GradientResult resolveGradient(const Document& document, const Element& element, ResolvedGradient& record)
{
    if (element.isNull())
        return GradientResult::NoElement;
    // The href chain, nearest first. It ends at a gradient without a usable
    // href or at the first gradient met a second time, which then counts
    // as having none.
    std::vector<const SVGElement*> chain;
    const SVGElement* current = element.get();
    while (current) {
        // The repeated gradient is still pushed before the loop stops. If A refers to B and B back
        // to A, the chain is A, B, A, and the last A serves as the base that the other two
        // override.
        const bool repeated = std::find(chain.begin(), chain.end(), current) != chain.end();
        chain.push_back(current);
        if (repeated)
            break;
        // Both "#id" and "url(#id)" are understood. Any other text gives an empty id and ends the
        // chain, and so does an id for which the lookup yields no element.
        const std::string& ref = current->getAttribute(PropertyID::Href);
        const std::string id = !ref.empty() && ref[0] == '#' ? ref.substr(1) : urlToId(ref);
        current = id.empty() ? nullptr : document.getElementById(id).get();
    }

    // The walk runs from the farthest gradient to the nearest, so that nearer attributes overwrite
    // inherited ones. The nearest also has the last word on whether the result is linear or
    // radial.
    for (size_t i = chain.size(); i-- > 0;) {
        const SVGElement& g = *chain[i];
        const bool linear = g.id() == ElementID::LinearGradient;
        record.linear = linear;
        // Only the farthest gradient sets the starting values. Doing it at each step would wipe
        // out what the chain has handed down. The coordinates are fractions of the box: left to
        // right for linear, the middle for radial.
        if (i + 1 == chain.size()) {
            record.stops.clear();
            record.spread = "clamp";
            record.userSpace = false;
            if (linear) {
                record.x1 = 0.0f;
                record.y1 = 0.0f;
                record.x2 = 1.0f;
                record.y2 = 0.0f;
            } else {
                record.cx = 0.5f;
                record.cy = 0.5f;
                record.r = 0.5f;
            }
        }
        // The units must be settled before the coordinates are read, since the lambda below treats
        // percentages according to them.
        if (g.hasAttribute(PropertyID::GradientUnits))
            record.userSpace = lower(g.getAttribute(PropertyID::GradientUnits)) == "userspaceonuse";
        if (g.hasAttribute(PropertyID::SpreadMethod)) {
            const std::string s = lower(g.getAttribute(PropertyID::SpreadMethod));
            // SVG's "reflect" is called "mirror" on Android. "pad" and unknown words both become
            // "clamp".
            record.spread = s == "repeat" ? "repeat" : s == "reflect" ? "mirror" : "clamp";
        }
        // An absent, empty or unreadable attribute leaves the value inherited from farther along
        // the chain. In box units "25%" and "0.25" both give 0.25.
        auto coordinate = [&](PropertyID id, float& value) {
            if (!g.hasAttribute(id))
                return;
            const std::string& text = g.getAttribute(id);
            if (text.empty())
                return;
            if (!record.userSpace) {
                const std::string_view t = trim(text, isCSpace);
                if (!t.empty() && t.back() == '%') {
                    value = percentToRatio(t);
                    return;
                }
            }
            value = numberOr(text, value);
        };
        if (linear) {
            coordinate(PropertyID::X1, record.x1);
            coordinate(PropertyID::Y1, record.y1);
            coordinate(PropertyID::X2, record.x2);
            coordinate(PropertyID::Y2, record.y2);
        } else {
            coordinate(PropertyID::Cx, record.cx);
            coordinate(PropertyID::Cy, record.cy);
            coordinate(PropertyID::R, record.r);
        }

        std::vector<GradientStop> stops;
        for (const auto& c : g.children()) {
            if (!c->isElement() || static_cast<const SVGElement*>(c.get())->id() != ElementID::Stop)
                continue;
            const SVGElement& s = *static_cast<const SVGElement*>(c.get());
            GradientStop stop;
            const std::string offset = s.hasAttribute(PropertyID::Offset) ? s.getAttribute(PropertyID::Offset) : "0";
            const std::string_view o = trim(offset, isCSpace);
            if (!o.empty() && o.back() == '%')
                stop.offset = percentToRatio(o);
            else
                stop.offset = offset.empty() ? 0.0f : numberOr(offset, 0.0f);
            stop.offset = clamp01(stop.offset);
            const ParsedColor colour =
                parseColor(s.hasAttribute(PropertyID::StopColor) ? s.getAttribute(PropertyID::StopColor) : "#000000");
            // The function returns in the middle of the chain, with the record perhaps partly
            // filled, so callers must look at the result before using it.
            if (colour.kind == ParsedColor::Kind::Invalid)
                return GradientResult::InvalidColour;
            stop.colour = colour.kind == ParsedColor::Kind::Colour ? colour.argb : ARGB{255, 0, 0, 0};
            const float opacity = clamp01(attributeNumber(s, PropertyID::StopOpacity, 1.0f));
            // The stop opacity goes into the alpha byte, halves away from zero.
            const float alpha = std::min(std::max(opacity * static_cast<float>(stop.colour.a), 0.0f), 255.0f);
            // An opaque stop at half opacity has alpha 127.5, which becomes 128.
            stop.colour.a = static_cast<int32_t>(std::round(alpha));
            stops.push_back(stop);
        }
        // Stops are not merged along the chain. A gradient with stops of its own replaces the
        // inherited list as a whole; one without keeps it.
        if (!stops.empty())
            record.stops = std::move(stops);
    }
    return GradientResult::Resolved;
}

std::string emitAndroidGradient(const ResolvedGradient& g, const Box& box, bool stroke, int precision)
{
    auto f = [&](float v) { return floatToStringMinified(v, precision); };
    auto line = [](const char* name, const std::string& value) {
        return std::string("\n        ") + name + "=\"" + value + "\"";
    };
    std::string out = "    <aapt:attr name=\"";
    out += stroke ? "android:strokeColor" : "android:fillColor";
    out += "\">\n      <gradient";
    if (g.linear) {
        // Box fractions become absolute positions here: with box.x 10, box.w 20 and x1 0.25 the
        // start is 15. User space values are used as they are.
        const float sx = g.userSpace ? g.x1 : box.x + g.x1 * box.w;
        const float sy = g.userSpace ? g.y1 : box.y + g.y1 * box.h;
        const float ex = g.userSpace ? g.x2 : box.x + g.x2 * box.w;
        const float ey = g.userSpace ? g.y2 : box.y + g.y2 * box.h;
        out += line("android:type", "linear");
        out += line("android:startX", f(sx));
        out += line("android:startY", f(sy));
        out += line("android:endX", f(ex));
        out += line("android:endY", f(ey));
    } else {
        const float cx = g.userSpace ? g.cx : box.x + g.cx * box.w;
        const float cy = g.userSpace ? g.cy : box.y + g.cy * box.h;
        // Android takes a single radius, so the fraction applies to the longer side: r 0.5 on a 40
        // by 20 box gives 20.
        const float r = g.userSpace ? g.r : g.r * std::max(box.w, box.h);
        out += line("android:type", "radial");
        out += line("android:centerX", f(cx));
        out += line("android:centerY", f(cy));
        out += line("android:gradientRadius", f(std::max(r, 0.0f)));
    }
    // "clamp" is the platform's default tile mode and is not written.
    if (g.spread == "repeat" || g.spread == "mirror")
        out += line("android:tileMode", g.spread);
    out += ">\n";
    for (const GradientStop& s : g.stops)
        out += "        <item android:offset=\"" + floatToStringMinified(clamp01(s.offset), std::max(precision, 2)) +
               "\" android:color=\"" + toAndroidHex(s.colour) + "\"/>\n";
    out += "      </gradient>\n    </aapt:attr>\n";
    return out;
}

// The handle must hold an element, as it is dereferenced at once. The scale applies to the stroke
// width alone; the path data is taken as given. An element that draws nothing gives an empty
// string.
std::string VdWriter::emitVectorPath(const Element& element, const std::string& pathData, float strokeScale)
{
    // Paint, stroke and opacities as the element inherits them.
    const StyleInForce style = m_styles.resolve(*element.get());
    if (style.drawsNothing())
        return std::string();
    auto colour = [](const PaintInForce& p) {
        // The alpha byte is truncated, as the Android colour form is read.
        const float a = std::min(std::max(p.alpha * 255.0f, 0.0f), 255.0f);
        return ARGB{static_cast<int32_t>(a), p.r, p.g, p.b};
    };
    const bool gradientFill = style.fill.kind == PaintInForce::Kind::Gradient;
    const bool gradientStroke = style.stroke.kind == PaintInForce::Kind::Gradient;
    const std::string fillGradient = gradientFill ? style.fill.gradientId : std::string();
    const std::string strokeGradient = gradientStroke ? style.stroke.gradientId : std::string();
    // A stroke of zero width counts as none: its attributes, its alpha and its gradient are all
    // left out.
    const bool stroked = style.stroke.painted() && style.strokeWidth > 0.0f;
    // A VectorDrawable path has no overall opacity, so it is multiplied into both paints: fill
    // opacity 0.5 under opacity 0.5 gives 0.25.
    const float fillAlpha = style.fill.opacity * style.opacity;
    const float strokeAlpha = style.stroke.opacity * style.opacity;

    std::string data = pathData;
    if (m_minify) {
        std::optional<std::string> m = minifyPathData(pathData, m_precision);
        // A failure is only recorded; the element is still written, with empty path data.
        if (!m)
            m_failed = true;
        data = m ? *m : std::string();
    }
    std::string out = "  <path android:pathData=\"" + xml_escape(data) + "\"";
    auto put = [&](const char* name, const std::string& value) { out += std::string(" ") + name + "=\"" + value + "\""; };
    if (style.fill.painted() && style.evenOdd)
        put("android:fillType", "evenOdd");
    // A gradient fill and no fill both write a transparent colour here. If the gradient id later
    // finds no element, the fill stays invisible.
    put("android:fillColor", style.fill.kind == PaintInForce::Kind::Colour ? toAndroidHex(colour(style.fill))
                                                                            : "#00000000");
    if (stroked) {
        put("android:strokeColor", gradientStroke ? "#00000000" : toAndroidHex(colour(style.stroke)));
        put("android:strokeWidth", fmt(style.strokeWidth * strokeScale));
        // Butt caps, miter joins and a miter limit of 4 are the platform defaults and are left
        // out. The limit is considered only for miter joins, as the others ignore it.
        if (style.cap != StyleInForce::Cap::Butt)
            put("android:strokeLineCap", style.cap == StyleInForce::Cap::Round ? "round" : "square");
        if (style.join != StyleInForce::Join::Miter)
            put("android:strokeLineJoin", style.join == StyleInForce::Join::Round ? "round" : "bevel");
        else if (style.miterLimit != 4.0f)
            put("android:strokeMiterLimit", fmt(style.miterLimit));
    }
    const int alphaPrecision = std::max(m_precision, 2);
    // The tolerance keeps a product that misses 1 by a rounding error from producing an attribute.
    if (style.fill.painted() && std::fabs(fillAlpha - 1.0f) > 0.000001f)
        put("android:fillAlpha", floatToStringMinified(fillAlpha, alphaPrecision));
    if (stroked && std::fabs(strokeAlpha - 1.0f) > 0.000001f)
        put("android:strokeAlpha", floatToStringMinified(strokeAlpha, alphaPrecision));
    out += ">\n";

    const Box box = element.exactBoundingBox();
    for (const bool stroke : {false, true}) {
        // The reference may bind to a temporary string, which then lives as long as the reference,
        // to the end of the loop pass.
        const std::string& id = stroke ? (stroked ? strokeGradient : std::string()) : fillGradient;
        if (id.empty())
            continue;
        const Element gradient = m_document->getElementById(id);
        if (gradient.isNull())
            continue;
        // A new record for each paint keeps the fill gradient's values out of the stroke gradient.
        ResolvedGradient record;
        const GradientResult r = resolveGradient(*m_document, gradient, record);
        if (r == GradientResult::InvalidColour)
            m_failed = true;
        else if (r == GradientResult::Resolved)
            out += emitAndroidGradient(record, box, stroke, m_precision);
    }
    out += "  </path>\n";
    return out;
}

} // namespace svgdom
