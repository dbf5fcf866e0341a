// Readers that turn the geometry of SVG elements into Paths: path data,
// points lists, ellipses, rectangles and transform texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include "clipping/Path.h"

// An SVG transform as the matrix (a b c d e f), mapping (x, y) to
// (a x + c y + e, b x + d y + f). Read from a transform list of matrix,
// translate, scale and rotate functions; a text that cannot be read leaves
// the identity and IsOk() false.
class vxMatrix {
public:
    explicit vxMatrix(wxString transform);

    bool IsOk() const { return ok; }
    Geom::Affine ToAffine() const;

    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

private:
    bool ok = false;
};

// Appends the commands of SVG path data to the path.
void VxLivarotParsePathData(Path* path, const char* data);

// The flat list x0, y0, x1, y1, ... of a "points" attribute.
std::vector<double> VxGetArrayPointsFromSvgPoints(const wxString& points);

std::unique_ptr<Path> VxNewLivarotPathFromSvgPolygon(const wxString& points);
std::unique_ptr<Path> VxNewLivarotPathFromSvgPolyline(const wxString& points);
std::unique_ptr<Path> VxNewLivarotShapeFromSvgEllipse(float cx, float cy, float rx, float ry);
std::unique_ptr<Path> VxNewLivarotPathFromSvgPath(const wxString& data);
std::unique_ptr<Path> VxNewLivarotShapeFromSvgLine(float x1, float y1, float x2, float y2);
std::unique_ptr<Path> VxNewLivarotShapeFromSvgRect(float x, float y, float width, float height);
// The rectangle with rounded corners; radii of 0 give the square corners.
std::unique_ptr<Path> VxNewLivarotShapeFromSvgRoundedRect(float x, float y, float width, float height, float rx,
                                                          float ry);

// The placement steps of an element's path; false when the geometry library
// could not transform it (the path is then unchanged).
bool VxLivarotApplyMatrixToPath(Path* path, const vxMatrix* matrix);
bool VxLivarotApplyOffsetToPath(Path* path, wxPoint offset);

void VxLivarotAddCubicBezierCurveToPath(Path* path, float x1, float y1, float x2, float y2, float x, float y,
                                        float* currentX, float* currentY);

// Reads one number after separators; null at the end of the text or when
// no number stands there.
char* VxReadOneFloat(char* position, float& value);

// The path of a drawable element ("path", "line", "polygon", "polyline",
// "circle", "ellipse", "rect"), placed by the element's matrix (may be null)
// and then by the offset. Null when the element has no path, or when its
// matrix could not be read or applied (the element is then left uncut).
std::unique_ptr<Path> VxNewLivarotPathFromSvgElement(const wxXmlNode* element, const vxMatrix* matrix,
                                                     wxPoint offset);

// The leading decimal number of an attribute text in the C locale, as
// single precision; 0 for an empty, non-numeric or non-finite text.
float VxReadSvgNumber(const wxString& text);

class Shape;

// The shape's rings as SVG path data (polylines, each closed); empty when the
// shape gives no path.
wxString VxLivrotCreateSvgPathStringFromShape(Shape* shape);
