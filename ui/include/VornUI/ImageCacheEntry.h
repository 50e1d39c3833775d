#pragma once

// One slot of a per-state image cache.
template <class T>
struct ImageCacheEntry
{
    bool owned = false;        // the cache deletes the image
    const T* image = nullptr;  // null: empty slot
};
