#pragma once

#include <string>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

// Values of parameter records in VornUtil's stream encoding of their type.
// Readers answer false when the data ends early or a string is damaged or
// carries an unknown tag, and then leave the target as it was; they never
// allocate more than the stream can hold. The value types must be complete
// where these are used.
template <class T>
bool ReadValue(VornInputStream& in, T& v)
{
    in >> v;
    return in.good();
}

bool ReadValue(VornInputStream& in, std::string& v);

template <class T>
void WriteValue(VornOutputStream& out, const T& v)
{
    out << v;
}

// A type code from a file names one of the nine types.
bool IsValueType(unsigned code);
