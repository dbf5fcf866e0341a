// Edit, Edit With, Duplicate For Edition, View In Folder, Delete and the
// Pathquill button on the icon pane of the real main window, with recorder
// scripts standing in for the editor and the file manager.

#include <cstdlib>
#include <optional>

#include <wx/xml/xml.h>

#include "IconLibraryFixture.h"
#include "ProgramRecorder.h"
#include "app/WebPages.h"
#include "browser/IconFileNames.h"
#include "dialogs/FindDialog.h"
#include "dialogs/EditWithPathquillDialog.h"
#include "app/InterfaceOptions.h"
#include "app/OutsideProgramOptions.h"

namespace {

using Runs = std::vector<std::vector<std::string>>;

} // namespace

// Adds to the library fixture what is needed for starting outside programs: a search path that
// begins in the temporary folder, and helpers that create icons in pairs of large and small.
class IconFileCommandsTest : public IconLibraryFixture {
protected:
    void SetUp() override
    {
        IconLibraryFixture::SetUp();
        // Can be null when the variable is not set, and building a string from null is undefined,
        // hence the test on the next line.
        const char* path = std::getenv("PATH");
        // The temporary bin folder comes first, so a recorder there is found before an installed
        // program of the same name, as with xdg-open below.
        env.Set("PATH", dir.File("bin") + ":" + (path ? path : ""));
    }
    // Clears the responders whose lambdas refer to locals of the finished test before the base
    // class takes the window down.
    void TearDown() override
    {
        VxSetEditorOfferResponder({});
        VxSetWebPageResponder({});
        IconLibraryFixture::TearDown();
    }

    // A stock icon with its small twin in set Line.
    void LineStockIcon(const std::string& name)
    {
        // The twin has the same file name and differs only in the folder, large or small.
        Icon("stock/Alpha/Line/large/" + name + ".vxvi");
        Icon("stock/Alpha/Line/small/" + name + ".vxvi");
    }
    // A user's icon with its small twin in set Line.
    void LineCustomIcon(const std::string& name)
    {
        Icon("custom/Alpha/Line/large/" + name + ".svg");
        Icon("custom/Alpha/Line/small/" + name + ".svg");
    }

    // The absolute path as a standard string, the form in which the recorders report the arguments
    // they were started with.
    std::string Full(const std::string& relative) const { return dir.File(relative); }
};

