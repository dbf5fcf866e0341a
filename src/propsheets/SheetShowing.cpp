/*
 * Runs a property sheet through a replaceable function held in a function-local static, or through
 * the dialog's own modal loop.
 */
#include "propsheets/SheetShowing.h"

#include <wx/dialog.h>

namespace {

vxPropertySheetShower& Shower()
{
    static vxPropertySheetShower shower;
    return shower;
}

} // namespace

int VxShowPropertySheet(wxDialog& sheet)
{
    if (Shower())
        return Shower()(sheet);
    return sheet.ShowModal();
}

void VxSetPropertySheetShower(vxPropertySheetShower shower)
{
    Shower() = std::move(shower);
}
