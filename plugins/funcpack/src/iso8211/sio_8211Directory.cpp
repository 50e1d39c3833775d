/*
 * Parses a record's directory: entries of the width set by the leader are read up to the field
 * terminator, which is consumed so that the stream stands just past the directory. The leader must
 * be filled in first.
 */
#include "iso8211/sio_8211Directory.h"

#include <istream>

#include "iso8211/sio_Utils.h"

std::istream& sio_8211DirEntry::Read(std::istream& in)
{
    const int tagSize = leader->SizeOfFieldTag();
    const int lengthSize = leader->SizeOfFieldLength();
    const int positionSize = leader->SizeOfFieldPosition();
    std::string bytes(static_cast<std::size_t>(tagSize + lengthSize + positionSize), '\0');
    if (in)
        in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()))
    {
        // Drops eofbit, so a short read shows as failbit alone.
        in.clear(std::ios::failbit);
        return in;
    }
    tag = sio_StringFromSlice(bytes.data(), tagSize);
    fieldLength = sio_NumberFromSlice(bytes.data() + tagSize, lengthSize);
    fieldPosition = sio_NumberFromSlice(bytes.data() + tagSize + lengthSize, positionSize);
    return in;
}

std::istream& sio_8211Directory::Read(std::istream& in)
{
    clear();
    while (in && in.peek() != sio_FieldTerminator)
    {
        // At end of input peek does not match the terminator either; the entry's read then fails
        // and ends the loop.
        emplace_back(*leader);
        back().Read(in);
    }
    if (in)
        in.get();
    return in;
}
