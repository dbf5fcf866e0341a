// Rename of the user's icons in the real main window, the typed names
// given through the text entry's test seam.

#include <deque>
#include <optional>

#include "IconLibraryFixture.h"
#include "dialogs/FindDialog.h"
#include "dialogs/TextEntry.h"

// Drives the rename command from the typed name to its effects on disk and in the window. Each
// test writes icon files, opens a set, selects icons, queues answers with Type() and then gives
// ID_RENAME_ICON, so Type() has to come before the command. The responder takes answers from
// `typed` and records what was asked in `entries`, while `asked` holds the message boxes. A rename
// touches the files of both sizes, the two icon lists, the view and the selection, and the tests
// compare these with each other.
class IconRenameTest : public IconLibraryFixture {
protected:
    void TearDown() override
    {
        // The responder holds `this`, so it is dropped before the test object goes away.
        VxSetTextEntryResponder({});
        IconLibraryFixture::TearDown();
    }

    // Types each text in turn (no value: Cancel); Cancel once they run out.
    void Type(std::deque<std::optional<wxString>> texts)
    {
        // Only the answers are replaced; `entries` keeps growing, so counts and indexes run over
        // all commands of a test.
        typed = std::move(texts);
        VxSetTextEntryResponder([this](const vxTextEntryRequest& request) {
            entries.push_back(request);
            // Cancel is what ends a command that asks again after each rejected name; four bad
            // names therefore give five requests.
            if (typed.empty())
                return std::optional<wxString>();
            // Copied out first, because pop_front() destroys the element.
            const std::optional<wxString> text = typed.front();
            typed.pop_front();
            return text;
        });
    }

    void LineIcon(const std::string& name, bool twin = true)
    {
        // Both sizes share one file name, and a rename has to move them as a pair.
        Icon("custom/Alpha/Line/large/" + name + ".svg");
        if (twin)
            Icon("custom/Alpha/Line/small/" + name + ".svg");
    }

    std::vector<std::string> Messages() const
    {
        // UTF-8 strings compare directly with the literals in the tests.
        std::vector<std::string> out;
        for (const vxMessageBoxRequest& request : asked)
            out.push_back(request.message.utf8_string());
        return out;
    }

    std::deque<std::optional<wxString>> typed;
    std::vector<vxTextEntryRequest> entries;
};

TEST_F(IconRenameTest, OneIconTakesTheTypedNameWithItsTwin)
{
    LineIcon("my-icon");
    LineIcon("zebra");
    Icon("stock/Alpha/Line/large/arrow.vxvi");
    Icon("stock/Alpha/Line/small/arrow.vxvi");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons({"custom/Alpha/Line/large/my-icon.svg"});
    EXPECT_TRUE(Enabled(ID_RENAME_ICON));

    // The same name in other capitals changes nothing.
    Type({wxString("My Icon")});
    Command(ID_RENAME_ICON);
    ASSERT_EQ(entries.size(), 1u);
    // The entry starts from the file name with hyphens shown as spaces: my-icon.svg gives "my
    // icon".
    EXPECT_EQ(entries[0].value, "my icon");
    EXPECT_EQ(entries[0].caption, "Rename Icon");
    EXPECT_EQ(entries[0].message, "Please enter new name for the icon below. Only editable icons can be "
                                  "deleted.\nIf several icons are selected, numbering will occur.");
    EXPECT_TRUE(Exists("custom/Alpha/Line/large/my-icon.svg"));
    // The icon's own name does not count as taken, so no message appears.
    EXPECT_TRUE(asked.empty());

    // Outer blanks go, capitals are lowered and the inner space becomes a hyphen, which gives
    // home-page.svg.
    Type({wxString("  Home Page ")});
    Command(ID_RENAME_ICON);
    EXPECT_FALSE(Exists("custom/Alpha/Line/large/my-icon.svg"));
    EXPECT_FALSE(Exists("custom/Alpha/Line/small/my-icon.svg"));
    EXPECT_TRUE(Exists("custom/Alpha/Line/large/home-page.svg"));
    EXPECT_TRUE(Exists("custom/Alpha/Line/small/home-page.svg"));
    // Stock icons come first, then the custom ones by name.
    const std::vector<std::string> order{"stock/Alpha/Line/large/arrow.vxvi",
                                         "custom/Alpha/Line/large/home-page.svg",
                                         "custom/Alpha/Line/large/zebra.svg"};
    EXPECT_EQ(Relative(gsaIconFiles), order);
    EXPECT_EQ(ViewFiles(), order);
    EXPECT_EQ(Relative(gsaSmallIconFiles),
              (std::vector<std::string>{"stock/Alpha/Line/small/arrow.vxvi",
                                        "custom/Alpha/Line/small/home-page.svg",
                                        "custom/Alpha/Line/small/zebra.svg"}));
    // The selection follows the file to its new path instead of being lost with the old one.
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>{order[1]});
    EXPECT_EQ(Relative(gsaSelectedIconFiles), SelectedFiles());
    EXPECT_TRUE(asked.empty());
}

TEST_F(IconRenameTest, InvalidOrTakenNamesAskAgain)
{
    LineIcon("pen");
    LineIcon("arrow");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons({"custom/Alpha/Line/large/pen.svg"});

    // A dot, a slash and a blank name are invalid; "Arrow" is well formed but meets arrow.svg once
    // lowered. The queue is then empty, so the fifth request is cancelled.
    Type({wxString("a.b"), wxString("x/y"), wxString("   "), wxString("Arrow")});
    Command(ID_RENAME_ICON);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[1].value, "a.b");   // as the user left it
    EXPECT_EQ(entries[4].value, "arrow"); // the taken name, as shown
    const std::string invalid = "Please specify a valid icon name.";
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              invalid, invalid, invalid,
                              "Icon file \"arrow\" already exists, please specify a different name."}));
    EXPECT_EQ(asked[0].style, wxOK | wxICON_ERROR);
    // Cancel after the rejections leaves the file and the lists as they were.
    EXPECT_TRUE(Exists("custom/Alpha/Line/large/pen.svg"));
    EXPECT_EQ(Relative(gsaIconFiles), (std::vector<std::string>{"custom/Alpha/Line/large/arrow.svg",
                                                                "custom/Alpha/Line/large/pen.svg"}));
}

