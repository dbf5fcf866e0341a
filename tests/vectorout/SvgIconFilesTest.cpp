/*
 * Checks how a job's SVG files are named, placed and written. VxVectorOutputBaseName chooses the
 * name, VxVectorOutputPath refuses one that is not a plain file name, and CreateSVG writes the
 * file and records its path in the job. With small icons on, the large variant comes first and a
 * failure there ends the work.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VectorTestLibrary.h"
#include "app/FilePaths.h"
#include "support/TempDir.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"

namespace {

using vectortest::Entries;
using vectortest::Library;

// Compared with the very start of a file, so nothing may come before it, not even a byte order
// mark.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(SvgIconFiles, BaseNameFollowsTheJobNameOrTheIconAndPositionedOverlay)
{
    Library lib;
    lib.WriteIcon("large/open.o.vxvi", vectortest::kIcon);
    struct Case {
        const char* what;
        wxString name;
        wxString icon;
        wxString overlay;
        int corner;
        const char* expected;
    };
    // A job name wins over everything else. Otherwise the icon's name is joined to the overlay's
    // name and corner, open and lock at corner 4 giving open-lock.4, but only if the overlay has a
    // file for that corner. The ending .o of an icon variant is dropped, so open.o gives open.
    const Case cases[] = {
        {"job name wins", "My icon", lib.Icon("large/open.vxvi"), lib.Overlay(), 4, "My icon"},
        {"overlay file at the corner", "", lib.Icon("large/open.vxvi"), lib.Overlay(), 4, "open-lock.4"},
        {"no overlay file at that corner", "", lib.Icon("large/open.vxvi"), lib.Overlay(), 2, "open"},
        {"no overlay", "", lib.Icon("large/open.vxvi"), "", 4, "open"},
        {"overlay variant of the icon", "", lib.Icon("large/open.o.vxvi"), "", 0, "open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxVectorOutputBaseName(c.name, c.icon, c.overlay, c.corner).utf8_string(), c.expected)
            << c.what;
}

TEST(SvgIconFiles, OnlyPlainFileNamesAreSafeBaseNames)
{
    // The explicit length of 5 keeps the zero character and the x after it. Without it the string
    // would end at "nul", which is a plain name and would be accepted.
    const struct {
        wxString base;
        bool safe;
    } cases[] = {
        {"open-lock.4", true}, {"with blank \"quoted\"", true}, {wxString::FromUTF8("h\xC3\xA9llo"), true},
        {"", false},           {".", false},                    {"..", false},
        {"../up", false},      {"a/b", false},                  {"a\\b", false},
        {"tab\there", false},  {wxString("nul\0x", 5), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxIsSafeOutputBaseName(c.base), c.safe) << c.base.utf8_string();
    // A refused name gives an empty path, which callers have to test before they write.
    EXPECT_EQ(VxVectorOutputPath("/out", "../x", ".svg"), "");
    EXPECT_EQ(VxVectorOutputPath("/out", "x", ".svg"), "/out/x.svg");
}

TEST(SvgIconFiles, IconWithOverlayAtCornerFourIsNamedAfterBoth)
{
    Library lib;
    TempDir out;
    auto withOverlay = lib.Job("", 4, false);
    auto alone = lib.Job("", 0, false);
    EXPECT_TRUE(withOverlay->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.Path())));
    EXPECT_TRUE(alone->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.Path())));
    // Both jobs use the same icon and folder, and only the overlay part of the name keeps the
    // second from replacing the first.
    EXPECT_EQ(Entries(out.Path()), (std::vector<std::string>{"open-lock.4.svg", "open.svg"}));
    EXPECT_EQ(withOverlay->largeGlyphFile.utf8_string(), out.File("open-lock.4.svg"));
    for (const char* name : {"open-lock.4.svg", "open.svg"}) {
        const std::string text = TempDir::Read(out.File(name));
        EXPECT_EQ(text.compare(0, kDeclaration.size(), kDeclaration), 0) << name;
        EXPECT_NE(vectortest::Parse(text), nullptr) << name;
        EXPECT_EQ(vectortest::Run("xmllint --noout " + vectortest::Quoted(out.File(name))), 0) << name;
    }
}

TEST(SvgIconFiles, SmallIconsGoIntoLargeAndSmallFolders)
{
    Library lib;
    TempDir out;
    auto job = lib.Job("mine", 4, true);
    ASSERT_TRUE(job->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.Path())));
    EXPECT_EQ(Entries(out.Path()), (std::vector<std::string>{"large/", "small/"}));
    EXPECT_EQ(Entries(out.File("large")), std::vector<std::string>{"mine.svg"});
    EXPECT_EQ(Entries(out.File("small")), std::vector<std::string>{"mine.svg"});
    EXPECT_EQ(job->largeGlyphFile.utf8_string(), out.File("large") + "/mine.svg");
    EXPECT_EQ(job->smallGlyphFile.utf8_string(), out.File("small") + "/mine.svg");
    EXPECT_EQ(TempDir::Read(out.File("small/mine.svg")).compare(0, kDeclaration.size(), kDeclaration), 0);
}

TEST(SvgIconFiles, FailedLargeCompositionLeavesSmallUntried)
{
    Library lib;
    TempDir out;
    auto job = lib.Job("mine", 0, true);
    job->iconFile = lib.Icon("large/missing.vxvi");
    job->largeGlyphFile = "earlier";
    // The large folder exists before the composition fails, and small is not tried. The recorded
    // path stays as it was, whereas CreateFontIcons empties it in the same situation.
    EXPECT_FALSE(job->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.Path())));
    EXPECT_EQ(Entries(out.Path()), std::vector<std::string>{"large/"});
    EXPECT_EQ(job->largeGlyphFile, "earlier");
}

TEST(SvgIconFiles, UnsafeJobNamesWriteNothing)
{
    Library lib;
    TempDir root;
    // The output folder lies one level below the temporary root, so a file written through
    // "../escaped" would show up in the root's listing.
    const std::string out = root.File("out");
    ASSERT_TRUE(VxEnsureFolderExists(wxString::FromUTF8(out)));
    for (const char* name : {"../escaped", "sub/dir", ".."}) {
        auto job = lib.Job(name, 0, false);
        EXPECT_FALSE(job->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out))) << name;
    }
    EXPECT_EQ(Entries(root.Path()), std::vector<std::string>{"out/"});
    EXPECT_TRUE(Entries(out).empty());
}

TEST(SvgIconFiles, WritingAgainReplacesAndAFailedWriteKeepsThePath)
{
    Library lib;
    TempDir out;
    const std::string path = out.Write("open.svg", "old content");
    auto job = lib.Job("", 0, false);
    ASSERT_TRUE(job->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.Path()) + "/"));
    EXPECT_EQ(TempDir::Read(path).compare(0, kDeclaration.size(), kDeclaration), 0);
    // The given folder is joined as it stands, so its closing slash leads to a double one in the
    // recorded path.
    EXPECT_EQ(job->largeGlyphFile.utf8_string(), out.Path() + "//open.svg");

    // A folder that does not exist cannot be written; the path is kept all the same.
    EXPECT_FALSE(job->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.File("missing"))));
    // CreateSVG makes the large and small folders but not the folder it is given, so this write
    // fails. The path is recorded even so, which means a filled field does not prove that the file
    // exists.
    EXPECT_EQ(job->largeGlyphFile.utf8_string(), out.File("missing") + "/open.svg");
}

TEST(SvgIconFiles, SubFolderThatCannotBeMadeSetsTheErrorCode)
{
    Library lib;
    TempDir out;
    // A plain file already has the name of the folder, so the folder cannot be made. The result
    // has to carry the error code and the path that failed.
    out.Write("large", "a file where the folder should be");
    auto job = lib.Job("mine", 0, true);
    const vxJobResult result = job->CreateSVG(vxGenerationRequest(), wxString::FromUTF8(out.Path()));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, vxGenerationError::OutputFolder);
    EXPECT_EQ(result.file, wxString::FromUTF8(out.Path() + "/large"));
}

TEST(SvgIconFiles, TextIsWrittenAsUtf8)
{
    TempDir out;
    // The text has a character of two bytes and one of three. Comparing raw bytes shows any other
    // encoding, and also a byte order mark put in front.
    const wxString text = wxString::FromUTF8("<t>h\xC3\xA9llo \xE2\x82\xAC</t>\n");
    ASSERT_TRUE(VxWriteUtf8TextFile(wxString::FromUTF8(out.File("t.xml")), text));
    EXPECT_EQ(TempDir::Read(out.File("t.xml")), "<t>h\xC3\xA9llo \xE2\x82\xAC</t>\n");
}

} // namespace
