#include "shell/EmbeddedArvelle.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "services/DontShowMeAgainReg.h"
#include "services/PreferenceValues.h"
#include "shell/PreferencesFile.h"
#include "shell/VornApp.h"
#include "services/VornUserPreferences.h"
#include "VornUtil/UserFileFolder.h"

namespace
{
char programName[] = "Arvelle";
char* arguments[] = {programName, nullptr};
int argumentCount = 1;

// Nobody is there to close the modal start-up screen, so the program the
// tests and benchmarks drive starts with the preference that leaves it out.
void LeaveOutStartUpScreen()
{
    std::string text;
    ReadPreferencesText(text);
    VornUserPreferences preferences;
    preferences.LoadFromText(text);
    GlobalDontShowMeAgainReg.SetDontShow(SuppressStartupTutorialKey, true);
    preferences.RewriteText(text);
    WritePreferencesText(text);
}

// A fresh folder of the process for the files the program writes
// (preferences, settings), removed at exit: the program folder is the shared
// build's, where several test processes run at once.
class WritableFolder
{
public:
    WritableFolder()
    {
        const char* temp = std::getenv("TMPDIR");
        std::string pattern = std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") + "/arvelle-run-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) != nullptr)
            path = name.data();
        UserFileFolder::RedirectForProgram(path);
    }
    ~WritableFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;

private:
    std::string path;
};

// The GUI library started for the process and cleaned up at its exit.
class Session
{
public:
    Session()
    {
        setenv("GDK_BACKEND", "x11", 0);
        LeaveOutStartUpScreen();
        wxApp::SetInstance(new VornApp);
        started = wxEntryStart(argumentCount, arguments);
        if (started && wxTheApp->CallOnInit())
            app = GetVornApp();
    }
    ~Session()
    {
        if (started)
            wxEntryCleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    VornApp* app = nullptr;

private:
    // Made before the constructor starts the program, removed after the
    // destructor ended it.
    WritableFolder writable;
    bool started = false;
};
} // namespace

VornApp* EmbeddedArvelle::Start()
{
    static Session session;
    return session.app;
}

long EmbeddedArvelle::NowMs()
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count());
}

bool EmbeddedArvelle::PumpOnce()
{
    if (wxTheApp == nullptr)
        return false;
    // Yielding runs the toolkit's own work too (layout, sizes, drawing).
    wxTheApp->Yield(true);
    if (!wxTheApp->ProcessIdle())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void EmbeddedArvelle::Pump(int milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

int EmbeddedArvelle::RunUntilQuit()
{
    if (wxTheApp == nullptr)
        return -1;
    const int result = wxTheApp->MainLoop();
    wxTheApp->OnExit();
    return result;
}
