#pragma once

#include <iosfwd>
#include <list>
#include <string>

#include "iso8211/sio_8211Field.h"
#include "iso8211/sio_8211Leader.h"

// One directory entry: a field's tag, its length (terminator included) and
// its position from the start of the field area, in the widths the leader gives.
class sio_8211DirEntry
{
public:
    explicit sio_8211DirEntry(const sio_8211Leader& leader) : leader(&leader) {}
    std::istream& Read(std::istream& in);

    const std::string& Tag() const { return tag; }
    long FieldLength() const { return fieldLength; }
    long FieldPosition() const { return fieldPosition; }
    const sio_8211Field* Field() const { return field; }
    void SetField(const sio_8211Field* value) { field = value; }

private:
    std::string tag;
    long fieldLength = 0;
    long fieldPosition = 0;
    const sio_8211Field* field = nullptr;
    const sio_8211Leader* leader;
};

// The entries of one record, ended in the file by a field terminator.
class sio_8211Directory : public std::list<sio_8211DirEntry>
{
public:
    explicit sio_8211Directory(const sio_8211Leader& leader) : leader(&leader) {}
    std::istream& Read(std::istream& in);

private:
    const sio_8211Leader* leader;
};