TEST_F(IconFileCommandsTest, EditingAStockIconEditsANewNumberedCopyAndItsTwin)
{
    LineStockIcon("arrow");
    LineStockIcon("home");
    ProgramRecorder editor(dir, "editor");
    OpenOnIconSet("stock/Alpha/Line");
    gVectorEditorPathname = wxString::FromUTF8(editor.path);
    // Switched on so that the first edit asks; the last part of the test switches it off through
    // the message box.
    gbShowDialogEditOriginalIconCopy = true;
    const std::vector<std::string> before = ViewFiles();

    SelectIcons({"stock/Alpha/Line/large/arrow.vxvi"});
    EXPECT_TRUE(Enabled(ID_EDIT_ICON));
    // The fixture's responder reads this member at each box, so changing it between commands
    // changes the reply.
    answer = wxNO;
    Command(ID_EDIT_ICON);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message,
              "Original Vendrum icons cannot be edited directly.\nDo you want to make an editable copy?");
    EXPECT_TRUE(asked[0].withDontShowAgain);
    EXPECT_EQ(asked[0].style, wxYES_NO | wxICON_INFORMATION | vxDONT_SHOW_AGAIN);
    EXPECT_FALSE(Exists("custom/Alpha/Line/large/arrow-2.svg"));
    EXPECT_EQ(ViewFiles(), before);
    // Answering No must not count as a wish to stop the question.
    EXPECT_TRUE(gbShowDialogEditOriginalIconCopy);

    answer = wxYES;
    Command(ID_EDIT_ICON);
    for (const char* copy : {"custom/Alpha/Line/large/arrow-2.svg", "custom/Alpha/Line/small/arrow-2.svg"}) {
        // The original is a .vxvi file, while its copy has to be readable as XML with an svg root.
        // Loading is asserted because the root node is used right after it.
        wxXmlDocument svg;
        ASSERT_TRUE(svg.Load(Path(copy))) << copy;
        EXPECT_EQ(svg.GetRoot()->GetName(), "svg");
        EXPECT_TRUE(svg.GetRoot()->GetAttribute("width").StartsWith("32")) << svg.GetRoot()->GetAttribute("width");
    }
    const std::vector<std::string> copy{"custom/Alpha/Line/large/arrow-2.svg"};
    // The selection moves from the original to the new copy, in the view as well as in the global
    // list.
    EXPECT_EQ(SelectedFiles(), copy);
    EXPECT_EQ(Relative(gsaSelectedIconFiles), copy);
    // The copy goes directly behind its original and not to the end, giving arrow, arrow-2, home.
    EXPECT_EQ(Relative(gsaIconFiles),
              (std::vector<std::string>{"stock/Alpha/Line/large/arrow.vxvi", copy[0],
                                        "stock/Alpha/Line/large/home.vxvi"}));
    // The small list runs parallel to the large one, so the twin of the copy must sit at the same
    // index 1.
    EXPECT_EQ(Relative(gsaSmallIconFiles)[1], "custom/Alpha/Line/small/arrow-2.svg");
    EXPECT_EQ(ViewFiles(), Relative(gsaIconFiles));
    // Each inner list holds the arguments of one start. The editor is started once per file, the
    // large icon first.
    EXPECT_EQ(editor.Runs(2), (Runs{{Full("custom/Alpha/Line/large/arrow-2.svg")},
                                    {Full("custom/Alpha/Line/small/arrow-2.svg")}}));

    // Ticking "don't show again" with Yes stops the question; the next copy
    // takes the next number.
    VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool& dontShowAgain) {
        asked.push_back(request);
        // Writing to the reference is how the responder ticks the box.
        dontShowAgain = true;
        return wxYES;
    });
    // Selected again because the last edit left the copy selected, and a user's own icon would be
    // edited in place without a question.
    SelectIcons({"stock/Alpha/Line/large/arrow.vxvi"});
    Command(ID_EDIT_ICON);
    EXPECT_FALSE(gbShowDialogEditOriginalIconCopy);
    SelectIcons({"stock/Alpha/Line/large/home.vxvi"});
    Command(ID_EDIT_ICON);
    // The three questions are the No, the Yes and the ticked Yes; the edit of home added none.
    EXPECT_EQ(asked.size(), 3u);
    // arrow-2 is taken by the first copy, so the second becomes arrow-3. Numbers are counted per
    // name, which is why home starts at 2.
    EXPECT_TRUE(Exists("custom/Alpha/Line/large/arrow-3.svg"));
    EXPECT_TRUE(Exists("custom/Alpha/Line/small/home-2.svg"));
    // Three edits went through, each starting the editor for a large and a small file.
    EXPECT_EQ(editor.Runs(6).size(), 6u);
}

