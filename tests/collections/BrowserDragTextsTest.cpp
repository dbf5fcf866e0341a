// The texts the icon and overlay browsers hand to collections: what each
// element says of its file, the order of the elements, and the corner.

#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <string>
#include <vector>

#include "collections/BrowserDragTexts.h"
#include "collections/CollectionDocument.h"

namespace {

// Text that does not parse is reported in full, with EXPECT rather than ASSERT because gtest's
// fatal assertions need a function that returns void. The caller therefore goes on after a
// failure, and its use of GetRoot() depends on the parse having succeeded.
wxXmlDocument Parse(const wxString& text)
{
    wxXmlDocument document;
    EXPECT_TRUE(VxParseXmlText(text, document)) << text;
    return document;
}

// The names come in document order with repeats kept, so comparing the result with a list checks
// order and completeness at once. Text nodes between the elements are left out.
std::vector<std::string> ChildNames(const wxXmlNode* node)
{
    std::vector<std::string> names;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            names.push_back(child->GetName().ToStdString());
    return names;
}

// Gives the content of the first child with that name. The "<absent>" result keeps a missing
// element apart from one that is present but empty, which gives "".
wxString Field(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return child->GetNodeContent();
    return "<absent>";
}

// The pointers lead into the document's own nodes, so the document must outlive the result. The
// tests therefore hold the parsed document in a variable instead of passing Parse(...) straight
// in.
std::vector<const wxXmlNode*> Elements(const wxXmlDocument& document)
{
    std::vector<const wxXmlNode*> elements;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            elements.push_back(child);
    return elements;
}

// The values are taken as they are, unsorted and unchecked, so that a test can pass a reversed
// order or indexes outside the file list.
wxArrayInt Indexes(std::initializer_list<int> values)
{
    wxArrayInt indexes;
    for (int value : values)
        indexes.Add(value);
    return indexes;
}

} // namespace

