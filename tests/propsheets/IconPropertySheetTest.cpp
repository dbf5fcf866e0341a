// The generated icon property sheet: its pages and what they show, the copy
// and save buttons of its image pages, its colours and how it closes.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "PropertySheetTest.h"
#include "app/FileDialogs.h"
#include "app/FolderOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "propsheets/IconPropertySheet.h"
#include "propsheets/PropertySheetIds.h"
#include "support/ClipboardContents.h"
#include "support/ClipboardLock.h"
#include "support/TempDir.h"
#include "vectorout/XamlIconText.h"

namespace {

// Only direct children of the page are looked at, so a label nested in a further panel would not
// be found. The order is that of the page's child list.
std::vector<wxString> TextsOf(wxWindow* page)
{
    std::vector<wxString> texts;
    for (wxStaticText* text : ChildrenOf<wxStaticText>(page))
        texts.push_back(text->GetLabel());
    return texts;
}

// Compares whole labels, not parts of them: the blank at the end of "Scale 1:1 (32x32): " has to
// be there too.
bool Contains(const std::vector<wxString>& texts, const wxString& text)
{
    for (const wxString& t : texts)
        if (t == text)
            return true;
    return false;
}

// A file shorter than n gives all it has. With n = 0 the result is empty whatever the file holds,
// so such a case checks no content.
std::string Head(const wxString& path, size_t n)
{
    return TempDir::Read(path.ToStdString()).substr(0, n);
}

// Opens sheets over the small library that the base class writes and removes. A test that needs
// other files, colours or options has to set them before it calls Open, since each call builds a
// sheet from the state at that moment.
class IconPropertySheetTest : public PropertySheetTest {
protected:
    void SetUp() override
    {
        PropertySheetTest::SetUp();
        // The library holds its overlay as plus.4.vxvi only, so position 4 is what lets the plain
        // name "plus.vxvi" lead to a file.
        customization.StockOverlayPos = 4;
    }

    // Builds the sheet without showing it. The caller owns it, and controls fetched from it die
    // with it, so no pointer to one may outlive the returned object.
    std::unique_ptr<IconPropertySheet> Open(const wxString& icon = "arrow.vxvi",
                                            const wxString& overlay = "plus.vxvi",
                                            const wxString& set = "Set")
    {
        return std::make_unique<IconPropertySheet>(nullptr, icon, overlay, "Fam", "Fam", set,
                                                   customization);
    }

    vxIconCustomization customization;
};

} // namespace

