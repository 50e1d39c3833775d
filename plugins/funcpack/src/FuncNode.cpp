/*
 * Implements what the function nodes share: answers about identity, and the creation of inputs
 * whose type is known only once the node is connected. Both ways of creating them end in
 * MakeFollowingInput.
 */
#include "FuncNode.h"

#include "VornCore/Param.h"

// Only a reference to id is kept, so it must outlive the node, as the node classes' static
// Identity members do.
FuncNode::FuncNode(const NodeIdentity& id, int paramCount, FollowingInputs inputs)
    : identity(id), following(inputs)
{
    SetNumParams(paramCount);
    SetName(identity.typeName);
    usageFlags = identity.usageFlags;
}

unsigned FuncNode::ObjectID() const { return identity.id; }

OTYPE FuncNode::ObjectType() const { return OT_FUNCTION; }

unsigned FuncNode::ObjectTypeFamily() const { return OTF_NONE; }

std::string FuncNode::TypeName() const { return identity.typeName; }

std::string FuncNode::Category() const { return identity.category; }

void FuncNode::CreateDefaultParameter(int index, PTYPE type)
{
    if (const FollowingInput* input = following.Find(index))
        MakeFollowingInput(*input, type);
}

void FuncNode::SetOverriddenParam(Param* p)
{
    if (p)
    {
        // Slots already filled are left alone, so an existing input keeps its type and value.
        for (int i = 0; i < following.count; ++i)
            if (!GetParam(following.first[i].index))
                MakeFollowingInput(following.first[i], p->Type());
    }
    Function::SetOverriddenParam(p);
}

void FuncNode::AnnounceGoingAway()
{
    TellDependsOn(DEPEND_GOING_AWAY, nullptr);
    TellDependedOnBy(DEPEND_GOING_AWAY, nullptr);
}

void FuncNode::MakeFollowingInput(const FollowingInput& input, PTYPE type)
{
    Param* p = NewDefaultParameter(this, type, 1, input.name);
    // Without a new parameter the slot keeps what it held.
    if (!p)
        return;
    SetParam(input.index, p);
    if (input.hasDefault)
        p->Set(input.defaultValue, ReadContext());
}
