#pragma once

// Repainting passes over a loaded drawing (every shape carries an explicit
// paint once loaded): the colorize modes of a customisation, the removal of
// white paint before dark-mode mapping, background elements and line-stroke
// width. They rewrite attributes in place and never parse geometry.
//
// Marker ids carried by library drawings:
//   "nomono..."      never repainted in monochrome (deleted there when
//                    transparent areas are on); always removed with white paint
//   "nocolorize..."  kept with its content by the coloured-parts pass
//   "b..."           kept with its content by monochrome with background
//   "b", "b_..."     background elements shown, hidden or coloured

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

// Mode 0 monochrome, 1 shade, 2 coloured parts only, 3 monochrome keeping the
// background; any other mode changes nothing. With transparentAreas the
// monochrome modes delete white paint and "nomono" elements (see above).
void TransformSvgColorize(wxXmlDocument* document, wxColour colour, int mode, bool transparentAreas);
void TransformSvgRemoveWhiteFill(wxXmlDocument* document);
void TransformSvgBackground(wxXmlDocument* document, bool show, bool colorize, wxColour colour);
// Sets every existing "stroke-width" to the width ("%lf"); nothing for 0.
void TransformSvgStroke(wxXmlDocument* document, double width);

// The same passes over the children of a node and their descendants.
void DoXmlChildrenAsMonochrome(wxXmlNode* node, wxString colour, bool keepBackground,
                               bool transparentAreas);
void DoXmlChildrenRemoveWhiteFill(wxXmlNode* node);
void DoXmlChildrenAsColorizationShade(wxXmlNode* node, wxColour colour);
void DoXmlChildrenAsColorizationColorOnly(wxXmlNode* node, wxString colour);
void DoXmlChildrenBackground(wxXmlNode* node, bool show, bool colorize, wxString colour);
void DoXmlChildrenStroke(wxXmlNode* node, wxString width);

// The paint in the colour's hue and saturation at the paint's own lightness
// (a grey halfway between both lightnesses for a black or grey colour).
wxString ColorizeShadeHtmlColor(wxString paint, wxColour colour);

// True for a colour with HSL lightness and saturation both at least 0.1:
// white, black and greys are not coloured.
bool IsHtmlColorColoured(wxString paint);
