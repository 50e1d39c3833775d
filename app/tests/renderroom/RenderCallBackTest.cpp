// The render callback without a running program: a fake clock drives its
// timing, and a subclass records the event-loop turns, pause sleeps,
// status texts and percentages it would show.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renderroom/BaseRenderImageWindow.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornShadowRenderCallBack.h"
#include "renderroom/WheelMarker.h"

namespace
{
// Holds no pixels. It counts the rectangles offered to it, so a test can tell whether the callback
// reached the window, and it answers with accepts, so a test can play a window that refuses one.
class FakeWindow : public BaseRenderImageWindow
{
public:
    bool RectDone(int, int, int, int) override
    {
        // The count rises before the answer is given, so a refused rectangle counts too.
        ++copies;
        return accepts;
    }
    void SetRenderCallBack(VornRenderCallBack* callBack) override { callback = callBack; }
    VornRenderCallBack* GetRenderCallBack() const override { return callback; }
    Bitmap* GetBuffer() override { return nullptr; }
    void Clear() override {}
    void SetBufferSize(int, int) override {}

    int copies = 0;
    bool accepts = true;
    VornRenderCallBack* callback = nullptr;
};

// Overrides the hooks that would wait or draw, so timing and pausing are tested without real
// delays. Time stands still unless a test sets now or a paused sleep adds to it.
class RecordingCallBack : public VornRenderCallBack
{
public:
    // The clock lambda reads now through this at the moment it is called. It is made before now
    // gets its initial 0, so it must not run until construction is finished.
    explicit RecordingCallBack(BaseRenderImageWindow* window)
        : VornRenderCallBack(window, [this] { return now; })
    {
    }

    long long now = 0;
    int turns = 0;
    // Runs inside each turn of the event loop, as a user's command would.
    std::function<void(int turn)> duringTurn;
    std::vector<std::string> texts;
    std::vector<float> percents;

    // The empty check is needed because back() on an empty vector is undefined.
    std::string LastText() const { return texts.empty() ? std::string() : texts.back(); }

protected:
    void TurnEventLoop() override
    {
        // Counted before the hook runs, so the hook sees 1 in the first turn.
        ++turns;
        // A test that sets no hook leaves the function empty, and calling an empty std::function
        // throws.
        if (duringTurn)
            duringTurn(turns);
    }
    // Moves the clock instead of sleeping, so a pause takes no real time yet can be measured in
    // now.
    void SleepWhilePaused() override { now += PausedSleepMs; }
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    void ShowProgress(float percent) override { percents.push_back(percent); }
};

TEST(RenderCallBack, YieldsOnceAtTheStartThenOnAFiveHundredMillisecondGrid)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    EXPECT_EQ(callback.KeepGoing(), 1);
    EXPECT_EQ(callback.turns, 1) << "the first call gives the event loop a turn";
    callback.now = 500;
    EXPECT_EQ(callback.KeepGoing(), 1);
    EXPECT_EQ(callback.TimeToYield(), 0);
    EXPECT_EQ(callback.turns, 1) << "no turn until more than 500 ms have passed";

    // 1730 holds three whole steps of 500, so the yield is booked at 1500 and the next is due
    // after 2000. Booking 1730 itself would put it off until after 2230, and the check at 2001
    // would fail.
    callback.now = 1730;
    EXPECT_EQ(callback.TimeToYield(), 1);
    EXPECT_EQ(callback.turns, 1) << "asking whether to yield never yields";
    EXPECT_EQ(callback.KeepGoing(), 1);
    EXPECT_EQ(callback.turns, 2);
    // The last yield counts from 1500, not 1730.
    callback.now = 2000;
    EXPECT_EQ(callback.TimeToYield(), 0);
    callback.now = 2001;
    EXPECT_EQ(callback.TimeToYield(), 1);

    EXPECT_EQ(callback.YieldNow(), 1);
    EXPECT_EQ(callback.turns, 3) << "YieldNow turns the loop at once";
    // The clock still stands at 2001, so this shows that YieldNow restarts the wait as well.
    EXPECT_EQ(callback.TimeToYield(), 0);
}

