#pragma once

#include <sstream>
#include <string>

#include "VornCore/Core.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

// The world as a planet file holds it, to put it back after a test.
inline std::string WorldText()
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    globalCore->SaveTheFile(out);
    return bytes.str();
}

inline void LoadWorldText(const std::string& text)
{
    std::istringstream bytes(text, std::ios::binary);
    VornInputStream in(bytes);
    globalCore->LoadTheFile(in);
}
