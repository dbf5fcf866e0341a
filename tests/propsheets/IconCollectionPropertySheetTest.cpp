// The collection icon property sheet over a real collection view: its two
// modes, the results OK hands back (and what the collection makes of them),
// the General page's live edits of the working copy, the colour menu and
// picker, and the image pages' copy and save buttons.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sstream.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PropertySheetTest.h"
#include "app/FileDialogs.h"
#include "app/GenerationPaneOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailItem.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "propsheets/IconCollectionPropertySheet.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/ResourceIdValue.h"
#include "support/ClipboardContents.h"
#include "support/ClipboardLock.h"
#include "support/TempDir.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPalette.h"
#include "ui/ContextMenuPopup.h"
#include "vectorout/XamlIconText.h"

namespace {

// Sets a box the way a click leaves it and sends its event.
void Tick(wxWindow& sheet, int id, bool checked)
{
    auto* box = dynamic_cast<wxCheckBox*>(sheet.FindWindow(id));
    // ASSERT returns only from the function it stands in: a missing box ends this helper and marks
    // the test failed, but the calling test goes on.
    ASSERT_NE(box, nullptr) << id;
    // wxCheckBox sends no event for a state set in code, so the sheet's handler runs only through
    // the Send below.
    box->Set3StateValue(checked ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    Send(sheet, id, wxEVT_CHECKBOX);
}

// Gives null both when no window has the id and when the window is of another type, so one check
// covers the presence and the kind of a control.
template <class T>
T* Control(wxWindow& sheet, int id)
{
    return dynamic_cast<T*>(sheet.FindWindow(id));
}

bool HasText(wxWindow* page, const wxString& text)
{
    // The label has to match in full, so a text that only contains the wanted words does not
    // count.
    for (wxStaticText* label : ChildrenOf<wxStaticText>(page))
        if (label->GetLabel() == text)
            return true;
    return false;
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    // The sizes are compared first, which keeps memcmp inside both buffers: it reads three bytes
    // for each pixel of a's size from either image. Alpha is not compared.
    return a.GetSize() == b.GetSize() &&
           memcmp(a.GetData(), b.GetData(), 3 * a.GetWidth() * a.GetHeight()) == 0;
}

wxColour SwatchColour(const wxBitmap& bitmap)
{
    // One pixel stands for the whole swatch. (5, 5) lies well inside the 50x14 bitmap, away from
    // its edges; a bitmap of five pixels or fewer either way would not do.
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5));
}

// Gives each test an empty collection view in a frame of its own and puts back the globals the
// tests change. The usual order is Add, Select, Open and Run, then ApplyResults where the effect
// on the collection is checked. The sheet is handed only the view, so whatever it shall work on
// has to be added and selected before Open.
class IconCollectionPropertySheetTest : public PropertySheetTest {
protected:
    void SetUp() override
    {
        PropertySheetTest::SetUp();
        savedIndex = gbIndexProperties;
        savedCache = gbUseImageCache;
        savedRecent = gRecentColors;
        savedIconColour = gGenerationPanelColorColorizeIcons;
        gbUseImageCache = false;
        // Starts empty so that a test can compare the whole list, either with nothing or with just
        // the colour it picked.
        gRecentColors.clear();
        // The corner the fixture's overlay is not drawn at yet.
        for (const char* folder : {"large", "small"})
            library.Write(std::string("stock/Fam/Overlays/") + folder + "/plus.1.vxvi",
                          fixtures::MakeVxvi(PropertySheetTestLibrary::Svg(
                              std::string(folder) == "large" ? 320 : 160,
                              "<circle cx='70' cy='70' r='60' fill='#20A040'/>")));
        // This set has no large and small folders, which gives the sheet a single image page
        // instead of two.
        library.Write("stock/Fam/Flat/solo.vxvi",
                      fixtures::MakeVxvi(PropertySheetTestLibrary::Arrow(320, "#2060C0")));
        frame = new wxFrame(nullptr, wxID_ANY, "collection", wxDefaultPosition, wxSize(420, 360));
        // Multiple selection is what lets Select mark several items, and so lets a sheet open for
        // more than one.
        view = new VxIconCollectionView(frame, 1002, wxDefaultPosition, wxSize(400, 320),
                                        wxTH_MULTIPLE_SELECT | wxVSCROLL);
    }

    void TearDown() override
    {
        // Tests install responders that refer to their own local variables. Those are gone by now,
        // so the responders are dropped before anything else is taken down.
        VxSetColorPickerResponder({});
        VxSetContextMenuResponder({});
        gaAcoPalettes.Clear();
        // The view is a child of the frame and goes with it, so it needs no call of its own.
        frame->Destroy();
        PropertySheetTest::TearDown();
        gbIndexProperties = savedIndex;
        gbUseImageCache = savedCache;
        gRecentColors = savedRecent;
        gGenerationPanelColorColorizeIcons = savedIconColour;
    }

