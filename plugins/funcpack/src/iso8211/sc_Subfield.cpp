/*
 * Gives one subfield its typed reads, typed writes and diagnostic printing. Reads go through
 * private helpers that compare the stored type with the wanted one and then ask the value, so
 * false means either another type or a value that could not be given. Writes replace type and
 * value together, which keeps the two in step. The stream operator picks the getter by type and
 * reports a refusal as a null value.
 */
#include "iso8211/sc_Subfield.h"

#include <ios>
#include <ostream>

bool sc_Subfield::GetUnsigned(int wanted, unsigned long& out) const
{
    // The type test comes first, so on a mismatch the value is not consulted and out keeps what
    // the caller had in it.
    return type == wanted && value.GetUnsignedLong(out);
}

bool sc_Subfield::GetReal(int wanted, double& out) const { return type == wanted && value.GetDouble(out); }

bool sc_Subfield::GetText(int wanted, std::string& out) const { return type == wanted && value.GetString(out); }

bool sc_Subfield::GetA(std::string& out) const { return GetText(sc_A, out); }
bool sc_Subfield::GetC(std::string& out) const { return GetText(sc_C, out); }
bool sc_Subfield::GetBI8(long& out) const { return GetSigned(sc_BI8, out); }
bool sc_Subfield::GetBI24(long& out) const { return GetSigned(sc_BI24, out); }
bool sc_Subfield::GetBI32(long& out) const { return GetSigned(sc_BI32, out); }
bool sc_Subfield::GetBUI8(unsigned long& out) const { return GetUnsigned(sc_BUI8, out); }
bool sc_Subfield::GetBUI16(unsigned long& out) const { return GetUnsigned(sc_BUI16, out); }
bool sc_Subfield::GetBUI24(unsigned long& out) const { return GetUnsigned(sc_BUI24, out); }
bool sc_Subfield::GetBUI32(unsigned long& out) const { return GetUnsigned(sc_BUI32, out); }
bool sc_Subfield::GetR(double& out) const { return GetReal(sc_R, out); }
bool sc_Subfield::GetS(double& out) const { return GetReal(sc_S, out); }
bool sc_Subfield::GetFP64(double& out) const { return GetReal(sc_FP64, out); }

bool sc_Subfield::GetFP32(float& out) const
{
    // The value is read as a double and then narrowed; out is written only once the read has
    // succeeded.
    double wide = 0.0;
    if (!GetReal(sc_FP32, wide))
        return false;
    out = static_cast<float>(wide);
    return true;
}

void sc_Subfield::SetA(const std::string& text)
{
    type = sc_A;
    value.SetString(text);
}

void sc_Subfield::SetI(long number)
{
    type = sc_I;
    value.SetLong(number);
}

void sc_Subfield::SetR(double number)
{
    type = sc_R;
    value.SetDouble(number);
}

void sc_Subfield::SetS(double number)
{
    type = sc_S;
    value.SetDouble(number);
}

void sc_Subfield::SetBI32(long number)
{
    type = sc_BI32;
    value.SetLong(number);
}

namespace
{
// Indexed by sc_SubfieldType, so the order must follow the enum: sc_BUI8 is 11 and entry 11 is "
// (BUI8)". A new type needs its tag at the matching place.
const char* const typeTags[] = {" (A)",     " (I)",     " (R)",     " (S)",     " (C)",     " (B)",
                                " (BI8)",   " (BI16)",  " (BI24)",  " (BI32)",  " (BUI)",   " (BUI8)",
                                " (BUI16)", " (BUI24)", " (BUI32)", " (FP32)",  " (FP64)"};

void PrintValue(std::ostream& out, const sc_Subfield& s)
{
    std::string text;
    long number = 0;
    unsigned long unsignedNumber = 0;
    double real = 0.0;
    float narrow = 0.0f;
    bool valued = false;
    switch (s.Type())
    {
    case sc_A: valued = s.GetA(text); if (valued) out << text; break;
    case sc_C: valued = s.GetC(text); if (valued) out << text; break;
    case sc_I: valued = s.GetI(number); if (valued) out << number; break;
    case sc_BI8: valued = s.GetBI8(number); if (valued) out << number; break;
    case sc_BI16: valued = s.GetBI16(number); if (valued) out << number; break;
    case sc_BI24: valued = s.GetBI24(number); if (valued) out << number; break;
    case sc_BI32: valued = s.GetBI32(number); if (valued) out << number; break;
    case sc_BUI8: valued = s.GetBUI8(unsignedNumber); if (valued) out << unsignedNumber; break;
    case sc_BUI16: valued = s.GetBUI16(unsignedNumber); if (valued) out << unsignedNumber; break;
    case sc_BUI24: valued = s.GetBUI24(unsignedNumber); if (valued) out << unsignedNumber; break;
    case sc_BUI32: valued = s.GetBUI32(unsignedNumber); if (valued) out << unsignedNumber; break;
    // The real types only fetch here; the shared block after the null check prints them in one
    // format.
    case sc_R: valued = s.GetR(real); break;
    case sc_S: valued = s.GetS(real); break;
    case sc_FP64: valued = s.GetFP64(real); break;
    case sc_FP32: valued = s.GetFP32(narrow); real = narrow; break;
    // sc_B and sc_BUI land here, as they have no getter; the early return keeps the null text from
    // following.
    default: out << "unsupported subfield type"; return;
    }
    if (!valued)
    {
        out << "null value";
        return;
    }
    if (s.Type() == sc_R || s.Type() == sc_S || s.Type() == sc_FP32 || s.Type() == sc_FP64)
    {
        // The caller's formatting is saved and put back, since fixed and the precision would
        // otherwise stick for later output. With eight decimals 1.5 prints as 1.50000000.
        const std::ios_base::fmtflags flags = out.flags();
        const std::streamsize precision = out.precision();
        out << std::fixed;
        out.precision(8);
        out << real;
        out.flags(flags);
        out.precision(precision);
    }
}
} // namespace

std::ostream& operator<<(std::ostream& out, const sc_Subfield& subfield)
{
    out << '\t' << subfield.Mnemonic() << " : " << subfield.Name() << " = ";
    PrintValue(out, subfield);
    // The range check guards the table index. The tag follows even when no value was printed, as
    // in "null value (I)".
    if (subfield.Type() >= 0 && subfield.Type() <= sc_FP64)
        out << typeTags[subfield.Type()];
    return out;
}
