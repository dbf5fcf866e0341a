#pragma once

// The composed renders that the raster writers keep between the sizes,
// variants and formats of a generation. They live in one cache bounded in
// bytes rather than in the jobs, so that a long job list does not hold a
// large render per job: the least recently used renders are dropped and
// composed again when asked for. Keys name the render's full content, so a
// hit always gives the image a fresh composition would give. The workers of
// a run share it: a found or stored image shares no pixels with the cache.

#include <cstddef>

#include <wx/image.h>
#include <wx/string.h>

// The kept render under the key, or an invalid image.
wxImage vxRenderCacheFind(const wxString& key);
// Keeps a copy of the image under the key and
// drops the least recently used renders beyond the budget; an image larger
// than the whole budget is not kept.
void vxRenderCacheStore(const wxString& key, const wxImage& image);
// Keeps the image itself under the key, as vxRenderCacheStore does but
// without copying its pixels: the caller's image is left invalid. The caller
// must hold no other image sharing its pixels.
void vxRenderCacheKeep(const wxString& key, wxImage& image);
// Drops every kept render.
void vxRenderCacheClear();
// Byte budget (512 MB unless set) and the bytes held now. A run of runJobs
// jobs (0: not known) sets it with its number of jobs.
void vxRenderCacheSetBudget(size_t bytes, int runJobs = 0);
// Whether a render of this many bytes per job of the run would still be held
// when a later format of the run asks for it again (true when the run's jobs
// are not known). A render that no later size of its job uses is kept only
// then.
bool vxRenderCacheHoldsRun(size_t renderBytes);
size_t vxRenderCacheBytes();
// The budget of a generation run with this many workers: a few large renders
// per worker, so that a run's memory follows its workers, not its jobs.
size_t vxRenderCacheBudgetFor(int workers);
// Number of compositions since the start (tests and benchmarks read it).
size_t vxRenderCacheCompositions();
void vxRenderCacheCountComposition();
