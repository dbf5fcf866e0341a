// The main window's look: the interface colours for the run, the shared
// interface images and the idle check that keeps the pane art in those
// colours.

#include <wx/artprov.h>

#include "app/InterfaceOptions.h"
#include "ui/SharedBitmaps.h"
#include "mainframe/MainFrame.h"
#include "ui/DarkModeImages.h"
#include "ui/ScreenScale.h"

// Keeps the window's colours in one set of shared globals and carries them into the docking
// manager's art. SetInterfaceColors fills the globals for the mode and pushes them to the art.
// OnIdle later compares one colour of the art with its global and pushes again when they differ.
// LoadInterfaceBitmaps fills the shared menu and toolbar images from the art provider and reads
// the global interface mode, not the argument given here, so that global has to be set before the
// images are loaded.
void MainFrame::SetInterfaceColors(int mode)
{
    wxAuiDockArt* art = GetDockArt();
    // Modes 0 and 1 share the light colours. A mode other than 0, 1 or 2 matches neither branch,
    // so the globals keep their values and are still pushed to the art below.
    if (mode == 0 || mode == 1) {
        gAppBackgroundColor = wxColour(246, 241, 247);
        gPaneBackgroundColor = wxColour(241, 236, 242);
        gPaneDarkerBackgroundColor = wxColour(231, 226, 232);
        gPaneCaptionTextColor = wxColour(70, 65, 72);
        gAppTextColor = wxColour(80, 75, 82);
        gSashColor = wxColour(197, 195, 198);
        if (art)
            art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, wxColour(255, 255, 255));
    } else if (mode == 2) {
        gAppBackgroundColor = wxColour(55, 55, 55);
        gPaneBackgroundColor = wxColour(40, 40, 40);
        gPaneDarkerBackgroundColor = wxColour(50, 50, 50);
        gPaneCaptionTextColor = wxColour(150, 150, 150);
        gAppTextColor = wxColour(200, 200, 200);
        gSashColor = wxColour(90, 90, 90);
        if (art)
            art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, wxColour(20, 20, 20));
    }
    // The globals are set by now even when there is no art, so code that reads them directly gets
    // the new colours either way.
    if (!art)
        return;
    art->SetColour(wxAUI_DOCKART_SASH_COLOUR, gSashColor);
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, gPaneCaptionTextColor);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, gPaneCaptionTextColor);
}

// The docking manager keeps ownership of the art provider; callers must not delete the pointer,
// and those here test it for null before use.
wxAuiDockArt* MainFrame::GetDockArt()
{
    return m_mgr.GetArtProvider();
}

// Runs whenever the event queue empties, so the usual path has to stay cheap: one colour
// comparison and out.
void MainFrame::OnIdle(wxIdleEvent& event)
{
    // Skipping lets the default idle processing go on; without it this handler would swallow the
    // event.
    event.Skip();
    wxAuiDockArt* art = GetDockArt();
    // The sash colour stands for the whole set. If something replaces or resets the art, its sash
    // no longer equals gSashColor and the colours are written again.
    if (!art || art->GetColour(wxAUI_DOCKART_SASH_COLOUR) == gSashColor)
        return;
    // This line makes the test above succeed at the next idle event. Without it the window would
    // refresh itself over and over.
    art->SetColour(wxAUI_DOCKART_SASH_COLOUR, gSashColor);
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, gAppBackgroundColor);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, gPaneBackgroundColor);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, gPaneBackgroundColor);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, gPaneCaptionTextColor);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, gPaneCaptionTextColor);
    Refresh(true);
}

