#pragma once

#include <string>

// Thrown by the image-script interpreter for every error after the size
// line; caught by reference by the runs, which read the message.
class ParseError
{
public:
    explicit ParseError(std::string message);
    virtual ~ParseError();

    const std::string& GetMessage() const { return message; }

    std::string message;
};
