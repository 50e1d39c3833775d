/*
 * Stores one value under a kind tag: getters check the tag before writing, and setters replace
 * both tag and value.
 */
#include "iso8211/sc_MultiTypeValue.h"

bool sc_MultiTypeValue::GetUnsignedLong(unsigned long& out) const
{
    if (kind == Long)
        out = static_cast<unsigned long>(longValue);
    else if (kind == UnsignedLong)
        out = unsignedValue;
    else
        return false;
    return true;
}

bool sc_MultiTypeValue::GetDouble(double& out) const
{
    if (kind != Double)
        return false;
    out = doubleValue;
    return true;
}

bool sc_MultiTypeValue::GetString(std::string& out) const
{
    if (kind != String)
        return false;
    out = text;
    return true;
}

void sc_MultiTypeValue::SetDouble(double value)
{
    SetNull();
    kind = Double;
    doubleValue = value;
}

void sc_MultiTypeValue::SetString(const std::string& value)
{
    // A value already holding text skips the release, so assignment can reuse its buffer.
    if (kind != String)
        SetNull();
    kind = String;
    text = value;
}

void sc_MultiTypeValue::ReleaseText()
{
    // Clearing alone may keep the capacity, so shrinking asks for the memory back.
    text.clear();
    text.shrink_to_fit();
}
