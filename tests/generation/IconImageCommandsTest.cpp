// Copying and saving one composed icon: the forty command ids, the
// clipboard contents and the files written through the save dialogs, from the
// generation pane's icon and from a collection's single selected item.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>

#include <cstdlib>
#include <memory>

#include "GenerationTestLibrary.h"
#include "app/FileDialogs.h"
#include "app/GenerationOptions.h"
#include "app/GenerationPaneOptions.h"
#include "app/MessageBox.h"
#include "app/OptionGlobals.h"
#include "collections/IconCollectionView.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "generation/IconImageCommands.h"
#include "library/IconCode.h"
#include "support/ClipboardContents.h"
#include "support/ClipboardLock.h"
#include "support/SaveDialogAnswers.h"
#include "support/TempDir.h"
#include "vectorout/XamlIconText.h"

namespace {

// Opaque pixels near the colour in a corner quarter of the image.
int ColouredInQuarter(const wxImage& image, bool right, bool bottom, const wxColour& colour)
{
    // Half sizes are whole numbers, so an odd last row or column belongs to no quarter. For a 32
    // pixel image the right half is x 16 to 31.
    const int w = image.GetWidth() / 2, h = image.GetHeight() / 2;
    int count = 0;
    // A pixel counts when its red, green and blue differences add up to less than 60. That lets
    // slightly blended edges through but keeps the house out: its blue (32, 96, 192) is 0 + 64 +
    // 128 = 192 away from the overlay's green.
    for (int y = bottom ? h : 0; y < (bottom ? 2 * h : h); ++y)
        for (int x = right ? w : 0; x < (right ? 2 * w : w); ++x)
            if ((!image.HasAlpha() || image.GetAlpha(x, y) > 200) &&
                std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
                        std::abs(image.GetBlue(x, y) - colour.Blue()) <
                    60)
                ++count;
    return count;
}

// The same colour as GenerationTestLibrary::kOverlayColour; the two must change together.
const wxColour kOverlayGreen(0x20, 0xA0, 0x40);

// Being a member, it resets the option globals before the members declared after it are
// constructed.
struct BuiltInOptions {
    BuiltInOptions() { ResetOptionGlobals(); }
};

// Members are constructed in declaration order and destroyed in reverse, so the options are reset
// before the library first counts its selection, and the clipboard lock outlives everything else
// here.
class IconImageCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialogs are answered from these members for the whole test: a test sets the answer
        // before running a command and reads the requests and messages afterwards.
        AnswerSaveDialogs(answer, requests, messages);
        // Corner 4 is bottom-right: the library draws add.4 as a disc centred at (250, 250) in a
        // 320 unit square.
        gGenerationPaneOverlayPos = 4;
    }
    void TearDown() override
    {
        // Everything installed globally refers to this fixture's members, so it is removed here,
        // before they are destroyed.
        StopAnsweringDialogs();
        VxSetCurrentCollectionFunction({});
        if (frame)
            frame->Destroy();
        // Destroying a top-level window only queues its deletion; idle processing carries it out,
        // and the view goes with its parent frame before the next test.
        wxTheApp->ProcessIdle();
    }

    // A collection page with the given items: (name, icon, overlay, corner).
    VxIconCollectionView* Collection()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "collection");
        view = new VxIconCollectionView(frame, wxID_ANY);
        // The view is looked up at each call through the fixture, which is why TearDown has to
        // clear this function.
        VxSetCurrentCollectionFunction([this] { return view; });
        return view;
    }
    void AddItem(const wxString& name, const wxString& icon, const wxString& overlay, int corner)
    {
        // The corner is stored with the item itself, independent of the pane's global. Items
        // without an overlay pass 0.
        vxIconCustomization customization;
        customization.StockOverlayPos = corner;
        view->AddIconToCollection(name, icon, overlay, "Fam", "Set", false, customization, -1);
    }

    ClipboardLock clipboard;
    BuiltInOptions options;
    GenerationTestLibrary library;
    TempDir out;
    wxString answer;
    std::vector<vxFileDialogRequest> requests;
    std::vector<wxString> messages;
    // Stays null in tests that never call Collection(); TearDown relies on that.
    wxFrame* frame = nullptr;
    VxIconCollectionView* view = nullptr;
};

} // namespace

