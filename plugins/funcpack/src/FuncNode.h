#pragma once

#include <string>

#include "FollowingInput.h"
#include "NodeIdentity.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"

// The common frame of the function nodes: identity, category and usage bits,
// the parameter table sized at construction, and the type-following inputs.
// A node keeps nothing but its inputs, name and flags between evaluations,
// and nothing at all during one: block evaluation may run on several threads,
// each with its own contexts and scratch stack.
class FuncNode : public Function
{
public:
    FuncNode(const NodeIdentity& identity, int paramCount, FollowingInputs following = {});

    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    unsigned ObjectTypeFamily() const override;
    std::string TypeName() const override;
    std::string Category() const override;

    // Makes the type-following input of that index with the given type (any
    // other index: nothing), replacing what the slot held.
    void CreateDefaultParameter(int index, PTYPE type) override;
    // Makes every missing type-following input with p's type, then the base.
    void SetOverriddenParam(Param* p) override;

protected:
    // Tells both dependency directions that this node is going away; called
    // first by the destructors of the nodes that announce their departure.
    void AnnounceGoingAway();

    // A fixed input: a parameter of type T owned by the node, starting at
    // value, with the type's widest range, shown as an input port.
    template <class T>
    SParam<T>* AddFixedInput(int index, const char* inputName, const T& value)
    {
        auto* p = new SParam<T>(this, value);
        p->SetVisible(1);
        p->SetName(inputName);
        SetParam(index, p);
        return p;
    }

private:
    void MakeFollowingInput(const FollowingInput& input, PTYPE type);

    const NodeIdentity& identity;
    const FollowingInputs following;
};
