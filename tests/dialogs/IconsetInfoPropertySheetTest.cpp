// The Icon Set Properties sheet over descriptions given as records: the rows
// it shows, the link it offers and how it ends.

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include "DialogDriving.h"
#include "dialogs/IconsetInfoPropertySheet.h"
#include "library/IconsetInfo.h"

using namespace dialogs_test;

namespace {

// The complete baseline record. Tests change single fields of a copy, so each expected list
// differs from the full one only through that change or the search flag.
vxIconsetInfo Record()
{
    vxIconsetInfo info;
    info.Family = "Essentials";
    info.Name = "Line";
    info.Size = 32;
    info.SizeSmall = 16;
    info.IconCount = 12;
    info.Copyright = "Vendrum";
    info.Author = "Ada";
    info.Version = 2;
    info.Subversion = 5;
    // Day, month and year: the sheet is expected to show this as "March 05, 2025".
    info.Date = "5 3 2025";
    return info;
}

// The page's texts in order: "label=value" per row, "link:<text>><address>"
// for the hyperlink and "text:<text>" for a link shown as plain text.
std::vector<std::string> PageTexts(IconsetInfoPropertySheet& sheet)
{
    // Children come in the order they were created, which makes the result an ordered list that
    // can be compared whole.
    std::vector<std::string> texts;
    for (wxWindow* child : sheet.GetBookCtrl()->GetPage(0)->GetChildren()) {
        const std::string label = child->GetLabel().ToStdString(wxConvUTF8);
        // The link is recognised by its class and the row texts by their window names; whatever is
        // left counts as plain text. A value is appended to the last entry, so its label must come
        // before it: "Author:" then "Ada" gives "Author:=Ada".
        if (auto* link = wxDynamicCast(child, wxHyperlinkCtrl))
            texts.push_back("link:" + label + ">" + link->GetURL().ToStdString(wxConvUTF8));
        else if (child->GetName() == "rowLabel")
            texts.push_back(label + "=");
        else if (child->GetName() == "rowValue")
            texts.back() += label;
        else
            texts.push_back("text:" + label);
    }
    return texts;
}

// Pins the two pieces of process-wide state the rows depend on, the time locale and the search
// flag, and puts them back afterwards.
class IconsetInfoPropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The returned pointer may be overwritten by the next setlocale call, so the name is
        // copied into a string before the locale changes.
        saved = std::setlocale(LC_TIME, nullptr);
        // The expected dates contain the English month name, which the "C" locale guarantees.
        std::setlocale(LC_TIME, "C");
        gsCurrentStockIconsIsSearch = false;
    }
    void TearDown() override
    {
        std::setlocale(LC_TIME, saved.c_str());
        gsCurrentStockIconsIsSearch = false;
    }
    std::string saved;
};

