/*
 * Holds the settings one icon is drawn with and moves them to and from XML. Reset is the one
 * source of defaults, and both constructors go through it. AddToXml writes child elements that
 * ReadFromXml hands one by one to ReadXmlElement, so the element names in both must agree. A new
 * setting has to be added to Reset and operator== as well, and to both XML methods if it is to be
 * stored.
 */
#include "library/IconCustomization.h"

#include <algorithm>

#include <wx/xml/xml.h>

#include "library/LibraryText.h"

namespace {

// The toolkit's element constructor with a parent puts the new node in front
// of the parent's existing children; the written order relies on that.
void PrependTextElement(wxXmlNode* parent, const wxString& name, const wxString& text)
{
    // The parent owns the new node and deletes it with itself, so the pointer must not be deleted
    // here.
    wxXmlNode* element = new wxXmlNode(parent, wxXML_ELEMENT_NODE, name);
    new wxXmlNode(element, wxXML_TEXT_NODE, wxString(), text);
}

wxString IntText(int value)
{
    return wxString::Format("%d", value);
}

} // namespace

vxIconCustomization::vxIconCustomization()
{
    Reset();
}

vxIconCustomization::vxIconCustomization(int stockOverlayPos, bool colorize,
                                         const wxColour& colorizeColor, bool colorizeOverlay,
                                         const wxColour& colorizeOverlayColor, int colorizeMode,
                                         int opacity, int overlayOffset, int darkMode,
                                         bool backgroundShow, bool backgroundColorize,
                                         const wxColour& backgroundColor, double lineStroke)
{
    // Gives a value to what the parameters do not cover: FlattenToPaths, TransparentAreas and the
    // dark-mode lists.
    Reset();
    StockOverlayPos = stockOverlayPos;
    Colorize = colorize;
    ColorizeColor = colorizeColor;
    ColorizeOverlay = colorizeOverlay;
    ColorizeOverlayColor = colorizeOverlayColor;
    ColorizeMode = colorizeMode;
    Opacity = opacity;
    OverlayOffset = overlayOffset;
    DarkMode = darkMode;
    BackgroundShow = backgroundShow;
    BackgroundColorize = backgroundColorize;
    BackgroundColor = backgroundColor;
    LineStroke = lineStroke;
}

void vxIconCustomization::Reset()
{
    StockOverlayPos = 0;
    Colorize = false;
    // Fresh colours, not copies of shared ones: the toolkit counts a
    // colour's users without a lock, and generation jobs run on threads.
    ColorizeColor = wxColour(0, 0, 0, wxALPHA_OPAQUE);
    ColorizeOverlay = false;
    ColorizeOverlayColor = wxColour(0, 0, 0, wxALPHA_OPAQUE);
    ColorizeMode = 0;
    Opacity = 255;
    OverlayOffset = 0;
    DarkMode = 0;
    LineStroke = 0.0;
    FlattenToPaths = false;
    TransparentAreas = true;
    DarkModeColorsFrom.Clear();
    DarkModeColorsTo.Clear();
    // Must stay true: AddToXml writes this flag only in mode 3, so reading settings of another
    // mode into a fresh object yields this default.
    BackgroundShow = true;
    BackgroundColorize = false;
    BackgroundColor = wxColour(255, 255, 255, wxALPHA_OPAQUE);
}

void vxIconCustomization::SetDarkModeColorTransformation(const ArrayOfColour& from,
                                                         const ArrayOfColour& to)
{
    // Both lists are cut to the shorter length so that every index has a partner: three "from" and
    // two "to" colours leave two pairs.
    const size_t pairs = std::min(from.size(), to.size());
    DarkModeColorsFrom.assign(from.begin(), from.begin() + pairs);
    DarkModeColorsTo.assign(to.begin(), to.begin() + pairs);
}

void vxIconCustomization::GetDarkModeColorTransformation(ArrayOfColour& from,
                                                         ArrayOfColour& to) const
{
    from = DarkModeColorsFrom;
    to = DarkModeColorsTo;
}

void vxIconCustomization::AddDarkModeColorTransformation(const wxColour& from, const wxColour& to)
{
    // Both lists grow together, which keeps the pairs aligned.
    DarkModeColorsFrom.Add(from);
    DarkModeColorsTo.Add(to);
}

