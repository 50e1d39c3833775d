/*
 * Decodes the fixed 24-byte leader of a record and checks it. Each Read takes the bytes in one go,
 * slices out the shared members by offset, adds its own where the leader has more, and validates
 * last. A rejected leader therefore still holds what was read, and callers have to look at the
 * stream state before they use its sizes.
 */
#include "iso8211/sio_8211Leader.h"

#include <istream>

#include "iso8211/sio_Utils.h"

sio_8211Leader::~sio_8211Leader() = default;

bool sio_8211Leader::IsValid() const
{
    return recordLength > 0 && (leaderIdentifier == 'L' || leaderIdentifier == 'D' || leaderIdentifier == 'R') &&
           baseAddress > 0 && sizeOfFieldLength > 0 && sizeOfFieldPosition > 0 && sizeOfFieldTag > 0;
}

void sio_8211Leader::CopyCommon(const sio_8211Leader& other)
{
    recordLength = other.recordLength;
    leaderIdentifier = other.leaderIdentifier;
    baseAddress = other.baseAddress;
    sizeOfFieldLength = other.sizeOfFieldLength;
    sizeOfFieldPosition = other.sizeOfFieldPosition;
    sizeOfFieldTag = other.sizeOfFieldTag;
}

bool sio_8211Leader::ReadBytes(std::istream& in, char (&bytes)[leaderSize])
{
    if (in)
        in.read(bytes, leaderSize);
    if (!in || in.gcount() != leaderSize)
    {
        // Clearing to failbit removes eofbit, so callers can tell a short read from an invalid
        // leader, which sets badbit.
        in.clear(std::ios::failbit);
        return false;
    }
    return true;
}

void sio_8211Leader::TakeCommon(const char (&bytes)[leaderSize])
{
    // Offsets are fixed: record length in bytes 0 to 4, base address in 12 to 16, the three widths
    // as single characters at 20, 21 and 23. Byte 5 and bytes 7 to 11 are taken by the DDR leader
    // alone.
    recordLength = static_cast<int>(sio_NumberFromSlice(bytes, 5));
    leaderIdentifier = bytes[6];
    baseAddress = static_cast<int>(sio_NumberFromSlice(bytes + 12, 5));
    sizeOfFieldLength = static_cast<int>(sio_NumberFromSlice(bytes + 20, 1));
    sizeOfFieldPosition = static_cast<int>(sio_NumberFromSlice(bytes + 21, 1));
    sizeOfFieldTag = static_cast<int>(sio_NumberFromSlice(bytes + 23, 1));
}

bool sio_8211DDRLeader::IsValid() const
{
    if (!sio_8211Leader::IsValid())
        return false;
    if (interchangeLevel != '1' && interchangeLevel != '2' && interchangeLevel != '3')
        return false;
    if (inlineCodeExtension != ' ' && inlineCodeExtension != 'E' && inlineCodeExtension != 'H' &&
        inlineCodeExtension != 'h')
        return false;
    if (versionNumber != ' ' && versionNumber != '1')
        return false;
    // The field control length has to fit the interchange level: 0 or 3 goes with level 1, 6 or 9
    // with levels 2 and 3. Level 1 with length 6 is thus invalid.
    if (fieldControlLength == 0 || fieldControlLength == 3)
        return interchangeLevel == '1';
    if (fieldControlLength == 6 || fieldControlLength == 9)
        return interchangeLevel == '2' || interchangeLevel == '3';
    return false;
}

std::istream& sio_8211DDRLeader::Read(std::istream& in)
{
    char bytes[leaderSize];
    if (!ReadBytes(in, bytes))
        return in;
    TakeCommon(bytes);
    interchangeLevel = bytes[5];
    inlineCodeExtension = bytes[7];
    versionNumber = bytes[8];
    applicationIndicator = bytes[9];
    fieldControlLength = static_cast<int>(sio_NumberFromSlice(bytes + 10, 2));
    if (!IsValid())
        in.setstate(std::ios::badbit);
    return in;
}

std::istream& sio_8211DRLeader::Read(std::istream& in)
{
    char bytes[leaderSize];
    if (!ReadBytes(in, bytes))
        return in;
    TakeCommon(bytes);
    if (!IsValid())
        in.setstate(std::ios::badbit);
    return in;
}
