/*
 * Offers a string as a binary input stream; the reference handed out is valid only while this
 * object lives.
 */
#include "VornUI/ReadFromString.h"

#include <ios>

ReadFromString::ReadFromString(const std::string& text)
    : stream(std::make_unique<std::istringstream>(text, std::ios::in | std::ios::binary))
{
}

ReadFromString::~ReadFromString() = default;

std::istream& ReadFromString::GetIStream()
{
    return *stream;
}