TEST(RenderCallBack, StatusWheelTurnsEveryHalfSecondUntilAPlainText)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    callback.now = 10000;
    EXPECT_EQ(callback.StatusText("Preparing Terrain *#*", 0), 1);
    EXPECT_EQ(callback.LastText(), "Preparing Terrain |");
    ASSERT_FALSE(callback.percents.empty());
    EXPECT_EQ(callback.percents.back(), -1.0f) << "the wheel clears the percentage";

    // The glyph follows from the time since the text was set: after / 500, modulo 4. At 999 ms
    // that gives 1, at 2600 ms it gives 5, which wraps to 1. The rows must stay in time order,
    // since each is compared with the phase the row before it left on show.
    const struct
    {
        long long after;
        const char* shown;
    } steps[] = {{250, "Preparing Terrain |"},  {500, "Preparing Terrain /"},  {999, "Preparing Terrain /"},
                 {1000, "Preparing Terrain --"}, {1500, "Preparing Terrain \\"}, {2000, "Preparing Terrain |"},
                 {2600, "Preparing Terrain /"}};
    for (const auto& step : steps)
    {
        // The texts are counted because LastText cannot tell a repeated text from no new one.
        const std::size_t before = callback.texts.size();
        callback.now = 10000 + step.after;
        callback.OnWheelTick();
        EXPECT_EQ(callback.LastText(), step.shown) << "after " << step.after << " ms";
        const bool changed = callback.texts.size() != before;
        EXPECT_EQ(changed, step.after != 250 && step.after != 999) << "a tick shows only a new phase";
    }

    EXPECT_EQ(callback.StatusText("Rendering", 0), 1);
    const std::size_t shown = callback.texts.size();
    // Half a second is a full step, so a wheel still running would have shown a new text here.
    callback.now += 500;
    callback.OnWheelTick();
    EXPECT_EQ(callback.texts.size(), shown) << "a text without the marker stops the wheel";
    EXPECT_EQ(callback.LastText(), "Rendering");
}

TEST(RenderCallBack, WheelMarkerTakesThePhasesGlyph)
{
    // Phases wrap at four, so 5 gives the glyph of 1 and 7 that of 3. The first marker alone is
    // replaced, and a text without a complete marker comes back unchanged.
    const struct
    {
        const char* text;
        int phase;
        const char* expected;
    } cases[] = {{"Busy *#*", 0, "Busy |"},         {"Busy *#*", 5, "Busy /"}, {"*#* then *#*", 2, "-- then *#*"},
                 {"Busy *#*", 7, "Busy \\"},        {"Busy", 3, "Busy"},      {"*#", 1, "*#"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(ReplaceWheelMarker(c.text, c.phase), c.expected) << c.text << " phase " << c.phase;
        EXPECT_EQ(ContainsWheelMarker(c.text), std::string(c.text).find("*#*") != std::string::npos);
    }
}

TEST(RenderCallBack, StopShowsStoppingClearsThePercentageAndEndsEveryLaterCall)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    ASSERT_EQ(callback.Progress(40.0f, 0), 1);
    const int turnsBefore = callback.turns;
    callback.Stop();
    EXPECT_EQ(callback.LastText(), "Stopping...");
    EXPECT_EQ(callback.percents.back(), -1.0f);
    EXPECT_GT(callback.turns, turnsBefore) << "clearing the percentage yields";
    EXPECT_TRUE(callback.IsStopped());
    EXPECT_EQ(callback.GetWindow(), nullptr);

    // Counted after Stop, whose own text and cleared percentage must not be mistaken for later
    // output.
    const std::size_t texts = callback.texts.size();
    const std::size_t percents = callback.percents.size();
    EXPECT_EQ(callback.KeepGoing(), 0);
    EXPECT_EQ(callback.YieldNow(), 0);
    EXPECT_EQ(callback.StatusText("Rendering", 1), 0);
    EXPECT_EQ(callback.Progress(50.0f, 1), 0);
    EXPECT_EQ(callback.RectDone(0, 0, 9, 9, 1), 0);
    EXPECT_EQ(window.copies, 0);
    EXPECT_EQ(callback.texts.size(), texts) << "nothing is shown after a stop";
    EXPECT_EQ(callback.percents.size(), percents);
}

