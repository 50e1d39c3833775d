#pragma once

#include "EditModeTest.h"

#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUISideWindow.h"

// Edit mode with its edit-stow panel and side window at hand and no editor
// open: the start of the suites of those two panels.
class EditPanelsTest : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        stow = hq->GetEditStowPanel();
        ASSERT_NE(stow, nullptr);
        side = hq->GetSideWindow();
        ASSERT_NE(side, nullptr);
        Select(nullptr);
    }

    VornMUIEditStowPanel* stow = nullptr;
    VornMUISideWindow* side = nullptr;
};
