/*
 * Pairs the still-changing hint with the int's current value during a drag.
 */
#pragma once

#include "VornUI/MUIControlChanging.h"
#include "VornUI/IntValMessage.h"

class IntValChanging : public MUIControlChanging, public IntValMessage
{
public:
    IntValChanging() = default;
    explicit IntValChanging(int v) : IntValMessage(v) {}
    ~IntValChanging() override;
};
