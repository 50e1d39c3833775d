#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "iso8211/FormatParser.h"
#include "iso8211/sc_Field.h"
#include "iso8211/sio_8211DDRField.h"
#include "iso8211/sio_8211Record.h"
#include "iso8211/sio_Converter.h"

// The description of one field tag, built from its DDR field.
class sio_8211FieldFormat
{
public:
    int DataStructureCode() const { return dataStructureCode; }
    int DataTypeCode() const { return dataTypeCode; }
    const std::string& Tag() const { return tag; }
    const std::string& Name() const { return name; }
    const std::vector<sio_8211SubfieldFormat>& Subfields() const { return subfields; }
    // Attribute fields (ATTP, ATTS) carry their labels as subfield names.
    bool IsAttributeField() const { return attributeField; }

    // Fills the format from a DDR field description; false (leaving what it
    // set) when the structure or type code is not a digit of its range.
    bool Build(const sio_8211DDRField& description, const std::string& fieldTag,
               const sio_ConverterDictionary* converters);

private:
    int dataStructureCode = 0;
    int dataTypeCode = 1;
    std::string tag;
    std::string name;
    bool attributeField = false;
    std::vector<sio_8211SubfieldFormat> subfields;
};

// Reads one ISO 8211 module: its DDR at construction, then its data records
// through iterators. The stream must be seekable, binary, and outlive the
// reader; the converters named by the dictionary must outlive it too.
class sio_Reader
{
public:
    sio_Reader(std::istream& in, const sio_ConverterDictionary* converters);

    std::istream& Stream() { return in; }
    const sio_8211DDR& DDR() const { return ddr; }
    const std::vector<sio_8211FieldFormat>& FieldFormats() const { return formats; }
    long long FirstRecordPosition() const { return firstRecord; }
    // False when the DDR could not be read.
    bool IsGood() const { return good; }
    // The format of a tag, or null.
    const sio_8211FieldFormat* FormatOf(const std::string& tag) const;

private:
    std::istream& in;
    sio_8211DDR ddr;
    std::vector<sio_8211FieldFormat> formats;
    long long firstRecord = 0;
    bool good = false;
};

// Walks the data records of a reader, one at a time.
class sio_8211RecordIterator
{
public:
    explicit sio_8211RecordIterator(sio_Reader& reader);

    bool IsValid() const { return !done; }
    // Converts the current record into out, reusing its fields and subfields;
    // false (and the reader's stream made bad) when a field cannot be converted.
    bool Get(sc_FieldList& out);
    void Next();
    // True when the walk ended on something other than the end of the data:
    // an unreadable DDR or record, or a record that could not be converted.
    bool Failed() const { return failed; }

private:
    void ReadAt(long long position);
    long ConvertField(const sio_8211Field& field, const sio_8211FieldFormat& format, sc_Field& target,
                      long start) const;

    sio_Reader& reader;
    bool done = false;
    bool failed = false;
    long long nextRecord = 0;
    sio_8211DR record;
};
