/*
 * Runs icon generation jobs end to end into a private output folder and checks what lands there:
 * file names, reloaded pixels, the error a job returns and the render cache counters. Sizes and
 * options go on the fixture's request, a job writes from it, and the listing or the loaded images
 * are compared with a table. Chosen sizes add up on one request, so tests that loop over different
 * sizes take a copy or a new request. The render cache outlives a test, so the tests that measure
 * it clear it first, and those that change its budget set a large one again at the end.
 */
#include <cstdint>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>

#include "fixtures/LibraryFixtures.h"
#include "rasterout/RenderCache.h"
#include "render/ImageVariants.h"
#include "RasterTestSupport.h"

namespace {

// Reads the bit count of a BMP, a little-endian 16-bit value at offset 28: 14 bytes of file
// header, then 14 into the info header. Data shorter than 30 bytes gives 0, which no expected
// depth matches, so a cut-off file fails the comparison instead of being read past its end.
int BitsPerPixel(const std::string& bmp)
{
    if (bmp.size() < 30)
        return 0;
    // The casts matter where char is signed: a byte of 0x80 or more would otherwise extend its
    // sign into the upper bits.
    return static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8;
}

// The jobs written as a raster run with strips writes them: each job's
// cells put in job order, the strips saved after the last.
void RunStrips(const vxGenerationRequest& request, std::vector<vxIconGenerationJob>& jobs,
               const wxString& folder)
{
    // The ASSERT macros leave this helper alone, not the test that called it. After a failure here
    // the caller goes on, and its own checks then run on missing strips.
    vxImageStrips strips;
    strips.Start(int(jobs.size()), request.StripSlotCount());
    for (size_t i = 0; i < jobs.size(); ++i) {
        // A new output for each job keeps the cells of one job from being put again under the
        // index of the next.
        vxJobOutput output;
        ASSERT_TRUE(jobs[i].CreateRaster(request, folder, vxRasterKind::PNG, output));
        ASSERT_FALSE(output.stripCells.empty());
        // The job's index is its column: at 16 px the third job fills x 32 to 47.
        ASSERT_TRUE(vxPutStripCells(strips, int(i), output.stripCells));
    }
    ASSERT_TRUE(vxSaveImageStrips(strips, vxRasterKind::PNG, request.fileDetails));
}

} // namespace

using RasterFilesTest = RasterOptionsTest;

TEST_F(RasterFilesTest, ScalesWithSizeFoldersGiveOneFilePerScaleAndPass)
{
    ChooseAllScales();
    // With size folders the scale and the pass move into the path, and the file keeps the bare
    // icon name.
    m_request.sizeFolders = true;
    vxIconGenerationJob job = Job(true);
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));

    const char* scales[] = {"1x", "1.25x", "1.5x", "2x", "3x", "4x", "5x", "10x"};
    // The 32 px nominal size times the scale: 1.25 gives 40, 10 gives 320. The small icon is
    // nominally 16 px, so its files are half as wide at each scale.
    const int large[] = {32, 40, 48, 64, 96, 128, 160, 320};
    std::vector<std::string> expected;
    for (const char* scale : scales) {
        expected.push_back(std::string(scale) + "/large/Save.png");
        expected.push_back(std::string(scale) + "/small/Save.png");
    }
    // OutputFiles sorts by bytes, which is not the order of the scales: "1.25x" comes before
    // "10x", and "10x" before "1x".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(OutputFiles(), expected);
    for (int i = 0; i < 8; ++i) {
        const wxImage big = Load(std::string(scales[i]) + "/large/Save.png");
        const wxImage small = Load(std::string(scales[i]) + "/small/Save.png");
        EXPECT_EQ(big.GetWidth(), large[i]) << scales[i];
        EXPECT_EQ(big.GetHeight(), large[i]) << scales[i];
        EXPECT_EQ(small.GetWidth(), large[i] / 2) << scales[i];
        EXPECT_TRUE(big.HasAlpha());
    }
}

