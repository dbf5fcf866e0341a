#pragma once

// How one icon is composed: overlay corner, colorizing of icon, overlay and
// background, opacity, overlay offset step, dark-mode colour pairs and line
// stroke. A plain value: every collection item holds one, every generation
// job a copy, and the generation pane builds one on demand.

#include <wx/colour.h>
#include <wx/string.h>

#include "library/ArrayOfColour.h"

class wxXmlNode;

class vxIconCustomization {
public:
    // The defaults of Reset.
    vxIconCustomization();
    // Every stored value given; FlattenToPaths is false, TransparentAreas
    // true and both dark-mode lists are empty.
    vxIconCustomization(int stockOverlayPos, bool colorize, const wxColour& colorizeColor,
                        bool colorizeOverlay, const wxColour& colorizeOverlayColor,
                        int colorizeMode, int opacity, int overlayOffset, int darkMode,
                        bool backgroundShow, bool backgroundColorize,
                        const wxColour& backgroundColor, double lineStroke);

    vxIconCustomization(const vxIconCustomization&) = default;
    vxIconCustomization& operator=(const vxIconCustomization&) = default;
    ~vxIconCustomization() = default;

    // Every field back to its default, both dark-mode lists emptied.
    void Reset();

    // Replaces the dark-mode pairs by copies of the given lists. Only whole
    // pairs are taken, so the two lists of the record stay equally long.
    void SetDarkModeColorTransformation(const ArrayOfColour& from, const ArrayOfColour& to);
    // Empties the given lists and fills them with copies of the record's.
    void GetDarkModeColorTransformation(ArrayOfColour& from, ArrayOfColour& to) const;
    void AddDarkModeColorTransformation(const wxColour& from, const wxColour& to);
    // The dark-mode pairs of the icon set that holds the icon file; the lists
    // stay as they were when that set's description cannot be loaded.
    void GetDarkModeColorsFromIconFilename(const wxString& iconFile);

    // Writes the record as child elements of the given element, each new one
    // in front of the element's existing children (so the written order is the
    // reverse of the creation order). A null element writes nothing.
    void AddToXml(wxXmlNode* element) const;

    // Applies one child element of a collection item when it is one of the
    // customisation elements and returns true; any other element is left
    // alone and gives false. Calling it on the item's children in document
    // order gives "later element wins".
    bool ReadXmlElement(const wxXmlNode* element);
    // ReadXmlElement over every child element of the given element.
    void ReadFromXml(const wxXmlNode* element);

    // Field-by-field equality (FlattenToPaths included).
    bool operator==(const vxIconCustomization& other) const;
    bool operator!=(const vxIconCustomization& other) const { return !(*this == other); }

    int StockOverlayPos;            // 0 none, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
    bool Colorize;
    wxColour ColorizeColor;
    bool ColorizeOverlay;
    wxColour ColorizeOverlayColor;
    int ColorizeMode;               // 0 monochrome, 1 shade, 2 coloured parts only,
                                    // 3 monochrome with background, -1 the icon set's
    int Opacity;                    // 0..255, 255 opaque
    int OverlayOffset;
    int DarkMode;                   // 1 maps colours through the dark-mode pairs
    double LineStroke;              // 0 keeps the drawing's stroke widths
    bool FlattenToPaths;            // icon-font glyphs only; never stored
    // Monochrome colorizing deletes white shapes and "nomono" elements
    // instead of keeping them; the user's preference, which whoever composes
    // sets (a generation from its request); never stored.
    bool TransparentAreas;
    ArrayOfColour DarkModeColorsFrom;
    ArrayOfColour DarkModeColorsTo;
    bool BackgroundShow;
    bool BackgroundColorize;
    wxColour BackgroundColor;
};
