/*
 * Checks how icon jobs come by distinct names that can serve as file names. MakeUniqueJobName
 * looks for clashes in a job list, while vxUniqueJobNames keeps its own record of names handed
 * out; one test feeds both the same sequence and expects the same answers. Jobs without a name
 * count under the names their files get, so those tests run on a folder of placeholder files. The
 * last two tests work on plain strings and need neither jobs nor files.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "export/JobNames.h"
#include "support/TempDir.h"

namespace {

// One row: the names already in the list, in list order, then the name asked for and the exact
// spelling expected back.
struct UniqueNameCase {
    const char* what;
    std::vector<std::string> existing;
    const char* name;
    const char* expected;
};

TEST(MakeUniqueJobName, TakesTheSmallestFreeSuffixIgnoringCase)
{
    // Clashes ignore case but the result keeps the requested spelling. With Home and home_2
    // listed, "Home" clashes, "Home_2" clashes with home_2, and "Home_3" is free. Numbering starts
    // at 2 and takes the first gap, so Home and Home_3 give "Home_2".
    const UniqueNameCase cases[] = {
        {"empty list", {}, "Home", "Home"},
        {"free name", {"Arrow", "Back"}, "Home", "Home"},
        {"taken", {"Home"}, "Home", "Home_2"},
        {"taken in another case, result keeps the case", {"HOME"}, "home", "home_2"},
        {"suffix taken too", {"Home", "home_2"}, "Home", "Home_3"},
        {"suffix listed before the name", {"Home_2", "Home"}, "Home", "Home_3"},
        {"gap is used", {"Home", "Home_3"}, "Home", "Home_2"},
        {"suffix alone does not clash", {"Home_2"}, "Home", "Home"},
        {"built from the name, not the candidate", {"A", "A_2", "A_3"}, "A", "A_4"},
        // The writers name a job without a name after its icon and overlay.
        {"no name", {"", "Home"}, "", ""},
    };
    for (const UniqueNameCase& c : cases) {
        // A new list for each row, so that names from one row cannot clash in the next.
        ArrayOfJobs jobs;
        AddJobs(jobs, c.existing);
        EXPECT_EQ(MakeUniqueJobName(&jobs, c.name), c.expected) << c.what;
    }
}

TEST(MakeUniqueJobName, SuccessiveItemsOfOneCollection)
{
    // The list's rule and the rule over the names taken so far agree.
    ArrayOfJobs jobs;
    // Sees only the names passed to Take, so it has to get the same requests in the same order as
    // the list.
    vxUniqueJobNames taken;
    std::vector<std::string> made;
    std::vector<std::string> madeAtOnce;
    for (const char* name : {"Home", "", "home", "", "Home"}) {
        const wxString unique = MakeUniqueJobName(&jobs, name);
        made.push_back(unique.utf8_string());
        madeAtOnce.push_back(taken.Take(name).utf8_string());
        // The name handed out goes into the list, not the one asked for. Had "home" been added
        // instead of "home_2", the last "Home" would get "Home_2" and no longer match the other
        // record.
        AddJobs(jobs, {unique.utf8_string()});
    }
    EXPECT_EQ(made, (std::vector<std::string>{"Home", "", "home_2", "", "Home_3"}));
    EXPECT_EQ(madeAtOnce, made);
}

// A job whose files are named after its icon and overlay: the files need
// only be there.
class JobFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Presence decides the names, so what is left out matters as much: add has a file for
        // corner 4 only, lock has one for corner 4 and one without a corner, and there is no
        // small-overlays folder.
        for (const char* file : {"large/save.vxvi", "large/open.o.vxvi", "small/save.vxvi",
                                 "overlays/add.4.vxvi", "overlays/lock.4.vxvi", "overlays/lock.vxvi"})
            m_dir.Write(file, "x");
    }
    // Builds a job from bare file names, whether or not the files exist. An empty overlay must
    // become an empty path; joined to its folder it would name the folder itself. The small
    // overlay is set only when both a small icon and an overlay are wanted.
    vxIconGenerationJob Job(const char* name, const char* icon, const char* overlay, int corner,
                            bool small = false) const
    {
        vxIconCustomization customization;
        customization.StockOverlayPos = corner;
        const wxString overlayFile = *overlay ? Path(std::string("overlays/") + overlay) : wxString();
        return vxIconGenerationJob(name, Path(std::string("large/") + icon), overlayFile,
                                   small ? Path(std::string("small/") + icon) : wxString(),
                                   small && *overlay ? Path(std::string("small-overlays/") + overlay) : wxString(),
                                   customization);
    }
    wxString Path(const std::string& relative) const { return wxString::FromUTF8(m_dir.File(relative)); }

    // Googletest makes a new fixture object for each test, so each test gets its own folder.
    TempDir m_dir;
};

TEST_F(JobFiles, AJobWithoutANameCarriesTheNamesItsWritersGive)
{
    const struct {
        const char* what;
        vxIconGenerationJob job;
        // Compared in order. Where the writers agree on a name it is listed once, as "save" for
        // the icon alone.
        std::vector<std::string> names;
    } cases[] = {
        {"named", Job("Save", "save.vxvi", "add.vxvi", 4), {"Save"}},
        {"icon alone", Job("", "save.vxvi", "", 0), {"save"}},
        // ICO and ICNS name it after the icon: add.vxvi itself is not there.
        {"overlay at its corner", Job("", "save.vxvi", "add.vxvi", 4), {"save-add.4", "save"}},
        {"overlay with an unpositioned file", Job("", "save.vxvi", "lock.vxvi", 4), {"save-lock.4", "save-lock"}},
        // Vector files drop an overlay not drawn; raster files name it.
        {"overlay at a corner it has no file for", Job("", "save.vxvi", "add.vxvi", 2), {"save", "save-add.2"}},
        {"overlay at no corner", Job("", "save.vxvi", "add.vxvi", 0), {"save", "save-add"}},
        {"overlay variant of an icon", Job("", "open.o.vxvi", "", 0), {"open", "open.o"}},
        // The small overlay is not there: the small vector file has the icon's name.
        {"small variant", Job("", "save.vxvi", "add.vxvi", 4, true), {"save-add.4", "save"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const wxString& name : VxJobFileBaseNames(c.job))
            names.push_back(name.utf8_string());
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST_F(JobFiles, AJobWithoutANameBearsTheNamesOfItsFiles)
{
    // The one job is nameless but occupies both "save" and "save-add.4". The second clash ignores
    // case and puts its number after the corner: "Save-Add.4_2". The overlay's own name, "add",
    // belongs to no file of the job and stays free.
    ArrayOfJobs jobs;
    jobs.Add(new vxIconGenerationJob(Job("", "save.vxvi", "add.vxvi", 4)));
    EXPECT_EQ(MakeUniqueJobName(&jobs, "save"), "save_2");
    EXPECT_EQ(MakeUniqueJobName(&jobs, "Save-Add.4"), "Save-Add.4_2");
    EXPECT_EQ(MakeUniqueJobName(&jobs, "add"), "add");
}

// With no list there is nothing to clash with, so the name comes back unchanged.
TEST(MakeUniqueJobName, NullListGivesTheName)
{
    EXPECT_EQ(MakeUniqueJobName(nullptr, "Home"), "Home");
}

TEST(SafeJobName, ReducesToOneFileNameComponent)
{
    // Each separator or control character becomes one underscore, so "../etc/passwd" keeps its
    // dots and gets two underscores. Only a name that is exactly "." or ".." is emptied; "..."
    // stays. The UTF-8 literals are split before "che" because the hex escape would otherwise take
    // in the "c".
    const struct {
        wxString name;
        wxString expected;
    } cases[] = {
        {"Arrow Up", "Arrow Up"},
        {"../etc/passwd", ".._etc_passwd"},
        {"a\\b", "a_b"},
        {wxString("tab\there"), "tab_here"},
        {wxString("nul") + wxUniChar(0) + "x", "nul_x"},
        {wxString("del") + wxUniChar(0x7F), "del_"},
        {wxString::FromUTF8("Fl\xC3\xA8" "che \xE2\x86\x92"), wxString::FromUTF8("Fl\xC3\xA8" "che \xE2\x86\x92")},
        {"...", "..."},
        {"", ""},
        {".", ""},
        {"..", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vxSafeJobName(c.name), c.expected) << c.name.utf8_string();
}

// Judges the text without changing it. Dots are refused only when they are the whole text, so
// "..hidden" passes. An embedded NUL is refused as well, since C file functions would end the path
// there.
TEST(SinglePathComponent, RefusesAnythingThatLeavesItsFolder)
{
    const struct {
        wxString text;
        bool single;
    } cases[] = {
        {"Arrow.vxvi", true},
        {"Set with blanks", true},
        {"..hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/abs", false},
        {"a\\b", false},
        {wxString("a") + wxUniChar(0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vxIsSinglePathComponent(c.text), c.single) << c.text.utf8_string();
}

} // namespace