TEST_F(RasterFilesTest, SuffixesNameTheSizeAndPass)
{
    m_request.ChooseScale(200);
    m_request.ChooseSize(48);
    // A scale has a large and a small pass when the job has a small icon, so its files need _large
    // and _small to stay apart. A fixed size such as 48 is written once and gets no pass suffix.
    const struct {
        bool withSmall;
        const char* separator;
        std::vector<std::string> files;
    } cases[] = {
        {true, "@", {"Save@48px.png", "Save_large@2x.png", "Save_small@2x.png"}},
        {false, "@", {"Save@2x.png", "Save@48px.png"}},
        {false, "", {"Save2x.png", "Save48px.png"}},
    };
    for (const auto& c : cases) {
        // Without this the files of the previous case would still be in the listing.
        wxFileName::Rmdir(m_out, wxPATH_RMDIR_RECURSIVE);
        m_request.sizeSeparator = c.separator;
        vxIconGenerationJob job = Job(c.withSmall);
        ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
        EXPECT_EQ(OutputFiles(), c.files);
    }
    // Reads the file left by the last case, the one with the empty separator.
    EXPECT_EQ(Load("Save48px.png").GetWidth(), 48);
}

TEST_F(RasterFilesTest, JobNameReplacesTheIconName)
{
    m_request.ChooseScale(100);
    // The drawing is still Save.svg; the job's name changes the name of the output and nothing
    // else that is checked here.
    vxIconGenerationJob job = Job(false, "arrow_1");
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::JPEG, m_output));
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"arrow_1@1x.jpg"});
    // JPEG has no alpha channel, so the transparent margin has to be flattened before saving.
    EXPECT_FALSE(Load("arrow_1@1x.jpg").HasAlpha());
}

TEST_F(RasterFilesTest, Bmp24WithHotAndDisabledVariants)
{
    m_request.ChooseScale(100);
    m_request.hotAndDisabled = true;
    vxIconGenerationJob job = Job(false);
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::BMP24, m_output));
    EXPECT_EQ(OutputFiles(),
              (std::vector<std::string>{"Save@1x.bmp", "disabled/Save@1x.bmp", "hot/Save@1x.bmp"}));
    // Grey 128 at the centre: hot stretches the levels 50..230, disabled
    // greys and lightens (0.58 v + 107.1).
    const struct {
        const char* file;
        // For grey 128, hot gives (128 - 50) * 255 / 180 = 110.5 and disabled gives 0.58 * 128 +
        // 107.1 = 181.3. The comparison below allows a difference of 1 for rounding.
        int centre;
    } cases[] = {{"Save@1x.bmp", 128}, {"hot/Save@1x.bmp", 111}, {"disabled/Save@1x.bmp", 181}};
    for (const auto& c : cases) {
        EXPECT_EQ(BitsPerPixel(TempDir::Read(m_dir.File(std::string("out/") + c.file))), 24)
            << c.file;
        const wxImage image = Load(c.file);
        ASSERT_EQ(image.GetWidth(), 32) << c.file;
        ASSERT_EQ(image.GetHeight(), 32) << c.file;
        // The corner lies in the transparent margin. 24 bits leave no room for alpha, so
        // transparency is written as magenta (255, 0, 255), in the variants too: the hot and
        // disabled changes must not touch that colour.
        EXPECT_EQ(image.GetRed(0, 0), 255) << c.file;
        EXPECT_EQ(image.GetGreen(0, 0), 0) << c.file;
        EXPECT_EQ(image.GetBlue(0, 0), 255) << c.file;
        EXPECT_NEAR(image.GetRed(16, 16), c.centre, 1) << c.file;
        // Equal red and blue show that the centre is still a neutral grey after the variant's
        // change.
        EXPECT_EQ(image.GetRed(16, 16), image.GetBlue(16, 16)) << c.file;
    }
}

