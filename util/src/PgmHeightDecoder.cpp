/*
 * Turns a plain (P2) or binary (P5) PGM held in memory into a grid of floats, each sample divided
 * by the header's maximum. The first token picks the decoder, which goes on reading the header
 * from the same cursor. Sizes are checked against the remaining input before memory is allocated.
 * The grid is assigned last, so a false result leaves it as it was.
 */
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "VornUtil/HeightGrid.h"

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whitespace-separated tokens, as formatted stream input sees them.
class Tokens
{
public:
    Tokens(const unsigned char* data, std::size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    // Returns an empty view once the input is used up, which Parse then rejects. The cursor stops
    // right after the token, and the binary decoder relies on that to find its samples. The views
    // point into the caller's data, which must outlive them.
    std::string_view Next()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    std::size_t Remaining() const { return text_.size() - pos_; }
    std::size_t Position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A whole token as a number; a leading "+" is allowed as streams allow it.
template <typename T>
bool Parse(std::string_view token, T& value)
{
    // One plus sign is dropped because from_chars does not accept it. "+5" parses, while "+-5", a
    // lone "+" and "5x" fail.
    if (token.size() > 1 && token[0] == '+' && token[1] != '-')
        token.remove_prefix(1);
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// from_chars accepts "inf" and "nan", so these are ruled out here.
template <typename T>
bool ParseReal(std::string_view token, T& value)
{
    return Parse(token, value) && std::isfinite(value);
}

bool PlainPgmHeights(Tokens& tokens, HeightGrid& grid)
{
    int width = 0;
    int height = 0;
    double maximum = 0.0;
    if (!Parse(tokens.Next(), width) || !Parse(tokens.Next(), height) || !ParseReal(tokens.Next(), maximum))
        return false;
    if (width <= 0 || height <= 0 || !(maximum > 0.0))
        return false;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // Every value needs a character and all but the last a separator.
    if (count > HeightGrid::kMaxValues || count * 2 - 1 > tokens.Remaining())
        return false;

    std::unique_ptr<float[]> values(new float[count]);
    const double scale = 1.0 / maximum;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Samples may be fractional or negative and are not clamped: 300 under a maximum of 255 is
        // stored as about 1.18.
        float value = 0.0f;
        if (!ParseReal(tokens.Next(), value))
            return false;
        values[i] = float(double(value) * scale);
    }
    grid.width = width;
    grid.height = height;
    grid.values = std::move(values);
    return true;
}

// Binary PGM: after the maximum one blank, then one byte a sample, or two
// (most significant first) when the maximum passes 255.
bool BinaryPgmHeights(Tokens& tokens, const unsigned char* data, std::size_t size, HeightGrid& grid)
{
    int width = 0;
    int height = 0;
    int maximum = 0;
    if (!Parse(tokens.Next(), width) || !Parse(tokens.Next(), height) || !Parse(tokens.Next(), maximum))
        return false;
    if (width <= 0 || height <= 0 || maximum <= 0 || maximum > 65535)
        return false;
    // Exactly one blank is skipped, as a sample byte may itself have the value of a blank. In "P5
    // 2 1 255" plus a newline the last token ends at 10, so samples start at 11. If the data ends
    // with the token, start is size + 1 and is refused before the byte is read.
    const std::size_t start = tokens.Position() + 1;
    if (start > size || !IsBlank(char(data[start - 1])))
        return false;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    const std::size_t sampleBytes = maximum > 255 ? 2 : 1;
    // start is at most size by now, so the subtraction cannot wrap. Bytes after the last sample
    // are ignored.
    if (count > HeightGrid::kMaxValues || count * sampleBytes > size - start)
        return false;

    std::unique_ptr<float[]> values(new float[count]);
    const double scale = 1.0 / maximum;
    const unsigned char* sample = data + start;
    for (std::size_t i = 0; i < count; ++i, sample += sampleBytes)
    {
        // With a maximum of 511, the bytes 1 and 0 make 256, stored as about 0.501.
        const unsigned value = sampleBytes == 2 ? (unsigned(sample[0]) << 8) | sample[1] : sample[0];
        values[i] = float(value * scale);
    }
    grid.width = width;
    grid.height = height;
    grid.values = std::move(values);
    return true;
}
} // namespace

bool DecodePgmHeights(const unsigned char* data, std::size_t size, HeightGrid& grid)
{
    Tokens tokens(data, size);
    const std::string_view magic = tokens.Next();
    if (magic == "P2")
        return PlainPgmHeights(tokens, grid);
    if (magic == "P5")
        return BinaryPgmHeights(tokens, data, size, grid);
    return false;
}

