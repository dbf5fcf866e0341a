// Draws a grid filled with fixture icons the way its paint handler does and
// writes the picture to <build>/screenshots, for a person to look at.

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "TestRenderServices.h"
#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "platform/ResourcesFolder.h"
#include "render/PngWriter.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

// The body is only the inside of an SVG element. The test wraps it in a 32 x 32 canvas, so its
// coordinates must stay within 0 to 32.
struct FixtureIcon {
    const char* name;
    const char* body;
};

// Order matters: the pixel check reads entry 0 and expects its blue, and the selection marks
// entries 1 and 4, the square and the plus sign. An icon put in front shifts all three.
const FixtureIcon kIcons[] = {
    {"circle", "<circle cx='16' cy='16' r='12' fill='#2B7BD9'/>"},
    {"square", "<rect x='5' y='5' width='22' height='22' rx='3' fill='#E0533C'/>"},
    {"triangle", "<path d='M16 4 L29 27 L3 27 Z' fill='#3AA55D'/>"},
    {"ring", "<circle cx='16' cy='16' r='10' fill='none' stroke='#8A4FC8' stroke-width='4'/>"},
    {"plus-sign", "<path d='M13 5h6v8h8v6h-8v8h-6v-8h-8v-6h8z' fill='#F2A516'/>"},
    {"a-rather-long-icon-name-for-two-lines", "<rect x='4' y='10' width='24' height='12' rx='6' fill='#1F9E9A'/>"},
    {"diamond", "<path d='M16 3 L29 16 L16 29 L3 16 Z' fill='#C83F7A'/>"},
};

// Selection is taken from the grid, while focus comes from the argument, so the picture does not
// depend on whether the window really holds the keyboard focus. Each cell background goes down
// before its item, which would otherwise be covered.
void PaintGrid(wxThumbnailCtrl& grid, wxDC& dc, bool focused)
{
    grid.PaintBackground(dc);
    for (int i = 0; i < grid.GetCount(); ++i) {
        int style = grid.IsSelected(i) ? wxTHUMBNAIL_SELECTED : 0;
        // With focus, every item gets the general focus flag, and the grid's current item gets the
        // second flag on top of it.
        if (focused)
            style |= wxTHUMBNAIL_FOCUSSED | (i == grid.GetFocusItem() ? wxTHUMBNAIL_IS_FOCUS : 0);
        wxRect cell, image;
        grid.GetItemRect(i, cell, false);
        grid.GetItemRectImage(i, image, false);
        grid.DrawItemBackground(i, dc, cell, image, style);
        grid.DrawItem(i, dc, image, style);
    }
}

} // namespace

TEST(ThumbnailGridScreenshot, GridOfFixtureIcons)
{
    ScopedEnv env;
    env.Set(kVxResourcesEnvironmentVariable, EMBLEMIST_BINARY_DIR "/share/emblemist");
    testrender::Installed render;
    TempDir files, cache;
    // The folder is a global, so the old value is put back on the last line. The checks in between
    // are EXPECT, which carry on after a failure; an ASSERT would return before that line.
    const wxString savedCacheDir = gsAppDataImageCacheDir;
    gsAppDataImageCacheDir = wxString::FromUTF8(cache.Path()) + "/";

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "screenshot", wxDefaultPosition, wxSize(480, 420));
    wxThumbnailCtrl* grid = new wxThumbnailCtrl(frame, 1000, wxPoint(0, 0), wxSize(420, 360),
                                                wxTH_MULTIPLE_SELECT | wxNO_BORDER, wxSize(72, 72));
    frame->Show();
    // A frame stretches its single child over its client area, so the size is set again after
    // showing. The bitmaps below take their size from it.
    grid->SetSize(0, 0, 420, 360);
    grid->SetThumbnailMargin(20);
    grid->CalculateOverallThumbnailSize();

    grid->Freeze();
    for (const FixtureIcon& icon : kIcons) {
        const std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>")
            + icon.body + "</svg>";
        grid->Append(new wxImageThumbnailItem(wxString::FromUTF8(files.Write(std::string(icon.name) + ".svg", svg)),
                                              "", false, 72));
    }
    // A packed drawing declares ten times its size: 320 stands for 32, which gives a 64-pixel
    // picture like the other icons.
    const std::string packed = fixtures::MakeVxvi(
        "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='320'>"
        "<path d='M160 40 L196 124 L286 130 L216 188 L238 276 L160 228 L82 276 L104 188 L34 130 L124 124 Z' "
        "fill='#F5C400' stroke='#8A6D00' stroke-width='12'/></svg>");
    grid->Append(new wxImageThumbnailItem(wxString::FromUTF8(files.Write("star.vxvi", packed)), "", false, 72));
    // This path is never written, so its load fails and the cell shows the placeholder. The
    // loading loop therefore ignores the result.
    grid->Append(new wxImageThumbnailItem(wxString::FromUTF8(files.File("not-yet-loaded.svg")), "", false, 72));
    grid->Thaw();
    for (int i = 0; i < grid->GetCount(); ++i)
        if (auto* item = dynamic_cast<wxImageThumbnailItem*>(grid->GetItem(i)))
            item->Load(grid, false);
    grid->Select(1);
    grid->Select(4);

    const wxString folder = EMBLEMIST_BINARY_DIR "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxSize size = grid->GetClientSize();
    for (bool dark : {false, true}) {
        grid->SetDarkView(dark);
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner scope ends the DC, which releases the bitmap before it is converted.
            wxMemoryDC dc(bitmap);
            PaintGrid(*grid, dc, true);
        }
        const wxImage shot = bitmap.ConvertToImage();
        // The first cell shows the blue circle in its middle.
        wxRect image;
        // The circle's centre, 16 of 32, lies at 32 in the 64-pixel picture. With the margin of
        // (72 - 64) / 2 = 4 that is 36, in the light and the dark pass alike.
        grid->GetItemRectImage(0, image, false);
        EXPECT_EQ(wxColour(shot.GetRed(image.x + 36, image.y + 36), shot.GetGreen(image.x + 36, image.y + 36),
                           shot.GetBlue(image.x + 36, image.y + 36)),
                  wxColour(0x2B, 0x7B, 0xD9));
        EXPECT_TRUE(SaveAsPng(shot, folder + (dark ? "/thumbnail_grid_dark.png" : "/thumbnail_grid.png"), 72, nullptr));
    }
    frame->Destroy();
    gsAppDataImageCacheDir = savedCacheDir;
}