TEST_F(RasterFilesTest, StripsGatherTheJobsSideBySide)
{
    m_request.ChooseSize(16);
    // With strips on, the expected listing holds strips and no file per icon, so the job names a,
    // b and c appear nowhere in it.
    m_request.imageStrips = true;
    m_request.hotAndDisabled = true;
    for (bool folders : {false, true}) {
        wxFileName::Rmdir(m_out, wxPATH_RMDIR_RECURSIVE);
        m_request.sizeFolders = folders;
        std::vector<vxIconGenerationJob> jobs = {Job(false, "a"), Job(false, "b"),
                                                 Job(false, "c")};
        RunStrips(m_request, jobs, m_out);
        const std::string strip = folders ? "16px/image_strip.png" : "image_strip@16px.png";
        const std::string dir = folders ? "16px/" : "";
        std::vector<std::string> expected = {strip, dir + "disabled/image_strip" +
                                                        (folders ? "" : "@16px") + ".png",
                                             dir + "hot/image_strip" + (folders ? "" : "@16px") +
                                                 ".png"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(OutputFiles(), expected);
        const wxImage image = Load(strip);
        // Three cells of 16 px side by side; the height stays that of one cell.
        EXPECT_EQ(image.GetWidth(), 48);
        EXPECT_EQ(image.GetHeight(), 16);
        // Each cell holds its job's icon: the centre of every cell is opaque.
        for (int cell = 0; cell < 3; ++cell)
            EXPECT_EQ(image.GetAlpha(cell * 16 + 8, 8), 255) << cell;
        // The corner of the first cell is margin, so the strip's background must stay transparent.
        EXPECT_EQ(image.GetAlpha(0, 0), 0);
    }
}

TEST_F(RasterFilesTest, StripCellsOfAnotherSizeAreResampled)
{
    // A scale follows each icon's nominal size, so at 1x the first job yields a 32 px cell and the
    // second a 48 px one. A fixed size would make the two equal and test nothing.
    m_request.ChooseScale(100);
    m_request.imageStrips = true;
    const wxString big = wxString::FromUTF8(m_dir.Write("icons/Big.svg", SquareSvg(48)));
    std::vector<vxIconGenerationJob> jobs = {
        Job(false, "a"),
        vxIconGenerationJob(wxString("b"), big, wxString(), wxString(), wxString(),
                            vxIconCustomization())};
    RunStrips(m_request, jobs, m_out);
    const wxImage strip = Load("image_strip@1x.png");
    // Two cells of the first job's size, 2 * 32 = 64. Without resampling the widths would add up
    // to 32 + 48 = 80.
    EXPECT_EQ(strip.GetWidth(), 64);
    EXPECT_EQ(strip.GetHeight(), 32);
    // The second cell starts at x 32, so its centre is 32 + 16 = 48.
    EXPECT_EQ(strip.GetAlpha(48, 16), 255);
}

TEST_F(RasterFilesTest, UnmeasurableIconFailsWithoutWriting)
{
    m_request.ChooseScale(100);
    m_request.ChooseSize(16);
    // The path names a file that was not created, so there is no nominal size from which to work
    // out the 1x scale. The fixed size of 16 is not written either.
    vxIconGenerationJob job(wxString(), wxString::FromUTF8(m_dir.File("missing.svg")),
                            wxString(), wxString(), wxString(), vxIconCustomization());
    EXPECT_FALSE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
    EXPECT_FALSE(job.CreateICO(m_request, m_out));
    EXPECT_FALSE(job.CreateICNS(m_request, m_out));
    EXPECT_TRUE(OutputFiles().empty());
    // An empty listing would also fit an empty folder; this checks that the output folder itself
    // was not made.
    EXPECT_FALSE(wxDirExists(m_out));
}

// A size that cannot be written is the job's result; the later ones that
// cannot be written either are handed back, and the other sizes are written.
TEST_F(RasterFilesTest, AFolderFailureIsNamedAndTheOtherSizesAreWritten)
{
    m_request.ChooseScale(100);
    m_request.ChooseScale(125);
    m_request.ChooseScale(150);
    m_request.ChooseScale(200);
    m_request.sizeFolders = true;
    // A plain file now holds the name the 1.5x folder needs, so neither pass of that scale can
    // create its folder. The other three scales are not affected.
    m_dir.Write("out/1.5x", "not a folder");
    vxIconGenerationJob job = Job(true);
    const vxJobResult result = job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, vxGenerationError::OutputFolder);
    // The large pass comes before the small one, so its folder is the first failure and becomes
    // the result. The small pass fails second and is found in m_output.failures.
    EXPECT_EQ(result.file, m_out + "/1.5x/large");
    ASSERT_EQ(m_output.failures.size(), 1u);
    EXPECT_EQ(m_output.failures[0].file, m_out + "/1.5x/small");
    // Two files for each of three scales, plus "1.5x", which is the blocking file itself and must
    // survive.
    EXPECT_EQ(OutputFiles(),
              (std::vector<std::string>{"1.25x/large/Save.png", "1.25x/small/Save.png", "1.5x",
                                        "1x/large/Save.png", "1x/small/Save.png", "2x/large/Save.png",
                                        "2x/small/Save.png"}));
}

