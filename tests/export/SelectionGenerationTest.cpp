// "Create Generated Icon Files" for the pane's selection: the dialog's title,
// the stored options, the questions about missing outside programs and the
// run's folders, with a host and a dialog that record in place of windows.
// The dialog, shown after the outside programs were looked for, sets whether
// they were found.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include "ExportTestSupport.h"
#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"
#include "app/OutsideProgramOptions.h"
#include "export/ExportOptions.h"
#include "export/GenerationRun.h"
#include "export/JobListBuilders.h"
#include "export/SelectionGeneration.h"
#include "support/TempDir.h"

namespace {

class SelectionGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        config = std::make_unique<wxFileConfig>(wxString(), wxString(),
                                                wxString::FromUTF8(dir.File("options.ini")),
                                                wxString(), wxCONFIG_USE_LOCAL_FILE);
        gAppConfig = config.get();
        VxSetGenerationWriters(&writer, nullptr);
        out = dir.File("out");
        wxFileName::Mkdir(wxString::FromUTF8(out), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        VxSetGenerationWriters(nullptr, nullptr);
        gAppConfig = nullptr;
    }

    // n icons of one set and m overlays; the files need not exist.
    vxGenerationSelection Selection(int icons, int overlays) const
    {
        vxGenerationSelection selection;
        for (int i = 0; i < icons; ++i) {
            selection.iconFiles.Add(Stock("F/S/large/Icon" + std::to_string(i) + ".vxvi"));
            selection.smallIconFiles.Add(Stock("F/S/small/Icon" + std::to_string(i) + ".vxvi"));
        }
        for (int i = 0; i < overlays; ++i)
            selection.overlayFiles.Add(Stock("F/Overlays/large/Ov" + std::to_string(i) + ".vxvi"));
        return selection;
    }
    wxString Stock(const std::string& relative) const
    {
        return wxString::FromUTF8(dir.File("stock/" + relative));
    }

    // A dialog that chooses exactly the given formats and the output folder,
    // recording its title.
    vxSelectionExportDialog Choosing(std::vector<bool*> formats, bool confirm = true)
    {
        return [this, formats, confirm](const wxString& title, const wxString&, wxString& chosen) {
            titles.push_back(title.utf8_string());
            for (size_t i = 0; i < kVxOutputFormatCount; ++i)
                *const_cast<bool*>(vxGetOutputFormatInfo(i).chosen) = false;
            for (bool* flag : formats)
                *flag = true;
            gbBitmap100 = true;
            bInkscapeInstalled = bFontForgeInstalled = false;
            chosen = wxString::FromUTF8(out);
            return confirm;
        };
    }

    bool StoredBool(const char* key)
    {
        bool value = false;
        config->Read(wxString("Options/Export/") + key, &value);
        return value;
    }

    CleanGenerationState state;
    TempDir dir;
    std::unique_ptr<wxFileConfig> config;
    RecordingWriter writer;
    RecordingHost host;
    std::vector<std::string> titles;
    std::string out;
};

TEST_F(SelectionGeneration, EveryIconWithEveryOverlayInEachFormatsFolder)
{
    CreateGeneratedIconsFiles(Selection(3, 2), Choosing({&gbVectorSvgIcons, &gbBitmapPngIcons}), host);
    EXPECT_EQ(titles, std::vector<std::string>{"Create Generated Icon Files - 6 icons"});
    EXPECT_EQ(host.progressTotals, std::vector<int>{12});
    ASSERT_EQ(writer.calls.size(), 12u);
    EXPECT_EQ(writer.calls.front().folder, out + "/svg");
    EXPECT_EQ(writer.calls.back().folder, out + "/png");
    EXPECT_TRUE(wxDirExists(wxString::FromUTF8(out + "/svg")));
    EXPECT_TRUE(wxDirExists(wxString::FromUTF8(out + "/png")));
    EXPECT_EQ(host.completed, 1);
    EXPECT_TRUE(host.captions.empty());
    EXPECT_FALSE(gbIsInBatchProcessing);
    // The folder and the choices are stored.
    wxString folder;
    config->Read("Options/Export/ExportFolder", &folder);
    EXPECT_EQ(folder.utf8_string(), out);
    EXPECT_TRUE(StoredBool("VectorSvgIcons"));
    EXPECT_TRUE(StoredBool("BitmapPngIcons"));
}

