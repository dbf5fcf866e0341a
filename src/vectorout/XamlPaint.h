#pragma once

// The paint of one SVG element as the XAML converters read it: the ten paint
// attributes, with the declarations of the element's "style" attribute
// taking their place. Both XAML dialects read paint the same way.

#include <wx/string.h>
#include <wx/xml/xml.h>

struct vxXamlPaint {
    wxString fill;
    wxString stroke;
    wxString strokeWidth;
    wxString strokeLinecap;
    wxString strokeMiterlimit;
    wxString strokeLinejoin;
    wxString fillOpacity;
    wxString strokeOpacity;
    wxString opacity;
    wxString transform;

    // The first non-empty text of opacity, fill-opacity and stroke-opacity.
    wxString FirstOpacity() const;
};

// Reads the paint attributes (absent means empty), then applies "style": the
// text is cut at ";", each declaration trimmed and cut at its first ":", the
// name trimmed and lower-cased, the value trimmed. A declaration naming one
// of the paint attributes replaces that attribute; later ones win; the first
// empty declaration ends the scan.
vxXamlPaint VxReadXamlPaint(const wxXmlNode* element);

// The XAML names of SVG line caps and joins, read in any letter case ("Flat"
// and "Miter" for anything unknown).
wxString VxXamlLineCap(const wxString& svgCap);
wxString VxXamlLineJoin(const wxString& svgJoin);
