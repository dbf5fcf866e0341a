/*
 * Drives collection documents through real files in a temporary folder and through plain strings,
 * then checks the public item list that results. Most tests follow one path: raw XML is written, a
 * document loads it, and the surviving items are compared field by field, including the
 * identifiers that were kept or generated. The saving tests go the other way and compare the
 * written text, once byte for byte. The remaining tests paste items, apply overlays, hand items to
 * the job builder and load items whose set folders still hold packed data. Each test builds its
 * own documents, so no state passes between tests.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <vector>

#include <wx/ffile.h>
#include <wx/filename.h>

#include "collections/CollectionDocument.h"
#include "library/LibraryTestSupport.h"
#include "support/TempDir.h"

namespace {

// Opens the file in binary mode so that line ends arrive as they were written. The byte-for-byte
// test depends on this: a text-mode read could turn CR LF into LF on some platforms and hide a
// difference.
wxString ReadAll(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Writes in binary mode, so the parser gets exactly the given bytes. The file is closed when the
// local object goes out of scope, which means a load right after this call sees the complete
// content.
void WriteAll(const wxString& path, const char* text)
{
    wxFFile file(path, "wb");
    file.Write(wxString::FromUTF8(text), wxConvUTF8);
}

// Holds four Icon elements, of which three survive loading: the one with the family "../Escape" is
// refused. The first and last share 555 and ID_OTHER, so the file shows which of two holders keeps
// a stored identifier. The two items named Save show that names may repeat, and the unknown Other
// element must not disturb the reading.
const char* const kTwoItems = R"(<?xml version="1.0" encoding="UTF-8"?>
<VendrumIconCollection>
  <Name>Stored</Name>
  <Icon>
    <Name>Save</Name>
    <HasBackground>2</HasBackground>
    <StockIconName>save.vxvi</StockIconName>
    <StockIconFamily>Basic</StockIconFamily>
    <StockIconSet>Office</StockIconSet>
    <StockOverlayName>add.vxvi</StockOverlayName>
    <ResourceIDValue>555</ResourceIDValue>
    <ResourceID>ID_OTHER</ResourceID>
    <OverlayOffset>9</OverlayOffset>
    <Colorize>#FF0000</Colorize>
    <DarkMode>1</DarkMode>
    <DarkModeColorTransformation>#000000|#FFFFFF|#111111|#EEEEEE|#222222</DarkModeColorTransformation>
  </Icon>
  <Icon>
    <Name>Save</Name>
    <StockIconName>open.vxvi</StockIconName>
    <ColorizeOverlays>#00FF00</ColorizeOverlays>
  </Icon>
  <Icon>
    <Name>Copy</Name>
    <StockIconFamily>../Escape</StockIconFamily>
  </Icon>
  <Icon>
    <Name>Dup</Name>
    <ResourceIDValue>555</ResourceIDValue>
    <ResourceID>ID_OTHER</ResourceID>
  </Icon>
  <Other/>
</VendrumIconCollection>
)";

} // namespace

TEST(CollectionDocument, ReadsItemsKeepingUniqueIdentifiersAndDefaults)
{
    TempDir dir;
    const wxString path = wxString(dir.File("two.vxicp"));
    WriteAll(path, kTwoItems);

    vxCollectionDocument document;
    // An ASSERT rather than an EXPECT, as the checks below index into the item list and would read
    // past its end after a failed load.
    ASSERT_TRUE(document.LoadFromFile(path));
    EXPECT_EQ(document.collectionName, "Stored");
    // The item whose family leaves the library folder is refused.
    ASSERT_EQ(document.items.size(), 3u);

    const vxCollectionItem& first = document.items[0];
    EXPECT_EQ(first.name, "Save");
    EXPECT_FALSE(first.hasBackground);  // only 1 means true
    EXPECT_EQ(first.iconFile, "save.vxvi");
    EXPECT_EQ(first.family, "Basic");
    EXPECT_EQ(first.iconSet, "Office");
    EXPECT_EQ(first.overlayFile, "add.vxvi");
    EXPECT_EQ(first.resourceIdValue, 555);   // stored and unique: kept
    EXPECT_EQ(first.resourceId, "ID_OTHER");
    EXPECT_EQ(first.customization.StockOverlayPos, 4);   // absent: bottom-right
    EXPECT_EQ(first.customization.OverlayOffset, 0);     // unknown set: 0, not the file's 9
    // The file has no separate switch for this. A colour in the Colorize element both turns the
    // flag on and supplies the colour; ColorizeOverlays works the same way for the second item.
    EXPECT_TRUE(first.customization.Colorize);
    EXPECT_EQ(first.customization.ColorizeColor, wxColour(255, 0, 0));
    EXPECT_EQ(first.customization.DarkMode, 1);
    // The element lists five colours and two of them end up here, so the list is read in pairs: 5
    // / 2 = 2. The fifth has no partner and adds no entry.
    EXPECT_EQ(first.customization.DarkModeColorsFrom.size(), 2u);

    const vxCollectionItem& second = document.items[1];
    // The 555 held by the first item does not pull the generated values upward. Counting starts at
    // 100, which is free, so this item gets 100.
    EXPECT_EQ(second.resourceIdValue, 100);  // absent: generated
    EXPECT_EQ(second.resourceId, "ID_SAVE");
    EXPECT_TRUE(second.customization.ColorizeOverlay);

    // This is the fourth Icon element of the text, since the refused Copy item leaves no gap in
    // the list. Its 555 belongs to the first item already and 100 went to the second, so it gets
    // 101.
    const vxCollectionItem& third = document.items[2];
    EXPECT_EQ(third.resourceIdValue, 101);   // duplicated: generated
    EXPECT_EQ(third.resourceId, "ID_DUP");
}

// The new value is the first gap at or above 100, not the largest value plus one. With 5, 99, 100
// and 5000 in use, 5 and 99 lie below the range, 100 is taken and 5000 is far above, so the result
// is 101. With 102 and 101 in use the order does not matter and 100 is free.
TEST(CollectionDocument, NewItemsTakeTheSmallestFreeValueFromOneHundred)
{
    struct Case {
        std::vector<int> values;
        int expected;
    };
    const Case cases[] = {
        {{}, 100},
        {{100, 101, 102}, 103},
        {{100, 102}, 101},
        {{102, 101}, 100},
        {{5, 99, 100, 5000}, 101},
    };
    for (const Case& c : cases) {
        vxCollectionDocument document;
        // The items are pushed straight into the list so that they hold exactly the values of the
        // table. Going through AddIconToCollection would assign values of its own.
        for (int value : c.values) {
            vxCollectionItem item;
            item.resourceIdValue = value;
            document.items.push_back(item);
        }
        document.AddIconToCollection("n", "n.vxvi", wxString(), "F", "S", false,
                                     vxIconCustomization());
        EXPECT_EQ(document.items.back().resourceIdValue, c.expected) << c.expected;
    }
}

TEST(CollectionDocument, RefusesMissingBrokenAndForeignFiles)
{
    TempDir dir;
    // Opens 150000 elements and closes none. The expected reason names the depth and not the
    // missing end tags, so the limit must take effect during parsing, well before the end of this
    // text of about 900000 bytes.
    std::string deep = "<VendrumIconCollection>";
    for (int i = 0; i < 150000; ++i)
        deep += "<Icon>";
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        // Compared as a whole, so any change of wording in the document shows up here. For
        // broken.vxicp the column can be worked out: the root tag has 23 characters and the Icon
        // tag 6, so the text ends after column 29 and the parser reports column 30.
        const char* reason;
    } cases[] = {
        {"missing.vxicp", "", "not found"},
        {"broken.vxicp", "<VendrumIconCollection><Icon>",
         "not an XML document: no element found at line 1, column 30"},
        {"list.vxicp", "<?xml version=\"1.0\"?><VendrumIconList><Icon/></VendrumIconList>",
         "not an icon collection (its root element is <VendrumIconList>, not <VendrumIconCollection>)"},
        {"deep.vxicp", deep, "nested deeper than 1000 elements"},
    };
    for (const Case& c : cases) {
        const wxString path = wxString(dir.File(c.name));
        if (!c.text.empty())
            WriteAll(path, c.text.c_str());
        // A new document for each case, so the empty item list checked below shows that this very
        // load left no half-read items behind.
        vxCollectionDocument document;
        wxString reason;
        EXPECT_FALSE(document.LoadFromFile(path, &reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_TRUE(document.items.empty()) << c.name;
    }
}

// Items whose names would leave the library are left out and handed back
// with the name that leaves it; the others are read.
TEST(CollectionDocument, RefusedItemsAreHandedBack)
{
    TempDir dir;
    // Builds one Icon element from its names. An empty overlay gives an empty StockOverlayName
    // element, which means no overlay and is not a reason to refuse the item, as Good shows.
    const auto item = [](const char* name, const char* family, const char* set, const char* icon,
                         const char* overlay) {
        return std::string("<Icon><Name>") + name + "</Name><StockIconName>" + icon +
               "</StockIconName><StockIconFamily>" + family + "</StockIconFamily><StockIconSet>" + set +
               "</StockIconSet><StockOverlayName>" + overlay + "</StockOverlayName></Icon>";
    };
    const wxString path = wxString(dir.File("c.vxicp"));
    // Each bad item breaks a different field: family, set, icon, overlay. The file name handed
    // back therefore tells which field was caught. Up is refused for its ".." even though
    // F/../Basic/Office would resolve to another set inside the library.
    WriteAll(path, ("<VendrumIconCollection>" + item("Good", "F", "S", "a.vxvi", "") +
                    item("Abs", "/etc", "S", "a.vxvi", "") + item("Up", "F", "../Basic/Office", "a.vxvi", "") +
                    item("Icon", "F", "S", "/etc/passwd", "") + item("Badge", "F", "S", "a.vxvi", "../../b.vxvi") +
                    "</VendrumIconCollection>")
                       .c_str());
    vxCollectionDocument document;
    std::vector<vxSkippedItem> refused;
    // Refused items do not make the load fail: it returns true and lists them in the third
    // argument. The reason argument is optional and may be null.
    ASSERT_TRUE(document.LoadFromFile(path, nullptr, &refused));
    ASSERT_EQ(document.items.size(), 1u);
    EXPECT_EQ(document.items[0].name, "Good");
    // Name, file and reason are joined into one line per item, so that a single comparison covers
    // all three, the number of refused items and their order in the file.
    std::vector<std::string> lines;
    for (const vxSkippedItem& r : refused)
        lines.push_back((r.name + " " + r.file + ": " + r.reason).utf8_string());
    EXPECT_EQ(lines, (std::vector<std::string>{"Abs /etc: not in the library",
                                               "Up ../Basic/Office: not in the library",
                                               "Icon /etc/passwd: not in the library",
                                               "Badge ../../b.vxvi: not in the library"}));
}

// Every third item, 1000 of the 3000, brings stored identifiers; the other 2000 get generated ones
// that must fit into the gaps. The stored values are 100, 103, 106 and so on, the stored suffixes
// 2, 5, 8 and so on.
TEST(CollectionDocument, GivesEveryItemOfALargeDocumentItsOwnIdentifiers)
{
    // Stored identifiers where they are unique, the smallest free value and
    // the next free name suffix everywhere else.
    TempDir dir;
    std::string text = "<VendrumIconCollection>";
    const int count = 3000;
    for (int i = 0; i < count; ++i) {
        text += "<Icon><Name>Same</Name>";
        if (i % 3 == 0)
            text += "<ResourceIDValue>" + std::to_string(100 + i) + "</ResourceIDValue>"
                    "<ResourceID>ID_SAME_" + std::to_string(i + 2) + "</ResourceID>";
        text += "</Icon>";
    }
    const wxString path = wxString(dir.File("many.vxicp"));
    WriteAll(path, (text + "</VendrumIconCollection>").c_str());

    vxCollectionDocument document;
    ASSERT_TRUE(document.LoadFromFile(path));
    ASSERT_EQ(document.items.size(), static_cast<size_t>(count));
    // A set drops duplicates, so its size equals the number of items just when no two items share
    // a value. The set of names works the same way.
    std::set<int> values;
    std::set<wxString> names;
    for (const vxCollectionItem& item : document.items) {
        values.insert(item.resourceIdValue);
        names.insert(item.resourceId);
    }
    EXPECT_EQ(values.size(), static_cast<size_t>(count));
    EXPECT_EQ(names.size(), static_cast<size_t>(count));
    EXPECT_EQ(document.items[0].resourceIdValue, 100);
    EXPECT_EQ(document.items[0].resourceId, "ID_SAME_2");
    // Item 0 holds 100, so the next free value is 101. The plain name is still free because the
    // stored ones start at suffix 2. Item 2 then finds both ID_SAME and ID_SAME_2 taken and gets
    // suffix 3.
    EXPECT_EQ(document.items[1].resourceIdValue, 101);
    EXPECT_EQ(document.items[1].resourceId, "ID_SAME");
    EXPECT_EQ(document.items[2].resourceIdValue, 102);
    EXPECT_EQ(document.items[2].resourceId, "ID_SAME_3");
    // Item 3 keeps its stored 103 and "ID_SAME_5"; item 4 takes the next free.
    EXPECT_EQ(document.items[3].resourceIdValue, 103);
    EXPECT_EQ(document.items[4].resourceIdValue, 104);
    EXPECT_EQ(document.items[4].resourceId, "ID_SAME_4");
    // The largest value is 3099. Counting from 100, that leaves room for exactly 3000 different
    // values, so together with the size check above it proves that the range was filled without a
    // gap.
    EXPECT_EQ(*values.rbegin(), 100 + count - 1);
}

TEST(CollectionDocument, SavesInItemOrderWithTheWrittenFileName)
{
    TempDir dir;
    vxCollectionDocument document;
    vxIconCustomization customization;
    customization.StockOverlayPos = 4;
    document.AddIconToCollection("A", "a.vxvi", "", "Fam", "Set", false, customization);
    document.AddIconToCollection("my icon", "b.vxvi", "plus.vxvi", "Fam", "Set", true,
                                 customization);
    // The generated identifier is the name in upper case behind "ID_". The space is kept, so the
    // result need not be a valid C++ identifier.
    EXPECT_EQ(document.items[1].resourceId, "ID_MY ICON");

    // The name is always the one of the file being written.
    const wxString path = wxString(dir.File("Toolbar.vxicp"));
    ASSERT_TRUE(document.SaveToFile(path));
    const wxString text = ReadAll(path);
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The document was never given a name. "Toolbar" comes from the path being written, without
    // its extension.
    EXPECT_NE(text.Find("<Name>Toolbar</Name>"), wxNOT_FOUND);
    EXPECT_LT(text.Find("<Name>A</Name>"), text.Find("<Name>my icon</Name>"));
    EXPECT_LT(text.Find("<Name>A</Name>"), text.Find("<HasBackground>0</HasBackground>"));
    EXPECT_LT(text.Find("<ResourceID>ID_A</ResourceID>"), text.Find("<LineStroke>"));

    // Saving again with filePath set covers writing over the document's own existing file. A
    // second document then reads the result, so the checks below rest on the file and not on state
    // left in memory.
    document.filePath = path;
    ASSERT_TRUE(document.SaveToFile(path));
    vxCollectionDocument reread;
    ASSERT_TRUE(reread.LoadFromFile(path));
    EXPECT_EQ(reread.collectionName, "Toolbar");
    ASSERT_EQ(reread.items.size(), 2u);
    EXPECT_EQ(reread.items[1].overlayFile, "plus.vxvi");
    EXPECT_TRUE(reread.items[1].hasBackground);
}

// None of the three parent folders exists below the temporary folder. Saving must report the
// failure instead of creating them.
TEST(CollectionDocument, FailedSaveLeavesNoFile)
{
    TempDir dir;
    vxCollectionDocument document;
    const wxString path = wxString(dir.File("no/such/folder/x.vxicp"));
    EXPECT_FALSE(document.SaveToFile(path));
    EXPECT_FALSE(wxFileName::FileExists(path));
}

// GetJobItem fills the caller's item for an index below GetJobItemCount, so the count is asserted
// before index 0 is used.
TEST(CollectionDocument, HandsItsItemsToTheJobBuilder)
{
    vxCollectionDocument document;
    vxIconCustomization customization;
    document.AddIconToCollection("Home", "home.vxvi", "add.vxvi", "Fam", "Set", false,
                                 customization);
    ASSERT_EQ(document.GetJobItemCount(), 1u);
    vxJobItem item;
    document.GetJobItem(0, item);
    EXPECT_EQ(item.name, "Home");
    EXPECT_EQ(item.iconFile, "home.vxvi");
    EXPECT_EQ(item.overlayFile, "add.vxvi");
    EXPECT_EQ(item.family, "Fam");
    EXPECT_EQ(item.iconSet, "Set");
}

// Pins the element order, the two-space indent, the number formats and the final line break of the
// saved form. Optional elements matter too: with overlay colouring and dark mode off, neither
// ColorizeOverlays nor DarkModeColorTransformation appears.
TEST(CollectionDocument, WritesTheExampleDocumentByteForByte)
{
    TempDir dir;
    vxCollectionDocument document;
    vxIconCustomization customization;
    customization.StockOverlayPos = 4;
    customization.Colorize = true;
    customization.ColorizeColor = wxColour(255, 0, 0);
    customization.ColorizeMode = 0;
    document.AddIconToCollection("Save", "save.vxvi", "add.vxvi", "Basic", "Office", false,
                                 customization);
    const wxString path = wxString(dir.File("Toolbar.vxicp"));
    ASSERT_TRUE(document.SaveToFile(path));
    EXPECT_EQ(ReadAll(path), R"(<?xml version="1.0" encoding="UTF-8"?>
<VendrumIconCollection>
  <Name>Toolbar</Name>
  <Icon>
    <Name>Save</Name>
    <HasBackground>0</HasBackground>
    <StockIconName>save.vxvi</StockIconName>
    <StockIconFamily>Basic</StockIconFamily>
    <StockIconSet>Office</StockIconSet>
    <StockOverlayName>add.vxvi</StockOverlayName>
    <ResourceIDValue>100</ResourceIDValue>
    <ResourceID>ID_SAVE</ResourceID>
    <LineStroke>0.000000</LineStroke>
    <OverlayOffset>0</OverlayOffset>
    <Opacity>255</Opacity>
    <ColorizeMode>0</ColorizeMode>
    <Colorize>#FF0000</Colorize>
    <StockOverlayPos>4</StockOverlayPos>
    <DarkMode>0</DarkMode>
  </Icon>
</VendrumIconCollection>
)");

    // Without overlay the element is still written, empty.
    document.items[0].overlayFile.clear();
    const wxString text = document.SaveItemsToXmlString({0});
    EXPECT_NE(text.Find("<StockOverlayName></StockOverlayName>"), wxNOT_FOUND);
    // The text form for selected items carries the items alone. The collection's own name stays
    // out, so pasting cannot bring it along.
    EXPECT_EQ(text.Find("<Name>Toolbar</Name>"), wxNOT_FOUND);
}

TEST(CollectionDocument, CopiesAndPastesItemsAsText)
{
    vxCollectionDocument source;
    vxIconCustomization customization;
    for (const char* name : {"A", "B", "C"})
        source.AddIconToCollection(name, wxString(name).Lower() + ".vxvi", "", "Fam", "Set",
                                   false, customization);
    // The text follows the order of the given indexes.
    const wxString text = source.SaveItemsToXmlString({2, 0});
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_LT(text.Find("<Name>C</Name>"), text.Find("<Name>A</Name>"));

    vxCollectionDocument target;
    for (const char* name : {"X", "Y", "Z"})
        target.AddIconToCollection(name, "x.vxvi", "", "Fam", "Set", false, customization);
    // Returns the number of items added. They go in front of index 1 as one block in text order,
    // which turns X, Y, Z into X, C, A, Y, Z.
    EXPECT_EQ(target.LoadItemsFromXmlString(text, 1), 2);
    ASSERT_EQ(target.items.size(), 5u);
    EXPECT_EQ(target.items[1].name, "C");
    EXPECT_EQ(target.items[2].name, "A");
    EXPECT_EQ(target.items[3].name, "Y");
    // Pasted items get fresh identifiers next to the existing ones.
    EXPECT_EQ(target.items[1].resourceIdValue, 103);
    // Index -1 appends, so C lands at 5 and A at 6. The A pasted before already holds ID_A, which
    // is why this one gets the suffix 2.
    EXPECT_EQ(target.LoadItemsFromXmlString(text, -1), 2);
    EXPECT_EQ(target.items[6].name, "A");
    EXPECT_EQ(target.items[6].resourceId, "ID_A_2");

    // An icon list is accepted as well as a collection, and a Name directly below its root is not
    // taken for an item. An overlay collection, broken or empty text, and an item whose icon file
    // leaves the library add nothing.
    struct Case {
        const char* text;
        int added;
    } cases[] = {
        {"<VendrumIconList><Icon><Name>L</Name></Icon><Name>n</Name></VendrumIconList>", 1},
        {"<VendrumOverlayCollection><Icon/></VendrumOverlayCollection>", 0},
        {"not xml", 0},
        {"", 0},
        {"<VendrumIconCollection><Icon><StockIconName>../x.vxvi</StockIconName></Icon>"
         "</VendrumIconCollection>", 0},
    };
    for (const Case& c : cases) {
        vxCollectionDocument document;
        EXPECT_EQ(document.LoadItemsFromXmlString(wxString::FromUTF8(c.text), -1), c.added)
            << c.text;
        EXPECT_EQ(document.items.size(), static_cast<size_t>(c.added)) << c.text;
    }
}

TEST(CollectionDocument, AppliesOverlayCollectionsToTheSelection)
{
    const wxString overlays = "<VendrumOverlayCollection><Name>o</Name>"
                              "<Overlay><StockOverlayName>one.vxvi</StockOverlayName>"
                              "<StockIconFamily>Fam</StockIconFamily></Overlay>"
                              "<Overlay><StockOverlayName>two.vxvi</StockOverlayName>"
                              "<StockOverlayPos>2</StockOverlayPos></Overlay>"
                              "</VendrumOverlayCollection>";
    vxCollectionDocument document;
    vxIconCustomization customization;
    for (int i = 0; i < 6; ++i)
        document.AddIconToCollection(wxString::Format("I%d", i), "i.vxvi", "", "Fam", "Set",
                                     false, customization);
    // Five items share two overlays by position: 0, 2 and 4 get the first, 1 and 3 the second.
    // Item 5 is not selected and stays without one.
    EXPECT_EQ(document.LoadOverlaysFromXmlString(overlays, {0, 1, 2, 3, 4}), 5);
    const char* expected[] = {"one.vxvi", "two.vxvi", "one.vxvi", "two.vxvi", "one.vxvi", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(document.items[i].overlayFile, expected[i]) << i;
    // The first overlay has no StockOverlayPos element and its items stand at 4. The second one
    // says 2, and its items take that.
    EXPECT_EQ(document.items[0].customization.StockOverlayPos, 4);
    EXPECT_EQ(document.items[1].customization.StockOverlayPos, 2);

    // One item of another family: nothing changes at all.
    document.items[5].family = "Other";
    EXPECT_EQ(document.LoadOverlaysFromXmlString(overlays, {2, 5}), 0);
    EXPECT_EQ(document.items[2].overlayFile, "one.vxvi");
    EXPECT_EQ(document.items[5].overlayFile, "");
    EXPECT_EQ(document.LoadOverlaysFromXmlString(overlays, {}), 0);
    // Sharing n overlays out by i mod n would divide by zero for n = 0, so a collection without
    // overlays has to be turned away before any item is handled.
    EXPECT_EQ(document.LoadOverlaysFromXmlString(
                  "<VendrumOverlayCollection><Name>n</Name></VendrumOverlayCollection>", {0}),
              0);
}

// A set folder may still hold packed data beside the files already there:
// loading unpacks it once, for every set the items name.
TEST(CollectionDocument, LoadingUnpacksThePendingDataOfEachSet)
{
    LibraryFolder library;
    for (const char* set : {"S", "U"}) {
        library.WriteIcon(std::string("stock/F/") + set + "/large/a.vxvi");
        // Names inside the archive are relative to the set folder: "large/packed.vxvi" has to
        // appear as stock/F/S/large/packed.vxvi, beside the a.vxvi that is already there.
        library.Write(std::string("stock/F/") + set + "/_data",
                      fixtures::MakeDataArchive({{"large/packed.vxvi", fixtures::MakeVxvi("<svg/>")}}));
    }
    std::string collection = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection>";
    // Two items name each set. The second one meets a folder whose archive is already unpacked and
    // must load all the same.
    for (const char* set : {"S", "S", "U", "U"})
        collection += std::string("<Icon><Name>a</Name><StockIconName>a.vxvi</StockIconName>"
                                  "<StockIconFamily>F</StockIconFamily><StockIconSet>") +
                      set + "</StockIconSet></Icon>";
    const wxString path = library.Path("many.vxicp");
    WriteAll(path, (collection + "</VendrumIconCollection>\n").c_str());

    vxCollectionDocument document;
    ASSERT_TRUE(document.LoadFromFile(path));
    EXPECT_EQ(document.items.size(), 4u);
    for (const char* set : {"S", "U"}) {
        // The archive must be gone once its content is in place. If it stayed, the set folder
        // would still look as if it had data waiting to be unpacked.
        EXPECT_FALSE(wxFileExists(library.Path(std::string("stock/F/") + set + "/_data"))) << set;
        EXPECT_TRUE(wxFileExists(library.Path(std::string("stock/F/") + set + "/large/packed.vxvi"))) << set;
    }
}
