/*
 * Carries out one format run by handing each job to the operation for its format and gathering
 * what the jobs share. WriteJob leaves strip cells, dictionary entries and drawings in the job's
 * own output, and CommitJob moves them into the run. FinishJobs then converts the collected
 * drawings together, and FinishRun closes the dictionaries and saves the strips, so both must come
 * after the commits they depend on.
 */
#include <utility>

#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"

namespace {

vxRasterKind RasterKind(vxOutputFormat format)
{
    return static_cast<vxRasterKind>(vxGetOutputFormatInfo(format).rasterKind);
}

// The converter's export type of the PS, EPS and PDF runs.
wxString ConvertedType(vxOutputFormat format)
{
    // Every format other than PS and EPS gives "pdf", so this is meant for the three converted
    // formats only.
    return format == vxOutputFormat::PS ? "ps" : format == vxOutputFormat::EPS ? "eps" : "pdf";
}

class JobOperationsWriter : public vxJobWriter {
public:
    // WriteJob sees the request and the run as const and changes only its own job and output;
    // changes to the run are left to CommitJob.
    bool WritesJobsInParallel() const override { return true; }

    vxJobResult WriteJob(const vxGenerationRequest& request, vxIconGenerationJob& job,
                         const vxFormatRun& run, vxJobOutput& output) override
    {
        // The request's setting replaces the job's own and stays in the job after the call.
        job.customization.TransparentAreas = request.transparentAreas;
        switch (run.format) {
        case vxOutputFormat::SVG:
            return job.CreateSVG(request, run.folder, &output);
        case vxOutputFormat::XAML:
            return job.CreateXAML(request, run.folder, output);
        case vxOutputFormat::PS:
        case vxOutputFormat::EPS:
        case vxOutputFormat::PDF:
            return VxComposeConvertedDrawings(request, job, run.folder, ConvertedType(run.format),
                                              output);
        case vxOutputFormat::FONT:
            return job.CreateFontIcons(run.folder);
        case vxOutputFormat::PNG:
        case vxOutputFormat::BMP32:
        case vxOutputFormat::BMP24:
        case vxOutputFormat::JPEG:
            return job.CreateRaster(request, run.folder, RasterKind(run.format), output);
        case vxOutputFormat::ICO:
            return job.CreateICO(request, run.folder, &output);
        case vxOutputFormat::ICNS:
            return job.CreateICNS(request, run.folder, &output);
        }
        // Each case returns, so only a format value without a case gets here.
        return vxJobResult::Failure(run.folder, "no writer for the format");
    }

    vxJobResult CommitJob(const vxGenerationRequest&, vxFormatRun& run, int jobIndex,
                          vxJobOutput& output) override
    {
        vxJobResult result = vxJobResult::Success();
        if (!output.stripCells.empty() && run.strips.IsOn())
            result = vxPutStripCells(run.strips, jobIndex, output.stripCells);
        // A strip failure skips the dictionary entries, but the drawings below are handed on
        // either way.
        if (result && !output.dictionaryEntries.empty())
            result = VxAddXamlDictionaryEntries(run.openDictionaries, output.dictionaryEntries);
        for (vxConverterDrawing& drawing : output.drawings) {
            // Once the drawings of all jobs lie in one list, the index is what ties each to its
            // job.
            drawing.jobIndex = jobIndex;
            run.drawings.push_back(std::move(drawing));
        }
        return result;
    }

    void FinishJobs(const vxGenerationRequest& request, vxFormatRun& run,
                    std::vector<vxJobResult>& results) override
    {
        if (!run.drawings.empty())
            VxConvertRunDrawings(request, run.folder, ConvertedType(run.format), run.drawings,
                                 run.workers, results, &run.laterFailures);
        // Emptied so that a further call does not convert the same drawings again.
        run.drawings.clear();
    }

    vxJobResult FinishRun(const vxGenerationRequest& request, vxFormatRun& run,
                          bool complete) override
    {
        // The dictionaries are closed even when the run is not complete, unlike the strips.
        vxJobResult result = VxCloseXamlDictionaries(run.openDictionaries, &run.laterRunFailures);
        // The strips are whole only when every job put its cells in.
        if (complete && run.strips.IsOn()) {
            const vxJobResult saved = vxSaveImageStrips(run.strips, RasterKind(run.format),
                                                        request.fileDetails, &run.laterRunFailures);
            // Only one failure can be returned. If closing the dictionaries failed already, the
            // strip failure goes to the front of the later ones instead of being lost.
            if (result)
                result = saved;
            else if (!saved)
                run.laterRunFailures.insert(run.laterRunFailures.begin(), saved);
        }
        return result;
    }
};

} // namespace

vxJobWriter& vxGetJobOperationsWriter()
{
    // Created on the first call and shared by all callers; it has no fields, so nothing carries
    // over between runs.
    static JobOperationsWriter writer;
    return writer;
}
