#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "export/JobNames.h"

namespace {

struct UniqueNameCase {
    const char* what;
    std::vector<std::string> existing;
    const char* name;
    const char* expected;
};

TEST(MakeUniqueJobName, TakesTheSmallestFreeSuffixIgnoringCase)
{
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
        ArrayOfJobs jobs;
        AddJobs(jobs, c.existing);
        EXPECT_EQ(MakeUniqueJobName(&jobs, c.name), c.expected) << c.what;
    }
}

TEST(MakeUniqueJobName, SuccessiveItemsOfOneCollection)
{
    // The list's rule and the rule over the names taken so far agree.
    ArrayOfJobs jobs;
    vxUniqueJobNames taken;
    std::vector<std::string> made;
    std::vector<std::string> madeAtOnce;
    for (const char* name : {"Home", "", "home", "", "Home"}) {
        const wxString unique = MakeUniqueJobName(&jobs, name);
        made.push_back(unique.utf8_string());
        madeAtOnce.push_back(taken.Take(name).utf8_string());
        AddJobs(jobs, {unique.utf8_string()});
    }
    EXPECT_EQ(made, (std::vector<std::string>{"Home", "", "home_2", "", "Home_3"}));
    EXPECT_EQ(madeAtOnce, made);
}

TEST(MakeUniqueJobName, NullListGivesTheName)
{
    EXPECT_EQ(MakeUniqueJobName(nullptr, "Home"), "Home");
}

TEST(SafeJobName, ReducesToOneFileNameComponent)
{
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
