#pragma once

#include <new>
#include <string>

#include "VornCore/Plugin.h"

// The factory of one node type. It holds nothing but its type: any number of
// instances answer alike.
template <class Node>
class FuncPlug : public Plugin
{
public:
    unsigned ObjectID() override { return Node::Identity.id; }
    OTYPE ObjectType() override { return OT_FUNCTION; }
    unsigned ObjectTypeFamily() override { return OTF_NONE; }
    // Null when memory runs out; a constructor's exception passes on.
    Plugged* Create() override { return new (std::nothrow) Node; }
    std::string Name() override { return Node::Identity.pickName; }
    int Reserved() override { return 0; }
};
