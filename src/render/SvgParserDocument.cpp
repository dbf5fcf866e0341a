// SVG parser, lower half: splitting the text into tags, the attribute stack,
// presentation attributes and styles, numbers and lengths.
#include "render/CssColours.h"
#include "render/SvgParserInternal.h"
#include "app/AsciiCase.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// --- Character classes -------------------------------------------------------

bool vxsvg__isspace(char c)
{
    // NUL counts as white space so that a test at the end of a text stops;
    // every skipping loop therefore checks for NUL itself.
    return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// ASCII digits only, whatever the locale. NUL is no digit, so a loop that tests just this stops at
// the end of the text, which vxsvg__atof relies on.
bool vxsvg__isdigit(char c)
{
    return c >= '0' && c <= '9';
}

static const char* vxsvg__skipSpace(const char* s)
{
    // The test for NUL must stay: vxsvg__isspace accepts NUL, so without it the loop would run
    // past the terminator. At the end of the text the result points to the NUL.
    while (*s && vxsvg__isspace(*s))
        ++s;
    return s;
}

// --- Tags ----------------------------------------------------------------------

void vxsvg__parseContent(char* s, VXSVGcontentHandler contentCb, void* ud)
{
    while (*s && vxsvg__isspace(*s))
        ++s;
    // Text made up of nothing but white space is not reported. Otherwise the handler gets the text
    // from its first visible character on, with trailing white space kept.
    if (!*s)
        return;
    if (contentCb)
        (*contentCb)(ud, s);
}

// Takes the text between "<" and ">" and cuts it in place: the name and the attribute pointers
// lead into that buffer, so a handler must copy whatever it wants to keep.
void vxsvg__parseElement(char* s, VXSVGstartHandler startelCb, VXSVGendHandler endelCb, void* ud)
{
    // Room for the permitted name and value pairs plus the two closing nulls. The loop below adds
    // two entries at a time and stops at the limit, so the nulls still fit.
    const char* attr[VXSVG_MAX_ATTRIBUTES * 2 + 2];
    int nattr = 0;
    bool start = false;
    bool end = false;

    while (*s && vxsvg__isspace(*s))
        ++s;

    // "/g" is an end tag alone, "g" a start tag. A tag can still become both further down, when a
    // "/" stands where the next attribute would begin.
    if (*s == '/') {
        ++s;
        end = true;
    } else {
        start = true;
    }

    // Comments, CDATA, the document type and processing instructions.
    if (!*s || *s == '?' || *s == '!')
        return;

    const char* name = s;
    while (*s && !vxsvg__isspace(*s))
        ++s;
    if (*s)
        *s++ = '\0';

    // An end tag skips this loop because `end` is already set. Attributes beyond the limit are
    // dropped.
    while (!end && *s && nattr < VXSVG_MAX_ATTRIBUTES * 2) {
        while (*s && vxsvg__isspace(*s))
            ++s;
        if (!*s)
            break;
        // A slash counts as the closing mark just here, between attributes. One inside a quoted
        // value is passed over with that value.
        if (*s == '/') {
            end = true;
            break;
        }
        const char* attrName = s;
        while (*s && !vxsvg__isspace(*s) && *s != '=')
            ++s;
        // Ends the attribute name by overwriting the "=" or white space behind it; the search for
        // the quote then starts one character later, so "x = '5'" reads like "x='5'".
        if (*s)
            *s++ = '\0';
        while (*s && *s != '"' && *s != '\'')
            ++s;
        if (!*s)
            break;
        // The value runs to the same kind of quote that opened it, so the other kind may stand
        // inside, as in style="font-family:'A'". An attribute with no opening quote before the end
        // of the tag is dropped.
        const char quote = *s++;
        const char* value = s;
        while (*s && *s != quote)
            ++s;
        if (*s)
            *s++ = '\0';
        attr[nattr++] = attrName;
        attr[nattr++] = value;
    }
    // Readers step through the list two at a time and stop at a null name. The second null
    // completes the last pair.
    attr[nattr++] = nullptr;
    attr[nattr++] = nullptr;

    // A self-closing element gets both calls, start before end. vxsvg__startElement counts hidden
    // depth up and vxsvg__endElement counts it down, so this order has to stay.
    if (start && startelCb)
        (*startelCb)(ud, name, attr);
    if (end && endelCb)
        (*endelCb)(ud, name);
}

// Splits the text at "<" and ">" by overwriting them with NUL, and passes on the pieces in
// document order. "<g>a</g>" gives the tag "g", the text "a" and the tag "/g". The input cannot be
// parsed a second time afterwards.
int vxsvg__parseXML(char* input, VXSVGstartHandler startelCb, VXSVGendHandler endelCb,
                    VXSVGcontentHandler contentCb, void* ud)
{
    char* s = input;
    // Start of the piece being collected: text while `inTag` is false, the inside of a tag while
    // it is true. A piece still open when the input ends is not passed on.
    char* mark = s;
    bool inTag = false;
    while (*s) {
        // A "<" inside a tag is an ordinary character of it, and so is a ">" outside tags for the
        // text; both fall to the last branch.
        if (*s == '<' && !inTag) {
            *s++ = '\0';
            if (contentCb)
                vxsvg__parseContent(mark, contentCb, ud);
            mark = s;
            inTag = true;
        } else if (*s == '>' && inTag) {
            *s++ = '\0';
            vxsvg__parseElement(mark, startelCb, endelCb, ud);
            mark = s;
            inTag = false;
        } else {
            ++s;
        }
    }
    // The result is 1 for all input, so it says nothing about whether the text was well formed.
    return 1;
}

// --- Attribute stack -------------------------------------------------------------

VXSVGattrib* vxsvg__getAttr(VXSVGparser* p)
{
    // Properties are read from and written to this top entry. A pushed or popped entry changes
    // which one it is, so fetch the pointer again after either call.
    return &p->attrStack[p->attrTop];
}

void vxsvg__pushAttr(VXSVGparser* p)
{
    // Deeper nesting shares the top entry rather than failing.
    if (p->attrTop < VXSVG_MAX_ATTR - 1) {
        p->attrTop++;
        // The child starts as a full copy, which is how properties are inherited. What must not be
        // inherited has to be reset by the caller, as vxsvg__startElement does with a group's
        // opacity.
        std::memcpy(&p->attrStack[p->attrTop], &p->attrStack[p->attrTop - 1], sizeof(VXSVGattrib));
    }
}

void vxsvg__popAttr(VXSVGparser* p)
{
    // The bottom entry stays whatever the number of end tags, so vxsvg__getAttr has a valid entry
    // to return.
    if (p->attrTop > 0)
        p->attrTop--;
}

// --- Numbers ---------------------------------------------------------------------

const char* vxsvg__parseNumber(const char* s, char* it, int size)
{
    // Copies the number at `s` into `it` and returns the first character after it: "12.5em" gives
    // "12.5" and a pointer to "em". Characters that do not fit are left out of the copy but still
    // passed over, so the units are found even after a very long number. Without a number the copy
    // is empty and `s` is returned unchanged.
    const int last = size - 1;
    int i = 0;
    auto put = [&](char c) {
        if (i < last)
            it[i++] = c;
    };

    if (*s == '-' || *s == '+')
        put(*s++);
    while (*s && vxsvg__isdigit(*s))
        put(*s++);
    if (*s == '.') {
        put(*s++);
        while (*s && vxsvg__isdigit(*s))
            put(*s++);
    }
    // An "e" that starts the units "em" or "ex" is no exponent.
    if ((*s == 'e' || *s == 'E') && (s[1] != 'm' && s[1] != 'x')) {
        put(*s++);
        if (*s == '-' || *s == '+')
            put(*s++);
        while (*s && vxsvg__isdigit(*s))
            put(*s++);
    }
    // A size of zero writes nothing at all; otherwise `i` is at most size - 1, so the terminator
    // fits.
    if (size > 0)
        it[i] = '\0';
    return s;
}

// Exact powers of ten for the fraction digits (all exactly representable).
static const double kPowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Independent of the C locale, so that "1.5" never reads as 1 under a locale
// with a decimal comma.
double vxsvg__atof(const char* s)
{
    // Reads sign, whole part, fraction and exponent in turn and ignores whatever follows. Leading
    // white space is not skipped, so the caller has to do that; " 5" would read as 0.
    const char* cur = s;
    double res = 0.0;
    double sign = 1.0;
    bool hasIntPart = false;
    bool hasFracPart = false;

    if (*cur == '+') {
        ++cur;
    } else if (*cur == '-') {
        sign = -1.0;
        ++cur;
    }

    if (vxsvg__isdigit(*cur)) {
        // A 64-bit integer; longer runs saturate rather than overflow.
        int64_t intPart = 0;
        // The limit is tested before multiplying, since signed overflow is undefined. Once the
        // value is INT64_MAX, further digits fail the test too, and it stays at about 9.22e18.
        while (vxsvg__isdigit(*cur)) {
            const int digit = *cur - '0';
            if (intPart <= (INT64_MAX - digit) / 10)
                intPart = intPart * 10 + digit;
            else
                intPart = INT64_MAX;
            ++cur;
        }
        res = static_cast<double>(intPart);
        hasIntPart = true;
    }

    // The point counts when a digit follows it: "5." reads as 5 and ".5" as 0.5, while "." alone
    // has neither part and gives 0.
    if (*cur == '.' && vxsvg__isdigit(cur[1])) {
        ++cur;
        // Digits past the 18th cannot change a double; they are passed over.
        int64_t fracPart = 0;
        int count = 0;
        while (vxsvg__isdigit(*cur)) {
            // At most 18 digits keep `fracPart` below 10^18, which fits 64 bits, and keep `count`
            // within the 19 entries of kPowersOfTen. For "2.25" the fraction is 25 and the count
            // 2, so 25 / 100 is added to 2.
            if (count < 18) {
                fracPart = fracPart * 10 + (*cur - '0');
                ++count;
            }
            ++cur;
        }
        res += static_cast<double>(fracPart) / kPowersOfTen[count];
        hasFracPart = true;
    }

    if (!hasIntPart && !hasFracPart)
        return 0.0;

    // An "e" without digits behind it changes nothing: "1e" is 1, and so is the start of "1em".
    if (*cur == 'e' || *cur == 'E') {
        ++cur;
        int expSign = 1;
        if (*cur == '+') {
            ++cur;
        } else if (*cur == '-') {
            expSign = -1;
            ++cur;
        }
        if (vxsvg__isdigit(*cur)) {
            long expPart = 0;
            while (vxsvg__isdigit(*cur)) {
                // Growth stops after six digits, so the exponent is at most 999999 and fits a
                // 32-bit long. That is far beyond the range of a double: the power is already
                // infinity or zero.
                if (expPart < 100000)
                    expPart = expPart * 10 + (*cur - '0');
                ++cur;
            }
            // Zero stays zero whatever the exponent (no 0 × infinity).
            if (res != 0.0)
                res *= std::pow(10.0, static_cast<double>(expSign * expPart));
        }
    }
    return res * sign;
}

// --- Lengths -----------------------------------------------------------------------

int vxsvg__parseUnits(const char* units)
{
    // Just the first two characters are compared, with case. The second is read after the first
    // has matched, so an empty or one-character text is not read past its end. Unknown or missing
    // units mean user units.
    if (units[0] == 'p' && units[1] == 'x')
        return VXSVG_UNITS_PX;
    if (units[0] == 'p' && units[1] == 't')
        return VXSVG_UNITS_PT;
    if (units[0] == 'p' && units[1] == 'c')
        return VXSVG_UNITS_PC;
    if (units[0] == 'm' && units[1] == 'm')
        return VXSVG_UNITS_MM;
    if (units[0] == 'c' && units[1] == 'm')
        return VXSVG_UNITS_CM;
    if (units[0] == 'i' && units[1] == 'n')
        return VXSVG_UNITS_IN;
    if (units[0] == '%')
        return VXSVG_UNITS_PERCENT;
    if (units[0] == 'e' && units[1] == 'm')
        return VXSVG_UNITS_EM;
    if (units[0] == 'e' && units[1] == 'x')
        return VXSVG_UNITS_EX;
    return VXSVG_UNITS_USER;
}

VXSVGcoordinate vxsvg__coord(float v, int units)
{
    VXSVGcoordinate coord = {v, units};
    return coord;
}

VXSVGcoordinate vxsvg__parseCoordinateRaw(const char* str)
{
    char buf[VXSVG_ITEM_SIZE];
    VXSVGcoordinate coord;
    // A length is read as CSS reads it: " 16 " is 16.
    while (VxIsCssSpace(*str))
        ++str;
    // The units must follow the number directly: "2.5mm" is 2.5 millimetres, but "2.5 mm" is 2.5
    // user units. A text without a number has the value 0.
    coord.units = vxsvg__parseUnits(vxsvg__parseNumber(str, buf, VXSVG_ITEM_SIZE));
    coord.value = static_cast<float>(vxsvg__atof(buf));
    return coord;
}

float vxsvg__convertToPixels(VXSVGparser* p, VXSVGcoordinate c, float orig, float length)
{
    // "em" and "ex" use the font size the top entry holds at the time of the call, whether
    // inherited or set by an attribute already read.
    VXSVGattrib* attr = vxsvg__getAttr(p);
    switch (c.units) {
    case VXSVG_UNITS_USER:
    case VXSVG_UNITS_PX:
        return c.value;
    case VXSVG_UNITS_PT:
        return c.value / 72.0f * p->dpi;
    case VXSVG_UNITS_PC:
        return c.value / 6.0f * p->dpi;
    case VXSVG_UNITS_MM:
        return c.value / 25.4f * p->dpi;
    case VXSVG_UNITS_CM:
        return c.value / 2.54f * p->dpi;
    case VXSVG_UNITS_IN:
        return c.value * p->dpi;
    case VXSVG_UNITS_EM:
        return c.value * attr->fontSize;
    case VXSVG_UNITS_EX:
        return c.value * attr->fontSize * 0.52f;
    case VXSVG_UNITS_PERCENT:
        return orig + c.value / 100.0f * length;
    default:
        return c.value;
    }
}

float vxsvg__parseCoordinate(VXSVGparser* p, const char* str, float orig, float length)
{
    return vxsvg__convertToPixels(p, vxsvg__parseCoordinateRaw(str), orig, length);
}

float vxsvg__actualOrigX(VXSVGparser* p)
{
    return p->viewMinX;
}

float vxsvg__actualOrigY(VXSVGparser* p)
{
    return p->viewMinY;
}

// The width given by the view box, and 0 until one has been read. vxsvg__scaleToViewbox fills in a
// missing one, but that happens after the whole text has been parsed.
float vxsvg__actualWidth(VXSVGparser* p)
{
    return p->viewWidth;
}

float vxsvg__actualHeight(VXSVGparser* p)
{
    return p->viewHeight;
}

// Reference length for percentages that belong to neither axis, such as stroke widths: the
// diagonal divided by the square root of two. A square view box of side 100 gives 100, one of 300
// by 400 gives 500 / 1.414, about 354.
float vxsvg__actualLength(VXSVGparser* p)
{
    const float w = vxsvg__actualWidth(p);
    const float h = vxsvg__actualHeight(p);
    return std::sqrt(w * w + h * h) / VXSVG_SQRT2;
}

// --- Presentation attributes --------------------------------------------------------

static void vxsvg__copyId(char* dst, const char* src)
{
    // The target must hold 64 characters. strncpy writes no terminator when the source has 63 or
    // more, hence the explicit one; longer ids are cut to 63.
    std::strncpy(dst, src, 63);
    dst[63] = '\0';
}

static bool vxsvg__isInherit(const char* value)
{
    while (vxsvg__isspace(*value) && *value)
        ++value;
    // The keyword must end there: NUL counts as white space, so "inherit" at the end of the text
    // passes while "inherited" does not.
    return std::strncmp(value, "inherit", 7) == 0 && vxsvg__isspace(value[7]);
}

// Points at either the fill or the stroke fields of one attribute entry, so that vxsvg__parsePaint
// serves both. The initialisers in vxsvg__parseAttr rely on the order of the members, and several
// share a type, so a swap would still compile.
struct VXSVGpaintFields
{
    // 0 for no paint, 1 for a plain colour, 2 for a gradient reference.
    char* has;
    char* gradient;
    uint32_t* color;
    float* colorAlpha;
    // 1 when the paint is "currentColor"; the colour field then keeps its earlier value.
    char* current;
    // One of the VXSVG_FALLBACK values; written together with a gradient reference.
    char* fallback;
    uint32_t* fallbackColor;
    float* fallbackAlpha;
};

// A fill or stroke value: "none", a gradient reference with an optional
// fallback ("url(#g) green"), "currentColor", a colour, or "inherit", which
// keeps the inherited paint. A value that is none of these is ignored, as
// if it were absent.
static void vxsvg__parsePaint(const char* value, const VXSVGpaintFields& f)
{
    while (vxsvg__isspace(*value) && *value)
        ++value;
    if (std::strncmp(value, "none", 4) == 0 && *vxsvg__skipSpace(value + 4) == '\0') {
        *f.has = 0;
    } else if (std::strncmp(value, "url(", 4) == 0) {
        *f.has = 2;
        vxsvg__parseUrl(f.gradient, value);
        const char* rest = std::strchr(value, ')');
        // What follows the bracket is the fallback; without a closing bracket there is none. For
        // "url(#g) green" it is "green". The fallback is reset first, so one inherited from a
        // parent does not survive beside the new reference.
        rest = rest ? vxsvg__skipSpace(rest + 1) : "";
        *f.fallback = VXSVG_FALLBACK_NONE;
        if (vxIsCssCurrentColor(rest))
            *f.fallback = VXSVG_FALLBACK_CURRENT;
        else if (*rest && vxsvg__readColor(rest, f.fallbackColor, f.fallbackAlpha))
            *f.fallback = VXSVG_FALLBACK_COLOR;
    } else if (vxsvg__isInherit(value)) {
        // The entry already holds what the parent has.
    } else if (vxIsCssCurrentColor(value)) {
        *f.has = 1;
        *f.current = 1;
    } else if (vxsvg__readColor(value, f.color, f.colorAlpha)) {
        *f.has = 1;
        *f.current = 0;
    }
}

// Applies one property to the top entry, whether it came as an attribute or from a style text.
// Returns 0 for a name it does not know, which lets vxsvg__parseSVG try its own names, and 1 for a
// known name even if the value was ignored.
int vxsvg__parseAttr(VXSVGparser* p, const char* name, const char* value)
{
    VXSVGattrib* attr = vxsvg__getAttr(p);
    float xform[6];

    if (vxsvg__nameIs(name, "style")) {
        vxsvg__parseStyle(p, value);
    } else if (vxsvg__nameIs(name, "visibility")) {
        // Kept apart from "display" because a child may turn visibility on again with "visible",
        // while "display" can just switch off.
        if (VxIsKeyword(value, "hidden") || VxIsKeyword(value, "collapse"))
            attr->visibility = 0;
        else if (VxIsKeyword(value, "visible"))
            attr->visibility = 1;
    } else if (vxsvg__nameIs(name, "display")) {
        if (VxIsKeyword(value, "none"))
            attr->visible = 0;
        // Any other value leaves it: a hidden group stays hidden.
    } else if (vxsvg__nameIs(name, "fill")) {
        vxsvg__parsePaint(value, {&attr->hasFill, attr->fillGradient, &attr->fillColor, &attr->fillColorAlpha,
                                  &attr->fillCurrent, &attr->fillFallback, &attr->fillFallbackColor,
                                  &attr->fillFallbackAlpha});
    } else if (vxsvg__nameIs(name, "opacity")) {
        attr->opacity = vxsvg__parseOpacity(value);
    } else if (vxsvg__nameIs(name, "fill-opacity")) {
        attr->fillOpacity = vxsvg__parseOpacity(value);
    } else if (vxsvg__nameIs(name, "stroke")) {
        vxsvg__parsePaint(value, {&attr->hasStroke, attr->strokeGradient, &attr->strokeColor,
                                  &attr->strokeColorAlpha, &attr->strokeCurrent, &attr->strokeFallback,
                                  &attr->strokeFallbackColor, &attr->strokeFallbackAlpha});
    } else if (vxsvg__nameIs(name, "color")) {
        // Both keywords mean the inherited colour here, and the entry already holds it. An
        // unreadable value leaves colour and alpha alone, since vxsvg__readColor writes them on
        // success only.
        if (!vxsvg__isInherit(value) && !vxIsCssCurrentColor(value))
            vxsvg__readColor(value, &attr->color, &attr->colorAlpha);
    } else if (vxsvg__nameIs(name, "stroke-width")) {
        attr->strokeWidth = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualLength(p));
    } else if (vxsvg__nameIs(name, "stroke-dasharray")) {
        attr->strokeDashCount = vxsvg__parseStrokeDashArray(p, value, attr->strokeDashArray);
    } else if (vxsvg__nameIs(name, "stroke-dashoffset")) {
        attr->strokeDashOffset = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualLength(p));
    } else if (vxsvg__nameIs(name, "stroke-opacity")) {
        attr->strokeOpacity = vxsvg__parseOpacity(value);
    } else if (vxsvg__nameIs(name, "stroke-linecap")) {
        attr->strokeLineCap = static_cast<char>(vxsvg__parseLineCap(value));
    } else if (vxsvg__nameIs(name, "stroke-linejoin")) {
        attr->strokeLineJoin = static_cast<char>(vxsvg__parseLineJoin(value));
    } else if (vxsvg__nameIs(name, "stroke-miterlimit")) {
        attr->miterLimit = vxsvg__parseMiterLimit(value);
    } else if (vxsvg__nameIs(name, "fill-rule")) {
        attr->fillRule = static_cast<char>(vxsvg__parseFillRule(value));
    } else if (vxsvg__nameIs(name, "font-size")) {
        attr->fontSize = vxsvg__parseCoordinate(p, value, 0.0f, vxsvg__actualLength(p));
    } else if (vxsvg__nameIs(name, "transform")) {
        // The element's own transform applies first, then the inherited one.
        vxsvg__parseTransform(xform, value);
        vxsvg__xformPremultiply(attr->xform, xform);
    } else if (vxsvg__nameIs(name, "stop-color")) {
        // Sets the flag alone; `stopColor` keeps its earlier value. The plain colour branch below
        // clears the flag again, so the last readable value decides.
        if (vxIsCssCurrentColor(value)) {
            attr->stopCurrent = 1;
        } else if (vxsvg__isInherit(value)) {
            // A stop takes the colour of its gradient element.
            if (const VXSVGgradientData* parent = p->stopParent) {
                attr->stopCurrent = parent->stopCurrent;
                attr->stopColor = parent->stopColor;
                attr->stopColorAlpha = parent->stopColorAlpha;
            }
        } else if (vxsvg__readColor(value, &attr->stopColor, &attr->stopColorAlpha)) {
            attr->stopCurrent = 0;
        }
    } else if (vxsvg__nameIs(name, "stop-opacity")) {
        attr->stopOpacity = vxsvg__parseOpacity(value);
    } else if (vxsvg__nameIs(name, "offset")) {
        // A length of 1 makes both spellings agree: "25%" and "0.25" each give 0.25. The result is
        // not limited to 0..1 here.
        attr->stopOffset = vxsvg__parseCoordinate(p, value, 0.0f, 1.0f);
    } else if (vxsvg__nameIs(name, "id")) {
        vxsvg__copyId(attr->id, value);
    } else {
        return 0;
    }
    return 1;
}

