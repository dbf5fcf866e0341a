#pragma once

// A fixture library (see library/LibraryTestSupport.h) with the browser's
// globals and the options the lists read reset around each test.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/IconPanelOptions.h"
#include "browser/BrowserGlobals.h"
#include "library/IconsetInfo.h"
#include "library/LibraryTestSupport.h"

class BrowserLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        VxResetBrowserGlobals();
        gbIconPanelFilled = false;
        gaIconsetsInfo.Clear();
    }

    // Writes each file: ".vxvi" names as compressed icons, others as a small SVG.
    void WriteFiles(const std::vector<std::string>& relativePaths) const
    {
        for (const std::string& path : relativePaths) {
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".vxvi") == 0)
                lib.WriteIcon(path);
            else
                lib.Write(path, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        }
    }

    // The paths of a list relative to the temporary folder, in list order.
    std::vector<std::string> Relative(const wxArrayString& paths) const
    {
        const wxString prefix = wxString::FromUTF8(lib.Root() + "/");
        std::vector<std::string> out;
        for (wxString path : paths) {
            path.StartsWith(prefix, &path);
            out.push_back(path.utf8_string());
        }
        return out;
    }

    LibraryFolder lib;
};