TEST_F(IconRenameTest, SeveralIconsAreNumberedPastTakenNames)
{
    for (const char* name : {"c", "b", "a"})
        LineIcon(name);
    // Takes number 2 in advance, so the numbering has to step over it: a, b and c become star-1,
    // star-3 and star-4.
    LineIcon("star-2");
    Icon("stock/Alpha/Line/large/home.vxvi");
    Icon("stock/Alpha/Line/small/home.vxvi");
    OpenOnIconSet("stock/Alpha/Line");
    // The stock icon leaves the selection first.
    SelectIcons({"custom/Alpha/Line/large/a.svg", "custom/Alpha/Line/large/b.svg",
                 "custom/Alpha/Line/large/c.svg", "stock/Alpha/Line/large/home.vxvi"});
    Type({wxString("Star")});
    Command(ID_RENAME_ICON);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].caption, "Rename Icons");
    // The proposed name is that of the first custom icon; the stock icon, though ahead of it in
    // the list, gives none.
    EXPECT_EQ(entries[0].value, "a");

    const std::vector<std::string> renamed{"custom/Alpha/Line/large/star-1.svg",
                                           "custom/Alpha/Line/large/star-3.svg",
                                           "custom/Alpha/Line/large/star-4.svg"};
    for (const char* size : {"large", "small"})
        for (const char* name : {"a", "b", "c"})
            EXPECT_FALSE(Exists(std::string("custom/Alpha/Line/") + size + "/" + name + ".svg"));
    for (const char* name : {"star-1", "star-3", "star-4"})
        EXPECT_TRUE(Exists(std::string("custom/Alpha/Line/small/") + name + ".svg")) << name;
    EXPECT_EQ(Relative(gsaIconFiles),
              (std::vector<std::string>{"stock/Alpha/Line/large/home.vxvi", renamed[0],
                                        "custom/Alpha/Line/large/star-2.svg", renamed[1], renamed[2]}));
    EXPECT_EQ(ViewFiles(), Relative(gsaIconFiles));
    // Entry 3 in both lists is star-3, after home, star-1 and star-2: large and small stay
    // parallel by index.
    EXPECT_EQ(Relative(gsaSmallIconFiles)[3], "custom/Alpha/Line/small/star-3.svg");
    EXPECT_EQ(SelectedFiles(), renamed);
    EXPECT_EQ(Relative(gsaSelectedIconFiles), renamed);
    EXPECT_TRUE(asked.empty());
}

TEST_F(IconRenameTest, TwelveIconsGetTwoDigitNumbersAndAnOrphanTwinIsReplaced)
{
    std::vector<std::string> selected;
    // Twelve icons, a to l, the smallest round case here that needs numbers of two digits.
    for (char c = 'a'; c < 'a' + 12; ++c) {
        LineIcon(std::string(1, c));
        selected.push_back(std::string("custom/Alpha/Line/large/") + c + ".svg");
    }
    // A small file with no large icon beside it does not make the name taken; x-01 is still given
    // out.
    dir.Write("custom/Alpha/Line/small/x-01.svg", "orphan");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons(selected);
    Type({wxString("x")});
    Command(ID_RENAME_ICON);
    std::vector<std::string> expected;
    // All numbers get the width of the highest, so 1 becomes x-01 and 12 becomes x-12; three icons
    // above got single digits.
    for (int n = 1; n <= 12; ++n)
        expected.push_back(wxString::Format("custom/Alpha/Line/large/x-%02d.svg", n).utf8_string());
    EXPECT_EQ(Relative(gsaIconFiles), expected);
    EXPECT_EQ(SelectedFiles(), expected);
    // The small twin of a.svg has taken the orphan's place, so the old content must be gone.
    EXPECT_NE(TempDir::Read(dir.File("custom/Alpha/Line/small/x-01.svg")), "orphan");
}

TEST_F(IconRenameTest, NothingToRenameOnSearchResultsOrStockIcons)
{
    LineIcon("pen");
    Icon("stock/Alpha/Line/large/home.vxvi");
    Icon("stock/Alpha/Line/small/home.vxvi");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons({"stock/Alpha/Line/large/home.vxvi"});
    EXPECT_FALSE(Enabled(ID_RENAME_ICON));
    Type({wxString("other")});
    // Given although the command is disabled: no text entry may open.
    Command(ID_RENAME_ICON);
    EXPECT_TRUE(entries.empty());

    // The same custom icon can be renamed in its set, but not while it is shown as a search
    // result.
    VxSetFindResponder([](const wxArrayString&) { return std::optional<wxString>("pen"); });
    Command(ID_EDIT_FIND);
    // TearDown() of this class resets only the text entry's responder, so this one is dropped
    // here.
    VxSetFindResponder({});
    SelectIcons({"custom/Alpha/Line/large/pen.svg"});
    EXPECT_FALSE(Enabled(ID_RENAME_ICON));
    Command(ID_RENAME_ICON);
    // `entries` was never cleared, so this covers both commands.
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(Exists("custom/Alpha/Line/large/pen.svg"));
}
