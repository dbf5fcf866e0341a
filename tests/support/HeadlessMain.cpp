// Test main for the layers that need no display: the toolkit is started
// without a GUI application object.
#include <clocale>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxInitAllImageHandlers();
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
