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
    bool GetLong(long& out) const;
    bool GetUnsignedLong(unsigned long& out) const;
    bool GetDouble(double& out) const;
    bool GetString(std::string& out) const;

    void SetLong(long value);
    void SetDouble(double value);
    void SetString(const std::string& value);
    void SetNull();

private:
    int kind = None;
    long longValue = 0;
    unsigned long unsignedValue = 0;
    double doubleValue = 0.0;
    std::string text;
};
