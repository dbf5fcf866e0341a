// The window's "Create Collection Icon Files" and the command-line run take
// one road: the sample collection generated through the window's command
// in-process and by the program without a display gives the same files,
// byte for byte.

#include "MainFrameFixture.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FolderOptions.h"
#include "export/IconFontGeneration.h"
#include "export/FormatDrivers.h"
#include "export/GenerationRun.h"
#include "export/GenerationState.h"
#include "export/JobWriter.h"
#include "fixtures/LibraryFixtures.h"
#include "support/CollectionDocumentText.h"
#include "support/FileTrees.h"
#include "support/OutputColours.h"
#include "mainframe/CollectionGeneration.h"
#include "mainframe/CommandIds.h"
#include "vectorout/XamlIconText.h"
#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"

namespace {

namespace fs = std::filesystem;

// Formats and sizes that need no outside program.
const std::vector<std::string> kChoices = {"-svg", "-xaml", "-png", "-bmp",  "-ico",  "-icns",
                                           "-s1x", "-s2x",  "-s16p", "-s32p", "-s48p", "-s256p"};

class CollectionGenerationRoads : public MainFrameFixture {
protected:
    void TearDown() override
    {
        VxSetExportDialogFunction({});
        VxSetGenerationWriters(nullptr, nullptr);
        MainFrameFixture::TearDown();
    }
};

TEST_F(CollectionGenerationRoads, TheWindowCommandWritesWhatTheCommandLineWrites)
{
    const std::string program = std::string(EMBLEMIST_BINARY_DIR) + "/bin/emblemist";
    const std::string library = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons";
    const std::string sample = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Sample.vxicp";
    if (!fs::exists(program) || !fs::exists(sample))
        GTEST_SKIP() << "the program or the sample library is not built";
    dir.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + library + "\n");
    delete gAppConfig;
    gAppConfig = VxCreateAppConfig();

    // The window: the sample opened in a page, the export dialog choosing
    // what the command line below chooses.
    VxRegisterXamlIconComposer();
    VxSetGenerationWriters(&vxGetJobOperationsWriter(), VxGenerateFontIcons);
    const std::string windowOut = dir.File("window");
    VxSetExportDialogFunction([&](wxWindow*, const wxString&, const wxString&, wxString& chosen) {
        for (const vxCommandLineSwitch& entry : VxCommandLineSwitches())
            *entry.flag = false;
        gbBitmapCustom = gbBatchColorizeIcons = gbBatchColorizeOverlays = false;
        gbVectorSvgIcons = gbVectorXamlIcons = gbBitmapPngIcons = gbBitmapBmpIcons = true;
        gbBitmapIcoIcons = gbBitmapIcnsIcons = true;
        gbBitmap100 = gbBitmap200 = true;
        gbBitmap16x16 = gbBitmap32x32 = gbBitmap48x48 = gbBitmap256x256 = true;
        chosen = wxString::FromUTF8(windowOut);
        return true;
    });
    MakeFrame();
    ASSERT_TRUE(frame->DoFileOpen(wxString::FromUTF8(sample)));
    wxCommandEvent generate(wxEVT_MENU, ID_FILE_GENERATE_ICON_FILES);
    frame->ProcessWindowEvent(generate);
    EXPECT_EQ(vxLastErrorCode, 0);
    EXPECT_FALSE(gbIsInBatchProcessing);

    // The program without a display, as the same user once the window has
    // stored its configuration (the line stroke of the icon set it shows
    // counts in both).
    gAppConfig->Flush();
    const std::string consoleOut = dir.File("console");
    std::vector<std::string> words = {program, "-g", sample, "-d", consoleOut};
    words.insert(words.end(), kChoices.begin(), kChoices.end());
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    argv.push_back(nullptr);
    wxExecuteEnv environment;
    wxGetEnvMap(&environment.env);
    environment.env.erase("DISPLAY");
    environment.env.erase("WAYLAND_DISPLAY");
    EXPECT_EQ(wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr, &environment), 0);

    const std::vector<std::string> windowFiles = TreeFiles(windowOut);
    ASSERT_EQ(TreeFiles(consoleOut), windowFiles);
    EXPECT_GT(windowFiles.size(), 100u);
    std::vector<std::string> differing;
    for (const std::string& file : windowFiles)
        if (TempDir::Read(windowOut + "/" + file) != TempDir::Read(consoleOut + "/" + file))
            differing.push_back(file);
    std::string names;
    for (const std::string& file : differing)
        names += file + "\n";
    EXPECT_TRUE(differing.empty()) << differing.size() << " files differ:\n" << names;
}

// Two items that would still write one file: an item of a set with small
// drawings writes "a_large@1x.png" for its large drawing, and so would an
// item named "a_large" of a set without them. The window writes the earlier
// item's file and its notice names the later one with the item whose file
// it would replace.
TEST_F(CollectionGenerationRoads, TheWindowNamesAFileTwoItemsWouldShare)
{
    const auto square = [](const std::string& colour) {
        return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
                                  "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"" +
                                  colour + "\"/></svg>");
    };
    dir.Write("stock/F/T/large/x.vxvi", square("#D83C3C"));
    dir.Write("stock/F/T/small/x.vxvi", square("#D83C3C"));
    dir.Write("stock/F/S/large/y.vxvi", square("#3C3CD8"));
    for (const char* folder : {"stock/F/Overlays/large/", "stock/F/Overlays/small/"})
        dir.Write(std::string(folder) + "keep", "");
    const std::string collection =
        dir.Write("c.vxicp", CollectionDocumentText("c", CollectionItemText("a", "x.vxvi", "F", "T") +
                                                             CollectionItemText("a_large", "y.vxvi", "F", "S")));
    gAppConfig->Write("Folders/StockIconsRootPathname", wxString::FromUTF8(dir.File("stock")));
    gsStockIconsRootPathname = wxString::FromUTF8(dir.File("stock"));

    const std::string out = dir.File("out");
    VxSetExportDialogFunction([&](wxWindow*, const wxString&, const wxString&, wxString& chosen) {
        for (const vxCommandLineSwitch& entry : VxCommandLineSwitches())
            *entry.flag = false;
        gbBitmapCustom = gbBatchColorizeIcons = gbBatchColorizeOverlays = false;
        gbBitmapPngIcons = gbBitmap100 = true;
        chosen = wxString::FromUTF8(out);
        return true;
    });
    std::vector<wxString> notices;
    VxSetMessageBoxResponder([&](const vxMessageBoxRequest& request, bool&) {
        notices.push_back(request.message);
        return wxOK;
    });
    VxSetGenerationWriters(&vxGetJobOperationsWriter(), VxGenerateFontIcons);
    MakeFrame();
    ASSERT_TRUE(frame->DoFileOpen(wxString::FromUTF8(collection)));
    wxCommandEvent generate(wxEVT_MENU, ID_FILE_GENERATE_ICON_FILES);
    frame->ProcessWindowEvent(generate);

    EXPECT_EQ(TreeFiles(out), (std::vector<std::string>{"a_large@1x.png", "a_small@1x.png"}));
    const wxColour drawn = OutputIconColour(out + "/a_large@1x.png");
    EXPECT_TRUE(NearColours(drawn, wxColour(216, 60, 60))) << ColourText(drawn);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(wxString::FromUTF8(out) +
                              "/a_large@1x.png: not written: it would replace the file of \"a\""),
              wxString::npos)
        << notices[0];
}

} // namespace
