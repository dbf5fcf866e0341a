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
// coordinate and length multiplied by the scale (dash lengths too). Gradient
// references get the id suffix ("_OV" for an overlay). Plain white (#FFFFFF)
// and #212121 shapes without id are tagged "b" and "c1". What is not drawn
// is not copied: an element with "display" none, with all it holds, and an
// invisible one ("visibility" hidden or collapse, inherited), a group of
// which is kept only for descendants that are visible again. Presentation
// values are read without the white space around them. The source is not
// changed.
void AddSvgChildrenToSvg(wxXmlNode* source, wxXmlNode* destination, double scale, wxString idSuffix);

// Removes from a drawing, in place, the elements the copy above would leave
// out as not drawn (elements of other kinds stay), so that every later pass
// (the cut under a mask, the XAML writers) sees only what is drawn.
void VxRemoveUndrawnElements(wxXmlNode* root);

// Replaces the document by a fresh SVG 1.1 document at the scale: its
// gradients in a "defs", its shapes in a group "icon". The view box is the
// drawing's box (VxReadSvgDrawingBox) times the scale, else 0 0 32 32.
// Returns true.
bool ResizeSvgXml(wxXmlDocument* document, double scale);

// Replaces the document by a fresh SVG 1.1 document at the scale, shapes
// straight in the root; gradients are not carried over. The view box is the
// drawing's box times the scale, else 0 0 320 320.
void TransformSvgResize(wxXmlDocument* document, double scale);

// A view box: origin and size.
struct vxSvgViewBox {
    double x, y, width, height;
};

// The box a drawing's root gives: its "viewBox" (four numbers, blanks or
// commas between them) or, without a readable one, (0, 0, width, height)
// when both give a positive size in pixels (no unit, px, pt, pc, mm, cm or
// in, at 96 pixels to the inch). False when neither does.
bool VxReadSvgDrawingBox(const wxXmlNode* root, vxSvgViewBox& box);

// The root element of a fresh SVG 1.1 document with the view box: version,
// id "Layer_1", the SVG and XLink namespaces, x and y "0px", width and height
// in "px", viewBox, enable-background and xml:space, in that order.
wxXmlNode* VxNewSvg11Root(const vxSvgViewBox& box);
