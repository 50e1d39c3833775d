#pragma once

#include <string>

// One decoded value of an ISO 8211 subfield together with its kind.
class sc_MultiTypeValue
{
public:
    enum Kind
    {
        Long = 0,
        UnsignedLong = 1,
        Double = 2,
        String = 3,
        None = 4
    };

    int Type() const { return kind; }

    // Each getter leaves its argument untouched when the kind does not fit.
    // The integer ones are here, inline: a module holds millions of them.
    bool GetLong(long& out) const
    {
        if (kind == Long)
            out = longValue;
        else if (kind == UnsignedLong)
            out = static_cast<long>(unsignedValue);
        else
            return false;
        return true;
    }
    bool GetUnsignedLong(unsigned long& out) const;
    bool GetDouble(double& out) const;
    bool GetString(std::string& out) const;

    void SetLong(long value)
    {
        SetNull();
        kind = Long;
        longValue = value;
    }
    void SetDouble(double value);
    void SetString(const std::string& value);
    // Releases a held string (only the string kind holds one).
    void SetNull()
    {
        if (kind == String)
            ReleaseText();
        kind = None;
        longValue = 0;
        unsignedValue = 0;
        doubleValue = 0.0;
    }

private:
    void ReleaseText();

    int kind = None;
    long longValue = 0;
    unsigned long unsignedValue = 0;
    double doubleValue = 0.0;
    std::string text;
};
