// The named drivers and the standard run: the driver loop bound to the job's
// own writer operations (see JobWriter.h for why this file stands apart).

#include "export/FormatDrivers.h"

#include "export/GenerationRequestOptions.h"
#include "export/GenerationState.h"
#include "export/IconFontGeneration.h"
#include "export/JobWriter.h"

namespace {

// A named driver is a generation of its own: its options are the globals'
// and its error code is left for its caller.
bool RunNamedDriver(vxOutputFormat format, ArrayOfJobs* jobs, const wxString& folder,
                    bool subFolder, vxGenerationProgress* progress, wxString* message,
                    int* counter, bool* continueGeneration)
{
    vxGenerationReport report;
    const bool ok = vxRunFormatDriver(format, vxGetJobOperationsWriter(),
                                      VxGenerationRequestFromOptions(), jobs, folder, subFolder,
                                      progress, message, counter, continueGeneration, &report);
    if (report.error != vxGenerationError::None)
        vxLastErrorCode = static_cast<int>(report.error);
    return ok;
}

} // namespace

#define VX_DEFINE_FORMAT_DRIVER(driverName, outputFormat)                                        \
    bool driverName(ArrayOfJobs* jobs, wxString folder, bool subFolder,                          \
                    vxGenerationProgress* progress, wxString* message, int* counter,             \
                    bool* continueGeneration)                                                    \
    {                                                                                            \
        return RunNamedDriver(outputFormat, jobs, folder, subFolder, progress, message, counter, \
                              continueGeneration);                                               \
    }

VX_DEFINE_FORMAT_DRIVER(GenerateSvgIcons, vxOutputFormat::SVG)
VX_DEFINE_FORMAT_DRIVER(GenerateXamlIcons, vxOutputFormat::XAML)
VX_DEFINE_FORMAT_DRIVER(GeneratePsIcons, vxOutputFormat::PS)
VX_DEFINE_FORMAT_DRIVER(GenerateEpsIcons, vxOutputFormat::EPS)
VX_DEFINE_FORMAT_DRIVER(GeneratePdfIcons, vxOutputFormat::PDF)
VX_DEFINE_FORMAT_DRIVER(GeneratePngIcons, vxOutputFormat::PNG)
VX_DEFINE_FORMAT_DRIVER(GenerateBmp32Icons, vxOutputFormat::BMP32)
VX_DEFINE_FORMAT_DRIVER(GenerateBmp24Icons, vxOutputFormat::BMP24)
VX_DEFINE_FORMAT_DRIVER(GenerateJpegIcons, vxOutputFormat::JPEG)
VX_DEFINE_FORMAT_DRIVER(GenerateIcoIcons, vxOutputFormat::ICO)
VX_DEFINE_FORMAT_DRIVER(GenerateIcnsIcons, vxOutputFormat::ICNS)

#undef VX_DEFINE_FORMAT_DRIVER

vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                       const wxString& folder, vxGenerationProgress* progress,
                                       vxGenerationReport* report)
{
    return vxRunFormatDrivers(jobs, request, folder, progress, vxGetJobOperationsWriter(),
                              VxGenerateFontIcons, report);
}
