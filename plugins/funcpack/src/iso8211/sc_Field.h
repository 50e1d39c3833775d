#pragma once

#include <list>
#include <string>

#include "iso8211/sc_Subfield.h"

// One converted field: its subfields in order, with the field's DDR name and
// its tag as mnemonic.
class sc_Field : public std::list<sc_Subfield>
{
public:
    const std::string& Name() const { return name; }
    const std::string& Mnemonic() const { return mnemonic; }
    void SetName(const std::string& value) { name = value; }
    void SetMnemonic(const std::string& value) { mnemonic = value; }

private:
    std::string name;
    std::string mnemonic;
};

// One converted data record.
using sc_FieldList = std::list<sc_Field>;
