/*
 * Decides when a mouse press becomes a drag and then runs that drag. vxPendingDrag remembers the
 * press from Arm, and ShouldStart compares later motion with VxDragThreshold; VxDoDragDrop then
 * carries the text out. The drag and the Option key each go through a replaceable function held in
 * a static, with the toolkit's behaviour used while that function is empty.
 */
#include "collections/ThumbnailDrag.h"

#include <cstdlib>
#include <utility>

#include <wx/event.h>
#include <wx/icon.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "ui/EMDataObject.h"
#include "ui/ResourceBitmaps.h"

namespace {

// A static inside a function is built on first use, so the setter may be called even during
// another file's static initialisation.
vxDoDragDropFunction& DragFunction()
{
    static vxDoDragDropFunction function;
    return function;
}

vxOptionKeyFunction& OptionKeyFunction()
{
    static vxOptionKeyFunction function;
    return function;
}

// GTK's drag source shows icons, not cursors: the copy, move and refused
// pictures, loaded once.
struct DragIcons {
    wxIcon copy, move, none;
};

const DragIcons& Icons()
{
    static const DragIcons icons = [] {
        auto load = [](const char* resource) {
            wxIcon icon;
            // A picture that fails to load leaves its icon empty and does not stop the drag.
            const wxBitmap bitmap = VxLoadPngResource(resource);
            if (bitmap.IsOk())
                icon.CopyFromBitmap(bitmap);
            return icon;
        };
        return DragIcons{load("dnd_copy"), load("dnd_move"), load("dnd_none")};
    }();
    return icons;
}

} // namespace

void vxPendingDrag::Arm(const wxPoint& at, int item, int modifiers, bool selectedBefore)
{
    armed = true;
    start = at;
    index = item;
    flags = modifiers;
    wasSelected = selectedBefore;
}

bool vxPendingDrag::ShouldStart(const wxMouseEvent& event) const
{
    if (!armed || !event.Dragging() || !event.LeftIsDown())
        return false;
    const wxSize threshold = VxDragThreshold();
    const wxPoint moved = event.GetPosition() - start;
    // One axis is enough, and the limit itself does not count: with a threshold of 4, a press at x
    // 100 stays a press at 104 and drags at 105.
    return std::abs(moved.x) > threshold.x || std::abs(moved.y) > threshold.y;
}

wxSize VxDragThreshold()
{
    int x = wxSystemSettings::GetMetric(wxSYS_DRAG_X);
    int y = wxSystemSettings::GetMetric(wxSYS_DRAG_Y);
    if (x <= 0)
        x = 4;
    if (y <= 0)
        y = 4;
    return wxSize(x, y);
}

void VxSetDoDragDropFunction(vxDoDragDropFunction function)
{
    DragFunction() = std::move(function);
}

wxDragResult VxDoDragDrop(wxWindow* source, const wxString& text, bool allowMove)
{
    if (DragFunction())
        return DragFunction()(source, text, allowMove);
    wxEMDataObject data(text);
    const DragIcons& icons = Icons();
    wxDropSource drag(data, source, icons.copy, icons.move, icons.none);
    return drag.DoDragDrop(allowMove ? wxDrag_AllowMove : wxDrag_CopyOnly);
}

void VxSetOptionKeyFunction(vxOptionKeyFunction function)
{
    OptionKeyFunction() = std::move(function);
}

bool VxIsOptionKeyDown()
{
    if (OptionKeyFunction())
        return OptionKeyFunction()();
    return wxGetMouseState().AltDown();
}
