#pragma once

// Icon files and option settings for the raster writer tests: a set with
// large 32 px and small 16 px SVG icons (a grey square on a transparent
// margin) in a private folder, and a request with no size chosen.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/log.h>

#include "export/IconGenerationJob.h"
#include "support/TempDir.h"

inline std::string SquareSvg(int side)
{
    const int inset = side / 4;
    char text[400];
    std::snprintf(text, sizeof text,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">"
                  "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#808080\"/></svg>",
                  side, side, inset, inset, side - 2 * inset, side - 2 * inset);
    return text;
}

// The raster options of a test are its request: nothing chosen to start
// with. m_output receives what a job hands back to its run.
class RasterOptionsTest : public ::testing::Test {
protected:
    RasterOptionsTest()
    {
        m_large = wxString::FromUTF8(m_dir.Write("icons/large/Save.svg", SquareSvg(32)));
        m_small = wxString::FromUTF8(m_dir.Write("icons/small/Save.svg", SquareSvg(16)));
        m_out = wxString::FromUTF8(m_dir.File("out"));
    }

    void ChooseAllScales()
    {
        for (int percent : kVxRasterScales)
            m_request.ChooseScale(percent);
    }

    vxIconGenerationJob Job(bool withSmall, const wxString& name = wxString()) const
    {
        return vxIconGenerationJob(name, m_large, wxString(), withSmall ? m_small : wxString(),
                                   wxString(), vxIconCustomization());
    }

    // Every file below the output folder, relative to it, sorted.
    std::vector<std::string> OutputFiles() const
    {
        std::vector<std::string> files;
        wxArrayString found;
        if (wxDirExists(m_out))
            wxDir::GetAllFiles(m_out, &found);
        for (const wxString& file : found)
            files.push_back(file.Mid(m_out.length() + 1).ToStdString());
        std::sort(files.begin(), files.end());
        return files;
    }

    wxImage Load(const std::string& relative) const
    {
        wxImage image;
        wxLogNull quiet;
        image.LoadFile(m_out + "/" + wxString::FromUTF8(relative));
        return image;
    }

    TempDir m_dir;
    wxString m_large;
    wxString m_small;
    wxString m_out;
    vxGenerationRequest m_request;
    vxJobOutput m_output;
};
