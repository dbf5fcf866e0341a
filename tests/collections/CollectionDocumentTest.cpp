#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include "collections/CollectionDocument.h"
#include "support/TempDir.h"

namespace {

wxString ReadAll(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    file.ReadAll(&text, wxConvUTF8);
    return text;
}

void WriteAll(const wxString& path, const char* text)
{
    wxFFile file(path, "wb");
    file.Write(wxString::FromUTF8(text), wxConvUTF8);
}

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
  <Other/>
</VendrumIconCollection>
)";

} // namespace

TEST(CollectionDocument, ReadsItemsWithRegeneratedIdentifiersAndDefaults)
{
    TempDir dir;
    const wxString path = wxString(dir.File("two.vxicp"));
    WriteAll(path, kTwoItems);

    vxCollectionDocument document;
    ASSERT_TRUE(document.LoadFromFile(path));
    EXPECT_EQ(document.collectionName, "Stored");
    ASSERT_EQ(document.items.size(), 2u);

    const vxCollectionItem& first = document.items[0];
    EXPECT_EQ(first.name, "Save");
    EXPECT_FALSE(first.hasBackground);  // only 1 means true
    EXPECT_EQ(first.iconFile, "save.vxvi");
    EXPECT_EQ(first.family, "Basic");
    EXPECT_EQ(first.iconSet, "Office");
    EXPECT_EQ(first.overlayFile, "add.vxvi");
    EXPECT_EQ(first.resourceIdValue, 100);
    EXPECT_EQ(first.resourceId, "ID_SAVE");
    EXPECT_EQ(first.customization.StockOverlayPos, 4);   // absent: bottom-right
    EXPECT_EQ(first.customization.OverlayOffset, 0);     // unknown set: 0, not the file's 9
    EXPECT_TRUE(first.customization.Colorize);
    EXPECT_EQ(first.customization.ColorizeColor, wxColour(255, 0, 0));
    EXPECT_EQ(first.customization.DarkMode, 1);
    EXPECT_EQ(first.customization.DarkModeColorsFrom.size(), 2u);

    const vxCollectionItem& second = document.items[1];
    EXPECT_EQ(second.resourceIdValue, 101);
    EXPECT_EQ(second.resourceId, "ID_SAVE_2");
    EXPECT_TRUE(second.customization.ColorizeOverlay);
}

TEST(CollectionDocument, RefusesMissingBrokenAndForeignFiles)
{
    TempDir dir;
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
    } cases[] = {
        {"missing.vxicp", nullptr},
        {"broken.vxicp", "<VendrumIconCollection><Icon>"},
        {"list.vxicp", "<?xml version=\"1.0\"?><VendrumIconList><Icon/></VendrumIconList>"},
    };
    for (const Case& c : cases) {
        const wxString path = wxString(dir.File(c.name));
        if (c.text)
            WriteAll(path, c.text);
        vxCollectionDocument document;
        EXPECT_FALSE(document.LoadFromFile(path)) << c.name;
        EXPECT_TRUE(document.items.empty()) << c.name;
    }
}

TEST(CollectionDocument, SavesInItemOrderWithThePreviousFileName)
{
    TempDir dir;
    vxCollectionDocument document;
    vxIconCustomization customization;
    customization.StockOverlayPos = 4;
    document.AddIconToCollection("A", "a.vxvi", "", "Fam", "Set", false, customization);
    document.AddIconToCollection("my icon", "b.vxvi", "plus.vxvi", "Fam", "Set", true,
                                 customization);
    EXPECT_EQ(document.items[1].resourceId, "ID_MY ICON");

    // A new document writes an empty name on its first save.
    const wxString path = wxString(dir.File("Toolbar.vxicp"));
    ASSERT_TRUE(document.SaveToFile(path));
    const wxString text = ReadAll(path);
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_NE(text.Find("<Name></Name>"), wxNOT_FOUND);
    EXPECT_LT(text.Find("<Name>A</Name>"), text.Find("<Name>my icon</Name>"));
    EXPECT_LT(text.Find("<Name>A</Name>"), text.Find("<HasBackground>0</HasBackground>"));
    EXPECT_LT(text.Find("<ResourceID>ID_A</ResourceID>"), text.Find("<LineStroke>"));

    document.filePath = path;
    ASSERT_TRUE(document.SaveToFile(path));
    vxCollectionDocument reread;
    ASSERT_TRUE(reread.LoadFromFile(path));
    EXPECT_EQ(reread.collectionName, "Toolbar");
    ASSERT_EQ(reread.items.size(), 2u);
    EXPECT_EQ(reread.items[1].overlayFile, "plus.vxvi");
    EXPECT_TRUE(reread.items[1].hasBackground);
}

TEST(CollectionDocument, FailedSaveLeavesNoFile)
{
    TempDir dir;
    vxCollectionDocument document;
    const wxString path = wxString(dir.File("no/such/folder/x.vxicp"));
    EXPECT_FALSE(document.SaveToFile(path));
    EXPECT_FALSE(wxFileName::FileExists(path));
}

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