TEST_F(IconsetInfoPropertySheetTest, RowsFollowTheRecord)
{
    const std::string copyright = "Copyright:=\xC2\xA9 Vendrum";
    struct Case {
        const char* name;
        std::function<void(vxIconsetInfo&)> change;
        bool search;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"a set with small icons", [](vxIconsetInfo&) {}, false,
         {"Family:=Essentials", "Icon Set:=Line", "Size:=32x32 (large) - 16x16 (small)",
          "Icons in Set:=12 icons", copyright, "Author:=Ada", "Version:=2.5",
          "Release Date:=March 05, 2025"}},
        {"no small icons", [](vxIconsetInfo& i) { i.SizeSmall = 0; }, false,
         {"Family:=Essentials", "Icon Set:=Line", "Size:=32x32", "Icons in Set:=12 icons",
          copyright, "Author:=Ada", "Version:=2.5", "Release Date:=March 05, 2025"}},
        // Fields the description does not give show as empty.
        {"empty copyrights", [](vxIconsetInfo& i) { i.Copyright.clear(); }, true,
         {"Family:=Essentials", "Copyright:=", "Author:=Ada"}},
        {"no size, version or date",
         [](vxIconsetInfo& i) {
             // Zero marks a missing size and -1 a missing version; the rows remain, with empty
             // values.
             i.Size = i.SizeSmall = 0;
             i.Version = i.Subversion = -1;
             i.Date.clear();
         },
         false,
         {"Family:=Essentials", "Icon Set:=Line", "Size:=", "Icons in Set:=12 icons", copyright,
          "Author:=Ada", "Version:=", "Release Date:="}},
        {"a version without subversion", [](vxIconsetInfo& i) { i.Subversion = -1; }, false,
         {"Family:=Essentials", "Icon Set:=Line", "Size:=32x32 (large) - 16x16 (small)",
          "Icons in Set:=12 icons", copyright, "Author:=Ada", "Version:=2",
          "Release Date:=March 05, 2025"}},
        {"a second copyright", [](vxIconsetInfo& i) { i.Copyright2 = "Others"; }, true,
         {"Family:=Essentials", copyright, "=\xC2\xA9 Others", "Author:=Ada"}},
        {"a link with its label",
         [](vxIconsetInfo& i) {
             i.UrlLink = "https://example.org/line";
             i.UrlLabel = "Line icons";
         },
         true, {"Family:=Essentials", copyright, "Author:=Ada", "link:Line icons>https://example.org/line"}},
        {"a link without a label", [](vxIconsetInfo& i) { i.UrlLink = "mailto:ada@example.org"; },
         true, {"Family:=Essentials", copyright, "Author:=Ada", "link:mailto:ada@example.org>mailto:ada@example.org"}},
        {"a script address stays text", [](vxIconsetInfo& i) { i.UrlLink = "javascript:alert(1)"; },
         true, {"Family:=Essentials", copyright, "Author:=Ada", "text:javascript:alert(1)"}},
        {"a file address stays text",
         [](vxIconsetInfo& i) {
             i.UrlLink = "file:///etc/passwd";
             i.UrlLabel = "Licence";
         },
         true, {"Family:=Essentials", copyright, "Author:=Ada", "text:Licence"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record per row keeps one row's change out of the next.
        vxIconsetInfo info = Record();
        c.change(info);
        // The flag must be set before the sheet is built, because the page is read straight after
        // construction without being shown.
        gsCurrentStockIconsIsSearch = c.search;
        IconsetInfoPropertySheet sheet(nullptr, 0, info);
        EXPECT_EQ(PageTexts(sheet), c.texts);
    }
}

// Checks the sheet's class, its single tab and its return codes, then that the caller's record
// came through unchanged.
TEST_F(IconsetInfoPropertySheetTest, OneTabNamedPropertiesAndOkEndsWithFour)
{
    vxIconsetInfo info = Record();
    info.UrlLink = "https://example.org";
    {
        IconsetInfoPropertySheet sheet(nullptr, 0, info);
        EXPECT_STREQ(sheet.GetClassInfo()->GetClassName(), L"IconsetInfoPropertySheet");
        EXPECT_TRUE(sheet.IsKindOf(wxCLASSINFO(wxPropertySheetDialog)));
        auto* book = wxDynamicCast(sheet.GetBookCtrl(), wxAuiNotebook);
        // The assertions stop the test before a null or empty notebook is used by the checks that
        // follow.
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->GetPageCount(), 1u);
        // The two trailing spaces are part of the tab's text.
        EXPECT_EQ(book->GetPageText(0), "Properties  ");
        EXPECT_EQ(book->GetSelection(), 0);
        // The OK button ends the sheet with wxOK, whose value is 4, and not with the button's id
        // wxID_OK. Callers have to compare with the former.
        EXPECT_EQ(ShowAndAct(sheet, [&] { Press(sheet, wxID_OK); }), wxOK);
        // The sheet worked on its own copy.
        EXPECT_EQ(sheet.GetIconsetInfo().Name, "Line");
    }
    {
        IconsetInfoPropertySheet sheet(nullptr, 0, info);
        // Cancelling does return the button's id, so the two endings use different families of
        // constants.
        EXPECT_EQ(ShowAndAct(sheet, [&] { Press(sheet, wxID_CANCEL); }), wxID_CANCEL);
    }
    EXPECT_EQ(info.Name, "Line");
    EXPECT_EQ(info.UrlLink, "https://example.org");
}

} // namespace
