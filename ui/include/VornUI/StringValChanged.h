/*
 * Joins a changed hint to its text: byProgram goes to one base, the string is moved into the
 * other.
 */
#pragma once

#include "VornUI/MUIControlChanged.h"
#include "VornUI/StringValMessage.h"

class StringValChanged : public MUIControlChanged, public StringValMessage
{
public:
    StringValChanged() = default;
    StringValChanged(bool byProgram, std::string v) : MUIControlChanged(byProgram), StringValMessage(std::move(v)) {}
    ~StringValChanged() override;
};