TEST_F(RasterFilesTest, NoSizeSelectedWritesNothing)
{
    // The request is as the fixture made it, with no scale or size chosen.
    vxIconGenerationJob job = Job(true);
    EXPECT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
    EXPECT_TRUE(job.CreateICNS(m_request, m_out));
    // CreateICO reports failure when no size is chosen, while the raster and ICNS writers above
    // take the same request as success with nothing to do.
    EXPECT_FALSE(job.CreateICO(m_request, m_out));
    EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(RasterFilesTest, RendersAreComposedOncePerSourceAndAgainAfterEviction)
{
    m_request.ChooseScale(100);
    m_request.ChooseScale(200);
    m_request.ChooseSize(16);
    m_request.ChooseSize(64);
    // Earlier tests in the same process may have left renders of the same kind behind, which would
    // lower the count.
    vxRenderCacheClear();
    vxIconGenerationJob job = Job(false);
    // The counter runs on across tests, so the checks use the difference from this value.
    const size_t before = vxRenderCacheCompositions();
    // Four files for each format: 32 and 64 px from the scales, 16 and 64 px from the fixed sizes.
    // The second format must find the render of the first.
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::BMP32, m_output));
    // Every size here is served by the 320 px large source.
    EXPECT_EQ(vxRenderCacheCompositions() - before, 1u);
    const std::string first = TempDir::Read(m_dir.File("out/Save@2x.png"));

    // With no room for any render every size composes again, to the same file.
    vxRenderCacheSetBudget(0);
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
    // One composition from before plus one for each of the four sizes.
    EXPECT_EQ(vxRenderCacheCompositions() - before, 5u);
    EXPECT_EQ(vxRenderCacheBytes(), 0u);
    // Comparing whole files shows that a cached render and a newly composed one give identical
    // bytes.
    EXPECT_EQ(TempDir::Read(m_dir.File("out/Save@2x.png")), first);
    // The budget is shared state: left at 0 it would make the tests that follow compose without
    // keeping anything.
    vxRenderCacheSetBudget(size_t(512) * 1024 * 1024);
}

TEST_F(RasterFilesTest, RendersAreKeptOnlyWhereSomethingMayAskForThemAgain)
{
    // A job with one size in a run too large for the cache to hold every
    // job's render until the next format: nothing to keep. A second size,
    // a run of unknown length or one that fits the cache keep the render.
    const size_t budget = size_t(64) * 1024 * 1024;
    struct Case {
        const char* what;
        std::vector<int> sizes;
        // The number of jobs in the run, handed to the cache with the budget; 0 stands for an
        // unknown number.
        int runJobs;
        bool kept;
    };
    const Case cases[] = {
        {"one size, large run", {64}, 100000, false},
        {"two sizes, large run", {64, 48}, 100000, true},
        {"one size, run of unknown length", {64}, 0, true},
        {"one size, run the cache holds", {64}, 10, true},
    };
    std::string reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case, since sizes chosen on the shared request would pile up and turn a
        // one-size case into one with several.
        vxGenerationRequest request = m_request;
        for (int size : c.sizes)
            request.ChooseSize(size);
        // Must come before the job, so that the bytes counted afterwards belong to this case.
        vxRenderCacheClear();
        vxRenderCacheSetBudget(budget, c.runJobs);
        vxIconGenerationJob job = Job(false);
        ASSERT_TRUE(job.CreateRaster(request, m_out, vxRasterKind::PNG, m_output));
        EXPECT_EQ(vxRenderCacheBytes() > 0, c.kept);
        // Kept or not, the same file.
        const std::string written = TempDir::Read(m_dir.File("out/Save@64px.png"));
        // The first case is the one that keeps nothing, so the later ones compare a kept render
        // with one that was not.
        if (reference.empty())
            reference = written;
        EXPECT_EQ(written, reference);
    }
    vxRenderCacheSetBudget(size_t(512) * 1024 * 1024);
}