    // Appends an item; the record can be adjusted through the returned item.
    vxIconThumbnailItem* Add(const wxString& name, const wxString& icon = "arrow.vxvi",
                             const wxString& set = "Set", const wxString& overlay = "plus.vxvi",
                             bool background = false)
    {
        vxIconCustomization custom;
        // An item with an overlay starts at position 4, one without at 0. The tests rely on both
        // numbers when they look at what an untouched sheet hands back.
        custom.StockOverlayPos = overlay.empty() ? 0 : 4;
        view->AddIconToCollection(name, icon, overlay, "Fam", set, background, custom, -1);
        // The new item is the last one in the view. The pointer leads to the view's own item, so a
        // change made through it, such as setting resourceIdValue, is what a sheet opened later
        // shows.
        return view->GetItem(view->GetCount() - 1);
    }

    void Select(const std::vector<int>& indexes)
    {
        // Earlier selections are cleared first, so exactly the given indexes are selected
        // afterwards.
        view->ClearSelections();
        for (int index : indexes)
            view->Select(index, true);
    }

    std::unique_ptr<IconCollectionPropertySheet> Open()
    {
        // The sheet has no parent window that would delete it, so the returned pointer owns it. It
        // must be released before TearDown destroys the view the sheet refers to.
        return std::make_unique<IconCollectionPropertySheet>(nullptr, view);
    }

    // Shows the sheet modally, runs the edits inside its loop and ends it
    // with the button.
    static int Run(IconCollectionPropertySheet& sheet, const std::function<void()>& edits = {},
                   int button = wxID_OK)
    {
        // ShowModal does not return until the sheet ends, so the edits and the button press are
        // queued beforehand and run inside its loop. The edits are copied into the queued call;
        // the sheet is held by reference and has to live until ShowModal returns, which the caller
        // sees to.
        sheet.CallAfter([&sheet, edits, button] {
            if (edits)
                edits();
            Press(sheet, button);
        });
        return sheet.ShowModal();
    }

    bool ApplyResults(const IconCollectionPropertySheet& s)
    {
        // Run does not pass the results on, so a test that looks at the collection calls this
        // after an OK. The result is false when the view reports that it did not apply the edit.
        return view->ModifyProperties(s.GetPropertyEdit());
    }

    wxFrame* frame = nullptr;
    VxIconCollectionView* view = nullptr;
    // The globals as SetUp found them; TearDown writes them back so that one test's settings do
    // not reach the next.
    bool savedIndex = true;
    bool savedCache = true;
    std::vector<wxColour> savedRecent;
    wxColour savedIconColour;
};

} // namespace

