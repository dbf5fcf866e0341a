#include "vectorout/XamlPaint.h"

#include "app/AsciiCase.h"
#include "app/StringLists.h"
#include "library/SvgXmlEdit.h"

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
    };
    for (const Slot& slot : slots)
        paint.*slot.text = SvgGetAttribute(element, slot.name);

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
