/*
 * Keeps composed images in a process-wide, least recently used cache bounded by a byte budget. A
 * list holds the images in order of use and a map finds them by key; the two and the byte total
 * must change together. One mutex guards this state, and the public functions that touch it take
 * the lock themselves, so none may call another while holding it.
 */
#include "rasterout/RenderCache.h"

#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

constexpr size_t kDefaultBudget = size_t(512) * 1024 * 1024;

struct Entry {
    wxString key;
    wxImage image;
    // Counted once on insertion, so that removal subtracts exactly what was added.
    size_t bytes;
};

struct RenderCache {
    std::mutex mutex;
    std::list<Entry> entries; // most recently used first
    // List iterators stay valid when other entries go or an entry is spliced to the front, so a
    // hit needs no change here.
    std::unordered_map<wxString, std::list<Entry>::iterator> index;
    size_t budget = kDefaultBudget;
    size_t runJobs = 0;
    size_t bytes = 0;
    size_t compositions = 0;

    // Drops entries from the least recently used end until at most limit bytes remain. The caller
    // must hold the mutex.
    void Evict(size_t limit)
    {
        while (bytes > limit && !entries.empty()) {
            bytes -= entries.back().bytes;
            // The map entry goes first, since the key is read from the list node that pop_back
            // destroys.
            index.erase(entries.back().key);
            entries.pop_back();
        }
    }
};

RenderCache& Cache()
{
    static RenderCache cache;
    return cache;
}

size_t ImageBytes(const wxImage& image)
{
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    return pixels * (image.HasAlpha() ? 4 : 3);
}

} // namespace

wxImage vxRenderCacheFind(const wxString& key)
{
    RenderCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.index.find(key);
    if (found == cache.index.end())
        return wxImage();
    cache.entries.splice(cache.entries.begin(), cache.entries, found->second);
    // The toolkit's images count their users without a lock: a caller gets
    // pixels of its own.
    return found->second->image.Copy();
}

namespace {

// Puts the image under the key (copied, or taken from the caller).
void Put(const wxString& key, wxImage& image, bool take)
{
    RenderCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.index.find(key);
    // An earlier image under the key goes even when the new one is then refused as invalid or too
    // large.
    if (found != cache.index.end()) {
        cache.bytes -= found->second->bytes;
        cache.entries.erase(found->second);
        cache.index.erase(found);
    }
    const size_t bytes = ImageBytes(image);
    if (image.IsOk() && bytes <= cache.budget) {
        // Makes room before inserting: with a budget of 100 and an image of 30, the rest is cut to
        // 70. The check above keeps the subtraction from wrapping.
        cache.Evict(cache.budget - bytes);
        cache.entries.push_front(Entry{key, take ? image : image.Copy(), bytes});
        cache.index[key] = cache.entries.begin();
        cache.bytes += bytes;
    }
    // The caller's reference goes under the lock: the count of users is
    // changed by no other thread meanwhile.
    if (take)
        image = wxImage();
}

} // namespace

void vxRenderCacheStore(const wxString& key, const wxImage& image)
{
    wxImage copy = image;
    Put(key, copy, false);
}

void vxRenderCacheKeep(const wxString& key, wxImage& image)
{
    Put(key, image, true);
}

void vxRenderCacheClear()
{
    RenderCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    // The budget, the number of jobs and the composition count survive a clear.
    cache.entries.clear();
    cache.index.clear();
    cache.bytes = 0;
}

void vxRenderCacheSetBudget(size_t bytes, int runJobs)
{
    RenderCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.budget = bytes;
    cache.runJobs = size_t(runJobs > 0 ? runJobs : 0);
    // A smaller budget takes effect at once, not at the next store.
    cache.Evict(bytes);
}

bool vxRenderCacheHoldsRun(size_t renderBytes)
{
    std::lock_guard<std::mutex> lock(Cache().mutex);
    const RenderCache& cache = Cache();
    // Dividing avoids the overflow that jobs times bytes could give, and the zero test guards the
    // division. A budget of 64 MB holds 4 MB renders for 16 jobs, but not for 17.
    return cache.runJobs == 0 || renderBytes == 0 || cache.runJobs <= cache.budget / renderBytes;
}

size_t vxRenderCacheBytes()
{
    std::lock_guard<std::mutex> lock(Cache().mutex);
    return Cache().bytes;
}

size_t vxRenderCacheBudgetFor(int workers)
{
    // Four renders of 1024 x 1024 per worker, for two workers at least.
    constexpr size_t kPerWorker = size_t(16) * 1024 * 1024;
    // One worker gets 32 MB and eight get 128 MB. The cache changes only when the result is passed
    // to vxRenderCacheSetBudget.
    return kPerWorker * size_t(workers < 2 ? 2 : workers);
}

size_t vxRenderCacheCompositions()
{
    std::lock_guard<std::mutex> lock(Cache().mutex);
    return Cache().compositions;
}

void vxRenderCacheCountComposition()
{
    std::lock_guard<std::mutex> lock(Cache().mutex);
    ++Cache().compositions;
}
