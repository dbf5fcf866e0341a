// The named drivers and the standard run: the driver loop bound to the job's
// own writer operations (see JobWriter.h for why this file stands apart).

#include "export/FormatDrivers.h"

#include "export/JobWriter.h"

#define VX_DEFINE_FORMAT_DRIVER(driverName, outputFormat)                                        \
    bool driverName(ArrayOfJobs* jobs, wxString folder, bool subFolder,                          \
                    vxGenerationProgress* progress, wxString* message, int* counter,             \
                    bool* continueGeneration)                                                    \
    {                                                                                            \
        return vxRunFormatDriver(outputFormat, vxGetJobOperationsWriter(), jobs, folder,         \
                                 subFolder, progress, message, counter, continueGeneration);     \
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

vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const wxString& folder,
                                       vxGenerationProgress* progress)
{
    return vxRunFormatDrivers(jobs, folder, progress, vxGetJobOperationsWriter(),
                              GenerateFontIcons);
}