TEST_F(IconFileCommandsTest, WithoutAnEditorTheUserIsAskedToChooseOne)
{
    // A user's own icon, so the question about making a copy cannot get in the way.
    LineCustomIcon("pen");
    ProgramRecorder editor(dir, "editor");
    OpenOnIconSet("stock/Alpha/Line");
    gVectorEditorPathname.clear();
    SelectIcons({"custom/Alpha/Line/large/pen.svg"});

    std::vector<vxFileDialogRequest> choosers;
    // Captured by reference below, so assigning to it later changes what the file chooser answers.
    wxString chosen;
    VxSetFileDialogResponder([&](const vxFileDialogRequest& request) {
        choosers.push_back(request);
        return chosen;
    });
    answer = wxNO;
    Command(ID_EDIT_ICON);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, "No SVG vector editor defined. Do you want to specify one now?");
    EXPECT_EQ(asked[0].caption, "SVG vector editor");
    EXPECT_EQ(asked[0].style, wxYES_NO | wxICON_QUESTION);
    EXPECT_TRUE(choosers.empty());

    answer = wxYES;
    Command(ID_EDIT_ICON);   // cancelled
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].message, "Select SVG Vector Editor Application...");
    EXPECT_EQ(choosers[0].wildcard, "All files (*)|*");
    // Cancelling leaves the editor undefined, so the next command has to ask again.
    EXPECT_TRUE(gVectorEditorPathname.empty());

    chosen = wxString::FromUTF8(editor.path);
    Command(ID_EDIT_ICON);
    EXPECT_EQ(gVectorEditorPathname, chosen);
    EXPECT_EQ(editor.Runs(2), (Runs{{Full("custom/Alpha/Line/large/pen.svg")},
                                    {Full("custom/Alpha/Line/small/pen.svg")}}));
    // The icon was edited in place: no numbered copy has joined the list.
    EXPECT_EQ(Relative(gsaIconFiles), std::vector<std::string>{"custom/Alpha/Line/large/pen.svg"});
}

TEST_F(IconFileCommandsTest, EditWithUsesTheKnownEditorOfTheCommand)
{
    LineCustomIcon("pen");
    LineCustomIcon("quill");
    ProgramRecorder other(dir, "other");
    ProgramRecorder chosen(dir, "chosen");
    OpenOnIconSet("stock/Alpha/Line");
    // Starts from an empty list, so that the command's offset is the index into exactly these two
    // editors: 0 is other, 1 is chosen.
    gsaKnownVectorEditorPathnames = wxArrayString();
    gsaKnownVectorEditorPathnames.Add(wxString::FromUTF8(other.path));
    gsaKnownVectorEditorPathnames.Add(wxString::FromUTF8(chosen.path));
    // Several selected: only the first is edited.
    SelectIcons({"custom/Alpha/Line/large/pen.svg", "custom/Alpha/Line/large/quill.svg"});
    // With two known editors the offset 2 lies just past the end and must start nothing.
    Command(ID_EDIT_ICON_WITH + 2);   // beyond the known editors
    Command(ID_EDIT_ICON_WITH + 1);
    // Two runs, both for pen: quill is selected too but is left alone, and the small twin follows
    // the large icon.
    EXPECT_EQ(chosen.Runs(2), (Runs{{Full("custom/Alpha/Line/large/pen.svg")},
                                    {Full("custom/Alpha/Line/small/pen.svg")}}));
    EXPECT_TRUE(asked.empty());
}

TEST_F(IconFileCommandsTest, EditAndDuplicateDoNothingOnSearchResults)
{
    LineStockIcon("arrow");
    OpenOnIconSet("stock/Alpha/Line");
    // An editor is set, so the silence below cannot be explained by a missing one.
    gVectorEditorPathname = "/bin/true";
    VxSetFindResponder([](const wxArrayString&) { return std::optional<wxString>("arrow"); });
    Command(ID_EDIT_FIND);
    VxSetFindResponder({});
    // The rest of the test means nothing unless the view really shows search results.
    ASSERT_TRUE(gsCurrentStockIconsIsSearch);
    // The same kind of stock icon is editable in a set's own view, so only the search state can
    // disable the commands here.
    SelectIcons({"stock/Alpha/Line/large/arrow.vxvi"});
    EXPECT_FALSE(Enabled(ID_EDIT_ICON));
    EXPECT_FALSE(Enabled(ID_DUPLICATE_ICON));
    // Sent although they are reported as disabled; even then no question may appear and no copy
    // may be made.
    Command(ID_EDIT_ICON);
    Command(ID_DUPLICATE_ICON);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(Exists("custom/Alpha/Line/large/arrow-2.svg"));
}

