#pragma once

#include "VornUI/VornControlHint.h"

// The kind button of a control-tree row asked for another kind of input for
// the row's parameter (kinds 0 widget, 1 texture, 2 function). Sent only when
// the requested kind differs from the current one; -1 in every field until
// filled.
class FunctionButtonPushHint : public VornControlHint
{
public:
    FunctionButtonPushHint() = default;
    FunctionButtonPushHint(int node, int requested, int current)
        : nodeId(node), requestedKind(requested), currentKind(current)
    {
    }
    ~FunctionButtonPushHint() override;

    int nodeId = -1;
    int requestedKind = -1;
    int currentKind = -1;
};