// Follows the full case through all pages. The General page draws both variants at factor 10, one
// pixel over the magnified size: 32 * 10 + 1 = 321 and 16 * 10 + 1 = 161. An image page picks its
// own factor to reach 128, which is 4 for 32 and 8 for 16, so both previews come out at 129.
TEST_F(IconPropertySheetTest, IconWithOverlayAndTwoVariantsShowsThreePages)
{
    auto sheet = Open();
    EXPECT_EQ(sheet->GetTitle(), "Generated Icon Properties");
    wxAuiNotebook* book = Book(*sheet);
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->GetPageCount(), 3u);
    // The two blanks at the end belong to the tab's text; the comparison fails without them.
    EXPECT_EQ(book->GetPageText(0), "General  ");
    EXPECT_EQ(book->GetPageText(1), "Large Image  ");
    EXPECT_EQ(book->GetPageText(2), "Small Image  ");
    EXPECT_EQ(book->GetSelection(), 0);
    // The name joins icon and overlay without their endings, and the overlay's position 4 does not
    // show up in it. The save dialogs offer this same name.
    EXPECT_EQ(sheet->GetName(), "arrow-plus");

    const struct {
        int id;
        const char* text;
    } boxes[] = {{1000, "arrow"}, {1001, "plus"}, {1002, "Fam"}, {1003, "Set"}};
    for (const auto& box : boxes) {
        auto* control = dynamic_cast<wxTextCtrl*>(sheet->FindWindow(box.id));
        ASSERT_NE(control, nullptr) << box.id;
        EXPECT_EQ(control->GetValue(), box.text) << box.id;
        EXPECT_FALSE(control->IsEditable()) << box.id;
    }

    // General: both variants at the large one's magnification of 10.
    EXPECT_EQ(PreviewSizes(book->GetPage(0)),
              (std::vector<wxSize>{wxSize(321, 321), wxSize(161, 161)}));
    const auto general = TextsOf(book->GetPage(0));
    EXPECT_TRUE(Contains(general, "aligned on 32x32 grid"));
    EXPECT_TRUE(Contains(general, "aligned on 16x16 grid"));
    EXPECT_TRUE(Contains(general, "Large Image"));
    EXPECT_TRUE(Contains(general, "Small Image"));

    // Image pages: each variant magnified to 128 pixels.
    for (size_t page : {1u, 2u})
        EXPECT_EQ(PreviewSizes(book->GetPage(page)), std::vector<wxSize>{wxSize(129, 129)}) << page;
    const auto large = TextsOf(book->GetPage(1));
    for (const char* text : {"Scale 1:1 (32x32): ", "Scale 2:1 (64x64): ", "Scale 10:1 (320x320): "})
        EXPECT_TRUE(Contains(large, text)) << text;
    const auto small = TextsOf(book->GetPage(2));
    for (const char* text : {"Scale 1:1 (16x16): ", "Scale 2:1 (32x32): ", "Scale 10:1 (160x160): "})
        EXPECT_TRUE(Contains(small, text)) << text;

    // Every button of both pages exists on its own page.
    for (int id = vxID_SHEET_IMAGE_FIRST; id <= vxID_SHEET_IMAGE_LAST; ++id) {
        // Searching from the sheet finds a button on whichever page it sits, so the parent has to
        // be compared as well to prove it is on the right one.
        wxWindow* button = sheet->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetParent(), book->GetPage(id < vxID_SHEET_SMALL_IMAGE_FIRST ? 1 : 2)) << id;
    }
    // The code boxes show the composed code with the overlay.
    auto* svg = dynamic_cast<wxTextCtrl*>(book->GetPage(1)->FindWindow(vxID_SHEET_SVG_CODE));
    ASSERT_NE(svg, nullptr);
    EXPECT_TRUE(svg->GetValue().Contains("<svg"));
    auto* xaml = dynamic_cast<wxTextCtrl*>(book->GetPage(1)->FindWindow(vxID_SHEET_XAML_CODE));
    ASSERT_NE(xaml, nullptr);
    EXPECT_FALSE(xaml->GetValue().empty());
}

// The set "Flat" gets one drawing and no description, so the size 32 comes from the drawing's
// width of 320, and the General page's only preview is 32 * 10 + 1 = 321. With a single variant
// the tab and the label say "Image" instead of "Large Image".
TEST_F(IconPropertySheetTest, IconWithoutSmallFileOrOverlayHasOneImagePage)
{
    library.Write("stock/Fam/Flat/solo.vxvi",
                  fixtures::MakeVxvi(PropertySheetTestLibrary::Arrow(320, "#2060C0")));
    auto sheet = Open("solo.vxvi", "", "Flat");
    wxAuiNotebook* book = Book(*sheet);
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(0), "General  ");
    EXPECT_EQ(book->GetPageText(1), "Image  ");
    // 1016 copies the small variant's SVG code when there is one, so it must be missing here,
    // while 1015, a button of the large image, stays.
    EXPECT_EQ(sheet->FindWindow(1016), nullptr);
    EXPECT_NE(sheet->FindWindow(1015), nullptr);
    EXPECT_EQ(sheet->FindWindow(1001), nullptr);   // no overlay row
    EXPECT_EQ(sheet->GetName(), "solo");
    EXPECT_EQ(PreviewSizes(book->GetPage(0)), std::vector<wxSize>{wxSize(321, 321)});
    EXPECT_TRUE(Contains(TextsOf(book->GetPage(0)), "Image"));
}