TEST_F(SelectionGeneration, TitleCountsIconsAloneWithoutOverlays)
{
    CreateGeneratedIconsFiles(Selection(2, 0), Choosing({&gbVectorSvgIcons}, false), host);
    EXPECT_EQ(titles, std::vector<std::string>{"Create Generated Icon Files - 2 icons"});
    // Cancelled: nothing written, nothing stored.
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_TRUE(host.progressTotals.empty());
    EXPECT_FALSE(config->HasEntry("Options/Export/VectorSvgIcons"));
}

TEST_F(SelectionGeneration, WithoutSelectedIconNothingIsAsked)
{
    CreateGeneratedIconsFiles(Selection(0, 2), Choosing({&gbVectorSvgIcons}), host);
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(writer.calls.empty());
    // Without a dialog the command ends as if it were cancelled.
    CreateGeneratedIconsFiles(Selection(1, 0), vxSelectionExportDialog(), host);
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_FALSE(gbIsInBatchProcessing);
}

TEST_F(SelectionGeneration, MissingOutsideProgramsAreAskedAbout)
{
    // SVG and the font without the font tool, answered Yes: SVG alone runs,
    // straight into the folder.
    host.answers = {true};
    CreateGeneratedIconsFiles(Selection(1, 1), Choosing({&gbVectorSvgIcons, &gbVectorFontIcons}),
                              host);
    EXPECT_EQ(host.captions, std::vector<std::string>{"FontForge not found"});
    ASSERT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(writer.calls[0].folder, out);
    EXPECT_EQ(host.completed, 1);

    // Answered No: nothing runs, the choices stay stored.
    host = RecordingHost();
    host.answers = {false};
    writer.calls.clear();
    CreateGeneratedIconsFiles(Selection(1, 1), Choosing({&gbVectorSvgIcons, &gbVectorFontIcons}),
                              host);
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_TRUE(host.progressTotals.empty());
    EXPECT_TRUE(StoredBool("VectorFontIcons"));

    // PostScript alone without the converter, answered Yes: the run finds no
    // format and shows nothing; the stored options keep PostScript.
    host = RecordingHost();
    host.answers = {true};
    CreateGeneratedIconsFiles(Selection(2, 0), Choosing({&gbVectorPsIcons}), host);
    EXPECT_EQ(host.captions, std::vector<std::string>{"Inkscape not found"});
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_TRUE(host.progressTotals.empty());
    EXPECT_EQ(host.completed, 0);
    EXPECT_TRUE(host.failures.empty());
    EXPECT_TRUE(StoredBool("VectorPsIcons"));
    EXPECT_FALSE(gbIsInBatchProcessing);
}

TEST_F(SelectionGeneration, AFormatFolderThatCannotBeMadeEndsWithTheError)
{
    // A file where the PNG folder would go.
    dir.Write("out/png", "not a folder");
    CreateGeneratedIconsFiles(Selection(2, 1), Choosing({&gbVectorSvgIcons, &gbBitmapPngIcons}), host);
    EXPECT_EQ(host.failures, std::vector<std::string>{"Error while generating icons (code 1). "
                                                      "Please check configuration and try again."});
    EXPECT_EQ(vxLastErrorCode, 1);
    EXPECT_EQ(host.completed, 0);
    // The SVG files written before stay.
    wxArrayString svg;
    wxDir::GetAllFiles(wxString::FromUTF8(out + "/svg"), &svg);
    EXPECT_EQ(svg.GetCount(), 2u);
    EXPECT_FALSE(gbIsInBatchProcessing);
}

} // namespace
