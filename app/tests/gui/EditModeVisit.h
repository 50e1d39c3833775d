#pragma once

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"

// The program taken into edit mode for a test and brought back to the mode
// it was in, with the world's modified flag as it was, so the suites after
// it start alike.
class EditModeVisit
{
public:
    explicit EditModeVisit(MainWindow* window)
        : window(window), mode(window->GetMode()), modified(globalCore->IsModified())
    {
        if (mode != AM_MUI)
            window->PostCommand(CMD_EDIT_MODE);
    }
    EditModeVisit(const EditModeVisit&) = delete;
    EditModeVisit& operator=(const EditModeVisit&) = delete;
    ~EditModeVisit()
    {
        if (mode == AM_BUI && window->GetMode() != AM_BUI)
        {
            window->PostCommand(CMD_BROWSE_MODE);
            EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return window->GetMode() == AM_BUI; }, EffectWaitMs));
            // Leaving edit mode takes its menu bar away and the client area
            // moves up a turn later; the next suite aims at where it settles.
            EmbeddedArvelle::Pump(50);
        }
        globalCore->SetModified(modified);
    }

    bool Entered() const
    {
        return EmbeddedArvelle::PumpUntil([this] { return window->GetMode() == AM_MUI; }, EffectWaitMs);
    }

private:
    MainWindow* window;
    const int mode;
    const bool modified;
};
