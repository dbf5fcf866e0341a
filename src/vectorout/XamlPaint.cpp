#include "vectorout/XamlPaint.h"

#include <string>
#include <vector>

#include "app/AsciiCase.h"
#include "app/StringLists.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgPaintInheritance.h"
#include "library/SvgXmlEdit.h"

namespace {

// A length of a dash pattern: a number, in user units or in "px"; false for
// anything else (a percentage, another unit, stray text).
bool ReadDashLength(const std::string& token, double& value)
{
    const size_t length = SvgNumberLength(token.c_str());
    if (length == 0 || (length != token.size() && token.compare(length, std::string::npos, "px") != 0))
        return false;
    value = SvgStrtod(token.substr(0, length).c_str(), nullptr);
    return true;
}

// The lengths of a list separated by white space and at most one comma
// each; false when one of them cannot be read.
bool ReadDashList(const wxString& text, std::vector<double>& lengths)
{
    const std::string ascii = text.utf8_string();
    size_t i = 0;
    auto skipSpace = [&]() {
        while (i < ascii.size() && VxIsCssSpace(ascii[i]))
            ++i;
    };
    skipSpace();
    while (i < ascii.size()) {
        const size_t start = i;
        while (i < ascii.size() && ascii[i] != ',' && !VxIsCssSpace(ascii[i]))
            ++i;
        double value = 0;
        if (!ReadDashLength(ascii.substr(start, i - start), value))
            return false;
        lengths.push_back(value);
        skipSpace();
        if (i < ascii.size() && ascii[i] == ',') {
            ++i;
            skipSpace();
            if (i == ascii.size())
                return false;
        }
    }
    return true;
}

// A value of the element's own, or the one it inherits when it gives none.
wxString OwnOrInherited(const wxXmlNode* element, const wxString& own, const char* name)
{
    if (!own.empty() && !VxIsKeyword(own.utf8_string(), "inherit"))
        return own;
    return SvgInheritedValue(element, name);
}

} // namespace

wxString vxXamlPaint::FirstOpacity() const
{
    if (!opacity.empty())
        return opacity;
    if (!fillOpacity.empty())
        return fillOpacity;
    return strokeOpacity;
}

vxXamlPaint VxReadXamlPaint(const wxXmlNode* element)
{
    vxXamlPaint paint;
    struct Slot {
        const char* name;
        wxString vxXamlPaint::*text;
    };
    static const Slot slots[] = {
        {"fill", &vxXamlPaint::fill},
        {"stroke", &vxXamlPaint::stroke},
        {"stroke-width", &vxXamlPaint::strokeWidth},
        {"stroke-linecap", &vxXamlPaint::strokeLinecap},
        {"stroke-miterlimit", &vxXamlPaint::strokeMiterlimit},
        {"stroke-linejoin", &vxXamlPaint::strokeLinejoin},
        {"fill-opacity", &vxXamlPaint::fillOpacity},
        {"stroke-opacity", &vxXamlPaint::strokeOpacity},
        {"opacity", &vxXamlPaint::opacity},
        {"transform", &vxXamlPaint::transform},
        {"stroke-dasharray", &vxXamlPaint::strokeDasharray},
        {"stroke-dashoffset", &vxXamlPaint::strokeDashoffset},
        {"display", &vxXamlPaint::display},
        {"visibility", &vxXamlPaint::visibility},
    };
    for (const Slot& slot : slots) {
        paint.*slot.text = SvgGetAttribute(element, slot.name);
        (paint.*slot.text).Trim(true).Trim(false);
    }

    const wxString style = SvgGetAttribute(element, "style");
    for (int column = 0; !style.empty(); ++column) {
        wxString item = GetStringAtColumn(style, column, ';');
        item.Trim(true).Trim(false);
        if (item.empty())
            break;
        wxString name, value;
        SplitString(item, ':', name, value);
        name.Trim(true).Trim(false).MakeLower();
        value.Trim(true).Trim(false);
        for (const Slot& slot : slots) {
            if (name == slot.name)
                paint.*slot.text = value;
        }
    }
    return paint;
}

wxString VxXamlLineCap(const wxString& svgCap)
{
    const std::string cap = svgCap.utf8_string();
    if (VxIsKeyword(cap, "round"))
        return "Round";
    if (VxIsKeyword(cap, "square"))
        return "Square";
    return "Flat";
}

wxString VxXamlLineJoin(const wxString& svgJoin)
{
    const std::string join = svgJoin.utf8_string();
    if (VxIsKeyword(join, "bevel"))
        return "Bevel";
    if (VxIsKeyword(join, "round"))
        return "Round";
    return "Miter";
}

bool VxXamlNotDisplayed(const vxXamlPaint& paint)
{
    return VxIsKeyword(paint.display.utf8_string(), "none");
}

bool VxXamlVisible(const vxXamlPaint& paint, bool parentVisible)
{
    const std::string visibility = paint.visibility.utf8_string();
    if (VxIsKeyword(visibility, "hidden") || VxIsKeyword(visibility, "collapse"))
        return false;
    if (VxIsKeyword(visibility, "visible"))
        return true;
    return parentVisible;
}

bool VxXamlVisibleAt(const wxXmlNode* element)
{
    std::vector<const wxXmlNode*> chain;
    for (const wxXmlNode* node = element; node && node->GetType() == wxXML_ELEMENT_NODE;
         node = node->GetParent())
        chain.push_back(node);
    bool visible = true;
    for (auto node = chain.rbegin(); node != chain.rend(); ++node)
        visible = VxXamlVisible(VxReadXamlPaint(*node), visible);
    return visible;
}

bool VxXamlDashes(const wxString& dasharray, const wxString& dashoffset, double thickness,
                  wxString& dashes, wxString& offset)
{
    dashes.clear();
    offset.clear();
    std::vector<double> lengths;
    if (!(thickness > 0) || dasharray.empty() || VxIsKeyword(dasharray.utf8_string(), "none") ||
        !ReadDashList(dasharray, lengths) || lengths.empty())
        return false;
    double sum = 0;
    for (double length : lengths) {
        if (length < 0)
            return false;
        sum += length;
    }
    if (!(sum > 0))
        return false;
    if (lengths.size() % 2 != 0)
        lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    for (double length : lengths) {
        if (!dashes.empty())
            dashes += ' ';
        dashes += SvgFormatG(length / thickness);
    }
    double start = 0;
    wxString trimmed = dashoffset;
    trimmed.Trim(true).Trim(false);
    if (!trimmed.empty() && ReadDashLength(trimmed.utf8_string(), start) && start != 0)
        offset = SvgFormatG(start / thickness);
    return true;
}

bool VxXamlStrokeDashes(const wxXmlNode* element, const vxXamlPaint& paint, double factor,
                        wxString& dashes, wxString& offset)
{
    double thickness = 1.0 / factor;
    if (!paint.strokeWidth.empty() && !SvgReadLeadingNumber(paint.strokeWidth, thickness))
        thickness = 0;
    return VxXamlDashes(OwnOrInherited(element, paint.strokeDasharray, "stroke-dasharray"),
                        OwnOrInherited(element, paint.strokeDashoffset, "stroke-dashoffset"), thickness,
                        dashes, offset);
}
