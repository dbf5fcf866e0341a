// The names the icon file commands make: numbered copies, typed rename
// names and when a name counts as taken.

#include "BrowserTestSupport.h"
#include "browser/IconFileNames.h"

// The part after the last dash is dropped when it is empty or starts with a digit, so "arrow-2b"
// still yields "arrow" while "arrow-left" stays whole. One tail goes per call: "arrow-left-12"
// becomes "arrow-left". A bare "-3" leaves an empty base, which callers have to expect.
TEST(IconFileNames, CopiesAreNumberedFromTheBaseName)
{
    const struct {
        const char* name;
        const char* base;
    } cases[] = {
        {"arrow", "arrow"},
        {"arrow-2", "arrow"},
        {"arrow-2b", "arrow"},
        {"arrow-", "arrow"},
        {"arrow-left", "arrow-left"},
        {"arrow-left-12", "arrow-left"},
        {"a-b-c", "a-b-c"},
        {"-3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxDuplicateBaseName(c.name), c.base) << c.name;
}

TEST(IconFileNames, TypedNamesAreStoredDashedAndShownWithBlanks)
{
    // Each blank becomes one dash, so two blanks give two dashes. The way back turns dashes into
    // blanks, so a dash typed by the user is shown as a blank too.
    EXPECT_EQ(VxDashedIconName("home page  x"), "home-page--x");
    EXPECT_EQ(VxDisplayedIconName("my-icon"), "my icon");

    // A dot is refused even inside a name, which keeps a typed extension or ".." out. Letters
    // beyond ASCII pass; the bytes are decoded as UTF-8 first, so the result does not depend on
    // the locale.
    const struct {
        const char* typed;
        bool valid;
    } names[] = {
        {"home page", true}, {"", false},       {"a.b", false}, {"a/b", false}, {"..", false},
        {"a\\b", false},     {"a:b", false},    {"a*", false},  {"a?", false},  {"a|b", false},
        {"a<b>", false},     {"a\"b", false},   {"caf\xC3\xA9", true},
    };
    for (const auto& n : names)
        EXPECT_EQ(VxIsValidIconName(wxString::FromUTF8(n.typed)), n.valid) << n.typed;

    // The width is the digit count of the number of icons: 9 gives plain "%d", 10 gives "%02d".
    // Zero padding keeps the numbered names in numeric order when they are sorted as text, with 02
    // before 10.
    const struct {
        size_t count;
        const char* format;
    } formats[] = {{2, "%s-%d"},     {9, "%s-%d"},      {10, "%s-%02d"}, {99, "%s-%02d"},
                   {100, "%s-%03d"}, {999, "%s-%03d"}, {1000, "%s-%04d"}};
    for (const auto& f : formats)
        EXPECT_EQ(VxRenameNumberFormat(f.count), f.format) << f.count;
}

class IconFileNamesOnDisk : public BrowserLibraryTest {};

TEST_F(IconFileNamesOnDisk, ANameIsTakenByEitherFormAndEitherType)
{
    // One file is stored with a dash and one with a blank. Typing "my icon" must hit my-icon.vxvi,
    // and "two words" must hit the file that really has the blank. "Arrow" stays free because case
    // counts.
    WriteFiles({"custom/A/S/large/arrow.svg", "custom/A/S/large/my-icon.vxvi",
                "custom/A/S/large/two words.svg"});
    const wxString folder = lib.Path("custom/A/S/large");
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {
        {"arrow", true}, {"my icon", true}, {"two words", true}, {"my-icon", true},
        {"arrows", false}, {"Arrow", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxIsIconNameTaken(folder, c.typed), c.taken) << c.typed;
}

TEST_F(IconFileNamesOnDisk, FreeCopyNameSkipsSvgAndCompressedIconsOfTheOtherRoot)
{
    // Numbers 2 and 3 are taken in the custom root and 4 in the stock root, so the first number
    // free in both is 5.
    WriteFiles({"stock/A/S/large/arrow.vxvi", "stock/A/S/large/arrow-4.vxvi",
                "custom/A/S/large/arrow-2.svg", "custom/A/S/large/arrow-3.svg"});
    const wxString stockRoot = wxString::FromUTF8(lib.Stock());
    const wxString customRoot = wxString::FromUTF8(lib.Custom());

    // Stock source: its SVG copies lie in the user's folder.
    const wxString stock = lib.Path("stock/A/S/large/arrow.vxvi");
    EXPECT_EQ(VxFreeDuplicateName(stock, stockRoot, customRoot), "arrow-5");
    EXPECT_EQ(VxDuplicatePath(stock, "arrow-5", stockRoot, customRoot),
              lib.Path("custom/A/S/large/arrow-5.svg"));

    // The user's icon: the stock arrow-4.vxvi blocks that number too.
    const wxString custom = lib.Path("custom/A/S/large/arrow-3.svg");
    // The source is itself a copy: its base "arrow" is numbered on, giving arrow-5 and not
    // arrow-3-2.
    EXPECT_EQ(VxFreeDuplicateName(custom, stockRoot, customRoot), "arrow-5");
    EXPECT_EQ(VxDuplicatePath(custom, "arrow-5", stockRoot, customRoot),
              lib.Path("custom/A/S/large/arrow-5.svg"));

    // With no numbered copy on disk, numbering starts at 2; the original counts as the first.
    EXPECT_EQ(VxFreeDuplicateName(lib.Path("custom/A/S/large/arrow-left.svg"), stockRoot, customRoot),
              "arrow-left-2");
}

TEST_F(IconFileNamesOnDisk, NoCopyNameWhenAllNumbersAreTaken)
{
    std::vector<std::string> files{"custom/A/S/x.svg"};
    // 255 is the last number tried. With 2 to 255 occupied the result is an empty name, which a
    // caller must check before building a path from it.
    for (int n = 2; n <= 255; ++n)
        files.push_back("custom/A/S/x-" + std::to_string(n) + ".svg");
    WriteFiles(files);
    EXPECT_EQ(VxFreeDuplicateName(lib.Path("custom/A/S/x.svg"), wxString::FromUTF8(lib.Stock()),
                                  wxString::FromUTF8(lib.Custom())),
              "");
}

TEST_F(IconFileNamesOnDisk, OnlyExistingNonCompressedFilesAreEditable)
{
    WriteFiles({"custom/A/S/a.svg", "stock/A/S/b.vxvi", "custom/A/S/c.VXVI"});
    EXPECT_TRUE(VxIsEditableIcon(lib.Path("custom/A/S/a.svg")));
    EXPECT_FALSE(VxIsEditableIcon(lib.Path("stock/A/S/b.vxvi")));
    // The file exists, so it is the extension that rules it out, in capitals as well.
    // VxIsStockIconFile below does distinguish case.
    EXPECT_FALSE(VxIsEditableIcon(lib.Path("custom/A/S/c.VXVI")));
    EXPECT_FALSE(VxIsEditableIcon(lib.Path("custom/A/S/gone.svg")));
    EXPECT_FALSE(VxIsEditableIcon(lib.Path("custom/A/S")));
    // These paths need not exist: the answer comes from the text of the path, and a dot or ".vxvi"
    // in a folder name does not count.
    EXPECT_TRUE(VxIsStockIconFile("/a/b.c/x.vxvi"));
    EXPECT_FALSE(VxIsStockIconFile("/a/b.vxvi/x"));
    EXPECT_FALSE(VxIsStockIconFile("/a/x.VXVI"));
}