// Stock drawings count ten units to the pixel, so a width of 480 gives 48, while a custom SVG's
// width is taken as it is. The small size is half the large one, rounded down: 25 gives 12.
TEST_F(IconPropertySheetTest, NativeSizesWithoutDescriptionComeFromTheDrawing)
{
    const struct Case {
        const char* file;        // written below the private folder
        std::string bytes;
        const char* icon;
        const char* set;
        int large, small;
    } cases[] = {
        {"stock/Fam/Wide/large/big.vxvi", fixtures::MakeVxvi(PropertySheetTestLibrary::Svg(480, "")),
         "big.vxvi", "Wide", 48, 24},
        {"custom/Fam/Plain/vector.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='25' height='25'/>", "vector.svg", "Plain",
         25, 12},
        // Nothing to measure: the composition's 32.
        {"stock/Fam/Broken/bad.vxvi", "not a drawing", "bad.vxvi", "Broken", 32, 16},
        // Larger than both preview spans: magnified by 1, not 0.
        {"custom/Fam/Huge/huge.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'/>", "huge.svg", "Huge",
         400, 200},
    };
    for (const Case& c : cases) {
        // The drawing has to be on disk before the sheet opens, because none of these sets has a
        // description to take the size from.
        library.Write(c.file, c.bytes);
        auto sheet = Open(c.icon, "", c.set);
        EXPECT_EQ(sheet->GetLargeSize(), c.large) << c.icon;
        EXPECT_EQ(sheet->GetSmallSize(), c.small) << c.icon;
        // Whole-number division: 128 / 48 = 2 gives a preview of 97, 128 / 25 = 5 gives 126, and
        // 128 / 400 = 0 is raised to 1 and gives 401.
        const int factor = std::max(1, 128 / c.large);
        EXPECT_EQ(PreviewSizes(Book(*sheet)->GetPage(1)),
                  std::vector<wxSize>{wxSize(c.large * factor + 1, c.large * factor + 1)})
            << c.icon;
        const wxString tenfold = wxString::Format("Scale 10:1 (%dx%d): ", 10 * c.large, 10 * c.large);
        EXPECT_TRUE(Contains(TextsOf(Book(*sheet)->GetPage(1)), tenfold)) << c.icon;
    }
}

// The ids stand for scales 1, 2 and 10 of each variant: 32, 64 and 320 for the large one, 16, 32
// and 160 for the small one.
TEST_F(IconPropertySheetTest, BitmapButtonsCopyEachVariantAtItsScale)
{
    auto sheet = Open();
    const struct {
        int id;
        int size;
        bool small;
    } cases[] = {{1010, 32, false}, {1012, 64, false}, {1014, 320, false},
                 {1020, 16, true},  {1022, 32, true},  {1024, 160, true}};
    for (const auto& c : cases) {
        // Text replaces the image of the round before, so an image found afterwards can only come
        // from this press.
        PutText("before");
        Press(*sheet, c.id);
        const wxImage image = ClipboardImage();
        ASSERT_TRUE(image.IsOk()) << c.id;
        EXPECT_EQ(image.GetSize(), wxSize(c.size, c.size)) << c.id;
        // Composed from the variant's own files, overlay included.
        EXPECT_GT(PixelsNear(image, c.small ? kSmallRed : kLargeBlue), 0) << c.id;
        // The variants share a shape but not a colour. Blue and red differ by 160 + 64 + 160 = 384
        // over the three channels, far beyond the 60 that PixelsNear allows, so a single hit would
        // mean the wrong variant's file was used.
        EXPECT_EQ(PixelsNear(image, c.small ? kLargeBlue : kSmallRed), 0) << c.id;
        EXPECT_GT(PixelsNear(image, kOverlayGreen), 0) << c.id;
    }
    // Copying must not ask for a file name.
    EXPECT_TRUE(requests.empty());
}