// Ids run from 6056 in steps: the format adds 0 to 4 (SVG, XAML, 1x, 2x, 10x), small adds 5,
// saving adds 10 and the collection adds 20. So 6094 = 6056 + 20 + 10 + 5 + 3 is saving the
// collection's small icon at 2x.
TEST(IconImageCommandIds, FourChoicesMakeTheId)
{
    struct Case {
        int id;
        int source, action;
        bool large;
        int format;
    };
    const Case cases[] = {
        {6056, vxIMAGE_FROM_GENERATION, vxIMAGE_COPY, true, vxIMAGE_SVG},
        {6060, vxIMAGE_FROM_GENERATION, vxIMAGE_COPY, true, vxIMAGE_BITMAP_10X},
        {6061, vxIMAGE_FROM_GENERATION, vxIMAGE_COPY, false, vxIMAGE_SVG},
        {6067, vxIMAGE_FROM_GENERATION, vxIMAGE_SAVE, true, vxIMAGE_XAML},
        {6075, vxIMAGE_FROM_GENERATION, vxIMAGE_SAVE, false, vxIMAGE_BITMAP_10X},
        {6078, vxIMAGE_FROM_COLLECTION, vxIMAGE_COPY, true, vxIMAGE_BITMAP_1X},
        {6094, vxIMAGE_FROM_COLLECTION, vxIMAGE_SAVE, false, vxIMAGE_BITMAP_2X},
        {6095, vxIMAGE_FROM_COLLECTION, vxIMAGE_SAVE, false, vxIMAGE_BITMAP_10X},
    };
    for (const Case& c : cases) {
        vxIconImageCommand command;
        ASSERT_TRUE(VxDecodeIconImageCommand(c.id, command)) << c.id;
        EXPECT_EQ(command.source, c.source) << c.id;
        EXPECT_EQ(command.action, c.action) << c.id;
        EXPECT_EQ(command.large, c.large) << c.id;
        EXPECT_EQ(command.format, c.format) << c.id;
    }
    // Encoding must undo decoding for the whole range, which also shows that no two ids decode to
    // the same command.
    for (int id = 6056; id <= 6095; ++id) {
        vxIconImageCommand command;
        ASSERT_TRUE(VxDecodeIconImageCommand(id, command));
        EXPECT_EQ(VxIconImageCommandId(command), id);
    }
    // The neighbours just outside the range are refused.
    vxIconImageCommand command;
    EXPECT_FALSE(VxDecodeIconImageCommand(6055, command));
    EXPECT_FALSE(VxDecodeIconImageCommand(6096, command));
}

TEST_F(IconImageCommands, BitmapsAtOneTwoAndTenTimesTheNativeSize)
{
    GenerationTestLibrary::Select({library.Icon("home")}, {library.SmallIcon("home")}, {library.Overlay("add")},
                                  {library.SmallOverlay("add")});
    struct Case {
        int id;
        int size;
    };
    for (const Case& c : {Case{6058, 32}, Case{6059, 64}, Case{6060, 320}, Case{6063, 16}, Case{6065, 160}}) {
        ASSERT_TRUE(VxRunIconImageCommand(c.id, nullptr)) << c.id;
        const wxImage image = ClipboardImage();
        ASSERT_TRUE(image.IsOk()) << c.id;
        EXPECT_EQ(image.GetSize(), wxSize(c.size, c.size)) << c.id;
        // The overlay at the pane's corner (bottom-right).
        EXPECT_GT(ColouredInQuarter(image, true, true, kOverlayGreen), 0) << c.id;
        // The disc spans 190 to 310 of 320 units both ways, wholly inside the bottom-right
        // quarter, so green at the top left would mean another corner's file was used.
        EXPECT_EQ(ColouredInQuarter(image, false, false, kOverlayGreen), 0) << c.id;
    }
}

TEST_F(IconImageCommands, CodeTextReplacesTheClipboard)
{
    GenerationTestLibrary::Select({library.Icon("home")}, {}, {library.Overlay("add")}, {});
    vxIconCustomization customization;
    GetCurrentIconCustomization(customization);
    const wxString svg = GetIconSvgCode("home.vxvi", "add.vxvi", "Fam", "Set", true, customization,
                                        gbApplyOverlaysWithoutMasks);
    const wxString xaml = GetIconXamlCode("home.vxvi", "add.vxvi", "Fam", "Set", true, customization,
                                          gbApplyOverlaysWithoutMasks);
    // Guards the comparison below, which two empty texts would also pass.
    ASSERT_TRUE(svg.Contains("<svg"));
    ASSERT_TRUE(xaml.Contains("Canvas"));
    // SVG comes round again after XAML to show that either format replaces the other. The text put
    // first keeps a command that copies nothing from passing on the previous round's contents.
    for (int id : {6056, 6057, 6056}) {
        PutText("before");
        ASSERT_TRUE(VxRunIconImageCommand(id, nullptr)) << id;
        EXPECT_EQ(ClipboardText(), id == 6056 ? svg : xaml) << id;
    }
}