TEST(RenderCallBack, PauseHoldsTheRenderAndAStopWhilePausedTakesEffectOnResume)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    // Uses up the first turn before the hook is set, so the hook's turns 3 and 5 both fall inside
    // the pause.
    ASSERT_EQ(callback.KeepGoing(), 1);
    callback.paused = true;
    bool stoppedWhilePaused = false;
    callback.duringTurn = [&](int turn) {
        if (turn == 3)
        {
            // The user presses stop while paused; it returns once resumed.
            callback.Stop();
            stoppedWhilePaused = true;
        }
        // Nothing else in this test ends the pause, so without this step the KeepGoing call below
        // would not return.
        if (turn == 5)
        {
            EXPECT_FALSE(callback.IsStopped()) << "a stop waits for the pause to end";
            callback.paused = false;
        }
    };
    EXPECT_EQ(callback.KeepGoing(), 0);
    EXPECT_TRUE(stoppedWhilePaused);
    EXPECT_TRUE(callback.IsStopped());
    EXPECT_FALSE(callback.paused);
    EXPECT_GE(callback.now, 3 * VornRenderCallBack::PausedSleepMs) << "the pause loop sleeps between turns";
    EXPECT_EQ(callback.texts.front(), "Paused");
    EXPECT_NE(std::find(callback.texts.begin(), callback.texts.end(), "Stopping..."), callback.texts.end());
}

TEST(RenderCallBack, ResumeAfterAPauseRendersAgain)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    callback.paused = true;
    callback.duringTurn = [&](int turn) {
        if (turn == 4)
            callback.paused = false;
    };
    EXPECT_EQ(callback.YieldNow(), 1);
    // The whole list is compared, so "Paused" must be shown once, however many turns the pause
    // lasts.
    EXPECT_EQ(callback.texts, (std::vector<std::string>{"Paused", "Rendering Again..."}));
}

TEST(RenderCallBack, RectDoneCopiesAndYieldsOnlyWhenAsked)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    // Spends the turn that the first call gives, so the counts below come from RectDone alone.
    ASSERT_EQ(callback.KeepGoing(), 1);
    const int turns = callback.turns;
    EXPECT_EQ(callback.RectDone(0, 0, 9, 9, 0), 1);
    EXPECT_EQ(window.copies, 1);
    EXPECT_EQ(callback.turns, turns);
    // The clock has not moved since the last turn, so the extra turn comes from the last argument
    // and not from the timing.
    EXPECT_EQ(callback.RectDone(10, 0, 19, 9, 1), 1);
    EXPECT_EQ(window.copies, 2);
    EXPECT_EQ(callback.turns, turns + 1);

    window.accepts = false;
    EXPECT_EQ(callback.RectDone(20, 0, 29, 9, 1), 0) << "a window that cannot show it stops the render";
}

TEST(RenderCallBack, ShadowWrapperNeverCopiesAndFollowsTheWrappedStop)
{
    FakeWindow window;
    RecordingCallBack callback(&window);
    VornShadowRenderCallBack shadows(&callback);
    // The wrapper answers 1 without offering the rectangle to the window, while status texts do
    // pass through to the wrapped callback.
    EXPECT_EQ(shadows.RectDone(0, 0, 9, 9, 0), 1);
    EXPECT_EQ(shadows.RectDone(0, 0, 9, 9, 1), 1);
    EXPECT_EQ(window.copies, 0);
    EXPECT_EQ(shadows.StatusText("Preparing Shadows", 0), 1);
    EXPECT_EQ(callback.LastText(), "Preparing Shadows");

    // The stop is given to the wrapped callback, and the wrapper must report it even when no yield
    // is asked for.
    callback.Stop();
    EXPECT_EQ(shadows.RectDone(0, 0, 9, 9, 0), 0);
    EXPECT_EQ(shadows.RectDone(0, 0, 9, 9, 1), 0);
    EXPECT_EQ(shadows.KeepGoing(), 0);
    EXPECT_EQ(window.copies, 0);
}
} // namespace
