#pragma once

// Gradients travel separately from the shapes when a drawing is copied into
// a new document: they are gathered into records here and written back as
// gradient elements at the copy's scale. The XAML composers read the same
// records to build their brushes.

#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

// One stop of a gradient.
class vxGradientStop {
public:
    wxString colour;      // as the source writes it, normally "#RRGGBB"; never empty when stored
    double opacity = 1;   // fraction; 1 when the stop gives none
    double offset = 0;    // fraction (a percentage is divided by 100)
};

WX_DECLARE_OBJARRAY(vxGradientStop, ArrayOfGradientStops);

// One gradient element; all nine coordinates are read for both kinds.
class vxVectorGradient {
public:
    vxVectorGradient() = default;
    vxVectorGradient(const vxVectorGradient&) = default;
    vxVectorGradient& operator=(const vxVectorGradient&) = default;
    ~vxVectorGradient();

    // Bits of `given`, one per coordinate.
    enum : unsigned {
        kX1 = 1u << 0, kY1 = 1u << 1, kX2 = 1u << 2, kY2 = 1u << 3,
        kCx = 1u << 4, kCy = 1u << 5, kR = 1u << 6, kFx = 1u << 7, kFy = 1u << 8,
        kAllCoordinates = (1u << 9) - 1,
    };

    // Object bounding box units (also when no units are given): the
    // coordinates are fractions of the shape's box, which no scale changes.
    bool InBoxUnits() const;
    // Multiplies the coordinates by the factor, unless they are box fractions.
    void Scale(double factor);

    int kind = 0;               // 1 linear, 2 radial (0 only in a blank record)
    wxString id;                // element id followed by the reader's id suffix
    wxString gradientUnits;     // as read (or from the gradient it refers to); empty when absent
    wxString gradientTransform; // as read (or from the gradient it refers to); empty when absent
    // "reflect" or "repeat" (or from the gradient it refers to); empty for
    // the default, "pad", and for any other text.
    wxString spreadMethod;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0, r = 0, fx = 0, fy = 0;
    // The coordinates the source gives (its own, a referenced gradient's, or
    // the defaults of box units); only these are written back.
    unsigned given = kAllCoordinates;
    ArrayOfGradientStops stops; // document order; never empty when stored
};

WX_DECLARE_OBJARRAY(vxVectorGradient, ArrayOfGradients);

// Appends the gradients of the document (read from its root) to the array.
// A gradient that refers to another one ("xlink:href" or "href") takes what
// it does not give itself from there: units, transform, coordinates (from a
// gradient of its kind) and stops. With a rectangle, coordinates in user
// space are divided by its width (x values and r) and height (y values).
void LoadSvgGradients(wxXmlDocument* document, ArrayOfGradients& gradients, wxString idSuffix,
                      wxRect* rectangle);

// Appends the gradients found among the children of the node, entering
// groups and "defs" elements.
void LoadSvgGradientsFromChildren(wxXmlNode* node, ArrayOfGradients& gradients, wxString idSuffix,
                                  wxRect* rectangle);

// Appends one gradient element per record to the parent, coordinates in user
// space multiplied by the scale.
void AddSvgGradientsToXml(wxXmlNode* parent, ArrayOfGradients& gradients, double scale);
