#include <gtest/gtest.h>

#include <wx/image.h>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "app/OptionGlobals.h"
#include "platform/ResourcesFolder.h"
#include "render/PngWriter.h"
#include "ui/ResourceBitmaps.h"

namespace {

class InterfaceModeGuard {
public:
    explicit InterfaceModeGuard(int mode) : m_saved(gInterfaceColorMode) { gInterfaceColorMode = mode; }
    ~InterfaceModeGuard() { gInterfaceColorMode = m_saved; }

private:
    int m_saved;
};

// A resources folder of its own holding plain PNG files.
class ResourceBitmaps : public ::testing::Test {
protected:
    void SetUp() override { m_env.Set(kVxResourcesEnvironmentVariable, m_dir.Path()); }

    void WritePng(const wxString& name, int side, const wxColour& colour)
    {
        wxImage image(side, side);
        image.SetRGB(wxRect(0, 0, side, side), colour.Red(), colour.Green(), colour.Blue());
        image.InitAlpha();
        ASSERT_TRUE(SaveAsPng(image, wxString::FromUTF8(m_dir.Path()) + "/" + name + ".png", 72, nullptr));
    }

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
    EXPECT_FALSE(VxLoadPngResource("missing").IsOk());
    EXPECT_FALSE(VxLoadPngResource("").IsOk());
}

TEST_F(ResourceBitmaps, BundleFromOneResourceHoldsFourScaledRenditions)
{
    WritePng("badge", 50, *wxBLUE);
    struct Case {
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
    WritePng("sm_100_folder", 16, wxColour(200, 200, 200));
    WritePng("sm_200_folder", 32, wxColour(200, 200, 200));
    WritePng("tb_100_folder", 24, wxColour(200, 200, 200));
    WritePng("tb_150_folder", 36, wxColour(200, 200, 200));

    const wxVector<wxBitmap> small = VxGatherPngRenditions("sm_", "folder", false);
    ASSERT_EQ(small.size(), 2u);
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
    auto red = [](const wxBitmapBundle& bundle) { return bundle.GetBitmap(wxDefaultSize).ConvertToImage().GetRed(8, 8); };

    {
        InterfaceModeGuard light(1);
        EXPECT_EQ(red(GetResDPIAwarePngBitmap("folder", true)), 200);
    }
    InterfaceModeGuard dark(2);
    EXPECT_EQ(red(GetResDPIAwarePngBitmap("folder", false)), 200);
    EXPECT_LT(red(GetResDPIAwarePngBitmap("folder", true)), 128);
    EXPECT_EQ(red(GetResDPIAwarePngBitmapToolbar("folder", true)), 200);

    wxBitmap invalid;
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
