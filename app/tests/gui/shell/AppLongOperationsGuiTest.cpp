// Saving and opening a planet in the running program under Xvfb show the
// progress window with the operations' status texts, which then stay out of
// the browse status strip. The running program is shared with the main
// window's suite, whose last test quits it, so this file sorts before it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornEdit.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornStatusWidget.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/ProgressBarWidget.h"
#include "shell/VornApp.h"
#include "shell/VornAppUIServices.h"
#include "shell/VornProgressBarDialog.h"

namespace
{
std::string Shown(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// What the progress window shows at each yield of an operation (each
// runs the idle handlers once): "title | status box", or "-" with no
// window open.
class ProgressWatch
{
public:
    explicit ProgressWatch(VornAppUIServices* s) : services(s) {}

    std::vector<std::string> During(const std::function<void()>& operation)
    {
        seen.clear();
        Look();
        const auto look = [this](wxIdleEvent& event) {
            Look();
            event.Skip();
        };
        wxTheApp->Bind(wxEVT_IDLE, look);
        operation();
        wxTheApp->Unbind(wxEVT_IDLE, look);
        Look();
        return seen;
    }

private:
    void Look()
    {
        const VornProgressBarDialog* window = services->GetProgressWindow();
        const std::string now = window == nullptr ? "-"
                                                  : window->GetTitleText().utf8_string() + " | " +
                                                        Shown(window->GetWidget()->GetStatusBox());
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
    }

    VornAppUIServices* services;
    std::vector<std::string> seen;
};

bool Has(const std::vector<std::string>& seen, const std::string& text)
{
    for (const std::string& s : seen)
        if (s == text)
            return true;
    return false;
}

std::string Joined(const std::vector<std::string>& seen)
{
    std::string all;
    for (const std::string& s : seen)
        all += "[" + s + "] ";
    return all;
}
} // namespace

TEST(LongOperations, SaveAndOpenShowTheProgressWindow)
{
    VornApp* app = EmbeddedArvelle::Start();
    ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
    auto* services = dynamic_cast<VornAppUIServices*>(GetGlobalUIServices());
    ASSERT_NE(services, nullptr);
    VornBUIHQ* browse = app->GetMainWindow()->GetBUIHQ();
    ASSERT_NE(browse, nullptr);
    const int busy = app->GetBusyCount();
    const bool modified = globalCore->IsModified();
    ScratchFolder folder;
    const std::string path = folder.File("Watched.pkx");
    ProgressWatch watch(services);

    std::string error;
    bool saved = false;
    const std::vector<std::string> saving = watch.During([&] { saved = app->WritePlanetFile(path, error); });
    ASSERT_TRUE(saved) << error;
    EXPECT_TRUE(Has(saving, "Saving Planet | Status: Saving File.....")) << Joined(saving);
    EXPECT_EQ(saving.back(), "-");

    // An earlier load that had no progress window (start-up's, or one under
    // recording services) left its last step on the strip.
    browse->SetStatusText("", false);
    bool loaded = false;
    const std::vector<std::string> loading = watch.During([&] { loaded = app->LoadPlanetFile(path); });
    ASSERT_TRUE(loaded);
    for (const char* status : {"Loading File.....", "Updating UI.....", "Initialising Planet....."})
        EXPECT_TRUE(Has(loading, std::string("Loading Planet | Status: ") + status)) << Joined(loading);
    EXPECT_EQ(loading.back(), "-");
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(services->GetProgressWindow(), nullptr);
    EXPECT_EQ(app->GetBusyCount(), busy);
    EXPECT_NE(Shown(browse->GetStatusWidget()->GetTextField()), "Initialising Planet.....")
        << "the strip leaves the reporting to the window";
    globalCore->SetModified(modified);
}

// Once a save or an open is over, the strip is back to its bare groove: no
// empty text or percentage box is left over it. The save command reports to
// the strip before and after its progress window.
TEST(LongOperations, StatusStripIsBareOnceTheWorkEnds)
{
    VornApp* app = EmbeddedArvelle::Start();
    ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
    VornStatusWidget* strip = app->GetMainWindow()->GetBUIHQ()->GetStatusWidget();
    app->SetStatusText("Saving File.....", false);
    app->SetProgress(40, false);
    EXPECT_TRUE(strip->GetTextField()->IsShown());
    EXPECT_TRUE(strip->GetPercentField()->IsShown());
    app->SetProgress(-1, false);
    app->SetStatusText("", false);
    EmbeddedArvelle::Pump(50);
    EXPECT_FALSE(strip->GetTextField()->IsShown());
    EXPECT_FALSE(strip->GetPercentField()->IsShown());
    EXPECT_STREQ(strip->BackgroundName(), "base_line_left_darkgrey.sts");
}
