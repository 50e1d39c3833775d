/*
 * Compresses in memory with zlib's deflate, feeding the input in chunks and growing the output in
 * 64 KiB steps until the stream is finished.
 */
#include "libraryfiles/ZlibCompress.h"

#include <algorithm>
#include <climits>

#include <zlib.h>

std::string ZlibCompress(std::string_view bytes)
{
    z_stream z{};
    deflateInit(&z, Z_DEFAULT_COMPRESSION);
    std::string out;
    std::size_t taken = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END)
    {
        // avail_in is an unsigned int, so 5000000000 bytes go in as 2147483647, 2147483647 and
        // 705032706. Empty input gives one empty chunk that is already the last, so a complete
        // stream still comes out.
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - taken, UINT_MAX / 2);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + taken));
        z.avail_in = static_cast<uInt>(chunk);
        const bool last = taken + chunk == bytes.size();
        do
        {
            const std::size_t start = out.size();
            out.resize(start + 64 * 1024);
            z.next_out = reinterpret_cast<Bytef*>(&out[start]);
            z.avail_out = 64 * 1024;
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.resize(out.size() - z.avail_out);
        } while (z.avail_out == 0 || (last && result != Z_STREAM_END));
        taken += chunk;
    }
    deflateEnd(&z);
    return out;
}
