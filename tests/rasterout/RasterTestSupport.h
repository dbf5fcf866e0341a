#pragma once

// Icon files and option settings for the raster writer tests: a set with
// large 32 px and small 16 px SVG icons (a grey square on a transparent
// margin) in a private folder, and every raster option cleared for the
// test's lifetime.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/OptionGlobals.h"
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

class RasterOptionsTest : public ::testing::Test {
protected:
    RasterOptionsTest() : m_saved(Values(Settings()))
    {
        for (bool* setting : Settings())
            *setting = false;
        m_savedSizes = giaCustomSizes;
        m_savedSeparator = gsIconFormatSeparatorChar;
        giaCustomSizes.clear();
        gsIconFormatSeparatorChar = "@";
        gBmp24bppTransparencyColor = wxColour(255, 0, 255);
        gBmp24bppMatteColor = wxColour(225, 225, 225);
        gBmp24bppThreshold = 64;
        gJpgBackgroundColor = wxColour(255, 255, 255);
        gDefaultSaveBitmapPPI = 96;
        vxLastErrorCode = 0;
        m_large = wxString::FromUTF8(m_dir.Write("icons/large/Save.svg", SquareSvg(32)));
        m_small = wxString::FromUTF8(m_dir.Write("icons/small/Save.svg", SquareSvg(16)));
        m_out = wxString::FromUTF8(m_dir.File("out"));
    }
    ~RasterOptionsTest() override
    {
        const std::vector<bool*> settings = Settings();
        for (size_t i = 0; i < settings.size(); ++i)
            *settings[i] = m_saved[i];
        giaCustomSizes = m_savedSizes;
        gsIconFormatSeparatorChar = m_savedSeparator;
    }

    static std::vector<bool*> Settings()
    {
        return {&gbBitmap100,       &gbBitmap125,       &gbBitmap150,       &gbBitmap200,
                &gbBitmap300,       &gbBitmap400,       &gbBitmap500,       &gbBitmap1000,
                &gbBitmap16x16,     &gbBitmap20x20,     &gbBitmap24x24,     &gbBitmap32x32,
                &gbBitmap40x40,     &gbBitmap48x48,     &gbBitmap60x60,     &gbBitmap64x64,
                &gbBitmap80x80,     &gbBitmap96x96,     &gbBitmap128x128,   &gbBitmap256x256,
                &gbBitmap512x512,   &gbBitmap768x768,   &gbBitmap1024x1024, &gbBitmap2048x2048,
                &gbBitmapCustom,    &gbBitmapCreateSubdirs, &gbBitmapHotAndDisabled,
                &gbSaveAsImageStrips};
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

private:
    std::vector<bool> m_saved;
    wxArrayInt m_savedSizes;
    wxString m_savedSeparator;

    static std::vector<bool> Values(const std::vector<bool*>& settings)
    {
        std::vector<bool> values;
        for (bool* setting : settings)
            values.push_back(*setting);
        return values;
    }
};
