/*
 * Serves reads from a growing in-memory buffer. The constructor copies the source and sets the
 * inflater over the copy; a read then inflates just far enough to cover itself before it copies
 * bytes out. Once inflating fails, the buffer is replaced by the copied file bytes and the
 * inflater is not consulted again.
 */
#include "libraryfiles/VornInputStreammingZip.h"

#include <algorithm>
#include <cstring>

#include "libraryfiles/FileContents.h"

VornInputStreammingZip::VornInputStreammingZip(std::istream& s, std::uint64_t cap)
    : VornInputStream(s), maxBytes(cap)
{
    ReadStreamContents(s, maxBytes, raw);
    // The inflater borrows raw, so raw must be filled first and must not change afterwards.
    inflater = std::make_unique<ZlibInflater>(raw);
}

VornInputStreammingZip::~VornInputStreammingZip() = default;

void VornInputStreammingZip::MakeAvailable(std::uint64_t end)
{
    end = std::min(end, maxBytes);
    while (!servingRaw && inflater->GetState() == ZlibInflater::State::Inflating && buffer.size() < end)
    {
        // With 2048 bytes ready, a need up to 5000 asks for 2952, while a need up to 2100 still
        // asks for 2048.
        const std::uint64_t wanted = std::max<std::uint64_t>(end - buffer.size(), SmallestInflateStep);
        if (inflater->InflateInto(buffer, static_cast<std::size_t>(wanted)) == 0)
            break;
    }
    if (!servingRaw && inflater->GetState() == ZlibInflater::State::Failed)
    {
        // Not zlib data (or damaged): from now on the file is read as it is.
        buffer = raw;
        servingRaw = true;
    }
}

bool VornInputStreammingZip::read(char* dst, unsigned n)
{
    if (buffer.size() < position + n)
        MakeAvailable(position + n);
    // A seek may leave position beyond the data; left is then 0 rather than a wrapped difference.
    const std::uint64_t left = position < buffer.size() ? buffer.size() - position : 0;
    const std::uint64_t count = std::min<std::uint64_t>(left, n);
    if (count > 0)
        std::memcpy(dst, buffer.data() + position, static_cast<std::size_t>(count));
    position += count;
    if (count < n)
        failed = true;
    return !failed;
}

void VornInputStreammingZip::seekg(int offset, VORN_SEEK_DIR origin)
{
    std::int64_t target;
    if (origin == VORN_SEEK_BEG)
        target = offset;
    else if (origin == VORN_SEEK_CUR)
        target = static_cast<std::int64_t>(position) + offset;
    else
        return;
    position = static_cast<std::uint64_t>(std::max<std::int64_t>(target, 0));
    failed = false;
}

std::optional<std::uint64_t> VornInputStreammingZip::BytesLeft()
{
    if (!servingRaw && inflater->GetState() == ZlibInflater::State::Inflating)
        return std::nullopt;
    return position < buffer.size() ? buffer.size() - position : 0;
}
