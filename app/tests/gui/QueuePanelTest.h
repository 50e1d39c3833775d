#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "BrowseModeTest.h"
#include "VornCore/Core.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "browse/MenuPanel.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "view/MainGLWindow.h"

// Browse mode with the uplink queue panel on screen, an empty job list and
// scripted dialogs; the planet's modified flag, time of day and year and
// the panel are left as they were found.
class QueuePanelTest : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = browse->GetQueuePanel();
        ASSERT_NE(panel, nullptr);
        scoped.emplace(ui);
        Jobs().clear();
        panel->RebuildList();
        wasModified = globalCore->IsModified();
        rotationPosition = globalCore->GetRelativeRotationPosition();
        yearTime = globalCore->GetBUIYearTime();
        browse->ShowQueuePanel();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, 2000));
    }

    void TearDown() override
    {
        if (panel == nullptr)
            return;
        // Keys typed into the panel's boxes left the focus there; later tests' keys go to the view.
        main->GetGLWindow()->SetFocus();
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        Jobs().clear();
        panel->RebuildList();
        scoped.reset();
        globalCore->SetRelativeRotationPosition(rotationPosition, false);
        globalCore->SetBUIYearTime(yearTime);
        globalCore->UpdateForLightSourceChanges();
        globalCore->SetModified(wasModified);
        EmbeddedArvelle::Pump(30);
    }

    std::vector<std::unique_ptr<VornUplinkEntry>>& Jobs() { return app->GetApplicationData().RenderJobs(); }

    VornProcessPanelWidget* panel = nullptr;
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    bool wasModified = false;
    float rotationPosition = 0.0f;
    float yearTime = 0.0f;
};
