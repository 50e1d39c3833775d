/*
 * Carries text with a changing hint; treehint::Number parses it only after the real and int casts
 * fail.
 */
#pragma once

#include "VornUI/MUIControlChanging.h"
#include "VornUI/StringValMessage.h"

class StringValChanging : public MUIControlChanging, public StringValMessage
{
public:
    StringValChanging() = default;
    explicit StringValChanging(std::string v) : StringValMessage(std::move(v)) {}
    ~StringValChanging() override;
};
