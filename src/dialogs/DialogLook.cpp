/*
 * Gives the small dialogs their common measures, fonts, labels and pictures. VxDialogSize and both
 * fonts take their lengths through VxDialogScale, and VxLoadDialogPicture asks the art provider
 * for the id that VxDialogArtId chooses.
 */
#include "dialogs/DialogLook.h"

#include <wx/artprov.h>
#include <wx/window.h>

#include "ui/InterfaceFonts.h"

int VxDialogScale(const wxWindow* window, int designLength)
{
    return window ? window->FromDIP(designLength) : designLength;
}

wxSize VxDialogSize(const wxWindow* window, int designWidth, int designHeight)
{
    return wxSize(VxDialogScale(window, designWidth), VxDialogScale(window, designHeight));
}

const wxFont& VxDialogTitleFont(const wxWindow* window)
{
    static wxFont font;
    // The first window to ask settles the font for later callers, whatever their own scale. A null
    // window before that gets an invalid font back.
    if (!font.IsOk() && window) {
        font = window->GetFont();
        VxSetFontFaceName(font);
        // Width 0 lets the toolkit choose the width that suits the height.
        font.SetPixelSize(wxSize(0, VxDialogScale(window, 24)));
        font.SetNumericWeight(300);
    }
    return font;
}

const wxFont& VxDialogBoldFont(const wxWindow* window)
{
    static wxFont font;
    if (!font.IsOk() && window) {
        font = window->GetFont();
        font.SetPixelSize(wxSize(0, VxDialogScale(window, 16)));
        font.SetNumericWeight(700);
    }
    return font;
}

wxString VxPaddedButtonLabel(const wxString& label)
{
    return "   " + label + "   ";
}

wxString VxDialogArtId(const wxString& pictureName)
{
    if (pictureName == "warning")
        return wxART_WARNING;
    if (pictureName == "button_cancel")
        return wxART_ERROR;
    if (pictureName == "button_question")
        return wxART_QUESTION;
    if (pictureName == "button_ok")
        return wxART_TICK_MARK;
    // "button_info" and unknown names both end here.
    return wxART_INFORMATION;
}

// The theme's message-box pictures stand for the program's own artwork.
wxBitmapBundle VxLoadDialogPicture(const wxString& pictureName, int designSize)
{
    return wxArtProvider::GetBitmapBundle(VxDialogArtId(pictureName), wxART_MESSAGE_BOX,
                                          wxSize(designSize, designSize));
}
