// The export dialog and the preferences on a 1366 x 768 laptop screen,
// measured from the dialogs' own sizes (support/LaptopScreen.h says how a
// window is taken to fit), and what they show whole: the first glyph index,
// the six tabs, the texts of every page and the marks under the cache
// slider.

#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/OptionGlobals.h"
#include "dialogs/ExportDialog.h"
#include "dialogs/PreferencesPropertySheet.h"
#include "support/LaptopScreen.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/WidgetImage.h"

namespace {

// Every static text of the window and its children whose text needs more
// room than the text has.
void FindCutTexts(wxWindow* window, std::string& cut)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = wxDynamicCast(child, wxStaticText)) {
            wxClientDC dc(label);
            dc.SetFont(label->GetFont());
            wxCoord width = 0, height = 0;
            dc.GetMultiLineTextExtent(label->GetLabelText(), &width, &height);
            const wxSize have = label->GetSize();
            if (width > have.x || height > have.y)
                cut += "\"" + label->GetLabelText().ToStdString(wxConvUTF8) + "\" needs " +
                       SizeText(wxSize(width, height)) + ", has " + SizeText(have) + "\n";
        }
        FindCutTexts(child, cut);
    }
}

wxStaticText* LabelStartingWith(wxWindow* window, const wxString& start)
{
    for (wxWindow* child : window->GetChildren())
        if (auto* label = wxDynamicCast(child, wxStaticText))
            if (label->GetLabelText().StartsWith(start))
                return label;
    return nullptr;
}

class DialogsOnALaptopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No installed catalogue: the language list is English alone.
        env.Set("EMBLEMIST_RESOURCES_DIR", resources.Path());
        ResetOptionGlobals();
    }
    void TearDown() override { ResetOptionGlobals(); }

    TempDir resources;
    ScopedEnv env;
};

} // namespace

TEST_F(DialogsOnALaptopTest, TheExportDialogFitsAndShowsTheFirstGlyphIndexWhole)
{
    gsFontCharStartIndex = "xE000";
    gbVectorFontIcons = true;
    vxDlgExportTo dialog(nullptr, "Create Collection Icon Files (Sample) - 14 icons", "/tmp",
                         wxDD_DEFAULT_STYLE);
    EXPECT_TRUE(FitsLaptopScreen(dialog.GetSize())) << SizeText(dialog.GetSize());

    auto* index = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(ID_EXPORTDLG_FONTINDEX));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GetValue(), "xE000");
    // The toolkit's own measure of the entry that shows that text.
    EXPECT_GE(index->GetSize().x, index->GetSizeFromText("xE000").x);
}

TEST_F(DialogsOnALaptopTest, PreferencesShowAllTabsAndEveryTextWhole)
{
    gsIconFormatSeparatorChar = "_";
    PreferencesPropertySheet sheet(nullptr);
    EXPECT_TRUE(FitsLaptopScreen(sheet.GetSize())) << SizeText(sheet.GetSize());
    sheet.Show();
    auto* notebook = wxDynamicCast(sheet.GetBookCtrl(), wxAuiNotebook);
    ASSERT_NE(notebook, nullptr);
    wxAuiTabCtrl* tabs = notebook->GetActiveTabCtrl();
    ASSERT_NE(tabs, nullptr);
    // The strip lays its tabs out when it paints.
    RunEventsUntil([] { return false; }, 500);

    // Every tab can be hit along the strip, and no scroll arrow can.
    std::vector<bool> seen(notebook->GetPageCount(), false);
    bool arrows = false;
    const int middle = tabs->GetClientSize().y / 2;
    for (int x = 0; x < tabs->GetClientSize().x; ++x) {
        wxWindow* page = nullptr;
        if (tabs->TabHitTest(x, middle, &page) && page) {
            const int index = notebook->GetPageIndex(page);
            if (index != wxNOT_FOUND)
                seen[static_cast<size_t>(index)] = true;
        }
        wxAuiTabContainerButton* button = nullptr;
        if (tabs->ButtonHitTest(x, middle, &button))
            arrows = true;
    }
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i]) << "tab " << notebook->GetPageText(i) << " is out of sight";
    EXPECT_FALSE(arrows);

    // The texts of every page, the separator example among them, are whole.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        SCOPED_TRACE(notebook->GetPageText(i).ToStdString(wxConvUTF8));
        notebook->SetSelection(i);
        RunEventsUntil([] { return false; }, 100);
        std::string cut;
        FindCutTexts(notebook->GetPage(i), cut);
        EXPECT_EQ(cut, "");
    }
    EXPECT_NE(LabelStartingWith(notebook->GetPage(0), "(e.g: filename_32x32px.png)"), nullptr);
}

TEST_F(DialogsOnALaptopTest, TheCacheMarksSitUnderTheSlidersEnds)
{
    PreferencesPropertySheet sheet(nullptr);
    wxWindow* page = sheet.GetBookCtrl()->GetPage(5);
    auto* slider = dynamic_cast<wxSlider*>(page->FindWindow(1018));
    ASSERT_NE(slider, nullptr);
    wxStaticText* low = LabelStartingWith(page, "10 Mb");
    wxStaticText* middle = LabelStartingWith(page, "250 Mb");
    wxStaticText* high = LabelStartingWith(page, "500 Mb");
    ASSERT_TRUE(low && middle && high);
    const wxRect bar = slider->GetRect();
    for (wxStaticText* mark : {low, middle, high})
        EXPECT_GE(mark->GetRect().GetTop(), bar.GetBottom()) << mark->GetLabelText();
    EXPECT_EQ(low->GetRect().GetLeft(), bar.GetLeft());
    EXPECT_EQ(high->GetRect().GetRight(), bar.GetRight());
    // 250 of 10 to 500 lies within a hundredth of the slider's middle.
    const int centre = middle->GetRect().GetLeft() + middle->GetRect().GetWidth() / 2;
    EXPECT_NEAR(centre, bar.GetLeft() + bar.GetWidth() / 2, bar.GetWidth() / 50);
}

TEST_F(DialogsOnALaptopTest, PreferencesTextsAreSpelledRight)
{
    PreferencesPropertySheet sheet(nullptr);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    EXPECT_NE(LabelStartingWith(book->GetPage(0), "Application Language:"), nullptr);
    wxStaticText* cache = LabelStartingWith(book->GetPage(5), "You can disable this feature");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetLabelText(),
              "You can disable this feature (not recommended) or specify the\n"
              "disk space allocated to this cache folder:");
}
