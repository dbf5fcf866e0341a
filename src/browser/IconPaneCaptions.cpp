/*
 * Builds caption texts from a tree node's data and item counts, with the fixed words mostly passed
 * through translation and the names and counts inserted as they are; nothing is kept between
 * calls.
 */
#include "browser/IconPaneCaptions.h"

#include <wx/intl.h>

#include "browser/TreeDirData.h"

namespace {

const wxString kNoBreakSpace(wxUniChar(0xA0));

} // namespace

wxString VxIconPaneCaption(const vxTreeDirData* node, size_t iconCount)
{
    if (!node)
        // The no-break space is part of this translatable text.
        return wxGetTranslation(wxString::FromUTF8("\xC2\xA0Icons"));
    const wxString family = kNoBreakSpace + node->FamilyDisplayNameOfFamily;
    // The formats below use %d, which takes an int, so the size_t is narrowed once here.
    const int count = static_cast<int>(iconCount);
    if (node->IsFamily)
        return family;
    if (node->IsSearchResults) {
        // No matches drop the count altogether; one gives "(1 icon)" and five give "(5 icons)".
        if (count == 0)
            return family + wxString::Format(_(" - Search Results for \"%s\""), node->SearchText);
        return family + wxString::Format(_(" - Search Results for \"%s\" (%d icon%s)"),
                                         node->SearchText, count, count == 1 ? "" : "s");
    }
    return family + " - " + node->SetFolderName + wxString::Format(" (%d)", count);
}

wxString VxOverlayPaneCaption(size_t overlayCount)
{
    return kNoBreakSpace + _("Overlays") +
           wxString::Format(" (%d)", static_cast<int>(overlayCount));
}

wxString VxIconSetsPaneCaption()
{
    return kNoBreakSpace + _("Icon Sets");
}
