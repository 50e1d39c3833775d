/*
 * A control group that keeps a pointer to its VornRRHQ.
 */
#pragma once

#include "VornUI/VornControlGroup.h"

class VornRRHQ;

class RenderRoomListBoxCG : public VornControlGroup
{
public:
    explicit RenderRoomListBoxCG(VornRRHQ* owner) : owner(owner) {}

private:
    VornRRHQ* owner;
};
