#pragma once

#include <iosfwd>
#include <string>

#include "iso8211/sc_MultiTypeValue.h"

// The type of a converted subfield (distinct from a format's letter code).
enum sc_SubfieldType
{
    sc_A = 0,
    sc_I = 1,
    sc_R = 2,
    sc_S = 3,
    sc_C = 4,
    sc_B = 5,
    sc_BI8 = 6,
    sc_BI16 = 7,
    sc_BI24 = 8,
    sc_BI32 = 9,
    sc_BUI = 10,
    sc_BUI8 = 11,
    sc_BUI16 = 12,
    sc_BUI24 = 13,
    sc_BUI32 = 14,
    sc_FP32 = 15,
    sc_FP64 = 16
};

// One subfield of a converted record: its label, and one value typed by the
// converter that decoded it. A getter answers only for its own type.
class sc_Subfield
{
public:
    const std::string& Name() const { return name; }
    const std::string& Mnemonic() const { return mnemonic; }
    void SetName(const std::string& value) { name = value; }
    void SetMnemonic(const std::string& value) { mnemonic = value; }

    int Type() const { return type; }
    bool IsUnvalued() const { return value.Type() == sc_MultiTypeValue::None; }

    bool GetA(std::string& out) const;
    bool GetC(std::string& out) const;
    bool GetI(long& out) const { return GetSigned(sc_I, out); }
    bool GetBI8(long& out) const;
    bool GetBI16(long& out) const { return GetSigned(sc_BI16, out); }
    bool GetBI24(long& out) const;
    bool GetBI32(long& out) const;
    bool GetBUI8(unsigned long& out) const;
    bool GetBUI16(unsigned long& out) const;
    bool GetBUI24(unsigned long& out) const;
    bool GetBUI32(unsigned long& out) const;
    bool GetR(double& out) const;
    bool GetS(double& out) const;
    bool GetFP32(float& out) const;
    bool GetFP64(double& out) const;

    void SetA(const std::string& text);
    void SetI(long number);
    void SetR(double number);
    void SetS(double number);
    void SetBI16(long number)
    {
        type = sc_BI16;
        value.SetLong(number);
    }
    void SetBI32(long number);
    // Empties the value; the type stays.
    void SetUnvalued() { value.SetNull(); }

private:
    bool GetSigned(int wanted, long& out) const { return type == wanted && value.GetLong(out); }
    bool GetUnsigned(int wanted, unsigned long& out) const;
    bool GetReal(int wanted, double& out) const;
    bool GetText(int wanted, std::string& out) const;

    std::string name;
    std::string mnemonic;
    sc_MultiTypeValue value;
    int type = sc_I;
};

// Diagnostic form: tab, mnemonic, " : ", name, " = ", value, type tag.
std::ostream& operator<<(std::ostream& out, const sc_Subfield& subfield);
