#pragma once

#include <string>

// The text form of an asset's bytes: every CR LF pair and every lone CR
// becomes one LF; all other bytes, NUL included, are kept.
std::string NormaliseLineEnds(const unsigned char* bytes, int size);
