#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"

namespace {

class JobOperationsWriter : public vxJobWriter {
public:
    bool WriteJob(vxIconGenerationJob& job, vxOutputFormat format, const wxString& folder,
                  int jobIndex, int jobCount) override
    {
        switch (format) {
        case vxOutputFormat::SVG:
            return job.CreateSVG(folder);
        case vxOutputFormat::XAML:
            return job.CreateXAML(folder, jobIndex, jobCount);
        case vxOutputFormat::PS:
            return job.CreatePS(folder);
        case vxOutputFormat::EPS:
            return job.CreateEPS(folder);
        case vxOutputFormat::PDF:
            return job.CreatePDF(folder);
        case vxOutputFormat::FONT:
            return job.CreateFontIcons(folder);
        case vxOutputFormat::PNG:
        case vxOutputFormat::BMP32:
        case vxOutputFormat::BMP24:
        case vxOutputFormat::JPEG:
            return job.CreateRaster(folder, vxGetOutputFormatInfo(format).rasterKind);
        case vxOutputFormat::ICO:
            return job.CreateICO(folder);
        case vxOutputFormat::ICNS:
            return job.CreateICNS(folder);
        }
        return false;
    }

    bool SaveImageStrips(vxOutputFormat format, const wxString& folder) override
    {
        const int kind = vxGetOutputFormatInfo(format).rasterKind;
        return kind != 0 && vxSaveImageStrips(folder, kind);
    }
};

} // namespace

vxJobWriter& vxGetJobOperationsWriter()
{
    static JobOperationsWriter writer;
    return writer;
}
