// The progress window inside the running program under Xvfb, reached as the
// libraries reach it: through the installed UI services. Bars are nested
// and popped, driven with text and fractions, stopped and paused by the
// real pointer; time runs on a test clock, and the widget's picture is
// checked in pixels. The running program is shared with the main window's
// suite, whose last test quits it, so this file sorts before that one.
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "BoxText.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornOhNo/UIServices.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "shell/DialogProgressBarWrapper.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/ProgressBarWidget.h"
#include "shell/VornApp.h"
#include "shell/VornAppUIServices.h"
#include "shell/VornProgressBarDialog.h"

namespace
{
using Widget = ProgressBarWidget;

// The widget's picture as its paint handler makes it.
wxImage Picture(Widget* widget)
{
    wxBitmap bitmap(Widget::Width, Widget::Height, 24);
    {
        wxMemoryDC dc(bitmap);
        widget->OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
}

bool IsBarBlue(const wxImage& image, int x, int y)
{
    return image.GetBlue(x, y) > image.GetRed(x, y) + 40;
}

// Bar-coloured pixels along one row through the middle of the bar.
int FilledPixelsInRow(const wxImage& image)
{
    const int y = Widget::BarTop + Widget::BarHeight / 2;
    int count = 0;
    for (int x = 0; x < image.GetWidth(); ++x)
        count += IsBarBlue(image, x, y) ? 1 : 0;
    return count;
}

// Bar-coloured pixels in the wheel's square.
int WheelPixels(const wxImage& image, Widget* widget)
{
    const int top = widget->GetStatusBox()->GetPosY() / 2 - Widget::WheelSize / 2;
    int count = 0;
    for (int y = top; y < top + Widget::WheelSize; ++y)
        for (int x = Widget::WheelLeft; x < Widget::WheelLeft + Widget::WheelSize; ++x)
            count += IsBarBlue(image, x, y) ? 1 : 0;
    return count;
}

// Runs a step once, from inside whatever event loop turns next.
class Later : public wxTimer
{
public:
    Later(int milliseconds, std::function<void()> step) : step(std::move(step)) { StartOnce(milliseconds); }
    void Notify() override { step(); }

private:
    std::function<void()> step;
};

class ProgressWindow : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        services = dynamic_cast<VornAppUIServices*>(GetGlobalUIServices());
        ASSERT_NE(services, nullptr);
        busyBefore = app->GetBusyCount();
    }
    void TearDown() override
    {
        if (services == nullptr)
            return;
        wxUIActionSimulator().MouseUp();
        while (services->GetProgressDepth() > 0)
            services->EndProgress();
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
    }

    // Pushes a bar; the first one opens the window, which then runs on the
    // test clock.
    DialogProgressBarWrapper* Start(int mode, const std::string& title, bool cancellable)
    {
        EXPECT_TRUE(services->StartProgress(mode, title, cancellable, 0));
        window = services->GetProgressWindow();
        if (window != nullptr && !clockSet)
        {
            window->SetClock([this] { return now; });
            clockSet = true;
        }
        return dynamic_cast<DialogProgressBarWrapper*>(services->GetProgressBar());
    }
    Widget* GetWidget() const { return window->GetWidget(); }
    void Advance(int milliseconds) { now += std::chrono::milliseconds(milliseconds); }

    void WaitUntilOnScreen()
    {
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return window->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::PumpUntil([this] { return window->GetScreenPosition() == window->GetPosition(); },
                                   2000);
        EmbeddedArvelle::Pump(100);
    }
    static void ClickOn(wxWindow* target) { realpointer::ClickAt(realpointer::ScreenCentre(target)); }
    void TogglePause(bool expected)
    {
        // Two presses in quick succession would make a double click.
        EmbeddedArvelle::Pump(500);
        ClickOn(GetWidget()->GetPauseToggle());
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return window->IsPaused() == expected; }, EffectWaitMs));
    }

    VornAppUIServices* services = nullptr;
    VornProgressBarDialog* window = nullptr;
    int busyBefore = 0;
    bool clockSet = false;
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
};
} // namespace

