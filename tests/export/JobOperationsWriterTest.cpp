// The job writer composes every job with the preferences of the request it
// is given, whatever the job's customisation held before.
#include <string>

#include <gtest/gtest.h>

#include "export/FormatDrivers.h"
#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"
#include "support/TempDir.h"
#include "vectorout/VectorTestLibrary.h"

namespace {

// The SVG a one-job run writes for the icon, monochrome, with the request's
// transparent-areas preference and the job's customisation saying otherwise.
std::string MonochromeSvg(const wxString& icon, bool transparentAreas)
{
    vxIconCustomization custom;
    custom.Colorize = true;
    custom.ColorizeMode = 0;
    custom.TransparentAreas = !transparentAreas;
    ArrayOfJobs jobs;
    jobs.Add(new vxIconGenerationJob("hole", icon, wxString(), wxString(), wxString(), custom));

    vxGenerationRequest request;
    request.Choose(vxOutputFormat::SVG);
    request.transparentAreas = transparentAreas;
    TempDir out;
    wxString message;
    int counter = 0;
    bool continueGeneration = true;
    vxGenerationReport report;
    EXPECT_TRUE(vxRunFormatDriver(vxOutputFormat::SVG, vxGetJobOperationsWriter(), request, &jobs,
                                  wxString::FromUTF8(out.Path()), false, nullptr, &message,
                                  &counter, &continueGeneration, &report));
    EXPECT_TRUE(report.failures.empty());
    return TempDir::Read(out.File("hole.svg"));
}

TEST(JobOperationsWriter, ComposesWithTheRequestsTransparentAreas)
{
    vectortest::Library lib;
    lib.WriteIcon("large/hole.vxvi", vectortest::kIcon +
                                         "<rect x=\"100\" y=\"100\" width=\"40\" height=\"40\" "
                                         "fill=\"#FFFFFF\"/>");
    const wxString icon = lib.Icon("large/hole.vxvi");
    const std::string transparent = MonochromeSvg(icon, true);
    const std::string kept = MonochromeSvg(icon, false);
    ASSERT_FALSE(transparent.empty());
    ASSERT_FALSE(kept.empty());
    // The white hole goes with transparent areas and stays white without.
    EXPECT_EQ(transparent.find("#FFFFFF"), std::string::npos) << transparent;
    EXPECT_NE(kept.find("#FFFFFF"), std::string::npos) << kept;
}

} // namespace
