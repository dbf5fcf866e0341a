/*
 * Writes small settings files into a temporary folder and compares the text VxSettingsFileProblem
 * returns for each path, where an empty text means the file can be used. The first test varies the
 * file's content, the second what stands at the path, and its last check puts a reason into the
 * full message the user reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SettingsFileCheck.h"
#include "support/TempDir.h"

namespace {

// Files the configuration reads as they are, and files it cannot hold.
TEST(SettingsFileCheck, NamesWhatTheConfigurationCannotHold)
{
    const struct {
        const char* what;
        std::string text;
        const char* problem;
    } cases[] = {
        {"settings", "[Folders]\nStockIconsRootPathname=/a b/c\n\n; note\n# note\n  [Options]\nx = 1\r\n", ""},
        {"empty", "", ""},
        {"escaped key", "[a\\]b]\nk\\ ey=1\n", ""},
        {"byte-order mark", "\xEF\xBB\xBF[a]\nk=1\n", ""},
        {"UTF-16 with its mark", std::string("\xFF\xFE[\0a\0]\0", 8), ""},
        {"binary", std::string("[a]\nk=\0\x01\x02", 9), "not a text file (byte 0x00 at line 2)"},
        {"escape byte", "k=\x1B[2J\n", "not a text file (byte 0x1B at line 1)"},
        {"a value without a name", "[a]\n=1\n", "line 2: a value without a name"},
        {"no equals sign", "[a]\nkey value\n", "line 2: \"=\" expected"},
        {"group without its end", "[a\nk=1\n", "line 1: a group name without \"]\""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.Write("Emblemist.ini", c.text);
        EXPECT_EQ(VxSettingsFileProblem(wxString::FromUTF8(path)), c.problem) << c.what;
    }
}

TEST(SettingsFileCheck, NamesWhatStandsInThePlaceOfTheFile)
{
    TempDir dir;
    // No file yet: the first start writes one.
    EXPECT_EQ(VxSettingsFileProblem(wxString::FromUTF8(dir.File("config/Emblemist.ini"))), "");
    std::filesystem::create_directories(dir.File("folder/Emblemist.ini"));
    EXPECT_EQ(VxSettingsFileProblem(wxString::FromUTF8(dir.File("folder/Emblemist.ini"))), "it is a folder");
    // With a plain file in the middle of the path, the problem names that file and not the
    // settings file below it.
    const std::string file = dir.Write("file", "x");
    EXPECT_EQ(VxSettingsFileProblem(wxString::FromUTF8(file + "/deeper/Emblemist.ini")),
              "\"" + file + "\" is not a folder");
    EXPECT_EQ(VxSettingsFileMessage("/c/Emblemist.ini", "it is a folder"),
              "Settings file \"/c/Emblemist.ini\" cannot be read: it is a folder.");
}

} // namespace
