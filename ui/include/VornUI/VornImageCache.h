#pragma once

#include "VornUI/ImageCacheEntry.h"
#include "VornUI/VORNIMAGETYPE.h"

#include <vector>

// The images of one control skin, one slot per image state. Each slot either
// owns its image (deleted by Clear and the destructor) or borrows it. The
// cache applies no fallback between states; callers walk their own chains.
template <class T>
class VornImageCache
{
public:
    VornImageCache() : slots(VORNIMAGE_STATE_COUNT) {}
    VornImageCache(const VornImageCache&) = delete;
    VornImageCache& operator=(const VornImageCache&) = delete;
    virtual ~VornImageCache() { ReleaseSlots(); }

    // Appends, ascending, every state whose slot holds an image.
    virtual bool GetStates(std::vector<VORNIMAGETYPE>& states) const
    {
        for (int state = 0; state < VORNIMAGE_STATE_COUNT; ++state)
            if (slots[state].image)
                states.push_back(static_cast<VORNIMAGETYPE>(state));
        return true;
    }

    virtual bool GetImage(VORNIMAGETYPE state, const T*& image) const
    {
        image = IsValidImageState(state) ? slots[state].image : nullptr;
        return image != nullptr;
    }

    // Size of the image in the lowest-numbered filled slot; -1 when empty.
    virtual int GetHeight() const
    {
        const T* first = FirstImage();
        return first ? GetImageHeight(first) : -1;
    }
    virtual int GetWidth() const
    {
        const T* first = FirstImage();
        return first ? GetImageWidth(first) : -1;
    }

    virtual bool GetSize(int& width, int& height) const
    {
        width = GetWidth();
        height = GetHeight();
        return width != -1 && height != -1;
    }

    // Borrowed: the cache never deletes it. A null image empties the slot.
    virtual bool AssignImage(VORNIMAGETYPE state, const T* image)
    {
        return Store(state, image, false);
    }

    // Owned from now on. An owned image the slot held before is deleted.
    virtual bool AssignImageOwn(VORNIMAGETYPE state, T* image)
    {
        return Store(state, image, true);
    }

    virtual bool Clear()
    {
        ReleaseSlots();
        return true;
    }

protected:
    virtual int GetImageWidth(const T* image) const = 0;
    virtual int GetImageHeight(const T* image) const = 0;

    // Shared by the assignments and by the lazy fill of wallpaper caches,
    // whose const GetImage stores what it cuts out.
    bool Store(int state, const T* image, bool owned) const
    {
        if (!IsValidImageState(state))
            return false;
        ImageCacheEntry<T>& slot = slots[state];
        if (slot.owned && slot.image && slot.image != image)
            delete slot.image;
        slot.image = image;
        slot.owned = owned && image != nullptr;
        return true;
    }

    const T* FirstImage() const
    {
        for (const ImageCacheEntry<T>& slot : slots)
            if (slot.image)
                return slot.image;
        return nullptr;
    }

private:
    void ReleaseSlots()
    {
        for (ImageCacheEntry<T>& slot : slots)
        {
            if (slot.owned && slot.image)
                delete slot.image;
            slot = ImageCacheEntry<T>();
        }
    }

    // Mutable so that a wallpaper cache's const GetImage can keep what it
    // cuts out of its atlas.
    mutable std::vector<ImageCacheEntry<T>> slots;
};
