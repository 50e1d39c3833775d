#ifndef VORNUTIL_TIFFMEMORYREADER_H
#define VORNUTIL_TIFFMEMORYREADER_H

#include <cstddef>
#include <tiffio.h>

// A TIFF held in memory, opened read-only through libtiff with its messages
// silenced and its single allocations capped. The bytes must outlive it.
class TiffMemoryReader
{
public:
    // The largest single block libtiff may allocate for one file.
    static constexpr tmsize_t kMaxAllocation = tmsize_t(256) << 20;

    TiffMemoryReader(const unsigned char* data, std::size_t size);
    ~TiffMemoryReader();
    TiffMemoryReader(const TiffMemoryReader&) = delete;
    TiffMemoryReader& operator=(const TiffMemoryReader&) = delete;

    // Null when libtiff could not read the header and first directory.
    TIFF* Get() const { return tiff_; }
    toff_t Size() const { return size_; }

private:
    static tmsize_t Read(thandle_t handle, void* buffer, tmsize_t count);
    static toff_t Seek(thandle_t handle, toff_t offset, int whence);
    static toff_t SizeOf(thandle_t handle);

    const unsigned char* data_;
    toff_t size_;
    toff_t position_ = 0;
    TIFF* tiff_ = nullptr;
};

#endif