TEST_F(RasterFilesTest, IconsWithLargeViewBoxesRenderFromACappedSource)
{
    // A drawing's view box is its nominal size: at ten times that, 2048 units
    // would pass the canvas limit and 512 would be drawn at 5120 pixels. The
    // kept source stops at 1024 or four times the largest size asked for.
    const struct {
        // Ten times 512 is 5120; for a size of 48 the limit is the larger of 1024 and 4 * 48 =
        // 192, so 1024 is kept. For a size of 512 the limit rises to 4 * 512 = 2048.
        int side, size, kept;
    } cases[] = {{512, 48, 1024}, {2048, 48, 1024}, {2048, 512, 2048}};
    for (const auto& c : cases) {
        // The name holds both numbers because the output folder is not emptied between cases;
        // "Big2048at48" and "Big2048at512" stay separate.
        const std::string name = "Big" + std::to_string(c.side) + "at" + std::to_string(c.size);
        const wxString icon =
            wxString::FromUTF8(m_dir.Write("icons/large/" + name + ".svg", SquareSvg(c.side)));
        vxGenerationRequest request;
        request.ChooseSize(c.size);
        vxIconGenerationJob job(wxString(), icon, wxString(), wxString(), wxString(),
                                vxIconCustomization());
        vxRenderCacheClear();
        ASSERT_TRUE(job.CreateRaster(request, m_out, vxRasterKind::PNG, m_output)) << name;
        // Four bytes a pixel, so a 1024 px source counts 4194304 bytes. The sum is exact because
        // the cache was cleared just before and the icon has one source.
        EXPECT_EQ(vxRenderCacheBytes(), size_t(c.kept) * c.kept * 4) << name;
        // The job was given an empty name, so the file takes that of the icon.
        const wxImage image = Load(name + "@" + std::to_string(c.size) + "px.png");
        ASSERT_EQ(image.GetWidth(), c.size) << name;
        // The grey square fills the middle half; the margin stays clear.
        const int middle = c.size / 2;
        EXPECT_EQ(image.GetRed(middle, middle), 128) << name;
        EXPECT_EQ(image.GetAlpha(middle, middle), 255) << name;
        EXPECT_EQ(image.GetAlpha(1, 1), 0) << name;
    }
    // Drops the last source, 16 MiB for 2048 px, rather than leaving it to later tests.
    vxRenderCacheClear();
}

// Paint keywords written with capitals draw, through the composition, as
// the lower-case words do: round caps, and a hole left by the even-odd rule.
TEST_F(RasterFilesTest, PaintKeywordsInCapitalsDrawAsInLowerCase)
{
    // At 32 px one pixel covers 10 units of the 320-unit drawings, so the caps and the hole below
    // are large enough to show.
    m_request.ChooseSize(32);
    auto png = [&](const std::string& name, const std::string& cap, const std::string& rule) {
        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">";
        // The outer and inner squares run in the same direction. The nonzero rule therefore fills
        // the inner one, and only the even-odd rule leaves it open, as a hole of 6 by 6 pixels.
        svg += "<path d=\"M20 20h180v180h-180zM80 80h60v60h-60z\" fill-rule=\"" + rule + "\"/>";
        // Half the stroke width is 20 units, so round caps lengthen the line by 2 pixels at each
        // end, and butt caps by nothing.
        svg += "<path d=\"M60 270h200\" stroke=\"#0000FF\" stroke-width=\"40\" stroke-linecap=\"" + cap + "\"/>";
        svg += "</svg>";
        const wxString icon = wxString::FromUTF8(m_dir.Write("icons/large/" + name + ".svg", svg));
        vxIconGenerationJob job(wxString(), icon, wxString(), wxString(), wxString(), vxIconCustomization());
        vxJobOutput output;
        EXPECT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, output)) << name;
        return Load(name + "@32px.png");
    };
    // The order of the tests matters: equal sizes make both buffers as long as the count compared,
    // and GetAlpha returns null for an image without alpha, so HasAlpha comes before memcmp.
    auto same = [](const wxImage& a, const wxImage& b) {
        const size_t bytes = size_t(a.GetWidth()) * a.GetHeight();
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() && a.HasAlpha() && b.HasAlpha() &&
               std::memcmp(a.GetData(), b.GetData(), 3 * bytes) == 0 &&
               std::memcmp(a.GetAlpha(), b.GetAlpha(), bytes) == 0;
    };
    const wxImage written = png("Written", "Round", "EvenOdd");
    EXPECT_TRUE(same(written, png("Lower", "round", "evenodd")));
    // These two change one keyword each and must give another picture. Without them the check
    // above would also pass if both keywords were ignored.
    EXPECT_FALSE(same(written, png("CapOnly", "butt", "evenodd")));
    EXPECT_FALSE(same(written, png("RuleOnly", "round", "nonzero")));
}

