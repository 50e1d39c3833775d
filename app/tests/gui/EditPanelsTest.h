#pragma once

#include "EditModeTest.h"

#include "VornCore/Core.h"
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

    // The world object an editor shows: the one it watches as its editor;
    // null when it watches none.
    static Plugged* ShownBy(VornMUIBaseEditPanel* frame)
    {
        const TList<Plugged*>& objects = GlobalCore()->WorldObjects();
        for (int i = 0; i < objects.Count(); ++i)
            if (const auto* object = dynamic_cast<ParamObj*>(objects.GetAt(i));
                object != nullptr && object->CurrentlyRegistered(frame))
                return objects.GetAt(i);
        return nullptr;
    }

    VornMUIEditStowPanel* stow = nullptr;
    VornMUISideWindow* side = nullptr;
};