// An EndProgress with nothing open does nothing; the first Start opens one
// window for the whole stack, disables the rest of the program and enters
// the busy state once; the End that pops the last bar undoes all that.
TEST_F(ProgressWindow, NestedStartsShareOneWindowThatTheLastEndCloses)
{
    services->EndProgress();
    EXPECT_EQ(services->GetProgressDepth(), 0);
    EXPECT_EQ(services->GetProgressBar(), nullptr);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);

    DialogProgressBarWrapper* outer = Start(0, "Loading", true);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSize(), wxSize(352, 162));
    EXPECT_EQ(GetWidget()->GetRect(), wxRect(16, 30, 320, 120));
    EXPECT_FALSE(window->GetOkButton()->IsShown());
    EXPECT_FALSE(window->GetCancelButton()->IsShown());
    EXPECT_EQ(window->GetTitleText(), "Loading");
    EXPECT_EQ(services->GetProgressDepth(), 1);
    EXPECT_EQ(app->GetBusyCount(), busyBefore + 1);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(app->GetMainWindow()->GetFrame()->IsEnabled());

    DialogProgressBarWrapper* inner = Start(1, "Meshing", false);
    EXPECT_EQ(services->GetProgressWindow(), window);
    EXPECT_EQ(services->GetProgressBar(), inner);
    EXPECT_EQ(services->GetProgressDepth(), 2);
    EXPECT_EQ(window->GetTitleText(), "Meshing");
    EXPECT_EQ(app->GetBusyCount(), busyBefore + 1);
    EXPECT_EQ(inner->GetMode(), 1);
    EXPECT_TRUE(GetWidget()->IsWheelMode());

    services->EndProgress();
    EXPECT_EQ(services->GetProgressDepth(), 1);
    EXPECT_EQ(services->GetProgressBar(), outer);
    EXPECT_EQ(window->GetTitleText(), "Loading");
    EXPECT_FALSE(GetWidget()->IsWheelMode());
    EXPECT_FALSE(GetWidget()->IsWheelTurning());

    services->EndProgress();
    EXPECT_EQ(services->GetProgressDepth(), 0);
    EXPECT_EQ(services->GetProgressWindow(), nullptr);
    EXPECT_EQ(services->GetProgressBar(), nullptr);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    EXPECT_TRUE(app->GetMainWindow()->GetFrame()->IsEnabled());
    services->EndProgress();
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
}

// Only the top bar reaches the screen; a popped bar gives the screen back
// to the one below with its own text and fraction. A new bar shows 0 %
// at once but keeps the old status line until it sets one of its own.
TEST_F(ProgressWindow, TextAndValueShowOnlyForTheTopBar)
{
    DialogProgressBarWrapper* lower = Start(0, "Lower", true);
    lower->SetText("Reading", false);
    lower->SetValue(0.25f, false);
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Reading");
    EXPECT_EQ(Text(GetWidget()->GetPercentBox()), "Progress: 25 %");

    DialogProgressBarWrapper* upper = Start(0, "Upper", true);
    EXPECT_EQ(Text(GetWidget()->GetPercentBox()), "Progress: 0 %");
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Reading");
    lower->SetText("Hidden", false);
    lower->SetValue(0.75f, false);
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Reading");
    EXPECT_EQ(Text(GetWidget()->GetPercentBox()), "Progress: 0 %");

    const struct
    {
        float fraction;
        const char* shown;
    } values[] = {{0.004f, "Progress: 0 %"}, {0.006f, "Progress: 1 %"}, {0.42f, "Progress: 42 %"},
                  {1.0f, "Progress: 100 %"}, {1.7f, "Progress: 100 %"}, {-0.3f, "Progress: 0 %"},
                  {std::numeric_limits<float>::quiet_NaN(), "Progress: 0 %"}};
    for (const auto& value : values)
    {
        upper->SetValue(value.fraction, false);
        EXPECT_EQ(Text(GetWidget()->GetPercentBox()), value.shown) << value.fraction;
    }
    upper->SetText(nullptr, true);
    EXPECT_EQ(upper->GetText(), "");
    upper->SetText("Sorting", true);
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Sorting");

    services->EndProgress();
    EXPECT_EQ(window->GetTitleText(), "Lower");
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Hidden");
    EXPECT_EQ(Text(GetWidget()->GetPercentBox()), "Progress: 75 %");
}