TEST_F(IconCollectionPropertySheetTest, SeveralItemsUntouchedChangeNothingAndIndexANewName)
{
    // The two items differ on purpose: A has an overlay and colorizes its icon, B has neither but
    // has a background. Anything the sheet wrote to both without being asked would show in at
    // least one of them.
    vxIconThumbnailItem* first = Add("A");
    first->customization.Colorize = true;
    first->customization.ColorizeColor = wxColour(1, 2, 3);
    Add("B", "solo.vxvi", "Flat", "", true);
    Select({0, 1});
    // Copies, not references, because applying the results may change the items' own records. The
    // records read afterwards are compared with these.
    const vxCollectionItem before0 = view->GetItem(0)->GetRecord();
    const vxCollectionItem before1 = view->GetItem(1)->GetRecord();
    // Set before Open, since the index box takes its first state from this global.
    gbIndexProperties = true;

    auto sheet = Open();
    EXPECT_EQ(sheet->GetTitle(), "Collection Icon Properties");
    // Several items have no common working copy, which is why there is just the General page and
    // no preview on it.
    EXPECT_EQ(sheet->GetWorkingCopy(), nullptr);
    wxAuiNotebook* book = Book(*sheet);
    ASSERT_EQ(book->GetPageCount(), 1u);
    EXPECT_EQ(book->GetPageText(0), "General  ");
    wxWindow* page = book->GetPage(0);
    EXPECT_TRUE(HasText(page, "Overlay Position:"));
    EXPECT_TRUE(HasText(page, "Icon Background:"));
    EXPECT_TRUE(PreviewSizes(page).empty());
    auto* index = Control<wxCheckBox>(*sheet, vxID_SHEET_SET_OR_INDEX);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GetLabelText(), "Index Names & IDs");
    EXPECT_TRUE(index->GetValue());
    ASSERT_NE(Control<wxChoice>(*sheet, vxID_SHEET_OVERLAY_POS), nullptr);
    EXPECT_EQ(Control<wxChoice>(*sheet, vxID_SHEET_OVERLAY_POS)->GetSelection(), wxNOT_FOUND);
    // Undetermined means that the user has not decided; OK turns it into -1 below.
    for (int id : {vxID_SHEET_COLORIZE_ICON, vxID_SHEET_COLORIZE_OVERLAY,
                   vxID_SHEET_SHOW_BACKGROUND, vxID_SHEET_COLORIZE_BACKGROUND})
        EXPECT_EQ(Control<wxCheckBox>(*sheet, id)->Get3StateValue(), wxCHK_UNDETERMINED) << id;
    for (int id : {vxID_SHEET_ICON_COLOUR, vxID_SHEET_OVERLAY_COLOUR, vxID_SHEET_BACKGROUND_COLOUR})
        EXPECT_FALSE(sheet->FindWindow(id)->IsEnabled()) << id;
    // An undetermined "Show Background" does not disable this box; only a cleared one does.
    EXPECT_TRUE(sheet->FindWindow(vxID_SHEET_COLORIZE_BACKGROUND)->IsEnabled());

    ASSERT_EQ(Run(*sheet), vxSHEET_RETURN_OK);
    // An untouched sheet answers with markers: empty texts, -2 for the value, 0 for the position
    // and -1 for each box. All of them mean that an item keeps what it has, as the comparison
    // after ApplyResults shows.
    EXPECT_EQ(sheet->m_sName, "");
    EXPECT_EQ(sheet->m_sResourceID, "");
    EXPECT_EQ(sheet->m_iResourceIDValue, -2);
    EXPECT_EQ(sheet->m_iOverlayPos, 0);
    EXPECT_EQ(sheet->m_iColorizeIcon, -1);
    EXPECT_EQ(sheet->m_iColorizeOverlay, -1);
    EXPECT_EQ(sheet->m_iShowBackground, -1);
    EXPECT_EQ(sheet->m_iColorizeBackground, -1);
    ASSERT_TRUE(ApplyResults(*sheet));
    const vxCollectionItem& after0 = view->GetItem(0)->GetRecord();
    const vxCollectionItem& after1 = view->GetItem(1)->GetRecord();
    EXPECT_EQ(after0.name, before0.name);
    EXPECT_EQ(after1.resourceId, before1.resourceId);
    EXPECT_EQ(after1.resourceIdValue, before1.resourceIdValue);
    EXPECT_EQ(after0.customization.StockOverlayPos, before0.customization.StockOverlayPos);
    EXPECT_TRUE(after0.customization.Colorize);
    EXPECT_EQ(after0.customization.ColorizeColor, wxColour(1, 2, 3));
    EXPECT_EQ(after1.customization.BackgroundShow, before1.customization.BackgroundShow);

    // A name with the index box checked numbers the items.
    auto named = Open();
    ASSERT_EQ(Run(*named,
                  [&] {
                      Control<wxTextCtrl>(*named, vxID_SHEET_NAME)->SetValue("Btn");
                      Control<wxCheckBox>(*named, vxID_SHEET_SET_OR_INDEX)->SetValue(true);
                  }),
              vxSHEET_RETURN_OK);
    ASSERT_TRUE(ApplyResults(*named));
    // Numbering starts at 1 and follows the items' order in the view.
    EXPECT_EQ(view->GetItem(0)->name, "Btn_1");
    EXPECT_EQ(view->GetItem(1)->name, "Btn_2");

    // The box's state is what the collection numbers by.
    auto plain = Open();
    ASSERT_EQ(Run(*plain, [&] { Control<wxCheckBox>(*plain, vxID_SHEET_SET_OR_INDEX)->SetValue(false); }),
              vxSHEET_RETURN_OK);
    // The global was set to true at the start, so false can only have come from the cleared box.
    EXPECT_FALSE(gbIndexProperties);
}

TEST_F(IconCollectionPropertySheetTest, ValueBoxTextsAndTheMarkersTheyGive)
{
    // Blanks around the number and a sign are accepted, and reading stops at the first character
    // that is not a digit, so "12abc" gives 12. The markers -1 and -2 can be typed, while -3 is
    // out of range and gives 0. Only blank text depends on the number of items: 0 for one, and for
    // several -2, which leaves their values alone.
    const struct {
        const char* text;
        int one, several;
    } cases[] = {
        {" 12 ", 12, 12},   {"12abc", 12, 12}, {"abc", 0, 0},       {"-1", -1, -1},
        {"-2", -2, -2},     {"-3", 0, 0},      {"", 0, -2},         {"   ", 0, -2},
        {"+7", 7, 7},
        // Held to the int range: never wrapped round to a marker.
        {"4294967294", INT_MAX, INT_MAX}, {"99999999999999999999", INT_MAX, INT_MAX},
        {"-4294967295", 0, 0},
    };
    // Why the large numbers matter: 4294967294 is 2^32 - 2 and cut to 32 bits would read as -2,
    // the marker for keeping the value. In the same way -4294967295 would turn into 1.
    for (const auto& c : cases) {
        EXPECT_EQ(VxResourceIdValueFromText(c.text, false), c.one) << '"' << c.text << '"';
        EXPECT_EQ(VxResourceIdValueFromText(c.text, true), c.several) << '"' << c.text << '"';
    }

    // The sheet reads its box: one item's box emptied gives 0.
    Add("A")->resourceIdValue = 150;
    Select({0});
    auto sheet = Open();
    EXPECT_EQ(Control<wxTextCtrl>(*sheet, vxID_SHEET_FAMILY_OR_VALUE)->GetValue(), "150");
    ASSERT_EQ(Run(*sheet, [&] { Control<wxTextCtrl>(*sheet, vxID_SHEET_FAMILY_OR_VALUE)->SetValue(""); }),
              vxSHEET_RETURN_OK);
    EXPECT_EQ(sheet->m_iResourceIDValue, 0);
}

