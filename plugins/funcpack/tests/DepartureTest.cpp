/*
 * Counts the messages a node sends while it is destroyed, to an object that depends on it and to
 * one it depends on. Some node types tell both and others tell neither, but the links must vanish
 * from both lists either way.
 */
#include <memory>

#include "FAdd.h"
#include "FAngle.h"
#include "FMin.h"
#include "FPow.h"
#include "FSine.h"
#include "FuncTestSupport.h"

namespace
{
// Counts the going-away messages that reach it from either direction.
class Recorder : public ParamObj
{
public:
    void HandleDependsOnMessage(DependMessage msg, void* sender, FunContext* ctx) override
    {
        goingAway += msg == DEPEND_GOING_AWAY;
        // The base handler still runs after the count, so the recorder treats the message as a
        // plain ParamObj would.
        ParamObj::HandleDependsOnMessage(msg, sender, ctx);
    }
    void HandleDependedOnByMessage(DependMessage msg, void* sender, FunContext* ctx) override
    {
        goingAway += msg == DEPEND_GOING_AWAY;
        ParamObj::HandleDependedOnByMessage(msg, sender, ctx);
    }

    int goingAway = 0;
};

// Messages a node sends both ways as it is destroyed.
template <class Node>
int MessagesOnDeparture()
{
    Recorder dependant, dependedOn;
    auto node = std::make_unique<Node>();
    dependant.AddDependsOn(node.get());
    node->AddDependsOn(&dependedOn);
    // The node goes while both recorders are alive, so they can be asked afterwards.
    node.reset();
    EXPECT_TRUE(dependant.DependsOn().empty());
    EXPECT_TRUE(dependedOn.DependedOnBy().empty());
    return dependant.goingAway + dependedOn.goingAway;
}
} // namespace

using DepartureTest = FuncNodeTest;

TEST_F(DepartureTest, SomeNodesAnnounceTheirDeparture)
{
    EXPECT_EQ(2, MessagesOnDeparture<FAngle>());
    EXPECT_EQ(2, MessagesOnDeparture<FAdd>());
    EXPECT_EQ(2, MessagesOnDeparture<FPow>());
    EXPECT_EQ(0, MessagesOnDeparture<FMin>());
    EXPECT_EQ(0, MessagesOnDeparture<FSine>());
}
