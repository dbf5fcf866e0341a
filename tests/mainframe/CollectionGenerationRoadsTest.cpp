// The window's "Create Collection Icon Files" and the command-line run take
// one road: the sample collection generated through the window's command
// in-process and by the program without a display gives the same files,
// byte for byte.

#include "MainFrameFixture.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "export/IconFontGeneration.h"
#include "export/FormatDrivers.h"
#include "export/GenerationRun.h"
#include "export/GenerationState.h"
#include "export/JobWriter.h"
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

std::vector<std::string> Files(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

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

    const std::vector<std::string> windowFiles = Files(windowOut);
    ASSERT_EQ(Files(consoleOut), windowFiles);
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

} // namespace
