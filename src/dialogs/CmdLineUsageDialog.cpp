/*
 * Shows usage.html in a page dialog. In the light interface the view loads the file by its
 * address; in the dark one the page is read into memory, VxDarkCmdLineUsagePage swaps its colours,
 * and the altered text is handed to the view.
 */
#include "dialogs/CmdLineUsageDialog.h"

#include "app/InterfaceOptions.h"
#include "dialogs/DialogLook.h"
#include "dialogs/PageDialogLayout.h"
#include "dialogs/PageView.h"
#include "platform/ResourcesFolder.h"

wxString VxCmdLineUsagePagePath()
{
    return VxGetResourcesFolder() + "/usage.html";
}

wxString VxDarkCmdLineUsagePage(wxString text)
{
    static const char* const kSwaps[][2] = {
        {"background: #fafafb;", "background: #222;"},
        {"color: #000;", "color: #F0F0F0;"},
        {"COLOR: #111;", "color: #f0f0f0;"},
        {"color: #4a9cf8;", "color: #7accff;"},
        {"COLOR: #000099;", "COLOR: #9999E9;"},
        {"color: #3e8fe9;", "color: #6ebfff;"},
        {"color: #3F79B3;", "color: #5F99D3;"},
    };
    // No replacement contains a later search text, so an earlier swap is not swapped again; a new
    // pair has to keep that.
    for (const auto& swap : kSwaps)
        text.Replace(swap[0], swap[1], true);
    return text;
}

vxCmdLineUsageDialog::vxCmdLineUsageDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Vendrum Emblemist - Command Line Usage"))
{
    m_pWebView = VxLayOutPageDialog(this, "button_question", _("Command Line Usage"), [&]() -> wxWindow* {
        const wxString path = VxCmdLineUsagePagePath();
        const wxSize viewSize = VxDialogSize(this, 900, 400);
        if (gInterfaceColorMode != 2) {
            return VxCreatePageView(this, VxPageAddress(path), nullptr, viewSize);
        } else {
            wxString text;
            if (VxReadPageFile(path, text)) {
                text = VxDarkCmdLineUsagePage(text);
                return VxCreatePageView(this, VxPageAddress(path), &text, viewSize);
            } else {
                // An unreadable page still yields a view, with no address or text, so the dialog
                // keeps its layout.
                return VxCreatePageView(this, wxString(), nullptr, viewSize);
            }
        }
    });
    SetEscapeId(wxID_OK);
}
