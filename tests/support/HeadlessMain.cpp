// Test main for the layers that need no display: the toolkit is started
// without a GUI application object.
#include <clocale>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

#include "support/TestProgram.h"

int main(int argc, char** argv)
{
    VxPrepareTestProgram(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return VxReportToolkitFailure(false);
    wxInitAllImageHandlers();
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
