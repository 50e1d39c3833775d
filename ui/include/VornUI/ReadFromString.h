#pragma once

#include <istream>
#include <memory>
#include <sstream>
#include <string>

// Lets code that reads from a std::istream read a string's bytes.
class ReadFromString
{
public:
    explicit ReadFromString(const std::string& text);
    ReadFromString(const ReadFromString&) = delete;
    ReadFromString& operator=(const ReadFromString&) = delete;
    virtual ~ReadFromString();

    std::istream& GetIStream();

private:
    std::unique_ptr<std::istringstream> stream;
};