// The bar is filled to the fraction's share of 250 pixels and never past
// its well, whatever fraction the caller hands over.
TEST_F(ProgressWindow, BarFillMatchesTheFractionInPixels)
{
    DialogProgressBarWrapper* bar = Start(0, "Filling", false);
    const struct
    {
        float fraction;
        int pixels;
    } fills[] = {{0.0f, 0}, {0.004f, 1}, {0.5f, 125}, {1.0f, 250}, {1.7f, 250}, {-2.0f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& fill : fills)
    {
        bar->SetValue(fill.fraction, false);
        const wxImage image = Picture(GetWidget());
        EXPECT_EQ(FilledPixelsInRow(image), fill.pixels) << fill.fraction;
        const int y = Widget::BarTop + Widget::BarHeight / 2;
        EXPECT_FALSE(IsBarBlue(image, Widget::BarLeft + Widget::BarWidth + 1, y)) << fill.fraction;
        if (fill.pixels > 0)
        {
            EXPECT_TRUE(IsBarBlue(image, Widget::BarLeft, y)) << fill.fraction;
            EXPECT_TRUE(IsBarBlue(image, Widget::BarLeft + fill.pixels - 1, y)) << fill.fraction;
        }
    }
    EXPECT_FALSE(GetWidget()->GetStopButton()->IsShown());
    EXPECT_TRUE(GetWidget()->GetPercentBox()->IsShown());
    EXPECT_TRUE(GetWidget()->GetPauseToggle()->IsShown());
}

// Yields come at most every 500 ms, and the yield clock keeps to its grid
// of whole 500 ms steps however late a Ping comes.
TEST_F(ProgressWindow, PingYieldsOnAGridOf500Milliseconds)
{
    DialogProgressBarWrapper* bar = Start(0, "Grid", false);
    EXPECT_FALSE(bar->NeedsUpdate());
    Advance(500);
    EXPECT_FALSE(bar->NeedsUpdate());
    Advance(100);
    EXPECT_TRUE(bar->NeedsUpdate());
    bar->Ping();
    EXPECT_FALSE(bar->NeedsUpdate()); // 100 ms past the grid
    Advance(1250);
    EXPECT_TRUE(bar->NeedsUpdate());
    bar->Ping();
    Advance(140);
    EXPECT_FALSE(bar->NeedsUpdate()); // 490 ms past the grid
    Advance(20);
    EXPECT_TRUE(bar->NeedsUpdate());
    bar->Refresh();
    EXPECT_FALSE(bar->NeedsUpdate());
}

// Wheel mode: no percentage, one more eighth of the disc every 500 ms, a
// full turn every 4 s; a pause keeps the phase drawn and the wheel goes on
// from it.
TEST_F(ProgressWindow, WheelTurnsAnEighthEvery500MillisecondsAndPausesInPlace)
{
    Start(1, "Thinking", true);
    WaitUntilOnScreen();
    Widget* widget = GetWidget();
    EXPECT_FALSE(widget->GetPercentBox()->IsShown());
    EXPECT_TRUE(widget->GetStatusBox()->IsShown());
    EXPECT_TRUE(widget->GetStopButton()->IsShown());
    EXPECT_TRUE(widget->IsWheelTurning());

    const double disc = M_PI * 29.0 * 29.0;
    EXPECT_EQ(widget->GetWheelPhase(), 0);
    EXPECT_EQ(WheelPixels(Picture(widget), widget), 0);
    Advance(1200);
    EXPECT_EQ(widget->GetWheelPhase(), 2);
    EXPECT_NEAR(WheelPixels(Picture(widget), widget), disc / 4, disc * 0.05);
    Advance(1000);
    EXPECT_EQ(widget->GetWheelPhase(), 4);
    EXPECT_NEAR(WheelPixels(Picture(widget), widget), disc / 2, disc * 0.05);
    Advance(1800);
    EXPECT_EQ(widget->GetWheelPhase(), 0);
    EXPECT_EQ(WheelPixels(Picture(widget), widget), 0);

    Advance(1000);
    const int quarter = WheelPixels(Picture(widget), widget);
    EXPECT_EQ(widget->GetLastPhase(), 2);
    TogglePause(true);
    EXPECT_TRUE(widget->IsFrozen());
    EXPECT_FALSE(widget->IsWheelTurning());
    Advance(3000);
    EXPECT_EQ(WheelPixels(Picture(widget), widget), quarter);
    TogglePause(false);
    EXPECT_TRUE(widget->IsWheelTurning());
    EXPECT_EQ(widget->GetWheelPhase(), 2);
    Advance(500);
    EXPECT_EQ(widget->GetWheelPhase(), 3);
}

// The pause toggle, pressed for real, holds the caller's next Ping until
// it is pressed again; a fraction set meanwhile shows once the pause ends.
TEST_F(ProgressWindow, PauseToggleHoldsPingUntilPressedAgain)
{
    DialogProgressBarWrapper* bar = Start(0, "Pausable", false);
    WaitUntilOnScreen();
    bar->SetValue(0.3f, false);
    EXPECT_EQ(FilledPixelsInRow(Picture(GetWidget())), 75);

    TogglePause(true);
    bar->SetValue(0.8f, false);
    EXPECT_EQ(FilledPixelsInRow(Picture(GetWidget())), 75);

    std::string seenWhilePaused;
    Later resume(300, [&] {
        seenWhilePaused = Text(GetWidget()->GetStatusBox());
        ClickOn(GetWidget()->GetPauseToggle());
    });
    // Should the click never arrive, the wait still ends and the test fails.
    Later rescue(8000, [&] { window->SetPaused(false); });
    bar->Ping();
    EXPECT_EQ(seenWhilePaused, "Status: Paused");
    EXPECT_FALSE(window->IsPaused());
    EXPECT_FALSE(GetWidget()->GetPauseToggle()->GetOn());
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Working Again...");
    EXPECT_EQ(FilledPixelsInRow(Picture(GetWidget())), 200);
}

// A stop pressed while paused ends the caller's wait at once, with the
// stopping text on screen.
TEST_F(ProgressWindow, StopEndsAPause)
{
    DialogProgressBarWrapper* bar = Start(1, "Stoppable", true);
    WaitUntilOnScreen();
    TogglePause(true);
    Later stop(300, [&] { ClickOn(GetWidget()->GetStopButton()); });
    Later rescue(8000, [&] { window->SetPaused(false); });
    bar->Refresh();
    EXPECT_TRUE(bar->WasCancelled());
    EXPECT_TRUE(window->IsPaused());
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Stopping...");
    bar->Ping();
    EXPECT_TRUE(window->IsPaused());
}

// The stop button, clicked for real, cancels every cancellable bar of the
// window; the stopping text stays, and a bar that cannot be cancelled
// never answers that it was.
TEST_F(ProgressWindow, StopButtonCancelsCancellableBarsOnly)
{
    DialogProgressBarWrapper* outer = Start(0, "Outer", true);
    WaitUntilOnScreen();
    EXPECT_TRUE(GetWidget()->GetStopButton()->IsShown());
    EXPECT_FALSE(outer->WasCancelled());

    ClickOn(GetWidget()->GetStopButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return outer->WasCancelled(); }, EffectWaitMs));
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Stopping...");
    outer->SetText("Still reading", true);
    EXPECT_EQ(Text(GetWidget()->GetStatusBox()), "Status: Stopping...");

    DialogProgressBarWrapper* plain = Start(0, "Plain", false);
    EXPECT_FALSE(plain->IsCancellable());
    EXPECT_FALSE(plain->WasCancelled());
    EXPECT_FALSE(GetWidget()->GetStopButton()->IsShown());
    services->EndProgress();
    EXPECT_TRUE(outer->WasCancelled());
}

