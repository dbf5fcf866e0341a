/*
 * Checks that ResetOptionGlobals puts the program-wide option variables back to their built-in
 * values, by changing some of them, resetting, and comparing those and several others with the
 * expected defaults.
 */
#include <gtest/gtest.h>

#include <wx/intl.h>

#include "app/GenerationOptions.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/OptionGlobals.h"
#include "app/RasterOptions.h"
#include "app/ThumbnailCacheOptions.h"

TEST(OptionGlobals, ResetRestoresBuiltInValues)
{
    // Each value set here differs from the default expected below, so a variable the reset passes
    // over shows up: 5 against 72 for gIconDisplaySize, for example.
    gIconDisplaySize = 5;
    gbUseImageCache = false;
    gsIconFormatSeparatorChar = "#";
    gGenerationPanelColorColorizeIcons = wxColour(1, 2, 3);
    gRecentColors.push_back(wxColour(255, 0, 0));
    giaCustomSizes.Add(16);
    gbVectorSvgIcons = true;
    gBmp24bppTransparencyColor = wxColour(0, 0, 0);

    ResetOptionGlobals();

    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
    EXPECT_EQ(gIconDisplaySize, 72);
    EXPECT_TRUE(gbUseImageCache);
    EXPECT_EQ(gImageCacheSpace, 250);
    EXPECT_EQ(gsIconFormatSeparatorChar, "@");
    EXPECT_EQ(gGenerationPaneOverlayPos, 4);
    EXPECT_EQ(gGenerationPanelColorColorizeIcons, wxColour(60, 60, 60));
    EXPECT_EQ(gGenerationPanelColorColorizeBackground, wxColour(255, 255, 255));
    EXPECT_TRUE(gRecentColors.empty());
    EXPECT_TRUE(giaCustomSizes.IsEmpty());
    // Export choices start off until a generation command loads them.
    EXPECT_FALSE(gbVectorSvgIcons);
    // The default is a colour without a value, which IsOk tells apart from a real one such as
    // black.
    EXPECT_FALSE(gBatchColorColorizeIcons.IsOk());
    EXPECT_EQ(gBmp24bppTransparencyColor, wxColour(255, 0, 255));
    EXPECT_EQ(gBmp24bppThreshold, 64);
    EXPECT_EQ(gDefaultSaveBitmapPPI, 96);
    EXPECT_EQ(gAppBackgroundColor, wxColour(235, 235, 236));
}
