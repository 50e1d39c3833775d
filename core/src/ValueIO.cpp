/*
 * Turns a message thrown while decoding a string into a plain false, and bounds type codes by the
 * last PTYPE.
 */
#include "ValueIO.h"

#include "VornUtil/PTYPE.h"

bool ReadValue(VornInputStream& in, std::string& v)
{
    try
    {
        return ReadTaggedString(in, v);
    }
    catch (const char*)
    {
        return false;
    }
}

bool IsValueType(unsigned code) { return code <= static_cast<unsigned>(PT_STRING); }