TEST_F(IconFileCommandsTest, DuplicateMakesTheNextFreeNumberedCopy)
{
    // The numbers 2 and 3 are taken by user icons and 4 by a stock icon, so the next free one is
    // 5: both folders count. arrow-left shares the beginning of the name but carries no number.
    Icon("stock/Alpha/Flat/large/arrow-4.vxvi");
    Icon("custom/Alpha/Flat/large/arrow-2.svg");
    // Its drawing differs from the one the other icons share, so equal contents later prove that
    // the copy was made from this file and not from a neighbour.
    dir.Write("custom/Alpha/Flat/large/arrow-3.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\"><circle r=\"9\"/></svg>\n");
    Icon("custom/Alpha/Flat/large/arrow-left.svg");
    OpenOnIconSet("stock/Alpha/Flat");

    SelectIcons({"custom/Alpha/Flat/large/arrow-3.svg"});
    EXPECT_TRUE(Enabled(ID_DUPLICATE_ICON));
    Command(ID_DUPLICATE_ICON);
    ASSERT_TRUE(Exists("custom/Alpha/Flat/large/arrow-5.svg"));
    EXPECT_EQ(TempDir::Read(Full("custom/Alpha/Flat/large/arrow-5.svg")),
              TempDir::Read(Full("custom/Alpha/Flat/large/arrow-3.svg")));
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>{"custom/Alpha/Flat/large/arrow-5.svg"});
    EXPECT_EQ(Relative(gsaSelectedIconFiles), SelectedFiles());
    // Set Flat has no small icons, so duplicating must not invent a twin, neither in the list nor
    // on disk.
    EXPECT_TRUE(gsaSmallIconFiles.empty());
    EXPECT_FALSE(Exists("custom/Alpha/Flat/small/arrow-5.svg"));

    SelectIcons({"custom/Alpha/Flat/large/arrow-left.svg"});
    Command(ID_DUPLICATE_ICON);
    // arrow-5 stands behind arrow-4, although it was copied from arrow-3. A name without a number
    // gets 2 for its first copy, so arrow-left gives arrow-left-2, placed right behind it.
    EXPECT_EQ(Relative(gsaIconFiles),
              (std::vector<std::string>{"custom/Alpha/Flat/large/arrow-2.svg",
                                        "custom/Alpha/Flat/large/arrow-3.svg",
                                        "stock/Alpha/Flat/large/arrow-4.vxvi",
                                        "custom/Alpha/Flat/large/arrow-5.svg",
                                        "custom/Alpha/Flat/large/arrow-left.svg",
                                        "custom/Alpha/Flat/large/arrow-left-2.svg"}));
    EXPECT_EQ(ViewFiles(), Relative(gsaIconFiles));
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>{"custom/Alpha/Flat/large/arrow-left-2.svg"});
    EXPECT_TRUE(asked.empty());
}

