// "Create Icons..." in the real main window for an icon of a set with small
// drawings and an overlay that has none for the chosen corner (the family
// has no small overlays, or its small overlays lack this one): every file
// is drawn from the large icon and the large overlay and, opened as its
// readers open it, shows the badge; the preview shows that one image with
// its caption "Icon Image" inside the pane.

#include "MainFrameFixture.h"
#include "IconSetNodes.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"
#include "app/GenerationPaneOptions.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "export/GenerationRun.h"
#include "export/IconFontGeneration.h"
#include "export/JobWriter.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationCommandIds.h"
#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "generation/IconImageCommands.h"
#include "mainframe/CollectionGeneration.h"
#include "support/BadgeColour.h"
#include "support/FileTrees.h"
#include "support/ReferenceRendering.h"
#include "ui/InterfaceFonts.h"
#include "ui/OwnerDrawnButtons.h"
#include "vectorout/XamlIconText.h"

namespace {

namespace fs = std::filesystem;

// Builds two small stock families on disk, picks an icon and an overlay with synthetic mouse
// events, and starts the generation through the button's own event, with a callback in place of
// the export dialog. The written files and the painted preview are then searched for the badge's
// red, which differs enough from the icon's blue to prove that the overlay was drawn. Both
// families run in the same window, so the count of end notices is zeroed for each, while the
// messages add up. The hooks set on the way are process-wide and hold the fixture, so they must be
// taken out again.
const char* const kBadge = "#C62828"; // the icon is blue

// The viewBox stays 320 whatever the size, so both variants take the same body. A square from 40
// to 280 fills those pixels at size 320 and comes out at 20 to 140 at size 160.
std::string Drawing(int size, const std::string& body)
{
    const std::string s = std::to_string(size);
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
                              "\" viewBox=\"0 0 320 320\">" + body + "</svg>");
}

// The two texts go into the XML unescaped, so they must not contain markup characters.
std::string Description(const std::string& name, const std::string& family)
{
    return fixtures::MakeIconset("<IconSet><Name>" + name + "</Name><Family>" + family +
                                 "</Family><Size>32</Size><SizeSmall>16</SizeSmall></IconSet>");
}

