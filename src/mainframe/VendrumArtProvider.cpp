/*
 * Supplies the application's images to wxWidgets' art system. A request arrives with an art id and
 * a client; the client picks one of two constant tables, and the id is looked up there to give an
 * image name and two flags. The flags then decide which resource loader builds the bitmap bundle.
 * A request that matches nothing gets an empty bundle, which lets wxWidgets ask the next provider.
 */
#include "mainframe/VendrumArtProvider.h"

#include "ui/ResourceBitmaps.h"

namespace {

// Ties an art id to its image. The id is kept as plain text, so the tables need no wxString
// objects built at start-up.
struct vxArtEntry {
    const char* id;
    vxArtImage image;
};

// Message boxes take only the information and question images.
const vxArtEntry kMessageBoxArt[] = {
    {"wxART_INFORMATION", {"info", true, false}},
    {"wxART_QUESTION", {"help", true, false}},
};

// Toolbar ids mostly reuse the image names of the menu ids and differ in their flags: "vxART_EDIT"
// and "vxART_TB_EDIT" both name "edit", but only the second goes through the toolbar loader. A new
// image needed in both places therefore needs two entries. The information image is listed here
// and in the message box table, because a lookup never crosses from one table to the other.
const vxArtEntry kOtherArt[] = {
    {"wxART_NORMAL_FILE", {"new", true, false}},
    {"vxART_STOCKICONS_FILE", {"stockicons_file", true, false}},
    {"vxART_STOCKICONS_FILE_NEW", {"stockicons_file_new", true, false}},
    {"vxART_STOCKICONS_FILE_SEL", {"stockicons_file_sel", false, false}},
    {"vxART_STOCKICONS_FILE_NEW_SEL", {"stockicons_file_new_sel", false, false}},
    {"vxART_COLLECTION_FILE", {"collection_file", true, false}},
    {"vxART_APPLICATION", {"application", false, false}},
    {"vxART_EDIT", {"edit", true, false}},
    {"vxART_COMMAND_LINE", {"command_line", true, false}},
    {"vxART_DUPLICATE", {"duplicate", false, false}},
    {"vxART_LANGUAGE", {"language", true, false}},
    {"wxART_FILE_OPEN", {"open", true, false}},
    {"wxART_FILE_SAVE", {"save", true, false}},
    {"wxART_CUT", {"cut", true, false}},
    {"wxART_COPY", {"copy", true, false}},
    {"wxART_PASTE", {"paste", true, false}},
    {"wxART_UNDO", {"undo", true, false}},
    {"wxART_REDO", {"redo", true, false}},
    {"wxART_INFORMATION", {"info", true, false}},
    {"wxART_DELETE", {"delete", true, false}},
    {"wxART_FOLDER", {"folder", false, false}},
    {"vxART_FOLDER_NEW", {"folder_new", false, false}},
    {"vxART_FOLDER_SEL", {"folder_sel", false, false}},
    {"vxART_FOLDER_NEW_SEL", {"folder_new_sel", false, false}},
    {"vxART_PROPERTIES", {"properties", true, false}},
    {"wxART_HELP", {"help", true, false}},
    {"vxART_ADD_TO_COLLECTION_MENU", {"add_to_collection_menu", true, false}},
    {"vxART_GENERATE_ICONS", {"generate_icons", false, false}},
    {"vxART_GEAR", {"gear", false, false}},
    {"vxART_LOCATION", {"location", true, false}},
    {"vxART_OV1", {"ov1", true, false}},
    {"vxART_OV2", {"ov2", true, false}},
    {"vxART_OV3", {"ov3", true, false}},
    {"vxART_OV4", {"ov4", true, false}},
    {"vxART_OV_NO", {"ov_no", true, false}},
    {"vxART_LINKED", {"linked", true, false}},
    {"vxART_FIND", {"find", true, false}},
    {"vxART_UPDATE", {"update", true, false}},
    {"vxART_TB_NEW", {"new", false, true}},
    {"vxART_TB_SAVE", {"save", false, true}},
    {"vxART_TB_OPEN", {"open", false, true}},
    {"vxART_TB_EDIT", {"edit", false, true}},
    {"vxART_TB_ADD", {"add", false, true}},
    {"vxART_TB_DUPLICATE", {"duplicate", false, true}},
    {"vxART_TB_COPY", {"copy", false, true}},
    {"vxART_TB_CUT", {"cut", false, true}},
    {"vxART_TB_PASTE", {"paste", false, true}},
    {"vxART_TB_UNDO", {"undo", false, true}},
    {"vxART_TB_REDO", {"redo", false, true}},
    {"vxART_TB_HELP", {"help", false, true}},
    {"vxART_TB_FIND", {"find", false, true}},
    {"vxART_TB_UPDATE", {"update", false, true}},
    {"vxART_TB_PROPERTIES", {"properties", false, true}},
    {"vxART_TB_GENERATE_ICONS", {"generate_icons", false, true}},
    {"vxART_TB_SUGGEST", {"suggest", false, true}},
    {"vxART_TB_PATHQUILL", {"pathquill", false, true}},
};

// The array is taken by reference so that its length N is deduced and tables can grow without a
// separate count. Ids must match exactly, including case, and the first match wins. The returned
// pointer leads into a constant table and stays valid for the whole run; the caller must not
// delete it.
template <size_t N>
const vxArtImage* FindIn(const vxArtEntry (&table)[N], const wxString& id)
{
    for (const vxArtEntry& entry : table)
        if (id == entry.id)
            return &entry.image;
    return nullptr;
}

} // namespace

// Only the message box and general clients are served. Asking for "wxART_CUT" as wxART_OTHER gives
// "cut", while the same id for a message box, or for another client such as wxART_MENU, gives
// null.
const vxArtImage* VxFindArtImage(const wxString& id, const wxString& client)
{
    if (client == wxART_MESSAGE_BOX)
        return FindIn(kMessageBoxArt, id);
    if (client == wxART_OTHER)
        return FindIn(kOtherArt, id);
    return nullptr;
}

// The requested size is ignored, since a bundle can provide bitmaps for different sizes and
// display scales.
wxBitmapBundle VendrumArtProvider::CreateBitmapBundle(const wxArtID& id, const wxArtClient& client,
                                                      const wxSize& /*size*/)
{
    const vxArtImage* image = VxFindArtImage(id, client);
    if (!image)
        return wxBitmapBundle();
    // Toolbar images are darkened by the main window itself.
    if (image->toolbar)
        return GetResDPIAwarePngBitmapToolbar(image->name, false);
    return GetResDPIAwarePngBitmap(image->name, image->darkVariant);
}
