#pragma once

// One icon to generate and the owning list of them. The record belongs to the
// export pipeline; its per-format writer operations are defined by the vector
// writers (vectorout/) and the raster writers (rasterout/), which include only
// this header. It includes nothing above the icon library layer.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

#include "export/FormatRun.h"
#include "export/GenerationRequest.h"
#include "export/GenerationResult.h"
#include "library/IconCustomization.h"

class vxIconGenerationJob {
public:
    vxIconGenerationJob(const wxString& name, const wxString& iconFile, const wxString& overlayFile,
                        const wxString& smallIconFile, const wxString& smallOverlayFile,
                        const vxIconCustomization& customization)
        : name(name), iconFile(iconFile), overlayFile(overlayFile), smallIconFile(smallIconFile),
          smallOverlayFile(smallOverlayFile), customization(customization)
    {
    }
    vxIconGenerationJob(const vxIconGenerationJob&) = default;
    // Gives the job colours of its own before it runs beside others: the
    // toolkit's colours count their users without a lock, and the jobs of
    // one collection share them.
    void UnshareColours()
    {
        const auto own = [](wxColour& colour) {
            if (colour.IsOk())
                colour = wxColour(colour.Red(), colour.Green(), colour.Blue(), colour.Alpha());
        };
        own(customization.ColorizeColor);
        own(customization.ColorizeOverlayColor);
        own(customization.BackgroundColor);
        for (wxColour& colour : customization.DarkModeColorsFrom)
            own(colour);
        for (wxColour& colour : customization.DarkModeColorsTo)
            own(colour);
    }
    vxIconGenerationJob& operator=(const vxIconGenerationJob&) = default;
    ~vxIconGenerationJob() = default;

    // Vector writers. The XAML writer hands its resource dictionary entries
    // back in output (the run adds them in job order). A size variant that
    // cannot be written does not stop the other: the first failure is the
    // result, a later one goes to output's failures.
    vxJobResult CreateSVG(const vxGenerationRequest& request, const wxString& folder,
                          vxJobOutput* output = nullptr);
    vxJobResult CreateXAML(const vxGenerationRequest& request, const wxString& folder,
                           vxJobOutput& output);
    vxJobResult CreatePS(const vxGenerationRequest& request, const wxString& folder);
    vxJobResult CreateEPS(const vxGenerationRequest& request, const wxString& folder);
    vxJobResult CreatePDF(const vxGenerationRequest& request, const wxString& folder);
    // twoSizes: the font comes in a large and a small size, so a job
    // without a small drawing puts its large one in the small font too.
    // With an output, the glyph sources are written through its claims.
    vxJobResult CreateFontIcons(const wxString& folder, bool twoSizes = false,
                                vxJobOutput* output = nullptr);

    // Raster writers. With image strips, CreateRaster hands its cells back in
    // output instead of writing files. A file that cannot be written does not
    // stop the others: the first failure is the result, later ones go to
    // output's failures (dropped without an output).
    vxJobResult CreateRaster(const vxGenerationRequest& request, const wxString& folder,
                             vxRasterKind kind, vxJobOutput& output);
    vxJobResult CreateICO(const vxGenerationRequest& request, const wxString& folder,
                          vxJobOutput* output = nullptr);
    vxJobResult CreateICNS(const vxGenerationRequest& request, const wxString& folder,
                           vxJobOutput* output = nullptr);

    wxString name;             // base name of every output file, no folder or extension
    wxString iconFile;         // large icon (".vxvi" or SVG)
    wxString overlayFile;      // large overlay, unpositioned name; empty without overlay
    wxString smallIconFile;    // empty when the set has no small variant
    wxString smallOverlayFile; // empty without overlay or small variant
    vxIconCustomization customization;

    // Filled and reused by the raster writers only.
    wxImage smallSourceRender;
    wxImage largeSourceRender;
    wxImage largeRender1024;

    // Paths of the SVG files last written per variant (read by the icon-font step).
    wxString largeGlyphFile;
    wxString smallGlyphFile;
};

// Owning list of jobs: Add takes ownership of a heap-allocated job.
class ArrayOfJobs {
public:
    void Add(vxIconGenerationJob* job) { m_jobs.emplace_back(job); }
    size_t GetCount() const { return m_jobs.size(); }
    bool IsEmpty() const { return m_jobs.empty(); }
    vxIconGenerationJob& Item(size_t index) const { return *m_jobs[index]; }
    vxIconGenerationJob& operator[](size_t index) const { return *m_jobs[index]; }
    // Deletes every job.
    void Clear() { m_jobs.clear(); }
    void Empty() { m_jobs.clear(); }

private:
    std::vector<std::unique_ptr<vxIconGenerationJob>> m_jobs;
};

// What the runs of the writers do with the jobs' shared output, in job
// order, and after their last job.
// Raster runs (rasterout/): puts a job's cells into the strips, stopping at
// the first that does not fit; saves every strip as a file of the kind (the
// first failure is the result, later ones go to *later when given).
vxJobResult vxPutStripCells(vxImageStrips& strips, int jobIndex,
                            const std::vector<vxStripCell>& cells);
vxJobResult vxSaveImageStrips(const vxImageStrips& strips, vxRasterKind kind,
                              const vxRasterFileDetails& details,
                              std::vector<vxJobResult>* later = nullptr);
// XAML runs (vectorout/): appends a job's entries, beginning a dictionary
// with its first entry, stopping at the first that cannot be written; a key
// an earlier entry of the dictionary holds is made unique ("_2", "_3"...).
// Ends every dictionary begun, so each is well-formed however the run ended
// (the first that cannot be ended is the result, later ones go to *later).
vxJobResult VxAddXamlDictionaryEntries(std::vector<vxOpenDictionary>& openDictionaries,
                                       const std::vector<vxDictionaryEntry>& entries);
vxJobResult VxCloseXamlDictionaries(std::vector<vxOpenDictionary>& openDictionaries,
                                    std::vector<vxJobResult>* later = nullptr);
// PS, EPS and PDF runs (vectorout/): a job composes its drawings (type "ps",
// "eps" or "pdf") into output, making the variant folders; after the run's
// last job the converter turns the run's drawings into files, one process
// per worker, and a job whose drawing it made no file for fails (its first
// failure in results, the later ones in *later, by job, when given).
vxJobResult VxComposeConvertedDrawings(const vxGenerationRequest& request,
                                       const vxIconGenerationJob& job, const wxString& folder,
                                       const wxString& type, vxJobOutput& output);
void VxConvertRunDrawings(const vxGenerationRequest& request, const wxString& folder,
                          const wxString& type, const std::vector<vxConverterDrawing>& drawings,
                          int workers, std::vector<vxJobResult>& results,
                          std::vector<std::vector<vxJobResult>>* later = nullptr);