TEST_F(IconImageCommands, SmallCommandsWithoutSmallIconsLeaveTheClipboard)
{
    GenerationTestLibrary::Select({library.FlatIcon("home")}, {}, {}, {});
    // The last two ids save instead of copy; they must give up before a dialog opens, hence the
    // empty requests below.
    for (int id : {6061, 6062, 6063, 6065, 6071, 6073}) {
        PutText("kept");
        EXPECT_FALSE(VxRunIconImageCommand(id, nullptr)) << id;
        EXPECT_EQ(ClipboardText(), "kept") << id;
    }
    EXPECT_TRUE(requests.empty());
    // The large ones work in such a set.
    ASSERT_TRUE(VxRunIconImageCommand(6058, nullptr));
    EXPECT_EQ(ClipboardImage().GetSize(), wxSize(32, 32));
}

TEST_F(IconImageCommands, NothingSelectedDoesNothing)
{
    // The library starts with an empty selection, and no collection is set here, so both sources
    // have nothing to offer.
    PutText("kept");
    for (int id : {6056, 6058, 6066, 6076, 6088})
        EXPECT_FALSE(VxRunIconImageCommand(id, nullptr)) << id;
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_TRUE(requests.empty());
}

TEST_F(IconImageCommands, SavingProposesTheComposedName)
{
    struct Case {
        bool overlay;
        int id;
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {true, 6066, "home-add", "a.svg"},
        {false, 6066, "home", "b.svg"},
        {true, 6067, "home-add", "c.xaml"},
        {true, 6068, "home-add", "d.png"},
    };
    for (const Case& c : cases) {
        GenerationTestLibrary::Select({library.Icon("home")}, {}, {c.overlay ? library.Overlay("add") : wxString()},
                                      {});
        // An empty path is still an entry in the overlay list; this second call leaves the list
        // truly empty.
        if (!c.overlay)
            GenerationTestLibrary::Select({library.Icon("home")}, {}, {}, {});
        requests.clear();
        answer = wxString::FromUTF8(out.File(c.file));
        EXPECT_TRUE(VxRunIconImageCommand(c.id, nullptr)) << c.id;
        ASSERT_EQ(requests.size(), 1u) << c.id;
        // The proposed name carries no extension; the overlay's name is joined on with a hyphen
        // only when there is one.
        EXPECT_EQ(requests[0].defaultFile, c.name) << c.id;
        EXPECT_TRUE(wxFileExists(answer)) << c.id;
    }
    wxImage saved(wxString::FromUTF8(out.File("d.png")));
    EXPECT_EQ(saved.GetSize(), wxSize(32, 32));
    EXPECT_TRUE(messages.empty());
}

TEST_F(IconImageCommands, CollectionItemOnlyWhenExactlyOneIsSelected)
{
    Collection();
    AddItem("First Item", "home.vxvi", "add.vxvi", 4);
    AddItem("Second", "star.vxvi", "", 0);
    view->Select(0, true);
    view->Select(1, true);
    answer = wxString::FromUTF8(out.File("item.png"));
    // Two selected items are refused before any dialog opens.
    EXPECT_FALSE(VxRunIconImageCommand(6094, nullptr));
    EXPECT_TRUE(requests.empty());

    view->Select(1, false);
    EXPECT_TRUE(VxRunIconImageCommand(6094, nullptr));
    ASSERT_EQ(requests.size(), 1u);
    // A collection item proposes its own name, not one composed from its icon and overlay.
    EXPECT_EQ(requests[0].defaultFile, "First Item");
    // Twice the small icon's 16 pixels.
    EXPECT_EQ(wxImage(answer).GetSize(), wxSize(32, 32));
}

TEST_F(IconImageCommands, CollectionBitmapsComposeTheItemsOwnCorner)
{
    Collection();
    AddItem("Top left", "home.vxvi", "add.vxvi", 1);
    view->Select(0, true);
    gGenerationPaneOverlayPos = 4;
    // Also when the pane's corner has no overlay file at all.
    for (bool paneCornerFile : {true, false}) {
        // The removal lasts for the rest of the test, so the pass that needs the file comes first.
        if (!paneCornerFile) {
            ASSERT_TRUE(wxRemoveFile(library.Stock("Fam/Overlays/large/add.4.vxvi")));
        }
        ASSERT_TRUE(VxRunIconImageCommand(6078, nullptr));
        const wxImage image = ClipboardImage();
        ASSERT_EQ(image.GetSize(), wxSize(32, 32));
        // The item's corner 1 centres the disc at (70, 70), top left, while the pane still says 4.
        EXPECT_GT(ColouredInQuarter(image, false, false, kOverlayGreen), 0) << paneCornerFile;
        EXPECT_EQ(ColouredInQuarter(image, true, true, kOverlayGreen), 0) << paneCornerFile;
    }
}
