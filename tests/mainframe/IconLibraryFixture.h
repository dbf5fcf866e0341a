/*
 * Writes a small icon library to the temporary folder, points the configuration at it and gives
 * tests helpers to fill, select and inspect icons. Tests add their icon files first and then open
 * the window on a set, as the files have to be there when the set is loaded. The helpers take and
 * return paths relative to the temporary folder, so expectations do not depend on where it lies.
 * Selecting goes through the thumbnail view and an event to the window, and results are read back
 * from the same view.
 */
#pragma once

// The real main window over a small stock library and custom-icons folder,
// for the icon search and the icon file commands: families Alpha (set Line
// with small icons, set Flat without) and Beta (set Round).

#include <string>
#include <vector>

#include <wx/filename.h>

#include "MainFrameFixture.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconSetTree.h"
#include "collections/IconThumbnailCtrl.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "library/IconsetInfo.h"
#include "browser/TreeDirData.h"
#include "mainframe/CommandIds.h"
#include "ui/ThumbnailEvent.h"
#include "ui/ThumbnailItem.h"
#include "app/ConfigStore.h"

class IconLibraryFixture : public MainFrameFixture {
protected:
    void SetUp() override
    {
        // Has to come first, since the folder and the configuration used below belong to the base
        // class.
        MainFrameFixture::SetUp();
        VxResetBrowserGlobals();
        // Each family gets an Overlays set whose description also carries the family's display
        // name, for example "Alpha Icons"; the ordinary sets below leave it out.
        for (const char* family : {"Alpha", "Beta"})
            dir.Write(std::string("stock/") + family + "/Overlays/_iconset",
                      Description("Overlays", family,
                                  std::string("<FamilyDisplayName>") + family +
                                      " Icons</FamilyDisplayName>"));
        dir.Write("stock/Alpha/Line/_iconset", Description("Line", "Alpha"));
        dir.Write("stock/Alpha/Flat/_iconset", Description("Flat", "Alpha"));
        dir.Write("stock/Beta/Round/_iconset", Description("Round", "Beta"));
        gAppConfig->Write("Folders/StockIconsRootPathname", Path("stock"));
        gAppConfig->Write("Folders/CustomIconsRootPathname", Path("custom"));
        // Keeps each request for the test to examine and replies with the current value of answer,
        // so a test may change its reply between commands.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            asked.push_back(request);
            return answer;
        });
    }

    void TearDown() override
    {
        // The reverse order of SetUp: the browser globals stay in place until the window's own
        // teardown is done.
        MainFrameFixture::TearDown();
        VxResetBrowserGlobals();
    }

    static std::string Description(const std::string& name, const std::string& family,
                                   const std::string& extra = std::string())
    {
        // The extra text goes inside the IconSet element, just before its end tag. Both sizes are
        // always stated, even for Flat, which has no small files.
        return fixtures::MakeIconset("<IconSet><Name>" + name + "</Name><Family>" + family +
                                     "</Family><Size>32</Size><SizeSmall>16</SizeSmall>" +
                                     extra + "</IconSet>");
    }

    static std::string SvgText()
    {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
               "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\"/></svg>";
    }

    // A stock icon (".vxvi", drawn at ten times its size) or a custom SVG.
    void Icon(const std::string& relative)
    {
        // The length test comes first because size() - 5 is unsigned and would wrap round for a
        // shorter name, making compare throw.
        if (relative.size() > 5 && relative.compare(relative.size() - 5, 5, ".vxvi") == 0)
            dir.Write(relative, fixtures::MakeVxvi(
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                                    "height=\"320\"><rect x=\"40\" y=\"40\" width=\"240\" "
                                    "height=\"240\"/></svg>"));
        else
            dir.Write(relative, SvgText());
    }

    wxString Path(const std::string& relative) const { return wxString::FromUTF8(dir.File(relative)); }
    bool Exists(const std::string& relative) const { return wxFileName::FileExists(Path(relative)); }

    // The paths of a list relative to the temporary folder.
    std::vector<std::string> Relative(const wxArrayString& paths) const
    {
        const wxString prefix = wxString::FromUTF8(dir.Path() + "/");
        std::vector<std::string> out;
        // Taken by value, because it is overwritten with the rest of the path. StartsWith changes
        // it only when the prefix matches, so a path outside the temporary folder is returned
        // whole.
        for (wxString path : paths) {
            path.StartsWith(prefix, &path);
            out.push_back(path.utf8_string());
        }
        return out;
    }

    // Reads the names from the view itself and in its order, so that tests can hold them against
    // the global lists.
    std::vector<std::string> ViewFiles() const
    {
        wxArrayString files;
        for (int i = 0; i < gpStockIconsThumbnail->GetCount(); ++i)
            files.Add(gpStockIconsThumbnail->GetItem(i)->GetFilename());
        return Relative(files);
    }

    bool Enabled(int id) { return UpdateUI(id).GetEnabled(); }

    // Selects the view's items of these relative paths (only them) as a
    // click would, with the selection lists refreshed.
    void SelectIcons(const std::vector<std::string>& files)
    {
        vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
        view->ClearSelections();
        for (const std::string& file : files) {
            const int index = view->FindItemForFilename(Path(file));
            // A failed assertion leaves only this helper, which therefore has to return void; the
            // calling test goes on.
            ASSERT_NE(index, -1) << file;
            view->Select(index, true);
        }
        // Sent once, after the last item is selected, so the handlers see the complete selection
        // and not its steps.
        wxThumbnailEvent event(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, view->GetId());
        event.SetEventObject(view);
        frame->ProcessWindowEvent(event);
    }

    std::vector<std::string> SelectedFiles() const
    {
        wxArrayString files;
        // Follows the order of the view, whatever order the items were selected in.
        for (int index : gpStockIconsThumbnail->GetSortedSelections())
            files.Add(gpStockIconsThumbnail->GetItem(index)->GetFilename());
        return Relative(files);
    }

    std::vector<vxMessageBoxRequest> asked;
    // Questions are confirmed unless a test says otherwise.
    int answer = wxYES;
};
