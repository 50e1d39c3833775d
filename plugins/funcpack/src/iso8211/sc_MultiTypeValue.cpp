#include "iso8211/sc_MultiTypeValue.h"

bool sc_MultiTypeValue::GetLong(long& out) const
{
    if (kind == Long)
        out = longValue;
    else if (kind == UnsignedLong)
        out = static_cast<long>(unsignedValue);
    else
        return false;
    return true;
}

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

void sc_MultiTypeValue::SetLong(long value)
{
    SetNull();
    kind = Long;
    longValue = value;
}

void sc_MultiTypeValue::SetDouble(double value)
{
    SetNull();
    kind = Double;
    doubleValue = value;
}

void sc_MultiTypeValue::SetString(const std::string& value)
{
    if (kind != String)
        SetNull();
    kind = String;
    text = value;
}

void sc_MultiTypeValue::SetNull()
{
    kind = None;
    longValue = 0;
    unsignedValue = 0;
    doubleValue = 0.0;
    text.clear();
    text.shrink_to_fit();
}