TEST_F(IconCollectionPropertySheetTest, OneItemPagesFollowItsSetAndOverlay)
{
    const struct Case {
        const char* icon;
        const char* set;
        const char* overlay;
        std::vector<const char*> tabs;
        std::vector<wxSize> general;
        int overlayPos;    // what OK hands back untouched
        bool smallCode;    // the Small Image page has code
    } cases[] = {
        {"arrow.vxvi", "Set", "plus.vxvi", {"General  ", "Large Image  ", "Small Image  "},
         {wxSize(321, 321), wxSize(161, 161)}, 4, true},
        {"solo.vxvi", "Flat", "", {"General  ", "Image  "}, {wxSize(321, 321)}, 0, false},
        // The set has a small folder without this icon: an empty small page.
        {"lonely.vxvi", "Set", "", {"General  ", "Large Image  ", "Small Image  "},
         {wxSize(321, 321), wxSize(161, 161)}, 0, false},
    };
    library.Write("stock/Fam/Set/large/lonely.vxvi",
                  fixtures::MakeVxvi(PropertySheetTestLibrary::Arrow(320, "#2060C0")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // All cases share one view; emptying it puts the new item at index 0, the one Select
        // marks.
        view->Clear();
        vxIconThumbnailItem* item = Add("Item", c.icon, c.set, c.overlay);
        item->resourceId = "ID_ITEM";
        Select({0});
        auto sheet = Open();
        ASSERT_NE(sheet->GetWorkingCopy(), nullptr);
        wxAuiNotebook* book = Book(*sheet);
        ASSERT_EQ(book->GetPageCount(), c.tabs.size());
        for (size_t i = 0; i < c.tabs.size(); ++i)
            EXPECT_EQ(book->GetPageText(i), c.tabs[i]);
        EXPECT_EQ(book->GetSelection(), 0);
        // The sides come from 10 screen pixels for each icon pixel, plus one: 32 * 10 + 1 = 321
        // and 16 * 10 + 1 = 161. The lonely icon keeps its 161 preview although it has no small
        // drawing.
        EXPECT_EQ(PreviewSizes(book->GetPage(0)), c.general);
        EXPECT_TRUE(HasText(book->GetPage(0), "aligned on 32x32 grid"));
        EXPECT_EQ(HasText(book->GetPage(0), "aligned on 16x16 grid"), c.general.size() == 2);
        // *c.overlay is the text's first character, zero for an empty text, so the position choice
        // is expected only for an item with an overlay.
        EXPECT_EQ(sheet->FindWindow(vxID_SHEET_OVERLAY_POS) != nullptr, *c.overlay != 0);
        // These items have no background, so the sheet offers no box for it. The index box below
        // belongs to sheets over several items.
        EXPECT_EQ(sheet->FindWindow(vxID_SHEET_SHOW_BACKGROUND), nullptr);
        EXPECT_EQ(sheet->FindWindow(vxID_SHEET_SET_OR_INDEX), nullptr);
        EXPECT_EQ(sheet->FindWindow(vxID_SHEET_SMALL_IMAGE_FIRST) != nullptr, c.tabs.size() == 3);
        EXPECT_EQ(Control<wxTextCtrl>(*sheet, vxID_SHEET_NAME)->GetValue(), "Item");
        EXPECT_EQ(Control<wxTextCtrl>(*sheet, vxID_SHEET_OVERLAY_OR_ID)->GetValue(), "ID_ITEM");
        // Both image pages end up equally large: 32 * 4 + 1 and 16 * 8 + 1 are both 129, as the
        // scale is 128 divided by the icon's size.
        for (size_t page = 1; page < c.tabs.size(); ++page)
            EXPECT_EQ(PreviewSizes(book->GetPage(page)), std::vector<wxSize>{wxSize(129, 129)});
        EXPECT_FALSE(sheet->GetImageCode(true, false).empty());
        if (c.tabs.size() == 3) {
            // The image pages use the same control ids, so the search starts at the small page;
            // started at the sheet it could find the large page's box.
            auto* smallSvg =
                dynamic_cast<wxTextCtrl*>(book->GetPage(2)->FindWindow(vxID_SHEET_SVG_CODE));
            ASSERT_NE(smallSvg, nullptr);
            EXPECT_EQ(smallSvg->GetValue().empty(), !c.smallCode);
        }

        ASSERT_EQ(Run(*sheet), vxSHEET_RETURN_OK);
        EXPECT_EQ(sheet->m_sName, "Item");
        EXPECT_EQ(sheet->m_sResourceID, "ID_ITEM");
        EXPECT_EQ(sheet->m_iOverlayPos, c.overlayPos);
        EXPECT_EQ(sheet->m_iOpacity, 255);
    }
}

TEST_F(IconCollectionPropertySheetTest, AnotherCornerRedrawsEveryPreviewAndCodeBox)
{
    Add("Item");
    Select({0});
    auto sheet = Open();
    wxAuiNotebook* book = Book(*sheet);
    ASSERT_EQ(book->GetPageCount(), 3u);
    // Collects the SVG and XAML texts of both image pages, four in a fixed order, so that the
    // lists before and after can be compared by index.
    const auto codes = [&] {
        std::vector<wxString> texts;
        for (size_t page : {1u, 2u})
            for (int box : {vxID_SHEET_SVG_CODE, vxID_SHEET_XAML_CODE})
                texts.push_back(
                    dynamic_cast<wxTextCtrl*>(book->GetPage(page)->FindWindow(box))->GetValue());
        return texts;
    };
    // The General page's two previews come first, then one from each image page, which makes the
    // four expected below.
    const auto previews = [&] {
        std::vector<wxImage> images = Previews(book->GetPage(0));
        for (size_t page : {1u, 2u})
            for (const wxImage& image : Previews(book->GetPage(page)))
                images.push_back(image);
        return images;
    };
    const std::vector<wxString> codesBefore = codes();
    const std::vector<wxImage> previewsBefore = previews();
    ASSERT_EQ(previewsBefore.size(), 4u);

    // The choice counts from 0 and the stored position from 1, so entry 0 becomes position 1.
    // SetSelection sends no event, hence the Send after it.
    Control<wxChoice>(*sheet, vxID_SHEET_OVERLAY_POS)->SetSelection(0);
    Send(*sheet, vxID_SHEET_OVERLAY_POS, wxEVT_CHOICE);
    EXPECT_EQ(sheet->GetWorkingCopy()->customization.StockOverlayPos, 1);
    const std::vector<wxString> codesAfter = codes();
    const std::vector<wxImage> previewsAfter = previews();
    // With four images in both lists the loop below can use one index for the two.
    ASSERT_EQ(previewsAfter.size(), 4u);
    for (size_t i = 0; i < codesAfter.size(); ++i) {
        EXPECT_FALSE(codesAfter[i].empty()) << i;
        EXPECT_NE(codesAfter[i], codesBefore[i]) << i;
    }
    for (size_t i = 0; i < previewsAfter.size(); ++i) {
        EXPECT_EQ(previewsAfter[i].GetSize(), previewsBefore[i].GetSize()) << i;
        EXPECT_FALSE(SameImage(previewsAfter[i], previewsBefore[i])) << i;
    }
    // The item itself waits for OK.
    EXPECT_EQ(view->GetItem(0)->customization.StockOverlayPos, 4);
    ASSERT_EQ(Run(*sheet), vxSHEET_RETURN_OK);
    EXPECT_EQ(sheet->m_iOverlayPos, 1);
}

TEST_F(IconCollectionPropertySheetTest, OneItemsColorizeBoxesEnableTheirButtons)
{
    // This colour is offered to an item that does not colorize its icon yet, in place of the one
    // stored in the item.
    gGenerationPanelColorColorizeIcons = wxColour(200, 100, 0);
    vxIconThumbnailItem* item = Add("Item", "arrow.vxvi", "Set", "plus.vxvi", true);
    item->customization.ColorizeColor = wxColour(9, 9, 9);   // not colorizing: not offered
    item->customization.BackgroundShow = true;
    item->customization.BackgroundColorize = true;
    item->customization.BackgroundColor = wxColour(0, 0, 255);
    Select({0});
    auto sheet = Open();
    auto* iconButton = Control<wxBitmapButton>(*sheet, vxID_SHEET_ICON_COLOUR);
    ASSERT_NE(iconButton, nullptr);
    EXPECT_FALSE(iconButton->IsEnabled());
    EXPECT_EQ(SwatchColour(iconButton->GetBitmapLabel()), wxColour(200, 100, 0));
    EXPECT_EQ(iconButton->GetBitmapLabel().GetSize(), wxSize(50, 14));
    EXPECT_EQ(SwatchColour(iconButton->GetBitmapDisabled()), wxColour(210, 210, 210));
    auto* background = Control<wxBitmapButton>(*sheet, vxID_SHEET_BACKGROUND_COLOUR);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->IsEnabled());
    EXPECT_EQ(SwatchColour(background->GetBitmapLabel()), wxColour(0, 0, 255));

    const wxImage before = Previews(Book(*sheet)->GetPage(0))[0];
    Tick(*sheet, vxID_SHEET_COLORIZE_ICON, true);
    EXPECT_TRUE(iconButton->IsEnabled());
    // The preview shows the offered colour at once.
    const wxImage after = Previews(Book(*sheet)->GetPage(0))[0];
    // Only an increase is asked for, so the check does not depend on how many pixels of the
    // drawing happen to be near that colour.
    EXPECT_GT(PixelsNear(after, wxColour(200, 100, 0)), PixelsNear(before, wxColour(200, 100, 0)));

    // Clearing "Show Background" takes its colorize box and button with it.
    Tick(*sheet, vxID_SHEET_SHOW_BACKGROUND, false);
    EXPECT_FALSE(sheet->FindWindow(vxID_SHEET_COLORIZE_BACKGROUND)->IsEnabled());
    EXPECT_FALSE(background->IsEnabled());
    // Hiding the background only disabled the colorize box and left its check mark. Showing it
    // again therefore enables the colour button too, without another tick.
    Tick(*sheet, vxID_SHEET_SHOW_BACKGROUND, true);
    EXPECT_TRUE(sheet->FindWindow(vxID_SHEET_COLORIZE_BACKGROUND)->IsEnabled());
    EXPECT_TRUE(background->IsEnabled());
    Tick(*sheet, vxID_SHEET_COLORIZE_BACKGROUND, false);
    EXPECT_FALSE(background->IsEnabled());

    ASSERT_EQ(Run(*sheet), vxSHEET_RETURN_OK);
    EXPECT_EQ(sheet->m_iColorizeIcon, 1);
    EXPECT_EQ(sheet->m_IconColor, wxColour(200, 100, 0));
    // For one item an unticked box gives 0, a definite no, where a sheet over several items would
    // give -1 for an untouched one.
    EXPECT_EQ(sheet->m_iColorizeOverlay, 0);
    EXPECT_EQ(sheet->m_iShowBackground, 1);
    EXPECT_EQ(sheet->m_iColorizeBackground, 0);
    // The colour is handed back although colorizing was switched off above, so switching it off
    // does not lose the choice.
    EXPECT_EQ(sheet->m_BackgroundColor, wxColour(0, 0, 255));
    ASSERT_TRUE(ApplyResults(*sheet));
    EXPECT_TRUE(view->GetItem(0)->customization.Colorize);
    EXPECT_EQ(view->GetItem(0)->customization.ColorizeColor, wxColour(200, 100, 0));
}

