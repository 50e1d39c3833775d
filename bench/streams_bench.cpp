// Throughput of the binary streams on a million doubles and a million short
// strings, written to and read from memory. Writes go to a buffer allocated
// once, so the figure is the streams' own cost and not string growth.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr int kCount = 1000000;

std::vector<double> Doubles()
{
    std::vector<double> v(kCount);
    // Centred on zero: i = 0 gives about -61728.4, i = 500000 gives exactly 0, so both signs are
    // covered.
    for (int i = 0; i < kCount; ++i)
        v[i] = (i - kCount / 2) * 0.123456789;
    return v;
}

std::vector<std::string> Strings()
{
    // Lengths run from 14 characters ("Terrain node 0") to 19 ("Terrain node 999999").
    std::vector<std::string> v(kCount);
    for (int i = 0; i < kCount; ++i)
        v[i] = "Terrain node " + std::to_string(i);
    return v;
}

// Its length sizes the buffer in Write, and its bytes are the input of Read.
template <typename T>
std::string Encoded(const std::vector<T>& values)
{
    std::ostringstream text;
    VornOutputStream out(text);
    for (const T& v : values)
        out << v;
    return text.str();
}

// A put area of fixed size. overflow() is not overridden, so a byte past the end fails and sets
// the stream's badbit instead of growing the buffer. Until the first Rewind there is no put area
// at all.
class FixedBuffer : public std::streambuf
{
public:
    explicit FixedBuffer(std::size_t size) : bytes(size) {}
    void Rewind() { setp(bytes.data(), bytes.data() + bytes.size()); }
    std::size_t Written() const { return static_cast<std::size_t>(pptr() - pbase()); }

private:
    std::vector<char> bytes;
};

template <typename T>
void Write(benchmark::State& state, const std::vector<T>& values)
{
    // An untimed pass finds the exact size, so the timed passes fit with no byte to spare.
    const std::size_t size = Encoded(values).size();
    FixedBuffer buffer(size);
    std::ostream stream(&buffer);
    for (auto _ : state)
    {
        // Without this the second pass would start at a full buffer and fail.
        buffer.Rewind();
        VornOutputStream out(stream);
        for (const T& v : values)
            out << v;
        benchmark::ClobberMemory();
    }
    // Written() covers the last pass only, but a failure in an earlier one still shows in the
    // stream's state, which the loop never clears.
    if (buffer.Written() != size || !stream.good())
        state.SkipWithError("short write");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename T>
void Read(benchmark::State& state, const std::vector<T>& values)
{
    const std::string encoded = Encoded(values);
    T value{};
    for (auto _ : state)
    {
        // The copy of the encoded bytes into the stream is part of the timed work.
        std::istringstream text(encoded);
        VornInputStream in(text);
        for (int i = 0; i < kCount; ++i)
            in >> value;
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
    state.SetItemsProcessed(state.iterations() * kCount);
}

// The values are built before Write starts its timed loop.
void BM_WriteDoubles(benchmark::State& state) { Write(state, Doubles()); }
void BM_ReadDoubles(benchmark::State& state) { Read(state, Doubles()); }
void BM_WriteStrings(benchmark::State& state) { Write(state, Strings()); }
void BM_ReadStrings(benchmark::State& state) { Read(state, Strings()); }
}

BENCHMARK(BM_WriteDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStrings)->Unit(benchmark::kMillisecond);
