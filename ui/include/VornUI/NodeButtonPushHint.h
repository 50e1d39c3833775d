#pragma once

#include "VornUI/VornControlHint.h"

// A button of a control-tree row was pushed. nodeId is the row's tree node id, -1 when it has none.
class NodeButtonPushHint : public VornControlHint
{
public:
    explicit NodeButtonPushHint(int node = -1) : nodeId(node) {}
    ~NodeButtonPushHint() override;

    int nodeId;
};
