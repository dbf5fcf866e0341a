/*
 * Checks how interface images are found by name, gathered into bundles for several display scales
 * and darkened. The fixture points the resources environment variable at a temporary folder, so a
 * test sees just the PNG files it wrote. The InterfaceArtwork tests point it at the build tree
 * instead, to check the real images and to paint a sheet of them.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "support/InterfaceModeGuard.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "platform/ResourcesFolder.h"
#include "render/PngWriter.h"
#include "ui/ResourceBitmaps.h"

namespace {

// A resources folder of its own holding plain PNG files.
class ResourceBitmaps : public ::testing::Test {
protected:
    void SetUp() override { m_env.Set(kVxResourcesEnvironmentVariable, m_dir.Path()); }

    void WritePng(const wxString& name, int side, const wxColour& colour)
    {
        wxImage image(side, side);
        image.SetRGB(wxRect(0, 0, side, side), colour.Red(), colour.Green(), colour.Blue());
        // Adds a fully opaque alpha channel, so the file is written with alpha although the
        // picture has no transparent pixels.
        image.InitAlpha();
        // A failed ASSERT leaves only this helper; the calling test carries on and fails later at
        // its own checks.
        ASSERT_TRUE(SaveAsPng(image, wxString::FromUTF8(m_dir.Path()) + "/" + name + ".png", 72, nullptr));
    }

    // Members are destroyed in reverse order, so the environment object goes before the folder
    // that its variable names.
    TempDir m_dir;
    ScopedEnv m_env;
};

} // namespace

TEST_F(ResourceBitmaps, PngResourceIsReadByNameFromTheResourcesFolder)
{
    WritePng("default_thumbnail", 20, *wxRED);
    const wxBitmap bitmap = VxLoadPngResource("default_thumbnail");
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 20);
    // An unknown or empty name yields an invalid bitmap, which callers can test with IsOk.
    EXPECT_FALSE(VxLoadPngResource("missing").IsOk());
    EXPECT_FALSE(VxLoadPngResource("").IsOk());
}

TEST_F(ResourceBitmaps, BundleFromOneResourceHoldsFourScaledRenditions)
{
    WritePng("badge", 50, *wxBLUE);
    struct Case {
        // The 50 pixel source is enlarged in one case and reduced in the other. Sides are the size
        // times 1, 1.25, 1.5 and 2, rounded: 110 * 1.25 = 137.5 becomes 138.
        int size;
        int sides[4];
    } cases[] = {{110, {110, 138, 165, 220}}, {8, {8, 10, 12, 16}}};
    for (const Case& c : cases) {
        const wxBitmapBundle bundle = LoadBitmapBundleFromPNGResource("badge", c.size);
        ASSERT_TRUE(bundle.IsOk());
        EXPECT_EQ(bundle.GetDefaultSize(), wxSize(c.size, c.size));
        const double scales[4] = {1.0, 1.25, 1.5, 2.0};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(scales[i]), wxSize(c.sides[i], c.sides[i])) << c.size;
    }
    EXPECT_FALSE(LoadBitmapBundleFromPNGResource("missing", 16).IsOk());
}

TEST_F(ResourceBitmaps, ScaleFamiliesGatherTheRenditionsThatExist)
{
    // Files are named by family prefix, scale in percent and image name. Each family has gaps
    // here, which must be skipped rather than end the search: the small one jumps from 100 to 200.
    WritePng("sm_100_folder", 16, wxColour(200, 200, 200));
    WritePng("sm_200_folder", 32, wxColour(200, 200, 200));
    WritePng("tb_100_folder", 24, wxColour(200, 200, 200));
    WritePng("tb_150_folder", 36, wxColour(200, 200, 200));

    const wxVector<wxBitmap> small = VxGatherPngRenditions("sm_", "folder", false);
    ASSERT_EQ(small.size(), 2u);
    // The renditions come in rising scale order, and the 100 % one sets the bundle's default size.
    EXPECT_EQ(small[0].GetWidth(), 16);
    EXPECT_EQ(small[1].GetWidth(), 32);
    EXPECT_EQ(GetResDPIAwarePngBitmap("folder", true).GetDefaultSize(), wxSize(16, 16));
    EXPECT_EQ(GetResDPIAwarePngBitmapToolbar("folder", true).GetDefaultSize(), wxSize(24, 24));
    EXPECT_FALSE(GetResDPIAwarePngBitmap("nothing", false).IsOk());
}

TEST_F(ResourceBitmaps, OnlyTheSmallFamilyDarkensAndOnlyInTheDarkInterface)
{
    WritePng("sm_100_folder", 16, wxColour(200, 200, 200));
    WritePng("tb_100_folder", 16, wxColour(200, 200, 200));
    // Reads a pixel in the middle of the 16 pixel picture; as the source is a uniform grey, the
    // red channel is enough to show darkening.
    auto red = [](const wxBitmapBundle& bundle) { return bundle.GetBitmap(wxDefaultSize).ConvertToImage().GetRed(8, 8); };

    {
        // Scoped so that the light guard has ended before the dark one below is created.
        InterfaceModeGuard light(1);
        EXPECT_EQ(red(GetResDPIAwarePngBitmap("folder", true)), 200);
    }
    InterfaceModeGuard dark(2);
    // Darkening needs both the dark mode and the flag; without the flag the grey stays at 200.
    EXPECT_EQ(red(GetResDPIAwarePngBitmap("folder", false)), 200);
    EXPECT_LT(red(GetResDPIAwarePngBitmap("folder", true)), 128);
    // The toolbar family ignores the flag, even in the dark mode.
    EXPECT_EQ(red(GetResDPIAwarePngBitmapToolbar("folder", true)), 200);

    wxBitmap invalid;
    // An invalid bitmap must pass through unchanged instead of being converted.
    VxMakeDarkModeBitmap(invalid);
    EXPECT_FALSE(invalid.IsOk());
}

TEST(InterfaceArtwork, BuildTreeHoldsTheImagesTheGridDraws)
{
    ScopedEnv env;
    env.Set(kVxResourcesEnvironmentVariable, EMBLEMIST_BINARY_DIR "/share/emblemist");
    for (const char* name : {"default_thumbnail", "default_thumbnail_dark", "circle_error", "circle_error_dark",
                             "edit_overlay", "edit_overlay_sel"}) {
        const wxBitmap bitmap = VxLoadPngResource(name);
        ASSERT_TRUE(bitmap.IsOk()) << name;
        EXPECT_TRUE(bitmap.ConvertToImage().HasAlpha()) << name;
    }
}

// Every "sm_" and "tb_" image of the build tree at 200 %, on the light and the
// dark interface background, written to <build>/screenshots for a person.
TEST(InterfaceArtwork, ScaleFamiliesSheet)
{
    ScopedEnv env;
    env.Set(kVxResourcesEnvironmentVariable, EMBLEMIST_BINARY_DIR "/share/emblemist");
    wxArrayString files;
    wxDir::GetAllFiles(EMBLEMIST_BINARY_DIR "/share/emblemist", &files, "*_200_*.png", wxDIR_FILES);
    // Directory order is not guaranteed; sorting keeps each picture's place on the sheet the same
    // between runs.
    files.Sort();
    // Guards against an empty or incomplete folder, which would otherwise produce a nearly blank
    // sheet and still pass.
    ASSERT_GE(files.size(), 50u);
    const int columns = 16, cell = 56;
    // Rounds up so that a partly filled last row gets its space: 50 files need (50 + 15) / 16 = 4
    // rows.
    const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    // Twice the height of the rows: the upper half has the light background and the lower half
    // repeats the grid on the dark one.
    wxImage sheet(columns * cell, rows * cell * 2);
    sheet.SetRGB(wxRect(0, 0, columns * cell, rows * cell), 246, 241, 247);
    sheet.SetRGB(wxRect(0, rows * cell, columns * cell, rows * cell), 55, 55, 55);
    InterfaceModeGuard dark(2);
    for (size_t i = 0; i < files.size(); ++i) {
        const wxString name = wxFileName(files[i]).GetName();
        const wxBitmap light = VxLoadPngResource(name);
        ASSERT_TRUE(light.IsOk()) << name;
        // Fills the grid row by row with a margin of 4: image 17 lands in column 1, row 1, at 60,
        // 60.
        const int x = static_cast<int>(i % columns) * cell + 4, y = static_cast<int>(i / columns) * cell + 4;
        sheet.Paste(light.ConvertToImage(), x, y, wxIMAGE_ALPHA_BLEND_COMPOSE);
        wxBitmap darkened = light;
        // Toolbar images are not darkened in the interface either, so they appear unchanged on the
        // dark half.
        if (name.StartsWith("sm_"))
            VxMakeDarkModeBitmap(darkened);
        sheet.Paste(darkened.ConvertToImage(), x, y + rows * cell, wxIMAGE_ALPHA_BLEND_COMPOSE);
    }
    // Creates missing parent folders too and accepts a folder that already exists, so the test can
    // be repeated.
    wxFileName::Mkdir(EMBLEMIST_BINARY_DIR "/screenshots", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(SaveAsPng(sheet, EMBLEMIST_BINARY_DIR "/screenshots/interface_images.png", 72, nullptr));
}
