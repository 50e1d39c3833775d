#pragma once

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "BrowseModeTest.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/App.h"
#include "shell/MainAppWindow.h"
#include "shell/MenuCommands.h"
#include "view/MainGLWindow.h"

// The program running in this process, taken from browse mode into edit
// mode by its own command, with nothing selected and nothing waiting to be
// placed: the start of the edit-mode suites. A suite's own SetUp calls this
// one first and returns when it failed.
class EditModeTest : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        modifiedBefore = globalCore->IsModified();
        main->PostCommand(CMD_EDIT_MODE);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
        hq = main->GetMUIHQ();
        ASSERT_NE(hq, nullptr);
        hq->CancelCreate();
        hq->RefreshPanels();
        EmbeddedArvelle::Pump(30);
    }

    void TearDown() override
    {
        if (hq != nullptr)
        {
            hq->CancelCreate();
            hq->RefreshPanels();
        }
        // The other suites of the process start in browse mode.
        if (main != nullptr && main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
        if (app != nullptr)
            app->ResetBusy();
        EmbeddedArvelle::Pump(30);
        // What a test changed it takes back itself; the flag those changes
        // raised would make the next open or new ask to save.
        globalCore->SetModified(modifiedBefore);
    }

    // As a click in the 3-D view selects: the object becomes the selection
    // and the selected scene object.
    void Select(Plugged* object)
    {
        GlobalAppState.selectedObject = object;
        GlobalAppState.currentObject = object;
        hq->SelectionChanged();
    }

    // Whether an object is one of the world's objects.
    static bool InWorld(const Plugged* object)
    {
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
            if (world.GetAt(i) == object)
                return true;
        return false;
    }

    // A key typed for real while the 3-D view has the keyboard; answers once
    // the program has handled its release.
    bool Type(int code, int modifiers = wxMOD_NONE)
    {
        main->GetFrame()->Raise();
        main->SetGLFocus();
        if (!EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == main->GetGLWindow(); }, EffectWaitMs))
            return false;
        KeyReleases released;
        wxUIActionSimulator().Char(code, modifiers);
        return EmbeddedArvelle::PumpUntil([&released] { return released.count > 0; }, EffectWaitMs);
    }

    // Counts the key releases the program's windows get while it lives.
    class KeyReleases : public wxEventFilter
    {
    public:
        KeyReleases() { wxEvtHandler::AddFilter(this); }
        ~KeyReleases() override { wxEvtHandler::RemoveFilter(this); }
        KeyReleases(const KeyReleases&) = delete;
        KeyReleases& operator=(const KeyReleases&) = delete;

        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_KEY_UP)
                ++count;
            return Event_Skip;
        }

        int count = 0;
    };

    VornMUIHQ* hq = nullptr;

private:
    bool modifiedBefore = false;
};
