// One poll of the icon view against the disk with nothing changed: 5,000
// items of the user's SVG icons (with twins), every thumbnail loaded, so the
// poll tests each file, compares each modification time and lists the
// user's folder. The target is under 20 ms a poll. Needs a display: run it
// under xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <wx/filename.h>
#include <wx/frame.h>

#include "BenchmarkDisplay.h"
#include "browser/IconUpdatePoll.h"
#include "fixtures/LibraryFixtures.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

constexpr int kItems = 5000;
std::string gRoot;

void BM_UnchangedPoll(benchmark::State& state)
{
    const wxString custom = wxString::FromUTF8(gRoot + "/custom/F/Set");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "poll");
    auto* view = new wxThumbnailCtrl(frame, wxID_ANY);
    wxArrayString icons, smallIcons;
    const wxBitmap loaded(8, 8);
    char name[32];
    for (int i = 0; i < kItems; ++i) {
        std::snprintf(name, sizeof name, "icon%05d.svg", i);
        const wxString path = custom + "/large/" + name;
        icons.Add(path);
        smallIcons.Add(custom + "/small/" + name);
        auto* item = new wxImageThumbnailItem(path, wxString(), false, 48);
        item->SetBitmap(loaded);
        item->SetFileTime(wxFileName(path).GetModificationTime());
        view->Append(item);
    }
    for (auto _ : state) {
        if (VxPollIconFiles(*view, icons, smallIcons, custom, 48) != vxIconPollChange::None)
            state.SkipWithError("the poll found a change");
    }
    state.counters["items"] = view->GetCount();
    frame->Destroy();
}
BENCHMARK(BM_UnchangedPoll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    gRoot = VxMakeBenchFolder("poll");
    char name[32];
    for (int i = 0; i < kItems; ++i) {
        std::snprintf(name, sizeof name, "icon%05d.svg", i);
        for (const char* size : {"/large/", "/small/"})
            if (!fixtures::WriteBytes(gRoot + "/custom/F/Set" + size + name, "<svg/>"))
                return 1;
    }
    const int status = VxRunDisplayBenchmarks(argc, argv);
    wxFileName::Rmdir(wxString::FromUTF8(gRoot), wxPATH_RMDIR_RECURSIVE);
    return status;
}
