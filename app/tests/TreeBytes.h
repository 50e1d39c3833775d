#pragma once

// A tree's library-item bytes: two trees with equal bytes are the same tree,
// down to every parameter, curve and gradient.
#include <sstream>
#include <string>

#include "VornCore/Core.h"
#include "VornUtil/VornOutputStream.h"

inline std::string TreeBytes(Plugged* tree)
{
    std::ostringstream bytes;
    VornOutputStream out(bytes);
    if (tree == nullptr || globalCore == nullptr || globalCore->SaveToLibrary(tree, out) != 1)
        return std::string();
    return bytes.str();
}