void vxIconCustomization::AddToXml(wxXmlNode* element) const
{
    // In an element without children the result reads LineStroke, OverlayOffset, Opacity,
    // ColorizeMode, the optional colour elements, StockOverlayPos, DarkMode and the colour pairs.
    // Children that were there before end up behind these. FlattenToPaths and TransparentAreas are
    // not written.
    if (element == nullptr)
        return;
    // Created last-to-first: each element lands in front of the previous one.
    if (DarkMode != 0 && !DarkModeColorsFrom.empty())
        PrependTextElement(element, "DarkModeColorTransformation",
                           VxFormatColourPairs(DarkModeColorsFrom, DarkModeColorsTo));
    PrependTextElement(element, "DarkMode", IntText(DarkMode));
    PrependTextElement(element, "StockOverlayPos", IntText(StockOverlayPos));
    // In the other modes the background settings are not stored, so they do not survive a write
    // and a read into a fresh object.
    if (ColorizeMode == 3) {
        PrependTextElement(element, "BackgroundShow", IntText(BackgroundShow ? 1 : 0));
        if (BackgroundColorize)
            PrependTextElement(element, "BackgroundColorize", VxColourToHtml(BackgroundColor));
    }
    // The element's presence is the flag and its text is the colour. With the flag off the colour
    // is not stored either.
    if (Colorize)
        PrependTextElement(element, "Colorize", VxColourToHtml(ColorizeColor));
    if (ColorizeOverlay)
        PrependTextElement(element, "ColorizeOverlay", VxColourToHtml(ColorizeOverlayColor));
    PrependTextElement(element, "ColorizeMode", IntText(ColorizeMode));
    PrependTextElement(element, "Opacity", IntText(Opacity));
    PrependTextElement(element, "OverlayOffset", IntText(OverlayOffset));
    // Six decimals with a point, whatever the locale.
    PrependTextElement(element, "LineStroke", VxFormatFixed(LineStroke, 6));
}

bool vxIconCustomization::ReadXmlElement(const wxXmlNode* element)
{
    // Text and comment nodes between the elements end here.
    if (element == nullptr || element->GetType() != wxXML_ELEMENT_NODE)
        return false;
    const wxString name = element->GetName();
    const wxString text = element->GetNodeContent();
    int number = 0;

    if (name == "StockOverlayPos") {
        VxReadLeadingInt(text, StockOverlayPos);
    } else if (name == "ColorizeMode") {
        VxReadLeadingInt(text, ColorizeMode);
    } else if (name == "Opacity") {
        VxReadLeadingInt(text, Opacity);
    } else if (name == "OverlayOffset") {
        VxReadLeadingInt(text, OverlayOffset);
    } else if (name == "DarkMode") {
        // Only 1 switches it on; any other number, such as 2, or unreadable text gives 0.
        DarkMode = VxReadLeadingInt(text, number) && number == 1 ? 1 : 0;
    } else if (name == "BackgroundShow") {
        BackgroundShow = VxReadLeadingInt(text, number) && number == 1;
    } else if (name == "LineStroke") {
        VxReadLeadingDouble(text, LineStroke);
    } else if (name == "Colorize") {
        // The element alone switches colouring on, whatever its text holds. Nothing read from XML
        // can switch it off again.
        Colorize = true;
        VxColourFromText(text, ColorizeColor);
    } else if (name == "ColorizeOverlay" || name == "ColorizeOverlays") {
        // The plural name is accepted in reading, but AddToXml writes the singular one.
        ColorizeOverlay = true;
        VxColourFromText(text, ColorizeOverlayColor);
    } else if (name == "BackgroundColorize") {
        BackgroundColorize = true;
        VxColourFromText(text, BackgroundColor);
    } else if (name == "DarkModeColorTransformation") {
        VxParseColourPairs(text, DarkModeColorsFrom, DarkModeColorsTo);
    } else {
        // Tells the caller that the element is not one of these settings, so it can try it
        // elsewhere.
        return false;
    }
    return true;
}

void vxIconCustomization::ReadFromXml(const wxXmlNode* element)
{
    if (element == nullptr)
        return;
    // Does not reset first: settings without an element keep their present value, so call Reset
    // before reusing an object. Repeated elements are applied in document order, and unknown ones
    // are passed over because the result is ignored.
    for (const wxXmlNode* child = element->GetChildren(); child != nullptr;
         child = child->GetNext())
        ReadXmlElement(child);
}

bool vxIconCustomization::operator==(const vxIconCustomization& other) const
{
    // Compares the fields that are not stored in XML too, so settings read back can differ from
    // those written. LineStroke is compared exactly while only six decimals are written: 0.1234567
    // does not come back equal.
    return StockOverlayPos == other.StockOverlayPos && Colorize == other.Colorize &&
           ColorizeColor == other.ColorizeColor && ColorizeOverlay == other.ColorizeOverlay &&
           ColorizeOverlayColor == other.ColorizeOverlayColor &&
           ColorizeMode == other.ColorizeMode && Opacity == other.Opacity &&
           OverlayOffset == other.OverlayOffset && DarkMode == other.DarkMode &&
           LineStroke == other.LineStroke && FlattenToPaths == other.FlattenToPaths &&
           TransparentAreas == other.TransparentAreas &&
           DarkModeColorsFrom == other.DarkModeColorsFrom &&
           DarkModeColorsTo == other.DarkModeColorsTo && BackgroundShow == other.BackgroundShow &&
           BackgroundColorize == other.BackgroundColorize &&
           BackgroundColor == other.BackgroundColor;
}
