#pragma once

// The paint of one SVG element as the XAML converters read it: the paint
// attributes, with the declarations of the element's "style" attribute
// taking their place, and whether the element is drawn at all. Both XAML
// dialects read paint the same way.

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
    wxString strokeDasharray;
    wxString strokeDashoffset;
    wxString display;
    wxString visibility;
    wxString fillRule;

    // The first non-empty text of opacity, fill-opacity and stroke-opacity.
    wxString FirstOpacity() const;
    // Whether the fill or the stroke paints: a colour or a gradient, not
    // "none" and not empty.
    bool Fills() const;
    bool Strokes() const;
    // Whether a fill paints with the non-zero rule, SVG's default.
    bool FillsNonZero() const;
};

// Reads the paint attributes (absent means empty), then applies "style": the
// text is cut at ";", each declaration trimmed and cut at its first ":", the
// name trimmed and lower-cased, the value trimmed. A declaration naming one
// of the paint attributes replaces that attribute; later ones win; the first
// empty declaration ends the scan. Values are read without the white space
// around them, attributes as well as declarations, as CSS reads them.
vxXamlPaint VxReadXamlPaint(const wxXmlNode* element);

// What a group hands down to what it holds: each inherited property it
// gives itself ("inherit" gives none), else the one it inherits. Opacities
// are the group's own (they stay on the group) and are not handed down.
vxXamlPaint VxXamlPaintHandedDown(const vxXamlPaint& own, const vxXamlPaint& inherited);

// What the element hands down, read up from the top of its document.
vxXamlPaint VxXamlPaintHandedDownAt(const wxXmlNode* element);

// A shape takes the fill and the stroke it does not give from its group,
// the stroke's width, caps, join, miter limit and dashes too when it
// strokes, and the fill rule it does not give: a group's paint reaches the
// shapes it holds, since a Canvas or DrawingGroup has none of its own.
void VxInheritXamlShapePaint(vxXamlPaint& paint, const vxXamlPaint& inherited);

// Whether the element is not displayed ("display" none): it is not written,
// nor anything it holds.
bool VxXamlNotDisplayed(const vxXamlPaint& paint);

// Whether an element is visible, given whether its parent is: "hidden" and
// "collapse" hide it, "visible" shows it again, anything else inherits.
bool VxXamlVisible(const vxXamlPaint& paint, bool parentVisible);

// Whether the element is visible by its own "visibility" and its ancestors'.
bool VxXamlVisibleAt(const wxXmlNode* element);

// A stroke's dash pattern in WPF's terms: the lengths and the offset divided
// by the stroke thickness (given in the drawing's units), an odd list
// repeated to make it even, printed with "%g" and joined by blanks; offset is
// empty when it is 0. False for a solid stroke: no list, "none", a length
// that is negative or no number, a list that adds up to 0, or no thickness.
bool VxXamlDashes(const wxString& dasharray, const wxString& dashoffset, double thickness,
                  wxString& dashes, wxString& offset);

// The XAML names of SVG line caps and joins, read in any letter case ("Flat"
// and "Miter" for anything unknown).
wxString VxXamlLineCap(const wxString& svgCap);
wxString VxXamlLineJoin(const wxString& svgJoin);

// The thickness WPF draws a stroke with, in the drawing's units: the stroke
// width, or WPF's default of one output unit at the drawing's factor when
// none is given; 0 for a width that is no number.
double VxXamlStrokeThickness(const vxXamlPaint& paint, double factor);

// The dash pattern of a shape's stroke (its paint with what it inherits) as
// VxXamlDashes gives it, against the thickness WPF draws with.
bool VxXamlStrokeDashes(const vxXamlPaint& paint, double factor, wxString& dashes, wxString& offset);

// The corner radii of a rect of the given size as SVG rounds it: a radius
// given alone ("rx" or "ry") stands for both, each is at most half its
// side; one that is "auto", negative or no number is not given. False for
// square corners.
bool VxXamlCornerRadii(const wxXmlNode* rect, double width, double height, double& rx, double& ry);