TEST_F(IconPropertySheetTest, CodeButtonsCopyExactlyWhatTheBoxesShow)
{
    auto sheet = Open();
    wxAuiNotebook* book = Book(*sheet);
    const struct {
        int id;
        size_t page;
        int box;
    } cases[] = {{1006, 1, vxID_SHEET_SVG_CODE},
                 {1008, 1, vxID_SHEET_XAML_CODE},
                 {1016, 2, vxID_SHEET_SVG_CODE},
                 {1018, 2, vxID_SHEET_XAML_CODE}};
    for (const auto& c : cases) {
        // Both image pages use the same ids for their code boxes, so the search starts at the
        // page; from the sheet it could return the other page's box.
        auto* box = dynamic_cast<wxTextCtrl*>(book->GetPage(c.page)->FindWindow(c.box));
        ASSERT_NE(box, nullptr) << c.id;
        // Empty code is not copied at all, so the comparison below means something only for a
        // filled box.
        ASSERT_FALSE(box->GetValue().empty()) << c.id;
        PutText("before");
        Press(*sheet, c.id);
        EXPECT_EQ(ClipboardText(), box->GetValue()) << c.id;
    }
    // Each variant has its own code.
    auto* largeSvg = dynamic_cast<wxTextCtrl*>(book->GetPage(1)->FindWindow(vxID_SHEET_SVG_CODE));
    auto* smallSvg = dynamic_cast<wxTextCtrl*>(book->GetPage(2)->FindWindow(vxID_SHEET_SVG_CODE));
    // Both boxes were found in the loop above, which ends the test on a null one, so they can be
    // used here without another check.
    EXPECT_NE(largeSvg->GetValue(), smallSvg->GetValue());
}

// The ending of the chosen file decides a bitmap's format. The file's first bytes are compared,
// not its name, which is how d.tiff is seen to hold a PNG.
TEST_F(IconPropertySheetTest, SaveButtonsOfferTheIconNameAndWriteTheChosenFormat)
{
    auto sheet = Open();
    const struct {
        int id;
        const char* file;
        // Its length also sets how many bytes are read back. For the XAML case it is empty, so
        // there only the file's existence is checked.
        std::string head;
    } cases[] = {
        {1011, "a.jpg", "\xFF\xD8\xFF"},
        {1013, "b.bmp", "BM"},
        {1015, "c.png", "\x89PNG"},
        {1021, "d.tiff", "\x89PNG"},   // any other ending: PNG
        {1007, "e.svg", "<?xml"},
        {1019, "f.xaml", ""},
    };
    for (const auto& c : cases) {
        // Starting from an empty list makes the count of 1 below stand for this press alone.
        requests.clear();
        answer = wxString::FromUTF8(out.File(c.file));
        Press(*sheet, c.id);
        ASSERT_EQ(requests.size(), 1u) << c.id;
        EXPECT_EQ(requests[0].defaultFile, "arrow-plus") << c.id;
        ASSERT_TRUE(wxFileExists(answer)) << c.id;
        EXPECT_EQ(Head(answer, c.head.size()), c.head) << c.id;
    }
    wxString folder;
    EXPECT_TRUE(config.Read("Folders/SaveAsBitmap", &folder));
    // Both sides go through DirName so that a separator at the end of one path and not the other
    // makes no difference.
    EXPECT_EQ(wxFileName::DirName(folder).GetFullPath(),
              wxFileName::DirName(wxString::FromUTF8(out.Path())).GetFullPath());
    EXPECT_TRUE(messages.empty());

    // A cancelled dialog writes nothing.
    requests.clear();
    answer.clear();
    Press(*sheet, 1011);
    // The dialog was still asked for once; the empty answer plays the part of Cancel.
    EXPECT_EQ(requests.size(), 1u);
}

