#pragma once

// The worker thread that keeps the thumbnail cache folder within its limit
// (render/ThumbnailCacheTrimming.h). Detached: the toolkit deletes it when
// its run ends, and its destructor clears the window's pointer to it under
// the window's lock. The window launches it (MainFrame::
// LaunchCheckAndDeleteCacheFilesThread) and asks it to stop when it closes.

#include <wx/thread.h>

class MainFrame;

class DeleteCacheThread : public wxThread {
public:
    explicit DeleteCacheThread(MainFrame* frame);
    ~DeleteCacheThread() override;

protected:
    ExitCode Entry() override;

private:
    MainFrame* m_pFrame;
};

// True from a launch until the run's end (or a failed start); no second run
// is launched meanwhile.
bool VxIsCacheTrimmingActive();
