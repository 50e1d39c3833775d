#pragma once

#include <cstddef>
#include <vector>

// Asks for the whole 2 MB pages inside [start, start + bytes) to be backed
// by huge pages where the system grants them on request: for buffers of
// hundreds of megabytes a page fault every 4 kB costs more than filling
// them. Only untouched memory benefits.
void AdviseHugePages(void* start, std::size_t bytes);

// Sizes a large vector, its memory advised before it is first written.
template <class T, class Allocator>
void ResizeLarge(std::vector<T, Allocator>& values, std::size_t count)
{
    values.reserve(count);
    AdviseHugePages(values.data(), count * sizeof(T));
    values.resize(count);
}
