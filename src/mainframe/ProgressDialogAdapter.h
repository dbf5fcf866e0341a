#pragma once

// The toolkit's progress dialog as a generation run's progress. Questions go
// through the given function (the window passes vxMessageBox, so dialog tests
// can answer them); without one, through the toolkit's standard message box
// with no parent, caption or title, which is what vxMessageBox shows for
// these questions. The dialog is borrowed, not owned.

#include <functional>

#include "export/GenerationProgress.h"

class wxProgressDialog;

class vxProgressDialogAdapter : public vxGenerationProgress {
public:
    using AskFunction = std::function<int(const wxString& message, long style)>;

    explicit vxProgressDialogAdapter(wxProgressDialog* dialog, AskFunction ask = AskFunction());

    bool Update(int value, const wxString& message) override;
    void Resume() override;
    int Ask(const wxString& message, long style) override;

private:
    wxProgressDialog* m_dialog;
    AskFunction m_ask;
};
