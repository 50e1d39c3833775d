/*
 * Pairs a changed hint with a double, which treehint::Real reaches by a dynamic_cast across to the
 * payload base.
 */
#pragma once

#include "VornUI/MUIControlChanged.h"
#include "VornUI/RealValMessage.h"

class RealValChanged : public MUIControlChanged, public RealValMessage
{
public:
    RealValChanged() = default;
    RealValChanged(bool byProgram, double v) : MUIControlChanged(byProgram), RealValMessage(v) {}
    ~RealValChanged() override;
};
