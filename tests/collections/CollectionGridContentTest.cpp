/*
 * Exercises a collection whose icons are kept as items of a wxThumbnailCtrl, from XML input
 * through to saved text, export jobs and rendered pictures. The fixture swaps the shared composing
 * service for one that counts calls and then forwards them, so a test can tell deferred rendering
 * from immediate rendering by the counter alone. Each test builds its own content object over the
 * fixture's grid, changes it, then checks the grid items directly. The service and cache flag are
 * global, so they are saved before each test and restored after it.
 */
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/frame.h>

#include "app/ThumbnailCacheOptions.h"
#include "collections/CollectionGridContent.h"
#include "collections/IconThumbnailItem.h"
#include "export/IconGenerationJob.h"
#include "export/JobListBuilders.h"
#include "library/CompositionFixtures.h"
#include "ui/ThumbnailCtrl.h"

namespace {

// Opens in binary mode so that line endings arrive as they were written, which makes a comparison
// with expected text strict about them.
wxString ReadAll(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    file.ReadAll(&text, wxConvUTF8);
    return text;
}

// The load test compares saved output with this whole text, so element order, indentation and
// number formats such as 0.000000 must match what the writer produces. The two icons carry
// different optional elements: the first has Colorize, the second has the background and dark mode
// colours.
const char* const kExample = R"(<?xml version="1.0" encoding="UTF-8"?>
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
  <Icon>
    <Name>Home</Name>
    <HasBackground>1</HasBackground>
    <StockIconName>home.vxvi</StockIconName>
    <StockIconFamily>F</StockIconFamily>
    <StockIconSet>S</StockIconSet>
    <StockOverlayName></StockOverlayName>
    <ResourceIDValue>101</ResourceIDValue>
    <ResourceID>ID_HOME</ResourceID>
    <LineStroke>1.500000</LineStroke>
    <OverlayOffset>0</OverlayOffset>
    <Opacity>128</Opacity>
    <ColorizeMode>3</ColorizeMode>
    <BackgroundColorize>#00FF00</BackgroundColorize>
    <BackgroundShow>1</BackgroundShow>
    <StockOverlayPos>2</StockOverlayPos>
    <DarkMode>1</DarkMode>
    <DarkModeColorTransformation>#000000|#FFFFFF</DarkModeColorTransformation>
  </Icon>
</VendrumIconCollection>
)";

// A collection kept in a grid of a frame, over the composition library
// (family "F", set "S", icon home.vxvi, overlays "star" and "dot"), with the
// library's rendering counted.
class GridCollection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the cache off, a picture cannot come from an earlier load, which would leave the
        // render counter behind.
        m_savedUseCache = gbUseImageCache;
        gbUseImageCache = false;
        // Must be copied before the replacement below, because the lambda forwards to this copy;
        // taken later, it would hold the lambda itself and recurse.
        m_savedServices = VxThumbnailRenderServices();
        VxThumbnailRenderServices().LoadAndMakeComposedIcon =
            [this](const wxString& icon, const wxString& overlay, int size,
                   vxIconCustomization& customization) {
                // Counted before forwarding, so a composition that fails counts too.
                ++m_renders;
                return m_savedServices.LoadAndMakeComposedIcon(icon, overlay, size, customization);
            };
        m_frame = new wxFrame(nullptr, wxID_ANY, "collection");
        m_grid = new wxThumbnailCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(300, 300));
    }
    void TearDown() override
    {
        // The grid is a child of the frame and goes with it, so it is not deleted separately.
        m_frame->Destroy();
        // The installed lambda captures this fixture, so it must not outlive it.
        VxThumbnailRenderServices() = m_savedServices;
        gbUseImageCache = m_savedUseCache;
    }

    // Gives null when the item is of another class.
    vxIconThumbnailItem* Item(int index)
    {
        return wxDynamicCast(m_grid->GetItem(index), vxIconThumbnailItem);
    }

    // Every icon gets the same name and no overlay, which forces the content to make the
    // identifiers unique.
    void AddHomes(vxCollectionGridContent& content, int count)
    {
        vxIconCustomization customization;
        for (int i = 0; i < count; ++i)
            content.AddIconToCollection("Home", "home.vxvi", "", "F", "S", false, customization);
    }

    compose::Library m_library;
    bool m_savedUseCache = false;
    vxThumbnailRenderServices m_savedServices;
    int m_renders = 0;
    wxFrame* m_frame = nullptr;
    wxThumbnailCtrl* m_grid = nullptr;
};

} // namespace

