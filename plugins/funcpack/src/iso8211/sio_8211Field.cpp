/*
 * Loads one field's bytes, borrowed from a ByteStream that can supply them and otherwise copied
 * into the field's own buffer, then checks the terminator.
 */
#include "iso8211/sio_8211Field.h"

#include <istream>

#include "ByteStream.h"
#include "iso8211/sio_Utils.h"

sio_8211Field::sio_8211Field(int size) : length(size > 0 ? size : 0) {}

sio_8211Field::~sio_8211Field() = default;

std::istream& sio_8211Field::Read(std::istream& in)
{
    auto* bytes = dynamic_cast<ByteStream*>(&in);
    data = bytes ? bytes->Take(length) : nullptr;
    if (!data)
    {
        copy.reset(length > 0 ? new char[static_cast<std::size_t>(length)] : nullptr);
        data = copy.get();
        in.read(copy.get(), static_cast<std::streamsize>(length));
    }
    // After a short read get yields end of file, so truncation also ends as badbit.
    if (in.get() != sio_FieldTerminator)
        in.setstate(std::ios::badbit);
    return in;
}
