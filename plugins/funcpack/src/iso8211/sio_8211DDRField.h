#pragma once

#include <string>

#include "iso8211/sio_8211Field.h"
#include "iso8211/sio_8211Leader.h"

// How a DDR field describes one field tag: its structure and type codes, then
// after the field controls its name, array descriptor and format controls,
// each ended by a unit terminator.
class sio_8211DDRField
{
public:
    sio_8211DDRField(const sio_8211DDRLeader& leader, const sio_8211Field& field);
    virtual ~sio_8211DDRField();

    char DataStructureCode() const { return dataStructureCode; }
    char DataTypeCode() const { return dataTypeCode; }
    int FieldControlLength() const { return fieldControlLength; }
    const std::string& Name() const { return name; }
    const std::string& ArrayDescriptor() const { return arrayDescriptor; }
    const std::string& FormatControls() const { return formatControls; }

private:
    char dataStructureCode = '\0';
    char dataTypeCode = '\0';
    int fieldControlLength = 0;
    std::string name;
    std::string arrayDescriptor;
    std::string formatControls;
};
