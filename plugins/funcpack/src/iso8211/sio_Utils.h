#pragma once

#include <string>

constexpr char sio_FieldTerminator = '\x1e';
constexpr char sio_UnitTerminator = '\x1f';

// A decimal number from a slice of a leader or directory entry: leading
// white space, an optional sign, digits up to the first non-digit; 0 when
// there are none.
long sio_NumberFromSlice(const char* slice, int width);

// The slice as a string, ending at its first NUL byte.
std::string sio_StringFromSlice(const char* slice, int width);

#include <iosfwd>

// Bytes in a seekable stream, or -1 when it cannot tell; the reading
// position is kept.
long long sio_StreamSize(std::istream& in);
