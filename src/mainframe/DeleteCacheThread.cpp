#include "mainframe/DeleteCacheThread.h"

#include <atomic>
#include <cstdio>

#include <wx/log.h>

#include "app/FolderOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "mainframe/MainFrame.h"
#include "render/ThumbnailCacheTrimming.h"

namespace {

// Set by the main thread before the worker exists, cleared by the worker.
std::atomic<bool> iAndDeleteCacheFilesThreadState{false};

void Trace(const char* line)
{
    std::fputs(line, stderr);
    std::fflush(stderr);
}

} // namespace

bool VxIsCacheTrimmingActive()
{
    return iAndDeleteCacheFilesThreadState.load();
}

DeleteCacheThread::DeleteCacheThread(MainFrame* frame)
    : wxThread(wxTHREAD_DETACHED), m_pFrame(frame)
{
}

DeleteCacheThread::~DeleteCacheThread()
{
    wxCriticalSectionLocker lock(m_pFrame->m_threadLock);
    m_pFrame->m_pThread = nullptr;
    Trace("DeleteCacheThread OBJECT DELETED!\n");
}

wxThread::ExitCode DeleteCacheThread::Entry()
{
    Trace("DeleteCacheThread STARTED!\n");
    // The folder is settled before the timer starts and never changes; the
    // settings are read as they are when the sizes are compared.
    VxTrimThumbnailCacheFolder(
        gsAppDataImageCacheDir, [] { return VxCacheTrimLimits(gbUseImageCache, gImageCacheSpace); },
        [this] { return TestDestroy(); });
    iAndDeleteCacheFilesThreadState = false;
    Trace("DeleteCacheThread FINISHED!\n");
    return nullptr;
}

void MainFrame::LaunchCheckAndDeleteCacheFilesThread()
{
    if (m_pThread || iAndDeleteCacheFilesThreadState)
        return;
    iAndDeleteCacheFilesThreadState = true;
    // Without the lock: only this thread launches, and the new one does not
    // run yet.
    auto* thread = new DeleteCacheThread(this);
    m_pThread = thread;
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        wxLogError("Can't create the thread!");
        delete thread;
        m_pThread = nullptr;
        iAndDeleteCacheFilesThreadState = false;
    }
}
