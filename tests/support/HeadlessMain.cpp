// Test main for the layers that need no display: the toolkit is started
// without a GUI application object. Built twice: with the image handlers for
// the layers that read and write images, and without them for the programs
// that link the toolkit's base library only.
#include <clocale>

#include <gtest/gtest.h>
#include <wx/init.h>
#if EMBLEMIST_TEST_IMAGES
#include <wx/image.h>
#endif

#include "support/TestProgram.h"

int main(int argc, char** argv)
{
    VxPrepareTestProgram(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return VxReportToolkitFailure(false);
#if EMBLEMIST_TEST_IMAGES
    wxInitAllImageHandlers();
#endif
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