TEST_F(IconCollectionPropertySheetTest, SeveralItemsBackgroundBoxesFollowShowBackground)
{
    Add("A");
    // The items are alike but for their names, yet the background's colorize box starts
    // undetermined: the sheet does not fill in values that the items share.
    Add("B");
    Select({0, 1});
    auto sheet = Open();
    wxWindow* colorize = sheet->FindWindow(vxID_SHEET_COLORIZE_BACKGROUND);
    wxWindow* button = sheet->FindWindow(vxID_SHEET_BACKGROUND_COLOUR);
    Tick(*sheet, vxID_SHEET_SHOW_BACKGROUND, false);
    EXPECT_FALSE(colorize->IsEnabled());
    EXPECT_FALSE(button->IsEnabled());
    Tick(*sheet, vxID_SHEET_SHOW_BACKGROUND, true);
    EXPECT_TRUE(colorize->IsEnabled());
    EXPECT_FALSE(button->IsEnabled());   // its colorize box is still undetermined
    // The colour button needs both boxes: a background that is not hidden and a ticked colorize
    // box.
    Tick(*sheet, vxID_SHEET_COLORIZE_BACKGROUND, true);
    EXPECT_TRUE(button->IsEnabled());
    Tick(*sheet, vxID_SHEET_COLORIZE_ICON, true);
    EXPECT_TRUE(sheet->FindWindow(vxID_SHEET_ICON_COLOUR)->IsEnabled());
    // Each colorize box controls its own button, so ticking the icon's leaves the overlay's
    // disabled.
    EXPECT_FALSE(sheet->FindWindow(vxID_SHEET_OVERLAY_COLOUR)->IsEnabled());

    ASSERT_EQ(Run(*sheet), vxSHEET_RETURN_OK);
    EXPECT_EQ(sheet->m_iShowBackground, 1);
    EXPECT_EQ(sheet->m_iColorizeBackground, 1);
    EXPECT_EQ(sheet->m_iColorizeIcon, 1);
    // Never ticked, so it still says "leave as it is", while the three boxes ticked above give 1.
    EXPECT_EQ(sheet->m_iColorizeOverlay, -1);
}