// The art provider that answers the vxART names has to be registered before this runs, because
// each image is fetched here once and stored in a global.
void MainFrame::LoadInterfaceBitmaps()
{
    const wxSize small(gSmallIconNativeSize, gSmallIconNativeSize);
    // Menu images are requested at the small native size and, unlike the toolbar images, get
    // neither a dark version nor a disabled twin.
    const auto menuImage = [&](const char* artId) {
        return wxArtProvider::GetBitmapBundle(artId, wxART_OTHER, small);
    };
    gSmBitmap_file = menuImage(wxART_NORMAL_FILE);
    gSmBitmap_stockicons_file = menuImage("vxART_STOCKICONS_FILE");
    gSmBitmap_stockicons_file_new = menuImage("vxART_STOCKICONS_FILE_NEW");
    gSmBitmap_stockicons_file_sel = menuImage("vxART_STOCKICONS_FILE_SEL");
    gSmBitmap_stockicons_file_new_sel = menuImage("vxART_STOCKICONS_FILE_NEW_SEL");
    gSmBitmap_open = menuImage(wxART_FILE_OPEN);
    gSmBitmap_save = menuImage(wxART_FILE_SAVE);
    gSmBitmap_edit = menuImage("vxART_EDIT");
    gSmBitmap_duplicate = menuImage("vxART_DUPLICATE");
    gSmBitmap_command_line = menuImage("vxART_COMMAND_LINE");
    gSmBitmap_cut = menuImage(wxART_CUT);
    gSmBitmap_copy = menuImage(wxART_COPY);
    gSmBitmap_paste = menuImage(wxART_PASTE);
    gSmBitmap_undo = menuImage(wxART_UNDO);
    gSmBitmap_redo = menuImage(wxART_REDO);
    gSmBitmap_info = menuImage(wxART_INFORMATION);
    gSmBitmap_help = menuImage(wxART_HELP);
    gSmBitmap_delete = menuImage(wxART_DELETE);
    gSmBitmap_folder = menuImage(wxART_FOLDER);
    gSmBitmap_folder_new = menuImage("vxART_FOLDER_NEW");
    gSmBitmap_folder_sel = menuImage("vxART_FOLDER_SEL");
    gSmBitmap_folder_new_sel = menuImage("vxART_FOLDER_NEW_SEL");
    gSmBitmap_properties = menuImage("vxART_PROPERTIES");
    gSmBitmap_add_to_collection_menu = menuImage("vxART_ADD_TO_COLLECTION_MENU");
    gSmBitmap_generate_icons = menuImage("vxART_GENERATE_ICONS");
    gSmBitmap_gear = menuImage("vxART_GEAR");
    gSmBitmap_location = menuImage("vxART_LOCATION");
    gSmBitmap_language = menuImage("vxART_LANGUAGE");
    gSmBitmap_ov1 = menuImage("vxART_OV1");
    gSmBitmap_ov2 = menuImage("vxART_OV2");
    gSmBitmap_ov3 = menuImage("vxART_OV3");
    gSmBitmap_ov4 = menuImage("vxART_OV4");
    gSmBitmap_find = menuImage("vxART_FIND");
    gSmBitmap_update = menuImage("vxART_UPDATE");
    gSmBitmap_application = menuImage("vxART_APPLICATION");
    // The shared images that no menu of the window uses but the panes do.
    gSmBitmap_collection_file = menuImage("vxART_COLLECTION_FILE");
    gSmBitmap_ov_no = menuImage("vxART_OV_NO");
    gSmBitmap_linked = menuImage("vxART_LINKED");

    const wxSize tool(gToolbarIconNativeSize, gToolbarIconNativeSize);
    const bool dark = gInterfaceColorMode == 2;
    // The maker's own editor keeps its colours in the dark interface; every
    // toolbar image has a greyed twin for its disabled tool.
    const auto toolImage = [&](wxBitmapBundle& image, wxBitmapBundle& disabled, const char* artId,
                               bool darken) {
        image = wxArtProvider::GetBitmapBundle(artId, wxART_OTHER, tool);
        // Darkening changes the image in place and has to come before the next step, so that the
        // greyed twin is made from the picture really shown.
        if (darken)
            VxMakeDarkModeAppIcon(image);
        disabled = VxMakeDisabledAppIcon(image);
    };
// The name is pasted into both globals: save becomes gTbBitmap_save and gTbBitmap_save_disabled.
// Pasting is also why new, a keyword, can be used as a name. The macro takes dark from the
// function around it.
#define VX_LOAD_TOOL_IMAGE(name, artId) \
    toolImage(gTbBitmap_##name, gTbBitmap_##name##_disabled, artId, dark)
    VX_LOAD_TOOL_IMAGE(new, "vxART_TB_NEW");
    VX_LOAD_TOOL_IMAGE(save, "vxART_TB_SAVE");
    VX_LOAD_TOOL_IMAGE(open, "vxART_TB_OPEN");
    VX_LOAD_TOOL_IMAGE(copy, "vxART_TB_COPY");
    VX_LOAD_TOOL_IMAGE(paste, "vxART_TB_PASTE");
    VX_LOAD_TOOL_IMAGE(cut, "vxART_TB_CUT");
    VX_LOAD_TOOL_IMAGE(undo, "vxART_TB_UNDO");
    VX_LOAD_TOOL_IMAGE(redo, "vxART_TB_REDO");
    VX_LOAD_TOOL_IMAGE(edit, "vxART_TB_EDIT");
    VX_LOAD_TOOL_IMAGE(add, "vxART_TB_ADD");
    VX_LOAD_TOOL_IMAGE(duplicate, "vxART_TB_DUPLICATE");
    VX_LOAD_TOOL_IMAGE(help, "vxART_TB_HELP");
    VX_LOAD_TOOL_IMAGE(find, "vxART_TB_FIND");
    VX_LOAD_TOOL_IMAGE(update, "vxART_TB_UPDATE");
    VX_LOAD_TOOL_IMAGE(properties, "vxART_TB_PROPERTIES");
    VX_LOAD_TOOL_IMAGE(generate_icons, "vxART_TB_GENERATE_ICONS");
    VX_LOAD_TOOL_IMAGE(suggest, "vxART_TB_SUGGEST");
#undef VX_LOAD_TOOL_IMAGE
    // Called without the macro because the last argument is false whatever the mode; the disabled
    // twin is still made.
    toolImage(gTbBitmap_pathquill, gTbBitmap_pathquill_disabled, "vxART_TB_PATHQUILL", false);
}
