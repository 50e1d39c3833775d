#pragma once

#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VornControl.h"
#include "VornUI/WallpaperImageInfo.h"

#include <wx/bitmap.h>

class VornwxBitmapCache;

// The skinned image button: one image per visual state from a per-state
// cache, chosen from enabled, on, pointer over and mouse down, falling back
// to a related state when the skin has no image for it. It reports nothing
// to its group; the subclasses decide what a press means.
class VornButton : public VornControl
{
public:
    VornButton();
    // Sized to the cache's images.
    VornButton(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
               VornControlGroup* group, long style);
    // Keeps the size given.
    VornButton(const VornwxBitmapCache* cache, int x, int y, int w, int h, wxWindow* parent,
               int id, VornControlGroup* group, long style);
    ~VornButton() override;

    using VornControl::Create;
    // Both size the button to its cache's images; w and h are not used.
    virtual bool Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                        wxWindow* parent, int id, VornControlGroup* group, long style);
    virtual bool Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    virtual void SetOn(bool on);
    virtual bool GetOn() const { return on; }
    virtual void SetButtonDown(bool down);
    virtual bool GetButtonDown() const { return buttonDown; }

    // The cache is not owned; null makes the button paint nothing.
    void SetImageCache(const VornwxBitmapCache* cache);
    const VornwxBitmapCache* GetImageCache() const { return imageCache; }
    // The state chosen by the last RecalcState.
    VORNIMAGETYPE GetImageState() const { return imageState; }

    // Copies the state's image (or its fallback) to the top-left corner; the
    // background is not cleared first.
    void OnDraw(wxDC* dc) override;
    void RecalcState() override;

protected:
    virtual void OnButtonDown();
    void OnMouseButton() override;
    // The place of the image to show inside its atlas or bitmap; false with
    // a null bitmap when there is no cache or no image in the fallback chain.
    bool GetImageInfo(WallpaperImageInfo<wxBitmap>& info);

private:
    void SizeToCache();

    VORNIMAGETYPE imageState = VORNIMAGE_NONE;
    bool on = false;
    bool buttonDown = false;
    const VornwxBitmapCache* imageCache = nullptr;
};
