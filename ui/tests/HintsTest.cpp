/*
 * Pins the type relations and the defaults of the hint objects. A receiver gets a base pointer and
 * sorts hints by dynamic_cast, so the tests check which casts succeed and which must give null.
 * The second test covers default values and copying.
 */
#include "VornUI/FunctionButtonPushHint.h"
#include "VornUI/IntValChanged.h"
#include "VornUI/IntValChanging.h"
#include "VornUI/NodeButtonPushHint.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/NodeChangingHint.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/RealValChanging.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/StringValChanging.h"
#include "VornUI/VornEnterPushedHint.h"
#include "VornUI/VornMomentHint.h"

#include <gtest/gtest.h>

TEST(HintsTest, ReceiversRecogniseHintsByDynamicType)
{
    RealValChanging changing(0.25);
    VornControlHint* hint = &changing;
    EXPECT_NE(dynamic_cast<RealValChanging*>(hint), nullptr);
    EXPECT_NE(dynamic_cast<MUIControlChanging*>(hint), nullptr);
    EXPECT_EQ(dynamic_cast<MUIControlChanged*>(hint), nullptr);
    // The value sits in a base of its own, apart from the changing and changed bases. A receiver
    // can read it without knowing which of the two events it was sent.
    EXPECT_DOUBLE_EQ(dynamic_cast<RealValMessage*>(hint)->value, 0.25);

    IntValChanged changed(false, 1);
    hint = &changed;
    EXPECT_NE(dynamic_cast<MUIControlChanged*>(hint), nullptr);
    EXPECT_EQ(dynamic_cast<MUIControlChanging*>(hint), nullptr);
    EXPECT_EQ(dynamic_cast<IntValMessage*>(hint)->value, 1);
    EXPECT_EQ(dynamic_cast<RealValMessage*>(hint), nullptr);

    // Pressing enter must not pass for a finished change, or receivers would handle it as a new
    // value.
    VornEnterPushedHint enter;
    hint = &enter;
    EXPECT_EQ(dynamic_cast<MUIControlChanged*>(hint), nullptr);
    IntValChanging intChanging(3);
    StringValChanging stringChanging("typed");
    RealValChanged realChanged(true, 0.5);
    EXPECT_EQ(intChanging.value, 3);
    EXPECT_EQ(stringChanging.value, "typed");
    EXPECT_TRUE(realChanged.setByProgram);
}

TEST(HintsTest, DefaultsAndCopies)
{
    // -1 stands for no node in a hint that was built without one.
    EXPECT_EQ(NodeChangingHint().nodeId, -1);
    EXPECT_EQ(NodeChangedHint().nodeId, -1);
    EXPECT_EQ(NodeButtonPushHint().nodeId, -1);
    const FunctionButtonPushHint push;
    EXPECT_EQ(push.nodeId, -1);
    EXPECT_EQ(push.requestedKind, -1);
    EXPECT_EQ(push.currentKind, -1);
    EXPECT_FALSE(StringValChanged().setByProgram);
    EXPECT_TRUE(StringValChanged().value.empty());

    // The text ends in two bytes above 127, which have to come through copying unchanged.
    const StringValChanged byProgram(true, "typed \xC2\xB0");
    StringValChanged copy(byProgram);
    EXPECT_TRUE(copy.setByProgram);
    EXPECT_EQ(copy.value, "typed \xC2\xB0");
    // Assigning over a default object must replace both the flag and the text.
    StringValChanged assigned;
    assigned = byProgram;
    EXPECT_TRUE(assigned.setByProgram);
    EXPECT_EQ(assigned.value, byProgram.value);

    EXPECT_TRUE(VornMomentHint(true).first);
    EXPECT_FALSE(VornMomentHint(false).first);
}
