#pragma once

// A stand-in main window for the shell's tests: a hidden frame that records
// the document requests it receives and answers them as told.

#include <set>
#include <vector>

#include <wx/frame.h>

#include "app/MainWindowHost.h"

class FakeMainWindow : public wxFrame, public vxMainWindowHost {
public:
    FakeMainWindow() : wxFrame(nullptr, wxID_ANY, "Vendrum Emblemist") {}

    wxFrame* GetFrame() override { return this; }
    wxWindow* GetParentWindow() override { return this; }
    void BringToFront() override
    {
        if (IsIconized())
            Iconize(false);
        Raise();
    }
    bool DoFileOpen(const wxString& path) override
    {
        opened.push_back(path);
        if (!openable.count(path))
            return false;
        shown.insert(path);
        return true;
    }
    bool ActivateDocument(const wxString& path) override
    {
        activated.push_back(path);
        return shown.count(path) != 0;
    }

    void Raise() override
    {
        ++raised;
        wxFrame::Raise();
    }

    int raised = 0;
    std::set<wxString> openable;    // paths DoFileOpen succeeds with
    std::set<wxString> shown;       // documents on a page
    std::vector<wxString> opened;
    std::vector<wxString> activated;
};
