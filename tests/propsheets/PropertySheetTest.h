#pragma once

// What the tests of both property sheets share: the small library, an empty
// configuration in memory, the clipboard to themselves, the XAML composer and
// the save dialogs registered, file dialogs answered with `answer` and
// message boxes recorded; and the helpers that look at a sheet's pages.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/propdlg.h>
#include <wx/sstream.h>
#include <wx/statbmp.h>

#include <cstdlib>
#include <vector>

#include "PropertySheetTestLibrary.h"
#include "app/ConfigStore.h"
#include "app/FileDialogs.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "support/ClipboardLock.h"
#include "support/SaveDialogAnswers.h"
#include "support/TempDir.h"
#include "vectorout/XamlIconText.h"

// The library's colours.
const wxColour kLargeBlue(0x20, 0x60, 0xC0);
const wxColour kSmallRed(0xC0, 0x20, 0x20);
const wxColour kOverlayGreen(0x20, 0xA0, 0x40);

// Opaque pixels within a small distance of the colour.
inline int PixelsNear(const wxImage& image, const wxColour& colour)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if ((!image.HasAlpha() || image.GetAlpha(x, y) > 200) &&
                std::abs(image.GetRed(x, y) - colour.Red()) +
                        std::abs(image.GetGreen(x, y) - colour.Green()) +
                        std::abs(image.GetBlue(x, y) - colour.Blue()) <
                    60)
                ++count;
    return count;
}

// Sends what a click sends: the event starts at the control.
inline void Send(wxWindow& sheet, int id, wxEventType type)
{
    wxWindow* control = sheet.FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    wxCommandEvent event(type, id);
    event.SetEventObject(control);
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        event.SetInt(box->Get3StateValue());
    if (auto* choice = dynamic_cast<wxChoice*>(control))
        event.SetInt(choice->GetSelection());
    control->GetEventHandler()->ProcessEvent(event);
}

inline void Press(wxWindow& sheet, int id)
{
    Send(sheet, id, wxEVT_BUTTON);
}

template <class T>
std::vector<T*> ChildrenOf(wxWindow* parent)
{
    std::vector<T*> found;
    for (wxWindow* child : parent->GetChildren())
        if (T* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    return found;
}

inline std::vector<wxImage> Previews(wxWindow* page)
{
    std::vector<wxImage> images;
    for (wxStaticBitmap* bitmap : ChildrenOf<wxStaticBitmap>(page))
        images.push_back(bitmap->GetBitmap().ConvertToImage());
    return images;
}

inline std::vector<wxSize> PreviewSizes(wxWindow* page)
{
    std::vector<wxSize> sizes;
    for (wxStaticBitmap* bitmap : ChildrenOf<wxStaticBitmap>(page))
        sizes.push_back(bitmap->GetBitmap().GetSize());
    return sizes;
}

inline wxAuiNotebook* Book(wxPropertySheetDialog& sheet)
{
    return dynamic_cast<wxAuiNotebook*>(sheet.GetBookCtrl());
}

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedInterface = gInterfaceColorMode;
        gAppConfig = &config;
        AnswerSaveDialogs(answer, requests, messages);
    }

    void TearDown() override
    {
        StopAnsweringDialogs();
        wxTheApp->ProcessIdle();
        gAppConfig = nullptr;
        gInterfaceColorMode = savedInterface;
    }

    wxStringInputStream configText{""};
    wxFileConfig config{configText};
    ClipboardLock clipboard;
    PropertySheetTestLibrary library;
    TempDir out;
    int savedInterface = 0;
    wxString answer; // what a file dialog chooses
    std::vector<vxFileDialogRequest> requests;
    std::vector<wxString> messages;
};