TEST_F(IconCollectionPropertySheetTest, PaletteAndPickerColoursReachTheWorkingCopyOnly)
{
    LoadPalettes();
    gaAcoPalettes.Clear();
    auto* first = new vxAcoPalette("Brand");
    first->AddColor(wxColour(1, 2, 3), "Ink");
    gaAcoPalettes.Add(first);
    auto* second = new vxAcoPalette("Warm");
    second->AddColor(wxColour(250, 0, 0), "Red");
    // An entry without a valid colour or a name still keeps its place in the count: Amber after it
    // is the third entry and is chosen by 7103 below.
    second->AddColor(wxColour(), "");
    second->AddColor(wxColour(240, 160, 0), "Amber");
    gaAcoPalettes.Add(second);

    vxIconThumbnailItem* item = Add("Door");
    item->customization.Colorize = true;
    item->customization.ColorizeColor = wxColour(0x20, 0x60, 0xC0);
    Select({0});
    auto sheet = Open();

    int menus = 0;
    wxWindow* menuOwner = nullptr;
    // Notes which window the menu belongs to and how many menus came up. It chooses nothing
    // itself; choose does that afterwards, as a separate step.
    VxSetContextMenuResponder([&](wxWindow* owner, wxMenu&) {
        menuOwner = owner;
        ++menus;
    });
    std::vector<vxColorPickerRequest> asked;
    // Empty stands for a cancelled picker. The responder reads this variable at each call, so a
    // later assignment decides the next answer.
    std::optional<wxColour> pick;
    VxSetColorPickerResponder([&](const vxColorPickerRequest& request) {
        asked.push_back(request);
        return pick;
    });
    // The menu's choice starts at the window it popped up over.
    const auto choose = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        wxWindow* target = menuOwner ? menuOwner : sheet.get();
        target->GetEventHandler()->ProcessEvent(event);
    };

    // A palette entry: the third of the second palette.
    Press(*sheet, vxID_SHEET_ICON_COLOUR);
    EXPECT_EQ(menus, 1);
    ASSERT_NE(menuOwner, nullptr);
    EXPECT_EQ(wxGetTopLevelParent(menuOwner), sheet.get());
    choose(7103);
    const wxColour amber(240, 160, 0);
    EXPECT_EQ(sheet->GetWorkingCopy()->customization.ColorizeColor, amber);
    EXPECT_EQ(SwatchColour(Control<wxBitmapButton>(*sheet, vxID_SHEET_ICON_COLOUR)->GetBitmapLabel()),
              amber);
    // A palette colour does not enter the recent colours, unlike the confirmed picker colour
    // further down.
    EXPECT_TRUE(gRecentColors.empty());

    // The copy buttons use the working copy; the item waits for OK.
    PutText("before");
    // The text put on the clipboard just before shows that the image found next was placed there
    // by this button.
    Press(*sheet, 1010);
    const wxImage copied = ClipboardImage();
    ASSERT_TRUE(copied.IsOk());
    EXPECT_EQ(copied.GetSize(), wxSize(32, 32));
    EXPECT_GT(PixelsNear(copied, amber), 0);
    // kLargeBlue is the 0x20, 0x60, 0xC0 stored in the item. None of it may be left, or the
    // picture was drawn from the item and not from the working copy.
    EXPECT_EQ(PixelsNear(copied, kLargeBlue), 0);
    EXPECT_EQ(view->GetItem(0)->customization.ColorizeColor, kLargeBlue);

    // Every save offers the item's name, the code ones too.
    for (int id : {1007, 1009, 1011, 1017}) {
        // Emptied for each button, so the size check shows that this press asked for exactly one
        // file.
        requests.clear();
        Press(*sheet, id);
        ASSERT_EQ(requests.size(), 1u) << id;
        EXPECT_EQ(requests[0].defaultFile, "Door") << id;
    }

    // The picker: cancelled changes nothing, confirmed enters the recent colours.
    Press(*sheet, vxID_SHEET_OVERLAY_COLOUR);
    // pick is still empty here, so this first request is answered as cancelled.
    choose(8000);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Colorize Icon");
    EXPECT_TRUE(gRecentColors.empty());
    pick = wxColour(10, 200, 30);
    // Chosen again from the same menu owner without another press, so no further menu is counted.
    choose(8000);
    EXPECT_EQ(sheet->GetWorkingCopy()->customization.ColorizeOverlayColor, wxColour(10, 200, 30));
    EXPECT_EQ(gRecentColors, std::vector<wxColour>{wxColour(10, 200, 30)});
    EXPECT_EQ(sheet->GetWorkingCopy()->customization.ColorizeColor, amber);

    // Without palettes the button opens the picker at once.
    gaAcoPalettes.Clear();
    pick = wxColour(7, 7, 7);
    Press(*sheet, vxID_SHEET_ICON_COLOUR);
    // Still the two from before, one for the icon's button and one for the overlay's: this press
    // brought up no menu.
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(sheet->GetWorkingCopy()->customization.ColorizeColor, wxColour(7, 7, 7));
    // The picker is opened with the working copy's current colour, here the amber from the palette
    // and not the item's stored blue.
    EXPECT_EQ(asked.back().colour, amber);

    ASSERT_EQ(Run(*sheet), vxSHEET_RETURN_OK);
    EXPECT_EQ(sheet->m_IconColor, wxColour(7, 7, 7));
    EXPECT_EQ(sheet->m_OverlayColor, wxColour(10, 200, 30));
    EXPECT_TRUE(messages.empty());
}

