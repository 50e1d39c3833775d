#pragma once

#include <iosfwd>
#include <list>
#include <vector>

// The bytes of one field, without its field terminator.
class sio_8211Field
{
public:
    explicit sio_8211Field(int length = 0);
    virtual ~sio_8211Field();
    // Reads the data and checks the field terminator after it (badbit when
    // it is missing).
    virtual std::istream& Read(std::istream& in);

    const char* Data() const { return data.data(); }
    int Length() const { return static_cast<int>(data.size()); }

private:
    std::vector<char> data;
};

using sio_8211FieldArea = std::list<sio_8211Field>;
