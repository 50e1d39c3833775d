#pragma once

// Command rows for the controls a long command shows while it turns the
// event loop itself (a render, a batch of renders). The test cannot pump
// and wait there, so a timer chooses each row once the one before has had
// its effect, and the test reads which rows had theirs when the command is
// over. A row's choice must not wait for the program to see it
// (ClickWithoutWaiting).
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/time.h>
#include <wx/timer.h>

#include "CommandTable.h"

class CommandRowsDuringLoop : public wxTimer
{
public:
    // start tells when the first row may be chosen; a row whose effect has
    // not come within wait milliseconds ends the run, and giveUp then frees
    // the command (a held render would never end).
    CommandRowsDuringLoop(std::vector<CommandRow> r, std::function<bool()> s, std::function<void()> g, int w = 20000)
        : rows(std::move(r)), start(std::move(s)), giveUp(std::move(g)), wait(w), had(rows.size(), false)
    {
        Start(20);
    }
    ~CommandRowsDuringLoop() override { Stop(); }
    CommandRowsDuringLoop(const CommandRowsDuringLoop&) = delete;
    CommandRowsDuringLoop& operator=(const CommandRowsDuringLoop&) = delete;

    void Notify() override
    {
        // A choice that turns the loop must not see the timer again.
        if (acting || Over())
            return;
        acting = true;
        if (!chosen && start())
            ChooseNext();
        else if (chosen && rows[next].effect())
        {
            had[next++] = true;
            chosen = false;
            if (!Over())
                ChooseNext();
        }
        else if (chosen && wxGetLocalTimeMillis() - chosenAt > wait)
        {
            gaveUp = true;
            if (giveUp)
                giveUp();
        }
        acting = false;
    }

    bool Started() const { return next > 0 || chosen; }
    // Every row had its effect, or one had none in time.
    bool Over() const { return gaveUp || next >= rows.size(); }

    // Every row was chosen and had its effect; each that had none says so.
    void ExpectEveryEffect() const
    {
        EXPECT_TRUE(Started()) << "the command was never seen under way";
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(had[i]) << rows[i].command << (i == next && chosen ? " had not its effect" : " was not reached");
    }

private:
    void ChooseNext()
    {
        chosen = true;
        chosenAt = wxGetLocalTimeMillis();
        rows[next].choose();
    }

    std::vector<CommandRow> rows;
    std::function<bool()> start;
    std::function<void()> giveUp;
    const int wait;
    std::vector<bool> had;
    std::size_t next = 0;
    bool chosen = false;
    bool acting = false;
    bool gaveUp = false;
    wxLongLong chosenAt = 0;
};
