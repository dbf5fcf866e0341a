#pragma once

// Shared pieces of the icon-font tests that run the real FontForge: one
// generation set up as a command-line run would set it, and the outside
// tools the tests read the fonts with.

#include <cstdio>
#include <string>

#include "ExportTestSupport.h"
#include "app/CommandLineGlobals.h"
#include "app/FilePaths.h"
#include "export/FormatDrivers.h"
#include "export/IconFontGeneration.h"
#include "support/TempDir.h"
#include "vectorout/VectorTestLibrary.h"

namespace fonttest {

inline bool HaveFontForge()
{
    return VxFileExists("/usr/bin/fontforge") && VxFileExists("/usr/bin/mkeot");
}

// Standard output of a tool run through the shell (test tools only); the
// exit status goes to status when given.
inline std::string Output(const std::string& command, int* status = nullptr)
{
    std::string text;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        if (status != nullptr)
            *status = -1;
        return text;
    }
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    const int result = pclose(pipe);
    if (status != nullptr)
        *status = result;
    return text;
}

// Output of a Python program run with the interpreter that has FontForge's
// module (the machine's default python3 may not).
inline std::string Python(const TempDir& folder, const std::string& program)
{
    return Output("/usr/bin/python3 " + vectortest::Quoted(folder.Write("probe.py", program)));
}

struct FontRun {
    vectortest::Library library;
    TempDir data;
    TempDir out;
    ArrayOfJobs jobs;
    vxGenerationRequest request;
    vxGenerationReport report;
    vxSilentProgress progress;
    wxString message = "FONT Icons...";
    int counter = 0;
    bool go = true;

    FontRun()
    {
        request.Choose(vxOutputFormat::FONT);
        request.fontToolFound = true;
        request.fontWorkFolder = data.Path() + "/Script/";
        request.fontToolProgram = "/usr/bin/fontforge";
        request.fontName = "Icons";
        request.fontStartIndex = "xE000";
        request.fontStyleSheet = true;
        request.openFontDemoPage = false;
    }
    bool Run(vxGenerationProgress* with = nullptr, const std::string& folder = std::string(),
             bool subFolder = false)
    {
        return VxGenerateFontIcons(request, &jobs, folder.empty() ? out.Path() : folder, subFolder,
                                   with ? with : &progress, &message, &counter, &go, &report);
    }
    // A job of a drawing of our own, 32 pixels square (drawn at 320).
    void AddIcon(const std::string& name, const std::string& content)
    {
        const std::string path = library.WriteIcon("large/" + name + ".vxvi", content);
        jobs.Add(new vxIconGenerationJob(name, wxString::FromUTF8(path), "", "", "", vxIconCustomization()));
    }
};

} // namespace fonttest
