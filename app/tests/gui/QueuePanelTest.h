#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "BoxText.h"
#include "BrowseModeTest.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornTextRadioButton.h"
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
        browse->ShowProcessPanel();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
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

    // The lit row: the only caption that is on; -1 when none is.
    int LitRow() const
    {
        int lit = -1;
        const auto& rows = panel->GetRows();
        for (size_t i = 0; i < rows.size(); ++i)
        {
            if (!rows[i].caption->GetOn())
                continue;
            EXPECT_EQ(lit, -1) << "two rows are lit";
            lit = static_cast<int>(i);
        }
        return lit;
    }

    // The lit row and the details are one job (or none, with empty details).
    void ExpectLitRowIsTheShownJob()
    {
        const int lit = LitRow();
        EXPECT_EQ(lit, panel->GetSelectedRow());
        const std::string shownName = Text(panel->GetEdit(VornProcessPanelWidget::FileNameEdit));
        if (lit < 0)
            EXPECT_EQ(shownName, "");
        else
            EXPECT_EQ(shownName, panel->GetRows()[static_cast<size_t>(lit)].job->GetFileName());
    }

    VornProcessPanelWidget* panel = nullptr;
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    bool wasModified = false;
    float rotationPosition = 0.0f;
    float yearTime = 0.0f;
};
