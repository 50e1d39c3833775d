#pragma once

#include <string>
#include <utility>

// Payload of the string-valued hints; a second base beside the hint class.
struct StringValMessage
{
    StringValMessage() = default;
    explicit StringValMessage(std::string v) : value(std::move(v)) {}

    std::string value;
};