TEST_F(IconFileCommandsTest, DeleteRemovesTheUsersIconsAndTheirTwinsOnly)
{
    LineStockIcon("alpha");
    LineCustomIcon("beta");
    LineCustomIcon("gamma");
    LineStockIcon("zeta");
    OpenOnIconSet("stock/Alpha/Line");
    const std::vector<std::string> all = ViewFiles();
    // The stock icon comes first on purpose: it is selected together with the others but must
    // survive.
    const std::vector<std::string> chosen{"stock/Alpha/Line/large/alpha.vxvi",
                                          "custom/Alpha/Line/large/beta.svg",
                                          "custom/Alpha/Line/large/gamma.svg"};

    SelectIcons(chosen);
    EXPECT_TRUE(Enabled(ID_DELETE_ICON));
    answer = wxNO;
    Command(ID_DELETE_ICON);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Delete Icons?");
    EXPECT_EQ(asked[0].style, wxYES_NO | wxICON_WARNING);
    // The stock icon has dropped out of the selection, leaving beta and gamma, even though the
    // answer was No.
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>(chosen.begin() + 1, chosen.end()));
    EXPECT_EQ(ViewFiles(), all);
    EXPECT_TRUE(Exists("custom/Alpha/Line/small/beta.svg"));

    // The whole selection is made again, since the first attempt took the stock icon out of it.
    SelectIcons(chosen);
    answer = wxYES;
    Command(ID_DELETE_ICON);
    for (const char* gone : {"custom/Alpha/Line/large/beta.svg", "custom/Alpha/Line/small/beta.svg",
                             "custom/Alpha/Line/large/gamma.svg", "custom/Alpha/Line/small/gamma.svg"})
        EXPECT_FALSE(Exists(gone)) << gone;
    EXPECT_TRUE(Exists("stock/Alpha/Line/large/alpha.vxvi"));
    const std::vector<std::string> left{"stock/Alpha/Line/large/alpha.vxvi",
                                        "stock/Alpha/Line/large/zeta.vxvi"};
    EXPECT_EQ(ViewFiles(), left);
    EXPECT_EQ(Relative(gsaIconFiles), left);
    EXPECT_EQ(Relative(gsaSmallIconFiles), (std::vector<std::string>{"stock/Alpha/Line/small/alpha.vxvi",
                                                                    "stock/Alpha/Line/small/zeta.vxvi"}));
    // The item at the first index of the former selection.
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>{left[0]});
    EXPECT_EQ(Relative(gsaSelectedIconFiles), SelectedFiles());
    EXPECT_EQ(asked.size(), 2u);

    // Only stock icons selected: nothing to delete.
    EXPECT_FALSE(Enabled(ID_DELETE_ICON));
    // No further question may appear, so the count stays at the two from above.
    Command(ID_DELETE_ICON);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(IconFileCommandsTest, DeletingTheLastItemsSelectsTheNewLastOne)
{
    LineStockIcon("alpha");
    LineCustomIcon("beta");
    LineCustomIcon("gamma");
    OpenOnIconSet("stock/Alpha/Line");
    // gamma is at index 2 of three. After the deletion only 0 and 1 are left, so the selection
    // falls back to 1, which is beta. No answer is set, so the fixture's default Yes applies.
    SelectIcons({"custom/Alpha/Line/large/gamma.svg"});
    Command(ID_DELETE_ICON);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Delete Icon?");
    EXPECT_EQ(SelectedFiles(), std::vector<std::string>{"custom/Alpha/Line/large/beta.svg"});
}

TEST_F(IconFileCommandsTest, AFileThatCannotBeDeletedStaysListedAndIsNamed)
{
    LineCustomIcon("beta");
    OpenOnIconSet("stock/Alpha/Line");
    // A regular file nobody may delete, not even the superuser.
    const wxString fixed = "/proc/version";
    // The file has to pass as an editable icon, or the command would leave it out as it does stock
    // icons and never try to delete it.
    ASSERT_TRUE(VxIsEditableIcon(fixed));
    // The large list, the small list and the view must stay in step, so the file is added to all
    // three and gets index 1 in each.
    gsaIconFiles.Add(fixed);
    gsaSmallIconFiles.Add(fixed);
    gpStockIconsThumbnail->Append(new wxImageThumbnailItem(fixed, wxString(), false, 48));
    gpStockIconsThumbnail->ClearSelections();
    // Selected by index, because SelectIcons builds its paths below the temporary folder and this
    // file lies outside it.
    gpStockIconsThumbnail->Select(0, true);
    gpStockIconsThumbnail->Select(1, true);
    Command(ID_DELETE_ICON);
    EXPECT_FALSE(Exists("custom/Alpha/Line/large/beta.svg"));
    // The entry that could not be deleted remains, while beta is gone from both the disk and the
    // list.
    ASSERT_EQ(gsaIconFiles.size(), 1u);
    EXPECT_EQ(gsaIconFiles[0], fixed);
    EXPECT_EQ(gpStockIconsThumbnail->GetCount(), 1);
    // The first box is the question about deleting, the second the error for the one file that
    // failed.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].message, "Unable to delete icon file \"/proc/version\".");
    EXPECT_EQ(asked[1].style, wxOK | wxICON_ERROR);
}

