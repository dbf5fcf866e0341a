#pragma once

// One driver run of a format and what its jobs share. A job writes its own
// files by itself; what goes into files of the whole run (its cells of the
// image strips, its entries of the XAML resource dictionaries) it hands back
// in a vxJobOutput, and the run adds those in job order. So the files of a
// run do not depend on the order in which jobs finish. Included by the
// writers; includes nothing above the icon library.

#include <set>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

#include "app/FileClaims.h"
#include "export/GenerationResult.h"
#include "export/OutputFormats.h"

enum vxStripVariant { vxStripNormal = 0, vxStripHot = 1, vxStripDisabled = 2 };
constexpr int kVxStripVariantCount = 3;

// A job's image of one size for the strip of that size: the strip's file
// is named by the first job that reaches the slot.
struct vxStripCell {
    vxStripVariant variant;
    int slot;
    wxImage image;
    wxString stripPath;
};

// A job's entry of a resource dictionary: its text holds the key once, as
// its root's x:Key.
struct vxDictionaryEntry {
    wxString dictionaryPath;
    wxString key;
    wxString text;
};

// A resource dictionary a XAML run has begun, with the keys its entries
// hold so far: a key may stand in a dictionary once.
struct vxOpenDictionary {
    wxString path;
    std::set<wxString> keys;
};

// A job's drawing for the vector converter, which converts the drawings of
// a run together after its last job: the composed SVG text and the file its
// conversion replaces.
struct vxConverterDrawing {
    int jobIndex = -1; // set when the run takes the drawing
    wxString text;
    wxString target;
};

// What one job hands back to its run.
struct vxJobOutput {
    // The run's claims on its files and the job's number in the run; no
    // claims outside a run.
    vxFileClaims* claims = nullptr;
    int jobIndex = 0;
    std::vector<vxStripCell> stripCells;
    std::vector<vxDictionaryEntry> dictionaryEntries;
    std::vector<vxConverterDrawing> drawings;
    // A job goes on with its other files after one was not written; the
    // first failure is its result, the later ones are reported from here,
    // so every file not written is named.
    std::vector<vxJobResult> failures;

    // Writes one of the job's files through `write` (a vxJobResult), unless
    // an earlier job of the run writes that file: then nothing is written
    // and the run reports the file as this job's after the job.
    template <typename WriteFunction> vxJobResult WriteFile(const wxString& path, WriteFunction write)
    {
        if (claims == nullptr)
            return write();
        vxJobResult result;
        claims->Write(path, jobIndex, [&] {
            result = write();
            return result.ok;
        });
        return result;
    }
    // A file the run writes for the job after its last job, in job order.
    void ClaimFile(const wxString& path)
    {
        if (claims != nullptr)
            claims->ClaimLater(path, jobIndex);
    }

    // Keeps a failure: into *first when it is the job's first, else here.
    void KeepFailure(vxJobResult& first, const vxJobResult& result)
    {
        if (result)
            return;
        if (first)
            first = result;
        else
            failures.push_back(result);
    }
};

// One of a job's files written through its output's claims when the job has
// an output, else written as it is.
template <typename WriteFunction>
vxJobResult VxWriteJobFile(vxJobOutput* output, const wxString& path, WriteFunction write)
{
    return output ? output->WriteFile(path, write) : write();
}

// The image strips of a raster run: per variant one image and one file name
// per slot; an image is created by the first cell put into its slot, with
// one cell per job.
struct vxImageStrips {
    int jobCount = 0;
    std::vector<wxImage> images[kVxStripVariantCount];
    std::vector<wxString> paths[kVxStripVariantCount];

    bool IsOn() const { return !images[vxStripNormal].empty(); }
    int SlotCount() const { return int(images[vxStripNormal].size()); }
    void Start(int jobs, int slots)
    {
        jobCount = jobs;
        for (int variant = 0; variant < kVxStripVariantCount; ++variant) {
            images[variant].assign(size_t(slots), wxImage());
            paths[variant].assign(size_t(slots), wxString());
        }
    }
};

// One driver run: its format, folder and jobs, and the state its jobs share.
struct vxFormatRun {
    vxOutputFormat format = vxOutputFormat::SVG;
    wxString folder;
    int jobCount = 0;
    int workers = 1;                       // threads the jobs run on
    vxImageStrips strips;                  // raster runs with image strips
    std::vector<vxOpenDictionary> openDictionaries; // XAML dictionaries begun, in order
    std::vector<vxConverterDrawing> drawings; // PS, EPS and PDF runs, in job order
    // By job: the failures after each job's first (its result), reported
    // after it.
    std::vector<std::vector<vxJobResult>> laterFailures;
    // The run's own failures after the first of its end (strips, dictionaries).
    std::vector<vxJobResult> laterRunFailures;
};
