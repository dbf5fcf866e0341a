#include <cstdint>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>

#include "fixtures/LibraryFixtures.h"
#include "rasterout/RenderCache.h"
#include "RasterTestSupport.h"

namespace {

void SetAllScales()
{
    for (bool* scale : {&gbBitmap100, &gbBitmap125, &gbBitmap150, &gbBitmap200, &gbBitmap300,
                        &gbBitmap400, &gbBitmap500, &gbBitmap1000})
        *scale = true;
}

int BitsPerPixel(const std::string& bmp)
{
    if (bmp.size() < 30)
        return 0;
    return static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8;
}

// Runs the jobs through a strip run as the raster driver does.
class StripRun {
public:
    explicit StripRun(int jobCount)
        : m_normal(new wxImage[vxImageStripSlotCount()]),
          m_hot(new wxImage[vxImageStripSlotCount()]),
          m_disabled(new wxImage[vxImageStripSlotCount()])
    {
        gpImageStripNormal = m_normal.get();
        gpImageStripHot = m_hot.get();
        gpImageStripDisabled = m_disabled.get();
        giImageStripCount = jobCount;
    }
    ~StripRun()
    {
        gpImageStripNormal = gpImageStripHot = gpImageStripDisabled = nullptr;
    }

private:
    std::unique_ptr<wxImage[]> m_normal, m_hot, m_disabled;
};

} // namespace

using RasterFilesTest = RasterOptionsTest;

TEST_F(RasterFilesTest, ScalesWithSizeFoldersGiveOneFilePerScaleAndPass)
{
    SetAllScales();
    gbBitmapCreateSubdirs = true;
    vxIconGenerationJob job = Job(true);
    ASSERT_TRUE(job.CreateRaster(m_out, 1));

    const char* scales[] = {"1x", "1.25x", "1.5x", "2x", "3x", "4x", "5x", "10x"};
    const int large[] = {32, 40, 48, 64, 96, 128, 160, 320};
    std::vector<std::string> expected;
    for (const char* scale : scales) {
        expected.push_back(std::string(scale) + "/large/Save.png");
        expected.push_back(std::string(scale) + "/small/Save.png");
    }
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
    gbBitmap200 = gbBitmap48x48 = true;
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
        wxFileName::Rmdir(m_out, wxPATH_RMDIR_RECURSIVE);
        gsIconFormatSeparatorChar = c.separator;
        vxIconGenerationJob job = Job(c.withSmall);
        ASSERT_TRUE(job.CreateRaster(m_out, 1));
        EXPECT_EQ(OutputFiles(), c.files);
    }
    EXPECT_EQ(Load("Save48px.png").GetWidth(), 48);
}

TEST_F(RasterFilesTest, JobNameReplacesTheIconName)
{
    gbBitmap100 = true;
    vxIconGenerationJob job = Job(false, "arrow_1");
    ASSERT_TRUE(job.CreateRaster(m_out, 4));
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"arrow_1@1x.jpg"});
    EXPECT_FALSE(Load("arrow_1@1x.jpg").HasAlpha());
}

TEST_F(RasterFilesTest, Bmp24WithHotAndDisabledVariants)
{
    gbBitmap100 = gbBitmapHotAndDisabled = true;
    vxIconGenerationJob job = Job(false);
    ASSERT_TRUE(job.CreateRaster(m_out, 3));
    EXPECT_EQ(OutputFiles(),
              (std::vector<std::string>{"Save@1x.bmp", "disabled/Save@1x.bmp", "hot/Save@1x.bmp"}));
    // Grey 128 at the centre: hot stretches the levels 50..230, disabled
    // greys and lightens (0.58 v + 107.1).
    const struct {
        const char* file;
        int centre;
    } cases[] = {{"Save@1x.bmp", 128}, {"hot/Save@1x.bmp", 111}, {"disabled/Save@1x.bmp", 181}};
    for (const auto& c : cases) {
        EXPECT_EQ(BitsPerPixel(TempDir::Read(m_dir.File(std::string("out/") + c.file))), 24)
            << c.file;
        const wxImage image = Load(c.file);
        ASSERT_EQ(image.GetWidth(), 32) << c.file;
        ASSERT_EQ(image.GetHeight(), 32) << c.file;
        EXPECT_EQ(image.GetRed(0, 0), 255) << c.file;
        EXPECT_EQ(image.GetGreen(0, 0), 0) << c.file;
        EXPECT_EQ(image.GetBlue(0, 0), 255) << c.file;
        EXPECT_NEAR(image.GetRed(16, 16), c.centre, 1) << c.file;
        EXPECT_EQ(image.GetRed(16, 16), image.GetBlue(16, 16)) << c.file;
    }
}