class SmallVariantBadge : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        VxResetBrowserGlobals();
        // Two families whose set has small drawings; the overlay "badge" has
        // large drawings at every corner and no small one: Bare has no
        // Overlays/small, Partial's holds another overlay only.
        for (const char* family : {"Bare", "Partial"}) {
            // The explicit std::string makes the + a concatenation; two plain character pointers
            // cannot be added.
            const std::string root = std::string("stock/") + family;
            dir.Write(root + "/Set/_iconset", Description("Set", family));
            dir.Write(root + "/Overlays/_iconset", Description("Overlays", family));
            dir.Write(root + "/Set/large/home.vxvi",
                      Drawing(320, "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/>"));
            dir.Write(root + "/Set/small/home.vxvi",
                      Drawing(160, "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/>"));
            // Corners count 1 top left, 2 top right, 3 bottom left, 4 bottom right. Corner 4 gives
            // x = 170 and y = 170, so its square of 150 ends exactly at the drawing's edge, 320.
            for (int corner = 1; corner <= 4; ++corner) {
                const int x = corner == 2 || corner == 4 ? 170 : 0;
                const int y = corner >= 3 ? 170 : 0;
                dir.Write(root + "/Overlays/large/badge." + std::to_string(corner) + ".vxvi",
                          Drawing(320, "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                                           "\" width=\"150\" height=\"150\" fill=\"" + kBadge + "\"/>"));
            }
        }
        // The green is far from the badge's red (the channels differ by 310 in sum), so this
        // overlay drawn by mistake could not pass for the badge.
        dir.Write("stock/Partial/Overlays/small/other.4.vxvi",
                  Drawing(160, "<circle cx=\"250\" cy=\"250\" r=\"60\" fill=\"#20A040\"/>"));
        gAppConfig->Write("Folders/StockIconsRootPathname", wxString::FromUTF8(dir.File("stock")));

        VxRegisterXamlIconComposer();
        VxSetGenerationWriters(&vxGetJobOperationsWriter(), VxGenerateFontIcons);
        VxSetEndOfGenerationFunction([this](wxWindow*) { ++notices; });
        // Answers in place of a modal box, which would wait for a user. The text is kept so that a
        // failed check can print it.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message);
            return wxOK;
        });
    }

    void TearDown() override
    {
        // This one is set by CreateIcons, not by SetUp. An empty function takes it out, so that a
        // later test does not inherit this test's output folder.
        VxSetExportDialogFunction({});
        VxSetEndOfGenerationFunction({});
        VxSetGenerationWriters(nullptr, nullptr);
        MainFrameFixture::TearDown();
        VxResetBrowserGlobals();
    }

    static void Press(wxWindow* window, wxEventType type, const wxPoint& at)
    {
        // ProcessEvent calls the handlers directly, so their work is done when it returns, without
        // the pointer or the event queue taking part.
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // A click on the first item of a pane's view, as the mouse makes it.
    static void ClickFirst(wxThumbnailCtrl* view)
    {
        // Item 0 is addressed without a check, so the view must already be filled. Press and
        // release share one point, with no movement between them that could look like a drag.
        wxRect rect;
        view->GetItemRect(0, rect, true);
        const wxPoint centre = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        Press(view, wxEVT_LEFT_DOWN, centre);
        Press(view, wxEVT_LEFT_UP, centre);
    }

    // "Create Icons..." with the export dialog choosing the formats and the
    // output folder.
    void CreateIcons(const std::string& out)
    {
        // The folder is captured by value because the function stays installed after CreateIcons
        // has returned and its argument is gone.
        VxSetExportDialogFunction([out](wxWindow*, const wxString&, const wxString&, wxString& chosen) {
            // Clears the whole switch table first, so that formats or sizes left on by earlier
            // settings cannot add files to the expected list.
            for (const vxCommandLineSwitch& entry : VxCommandLineSwitches())
                *entry.flag = false;
            gbBitmapCustom = gbBatchColorizeIcons = gbBatchColorizeOverlays = false;
            gbVectorSvgIcons = gbVectorXamlIcons = gbBitmapPngIcons = gbBitmapBmpIcons = true;
            gbBitmapJpgIcons = gbBitmapIcoIcons = gbBitmapIcnsIcons = true;
            gbBitmap100 = gbBitmap16x16 = gbBitmap32x32 = true;
            chosen = wxString::FromUTF8(out);
            return true;
        });
        // The event carries the button's id because handlers are matched by it. The caller checks
        // the end notice right afterwards, so the whole generation has to finish inside this call.
        wxCommandEvent click(wxEVT_BUTTON, gpGenerationPanelCreateIconsBtn->GetId());
        click.SetEventObject(gpGenerationPanelCreateIconsBtn);
        gpGenerationPanelCreateIconsBtn->GetEventHandler()->ProcessEvent(click);
    }

    static int BoldWidth(const wxString& text)
    {
        wxBitmap bitmap(8, 8);
        // A memory DC needs a bitmap to work on, but the text's extent does not depend on its
        // size, so 8 by 8 is enough. Without a valid bold font the null pointer makes the DC
        // measure with its current font.
        wxMemoryDC dc(bitmap);
        wxCoord width = 0, height = 0;
        dc.GetTextExtent(text, &width, &height, nullptr, nullptr, gBoldFont.IsOk() ? &gBoldFont : nullptr);
        return width;
    }

    // Allows a summed channel difference of 24 for rounding and smoothed edges. The badge is (198,
    // 40, 40): a pixel (204, 46, 46) differs by 18 and counts, while the icon's (60, 120, 216)
    // differs by 394 and does not. An invalid bitmap counts as 0.
    static int BadgePixels(const wxBitmap& bitmap)
    {
        if (!bitmap.IsOk())
            return 0;
        const wxImage image = bitmap.ConvertToImage();
        const wxColour badge(kBadge);
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (std::abs(image.GetRed(x, y) - badge.Red()) + std::abs(image.GetGreen(x, y) - badge.Green()) +
                        std::abs(image.GetBlue(x, y) - badge.Blue()) <=
                    24)
                    ++count;
        return count;
    }

    int notices = 0;
    std::vector<wxString> messages;
};

} // namespace

