#pragma once

#include <stdexcept>
#include <string>

// Thrown inside the body reader with the message the user is shown.
class BodyError : public std::runtime_error
{
public:
    explicit BodyError(const std::string& message) : std::runtime_error(message) {}
};
