#pragma once

#include "VornUI/VornControlHint.h"

// A row of a control tree reports a completed change. nodeId is the row's tree node id, -1 when it has none.
class NodeChangedHint : public VornControlHint
{
public:
    explicit NodeChangedHint(int node = -1) : nodeId(node) {}
    ~NodeChangedHint() override;

    int nodeId;
};
