/*
 * Checks the icon customization record: its defaults, its copies, its dark mode colour pairs and
 * its form as child elements of an XML node. Small helpers write a record into a fresh element and
 * list the children as name and text, or build an element from such a list and read it back. The
 * tests fix the exact order and text of the written elements, then the lenient rules of reading.
 * The round trip joins both sides, and the last test repeats number handling under a comma-decimal
 * locale.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "CommaLocale.h"
#include "library/IconCustomization.h"

namespace {

using ElementList = std::vector<std::pair<std::string, std::string>>;

// The (name, text) of every child element, in document order.
ElementList Children(const wxXmlNode& element)
{
    ElementList list;
    for (const wxXmlNode* child = element.GetChildren(); child; child = child->GetNext())
        list.emplace_back(child->GetName().utf8_string(),
                          child->GetNodeContent().utf8_string());
    return list;
}

std::vector<std::string> Names(const ElementList& list)
{
    std::vector<std::string> names;
    for (const auto& entry : list)
        names.push_back(entry.first);
    return names;
}

// The element starts empty, so the list holds just what the record wrote. The new nodes belong to
// the element and go away with it.
ElementList Written(const vxIconCustomization& record)
{
    wxXmlNode item(wxXML_ELEMENT_NODE, "Icon");
    record.AddToXml(&item);
    return Children(item);
}

// Takes the record by value and returns the changed copy, so the caller's record stays as it was.
// The pairs are red to white and grey 160 to grey 224.
vxIconCustomization WithPairs(vxIconCustomization record)
{
    record.AddDarkModeColorTransformation(wxColour(255, 0, 0), wxColour(255, 255, 255));
    record.AddDarkModeColorTransformation(wxColour(160, 160, 160), wxColour(224, 224, 224));
    return record;
}

} // namespace

TEST(IconCustomizationDefaults, ConstructorAndResetGiveTheTableValues)
{
    vxIconCustomization record;
    EXPECT_EQ(record.StockOverlayPos, 0);
    EXPECT_FALSE(record.Colorize);
    EXPECT_EQ(record.ColorizeColor, wxColour(0, 0, 0, 255));
    EXPECT_FALSE(record.ColorizeOverlay);
    EXPECT_EQ(record.ColorizeOverlayColor, wxColour(0, 0, 0, 255));
    EXPECT_EQ(record.ColorizeMode, 0);
    EXPECT_EQ(record.Opacity, 255);
    EXPECT_EQ(record.OverlayOffset, 0);
    EXPECT_EQ(record.DarkMode, 0);
    EXPECT_EQ(record.LineStroke, 0.0);
    EXPECT_FALSE(record.FlattenToPaths);
    EXPECT_TRUE(record.DarkModeColorsFrom.empty());
    EXPECT_TRUE(record.DarkModeColorsTo.empty());
    EXPECT_TRUE(record.BackgroundShow);
    EXPECT_FALSE(record.BackgroundColorize);
    EXPECT_EQ(record.BackgroundColor, wxColour(255, 255, 255, 255));

    // Moves the record away from its defaults so that Reset has work to do, including emptying the
    // colour pairs. FlattenToPaths is not a constructor argument and is therefore set separately.
    vxIconCustomization changed = WithPairs(vxIconCustomization(
        3, true, wxColour(255, 0, 0), true, wxColour(0, 0, 255), 2, 100, 4, 1, false, true, wxColour(0, 255, 0), 2.5));
    changed.FlattenToPaths = true;
    changed.Reset();
    EXPECT_EQ(changed, record);
}

TEST(IconCustomizationDefaults, FullValueConstructorStoresEveryArgument)
{
    // The numbers and colours differ from one another, so two swapped arguments would show up
    // below.
    const vxIconCustomization record(4, true, wxColour(1, 2, 3), true, wxColour(4, 5, 6), 3, 128,
                                     2, 1, false, true, wxColour(7, 8, 9), 1.25);
    EXPECT_EQ(record.StockOverlayPos, 4);
    EXPECT_TRUE(record.Colorize);
    EXPECT_EQ(record.ColorizeColor, wxColour(1, 2, 3));
    EXPECT_TRUE(record.ColorizeOverlay);
    EXPECT_EQ(record.ColorizeOverlayColor, wxColour(4, 5, 6));
    EXPECT_EQ(record.ColorizeMode, 3);
    EXPECT_EQ(record.Opacity, 128);
    EXPECT_EQ(record.OverlayOffset, 2);
    EXPECT_EQ(record.DarkMode, 1);
    EXPECT_FALSE(record.BackgroundShow);
    EXPECT_TRUE(record.BackgroundColorize);
    EXPECT_EQ(record.BackgroundColor, wxColour(7, 8, 9));
    EXPECT_EQ(record.LineStroke, 1.25);
    EXPECT_FALSE(record.FlattenToPaths);
    EXPECT_TRUE(record.DarkModeColorsFrom.empty());
}

TEST(IconCustomizationCopy, CopiesOwnTheirColourLists)
{
    vxIconCustomization source = WithPairs(vxIconCustomization());
    vxIconCustomization assigned;
    assigned = source;
    const vxIconCustomization constructed(source);
    // Clearing the source after copying reveals shared storage: an assigned or constructed copy
    // that used the same lists would now be empty too.
    source.DarkModeColorsFrom.Clear();
    source.DarkModeColorsTo.Clear();
    ASSERT_EQ(assigned.DarkModeColorsFrom.size(), 2u);
    EXPECT_EQ(assigned.DarkModeColorsTo[1], wxColour(224, 224, 224));
    EXPECT_EQ(constructed.DarkModeColorsFrom.size(), 2u);
}

TEST(IconCustomizationDarkModeLists, SetAndGetCopyWholePairs)
{
    vxIconCustomization record = WithPairs(vxIconCustomization());
    // Three source colours meet two targets, so the third has no partner and is dropped. The two
    // pairs already in the record are replaced, not extended, as the check for (2, 2, 2) shows.
    ArrayOfColour from{wxColour(1, 1, 1), wxColour(2, 2, 2), wxColour(3, 3, 3)};
    ArrayOfColour to{wxColour(9, 9, 9), wxColour(8, 8, 8)};
    record.SetDarkModeColorTransformation(from, to);
    ASSERT_EQ(record.DarkModeColorsFrom.size(), 2u);
    ASSERT_EQ(record.DarkModeColorsTo.size(), 2u);
    EXPECT_EQ(record.DarkModeColorsFrom[1], wxColour(2, 2, 2));

    // The output list starts with a stray colour to show that getting the pairs replaces old
    // content instead of adding to it.
    ArrayOfColour outFrom{wxColour(5, 5, 5)};
    ArrayOfColour outTo;
    record.GetDarkModeColorTransformation(outFrom, outTo);
    EXPECT_EQ(outFrom, record.DarkModeColorsFrom);
    EXPECT_EQ(outTo, record.DarkModeColorsTo);
}

TEST(IconCustomizationAddToXml, DefaultRecordWritesSixElementsInOrder)
{
    // The stroke width is written with six decimals. Elements that depend on a flag or a mode are
    // absent, since the default record meets none of their conditions.
    const ElementList expected = {{"LineStroke", "0.000000"}, {"OverlayOffset", "0"},
                                  {"Opacity", "255"},         {"ColorizeMode", "0"},
                                  {"StockOverlayPos", "0"},   {"DarkMode", "0"}};
    EXPECT_EQ(Written(vxIconCustomization()), expected);
}

TEST(IconCustomizationAddToXml, EveryOptionalElementInItsPlace)
{
    vxIconCustomization record = WithPairs(vxIconCustomization(
        2, true, wxColour(0x11, 0x22, 0x33), true, wxColour(0x44, 0x55, 0x66), 3, 200, 1, 1,
        false, true, wxColour(0x77, 0x88, 0x99), 1.5));
    // The order is part of the check: the overlay colour comes before the icon colour, and both
    // background elements stand before StockOverlayPos. Pairs are written as from|to|from|to in
    // upper-case hex, so grey 160 becomes A0 and 224 becomes E0.
    const ElementList expected = {
        {"LineStroke", "1.500000"},
        {"OverlayOffset", "1"},
        {"Opacity", "200"},
        {"ColorizeMode", "3"},
        {"ColorizeOverlay", "#445566"},
        {"Colorize", "#112233"},
        {"BackgroundColorize", "#778899"},
        {"BackgroundShow", "0"},
        {"StockOverlayPos", "2"},
        {"DarkMode", "1"},
        {"DarkModeColorTransformation", "#FF0000|#FFFFFF|#A0A0A0|#E0E0E0"},
    };
    EXPECT_EQ(Written(record), expected);
}

TEST(IconCustomizationAddToXml, OptionalElementsFollowTheirConditions)
{
    struct Case {
        const char* what;
        vxIconCustomization record;
        std::vector<std::string> expectedNames;
    };
    // The elements that are always written. Optional ones go in at index 4, before
    // StockOverlayPos, or at index 6, after DarkMode.
    const std::vector<std::string> base = {"LineStroke",   "OverlayOffset",   "Opacity",
                                           "ColorizeMode", "StockOverlayPos", "DarkMode"};
    // Builds an expected list from base. Positions refer to base itself, and shift adds the names
    // already inserted: two inserts at 4 land at 4 and 5 and keep their order. Positions must be
    // given in ascending order for this to work.
    auto with = [&](std::initializer_list<std::pair<size_t, const char*>> inserts) {
        std::vector<std::string> names = base;
        size_t shift = 0;
        for (const auto& insert : inserts)
            names.insert(names.begin() + insert.first + shift++, insert.second);
        return names;
    };

    vxIconCustomization darkNoPairs;
    darkNoPairs.DarkMode = 1;
    vxIconCustomization pairsNotDark = WithPairs(vxIconCustomization());
    vxIconCustomization darkWithPairs = WithPairs(vxIconCustomization());
    darkWithPairs.DarkMode = 1;
    vxIconCustomization mode2Background;
    // The background flag alone is not enough: in mode 2 neither background element is written.
    // Mode 3 writes BackgroundShow in any case and BackgroundColorize when its flag is set.
    mode2Background.ColorizeMode = 2;
    mode2Background.BackgroundColorize = true;
    vxIconCustomization mode3Plain;
    mode3Plain.ColorizeMode = 3;
    vxIconCustomization mode3Colorized = mode3Plain;
    mode3Colorized.BackgroundColorize = true;
    vxIconCustomization colourOff;
    colourOff.ColorizeColor = wxColour(255, 0, 0); // a colour without its flag is not stored
    vxIconCustomization iconOnly;
    iconOnly.Colorize = true;
    vxIconCustomization overlayOnly;
    overlayOnly.ColorizeOverlay = true;

    const std::vector<Case> cases = {
        {"dark mode without pairs", darkNoPairs, base},
        {"pairs without dark mode", pairsNotDark, base},
        {"dark mode with pairs", darkWithPairs, with({{6, "DarkModeColorTransformation"}})},
        {"mode 2 writes no background", mode2Background, base},
        {"mode 3 without background colour", mode3Plain, with({{4, "BackgroundShow"}})},
        {"mode 3 with background colour", mode3Colorized,
         with({{4, "BackgroundColorize"}, {4, "BackgroundShow"}})},
        {"colour without flag", colourOff, base},
        {"icon colorized", iconOnly, with({{4, "Colorize"}})},
        {"overlay colorized", overlayOnly, with({{4, "ColorizeOverlay"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(Written(c.record)), c.expectedNames) << c.what;
}

TEST(IconCustomizationAddToXml, ExistingChildrenStayBehind)
{
    wxXmlNode item(wxXML_ELEMENT_NODE, "Icon");
    wxXmlNode* name = new wxXmlNode(wxXML_ELEMENT_NODE, "Name");
    // A node created with a parent is attached to it and deleted by it, so it needs no variable
    // and no delete.
    new wxXmlNode(name, wxXML_TEXT_NODE, "", "home");
    wxXmlNode* stock = new wxXmlNode(wxXML_ELEMENT_NODE, "StockIconName");
    new wxXmlNode(stock, wxXML_TEXT_NODE, "", "home.vxvi");
    item.AddChild(name);
    item.AddChild(stock);

    vxIconCustomization().AddToXml(&item);
    const std::vector<std::string> names = Names(Children(item));
    // Six elements of a default record plus the two that were there. The new ones go in front and
    // both groups keep their own order.
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[0], "LineStroke");
    EXPECT_EQ(names[5], "DarkMode");
    EXPECT_EQ(names[6], "Name");
    EXPECT_EQ(names[7], "StockIconName");
}

TEST(IconCustomizationAddToXml, TranslucentColourGetsAlphaDigits)
{
    vxIconCustomization record;
    record.Colorize = true;
    record.ColorizeColor = wxColour(0x12, 0x34, 0x56, 128);
    const ElementList written = Written(record);
    // Index 4 is the first optional place, after the four leading elements. Alpha 128 is 80 in hex
    // and follows the colour digits; an opaque colour is written with six digits.
    ASSERT_EQ(written[4].first, "Colorize");
    EXPECT_EQ(written[4].second, "#12345680");
}

TEST(IconCustomizationAddToXml, NullElementIsIgnored)
{
    // There is no result to compare: the test passes when the call returns.
    vxIconCustomization().AddToXml(nullptr);
}

TEST(IconCustomizationRoundTrip, WrittenRecordsReadBackEqual)
{
    // A value whose element is not written reads back as the default, so fields behind a
    // switched-off flag must hold their defaults here. The second record, for example, has
    // ColorizeOverlay off and therefore keeps black as its overlay colour. The stroke widths, such
    // as 12.125, survive six decimals without loss.
    std::vector<vxIconCustomization> records;
    records.emplace_back();
    records.push_back(WithPairs(vxIconCustomization(1, true, wxColour(10, 20, 30), false,
                                                    wxColour(0, 0, 0), 1, 90, 3, 1, true, false,
                                                    wxColour(255, 255, 255), 0.75)));
    records.push_back(vxIconCustomization(4, false, wxColour(0, 0, 0), true,
                                          wxColour(200, 100, 50, 128), 3, 0, 2, 0, false, true,
                                          wxColour(1, 2, 3), 12.125));
    records.push_back(vxIconCustomization(2, true, wxColour(1, 1, 1), true, wxColour(2, 2, 2), 3,
                                          255, 1, 0, true, true, wxColour(9, 9, 9), 0.0));
    for (size_t i = 0; i < records.size(); ++i) {
        wxXmlNode item(wxXML_ELEMENT_NODE, "Icon");
        records[i].AddToXml(&item);
        // Reading starts from a fresh record, so a value that was not written cannot be carried
        // over from the source.
        vxIconCustomization read;
        read.ReadFromXml(&item);
        EXPECT_EQ(read, records[i]) << "record " << i;
    }
}

namespace {

// The parent takes ownership of the new element, so the returned pointer must not be deleted and
// is valid only as long as the parent lives.
wxXmlNode* TextElement(wxXmlNode* parent, const wxString& name, const wxString& text)
{
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    new wxXmlNode(element, wxXML_TEXT_NODE, "", text);
    parent->AddChild(element);
    return element;
}

// Reads into a default record, so whatever the elements do not set shows its default in the
// result.
vxIconCustomization ReadElements(const ElementList& elements)
{
    wxXmlNode item(wxXML_ELEMENT_NODE, "Icon");
    for (const auto& element : elements)
        TextElement(&item, wxString::FromUTF8(element.first), wxString::FromUTF8(element.second));
    vxIconCustomization record;
    record.ReadFromXml(&item);
    return record;
}

} // namespace

TEST(IconCustomizationReading, FlagsAndValuesFollowTheReaderRules)
{
    // ColorizeOverlays, with an s, counts as ColorizeOverlay, and an unknown name is passed over.
    // Of two Opacity elements the later one wins. The flags go by the number 1, so "2" and "true"
    // both read as off. The stroke width allows leading blanks and trailing text, and a negative
    // position is kept as it is.
    const vxIconCustomization a = ReadElements({{"Name", "home"},
                                                {"ColorizeOverlays", "#102030"},
                                                {"Opacity", "10"},
                                                {"Opacity", "20"},
                                                {"DarkMode", "2"},
                                                {"BackgroundShow", "true"},
                                                {"LineStroke", " 2.5px"},
                                                {"StockOverlayPos", "-1"}});
    EXPECT_TRUE(a.ColorizeOverlay);
    EXPECT_EQ(a.ColorizeOverlayColor, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(a.Opacity, 20);
    EXPECT_EQ(a.DarkMode, 0);
    EXPECT_FALSE(a.BackgroundShow);
    EXPECT_EQ(a.LineStroke, 2.5);
    EXPECT_EQ(a.StockOverlayPos, -1);

    // An unreadable or empty colour still switches its flag on but leaves the colour at its
    // default, black for the icon and white for the background.
    const vxIconCustomization b = ReadElements({{"DarkMode", "1"},
                                                {"BackgroundShow", "1"},
                                                {"Colorize", "not a colour"},
                                                {"BackgroundColorize", ""}});
    EXPECT_EQ(b.DarkMode, 1);
    EXPECT_TRUE(b.BackgroundShow);
    EXPECT_TRUE(b.Colorize); // present means on, whatever the text
    EXPECT_EQ(b.ColorizeColor, wxColour(0, 0, 0));
    EXPECT_TRUE(b.BackgroundColorize);
    EXPECT_EQ(b.BackgroundColor, wxColour(255, 255, 255));
}

TEST(IconCustomizationReading, ColourPairListsSplitAtBars)
{
    struct Case {
        const char* text;
        size_t pairs;
    };
    // In the last row the empty part keeps its place: the parts pair up as red with nothing and
    // A0A0A0 with E0E0E0, and the second pair remains. Skipping the empty part would have paired
    // red with A0A0A0.
    const Case cases[] = {
        {"#FF0000|#FFFFFF|#A0A0A0|#E0E0E0", 2},
        {"#FF0000|#FFFFFF|#A0A0A0", 1}, // a last odd part is ignored
        {"#FF0000", 0},
        {"", 0},
        {"#FF0000|#FFFFFF|", 1},        // a bar at the end adds no part
        {"#FF0000||#A0A0A0|#E0E0E0", 1}, // an unreadable pair is dropped whole
    };
    for (const Case& c : cases) {
        // The record starts with two pairs, so the rows that expect 0 also show that an element
        // without a whole pair clears the old list.
        vxIconCustomization record = WithPairs(vxIconCustomization());
        wxXmlNode item(wxXML_ELEMENT_NODE, "Icon");
        TextElement(&item, "DarkModeColorTransformation", c.text);
        record.ReadFromXml(&item);
        EXPECT_EQ(record.DarkModeColorsFrom.size(), c.pairs) << c.text;
        EXPECT_EQ(record.DarkModeColorsTo.size(), c.pairs) << c.text;
    }
    const vxIconCustomization odd =
        ReadElements({{"DarkModeColorTransformation", "#FF0000|#FFFFFF|#A0A0A0"}});
    EXPECT_EQ(odd.DarkModeColorsFrom[0], wxColour(255, 0, 0));
    EXPECT_EQ(odd.DarkModeColorsTo[0], wxColour(255, 255, 255));
}

TEST(IconCustomizationReading, OnlyCustomisationElementsAreTaken)
{
    vxIconCustomization record;
    wxXmlNode name(wxXML_ELEMENT_NODE, "Name");
    EXPECT_FALSE(record.ReadXmlElement(&name));
    EXPECT_FALSE(record.ReadXmlElement(nullptr));
    // A text node whose content happens to be "Opacity" is refused, because the node must be an
    // element with that name.
    wxXmlNode text(wxXML_TEXT_NODE, "", "Opacity");
    EXPECT_FALSE(record.ReadXmlElement(&text));
    wxXmlNode opacity(wxXML_ELEMENT_NODE, "Opacity");
    new wxXmlNode(&opacity, wxXML_TEXT_NODE, "", "abc");
    // True means that the element belongs to the customization, not that its value could be read.
    EXPECT_TRUE(record.ReadXmlElement(&opacity));
    EXPECT_EQ(record.Opacity, 255); // no number: the value stays
    EXPECT_EQ(record, vxIconCustomization());
}

TEST(IconCustomizationLocale, NumbersIgnoreACommaLocale)
{
    // The locale must be active before anything is written or read. Where the system offers no
    // comma locale the test is skipped, as it would prove nothing.
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no comma-decimal locale available";
    vxIconCustomization record;
    record.LineStroke = 1.5;
    const ElementList written = Written(record);
    // Formatting that followed the locale would give "1,500000" here, and parsing that followed it
    // would stop at the point in "2.25" and return 2.
    EXPECT_EQ(written[0], (std::pair<std::string, std::string>("LineStroke", "1.500000")));
    const vxIconCustomization read = ReadElements({{"LineStroke", "2.25"}});
    EXPECT_EQ(read.LineStroke, 2.25);
}