TEST_F(RasterFilesTest, StripsGatherTheJobsSideBySide)
{
    gbBitmap16x16 = gbSaveAsImageStrips = gbBitmapHotAndDisabled = true;
    for (bool folders : {false, true}) {
        wxFileName::Rmdir(m_out, wxPATH_RMDIR_RECURSIVE);
        gbBitmapCreateSubdirs = folders;
        std::vector<vxIconGenerationJob> jobs = {Job(false, "a"), Job(false, "b"),
                                                 Job(false, "c")};
        {
            StripRun run(3);
            for (int i = 0; i < 3; ++i) {
                giImageStripIndex = i;
                ASSERT_TRUE(jobs[size_t(i)].CreateRaster(m_out, 1));
            }
            ASSERT_TRUE(vxSaveImageStrips(m_out, 1));
        }
        const std::string strip = folders ? "16px/image_strip.png" : "image_strip@16px.png";
        const std::string dir = folders ? "16px/" : "";
        std::vector<std::string> expected = {strip, dir + "disabled/image_strip" +
                                                        (folders ? "" : "@16px") + ".png",
                                             dir + "hot/image_strip" + (folders ? "" : "@16px") +
                                                 ".png"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(OutputFiles(), expected);
        const wxImage image = Load(strip);
        EXPECT_EQ(image.GetWidth(), 48);
        EXPECT_EQ(image.GetHeight(), 16);
        // Each cell holds its job's icon: the centre of every cell is opaque.
        for (int cell = 0; cell < 3; ++cell)
            EXPECT_EQ(image.GetAlpha(cell * 16 + 8, 8), 255) << cell;
        EXPECT_EQ(image.GetAlpha(0, 0), 0);
    }
}

TEST_F(RasterFilesTest, StripCellsOfAnotherSizeAreResampled)
{
    gbBitmap100 = gbSaveAsImageStrips = true;
    const wxString big = wxString::FromUTF8(m_dir.Write("icons/Big.svg", SquareSvg(48)));
    vxIconGenerationJob first = Job(false, "a");
    vxIconGenerationJob second(wxString("b"), big, wxString(), wxString(), wxString(),
                               vxIconCustomization());
    {
        StripRun run(2);
        giImageStripIndex = 0;
        ASSERT_TRUE(first.CreateRaster(m_out, 1));
        giImageStripIndex = 1;
        ASSERT_TRUE(second.CreateRaster(m_out, 1));
        ASSERT_TRUE(vxSaveImageStrips(m_out, 1));
    }
    const wxImage strip = Load("image_strip@1x.png");
    EXPECT_EQ(strip.GetWidth(), 64);
    EXPECT_EQ(strip.GetHeight(), 32);
    EXPECT_EQ(strip.GetAlpha(48, 16), 255);
}

TEST_F(RasterFilesTest, UnmeasurableIconFailsWithoutWriting)
{
    gbBitmap100 = gbBitmap16x16 = true;
    vxIconGenerationJob job(wxString(), wxString::FromUTF8(m_dir.File("missing.svg")),
                            wxString(), wxString(), wxString(), vxIconCustomization());
    EXPECT_FALSE(job.CreateRaster(m_out, 1));
    EXPECT_FALSE(job.CreateICO(m_out));
    EXPECT_FALSE(job.CreateICNS(m_out));
    EXPECT_TRUE(OutputFiles().empty());
    EXPECT_FALSE(wxDirExists(m_out));
}

TEST_F(RasterFilesTest, FolderFailureStopsTheJobAndKeepsEarlierFiles)
{
    gbBitmap100 = gbBitmap125 = gbBitmap150 = gbBitmap200 = gbBitmapCreateSubdirs = true;
    m_dir.Write("out/1.5x", "not a folder");
    vxIconGenerationJob job = Job(true);
    EXPECT_FALSE(job.CreateRaster(m_out, 1));
    EXPECT_EQ(vxLastErrorCode, 1);
    EXPECT_EQ(OutputFiles(),
              (std::vector<std::string>{"1.25x/large/Save.png", "1.25x/small/Save.png", "1.5x",
                                        "1x/large/Save.png", "1x/small/Save.png"}));
}

TEST_F(RasterFilesTest, NoSizeSelectedWritesNothing)
{
    vxIconGenerationJob job = Job(true);
    EXPECT_TRUE(job.CreateRaster(m_out, 1));
    EXPECT_TRUE(job.CreateICNS(m_out));
    EXPECT_FALSE(job.CreateICO(m_out));
    EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(RasterFilesTest, RendersAreComposedOncePerSourceAndAgainAfterEviction)
{
    gbBitmap100 = gbBitmap200 = gbBitmap16x16 = gbBitmap64x64 = true;
    vxRenderCacheClear();
    vxIconGenerationJob job = Job(false);
    const size_t before = vxRenderCacheCompositions();
    ASSERT_TRUE(job.CreateRaster(m_out, 1));
    ASSERT_TRUE(job.CreateRaster(m_out, 2));
    // Every size here is served by the 320 px large source.
    EXPECT_EQ(vxRenderCacheCompositions() - before, 1u);
    const std::string first = TempDir::Read(m_dir.File("out/Save@2x.png"));

    // With no room for any render every size composes again, to the same file.
    vxRenderCacheSetBudget(0);
    ASSERT_TRUE(job.CreateRaster(m_out, 1));
    EXPECT_EQ(vxRenderCacheCompositions() - before, 5u);
    EXPECT_EQ(vxRenderCacheBytes(), 0u);
    EXPECT_EQ(TempDir::Read(m_dir.File("out/Save@2x.png")), first);
    vxRenderCacheSetBudget(size_t(512) * 1024 * 1024);
}

TEST_F(RasterFilesTest, OverlaidVectorIconMovesAwayFromItsCorner)
{
    gbBitmap32x32 = true;
    const std::string square = SquareSvg(320);
    const wxString icon =
        wxString::FromUTF8(m_dir.Write("icons/arrow.vxvi", fixtures::MakeVxvi(square)));
    m_dir.Write("icons/plus.2.vxvi",
                fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                                   "height=\"320\"><rect x=\"240\" y=\"0\" width=\"80\" "
                                   "height=\"80\" fill=\"#FF0000\"/></svg>"));
    vxIconCustomization custom;
    custom.StockOverlayPos = 2;
    custom.OverlayOffset = 1;
    vxIconGenerationJob job(wxString(), icon, wxString::FromUTF8(m_dir.File("icons/plus.vxvi")),
                            wxString(), wxString(), custom);
    ASSERT_TRUE(job.CreateRaster(m_out, 1));
    EXPECT_EQ(OutputFiles(), std::vector<std::string>{"arrow-plus.2@32px.png"});
    const wxImage image = Load("arrow-plus.2@32px.png");
    ASSERT_TRUE(image.IsOk());
    // The square (columns 8 to 23) moved one pixel left and one down; the
    // overlay sits in the top-right corner.
    EXPECT_GT(image.GetAlpha(7, 16), 200);
    EXPECT_LT(image.GetAlpha(23, 16), 50);
    EXPECT_LT(image.GetAlpha(16, 8), 50);
    EXPECT_GT(image.GetAlpha(16, 24), 200);
    EXPECT_EQ(image.GetRed(28, 3), 255);
    EXPECT_EQ(image.GetGreen(28, 3), 0);
}
