/*
 * Runs one wxWidgets session per test process and turns its diagnostics into test output. The
 * first EnsureWxApp call builds the static WxSession, which installs a TestApp, starts wx and then
 * redirects assertions and logging; later calls return the same result, a failure included. No
 * main loop is entered here. The session cleans up at process exit, if wx had started.
 */
#include "VornTesting/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>
#include <cstdlib>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message)
{
    // Not fatal: the running test is marked as failed at the wx source position and carries on.
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion failed in " << function.utf8_string() << ": "
        << condition.utf8_string() << " " << message.utf8_string();
}

class WxSession
{
public:
    WxSession()
    {
        // Pop-up frames and immediate drawing need the X11 backend.
        setenv("GDK_BACKEND", "x11", 0);
        // Has to come before wxEntryStart, which uses the instance it finds.
        wxApp::SetInstance(new TestApp);
        ok_ = wxEntryStart(argc_, argv_);
        if (!ok_)
            return;
        FailTestsOnWxAsserts();
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // GTK takes the locale from the environment as it starts, so the decimal point is restored
        // only afterwards.
        std::setlocale(LC_NUMERIC, "C");
        wxTheApp->CallOnInit();
    }

    ~WxSession()
    {
        if (ok_)
            wxEntryCleanup();
    }

    WxSession(const WxSession&) = delete;
    WxSession& operator=(const WxSession&) = delete;

    bool Ok() const { return ok_; }

private:
    // Members, so that the arguments given to wx live as long as the session.
    char name_[16] = "VornGuiTests";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    bool ok_ = false;
};
} // namespace

// GUI test programs run directly (without the suppression file that
// scripts/test.sh passes) still ignore leaks inside the system libraries
// behind GTK and Mesa at exit; the list follows testing/lsan.supp.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its name; each line hides leaks whose stack contains
    // the given text.
    return "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n"
           "leak:libX11\n"
           "leak:libxcb.so\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libGLdispatch.so\n"
           "leak:libEGL\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libglapi.so\n"
           "leak:libLLVM\n"
           "leak:libharfbuzz.so\n"
           "leak:libfreetype.so\n"
           "leak:libdbus-1.so\n"
           "leak:libatk\n"
           "leak:libatspi.so\n"
           "leak:libepoxy.so\n";
}

bool EnsureWxApp()
{
    static WxSession session;
    return session.Ok();
}

void FailTestsOnWxAsserts() { wxSetAssertHandler(FailOnAssert); }
