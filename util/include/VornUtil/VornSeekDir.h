#pragma once

// Origin of a seek on the binary streams. Any other value counts as
// VORN_SEEK_BEG, so the enumeration has a fixed underlying type.
enum VORN_SEEK_DIR : int
{
    VORN_SEEK_BEG = 0,
    VORN_SEEK_CUR = 1,
    VORN_SEEK_END = 2
};
