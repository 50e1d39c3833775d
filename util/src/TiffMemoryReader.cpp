/*
 * Lets libtiff read a TIFF from a block of memory through client callbacks. The constructor passes
 * this as the handle, and Read, Seek and SizeOf cast it back to work on the shared position and
 * size. Writing and mapping are refused, so data reaches libtiff through Read.
 */
#include "TiffMemoryReader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
tmsize_t RefuseWrite(thandle_t, void*, tmsize_t)
{
    return -1;
}

int CloseNothing(thandle_t)
{
    // The bytes belong to the caller, so there is nothing to release.
    return 0;
}

int MapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t)
{
}

int Silence(TIFF*, void*, const char*, const char*, va_list)
{
    // Nonzero tells libtiff the message is handled, which keeps its global handlers from printing
    // it.
    return 1;
}

struct OptionsDeleter
{
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};
} // namespace

TiffMemoryReader::TiffMemoryReader(const unsigned char* data, std::size_t size) : data_(data), size_(toff_t(size))
{
    const std::unique_ptr<TIFFOpenOptions, OptionsDeleter> options(TIFFOpenOptionsAlloc());
    if (!options)
        return;
    // These settings must be in place before the open, which already parses the header. The
    // options may be freed afterwards.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Silence, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxAllocation);
    tiff_ = TIFFClientOpenExt("memory", "rm", this, Read, RefuseWrite, Seek, CloseNothing, SizeOf, MapNothing,
                              UnmapNothing, options.get());
}

TiffMemoryReader::~TiffMemoryReader()
{
    if (tiff_)
        TIFFClose(tiff_);
}

tmsize_t TiffMemoryReader::Read(thandle_t handle, void* buffer, tmsize_t count)
{
    auto* file = static_cast<TiffMemoryReader*>(handle);
    // Seek may leave the position past the end; without this test the unsigned subtraction below
    // would wrap.
    if (count <= 0 || file->position_ >= file->size_)
        return 0;
    const toff_t n = std::min<toff_t>(file->size_ - file->position_, toff_t(count));
    std::memcpy(buffer, file->data_ + file->position_, std::size_t(n));
    file->position_ += n;
    return tmsize_t(n);
}

toff_t TiffMemoryReader::Seek(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<TiffMemoryReader*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR)
        base = file->position_;
    else if (whence == SEEK_END)
        base = file->size_;
    else if (whence != SEEK_SET)
        return toff_t(-1);
    toff_t target = 0;
    // A sum that overflows is refused with the position left unchanged.
    if (__builtin_add_overflow(base, offset, &target))
        return toff_t(-1);
    file->position_ = target; // reads past the end simply get nothing
    return target;
}

toff_t TiffMemoryReader::SizeOf(thandle_t handle)
{
    return static_cast<TiffMemoryReader*>(handle)->size_;
}
