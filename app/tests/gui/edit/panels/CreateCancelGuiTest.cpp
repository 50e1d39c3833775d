// Giving up a creation in the running program under Xvfb, with the real
// pointer and keyboard: an object made by a create button and not yet
// placed leaves the world again on Escape or when edit mode is left, and the
// walk tool comes back.
#include <gtest/gtest.h>

#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Plugged.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornRadioButton.h"
#include "edit/panels/VornMUICreatePanel.h"
#include "shell/MUIMovementRadioCG.h"

namespace
{
// Both tests click the sphere's create button with the real pointer, wait until the application
// state holds a pending object, then give the creation up, one by Escape and the other by
// switching to browse mode. Each then compares the world and the pending state with what they were
// before the click.
constexpr unsigned SphereId = 0x20001;
constexpr int WalkButton = 445;

using CreateCancel = EditModeTest;
} // namespace

TEST_F(CreateCancel, EscapeGivesUpTheObjectWaitingToBePlaced)
{
    // Counted before the click, so the final comparison also catches anything else the creation
    // added and left behind.
    const int objectsBefore = globalCore->WorldObjects().Count();
    VornRadioButton* sphere = hq->GetCreatePanel()->GetCreateButton(SphereId);
    ASSERT_NE(sphere, nullptr);
    main->GetFrame()->Raise();
    realpointer::ClickAt(realpointer::ScreenCentre(sphere));
    // The click takes effect only as the event loop runs, so the test pumps until both pending
    // fields are set; Escape sent earlier could find nothing to give up.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [] { return GlobalAppState.pendingCreation != 0 && GlobalAppState.pendingObject != nullptr; }, EffectWaitMs));
    const Plugged* pending = GlobalAppState.pendingObject;
    EXPECT_EQ(pending->ObjectID(), SphereId);

    ASSERT_TRUE(Type(WXK_ESCAPE));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([] { return GlobalAppState.pendingCreation == 0; }, EffectWaitMs));
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    // The pointer may dangle by now, so it is only passed to the lookup and not dereferenced.
    EXPECT_FALSE(InWorld(pending));
    EXPECT_EQ(globalCore->WorldObjects().Count(), objectsBefore);
    EXPECT_EQ(hq->GetMovementGroup()->GetSelected(), WalkButton);
}

TEST_F(CreateCancel, LeavingEditModeGivesUpTheObjectWaitingToBePlaced)
{
    const int objectsBefore = globalCore->WorldObjects().Count();
    VornRadioButton* sphere = hq->GetCreatePanel()->GetCreateButton(SphereId);
    ASSERT_NE(sphere, nullptr);
    main->GetFrame()->Raise();
    realpointer::ClickAt(realpointer::ScreenCentre(sphere));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return GlobalAppState.pendingObject != nullptr; }, EffectWaitMs));
    const Plugged* pending = GlobalAppState.pendingObject;

    main->PostCommand(CMD_BROWSE_MODE);
    // The mode command is posted, so the checks below must wait for the mode to change.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_BUI; }, EffectWaitMs));
    EXPECT_FALSE(InWorld(pending)) << "the sphere stays in the world, forgotten";
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objectsBefore);

    // The movement group and the create button are checked after a return to edit mode, which
    // shows that the abandoned creation does not resume there.
    main->PostCommand(CMD_EDIT_MODE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
    EXPECT_EQ(hq->GetMovementGroup()->GetSelected(), WalkButton);
    EXPECT_FALSE(sphere->GetOn());
}
