/*
 * Carries a double with a changing hint; unlike RealValChanged, its constructor takes no byProgram
 * flag.
 */
#pragma once

#include "VornUI/MUIControlChanging.h"
#include "VornUI/RealValMessage.h"

class RealValChanging : public MUIControlChanging, public RealValMessage
{
public:
    RealValChanging() = default;
    explicit RealValChanging(double v) : RealValMessage(v) {}
    ~RealValChanging() override;
};