// A bar nested in one that cannot be cancelled cannot be cancelled either.
TEST_F(ProgressWindow, NestedBarIsCancellableOnlyWhenTheBarBelowIs)
{
    Start(0, "Fixed", false);
    DialogProgressBarWrapper* nested = Start(0, "Asks", true);
    EXPECT_FALSE(nested->IsCancellable());
    EXPECT_FALSE(GetWidget()->IsCancellable());
    EXPECT_FALSE(GetWidget()->GetStopButton()->IsShown());
    services->EndProgress();
    services->EndProgress();

    Start(0, "Open", true);
    DialogProgressBarWrapper* inner = Start(1, "Also", true);
    EXPECT_TRUE(inner->IsCancellable());
    EXPECT_TRUE(GetWidget()->GetStopButton()->IsShown());
}

// As in the running program, a main loop is active and the work was started
// by an event handled inside a yield: Ping still runs the events, so the
// stop button clicked meanwhile is seen.
TEST_F(ProgressWindow, PingRunsEventsWhenTheWorkRunsInsideAnotherYield)
{
    DialogProgressBarWrapper* bar = Start(0, "Inside a yield", true);
    WaitUntilOnScreen();
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    bool ran = false;
    bool insideYield = false;
    bool cancelled = false;
    Later work(10, [&] {
        ran = true;
        insideYield = loop.IsYielding();
        wxUIActionSimulator pointer;
        pointer.MouseMove(realpointer::ScreenCentre(GetWidget()->GetStopButton()));
        pointer.MouseClick();
        const wxLongLong deadline = wxGetLocalTimeMillis() + EffectWaitMs;
        while (!bar->WasCancelled() && wxGetLocalTimeMillis() < deadline)
        {
            Advance(600);
            wxMilliSleep(30);
            bar->Ping();
        }
        cancelled = bar->WasCancelled();
    });
    EmbeddedArvelle::PumpUntil([&] { return ran; }, 5000);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(insideYield);
    EXPECT_TRUE(cancelled);
}

