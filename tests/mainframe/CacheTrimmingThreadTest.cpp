/*
 * Runs the window's cache trimming thread for real and judges each run by the lines it writes to
 * standard error and by the files left in the cache folder. A run is started by a timer tick or by
 * a direct launch. The tests capture standard error before the start, handle events until
 * ThreadGone() holds, and only then count the lines. m_threadLock guards the window's pointer to
 * the thread, and holding it keeps a run from ending.
 */
#include <fstream>

#include "MainFrameFixture.h"
#include "app/FolderOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "library/LibraryFolders.h"
#include "mainframe/DeleteCacheThread.h"

namespace {

class CacheTrimmingThreadTest : public MainFrameFixture {
protected:
    bool ThreadGone()
    {
        wxCriticalSectionLocker lock(frame->m_threadLock);
        return frame->m_pThread == nullptr && !VxIsCacheTrimmingActive();
    }
    // Hands the window an event from its own timer, handled before Tick returns, so no test waits
    // for the interval.
    void Tick()
    {
        wxTimerEvent event(*frame->m_pTimer);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    static int Count(const std::string& text, const std::string& line)
    {
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++count;
        return count;
    }
    void AddCacheFile(const char* name)
    {
        std::ofstream((gsAppDataImageCacheDir + name).ToStdString()) << "x";
    }
};

TEST_F(CacheTrimmingThreadTest, RequestedRunStartsAtTheNextTickAndTrims)
{
    MakeFrame();
    // AddCacheFile joins folder and name without a separator, so a missing slash would put the
    // files beside the folder.
    ASSERT_TRUE(gsAppDataImageCacheDir.EndsWith("/"));
    AddCacheFile("old.v02");
    AddCacheFile("current.v05");
    gbUseImageCache = false;
    bDeleteCacheNow = true;
    testing::internal::CaptureStderr();
    Tick();
    EXPECT_FALSE(bDeleteCacheNow);
    // Kept and asserted later: a fatal failure here would leave standard error captured.
    const bool ended = RunEventsUntil([&] { return ThreadGone(); });
    const std::string trace = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(Count(trace, "DeleteCacheThread STARTED!\n"), 1);
    EXPECT_EQ(Count(trace, "DeleteCacheThread FINISHED!\n"), 1);
    EXPECT_EQ(Count(trace, "DeleteCacheThread OBJECT DELETED!\n"), 1);
    EXPECT_FALSE(wxFileExists(gsAppDataImageCacheDir + "old.v02"));
    EXPECT_FALSE(wxFileExists(gsAppDataImageCacheDir + "current.v05"));
}

TEST_F(CacheTrimmingThreadTest, TickDuringARunStartsNoSecondOne)
{
    MakeFrame();
    testing::internal::CaptureStderr();
    {
        // The run cannot end while the window's lock is held (its destructor
        // takes it), so both ticks meet a running thread.
        wxCriticalSectionLocker lock(frame->m_threadLock);
        bDeleteCacheNow = true;
        Tick();
        EXPECT_NE(frame->m_pThread, nullptr);
        // Set again so that the second tick has a request of its own to meet the running thread
        // with.
        bDeleteCacheNow = true;
        Tick();
        frame->LaunchCheckAndDeleteCacheFilesThread();
    }
    const bool ended = RunEventsUntil([&] { return ThreadGone(); });
    const std::string trace = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(Count(trace, "DeleteCacheThread STARTED!\n"), 1);
}

TEST_F(CacheTrimmingThreadTest, StopRequestStillFinishesAndAllowsTheNextRun)
{
    MakeFrame();
    for (int i = 0; i < 50; ++i)
        AddCacheFile(wxString::Format("f%02d.v05", i).c_str());
    gbUseImageCache = false;
    testing::internal::CaptureStderr();
    {
        // The lock keeps m_pThread valid from the launch to Delete().
        wxCriticalSectionLocker lock(frame->m_threadLock);
        frame->LaunchCheckAndDeleteCacheFilesThread();
        ASSERT_NE(frame->m_pThread, nullptr);
        frame->m_pThread->Delete();
    }
    bool ended = RunEventsUntil([&] { return ThreadGone(); });
    std::string trace = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(Count(trace, "DeleteCacheThread FINISHED!\n"), 1);
    EXPECT_EQ(Count(trace, "DeleteCacheThread OBJECT DELETED!\n"), 1);

    // A fresh capture, so the count below covers the second run alone.
    testing::internal::CaptureStderr();
    frame->LaunchCheckAndDeleteCacheFilesThread();
    ended = RunEventsUntil([&] { return ThreadGone(); });
    trace = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(Count(trace, "DeleteCacheThread STARTED!\n"), 1);
}

} // namespace