void vxsvg__parseAttribs(VXSVGparser* p, const char** attr)
{
    // Pairs are applied in the order written, to the entry on top, so an element that needs its
    // own values must push before this call.
    for (int i = 0; attr[i]; i += 2)
        vxsvg__parseAttr(p, attr[i], attr[i + 1]);
}

// Takes one declaration, from `start` up to but not including `end`, with outer white space
// already trimmed. Name and value are copied because the text is const and they need terminators;
// each is cut at 511 characters.
void vxsvg__parseNameValue(VXSVGparser* p, const char* start, const char* end)
{
    constexpr size_t kMax = 511;
    char name[kMax + 1];
    char value[kMax + 1];

    const char* colon = start;
    while (colon < end && *colon != ':')
        ++colon;

    // Drops white space before the colon, so "fill : red" gives the name "fill". Without a colon
    // the whole text is the name and the value is empty.
    const char* nameEnd = colon;
    while (nameEnd > start && (nameEnd[-1] == ':' || vxsvg__isspace(nameEnd[-1])))
        --nameEnd;
    size_t n = static_cast<size_t>(nameEnd - start);
    if (n > kMax)
        n = kMax;
    std::memcpy(name, start, n);
    name[n] = '\0';

    const char* val = colon;
    while (val < end && (*val == ':' || vxsvg__isspace(*val)))
        ++val;
    // "!important" weighs in the style sheets' cascade, not here.
    for (const char* bang = end; bang > val; --bang) {
        // Searches backwards for the last "!" of the value. For "red ! important" the spaces after
        // it are skipped, nine characters remain and match, and `end` moves back to just behind
        // "red". Any other text after the "!" leaves the value whole.
        if (bang[-1] == '!') {
            const char* flag = bang;
            while (flag < end && vxsvg__isspace(*flag))
                ++flag;
            if (end - flag == 9 && std::strncmp(flag, "important", 9) == 0) {
                end = bang - 1;
                while (end > val && vxsvg__isspace(end[-1]))
                    --end;
            }
            break;
        }
    }
    n = static_cast<size_t>(end - val);
    if (n > kMax)
        n = kMax;
    std::memcpy(value, val, n);
    value[n] = '\0';

    vxsvg__parseAttr(p, name, value);
}

void vxsvg__parseStyle(VXSVGparser* p, const char* str)
{
    while (*str) {
        // Empty declarations are passed over, so "fill:red; ;" sets one property.
        str = vxsvg__skipSpace(str);
        const char* start = str;
        while (*str && *str != ';')
            ++str;
        const char* end = str;
        while (end > start && (end[-1] == ';' || vxsvg__isspace(end[-1])))
            --end;
        if (end > start)
            vxsvg__parseNameValue(p, start, end);
        // Steps over the ";" but stays on the NUL, which ends the outer loop.
        if (*str)
            ++str;
    }
}
