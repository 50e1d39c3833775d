/*
 * Drives zlib's inflate over borrowed bytes in steps of at most 64 KiB. The constructor points
 * zlib at the input, InflateInto continues where the last call stopped, and the state moves once
 * from Inflating to Ended or Failed and then stays. After that, further calls append nothing and
 * return 0.
 */
#include "libraryfiles/ZlibInflater.h"

#include <algorithm>
#include <climits>

#include <zlib.h>

namespace
{
constexpr std::size_t kPieceBytes = 64 * 1024;
}

struct ZlibInflater::Stream
{
    z_stream z{};
    // Tells the destructor whether inflateInit succeeded and inflateEnd is due.
    bool open = false;
};

ZlibInflater::ZlibInflater(std::string_view compressed) : stream(std::make_unique<Stream>())
{
    z_stream& z = stream->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(compressed.size(), UINT_MAX));
    stream->open = inflateInit(&z) == Z_OK;
    if (!stream->open)
        state = State::Failed;
}

ZlibInflater::~ZlibInflater()
{
    if (stream->open)
        inflateEnd(&stream->z);
}

std::size_t ZlibInflater::InflateInto(std::string& out, std::size_t n)
{
    z_stream& z = stream->z;
    std::size_t produced = 0;
    while (state == State::Inflating && produced < n)
    {
        // A request for 150000 bytes runs as 65536, 65536 and 18928.
        const std::size_t piece = std::min(kPieceBytes, n - produced);
        const std::size_t start = out.size();
        out.resize(start + piece);
        z.next_out = reinterpret_cast<Bytef*>(&out[start]);
        z.avail_out = static_cast<uInt>(piece);
        const uInt inBefore = z.avail_in;
        const int result = inflate(&z, Z_NO_FLUSH);
        const std::size_t got = piece - z.avail_out;
        // Cuts off the part zlib did not fill, so out gains inflated bytes only.
        out.resize(start + got);
        produced += got;
        if (result == Z_STREAM_END)
            state = State::Ended;
        // A step that takes no input and gives no output would repeat for
        // ever: the data ended before the stream did.
        else if (result != Z_OK || (got == 0 && z.avail_in == inBefore))
            state = State::Failed;
    }
    return produced;
}
