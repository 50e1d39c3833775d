#pragma once

#include <ios>

#include "VornUtil/VornSeekDir.h"

// The standard origin of a seek; values other than 1 and 2 count as the beginning.
inline std::ios_base::seekdir ToStdOrigin(VORN_SEEK_DIR origin)
{
    switch (origin)
    {
    case VORN_SEEK_CUR: return std::ios_base::cur;
    case VORN_SEEK_END: return std::ios_base::end;
    default: return std::ios_base::beg;
    }
}
