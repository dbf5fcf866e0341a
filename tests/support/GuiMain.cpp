// Test main for window tests: a real GUI application object runs in-process
// (under Xvfb on machines without a display) and the tests drive its windows.
#include <clocale>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "support/TestProgram.h"
#include "ui/ToolkitDialogs.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

// A failed check would open the toolkit's modal assertion dialog, which nobody
// answers in an unattended run. It is written to standard error instead. The
// toolkit's own internal checks (its sources are named "./src/...") go on as
// a release build would: the clipboard reports a reply meant for another
// program on the shared display that way. Any other check fails the test.
void ReportAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message)
{
    std::fprintf(stderr, "%s:%d: %s: check \"%s\" failed: %s\n",
                 static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    if (!file.StartsWith("./src/"))
        ADD_FAILURE() << "failed check at " << file << ":" << line << ": " << condition << " "
                      << message;
}

bool IsListingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    VxPrepareTestProgram(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    if (IsListingOnly(argc, argv))
        return RUN_ALL_TESTS();

    // The toolkit's own word on a failed start goes to standard error.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
        return VxReportToolkitFailure(true);
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return VxReportToolkitFailure(true);
    }
    std::setlocale(LC_NUMERIC, "C");
    // The window layers' dialogs, as the program installs them at start-up.
    VxInstallToolkitDialogs();
    // Again once it runs, since its start installs the log window, which is
    // modal and would stop an unattended run.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(ReportAssertion);
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
