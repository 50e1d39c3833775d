#pragma once

#include <iosfwd>
#include <list>
#include <memory>

// The bytes of one field, without its field terminator.
class sio_8211Field
{
public:
    explicit sio_8211Field(int length = 0);
    virtual ~sio_8211Field();
    // Reads the data and checks the field terminator after it (badbit when
    // it is missing). From a ByteStream the field looks at the stream's own
    // bytes, which outlive it, instead of copying them.
    virtual std::istream& Read(std::istream& in);

    const char* Data() const { return data; }
    int Length() const { return length; }

private:
    // Not filled in advance: Read overwrites every byte, and a field whose
    // read fails is never handed out.
    std::unique_ptr<char[]> copy;
    const char* data = nullptr;
    int length;
};

using sio_8211FieldArea = std::list<sio_8211Field>;