TEST_F(RasterFilesTest, OverlaidVectorIconMovesAwayFromItsCorner)
{
    m_request.ChooseSize(32);
    const std::string square = SquareSvg(320);
    const wxString icon =
        wxString::FromUTF8(m_dir.Write("icons/arrow.vxvi", fixtures::MakeVxvi(square)));
    // The file on disk is plus.2.vxvi, while the job below is given plus.vxvi. The overlay
    // position picks the numbered file, and the output name shows which one was used.
    m_dir.Write("icons/plus.2.vxvi",
                fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                                   "height=\"320\"><rect x=\"240\" y=\"0\" width=\"80\" "
                                   "height=\"80\" fill=\"#FF0000\"/></svg>"));
    vxIconCustomization custom;
    custom.StockOverlayPos = 2;
    // Shifts the base icon by one pixel at this size, away from the overlay's corner: left and
    // down for the top right.
    custom.OverlayOffset = 1;
    vxIconGenerationJob job(wxString(), icon, wxString::FromUTF8(m_dir.File("icons/plus.vxvi")),
                            wxString(), wxString(), custom);
    ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"arrow-plus.2@32px.png"});
    const wxImage image = Load("arrow-plus.2@32px.png");
    ASSERT_TRUE(image.IsOk());
    // The square (columns 8 to 23) moved one pixel left and one down; the
    // overlay sits in the top-right corner.
    EXPECT_GT(image.GetAlpha(7, 16), 200);
    // After the move the square covers columns 7 to 22 and rows 9 to 24, so the old edges at
    // column 23 and row 8 must be clear. The limits 50 and 200 leave room for soft edges.
    EXPECT_LT(image.GetAlpha(23, 16), 50);
    EXPECT_LT(image.GetAlpha(16, 8), 50);
    EXPECT_GT(image.GetAlpha(16, 24), 200);
    // The overlay's rectangle covers 240 to 320 by 0 to 80 units, which is columns 24 to 31 and
    // rows 0 to 7. It does not move with the square.
    EXPECT_EQ(image.GetRed(28, 3), 255);
    EXPECT_EQ(image.GetGreen(28, 3), 0);
}

TEST_F(RasterFilesTest, VariantsFollowTheDarkModeOfTheJob)
{
    m_request.ChooseScale(100);
    m_request.hotAndDisabled = true;
    for (int darkMode : {0, 1}) {
        wxFileName::Rmdir(m_out, wxPATH_RMDIR_RECURSIVE);
        vxIconGenerationJob job = Job(false);
        // Set after the job is built and before CreateRaster, which reads it to choose the variant
        // functions.
        job.customization.DarkMode = darkMode;
        ASSERT_TRUE(job.CreateRaster(m_request, m_out, vxRasterKind::PNG, m_output));
        const wxImage normal = Load("Save@1x.png");
        // Copy gives each variant its own pixel data; a plain wxImage assignment would share it
        // with the normal image.
        wxImage hot = normal.Copy();
        wxImage disabled = normal.Copy();
        // Both variants start from the composed image, never one from the other.
        if (darkMode != 0) {
            // The expected pixels come from the library's own functions, so this checks which
            // function was chosen and what it was applied to, not its formula.
            SetHotImageDark(hot);
            SetDisabledImageDark(disabled);
        } else {
            SetHotImage(hot);
            SetDisabledImage(disabled);
        }
        const wxImage hotFile = Load("hot/Save@1x.png");
        const wxImage disabledFile = Load("disabled/Save@1x.png");
        ASSERT_TRUE(hotFile.IsOk() && disabledFile.IsOk());
        EXPECT_EQ(hotFile.GetRed(16, 16), hot.GetRed(16, 16)) << darkMode;
        EXPECT_EQ(disabledFile.GetRed(16, 16), disabled.GetRed(16, 16)) << darkMode;
        EXPECT_EQ(disabledFile.GetAlpha(0, 0), 0);
    }
}