// The test creates no files: the four fields are expected from the path alone.
TEST(BrowserDragTexts, IconElementsNameTheFileItsSetAndFamily)
{
    struct Case {
        const char* path;
        const char* name;
        const char* file;
        const char* set;
        const char* family;
    };
    // In the first path "large" is a variant folder and counts neither as set nor as family, so
    // the set is the folder above it, Office, and the family the next one up, Fam. In the third
    // path the file lies directly in its set folder, and the set is still Flat and the family Fam.
    const Case cases[] = {
        {"/lib/Fam/Office/large/arrow.vxvi", "arrow", "arrow.vxvi", "Office", "Fam"},
        // The user's own SVG icons have the same folders below their root.
        {"/home/u/Icons/Fam/Office/large/arrow.svg", "arrow", "arrow.svg", "Office", "Fam"},
        // A set without variant folders; the name ends at the last dot.
        {"/lib/Fam/Flat/star.o.vxvi", "star.o", "star.o.vxvi", "Flat", "Fam"},
        {"/lib/My Fam/Set.2/large/a b.vxvi", "a b", "a b.vxvi", "Set.2", "My Fam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        wxArrayString files;
        files.Add(c.path);
        const wxXmlDocument document =
            Parse(VxIconListXmlString(files, Indexes({0}), vxIconCustomization(), false));
        EXPECT_EQ(document.GetRoot()->GetName(), "VendrumIconList");
        // Fatal, because the next line takes element 0.
        ASSERT_EQ(Elements(document).size(), 1u);
        const wxXmlNode* icon = Elements(document)[0];
        EXPECT_EQ(Field(icon, "Name"), c.name);
        EXPECT_EQ(Field(icon, "StockIconName"), c.file);
        EXPECT_EQ(Field(icon, "StockIconSet"), c.set);
        EXPECT_EQ(Field(icon, "StockIconFamily"), c.family);
        // An empty value here still demands the element itself, since Field would return
        // "<absent>" without it. The same holds for ResourceID below.
        EXPECT_EQ(Field(icon, "StockOverlayName"), "");
        EXPECT_EQ(Field(icon, "ResourceIDValue"), "0");
        EXPECT_EQ(Field(icon, "ResourceID"), "");
        // Follows from the last argument, false; the next test passes true and expects "1".
        EXPECT_EQ(Field(icon, "HasBackground"), "0");
    }
}

TEST(BrowserDragTexts, IconElementsCarryTheCustomisationFirst)
{
    vxIconCustomization custom;
    custom.Colorize = true;
    // The three parts have different values and need hexadecimal letters, so a swapped channel or
    // lower-case digits would show in "#12ABEF".
    custom.ColorizeColor = wxColour(0x12, 0xAB, 0xEF);
    custom.StockOverlayPos = 2;
    custom.LineStroke = 1.5;
    custom.DarkMode = 1;
    custom.SetDarkModeColorTransformation(ArrayOfColour{wxColour(0, 0, 0)},
                                          ArrayOfColour{wxColour(255, 255, 255)});
    wxArrayString files;
    files.Add("/lib/Fam/Set/large/a.vxvi");
    const wxString text = VxIconListXmlString(files, Indexes({0}), custom, true);
    // The start and end are compared on the raw text, because the XML declaration, the line breaks
    // and the two-space indent cannot be seen in the parsed elements.
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconList>\n  <Icon>\n"))
        << text;
    EXPECT_TRUE(text.EndsWith("</VendrumIconList>\n")) << text;
    const wxXmlDocument document = Parse(text);
    const wxXmlNode* icon = Elements(document)[0];
    // The whole list is compared, so an added, dropped or moved element fails. OverlayOffset,
    // Opacity and ColorizeMode are expected although the test does not set them, and the flag and
    // the colour of the colorizing share the one element Colorize.
    EXPECT_EQ(ChildNames(icon),
              (std::vector<std::string>{"LineStroke", "OverlayOffset", "Opacity", "ColorizeMode",
                                        "Colorize", "StockOverlayPos", "DarkMode",
                                        "DarkModeColorTransformation", "Name", "HasBackground",
                                        "StockIconName", "StockIconFamily", "StockIconSet",
                                        "StockOverlayName", "ResourceIDValue", "ResourceID"}));
    // A fractional number is written with six decimals, so 1.5 becomes "1.500000".
    EXPECT_EQ(Field(icon, "LineStroke"), "1.500000");
    EXPECT_EQ(Field(icon, "Colorize"), "#12ABEF");
    EXPECT_EQ(Field(icon, "StockOverlayPos"), "2");
    EXPECT_EQ(Field(icon, "HasBackground"), "1");
}

TEST(BrowserDragTexts, ElementsFollowTheIndexesAndSkipWhatIsNotListed)
{
    wxArrayString files;
    for (const char* name : {"a", "b", "c"})
        files.Add(wxString("/lib/Fam/Set/large/") + name + ".vxvi");
    // Reduces a list text to the icon names in their order. The text must parse, so the empty
    // result for no indexes is compared directly further down.
    auto names = [](const wxString& text) {
        std::vector<std::string> out;
        const wxXmlDocument document = Parse(text);
        for (const wxXmlNode* icon : Elements(document))
            out.push_back(Field(icon, "Name").ToStdString());
        return out;
    };
    const vxIconCustomization custom;
    EXPECT_EQ(names(VxIconListXmlString(files, Indexes({0, 2}), custom, false)),
              (std::vector<std::string>{"a", "c"}));
    // The given order is kept and not sorted: 2, 0 yields c before a.
    EXPECT_EQ(names(VxIconListXmlString(files, Indexes({2, 0}), custom, false)),
              (std::vector<std::string>{"c", "a"}));
    // With three files the valid indexes are 0 to 2. Both 7 and -1 are passed over without ending
    // the list, and b remains.
    EXPECT_EQ(names(VxIconListXmlString(files, Indexes({1, 7, -1}), custom, false)),
              (std::vector<std::string>{"b"}));
    // No indexes give an empty string, not a document with an empty root element. The overlay
    // function below keeps the same rule.
    EXPECT_EQ(VxIconListXmlString(files, wxArrayInt(), custom, false), "");
    EXPECT_EQ(VxOverlayCollectionXmlString(files, wxArrayInt(), 4), "");
}

TEST(BrowserDragTexts, OverlayElementsCarryTheGivenCorner)
{
    wxArrayString files;
    files.Add("/lib/Fam/Overlays/large/arrow.vxvi");
    files.Add("/lib/Fam/Overlays/large/star.vxvi");
    // Two different corners show that the value comes from the argument.
    for (int corner : {1, 4}) {
        SCOPED_TRACE(corner);
        // The indexes are reversed, so star, the second file, has to be the first element.
        const wxXmlDocument document =
            Parse(VxOverlayCollectionXmlString(files, Indexes({1, 0}), corner));
        EXPECT_EQ(document.GetRoot()->GetName(), "VendrumOverlayCollection");
        const std::vector<const wxXmlNode*> overlays = Elements(document);
        ASSERT_EQ(overlays.size(), 2u);
        // An overlay element has no set and no Name: its family, file name and corner are all it
        // carries.
        EXPECT_EQ(ChildNames(overlays[0]), (std::vector<std::string>{
                                                "StockIconFamily", "StockOverlayName", "StockOverlayPos"}));
        EXPECT_EQ(Field(overlays[0], "StockOverlayName"), "star.vxvi");
        EXPECT_EQ(Field(overlays[1], "StockOverlayName"), "arrow.vxvi");
        for (const wxXmlNode* overlay : overlays) {
            EXPECT_EQ(Field(overlay, "StockIconFamily"), "Fam");
            EXPECT_EQ(Field(overlay, "StockOverlayPos"), wxString::Format("%d", corner));
        }
    }
}

TEST(BrowserDragTexts, ACollectionReadsTheIconListBack)
{
    vxIconCustomization custom;
    custom.Opacity = 128;
    wxArrayString files;
    files.Add("/lib/Fam/Set/large/arrow.vxvi");
    files.Add("/home/u/Icons/Fam/Set/large/mine.svg");
    vxCollectionDocument document;
    // The result is the number of items read, here one for each of the two listed files.
    EXPECT_EQ(document.LoadItemsFromXmlString(VxIconListXmlString(files, Indexes({0, 1}), custom, true), -1),
              2);
    ASSERT_EQ(document.items.size(), 2u);
    EXPECT_EQ(document.items[0].name, "arrow");
    // The second item comes from the other root and has the other extension, and its file, family
    // and set still arrive as they were written.
    EXPECT_EQ(document.items[1].iconFile, "mine.svg");
    EXPECT_EQ(document.items[1].family, "Fam");
    EXPECT_EQ(document.items[1].iconSet, "Set");
    EXPECT_TRUE(document.items[0].hasBackground);
    EXPECT_EQ(document.items[0].customization.Opacity, 128);
    // New identifiers, as for every insertion.
    EXPECT_EQ(document.items[0].resourceIdValue, 100);
    // The first test shows that the list itself carries the value 0 and an empty identifier, so
    // both are made while loading. The identifier comes from the name: mine becomes ID_MINE.
    EXPECT_EQ(document.items[1].resourceId, "ID_MINE");
}
