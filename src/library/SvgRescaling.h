#pragma once

// Rebuilding SVG content at a scale. Compressed vector icons are drawn at ten
// times the icon's pixel size and the composition works at that scale: plain
// SVG icons are enlarged by 10 on the way in, composed drawings reduced by
// 0.1 on the way out. Copies keep only the drawable shapes and a fixed set of
// presentation attributes.

#include <wx/string.h>
#include <wx/xml/xml.h>

// Appends copies of the drawable children of source ("g", "path", "line",
// "polygon", "polyline", "circle", "ellipse", "rect") to destination, every
// coordinate and length multiplied by the scale. Gradient references get the
// id suffix ("_OV" for an overlay). Plain white (#FFFFFF) and #212121 shapes
// without id are tagged "b" and "c1". The source is not changed.
void AddSvgChildrenToSvg(wxXmlNode* source, wxXmlNode* destination, double scale, wxString idSuffix);

// Replaces the document by a fresh SVG 1.1 document at the scale: its
// gradients in a "defs", its shapes in a group "icon". Returns true.
bool ResizeSvgXml(wxXmlDocument* document, double scale);

// Replaces the document by a fresh SVG 1.1 document at the scale, shapes
// straight in the root; gradients are not carried over.
void TransformSvgResize(wxXmlDocument* document, double scale);

// A view box: origin and size.
struct vxSvgViewBox {
    double x, y, width, height;
};

// The root element of a fresh SVG 1.1 document with the view box: version,
// id "Layer_1", the SVG and XLink namespaces, x and y "0px", width and height
// in "px", viewBox, enable-background and xml:space, in that order.
wxXmlNode* VxNewSvg11Root(const vxSvgViewBox& box);
