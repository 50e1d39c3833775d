#pragma once

#include "EditModeTest.h"

#include "VornCore/ParamObj.h"
#include "edit/editors/VornMUIGenParamEdit.h"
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

    // The object a generic editor shows; null for any other frame.
    static Plugged* ShownBy(VornMUIBaseEditPanel* frame)
    {
        const auto* generic = dynamic_cast<VornMUIGenParamEdit*>(frame);
        return generic != nullptr ? generic->GetEditObject() : nullptr;
    }

    VornMUIEditStowPanel* stow = nullptr;
    VornMUISideWindow* side = nullptr;
};