TEST_F(IconFileCommandsTest, ViewInFolderShowsTheFolderOfEachSelectedUserIcon)
{
    LineStockIcon("alpha");
    for (const char* name : {"beta", "gamma", "delta"})
        LineCustomIcon(name);
    ProgramRecorder opener(dir, "xdg-open");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons({"stock/Alpha/Line/large/alpha.vxvi"});
    EXPECT_FALSE(Enabled(ID_VIEW_ICON_IN_FOLDER));
    SelectIcons({"stock/Alpha/Line/large/alpha.vxvi", "custom/Alpha/Line/large/beta.svg",
                 "custom/Alpha/Line/large/gamma.svg", "custom/Alpha/Line/large/delta.svg"});
    EXPECT_TRUE(Enabled(ID_VIEW_ICON_IN_FOLDER));
    Command(ID_VIEW_ICON_IN_FOLDER);
    // All three user icons lie in one folder and it is opened once for each of them, without
    // merging. The selected stock icon adds no run.
    const std::vector<std::string> folder{Full("custom/Alpha/Line/large")};
    EXPECT_EQ(opener.Runs(3), (Runs{folder, folder, folder}));
}

TEST_F(IconFileCommandsTest, PathquillButtonOffersTheEditorOrStartsIt)
{
    LineCustomIcon("pen");
    OpenOnIconSet("stock/Alpha/Line");
    SelectIcons({"custom/Alpha/Line/large/pen.svg"});

    // Not installed: the offer, and its download button opens the product page.
    bPathquillInstalled = false;
    int offered = 0;
    // Captured by reference, so the second command gets a different reply from the same responder.
    int offerAnswer = kEditorOfferClose;
    VxSetEditorOfferResponder([&](wxWindow*) {
        ++offered;
        return offerAnswer;
    });
    std::vector<wxString> pages;
    VxSetWebPageResponder([&](const wxString& page) { pages.push_back(page); });
    Command(ID_PATHQUILL);
    offerAnswer = kEditorOfferDownload;
    Command(ID_PATHQUILL);
    EXPECT_EQ(offered, 2);
    // Two offers but one page: closing the offer opens nothing.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], VxPathquillPageAddress());
    EXPECT_TRUE(pages[0].StartsWith("https://") && pages[0].EndsWith("/pathquill/"));

    // Installed: the selected icon and its twin, or the editor alone for a
    // family node.
    ProgramRecorder pathquill(dir, "pathquill");
    // From here on the command starts the program, so the number of offers has to stay at 2.
    bPathquillInstalled = true;
    gsPathquillExePathname = wxString::FromUTF8(pathquill.path);
    Command(ID_PATHQUILL);
    EXPECT_EQ(pathquill.Runs(2), (Runs{{Full("custom/Alpha/Line/large/pen.svg")},
                                       {Full("custom/Alpha/Line/small/pen.svg")}}));
    EXPECT_EQ(offered, 2);
}

TEST_F(IconFileCommandsTest, PathquillButtonOnAFamilyStartsTheEditorWithoutAFile)
{
    // A family holds icon sets but no icons of its own, so there is no file to hand over.
    OpenOnIconSet("stock/Alpha");
    ProgramRecorder pathquill(dir, "pathquill");
    bPathquillInstalled = true;
    gsPathquillExePathname = wxString::FromUTF8(pathquill.path);
    Command(ID_PATHQUILL);
    // One start with an empty argument list, which is not the same as no start at all.
    EXPECT_EQ(pathquill.Runs(1), Runs{{}});
}
