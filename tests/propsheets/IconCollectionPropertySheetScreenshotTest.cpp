// Shows the collection icon property sheet over one item in the light and
// the dark interface and saves a picture of its General page as it draws
// itself under <build>/screenshots, for a person to look at; each picture
// must show the preview's grid.

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "PropertySheetTestLibrary.h"
#include "SheetScreenshot.h"
#include "app/InterfaceOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconCollectionView.h"
#include "propsheets/IconCollectionPropertySheet.h"
#include "vectorout/XamlIconText.h"

TEST(IconCollectionPropertySheetScreenshot, GeneralPageInBothInterfaces)
{
    PropertySheetTestLibrary library;
    VxRegisterXamlIconComposer();
    const int savedMode = gInterfaceColorMode;
    const bool savedCache = gbUseImageCache;
    gbUseImageCache = false;
    const wxString folder = wxString::FromUTF8(EMBLEMIST_BINARY_DIR "/screenshots");
    // With wxPATH_MKDIR_FULL missing parents are made too, and a folder that exists already is no
    // error.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "collection");
    auto* view = new VxIconCollectionView(frame, 1002);
    vxIconCustomization custom;
    custom.StockOverlayPos = 4;
    view->AddIconToCollection("Arrow", "arrow.vxvi", "plus.vxvi", "Fam", "Set", true, custom, -1);
    view->Select(0, true);

    const struct {
        int mode;
        const char* name;
    } modes[] = {{1, "light"}, {2, "dark"}};
    for (const auto& m : modes) {
        gInterfaceColorMode = m.mode;
        // A new sheet for each mode, made after the mode is set, so that it is built with that
        // mode's colours.
        auto* sheet = new IconCollectionPropertySheet(nullptr, view);
        wxWindow* page = sheet->GetBookCtrl()->GetPage(0);
        sheet->Show();
        ASSERT_TRUE(RunEventsUntil([&] { return page->IsShownOnScreen(); })) << m.name;
        wxStaticBitmap* preview = FirstPreview(page);
        ASSERT_NE(preview, nullptr) << m.name;
        // Both positions are screen coordinates; their difference places the preview within the
        // sheet's own picture.
        const wxRect area(preview->GetScreenPosition() - sheet->GetScreenPosition(),
                          preview->GetSize());
        wxImage shot;
        // Each try takes a new picture, until more than 100 grid pixels show in the preview's
        // area. The last picture stays in shot.
        const bool seen = RunEventsUntil([&] {
            shot = Screenshot(sheet);
            return GridPixels(shot, area) > 100;
        });
        // Saved before the check, so a failing run leaves its picture to look at as well.
        shot.SaveFile(folder + "/collection-property-sheet-" + m.name + ".png", wxBITMAP_TYPE_PNG);
        EXPECT_TRUE(seen) << m.name;
        // Destroy only queues a top-level window for deletion; the idle processing carries it out
        // before the next sheet is made.
        sheet->Destroy();
        wxTheApp->ProcessIdle();
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    gInterfaceColorMode = savedMode;
    gbUseImageCache = savedCache;
}