// An event handler that reaches the window again from inside one of its
// yields gets no nested yield or pause: it returns at once, and the outer
// wait goes on until the pause is released.
TEST_F(ProgressWindow, PingReachedFromItsOwnYieldReturnsAtOnce)
{
    DialogProgressBarWrapper* bar = Start(0, "Reentered", false);
    WaitUntilOnScreen();
    TogglePause(true);
    bool nestedReturnedWhilePaused = false;
    Later nested(300, [&] {
        Advance(600);
        bar->Ping();
        bar->Refresh();
        bar->SetText("Nested", true);
        nestedReturnedWhilePaused = window->IsPaused();
    });
    Later resume(1200, [&] { ClickOn(GetWidget()->GetPauseToggle()); });
    // Should the click never arrive, the wait still ends and the test fails.
    Later rescue(8000, [&] { window->SetPaused(false); });
    bar->Ping();
    EXPECT_TRUE(nestedReturnedWhilePaused);
    EXPECT_FALSE(window->IsPaused());
    EXPECT_FALSE(GetWidget()->GetPauseToggle()->GetOn());
}

// The last bar ended by an event handler while the window waits in its own
// pause: the wait ends, and the window goes once its yield has returned,
// never from under it.
TEST_F(ProgressWindow, EndedFromInsideItsOwnYieldTheWindowGoesAfterwards)
{
    DialogProgressBarWrapper* bar = Start(0, "Ended meanwhile", false);
    WaitUntilOnScreen();
    TogglePause(true);
    wxWeakRef<VornProgressBarDialog> watched(window);
    bool stillThereAfterEnd = false;
    Later end(300, [&] {
        services->EndProgress();
        stillThereAfterEnd = watched.get() != nullptr && !watched->IsShown();
    });
    bar->Ping();
    EXPECT_TRUE(stillThereAfterEnd) << "hidden, not deleted, inside its own yield";
    EXPECT_EQ(services->GetProgressWindow(), nullptr);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return watched.get() == nullptr; }, EffectWaitMs));
    EXPECT_TRUE(app->GetMainWindow()->GetFrame()->IsEnabled());
}
