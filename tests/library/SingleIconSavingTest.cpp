/*
 * Drives the SVG, XAML and bitmap save functions through a scripted dialog instead of a real one.
 * Each test sets ui.answer, calls a save function, then compares the written bytes, the questions
 * the dialog received, the reported errors and the folder remembered in the configuration. The
 * fixture has to install the configuration and register the dialog before any save.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include "LibraryTestSupport.h"
#include "app/ConfigStore.h"
#include "library/SingleIconSaving.h"

namespace {

// Answers the save dialog with a fixed path (or a cancel) and records what
// it was asked.
class FakeSaveUi : public vxSingleIconSaveUi {
public:
    bool ChooseSaveFile(wxWindow*, const wxString& title, const wxString& folder,
                        const wxString& defaultName, const wxString& filter, wxString& path,
                        wxString& chosenFolder) override
    {
        // The questions are recorded before the cancel check, so they are available after a
        // cancelled save too.
        askedTitle = title;
        askedFolder = folder;
        askedName = defaultName;
        askedFilter = filter;
        // An empty answer plays the cancel button; path and chosenFolder are then left unset.
        if (answer.empty())
            return false;
        path = answer;
        chosenFolder = answer.BeforeLast('/');
        return true;
    }
    void ShowError(const wxString& message) override { errors.push_back(message.utf8_string()); }

    wxString answer;
    wxString askedTitle, askedFolder, askedName, askedFilter;
    std::vector<std::string> errors;
};

class SingleIconSaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the SVG folder is seeded, so a test can tell an unchanged entry ("/earlier") from
        // one that was never written (empty).
        lib.UseConfig("[Folders]\nSaveAsSvg=/earlier\n");
        VxSetSingleIconSaveUi(&ui);
    }
    // The registered pointer refers to a member of this fixture, so it must be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { VxSetSingleIconSaveUi(nullptr); }

    std::string Read(const wxString& path)
    {
        std::string bytes;
        fixtures::ReadBytes(path.utf8_string(), bytes);
        return bytes;
    }
    wxString Key(const char* key)
    {
        // Stays empty when the key is missing, which the cancel test relies on.
        wxString value;
        gAppConfig->Read(key, &value);
        return value;
    }

    LibraryFolder lib;
    FakeSaveUi ui;
};

TEST_F(SingleIconSaving, TextIsWrittenAsUtf8AndTheFolderRemembered)
{
    ui.answer = lib.Path("out/icon.svg");
    // Saving does not create the folder; the failed-write test shows the error that follows when
    // it is missing.
    wxMkdir(lib.Path("out"));
    const wxString text = wxString::FromUTF8("<svg><!-- \xC3\xA9t\xC3\xA9 \xE2\x82\xAC --></svg>");
    EXPECT_TRUE(SaveAsSVG(text, "home-star", nullptr));
    EXPECT_EQ(Read(ui.answer), "<svg><!-- \xC3\xA9t\xC3\xA9 \xE2\x82\xAC --></svg>");
    EXPECT_EQ(ui.askedTitle, "Save as SVG");
    EXPECT_EQ(ui.askedFolder, "/earlier");
    EXPECT_EQ(ui.askedName, "home-star");
    EXPECT_EQ(ui.askedFilter, "SVG files (*.svg)|*.svg");
    EXPECT_EQ(Key("Folders/SaveAsSvg"), lib.Path("out"));

    ui.answer = lib.Path("out/icon.xaml");
    EXPECT_TRUE(SaveAsXAML("<Canvas/>", "home", nullptr));
    EXPECT_EQ(Read(ui.answer), "<Canvas/>");
    EXPECT_EQ(ui.askedTitle, "Save as XAML");
    EXPECT_EQ(ui.askedFilter, "XAML files (*.xaml)|*.xaml");
    EXPECT_EQ(Key("Folders/SaveAsXaml"), lib.Path("out"));
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(SingleIconSaving, CancelWritesNothing)
{
    ui.answer = "";
    EXPECT_FALSE(SaveAsSVG("<svg/>", "a", nullptr));
    EXPECT_FALSE(SaveAsXAML("<Canvas/>", "a", nullptr));
    EXPECT_FALSE(SaveAsBitmap(wxImage(4, 4), "a", nullptr, vxRasterFileDetails()));
    EXPECT_EQ(Key("Folders/SaveAsSvg"), "/earlier");
    EXPECT_EQ(Key("Folders/SaveAsXaml"), "");
    EXPECT_EQ(Key("Folders/SaveAsBitmap"), "");
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(SingleIconSaving, FailedWriteIsReported)
{
    // The parent folder is never created, so opening the file fails after the dialog has already
    // been answered.
    ui.answer = lib.Path("no such folder/icon.svg");
    EXPECT_FALSE(SaveAsSVG("<svg/>", "a", nullptr));
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0], "Cannot create file \"" + ui.answer.utf8_string() + "\".");
    EXPECT_EQ(Key("Folders/SaveAsSvg"), lib.Path("no such folder")) << "remembered before writing";
    EXPECT_FALSE(wxFileExists(ui.answer));

    ui.answer = lib.Path("no such folder/icon.png");
    EXPECT_FALSE(SaveAsBitmap(wxImage(4, 4), "a", nullptr, vxRasterFileDetails()));
    // The bitmap failure adds one message to the one from the SVG save, hence two.
    EXPECT_EQ(ui.errors.size(), 2u);
}

TEST_F(SingleIconSaving, BitmapFormatFollowsTheExactExtension)
{
    wxImage image(8, 8);
    image.SetAlpha();
    // One alpha byte per pixel, 8 * 8 = 64.
    memset(image.GetAlpha(), 0, 64); // transparent: JPEG flattens onto its background
    struct Case {
        const char* name;
        std::string magic;
    };
    // Matching is case-sensitive: "d.BMP" and "e.JPG" are written as PNG, just like a name with no
    // extension. The file keeps the name it was given, so only its opening bytes reveal the
    // format.
    const Case cases[] = {
        {"a.png", "\x89PNG"}, {"b.bmp", "BM"}, {"c.jpg", "\xFF\xD8"},
        {"d.BMP", "\x89PNG"}, {"e.JPG", "\x89PNG"}, {"f", "\x89PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.answer = lib.Path(c.name);
        EXPECT_TRUE(SaveAsBitmap(image, "x", nullptr, vxRasterFileDetails()));
        EXPECT_EQ(Read(ui.answer).substr(0, c.magic.size()), c.magic);
    }
    EXPECT_EQ(ui.askedTitle, "Save as Bitmap");
    EXPECT_EQ(Key("Folders/SaveAsBitmap"), lib.Root());

    wxImage jpeg;
    ASSERT_TRUE(jpeg.LoadFile(lib.Path("c.jpg")));
    // A new wxImage is black, so a bright red channel can only come from the background behind the
    // transparent pixels. JPEG is lossy, which is why the check allows values a little below 255.
    EXPECT_GT(jpeg.GetRed(4, 4), 240) << "flattened onto the white JPEG background";
}

TEST(SingleIconSavingWithoutUi, NothingIsSaved)
{
    // With no dialog registered there is no path to write to, so the functions return false
    // instead of calling through the null pointer.
    VxSetSingleIconSaveUi(nullptr);
    EXPECT_FALSE(SaveAsSVG("<svg/>", "a", nullptr));
    EXPECT_FALSE(SaveAsBitmap(wxImage(2, 2), "a", nullptr, vxRasterFileDetails()));
}

} // namespace
