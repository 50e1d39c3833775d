// Shared checks of the record harnesses: a refused read leaves its target
// as it was; an accepted one writes bytes that read back to the same bytes.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

// "ok" when read answered true; "short" when false; "damage" when it threw.
template <typename ReadFn>
std::string FuzzRead(const std::string& bytes, ReadFn read)
{
    std::istringstream s(bytes, std::ios::binary);
    VornInputStream in(s);
    try
    {
        return read(in) ? "ok" : "short";
    }
    catch (const char*)
    {
        return "damage";
    }
    // Readers that name what they refused build the message.
    catch (const std::string&)
    {
        return "damage";
    }
}

template <typename WriteFn>
std::string FuzzWritten(WriteFn write)
{
    std::ostringstream s(std::ios::binary);
    VornOutputStream out(s);
    if (!write(out))
        std::abort();
    return s.str();
}
