#include "iso8211/sio_8211Field.h"

#include <istream>

#include "iso8211/sio_Utils.h"

sio_8211Field::sio_8211Field(int length) : data(static_cast<std::size_t>(length > 0 ? length : 0), '\0') {}

sio_8211Field::~sio_8211Field() = default;

std::istream& sio_8211Field::Read(std::istream& in)
{
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (in.get() != sio_FieldTerminator)
        in.setstate(std::ios::badbit);
    return in;
}
