// The messages of the window's first ticks (what the library listing found
// wrong, a document given at start that does not open) open as the toolkit's
// message box centred on the main window, once the window is on the screen,
// however late after being shown that happens (a window manager may map it a
// while later). The boxes are real: a modal-dialog hook notes where each
// opened and answers it.

#include "MainFrameFixture.h"

#include <gtk/gtk.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLineGlobals.h"
#include "app/ConfigStore.h"
#include "app/LibraryProblems.h"
#include "browser/BrowserGlobals.h"
#include "fixtures/LibraryFixtures.h"

namespace {

// One message box as it opened.
struct OpenedBox {
    bool windowShown = false; // the main window was shown when it was asked for
    wxRect rect;              // where the box opened on the screen
};

// Notes every modal dialog of the toolkit's message box, once it is on the
// screen, and answers it with OK.
class MessageBoxWatch : public wxModalDialogHook, public wxEvtHandler {
public:
    explicit MessageBoxWatch(std::function<bool()> windowShown)
        : m_windowShown(std::move(windowShown)),
          m_poll(this)
    {
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        Register();
    }
    ~MessageBoxWatch() override { Unregister(); }

    std::vector<OpenedBox> opened;

protected:
    int Enter(wxDialog* dialog) override
    {
        m_dialog = dialog;
        m_shown = m_windowShown();
        m_poll.Start(10);
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        if (dialog == m_dialog) {
            m_poll.Stop();
            m_dialog = nullptr;
        }
    }

private:
    // The toolkit makes the native box inside its modal call: wait for it
    // on the screen, note where it is, and answer it.
    void Poll()
    {
        GtkWidget* box = m_dialog ? static_cast<GtkWidget*>(m_dialog->GetHandle()) : nullptr;
        if (!box || !GTK_IS_DIALOG(box) || !gtk_widget_get_mapped(box))
            return;
        OpenedBox seen;
        seen.windowShown = m_shown;
        gdk_window_get_origin(gtk_widget_get_window(box), &seen.rect.x, &seen.rect.y);
        seen.rect.width = gtk_widget_get_allocated_width(box);
        seen.rect.height = gtk_widget_get_allocated_height(box);
        opened.push_back(seen);
        m_poll.Stop();
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    }

    std::function<bool()> m_windowShown;
    wxTimer m_poll;
    wxDialog* m_dialog = nullptr;
    bool m_shown = false;
};

class StartupMessagesTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        VxResetBrowserGlobals();
        VxTakeLibraryProblems();
        gsaFilesToOpen.Clear();
        gbCommandLineMode = false;
        dir.Write("stock/Alpha/Line/_iconset",
                  fixtures::MakeIconset("<IconSet><Name>Line</Name><Family>Alpha</Family>"
                                        "<Size>32</Size><SizeSmall>16</SizeSmall></IconSet>"));
        gAppConfig->Write("Folders/StockIconsRootPathname", wxString::FromUTF8(dir.File("stock")));
        gAppConfig->Write("Folders/CurrentStockIcons",
                          wxString::FromUTF8(dir.File("stock/Alpha/Line")));
    }

    void TearDown() override
    {
        gsaFilesToOpen.Clear();
        MainFrameFixture::TearDown();
        VxResetBrowserGlobals();
        VxTakeLibraryProblems();
    }
};

} // namespace

TEST_F(StartupMessagesTest, OpenCentredOnTheMainWindowOnceItIsOnTheScreen)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a damaged packed data file in the set shown at start",
         [this] { dir.Write("stock/Alpha/Line/_data", "VXPK" + std::string(1, 6) + "../bad"); }},
        {"a document given at start that is missing",
         [this] { gsaFilesToOpen.Add(wxString::FromUTF8(dir.File("missing.vxicp"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        MessageBoxWatch watch([this] { return frame && frame->IsShownOnScreen(); });
        // The window built and shown late, after its first ticks, as a window
        // manager may put it on the screen.
        MakeFrame();
        frame->SetSize(120, 90, 1000, 720);
        RunEventsUntil([] { return false; }, 400);
        EXPECT_TRUE(watch.opened.empty()) << "a message opened before the window was on the screen";
        frame->Show();
        ASSERT_TRUE(RunEventsUntil([&] { return !watch.opened.empty(); }));
        RunEventsUntil([] { return false; }, 200);
        ASSERT_EQ(watch.opened.size(), 1u);

        const OpenedBox& box = watch.opened[0];
        const wxRect window = frame->GetScreenRect();
        EXPECT_TRUE(box.windowShown);
        const wxPoint boxCentre(box.rect.x + box.rect.width / 2, box.rect.y + box.rect.height / 2);
        const wxPoint windowCentre(window.x + window.width / 2, window.y + window.height / 2);
        EXPECT_LE(std::abs(boxCentre.x - windowCentre.x), 3)
            << "box at " << box.rect.x << ", " << box.rect.y << "; window at " << window.x << ", "
            << window.y << " (" << window.width << " x " << window.height << ")";
        EXPECT_LE(std::abs(boxCentre.y - windowCentre.y), 3)
            << "box at " << box.rect.x << ", " << box.rect.y << "; window at " << window.x << ", "
            << window.y << " (" << window.width << " x " << window.height << ")";

        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}
