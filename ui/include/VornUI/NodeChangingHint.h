#pragma once

#include "VornUI/VornControlHint.h"

// A row of a control tree reports that its value is changing. nodeId is the row's tree node id, -1 when it has none.
class NodeChangingHint : public VornControlHint
{
public:
    explicit NodeChangingHint(int node = -1) : nodeId(node) {}
    ~NodeChangingHint() override;

    int nodeId;
};
