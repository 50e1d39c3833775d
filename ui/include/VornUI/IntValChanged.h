/*
 * Joins the finished-change hint with the int's new value, so one object carries both.
 */
#pragma once

#include "VornUI/MUIControlChanged.h"
#include "VornUI/IntValMessage.h"

class IntValChanged : public MUIControlChanged, public IntValMessage
{
public:
    IntValChanged() = default;
    IntValChanged(bool byProgram, int v) : MUIControlChanged(byProgram), IntValMessage(v) {}
    ~IntValChanged() override;
};