TEST_F(GridCollection, ReadsADocumentIntoThumbnailItemsAndWritesItBackUnchanged)
{
    const wxString path = m_library.folder.Path("Toolbar.vxicp");
    m_library.folder.Write("Toolbar.vxicp", kExample);

    vxCollectionGridContent content(m_grid);
    ASSERT_TRUE(content.LoadFromFile(path));
    EXPECT_EQ(content.collectionName, "Toolbar");
    ASSERT_EQ(m_grid->GetCount(), 2);
    vxIconThumbnailItem* save = Item(0);
    vxIconThumbnailItem* home = Item(1);
    ASSERT_TRUE(save && home);
    EXPECT_EQ(save->name, "Save");
    EXPECT_EQ(save->overlayFile, "add.vxvi");
    // The flag is set although ColorizeMode is 0 in the example.
    EXPECT_TRUE(save->customization.Colorize);
    EXPECT_EQ(home->resourceId, "ID_HOME");
    EXPECT_TRUE(home->hasBackground);
    // The single pair #000000|#FFFFFF yields one target colour.
    EXPECT_EQ(home->customization.DarkModeColorsTo.size(), 1u);
    EXPECT_EQ(home->GetThumbnailSize(), kVxCollectionThumbnailSize);
    // Opening renders nothing: appended items wait for idle loading.
    EXPECT_EQ(m_renders, 0);
    EXPECT_FALSE(home->GetThumbnail().IsOk());

    // Loading the thumbnails changes nothing that is written.
    EXPECT_TRUE(home->ReloadIfNecessary(m_grid));
    EXPECT_TRUE(home->GetThumbnail().IsOk());
    const wxString copy = m_library.folder.Path("Toolbar.vxicp");
    ASSERT_TRUE(content.SaveToFile(copy));
    EXPECT_EQ(ReadAll(copy), wxString::FromUTF8(kExample));

    // The items' text is the same as a windowless document's.
    vxCollectionDocument document;
    ASSERT_TRUE(document.LoadFromFile(path));
    // The indexes are out of grid order, so both classes must also treat the requested order
    // alike.
    EXPECT_EQ(content.SaveItemsToXmlString({1, 0}), document.SaveItemsToXmlString({1, 0}));

    // And the job builder takes the grid's items (those whose files exist).
    ArrayOfJobs jobs;
    ASSERT_TRUE(CreateExportJobList(content, &jobs));
    // Of the two icons only home.vxvi exists in the library, under F and S, so Save gives no job.
    EXPECT_EQ(jobs.GetCount(), 1u);
}

TEST_F(GridCollection, PastedItemsAreRenderedAtOnceWithUniqueIdentifiers)
{
    vxCollectionGridContent content(m_grid);
    AddHomes(content, 3);
    ASSERT_EQ(m_grid->GetCount(), 3);
    // The first item keeps the plain identifier and later ones are numbered from 2, while the
    // values run 100, 101, 102.
    const char* ids[] = {"ID_HOME", "ID_HOME_2", "ID_HOME_3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i)->resourceId, ids[i]);
        EXPECT_EQ(Item(i)->resourceIdValue, 100 + i);
    }
    EXPECT_EQ(m_renders, 0);

    // Deleting the first item frees ID_HOME and 100. The next icon is appended at index 2 and
    // takes both again, rather than continuing with ID_HOME_4 and 103.
    m_grid->Delete(0);
    AddHomes(content, 1);
    EXPECT_EQ(Item(2)->resourceId, "ID_HOME");
    EXPECT_EQ(Item(2)->resourceIdValue, 100);

    // Pasting at a position inserts there and renders the new items.
    const wxString text = content.SaveItemsToXmlString({0, 1});
    EXPECT_EQ(content.LoadItemsFromXmlString(text, 1), 2);
    ASSERT_EQ(m_grid->GetCount(), 5);
    // The counter stood at 0 until here, so both renders belong to the two pasted items.
    EXPECT_EQ(m_renders, 2);
    EXPECT_TRUE(Item(1)->GetThumbnail().IsOk());
    EXPECT_TRUE(Item(2)->GetThumbnail().IsOk());
    // This is the item that was at index 1 before the paste; it moved by two and is still not
    // rendered.
    EXPECT_FALSE(Item(3)->GetThumbnail().IsOk());
    EXPECT_EQ(Item(1)->GetFilename(), "Home");
    // The plain identifier, _2 and _3 are all in use by now, so the first pasted item becomes _4.
    EXPECT_EQ(Item(1)->resourceId, "ID_HOME_4");
}

TEST_F(GridCollection, AppliedOverlaysRenderTheChangedItemsAgain)
{
    vxCollectionGridContent content(m_grid);
    AddHomes(content, 3);
    // Added items are not rendered by themselves, so they are loaded here to give a baseline of 3
    // renders.
    for (int i = 0; i < 3; ++i)
        Item(i)->Load(m_grid, false);
    ASSERT_EQ(m_renders, 3);

    const wxString overlays = "<VendrumOverlayCollection>"
                              "<Overlay><StockOverlayName>star.vxvi</StockOverlayName>"
                              "<StockOverlayPos>1</StockOverlayPos>"
                              "<StockIconFamily>F</StockIconFamily></Overlay>"
                              "</VendrumOverlayCollection>";
    EXPECT_EQ(content.LoadOverlaysFromXmlString(overlays, {0, 2}), 2);
    // The 3 initial renders plus one for each of items 0 and 2; item 1 was not selected and is not
    // rendered again.
    EXPECT_EQ(m_renders, 5);
    EXPECT_EQ(Item(0)->overlayFile, "star.vxvi");
    EXPECT_EQ(Item(1)->overlayFile, "");
    // The badge of the top-left corner is in the new picture.
    const wxImage picture = Item(2)->GetThumbnail().ConvertToImage();
    // The comparison is exact, so the sampled pixel has to lie inside the solid part of the badge.
    EXPECT_EQ(wxColour(picture.GetRed(10, 10), picture.GetGreen(10, 10), picture.GetBlue(10, 10)),
              wxColour(0, 0, 255));
}
