#pragma once

#include "VornUI/VornImageCache.h"
#include "VornUI/WallpaperImageInfo.h"

#include <algorithm>
#include <vector>

// A per-state cache whose states can also be places inside a shared atlas.
// A place is turned into an image of the cache's own the first time
// GetImage asks for the state; GetImageInfo hands out the place itself.
template <class T>
class VornWallpaperImageCache : public VornImageCache<T>
{
public:
    bool GetStates(std::vector<VORNIMAGETYPE>& states) const override
    {
        VornImageCache<T>::GetStates(states);
        if (places.empty())
            return true;
        for (int state = 0; state < VORNIMAGE_STATE_COUNT; ++state)
            if (places[state].bitmap)
                states.push_back(static_cast<VORNIMAGETYPE>(state));
        std::sort(states.begin(), states.end());
        states.erase(std::unique(states.begin(), states.end()), states.end());
        return true;
    }

    bool GetImage(VORNIMAGETYPE state, const T*& image) const override
    {
        if (VornImageCache<T>::GetImage(state, image))
            return true;
        WallpaperImageInfo<T> info;
        if (places.empty() || !GetImageInfo(state, info))
            return false;
        T* cut = MakeImageFromWallpaper(info);
        if (!cut)
            return false;
        this->Store(state, cut, true);
        image = cut;
        return true;
    }

    int GetHeight() const override
    {
        const int height = VornImageCache<T>::GetHeight();
        if (height != -1)
            return height;
        WallpaperImageInfo<T> info;
        return FirstPlace(info) ? info.height : -1;
    }

    int GetWidth() const override
    {
        const int width = VornImageCache<T>::GetWidth();
        if (width != -1)
            return width;
        WallpaperImageInfo<T> info;
        return FirstPlace(info) ? info.width : -1;
    }

    bool Clear() override
    {
        places.clear();
        return VornImageCache<T>::Clear();
    }

    // The image in the slot as a place of its own, else the state's atlas place.
    virtual bool GetImageInfo(VORNIMAGETYPE state, WallpaperImageInfo<T>& info) const
    {
        const T* image = nullptr;
        if (VornImageCache<T>::GetImage(state, image))
        {
            info.x = 0;
            info.y = 0;
            info.width = this->GetImageWidth(image);
            info.height = this->GetImageHeight(image);
            info.bitmap = const_cast<T*>(image);
            return true;
        }
        if (!places.empty() && IsValidImageState(state) && places[state].bitmap)
        {
            info = places[state];
            return true;
        }
        info.bitmap = nullptr;
        return false;
    }

    // Given by the atlas holder: exactly one place per state, or none at all.
    bool SetImageInfos(const std::vector<WallpaperImageInfo<T>>& newPlaces)
    {
        if (!newPlaces.empty() && newPlaces.size() != VORNIMAGE_STATE_COUNT)
            return false;
        places = newPlaces;
        return true;
    }

protected:
    // A new image of the place's size cut from its atlas; owned by the caller.
    virtual T* MakeImageFromWallpaper(WallpaperImageInfo<T> info) const = 0;

private:
    bool FirstPlace(WallpaperImageInfo<T>& info) const
    {
        for (int state = 0; state < VORNIMAGE_STATE_COUNT; ++state)
            if (GetImageInfo(static_cast<VORNIMAGETYPE>(state), info))
                return true;
        return false;
    }

    std::vector<WallpaperImageInfo<T>> places;
};
