/*
 * Checks the scaling helpers that follow the global display scale, along with two small text
 * helpers. The scale cases set the global through a guard object, call a scaling function and
 * compare the result with a worked value. The icon sizes are globals too and change only when
 * SetApplicationIconSizes runs, so a case must set the scale first and recompute them before
 * reading any.
 */
#include <gtest/gtest.h>

#include "ui/ScreenScale.h"
#include "ui/TextRoutines.h"

namespace {

// Sets the global scale for one scope. The constructor leaves the icon sizes as they were, so a
// test that reads them has to call SetApplicationIconSizes itself.
class DisplayScaleGuard {
public:
    explicit DisplayScaleGuard(double scale) : m_saved(gDisplayScale) { gDisplayScale = scale; }
    ~DisplayScaleGuard()
    {
        // The scale has to be back before the sizes are recomputed, or later tests would inherit
        // sizes derived from this scope's scale.
        gDisplayScale = m_saved;
        SetApplicationIconSizes();
    }

private:
    double m_saved;
};

} // namespace

TEST(ScreenScale, TruncatesTowardZeroAboveOneAndIsIdentityOtherwise)
{
    struct Case {
        double scale;
        int in, out;
    } cases[] = {
        {1.0, 0, 0}, {1.0, -7, -7}, {1.0, 23, 23}, {0.5, 23, 23}, {1.5, 3, 4}, {1.5, -3, -4}, {2.0, 12, 24}, {1.25, 3, 3},
    };
    // 1.5 x -3 is -4.5 and gives -4, where rounding down would give -5; 1.25 x 3 is 3.75 and gives
    // 3. A scale of 0.5 leaves 23 as it is.
    for (const Case& c : cases) {
        DisplayScaleGuard guard(c.scale);
        EXPECT_EQ(ScreenScale(c.in), c.out) << c.scale << " " << c.in;
    }
    DisplayScaleGuard guard(1.5);
    // The double overload keeps the fraction that the integer overloads cut off: 4.5 against 4.
    EXPECT_DOUBLE_EQ(ScreenScale(3.0), 4.5);
    EXPECT_EQ(ScreenScale(3u), 4u);
}

TEST(ScreenScale, IconSizesSnapToTheDrawnSteps)
{
    struct Case {
        double scale;
        int toolbar, small, large;
    } cases[] = {
        {1.0, 24, 16, 32}, {0.8, 24, 16, 32}, {1.25, 30, 20, 40}, {1.4, 30, 20, 40}, {1.5, 36, 24, 48}, {2.0, 48, 32, 64},
    };
    // A scale between two steps takes the lower one: 1.4 gives 30, the same as 24 x 1.25, and 0.8
    // stays at the native 24.
    for (const Case& c : cases) {
        DisplayScaleGuard guard(c.scale);
        SetApplicationIconSizes();
        EXPECT_EQ(gToolbarIconNativeSize, 24);
        EXPECT_EQ(gSmallIconNativeSize, 16);
        EXPECT_EQ(gIconNativeSize, 32);
        EXPECT_EQ(gToolbarIconSize, c.toolbar) << c.scale;
        EXPECT_EQ(gSmallIconSize, c.small) << c.scale;
        EXPECT_EQ(gIconSize, c.large) << c.scale;
    }
}

TEST(ScreenScale, CpValueTakesTheSecond)
{
    EXPECT_EQ(cpValue(22, 24, 22), 24);
}

TEST(TextRoutines, ButtonSpacesSurroundTheLabel)
{
    EXPECT_EQ(VxAddBtnSpaces("OK", 3), "   OK   ");
    EXPECT_EQ(VxAddBtnSpaces("OK", 0), "OK");
    // A negative count adds nothing, just like zero.
    EXPECT_EQ(VxAddBtnSpaces("OK", -2), "OK");
}

TEST(TextRoutines, UntranslatedTextComesBackUnchanged)
{
    EXPECT_EQ(VxGetTranslatedString("Create Icons..."), "Create Icons...");
}
