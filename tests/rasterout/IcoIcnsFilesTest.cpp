/*
 * Checks the ICO and ICNS files that a generation job writes by having independent programs read
 * them back. Each test fills in the request's sizes or scales, runs the job into the output folder
 * and compares the files found there, or the error returned. RunTool starts icotool, icns2png or
 * Python with Pillow and returns what it printed, and IcoWidths picks the entry widths out of
 * icotool's listing. The failure tests put a file or folder in the way and check what is reported
 * and what is still written.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "RasterTestSupport.h"
#include "fixtures/LibraryFixtures.h"

namespace {

// Output of a program run with the arguments (no shell); empty when it
// cannot be run or fails.
std::string RunTool(std::vector<std::string> args)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::string();
    const pid_t child = fork();
    if (child == 0) {
        // Only standard output goes into the pipe; the program's error messages stay where the
        // test's own go.
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(&arg[0]);
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when the program could not be started. _exit skips the exit handlers and
        // buffers copied from the test process, and the code 127 makes the parent return an empty
        // string.
        _exit(127);
    }
    // The parent has to close its own writing end, or read would never report the end of the
    // output and the loop would hang.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t count;
    // Reads everything before waiting: a child with more output than the pipe can hold would
    // block, and waitpid would then never return.
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(count));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Output of a program that failed or was killed is dropped, even if part of it arrived.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

// The widths of the entries of an icon file in file order, read by icotool.
std::vector<int> IcoWidths(const std::string& path)
{
    std::vector<int> widths;
    // If icotool fails the listing is empty and so are the widths, which makes the caller's
    // comparison fail.
    const std::string listing = RunTool({"icotool", "-l", path});
    size_t at = 0;
    while ((at = listing.find("--width=", at)) != std::string::npos) {
        // Steps over the 8 characters of "--width=", so atoi starts at the digits and the next
        // search finds the next entry.
        at += 8;
        widths.push_back(std::atoi(listing.c_str() + at));
    }
    return widths;
}

} // namespace

// The driver makes the format folder before the first job.
class IcoIcnsFilesTest : public RasterOptionsTest {
protected:
    IcoIcnsFilesTest() { wxMkdir(m_out); }
};

// Every scale adds the large icon and then the small one: 125 turns 32 and 16 into 40 and 20. The
// width 32 appears twice, from the large icon at 100 and the small one at 200, and both entries
// stay in the file.
TEST_F(IcoIcnsFilesTest, IcoHoldsTheScalesLargeThenSmall)
{
    m_request.ChooseScale(100);
    m_request.ChooseScale(125);
    m_request.ChooseScale(150);
    m_request.ChooseScale(200);
    vxIconGenerationJob job = Job(true);
    ASSERT_TRUE(job.CreateICO(m_request, m_out));
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"Save.ico"});
    const std::string path = m_dir.File("out/Save.ico");
    EXPECT_EQ(IcoWidths(path), (std::vector<int>{32, 16, 40, 20, 48, 24, 64, 32}));
    // Pillow reports distinct sizes, so the eight entries come out as seven.
    const std::string pillow = RunTool(
        {"/usr/bin/python3", "-c",
         "import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
         "print(im.format, sorted(s[0] for s in im.info['sizes']))",
         path});
    EXPECT_EQ(pillow, "ICO [16, 20, 24, 32, 40, 48, 64]\n");
}

// No scale is chosen here, so the entries are the fixed sizes 20 and 60 followed by the custom
// 100.
TEST_F(IcoIcnsFilesTest, IcoTakesEveryFixedAndCustomSize)
{
    m_request.ChooseSize(20);
    m_request.ChooseSize(60);
    m_request.customSizesOn = true;
    m_request.customSizes.push_back(100);
    vxIconGenerationJob job = Job(false, "arrow_1");
    ASSERT_TRUE(job.CreateICO(m_request, m_out));
    EXPECT_EQ(IcoWidths(m_dir.File("out/arrow_1.ico")), (std::vector<int>{20, 60, 100}));
}

TEST_F(IcoIcnsFilesTest, IcnsTakesTheSmallIconAt32AfterTheLargeOne)
{
    m_request.ChooseSize(32);
    m_request.ChooseSize(20);
    m_request.customSizesOn = true;
    m_request.customSizes.push_back(100);
    vxIconGenerationJob job = Job(true);
    ASSERT_TRUE(job.CreateICNS(m_request, m_out));
    const std::string path = m_dir.File("out/Save.icns");
    const std::string listing = RunTool({"icns2png", "-l", path});
    // Must come first: the checks below that 20x20 and 100x100 are absent would pass on an empty
    // listing.
    ASSERT_FALSE(listing.empty());
    // The 32 px elements from the large icon, "ic11" (16 points at double
    // resolution) from the small one; nothing of 20 or 100 px.
    EXPECT_NE(listing.find("'il32'"), std::string::npos) << listing;
    EXPECT_NE(listing.find("'ic11'"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("20x20"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("100x100"), std::string::npos) << listing;
    const std::string pillow =
        RunTool({"/usr/bin/python3", "-c",
                 "import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                 "print(im.format, im.size)",
                 path});
    // Only the start is compared, since the size printed after it is not the point here.
    EXPECT_EQ(pillow.substr(0, 4), "ICNS");
}

TEST_F(IcoIcnsFilesTest, VariantsLandBesideTheMainFile)
{
    m_request.ChooseSize(16);
    m_request.ChooseSize(32);
    m_request.hotAndDisabled = true;
    vxIconGenerationJob job = Job(false, "arrow_1");
    ASSERT_TRUE(job.CreateICO(m_request, m_out));
    ASSERT_TRUE(job.CreateICNS(m_request, m_out));
    EXPECT_EQ(OutputFiles(),
              (std::vector<std::string>{"arrow_1.icns", "arrow_1.ico", "disabled/arrow_1.icns",
                                        "disabled/arrow_1.ico", "hot/arrow_1.icns",
                                        "hot/arrow_1.ico"}));
    EXPECT_EQ(IcoWidths(m_dir.File("out/hot/arrow_1.ico")), (std::vector<int>{16, 32}));
}

TEST_F(IcoIcnsFilesTest, AHotFolderFailureKeepsTheMainFileAndTheDisabledOne)
{
    m_request.ChooseSize(32);
    m_request.hotAndDisabled = true;
    // A plain file called "hot" keeps the folder of that name from being made.
    m_dir.Write("out/hot", "not a folder");
    vxIconGenerationJob job = Job(false);
    // Both jobs run before the loop body starts, so one job's failure cannot keep the other from
    // writing.
    for (const vxJobResult& result : {job.CreateICO(m_request, m_out), job.CreateICNS(m_request, m_out)}) {
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, vxGenerationError::OutputFolder);
        EXPECT_EQ(result.file, m_out + "/hot");
    }
    // The "hot" in this list is the plain file put there above, left as it was.
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"Save.icns", "Save.ico", "disabled/Save.icns",
                                                       "disabled/Save.ico", "hot"}));
}

// Each file not written is named: the main file is the result, the variants
// are still written.
TEST_F(IcoIcnsFilesTest, AMainFileThatCannotBeWrittenDoesNotStopItsVariants)
{
    m_request.ChooseSize(32);
    m_request.hotAndDisabled = true;
    vxIconGenerationJob job = Job(false);
    for (const char* extension : {".ico", ".icns"}) {
        SCOPED_TRACE(extension);
        const wxString main = m_out + "/Save" + extension;
        // A folder with the main file's own name blocks that file but not the variants, which go
        // into subfolders.
        wxMkdir(main);
        vxJobOutput output;
        const vxJobResult result = std::string(extension) == ".ico" ? job.CreateICO(m_request, m_out, &output)
                                                                     : job.CreateICNS(m_request, m_out, &output);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.file, main);
        EXPECT_EQ(result.reason, "a folder has that name");
        // The main file's failure is told through the result alone; this list stays empty because
        // both variants were written.
        EXPECT_TRUE(output.failures.empty());
        EXPECT_TRUE(wxFileExists(m_out + "/hot/Save" + extension));
        EXPECT_TRUE(wxFileExists(m_out + "/disabled/Save" + extension));
    }
}

TEST_F(IcoIcnsFilesTest, OverlayOnDiskJoinsTheName)
{
    m_request.ChooseSize(32);
    const wxString overlay = wxString::FromUTF8(m_dir.Write("icons/plus.svg", SquareSvg(32)));
    vxIconGenerationJob job(wxString(), m_large, overlay, wxString(), wxString(),
                            vxIconCustomization());
    ASSERT_TRUE(job.CreateICO(m_request, m_out));
    // No file has this exact name: with position 2 the overlay is read from cross.2.vxvi. The
    // output is then called Save.ico, while plus.svg, which exists as named, gave Save-plus.ico.
    job.overlayFile = wxString::FromUTF8(m_dir.File("icons/cross.vxvi"));
    job.customization.StockOverlayPos = 2;
    m_dir.Write("icons/cross.2.vxvi", fixtures::MakeVxvi(SquareSvg(320)));
    EXPECT_TRUE(job.CreateICO(m_request, m_out));
    EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"Save-plus.ico", "Save.ico"}));
    // An overlay that cannot be drawn fails the file: an icon without its
    // badge would pass for the one asked for.
    m_dir.Write("icons/cross.2.vxvi", "");
    // The same job notices the emptied file, so the overlay is read again on each call. The error
    // names the file with the position in it, not the name stored in the job.
    const vxJobResult result = job.CreateICO(m_request, m_out);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.file, wxString::FromUTF8(m_dir.File("icons/cross.2.vxvi")));
    EXPECT_EQ(result.reason, "not a vector icon file");
}