// Covers two ways of having nothing: a drawing that never composes, and one that vanishes after
// opening. The marker text "before" must survive every press, and no dialog or message may appear.
TEST_F(IconPropertySheetTest, NothingToCopyOrSaveLeavesClipboardAndDialogsAlone)
{
    // A drawing that cannot be composed has no code.
    library.Write("stock/Fam/Broken/bad.vxvi", "not a drawing");
    {
        auto sheet = Open("bad.vxvi", "", "Broken");
        for (int id : {1006, 1007, 1008, 1009}) {
            PutText("before");
            Press(*sheet, id);
            EXPECT_EQ(ClipboardText(), "before") << id;
        }
    }
    // The icon file went away after the sheet opened: the bitmap buttons
    // neither clear the clipboard nor offer a save that must fail.
    auto sheet = Open();
    // The buttons depend on the file at the moment they are pressed, not on what was read when the
    // sheet opened.
    ASSERT_TRUE(wxRemoveFile(gsStockIconsRootPathname + "/Fam/Set/large/arrow.vxvi"));
    for (int id : {1010, 1011, 1014, 1015}) {
        PutText("before");
        Press(*sheet, id);
        EXPECT_EQ(ClipboardText(), "before") << id;
    }
    // Neither list is cleared in this test, so these two checks cover the presses on both sheets.
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(messages.empty());
}

// The four cases pair each interface mode with each dark setting to show that they act apart: the
// mode alone decides the notebook and dialog colours, the record's DarkMode alone the grid's fill.
TEST_F(IconPropertySheetTest, BackgroundsFollowTheInterfaceAndGridsTheRecord)
{
    const struct {
        int interfaceMode;
        int darkMode;
        wxColour notebook, dialog, gridFill;
    } cases[] = {
        {1, 0, wxColour(250, 250, 250), wxColour(230, 230, 230), wxColour(252, 251, 250)},
        {2, 0, wxColour(30, 30, 30), wxColour(40, 40, 40), wxColour(252, 251, 250)},
        {1, 1, wxColour(250, 250, 250), wxColour(230, 230, 230), wxColour(48, 48, 48)},
        {2, 1, wxColour(30, 30, 30), wxColour(40, 40, 40), wxColour(48, 48, 48)},
    };
    for (const auto& c : cases) {
        // A global, put back by the base class's TearDown. It is set before Open so that the new
        // sheet is built with it.
        gInterfaceColorMode = c.interfaceMode;
        customization.DarkMode = c.darkMode;
        auto sheet = Open();
        wxAuiNotebook* book = Book(*sheet);
        EXPECT_EQ(book->GetBackgroundColour(), c.notebook) << c.interfaceMode;
        EXPECT_EQ(sheet->GetBackgroundColour(), c.dialog) << c.interfaceMode;
        for (size_t page : {0u, 1u, 2u})
            for (wxStaticBitmap* bitmap : ChildrenOf<wxStaticBitmap>(book->GetPage(page))) {
                // Pixel (1, 1) lies in the top left corner, which the arrow and the overlay's disc
                // leave clear, and inside the grid's outer line, so it shows the bare fill.
                const wxImage image = bitmap->GetBitmap().ConvertToImage();
                EXPECT_EQ(wxColour(image.GetRed(1, 1), image.GetGreen(1, 1), image.GetBlue(1, 1)),
                          c.gridFill)
                    << c.interfaceMode << " " << c.darkMode << " page " << page;
            }
    }
}

TEST_F(IconPropertySheetTest, OkEndsWithFourAndCancelWithTheCancelId)
{
    const struct {
        int button;
        int code;
    } cases[] = {{wxID_OK, vxSHEET_RETURN_OK}, {wxID_CANCEL, wxID_CANCEL}};
    for (const auto& c : cases) {
        auto sheet = Open();
        IconPropertySheet* shown = sheet.get();
        // Queued before ShowModal because that call blocks; the dialog's own event loop then runs
        // the press. Capturing c by reference works since ShowModal returns within the same round
        // of the loop.
        sheet->CallAfter([shown, &c] { Press(*shown, c.button); });
        // The OK button's code is vxSHEET_RETURN_OK and not the button's id, so a caller has to
        // compare with that constant; Cancel returns its own id.
        EXPECT_EQ(sheet->ShowModal(), c.code) << c.button;
    }
    EXPECT_EQ(customization.StockOverlayPos, 4);   // the caller's record is untouched
}
