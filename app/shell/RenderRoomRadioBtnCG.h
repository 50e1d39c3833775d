/*
 * Ties a control group to a VornRRHQ it does not delete.
 */
#pragma once

#include "VornUI/VornControlGroup.h"

class VornRRHQ;

class RenderRoomRadioBtnCG : public VornControlGroup
{
public:
    explicit RenderRoomRadioBtnCG(VornRRHQ* owner) : owner(owner) {}

private:
    VornRRHQ* owner;
};