TEST_F(IconCollectionPropertySheetTest, CodeButtonsCopyTheWorkingCopysCode)
{
    Add("Item");
    Select({0});
    auto sheet = Open();
    Control<wxChoice>(*sheet, vxID_SHEET_OVERLAY_POS)->SetSelection(0);
    Send(*sheet, vxID_SHEET_OVERLAY_POS, wxEVT_CHOICE);
    const wxString storedSvg = view->GetItem(0)->GetSvgCode(true);
    // 1006 has to match GetImageCode with true and 1016 with false. The text placed first on the
    // clipboard shows that each press replaced it.
    for (int id : {1006, 1016}) {
        PutText("before");
        Press(*sheet, id);
        const wxString copied = ClipboardText();
        EXPECT_EQ(copied, sheet->GetImageCode(id == 1006, false)) << id;
        EXPECT_FALSE(copied.empty()) << id;
    }
    // The sheet has moved the overlay to position 1 while the item still has 4, so equal codes
    // would mean that the sheet used the item.
    EXPECT_NE(sheet->GetImageCode(true, false), storedSvg);
}

TEST_F(IconCollectionPropertySheetTest, CustomIconWithoutDescriptionTakesItsSizesFromTheDrawing)
{
    library.Write("custom/Fam/Mine/shape.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                  "<rect x='4' y='4' width='16' height='16' fill='#2060C0'/></svg>");
    Add("Shape", "shape.svg", "Mine", "");
    Select({0});
    ASSERT_TRUE(view->GetItem(0)->IsCustomIcon());
    auto sheet = Open();
    EXPECT_EQ(sheet->GetLargeSize(), 24);
    // Half the large size, 24 / 2 = 12, although the set holds no separate small drawing.
    EXPECT_EQ(sheet->GetSmallSize(), 12);
    wxAuiNotebook* book = Book(*sheet);
    ASSERT_EQ(book->GetPageCount(), 2u);
    // 320 / 24 = 13 on the General page, 128 / 24 = 5 on the image page.
    EXPECT_EQ(PreviewSizes(book->GetPage(0)), std::vector<wxSize>{wxSize(313, 313)});
    // The divisions drop their remainder, and one pixel is added to the scaled side: 13 * 24 + 1 =
    // 313 and 5 * 24 + 1 = 121.
    EXPECT_EQ(PreviewSizes(book->GetPage(1)), std::vector<wxSize>{wxSize(121, 121)});
    EXPECT_TRUE(HasText(book->GetPage(0), "aligned on 24x24 grid"));
}

TEST_F(IconCollectionPropertySheetTest, BackgroundsAndDisabledSwatchesFollowTheInterface)
{
    Add("A");
    Add("B");
    Select({0, 1});
    const struct {
        int mode;
        wxColour notebook, sheet, disabled;
    } cases[] = {
        {1, wxColour(250, 250, 250), wxColour(230, 230, 230), wxColour(210, 210, 210)},
        {2, wxColour(30, 30, 30), wxColour(40, 40, 40), wxColour(60, 60, 60)},
    };
    for (const auto& c : cases) {
        // Set before Open, so each case looks at a new sheet built in its mode; recolouring a
        // sheet that is already open is not covered here.
        gInterfaceColorMode = c.mode;
        auto sheet = Open();
        EXPECT_EQ(Book(*sheet)->GetBackgroundColour(), c.notebook) << c.mode;
        EXPECT_EQ(sheet->GetBackgroundColour(), c.sheet) << c.mode;
        for (int id : {vxID_SHEET_ICON_COLOUR, vxID_SHEET_OVERLAY_COLOUR,
                       vxID_SHEET_BACKGROUND_COLOUR})
            EXPECT_EQ(SwatchColour(Control<wxBitmapButton>(*sheet, id)->GetBitmapDisabled()),
                      c.disabled)
                << c.mode << " " << id;
    }
}

TEST_F(IconCollectionPropertySheetTest, CancelEndsWithTheCancelId)
{
    Add("A");
    Select({0});
    auto sheet = Open();
    // The return value is how a caller tells a cancelled sheet from an accepted one: wxID_CANCEL
    // instead of vxSHEET_RETURN_OK. The typed name stays in the sheet and the item keeps its own.
    EXPECT_EQ(Run(*sheet, [&] { Control<wxTextCtrl>(*sheet, vxID_SHEET_NAME)->SetValue("X"); },
                  wxID_CANCEL),
              wxID_CANCEL);
    EXPECT_EQ(view->GetItem(0)->name, "A");
}
