// What's New shows its notes as soon as the dialog exists, before any event
// is handled, in the interface's colours.

#include <gtest/gtest.h>

#include <wx/html/htmlwin.h>

#include "app/InterfaceOptions.h"
#include "dialogs/WhatsNewDialog.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// The page and the environment variable are in place before the dialog is constructed, because the
// constructor already loads the notes. Mode 1 must give the page's own light background and mode 2
// a dark one.
TEST(WhatsNewAtOnce, TheNotesAreDrawnAsTheDialogIsBuilt)
{
    TempDir resources;
    resources.Write("whatsnew.html",
                    "<html><head><style>body { background: #fafafb; color: #444; }</style></head>"
                    "<body><!-- START:EN--><h2>Version 9.1</h2><ul><li>New things</li></ul>"
                    "<!-- END:EN --></body></html>");
    ScopedEnv env;
    env.Set("EMBLEMIST_RESOURCES_DIR", resources.Path());
    // The mode is shared by the whole process and there is no fixture to reset it, so it is put
    // back at the end.
    const int savedMode = gInterfaceColorMode;
    struct Case {
        int mode;
        wxColour background;
    };
    for (const Case& c : {Case{1, wxColour(0xfa, 0xfa, 0xfb)}, Case{2, wxColour(0x22, 0x22, 0x22)}}) {
        SCOPED_TRACE(c.mode);
        gInterfaceColorMode = c.mode;
        vxWhatsNewDialog dialog(nullptr);
        // No event has run: what the view holds now is what opens.
        auto* view = dynamic_cast<wxHtmlWindow*>(dialog.GetPageView());
        // Fatal, because the checks below dereference the view.
        ASSERT_NE(view, nullptr);
        const wxString text = view->ToText();
        EXPECT_TRUE(text.Contains("Version 9.1")) << text;
        EXPECT_TRUE(text.Contains("New things")) << text;
        EXPECT_FALSE(text.Contains("background")) << "the style sheet shows as text";
        EXPECT_EQ(view->GetHTMLBackgroundColour(), c.background);
    }
    gInterfaceColorMode = savedMode;
}

// The colours move into body attributes and font tags, which wxHtmlWindow can draw. Headings take
// the link colour, #3F79B3 in light and #5F99D3 in dark, while the paragraph stays untouched.
TEST(WhatsNewAtOnce, TheLocalViewCarriesThePagesColours)
{
    const wxString page = "<body><h2>V</h2><p>x</p></body>";
    EXPECT_EQ(VxWhatsNewForLocalView(page, false),
              "<body bgcolor=\"#fafafb\" text=\"#444\" link=\"#3F79B3\"><h2><font "
              "color=\"#3F79B3\">V</font></h2><p>x</p></body>");
    EXPECT_EQ(VxWhatsNewForLocalView(page, true),
              "<body bgcolor=\"#222\" text=\"#E0E0E0\" link=\"#5F99D3\"><h2><font "
              "color=\"#5F99D3\">V</font></h2><p>x</p></body>");
}

} // namespace
