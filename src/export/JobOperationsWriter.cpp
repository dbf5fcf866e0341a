#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"

namespace {

vxRasterKind RasterKind(vxOutputFormat format)
{
    return static_cast<vxRasterKind>(vxGetOutputFormatInfo(format).rasterKind);
}

class JobOperationsWriter : public vxJobWriter {
public:
    bool WritesJobsInParallel() const override { return true; }

    vxJobResult WriteJob(const vxGenerationRequest& request, vxIconGenerationJob& job,
                         const vxFormatRun& run, vxJobOutput& output) override
    {
        switch (run.format) {
        case vxOutputFormat::SVG:
            return job.CreateSVG(request, run.folder);
        case vxOutputFormat::XAML:
            return job.CreateXAML(request, run.folder, output);
        case vxOutputFormat::PS:
            return job.CreatePS(request, run.folder);
        case vxOutputFormat::EPS:
            return job.CreateEPS(request, run.folder);
        case vxOutputFormat::PDF:
            return job.CreatePDF(request, run.folder);
        case vxOutputFormat::FONT:
            return job.CreateFontIcons(run.folder);
        case vxOutputFormat::PNG:
        case vxOutputFormat::BMP32:
        case vxOutputFormat::BMP24:
        case vxOutputFormat::JPEG:
            return job.CreateRaster(request, run.folder, RasterKind(run.format), output);
        case vxOutputFormat::ICO:
            return job.CreateICO(request, run.folder);
        case vxOutputFormat::ICNS:
            return job.CreateICNS(request, run.folder);
        }
        return vxJobResult::Failure(run.folder, "no writer for the format");
    }

    vxJobResult CommitJob(const vxGenerationRequest&, vxFormatRun& run, int jobIndex,
                          vxJobOutput& output) override
    {
        vxJobResult result = vxJobResult::Success();
        if (!output.stripCells.empty() && run.strips.IsOn())
            result = vxPutStripCells(run.strips, jobIndex, output.stripCells);
        if (result && !output.dictionaryEntries.empty())
            result = VxAddXamlDictionaryEntries(run.openDictionaries, output.dictionaryEntries);
        return result;
    }

    vxJobResult FinishRun(const vxGenerationRequest& request, vxFormatRun& run,
                          bool complete) override
    {
        vxJobResult result = VxCloseXamlDictionaries(run.openDictionaries);
        // The strips are whole only when every job put its cells in.
        if (complete && run.strips.IsOn()) {
            const vxJobResult saved =
                vxSaveImageStrips(run.strips, RasterKind(run.format), request.fileDetails);
            if (result)
                result = saved;
        }
        return result;
    }
};

} // namespace

vxJobWriter& vxGetJobOperationsWriter()
{
    static JobOperationsWriter writer;
    return writer;
}
