#include <string>

#include <gtest/gtest.h>

#include "CompositionFixtures.h"
#include "app/OptionGlobals.h"
#include "library/IconCode.h"
#include "library/SvgIconComposition.h"

namespace {

using compose::Library;

vxIconCustomization Corner(int corner)
{
    vxIconCustomization c;
    c.StockOverlayPos = corner;
    c.OverlayOffset = 1;
    return c;
}

TEST(IconCode, SvgCodeOfNamedIcon)
{
    Library lib;
    const vxIconCustomization c = Corner(2);
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "star.vxvi", "F", "S", true, c),
              CreateSVGIconString(lib.Icon("home.vxvi"), lib.Overlay("star"), c, gbApplyOverlaysWithoutMasks));
    // No positioned overlay file: the icon alone.
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "none.vxvi", "F", "S", true, c),
              CreateSVGIconString(lib.Icon("home.vxvi"), "", c, false));
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "", "F", "S", true, c),
              CreateSVGIconString(lib.Icon("home.vxvi"), "", c, false));
    EXPECT_EQ(GetIconSvgCode("missing.vxvi", "star.vxvi", "F", "S", true, c), "");
    EXPECT_EQ(GetIconSvgCode("../S/home.vxvi", "", "F", "S", true, c), "");
}

struct XamlCall {
    wxString icon, overlay;
    bool cut = false;
    int corner = -1;
};
XamlCall gLastCall;

wxString FakeXaml(wxString icon, wxString overlay, const vxIconCustomization& c, bool cut)
{
    gLastCall = {icon, overlay, cut, c.StockOverlayPos};
    return "<Viewbox/>";
}

TEST(IconCode, XamlCodeGoesThroughTheRegisteredComposer)
{
    Library lib;
    const vxIconCustomization c = Corner(3);
    VxSetXamlIconComposer(nullptr);
    EXPECT_EQ(GetIconXamlCode("home.vxvi", "star.vxvi", "F", "S", true, c), "");

    VxSetXamlIconComposer(&FakeXaml);
    const bool saved = gbApplyOverlaysWithoutMasks;
    gbApplyOverlaysWithoutMasks = false;
    EXPECT_EQ(GetIconXamlCode("home.vxvi", "star.vxvi", "F", "S", true, c), "<Viewbox/>");
    EXPECT_EQ(gLastCall.icon, lib.Icon("home.vxvi"));
    EXPECT_EQ(gLastCall.overlay, lib.folder.Path("stock/F/Overlays/large/star.3.vxvi"));
    EXPECT_FALSE(gLastCall.cut);
    EXPECT_EQ(gLastCall.corner, 3);
    EXPECT_EQ(GetIconXamlCode("missing.vxvi", "star.vxvi", "F", "S", true, c), "");
    gbApplyOverlaysWithoutMasks = saved;
    VxSetXamlIconComposer(nullptr);
}

} // namespace