TEST_F(SmallVariantBadge, CreateIconsDrawsEveryFileWithTheBadgeAndThePreviewShowsOneImage)
{
    if (!reference::LibrsvgAvailable() || ::access("/usr/bin/icotool", X_OK) != 0 ||
        ::access("/usr/bin/icns2png", X_OK) != 0)
        GTEST_SKIP() << "rsvg-convert, icotool or icns2png is not installed";
    // Corner 4 is also the one for which Partial has a small drawing of its other overlay, so a
    // lookup by corner alone would find the wrong file.
    gGenerationPaneOverlayPos = 4;
    OpenOnIconSet("stock/Bare/Set");
    frame->Show();
    ASSERT_TRUE(RunEventsUntil([] { return gpGenerationWnd->IsShownOnScreen(); }));

    std::vector<std::string> expected = {"svg/home-badge.svg", "xaml/home-badge.xaml", "ico/home-badge.ico",
                                         "icns/home-badge.icns"};
    // Four formats give one file each and three give one per size: 4 + 3 x 3 = 13 files.
    for (const auto& [folder, extension] : {std::make_pair("png", ".png"), std::make_pair("bmp32", ".bmp"),
                                            std::make_pair("jpeg", ".jpg")})
        for (const char* size : {"@1x", "@16px", "@32px"})
            expected.push_back(std::string(folder) + "/home-badge" + size + extension);
    // The lists are compared position by position, so this one must be in sorted order too.
    std::sort(expected.begin(), expected.end());

    for (const char* family : {"Bare", "Partial"}) {
        SCOPED_TRACE(family);
        gpIconSetsTreeCtrl->SelectItem(IconSetNode(wxString::FromUTF8(dir.File(std::string("stock/") + family + "/Set"))));
        // Lets the window act on the new tree selection before the clicks, which might otherwise
        // land on the previous family's items.
        ASSERT_TRUE(RunTick());
        ClickFirst(gpStockIconsThumbnail);
        ClickFirst(gpStockOverlaysThumbnail);
        // One of each shows that the second family's clicks replaced the first selection instead
        // of adding to it, and that the icon does bring a small drawing along.
        ASSERT_EQ(gsaSelectedIconFiles.GetCount(), 1u);
        ASSERT_EQ(gsaSelectedSmallIconFiles.GetCount(), 1u);
        ASSERT_EQ(gsaSelectedOverlayFiles.GetCount(), 1u);

        const std::string out = dir.File(std::string("out/") + family);
        notices = 0;
        CreateIcons(out);
        EXPECT_EQ(notices, 1);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::vector<std::string> files = TreeFiles(out);
        EXPECT_EQ(files, expected);
        for (const std::string& file : files)
            EXPECT_EQ(MissingColourIn(out + "/" + file, wxColour(kBadge), dir), "");

        // The preview: one image, captioned "Icon Image", the caption inside
        // the pane, which is wider than high: the image's height is what
        // leaves the caption room above it.
        gpGenerationWnd->Refresh();
        // Refresh only marks the pane as dirty; Update paints it at once, so the layout read next
        // belongs to this family.
        gpGenerationWnd->Update();
        const vxPreviewLayout& layout = gpGenerationWnd->GetPaintedLayout();
        const wxSize pane = gpGenerationWnd->GetClientSize();
        ASSERT_GT(pane.x, pane.y);
        ASSERT_FALSE(layout.backgroundOnly);
        EXPECT_FALSE(layout.twoImages);
        // The badge covers 150 of 320 units each way, so an image of 64 pixels a side shows about
        // 30 x 30 = 900 badge pixels, well above the limit.
        EXPECT_GT(BadgePixels(gpGenerationWnd->m_bmpLarge), 100);
        const vxPreviewRect& title = layout.large.title;
        // The caption is recognised by its width in the bold font, as a different text would
        // normally measure differently.
        EXPECT_EQ(title.width, BoldWidth(_("Icon Image")));
        EXPECT_TRUE(title.x >= 0 && title.y >= 0 && title.x + title.width <= pane.x &&
                    title.y + title.height <= pane.y)
            << "caption at (" << title.x << ", " << title.y << ", " << title.width << " x " << title.height
            << ") in a pane of " << pane.x << " x " << pane.y;

        // Its menu offers that one image, and the small image's commands
        // copy and save nothing that would be the icon without its badge.
        std::unique_ptr<wxMenu> menu(gpGenerationWnd->CreateContextMenu());
        ASSERT_TRUE(menu);
        EXPECT_NE(menu->FindItem(_("Copy Image as")), wxNOT_FOUND);
        EXPECT_EQ(menu->FindItem(_("Copy Small Image as")), wxNOT_FOUND);
        EXPECT_EQ(menu->FindItem(_("Save Small Image as")), wxNOT_FOUND);
        for (int command = 0; command < 5; ++command) {
            // With command running from 0 to 4, these two lines cover the offsets 5 to 9 and 15 to
            // 19.
            EXPECT_FALSE(VxRunIconImageCommand(vxID_ICON_IMAGE_FIRST + 5 + command, frame)) << command;
            EXPECT_FALSE(VxRunIconImageCommand(vxID_ICON_IMAGE_FIRST + 15 + command, frame)) << command;
        }
    }
}
